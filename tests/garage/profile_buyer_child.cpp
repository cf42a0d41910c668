// profile_buyer_child DATA_DIR KILL_AT: plays the profile menu on a rich store in DATA_DIR and
// buys its cars one after another as a player does (Next, then Buy), and dies of SIGKILL right
// after the store's commit number KILL_AT of those purchases: where a crash between two commits
// of one purchase would come. Exits 3 if it bought every car first, 4 on any other trouble.
#include <signal.h>

#include <cstdlib>
#include <iostream>
#include <string>

#include "app/game_session.h"
#include "garage/car_selection.h"
#include "platform/core/engine.h"
#include "platform/store/settings.h"
#include "platform/ui/button.h"
#include "scenes/build_list.h"
#include "state/stored_keys.h"

namespace {

constexpr int kStartBalance = 10000000;  // as profile_purchase_kill_test reads it

bool press(vondra::platform::Engine& engine, const std::string& path) {
  vondra::platform::GameObject* object = engine.activeScene().findPath(path);
  auto* button = object != nullptr ? object->getComponent<vondra::platform::Button>() : nullptr;
  if (button == nullptr || !button->press()) {
    std::cerr << "profile_buyer_child: cannot press " << path << "\n";
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: profile_buyer_child DATA_DIR KILL_AT\n";
    return 4;
  }
  const int killAt = std::atoi(argv[2]);
  vondra::app::SessionConfig config;
  config.dataDir = argv[1];
  config.logEcho = &std::cerr;
  vondra::app::GameSession session(config);
  vondra::platform::Settings& settings = session.settings();
  if (!settings.persistent()) return 4;
  // A later run: the profile saved, the notice agreed.
  settings.setString(vondra::keys::Privacy, "true");
  settings.setInt(vondra::keys::IsGameStart, 1);
  settings.setString(vondra::keys::PlayerName, "Mira");
  settings.setInt(vondra::keys::Score, kStartBalance);
  std::string error;
  if (!session.launch(vondra::scenes::kProfile, &error)) {
    std::cerr << "profile_buyer_child: " << error << "\n";
    return 4;
  }
  vondra::platform::Engine& engine = session.engine();
  engine.frame(session.frameSeconds());
  if (!press(engine, "Canvas/PanelMainMenu/Cars")) return 4;

  int commits = 0;
  settings.onCommit([&](const std::string&) {
    if (++commits == killAt) ::raise(SIGKILL);
  });
  if (vondra::car_selection::instance == nullptr) return 4;
  const std::size_t cars = vondra::car_selection::instance->cars.size();
  for (std::size_t car = 1; car < cars; ++car) {
    if (!press(engine, "Canvas/PanelCarSelection/Next")) return 4;
    if (!press(engine, "Canvas/PanelCarSelection/Buy")) return 4;
    engine.frame(session.frameSeconds());
  }
  return 3;
}
