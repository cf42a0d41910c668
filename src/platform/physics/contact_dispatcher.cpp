/*
 * Keeps the list of trigger pairs now touching and turns reports about them, and about solid
 * collisions, into hook calls on components. A trigger report is checked against the list, then
 * expanded into a batch with one delivery per receiver; a collision goes straight to its batch.
 * Batches join one queue, which the outermost deliver call walks in order. The list is changed
 * before the hooks of that change run, so a hook that asks sees the new state. Contacts and
 * deliveries hold handles, resolved again when they are used.
 */
#include "platform/physics/contact_dispatcher.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"

namespace vondra::platform {

namespace {

bool sameCollider(const Handle<Component>& handle, const Collider& collider) {
  // Comparing ids needs no live collider behind the handle, so a contact with a side already gone
  // can still be searched past.
  return handle.id() == collider.handle().id();
}

Vec3 velocityOf(const Collider& collider) {
  const Rigidbody* body = collider.attachedRigidbody();
  return body != nullptr ? body->velocity : Vec3{0.0f};
}

// The object that hears on behalf of a collider's body, when it is not the collider's own.
GameObject* bodyObjectBesides(const Collider& collider) {
  Rigidbody* body = collider.attachedRigidbody();
  // Null also when the body sits on the collider's own object: that object is already a receiver
  // and would otherwise hear the contact twice.
  if (body == nullptr || &body->gameObject() == &collider.gameObject()) return nullptr;
  return &body->gameObject();
}

}  // namespace

std::vector<ContactDispatcher::Contact>::iterator ContactDispatcher::findContact(
    const Collider& a, const Collider& b) {
  // The iterator holds only until contacts_ next grows or shrinks, so use it before any hook can
  // run.
  return std::find_if(contacts_.begin(), contacts_.end(), [&](const Contact& c) {
    return (sameCollider(c.trigger, a) && sameCollider(c.other, b)) ||
           (sameCollider(c.trigger, b) && sameCollider(c.other, a));
  });
}

bool ContactDispatcher::touching(const Collider& trigger, const Collider& other) const {
  return std::any_of(contacts_.begin(), contacts_.end(), [&](const Contact& c) {
    return (sameCollider(c.trigger, trigger) && sameCollider(c.other, other)) ||
           (sameCollider(c.trigger, other) && sameCollider(c.other, trigger));
  });
}

std::vector<std::pair<Collider*, Collider*>> ContactDispatcher::touchingPairs() const {
  std::vector<std::pair<Collider*, Collider*>> pairs;
  for (const Contact& c : contacts_) {
    Component* trigger = c.trigger.get();
    Component* other = c.other.get();
    // A pair with a side gone is left out here but stays in contacts_. The result is a separate
    // list, so reports made while walking it do not disturb the walk, though its raw pointers last
    // only as long as the colliders.
    if (trigger != nullptr && other != nullptr)
      pairs.emplace_back(static_cast<Collider*>(trigger), static_cast<Collider*>(other));
  }
  return pairs;
}

void ContactDispatcher::enter(Collider& trigger, Collider& other) {
  reportTrigger(Hook::TriggerEnter, trigger, other);
}
void ContactDispatcher::stay(Collider& trigger, Collider& other) {
  reportTrigger(Hook::TriggerStay, trigger, other);
}
void ContactDispatcher::exit(Collider& trigger, Collider& other) {
  reportTrigger(Hook::TriggerExit, trigger, other);
}

void ContactDispatcher::reportTrigger(Hook hook, Collider& trigger, Collider& other) {
  // This turns away exits too: for a collider switched off, colliderDisabled removes the pair
  // instead.
  if (&trigger == &other || !trigger.isActiveAndEnabled() || !other.isActiveAndEnabled()) return;
  auto contact = findContact(trigger, other);
  std::vector<Delivery> batch;
  if (hook == Hook::TriggerEnter) {
    if (contact != contacts_.end()) return;
    // Recorded before delivery, so a hook that reports the same enter again finds the pair and is
    // ignored.
    contacts_.push_back(Contact{trigger.handle(), other.handle()});
    addTriggerDeliveries(batch, hook, trigger, other);
  } else {
    if (contact == contacts_.end()) return;
    // The sides stay as the enter named them.
    auto* recordedTrigger = static_cast<Collider*>(contact->trigger.get());
    // The ids matched two live arguments, so both handles lead to those colliders, perhaps
    // swapped: after enter(A, B), exit(B, A) still treats A as the trigger.
    auto* recordedOther = static_cast<Collider*>(contact->other.get());
    // Erasing invalidates `contact`, so both sides are read first. It also comes before delivery,
    // so touching() is already false inside the exit hooks.
    if (hook == Hook::TriggerExit) contacts_.erase(contact);
    addTriggerDeliveries(batch, hook, *recordedTrigger, *recordedOther);
  }
  deliver(batch);
}

void ContactDispatcher::colliderDisabled(Collider& collider) {
  // The exits are gathered first and delivered after the loop, since a hook may change contacts_
  // while it is being walked.
  std::vector<Delivery> batch;
  for (std::size_t i = 0; i < contacts_.size();) {
    // A copy, because the entry is erased before its handles are resolved.
    const Contact c = contacts_[i];
    if (!sameCollider(c.trigger, collider) && !sameCollider(c.other, collider)) {
      ++i;
      continue;
    }
    // `i` stays put, as the next contact slides into its place: erasing the first of three puts
    // the second at index 0.
    contacts_.erase(contacts_.begin() + static_cast<std::ptrdiff_t>(i));
    auto* trigger = static_cast<Collider*>(c.trigger.get());
    auto* other = static_cast<Collider*>(c.other.get());
    if (trigger == nullptr || other == nullptr) continue;  // already gone: nobody to tell about
    addTriggerDeliveries(batch, Hook::TriggerExit, *trigger, *other);
  }
  if (!batch.empty()) deliver(batch);
}

void ContactDispatcher::sceneUnloading(const Scene& scene) {
  std::erase_if(contacts_, [&](const Contact& c) {
    const Component* trigger = c.trigger.get();
    const Component* other = c.other.get();
    // The null tests come first because a side that is gone has no scene to ask. Such contacts are
    // dropped whichever scene is unloading.
    return trigger == nullptr || other == nullptr || &trigger->scene() == &scene ||
           &other->scene() == &scene;
  });
}

void ContactDispatcher::collide(Collider& a, Collider& b) {
  collide(a, b, velocityOf(b) - velocityOf(a));
}

void ContactDispatcher::collide(Collider& a, Collider& b, const Vec3& velocityOfBSeenFromA) {
  if (&a == &b || !a.isActiveAndEnabled() || !b.isActiveAndEnabled()) return;
  std::vector<Delivery> batch;
  // Collisions are not recorded, so a repeated report is delivered again. With a at 5 and b at -3
  // along one axis, a hears -8 and b hears 8.
  addCollisionSide(batch, a, b, velocityOfBSeenFromA);
  addCollisionSide(batch, b, a, Vec3{0.0f} - velocityOfBSeenFromA);
  deliver(batch);
}

void ContactDispatcher::addTriggerDeliveries(std::vector<Delivery>& batch, Hook hook,
                                             Collider& trigger, Collider& other) {
  const Delivery toTriggerSide{hook, {}, other.handle(), other.gameObject().handle(), {}, {}};
  addReceiversOn(batch, trigger.gameObject(), toTriggerSide);
  const Delivery toEnteringSide{hook, {}, trigger.handle(), trigger.gameObject().handle(), {}, {}};
  addReceiversOn(batch, other.gameObject(), toEnteringSide);
  // Only the entering side reaches up to its body: a collider on a child object is heard by the
  // child, then by the parent with the Rigidbody.
  if (GameObject* bodyObject = bodyObjectBesides(other))
    addReceiversOn(batch, *bodyObject, toEnteringSide);
}

void ContactDispatcher::addCollisionSide(std::vector<Delivery>& batch, Collider& self,
                                         Collider& other, const Vec3& relativeVelocity) {
  Rigidbody* otherBody = other.attachedRigidbody();
  // The velocity is fixed here, when the collision is reported, while the handles are resolved at
  // delivery.
  const Delivery delivery{Hook::CollisionEnter,
                          {},
                          other.handle(),
                          other.gameObject().handle(),
                          otherBody != nullptr ? otherBody->handle() : Handle<Component>{},
                          relativeVelocity};
  addReceiversOn(batch, self.gameObject(), delivery);
  if (GameObject* bodyObject = bodyObjectBesides(self))
    addReceiversOn(batch, *bodyObject, delivery);
}

void ContactDispatcher::addReceiversOn(std::vector<Delivery>& batch, GameObject& object,
                                       const Delivery& delivery) {
  // Disabled components are queued as well; deliver decides just before each call. A component
  // added to the object after this gets no call for this contact.
  for (const auto& component : object.components()) {
    Delivery d = delivery;
    d.receiver = component->handle();
    batch.push_back(d);
  }
}

void ContactDispatcher::deliver(const std::vector<Delivery>& batch) {
  // If three entries are queued and the first one's hook causes an exit with two receivers, those
  // become the fourth and fifth and run after the rest.
  queue_.insert(queue_.end(), batch.begin(), batch.end());
  if (delivering_) return;  // the outer call delivers this after what it is delivering
  delivering_ = true;
  // Resets the state however the loop is left. If delivering_ stayed true, later reports would
  // queue up and never be delivered.
  struct Done {
    ContactDispatcher& dispatcher;
    ~Done() {
      dispatcher.queue_.clear();
      dispatcher.delivering_ = false;
    }
  } done{*this};

  // Hooks may queue more while we walk: index, and copy each entry out first.
  for (std::size_t i = 0; i < queue_.size(); ++i) {
    const Delivery d = queue_[i];
    Component* receiver = d.receiver.get();
    auto* other = static_cast<Collider*>(d.other.get());
    // Only the receiver must be enabled. The other collider need only exist, as the exit of a
    // collider just switched off still has to be told.
    if (receiver == nullptr || other == nullptr || !receiver->isActiveAndEnabled()) continue;
    Engine& engine = receiver->engine();
    switch (d.hook) {
      case Hook::TriggerEnter:
        engine.guarded(*receiver, "onTriggerEnter", [&] { receiver->onTriggerEnter(*other); });
        break;
      case Hook::TriggerStay:
        engine.guarded(*receiver, "onTriggerStay", [&] { receiver->onTriggerStay(*other); });
        break;
      case Hook::TriggerExit:
        engine.guarded(*receiver, "onTriggerExit", [&] { receiver->onTriggerExit(*other); });
        break;
      case Hook::CollisionEnter: {
        Collision collision{other, d.otherObject.get(), static_cast<Rigidbody*>(d.otherBody.get()),
                            d.relativeVelocity};
        // An object gone since the report cancels the call, whereas a missing body just leaves
        // `rigidbody` null.
        if (collision.gameObject == nullptr) break;
        engine.guarded(*receiver, "onCollisionEnter",
                       [&] { receiver->onCollisionEnter(collision); });
        break;
      }
    }
  }
}

}  // namespace vondra::platform
