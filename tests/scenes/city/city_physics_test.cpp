// The city in the physics world, copied from its template as a level copies it: everything
// solid stops what runs into it, the streets and the named places are clear, and a car driven
// at a building climbs the kerb and stops at the wall.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "platform/physics/box_collider.h"
#include "platform/physics/collider.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_renderer.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/player_driver.h"
#include "scenes/cars/car_catalogue.h"
#include "scenes/cars/drivable_car.h"
#include "scenes/city/city.h"
#include "support/physics_world.h"

namespace vondra::scenes {
namespace {

using platform::Collider;
using platform::GameObject;
using platform::RaycastHit;
using platform::Vec3;

const Vec3 kDown{0.0f, -1.0f, 0.0f};
const Vec3 kParkedAway{0.0f, 0.0f, -1000.0f};  // the test car waits outside the city

bool within(const GameObject* object, const GameObject& root) {
  for (; object != nullptr; object = object->parent())
    if (object == &root) return true;
  return false;
}

class CityPhysics : public ::testing::Test {
 protected:
  void SetUp() override {
    world.load([&](platform::Scene& scene) {
      GameObject& holder = scene.createObject("Templates");
      city = &buildCityTemplate(scene, holder);
      car = &buildDrivableCar(scene, nullptr, 0);
      car->transform().localPosition = kParkedAway;
    });
  }
  void copyTheCity() {
    copy = &world.engine->instantiate(*city, Vec3(0.0f), platform::identityRotation());
    world.frames(2);  // a physics step, which takes in the new colliders
  }
  std::optional<RaycastHit> ray(const Vec3& from, const Vec3& direction, float length) const {
    return world.engine->service<platform::Physics>().raycast(from, direction, length);
  }
  GameObject& group(const char* name) const {
    GameObject* found = copy->findChild(name);
    if (found == nullptr) throw std::runtime_error(std::string("no group ") + name);
    return *found;
  }
  // The ground is what a ray from above meets first at `place`, at road level.
  void expectRoadAt(const Vec3& place, const std::string& what) const {
    const auto hit = ray(place + Vec3(0.0f, 4.0f, 0.0f), kDown, 10.0f);
    ASSERT_TRUE(hit.has_value()) << what;
    EXPECT_EQ(&hit->collider->gameObject(), copy->findChild("Ground")) << what;
    EXPECT_NEAR(hit->point.y, 0.0f, 1e-3f) << what;
  }

  testing::PhysicsWorld world;
  GameObject* city = nullptr;
  GameObject* copy = nullptr;
  GameObject* car = nullptr;
};

TEST_F(CityPhysics, TheTemplateIsSolidOnlyOnceCopiedAndTheCopyIsWholeAndItsOwn) {
  world.frames(1);
  const Vec3 overPlaza = cityLayout().plaza.centre + Vec3(0.0f, 20.0f, 0.0f);
  EXPECT_FALSE(ray(overPlaza, kDown, 40.0f).has_value());  // not even the ground

  copyTheCity();
  EXPECT_TRUE(copy->activeInHierarchy());
  const auto hit = ray(overPlaza, kDown, 40.0f);
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->collider->gameObject().name, "Fountain");

