#pragma once

#include "engine/base/math.h"
#include "engine/core/object.h"
#include "game/ui/navigation/SelectableObject.h"

namespace engine {
class BoxCollider2D;
class RectTransform;
}  // namespace engine

namespace Root {

class RaycastAccessorsGroup;
class SelectableSlot;

// A box that stands for a station slot among a view's selectables, so the controller's direction search
// reaches slots like any other selectable. It lives on the navigation-only layer, out of pointer presses.
class SelectableSlotRaycastAccessor : public SelectableObject {
public:
    // A UI rectangle's box is in canvas units, a hundred to a world unit.
    static constexpr float UIColliderScale = 0.01f;

    engine::Ptr<SelectableSlot> _associatedSlot;
    engine::Ptr<engine::RectTransform> _selectionFrameSizeTransform;  // gives the frame's size; optional

    void fields(engine::Fields& f) override;

    // The slot, or none after logging that it is not assigned.
    SelectableSlot* GetSelectableSlot() const;
    // Its slot holds an active station.
    bool IsActive() const override;
    // Selects its slot; the base hover event is not raised.
    void OnHover(int playerId) override;
    void OnDeselect(int playerId) override;
    engine::GameObject* GetInteractionObject(ActionButtonType button) override;

    engine::BoxCollider2D* AssociatedCollider() const { return _associatedCollider.get(); }
    engine::Vector2 ColliderSize() const;
    // The frame rectangle's world size when there is one, else the collider's size.
    engine::Vector2 FrameSize() const;

    void SetGroup(RaycastAccessorsGroup* group);
    RaycastAccessorsGroup* GetGroup() const { return _group.get(); }
    // Two accessors without a group belong together.
    bool IfBelongsToGroup(const RaycastAccessorsGroup* group) const { return _group.get() == group; }

protected:
    void start() override;

private:
    engine::Ptr<RaycastAccessorsGroup> _group;
    float _colliderScaleFactor = 1;
    engine::Ptr<engine::BoxCollider2D> _associatedCollider;
};

}  // namespace Root
