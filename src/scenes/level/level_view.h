#pragma once

#include <memory>
#include <string>

#include "platform/core/engine.h"
#include "platform/render/material.h"

namespace vondra::platform {
class Light;
}

namespace vondra::scenes {

// The sky, the sun and the chase camera the level scenes and the racing scene are seen with.

// A plain sky of `color`, not turned.
std::shared_ptr<platform::Material> skyMaterial(std::string name, const platform::Color& color);
// The "Sun": a light from high in the south-west.
platform::Light& addSun(platform::Scene& scene, float intensity);
// The "MainCamera" behind the shown car, drawing the city and the buildings round it over
// `background`.
platform::GameObject& buildChaseCamera(platform::Scene& scene, const platform::Color& background);

}  // namespace vondra::scenes
