/*
 * Sets up the audio sources of a drivable car and ties them to the component that works them. The
 * loop from addEngineLoop is passed on to addCarSounds, which adds the squeal source and the
 * controllers to listen to.
 */
#include "scenes/cars/car_sounds.h"

#include <memory>

#include "platform/audio/audio_source.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/engine_sound.h"

namespace vondra::scenes {

namespace {
constexpr float kSquealVolume = 0.5f;
}

platform::AudioSource& addEngineLoop(platform::GameObject& object, float volume) {
  auto& source = object.addComponent<platform::AudioSource>();
  auto clip = std::make_shared<platform::AudioClip>();
  clip->name = "engine";
  source.clip = std::move(clip);
  source.loop = true;
  source.playOnAwake = true;
  source.volume = volume;
  return source;
}

platform::EngineSound& addCarSounds(platform::Scene& scene, platform::GameObject& holder,
                                    platform::AudioSource& engine,
                                    const std::vector<platform::GameObject*>& cars) {
  platform::GameObject& tyres = scene.createObject("TyreSqueal", &holder);
  auto& squeal = tyres.addComponent<platform::AudioSource>();
  auto clip = std::make_shared<platform::AudioClip>();
  clip->name = "tyre squeal";
  squeal.clip = std::move(clip);
  squeal.volume = kSquealVolume;
  // Copied once, here, so engine.mute must be set before this call.
  squeal.mute = engine.mute;

  auto& sound = holder.addComponent<platform::EngineSound>();
  // Kept as a bare pointer: the engine source has to outlive this component.
  sound.engineSource = &engine;
  sound.squealSource = &squeal;
  // Null entries and cars without a CarController on their root are left out, so positions in
  // sound.cars can differ from those in `cars`.
  for (platform::GameObject* car : cars)
    if (car != nullptr)
      if (auto* controller = car->getComponent<platform::CarController>())
        sound.cars.push_back(controller);
  return sound;
}

}  // namespace vondra::scenes
