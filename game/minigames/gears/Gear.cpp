/*
 * Places gears on the board, measures their circles, finds which ones touch by physics overlap and
 * turns them frame by frame. SetGearHighestColliderRadius has to run before Init or
 * SetUpAsStartingGear, since both derive the search radius, and Init the speed too, from what it
 * measured. A Play then walks the train through GetNeighbourGears, which fills parentGear and
 * neighbourColliders; SetRotationStatesToNeighbours reads that list to hand out directions, and
 * OnUpdate turns each gear by its own. Hubs and middle circles are told from teeth by radius
 * alone, so the measured values must match the colliders.
 */
#include "game/minigames/gears/Gear.h"

#include <algorithm>
#include <cmath>

#include "engine/base/numbers.h"
#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/ptr_field.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/data/type_registry.h"
#include "engine/media/sprite_renderer.h"
#include "engine/physics/colliders2d.h"
#include "engine/physics/physics2d.h"
#include "game/core/debug/ROOT_DebugManager.h"

namespace Minigames {

ENGINE_REGISTER(Minigames, Gear, Root::MinigameElementButton)

namespace {

constexpr float SameAngle = 1e-5f;

// Null when the collider's object carries no Gear; callers test for that, as an overlap search
// covers the whole layer.
Gear* GearOf(const engine::Collider2D& collider) { return collider.getComponent<Gear>(); }

// Every live circle collider of the gear, in component order.
std::vector<engine::CircleCollider2D*> Circles(const Gear& gear) {
    std::vector<engine::CircleCollider2D*> circles = gear.getComponents<engine::CircleCollider2D>();
    // Dead circles are dropped so that a destroyed middle circle can't enter the radii measured at
    // the next start.
    std::erase_if(circles, [](const engine::CircleCollider2D* circle) { return !circle->isAlive(); });
    return circles;
}

std::vector<engine::Collider2D*> CollidersAround(engine::Vector2 centre, float radius) {
    return engine::Physics2D::overlapCircleAll(centre, radius, GearsLayerMask());
}

float PositiveAngle(float degrees) {
    // fmod keeps the sign of its input, so -90 needs the added turn to become 270, while 450
    // simply becomes 90.
    const float wrapped = std::fmod(degrees, 360.f);
    return wrapped < 0 ? wrapped + 360.f : wrapped;
}

bool SameRotation(const engine::Transform& a, const engine::Transform& b) {
    const engine::Vector3 p = a.eulerAngles();
    const engine::Vector3 q = b.eulerAngles();
    return std::abs(PositiveAngle(p.x) - PositiveAngle(q.x)) < SameAngle &&
           std::abs(PositiveAngle(p.y) - PositiveAngle(q.y)) < SameAngle &&
           std::abs(PositiveAngle(p.z) - PositiveAngle(q.z)) < SameAngle;
}

}  // namespace

int GearsLayerMask() {
    const int layer = engine::Layers::indexOf(Gear::MINIGAME_MASK);
    // An unknown layer gives 0, a mask with no layer in it, because shifting by a negative index
    // is undefined. Layer 5 gives 32.
    return layer < 0 ? 0 : 1 << layer;
}

// --- TargetPosition ---

void TargetPosition::PlaceGear(Gear& gear, bool outlineGear) {
    // Without a place transform nothing changes, neither sittingGear nor the gear's isPlaced.
    engine::Transform* place = targetTransorm.get();
    if (!place) return;
    sittingGear = &gear;
    const engine::Vector3 at = place->position();
    // The gear moves before the test, because CollidesWithObjects searches around its current
    // position; a refusal below then undoes the move.
    gear.transform().setPosition({at.x, at.y, at.z + 0.1f});
    if (gear.CollidesWithObjects(*this)) {
        gear.isPlaced = false;
        sittingGear = nullptr;
        gear.transform().setPosition(gear.initialPosition);
        gear.ReturnToInitialScale();
        return;
    }
    gear.isPlaced = true;
    // Another gear may sit here too, but it stays unlocked and can be dragged off again.
    if (&gear == targetGear.get() && outlineGear) {
        gear.Lock();
        gear.IndicateLockDown();
    }
}

// An empty place counts as wrong. The neighbour search runs with goFurther false, so asking leaves
// parents and driven lists untouched and can't disturb a Play.
bool TargetPosition::CorrectGearSize() const {
    Gear* gear = sittingGear.get();
    if (!gear) return false;
    if (gear->GetNeighbourGears(nullptr, false).empty()) return true;
    const Gear* own = targetGear.get();
    return own && SameRotation(gear->transform(), own->transform());
}

// --- Gear ---

void Gear::SetGearHighestColliderRadius() {
    const std::vector<engine::CircleCollider2D*> circles = Circles(*this);
    // A gear without circles keeps the radii it had.
    if (circles.empty()) return;
    float high = circles.front()->radius();
    float low = high;
    // One pass keeps both values: circles of 0.5 and 2 give high 2 and low 0.5 in either order. A
    // single circle gives the same value twice.
    for (size_t i = 1; i < circles.size(); ++i) {
        const float r = circles[i]->radius();
        if (r > high) {
            low = high;
            high = r;
        }
        if (low > r) low = r;
    }
    colliderRadius = high;
    minColliderRadius = low;
}

// What is recorded here is what RestartGear and a refused drop return to, so the gear must already
// stand at its starting spot when this runs.
void Gear::RecordInitialPlacement() {
    initialPosition = transform().position();
    initialRotation = transform().rotation();
    initialScale = transform().localScale();
    const std::vector<engine::CircleCollider2D*> circles = Circles(*this);
    gearCollider = circles.empty() ? nullptr : circles.front();
    isPlaced = false;
    rotationState = RotationState::NotRotating;
}

void Gear::SetUpAsStartingGear(float angle, float EncreasColliderScale, std::function<void()> crashAction) {
    RecordInitialPlacement();
    _startingGear = true;
    gearAngle = angle;
    colliderEncreaseScale = EncreasColliderScale;
    CrashAction = std::move(crashAction);
    // Only this gear searches wider than its teeth: radius 2 with scale 1.25 looks for neighbours
    // within 2.5.
    EncreasedRadius = colliderRadius * EncreasColliderScale;
    Root::ROOT_DebugManager::Detail(engine::formatShortest(gearAngle));
}

void Gear::Init(float startingGearRadius, float gearsRotationAngle, float /*EncreasColliderScale*/,
                std::function<void()> crashAction) {
    RecordInitialPlacement();
    _startingGear = false;
    colliderEncreaseScale = 1;
    CrashAction = std::move(crashAction);
    _middleRadius = colliderRadius - MiddleInset;
    EncreasedRadius = colliderRadius;
    // Speed is inverse to the middle radius, so touching rims move equally fast. A starting middle
    // radius of 2 at 30 degrees per second makes a gear of outer radius 1.25, middle radius 1,
    // turn at 60. The outer radius must exceed MiddleInset, since the difference divides here.
    gearAngle = startingGearRadius / _middleRadius * gearsRotationAngle;
    ReplaceMiddleCollider();
}

void Gear::ReplaceMiddleCollider() {
    // The middle circle of an earlier start goes, or the gear would gather one per start.
    if (engine::CircleCollider2D* old = middleCollider.get()) {
        old->setEnabled(false);
        engine::destroy(*old);
    }
    engine::CircleCollider2D* middle = gameObject().addComponent<engine::CircleCollider2D>();
    middle->setRadius(_middleRadius);
    middleCollider = middle;
}

void Gear::OnUpdate() {
    // RotateRight writes RightRotation back, so the second test can't fire in the same frame and
    // undo the step.
    if (rotationState == RotationState::RightRotation) RotateRight();
    if (rotationState == RotationState::LeftRotation) RotateLeft();
}

void Gear::RotateRight() {
    engine::Vector3 angles = transform().localEulerAngles();
    // Scaled by frame time to be independent of frame rate: 60 degrees per second over 0.02
    // seconds is a step of 1.2 degrees.
    angles.z -= gearAngle * static_cast<float>(engine::Time::deltaTime());
    transform().setLocalEulerAngles(angles);
    rotationState = RotationState::RightRotation;
}

void Gear::RotateLeft() {
    engine::Vector3 angles = transform().localEulerAngles();
    angles.z += gearAngle * static_cast<float>(engine::Time::deltaTime());
    transform().setLocalEulerAngles(angles);
    rotationState = RotationState::LeftRotation;
}

// Overlapping teeth are allowed, since that is how gears mesh; only reaching a hub refuses the
// place. At scale 1, teeth of radius 1 and a hub of 0.5 collide with centres 1.4 apart but not at
// 1.8. Exact float comparison works because minColliderRadius was copied from a circle's radius.
bool Gear::CollidesWithObjects(const TargetPosition& place) const {
    const engine::GameObject* placeObject = place.targetTransorm ? &place.targetTransorm->gameObject() : nullptr;
    for (const engine::Collider2D* collider : CollidersAround(transform().position().xy(), colliderRadius)) {
        const engine::GameObject& other = collider->gameObject();
        if (&other == &gameObject() || &other == placeObject) continue;
        const auto* circle = dynamic_cast<const engine::CircleCollider2D*>(collider);
        const Gear* otherGear = GearOf(*collider);
        if (circle && otherGear && circle->radius() == otherGear->minColliderRadius) return true;
    }
    return false;
}

// Leaves one circle per gear, so a neighbour isn't found several times in one search. This needs a
// gear with distinct teeth and hub: where a single circle is both, it is dropped and the gear is
// never a neighbour. Colliders that aren't circles or have no Gear stay and are passed over by the
// caller.
void Gear::DeleteColliderDuplicats(std::vector<engine::Collider2D*>& colliders) {
    std::erase_if(colliders, [](const engine::Collider2D* collider) {
        const auto* circle = dynamic_cast<const engine::CircleCollider2D*>(collider);
        const Gear* gear = GearOf(*collider);
        if (!circle || !gear) return false;
        const engine::CircleCollider2D* middle = gear->middleCollider.get();
        return circle->radius() == gear->minColliderRadius || (middle && circle->radius() == middle->radius());
    });
}

// Returns gears depth first, each one before those found through it, and may name a gear twice
// when two ways lead to it. A walk with goFurther needs visited, or a ring that leads back to the
// starting gear, which has no parent to stop it, would not end.
std::vector<Gear*> Gear::GetNeighbourGears(Gear* parent, bool goFurther, std::set<const Gear*>* visited) {
    if (visited) visited->insert(this);
    std::vector<engine::Collider2D*> colliders = CollidersAround(transform().position().xy(), EncreasedRadius);
    std::erase_if(colliders, [this, parent](const engine::Collider2D* collider) {
        const engine::GameObject& owner = collider->gameObject();
        return &owner == &gameObject() || (parent && &owner == &parent->gameObject());
    });
    DeleteColliderDuplicats(colliders);

    std::vector<Gear*> touching;
    for (const engine::Collider2D* collider : colliders) {
        if (Gear* other = GearOf(*collider)) touching.push_back(other);
    }
    // All touching gears are claimed before the first is expanded. If A touches B and C, and these
    // touch each other, both belong to A, so B lists C as driven but doesn't expand it.
    if (goFurther) SetGearAsAParentToChildren(touching);

    std::vector<Gear*> found;
    for (Gear* other : touching) {
        found.push_back(other);
        if (goFurther) neighbourColliders.emplace_back(other);
        Root::ROOT_DebugManager::Detail(name() + " Has neighbour " + other->name());
        if (!goFurther) continue;
        const bool throughThis = !other->parentGear || other->parentGear.get() == this;
        // Each gear spreads the rotation once a Play: a ring of gears would otherwise loop for ever.
        if (!throughThis || (visited && visited->contains(other))) continue;
        const std::vector<Gear*> below = other->GetNeighbourGears(this, true, visited);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

void Gear::SetGearAsAParentToChildren(const std::vector<Gear*>& gears) {
    for (Gear* gear : gears) {
        // The starting gear drives the train; nothing drives it.
        if (!gear->parentGear && !gear->IsStartingGear()) gear->parentGear = this;
    }
}

// Must be called in the order of the walk, as a gear without a direction passes nothing on.
void Gear::SetRotationStatesToNeighbours() {
    if (rotationState == RotationState::NotRotating) return;
    const RotationState mine = rotationState;
    const RotationState other =
        mine == RotationState::RightRotation ? RotationState::LeftRotation : RotationState::RightRotation;
    // A copy: the crash action may change the lists.
    const std::vector<engine::Ptr<Gear>> driven = neighbourColliders;
    for (const engine::Ptr<Gear>& neighbour : driven) {
        Gear* n = neighbour.get();
        if (!n) continue;
        // An odd ring ends here: A turns right and sets B and C left, then B finds C turning left
        // as well. The neighbour keeps its direction and the crash action runs.
        if (n->rotationState == mine) {
            if (CrashAction) CrashAction();
            continue;
        }
        n->rotationState = other;
        n->isActive = true;
    }
}

void Gear::JammingAnimation() {
    if (rotationState == RotationState::NotRotating) return;
    const float startZ = PositiveAngle(transform().localEulerAngles().z);
    // The swing covers one second's worth of turning: at 60 degrees per second a left-turning gear
    // at 10 goes to 70 and back, a right-turning one to -50 and back.
    const float swing = rotationState == RotationState::RightRotation ? -gearAngle : gearAngle;
    // A second jam of the same Play starts the swing anew instead of fighting the first.
    if (_jam.isRunning()) transform().setLocalRotation(engine::Quaternion::euler(0, 0, startZ));
    stopRoutine(_jam);
    _jam = startRoutine(Swing(startZ, startZ + swing, 2));
}

// Runs counter legs, reversing after each, so an even number ends at the starting angle.
engine::Routine Gear::Swing(float startZ, float destinationZ, int counter) {
    while (counter > 0) {
        for (float elapsed = 0; elapsed < JamSwingSeconds;) {
            co_await engine::NextFrame{};
            // Capped so that the last step of a leg lands on its end: frames of 0.5 seconds give
            // 0.5, then 0.7 instead of 1.0.
            elapsed = std::min(JamSwingSeconds, elapsed + static_cast<float>(engine::Time::deltaTime()));
            engine::Vector3 angles = transform().localEulerAngles();
            angles.z = startZ + (destinationZ - startZ) * (elapsed / JamSwingSeconds);
            transform().setLocalEulerAngles(angles);
        }
        --counter;
        std::swap(startZ, destinationZ);
    }
}

void Gear::RestartGear() {
    // Stopped first, or a swing still running would overwrite the rotation restored below.
    stopRoutine(_jam);
    parentGear = nullptr;
    neighbourColliders.clear();
    transform().setPosition(initialPosition);
    transform().setRotation(initialRotation);
    isActive = false;
    gearIsLocked = false;
    rotationState = RotationState::NotRotating;
    SetColour(unlockedColorRGBA);
}

// A leftover parentGear would keep SetGearAsAParentToChildren from claiming the gear in the next
// walk. Position, colour and lock stay.
void Gear::RefreshGear() {
    parentGear = nullptr;
    rotationState = RotationState::NotRotating;
}

void Gear::SetColour(engine::Color colour) {
    if (auto* sprite = getComponent<engine::SpriteRenderer>()) sprite->color = colour;
}

void Gear::IndicateLockDown() { SetColour(lockedColorRGBA); }
void Gear::ReturnToOriginalColor() { SetColour(unlockedColorRGBA); }
void Gear::ReturnToInitialScale() { transform().setLocalScale(initialScale); }
// Sets an absolute scale, not a factor on initialScale: a gear of scale 0.5 given 1.2 becomes 1.2.
void Gear::ChangeObjectScale(float scale) { transform().setLocalScale({scale, scale, scale}); }

}  // namespace Minigames
