#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace vondra::platform {

enum class NetworkReachability { NotReachable, ReachableViaCarrier, ReachableViaLocalArea };

// What the game asks of the machine it runs on (a service: engine().service<Device>()). Every
// value is a setting, so tests and the runner choose them.
class Device {
 public:
  int systemMemoryMB = 4096;
  int graphicsMemoryMB = 2048;
  bool online = true;
  bool screenNeverSleeps = false;
  Vec2 screenSize{1280.0f, 720.0f};

  NetworkReachability reachability() const {
    return online ? NetworkReachability::ReachableViaLocalArea : NetworkReachability::NotReachable;
  }

  // Every page asked for, in order.
  std::vector<std::string> openedUrls;
  // Shows a page (the windowed runtime sets one; headless runs have none). Only web addresses
  // (http:// and https://) reach it, so a stored or mistyped text never starts a program or
  // opens a local file.
  std::function<void(const std::string&)> urlOpener;
  void openURL(std::string url);

  bool quitRequested = false;
  void quit() { quitRequested = true; }
};

// http:// or https://, any letter case, with something after it.
bool isWebAddress(const std::string& url);

}  // namespace vondra::platform
