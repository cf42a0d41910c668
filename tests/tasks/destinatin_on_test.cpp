// DestinatinOn: a zone that reveals its destination when the car's body enters it.

#include "tasks/destinatin_on.h"

#include <gtest/gtest.h>

#include "guidance_fixture.h"

namespace vondra::tasks_test {
namespace {

using DestinatinOnTest = GuidanceFixture;

// Reports contacts by hand between one trigger zone and two tagged colliders, and watches whether
// the hidden destination appears. The "bus" contact must leave it hidden, the "body" contact shows
// it, and leaving the zone does not undo that.
TEST_F(DestinatinOnTest, OnlyTheBodyRevealsTheDestinationAndNothingHidesItAgain) {
  platform::Collider* zone = nullptr;
  platform::Collider* body = nullptr;
  platform::Collider* bus = nullptr;
  platform::GameObject* destination = nullptr;
  build([&](platform::Scene& scene) {
    platform::GameObject& object = scene.createObject("RevealZone");
    zone = &collider(object, true);
    destination = &hidden(scene, "Destination");
    object.addComponent<DestinatinOn>().destination = destination;
    body = &collider(tagged(scene, "Body", "body"));
    bus = &collider(tagged(scene, "Bus", "bus"));
  });
  frames(1);
  // The bus goes first, while the destination is still hidden; after the body's contact a wrong
  // reveal could not be seen.
  contacts().enter(*zone, *bus);
  EXPECT_FALSE(shown(destination));
  contacts().enter(*zone, *body);
  EXPECT_TRUE(shown(destination));
  contacts().exit(*zone, *body);
  frames(60);
  EXPECT_TRUE(shown(destination));
}

}  // namespace
}  // namespace vondra::tasks_test
