/*
 * Mirrors colliders and rigidbodies into one Box2D world and reports their contacts. A collider's
 * fixtures sit on the body of its rider, the Rigidbody2D found on its object or above, or else on
 * a static body of its own. Syncing goes bodies first, then colliders, and stamps and stored poses
 * let unmoved ones be skipped. A step syncs, applies pending moves, runs Box2D, writes poses back
 * and compares touching pairs with the last step's to make enter, stay and exit calls. Handlers
 * may add or remove things during those calls, so events are gathered before delivery.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <set>
#include <string>

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/contacts2d.h"
#include "engine/physics/fixture_geometry.h"
#include "engine/physics/geometry2d.h"
#include "engine/physics/rigidbody2d.h"

namespace engine::detail {

namespace {

// Solver passes per step: more of them give stiffer contacts and less overlap, at more cost.
constexpr int velocityIterations = 8;
constexpr int positionIterations = 3;

// Needs a list already sorted by instance id and keeps it so: 7 goes into 2, 5, 9 before the 9.
// Components can be enabled in another order than they were created, so appending would not do.
template <class T>
void insertByCreation(std::vector<T*>& list, T& item) {
    const auto at = std::lower_bound(list.begin(), list.end(), &item,
                                     [](const T* a, const T* b) { return a->instanceId() < b->instanceId(); });
    list.insert(at, &item);
}

Pose2 poseOf(const b2Body& body) { return {fromB2(body.GetPosition()), body.GetAngle()}; }

// Compares all fixture pairs and stops at the first overlap. b2TestOverlap includes shape radii,
// among them the thin skin of polygons, so bodies at rest on each other count as touching. Child
// index 0 is enough, as circles, polygons and edges have one child.
bool touching(const std::vector<b2Fixture*>& first, const std::vector<b2Fixture*>& second) {
    for (const b2Fixture* a : first) {
        for (const b2Fixture* b : second) {
            if (b2TestOverlap(a->GetShape(), 0, b->GetShape(), 0, a->GetBody()->GetTransform(),
                              b->GetBody()->GetTransform())) {
                return true;
            }
        }
    }
    return false;
}

// Components of the object and of the body's object, taken before any call so that calls may add or remove some.
template <class Handler>
std::vector<Ptr<Component>> handlersOf(const Collider2D& self, const Rigidbody2D* rider) {
    // The collider's own object comes first, then its body's. When both are the same object it is
    // listed once, so its handlers are not called twice.
    std::vector<GameObject*> objects{&self.gameObject()};
    if (rider && &rider->gameObject() != &self.gameObject()) objects.push_back(&rider->gameObject());
    std::vector<Ptr<Component>> handlers;
    for (GameObject* object : objects) {
        for (int i = 0; i < object->componentCount(); ++i) {
            Component* component = object->componentAt(i);
            if (component && component->isAlive() && dynamic_cast<Handler*>(component)) handlers.emplace_back(component);
        }
    }
    return handlers;
}

// Handler must be the type the list was gathered with, since the cast result is used unchecked. A
// std::exception from one handler is logged and the rest still run.
template <class Handler, class Call>
void callEach(const std::vector<Ptr<Component>>& handlers, const char* what, Call call) {
    for (const Ptr<Component>& handler : handlers) {
        Component* component = handler.get();
        // An earlier call in this loop may have destroyed the component.
        if (!component) continue;
        try {
            call(*dynamic_cast<Handler*>(component));
        } catch (const std::exception& e) {
            log::error(std::string(what) + " on " + component->toString() + " threw: " + e.what());
        }
    }
}

Vector2 velocityOf(const Rigidbody2D* body) { return body ? body->velocity() : Vector2{}; }

}  // namespace

// Built on first use and shared by queries, components and the step.
PhysicsWorld& PhysicsWorld::get() {
    static PhysicsWorld instance;
    return instance;
}

PhysicsWorld::PhysicsWorld() : m_world(b2Vec2(0, -9.81f)) {}

// buildFixtures stores the collider's address in each fixture, and remove drops the fixtures, so
// the pointer holds as long as the fixture exists.
Collider2D& PhysicsWorld::colliderOf(const b2Fixture& fixture) {
    // Box2D offers the user data through a non-const accessor only.
    return *reinterpret_cast<Collider2D*>(const_cast<b2Fixture&>(fixture).GetUserData().pointer);
}

// Null means the collider takes no part now: it was not added, has no body yet, or its body is
// disabled. The list itself may be empty. The pointer leads into the binding, so a later sync can
// change its contents and removing the collider ends it.
const std::vector<b2Fixture*>* PhysicsWorld::liveFixtures(const Collider2D& collider) {
    const ColliderBinding* binding = collider.m_binding.get();
    if (!binding) return nullptr;
    const b2Body* body = binding->rider ? binding->rider->m_body : binding->ownBody;
    if (!body || !body->IsEnabled()) return nullptr;
    return &binding->fixtures;
}

void PhysicsWorld::add(Collider2D& collider) {
    if (collider.m_binding) return;
    // The binding marks the collider as added, and sync returns early without one, so it has to
    // exist before the sync below.
    collider.m_binding = std::make_unique<ColliderBinding>();
    insertByCreation(m_colliders, collider);
    sync(collider);
}

// Takes the collider's pairs out first, then its fixtures and own body, and makes the exit calls
// last. By then the world no longer refers to the collider, so a handler that adds or removes
// others cannot upset the loops here.
void PhysicsWorld::remove(Collider2D& collider, bool raiseExits) {
    if (!collider.m_binding) return;
    std::vector<PairEvent> exits;
    for (auto it = m_pairs.begin(); it != m_pairs.end();) {
        if (it->second.a != &collider && it->second.b != &collider) {
            ++it;
            continue;
        }
        // Recorded while the binding still exists, because eventFor reads the rider from it and
        // the exit goes to the rider's object too.
        if (raiseExits) exits.push_back(eventFor(it->first, it->second, Phase::Exit));
        it = m_pairs.erase(it);
    }
    // Needed even when a body of its own is destroyed next: fixtures on a rider's body would
    // otherwise stay behind, pointing at this collider.
    dropFixtures(collider);
    if (collider.m_binding->ownBody) m_world.DestroyBody(collider.m_binding->ownBody);
    collider.m_binding.reset();
    std::erase(m_colliders, &collider);
    for (const PairEvent& exit : exits) deliver(exit);
}

// Creates the Box2D side from the component's stored values. Angular velocity is kept in degrees
// there and in radians in Box2D, so 180 becomes about 3.14. Colliders move over to the new body at
// their next sync.
void PhysicsWorld::add(Rigidbody2D& body) {
    if (body.m_body) return;
    const Pose2 pose = Pose2::of(body.transform());
    b2BodyDef def;
    def.type = toB2(body.m_bodyType);
    def.position = toB2(pose.position);
    def.angle = pose.angle;
    def.linearVelocity = toB2(body.m_velocity);
    def.angularVelocity = body.m_angularVelocity * mathf::deg2Rad;
    def.gravityScale = body.m_gravityScale;
    def.fixedRotation = body.m_freezeRotation;
    def.enabled = body.m_simulated;
    body.m_body = m_world.CreateBody(&def);
    // Records the starting pose as synced, so the next sync does not take it for a move and
    // reposition the body.
    keepSynced(body, pose);
    insertByCreation(m_bodies, body);
}

void PhysicsWorld::remove(Rigidbody2D& body) {
    if (!body.m_body) return;
    // Velocities are saved back to the component, so adding the body again later resumes with
    // them.
    body.m_velocity = fromB2(body.m_body->GetLinearVelocity());
    body.m_angularVelocity = body.m_body->GetAngularVelocity() * mathf::rad2Deg;
    // Destroying the body takes its fixtures; riders rebuild on a static body of their own at the next sync.
    for (Collider2D* collider : m_colliders) {
        ColliderBinding& binding = *collider->m_binding;
        if (binding.rider != &body) continue;
        // Just forgets the pointers, since DestroyBody frees the fixtures; destroying them here as
        // well is not needed, and keeping them would leave them dangling.
        binding.fixtures.clear();
        binding.built = false;
        binding.rider = nullptr;
    }
    m_world.DestroyBody(body.m_body);
    body.m_body = nullptr;
    body.m_pendingMove.reset();
    std::erase(m_bodies, &body);
}

// Bodies go first because colliders are placed relative to their body's current pose.
void PhysicsWorld::syncAll() {
    for (Rigidbody2D* body : m_bodies) syncBody(*body);
    for (Collider2D* collider : m_colliders) placeCollider(*collider);
}

void PhysicsWorld::sync(Collider2D& collider) {
    if (!collider.m_binding) return;
    // The rider is brought up to date first, for the same reason as in syncAll.
    if (Rigidbody2D* body = riderOf(collider)) syncBody(*body);
    placeCollider(collider);
}

Rigidbody2D* PhysicsWorld::riderOf(const Collider2D& collider) const {
    // A body with a Box2D side is in m_bodies: with none, no search up the hierarchy can find one.
    if (m_bodies.empty()) return nullptr;
    // A rigidbody that is found but has no Box2D body counts as no rider; the search does not go
    // on past it, and the collider gets a static body.
    Rigidbody2D* rider = collider.getComponentInParent<Rigidbody2D>();
    return rider && rider->m_body ? rider : nullptr;
}

// Stores the pose on which transform and body last agreed, with the transform's stamp at that
// moment. Call it after the transform's last change, or the stamp is stale at once.
void PhysicsWorld::keepSynced(Rigidbody2D& body, const Pose2& pose) {
    body.m_syncedPosition = pose.position;
    body.m_syncedAngle = pose.angle;
    body.m_syncedStamp = body.transform().worldStamp();
}

void PhysicsWorld::syncBody(Rigidbody2D& body) {
    if (!body.m_body) return;
    // Unmoved since its pose was synced: that pose is the transform's still.
    if (body.m_syncedStamp == body.transform().worldStamp()) return;
    const Pose2 pose = Pose2::of(body.transform());
    // Returns without storing the new pose, so small moves add up against the old one until they
    // exceed the tolerance, instead of being lost one by one.
    if (pose.near({body.m_syncedPosition, body.m_syncedAngle})) return;
    body.m_body->SetTransform(toB2(pose.position), pose.angle);
    // Box2D does not wake a body it repositions; asleep, it would hang where it was put.
    body.m_body->SetAwake(true);
    keepSynced(body, pose);
}

void PhysicsWorld::placeCollider(Collider2D& collider) {
    ColliderBinding& binding = *collider.m_binding;
    Rigidbody2D* rider = riderOf(collider);
    // Fixtures are dropped before the rider is replaced, because dropFixtures finds their body
    // through the old rider.
    if (rider != binding.rider) {
        dropFixtures(collider);
        binding.rider = rider;
    }
    // The collider now rides on another body, so its static one is no longer needed. Its fixtures
    // went in the step above, when the rider changed.
    if (rider && binding.ownBody) {
        m_world.DestroyBody(binding.ownBody);
        binding.ownBody = nullptr;
    }
    const std::uint64_t stamp = collider.transform().worldStamp();
    // The quick way out for unmoved colliders. Testing built first matters: a collider that is
    // built has a body, while one without a rider may not have its own yet, and the pose
    // comparison would dereference null.
    if (binding.built && binding.shapeVersion == collider.m_shapeVersion && binding.placedStamp == stamp &&
        sameBits(poseOf(rider ? *rider->m_body : *binding.ownBody), binding.placedBodyPose)) {
        return;
    }
    placeMoved(collider, rider);
    // Stored after placing, since placeMoved may create or move the static body whose pose is kept
    // here.
    binding.placedStamp = stamp;
    binding.placedBodyPose = poseOf(rider ? *rider->m_body : *binding.ownBody);
}

void PhysicsWorld::placeMoved(Collider2D& collider, Rigidbody2D* rider) {
    ColliderBinding& binding = *collider.m_binding;
    const Pose2 pose = Pose2::of(collider.transform());
    // First placement without a rider: a static body is made at the collider's own pose.
    if (!rider && !binding.ownBody) {
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = toB2(pose.position);
        def.angle = pose.angle;
        binding.ownBody = m_world.CreateBody(&def);
    }
    b2Body& body = rider ? *rider->m_body : *binding.ownBody;
    if (!rider && !poseOf(body).near(pose)) body.SetTransform(toB2(pose.position), pose.angle);

    // Maps the collider's local space to the world and from there into the body's frame. With the
    // body at (5, 0), unturned, and the collider at (7, 0), local point (1, 0) goes to (8, 0) and
    // ends as (3, 0).
    const Affine2 placed =
        Affine2::intoFrame(fromB2(body.GetPosition()), body.GetAngle()).after(Affine2::of(collider.transform()));
    // A collider that moved along with its body ends with the same placement, so its fixtures
    // stay. They are rebuilt when it moved relative to the body, was rescaled or changed shape.
    if (binding.built && binding.shapeVersion == collider.m_shapeVersion && placed.near(binding.placed)) return;
    dropFixtures(collider);
    buildFixtures(collider, body, placed);
}

// Works through the rider recorded in the binding, so call it before that rider changes. Clearing
// built forces the next placement to build again.
void PhysicsWorld::dropFixtures(Collider2D& collider) {
    ColliderBinding& binding = *collider.m_binding;
    b2Body* body = binding.rider ? binding.rider->m_body : binding.ownBody;
    if (body) {
        for (b2Fixture* fixture : binding.fixtures) body->DestroyFixture(fixture);
    }
    binding.fixtures.clear();
    binding.built = false;
}

void PhysicsWorld::buildFixtures(Collider2D& collider, b2Body& body, const Affine2& placed) {
    ColliderBinding& binding = *collider.m_binding;
    std::vector<ShapePiece> pieces;
    collider.buildPieces(pieces);

    // The definition is shared by all pieces; attach swaps in the shape. With density 1, a dynamic
    // body's mass follows from the area of its fixtures.
    b2FixtureDef def;
    def.density = 1;
    def.friction = 0.4f;
    def.isSensor = collider.m_isTrigger;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
    // CreateFixture clones the shape, so the local shapes below may go out of scope afterwards.
    auto attach = [&](const b2Shape& shape) {
        def.shape = &shape;
        binding.fixtures.push_back(body.CreateFixture(&def));
    };
    for (const ShapePiece& piece : pieces) {
        std::vector<b2Vec2> points;
        // Position, turn and scale are baked into the points, as Box2D bodies have no scale. That
        // is why a rescaled collider needs new fixtures.
        for (Vector2 p : piece.points) points.push_back(toB2(placed.apply(p)));
        switch (piece.kind) {
            case ShapePiece::Kind::Circle: {
                b2CircleShape circle;
                circle.m_p = points.at(0);
                // A circle stays a circle under uneven scale and takes the longer axis: radius 0.5
                // scaled by (2, 3) becomes 1.5. A negative radius counts by its size.
                circle.m_radius = std::fabs(piece.radius) * placed.radiusScale();
                attach(circle);
                break;
            }
            case ShapePiece::Kind::Polygon: {
                std::vector<Vector2> corners;
                for (b2Vec2 p : points) corners.push_back(fromB2(p));
                if (!representablePolygon(corners)) break;  // too small or flat for Box2D: it adds nothing
                b2PolygonShape polygon;
                // Set computes the hull itself, so corners turned clockwise by a mirroring scale
                // come out in the right order.
                polygon.Set(points.data(), static_cast<int32>(points.size()));
                attach(polygon);
                break;
            }
            case ShapePiece::Kind::Segment: {
                // Ends this close make an edge with no usable direction, so the piece adds no
                // fixture.
                if (b2Distance(points.at(0), points.at(1)) <= weldDistance) break;
                b2EdgeShape edge;
                edge.SetTwoSided(points[0], points[1]);
                attach(edge);
                break;
            }
        }
    }
    // Recorded even if no piece gave a fixture, so a collider too small to build is not tried
    // again until its shape or placement changes.
    binding.placed = placed;
    binding.shapeVersion = collider.m_shapeVersion;
    binding.built = true;
}

void PhysicsWorld::step(float dt) {
    // A zero or negative step does nothing at all, not even a sync, and keeps moveBodies from
    // dividing by zero.
    if (dt <= 0) return;
    syncAll();
    moveBodies(dt);
    m_world.Step(dt, velocityIterations, positionIterations);
    writeBack();
    updatePairs();
}

// Turns a pending move into the velocity that covers it in one step, so the body pushes others on
// its way: 0.1 units in 0.02 s is 5 units per second. The old velocity is put back by writeBack.
// Static bodies cannot have a velocity and are placed there directly.
void PhysicsWorld::moveBodies(float dt) {
    for (Rigidbody2D* body : m_bodies) {
        if (!body->m_pendingMove || body->m_bodyType == RigidbodyType2D::Static) continue;
        b2Body& b = *body->m_body;
        body->m_velocityBeforeMove = fromB2(b.GetLinearVelocity());
        b.SetLinearVelocity(toB2((*body->m_pendingMove - fromB2(b.GetPosition())) / dt));
        b.SetAwake(true);
    }
}

void PhysicsWorld::writeBack() {
    for (Rigidbody2D* body : m_bodies) {
        b2Body& b = *body->m_body;
        if (body->m_pendingMove) {
            // Lands exactly on the target, and the velocity used to get there is not kept.
            b.SetTransform(toB2(*body->m_pendingMove), b.GetAngle());
            if (body->m_bodyType != RigidbodyType2D::Static) b.SetLinearVelocity(toB2(body->m_velocityBeforeMove));
            body->m_pendingMove.reset();
        }
        const Pose2 now = poseOf(b);
        const Pose2 synced{body->m_syncedPosition, body->m_syncedAngle};
        // A body at rest leaves its transform alone, so the stamp stays the same and the next sync
        // can skip it.
        if (now.near(synced)) continue;
        Transform& transform = body->transform();
        // Physics knows just the plane, so the object's z is carried over.
        transform.setPosition(now.position.toVector3(transform.position().z));
        // Both poses share the position, so this compares angles alone. Unless the body turned,
        // the euler angles are not rewritten, and a turn changes z alone.
        if (!Pose2{now.position, synced.angle}.near(now)) {
            Vector3 euler = transform.eulerAngles();
            euler.z = now.angle * mathf::rad2Deg;
            transform.setEulerAngles(euler);
        }
        // Read back from the transform rather than taken from the body, so rounding on the way
        // through it is not mistaken for a move at the next sync.
        keepSynced(*body, Pose2::of(transform));
    }
}

std::map<PhysicsWorld::PairKey, PhysicsWorld::Pair> PhysicsWorld::overlappingPairs() {
    std::map<PairKey, Pair> found;
    // Two colliders can meet through several fixtures, and from both sides when both ride on
    // bodies. The set lets the full test run once per pair, including for pairs that turned out
    // not to touch.
    std::set<PairKey> tested;
    for (Collider2D* collider : m_colliders) {
        const std::vector<b2Fixture*>* fixtures = liveFixtures(*collider);
        // Pairs of two static colliders are never reported: one side must ride on a body.
        if (!fixtures || !collider->m_binding->rider) continue;
        for (b2Fixture* fixture : *fixtures) {
            // Bounding boxes just pick candidates; touching decides. A disabled body has no boxes
            // to ask for, which the liveFixtures check above rules out.
            queryBox(m_world, fixture->GetAABB(0), [&](b2Fixture& candidate) {
                Collider2D& other = colliderOf(candidate);
                // Colliders on the same body are parts of one thing and never form a pair.
                if (&other == collider || candidate.GetBody() == fixture->GetBody()) return true;
                const int idA = std::min(collider->instanceId(), other.instanceId());
                const int idB = std::max(collider->instanceId(), other.instanceId());
                // The smaller id comes first, so 12 meeting 5 and 5 meeting 12 both give {5, 12},
                // and side a is the collider with the smaller id.
                const PairKey key{idA, idB};
                if (!tested.insert(key).second) return true;
                const std::vector<b2Fixture*>* others = liveFixtures(other);
                if (!others || !touching(*fixtures, *others)) return true;
                Collider2D* first = collider->instanceId() == idA ? collider : &other;
                Collider2D* second = first == collider ? &other : collider;
                found.emplace(key, Pair{first, second, collider->m_isTrigger || other.m_isTrigger});
                return true;
            });
        }
    }
    return found;
}

// Keeps the riders as they are now, because a collider may lose its binding or change body before
// the event is delivered. The local riderOf reads the binding and does not search the hierarchy.
PhysicsWorld::PairEvent PhysicsWorld::eventFor(PairKey key, const Pair& pair, Phase phase) const {
    auto riderOf = [](const Collider2D& collider) {
        return collider.m_binding ? collider.m_binding->rider : nullptr;
    };
    return {key, pair, Ptr<Rigidbody2D>(riderOf(*pair.a)), Ptr<Rigidbody2D>(riderOf(*pair.b)), phase};
}

// Compares the last step's pairs with the current ones: from {1-2, 2-3} to {2-3, 3-4} gives exit
// 1-2, stay 2-3 and enter 3-4. Exits are queued before the others.
void PhysicsWorld::updatePairs() {
    std::map<PairKey, Pair> current = overlappingPairs();
    std::vector<PairEvent> events;
    for (const auto& [key, pair] : m_pairs) {
        if (!current.contains(key)) events.push_back(eventFor(key, pair, Phase::Exit));
    }
    for (auto& [key, pair] : current) {
        const auto known = m_pairs.find(key);
        if (known == m_pairs.end()) {
            events.push_back(eventFor(key, pair, Phase::Enter));
            continue;
        }
        // A pair keeps the kind it entered with, so its exit matches its enter.
        pair.trigger = known->second.trigger;
        events.push_back(eventFor(key, pair, Phase::Stay));
    }
    // Replaced before any call is made, so that a handler removing a collider makes remove look
    // through the current pairs and raise their exits.
    m_pairs = std::move(current);
    for (const PairEvent& event : events) {
        // A call before this one may have disabled a side, which already raised the exit.
        if (event.phase != Phase::Exit && !m_pairs.contains(event.key)) continue;
        deliver(event);
    }
}

void PhysicsWorld::deliver(const PairEvent& event) {
    const Pair& pair = event.pair;
    deliverSide(*pair.a, *pair.b, event.riderA.get(), event.riderB.get(), pair.trigger, event.phase);
    // The first side's calls may have ended the pair, in which case the second side gets no enter
    // or stay for it.
    if (event.phase != Phase::Exit && !m_pairs.contains(event.key)) return;
    deliverSide(*pair.b, *pair.a, event.riderB.get(), event.riderA.get(), pair.trigger, event.phase);
}

// Makes the calls for one side, described from its point of view: collider is the one it met and
// otherCollider its own. Trigger pairs pass just the other collider.
void PhysicsWorld::deliverSide(Collider2D& self, Collider2D& other, Rigidbody2D* selfRider, Rigidbody2D* otherRider,
                               bool trigger, Phase phase) {
    if (trigger) {
        const auto handlers = handlersOf<ITriggerHandler2D>(self, selfRider);
        callEach<ITriggerHandler2D>(handlers, "a trigger call", [&](ITriggerHandler2D& handler) {
            if (phase == Phase::Enter) handler.onTriggerEnter2D(other);
            else if (phase == Phase::Stay) handler.onTriggerStay2D(other);
            else handler.onTriggerExit2D(other);
        });
        return;
    }
    const auto handlers = handlersOf<ICollisionHandler2D>(self, selfRider);
    // Gathering contacts is wasted work when nobody listens.
    if (handlers.empty()) return;
    Collision2D collision;
    collision.collider = &other;
    collision.otherCollider = &self;
    collision.rigidbody = otherRider;
    collision.otherRigidbody = selfRider;
    // Names the body's object when the other collider rides on one, so a collider on a child
    // object is reported as its whole body.
    collision.gameObject = otherRider ? &otherRider->gameObject() : &other.gameObject();
    // The other's velocity as seen from this side: 3 against -2 gives 5. A side without a body
    // counts as still.
    collision.relativeVelocity = velocityOf(otherRider) - velocityOf(selfRider);
    const std::vector<b2Fixture*>* own = liveFixtures(self);
    const std::vector<b2Fixture*>* theirs = liveFixtures(other);
    // An exit carries no contact points, since the shapes no longer touch or their fixtures are
    // already gone.
    if (phase != Phase::Exit && own && theirs) {
        for (const b2Fixture* a : *own) {
            for (const b2Fixture* b : *theirs) appendContacts(*a, *b, collision.contacts);
        }
    }
    callEach<ICollisionHandler2D>(handlers, "a contact call", [&](ICollisionHandler2D& handler) {
        if (phase == Phase::Enter) handler.onCollisionEnter2D(collision);
        else if (phase == Phase::Stay) handler.onCollisionStay2D(collision);
        else handler.onCollisionExit2D(collision);
    });
}

}  // namespace engine::detail
