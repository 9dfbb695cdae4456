/*
 * Moves a scroll list's content so that a target child comes to rest at centerPosition. Init must
 * run before update does anything; it finds the content and the first target. While no glide runs,
 * update keeps the target on the nearest child and starts a glide once the list is slow enough and
 * not being dragged. During a glide, each frame moves the content part of the way, until the
 * target is close enough to be set exactly in place. Positions are compared in world x throughout.
 */
#include "game/ui/controls/UI_LoopingScrollSnap.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/endless_scroll_list.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

namespace Root {

ENGINE_REGISTER(Root, UI_LoopingScrollSnap, engine::Component)

namespace {

float WorldX(const engine::GameObject& object) { return object.transform().position().x; }

void SetWorldX(engine::GameObject& object, float x) {
    engine::Vector3 position = object.transform().position();
    position.x = x;
    object.transform().setPosition(position);
}

// The button's code-added listeners replaced by the handler.
void Wire(const engine::Ptr<engine::GameObject>& object, UI_LoopingScrollSnap& snap, void (UI_LoopingScrollSnap::*handler)()) {
    engine::Button* button = object ? object->getComponent<engine::Button>() : nullptr;
    if (!button) return;
    // Clearing first means a second Init doesn't make one click move two screens.
    button->onClick.removeAllListeners();
    button->onClick.addListener<UI_LoopingScrollSnap>(&snap, handler);
}

}  // namespace

void UI_LoopingScrollSnap::fields(engine::Fields& f) {
    f("prevButton", prevButton)("nextButton", nextButton)("InitByUser", InitByUser)("_center", _center)(
        "centerPosition", centerPosition)("velocityToSnap", velocityToSnap);
}

engine::Button* UI_LoopingScrollSnap::NextButton() const {
    return nextButton ? nextButton->getComponent<engine::Button>() : nullptr;
}

engine::GameObject* UI_LoopingScrollSnap::Content() const { return _content ? &_content->gameObject() : nullptr; }

void UI_LoopingScrollSnap::awake() {
    // With InitByUser set, update stays idle until the owner calls Init.
    if (!InitByUser) Init();
}

float UI_LoopingScrollSnap::DistanceToCentre(const engine::GameObject& child) const {
    return std::fabs(WorldX(child) - centerPosition);
}

void UI_LoopingScrollSnap::Init() {
    _initialized = true;
    // Without a centre object, centerPosition keeps the value it was given.
    if (const engine::GameObject* centre = _center.get()) centerPosition = WorldX(*centre);
    engine::ScrollRect* scroll = getComponent<engine::ScrollRect>();
    // Both components are needed; otherwise there is no content, and the methods that move it or
    // search it do nothing.
    if (getComponent<engine::EndlessScrollList>() && scroll) {
        _scrollRect = scroll;
        _content = scroll->content;
        FollowNearestChild();
    }
    Wire(nextButton, *this, &UI_LoopingScrollSnap::NextScreen);
    Wire(prevButton, *this, &UI_LoopingScrollSnap::PreviousScreen);
}

void UI_LoopingScrollSnap::FollowNearestChild() {
    const engine::GameObject* content = Content();
    if (!content) return;
    for (int i = 0; i < content->childCount(); ++i) {
        engine::GameObject* child = content->child(i);
        // The target is replaced only by a strictly nearer child, so two equally near children
        // don't take turns as the target.
        if (!_targetChild || DistanceToCentre(*child) < DistanceToCentre(*_targetChild)) _targetChild = child;
    }
}

// Sets the target and starts the glide at once, whatever the list's speed.
void UI_LoopingScrollSnap::SetScreen(engine::GameObject* child) {
    _targetChild = child;
    _isLerping = true;
}

void UI_LoopingScrollSnap::TakeNeighbour(int offset) {
    const engine::GameObject* content = Content();
    if (!content || !_targetChild) return;
    const int index = _targetChild->siblingIndex() + offset;
    // Stepping doesn't wrap: past the first or last child the target stays as it is.
    if (index < 0 || index >= content->childCount()) return;
    _targetChild = content->child(index);
}

void UI_LoopingScrollSnap::NextScreen() { TakeNeighbour(1); }

void UI_LoopingScrollSnap::PreviousScreen() { TakeNeighbour(-1); }

void UI_LoopingScrollSnap::OnCenterChildChanged() {
    if (CenterChildChanged) CenterChildChanged();
}

void UI_LoopingScrollSnap::onBeginDrag(engine::PointerEventData&) {
    _beingDragged = true;
    // Stops the glide so it doesn't pull against the pointer; update starts another only after the
    // drag ends.
    _isLerping = false;
}

void UI_LoopingScrollSnap::onEndDrag(engine::PointerEventData&) { _beingDragged = false; }

void UI_LoopingScrollSnap::StepTowardsTarget() {
    engine::GameObject* content = Content();
    if (!content) return;
    // Moving the content carries the child along. With the centre at 0, a child at 100 moves to
    // 80, then 64, so the glide slows as it nears the centre.
    SetWorldX(*content, WorldX(*content) - STEP_FRACTION * (WorldX(*_targetChild) - centerPosition));
}

void UI_LoopingScrollSnap::FinishSnap() {
    if (engine::GameObject* content = Content()) {
        // Takes the whole remaining distance, which leaves the target exactly on the centre.
        SetWorldX(*content, WorldX(*content) - (WorldX(*_targetChild) - centerPosition));
    }
    _isLerping = false;
}

// Brings content that has drifted far back to 0, where floats are finer, without any visible move.
void UI_LoopingScrollSnap::FixFarOut() {
    engine::GameObject* content = Content();
    if (!content) return;
    const float offset = WorldX(*content);
    if (std::fabs(offset) <= FAR_OUT) return;
    for (int i = 0; i < content->childCount(); ++i) {
        engine::GameObject& child = *content->child(i);
        // Children follow their parent, so they are moved ahead by the amount the content is about
        // to lose. With the content at 12000, a child at 12100 goes to 24100 and returns to 12100
        // when the content is set to 0.
        SetWorldX(child, WorldX(child) + offset);
    }
    SetWorldX(*content, 0);
}

void UI_LoopingScrollSnap::update() {
    if (!_initialized) return;
    if (_targetChild && _isLerping) {
        // Tested before stepping, so a target already in place finishes in this frame.
        if (std::fabs(WorldX(*_targetChild) - centerPosition) <= SNAPPED_DISTANCE) {
            FinishSnap();
        } else {
            StepTowardsTarget();
            FixFarOut();
        }
        // Also called in the frame that finishes the glide.
        OnCenterChildChanged();
        return;
    }
    engine::ScrollRect* scroll = _scrollRect.get();
    if (!scroll || scroll->velocity().y >= velocityToSnap) return;
    FollowNearestChild();
    // With the default 300 and a margin of 10, a glide starts only below a speed of 290.
    if (_isLerping || _beingDragged || scroll->velocity().length() >= velocityToSnap - SNAP_SPEED_MARGIN) return;
    // Stops the leftover scrolling, which would otherwise keep moving the content during the
    // glide.
    scroll->setVelocity({0, 0});
    _isLerping = true;
}

}  // namespace Root
