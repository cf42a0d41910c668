/*
 * Builds the expect steps of a scenario that compare the state of a running session, such as
 * settings, scene, labels, log, events and sound, with values written in the script. A builder
 * returns a Command made of a name, a usage line, argument counts, an optional argument check and
 * a function that reads the session and returns an Outcome. The functions dereference parse
 * results without testing them, so the check must have accepted the same arguments first. They
 * capture nothing and reach the session through the context passed in.
 */
#include <cmath>
#include <sstream>

#include "app/game_session.h"
#include "app/scenario/command.h"
#include "app/scenario/expect_support.h"
#include "app/scenario/object_reference.h"
#include "app/scenario/values.h"
#include "platform/analytics/local_analytics.h"
#include "platform/audio/audio_settings.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/store/settings.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace vondra::app::scenario {

using platform::GameObject;

namespace {

// The limit itself is included. For a fill of one third, 0.3333 in the script passes, being about
// 0.00003 away.
constexpr double kFillTolerance = 1e-4;
constexpr double kTimeScaleTolerance = 1e-6;
constexpr double kVolumeTolerance = 1e-4;
// Caps how much of the log a mismatch repeats, so that a long log does not bury the message.
constexpr std::size_t kLogLinesShown = 5;
constexpr std::size_t kEventsShown = 10;

// What a setting holds, as a person reads it: int 3, text "abc", or nothing.
std::string storedValue(const platform::Settings& settings, const std::string& key) {
  // Must come first: for a missing key the reads below would just return their defaults.
  if (!settings.hasKey(key)) return "nothing stored under " + inQuotes(key);
  // Two reads with different defaults tell the kind: a stored 3 comes back as 3 both times, while
  // a text yields the defaults 0 and 1, which differ.
  if (settings.getInt(key, 0) == settings.getInt(key, 1))
    return "int " + std::to_string(settings.getInt(key, 0));
  return "text " + inQuotes(settings.getString(key, ""));
}

Command active() {
  return {"expect active",
          "expect active OBJ true|false",
          2,
          2,
          true,
          checkBool,
          [](ScenarioContext& c, const Arguments& a) {
            // Safe to dereference once checkBool has passed: it tests the last argument, which is
            // a[1] when there are two.
            const bool wanted = *parseBool(a[1]);
            const ObjectLookup found = resolveObject(c.session.engine(), a[0]);
            // A missing object is not shown: it reads as inactive.
            const bool actual = found.object != nullptr && found.object->activeInHierarchy();
            // With false wanted, an object that does not exist passes here too.
            if (actual == wanted) return Outcome::pass();
            // Reached with true wanted and nothing found, so the lookup's own reason is more
            // useful than a plain "false".
            if (found.object == nullptr) return Outcome::mismatch("no object: " + found.problem);
            std::string found_ = actual ? "true" : "false";
            // The object's own switch is on, so the cause lies further up the hierarchy; the note
            // saves looking at the wrong object.
            if (!actual && found.object->activeSelf()) found_ += " (a parent is inactive)";
            return Outcome::mismatch(found_);
          }};
}

Command storedInt() {
  return {"expect int",
          "expect int KEY V",
          2,
          2,
          false,
          [](const Arguments& a) -> std::string {
            // Refuses values outside 32 bits while arguments are checked, so the comparison below
            // has a value to dereference.
            return parseInt32(a[1]) ? "" : "\"" + a[1] + "\" is not a 32-bit whole number";
          },
          [](ScenarioContext& c, const Arguments& a) {
            // Read as the game reads it: a missing key or a text gives 0.
            const auto& settings = c.session.settings();
            // As a result, an expected 0 also passes when nothing is stored under the key.
            if (settings.getInt(a[0], 0) == *parseInt32(a[1])) return Outcome::pass();
            // Shows what is really stored instead of the 0 that was compared, so a missing key and
            // a text can be told apart.
            return Outcome::mismatch(storedValue(settings, a[0]));
          }};
}

Command storedText() {
  return {"expect text",
          "expect text KEY V",
          2,
          2,
          false,
          nullptr,
          [](ScenarioContext& c, const Arguments& a) {
            const auto& settings = c.session.settings();
            // An exact comparison: case and spaces count.
            if (settings.getString(a[0], "") == a[1]) return Outcome::pass();
            return Outcome::mismatch(storedValue(settings, a[0]));
          }};
}

Command sceneName() {
  return {"expect scene",
          "expect scene NAME",
          1,
          1,
          true,
          nullptr,
          [](ScenarioContext& c, const Arguments& a) {
            // Looks at the active scene's name alone; the persistent scene plays no part.
            const std::string& name = c.session.engine().activeScene().name();
            if (name == a[0]) return Outcome::pass();
            return Outcome::mismatch("scene " + inQuotes(name));
          }};
}

Command label() {
  return {"expect label",
          "expect label OBJ TEXT",
          2,
          2,
          true,
          nullptr,
          [](ScenarioContext& c, const Arguments& a) {
            Outcome failure;
            // Null means that either the object or its Text is missing; componentOn has then put
            // the reason in failure, which is returned as it is.
            auto* text = componentOn<platform::Text>(c, a[0], "Text", failure);
            if (text == nullptr) return failure;
            if (text->text == a[1]) return Outcome::pass();
            return Outcome::mismatch("label " + inQuotes(text->text));
          }};
}

Command fill() {
  return {"expect fill",
          "expect fill OBJ V",
          2,
          2,
          true,
          checkNumber,
          [](ScenarioContext& c, const Arguments& a) {
            Outcome failure;
            auto* image = componentOn<platform::Image>(c, a[0], "Image", failure);
            if (image == nullptr) return failure;
            const double amount = image->fillAmount();
            // The difference is compared, not the values, because a fraction computed by the game
            // seldom equals the script's decimal exactly.
            if (std::abs(amount - *parseNumber(a[1])) <= kFillTolerance) return Outcome::pass();
            return Outcome::mismatch("fill " + formatNumber(amount));
          }};
}

Command timeScale() {
  return {"expect timescale",
          "expect timescale V",
          1,
          1,
          true,
          checkNumber,
          [](ScenarioContext& c, const Arguments& a) {
            const double scale = c.session.engine().time().timeScale;
            // Here the number is the sole argument, so checkNumber, which tests the last one,
            // covers a[0].
            if (std::abs(scale - *parseNumber(a[0])) <= kTimeScaleTolerance) return Outcome::pass();
            return Outcome::mismatch("timescale " + formatNumber(scale));
          }};
}

Command logLine() {
  return {"expect log",
          "expect log TEXT",
          1,
          1,
          false,
          nullptr,
          [](ScenarioContext& c, const Arguments& a) {
            if (c.session.log().contains(a[0])) return Outcome::pass();
            // Fetched after the search has failed, since the lines are needed for the message
            // alone.
            const std::vector<std::string> lines = c.session.log().lines();
            if (lines.empty()) return Outcome::mismatch("the log is empty");
            std::ostringstream found;
            found << "no line of " << lines.size() << " holds it; the last:";
            // With 12 lines this starts at index 7 and shows 7 to 11; with 3 it starts at 0. The
            // size is tested first because 3 - 5 would wrap round to a huge unsigned number.
            const std::size_t first =
                lines.size() > kLogLinesShown ? lines.size() - kLogLinesShown : 0;
            for (std::size_t i = first; i < lines.size(); ++i) found << "\n    " << lines[i];
            return Outcome::mismatch(found.str());
          }};
}

// Counted as `expect log` matches: lines that hold the text.
Command logCount() {
  return {"expect logcount",
          "expect logcount TEXT N",
          2,
          2,
          false,
          [](const Arguments& a) -> std::string {
            return parseCount(a[1]) ? "" : "\"" + a[1] + "\" is not a count of lines";
          },
          [](ScenarioContext& c, const Arguments& a) {
            const std::size_t count = c.session.log().count(a[0]);
            // The count is cast so that both sides are signed; comparing signed with unsigned
            // could convert a negative number to a large one.
            if (static_cast<std::int64_t>(count) == *parseCount(a[1])) return Outcome::pass();
            return Outcome::mismatch(std::to_string(count) +
                                     (count == 1 ? " line holds it" : " lines hold it"));
          }};
}

Command event() {
  return {"expect event",
          "expect event TEXT",
          1,
          1,
          false,
          nullptr,
          [](ScenarioContext& c, const Arguments& a) {
            const auto& analytics = c.session.analytics();
            if (analytics.recorded(a[0])) return Outcome::pass();
            const std::vector<std::string>& events = analytics.events();
            if (events.empty()) return Outcome::mismatch("no events recorded");
            std::string found = "events ";
            // Same windowing as in the log step: of 14 events, those at indexes 4 to 13 are
            // listed.
            const std::size_t first =
                events.size() > kEventsShown ? events.size() - kEventsShown : 0;
            // Tells the reader that earlier events were left out of the list.
            if (first > 0) found += "..., ";
            for (std::size_t i = first; i < events.size(); ++i)
              found += (i == first ? "" : ", ") + inQuotes(events[i]);
            return Outcome::mismatch(found);
          }};
}

Command muted() {
  return {"expect muted",
          "expect muted OBJ true|false",
          2,
          2,
          true,
          checkBool,
          [](ScenarioContext& c, const Arguments& a) {
            Outcome failure;
            auto* source = componentOn<platform::AudioSource>(c, a[0], "AudioSource", failure);
            if (source == nullptr) return failure;
            // Compares the source's own mute flag; the overall volume is not considered here.
            if (source->mute == *parseBool(a[1])) return Outcome::pass();
            return Outcome::mismatch(std::string("muted ") + (source->mute ? "true" : "false"));
          }};
}

Command volume() {
  return {"expect volume",
          "expect volume V",
          1,
          1,
          false,
          checkNumber,
          [](ScenarioContext& c, const Arguments& a) {
            // The session-wide volume from the engine's audio settings, so the step takes no
            // object.
            const double volume = c.session.engine().service<platform::AudioSettings>().volume;
            if (std::abs(volume - *parseNumber(a[0])) <= kVolumeTolerance) return Outcome::pass();
            return Outcome::mismatch("volume " + formatNumber(volume));
          }};
}

}  // namespace

// The builders have internal linkage, so a new one has to be added to this list to be reachable
// from other files.
std::vector<Command> expectCommands() {
  return {active(),    storedInt(), storedText(), sceneName(), label(), fill(),
          timeScale(), logLine(),   logCount(),   event(),     muted(), volume()};
}

}  // namespace vondra::app::scenario
