#pragma once

#include "platform/core/component.h"

namespace vondra {

// The level options panel: opening it pauses the game, silences it, takes the on-screen
// driving controls away (their canvas stops drawing, the object stays) and holds the driving
// camera still; closing it gives everything back, the volume as it was when the panel opened,
// and the driving camera 0.1 s later.
class set_controls : public platform::Component {
  VONDRA_COMPONENT(set_controls)
 public:
  platform::GameObject* drv_canvas = nullptr;
  platform::GameObject* option_panel = nullptr;
  platform::GameObject* drv_camera = nullptr;

  bool isOpen() const { return open_; }

  void open_panel();
  void close_panel();
  void enable_camera();

 private:
  void setCanvas(bool enabled);
  void setCamera(bool enabled);
  void missing(const char* what);

  bool open_ = false;
  float volumeBeforeOpening_ = 1.0f;
};

}  // namespace vondra
