#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include <box2d/box2d.h>

#include "engine/core/object.h"
#include "engine/physics/geometry2d.h"

namespace engine {
class Collider2D;
class Rigidbody2D;
}  // namespace engine

namespace engine::detail {

// A live collider's Box2D side.
struct ColliderBinding {
    // A static body of its own while it rides on no Rigidbody2D.
    b2Body* ownBody = nullptr;
    Rigidbody2D* rider = nullptr;
    std::vector<b2Fixture*> fixtures;
    // Collider local space to the body's frame, as last built.
    Affine2 placed;
    int shapeVersion = 0;
    bool built = false;
    // The collider's world stamp and its body's pose after the last placement: while both hold, placing it
    // again would change nothing.
    std::uint64_t placedStamp = 0;
    Pose2 placedBodyPose;
};

// The Box2D world and the registry of enabled colliders and bodies (joined on enable, left on disable), in
// creation order. Keeps bodies in step with transforms, steps, and tracks overlapping pairs for the trigger
// and contact calls, made after each step and never from inside Box2D.
class PhysicsWorld {
public:
    static PhysicsWorld& get();

    b2World& world() { return m_world; }

    void add(Collider2D& collider);
    // Raises the exits of its overlapping pairs, unless it is being torn down.
    void remove(Collider2D& collider, bool raiseExits = true);
    void add(Rigidbody2D& body);
    void remove(Rigidbody2D& body);

    // Bodies to their transforms, then colliders to bodies and shapes.
    void syncAll();
    // One collider and the body it rides on.
    void sync(Collider2D& collider);
    // Sync, step, write dynamic bodies back to transforms, then the trigger and contact calls.
    void step(float dt);

    const std::vector<Collider2D*>& colliders() const { return m_colliders; }
    // The collider a fixture belongs to.
    static Collider2D& colliderOf(const b2Fixture& fixture);
    // Its fixtures when it takes part in queries (enabled, on a simulated body); else nullptr.
    static const std::vector<b2Fixture*>* liveFixtures(const Collider2D& collider);

private:
    enum class Phase { Enter, Stay, Exit };
    using PairKey = std::pair<int, int>;
    struct Pair {
        Collider2D* a = nullptr;
        Collider2D* b = nullptr;
        bool trigger = false;
    };
    struct PairEvent {
        PairKey key;
        Pair pair;
        Ptr<Rigidbody2D> riderA;
        Ptr<Rigidbody2D> riderB;
        Phase phase = Phase::Enter;
    };

    PhysicsWorld();

    // The body the collider rides on: the nearest above it (itself included) while that one has a Box2D side.
    Rigidbody2D* riderOf(const Collider2D& collider) const;
    void syncBody(Rigidbody2D& body);
    static void keepSynced(Rigidbody2D& body, const Pose2& pose);
    void placeCollider(Collider2D& collider);
    // The collider's body and fixtures to its transform, after a move or a change.
    void placeMoved(Collider2D& collider, Rigidbody2D* rider);
    void dropFixtures(Collider2D& collider);
    void buildFixtures(Collider2D& collider, b2Body& body, const Affine2& placed);
    void moveBodies(float dt);
    void writeBack();
    std::map<PairKey, Pair> overlappingPairs();
    void updatePairs();
    PairEvent eventFor(PairKey key, const Pair& pair, Phase phase) const;
    void deliver(const PairEvent& event);
    void deliverSide(Collider2D& self, Collider2D& other, Rigidbody2D* selfRider, Rigidbody2D* otherRider, bool trigger,
                     Phase phase);

    b2World m_world;
    std::vector<Collider2D*> m_colliders;
    std::vector<Rigidbody2D*> m_bodies;
    std::map<PairKey, Pair> m_pairs;
};

}  // namespace engine::detail
