// The profile scene's stage: the garage set with every car on its turntable (main_menu shows
// the chosen one), the menu camera orbiting it and the close-up camera with its viewpoints.

#include <cmath>
#include <memory>
#include <string>

#include "garage/camorbit.h"
#include "garage/car_script.h"
#include "garage/car_selection.h"
#include "garage/main_menu.h"
#include "garage/smothlyfollowcam.h"
#include "platform/anim/animator.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "scenes/cars/car_catalogue.h"
#include "scenes/cars/car_model.h"
#include "scenes/main_menu/menu_parts.h"
#include "scenes/profile/profile_parts.h"

namespace vondra::scenes {

using platform::Color;
using platform::GameObject;
using platform::Quat;
using platform::Vec3;

namespace {

// ---- Content a designer may change ----

const Vec3 kTurntableTop{0.0f, 0.15f, 0.0f};
// The cars turn their front three-quarters to the menu camera.
constexpr float kCarYaw = 155.0f;
const Vec3 kMenuEye = kTurntableTop + Vec3{0.0f, 2.1f, -7.8f};
const Vec3 kMenuLook = kTurntableTop + Vec3{0.0f, 0.8f, 0.0f};

// The close-up camera's viewpoints, round the car: degrees from its nose towards its right
// side, metres out and up, and the point of the car (in the car's own frame) it looks at.
struct Viewpoint {
  const char* name;
  float angle;
  float distance;
  float height;
  Vec3 look;
};
const Viewpoint kViewpoints[] = {
    {"FrontQuarter", 35.0f, 7.6f, 2.0f, {0.0f, 0.7f, 0.7f}},
    {"Side", 90.0f, 6.2f, 1.4f, {0.0f, 0.7f, 0.0f}},
    {"Mirror", 55.0f, 3.4f, 1.6f, {0.9f, 1.0f, 0.6f}},
    {"RearQuarter", 150.0f, 6.6f, 2.0f, {0.0f, 0.7f, 0.0f}},
    {"Above", 10.0f, 6.0f, 4.2f, {0.0f, 0.5f, 0.0f}},
};

// ---- Building ----

Quat lookFrom(const Vec3& eye, const Vec3& target) {
  return glm::quatLookAtLH(glm::normalize(target - eye), Vec3{0.0f, 1.0f, 0.0f});
}

// A point given in the car's own frame (it stands on the turntable turned by kCarYaw).
Vec3 onCar(const Vec3& local) {
  return kTurntableTop + platform::eulerDegrees(0.0f, kCarYaw, 0.0f) * local;
}

Vec3 viewpointEye(const Viewpoint& view) {
  const float a = glm::radians(view.angle);
  return onCar(Vec3{std::sin(a) * view.distance, view.height, std::cos(a) * view.distance});
}

void buildLightAndSky(platform::Scene& scene) {
  GameObject& sun = scene.createObject("Directional Light");
  sun.transform().setLocalEulerAngles({50.0f, -30.0f, 0.0f});
  sun.addComponent<platform::Light>().intensity = 1.1f;
  auto sky = std::make_shared<platform::Material>();
  sky->name = "ProfileSky";
  sky->color = Color{0.45f, 0.65f, 0.9f, 1.0f};
  sky->setFloat("_Rotation", 0.0f);
  scene.skybox = std::move(sky);
}

void buildCars(ProfileParts& parts, GameObject& turntable) {
  const auto& catalogue = carCatalogue();
  for (std::size_t i = 0; i < catalogue.size(); ++i) {
    const ShowroomCar& car = catalogue[i];
    GameObject& model = buildCarModel(parts.scene, &turntable, "Car" + std::to_string(i), car.look,
                                      static_cast<int>(i));
    // The figures the selection's bars show, from the same showroom figures the levels use.
    auto& figures = model.addComponent<car_script>();
    figures.accelration = static_cast<float>(car.acceleration) / 10.0f;
    figures.speed = static_cast<float>(car.topSpeed) / 10.0f;
    figures.brakes = static_cast<float>(car.braking) / 10.0f;
    figures.steering = static_cast<float>(car.handling) / 10.0f;
    figures.car_clr = figures.def_color = car.look.paint;
    model.setActive(false);  // the menu shows the chosen car when it starts
    parts.selection.cars.push_back(&model);
    parts.selection.car_names.push_back(car.name);
    parts.selection.car_amount.push_back(car.price);
  }
}

GameObject& buildMenuCamera(ProfileParts& parts, GameObject& turntable) {
  GameObject& camera = parts.scene.createObject("Main Camera");
  camera.tag = "MainCamera";
  camera.transform().setPosition(kMenuEye);
  camera.transform().setRotation(lookFrom(kMenuEye, kMenuLook));
  auto& lens = camera.addComponent<platform::Camera>();
  lens.fieldOfView = 60.0f;
  lens.background = Color{0.05f, 0.07f, 0.12f, 1.0f};
  camera.addComponent<platform::Animator>();
  camera.addComponent<camorbit>().vehicleRoot = &turntable;
  return camera;
}

GameObject& buildCloseUpCamera(ProfileParts& parts) {
  GameObject& views = parts.scene.createObject("Viewpoints");
  GameObject& camera = parts.scene.createObject("Car Camera");
  camera.tag = "MainCamera";
  auto& glide = camera.addComponent<smothlyfollowcam>();
  for (const Viewpoint& view : kViewpoints) {
    GameObject& point = parts.scene.createObject(view.name, &views);
    const Vec3 eye = viewpointEye(view);
    point.transform().setPosition(eye);
    point.transform().setRotation(lookFrom(eye, onCar(view.look)));
    // Frames the car; never drawn through itself.
    point.addComponent<platform::Camera>().setEnabled(false);
    glide.Cars.push_back(&point);
  }
  camera.transform().setPosition(glide.Cars.front()->transform().position());
  camera.transform().setRotation(glide.Cars.front()->transform().rotation());
  auto& lens = camera.addComponent<platform::Camera>();
  lens.fieldOfView = 50.0f;
  lens.background = Color{0.05f, 0.07f, 0.12f, 1.0f};
  camera.setActive(false);
  return camera;
}

}  // namespace

void buildProfileStage(ProfileParts& parts) {
  buildLightAndSky(parts.scene);
  GameObject& set = parts.scene.createObject("Set");
  buildGarageTemplate(parts.scene, set);
  GameObject& turntable = parts.scene.createObject("Turntable");
  turntable.transform().setPosition(kTurntableTop);
  turntable.transform().setLocalEulerAngles({0.0f, kCarYaw, 0.0f});
  buildCars(parts, turntable);
  parts.menu.Main_camera = &buildMenuCamera(parts, turntable);
  parts.menu.Car_camera = &buildCloseUpCamera(parts);
}

}  // namespace vondra::scenes
