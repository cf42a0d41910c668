#pragma once

#include <vector>

#include "platform/core/engine.h"

namespace vondra::platform {
class AudioSource;
class EngineSound;
}  // namespace vondra::platform

namespace vondra::scenes {

// A looping "engine" source on `object`, playing from the start at `volume`.
platform::AudioSource& addEngineLoop(platform::GameObject& object, float volume);

// The player's car heard: `engine` (an engine loop) pitched with the speed and the load of the
// shown one of `cars` (each the root of a drivable car), and a short tyre squeal on a child
// "TyreSqueal" of `holder` when its tyres skid, muted whenever `engine` is.
platform::EngineSound& addCarSounds(platform::Scene& scene, platform::GameObject& holder,
                                    platform::AudioSource& engine,
                                    const std::vector<platform::GameObject*>& cars);

}  // namespace vondra::scenes
