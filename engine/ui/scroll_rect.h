#pragma once

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/data/enums.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/ui_event.h"

namespace engine {

class RectTransform;
class Scrollbar;

// A view that shows part of a larger content rectangle through a viewport: dragging, the scroll wheel,
// scrollbars and normalised positions move the content. Headless runs have no inertia drift: released
// content stays where it was let go (an elastic edge still springs back).
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };
    ENGINE_ENUM_MEMBER(MovementType, {"Unrestricted", MovementType::Unrestricted},
                       {"Elastic", MovementType::Elastic}, {"Clamped", MovementType::Clamped})
    enum class ScrollbarVisibility { Permanent, AutoHide, AutoHideAndExpandViewport };
    ENGINE_ENUM_MEMBER(ScrollbarVisibility, {"Permanent", ScrollbarVisibility::Permanent},
                       {"AutoHide", ScrollbarVisibility::AutoHide},
                       {"AutoHideAndExpandViewport", ScrollbarVisibility::AutoHideAndExpandViewport})

    Ptr<RectTransform> content;
    // The visible area; none uses the scroll view's own rectangle.
    Ptr<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    // Seconds an elastic edge takes to spring back.
    float elasticity = 0.1f;
    // Kept as data; headless content never drifts after release.
    bool inertia = true;
    float decelerationRate = 0.135f;
    // Content units per scroll-wheel step.
    float scrollSensitivity = 1;
    // Hidden bars: AutoHideAndExpandViewport hides like AutoHide and leaves the viewport as it is.
    ScrollbarVisibility horizontalScrollbarVisibility = ScrollbarVisibility::Permanent;
    ScrollbarVisibility verticalScrollbarVisibility = ScrollbarVisibility::Permanent;
    // Raised in the frame's late pass when the content, the view or the position changed.
    UIEvent<Vector2> onValueChanged;

    Scrollbar* horizontalScrollbar() const { return m_horizontalScrollbar.get(); }
    void setHorizontalScrollbar(Scrollbar* scrollbar);
    Scrollbar* verticalScrollbar() const { return m_verticalScrollbar.get(); }
    void setVerticalScrollbar(Scrollbar* scrollbar);

    // Content units per second. Between drags an elastic spring-back uses it, and a velocity set here carries
    // the content (with inertia), slowing by decelerationRate per second; a released drag leaves none.
    Vector2 velocity() const { return m_velocity; }
    void setVelocity(Vector2 velocity);
    void stopMovement();
    bool isDragging() const { return m_dragging; }

    // 0 shows the content's left (bottom) edge, 1 its right (top) edge. Content no larger than the view
    // reads 0 or 1 by which side it sticks out of.
    Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void setNormalizedPosition(Vector2 position);
    float horizontalNormalizedPosition() const { return normalizedPositionOn(0); }
    void setHorizontalNormalizedPosition(float position) { setNormalizedPositionOn(0, position); }
    float verticalNormalizedPosition() const { return normalizedPositionOn(1); }
    void setVerticalNormalizedPosition(float position) { setNormalizedPositionOn(1, position); }

    RectTransform& viewRect() const;
    // In the view's local space. The content's bounds grow to at least the view's size, around its pivot.
    Rect viewBounds() const;
    Rect contentBounds() const;

    void onInitializePotentialDrag(PointerEventData& data) override;
    void onBeginDrag(PointerEventData& data) override;
    void onDrag(PointerEventData& data) override;
    void onEndDrag(PointerEventData& data) override;
    void onScroll(PointerEventData& data) override;

    void fields(Fields& fields) override;

protected:
    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override;
    // Runs in the late pass after the content, the view or the position changed (and once after enabling),
    // once layout has placed the content: game classes extend the view here.
    virtual void onPostLayout() {}
    // Moves the content along the enabled axes only.
    void setContentAnchoredPosition(Vector2 position);

private:
    float normalizedPositionOn(int axis) const;
    void setNormalizedPositionOn(int axis, float position);
    // How far the content must move to sit inside the view after moving by delta (zero when unrestricted).
    Vector2 calculateOffset(Vector2 delta) const;
    void springBack(Vector2 offset);
    // Moves the content by the set velocity over the frame and slows it down.
    void carry();
    void updateScrollbars(Vector2 offset);
    void updateScrollbarVisibility();
    void listenTo(Scrollbar* scrollbar, int axis);
    void stopListening(Scrollbar* scrollbar, int axis);
    bool canDrag(const PointerEventData& data) const;
    bool changedSinceLastFrame() const;
    void rememberFrame();

    Ptr<Scrollbar> m_horizontalScrollbar;
    Ptr<Scrollbar> m_verticalScrollbar;
    Vector2 m_velocity;
    bool m_dragging = false;
    bool m_carrying = false;  // the velocity was set from outside and moves the content
    bool m_postLayoutDue = true;
    Vector2 m_pointerStartLocal;
    Vector2 m_contentStartPosition;
    Vector2 m_previousPosition;
    Rect m_previousViewBounds;
    Rect m_previousContentBounds;
};

}  // namespace engine
