#pragma once

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/ui/popups/ROOT_Popup.h"

namespace engine {
class Button;
class GameObject;
class Scrollbar;
}  // namespace engine

namespace Root {

// A paged list: the next and previous buttons glide a vertical scrollbar (1 the top, 0 the bottom)
// four rows at a time; kinds fill the rows from the row template.
class ROOT_ScrollableListPopup : public ROOT_Popup {
public:
    static constexpr float ROWS_PER_PAGE = 4;
    static constexpr float PAGE_SPEED = 0.5f;

    engine::Ptr<engine::Scrollbar> scrollbar;
    engine::Ptr<engine::Button> nextButton;
    engine::Ptr<engine::Button> prevButton;
    engine::Ptr<engine::GameObject> rowTemplate;

    void fields(engine::Fields& f) override;

    void Init() override;
    // Replaces any running glide: from the present value to the target over 1 / speed game seconds.
    void Scroll(float targetValue, float speed);
    void OnNext();
    void OnPrevious();
    // Next while the list is not at the bottom, previous while not at the top.
    virtual void UpdateButtons();
    // Closed and hidden without the popup-hidden event.
    void OnAnimationFinish() override;

protected:
    float _scrollPerRow = 0;

private:
    void Page(float rows);
    engine::Routine ScrollRoutine(float targetValue, float speed);
};

}  // namespace Root
