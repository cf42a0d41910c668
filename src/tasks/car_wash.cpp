// CarWash: registration, the start, the fuel gauge and the contact table.

#include "tasks/car_wash.h"

#include <string>

#include "level/level_outcome.h"
#include "platform/physics/box_collider.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/store/settings.h"
#include "platform/ui/image.h"
#include "state/level_number.h"
#include "state/stored_keys.h"
#include "tasks/service_steps.h"

namespace vondra {

namespace {
constexpr float kFuelPerSecond = 0.08f;  // an empty gauge fills in 12.5 seconds
}

// Names are case-sensitive: "mudpoint" and "MudPOINt" are two different fields. The body material
// and its textures are not registered, so they cannot be reached through this table.
const platform::TypeInfo& CarWash::staticType() {
  using C = CarWash;
  static const platform::TypeInfo type =
      platform::TypeBuilder<C>("CarWash")
          .field("parkbar", &C::parkbar)
          .field("rain", &C::rain)
          .field("mudfountain", &C::mudfountain)
          .field("mudpoint", &C::mudpoint)
          .field("MudPOINt", &C::MudPOINt)
          .field("wash_station", &C::wash_station)
          .field("ServiceStation", &C::ServiceStation)
          .field("FuelStation", &C::FuelStation)
          .field("Levels", &C::Levels)
          .field("wash_stations", &C::wash_stations)
          .field("Wash_StationsPositions", &C::Wash_StationsPositions)
          .field("refuel", &C::refuel)
          .field("cam2", &C::cam2)
          .field("cam1", &C::cam1)
          .field("CarBody", &C::CarBody)
          .field("water", &C::water)
          .field("controls", &C::controls)
          .field("busStop", &C::busStop)
          .field("tirepoint", &C::tirepoint)
          .field("WorkShop", &C::WorkShop)
          .field("gowash", &C::gowash)
          .field("gopark", &C::gopark)
          .field("gaspoint", &C::gaspoint)
          .field("GoGasText", &C::GoGasText)
          .field("soappoint", &C::soappoint)
          .field("Env", &C::Env)
          .field("carpos", &C::carpos)
          .field("carpos1", &C::carpos1)
          .field("mud", &C::mud)
          .field("water1", &C::water1)
          .field("water2", &C::water2)
          .field("water3", &C::water3)
          .field("startPosition", &C::startPosition)
          .field("gotire", &C::gotire)
          .scalar("iswashed", &C::iswashed)
          .scalar("camposition", &C::camposition)
          .scalar("isrefueling", &C::isrefueling)
          .scalar("iswash2", &C::iswash2)
          .scalar("count", &C::count)
          .build();
  return type;
}

void CarWash::onStart() {
  // The body starts with its normal texture; the "mud off" zone later swaps in the muddy one on
  // the same material.
  setBodyTexture(realtexture);
  iswash2 = false;
  platform::showOrLog(*this, WorkShop, false, "WorkShop");
  platform::GameObject* camera = engine().findWithTag("MainCamera");
  // The camera is looked up at each start and replaces whatever cam1 held, even when the result is
  // null. The log line below tells a missing tag from a tagged object without a camera.
  cam1 = camera != nullptr ? camera->getComponentInChildren<platform::Camera>() : nullptr;
  if (cam1 == nullptr)
    platform::logSkipped(*this, camera == nullptr ? "no active object tagged \"MainCamera\""
                                                  : "no camera under \"MainCamera\"");
  setCamera(cam2, false, "cam2");
}

// Runs the fuel gauge: fills it while isrefueling is set, and once it is full hides it and gives
// the car back, unless the level is already over.
void CarWash::onUpdate() {
  if (refuel == nullptr) {
    // Once, not every frame.
    said_.write(*this, "refuel is not set; no fuel gauge; step skipped");
    return;
  }
  // Scaled by the frame time, so the filling speed does not depend on the frame rate: a frame of
  // 0.02 seconds adds 0.0016.
  if (isrefueling)
    refuel->setFillAmount(refuel->fillAmount() + kFuelPerSecond * engine().time().deltaTime);
  // The exact comparison relies on the gauge stopping at 1; an amount that ran past it would never
  // match.
  if (refuel->fillAmount() != 1.0f) return;
  isrefueling = false;
  // A full gauge releases the car in every frame, so a park's or the timer's freeze would be
  // undone in the next frame.
  const bool release = LevelOutcome::isPlaying();
  if (!release && !warnedRelease_)
    engine().log().write("CarWash: the level is over; the full gauge leaves the car as it is");
  // Remembers that the line was logged, so a finished level logs it once and not every frame. It
  // is cleared when play resumes, so a later end is logged again.
  warnedRelease_ = !release;
  if (release) platform::showOrLog(*this, controls, true, "controls");
  refuel->gameObject().setActive(false);
  // Undoes the freeze set at "gaspoint"; the controls hidden there are shown again just above.
  if (release) service::setFrozen(*this, false);
}

void CarWash::onTriggerEnter(platform::Collider& other) {
  touched(other.gameObject());
}

// Picks the step by the exact name of the touched object, so the spellings here, "FuelStaionOn"
// included, must match the scene's objects. A name not listed does nothing. The on/off zones
// switch off their own collider so they act once, whereas "soappoint" and "gaspoint" hide the
// point's object.
void CarWash::touched(platform::GameObject& zone) {
  platform::DebugLog& log = engine().log();
  const std::string& name = zone.name;
  if (name == "mud on") {
    log.write("colllide");
    platform::showOrLog(*this, mudfountain, true, "mudfountain");
    platform::showOrLog(*this, MudPOINt, true, "MudPOINt");
    disableZone(zone);
  } else if (name == "Wash_station_On") {
    platform::showOrLog(*this, ServiceStation, true, "ServiceStation");
    disableZone(zone);
  } else if (name == "Wash_station_Off") {
    platform::showOrLog(*this, ServiceStation, false, "ServiceStation");
    disableZone(zone);
  } else if (name == "mud off") {
    platform::showOrLog(*this, soappoint, true, "soappoint");
    setBodyTexture(mudtexture);
    if (bodymaterial != nullptr) log.write("name of the body material" + bodymaterial->name);
    // The rest of this step runs over time in gwash; the lines after this one do not wait for it
    // to finish.
    startSequence(gwash());
    platform::showOrLog(*this, mudfountain, false, "mudfountain");
    disableZone(zone);
  } else if (name == "FuelStaionOn") {
    log.write("fuel station on collide");
    platform::showOrLog(*this, FuelStation, true, "FuelStation");
    disableZone(zone);
  } else if (name == "FuelStaionOff") {
    platform::showOrLog(*this, FuelStation, false, "FuelStation");
    disableZone(zone);
  } else if (name == "WorkShopOn") {
    log.write("Work shop on");
    platform::showOrLog(*this, WorkShop, true, "WorkShop");
    disableZone(zone);
  } else if (name == "WorkShopOff") {
    log.write("Work shop off");
    platform::showOrLog(*this, WorkShop, false, "WorkShop");
    disableZone(zone);
  } else if (name == "bus_stop_on") {
    platform::showOrLog(*this, busStop, true, "busStop");
    disableZone(zone);
  } else if (name == "soappoint") {
    platform::showOrLog(*this, soappoint, false, "soappoint");
    // The controls go before the car is moved, so the player is not left steering while soap runs.
    platform::showOrLog(*this, controls, false, "controls");
    service::placeAt(*this, carpos, "carpos");
    startSequence(soap());
  } else if (name == "gaspoint") {
    platform::showOrLog(*this, gaspoint, false, "gaspoint");
    if (refuel != nullptr)
      refuel->gameObject().setActive(true);
    else
      platform::logSkipped(*this, "refuel is not set");
    // From here onUpdate does the filling and clears this flag when the gauge is full. Filling
    // continues from the gauge's current amount, as nothing resets it here.
    isrefueling = true;
    // Holds the car at the pump until onUpdate finds the gauge full.
    service::setFrozen(*this, true);
    platform::showOrLog(*this, tirepoint, true, "tirepoint");
    platform::showOrLog(*this, controls, false, "controls");
    startSequence(gpark());
  }
}

// Only the box collider is switched off; the zone's object stays active, so anything it draws
// remains visible.
void CarWash::disableZone(platform::GameObject& zone) {
  if (auto* box = zone.getComponent<platform::BoxCollider>())
    box->setEnabled(false);
  else
    platform::logSkipped(*this, "no box collider on \"" + zone.name + "\"; the zone stays on");
}

void CarWash::setBodyTexture(const std::shared_ptr<platform::Texture>& texture) {
  // The texture is set on the material, so anything else drawn with the same material changes too.
  if (bodymaterial != nullptr)
    bodymaterial->mainTexture = texture;
  else
    platform::logSkipped(*this, "bodymaterial is not set");
}

void CarWash::setCamera(platform::Camera* camera, bool enabled, std::string_view field) {
  service::setEnabled(*this, camera, enabled, field);
}

// Asked by a step before it gives the car back, so that a step ending late does not undo the
// freeze of a finished level. It logs on each refusal, which is why onUpdate, running every frame,
// makes its own check.
bool CarWash::mayRelease(std::string_view step) {
  if (LevelOutcome::isPlaying()) return true;
  engine().log().write("CarWash: the level is over; " + std::string(step) +
                       " leaves the car as it is");
  return false;
}

int CarWash::levelNumber() {
  // With no stored level this gives 0, while text that is not a number gives 1, so the two cases
  // stay distinguishable from each other.
  return readLevelNumber(engine().settings(), engine().log(), keys::Level, 0);
}

}  // namespace vondra