  EXPECT_EQ(copy->getComponentsInChildren<Collider>(true).size(),
            city->getComponentsInChildren<Collider>(true).size());
  EXPECT_EQ(copy->getComponentsInChildren<platform::MeshRenderer>(true).size(),
            city->getComponentsInChildren<platform::MeshRenderer>(true).size());
  // The copy's look switches the copy's lights and groups, not the template's.
  const auto* look = copy->getComponent<CityLook>();
  ASSERT_NE(look, nullptr);
  ASSERT_FALSE(look->streetLights.empty());
  for (const platform::Light* light : look->streetLights)
    EXPECT_TRUE(within(&light->gameObject(), *copy));
  for (const GameObject* group : {look->lampGlows, look->rain, look->puddles}) {
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(within(group, *copy));
  }
}

TEST_F(CityPhysics, AHundredsOfCollidersCityOfThousandsOfShapes) {
  copyTheCity();
  const std::size_t colliders = copy->getComponentsInChildren<Collider>(true).size();
  const std::size_t shapes = copy->getComponentsInChildren<platform::MeshRenderer>(true).size();
  EXPECT_GT(colliders, 300u);
  EXPECT_LT(colliders, 1000u);
  EXPECT_LT(shapes, 6000u);
}

// Every solid thing of each kind, met by a ray from above a little off its middle (so the
// tree on a planter does not stand in for the planter).
struct SolidKind {
  const char* group;
  std::size_t atLeast;
};
class EverythingSolid : public CityPhysics, public ::testing::WithParamInterface<SolidKind> {};

TEST_P(EverythingSolid, StopsARayFromAbove) {
  copyTheCity();
  const SolidKind kind = GetParam();
  std::size_t tried = 0;
  for (Collider* collider : group(kind.group).getComponentsInChildren<Collider>()) {
    const platform::Transform& t = collider->gameObject().transform();
    Vec3 aim = collider->center;
    if (collider->shape == Collider::Shape::Box)
      aim += Vec3(collider->size.x * 0.15f, 0.0f, collider->size.z * 0.15f);
    const Vec3 target = Vec3(t.localToWorld() * glm::vec4(aim, 1.0f));
    const auto hit = ray({target.x, 90.0f, target.z}, kDown, 100.0f);
    ASSERT_TRUE(hit.has_value()) << kind.group << " " << collider->gameObject().name;
    EXPECT_EQ(hit->collider, collider) << kind.group << " " << collider->gameObject().name
                                       << " hit " << hit->collider->gameObject().name;
    if (collider->shape == Collider::Shape::Box) {
      EXPECT_NEAR(hit->point.y, t.position().y + collider->center.y + collider->size.y * 0.5f,
                  0.05f)
          << kind.group << " " << collider->gameObject().name;
    }
    ++tried;
  }
  EXPECT_GE(tried, kind.atLeast) << kind.group;
}

INSTANTIATE_TEST_SUITE_P(City, EverythingSolid,
                         ::testing::Values(SolidKind{"Buildings", 60}, SolidKind{"Backdrop", 4},
                                           SolidKind{"StreetLights", 100},
                                           SolidKind{"StreetTrees", 80},
                                           SolidKind{"ParkedCars", 20}, SolidKind{"Plaza", 15},
                                           SolidKind{"Park", 25}, SolidKind{"Lots", 8}),
                         [](const auto& info) { return std::string(info.param.group); });

TEST_F(CityPhysics, StreetsJunctionsAndNamedPlacesAreClearRoad) {
  copyTheCity();
  const CityLayout& layout = cityLayout();
  for (const CityStreet& street : layout.streets) {
    for (float along = 0.0f; along <= street.length(); along += 4.0f)
      for (bool forward : {true, false})
        expectRoadAt(street.lanePoint(along, forward), street.name);
    // Nothing stands in either lane, end to end, at bumper height.
    for (bool forward : {true, false}) {
      const Vec3 start = street.lanePoint(0.0f, forward) + Vec3(0.0f, 0.5f, 0.0f);
      const auto hit = ray(start, street.direction(), street.length());
      EXPECT_FALSE(hit.has_value())
          << street.name << " hits " << (hit ? hit->collider->gameObject().name : "");
    }
  }
  for (const CityPlace& junction : layout.junctions) expectRoadAt(junction.position, junction.name);
  for (const CityPlace& spot : layout.parkingSpots) expectRoadAt(spot.position, spot.name);
  for (const CityPlace& bay : layout.parkingBays) expectRoadAt(bay.position, bay.name);
  for (const CityLot& lot : layout.lots) {
    expectRoadAt(lot.centre, lot.name);
    expectRoadAt(lot.entrance, lot.name + " entrance");
  }
}

// A building with a clear run to it from a lane of a street beside it: where the car starts,
// the way it faces and how far the wall is.
struct WallRun {
  Vec3 start;
  Vec3 direction;
  float wall = 0.0f;
  const Collider* building = nullptr;
};

TEST_F(CityPhysics, ACarDrivenAtABuildingClimbsTheKerbAndStopsAtTheWall) {
  copyTheCity();
  std::optional<WallRun> run;
  for (const CityStreet& street : cityLayout().streets) {
    for (float along = 8.0f; along < 42.0f && !run; along += 3.0f)
      for (float side : {1.0f, -1.0f}) {
        const Vec3 start = street.lanePoint(along, side > 0.0f);
        const Vec3 toward = street.right() * side;
        const auto hit = ray(start + Vec3(0.0f, 0.6f, 0.0f), toward, 16.0f);
        if (hit && hit->collider->gameObject().name == "Building" && hit->distance > 7.0f) {
          run = WallRun{start, toward, hit->distance, hit->collider};
          break;
        }
      }
    if (run) break;
  }
  ASSERT_TRUE(run.has_value()) << "no building stands by a street";

  car->transform().localPosition = run->start;
  car->transform().setLocalEulerAngles({0.0f, headingOf(run->direction), 0.0f});
  car->getComponent<platform::PlayerDriver>()->setEnabled(false);
  auto* controller = car->getComponent<platform::CarController>();
  // It pushes against the wall on purpose: no setting back as a stuck car.
  controller->stuckSeconds = 1000.0f;
  const float halfLength = carCatalogue()[0].look.body.z * 0.5f;
  float nearest = 0.0f;
  for (int frame = 0; frame < 6 * 60; ++frame) {
    controller->throttle = 1.0f;
    world.frames(1);
    nearest = std::max(nearest, glm::dot(car->transform().position() - run->start, run->direction));
  }
  // It got up onto the pavement and as far as the wall, and no further.
  EXPECT_GT(nearest, run->wall - halfLength - 1.0f);
  EXPECT_LT(nearest, run->wall - halfLength + 0.3f);
  EXPECT_GT(car->transform().position().y, CityGrid::kKerbHeight * 0.5f);
  EXPECT_LT(glm::length(car->getComponent<platform::Rigidbody>()->velocity), 1.5f);
}

}  // namespace
}  // namespace vondra::scenes
