#include "engine/ui/page_scroll.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/core/time.h"
#include "engine/data/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/event_data.h"
#include "engine/ui/rect_transform.h"

namespace engine {

ENGINE_REGISTER(engine, PageScroll, Component);

void PageScroll::fields(Fields& f) {
    Component::fields(f);
    f("content", content)("prevButton", prevButton)("nextButton", nextButton)("glideTime", glideTime)(
        "swipeThreshold", swipeThreshold)("pageSpacing", pageSpacing);
}

void PageScroll::start() {
    if (Button* button = prevButton.get()) button->onClick.addListener(this, &PageScroll::previousPage);
    if (Button* button = nextButton.get()) button->onClick.addListener(this, &PageScroll::nextPage);
    placePages();
    refreshButtons();
}

int PageScroll::pageCount() const {
    const RectTransform* rect = content.get();
    return rect ? rect->gameObject().childCount() : 0;
}

GameObject* PageScroll::previousButtonObject() const {
    const Button* button = prevButton.get();
    return button ? &button->gameObject() : nullptr;
}

void PageScroll::changePage(int page, bool instant) {
    const int target = std::clamp(page, 0, std::max(pageCount() - 1, 0));
    if (target == m_current && !m_gliding && !m_dragging) return;
    const bool changed = target != m_current;
    m_current = target;
    m_dragging = false;
    if (changed) pageChanged.raise(m_current);
    refreshButtons();
    if (instant || glideTime <= 0) {
        setContentX(offsetOf(m_current));
        settle();
        return;
    }
    m_glideFrom = contentX();
    m_glideElapsed = 0;
    m_gliding = true;
}

void PageScroll::addPage(GameObject& page) {
    RectTransform* parent = content.get();
    if (!parent) {
        log::error("PageScroll::addPage: the pager has no content to hold " + page.name() + "; set content.");
        return;
    }
    if (page.parent() != &parent->gameObject()) page.setParent(&parent->gameObject(), false);
    placePages();
    // Pages added after a rebuild land where the asked-for page is.
    setContentX(offsetOf(std::min(m_current, pageCount() - 1)));
    refreshButtons();
}

void PageScroll::removeAllPages() {
    RectTransform* parent = content.get();
    if (!parent) return;
    GameObject& holder = parent->gameObject();
    while (holder.childCount() > 0) destroy(*holder.child(holder.childCount() - 1));
    m_gliding = false;
    m_dragging = false;
    refreshButtons();
}

void PageScroll::onBeginDrag(PointerEventData& data) {
    if (pageCount() < 2) return;
    m_dragging = true;
    m_gliding = false;
    m_dragStartX = contentX();
    m_dragStartPointer = data.position.x;
}

void PageScroll::onDrag(PointerEventData& data) {
    if (!m_dragging) return;
    const float lowest = offsetOf(pageCount() - 1);
    setContentX(std::clamp(m_dragStartX + data.position.x - m_dragStartPointer, lowest, 0.0f));
}

void PageScroll::onEndDrag(PointerEventData& data) {
    if (!m_dragging) return;
    const float moved = data.position.x - m_dragStartPointer;
    const float width = pageWidth();
    int target = m_current;
    if (width > 0 && std::abs(moved) > swipeThreshold * width) target += moved < 0 ? 1 : -1;
    changePage(target, false);
}

void PageScroll::update() {
    if (!m_gliding) return;
    m_glideElapsed += static_cast<float>(Time::unscaledDeltaTime());
    const float t = std::min(m_glideElapsed / glideTime, 1.0f);
    const float eased = 1 - (1 - t) * (1 - t);
    setContentX(m_glideFrom + (offsetOf(m_current) - m_glideFrom) * eased);
    if (t >= 1) settle();
}

float PageScroll::pageWidth() const {
    const RectTransform* own = rectTransformOf(*this);
    return own ? own->width() : 0;
}

void PageScroll::placePages() const {
    const RectTransform* parent = content.get();
    if (!parent) return;
    const float step = pageStep();
    const GameObject& holder = parent->gameObject();
    for (int i = 0; i < holder.childCount(); ++i) {
        RectTransform* page = rectTransformOf(*holder.child(i));
        if (!page) continue;
        page->setAnchorMin({0.5f, 0.5f});
        page->setAnchorMax({0.5f, 0.5f});
        page->setPivot({0.5f, 0.5f});
        page->setAnchoredPosition({step * static_cast<float>(i), 0});
    }
}

void PageScroll::setContentX(float x) const {
    if (RectTransform* rect = content.get()) rect->setAnchoredPosition({x, rect->anchoredPosition().y});
}

float PageScroll::contentX() const {
    const RectTransform* rect = content.get();
    return rect ? rect->anchoredPosition().x : 0;
}

void PageScroll::settle() {
    m_gliding = false;
    pageChangeEnd.raise(m_current);
}

void PageScroll::refreshButtons() {
    const bool prevOn = m_current > 0;
    const bool nextOn = m_current < pageCount() - 1;
    if (Button* button = prevButton.get()) button->setInteractable(prevOn);
    if (Button* button = nextButton.get()) button->setInteractable(nextOn);
    if (m_prevWasOn && !prevOn) leftButtonsDisabled.raise();
    if (m_nextWasOn && !nextOn) rightButtonsDisabled.raise();
    m_prevWasOn = prevOn;
    m_nextWasOn = nextOn;
}

}  // namespace engine
