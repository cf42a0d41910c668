// The onUpdate and onLateUpdate walks list only the components whose type has the hook, in
// creation order, and a type whose hook cannot be told apart from the empty default at compile
// time still gets it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.h"

namespace vondra::platform {
namespace {

using ::testing::ElementsAre;
using Trace = std::vector<std::string>;

constexpr float kFrame = 1.0f / 60.0f;

// No per-frame hook at all.
class Still : public Component {
  VONDRA_COMPONENT(Still)
};

class Updating : public Component {
 public:
  explicit Updating(Trace& trace, std::string name) : trace_(&trace), name_(std::move(name)) {}
  void onUpdate() override { trace_->push_back(name_ + ".update"); }

 protected:
  Trace* trace_;
  std::string name_;
};

// Inherits its parent's onUpdate and adds a late one.
class LateToo : public Updating {
  VONDRA_COMPONENT(LateToo)

 public:
  using Updating::Updating;
  void onLateUpdate() override { trace_->push_back(name_ + ".late"); }
};

// Its override cannot be named from outside, nor its inherited empty onLateUpdate.
class Hidden : public Component {
 public:
  explicit Hidden(Trace& trace) : trace_(&trace) {}

 private:
  using Component::onLateUpdate;
  void onUpdate() override { trace_->push_back("hidden.update"); }
  Trace* trace_;
};

// An overload beside the override makes the name ambiguous.
class Overloaded : public Component {
 public:
  explicit Overloaded(Trace& trace) : trace_(&trace) {}
  void onUpdate() override { trace_->push_back("overloaded.update"); }
  void onUpdate(int) {}

 private:
  Trace* trace_;
};

const TypeInfo& Still::staticType() {
  static const TypeInfo type = TypeBuilder<Still>("Still").build();
  return type;
}
const TypeInfo& LateToo::staticType() {
  static const TypeInfo type = TypeBuilder<LateToo>("LateToo").build();
  return type;
}

static_assert(!detail::declaresUpdate<Still>() && !detail::declaresLateUpdate<Still>());
static_assert(detail::declaresUpdate<Updating>() && !detail::declaresLateUpdate<Updating>());
static_assert(detail::declaresUpdate<LateToo>() && detail::declaresLateUpdate<LateToo>());
static_assert(detail::declaresUpdate<Hidden>() && detail::declaresLateUpdate<Hidden>());
static_assert(detail::declaresUpdate<Overloaded>());

TEST(FrameWalkLists, OnlyTypesWithTheHookAreWalkedInCreationOrder) {
  Trace trace;
  DebugLog log;
  Engine engine(log);
  engine.loadSceneNow("Walks", [&](Scene& s) {
    for (int i = 0; i < 3; ++i) s.createObject("Still").addComponent<Still>();
    s.createObject("A").addComponent<Updating>(trace, "a");
    s.createObject("H").addComponent<Hidden>(trace);
    s.createObject("O").addComponent<Overloaded>(trace);
    s.createObject("B").addComponent<LateToo>(trace, "b");
  });
  // Hidden is listed for onLateUpdate too until its first frame shows the empty default.
  EXPECT_EQ(engine.updateWalkLength(), 4u);
  EXPECT_EQ(engine.lateUpdateWalkLength(), 2u);
  engine.frame(kFrame);
  EXPECT_THAT(trace,
              ElementsAre("a.update", "hidden.update", "overloaded.update", "b.update", "b.late"));
  EXPECT_EQ(engine.updateWalkLength(), 4u);
  EXPECT_EQ(engine.lateUpdateWalkLength(), 1u);
}

TEST(FrameWalkLists, ACopyOfATemplateIsListedAsItsOriginal) {
  Trace trace;
  DebugLog log;
  Engine engine(log);
  GameObject* original = nullptr;
  engine.loadSceneNow("Copies", [&](Scene& s) {
    original = &s.createObject("Template");
    original->addComponent<Still>();
    original->addComponent<LateToo>(trace, "b");
    original->setActive(false);
  });
  EXPECT_EQ(engine.updateWalkLength(), 1u);
  GameObject& copy = engine.instantiate(*original, Vec3{0.0f}, Quat{1.0f, 0.0f, 0.0f, 0.0f});
  copy.setActive(true);
  EXPECT_EQ(engine.updateWalkLength(), 2u);
  EXPECT_EQ(engine.lateUpdateWalkLength(), 2u);
  engine.frame(kFrame);
  EXPECT_THAT(trace, ElementsAre("b.update", "b.late"));
}

}  // namespace
}  // namespace vondra::platform
