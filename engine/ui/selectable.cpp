/*
 * Keeps the interaction state of a control, tints its graphic to match and finds the neighbour
 * that directional navigation moves to. Pointer and selection handlers update three flags, then
 * refreshState derives one state from them and hands it to doStateTransition. A move event goes
 * through findSelectableOn, which uses either an explicit neighbour or a geometric search over the
 * other instances, and ends in select. Selection itself belongs to the EventSystem; the control
 * holds a flag that onSelect and onDeselect update and onEnable reads afresh.
 */
#include "engine/ui/selectable.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/core/instances.h"
#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine {

ENGINE_REGISTER(engine, Selectable, Component)

namespace {

// A move's explicit neighbour, the navigation mode that allows it besides Automatic, and its local direction.
struct Way {
    // A pointer to member, so findSelectableOn can read the matching neighbour from its own
    // navigation without a second switch.
    Ptr<Selectable> Navigation::*explicitTarget;
    Navigation::Mode axis;
    Vector3 local;
};

std::optional<Way> wayOf(MoveDirection direction) {
    switch (direction) {
    case MoveDirection::Left: return Way{&Navigation::selectOnLeft, Navigation::Mode::Horizontal, -Vector3::right()};
    case MoveDirection::Right: return Way{&Navigation::selectOnRight, Navigation::Mode::Horizontal, Vector3::right()};
    case MoveDirection::Up: return Way{&Navigation::selectOnUp, Navigation::Mode::Vertical, Vector3::up()};
    case MoveDirection::Down: return Way{&Navigation::selectOnDown, Navigation::Mode::Vertical, -Vector3::up()};
    case MoveDirection::None: break;
    }
    // Reached for None, which callers treat as no move at all.
    return std::nullopt;
}

// The centre of the object's rectangle in its local space (the pivot for a plain transform).
Vector3 localCentre(const Transform& transform) {
    const RectTransform* rect = rectTransformOf(transform);
    return rect ? rect->rect().center().toVector3() : Vector3{};
}

// Where a ray from the rectangle's centre in a local direction leaves the rectangle.
Vector3 localEdgePoint(const Transform& transform, Vector3 localDirection) {
    // The direction is scaled until its larger component is 1, then stretched by half the size.
    // For a 200 by 100 rectangle, (0.6, 0.8) becomes (0.75, 1) and lands 75 right of and 50 above
    // the centre. A direction without x or y skips the division and yields the centre.
    const RectTransform* rect = rectTransformOf(transform);
    if (!rect) return {};
    const Rect area = rect->rect();
    Vector2 direction = localDirection.xy();
    const float largest = std::max(std::abs(direction.x), std::abs(direction.y));
    if (largest > 0) direction = direction / largest;
    return (area.center() + scale(direction, area.size() * 0.5f)).toVector3();
}

}  // namespace

void Navigation::fields(Fields& f) {
    f("mode", mode)("wrapAround", wrapAround)("selectOnUp", selectOnUp)("selectOnDown", selectOnDown)(
        "selectOnLeft", selectOnLeft)("selectOnRight", selectOnRight);
}

void ColorBlock::fields(Fields& f) {
    f("normalColor", normalColor)("highlightedColor", highlightedColor)("pressedColor", pressedColor)(
        "selectedColor", selectedColor)("disabledColor", disabledColor)("colorMultiplier", colorMultiplier)(
        "fadeDuration", fadeDuration);
}

void Selectable::setInteractable(bool interactable) {
    if (m_interactable == interactable) return;
    // The flag changes before the selection is dropped, so code run by that call already reads the
    // control as not interactable.
    m_interactable = interactable;
    EventSystem* system = EventSystem::current();
    if (!interactable && system && system->currentSelectedGameObject() == &gameObject()) {
        system->setSelectedGameObject(nullptr);
    }
    refreshState();
}

bool Selectable::isInteractable() const {
    return m_interactable && isActiveAndEnabled() && CanvasGroup::allowsInteraction(gameObject());
}

