/*
 * Keeps a slider and a scroll view in step, and glides the view to a position asked for. Init
 * finds both widgets and adds the listeners, after which a change of one is written to the other
 * with the vertical axis turned round. The centring and value moves end in StartMove, which starts
 * a coroutine that writes the view's position frame by frame.
 */
#include "game/ui/popups/ROOT_ScrollRectPopup.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/data/type_registry.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "game/core/util/Extensions.h"
#include "game/ui/navigation/SelectableObject.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_ScrollRectPopup, Root::ROOT_Popup)

void ROOT_ScrollRectPopup::Init() {
    _scrollRect = getComponentInChildren<engine::ScrollRect>(true);
    _slider = getComponentInChildren<engine::Slider>(true);
    using Self = ROOT_ScrollRectPopup;
    if (engine::Slider* slider = _slider.get()) slider->onValueChanged().addListener<Self>(this, &Self::ChangeScrollPos);
    if (engine::ScrollRect* scroll = _scrollRect.get()) scroll->onValueChanged.addListener<Self>(this, &Self::OnScroll);
}

void ROOT_ScrollRectPopup::OnScroll(engine::Vector2 position) {
    // A view at 0.75 puts the slider at 0.25, and one at its top, 1, puts it at 0.
    if (engine::Slider* slider = _slider.get()) Extensions::SetValue(*slider, 1 - position.y);
}

void ROOT_ScrollRectPopup::ChangeScrollPos(float val) {
    if (engine::ScrollRect* scroll = _scrollRect.get()) scroll->setVerticalNormalizedPosition(1 - val);
}

void ROOT_ScrollRectPopup::PopulateElement(engine::GameObject& element) {
    SelectableObject* selectable = element.getComponent<SelectableObject>();
    // The flag is set only once a selectable object has turned up, so leading elements without one
    // do not use up the start slot.
    if (_firstElement || !selectable) return;
    _firstElement = true;
    OverrideStartSlot(selectable);
}

void ROOT_ScrollRectPopup::ResetScrollRect() {
    engine::ScrollRect* scroll = _scrollRect.get();
    if (!scroll) return;
    scroll->setHorizontalNormalizedPosition(0);
    scroll->setVerticalNormalizedPosition(1);
}

void ROOT_ScrollRectPopup::ChangeScrollRectHorizontalValue(const engine::RectTransform& item) {
    if (!_scrollRect) return;
    // An item near an edge may ask for a position past the end of the content; the clamp keeps the
    // target within 0 to 1.
    StartMove(std::clamp(Extensions::ScrollToHorizontalCeneter(*_scrollRect, item), 0.0f, 1.0f));
}

void ROOT_ScrollRectPopup::ChangeScrollRectVerticalValue(const engine::RectTransform& item) {
    if (!_scrollRect) return;
    StartMove(std::clamp(Extensions::ScrollToVerticalCeneter(*_scrollRect, item), 0.0f, 1.0f));
}

void ROOT_ScrollRectPopup::ChangeScrollRectVerticalValue(float value) { StartMove(value); }

void ROOT_ScrollRectPopup::StartMove(float target) {
    const engine::ScrollRect* scroll = _scrollRect.get();
    if (scroll) startRoutine(MoveRoutine(target, scroll->horizontal, scroll->vertical));
}

engine::Routine ROOT_ScrollRectPopup::MoveRoutine(float target, bool horizontal, bool vertical) {
    engine::Ptr<engine::ScrollRect> scroll = _scrollRect;
    if (!scroll) co_return;
    const double startTime = engine::Time::realtimeSinceStartup();
    const engine::Vector2 start = scroll->normalizedPosition();
    auto place = [&](float fraction) {
        // From a start of 0.2 to a target of 0.8, a fraction of 0.5 gives 0.5. Both axes share the
        // target, but each leaves from its own start.
        if (horizontal) scroll->setHorizontalNormalizedPosition(start.x + (target - start.x) * fraction);
        if (vertical) scroll->setVerticalNormalizedPosition(start.y + (target - start.y) * fraction);
    };
    while (engine::Time::realtimeSinceStartup() - startTime < MOVE_SECONDS) {
        // The view may have gone during the wait for the frame, so the pointer is tested again
        // before use.
        if (!scroll) co_return;
        place(static_cast<float>(std::clamp((engine::Time::realtimeSinceStartup() - startTime) / MOVE_SECONDS, 0.0, 1.0)));
        co_await engine::NextFrame{};
    }
    // The last step in the loop may stop short of a fraction of 1; this lands exactly on the
    // target.
    if (scroll) place(1);
}

}  // namespace Root
