#pragma once

#include <utility>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace vondra::platform {

class Collider;
class Component;
class GameObject;
class Scene;

// Turns the contacts the physics backend reports into the behaviours' contact hooks. An engine
// service: `engine.service<ContactDispatcher>()`; it reaches the engine through the colliders.
//
// Who hears what:
// - trigger contacts (enter, stay, exit): every enabled component on an active object of the
//   trigger's object (told the entering collider), then of the entering collider's object, then
//   of the object carrying the entering collider's body when that is another object (these are
//   told the trigger). An object hears a given contact once.
// - solid collisions: both sides, each side being the collider's object and its body's object,
//   each told the other collider, its object and its body.
//
// The rules that keep the game steady whatever the backend sends:
// - the caller decides which contacts are trigger contacts and which collider is the trigger;
// - a report involving a disabled collider, one on an inactive object, or a collider touching
//   itself is ignored;
// - a pair of colliders touches or not, whichever order they are named in; an enter of a pair
//   already touching is ignored, and so are a stay or an exit of a pair not touching (a stay is
//   never taken for a missed enter);
// - a collider switched off while inside a trigger leaves it at once: the exit is reported to
//   both sides, and the backend's own later exit is ignored.
// Hooks may hide, show or destroy objects, switch colliders off or report contacts. Whatever a
// hook causes is delivered after the report being delivered, so every receiver hears an enter
// before its exit. Each receiver is checked just before its call: a component switched off or
// gone meanwhile hears nothing. What a hook throws is logged, and the next receiver still hears.
class ContactDispatcher {
 public:
  void enter(Collider& trigger, Collider& other);
  void stay(Collider& trigger, Collider& other);
  void exit(Collider& trigger, Collider& other);
  // The relative velocity each side hears is the other's body velocity minus its own, as the
  // bodies move now; a backend that saw the impact tells the velocity `b` had seen from `a`
  // just before it instead.
  void collide(Collider& a, Collider& b);
  void collide(Collider& a, Collider& b, const Vec3& velocityOfBSeenFromA);

  // Named in either order.
  bool touching(const Collider& trigger, const Collider& other) const;
  void colliderDisabled(Collider& collider);
  // Forgets, telling nobody, every contact with a collider of `scene`: a scene being unloaded
  // must not run exit hooks (they could start game logic mid-unload). To be called before the
  // scene's components get their onDisable.
  void sceneUnloading(const Scene& scene);

  // The trigger contacts that are on, trigger first, for the backend's steps.
  std::vector<std::pair<Collider*, Collider*>> touchingPairs() const;

 private:
  enum class Hook { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter };
  struct Contact {
    Handle<Component> trigger;
    Handle<Component> other;
  };
  // One hook call for one receiver. Everything is held by handle: a queued delivery may outlive
  // what it names.
  struct Delivery {
    Hook hook;
    Handle<Component> receiver;
    Handle<Component> other;  // the other collider
    Handle<GameObject> otherObject;
    Handle<Component> otherBody;
    Vec3 relativeVelocity{0.0f};
  };

  std::vector<Contact>::iterator findContact(const Collider& a, const Collider& b);
  void reportTrigger(Hook hook, Collider& trigger, Collider& other);
  static void addTriggerDeliveries(std::vector<Delivery>& batch, Hook hook, Collider& trigger,
                                   Collider& other);
  static void addCollisionSide(std::vector<Delivery>& batch, Collider& self, Collider& other,
                               const Vec3& relativeVelocity);
  static void addReceiversOn(std::vector<Delivery>& batch, GameObject& object,
                             const Delivery& delivery);
  void deliver(const std::vector<Delivery>& batch);

  std::vector<Contact> contacts_;
  std::vector<Delivery> queue_;
  bool delivering_ = false;
};

}  // namespace vondra::platform
