#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Collider2D;
}

namespace Root {

class SelectableObject;
class SelectableSlot;
class SelectableSlotRaycastAccessor;

// Finds the next station slot in a direction: casts a cone of growing circles from the current slot and
// scores what it meets by distance and by offset from the direction line.
class RaycastSelector : public engine::Component {
public:
    static constexpr float MAX_ORIGIN_SCORE = 100;
    static constexpr float MIN_ORIGIN_SCORE = 0;
    static constexpr float ORIGIN_SHAPE_FACTOR = 2.75f;
    static constexpr float MAX_DIRECTION_SCORE = 100;
    static constexpr float MIN_DIRECTION_SCORE = 0;
    static constexpr float DIRECTION_SHAPE_FACTOR = 0.2f;
    static constexpr float MIN_DISTANCE = 0.1f;

    // Picks one collider of the candidates, given the cast origin and the search depth.
    using ChoiceFunction = std::function<engine::Collider2D*(
        engine::Vector3 origin, int depth, const std::vector<SelectableSlotRaycastAccessor*>& candidates)>;

    // Where a slot's box is and how large.
    struct SlotPlace {
        engine::Vector3 position;
        engine::Vector2 size;
    };

    float _initialCircleRadius = 0.1f;
    float _circleRadiusAtFinish = 0.5f;
    float _castRange = 10;
    float _stepFactor = 1;
    int layerMask = -1;
    engine::Ptr<SelectableSlotRaycastAccessor> _initialSlot;
    engine::Ptr<SelectableSlotRaycastAccessor> currentSlot;
    std::vector<engine::Ptr<engine::GameObject>> CastedCircles;
    engine::Ptr<engine::GameObject> circleColliderDEBUG;
    bool createDebugTrail = false;
    std::string debugName;  // the last slot scored

    void fields(engine::Fields& f) override;

    // The slot chosen in the direction (length 1), which becomes current, with its box in place; none
    // (place at zero, size one by one) when nothing usable lies that way.
    SelectableSlot* GetSlotToByDirection(engine::Vector2 direction, const ChoiceFunction& choice, SlotPlace& place);
    // The colliders of usable accessors (not the current one) in the cone from the current slot, nearest first.
    std::vector<engine::Collider2D*> CastConeAll(engine::Vector2 direction);
    // The active station of the current slot.
    SelectableObject* GetSelectedObject() const;
    void Select(SelectableSlotRaycastAccessor* accessor);

    // Centre and full size of the accessor's box; zero without one.
    static SlotPlace ExtractSlotPosition(const SelectableSlotRaycastAccessor* accessor);
    SlotPlace ExtractSlotPosition() const { return ExtractSlotPosition(currentSlot.get()); }
    // The accessor's box centre; the selector's own position without an accessor or its slot.
    engine::Vector3 GetCurrentPosition(const SelectableSlotRaycastAccessor* accessor) const;
    engine::Vector3 GetCurrentPosition() const { return GetCurrentPosition(currentSlot.get()); }
    // The cast origin: the current position moved towards the side of its box that faces the direction.
    engine::Vector3 GetCurrentPosition(engine::Vector2 direction) const;

    float CalculateRadius(float distance) const;
    static engine::Vector3 CalculateCurrentCenter(float distance, engine::Vector2 direction, engine::Vector3 origin);
    // Origin score times direction score of the candidate.
    float ChoiceCriterium(engine::Vector3 origin, const SelectableSlotRaycastAccessor& candidate,
                          engine::Vector2 direction) const;
    // 0 at the minimum distance and below, growing towards 1 with the distance.
    static float DistanceDirectionFunction(float distance, float minimum);
    static float DistanceDirectionFunction(float distance);

protected:
    void start() override;

private:
    std::vector<engine::Collider2D*> CastCone(engine::Vector3 origin, engine::Vector2 direction);
    std::vector<engine::Collider2D*> UsableColliders(std::vector<engine::Collider2D*> colliders) const;
    std::vector<SelectableSlotRaycastAccessor*> Candidates(const std::vector<engine::Collider2D*>& colliders) const;
    SelectableSlotRaycastAccessor* MostAccurateHit(const std::vector<SelectableSlotRaycastAccessor*>& candidates,
                                                   engine::Vector2 direction);
    void ClearDebugCircles();
    void AddDebugCircle(engine::Vector3 centre, float radius);
};

}  // namespace Root
