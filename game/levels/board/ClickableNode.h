#pragma once

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"

namespace engine {
class Animator;
class RectTransform;
class SortingGroup;
class SpriteRenderer;
}  // namespace engine

namespace Root {
class ROOT_ClickCallback;
}

namespace Common {

// What every board piece of the board modes derives from: its rectangle, click receiver, board cell,
// lock overlay and draw order, and the pointer and tutorial events the modes and tutorials listen to.
class ClickableNode : public engine::Component {
public:
    engine::Ptr<engine::RectTransform> rect;
    engine::Ptr<Root::ROOT_ClickCallback> clickCallback;
    engine::Ptr<engine::SpriteRenderer> lockedObjectSprite;
    engine::Ptr<engine::SortingGroup> sortingGroup;
    engine::Ptr<engine::Animator> animator;
    int DefaultOrderInLayer = 0;
    float boardVelocity = 1;
    bool IsMovingByMouse = false;  // set by the modes while a piece is dragged

    engine::Event<> PointerDown;
    engine::Event<> PointerUp;
    engine::Event<> TutorialPointerDown;
    engine::Event<> TutorialPointerUp;
    engine::Event<> DestroyAction;

    void fields(engine::Fields& f) override;

    engine::RectTransform* Rect() const { return rect.get(); }
    Root::ROOT_ClickCallback* ClickCallback() const { return clickCallback.get(); }
    engine::SpriteRenderer* LockedObjectSprite() const { return lockedObjectSprite.get(); }
    engine::SortingGroup* SortingGroup() const { return sortingGroup.get(); }

    virtual engine::Vector2Int Index() const { return index; }
    virtual void SetIndex(engine::Vector2Int value) { index = value; }
    // Drops every handler of both tutorial events.
    virtual void ResetTutorialEvents();
    // Takes the cell and its place, and the current board placeholder's piece size as its scale.
    virtual void Init(engine::Vector2Int nodeIndex, engine::Vector2 anchoredPosition);
    virtual void OnMouseUp() {}
    virtual void OnMouseDown() {}

    void OnPointerDown() { PointerDown.raise(); }
    void OnPointerUp() { PointerUp.raise(); }
    void AnimateLock();
    void AnimateUnlock();
    // The resting draw order, also as the node's depth.
    void SetDefaultOrderInLayer();

protected:
    void OnTutorialPointerDown() { TutorialPointerDown.raise(); }
    void OnTutorialPointerUp() { TutorialPointerUp.raise(); }
    void OnDestroyAction() { DestroyAction.raise(); }

    void onDestroy() override { OnDestroyAction(); }

    engine::Vector2Int index;
};

}  // namespace Common
