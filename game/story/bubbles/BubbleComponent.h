#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "game/story/bubbles/Bubble.h"

namespace Root {

// The body of one bubble kind: decides which parts of the balloon show and sizes it for its content.
class BubbleComponent : public engine::Component {
public:
    // Shows and sizes the body; the bubble calls it when its type, mood or activation changes.
    virtual void ComponentSpecificUpdate() = 0;
    // Redraws what a new mood moves when nothing else changed; false: the whole body needs drawing.
    virtual bool RedrawMood() { return false; }
    virtual void SetBubble(Bubble* newBubble);
    // Runs on every show.
    virtual void Init();
    virtual void AnimateComponent() {}
    virtual void SubscribeToEvents() {}

    Bubble* GetBubble() const { return bubble.get(); }

protected:
    void onDisable() override;

    // The balloon's plain rectangle picture and its fill mask picture.
    void ShowNormalBackgrounds() const;
    void SetTipShown(bool shown) const;
    void SetRectangleShown(bool shown) const;
    // Text or item icons, one of the two.
    void ShowText(bool text) const;
    // The plain balloon around the text or icons, with or without its tip and fill.
    void ShowPlainBalloon(bool withTipAndFill) const;

    engine::Ptr<Bubble> bubble;
    engine::Ptr<engine::GameObject> bubbleSceneObject;
    // What SubscribeToEvents subscribed, dropped on disable: the bubble object hides between shows.
    std::vector<engine::Subscription> _subscriptions;
};

// A body that shows the bubble's pictures and follows changes of them while shown.
class SpritesBubbleComponent : public BubbleComponent {
public:
    void SetBubble(Bubble* newBubble) override;
    void SubscribeToEvents() override;
    void OnSetSprites(const BubbleSprites& list);

protected:
    BubbleSprites sprites;
};

}  // namespace Root
