/*
 * Touched markers start timed messages, and coins change only after the message has gone. An "off"
 * marker leads to bonus or deduct depending on the two indicator flags, which live in LevelRun and
 * are shared with it. The balance is kept in the settings, and the text is refreshed from there
 * each frame. Collisions with obstacles go a separate way, into the level's hit count.
 */
#include "tasks/indicator.h"

#include <string>

#include "level/hit_limit.h"
#include "platform/core/engine.h"
#include "platform/core/step_log.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/store/settings.h"
#include "platform/ui/text.h"
#include "state/stored_keys.h"
#include "state/stored_progress.h"

namespace vondra {

using platform::GameObject;
using platform::Sequence;

const platform::TypeInfo& indicator::staticType() {
  using I = indicator;
  static const platform::TypeInfo type = [] {
    platform::TypeInfo info = platform::TypeBuilder<I>("indicator")
                                  .field("textUse", &I::textUse)
                                  .field("textBonus", &I::textBonus)
                                  .field("textDeduct", &I::textDeduct)
                                  .field("SCORE", &I::SCORE)
                                  .classWide("leftcheckIndicator", leftcheckIndicator)
                                  .classWide("rightcheckindicator", rightcheckindicator)
                                  .scalarRead("offcheck", &I::deductionAllowed)
                                  .build();
    return info;
  }();
  return type;
}

void indicator::onStart() {
  // The flags outlive this component, so a signal left on earlier would otherwise count for the
  // first marker. offcheck is false until this runs, and deduct takes nothing while it is.
  leftcheckIndicator = false;
  rightcheckindicator = false;
  offcheck = true;
}

void indicator::onUpdate() {
  hits_.forgetLeft(gameObject());
  if (SCORE != nullptr) {
    SCORE->text = std::to_string(engine().settings().getInt(keys::Score, 0));
  } else {
    // Once, not every frame.
    said_.write(*this, "SCORE is not set; the coins are not shown");
  }
}

void indicator::onTriggerEnter(platform::Collider& other) {
  GameObject& marker = other.gameObject();
  if (marker.tag == "use") {
    // Switched off before the sequence starts, so the same marker cannot start a second message
    // while inactive.
    marker.setActive(false);
    startSequence(use());
  } else if (marker.tag == "off") {
    marker.setActive(false);
    if (leftcheckIndicator || rightcheckindicator)
      startSequence(bonus());
    else
      startSequence(deduct());
  }
}

void indicator::onCollisionEnter(platform::Collision& collision) {
  if (collision.gameObject != nullptr && collision.gameObject->tag == "hit" &&
      hits_.struck(*collision.gameObject))
    level::hitcount += 1;
}

void indicator::show(GameObject* object, bool shown, const char* field) {
  if (object != nullptr)
    object->setActive(shown);
  else
    platform::logUnset(*this, field);
}

Sequence indicator::use() {
  show(textUse, true, "textUse");
  co_await platform::wait(kMessageSeconds);
  show(textUse, false, "textUse");
}

Sequence indicator::deduct() {
  show(textDeduct, true, "textDeduct");
  co_await platform::wait(kMessageSeconds);
  show(textDeduct, false, "textDeduct");
  // Two markers touched at 0 and 0.5 s end their messages at 1.0 and 1.5 s. The first takes the
  // coins and closes offcheck until 2.0 s, so the second shows its message but takes nothing.
  if (!offcheck) co_return;
  platform::Settings& settings = engine().settings();
  if (settings.getInt(keys::Score, 0) > 0) {
    addScore(settings, -kPenalty);
    engine().log().write(std::to_string(settings.getInt(keys::Score, 0)));
  }
  // The pause begins even when the balance was 0 and nothing was taken.
  offcheck = false;
  startSequence(offAgain());
}

Sequence indicator::offAgain() {
  co_await platform::wait(kPenaltyPause);
  offcheck = true;
}

Sequence indicator::bonus() {
  show(textBonus, true, "textBonus");
  co_await platform::wait(kMessageSeconds);
  show(textBonus, false, "textBonus");
  if (leftcheckIndicator) addScore(engine().settings(), kBonus);
  // Both flags are cleared after the message, so the next "off" marker deducts unless a signal is
  // set again.
  leftcheckIndicator = false;
  rightcheckindicator = false;
}

}  // namespace vondra
