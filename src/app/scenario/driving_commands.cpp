/*
 * Builds the script commands that hold keys, move the pointer, switch physics and let the car
 * drive itself. Each Command pairs a check, which sees only the text of the arguments, with a run
 * step that parses the same text again and dereferences the result untested, so run relies on
 * check having passed. The lines that need game time advance it through runFrames and turn a false
 * return into a failure. Both sorts of drive borrow the car through an AutoDriveTakeover that
 * lives as long as the line, step one frame at a time, and fetch the driver again after each frame
 * because a scene load may have taken it.
 */
#include <cmath>
#include <cstdio>
#include <glm/geometric.hpp>
#include <optional>
#include <vector>

#include "app/game_session.h"
#include "app/scenario/auto_drive_takeover.h"
#include "app/scenario/command.h"
#include "app/scenario/object_reference.h"
#include "app/scenario/scripted_pointer.h"
#include "app/scenario/values.h"
#include "platform/core/engine.h"
#include "platform/physics/physics.h"
#include "platform/ui/ui_rect.h"
#include "platform/vehicle/auto_driver.h"
#include "platform/vehicle/autopilot_guide.h"
#include "platform/vehicle/driving_input.h"
#include "platform/vehicle/player_driver.h"

namespace vondra::app::scenario {

using platform::GameObject;
using platform::Key;

namespace {

constexpr double kAutodriveSeconds = 180.0;
constexpr double kAutopilotSeconds = 600.0;
constexpr double kDefaultAutodriveSpeed = 8.0;
// Real time allowed, as a multiple of the game-time limit, before a paused game ends a drive.
constexpr double kRealTimeLimitFactor = 4.0;

// A failure and not a mismatch: the frames were cut short, so the line has nothing to say about
// the game.
Outcome interrupted() {
  return Outcome::failure("interrupted before the frames were run");
}

// A driving key as the keyboard holds it: the key itself and the axis it moves.
struct DrivingKey {
  Key key;
  // Null for a key that moves no axis (brake), so test it before passing it to setKeyAxis.
  const char* axis;
  float value;
};

// Matches the whole name, in lower case; anything else, the empty name included, gives nullopt.
std::optional<DrivingKey> drivingKeyNamed(std::string_view name) {
  using platform::kHorizontalAxisName;
  using platform::kVerticalAxisName;
  if (name == "up") return DrivingKey{Key::Up, kVerticalAxisName, 1.0f};
  if (name == "down") return DrivingKey{Key::Down, kVerticalAxisName, -1.0f};
  if (name == "left") return DrivingKey{Key::Left, kHorizontalAxisName, -1.0f};
  if (name == "right") return DrivingKey{Key::Right, kHorizontalAxisName, 1.0f};
  if (name == "brake") return DrivingKey{Key::Brake, nullptr, 0.0f};
  return std::nullopt;
}

// Zero is accepted, negative numbers are not. `autopilot 0` therefore gets a clock that is over at
// once and drives no frame.
std::optional<double> parseSeconds(std::string_view text) {
  const auto s = parseNumber(text);
  if (!s || *s < 0.0) return std::nullopt;
  return s;
}

// Rounds to the nearest whole frame: at 60 frames a second 0.5 s is 30 frames, 0.01 s (0.6) is one
// and 0.005 s (0.3) is none.
std::int64_t framesOf(ScenarioContext& c, double seconds) {
  return std::llround(seconds * c.session.fps());
}

// "up", or keys held together: "up+right".
std::optional<std::vector<DrivingKey>> drivingKeysNamed(std::string_view names) {
  std::vector<DrivingKey> keys;
  while (true) {
    const auto plus = names.find('+');
    // For "up+right" the first pass takes "up" and drops three characters, the second finds no
    // '+', so substr takes all of "right" and the list is returned. A stray '+' as in "up+" leaves
    // an empty name, which fails the whole list.
    const auto key = drivingKeyNamed(names.substr(0, plus));
    if (!key) return std::nullopt;
    keys.push_back(*key);
    if (plus == std::string_view::npos) return keys;
    names.remove_prefix(plus + 1);
  }
}

Command hold() {
  return {"hold",
          "hold KEY[+KEY...] SECONDS (keys: up, down, left, right, brake)",
          2,
          2,
          true,
          [](const Arguments& a) -> std::string {
            if (!drivingKeysNamed(a[0])) return "no driving key \"" + a[0] + "\"";
            return whyNotPlayableSeconds(a[1]);
          },
          [](ScenarioContext& c, const Arguments& a) {
            const std::vector<DrivingKey> held = *drivingKeysNamed(a[0]);
            platform::Input& input = c.session.engine().input();
            for (const DrivingKey& key : held) {
              input.setHeld(key.key, true);
              if (key.axis != nullptr) input.setKeyAxis(key.axis, key.value);
            }
            // The keys go down before the first frame and stay down for all of them; nothing in
            // between sets them again.
            const bool ran = c.runFrames(framesOf(c, *parsePlayableSeconds(a[1])));
            // Runs after an interruption too, so that no key or axis stays set once the line is
            // over.
            for (const DrivingKey& key : held) {
              input.setHeld(key.key, false);
              if (key.axis != nullptr) input.setKeyAxis(key.axis, 0.0f);
            }
            return ran ? Outcome::pass() : interrupted();
          }};
}

// "down X Y", "move X Y" or "up"; why not, or "".
std::string checkPointer(const Arguments& a) {
  if (a[0] == "up") return a.size() == 1 ? "" : "pointer up takes no place";
  if (a[0] != "down" && a[0] != "move") return "\"" + a[0] + "\" is not down, move or up";
  // The command takes one to three arguments, so "down 5" gets as far as this check; it has to
  // come before a[1] and a[2] are read.
  if (a.size() != 3) return "pointer " + a[0] + " wants a place: X Y";
  const auto x = parseNumber(a[1]);
  const auto y = parseNumber(a[2]);
  // The edges count as on the screen: 0 passes, and so does the full width or height.
  if (!x || !y || *x < 0.0 || *y < 0.0 || *x > platform::kReferenceWidth ||
      *y > platform::kReferenceHeight)
    return a[1] + " " + a[2] + " is not a place on the 1280 x 720 screen";
  return "";
}

Command pointer() {
  return {"pointer",
          "pointer down X Y | pointer move X Y | pointer up",
          1,
          3,
          true,
          checkPointer,
          [](ScenarioContext& c, const Arguments& a) {
            platform::Engine& engine = c.session.engine();
            // The pointer is an engine service, not a local, so what it holds outlives this line
            // and is fed to the frames that later lines run. No frames are run here.
            auto& pointer = engine.service<ScriptedPointer>();
            if (a[0] == "up") {
              if (!pointer.isDown()) return Outcome::failure("the pointer is not down");
              pointer.up(engine);
              return Outcome::pass();
            }
            const platform::Vec2 at{static_cast<float>(*parseNumber(a[1])),
                                    static_cast<float>(*parseNumber(a[2]))};
            if (a[0] == "down")
              pointer.down(engine, at);
            else
              pointer.move(engine, at);
            return Outcome::pass();
          }};
}

// needsScene is false, so this line can come before the game is launched. The setting is not put
// back when the line ends.
Command physics() {
  return {"physics",
          "physics on|off",
          1,
          1,
          false,
          [](const Arguments& a) -> std::string {
            return parseOnOff(a[0]) ? "" : "\"" + a[0] + "\" is not on or off";
          },
          [](ScenarioContext& c, const Arguments& a) {
            c.session.engine().service<platform::Physics>().setSimulating(*parseOnOff(a[0]));
            return Outcome::pass();
          }};
}

// Game time from now, for the drives: scaled seconds, with a cap in real seconds so that a
// paused game cannot hold the script for ever.
class DriveClock {
 public:
  // Counts from its construction, so make it right before the drive loop. time_ is a reference to
  // the engine's clock and must stay the first member, because start_ and realStart_ are
  // initialised through it.
  DriveClock(const platform::Engine& engine, double limit)
      : time_(engine.time()), start_(time_.time), realStart_(time_.unscaledTime), limit_(limit) {}
  double passed() const { return time_.time - start_; }
  bool over() const {
    // With a limit of 180 the drive ends after 180 scaled seconds or 720 unscaled ones, whichever
    // comes first. At half speed the game-time limit still decides (360 unscaled seconds); below a
    // quarter of normal speed the real-time cap does.
    return passed() >= limit_ || time_.unscaledTime - realStart_ >= limit_ * kRealTimeLimitFactor;
  }

