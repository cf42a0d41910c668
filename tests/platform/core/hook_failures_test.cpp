// A hook that throws is logged and the game goes on: one failing component must not take the
// frame, or the components after it, down.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/core/engine.h"

namespace vondra::platform {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Throws once, from the hook it is told.
class Thrower : public Component {
  VONDRA_COMPONENT(Thrower)

 public:
  Thrower(std::string hook, bool standardError)
      : hook_(std::move(hook)), standard_(standardError) {}
  void onCreate() override { maybeThrow("onCreate"); }
  void onEnable() override { maybeThrow("onEnable"); }
  void onStart() override { maybeThrow("onStart"); }
  void onUpdate() override { maybeThrow("onUpdate"); }
  void onLateUpdate() override { maybeThrow("onLateUpdate"); }
  void onDisable() override { maybeThrow("onDisable"); }
  void onDestroy() override { maybeThrow("onDestroy"); }

 private:
  // The comparison is on text, because hook_ is a std::string. A call that does not match, or that
  // comes after the throw, returns quietly, so the other hooks of the same component behave
  // normally.
  void maybeThrow(const char* hook) {
    if (thrown_ || hook_ != hook) return;
    // Set before the throw, since nothing after a throw runs. onUpdate is called in three frames
    // here; without the flag it would throw in each of them and the expected count of one error
    // would not hold.
    thrown_ = true;
    if (standard_) throw std::runtime_error("broken wheel");
    // An int does not derive from std::exception, so a handler for that type alone would let it
    // through.
    throw 7;
  }
  std::string hook_;
  bool standard_;
  bool thrown_ = false;
};

class Counter : public Component {
  VONDRA_COMPONENT(Counter)

 public:
  explicit Counter(int& updates) : updates_(&updates) {}
  void onUpdate() override { ++*updates_; }

 private:
  int* updates_;
};

const TypeInfo& Thrower::staticType() {
  static const TypeInfo type = TypeBuilder<Thrower>("Thrower").build();
  return type;
}
const TypeInfo& Counter::staticType() {
  static const TypeInfo type = TypeBuilder<Counter>("Counter").build();
  return type;
}

struct FailureCase {
  const char* hook;
  bool standardError;
};

class HookFailures : public ::testing::TestWithParam<FailureCase> {};

TEST_P(HookFailures, AreLoggedOnceAndTheOthersRunOn) {
  // The log and the counter live outside the block because the engine is destroyed at its end, and
  // the checks below also cover what teardown logs.
  DebugLog log;
  int updates = 0;
  {
    Engine engine(log);
    GameObject* object = nullptr;
    // Create and enable hooks run inside this call, so the onCreate and onEnable cases throw here,
    // before the first frame.
    EXPECT_NO_THROW(engine.loadSceneNow("Test", [&](Scene& s) {
      object = &s.createObject("Car");
      object->addComponent<Thrower>(GetParam().hook, GetParam().standardError);
      s.createObject("Other").addComponent<Counter>(updates);
    }));
    // The three frames reach the start, update and late update hooks, setActive(false) reaches
    // onDisable, and the frame after destroy() reaches onDestroy.
    EXPECT_NO_THROW({
      for (int i = 0; i < 3; ++i) engine.frame(kFrame);
      object->setActive(false);
      engine.destroy(*object);
      engine.frame(kFrame);
    });
  }
  // Three frames before the destruction and one after it make 4, so no failing hook cost the
  // Counter an update.
  EXPECT_EQ(updates, 4);
  EXPECT_EQ(log.count("error"), 1u);
  EXPECT_EQ(log.count(std::string("Thrower.") + GetParam().hook + " on Car"), 1u);
  if (GetParam().standardError) {
    EXPECT_EQ(log.count("broken wheel"), 1u);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Hooks, HookFailures,
    ::testing::Values(FailureCase{"onCreate", true}, FailureCase{"onEnable", true},
                      FailureCase{"onStart", true}, FailureCase{"onUpdate", true},
                      FailureCase{"onLateUpdate", true}, FailureCase{"onDisable", true},
                      FailureCase{"onDestroy", true}, FailureCase{"onUpdate", false},
                      FailureCase{"onStart", false}),
    [](const auto& info) {
      // onStart and onUpdate are listed twice, and test names within a suite must be unique, so
      // the cases that throw an int get a suffix.
      return std::string(info.param.hook) + (info.param.standardError ? "" : "_not_standard");
    });

}  // namespace
}  // namespace vondra::platform
