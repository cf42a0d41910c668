// PoliceCarSiren: the siren sounds, from its start, while a police car is inside the trigger.

#include "tasks/police_car_siren.h"

#include <gtest/gtest.h>

#include <memory>

#include "guidance_fixture.h"
#include "platform/audio/audio_source.h"

namespace vondra::tasks_test {
namespace {

using PoliceCarSirenTest = GuidanceFixture;

// Sends a car body and a police car in and out of one trigger and follows the audio source that
// the component was given. The body must neither start nor stop the sound; the police car's enter
// starts it and its exit ends it.
TEST_F(PoliceCarSirenTest, TheSirenSoundsWhileAPoliceCarIsInside) {
  platform::Collider* zone = nullptr;
  platform::Collider* body = nullptr;
  platform::Collider* police = nullptr;
  platform::AudioSource* sound = nullptr;
  build([&](platform::Scene& scene) {
    platform::GameObject& object = scene.createObject("SirenZone");
    zone = &collider(object, true);
    sound = &object.addComponent<platform::AudioSource>();
    sound->clip = std::make_shared<platform::AudioClip>();
    // A looping sound does not run out by itself, so silence later means that the exit stopped it.
    sound->loop = true;
    object.addComponent<PoliceCarSiren>().siren = sound;
    body = &collider(tagged(scene, "Body", "body"));
    police = &collider(tagged(scene, "PoliceCar", "police"));
  });
  frames(1);
  contacts().enter(*zone, *body);
  EXPECT_FALSE(sound->isPlaying());
  contacts().enter(*zone, *police);
  frames(30);
  EXPECT_TRUE(sound->isPlaying());
  // Kept from half a second into playing; after the second enter a resumed sound would not be
  // below it.
  const float into = sound->time;
  EXPECT_GT(into, 0.0f);
  contacts().exit(*zone, *body);
  EXPECT_TRUE(sound->isPlaying());
  contacts().exit(*zone, *police);
  EXPECT_FALSE(sound->isPlaying());
  contacts().enter(*zone, *police);  // from the start again
  EXPECT_TRUE(sound->isPlaying());
  EXPECT_LT(sound->time, into);
}

}  // namespace
}  // namespace vondra::tasks_test
