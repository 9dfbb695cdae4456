#pragma once

#include "engine/base/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/ui/popups/ROOT_Popup.h"

namespace engine {
class GameObject;
class RectTransform;
class ScrollRect;
class Slider;
}  // namespace engine

namespace Root {

// A popup around a scroll view, with an optional slider that follows and drives it (the slider's 0 is
// the top) and quick moves that centre an item or reach a value.
class ROOT_ScrollRectPopup : public ROOT_Popup {
public:
    static constexpr double MOVE_SECONDS = 0.1;

    engine::ScrollRect* ScrollRect() const { return _scrollRect.get(); }
    engine::Slider* Slider() const { return _slider.get(); }

    // Finds the scroll view and the slider among the children and links them; the popup base's
    // initialisation does not run.
    void Init() override;
    // The vertical position becomes 1 - val.
    void ChangeScrollPos(float val);
    // Left and top.
    void ResetScrollRect();
    // Centres the item along that axis, over MOVE_SECONDS of real time.
    void ChangeScrollRectHorizontalValue(const engine::RectTransform& item);
    void ChangeScrollRectVerticalValue(const engine::RectTransform& item);
    // Moves every scrolling axis to the value.
    void ChangeScrollRectVerticalValue(float value);

protected:
    // The first element offered that carries a selectable object becomes the view's start slot.
    void PopulateElement(engine::GameObject& element);

private:
    void OnScroll(engine::Vector2 position);
    void StartMove(float target);
    engine::Routine MoveRoutine(float target, bool horizontal, bool vertical);

    engine::Ptr<engine::ScrollRect> _scrollRect;
    engine::Ptr<engine::Slider> _slider;
    bool _firstElement = false;
};

}  // namespace Root
