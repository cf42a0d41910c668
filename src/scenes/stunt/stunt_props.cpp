/*
 * Builds the things that stand on a stunt track: gates, coins, ball traps, obstacles and the final
 * zone. Each builder sets its root on the driving line through onLine, which also turns it, so a
 * child's local z runs along the track and its x across it. It then adds the shapes, the trigger
 * or collider and the gameplay component, and hands that component the objects it works with. What
 * happens during play is left to those components; the builders only set the starting state, such
 * as hidden gates, hidden sparks and balls held in the air.
 */
#include "scenes/stunt/stunt_props.h"

#include <memory>
#include <string>

#include "garage/rotate.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "race/checkpoint_controller.h"
#include "race/coin_collect.h"
#include "race/gravity_activator.h"
#include "race/stunt_counter.h"
#include "scenes/parts/primitive_shapes.h"
#include "tasks/parking_impossible_lot.h"

namespace vondra::scenes {

using platform::Color;
using platform::GameObject;
using platform::Vec3;
using Shape = platform::MeshRenderer::Shape;

namespace {

// ---- Content a designer may change ----

constexpr float kGateHeight = 5.0f;
constexpr float kPostWidth = 0.6f;
constexpr float kCoinSize = 1.1f;
constexpr float kCoinSpin = 180.0f;  // degrees a second
constexpr float kBallRadius = 0.75f;
constexpr float kBallMass = 120.0f;
constexpr float kBallHeight = 4.2f;  // the balls' centres over the track while held
constexpr float kZoneLength = 9.0f;

std::shared_ptr<platform::AudioClip> clip(std::string name, float seconds) {
  auto sound = std::make_shared<platform::AudioClip>();
  sound->name = std::move(name);
  sound->length = seconds;
  return sound;
}

// An object on the line at `s`, `lateral` metres to its right, facing along it.
GameObject& onLine(platform::Scene& scene, GameObject& parent, std::string name,
                   const StuntPath& path, float s, float lateral = 0.0f) {
  GameObject& object = scene.createObject(std::move(name), &parent);
  // Path coordinates are written as local ones, so a parent that is itself moved or turned would
  // carry the object off the line.
  object.transform().localPosition = path.pointAt(s) + path.rightAt(s) * lateral;
  // Only the heading is followed, not the slope, so objects stand upright on ramps too.
  object.transform().setLocalEulerAngles(Vec3{0.0f, path.headingAt(s), 0.0f});
  return object;
}

void trigger(GameObject& object, const Vec3& size, const Vec3& centre) {
  auto& box = object.addComponent<platform::BoxCollider>();
  box.isTrigger = true;
  box.size = size;
  box.center = centre;
}

// Two posts and a beam across a track of `width`.
void arch(platform::Scene& scene, GameObject& parent, float width, float height,
          const std::shared_ptr<platform::Material>& posts,
          const std::shared_ptr<platform::Material>& beam) {
  // The posts stand just outside the track: at a width of 8 their centres are at 4.3 and their
  // inner faces at 4.0. The beam is 9.2 long and ends flush with their outer faces at 4.6.
  const float x = width * 0.5f + kPostWidth * 0.5f;
  for (float side : {-1.0f, 1.0f})
    shapeObject(scene, &parent, side < 0 ? "PostLeft" : "PostRight", Shape::Box,
                {kPostWidth, height, kPostWidth}, {side * x, height * 0.5f, 0.0f}, posts);
  shapeObject(scene, &parent, "Beam", Shape::Box, {width + 2.0f * kPostWidth, 0.9f, 0.5f},
              {0.0f, height, 0.0f}, beam);
}

// Sparks round the coin, bright and turning, shown for the second after the pickup.
void fireworks(platform::Scene& scene, GameObject& holder, const StuntLook& look) {
  static const Color kSparks[] = {{1.0f, 0.3f, 0.2f, 1.0f},
                                  {0.3f, 0.9f, 1.0f, 1.0f},
                                  {1.0f, 0.9f, 0.2f, 1.0f},
                                  {0.6f, 1.0f, 0.3f, 1.0f}};
  auto& spin = holder.addComponent<rotate>();
  spin.rotat = Vec3{0.0f, 1.0f, 0.0f};
  spin.rotationSpeed = 360.0f;
  // Eight sparks stand 45 degrees apart on a ring of radius 1.4, in a wave between 0.7 and 1.7
  // high: the second is at 1.7, the fourth at 0.7. The four colours come round twice, so opposite
  // sparks match.
  for (int i = 0; i < 8; ++i) {
    const float angle = glm::radians(45.0f * static_cast<float>(i));
    auto spark = plainSurface("Spark", kSparks[i % 4]);
    spark->setFloat("_Emission", 1.0f);
    shapeObject(
        scene, &holder, "Spark" + std::to_string(i + 1), Shape::Sphere, Vec3{0.3f},
        {std::cos(angle) * 1.4f, 1.2f + 0.5f * std::sin(angle * 2.0f), std::sin(angle) * 1.4f},
        spark);
  }
  (void)look;
}

}  // namespace

GameObject& buildStuntGates(platform::Scene& scene, GameObject& parent, const StuntPath& path,
                            const std::vector<float>& at, const std::vector<float>& widths,
                            const StuntLook& look) {
  GameObject& holder = scene.createObject("Gates", &parent);
  holder.tag = "level";
  holder.addComponent<platform::AudioSource>();
  auto& controller = holder.addComponent<CheckpointController>();
  controller.checkpointsound = clip("checkpoint", 0.8f);
  int number = 0;
  for (std::size_t i = 0; i < at.size(); ++i) {
    const float s = at[i];
    // A gate with no entry in `widths` is built for a track 8 m wide.
    const float width = i < widths.size() ? widths[i] : 8.0f;
    GameObject& gate = onLine(scene, holder, "Gate" + std::to_string(++number), path, s);
    arch(scene, gate, width, kGateHeight, look.gateGlow, look.chequer);
    // A glowing line across the deck where the gate counts.
    shapeObject(scene, &gate, "Line", Shape::Box, {width, 0.05f, 0.6f}, {0.0f, 0.03f, 0.0f},
                look.gateGlow)
        .getComponent<platform::MeshRenderer>()
        ->castShadows = false;
    // Half a metre wider than the track on each side, so it reaches into the posts and leaves no
    // gap to slip through. The centre at half height puts its foot on the deck.
    trigger(gate, {width + 1.0f, kGateHeight, 1.5f}, {0.0f, kGateHeight * 0.5f, 0.0f});
    gate.addComponent<StuntCounter>();
    // The controller shows the first one when the level starts.
    gate.setActive(false);
    // The controller receives the gates in the order of `at`, so the caller must list them in
    // driving order.
    controller.checkpoints.push_back(&gate);
  }
  return holder;
}

GameObject& buildStuntCoin(platform::Scene& scene, GameObject& parent, const StuntPath& path,
                           float s, float lateral, float lift, const StuntLook& look, int number) {
  GameObject& coin = onLine(scene, parent, "CoinPickup" + std::to_string(number), path, s, lateral);
  // onLine places the coin at the line's own height, so the lift is added afterwards. The trigger,
  // model and sparks are children or parts of the coin and rise with it.
  Vec3 raised = coin.transform().localPosition;
  raised.y += lift;
  coin.transform().localPosition = raised;
  trigger(coin, Vec3{1.6f}, {0.0f, 1.0f, 0.0f});
  auto& sound = coin.addComponent<platform::AudioSource>();
  sound.clip = clip("coin", 0.45f);
  // The model is a child of its own so that the spin turns it without turning the trigger.
  GameObject& model = scene.createObject("Coin", &coin);
  model.transform().localPosition = Vec3{0.0f, 1.0f, 0.0f};
  auto& spin = model.addComponent<rotate>();
  spin.rotat = Vec3{0.0f, 1.0f, 0.0f};
  spin.rotationSpeed = kCoinSpin;
  GameObject& disc = shapeObject(scene, &model, "Disc", Shape::Cylinder,
                                 {kCoinSize, 0.16f, kCoinSize}, Vec3{0.0f}, look.gold);
  // Stands the flat disc on its edge. The tilt is on the disc and not on the model, whose spin
  // axis must stay upright.
  disc.transform().setLocalEulerAngles(Vec3{90.0f, 0.0f, 0.0f});
  GameObject& burst = scene.createObject("FireWorks", &coin);
  fireworks(scene, burst, look);
  // The sparks are beside the model and not under it, so either can be shown while the other is
  // hidden.
  burst.setActive(false);
  auto& pickup = coin.addComponent<CoinCollect>();
  pickup.Coin = &model;
  pickup.FireWorks = &burst;
  return coin;
}

GameObject& buildBallTrap(platform::Scene& scene, GameObject& parent, const StuntPath& path,
                          float s, float behind, int balls, float width, const StuntLook& look,
                          int number) {
  GameObject& zone = onLine(scene, parent, "BallTrap" + std::to_string(number), path, s);
  trigger(zone, {width, 3.0f, 1.5f}, {0.0f, 1.5f, 0.0f});
  auto& trap = zone.addComponent<gravity_activator>();
  // The gantry and the balls share one distance and heading, so a ball's `lateral` also serves as
  // its chain's local x. If `behind` is greater than `s`, the path clamps them to the start of the
  // line.
  GameObject& gantry = onLine(scene, parent, "Gantry" + std::to_string(number), path, s - behind);
  // The beam's centre comes to 4.2 + 0.75 + 0.6 = 5.55, which leaves its underside at 5.1, just
  // clear of the balls' tops at 4.95.
  arch(scene, gantry, width, kBallHeight + kBallRadius + 0.6f, look.hazard, look.hazard);
  for (int i = 0; i < balls; ++i) {
    // Spreads the balls evenly, keeping the outer ones half a metre inside the edges: three balls
    // on a width of 8 hang at -2.75, 0 and 2.75. A single ball takes the middle, which also avoids
    // dividing by zero.
    const float share = balls > 1 ? static_cast<float>(i) / static_cast<float>(balls - 1) : 0.5f;
    const float lateral = (share - 0.5f) * (width - 2.0f * kBallRadius - 1.0f);
    GameObject& ball =
        onLine(scene, parent, "Ball" + std::to_string(number) + "-" + std::to_string(i + 1), path,
               s - behind, lateral);
    Vec3 raised = ball.transform().localPosition;
    raised.y += kBallHeight;
    ball.transform().localPosition = raised;
    ball.tag = "hit";
    shapeObject(scene, &ball, "Model", Shape::Sphere, Vec3{kBallRadius * 2.0f}, Vec3{0.0f},
                look.ball);
    ball.addComponent<platform::SphereCollider>().radius = kBallRadius;
    auto& body = ball.addComponent<platform::Rigidbody>();
    body.mass = kBallMass;
    // A kinematic body ignores gravity, which is what holds the ball up until it is released.
    body.isKinematic = true;
    trap.balls.push_back(&ball);
    // The chain it hangs from until the trap lets go.
    shapeObject(scene, &gantry, "Chain" + std::to_string(i + 1), Shape::Cylinder,
                {0.08f, 0.9f, 0.08f}, {lateral, kBallHeight + kBallRadius + 0.2f, 0.0f},
                look.steel);
  }
  return zone;
}

GameObject& buildStuntObstacle(platform::Scene& scene, GameObject& parent, const StuntPath& path,
                               float s, float lateral, const Vec3& size, const StuntLook& look,
                               int number) {
  GameObject& block = onLine(scene, parent, "Obstacle" + std::to_string(number), path, s, lateral);
  block.tag = "hit";
  shapeObject(scene, &block, "Model", Shape::Box, size, {0.0f, size.y * 0.5f, 0.0f}, look.hazard);
  // The collider must keep the model's size and centre. Both are raised by half the height so that
  // the block stands on the line instead of sinking into it.
  auto& box = block.addComponent<platform::BoxCollider>();
  box.size = size;
  box.center = Vec3{0.0f, size.y * 0.5f, 0.0f};
  return block;
}

GameObject& buildFinalZone(platform::Scene& scene, GameObject& parent, const StuntPath& path,
                           float width, GameObject& drivingControls, const StuntLook& look) {
  const float end = path.length();
  // Puts the zone's centre 7 m before the line's end, so the pad runs from 11.5 m to 2.5 m before
  // it and the wall stands 1 m before it. These parts are laid out along the zone's own z and do
  // not follow bends or slopes, so the last 11.5 m of a track should be straight and level.
  GameObject& zone = onLine(scene, parent, "FinalZone", path, end - kZoneLength * 0.5f - 2.5f);
  shapeObject(scene, &zone, "Pad", Shape::Box, {width - 1.0f, 0.05f, kZoneLength},
              {0.0f, 0.04f, 0.0f}, look.chequer)
      .getComponent<platform::MeshRenderer>()
      ->castShadows = false;
  GameObject& gateway = scene.createObject("FinishArch", &zone);
  gateway.transform().localPosition = Vec3{0.0f, 0.0f, -kZoneLength * 0.5f};
  arch(scene, gateway, width, kGateHeight + 0.5f, look.gold, look.chequer);
  // A wall past the zone, so a car that comes in too fast stays on the deck.
  GameObject& wall = shapeObject(scene, &zone, "EndWall", Shape::Box, {width, 1.2f, 0.6f},
                                 {0.0f, 0.6f, kZoneLength * 0.5f + 1.5f}, look.barrier);
  auto& solid = wall.addComponent<platform::BoxCollider>();
  solid.size = Vec3{width, 1.2f, 0.6f};
  // Shorter than the pad by half a metre at each end, so it begins only beyond the middle of the
  // arch.
  trigger(zone, {width - 1.0f, 2.5f, kZoneLength - 1.0f}, {0.0f, 1.25f, 0.0f});
  zone.addComponent<ImpossibleParkingLot>().controls = &drivingControls;
  return zone;
}

}  // namespace vondra::scenes
