/*
 * Keeps one flag per wheel tag while trigger contacts last, and sets the scene up when the bay
 * starts. onTriggerStay() raises a flag on each contact report and onTriggerExit() lowers it, so
 * the four flags together tell which wheels are inside.
 */
#include "tasks/parking_bay.h"

#include "platform/core/engine.h"
#include "platform/core/step_log.h"
#include "platform/physics/collider.h"

namespace vondra {

using platform::GameObject;

const platform::TypeInfo& Parking::staticType() {
  using P = Parking;
  static const platform::TypeInfo type = [] {
    platform::TypeInfo info = platform::TypeBuilder<P>("Parking")
                                  .field("parking1", &P::parking1)
                                  .field("refuler", &P::refuler)
                                  .field("parkm", &P::parkm)
                                  .scalar("FrontLeft", &P::FrontLeft)
                                  .scalar("FrontRight", &P::FrontRight)
                                  .scalar("RearLeft", &P::RearLeft)
                                  .scalar("RearRight", &P::RearRight)
                                  .classWide("Success", Success)
                                  .scalar("successcounter1", &P::successcounter1)
                                  .scalar("successcounter2", &P::successcounter2)
                                  .scalar("successcounter3", &P::successcounter3)
                                  .build();
    return info;
  }();
  return type;
}

void Parking::onStart() {
  platform::DebugLog& log = engine().log();
  // Both lookups replace whatever the registered fields held. The refuler pointer has to be
  // fetched before the object is hidden below, since the log text says the lookup finds active
  // objects.
  refuler = engine().find("refuler");
  if (refuler == nullptr) log.write("Parking: no active object named \"refuler\"; not hidden");
  parking1 = engine().find("Ground1");
  if (parking1 == nullptr) log.write("Parking: no active object named \"Ground1\"");
  // Success is a reference to LevelRun::inBay, so this clears a flag shared by the whole level,
  // not one belonging to this bay.
  Success = false;
  platform::showOrLog(*this, parkm, false, "parkm");
  if (refuler != nullptr) refuler->setActive(false);
}

void Parking::onTriggerStay(platform::Collider& other) {
  const std::string& tag = other.gameObject().tag;
  if (tag == "WheelFR") {
    // The bay's name is recorded on the front right wheel's contact alone, and leaving the bay
    // does not clear it.
    currentparking = gameObject().name;
    FrontRight = true;
  } else if (tag == "WheelFL") {
    FrontLeft = true;
  } else if (tag == "WheelRR") {
    RearRight = true;
  } else if (tag == "WheelRL") {
    RearLeft = true;
  }
}

void Parking::onTriggerExit(platform::Collider& other) {
  const std::string& tag = other.gameObject().tag;
  if (tag == "WheelFR")
    FrontRight = false;
  else if (tag == "WheelFL")
    FrontLeft = false;
  else if (tag == "WheelRR")
    RearRight = false;
  else if (tag == "WheelRL")
    RearLeft = false;
}

}  // namespace vondra
