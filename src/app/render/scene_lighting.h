#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/math.h"
#include "platform/render/material.h"
#include "platform/render/texture.h"

namespace vondra::app {

// How the sky looks: a gradient of the sky material's colour with clouds, or the material's
// main texture as a panorama tinted by that colour, turned about the vertical axis by its
// "_Rotation" (degrees).
struct SkyLook {
  bool drawn = false;  // false: no sky material, the camera's background fills the view
  platform::Vec3 zenith{0.0f};
  platform::Vec3 horizon{0.0f};
  platform::Vec3 ground{0.0f};
  platform::Vec3 tint{1.0f};  // the material's colour, applied to a panorama too
  float rotationRadians = 0.0f;
  std::shared_ptr<platform::Texture> panorama;
};

SkyLook skyLookOf(const platform::Material* sky);

struct DirectionalLightData {
  platform::Vec3 direction{0.0f, -1.0f, 0.0f};  // the way the light travels, unit length
  platform::Vec3 color{1.0f};                   // colour times intensity
};

// A point light, or a spot light when cosCutoff > -1.
struct LocalLightData {
  platform::Vec3 position{0.0f};
  platform::Vec3 color{1.0f};
  float range = 10.0f;
  platform::Vec3 direction{0.0f, 0.0f, 1.0f};
  float cosCutoff = -1.0f;
  bool important = false;  // kept ahead of nearer lights when there are more than fit
};

// The share (0 to 1) of a point or spot light's colour that reaches a surface at `point` facing
// `normal`, as the mesh shader works it out: it fades to nothing at the light's range, and a
// spot's cone has a soft rim a fifth of its width. A spot light shines along the ground from
// low down (headlamps), so it lights a surface it grazes more than its angle alone would.
float localLightShare(const LocalLightData& light, const platform::Vec3& point,
                      const platform::Vec3& normal);

struct SceneLighting {
  static constexpr std::size_t kMaxDirectional = 4;
  static constexpr std::size_t kMaxLocal = 4;

  // The main light (the brightest directional one, which casts the shadows) comes first.
  std::vector<DirectionalLightData> directional;
  std::vector<LocalLightData> local;
  // Ambient light from above and from below; light-probe usage decides how a surface mixes them.
  platform::Vec3 skyAmbient{0.0f};
  platform::Vec3 groundAmbient{0.0f};
  // How bright the sky shows: it dims with the main light like the ambient light does.
  float skyBrightness = 1.0f;
  // How dark the scene is (platform::darknessOf the main light): what glows in the dark glows
  // this much.
  float darkness = 0.0f;
};

// The enabled lights on active objects. A scene with no light at all gets a soft key light
// from above so that its shapes still read; the ambient light follows the sky and dims with
// the main light (a dark night is dark all over). Of more point and spot lights than the
// shaders take, those nearest `eye` are kept (a street of lamps lights the stretch in view),
// or without an eye the first made; lights marked important come before either. Lights that
// shine only in the dark are left out while the scene is not (darkness 0).
SceneLighting collectLighting(const platform::Engine& engine, const SkyLook& sky,
                              std::optional<platform::Vec3> eye = std::nullopt);

}  // namespace vondra::app
