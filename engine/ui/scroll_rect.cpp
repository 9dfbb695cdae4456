/*
 * Scrolls a content rectangle behind a view rectangle by changing the content's anchored position.
 * Pointer handlers move the content at once, while lateUpdate carries it along at its velocity,
 * springs it back from an edge and then updates scrollbars and listeners. Bounds are measured in
 * the view's local space, and calculateOffset gives the correction that returns the content to its
 * limits, which dragging, wheel, carrying and spring all use. The previous-frame values serve both
 * to detect changes and to measure drag velocity, so they are stored only after both uses.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/ptr_field.h"
#include "engine/core/time.h"
#include "engine/data/type_registry.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/slide_direction.h"
#include "engine/ui/ui_detail.h"

namespace engine {

ENGINE_REGISTER(engine, ScrollRect, Component);

namespace {

using detail::along;
using detail::setAlong;

// Offsets below this are rounding, not a gap.
constexpr float kSlack = 0.001f;

// How far a drag beyond the edge shows: less and less of the over-stretch as it grows.
float rubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    const float damped = (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize;
    return overStretching < 0 ? -damped : damped;
}

}  // namespace

RectTransform& ScrollRect::viewRect() const {
    if (RectTransform* view = viewport.get()) return *view;
    return detail::rectOf(*this);
}

Rect ScrollRect::viewBounds() const { return viewRect().rect(); }

// Takes the box around the content's four world corners in view space, so a rotated or scaled
// content is covered too. Without content the view itself is returned, which leaves nothing to
// scroll.
Rect ScrollRect::contentBounds() const {
    const Rect view = viewBounds();
    RectTransform* box = content.get();
    if (!box) return view;
    const RectTransform& space = viewRect();
    Vector2 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 max{-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max()};
    for (const Vector3& corner : box->worldCorners()) {
        const Vector3 local = space.inverseTransformPoint(corner);
        min = {std::min(min.x, local.x), std::min(min.y, local.y)};
        max = {std::max(max.x, local.x), std::max(max.y, local.y)};
    }
    // Content smaller than the view fills it, placed by its pivot, so it never counts as scrolled.
    Vector2 size = max - min;
    Vector2 center = (min + max) * 0.5f;
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = along(view.size(), axis) - along(size, axis);
        if (excess <= 0) continue;
        // Keeps the content's edge at its pivot in place while it grows: content 40 tall in a view
        // of 100 with pivot y 1 has an excess of 60, so the center drops by 30 and the top edge
        // stays where it was.
        setAlong(center, axis, along(center, axis) - excess * (along(box->pivot(), axis) - 0.5f));
        setAlong(size, axis, along(view.size(), axis));
    }
    return Rect::fromMinMax(center - size * 0.5f, center + size * 0.5f);
}

// 0 shows the left or bottom end of the content, 1 the right or top end. Content of 300 in a view
// of 100 hides 200; if it begins 50 before the view, the position is 50 / 200 = 0.25.
float ScrollRect::normalizedPositionOn(int axis) const {
    const Rect view = viewBounds();
    const Rect bounds = contentBounds();
    const float hidden = along(bounds.size(), axis) - along(view.size(), axis);
    // With nothing hidden there is no length to divide by, so the answer is one end or the other.
    if (hidden <= kSlack) return along(view.min(), axis) > along(bounds.min(), axis) ? 1.0f : 0.0f;
    return (along(view.min(), axis) - along(bounds.min(), axis)) / hidden;
}

// Moves the content by the difference between its wanted and its present lower edge. Hiding 200
// and beginning 50 before the view, a position of 0.5 wants it to begin 100 before, a move of -50.
// The position isn't clamped, so values outside 0 to 1 place the content past an edge.
void ScrollRect::setNormalizedPositionOn(int axis, float position) {
    RectTransform* box = content.get();
    if (!box || std::isnan(position)) return;
    const Rect view = viewBounds();
    const Rect bounds = contentBounds();
    const float hidden = along(bounds.size(), axis) - along(view.size(), axis);
    const float wantedMin = along(view.min(), axis) - position * hidden;
    Vector2 anchored = box->anchoredPosition();
    const float target = along(anchored, axis) + wantedMin - along(bounds.min(), axis);
    // Tiny differences are dropped, so a scrollbar handing back the value it was just given
    // doesn't disturb the content or its velocity.
    if (std::abs(along(anchored, axis) - target) <= 0.01f) return;
    setAlong(anchored, axis, target);
    box->setAnchoredPosition(anchored);
    setAlong(m_velocity, axis, 0);
}

void ScrollRect::setNormalizedPosition(Vector2 position) {
    setNormalizedPositionOn(0, position.x);
    setNormalizedPositionOn(1, position.y);
}

// Axes that may not scroll keep their present coordinate here, so callers can compute both without
// checking.
void ScrollRect::setContentAnchoredPosition(Vector2 position) {
    RectTransform* box = content.get();
    if (!box) return;
    const Vector2 current = box->anchoredPosition();
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position == current) return;
    box->setAnchoredPosition(position);
}

// delta is a move not yet made; the result is what to add to it so that no gap shows. For a view
// from 0 to 100 and content that would span 10 to 310, x gets -10. It is zero for unrestricted
// movement and on axes that don't scroll.
Vector2 ScrollRect::calculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted || !content) return offset;
    const Rect view = viewBounds();
    const Rect bounds = contentBounds();
    const Vector2 min = bounds.min() + delta;
    const Vector2 max = bounds.max() + delta;
    if (horizontal) {
        const float minOffset = view.min().x - min.x;
        const float maxOffset = view.max().x - max.x;
        if (minOffset < -kSlack) offset.x = minOffset;
        else if (maxOffset > kSlack) offset.x = maxOffset;
    }
    // Vertically the top edge wins, so short content sticks to the top.
    if (vertical) {
        const float minOffset = view.min().y - min.y;
        const float maxOffset = view.max().y - max.y;
        if (maxOffset > kSlack) offset.y = maxOffset;
        else if (minOffset < -kSlack) offset.y = minOffset;
    }
    return offset;
}

// offset is the correction still needed, as calculateOffset returns it. Content must be set, which
// lateUpdate has checked. An axis without a correction, or any axis in a mode other than elastic,
// only loses its velocity.
void ScrollRect::springBack(Vector2 offset) {
    const float dt = static_cast<float>(Time::unscaledDeltaTime());
    Vector2 position = content->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        const float correction = along(offset, axis);
        if (movementType != MovementType::Elastic || correction == 0) {
            setAlong(m_velocity, axis, 0);
            continue;
        }
        float speed = along(m_velocity, axis);
        const float start = along(position, axis);
        // speed is read and updated by the call, so the spring starts from the velocity the
        // content already has. The lower limit keeps the smoothing time above zero.
        float next = mathf::smoothDamp(start, start + correction, speed, std::max(elasticity, 0.0001f), dt);
        if (std::abs(speed) < 1) speed = 0;
        // Close enough: land on the edge instead of creeping towards it for ever.
        if (std::abs(start + correction - next) < kSlack || speed == 0) next = start + correction;
        setAlong(position, axis, next);
        setAlong(m_velocity, axis, speed);
    }
    if (movementType == MovementType::Clamped) position += calculateOffset(position - content->anchoredPosition());
    setContentAnchoredPosition(position);
}

void ScrollRect::setVelocity(Vector2 velocity) {
    m_velocity = velocity;
    // Carrying needs inertia and a velocity other than zero, and never starts during a drag, when
    // the pointer decides the position.
    m_carrying = inertia && !m_dragging && velocity != Vector2::zero();
}

void ScrollRect::stopMovement() {
    m_velocity = Vector2::zero();
    m_carrying = false;
}

void ScrollRect::carry() {
    const float dt = static_cast<float>(Time::unscaledDeltaTime());
    Vector2 position = content->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        const bool enabled = axis == 0 ? horizontal : vertical;
        if (!enabled) setAlong(m_velocity, axis, 0);
        setAlong(position, axis, along(position, axis) + along(m_velocity, axis) * dt);
    }
    // The planned move is corrected before it is applied, so clamped content never shows a gap,
    // not even for one frame.
    if (movementType == MovementType::Clamped) position += calculateOffset(position - content->anchoredPosition());
    setContentAnchoredPosition(position);
    // The rate is the share of velocity left after one second: at 0.25, a velocity of 100 falls to
    // 50 after half a second and 25 after a whole one. Raising it to dt makes this independent of
    // the frame rate.
    m_velocity = m_velocity * std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), dt);
    if (std::abs(m_velocity.x) < 1 && std::abs(m_velocity.y) < 1) stopMovement();
}

// The order matters: carrying moves the content first, so the offset taken next sees the new
// position and can hand over to the spring in the same frame.
void ScrollRect::lateUpdate() {
    if (!content) return;
    if (m_carrying && !m_dragging) carry();
    const Vector2 offset = calculateOffset(Vector2::zero());
    // Past an elastic edge the spring takes over from a carried velocity.
    if (offset != Vector2::zero()) m_carrying = false;
    if (!m_dragging && !m_carrying && (offset != Vector2::zero() || m_velocity != Vector2::zero())) springBack(offset);
    if (m_dragging) {
        const float dt = static_cast<float>(Time::unscaledDeltaTime());
        // A frame without elapsed time has no speed to measure and would divide by zero.
        if (dt > 0) {
            const Vector2 moved = (content->anchoredPosition() - m_previousPosition) / dt;
            // Blends the newest speed into the old one, so a single jerky frame counts only in
            // part: at a dt of 0.02 its weight is 0.2. This compares with the position of the last
            // remembered frame and so must run before rememberFrame.
            m_velocity = inertia ? lerp(m_velocity, moved, dt * 10) : Vector2::zero();
        }
    }
    if (changedSinceLastFrame() || m_postLayoutDue) {
        updateScrollbars(calculateOffset(Vector2::zero()));
        onValueChanged.invoke(normalizedPosition());
        // Stored after the listeners have run, so a move one of them makes isn't reported as
        // another change in the next frame.
        rememberFrame();
        // Cleared before onPostLayout, so a new request made in there survives until the next
        // frame.
        m_postLayoutDue = false;
        onPostLayout();
    }
    updateScrollbarVisibility();
}

// The bounds are compared as well as the position, since resizing the view or the content changes
// the scrollbars without any scrolling.
bool ScrollRect::changedSinceLastFrame() const {
    return !(content->anchoredPosition() == m_previousPosition) || !(viewBounds() == m_previousViewBounds) ||
           !(contentBounds() == m_previousContentBounds);
}

void ScrollRect::rememberFrame() {
    m_previousPosition = content->anchoredPosition();
    m_previousViewBounds = viewBounds();
    m_previousContentBounds = contentBounds();
}

void ScrollRect::updateScrollbars(Vector2 offset) {
    const Rect view = viewBounds();
    const Rect bounds = contentBounds();
    Scrollbar* bars[2] = {m_horizontalScrollbar.get(), m_verticalScrollbar.get()};
    for (int axis = 0; axis < 2; ++axis) {
        Scrollbar* bar = bars[axis];
        if (!bar) continue;
        const float contentSize = along(bounds.size(), axis);
        // Content pulled past its edge makes the handle shrink: a view of 100, content of 400 and
        // an offset of 20 give 80 / 400 = 0.2 instead of 0.25.
        const float shown = along(view.size(), axis) - std::abs(along(offset, axis));
        bar->setSize(contentSize > 0 ? mathf::clamp01(shown / contentSize) : 1);
        bar->setValue(normalizedPositionOn(axis));
    }
}

void ScrollRect::updateScrollbarVisibility() {
    const Rect view = viewBounds();
    const Rect bounds = contentBounds();
    const Scrollbar* bars[2] = {m_horizontalScrollbar.get(), m_verticalScrollbar.get()};
    const ScrollbarVisibility modes[2] = {horizontalScrollbarVisibility, verticalScrollbarVisibility};
    for (int axis = 0; axis < 2; ++axis) {
        if (!bars[axis] || modes[axis] == ScrollbarVisibility::Permanent) continue;
        // Content bounds are never smaller than the view, so the small margin keeps rounding from
        // showing a bar for content that just fits.
        const bool needed = along(bounds.size(), axis) > along(view.size(), axis) + 0.01f;
        GameObject& object = bars[axis]->gameObject();
        if (object.activeSelf() != needed) object.setActive(needed);
    }
}

// Does nothing while the component is disabled; a scrollbar assigned then is subscribed by
// onEnable.
void ScrollRect::listenTo(Scrollbar* scrollbar, int axis) {
    if (!scrollbar || !isActiveAndEnabled()) return;
    if (axis == 0) scrollbar->onValueChanged.addListener(this, &ScrollRect::setHorizontalNormalizedPosition);
    else scrollbar->onValueChanged.addListener(this, &ScrollRect::setVerticalNormalizedPosition);
}

void ScrollRect::stopListening(Scrollbar* scrollbar, int axis) {
    if (!scrollbar) return;
    if (axis == 0) scrollbar->onValueChanged.removeListener(this, &ScrollRect::setHorizontalNormalizedPosition);
    else scrollbar->onValueChanged.removeListener(this, &ScrollRect::setVerticalNormalizedPosition);
}

void ScrollRect::setHorizontalScrollbar(Scrollbar* scrollbar) {
    // The old scrollbar must be released before the member is overwritten, or it would go on
    // moving the content.
    stopListening(m_horizontalScrollbar.get(), 0);
    m_horizontalScrollbar = scrollbar;
    listenTo(scrollbar, 0);
    // Makes the next lateUpdate set the new bar's size and value even if nothing has moved.
    m_postLayoutDue = true;
}

void ScrollRect::setVerticalScrollbar(Scrollbar* scrollbar) {
    stopListening(m_verticalScrollbar.get(), 1);
    m_verticalScrollbar = scrollbar;
    listenTo(scrollbar, 1);
    m_postLayoutDue = true;
}

void ScrollRect::onEnable() {
    listenTo(m_horizontalScrollbar.get(), 0);
    listenTo(m_verticalScrollbar.get(), 1);
    m_postLayoutDue = true;
}

void ScrollRect::onDisable() {
    stopListening(m_horizontalScrollbar.get(), 0);
    stopListening(m_verticalScrollbar.get(), 1);
    m_dragging = false;
    stopMovement();
}

bool ScrollRect::canDrag(const PointerEventData& data) const {
    return isActiveAndEnabled() && content && data.button == PointerEventData::InputButton::Left;
}

// Halts carried content before a drag begins, so it is taken hold of where it stands.
void ScrollRect::onInitializePotentialDrag(PointerEventData& data) {
    if (data.button != PointerEventData::InputButton::Left) return;
    stopMovement();
}

void ScrollRect::onBeginDrag(PointerEventData& data) {
    if (!canDrag(data)) return;
    // The pointer is converted into the view's space, which stays still while the content moves.
    // If no point on the view's plane is found, no drag starts.
    const auto local = detail::screenToLocal(viewRect(), data.position, detail::eventCameraFor(*this));
    if (!local) return;
    m_pointerStartLocal = *local;
    m_contentStartPosition = content->anchoredPosition();
    m_dragging = true;
    m_carrying = false;
}

void ScrollRect::onDrag(PointerEventData& data) {
    if (!m_dragging || !canDrag(data)) return;
    const auto local = detail::screenToLocal(viewRect(), data.position, detail::eventCameraFor(*this));
    if (!local) return;
    // Computed from the start of the drag rather than from the last event, so rounding doesn't add
    // up and the content returns exactly with the pointer.
    Vector2 position = m_contentStartPosition + (*local - m_pointerStartLocal);
    const Vector2 offset = calculateOffset(position - content->anchoredPosition());
    // First brings the content back to the edge; elastic movement then lets a damped part of the
    // over-stretch show again. 100 too far in a view of 200 is taken back in full and about 43 is
    // given out again.
    position += offset;
    if (movementType == MovementType::Elastic) {
        const Rect view = viewBounds();
        for (int axis = 0; axis < 2; ++axis) {
            const float over = along(offset, axis);
            if (over != 0) setAlong(position, axis, along(position, axis) - rubberDelta(over, along(view.size(), axis)));
        }
    }
    setContentAnchoredPosition(position);
}

void ScrollRect::onEndDrag(PointerEventData& data) {
    if (data.button != PointerEventData::InputButton::Left) return;
    m_dragging = false;
}

void ScrollRect::onScroll(PointerEventData& data) {
    if (!isActiveAndEnabled() || !content) return;
    Vector2 delta = data.scrollDelta;
    // A wheel turned up shows what lies above: the content moves down.
    delta.y = -delta.y;
    if (vertical && !horizontal) {
        // With one scrolling axis the stronger wheel direction drives it: in a vertical list a
        // delta of (3, 1) becomes y = 3, so a sideways wheel works too.
        if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    Vector2 position = content->anchoredPosition() + delta * scrollSensitivity;
    // Only clamped movement is corrected here. Elastic content may pass the edge and is pulled
    // back by lateUpdate.
    if (movementType == MovementType::Clamped) position += calculateOffset(position - content->anchoredPosition());
    setContentAnchoredPosition(position);
}

void ScrollRect::fields(Fields& fields) {
    fields("content", content)("horizontal", horizontal)("vertical", vertical)("movementType", movementType);
    fields("elasticity", elasticity)("inertia", inertia)("decelerationRate", decelerationRate);
    fields("scrollSensitivity", scrollSensitivity)("viewport", viewport);
    // The scrollbars are read through their setters, because storing the pointer alone would leave
    // the listeners on the old bar. The other fields can be written directly.
    fields.property("horizontalScrollbar", [this] { return m_horizontalScrollbar; },
                    [this](Ptr<Scrollbar> bar) { setHorizontalScrollbar(bar.get()); });
    fields.property("verticalScrollbar", [this] { return m_verticalScrollbar; },
                    [this](Ptr<Scrollbar> bar) { setVerticalScrollbar(bar.get()); });
    fields("horizontalScrollbarVisibility", horizontalScrollbarVisibility);
    fields("verticalScrollbarVisibility", verticalScrollbarVisibility)("onValueChanged", onValueChanged);
}

}  // namespace engine
