/*
 * Gives physics tests a loop they tick by hand, helpers that build colliders and bodies, and a
 * component that logs the contact calls it receives. A test places its objects, calls frame() and
 * then reads the spy's list or the transforms. The constructor resets the shared time and physics
 * settings, so a test may change them without affecting the next one that uses this fixture.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/time.h"
#include "engine/physics/colliders2d.h"
#include "engine/physics/contacts2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody2d.h"

namespace engine::test {

// Records trigger and contact calls as "<kind> <other object>", e.g. "triggerEnter Box".
class ContactSpy : public Component, public ITriggerHandler2D, public ICollisionHandler2D {
public:
    void onTriggerEnter2D(Collider2D& other) override { record("triggerEnter", other); }
    void onTriggerStay2D(Collider2D& other) override { record("triggerStay", other); }
    void onTriggerExit2D(Collider2D& other) override { record("triggerExit", other); }
    void onCollisionEnter2D(Collision2D& collision) override {
        record("collisionEnter", *collision.collider);
        // Kept by value so that a test can read the contacts after the call has returned.
        lastCollision = collision;
    }
    void onCollisionStay2D(Collision2D& collision) override {
        record("collisionStay", *collision.collider);
        lastCollision = collision;
    }
    // Leaves lastCollision alone, so it still holds the latest enter or stay.
    void onCollisionExit2D(Collision2D& collision) override { record("collisionExit", *collision.collider); }

    std::vector<std::string> calls;
    Collision2D lastCollision;

private:
    void record(const char* kind, Collider2D& other) { calls.push_back(std::string(kind) + " " + other.name()); }
};

// A loop whose every tick is one physics step of 0.25 s, with the physics system added.
class PhysicsTest : public testing::Test {
protected:
    PhysicsTest() {
        Time::setFixedDeltaTime(step);
        loop.addSystem(physics);
        Physics2D::setGravity({0, -9.81f});
        Physics2D::setQueriesHitTriggers(true);
    }
    // Runs before the members are destroyed, so the loop lets go of the system while both still
    // exist.
    ~PhysicsTest() override { loop.removeSystem(physics); }

    // 0.25 is exact in binary, so repeated ticks gather no rounding error that could add or skip a
    // step.
    static constexpr double step = 0.25;

    void frame() { loop.tick(step); }

    template <class C>
    static C& addCollider(std::string name, Vector3 position, int layer = 0) {
        GameObject& object = GameObject::create(std::move(name));
        // Position and layer are set before the collider is added, so it never exists at the
        // origin first.
        object.transform().setPosition(position);
        object.setLayer(layer);
        return *object.addComponent<C>();
    }
    static BoxCollider2D& box(std::string name, Vector3 position, Vector2 size = {1, 1}, int layer = 0) {
        BoxCollider2D& collider = addCollider<BoxCollider2D>(std::move(name), position, layer);
        collider.setSize(size);
        return collider;
    }
    static CircleCollider2D& circle(std::string name, Vector3 position, float radius = 0.5f, int layer = 0) {
        CircleCollider2D& collider = addCollider<CircleCollider2D>(std::move(name), position, layer);
        collider.setRadius(radius);
        return collider;
    }
    static Rigidbody2D& body(Collider2D& collider, RigidbodyType2D type) {
        Rigidbody2D& rigidbody = *collider.gameObject().addComponent<Rigidbody2D>();
        // A new body starts Dynamic; the type changes before any frame runs, so a kinematic one
        // never falls.
        rigidbody.setBodyType(type);
        return rigidbody;
    }

    Loop loop;
    PhysicsSystem physics;
};

}  // namespace engine::test
