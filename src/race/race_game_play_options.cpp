// RaceGamePlay: the steering choice and the boost effects.

#include "platform/core/engine.h"
#include "platform/core/step_log.h"
#include "platform/vehicle/steering_input.h"
#include "platform/vehicle/vehicle_camera.h"
#include "race/race_game_play.h"
#include "state/analytics_reporter.h"

namespace vondra {

namespace {
// Both distances are scaled by the time scale when they are applied: at a scale of 0.5 the boost
// asks for 4 and cruising for 3.25.
constexpr float kBoostDistance = 8.0f;
constexpr float kCruiseDistance = 6.5f;
}  // namespace

void RaceGamePlay::Tilt() {
  platform::SteeringInput::setMode(platform::SteeringMode::Tilt);
  AnalyticsReporter::report("RacingMode_Tilt Select");
}

void RaceGamePlay::Button() {
  platform::SteeringInput::setMode(platform::SteeringMode::Buttons);
  AnalyticsReporter::report("RacingMode_Buttons Select");
}

void RaceGamePlay::Steering() {
  platform::SteeringInput::setMode(platform::SteeringMode::SteeringWheel);
  AnalyticsReporter::report("RacingMode_streeing Select");
}

void RaceGamePlay::nosOn() {
  platform::showOrLog(*this, nosparticles, true, "nosparticles");
  platform::showOrLog(*this, speedParticles, true, "speedParticles");
  // The time scale is read at this moment only. If it changes later, the distance set here stays
  // as it is until nosOn() or nosOff() runs again.
  setFollowDistance(kBoostDistance * engine().time().timeScale);
}

void RaceGamePlay::nosOff() {
  platform::showOrLog(*this, nosparticles, false, "nosparticles");
  platform::showOrLog(*this, speedParticles, false, "speedParticles");
  setFollowDistance(kCruiseDistance * engine().time().timeScale);
}

// Looks the camera up on each call, so a DrvCam assigned later is picked up. An unset DrvCam and
// one without a VehicleCamera both end as a null camera, and the log line tells the two apart.
void RaceGamePlay::setFollowDistance(float distance) {
  auto* camera = DrvCam != nullptr ? DrvCam->getComponent<platform::VehicleCamera>() : nullptr;
  if (camera == nullptr) {
    platform::logStep(*this, DrvCam == nullptr ? "DrvCam is not set; step skipped"
                                               : "DrvCam has no follow camera; step skipped");
    return;
  }
  camera->distance = distance;
}

}  // namespace vondra
