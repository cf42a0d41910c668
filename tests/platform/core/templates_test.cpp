// Copies of template trees: what they copy, where references point, when hooks run.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/engine.h"

namespace vondra::platform {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Trace = std::vector<std::string>;

// One frame's length in seconds, at 60 frames a second.
constexpr float kFrame = 1.0f / 60.0f;

// References into and out of its template, plus a plain setting and a hook trace.
class Linker : public Component {
  // The staticType() defined below the class supplies this component's name and its list of
  // reference fields.
  VONDRA_COMPONENT(Linker)

 public:
  Linker(Trace& trace, std::string label) : trace_(&trace), label_(std::move(label)) {}
  void onCreate() override { trace_->push_back(label_ + ".create"); }
  void onEnable() override { trace_->push_back(label_ + ".enable"); }
  void onStart() override { trace_->push_back(label_ + ".start"); }

  GameObject* target = nullptr;
  Linker* peer = nullptr;
  std::vector<GameObject*> list;
  GameObject* outside = nullptr;
  // Left out of the field list in staticType(), yet a copy must still carry its value: the list is
  // there for references that may need to point elsewhere, not for plain data.
  int setting = 0;

 private:
  // A copy gets the same pointer and the same label as its original, so both write to one trace
  // and their entries look alike. Tests therefore clear or check the trace before the copy's hooks
  // run.
  Trace* trace_;
  std::string label_;
};

const TypeInfo& Linker::staticType() {
  // The list covers a single object, a single component, a vector of objects and an object outside
  // the tree, so each form of reference is tried in a copy.
  static const TypeInfo type = TypeBuilder<Linker>("Linker")
                                   .field("target", &Linker::target)
                                   .field("peer", &Linker::peer)
                                   .field("list", &Linker::list)
                                   .field("outside", &Linker::outside)
                                   .build();
  return type;
}

// Holds something that cannot be copied.
class Unique : public Component {
  VONDRA_COMPONENT(Unique)

 public:
  // A unique_ptr member deletes the implicit copy constructor, which is what makes this component
  // impossible to copy.
  std::unique_ptr<int> value = std::make_unique<int>(3);
};

const TypeInfo& Unique::staticType() {
  static const TypeInfo type = TypeBuilder<Unique>("Unique").build();
  return type;
}

// World                      outside the template
// Car (inactive template)    Linker "car" -> Wheel, Wheel's linker, [Wheel, World], World
//   Wheel (tag Wheel)        Linker "wheel" -> Car (its parent)
class Templates : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.loadSceneNow("Test", [this](Scene& s) {
      world = &s.createObject("World");
      car = &s.createObject("Car");
      auto& wheel = s.createObject("Wheel", car);
      wheel.tag = "Wheel";
      wheel.transform().localPosition = Vec3(1.0f, 0.0f, 0.0f);
      carLinker = &car->addComponent<Linker>(trace, "car");
      auto& wheelLinker = wheel.addComponent<Linker>(trace, "wheel");
      carLinker->target = &wheel;
      carLinker->peer = &wheelLinker;
      // Mixes a part of the template with an outside object, so the elements have to be judged one
      // by one: in a copy the first must change and the second must stay.
      carLinker->list = {&wheel, world};
      carLinker->outside = world;
      carLinker->setting = 7;
      wheelLinker.target = car;
      // Switching the template off while the scene is still being built keeps its own hooks from
      // running. The trace is then still empty when a test begins.
      car->setActive(false);
    });
  }

  Trace trace;  // outlives the engine, whose teardown still runs hooks
  DebugLog log;
  // Declared after the log it is given, so it is destroyed before the log.
  Engine engine{log};
  GameObject* world = nullptr;
  GameObject* car = nullptr;
  Linker* carLinker = nullptr;
};

