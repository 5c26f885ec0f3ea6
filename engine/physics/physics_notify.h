// Delivery of trigger and collision notifications to the components of a collider's object
// and of its body's object.
#pragma once

#include <functional>

namespace engine {

class Body2D;
class Collider;
struct Collision;

enum class TriggerHook { Enter, Stay, Exit };

/// Tells the components on `self`'s side (its object, and `selfBody`'s object when that is
/// another) that `other` entered, stays in or left it.
void deliverTrigger(TriggerHook hook, Collider& self, Body2D* selfBody, Collider& other);
/// Tells the components on `self`'s side (self is collision.otherCollider) of a contact.
void deliverCollision(bool enter, Collider& self, Body2D* selfBody, const Collision& collision);
/// Runs `delivery` now, or, when called from inside a notification, right after the
/// notification in flight has reached every component: a pair ended by a hook thus never
/// sends its exit to a component before the enter that is still being delivered.
void deliverSoon(std::function<void()> delivery);

}  // namespace engine
