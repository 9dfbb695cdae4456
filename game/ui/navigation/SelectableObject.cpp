#include "game/ui/navigation/SelectableObject.h"

#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/media/renderer.h"
#include "engine/physics/collider2d.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "game/core/debug/ROOT_DebugManager.h"

namespace Root {

ENGINE_REGISTER(Root, SelectableObject, engine::Component)

void SelectableObject::fields(engine::Fields& f) {
    f("FrameTargetRect", FrameTargetRect)("DontRequireVisibility", DontRequireVisibility)("AutoSelect", AutoSelect)(
        "DontRequireSelect", DontRequireSelect)("FireActionOnDirectionButton", FireActionOnDirectionButton)(
        "DirectionButtonToFireAction", DirectionButtonToFireAction);
}

void SelectableObject::awake() {
    FrameTarget = getComponent<engine::Collider2D>();
    _objectRenderer = getComponent<engine::Renderer>();
}

bool SelectableObject::IsVisible() const {
    const engine::Renderer* renderer = _objectRenderer.get();
    return !renderer || renderer->isVisible();
}

bool SelectableObject::IsActive() const { return enabled() && gameObject().activeInHierarchy() && IsVisible(); }

engine::GameObject* SelectableObject::GetInteractionObject(ActionButtonType button) {
    return button == ActionButtonType::ButtonDown ? nullptr : &gameObject();
}

bool SelectableObject::CheckIfActive() const { return gameObject().activeInHierarchy(); }

bool SelectableObject::TryHandleButtonEvent(ActionButtonType, ActionButtonEventType) { return false; }

bool SelectableObject::TryHandleDirection(AxisDirection, AxisDirection, ActionButtonEventType) { return false; }

void SelectableObject::Select(int /*playerId*/) {
    if (!Selectable()) return;
    stopRoutine(_pendingSelect);
    _pendingSelect = startRoutine(DelayedSelect());
}

// A frame later, so that the control's own selection handling of this frame has run.
engine::Routine SelectableObject::DelayedSelect() {
    co_await engine::NextFrame{};
    engine::Selectable* control = Selectable();
    if (!control) co_return;
    ROOT_DebugManager::Info(control->name() + " selected from script");
    if (engine::EventSystem* eventSystem = engine::EventSystem::current()) {
        eventSystem->setSelectedGameObject(&control->gameObject());
    }
}

void SelectableObject::OnDeselect(int /*playerId*/) {
    engine::EventSystem* eventSystem = engine::EventSystem::current();
    if (!Selectable() || !eventSystem || eventSystem->currentSelectedGameObject() != &gameObject()) return;
    eventSystem->setSelectedGameObject(nullptr);
}

void SelectableObject::OnHover(int /*playerId*/) {
    onHover.raise();
    engine::Selectable* control = Selectable();
    engine::EventSystem* eventSystem = engine::EventSystem::current();
    if (control && eventSystem) eventSystem->setSelectedGameObject(&control->gameObject());
}

bool SelectableObject::CanBeSelected() const { return IsActive() && !DontRequireSelect && !AutoSelect && IsVisible(); }

bool SelectableObject::IsSelected() const {
    const engine::EventSystem* eventSystem = engine::EventSystem::current();
    return eventSystem && eventSystem->currentSelectedGameObject() == &gameObject();
}

engine::Vector2 SelectableObject::GetCenter() const {
    if (const engine::RectTransform* rect = FrameTargetRect.get()) {
        return rect->transformPoint(rect->rect().center().toVector3()).xy();
    }
    if (const engine::Collider2D* collider = FrameTarget.get()) return collider->bounds().center.xy();
    return transform().position().xy();
}

std::vector<engine::Vector2> SelectableObject::GetCorners() const {
    if (const engine::RectTransform* rect = FrameTargetRect.get()) {
        std::vector<engine::Vector2> corners;
        for (const engine::Vector3& corner : rect->worldCorners()) corners.push_back(corner.xy());
        return corners;
    }
    const engine::Collider2D* collider = FrameTarget.get();
    if (!collider) return {};
    const engine::Bounds bounds = collider->bounds();
    const engine::Vector3 min = bounds.min();
    const engine::Vector3 max = bounds.max();
    return {{max.x, max.y}, {min.x, max.y}, {max.x, min.y}, {min.x, min.y}};
}

engine::Vector3 SelectableObject::GetPosition() const {
    const engine::Collider2D* collider = FrameTarget.get();
    return collider ? collider->bounds().center : engine::Vector3{};
}

engine::Vector3 SelectableObject::GetSize() const {
    if (const engine::Collider2D* collider = FrameTarget.get()) return collider->bounds().size();
    if (const engine::RectTransform* rect = FrameTargetRect.get()) return {rect->width(), rect->height(), 0};
    return {};
}

void SelectableObject::Hide() { gameObject().setActive(false); }

}  // namespace Root
