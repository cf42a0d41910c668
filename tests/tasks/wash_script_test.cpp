// washScript: the single-stage wash bay, run by a contact of the object named "Player".

#include "tasks/wash_script.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/anim/animation.h"
#include "platform/core/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/contact_dispatcher.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/texture.h"

namespace vondra {
namespace {

using platform::GameObject;
// Simulated time moves in steps of 1/60 second, so a 0.1 second wait spans about six frames and
// the checks below leave a few frames of margin on either side of it.
constexpr float kFrame = 1.0f / 60.0f;

// The car carrying washScript (its rigid body and its own trigger), the wash stand, the bay's
// objects and cameras, the machinery "water set (3)", and two visitors: one named "Player".
class WashBay : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.loadSceneNow("VondraWash", [this](platform::Scene& scene) {
      // Objects made here start inactive, so a later shown() that returns true proves the script
      // switched them on.
      const auto hidden = [&scene](const char* name) {
        GameObject& object = scene.createObject(name);
        object.setActive(false);
        return &object;
      };
      GameObject& carObject = scene.createObject("Car");
      body = &carObject.addComponent<platform::Rigidbody>();
      bay = &carObject.addComponent<platform::BoxCollider>();
      bay->isTrigger = true;
      w = &carObject.addComponent<washScript>();
      w->rain = &scene.createObject("Rain");
      w->waterpoint = hidden("WaterPoint");
      w->soappoint = &scene.createObject("SoapPoint");
      w->controls = &scene.createObject("DrvCanvas");
      w->carpos = &scene.createObject("Stand");
      // The stand's pose must differ from the car's untouched one. Otherwise the position checks
      // would pass without any move, and the one expecting no move would fail.
      w->carpos->transform().localPosition = {3.0f, 0.5f, -8.0f};
      w->carpos->transform().localRotation = platform::eulerDegrees(0.0f, 90.0f, 0.0f);
      w->water = hidden("Water");
      w->cam1 = &scene.createObject("Main").addComponent<platform::Camera>();
      w->cam2 = &scene.createObject("WashCam").addComponent<platform::Camera>();
      w->cam2->setEnabled(false);
      w->bodymaterial = paint;
      w->soaptexture = soap;
      // Unlike the other props, this one is not assigned to a field of w, so keep its object name
      // exactly as written.
      machinery = &scene.createObject("water set (3)").addComponent<platform::Animation>();
      machinery->setEnabled(false);
      player = &scene.createObject("Player").addComponent<platform::BoxCollider>();
      stranger = &scene.createObject("Bus").addComponent<platform::BoxCollider>();
    });
    engine.frame(kFrame);
  }
  // Runs whole frames until the engine clock reaches the target, so it can overshoot by up to a
  // frame. Successive calls add up: 0.05 and then 0.1 puts the test about 0.15 seconds after the
  // contact.
  void seconds(double s) {
    const double end = engine.time().time + s;
    while (engine.time().time < end) engine.frame(kFrame);
  }
  // Hands the contact straight to the dispatcher, so the visitor's position does not matter and no
  // physics overlap has to be set up.
  void enter(platform::Collider& visitor) {
    engine.service<platform::ContactDispatcher>().enter(*bay, visitor);
  }
  static bool shown(const GameObject* object) { return object->activeInHierarchy(); }
  // Holds only in the middle of a wash, since the end hides the water and releases the body. One
  // failed condition makes it false, so a false result alone does not show that nothing changed.
  bool washing() const {
    return log.contains("check") && body->isKinematic && shown(w->water) && !w->cam1->enabled();
  }

  // Must stay declared before engine, which is constructed from it. Members are destroyed in
  // reverse order, so the log also outlives the engine.
  platform::DebugLog log;
  platform::Engine engine{log};
  std::shared_ptr<platform::Material> paint = std::make_shared<platform::Material>();
  std::shared_ptr<platform::Texture> soap =
      platform::Texture::create(2, 2, platform::Texture::Format::RGB24, false);
  washScript* w = nullptr;
  platform::Rigidbody* body = nullptr;
  platform::BoxCollider* bay = nullptr;
  platform::Animation* machinery = nullptr;
  platform::Collider* player = nullptr;
  platform::Collider* stranger = nullptr;
};

TEST_F(WashBay, APlayerContactWashesForFourSecondsAndLeavesTheCarSoapy) {
  enter(*player);
  seconds(0.05);
  EXPECT_FALSE(log.contains("check"));
  seconds(0.1);
  // The count of 2 includes "check2", because that text contains "check" as well. The next line
  // tells the two apart.
  EXPECT_EQ(log.count("check"), 2u);  // "check", then "check2"
  EXPECT_EQ(log.count("check2"), 1u);
  EXPECT_FALSE(shown(w->rain));
  EXPECT_TRUE(shown(w->waterpoint));
  EXPECT_FALSE(shown(w->soappoint));
  EXPECT_FALSE(shown(w->controls));
  EXPECT_EQ(w->transform().position(), w->carpos->transform().position());
  EXPECT_EQ(w->transform().rotation(), w->carpos->transform().rotation());
  EXPECT_TRUE(washing());
  EXPECT_TRUE(w->cam2->enabled());
  EXPECT_TRUE(machinery->enabled());
  EXPECT_FALSE(w->washed());
  // This brings the total to about 4.15 seconds, just past the expected end at 0.1 + 4.0 = 4.1.
  seconds(4.0);
  EXPECT_FALSE(shown(w->water));
  EXPECT_EQ(paint->mainTexture, soap);
  EXPECT_FALSE(machinery->enabled());
  EXPECT_TRUE(w->washed());
  EXPECT_FALSE(body->isKinematic);
  // Only the body is released.
  EXPECT_TRUE(w->cam2->enabled());
  EXPECT_FALSE(w->cam1->enabled());
  EXPECT_FALSE(shown(w->controls));
}

TEST_F(WashBay, AnyOtherNameCostsTheWaitAndChangesNothing) {
  enter(*stranger);
  // One second is well past the 0.1 second wait but short of the four second wash, so a wash
  // started by mistake would still be running when washing() is read.
  seconds(1.0);
  EXPECT_FALSE(washing());
  EXPECT_TRUE(shown(w->rain));
  EXPECT_TRUE(shown(w->controls));
  EXPECT_NE(w->transform().position(), w->carpos->transform().position());
}

// The name is read 0.1 seconds after the contact, not at the moment of it.
TEST_F(WashBay, TheNameIsComparedAfterTheWait) {
  enter(*stranger);
  // No frame runs between the contact and the renaming, so a name read at the contact would still
  // be "Bus" and no wash would start.
  stranger->gameObject().name = "Player";
  seconds(0.15);
  EXPECT_TRUE(washing());
}

TEST_F(WashBay, AColliderGoneBeforeTheNameIsReadIsSkippedWithOneLine) {
  enter(*player);
  // Destroyed while the wait is still pending, so the script resumes with its visitor gone. The
  // player pointer must not be used after this.
  engine.destroy(player->gameObject());
  seconds(0.15);
  EXPECT_FALSE(washing());
  EXPECT_EQ(log.count("washScript: the entering collider is gone; step skipped"), 1u);
}

}  // namespace
}  // namespace vondra
