/*
 * Builds the script commands that switch the game to the scripted ads SDK, steer its loads and
 * full-screen ads, and compare its counts and visibility with what a script expects. Most commands
 * pair a check on the argument text with a run function that parses the same text again and
 * dereferences the result untested, so the two must accept the same words. Commands that name a
 * slot go through slotFor, which finds the SDK and asks the session for the unit. Where the
 * session has no scripted SDK, they fail with the hint from needsScriptedSdk.
 */
#include "app/scenario/ads_commands.h"

#include <optional>
#include <string>

#include "app/game_session.h"
#include "app/scenario/values.h"
#include "platform/ads/scripted_ads_sdk.h"

namespace vondra::app::scenario {

namespace {

using Format = platform::ScriptedAdsSdk::Format;

constexpr const char* kFormats = "interstitial, banner, mrect, rewarded or rewardedinterstitial";
// A tier's number is its index here and goes to adUnitFor as it is, so the order matters: "high"
// is 0, "medium" 1 and "normal" 2. A change to this list also touches kNormalTier and the loop
// bound in tierNamed.
constexpr const char* kTiers[] = {"high", "medium", "normal"};
constexpr int kNormalTier = 2;

std::optional<Format> formatNamed(std::string_view name) {
  if (name == "interstitial") return Format::Interstitial;
  if (name == "banner") return Format::Banner;
  if (name == "mrect") return Format::MediumRectangle;
  if (name == "rewarded") return Format::Rewarded;
  if (name == "rewardedinterstitial") return Format::RewardedInterstitial;
  return std::nullopt;
}

std::optional<int> tierNamed(std::string_view name) {
  for (int tier = 0; tier < 3; ++tier)
    if (name == kTiers[tier]) return tier;
  return std::nullopt;
}

// Why FORMAT TIER (the first two arguments) is not an ad slot, or "".
std::string checkSlot(const Arguments& a) {
  const auto format = formatNamed(a[0]);
  if (!format) return "\"" + a[0] + "\" is not an ad format (" + kFormats + ")";
  const auto tier = tierNamed(a[1]);
  if (!tier) return "\"" + a[1] + "\" is not a tier (high, medium or normal)";
  // `rewardedinterstitial high` stops here, as tier 0 is not 2, while `rewardedinterstitial
  // normal` passes. Both words are known by now, so the optionals hold values.
  if (*format == Format::RewardedInterstitial && *tier != kNormalTier)
    return "the rewarded interstitial has a single unit: its tier is normal";
  return "";
}

// A null sdk means the slot could not be resolved and failure says why; callers test sdk before
// they use format or unit.
struct Slot {
  platform::ScriptedAdsSdk* sdk = nullptr;
  Format format = Format::Interstitial;
  std::string unit;
  Outcome failure;
};

Outcome needsScriptedSdk() {
  return Outcome::failure(
      "the game runs on the simulated ads SDK: put `ads scripted` before the first scene line");
}

// The scripted SDK and the unit FORMAT TIER requests, as the game's ad manager says.
Slot slotFor(ScenarioContext& c, const Arguments& a) {
  Slot slot;
  slot.sdk = c.session.scriptedAds();
  if (slot.sdk == nullptr) {
    slot.failure = needsScriptedSdk();
    return slot;
  }
  // Dereferenced untested: the check of each command that calls slotFor has already put both words
  // through checkSlot.
  slot.format = *formatNamed(a[0]);
  slot.unit = c.session.adUnitFor(slot.format, *tierNamed(a[1]));
  if (slot.unit.empty()) {
    // Cleared although the SDK exists, so that callers need one test for both kinds of failure.
    slot.sdk = nullptr;
    slot.failure = Outcome::failure("no ad unit for " + a[0] + " " + a[1] +
                                    " (is an ad manager registered, and does it set that unit?)");
  }
  return slot;
}

std::string describe(const Arguments& a, const Slot& slot) {
  return a[0] + " " + a[1] + " (unit " + inQuotes(slot.unit) + ")";
}

// needsScene is false here, unlike in the other ads commands: with true the game would be launched
// before this line ran, too late to choose its SDK.
Command scripted() {
  return {"ads scripted",
          "ads scripted",
          0,
          0,
          false,
          nullptr,
          [](ScenarioContext& c, const Arguments&) {
            std::string error;
            if (c.session.useScriptedAds(&error) != nullptr) return Outcome::pass();
            return Outcome::failure(
                "ads scripted must come before the first scene line and before any line that "
                "starts the game: " +
                error);
          }};
}

Command fill() {
  return {"ads fill",
          "ads fill FORMAT TIER ok|fail",
          3,
          3,
          true,
          [](const Arguments& a) -> std::string {
            if (std::string slot = checkSlot(a); !slot.empty()) return slot;
            return a[2] == "ok" || a[2] == "fail" ? "" : "\"" + a[2] + "\" is not ok or fail";
          },
          [](ScenarioContext& c, const Arguments& a) {
            const Slot slot = slotFor(c, a);
            if (slot.sdk == nullptr) return slot.failure;
            // Returns once the game's handler has run on the SDK's thread.
            if (slot.sdk->fill(slot.format, slot.unit, a[2] == "ok")) return Outcome::pass();
            // Reported as a failure, not a mismatch: the line is an action that could not be
            // carried out, not an expectation that proved false.
            return Outcome::failure("no load of " + describe(a, slot) + " is pending");
          }};
}

// `ads close`, `ads reward`, `ads present-fail`.
Command onShownAd(std::string name, bool (*act)(platform::ScriptedAdsSdk&), std::string refusal) {
  // act is a plain function pointer, so the lambdas passed in cannot capture anything; they get
  // the SDK as an argument when the line runs. It and refusal are captured by copy because the
  // Command outlives this call.
  return {name, name, 0, 0, true, nullptr, [act, refusal](ScenarioContext& c, const Arguments&) {
            platform::ScriptedAdsSdk* sdk = c.session.scriptedAds();
            if (sdk == nullptr) return needsScriptedSdk();
            return act(*sdk) ? Outcome::pass() : Outcome::failure(refusal);
          }};
}

// Shared by both expectCount commands; it is what lets their run function dereference
// parseCount(a[2]).
std::string checkSlotAndCount(const Arguments& a) {
  if (std::string slot = checkSlot(a); !slot.empty()) return slot;
  return parseCount(a[2]) ? "" : "\"" + a[2] + "\" is not a whole number";
}

// `expect ads requested|shown FORMAT TIER N`.
Command expectCount(std::string what,
                    int (platform::ScriptedAdsSdk::*count)(Format, const std::string&) const) {
  const std::string name = "expect ads " + what;
  return {name,
          name + " FORMAT TIER N",
          3,
          3,
          true,
          checkSlotAndCount,
          [count](ScenarioContext& c, const Arguments& a) {
            const Slot slot = slotFor(c, a);
            if (slot.sdk == nullptr) return slot.failure;
            const int actual = (slot.sdk->*count)(slot.format, slot.unit);
            // The count must match exactly: with N as 2 and an actual count of 3 the line fails,
            // and the text found starts with "3 for".
            if (actual == *parseCount(a[2])) return Outcome::pass();
            return Outcome::mismatch(std::to_string(actual) + " for " + describe(a, slot));
          }};
}

Command expectVisible() {
  return {"expect ads visible",
          "expect ads visible FORMAT TIER true|false",
          3,
          3,
          true,
          [](const Arguments& a) -> std::string {
            if (std::string slot = checkSlot(a); !slot.empty()) return slot;
            return parseBool(a[2]) ? "" : "\"" + a[2] + "\" is not true or false";
          },
          [](ScenarioContext& c, const Arguments& a) {
            const Slot slot = slotFor(c, a);
            if (slot.sdk == nullptr) return slot.failure;
            // Read once, with no frames run to wait for a change, so a script that expects a later
            // state has to let time pass first.
            const bool actual = slot.sdk->visible(slot.format, slot.unit);
            if (actual == *parseBool(a[2])) return Outcome::pass();
            return Outcome::mismatch(std::string(actual ? "true" : "false") + " for " +
                                     describe(a, slot));
          }};
}

}  // namespace

std::vector<Command> adsCommands() {
  return {scripted(),
          fill(),
          onShownAd(
              "ads close", [](platform::ScriptedAdsSdk& sdk) { return sdk.closeShown(); },
              "no full-screen ad is on show"),
          onShownAd(
              "ads reward", [](platform::ScriptedAdsSdk& sdk) { return sdk.rewardShown(); },
              "no rewarded ad is on show, or its reward was already earned"),
          onShownAd(
              "ads present-fail",
              [](platform::ScriptedAdsSdk& sdk) {
                // This act returns true whatever happens, so the empty refusal below is never
                // reported.
                sdk.failNextPresentation();
                return true;
              },
              ""),
          expectCount("requested", &platform::ScriptedAdsSdk::requests),
          expectCount("shown", &platform::ScriptedAdsSdk::shows),
          expectVisible()};
}

}  // namespace vondra::app::scenario