TEST_F(Templates, ACopyPointsAtItsOwnPartsAndKeepsOutsideReferences) {
  GameObject& copy = engine.instantiate(*car, Vec3(0.0f, 0.0f, 5.0f), identityRotation());
  GameObject* copyWheel = copy.findChild("Wheel");
  ASSERT_NE(copyWheel, nullptr);
  // Without this check a copy that shared the template's wheel would go on to satisfy several of
  // the comparisons below.
  ASSERT_NE(copyWheel, car->findChild("Wheel"));
  auto* linker = copy.getComponent<Linker>();
  auto* wheelLinker = copyWheel->getComponent<Linker>();
  ASSERT_NE(linker, nullptr);
  ASSERT_NE(wheelLinker, nullptr);

  EXPECT_EQ(linker->target, copyWheel);
  EXPECT_EQ(linker->peer, wheelLinker);
  EXPECT_THAT(linker->list, ElementsAre(copyWheel, world));
  EXPECT_EQ(linker->outside, world);
  EXPECT_EQ(linker->setting, 7);
  // This reference goes upwards, from a child to the root. The root must count as one of the
  // copied parts too, or the copied wheel would point back at the template.
  EXPECT_EQ(wheelLinker->target, &copy);
  EXPECT_EQ(copyWheel->tag, "Wheel");
  EXPECT_EQ(copyWheel->transform().localPosition, Vec3(1.0f, 0.0f, 0.0f));
  EXPECT_EQ(copy.transform().position(), Vec3(0.0f, 0.0f, 5.0f));

  // The template is untouched.
  EXPECT_EQ(carLinker->target, car->findChild("Wheel"));
  // Guards against references being redirected in the original instead of in the copy.
  EXPECT_EQ(carLinker->peer, car->findChild("Wheel")->getComponent<Linker>());
}

TEST_F(Templates, ACopyOfAnInactiveTemplateWaitsToBeShownThenRunsItsHooks) {
  GameObject& copy = engine.instantiate(*car, Vec3(0.0f), identityRotation());
  // The copy takes over the template's inactive state, so instantiate() alone runs no hooks.
  EXPECT_FALSE(copy.activeSelf());
  EXPECT_THAT(trace, IsEmpty());
  copy.setActive(true);
  // std::exchange hands over the entries so far and leaves the trace empty, so the check after the
  // frame sees the start hooks alone. Create and enable run as a pair for the parent before the
  // child gets its own.
  EXPECT_THAT(std::exchange(trace, {}),
              ElementsAre("car.create", "car.enable", "wheel.create", "wheel.enable"));
  engine.frame(kFrame);
  EXPECT_THAT(trace, ElementsAre("car.start", "wheel.start"));
}

TEST_F(Templates, ACopyOfAnActiveObjectRunsItsCreateAndEnableAtOnceWhenComplete) {
  car->setActive(true);
  // The original's start hooks have to run here as well. Left pending, they would run in the later
  // frame and mix with the copy's two start entries.
  engine.frame(kFrame);  // the original's own hooks
  trace.clear();
  GameObject& copy = engine.instantiate(*car, Vec3(2.0f, 0.0f, 0.0f), identityRotation(), world);
  EXPECT_THAT(std::exchange(trace, {}),
              ElementsAre("car.create", "car.enable", "wheel.create", "wheel.enable"));
  // The fourth argument of instantiate() becomes the copy's parent.
  EXPECT_EQ(copy.parent(), world);
  EXPECT_EQ(copy.transform().localPosition, Vec3(2.0f, 0.0f, 0.0f));
  engine.frame(kFrame);
  EXPECT_THAT(trace, ElementsAre("car.start", "wheel.start"));
}

TEST_F(Templates, ABuiltObjectGetsItsHooksOnlyOnceTheBuilderIsDone) {
  // 99 is a value the builder would not leave behind, so the check for 0 also proves that the
  // builder ran.
  std::size_t hooksWhileBuilding = 99;
  GameObject& built = engine.instantiate(
      [&](GameObject& o) {
        o.addComponent<Linker>(trace, "first");
        auto& part = o.scene().createObject("Part", &o);
        part.addComponent<Linker>(trace, "second");
        // Taken after both components are in place: had adding either one run its hooks at once,
        // the size would already be above 0.
        hooksWhileBuilding = trace.size();
      },
      "Built");
  EXPECT_EQ(hooksWhileBuilding, 0u);
  EXPECT_THAT(trace, ElementsAre("first.create", "first.enable", "second.create", "second.enable"));
  EXPECT_EQ(built.name, "Built");
  // No parent or scene was named, so the new object belongs in the active scene.
  EXPECT_EQ(&built.scene(), &engine.activeScene());
}

TEST_F(Templates, AComponentThatCannotBeCopiedIsLoggedAndLeftOut) {
  car->addComponent<Unique>();
  GameObject& copy = engine.instantiate(*car, Vec3(0.0f), identityRotation());
  EXPECT_EQ(copy.getComponent<Unique>(), nullptr);
  EXPECT_NE(copy.getComponent<Linker>(), nullptr);
  // One log entry names the component that was dropped. The rest of the copy goes ahead, as the
  // Linker check above shows.
  EXPECT_EQ(log.count("Unique"), 1u);
}

}  // namespace
}  // namespace vondra::platform
