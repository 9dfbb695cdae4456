/*
 * Scrolls one row of previews by its forward and rewind buttons and closes it on request. Each
 * update reads the held direction and adds to a timer: a long hold drives the scroll rectangle,
 * while a short press turns one page on release. Closing goes through the viewer, which owns the
 * record of open rows.
 */
#include "game/story/debug/AnimationViewerList.h"

#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/core/debug/IDebugTools.h"
#include "game/core/managers/Managers.h"
#include "game/story/debug/AnimationViewer.h"
#include "game/story/debug/AnimationViewerSlot.h"
#include "game/ui/controls/Button.h"

namespace Root {

ENGINE_REGISTER(Root, AnimationViewerList, engine::Component)

void AnimationViewerList::fields(engine::Fields& f) {
    f("contentTransform", contentTransform)("closeButton", closeButton)("forwardButton", forwardButton);
    f("rewindButton", rewindButton)("actorName", actorName)("skeletonName", skeletonName)("slots", slots);
    f("scrollVelocity", scrollVelocity);
}

void AnimationViewerList::start() {
    _scrollRect = getComponent<engine::ScrollRect>();
    const engine::RectTransform* rectangle = getComponent<engine::RectTransform>();
    // A row 1200 wide gives a page of 12, so a forward tap moves the content by -12.
    _widthInUnits = rectangle ? rectangle->rect().width / 100 : 0;
    if (Button* button = closeButton.get()) {
        button->onClick.addListener<AnimationViewerList>(this, &AnimationViewerList::CloseList);
    }
}

void AnimationViewerList::CloseList() {
    const IDebugTools* tools = Managers::Lookup<IDebugTools>();
    const engine::GameObject* viewerObject = tools ? tools->AnimationViewer() : nullptr;
    if (AnimationViewer* viewer = viewerObject ? viewerObject->getComponent<AnimationViewer>() : nullptr) {
        // The viewer destroys this row in the call, so nothing may use the row's members after it.
        viewer->DestroyViewerList(this);
    }
}

int AnimationViewerList::HeldDirection() const {
    // Forward wins when both buttons are down.
    if (forwardButton && forwardButton->IsDown()) return -1;
    if (rewindButton && rewindButton->IsDown()) return 1;
    return 0;
}

void AnimationViewerList::update() {
    const int direction = HeldDirection();
    if (direction == 0) {
        // A press shorter than the threshold was a tap: one page.
        if (_clickTimer > 0 && _clickTimer < _clickTimerThreshold) TurnPage(_previousDirection);
        _clickTimer = 0;
        return;
    }
    _previousDirection = direction;
    // Unscaled time keeps the timer running while the game is paused behind the viewer.
    _clickTimer += static_cast<float>(engine::Time::unscaledDeltaTime());
    if (_clickTimer >= _clickTimerThreshold && _scrollRect) {
        _scrollRect->setVelocity({direction * scrollVelocity, 0});
    }
}

void AnimationViewerList::TurnPage(int direction) {
    if (engine::Transform* content = contentTransform.get()) {
        content->translate({_widthInUnits * static_cast<float>(direction), 0, 0});
    }
}

}  // namespace Root
