#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Root {

class Bubble;

// The body of one bubble kind: decides which parts of the balloon show and sizes it for its content.
class BubbleComponent : public engine::Component {
public:
    // Shows and sizes the body; the bubble calls it when its type, mood or activation changes.
    virtual void ComponentSpecificUpdate() = 0;
    virtual void SetBubble(Bubble* newBubble);
    // Runs on every show.
    virtual void Init();
    virtual void AnimateComponent() {}
    virtual void SubscribeToEvents() {}

    Bubble* GetBubble() const { return bubble.get(); }

protected:
    void onDisable() override;
    // Drops what SubscribeToEvents subscribed; the bubble object hides between shows.
    virtual void UnsubscribeFromEvents() {}

    engine::Ptr<Bubble> bubble;
    engine::Ptr<engine::GameObject> bubbleSceneObject;
};

}  // namespace Root
