#pragma once

#include <vector>

#include "engine/base/math.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;

// One point where two colliders touch.
struct ContactPoint2D {
    Vector2 point;
    // Surface normal pointing from the other collider towards the receiver's.
    Vector2 normal;
    // Negative when the shapes overlap.
    float separation = 0;
};

// A contact as one side sees it: `collider` and `rigidbody` are the other side's, `otherCollider` and
// `otherRigidbody` the receiver's own. Valid during the call only.
struct Collision2D {
    Collider2D* collider = nullptr;
    Collider2D* otherCollider = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    Rigidbody2D* otherRigidbody = nullptr;
    // The other side's body object, or its collider's object without a body.
    GameObject* gameObject = nullptr;
    // The other side's velocity minus the receiver's.
    Vector2 relativeVelocity;
    // Empty on exit.
    std::vector<ContactPoint2D> contacts;

    int contactCount() const { return static_cast<int>(contacts.size()); }
};

// Trigger calls, made to the components of both objects (and of the body's object, when the collider rides on
// a parent's body) after each physics step; stay comes on every step the pair overlaps. A pair is reported when
// at least one side rides on a simulated Rigidbody2D and one side is a trigger.
class ITriggerHandler2D {
public:
    virtual ~ITriggerHandler2D() = default;
    virtual void onTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void onTriggerStay2D(Collider2D& /*other*/) {}
    virtual void onTriggerExit2D(Collider2D& /*other*/) {}
};

// Contact calls for pairs where neither side is a trigger; otherwise as ITriggerHandler2D.
class ICollisionHandler2D {
public:
    virtual ~ICollisionHandler2D() = default;
    virtual void onCollisionEnter2D(Collision2D& /*collision*/) {}
    virtual void onCollisionStay2D(Collision2D& /*collision*/) {}
    virtual void onCollisionExit2D(Collision2D& /*collision*/) {}
};

}  // namespace engine
