/*
 * Pauses and resumes a level around its options panel. Opening and closing mirror each other over
 * the canvas, panel, camera, time scale and volume, while open_ records whether
 * volumeBeforeOpening_ holds a volume to give back. The camera returns last, through a delayed
 * call.
 */
#include "garage/set_controls.h"

#include <string>

#include "platform/audio/audio_settings.h"
#include "platform/core/engine.h"
#include "platform/core/step_log.h"
#include "platform/ui/canvas.h"
#include "platform/vehicle/vehicle_camera.h"

namespace vondra {

// "enable_camera" is also the name close_panel passes to invoke, so the two strings must stay the
// same.
const platform::TypeInfo& set_controls::staticType() {
  using C = set_controls;
  static const platform::TypeInfo type = platform::TypeBuilder<C>("set_controls")
                                             .op("open_panel", &C::open_panel)
                                             .op("close_panel", &C::close_panel)
                                             .op("enable_camera", &C::enable_camera)
                                             .field("drv_canvas", &C::drv_canvas)
                                             .field("option_panel", &C::option_panel)
                                             .field("drv_camera", &C::drv_camera)
                                             .scalar("open", &C::open_)
                                             .build();
  return type;
}

void set_controls::missing(const char* what) {
  platform::logUnset(*this, what);
}

void set_controls::setCanvas(bool enabled) {
  platform::Canvas* canvas =
      drv_canvas != nullptr ? drv_canvas->getComponent<platform::Canvas>() : nullptr;
  // An unset drv_canvas and an object without a canvas end up here alike, under one message.
  if (canvas == nullptr) {
    missing("drv_canvas's canvas");
    return;
  }
  canvas->setEnabled(enabled);
}

void set_controls::setCamera(bool enabled) {
  platform::VehicleCamera* camera =
      drv_camera != nullptr ? drv_camera->getComponent<platform::VehicleCamera>() : nullptr;
  if (camera == nullptr) {
    missing("drv_camera's driving camera");
    return;
  }
  camera->setEnabled(enabled);
}

// With a volume of 0.7, the first call keeps 0.7 and sets 0; a second call finds open_ set and
// leaves the 0.7 alone.
void set_controls::open_panel() {
  setCanvas(false);
  if (option_panel != nullptr)
    option_panel->setActive(true);
  else
    missing("option_panel");
  setCamera(false);
  engine().time().timeScale = 0.0f;
  auto& audio = engine().service<platform::AudioSettings>();
  // A second opening must not take the silence it made for the player's own volume.
  if (!open_) volumeBeforeOpening_ = audio.volume;
  open_ = true;
  audio.volume = 0.0f;
}

void set_controls::close_panel() {
  if (option_panel != nullptr)
    option_panel->setActive(false);
  else
    missing("option_panel");
  // Set whether or not the panel was open, unlike the volume.
  engine().time().timeScale = 1.0f;
  setCanvas(true);
  // The volume the player had: a mute chosen in the profile menu stays a mute. A panel that was
  // never opened took nothing away.
  if (open_) engine().service<platform::AudioSettings>().volume = volumeBeforeOpening_;
  open_ = false;
  // Time is running again before the delay is asked for.
  invoke("enable_camera", 0.1f);
}

void set_controls::enable_camera() {
  setCamera(true);
}

}  // namespace vondra
