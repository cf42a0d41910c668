#pragma once

#include <optional>
#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace vondra::platform {
class AudioSource;
class Image;
class Text;
}  // namespace vondra::platform

namespace vondra {

class GuideLines;

// The player's parking sensors. While they are switched on (the stored setting of `mode`, see
// state/parking_sensors_setting.h) and the car creeps (slower than `slowBelow`) or reverses,
// the probes of tasks/parking_sensor_probes.h read the gap ahead of each bumper; `Bars` shows
// them, with each side's fill, colour and figure; `beep` sounds every beepInterval() for the
// side the car moves towards (the nearer one at a standstill), and `tone` holds on in the last
// 0.3 m. Reversing, `guideLines` show where the rear wheels will go. Both sounds obey the
// level's sound switch. The car followed is the active object tagged "Player"; a car that
// cannot be driven now (frozen, its controller or `Controls` off) or a stopped clock silences
// and hides everything.
class ParkingSensors : public platform::Component {
  VONDRA_COMPONENT(ParkingSensors)
 public:
  std::string mode;  // as stored under "Mode": whose setting switches them
  // The driving controls: while they are hidden (a panel is up, the car is taken over) the
  // sensors rest.
  platform::GameObject* Controls = nullptr;
  platform::GameObject* Bars = nullptr;
  platform::Image* FrontFill = nullptr;
  platform::Image* RearFill = nullptr;
  platform::Text* FrontText = nullptr;
  platform::Text* RearText = nullptr;
  platform::AudioSource* beep = nullptr;
  platform::AudioSource* tone = nullptr;
  GuideLines* guideLines = nullptr;
  float slowBelow = 10.0f / 3.6f;  // metres a second

  // The running scene's sensors; null when it has none.
  static ParkingSensors* instance;

  bool switchedOn() const { return on_; }
  // Working now: switched on, and the car slow or reversing.
  bool sensing() const { return sensing_; }
  bool reversing() const { return reversing_; }
  std::optional<float> frontGap() const { return front_; }
  std::optional<float> rearGap() const { return rear_; }

  // Reads the stored setting again (the options panel changed it).
  void refresh();

  void onCreate() override;
  void onStart() override;
  void onUpdate() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  void show(bool bars, bool lines);
  void sound(std::optional<float> gap, float seconds);
  void silence();
  void placeLines(const platform::GameObject& car, float steerDegrees);

  bool on_ = false;
  bool sensing_ = false;
  bool reversing_ = false;
  std::optional<float> front_;
  std::optional<float> rear_;
  float sinceBeep_ = 0.0f;
  bool beeping_ = false;
};

}  // namespace vondra
