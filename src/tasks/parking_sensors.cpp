/*
 * Each frame finds the car tagged "Player", decides whether its sensors should work, probes both
 * bumpers and drives the bars, figures, sounds and guide lines from the two gaps. onUpdate() runs
 * this chain. The player's setting is cached in on_ by refresh(), not read per frame, so refresh()
 * has to run again after the setting changes. When sensing stops, the gaps are cleared, the
 * display is hidden and the sound ends.
 */
#include "tasks/parking_sensors.h"

#include <cmath>
#include <cstdio>
#include <glm/matrix.hpp>

#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"
#include "platform/store/settings.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/vehicle/car_controller.h"
#include "state/parking_sensors_setting.h"
#include "state/stored_progress.h"
#include "tasks/guide_lines.h"
#include "tasks/parking_beeps.h"
#include "tasks/parking_sensor_probes.h"

namespace vondra {

using platform::GameObject;
using platform::Vec3;

namespace {

// Metres a second along the nose that count as moving one way or the other; in between the car
// stands, and keeps the way it last moved.
constexpr float kMoving = 0.2f;

const platform::Color kClearBar{0.35f, 0.38f, 0.42f, 1.0f};
const platform::Color kGreenBar{0.2f, 0.85f, 0.3f, 1.0f};
const platform::Color kAmberBar{1.0f, 0.68f, 0.1f, 1.0f};
const platform::Color kRedBar{0.95f, 0.18f, 0.12f, 1.0f};

// Returns the box of the first matching part that has one; a matching part without a box is passed
// over. Null makes onUpdate() treat the car as not drivable.
const platform::BoxCollider* bodyBox(const GameObject& car) {
  for (const GameObject* part : car.children()) {
    if (part->tag != "body" && part->name != "body" && part->name != "Body") continue;
    if (const auto* box = part->getComponent<platform::BoxCollider>()) return box;
  }
  return nullptr;
}

// A point of `object`'s own axes in `car`'s.
Vec3 inCar(const GameObject& car, const GameObject& object, const Vec3& point) {
  // Goes through world space: the object's matrix takes the point out, the inverse of the car's
  // brings it in.
  const glm::mat4 toCar =
      glm::inverse(car.transform().localToWorld()) * object.transform().localToWorld();
  return Vec3{toCar * glm::vec4(point, 1.0f)};
}

void showGap(platform::Image* fill, platform::Text* figure, std::optional<float> gap) {
  const GapZone zone = gapZone(gap);
  if (fill != nullptr) {
    fill->setFillAmount(barFill(gap));
    fill->color = zone == GapZone::Red     ? kRedBar
                  : zone == GapZone::Amber ? kAmberBar
                  : zone == GapZone::Green ? kGreenBar
                                           : kClearBar;
  }
  if (figure != nullptr) {
    // gapZone() gives Clear for an empty or non-finite gap, so the other branch can read *gap
    // without a further check.
    if (zone == GapZone::Clear) {
      figure->text = "--";
    } else {
      char text[16];
      std::snprintf(text, sizeof text, "%.1f m", static_cast<double>(*gap));
      figure->text = text;
    }
  }
}

}  // namespace

ParkingSensors* ParkingSensors::instance = nullptr;

const platform::TypeInfo& ParkingSensors::staticType() {
  using C = ParkingSensors;
  static const platform::TypeInfo type = platform::TypeBuilder<C>("ParkingSensors")
                                             .op("refresh", &C::refresh)
                                             .field("Controls", &C::Controls)
                                             .field("Bars", &C::Bars)
                                             .field("FrontFill", &C::FrontFill)
                                             .field("RearFill", &C::RearFill)
                                             .field("FrontText", &C::FrontText)
                                             .field("RearText", &C::RearText)
                                             .field("beep", &C::beep)
                                             .field("tone", &C::tone)
                                             .field("guideLines", &C::guideLines)
                                             .scalar("slowBelow", &C::slowBelow)
                                             .build();
  return type;
}

void ParkingSensors::onCreate() {
  instance = this;
}

void ParkingSensors::onDestroy() {
  // If a newer instance has registered since, destroying this one must leave that pointer alone.
  if (instance == this) instance = nullptr;
}

void ParkingSensors::onStart() {
  refresh();
  show(false, false);
}

void ParkingSensors::onDisable() {
  // A disabled component gets no update that could end a tone still playing, so it is stopped
  // here.
  silence();
}

void ParkingSensors::refresh() {
  on_ = parkingSensorsOn(engine().settings(), mode);
}

void ParkingSensors::show(bool bars, bool lines) {
  if (Bars != nullptr && Bars->activeSelf() != bars) Bars->setActive(bars);
  GameObject* linesObject = guideLines != nullptr ? &guideLines->gameObject() : nullptr;
  if (linesObject != nullptr && linesObject->activeSelf() != lines) linesObject->setActive(lines);
}

void ParkingSensors::silence() {
  if (beep != nullptr && beep->isPlaying()) beep->stop();
  if (tone != nullptr && tone->isPlaying()) tone->stop();
  // Resetting both makes the next audible gap beep at once instead of waiting out an old interval.
  beeping_ = false;
  sinceBeep_ = 0.0f;
}

void ParkingSensors::sound(std::optional<float> gap, float seconds) {
  // Applied on every call, so a changed sound setting also reaches a source that is already
  // playing.
  const bool muted = !isSoundOn(engine().settings());
  if (beep != nullptr) beep->mute = muted;
  if (tone != nullptr) tone->mute = muted;
  const std::optional<float> interval = beepInterval(gap);
  if (!interval) {
    silence();
    return;
  }
  // Zero means the continuous tone. It has to be handled before the timer code, where fmod with a
  // zero interval would give NaN. Clearing beeping_ makes the first beep after the tone come at
  // once.
  if (*interval <= 0.0f) {
    if (beep != nullptr && beep->isPlaying()) beep->stop();
    if (tone != nullptr && !tone->isPlaying()) tone->play();
    beeping_ = false;
    return;
  }
  if (tone != nullptr && tone->isPlaying()) tone->stop();
  // The first beep at once; then one each interval, nearer ones sooner as the gap shrinks.
  sinceBeep_ += seconds;
  if (!beeping_ || sinceBeep_ >= *interval) {
    if (beep != nullptr) beep->play();
    // Carries the overshoot into the next interval so the rhythm does not drift: 0.27 s elapsed at
    // an interval of 0.25 s leaves 0.02 s.
    sinceBeep_ = beeping_ ? std::fmod(sinceBeep_, *interval) : 0.0f;
    beeping_ = true;
  }
}

void ParkingSensors::placeLines(const GameObject& car, float steerDegrees) {
  const auto* controller = car.getComponent<platform::CarController>();
  const platform::BoxCollider* box = bodyBox(car);
  if (guideLines == nullptr || controller == nullptr || box == nullptr ||
      controller->wheels.size() < 4)
    return;
  Vec3 at[4];
  // Wheels 0 and 1 are taken as the front axle, 2 and 3 as the rear. A missing wheel leaves the
  // lines as they were.
  for (int i = 0; i < 4; ++i) {
    const platform::WheelCollider* wheel = controller->wheels[static_cast<std::size_t>(i)];
    if (wheel == nullptr) return;
    at[i] = inCar(car, wheel->gameObject(), wheel->center);
  }
  const Vec3 front = (at[0] + at[1]) * 0.5f;
  const Vec3 rear = (at[2] + at[3]) * 0.5f;
  const Vec3 bumper =
      inCar(car, box->gameObject(), box->center - Vec3{0.0f, 0.0f, box->size.z * 0.5f});
  const float halfTrack = std::abs(at[3].x - at[2].x) * 0.5f;
  // The origin is the middle of the rear axle at height zero. With that axle at z -1.3 and the
  // box's rear face at -2.1, the overhang passed is 0.8; a face ahead of the axle gives 0.
  guideLines->place(car, Vec3{rear.x, 0.0f, rear.z}, halfTrack, front.z - rear.z,
                    std::max(rear.z - bumper.z, 0.0f), steerDegrees);
}

void ParkingSensors::onUpdate() {
  GameObject* car = engine().findWithTag("Player");
  const auto* controller = car != nullptr ? car->getComponent<platform::CarController>() : nullptr;
  const auto* body = car != nullptr ? car->getComponent<platform::Rigidbody>() : nullptr;
  const platform::BoxCollider* box = car != nullptr ? bodyBox(*car) : nullptr;
  const float seconds = engine().time().deltaTime;
  // The box is required because the probes dereference it below. A frame of zero length also
  // counts as not drivable, which quiets the sensors while time stands still.
  const bool drivable = controller != nullptr && controller->enabled() && box != nullptr &&
                        (body == nullptr || !body->isKinematic) && seconds > 0.0f &&
                        (Controls == nullptr || Controls->activeInHierarchy());
  const float speed = drivable ? controller->forwardSpeed() : 0.0f;
  // A speed of -0.3 sets the flag, -0.1 then keeps it and 0.3 clears it. An undrivable car has
  // speed 0, so the flag survives that too.
  if (speed < -kMoving) reversing_ = true;
  if (speed > kMoving) reversing_ = false;
  // Forward driving is sensed only below slowBelow; reversing is sensed at any speed.
  sensing_ = on_ && drivable && (std::abs(speed) < slowBelow || reversing_);
  if (!sensing_) {
    front_.reset();
    rear_.reset();
    show(false, false);
    silence();
    return;
  }
  const platform::Physics& physics = engine().service<platform::Physics>();
  front_ = probeGap(physics, *box, SensorSide::Front);
  rear_ = probeGap(physics, *box, SensorSide::Rear);
  show(true, reversing_);
  showGap(FrontFill, FrontText, front_);
  showGap(RearFill, RearText, rear_);
  if (reversing_) placeLines(*car, controller->steerAngle());
  // The side the car goes towards; standing, whichever is nearer.
  std::optional<float> heard = reversing_ ? rear_ : front_;
  if (std::abs(speed) <= kMoving) {
    // A side without a reading must not hide the other: with the front clear and 0.8 m behind, 0.8
    // is heard. The minimum is taken only when both exist.
    heard = front_ ? front_ : rear_;
    if (front_ && rear_) heard = std::min(*front_, *rear_);
  }
  sound(heard, seconds);
}

}  // namespace vondra
