#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/event_handlers.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace Root {

// A carousel over an endless horizontal scroll list: once the list slows down (or SetScreen asks) the
// child nearest the centre marker glides to it, a fifth of the way each frame. A drag stops the glide.
class UI_LoopingScrollSnap : public engine::Component, public engine::IBeginDragHandler, public engine::IEndDragHandler {
public:
    static constexpr float STEP_FRACTION = 0.2f;
    static constexpr float FAR_OUT = 10000;
    static constexpr float SNAP_SPEED_MARGIN = 10;
    // A fifth of the way each frame never lands exactly in floats: this close, the glide finishes.
    static constexpr float SNAPPED_DISTANCE = 0.001f;

    engine::Ptr<engine::GameObject> prevButton;
    engine::Ptr<engine::GameObject> nextButton;
    // When set, the owner calls Init; otherwise it runs when the component is created.
    bool InitByUser = false;
    engine::Ptr<engine::GameObject> _center;
    float centerPosition = 0;  // the centre marker's world x
    float velocityToSnap = 300;
    // Called every frame of a glide.
    std::function<void()> CenterChildChanged;

    void fields(engine::Fields& f) override;

    engine::Button* NextButton() const;
    engine::GameObject* TargetChild() const { return _targetChild.get(); }
    bool IsLerping() const { return _isLerping; }
    bool BeingDragged() const { return _beingDragged; }

    // Takes the centre, the scroll view, its content and the child nearest the centre; wires the buttons.
    void Init();
    // Glides to the child.
    void SetScreen(engine::GameObject* child);
    // The target becomes the neighbour after (before) it; the content follows only during a glide.
    void NextScreen();
    void PreviousScreen();
    void OnCenterChildChanged();

    void onBeginDrag(engine::PointerEventData& data) override;
    void onEndDrag(engine::PointerEventData& data) override;

protected:
    void awake() override;
    void update() override;
    // The content object; none without the endless list and the scroll view.
    engine::GameObject* Content() const;

    float _childWidth = 0;

private:
    // The child strictly nearer the centre than the target becomes the target (ties keep the earlier).
    void FollowNearestChild();
    void StepTowardsTarget();
    void FixFarOut();
    // The rest of the way at once, and the glide over.
    void FinishSnap();
    void TakeNeighbour(int offset);
    float DistanceToCentre(const engine::GameObject& child) const;

    engine::Ptr<engine::GameObject> _targetChild;
    engine::Ptr<engine::RectTransform> _content;
    engine::Ptr<engine::ScrollRect> _scrollRect;
    bool _initialized = false;
    bool _beingDragged = false;
    bool _isLerping = false;
};

}  // namespace Root
