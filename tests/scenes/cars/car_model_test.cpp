// The lofted car models, for every car of the catalogue: closed bodies with their faces out,
// every part inside the car's collider boxes, wheels where the physics has them, lamps and
// glass of their own, a coarse stand-in much lighter than the model, six silhouettes apart.

#include "scenes/cars/car_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "garage/car_paint.h"
#include "platform/core/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/wheel_collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/vehicle/car_controller.h"
#include "scenes/cars/car_catalogue.h"
#include "scenes/cars/car_meshes.h"
#include "scenes/cars/drivable_car.h"
#include "support/case_name.h"

namespace vondra::scenes {
namespace {

using platform::GameObject;
using platform::MeshRenderer;
using platform::Vec3;

// The mesh in the car's metres, as a renderer of `fitted` places it.
std::vector<Vec3> placed(const platform::Mesh& mesh, const FittedMesh& fitted) {
  std::vector<Vec3> points;
  for (const auto& vertex : mesh.vertices)
    points.push_back(fitted.centre + vertex.position * fitted.size);
  return points;
}

// Whether every edge of the mesh, its vertices welded by place, is met once each way round:
// then it is closed and its faces all turn the same way. Triangles folded flat to a line or a
// point (a loft's sections pinched together) have no side and are left out.
bool closedAndConsistent(const std::vector<Vec3>& points, const std::vector<std::uint32_t>& indices,
                         std::string* why) {
  std::map<std::tuple<long, long, long>, int> welded;
  auto id = [&](const Vec3& p) {
    const auto key =
        std::make_tuple(std::lround(p.x * 2e4f), std::lround(p.y * 2e4f), std::lround(p.z * 2e4f));
    return welded.try_emplace(key, static_cast<int>(welded.size())).first->second;
  };
  std::map<std::pair<int, int>, int> edges;
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    const int v[3] = {id(points[indices[i]]), id(points[indices[i + 1]]),
                      id(points[indices[i + 2]])};
    if (v[0] == v[1] || v[1] == v[2] || v[0] == v[2]) continue;
    const Vec3 a = points[indices[i]];
    const float area =
        glm::length(glm::cross(points[indices[i + 1]] - a, points[indices[i + 2]] - a));
    if (area < 1e-9f) continue;
    for (int k = 0; k < 3; ++k) ++edges[{v[k], v[(k + 1) % 3]}];
  }
  for (const auto& [edge, count] : edges) {
    const auto back = edges.find({edge.second, edge.first});
    if (back == edges.end() || back->second != count) {
      if (why != nullptr)
        *why = "an edge met " + std::to_string(count) + " time(s) one way, " +
               std::to_string(back == edges.end() ? 0 : back->second) + " the other";
      return false;
    }
  }
  return !edges.empty();
}

float signedVolume(const std::vector<Vec3>& points, const std::vector<std::uint32_t>& indices) {
  double volume = 0.0;
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
    volume +=
        glm::dot(points[indices[i]], glm::cross(points[indices[i + 1]], points[indices[i + 2]]));
  return static_cast<float>(volume / 6.0);
}

class CarModel : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    engine.loadSceneNow("Test", [&](platform::Scene& scene) {
      root = &buildDrivableCar(scene, nullptr, car(), GetParam());
    });
    model = root->findChild("Model");
    ASSERT_NE(model, nullptr);
  }
  const ShowroomCar& car() const { return carCatalogue()[static_cast<std::size_t>(GetParam())]; }
  // Every renderer of the model, with its part's box in the car's frame.
  struct Part {
    std::string name;
    const MeshRenderer* renderer;
    Vec3 low, high;
  };
  std::vector<Part> parts() const {
    std::vector<Part> out;
    const glm::mat4 toCar = glm::inverse(root->transform().localToWorld());
    for (const MeshRenderer* renderer : model->getComponentsInChildren<MeshRenderer>()) {
      const glm::mat4 m = toCar * renderer->gameObject().transform().localToWorld();
      Vec3 low{1e9f}, high{-1e9f};
      for (int corner = 0; corner < 8; ++corner) {
        const Vec3 unit{corner & 1 ? 0.5f : -0.5f, corner & 2 ? 0.5f : -0.5f,
                        corner & 4 ? 0.5f : -0.5f};
        const Vec3 p = Vec3(m * glm::vec4(unit * renderer->size, 1.0f));
        low = glm::min(low, p);
        high = glm::max(high, p);
      }
      out.push_back({renderer->gameObject().name, renderer, low, high});
    }
    return out;
  }

  platform::DebugLog log;
  platform::Engine engine{log};
  GameObject* root = nullptr;
  GameObject* model = nullptr;
};

