#include "scenes/cars/traffic_car.h"

#include "platform/render/light.h"
#include "platform/vehicle/player_driver.h"
#include "scenes/cars/drivable_car.h"

namespace vondra::scenes {

using platform::GameObject;

namespace {

constexpr float kTrafficBeamIntensity = 1.2f;
constexpr float kTrafficBeamRange = 15.0f;

// The player's tags and the parking checks' marker names, which traffic must never carry.
bool isPlayersTag(const std::string& tag) {
  return tag == "Player" || tag == "body" || tag == "bus" || tag == "WheelFL" || tag == "WheelFR" ||
         tag == "WheelRL" || tag == "WheelRR";
}
bool isMarkerName(const std::string& name) {
  return name == "FL" || name == "FR" || name == "RR" || name == "RL";
}

void retag(GameObject& object, const std::string& tag, const std::string& bodyTag) {
  // Tested first, because isPlayersTag also matches "body" and would give the collider the neutral
  // tag.
  if (object.tag == "body")
    object.tag = bodyTag;
  else if (isPlayersTag(object.tag))
    object.tag = tag;
  if (isMarkerName(object.name)) object.name = "Traffic" + object.name;
  for (GameObject* child : object.children()) retag(*child, tag, bodyTag);
}

}  // namespace

GameObject& buildTrafficCar(platform::Scene& scene, GameObject* parent, const ShowroomCar& car,
                            const std::string& tag) {
  GameObject& root = buildDrivableCar(scene, parent, car);
  retag(root, "Untagged", tag);
  root.tag = tag;
  if (auto* driver = root.getComponent<platform::PlayerDriver>()) driver->setEnabled(false);
  // Its headlamps, dimmer and shorter than the player's, light the street in turn with the
  // street lamps; only the player's are always kept.
  if (GameObject* lamps = root.findChild("Headlamps"))
    if (auto* beam = lamps->getComponent<platform::Light>()) {
      beam->important = false;
      beam->intensity = kTrafficBeamIntensity;
      beam->range = kTrafficBeamRange;
    }
  return root;
}

}  // namespace vondra::scenes
