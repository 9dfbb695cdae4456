#pragma once

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/ui/input/InputTypes.h"

namespace engine {
class Collider2D;
class RectTransform;
class Renderer;
class Selectable;
}  // namespace engine

namespace Root {

// Anything the controller cursor can select: UI controls and world stations. Kinds decide whether they
// are usable now and what a button or a direction does to them.
class SelectableObject : public engine::Component {
public:
    engine::Ptr<engine::RectTransform> FrameTargetRect;
    bool DontRequireVisibility = false;
    bool AutoSelect = false;
    bool DontRequireSelect = false;
    bool FireActionOnDirectionButton = false;
    AxisDirection DirectionButtonToFireAction = AxisDirection::None;
    engine::Event<> onHover;

    void fields(engine::Fields& f) override;

    virtual bool IsActive() const;
    virtual engine::GameObject* GetInteractionObject(ActionButtonType button);
    virtual bool CheckIfActive() const;
    virtual bool TryHandleButtonEvent(ActionButtonType button, ActionButtonEventType eventType);
    virtual bool TryHandleDirection(AxisDirection direction, AxisDirection previousDirection,
                                    ActionButtonEventType eventType);
    // The UI toolkit control the object wraps; none in the base.
    virtual engine::Selectable* Selectable() const { return nullptr; }
    virtual void Select(int playerId);
    virtual void OnDeselect(int playerId);
    virtual void OnHover(int playerId);
    virtual bool CanBeHovered() const { return true; }
    virtual bool IsHidden() const { return false; }

    // Active and visible, and neither DontRequireSelect nor AutoSelect.
    bool CanBeSelected() const;
    bool IsSelected() const;
    engine::RectTransform* GetFrameTarget() const { return FrameTargetRect.get(); }
    engine::Vector2 GetCenter() const;
    // Four world corners, or none (empty) without a rectangle or a collider.
    std::vector<engine::Vector2> GetCorners() const;
    engine::Vector3 GetPosition() const;
    engine::Vector3 GetSize() const;
    void Hide();

protected:
    void awake() override;

    engine::Ptr<engine::Collider2D> FrameTarget;
    engine::Ptr<engine::Renderer> _objectRenderer;

private:
    // No renderer counts as visible; a renderer must be seen by some camera.
    bool IsVisible() const;
    engine::Routine DelayedSelect();

    engine::RoutineHandle _pendingSelect;
};

}  // namespace Root
