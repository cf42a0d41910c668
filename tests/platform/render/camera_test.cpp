/*
 * Checks which camera Camera::main picks: tagged before untagged, then the greater depth, then the
 * one made first. A single scene is narrowed down step by step, each step taking the current
 * winner out, so every expectation depends on the steps before it.
 */
#include "platform/render/camera.h"

#include <gtest/gtest.h>

#include "platform/core/engine.h"

namespace vondra::platform {
namespace {

TEST(CameraMain, PrefersTaggedCamerasThenTheHighestDepth) {
  DebugLog log;
  Engine engine(log);
  Camera* untaggedDeep = nullptr;
  Camera* taggedLow = nullptr;
  Camera* taggedHigh = nullptr;
  Camera* taggedHighToo = nullptr;
  auto camera = [](Scene& s, const char* name, bool tagged, float depth) {
    GameObject& o = s.createObject(name);
    if (tagged) o.tag = "MainCamera";
    Camera& c = o.addComponent<Camera>();
    c.depth = depth;
    return &c;
  };
  engine.loadSceneNow("Test", [&](Scene& s) {
    // Has the greatest depth of the four, so a choice by depth alone would wrongly return it.
    untaggedDeep = camera(s, "Overlay", false, 9);
    taggedLow = camera(s, "Low", true, 1);
    taggedHigh = camera(s, "High", true, 3);
    taggedHighToo = camera(s, "HighToo", true, 3);
  });
  engine.frame(1.0f / 60);

  EXPECT_EQ(Camera::main(engine), taggedHigh);  // first made of two equal depths
  taggedHigh->setEnabled(false);
  EXPECT_EQ(Camera::main(engine), taggedHighToo);
  taggedHighToo->gameObject().setActive(false);
  EXPECT_EQ(Camera::main(engine), taggedLow);
  taggedLow->gameObject().tag = "Untagged";  // no tagged camera left: the deepest of all
  EXPECT_EQ(Camera::main(engine), untaggedDeep);
  untaggedDeep->setEnabled(false);
  // Untagging left this camera enabled, so it must go too before nullptr is due.
  taggedLow->setEnabled(false);
  EXPECT_EQ(Camera::main(engine), nullptr);
}

}  // namespace
}  // namespace vondra::platform
