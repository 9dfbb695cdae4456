#pragma once

#include "engine/core/object.h"
#include "game/ui/navigation/SelectableObject.h"

namespace engine {
class Scrollbar;
}

namespace Root {

// The controller cursor's hold on a scroll bar: the stick along the bar scrolls it for as long as it is
// held.
class SelectableScrollRect : public SelectableObject {
public:
    float scrollSpeed = 0.1f;  // bar value per second

    void fields(engine::Fields& f) override;

    // Towards the bar's end raises its value, towards its start lowers it; other directions are not taken.
    bool TryHandleDirection(AxisDirection direction, AxisDirection previousDirection,
                            ActionButtonEventType eventType) override;

protected:
    void awake() override;

private:
    engine::Ptr<engine::Scrollbar> _scrollRect;
};

}  // namespace Root
