/*
 * Moves a scrollbar through a list page by page and hides the popup when its animation ends. A
 * click switches both page buttons off and starts a glide; the glide's end sets the exact target
 * and calls UpdateButtons, which switches on the buttons that still have somewhere to go.
 */
#include "game/ui/popups/ROOT_ScrollableListPopup.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scrollbar.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_ScrollableListPopup, Root::ROOT_Popup)

void ROOT_ScrollableListPopup::fields(engine::Fields& f) {
    ROOT_Popup::fields(f);
    f("scrollbar", scrollbar)("nextButton", nextButton)("prevButton", prevButton)("rowTemplate", rowTemplate)(
        "_scrollPerRow", _scrollPerRow);
}

void ROOT_ScrollableListPopup::Init() {
    ROOT_Popup::Init();
    using Self = ROOT_ScrollableListPopup;
    if (engine::Button* button = nextButton.get()) button->onClick.addListener<Self>(this, &Self::OnNext);
    if (engine::Button* button = prevButton.get()) button->onClick.addListener<Self>(this, &Self::OnPrevious);
}

void ROOT_ScrollableListPopup::Scroll(float targetValue, float speed) {
    // A page glide stopped here does not reach its own UpdateButtons call; the new glide makes
    // that call when it ends.
    stopAllRoutines();
    startRoutine(ScrollRoutine(targetValue, speed));
}

void ROOT_ScrollableListPopup::Page(float rows) {
    // With both buttons off until the glide ends, further clicks cannot start a second glide that
    // fights over the same scrollbar.
    for (engine::Button* button : {nextButton.get(), prevButton.get()}) {
        if (button) button->setInteractable(false);
    }
    if (!scrollbar) return;
    // With 0.05 per row, next moves the value by -4 * 0.05 = -0.2, over 1 / 0.5 = 2 seconds.
    startRoutine(ScrollRoutine(scrollbar->value() + rows * _scrollPerRow, PAGE_SPEED));
}

void ROOT_ScrollableListPopup::OnNext() { Page(-ROWS_PER_PAGE); }

void ROOT_ScrollableListPopup::OnPrevious() { Page(ROWS_PER_PAGE); }

void ROOT_ScrollableListPopup::UpdateButtons() {
    const float value = scrollbar ? scrollbar->value() : 0;
    if (engine::Button* button = nextButton.get()) button->setInteractable(value > 0);
    if (engine::Button* button = prevButton.get()) button->setInteractable(value < 1);
}

engine::Routine ROOT_ScrollableListPopup::ScrollRoutine(float targetValue, float speed) {
    engine::Ptr<engine::Scrollbar> bar = scrollbar;
    if (!bar) co_return;
    const float start = bar->value();
    const double startTime = engine::Time::time();
    const double duration = 1.0 / speed;
    while (engine::Time::time() < startTime + duration) {
        if (!bar) co_return;
        const double fraction = std::clamp((engine::Time::time() - startTime) / duration, 0.0, 1.0);
        bar->setValue(start + (targetValue - start) * static_cast<float>(fraction));
        co_await engine::NextFrame{};
    }
    if (!bar) co_return;
    bar->setValue(targetValue);
    UpdateButtons();
}

void ROOT_ScrollableListPopup::OnAnimationFinish() {
    SetIsOpen(false);
    // A popup with a canvas of its own stays active and only has that canvas switched off; without
    // one the whole object is deactivated.
    if (engine::Canvas* canvas = getComponent<engine::Canvas>()) {
        canvas->setEnabled(false);
        return;
    }
    gameObject().setActive(false);
}

}  // namespace Root
