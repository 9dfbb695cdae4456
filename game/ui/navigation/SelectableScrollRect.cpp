#include "game/ui/navigation/SelectableScrollRect.h"

#include "engine/core/time.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/ui/scrollbar.h"

namespace Root {

ENGINE_REGISTER(Root, SelectableScrollRect, SelectableObject)

namespace {

// +1 towards the bar's end, -1 towards its start, 0 across it.
int Sense(engine::SlideDirection bar, AxisDirection direction) {
    using D = engine::SlideDirection;
    const auto along = [direction](AxisDirection towardsEnd, AxisDirection towardsStart) {
        return direction == towardsEnd ? 1 : direction == towardsStart ? -1 : 0;
    };
    switch (bar) {
        case D::LeftToRight: return along(AxisDirection::E, AxisDirection::W);
        case D::RightToLeft: return along(AxisDirection::W, AxisDirection::E);
        case D::BottomToTop: return along(AxisDirection::N, AxisDirection::S);
        case D::TopToBottom: return along(AxisDirection::S, AxisDirection::N);
    }
    return 0;
}

}  // namespace

void SelectableScrollRect::awake() {
    SelectableObject::awake();
    if (!_scrollRect) _scrollRect = getComponent<engine::Scrollbar>();
}

void SelectableScrollRect::fields(engine::Fields& f) {
    SelectableObject::fields(f);
    f("scrollSpeed", scrollSpeed)("_scrollRect", _scrollRect);
}

bool SelectableScrollRect::TryHandleDirection(AxisDirection direction, AxisDirection /*previousDirection*/,
                                              ActionButtonEventType /*eventType*/) {
    engine::Scrollbar* bar = _scrollRect.get();
    const int sense = bar ? Sense(bar->direction(), direction) : 0;
    if (sense == 0) return false;
    bar->setValue(bar->value() + sense * scrollSpeed * static_cast<float>(engine::Time::unscaledDeltaTime()));
    return true;
}

}  // namespace Root
