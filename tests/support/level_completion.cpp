/*
 * Drives a running level to its end by reporting trigger contacts straight to the contact
 * dispatcher instead of steering the car. The mode picks which objects count as the zone and as
 * the car's part. After the contacts, engine frames run until LevelOutcome says the level is done
 * or the frame limit is reached. Failures come back as text, so a caller can compare the result
 * with "".
 */
#include "support/level_completion.h"

#include <string>

#include "app/game_session.h"
#include "level/level_complete.h"
#include "level/level_outcome.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact_dispatcher.h"
#include "race/completescript.h"
#include "tasks/parking_impossible_lot.h"
#include "tasks/parking_lot.h"

namespace vondra::test {

namespace {

using platform::Collider;
using platform::GameObject;

// Accepts null so that a failed lookup can be passed straight in and tested once, on the result.
Collider* colliderOf(GameObject* object) {
  return object != nullptr ? object->getComponent<Collider>() : nullptr;
}

// The first object named `name` at or below `root`.
GameObject* below(GameObject& root, std::string_view name) {
  if (root.name == name) return &root;
  // Depth first: a child's whole subtree is searched before its next sibling.
  for (GameObject* child : root.children())
    if (GameObject* found = below(*child, name)) return found;
  return nullptr;
}

}  // namespace

std::string completeLevel(app::GameSession& session, std::string_view mode) {
  platform::Engine& engine = session.engine();
  auto& contacts = engine.service<platform::ContactDispatcher>();
  GameObject* car = engine.findWithTag("Player");
  if (car == nullptr) return "no active object tagged \"Player\"";
  if (mode == "Wash") {
    auto* bay = engine.findObjectOfType<ParkingLot>();
    if (bay == nullptr || colliderOf(&bay->gameObject()) == nullptr) return "no parking bay";
    for (const char* marker : {"FL", "FR", "RR", "RL"}) {
      Collider* wheel = colliderOf(below(*car, marker));
      if (wheel == nullptr) return std::string("no wheel marker ") + marker;
      // The zone comes first and the entering part second, as in the other modes. Wheels are
      // looked up one at a time, so if "RR" is missing, "FL" and "FR" have already entered when
      // the reason is returned.
      contacts.enter(*colliderOf(&bay->gameObject()), *wheel);
    }
  } else if (mode == "Stunt" || mode == "Parking") {
    // Both modes send the same body contact; only the component that marks the zone differs, hence
    // the base pointer.
    platform::Component* zone = nullptr;
    if (mode == "Stunt")
      zone = engine.findObjectOfType<ImpossibleParkingLot>();
    else
      zone = engine.findObjectOfType<LevelComplete>();
    Collider* body = colliderOf(engine.findWithTag("body"));
    if (zone == nullptr || colliderOf(&zone->gameObject()) == nullptr) return "no completing zone";
    if (body == nullptr) return "no active collider tagged \"body\"";
    contacts.enter(*colliderOf(&zone->gameObject()), *body);
  } else if (mode == "Race") {
    Collider* finish = colliderOf(engine.findWithTag("complete"));
    auto* racer = engine.findObjectOfType<completescript>();
    Collider* side =
        racer != nullptr ? racer->gameObject().getComponentInChildren<Collider>() : nullptr;
    if (finish == nullptr) return "no active finish tagged \"complete\"";
    if (side == nullptr) return "no car with completescript and a collider";
    contacts.enter(*finish, *side);
  } else {
    return "no mode \"" + std::string(mode) + "\"";
  }
  // The outcome is tested before each frame, so a level completed by the contacts alone runs none.
  // The limit is 600 frames, which is 10 s if a frame is 1/60 s.
  for (int frame = 0; frame < 10 * 60 && !LevelOutcome::isDone(); ++frame)
    engine.frame(session.frameSeconds());
  return LevelOutcome::isDone() ? "" : "the level did not complete";
}

}  // namespace vondra::test
