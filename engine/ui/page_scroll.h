#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/ui/event_handlers.h"

namespace engine {

class Button;
class GameObject;
class RectTransform;

// A horizontal pager: the pages are children of its content, each as wide as the pager, side by side.
// It shows one page at a time and glides between them in real time (a paused game still pages); a
// swipe or its previous and next buttons turn the page.
class PageScroll : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    Ptr<RectTransform> content;
    Ptr<Button> prevButton;
    Ptr<Button> nextButton;
    float glideTime = 0.3f;        // seconds one page change takes
    float swipeThreshold = 0.15f;  // share of the pager's width a swipe must pass to turn the page
    // Distance between page centres; 0 is the pager's width. Wider keeps the pages beside the shown one
    // off the screen, where nothing clicks them.
    float pageSpacing = 0;

    // The page being moved to, as a change starts (also one made at once).
    Event<int> pageChanged;
    // The page the scroll settled on.
    Event<int> pageChangeEnd;
    // The previous (next) button was turned off: the first (last) page is shown.
    Event<> leftButtonsDisabled;
    Event<> rightButtonsDisabled;

    void fields(Fields& f) override;

    int pageCount() const;
    // The page shown, or being moved to during a glide; 0 without pages.
    int currentPage() const { return m_current; }
    bool gliding() const { return m_gliding; }
    GameObject* previousButtonObject() const;

    // Moves to the page (clamped to the pages there are); nothing when it is already there.
    void changePage(int page, bool instant);
    void nextPage() { changePage(m_current + 1, false); }
    void previousPage() { changePage(m_current - 1, false); }
    // The page goes under the content, after the others.
    void addPage(GameObject& page);
    // Destroys every page; the current page stays asked for, so a rebuild shows the same page.
    void removeAllPages();

    void onBeginDrag(PointerEventData& data) override;
    void onDrag(PointerEventData& data) override;
    void onEndDrag(PointerEventData& data) override;

protected:
    // The buttons are wired here: scene data and code set them after the component is made.
    void start() override;
    void update() override;

private:
    float pageWidth() const;
    float pageStep() const { return pageSpacing > 0 ? pageSpacing : pageWidth(); }
    void placePages() const;
    // The content's x that shows the page.
    float offsetOf(int page) const { return -pageStep() * static_cast<float>(page); }
    void setContentX(float x) const;
    float contentX() const;
    void settle();
    void refreshButtons();

    int m_current = 0;
    bool m_gliding = false;
    bool m_dragging = false;
    float m_glideFrom = 0;
    float m_glideElapsed = 0;
    float m_dragStartX = 0;
    float m_dragStartPointer = 0;
    bool m_prevWasOn = true;
    bool m_nextWasOn = true;
};

}  // namespace engine