// The order of the tests is the priority: a selected control under the pointer shows Selected, not
// Highlighted, and a press overrides both. Anything that blocks interaction, including a canvas
// group, wins over all flags.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!isInteractable()) return SelectionState::Disabled;
    if (isPressed()) return SelectionState::Pressed;
    if (m_hasSelection) return SelectionState::Selected;
    if (m_pointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

// Sliding off the control while holding the button ends the pressed look, and sliding back
// restores it, because m_pointerDown lasts until the button is released.
bool Selectable::isPressed() const { return m_pointerDown && m_pointerInside && isInteractable(); }

// True in exactly the cases where currentSelectionState gives Highlighted; keep the two in step
// when changing either.
bool Selectable::isHighlighted() const {
    return m_pointerInside && !m_pointerDown && !m_hasSelection && isInteractable();
}

Selectable* Selectable::findSelectableOn(MoveDirection direction) const {
    const std::optional<Way> way = wayOf(direction);
    if (!way) return nullptr;
    // The explicit neighbour is returned as it is, possibly null or not interactable, so callers
    // must check it as onMove does.
    if (navigation.mode == Navigation::Mode::Explicit) return (navigation.*way->explicitTarget).get();
    // Horizontal mode ignores Up and Down, Vertical ignores Left and Right, and None matches
    // neither test, so it finds nothing.
    if (navigation.mode != way->axis && navigation.mode != Navigation::Mode::Automatic) return nullptr;
    // The local direction is turned by the control's own rotation, so a rotated control navigates
    // along its own axes.
    return findSelectable(transform().rotation() * way->local);
}

Selectable* Selectable::findSelectable(Vector3 direction) const {
    direction = direction.normalized();
    if (direction.sqrMagnitude() == 0) return nullptr;
    const Transform& own = transform();
    // The world direction is turned back into local space to pick the edge point, which then
    // returns to world space. Starting at the edge rather than the centre measures distances from
    // the side the move leaves through.
    const Vector3 from = own.transformPoint(localEdgePoint(own, own.rotation().inverse() * direction));
    // Automatic mode does not wrap, even with wrapAround set.
    const bool wraps = navigation.wrapAround && (navigation.mode == Navigation::Mode::Horizontal ||
                                                 navigation.mode == Navigation::Mode::Vertical);

    // Ahead: the best ratio of progress along the direction to squared distance, which favours near and
    // well-aligned candidates. Wrapping: the one farthest back along the direction.
    constexpr float lowest = -std::numeric_limits<float>::infinity();
    Selectable* ahead = nullptr;
    float aheadScore = lowest;
    Selectable* behind = nullptr;
    float behindScore = lowest;
    float behindDistance = 0;
    for (Selectable* other : detail::instancesOf<Selectable>()) {
        if (other == this || !other->isInteractable() || other->navigation.mode == Navigation::Mode::None) continue;
        const Vector3 offset = other->transform().transformPoint(localCentre(other->transform())) - from;
        const float along = dot(direction, offset);
        if (along > 0) {
            // A candidate 10 units straight ahead scores 10 / 100 = 0.1. One 20 straight ahead and
            // one at 10 ahead and 10 aside both score 0.05. Since along is positive here, the
            // squared distance cannot be zero.
            const float score = along / offset.sqrMagnitude();
            if (score > aheadScore) {
                aheadScore = score;
                ahead = other;
            }
        } else if (wraps) {
            // Equally far back: the nearer one, which lies closest to the line of the move.
            const bool farther = -along > behindScore;
            // Moving right from the end of a row, candidates 10 and 20 units back score 10 and 20,
            // so the row's far end wins. If two are 20 back and one is also 5 aside, the squared
            // distances 400 and 425 decide for the first.
            if (farther || (-along == behindScore && offset.sqrMagnitude() < behindDistance)) {
                behindScore = -along;
                behindDistance = offset.sqrMagnitude();
                behind = other;
            }
        }
    }
    // A wrapped candidate counts only when nothing lies ahead.
    return ahead ? ahead : behind;
}

void Selectable::select() {
    EventSystem* system = EventSystem::current();
    // Does nothing while the EventSystem is in the middle of a selection change, so a selection
    // handler cannot start a nested one through here.
    if (!system || system->alreadySelecting()) return;
    system->setSelectedGameObject(&gameObject());
}

std::vector<Selectable*> Selectable::allSelectables() { return detail::instancesOf<Selectable>(); }

void Selectable::onPointerEnter(PointerEventData& /*data*/) {
    m_pointerInside = true;
    // The state is refreshed before the event is raised, so listeners see the new look's state.
    // The event is raised for a non-interactable control too.
    refreshState();
    hoverEntered.raise();
}

void Selectable::onPointerExit(PointerEventData& /*data*/) {
    m_pointerInside = false;
    refreshState();
    hoverExited.raise();
}

void Selectable::onPointerDown(PointerEventData& data) {
    if (data.button != PointerEventData::InputButton::Left) return;
    if (isInteractable() && navigation.mode != Navigation::Mode::None) {
        if (EventSystem* system = EventSystem::current()) system->setSelectedGameObject(&gameObject(), data);
    }
    // Recorded even when the control is not interactable; isPressed filters that case out.
    m_pointerDown = true;
    refreshState();
}

void Selectable::onPointerUp(PointerEventData& data) {
    if (data.button != PointerEventData::InputButton::Left) return;
    // Cleared without checking interactability, so a control disabled during a press does not keep
    // the flag after release.
    m_pointerDown = false;
    refreshState();
}

void Selectable::onSelect(BaseEventData& /*data*/) {
    // select does not touch this flag; it changes when the selection event arrives.
    m_hasSelection = true;
    refreshState();
}

void Selectable::onDeselect(BaseEventData& /*data*/) {
    m_hasSelection = false;
    refreshState();
}

void Selectable::onMove(AxisEventData& data) {
    Selectable* target = findSelectableOn(data.moveDir);
    // An explicit neighbour may be switched off or non-interactable: then the move goes nowhere.
    if (!target || !target->isInteractable()) return;
    // The event is marked used only once a reachable target is known.
    data.use();
    target->select();
}

void Selectable::fields(Fields& f) {
    f("navigation", navigation)("transition", transition)("colors", colors)("targetGraphic", targetGraphic);
    // Reads the control's own flag rather than isInteractable, so a canvas group or inactive
    // object does not leak into the data. Writing goes through setInteractable, which also drops
    // the selection and refreshes the tint.
    f.property("interactable", [this] { return m_interactable; }, [this](bool on) { setInteractable(on); });
}

void Selectable::awake() {
    // Scene data often leaves the target out: the graphic on the same object is the natural one.
    if (!targetGraphic) targetGraphic = getComponent<Graphic>();
}

void Selectable::onEnable() {
    const EventSystem* system = EventSystem::current();
    // onDisable cleared the flag, and the selection may have changed in the meantime, so it is
    // read from the EventSystem again.
    m_hasSelection = system && system->currentSelectedGameObject() == &gameObject();
    refreshState(true);
}

void Selectable::onDisable() {
    m_pointerInside = false;
    m_pointerDown = false;
    m_hasSelection = false;
    // Normal is passed directly because deriving the state could give Disabled for a control that
    // is being switched off. Clearing the flags above keeps an old hover or press from reappearing
    // on the next enable.
    doStateTransition(SelectionState::Normal, true);
}

// Only ColorTint with a live target graphic has an effect here; other transitions leave the
// graphic alone. An instant change uses a fade of zero length.
void Selectable::doStateTransition(SelectionState state, bool instant) {
    Graphic* graphic = targetGraphic.get();
    if (transition != Transition::ColorTint || !graphic) return;
    Color tint = colors.normalColor;
    switch (state) {
    case SelectionState::Normal: break;
    case SelectionState::Highlighted: tint = colors.highlightedColor; break;
    case SelectionState::Pressed: tint = colors.pressedColor; break;
    case SelectionState::Selected: tint = colors.selectedColor; break;
    case SelectionState::Disabled: tint = colors.disabledColor; break;
    }
    graphic->crossFadeColor(tint * colors.colorMultiplier, instant ? 0 : colors.fadeDuration, true, true);
}

void Selectable::refreshState(bool instant) { doStateTransition(currentSelectionState(), instant); }

}  // namespace engine
