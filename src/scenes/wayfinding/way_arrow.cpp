#include "scenes/wayfinding/way_arrow.h"

#include "platform/render/glow.h"
#include "platform/render/mesh_renderer.h"
#include "scenes/parts/primitive_shapes.h"
#include "tasks/ground_arrow.h"
#include "tasks/look_at_destination.h"

namespace vondra::scenes {

using platform::Color;
using platform::GameObject;
using platform::Vec3;
using Shape = platform::MeshRenderer::Shape;

namespace {

// ---- Content a designer may change ----

// Over the roof of the tallest car, clear of it when tipped towards the camera.
constexpr float kHeight = 2.3f;
constexpr float kTilt = 32.0f;
constexpr float kScale = 0.8f;
constexpr float kThickness = 0.22f;
const Color kFace{0.3f, 1.0f, 0.35f, 1.0f};
const Color kRim{0.02f, 0.25f, 0.08f, 1.0f};

// ---- Building ----

void part(platform::Scene& scene, GameObject& arrow, const char* name, const Vec3& size,
          const Vec3& at, float turn, const std::shared_ptr<platform::Material>& surface) {
  GameObject& piece = shapeObject(scene, &arrow, name, Shape::Box, size, at, surface);
  piece.transform().setLocalEulerAngles(Vec3{0.0f, turn, 0.0f});
  piece.getComponent<platform::MeshRenderer>()->castShadows = false;
}

// The arrow's outline in its own plane (x across, z along its point): a square head turned
// into a point, over a broad shaft. The rim is the same outline a little larger, below.
void outline(platform::Scene& scene, GameObject& arrow, float grow, float y,
             const std::shared_ptr<platform::Material>& surface) {
  const float head = 1.05f + grow * 1.41f;
  part(scene, arrow, "Head", {head, kThickness, head}, {0.0f, y, 0.25f}, 45.0f, surface);
  part(scene, arrow, "Shaft", {0.55f + 2.0f * grow, kThickness, 1.25f + 2.0f * grow},
       {0.0f, y, -0.75f}, 0.0f, surface);
}

}  // namespace

GameObject& addWayArrow(GameObject& car) {
  platform::Scene& scene = car.scene();
  GameObject& holder = scene.createObject("DestinationArrow", &car);
  holder.transform().localPosition = Vec3{0.0f, kHeight, 0.0f};
  holder.addComponent<LookAtDestination>();
  GameObject& arrow = scene.createObject("Arrow", &holder);
  arrow.transform().localScale = Vec3{kScale};
  auto& ground = arrow.addComponent<GroundArrow>();
  ground.car = &car;
  ground.tilt = kTilt;
  outline(scene, arrow, 0.0f, 0.04f,
          platform::glowing(plainSurface("DestinationArrow", kFace), 0.6f));
  outline(scene, arrow, 0.09f, -0.05f, plainSurface("DestinationArrowRim", kRim));
  return holder;
}

}  // namespace vondra::scenes
