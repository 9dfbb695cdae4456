#pragma once

#include "engine/ui/event_data.h"

namespace engine {

// Components receive UI events by implementing these; the event system finds them with component
// queries, so an implementer is also an engine::Component.
class IEventSystemHandler {
public:
    virtual ~IEventSystemHandler() = default;
};

class IPointerEnterHandler : public virtual IEventSystemHandler {
public:
    virtual void onPointerEnter(PointerEventData& data) = 0;
};
class IPointerExitHandler : public virtual IEventSystemHandler {
public:
    virtual void onPointerExit(PointerEventData& data) = 0;
};
class IPointerDownHandler : public virtual IEventSystemHandler {
public:
    virtual void onPointerDown(PointerEventData& data) = 0;
};
class IPointerUpHandler : public virtual IEventSystemHandler {
public:
    virtual void onPointerUp(PointerEventData& data) = 0;
};
class IPointerClickHandler : public virtual IEventSystemHandler {
public:
    virtual void onPointerClick(PointerEventData& data) = 0;
};
class IInitializePotentialDragHandler : public virtual IEventSystemHandler {
public:
    virtual void onInitializePotentialDrag(PointerEventData& data) = 0;
};
class IBeginDragHandler : public virtual IEventSystemHandler {
public:
    virtual void onBeginDrag(PointerEventData& data) = 0;
};
class IDragHandler : public virtual IEventSystemHandler {
public:
    virtual void onDrag(PointerEventData& data) = 0;
};
class IEndDragHandler : public virtual IEventSystemHandler {
public:
    virtual void onEndDrag(PointerEventData& data) = 0;
};
// No component of the game handles drops yet; the input module delivers them to whoever does.
class IDropHandler : public virtual IEventSystemHandler {
public:
    virtual void onDrop(PointerEventData& data) = 0;
};
class IScrollHandler : public virtual IEventSystemHandler {
public:
    virtual void onScroll(PointerEventData& data) = 0;
};
// No component of the game handles it yet; the input module calls it on the selected object each frame.
class IUpdateSelectedHandler : public virtual IEventSystemHandler {
public:
    virtual void onUpdateSelected(BaseEventData& data) = 0;
};
class ISelectHandler : public virtual IEventSystemHandler {
public:
    virtual void onSelect(BaseEventData& data) = 0;
};
class IDeselectHandler : public virtual IEventSystemHandler {
public:
    virtual void onDeselect(BaseEventData& data) = 0;
};
class IMoveHandler : public virtual IEventSystemHandler {
public:
    virtual void onMove(AxisEventData& data) = 0;
};
class ISubmitHandler : public virtual IEventSystemHandler {
public:
    virtual void onSubmit(BaseEventData& data) = 0;
};
class ICancelHandler : public virtual IEventSystemHandler {
public:
    virtual void onCancel(BaseEventData& data) = 0;
};

}  // namespace engine
