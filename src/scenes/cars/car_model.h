#pragma once

#include <array>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/math.h"
#include "scenes/cars/car_shapes.h"

namespace vondra::platform {
class MeshRenderer;
}

namespace vondra::scenes {

// The look of a showroom car, in metres. The car faces +z; its wheels stand on y = 0.
struct CarLook {
  platform::Color paint;
  platform::Vec3 body;      // width, height, length of the lower body
  platform::Vec3 cabin;     // width, height, length of the cabin on top of it
  float cabinShift = 0.0f;  // cabin centre along the length (+ towards the nose)
  float wheelRadius = 0.34f;
  float wheelWidth = 0.24f;
  float wheelBase = 2.6f;  // distance between the axles
  float groundClearance = 0.2f;
  bool openBed = false;              // a pickup: an open load bed behind its cab (else a van)
  bool spoiler = false;              // a wing over the tail
  CarShape shape = CarShape::Sedan;  // the silhouette its body is lofted to (car_shapes.h)
};

// The four wheels, in the order the car controller takes them.
inline constexpr int kWheelCount = 4;
inline constexpr const char* kWheelSides[kWheelCount] = {"FL", "FR", "RL", "RR"};

// Where wheel `index` (0 front left, 1 front right, 2 rear left, 3 rear right) has its centre
// when the car stands on y = 0.
platform::Vec3 wheelCentre(const CarLook& look, int index);

// A model that wears the colours of its look, whatever the paint garage stored.
inline constexpr int kOwnPaint = -1;

// A car model under `parent`, lofted to its look's shape (car_meshes.h) and no bigger than the
// car's collider boxes: "Body" (the painted panels), "Glass", "Trim" (arch linings, grille),
// "Bumpers", the wing mirrors "MirrorL" and "MirrorR" (each with its "Glass"), four wheels
// "WheelFL" ... each with a "Tyre" and a "Rim", and the lamps (kHeadLamps, kTailLamps). The
// body panels share one paint and the mirrors another. With `paintedAs` a car index, the
// model carries a CarPaint that dresses both in the colours the paint garage stored for that
// car (car_paints.h); with kOwnPaint it keeps the look's paint and black mirrors.
platform::GameObject& buildCarModel(platform::Scene& scene, platform::GameObject* parent,
                                    std::string name, const CarLook& look,
                                    int paintedAs = kOwnPaint);

// The lamps of a model, each its own object: left, then right. The head lamps carry the tag
// kHeadLampTag (a night look lights what carries it) and share one material per car, as the
// tail lamps share theirs.
inline constexpr std::array<const char*, 2> kHeadLamps = {"HeadLampL", "HeadLampR"};
inline constexpr std::array<const char*, 2> kTailLamps = {"TailLampL", "TailLampR"};
inline constexpr const char* kHeadLampTag = "Headlight";
inline constexpr const char* kTailLampTag = "Taillight";
struct CarLamps {
  std::array<platform::MeshRenderer*, 2> head{};
  std::array<platform::MeshRenderer*, 2> tail{};
};
// The lamps of the model `model` (or of the car whose "Model" it is); null where missing.
CarLamps carLamps(platform::GameObject& model);

}  // namespace vondra::scenes
