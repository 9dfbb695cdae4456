#pragma once

#include <functional>
#include <set>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/data/fields.h"
#include "game/levels/modes/MinigameElement.h"

namespace engine {
class CircleCollider2D;
class Collider2D;
class Transform;
}  // namespace engine

namespace Minigames {

class Gear;

enum class RotationState {
    NotRotating = 0,
    RightRotation = 1,  // clockwise: the z angle falls
    LeftRotation = 2,   // the z angle grows
};

// A place on the gear board that one gear is made for; a gear dropped on it sits there.
struct TargetPosition : public engine::Reflected {
    engine::Ptr<engine::Transform> targetTransorm;  // the place, with a 2D collider
    engine::Ptr<Gear> targetGear;                  // the gear that locks here
    engine::Ptr<Gear> sittingGear;                 // run-time: the gear on it

    void fields(engine::Fields& f) override { f("targetTransorm", targetTransorm)("targetGear", targetGear); }

    // Puts the gear here unless its teeth would bite another gear's hub (then it goes back where it
    // started); the place's own gear locks when outlineGear.
    void PlaceGear(Gear& gear, bool outlineGear);
    bool HasGear() const { return sittingGear.get() != nullptr; }
    Gear* GetGear() const { return sittingGear.get(); }
    void RemoveGear() { sittingGear = nullptr; }
    void RestartTargetPosition() { sittingGear = nullptr; }
    // No gear touches the one here, or it is turned as the place's own gear.
    bool CorrectGearSize() const;
};

// A gear of the gear puzzle: an outer circle (its teeth) and a smaller hub circle on the minigame layer.
// Play spreads the rotation from the starting gear through the gears that touch, each turning the other
// way at the speed its radius gives.
class Gear : public Root::MinigameElementButton {
public:
    static constexpr const char* MINIGAME_MASK = "StoryPopup";
    static constexpr engine::Color lockedColorRGBA{0.6f, 0.6f, 0.6f, 1};
    static constexpr engine::Color unlockedColorRGBA{1, 1, 1, 1};
    static constexpr float MiddleInset = 0.25f;  // the middle circle lies this far inside the teeth
    static constexpr float JamSwingSeconds = 0.7f;

    RotationState rotationState = RotationState::NotRotating;
    bool isPlaced = false;
    bool isActive = false;       // reached by a Play since the last restart
    bool gearIsLocked = false;   // sits on its own place for good
    float colliderRadius = 0;    // the largest circle
    float minColliderRadius = 0; // the hub
    float _middleRadius = 0;
    engine::Ptr<engine::CircleCollider2D> middleCollider;  // none on the starting gear
    engine::Ptr<engine::CircleCollider2D> gearCollider;
    float colliderEncreaseScale = 1;
    float EncreasedRadius = 0;   // touching gears are searched within it
    float gearAngle = 0;         // degrees per second
    engine::Vector3 initialPosition;
    engine::Quaternion initialRotation;
    engine::Vector3 initialScale{1, 1, 1};
    engine::Ptr<Gear> parentGear;  // the gear the last Play reached it through
    std::vector<engine::Ptr<Gear>> neighbourColliders;  // the gears it drives
    std::function<void()> CrashAction;

    using Root::MinigameElementButton::Init;

    void SetGearHighestColliderRadius();
    void SetUpAsStartingGear(float angle, float EncreasColliderScale, std::function<void()> crashAction);
    // A gear driven through the train: its speed follows from the starting gear's middle radius.
    void Init(float startingGearRadius, float gearsRotationAngle, float EncreasColliderScale,
              std::function<void()> crashAction);
    // One frame of turning in its direction.
    void OnUpdate();
    void RotateRight();
    void RotateLeft();

    // Its teeth would overlap another gear's hub at the place.
    bool CollidesWithObjects(const TargetPosition& place) const;
    // The gears touching it, minus the parent's; with goFurther the whole train below it, each gear
    // expanded once per Play (visited holds the expanded ones).
    std::vector<Gear*> GetNeighbourGears(Gear* parent, bool goFurther, std::set<const Gear*>* visited = nullptr);
    // Sets the gears it drives turning the other way; one already turning its way jams the train.
    void SetRotationStatesToNeighbours();
    void SetGearAsAParentToChildren(const std::vector<Gear*>& gears);
    // Swings out by its own speed and back, 1.4 seconds in all.
    void JammingAnimation();

    void RestartGear();
    void RefreshGear();
    void IndicateLockDown();
    void ReturnToOriginalColor();
    void ReturnToInitialScale();
    void ChangeObjectScale(float scale);
    void Lock() { gearIsLocked = true; }
    bool IsLocked() const { return gearIsLocked; }
    bool IsStartingGear() const { return _startingGear; }

    // Drops hubs and middle circles: what stays is each gear's outer circle.
    static void DeleteColliderDuplicats(std::vector<engine::Collider2D*>& colliders);

private:
    void RecordInitialPlacement();
    void SetColour(engine::Color colour);
    void ReplaceMiddleCollider();
    engine::Routine Swing(float startZ, float destinationZ, int counter);

    bool _startingGear = false;
    engine::RoutineHandle _jam;
};

// The mask of the minigame layer.
int GearsLayerMask();

}  // namespace Minigames
