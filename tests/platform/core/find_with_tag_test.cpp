// A search by tag is remembered, and every change that could change its answer is seen: the
// answer after each change is what a fresh search over the objects gives.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/core/engine.h"

namespace vondra::platform {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Holder > First (tagged "Target"), then Second (tagged "Target"), Plain; Kept lives in the
// persistent scene, tagged "Kept".
struct Fixture {
  DebugLog log;
  Engine engine{log};
  Fixture() {
    engine.loadSceneNow("S", [](Scene& s) {
      GameObject& holder = s.createObject("Holder");
      s.createObject("First", &holder).tag = "Target";
      s.createObject("Second").tag = "Target";
      s.createObject("Plain");
      GameObject& kept = s.createObject("Kept");
      kept.tag = "Kept";
    });
    engine.dontDestroyOnLoad(*engine.find("Kept"));
  }
  // The name of what a search finds, or "" for nothing.
  std::string found(const char* tag) const {
    GameObject* o = engine.findWithTag(tag);
    return o != nullptr ? o->name : "";
  }
};

struct Change {
  const char* what;
  std::function<void(Engine&)> change;
  const char* tag;
  const char* expected;
};

class FindWithTag : public ::testing::TestWithParam<Change> {};

TEST_P(FindWithTag, AfterAChangeFindsWhatAFreshSearchFinds) {
  Fixture f;
  ASSERT_EQ(f.found("Target"), "First");
  ASSERT_EQ(f.found("Kept"), "Kept");
  ASSERT_EQ(f.found("Plain"), "");
  GetParam().change(f.engine);
  EXPECT_EQ(f.found(GetParam().tag), GetParam().expected) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Changes, FindWithTag,
    ::testing::Values(
        Change{"retagged", [](Engine& e) { e.find("First")->tag = "Other"; }, "Target", "Second"},
        Change{"a tag given", [](Engine& e) { e.find("Plain")->tag = "Plain"; }, "Plain", "Plain"},
        Change{"switched off", [](Engine& e) { e.find("First")->setActive(false); }, "Target",
               "Second"},
        Change{"its parent switched off", [](Engine& e) { e.find("Holder")->setActive(false); },
               "Target", "Second"},
        Change{"destroyed",
               [](Engine& e) {
                 e.destroy(*e.find("First"));
                 e.frame(kFrame);
               },
               "Target", "Second"},
        Change{"both gone, then one made",
               [](Engine& e) {
                 e.destroy(*e.find("First"));
                 e.destroy(*e.find("Second"));
                 e.frame(kFrame);
                 e.activeScene().createObject("Late").tag = "Target";
               },
               "Target", "Late"},
        Change{"one made in the loaded scene, searched before the persistent one",
               [](Engine& e) { e.activeScene().createObject("New").tag = "Kept"; }, "Kept", "New"},
        Change{"a new scene loaded",
               [](Engine& e) {
                 e.loadSceneNow("T", [](Scene& s) { s.createObject("Fresh").tag = "Target"; });
               },
               "Target", "Fresh"}));

}  // namespace
}  // namespace vondra::platform
