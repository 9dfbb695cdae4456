/*
 * Shows or hides the selection frame by enabling the Graphic on its own object, and starts hidden;
 * without a Graphic the frame reports itself as not visible.
 */
#include "game/ui/FlyingSelectionFrame.h"

#include "engine/data/type_registry.h"
#include "engine/ui/graphic.h"
#include "game/ui/SelectableObject.h"

namespace Root {

ENGINE_REGISTER(Root, FlyingSelectionFrame, engine::Component)

void FlyingSelectionFrame::awake() { ChangeFrameVisibility(false); }

void FlyingSelectionFrame::Init() { gameObject().setActive(true); }

// Any target, null included, turns the frame on; TurnFrameOff() is the way to hide it.
void FlyingSelectionFrame::SetTarget(SelectableObject* target) {
    _currTarget = target;
    ChangeFrameVisibility(true);
}

void FlyingSelectionFrame::Color(engine::Color color) {
    if (auto* image = getComponent<engine::Graphic>()) image->color = color;
}

bool FlyingSelectionFrame::FrameVisible() const {
    const auto* image = getComponent<engine::Graphic>();
    return image && image->enabled();
}

void FlyingSelectionFrame::ChangeFrameVisibility(bool visible) {
    if (auto* image = getComponent<engine::Graphic>()) image->setEnabled(visible);
}

}  // namespace Root