TEST_P(CarModel, BodyIsClosedWithItsFacesOutAndHoldsMostOfItsBox) {
  const CarMeshes meshes = buildCarMeshes(car().look);
  for (const platform::Mesh* mesh : {meshes.body.mesh.get(), meshes.body.mesh->coarse.get()}) {
    ASSERT_NE(mesh, nullptr);
    const auto points = placed(*mesh, meshes.body);
    std::string why;
    EXPECT_TRUE(closedAndConsistent(points, mesh->indices, &why)) << why;
    // Faces out: a positive volume, and not a sliver (a loft folded on itself would lose it).
    const CarLook& look = car().look;
    const float lowerBox = look.body.x * look.body.y * look.body.z;
    EXPECT_GT(signedVolume(points, mesh->indices), 0.6f * lowerBox);
  }
  for (const FittedMesh* closed : {&meshes.tyre, &meshes.rim, &meshes.headLamps[0],
                                   &meshes.tailLamps[1], &meshes.mirrors[0]}) {
    const auto points = placed(*closed->mesh, *closed);
    std::string why;
    EXPECT_TRUE(closedAndConsistent(points, closed->mesh->indices, &why)) << why;
    EXPECT_GT(signedVolume(points, closed->mesh->indices), 0.0f);
  }
}

TEST_P(CarModel, EveryPartStaysInsideTheCarsTriggerBox) {
  const auto* bus = root->findChild("bus")->getComponent<platform::BoxCollider>();
  ASSERT_NE(bus, nullptr);
  const Vec3 low = bus->center - bus->size * 0.5f;
  const Vec3 high = bus->center + bus->size * 0.5f;
  for (const Part& part : parts()) {
    // The tyres reach down to the ground, inside their wheel colliders (tested below).
    if (part.renderer->gameObject().parent()->name.starts_with("Wheel")) continue;
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_GE(part.low[axis], low[axis] - 1e-4f) << part.name << " axis " << axis;
      EXPECT_LE(part.high[axis], high[axis] + 1e-4f) << part.name << " axis " << axis;
    }
  }
  // And it fills the box: the body reaches the roof, the nose and the tail.
  const std::vector<Part> all = parts();
  const auto body = std::ranges::find(all, std::string("Body"), &Part::name);
  ASSERT_NE(body, all.end());
  const CarLook& look = car().look;
  EXPECT_NEAR(body->high.y, look.groundClearance + look.body.y + look.cabin.y, 0.05f);
  EXPECT_NEAR(body->high.z, look.body.z * 0.5f, 0.02f);
  EXPECT_NEAR(body->low.z, -look.body.z * 0.5f, 0.02f);
}

TEST_P(CarModel, TyresStandWhereThePhysicsHasItsWheels) {
  const auto* controller = root->getComponent<platform::CarController>();
  ASSERT_EQ(controller->wheels.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    const platform::WheelCollider& wheel = *controller->wheels[i];
    GameObject* mesh = controller->wheelMeshes[i];
    ASSERT_NE(mesh, nullptr);
    ASSERT_EQ(mesh->parent(), model);
    GameObject* tyre = mesh->findChild("Tyre");
    ASSERT_NE(tyre, nullptr) << mesh->name;
    ASSERT_NE(mesh->findChild("Rim"), nullptr) << mesh->name;
    const auto* renderer = tyre->getComponent<MeshRenderer>();
    // Round the wheel's own centre (the controller spins it there), the collider's radius.
    EXPECT_NEAR(glm::length(tyre->transform().localPosition.value()), 0.0f, 1e-4f);
    EXPECT_NEAR(renderer->size.y * 0.5f, wheel.radius, 1e-3f) << mesh->name;
    EXPECT_NEAR(renderer->size.z * 0.5f, wheel.radius, 1e-3f) << mesh->name;
    EXPECT_NEAR(renderer->size.x, car().look.wheelWidth, 0.02f) << mesh->name;
    EXPECT_NEAR(mesh->transform().localPosition->x, wheel.center.x, 1e-4f);
    EXPECT_NEAR(mesh->transform().localPosition->z, wheel.center.z, 1e-4f);
    EXPECT_NEAR(mesh->transform().localPosition->y, wheel.radius, 1e-4f);
  }
}

