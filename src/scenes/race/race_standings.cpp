/*
 * Keeps the finishing order of a race and its clock. onUpdate starts the clock when the live
 * opponents appear; onTriggerEnter then records each car once, logs its place and time, and for
 * the player also stores the place and writes the label. Other components read the result through
 * the getters.
 */
#include "scenes/race/race_standings.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/text.h"

namespace vondra::scenes {

using platform::GameObject;

const platform::TypeInfo& RaceStandings::staticType() {
  using S = RaceStandings;
  static const platform::TypeInfo type = [] {
    // Built once, on first use; playerPlace is added by hand because it is read through a getter.
    platform::TypeInfo info = platform::TypeBuilder<S>("RaceStandings")
                                  .field("released", &S::released)
                                  .field("placeLabel", &S::placeLabel)
                                  .scalar("cars", &S::cars)
                                  .build();
    // Read by the finish's completion (and scripts) by name.
    info.scalars.push_back(
        {"playerPlace", platform::ScalarFieldInfo::Kind::Int, [](const platform::Component& c) {
           return static_cast<double>(static_cast<const S&>(c).playerPlace());
         }});
    return info;
  }();
  return type;
}

const char* placeSuffix(int place) {
  // 11, 12 and 13 break the last-digit rule: 111 gives "th", but 21 gives "st".
  if (place % 100 >= 11 && place % 100 <= 13) return "th";
  switch (place % 10) {
    case 1:
      return "st";
    case 2:
      return "nd";
    case 3:
      return "rd";
    default:
      return "th";
  }
}

bool RaceStandings::hasCrossed(const GameObject& car) const {
  return std::find(finished_.begin(), finished_.end(), &car) != finished_.end();
}

double RaceStandings::raceSeconds() const {
  return goTime_ < 0.0 ? 0.0 : engine().time().time - goTime_;
}

void RaceStandings::onUpdate() {
  // A negative goTime_ means not started. Once set it stays, so hiding the opponents later does
  // not restart the clock.
  if (goTime_ < 0.0 && released != nullptr && released->activeInHierarchy())
    goTime_ = engine().time().time;
}

void RaceStandings::onTriggerEnter(platform::Collider& other) {
  // The car is the object that carries the crossing collider's rigid body.
  auto* body = other.gameObject().getComponentInParent<platform::Rigidbody>();
  if (body == nullptr) return;
  const GameObject& car = body->gameObject();
  const bool player = car.tag == "Player";
  if (!player && car.tag != "Opponent") return;
  // A car may touch the trigger again or with several colliders; only its first crossing counts.
  if (hasCrossed(car)) return;
  // Added before counting, so the first car gets place 1, not 0.
  finished_.push_back(&car);
  const int place = crossed();
  char seconds[32];
  std::snprintf(seconds, sizeof seconds, "%.1f", raceSeconds());
  engine().log().write(std::string("RaceStandings: ") + (player ? "the player" : car.name) +
                       " crossed the finish " + std::to_string(place) + placeSuffix(place) +
                       " in " + seconds + " s");
  if (!player) return;
  playerPlace_ = place;
  if (placeLabel != nullptr)
    placeLabel->text = "You finished " + std::to_string(place) + placeSuffix(place) + " of " +
                       std::to_string(cars);
}

}  // namespace vondra::scenes
