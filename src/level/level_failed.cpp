/*
 * Fails the level when this object collides with one tagged "Enmey", then plays the failure out
 * over time. The collision handler claims the outcome at once and starts two sequences side by
 * side: one flashes the car that was hit, the other waits, opens the failed panel and stops time.
 * `isfail` and the claimed outcome keep later hits from starting them again.
 */
#include "level/level_failed.h"

#include "level/fail_reasons.h"
#include "level/level_outcome.h"
#include "platform/core/engine.h"
#include "platform/core/step_log.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_renderer.h"
#include "platform/vehicle/vehicle_camera.h"

namespace vondra {

using platform::GameObject;
using platform::Sequence;

namespace {
// The three values belong together: 8 steps have 7 waits between them, 7 x 0.3 = 2.1, so the flash
// ends before the 3.0 delay is over and time stops.
constexpr int kFlashSteps = 8;
constexpr float kFlashWait = 0.3f;
constexpr float kFailDelay = 3.0f;
}  // namespace

const platform::TypeInfo& LevelFailed::staticType() {
  using L = LevelFailed;
  static const platform::TypeInfo type = platform::TypeBuilder<L>("LevelFailed")
                                             .field("levelFailed", &L::levelFailed)
                                             .scalar("isfail", &L::isfail)
                                             .build();
  return type;
}

void LevelFailed::onStart() {
  isfail = false;
}

void LevelFailed::onCollisionEnter(platform::Collision& collision) {
  if (collision.gameObject == nullptr || collision.gameObject->tag != "Enmey" || isfail) return;
  if (!LevelOutcome::fail(fail_reasons::kEnemyCar)) {
    engine().log().write("LevelFailed: the level is already over; the enemy hit is ignored");
    return;
  }
  startSequence(MatrialChange());
  // The car that was hit, not the collider part of it the contact names.
  GameObject* hit =
      collision.rigidbody != nullptr ? &collision.rigidbody->gameObject() : collision.gameObject;
  startSequence(change_color(hit));
  isfail = true;
}

Sequence LevelFailed::MatrialChange() {
  // The outcome is already recorded during this delay, so reaching the goal meanwhile does not
  // complete the level.
  co_await platform::wait(kFailDelay);
  platform::DebugLog& log = engine().log();
  GameObject* camera = engine().findWithTag("MainCamera");
  // Covers both a missing camera object and one without a VehicleCamera; either way the panel
  // still opens.
  auto* follow = camera != nullptr ? camera->getComponent<platform::VehicleCamera>() : nullptr;
  if (follow != nullptr)
    follow->setEnabled(false);
  else
    log.write("LevelFailed: no follow camera on an active \"MainCamera\"; step skipped");
  platform::showOrLog(*this, levelFailed, true, "levelFailed");
  if (GameObject* controls = engine().findWithTag("DrvCanvas"))
    controls->setActive(false);
  else
    log.write("LevelFailed: no active object tagged \"DrvCanvas\"; step skipped");
  engine().time().timeScale = 0.0f;
}

Sequence LevelFailed::change_color(GameObject* other) {
  using Usage = platform::MeshRenderer::LightProbeUsage;
  // The hit object may be destroyed during the flash.
  const platform::Handle<GameObject> hit =
      other != nullptr ? other->handle() : platform::Handle<GameObject>{};
  for (int step = 0; step < kFlashSteps; ++step) {
    // Resolved anew at each step, since a pointer kept across the wait could be left dangling. The
    // renderers are collected again for the same reason.
    GameObject* object = hit.get();
    if (object == nullptr) {
      engine().log().write("LevelFailed: the hit object is gone; its flash ends");
      co_return;
    }
    // A car is drawn in parts (body, cabin, wheels, lamps): all of them flash.
    const auto renderers = object->getComponentsInChildren<platform::MeshRenderer>();
    if (renderers.empty()) {
      engine().log().write("LevelFailed: " + object->name + " has no mesh renderer; no flash");
      co_return;
    }
    // Alternates the custom-provided probes (bright) with probes off (flat and dim).
    for (platform::MeshRenderer* renderer : renderers)
      renderer->lightProbeUsage = step % 2 == 0 ? Usage::CustomProvided : Usage::Off;
    // No wait follows the last step. That is step 7, an odd one, so the parts end with their
    // probes off.
    if (step < kFlashSteps - 1) co_await platform::wait(kFlashWait);
  }
}

}  // namespace vondra