 private:
  const platform::Time& time_;
  double start_;
  double realStart_;
  double limit_;
};

// Height is left out: from (0, 0, 0) to (3, 10, 4) is 5, not about 11.
float groundDistance(const GameObject& a, const GameObject& b) {
  platform::Vec3 d = b.transform().position() - a.transform().position();
  d.y = 0.0f;
  return glm::length(d);
}

Command autodrive() {
  return {"autodrive",
          "autodrive OBJ [SPEED]",
          1,
          2,
          true,
          [](const Arguments& a) -> std::string {
            if (a.size() < 2) return "";
            const auto speed = parseNumber(a[1]);
            return speed && *speed > 0.0 ? "" : "\"" + a[1] + "\" is not a speed in m/s";
          },
          [](ScenarioContext& c, const Arguments& a) {
            platform::Engine& engine = c.session.engine();
            const ObjectLookup found = resolveObject(engine, a[0]);
            if (found.object == nullptr) return Outcome::failure(found.problem);
            // The goal can be destroyed while the frames run, so it is watched through a handle
            // and not through the raw pointer.
            const platform::Handle<GameObject> goal = found.object->handle();
            // Taken only after the goal is found, so a wrong name leaves the car untouched. Every
            // return below gives the car back through the destructor.
            AutoDriveTakeover takeover(engine);
            if (!takeover.problem().empty()) return Outcome::failure(takeover.problem());
            takeover.driver()->target = found.object;
            takeover.driver()->targetSpeed =
                static_cast<float>(a.size() > 1 ? *parseNumber(a[1]) : kDefaultAutodriveSpeed);

            const DriveClock clock(engine, kAutodriveSeconds);
            while (true) {
              if (!c.runFrames(1)) return interrupted();
              // The order of these tests matters. A missing driver comes first because the rest
              // dereference it or its car; arrival comes before the clock, so getting there on the
              // last allowed frame passes; the goal is tested before the distance to it is
              // measured.
              const platform::AutoDriver* driver = takeover.driver();
              if (driver == nullptr)
                return Outcome::mismatch("the car is gone; the scene is \"" +
                                         engine.activeScene().name() + "\"");
              if (driver->arrived()) return Outcome::pass();
              if (!goal) return Outcome::mismatch(inQuotes(a[0]) + " is gone");
              if (clock.over())
                return Outcome::mismatch(
                    "not there after " + formatNumber(clock.passed()) + " s: " +
                    formatNumber(groundDistance(*takeover.car(), *goal.get())) + " m left");
            }
          }};
}

// Gives the first match in the engine's component order, or null. Guides that are disabled,
// inactive or on a released object are passed over.
platform::AutopilotGuide* enabledGuide(const platform::Engine& engine) {
  for (platform::Component* c : engine.components())
    if (auto* guide = dynamic_cast<platform::AutopilotGuide*>(c);
        guide != nullptr && guide->isActiveAndEnabled() && !guide->gameObject().released())
      return guide;
  return nullptr;
}

// Presses the keys a player would for what the driver wishes: full throttle, brake or reverse,
// full lock, each once the wish is clear of a small dead band.
void pressKeysFor(platform::Input& input, const platform::AutoDriver::Wish& wish) {
  const bool forward = wish.throttle > 0.05f;
  // Braking and reversing share the Down key. Forward wins when both are wished: throttle 0.5 with
  // brake 0.4 holds Up alone and sets the axis to 1.
  const bool back = wish.throttle < -0.05f || wish.brake > 0.3f;
  const bool left = wish.steer < -0.25f;
  const bool right = wish.steer > 0.25f;
  // All four keys and both axes are written on each call, so a key is let go as soon as its wish
  // falls back into the dead band: steer 0.3 holds Right, 0.2 on the next frame releases it.
  input.setHeld(Key::Up, forward);
  input.setHeld(Key::Down, back && !forward);
  input.setHeld(Key::Left, left);
  input.setHeld(Key::Right, right);
  input.setKeyAxis(platform::kVerticalAxisName, forward ? 1.0f : back ? -1.0f : 0.0f);
  input.setKeyAxis(platform::kHorizontalAxisName, left ? -1.0f : right ? 1.0f : 0.0f);
}

// Must cover the same keys and axes as pressKeysFor, or one would stay held after the drive.
void letGoOfKeys(platform::Input& input) {
  for (Key key : {Key::Up, Key::Down, Key::Left, Key::Right}) input.setHeld(key, false);
  input.setKeyAxis(platform::kVerticalAxisName, 0.0f);
  input.setKeyAxis(platform::kHorizontalAxisName, 0.0f);
}

// The runner's autopilot: the level's guide says where to go, an AutoDriver works out how. With
// `keys` it drives through the keyboard as a player does (the car's PlayerDriver reads the keys
// the runner presses), else the AutoDriver drives the car's controls itself.
Outcome followTheGuide(ScenarioContext& c, const Arguments& a, bool keys) {
  platform::Engine& engine = c.session.engine();
  platform::AutopilotGuide* found = enabledGuide(engine);
  if (found == nullptr)
    return Outcome::failure("no enabled AutopilotGuide in scene \"" + engine.activeScene().name() +
                            "\"");
  const platform::Handle<platform::Component> guideHandle = found->handle();
  AutoDriveTakeover takeover(engine);
  if (!takeover.problem().empty()) return Outcome::failure(takeover.problem());
  platform::Input& input = engine.input();
  platform::Handle<platform::Component> player;
  if (keys) {
    // The takeover does not save `drives`, so it is set back by hand after the loop.
    takeover.driver()->drives = false;
    // The takeover has just switched an enabled PlayerDriver off; here it has to be on to read the
    // keys.
    if (auto* driver = takeover.car()->getComponent<platform::PlayerDriver>()) {
      driver->setEnabled(true);
      player = driver->handle();
    }
  }

  const DriveClock clock(engine, a.empty() ? kAutopilotSeconds : *parseSeconds(a[0]));
  // The level's wishes are read afresh each frame; a scene load that takes the guide or the car
  // away ends the drive.
  bool ran = true;
  // Once driving, running out of time, a finished guide and a lost guide or car all end in a pass;
  // only an interruption fails. Whether the level was completed is for a later line to check.
  while (!clock.over()) {
    auto* guide = static_cast<platform::AutopilotGuide*>(guideHandle.get());
    platform::AutoDriver* driver = takeover.driver();
    if (guide == nullptr || driver == nullptr || !guide->isActiveAndEnabled() || guide->finished())
      break;
    GameObject* next = guide->nextTarget();
    // The takeover starts with a null target, so the first real one also counts as a change. While
    // the target stays the same the driver is not restarted.
    if (next != driver->target) {
      driver->target = next;
      driver->restart();
    }
    driver->targetSpeed = guide->targetSpeed();
    // Pressed before the frame is run, so that the PlayerDriver finds this wish's keys during it.
    if (keys) pressKeysFor(input, driver->wish());
    if (!c.runFrames(1)) {
      // Leaves the loop instead of returning, so that the keys and drivers below are put right
      // first.
      ran = false;
      break;
    }
  }
  if (keys) {
    letGoOfKeys(input);
    // Looked up again, since the last frame may have taken the car and its driver.
    if (platform::AutoDriver* driver = takeover.driver()) driver->drives = true;
    // The takeover gives the car back to its PlayerDriver as it found it.
    if (platform::Component* driver = player.get()) driver->setEnabled(false);
  }
  if (!ran) return interrupted();
  // For the record of how long a level takes to drive (shown with --log).
  char seconds[32];
  std::snprintf(seconds, sizeof seconds, "%.1f", clock.passed());
  engine.log().write(std::string(keys ? "autopilot keys" : "autopilot") + ": drove " + seconds +
                     " s in \"" + engine.activeScene().name() + "\"");
  return Outcome::pass();
}

std::string checkAutopilot(const Arguments& a) {
  if (a.empty() || parseSeconds(a[0])) return "";
  return "\"" + a[0] + "\" is not a number of seconds";
}

Command autopilot() {
  return {"autopilot",
          "autopilot [SECONDS]",
          0,
          1,
          true,
          checkAutopilot,
          [](ScenarioContext& c, const Arguments& a) { return followTheGuide(c, a, false); }};
}

// Its name begins with that of `autopilot`; the longest matching name wins, so "keys" is not read
// as the SECONDS of the shorter command.
Command autopilotKeys() {
  return {"autopilot keys",
          "autopilot keys [SECONDS]",
          0,
          1,
          true,
          checkAutopilot,
          [](ScenarioContext& c, const Arguments& a) { return followTheGuide(c, a, true); }};
}

}  // namespace

std::vector<Command> drivingCommands() {
  return {hold(), pointer(), physics(), autodrive(), autopilot(), autopilotKeys()};
}

}  // namespace vondra::app::scenario
