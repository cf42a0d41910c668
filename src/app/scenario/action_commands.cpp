/*
 * Builds the scenario commands that act on a running game: changing scene, letting time pass,
 * working the interface, reporting contacts, and setting keys, settings and device figures. Each
 * builder returns a Command holding its name, usage text, an optional argument check and the
 * function that does the work. A check returns an empty string for good arguments, and the work
 * functions then unwrap the same parse results without testing them, so the check has to come
 * first. Only scene, frames and seconds run frames themselves; the others act at once and return,
 * and what they set off may need a later frames or seconds to show.
 */
#include <cmath>
#include <exception>
#include <optional>
#include <stdexcept>

#include "app/game_session.h"
#include "app/scenario/command.h"
#include "app/scenario/object_reference.h"
#include "app/scenario/scene_dump.h"
#include "app/scenario/values.h"
#include "platform/core/engine.h"
#include "platform/device/device.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact_dispatcher.h"
#include "platform/store/settings.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/input_field.h"
#include "platform/ui/toggle.h"

namespace vondra::app::scenario {

using platform::GameObject;

namespace {

// The outcome when runFrames returns false: the frames asked for were not all run, so the command
// must not pass.
Outcome interrupted() {
  return Outcome::failure("interrupted before the frames were run");
}

// Why a press on `object` is refused: the same gates the button itself checks.
std::string whyNotPressable(const GameObject& object, const platform::Component& control,
                            bool interactable, std::string_view what) {
  // Called after press() has already said no, so this only finds words for the refusal and decides
  // nothing. The first reason that holds is the one reported.
  if (!object.activeInHierarchy()) return "\"" + object.name + "\" is not active in the hierarchy";
  if (!control.enabled())
    return "the " + std::string(what) + " on \"" + object.name + "\" is disabled";
  if (!interactable)
    return "the " + std::string(what) + " on \"" + object.name + "\" is not interactable";
  // Starts at the object itself and climbs to the root, so the nearest blocking group is the one
  // named. A disabled group does not block.
  for (const GameObject* o = &object; o != nullptr; o = o->parent())
    for (const auto* group : o->getComponents<platform::CanvasGroup>())
      if (group->enabled() && !group->interactable)
        return "the CanvasGroup on \"" + o->name + "\" is not interactable";
  // Reached when none of the gates above explains the refusal, so the scenario still gets a
  // message.
  return "the " + std::string(what) + " on \"" + object.name + "\" refused the press";
}

// Either `object` is set, or it is null and `failure` says why. Callers test `object` first and
// return `failure` unchanged.
struct Resolved {
  GameObject* object = nullptr;
  Outcome failure;
};

Resolved objectFor(ScenarioContext& context, const std::string& reference) {
  const ObjectLookup found = resolveObject(context.session.engine(), reference);
  if (found.object == nullptr) return {nullptr, Outcome::failure(found.problem)};
  return {found.object, {}};
}

// The first collider on the object `reference` names.
platform::Collider* colliderFor(ScenarioContext& context, const std::string& reference,
                                Outcome& failure) {
  Resolved r = objectFor(context, reference);
  if (r.object == nullptr) {
    failure = r.failure;
    return nullptr;
  }
  auto* collider = r.object->getComponent<platform::Collider>();
  // `failure` is written only on the paths that return null, so callers must test the pointer and
  // not the outcome.
  if (collider == nullptr) failure = Outcome::failure("no Collider on \"" + reference + "\"");
  return collider;
}

std::string checkCount(const Arguments& a) {
  return parseCount(a[0]) ? "" : "\"" + a[0] + "\" is not a whole number of frames";
}

// Before launch the argument starts the session, and no frame is run here. After launch it is
// looked up in the build list, loaded by index, and checked against the active scene.
Command scene() {
  return {"scene",
          "scene NAME|INDEX",
          1,
          1,
          false,
          nullptr,
          [](ScenarioContext& c, const Arguments& a) {
            std::string error;
            if (!c.session.launched())
              return c.session.launch(a[0], &error) ? Outcome::pass() : Outcome::failure(error);
            const int index = c.session.findScene(a[0], &error);
            if (index < 0) return Outcome::failure(error);
            platform::Engine& engine = c.session.engine();
            engine.loadScene(index);
            // The load is given one frame to happen. The name is compared only after it, since
            // before the frame the old scene could still be the active one.
            if (!c.runFrames(1)) return interrupted();
            const std::string& wanted = engine.buildList()[static_cast<std::size_t>(index)].name;
            if (engine.activeScene().name() != wanted)
              return Outcome::failure("the load of \"" + wanted +
                                      "\" did not take effect; the scene is \"" +
                                      engine.activeScene().name() + "\"");
            return Outcome::pass();
          }};
}

Command frames() {
  return {"frames", "frames N", 1, 1, true, checkCount, [](ScenarioContext& c, const Arguments& a) {
            return c.runFrames(*parseCount(a[0])) ? Outcome::pass() : interrupted();
          }};
}

// The product is rounded, not cut off: in double arithmetic 0.29 s at 100 fps comes out just under
// 29, and truncating would lose a frame.
Command seconds() {
  return {"seconds",
          "seconds S",
          1,
          1,
          true,
          [](const Arguments& a) { return whyNotPlayableSeconds(a[0]); },
          [](ScenarioContext& c, const Arguments& a) {
            // Whole frames of 1/fps: 8 s at 60 fps are exactly 480 frames.
            const auto count = std::llround(*parsePlayableSeconds(a[0]) * c.session.fps());
            return c.runFrames(count) ? Outcome::pass() : interrupted();
          }};
}

Command press() {
  return {"press", "press OBJ", 1, 1, true, nullptr, [](ScenarioContext& c, const Arguments& a) {
            Resolved r = objectFor(c, a[0]);
            if (r.object == nullptr) return r.failure;
            // A Button is tried before a Toggle. On an object with both, a refusal by the button
            // ends the command and the toggle is not tried.
            if (auto* button = r.object->getComponent<platform::Button>()) {
              if (button->press()) return Outcome::pass();
              return Outcome::failure(
                  whyNotPressable(*r.object, *button, button->interactable, "Button"));
            }
            if (auto* toggle = r.object->getComponent<platform::Toggle>()) {
              if (toggle->press()) return Outcome::pass();
              return Outcome::failure(
                  whyNotPressable(*r.object, *toggle, toggle->interactable, "Toggle"));
            }
            return Outcome::failure("no Button on \"" + a[0] + "\"");
          }};
}

// Runs a named operation on a component: the reference is parsed, the component found by type and
// ordinal, the operation found by name in its type information, and the argument matched to what
// the operation takes.
Command call() {
  return {"call",
          "call Component.operation [ARG]",
          1,
          2,
          true,
          [](const Arguments& a) -> std::string {
            const auto ref = parseComponentReference(a[0]);
            // A reference without a member names nothing to call, and one with an index is not an
            // operation, so both are turned away before the scene is searched.
            if (!ref || !ref->member || ref->index)
              return "\"" + a[0] + "\" is not Component.operation or Component#k.operation";
            return "";
          },
          [](ScenarioContext& c, const Arguments& a) {
            const ComponentReference ref = *parseComponentReference(a[0]);
            const ComponentLookup found = findComponent(c.session.engine(), ref.type, ref.ordinal);
            if (found.component == nullptr) return Outcome::failure(found.problem);
            const platform::TypeInfo& type = found.component->typeInfo();
            const platform::OperationInfo* op = type.findOperation(*ref.member);
            if (op == nullptr) {
              // Lists the operations the type does have, so a misspelt name can be corrected from
              // the message alone.
              std::string known;
              for (const auto& o : type.operations) known += (known.empty() ? "" : ", ") + o.name;
              return Outcome::failure(ref.type + " has no operation \"" + *ref.member + "\" (" +
                                      (known.empty() ? "it has none" : "it has " + known) + ")");
            }
            using Argument = platform::OperationInfo::Argument;
            // Three cases: an operation without an argument refuses one, a Text operation may go
            // without and then receives an empty string, and the remaining kinds must be given
            // one.
            if (op->argument == Argument::None && a.size() > 1)
              return Outcome::failure(a[0] + " takes no argument");
            if (op->argument != Argument::None && op->argument != Argument::Text && a.size() < 2)
              return Outcome::failure(a[0] + " wants a number argument");
            // A throwing operation fails the command instead of ending the scenario.
            // invalid_argument derives from std::exception, so its handler has to stand first.
            // `action` lives inside the try block, so it has ended before either handler runs.
            try {
              // As a button bound to it would run it: one player action.
              const platform::Engine::Action action(c.session.engine(), found.component,
                                                    op->name.c_str());
              op->call(*found.component,
                       a.size() > 1 ? std::string_view(a[1]) : std::string_view());
            } catch (const std::invalid_argument& e) {
              return Outcome::failure("the argument " + inQuotes(a[1]) + " does not fit " + a[0] +
                                      ": " + e.what());
            } catch (const std::exception& e) {
              return Outcome::failure(a[0] + " threw: " + e.what());
            }
            return Outcome::pass();
          }};
}

// Sets the state directly, where press goes through the toggle's own press() and can be refused.
// Nothing here asks whether the toggle is active or interactable. The state is named outright, so
// repeating the command asks for the same state and does not flip it.
Command toggle() {
  return {"toggle",
          "toggle OBJ on|off",
          2,
          2,
          true,
          [](const Arguments& a) -> std::string {
            return parseOnOff(a[1]) ? "" : "\"" + a[1] + "\" is not on or off";
          },
          [](ScenarioContext& c, const Arguments& a) {
            Resolved r = objectFor(c, a[0]);
            if (r.object == nullptr) return r.failure;
            auto* toggle = r.object->getComponent<platform::Toggle>();
            if (toggle == nullptr) return Outcome::failure("no Toggle on \"" + a[0] + "\"");
            toggle->setIsOn(*parseOnOff(a[1]));
            return Outcome::pass();
          }};
}

Command type() {
  return {"type", "type OBJ TEXT", 2, 2, true, nullptr, [](ScenarioContext& c, const Arguments& a) {
            Resolved r = objectFor(c, a[0]);
            if (r.object == nullptr) return r.failure;
            auto* field = r.object->getComponent<platform::InputField>();
            if (field == nullptr) return Outcome::failure("no InputField on \"" + a[0] + "\"");
            // The player types the text, then leaves the field.
            field->setText(a[1]);
            field->endEdit();
            return Outcome::pass();
          }};
}

// Which of the dispatcher's three trigger calls a command makes.
enum class TriggerPhase { Enter, Stay, Exit };

// One builder serves three commands that differ only in name and phase. `phase` is captured by
// value because the returned Command outlives this call; a reference would dangle.
Command trigger(std::string name, TriggerPhase phase) {
  return {name,
          name + " ZONE COLLIDER",
          2,
          2,
          true,
          nullptr,
          [phase](ScenarioContext& c, const Arguments& a) {
            Outcome failure;
            // Both colliders are resolved before the dispatcher is touched, so a wrong second name
            // reports no contact at all. The contact is reported directly, without moving either
            // object, and only for the one phase: an enter is not followed here by a stay or an
            // exit.
            platform::Collider* zone = colliderFor(c, a[0], failure);
            if (zone == nullptr) return failure;
            platform::Collider* other = colliderFor(c, a[1], failure);
            if (other == nullptr) return failure;
            auto& contacts = c.session.engine().service<platform::ContactDispatcher>();
            if (phase == TriggerPhase::Enter) contacts.enter(*zone, *other);
            if (phase == TriggerPhase::Stay) contacts.stay(*zone, *other);
            if (phase == TriggerPhase::Exit) contacts.exit(*zone, *other);
            return Outcome::pass();
          }};
}

// Like trigger, but reports a solid contact between A and B, passed on in the order given.
Command collide() {
  return {
      "collide", "collide A B", 2, 2, true, nullptr, [](ScenarioContext& c, const Arguments& a) {
        Outcome failure;
        platform::Collider* first = colliderFor(c, a[0], failure);
        if (first == nullptr) return failure;
        platform::Collider* second = colliderFor(c, a[1], failure);
        if (second == nullptr) return failure;
        c.session.engine().service<platform::ContactDispatcher>().collide(*first, *second);
        return Outcome::pass();
      }};
}

// Names match exactly, in lower case: "up" is found, "Up" is not. A new name also belongs in the
// usage text of key() below.
std::optional<platform::Key> keyNamed(std::string_view name) {
  using platform::Key;
  if (name == "back") return Key::Back;
  if (name == "up") return Key::Up;
  if (name == "down") return Key::Down;
  if (name == "left") return Key::Left;
  if (name == "right") return Key::Right;
  if (name == "brake") return Key::Brake;
  if (name == "enter") return Key::Enter;
  if (name == "engine") return Key::Engine;
  if (name == "escape") return Key::Escape;
  return std::nullopt;
}

Command key() {
  return {"key",
          "key back|escape|up|down|left|right|brake|enter|engine",
          1,
          1,
          false,
          [](const Arguments& a) -> std::string {
            return keyNamed(a[0]) ? "" : "no key \"" + a[0] + "\"";
          },
          [](ScenarioContext& c, const Arguments& a) {
            // Goes down at the start of the next frame.
            c.session.engine().input().press(*keyNamed(a[0]));
            return Outcome::pass();
          }};
}

// The check parses V first, so the unwrapping below cannot meet an empty value. 2147483648, one
// past the largest 32-bit integer, is refused and not wrapped.
Command setInt() {
  return {"set int",
          "set int KEY V",
          2,
          2,
          false,
          [](const Arguments& a) -> std::string {
            return parseInt32(a[1]) ? "" : "\"" + a[1] + "\" is not a 32-bit whole number";
          },
          [](ScenarioContext& c, const Arguments& a) {
            c.session.settings().setInt(a[0], *parseInt32(a[1]));
            return Outcome::pass();
          }};
}

// Any text will do as a value, so there is no check. A number given here is stored through
// setString, not setInt.
Command setText() {
  return {"set text",
          "set text KEY V",
          2,
          2,
          false,
          nullptr,
          [](ScenarioContext& c, const Arguments& a) {
            c.session.settings().setString(a[0], a[1]);
            return Outcome::pass();
          }};
}

// "memory MB", "gpu MB", "online", "offline", in any order.
struct DeviceChange {
  // An empty optional means the scenario did not mention that figure, and device() then leaves it
  // as it was. This keeps "memory 0" apart from no memory given.
  std::optional<int> memory, gpu;
  std::optional<bool> online;
  std::string error;
};

// Reads the words from left to right and stops at the first error. For "memory 512 offline", the
// first pass takes 512 along with its keyword and the second reads "offline". "memory gpu 256"
// fails, because "gpu" is not a number. If a word is repeated, the later value wins.
DeviceChange parseDevice(const Arguments& a) {
  DeviceChange change;
  for (std::size_t i = 0; i < a.size() && change.error.empty(); ++i) {
    if (a[i] == "online" || a[i] == "offline") {
      change.online = a[i] == "online";
    } else if (a[i] == "memory" || a[i] == "gpu") {
      // A keyword at the end of the line has no size after it and gives the same error as a size
      // that does not parse. Zero is accepted, negative sizes are not.
      const auto mb = i + 1 < a.size() ? parseInt32(a[i + 1]) : std::nullopt;
      if (!mb || *mb < 0)
        change.error = a[i] + " wants a size in MB";
      else
        (a[i] == "memory" ? change.memory : change.gpu) = *mb;
      // Steps over the size, which would otherwise be read as a keyword on the next pass and
      // rejected.
      ++i;
    } else {
      change.error = "\"" + a[i] + "\" is not memory MB, gpu MB, online or offline";
    }
  }
  return change;
}

// Parses twice: the check reports the error, and the work function repeats the parse and relies on
// there being none. Five words are the longest form without repeats, as in "memory 512 gpu 256
// online".
Command device() {
  return {"device",
          "device memory MB gpu MB online|offline",
          1,
          5,
          false,
          [](const Arguments& a) { return parseDevice(a).error; },
          [](ScenarioContext& c, const Arguments& a) {
            const DeviceChange change = parseDevice(a);
            auto& device = c.session.engine().service<platform::Device>();
            if (change.memory) device.systemMemoryMB = *change.memory;
            if (change.gpu) device.graphicsMemoryMB = *change.gpu;
            if (change.online) device.online = *change.online;
            return Outcome::pass();
          }};
}

// Writes the session's state to the scenario's own output as it stands, without running a frame
// first.
Command dump() {
  return {"dump", "dump", 0, 0, true, nullptr, [](ScenarioContext& c, const Arguments&) {
            dumpSession(c.session, c.out);
            return Outcome::pass();
          }};
}

}  // namespace

// The builders above are local to this source, so a new command can be used only once it is added
// to this list. The three trigger phases become three separate commands.
std::vector<Command> actionCommands() {
  return {scene(),
          frames(),
          seconds(),
          press(),
          call(),
          toggle(),
          type(),
          trigger("enter", TriggerPhase::Enter),
          trigger("stay", TriggerPhase::Stay),
          trigger("exit", TriggerPhase::Exit),
          collide(),
          key(),
          setInt(),
          setText(),
          device(),
          dump()};
}

}  // namespace vondra::app::scenario