TEST_P(CarModel, LampsGlassAndMirrorsAreTheirOwnPartsAndThePaintStaysOnTheBody) {
  const CarLamps lamps = carLamps(*root);
  const float half = car().look.body.z * 0.5f;
  for (std::size_t side = 0; side < 2; ++side) {
    ASSERT_NE(lamps.head[side], nullptr);
    ASSERT_NE(lamps.tail[side], nullptr);
    EXPECT_EQ(lamps.head[side]->gameObject().tag, kHeadLampTag);
    EXPECT_GT(lamps.head[side]->gameObject().transform().localPosition->z, half - 0.2f);
    EXPECT_LT(lamps.tail[side]->gameObject().transform().localPosition->z, -half + 0.2f);
    // Left first.
    EXPECT_EQ(lamps.head[side]->gameObject().transform().localPosition->x < 0.0f, side == 0);
  }
  EXPECT_EQ(lamps.head[0]->material, lamps.head[1]->material);
  EXPECT_EQ(lamps.tail[0]->material, lamps.tail[1]->material);

  auto* paint = model->getComponent<CarPaint>();
  ASSERT_NE(paint, nullptr);
  const auto* body = model->findChild("Body")->getComponent<MeshRenderer>();
  EXPECT_EQ(body->material, paint->body);
  for (const char* mirror : {"MirrorL", "MirrorR"}) {
    GameObject* object = model->findChild(mirror);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->getComponent<MeshRenderer>()->material, paint->mirror);
    ASSERT_NE(object->findChild("Glass"), nullptr);
  }
  const auto* glass = model->findChild("Glass")->getComponent<MeshRenderer>();
  ASSERT_NE(glass->mesh, nullptr);
  EXPECT_GT(glass->mesh->triangleCount(), 20u);
  for (const MeshRenderer* part : {glass, static_cast<const MeshRenderer*>(lamps.head[0]),
                                   static_cast<const MeshRenderer*>(lamps.tail[0])})
    EXPECT_NE(part->material, paint->body);
}

TEST_P(CarModel, CoarseStandInHasAFractionOfTheTriangles) {
  std::size_t fine = 0;
  std::size_t coarse = 0;
  for (const Part& part : parts()) {
    const platform::Mesh& mesh = *part.renderer->mesh;
    fine += mesh.triangleCount();
    coarse += (mesh.coarse != nullptr ? *mesh.coarse : mesh).triangleCount();
  }
  EXPECT_LT(coarse * 3, fine) << coarse << " of " << fine;
}

INSTANTIATE_TEST_SUITE_P(EveryCar, CarModel, ::testing::Range(0, 6), [](const auto& info) {
  return test::caseName(carCatalogue()[static_cast<std::size_t>(info.param)].name);
});

// The roof line: the body's highest point in each of 24 slices along its length.
std::vector<float> roofLine(const CarLook& look) {
  const CarMeshes meshes = buildCarMeshes(look);
  std::vector<float> line(24, 0.0f);
  for (const Vec3& p : placed(*meshes.body.mesh, meshes.body)) {
    const float t = std::clamp(p.z / look.body.z + 0.5f, 0.0f, 0.999f);
    float& top = line[static_cast<std::size_t>(t * 24.0f)];
    top = std::max(top, p.y);
  }
  return line;
}

TEST(CarModels, TheSixSilhouettesDifferFromEachOther) {
  const auto& cars = carCatalogue();
  ASSERT_EQ(cars.size(), 6u);
  std::vector<std::vector<float>> lines;
  for (const ShowroomCar& car : cars) {
    // Heights over the car's own roof height: the same shape scaled would not pass.
    std::vector<float> line = roofLine(car.look);
    const float roof = *std::ranges::max_element(line);
    for (float& y : line) y /= roof;
    lines.push_back(line);
  }
  for (std::size_t a = 0; a < lines.size(); ++a)
    for (std::size_t b = a + 1; b < lines.size(); ++b) {
      float apart = 0.0f;
      for (std::size_t i = 0; i < lines[a].size(); ++i)
        apart = std::max(apart, std::fabs(lines[a][i] - lines[b][i]));
      EXPECT_GT(apart, 0.1f) << cars[a].name << " and " << cars[b].name;
    }
}

TEST(CarModels, APickupWithoutItsOpenBedIsAClosedVanUpToTheTail) {
  CarLook van = carCatalogue()[2].look;
  ASSERT_EQ(van.shape, CarShape::Pickup);
  van.openBed = false;
  const CarMeshes meshes = buildCarMeshes(van);
  const auto points = placed(*meshes.body.mesh, meshes.body);
  std::string why;
  EXPECT_TRUE(closedAndConsistent(points, meshes.body.mesh->indices, &why)) << why;
  const float roof = van.groundClearance + van.body.y + van.cabin.y;
  float tailTop = 0.0f;
  for (const Vec3& p : points)
    if (p.z < -van.body.z * 0.5f + 0.3f) tailTop = std::max(tailTop, p.y);
  EXPECT_GT(tailTop, roof - 0.1f);
  // With its bed the tail is only as high as the bed's walls.
  EXPECT_LT(roofLine(carCatalogue()[2].look).front(), roof - 0.5f);
}

TEST(CarModels, ModelsOfOneShapeShareTheirMeshesWhateverTheirPaint) {
  CarLook red = carCatalogue()[1].look;
  CarLook blue = red;
  blue.paint = {0.1f, 0.2f, 0.9f, 1.0f};
  EXPECT_EQ(carMeshes(red).body.mesh, carMeshes(blue).body.mesh);
  CarLook winged = red;
  winged.spoiler = true;
  EXPECT_NE(carMeshes(red).body.mesh, carMeshes(winged).body.mesh);
}

}  // namespace
}  // namespace vondra::scenes
