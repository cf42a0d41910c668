/*
 * Makes the sky material, the sun and the chase camera from fixed settings, leaving the colours
 * and the light's strength to the caller.
 */
#include "scenes/level/level_view.h"

#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/vehicle/vehicle_camera.h"

namespace vondra::scenes {

namespace {

// ---- Content a designer may change ----

constexpr float kChaseDistance = 6.5f;
constexpr float kChaseHeight = 2.4f;
// The city and the row of buildings round it fit in this; nothing further is drawn.
constexpr float kFarClip = 450.0f;

}  // namespace

// Each call makes a new material, so turning or tinting one sky leaves another, such as the night
// one, as it was.
std::shared_ptr<platform::Material> skyMaterial(std::string name, const platform::Color& color) {
  auto sky = std::make_shared<platform::Material>();
  sky->name = std::move(name);
  sky->color = color;
  sky->setFloat("_Rotation", 0.0f);
  return sky;
}

platform::Light& addSun(platform::Scene& scene, float intensity) {
  platform::GameObject& sun = scene.createObject("Sun");
  // The pitch of 50 degrees sets how steeply the light falls, the yaw of 30 which way it travels.
  sun.transform().setLocalEulerAngles(platform::Vec3{50.0f, 30.0f, 0.0f});
  auto& light = sun.addComponent<platform::Light>();
  light.intensity = intensity;
  return light;
}

platform::GameObject& buildChaseCamera(platform::Scene& scene, const platform::Color& background) {
  platform::GameObject& camera = scene.createObject("MainCamera");
  camera.tag = "MainCamera";
  auto& lens = camera.addComponent<platform::Camera>();
  lens.background = background;
  lens.farClip = kFarClip;
  // The follower gets only its offsets here, not a car.
  auto& follow = camera.addComponent<platform::VehicleCamera>();
  follow.distance = kChaseDistance;
  follow.height = kChaseHeight;
  return camera;
}

}  // namespace vondra::scenes
