#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/instances.h"
#include "engine/core/object.h"
#include "engine/data/enums.h"
#include "engine/data/reflected.h"
#include "engine/ui/event_handlers.h"

namespace engine {

class Graphic;
class Selectable;

// Where a move from a selectable goes. Automatic, Horizontal and Vertical pick the nearest interactable
// selectable in the move's direction; Explicit follows the four references.
struct Navigation : Reflected {
    enum class Mode { None, Horizontal, Vertical, Automatic, Explicit };
    ENGINE_ENUM_MEMBER(Mode, {"None", Mode::None}, {"Horizontal", Mode::Horizontal}, {"Vertical", Mode::Vertical},
                       {"Automatic", Mode::Automatic}, {"Explicit", Mode::Explicit})

    Mode mode = Mode::Automatic;
    bool wrapAround = false;
    Ptr<Selectable> selectOnUp;
    Ptr<Selectable> selectOnDown;
    Ptr<Selectable> selectOnLeft;
    Ptr<Selectable> selectOnRight;

    void fields(Fields& fields) override;
};

// The target graphic's colour in each state, times the multiplier.
struct ColorBlock : Reflected {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.9608f, 0.9608f, 0.9608f, 1};
    Color pressedColor{0.7843f, 0.7843f, 0.7843f, 1};
    Color selectedColor{0.9608f, 0.9608f, 0.9608f, 1};
    Color disabledColor{0.7843f, 0.7843f, 0.7843f, 0.502f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;

    void fields(Fields& fields) override;
};

// A control the pointer and navigation can reach: interactable flag (with the canvas groups above it),
// visual state, and its neighbours for navigation.
class Selectable : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IMoveHandler {
public:
    enum class Transition { None, ColorTint, SpriteSwap, Animation };
    ENGINE_ENUM_MEMBER(Transition, {"None", Transition::None}, {"ColorTint", Transition::ColorTint},
                       {"SpriteSwap", Transition::SpriteSwap}, {"Animation", Transition::Animation})
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    Navigation navigation;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    Ptr<Graphic> targetGraphic;

    bool interactable() const { return m_interactable; }
    void setInteractable(bool interactable);
    // Interactable, active and enabled, and allowed by the canvas groups above.
    bool isInteractable() const;

    SelectionState currentSelectionState() const;
    // Held down by a pointer that is still over it.
    bool isPressed() const;
    bool isHighlighted() const;

    // Where a move goes: the explicit neighbour, or the best one in that direction (rotated with the object)
    // when the mode allows moves on its axis; none for MoveDirection::None.
    Selectable* findSelectableOn(MoveDirection direction) const;
    Selectable* findSelectableOnLeft() const { return findSelectableOn(MoveDirection::Left); }
    Selectable* findSelectableOnRight() const { return findSelectableOn(MoveDirection::Right); }
    Selectable* findSelectableOnUp() const { return findSelectableOn(MoveDirection::Up); }
    Selectable* findSelectableOnDown() const { return findSelectableOn(MoveDirection::Down); }
    // The best interactable selectable in that world direction (automatic navigation).
    Selectable* findSelectable(Vector3 direction) const;

    // Makes this the event system's selection.
    virtual void select();

    // Hover notices for game code.
    Event<> hoverEntered;
    Event<> hoverExited;

    // Enabled selectables on active objects, in the order they were enabled.
    static std::vector<Selectable*> allSelectables();

    void onPointerEnter(PointerEventData& data) override;
    void onPointerExit(PointerEventData& data) override;
    void onPointerDown(PointerEventData& data) override;
    void onPointerUp(PointerEventData& data) override;
    void onSelect(BaseEventData& data) override;
    void onDeselect(BaseEventData& data) override;
    void onMove(AxisEventData& data) override;

    void fields(Fields& fields) override;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    // Applies the state's colour to the target graphic; subclasses may add their own visuals.
    virtual void doStateTransition(SelectionState state, bool instant);
    void refreshState(bool instant = false);

private:
    bool m_interactable = true;
    bool m_pointerInside = false;
    bool m_pointerDown = false;
    bool m_hasSelection = false;
    detail::ListedWhileEnabled<Selectable> m_listed{*this};
};

}  // namespace engine
