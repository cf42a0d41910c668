/*
 * Takes the car through the water stage with two coroutines. Each collider that enters gets its
 * own entered() run, which waits, checks the name and only then hides the controls and moves the
 * object; soap() follows, with the machinery, camera and body switched over for four seconds. The
 * entering collider serves just for the name test: what is moved and frozen is the object that
 * carries this component.
 */
#include "tasks/wash_script.h"

#include "platform/anim/animation.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "tasks/service_steps.h"

namespace vondra {

using platform::Animation;
using platform::Sequence;

namespace {
// Looked up by name each time soap() switches the machinery, so the object has to be active under
// this name both at the start and four seconds later.
constexpr const char* kMachinery = "water set (3)";
}

const platform::TypeInfo& washScript::staticType() {
  using W = washScript;
  static const platform::TypeInfo type = platform::TypeBuilder<W>("washScript")
                                             .field("rain", &W::rain)
                                             .field("waterpoint", &W::waterpoint)
                                             .field("soappoint", &W::soappoint)
                                             .field("controls", &W::controls)
                                             .field("carpos", &W::carpos)
                                             .field("water", &W::water)
                                             .field("cam2", &W::cam2)
                                             .field("cam1", &W::cam1)
                                             .scalar("iswashed", &W::iswashed)
                                             .build();
  return type;
}

void washScript::onTriggerEnter(platform::Collider& other) {
  startSequence(entered(other.handle()));
}

Sequence washScript::entered(platform::Handle<platform::Component> other) {
  co_await platform::wait(0.1f);
  // The name is read after the wait; the collider may be gone by then.
  platform::Component* collider = other.get();
  if (collider == nullptr) {
    platform::logSkipped(*this, "the entering collider is gone");
    co_return;
  }
  if (collider->gameObject().name != "Player") co_return;
  engine().log().write("check");
  platform::showOrLog(*this, rain, false, "rain");
  platform::showOrLog(*this, waterpoint, true, "waterpoint");
  platform::showOrLog(*this, soappoint, false, "soappoint");
  platform::showOrLog(*this, controls, false, "controls");
  service::placeAt(*this, carpos, "carpos");
  startSequence(soap());
}

Sequence washScript::soap() {
  engine().log().write("check2");
  platform::showOrLog(*this, water, true, "water");
  service::setEnabled(*this, cam1, false, "cam1");
  service::setEnabled(*this, cam2, true, "cam2");
  // Comes after placeAt() has put the object on the stand, so the body is held there until the
  // release at the end of this sequence.
  service::setFrozen(*this, true);
  service::setEnabledByName<Animation>(*this, kMachinery, true);
  co_await platform::wait(4.0f);
  platform::showOrLog(*this, water, false, "water");
  if (bodymaterial != nullptr)
    bodymaterial->mainTexture = soaptexture;
  else
    platform::logSkipped(*this, "bodymaterial is not set");
  service::setEnabledByName<Animation>(*this, kMachinery, false);
  // Reached even when the texture step was skipped, so washed() tells that the four seconds have
  // run, not that the soap texture was applied.
  iswashed = true;
  service::setFrozen(*this, false);
}

}  // namespace vondra
