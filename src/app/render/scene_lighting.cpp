#include "app/render/scene_lighting.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/game_object.h"
#include "platform/render/glow.h"
#include "platform/render/light.h"

namespace vondra::app {

using platform::Vec3;

namespace {

constexpr const char* kRotationProperty = "_Rotation";
// The ground under the horizon, mixed with a little of the sky's colour.
constexpr Vec3 kEarth{0.30f, 0.28f, 0.25f};
// Without a sky, a neutral ambient so that shapes keep their colours.
constexpr Vec3 kPlainSkyAmbient{0.30f, 0.32f, 0.36f};
constexpr Vec3 kPlainGroundAmbient{0.18f, 0.17f, 0.16f};
constexpr float kAmbientFromSky = 0.8f;
constexpr float kLocalLightRange = 10.0f;  // for a light whose own range is no number
constexpr float kSpotRimShare = 0.2f;      // of the cone's cosine span, mirrored by the shader
// A spot lights what it grazes: its facing to this power, as the shader takes it.
constexpr float kSpotGrazing = 0.4f;

// The largest channel, not a weighted luminance: a pure blue light ranks level with a white one of
// the same intensity.
float brightness(const Vec3& color) {
  return std::max({color.r, color.g, color.b});
}

}  // namespace

// A null sky gives the default look with `drawn` false, which makes collectLighting use the plain
// ambient colours.
SkyLook skyLookOf(const platform::Material* sky) {
  SkyLook look;
  if (sky == nullptr) return look;
  const Vec3 tint = glm::clamp(Vec3(sky->color), Vec3(0.0f), Vec3(8.0f));
  look.drawn = true;
  look.tint = tint;
  // The colour is the sky's: deeper overhead, hazy towards the horizon.
  look.zenith = tint * 0.8f;
  look.horizon = glm::mix(tint, Vec3(1.0f), 0.5f);
  // The mix keeps 40% of the darkened tint: for a white sky, red is 0.4 * 0.35 + 0.6 * 0.30 =
  // 0.32.
  look.ground = glm::mix(tint * 0.35f, kEarth, 0.6f);
  const float degrees = sky->getFloat(kRotationProperty);
  // Turning is periodic: keep the angle small so a long-running game keeps its precision.
  look.rotationRadians = std::isfinite(degrees) ? glm::radians(std::fmod(degrees, 360.0f)) : 0.0f;
  look.panorama = sky->mainTexture;
  return look;
}

SceneLighting collectLighting(const platform::Engine& engine, const SkyLook& sky,
                              std::optional<Vec3> eye) {
  SceneLighting lighting;
  bool anyLight = false;
  // Those that shine only in the dark wait until the main light says how dark it is.
  std::vector<LocalLightData> inTheDark;
  for (platform::Light* light : engine.componentsOf<platform::Light>()) {
    if (!light->isActiveAndEnabled()) continue;
    anyLight = anyLight || !light->onlyInTheDark;
    const platform::Transform& transform = light->gameObject().transform();
    const Vec3 color = Vec3(light->color) * std::max(light->intensity, 0.0f);
    if (light->type == platform::Light::Type::Directional) {
      const Vec3 forward = transform.forward();
      const float length = glm::length(forward);
      lighting.directional.push_back(
          {length > 0.0f ? forward / length : Vec3(0.0f, -1.0f, 0.0f), color});
    } else {
      LocalLightData local;
      local.position = transform.position();
      local.color = color;
      local.range =
          std::isfinite(light->range) && light->range > 0.0f ? light->range : kLocalLightRange;
      local.important = light->important;
      if (light->type == platform::Light::Type::Spot) {
        local.direction = glm::normalize(transform.forward());
        const float angle = std::isfinite(light->spotAngle) ? light->spotAngle : 30.0f;
        local.cosCutoff = std::cos(glm::radians(std::clamp(angle, 1.0f, 179.0f) * 0.5f));
      }
      (light->onlyInTheDark ? inTheDark : lighting.local).push_back(local);
    }
  }
  if (!anyLight)
    lighting.directional.push_back({glm::normalize(Vec3(0.3f, -1.0f, 0.45f)), Vec3(0.9f)});

  // The brightest directional light leads (stable for equals: the first made stays first).
  std::stable_sort(lighting.directional.begin(), lighting.directional.end(),
                   [](const DirectionalLightData& a, const DirectionalLightData& b) {
                     return brightness(a.color) > brightness(b.color);
                   });
  if (lighting.directional.size() > SceneLighting::kMaxDirectional)
    lighting.directional.resize(SceneLighting::kMaxDirectional);
  if (!lighting.directional.empty())
    lighting.darkness = platform::darknessOf(brightness(lighting.directional.front().color));
  if (lighting.darkness > 0.0f)
    lighting.local.insert(lighting.local.end(), inTheDark.begin(), inTheDark.end());

  if (lighting.local.size() > SceneLighting::kMaxLocal) {
    // The important ones, then the nearest (or the first made), in the order they were made (so
    // a light keeps its slot while it stays near).
    std::vector<std::pair<float, std::size_t>> byDistance;
    byDistance.reserve(lighting.local.size());
    for (std::size_t i = 0; i < lighting.local.size(); ++i) {
      const Vec3 offset = lighting.local[i].position - eye.value_or(Vec3(0.0f));
      const float key = eye.has_value() ? glm::dot(offset, offset) : static_cast<float>(i);
      byDistance.emplace_back(lighting.local[i].important ? -1.0f : key, i);
    }
    std::nth_element(byDistance.begin(), byDistance.begin() + SceneLighting::kMaxLocal,
                     byDistance.end());
    byDistance.resize(SceneLighting::kMaxLocal);
    std::sort(byDistance.begin(), byDistance.end(),
              [](const auto& a, const auto& b) { return a.second < b.second; });
    std::vector<LocalLightData> nearest;
    for (const auto& [distance, index] : byDistance) nearest.push_back(lighting.local[index]);
    lighting.local = std::move(nearest);
  }

  if (sky.drawn) {
    lighting.skyAmbient = (sky.zenith + sky.horizon) * 0.5f * kAmbientFromSky;
    lighting.groundAmbient = sky.ground * kAmbientFromSky;
  } else {
    lighting.skyAmbient = kPlainSkyAmbient;
    lighting.groundAmbient = kPlainGroundAmbient;
  }
  if (!lighting.directional.empty()) {
    const float main = std::clamp(brightness(lighting.directional.front().color), 0.0f, 1.0f);
    const float dim = 0.35f + 0.65f * main;
    lighting.skyAmbient *= dim;
    lighting.groundAmbient *= dim;
    lighting.skyBrightness = dim;
  }
  return lighting;
}

float localLightShare(const LocalLightData& light, const Vec3& point, const Vec3& normal) {
  const Vec3 offset = light.position - point;
  const float distance = glm::length(offset);
  const Vec3 toLight = offset / std::max(distance, 1e-4f);
  const float range = std::max(light.range, 1e-4f);
  const float reach = std::clamp(1.0f - (distance * distance) / (range * range), 0.0f, 1.0f);
  float facing = std::max(glm::dot(normal, toLight), 0.0f);
  float cone = 1.0f;
  if (light.cosCutoff > -1.0f) {
    cone = glm::smoothstep(light.cosCutoff, glm::mix(light.cosCutoff, 1.0f, kSpotRimShare),
                           glm::dot(-toLight, light.direction));
    facing = std::pow(facing, kSpotGrazing);
  }
  return facing * reach * reach * cone;
}

}  // namespace vondra::app
