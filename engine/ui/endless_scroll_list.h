#pragma once

#include "engine/core/component.h"

namespace engine {

class GameObject;

// Makes the horizontal scroll view on the same object endless: a child of its content that drifts
// more than half the row's length from the view's centre moves to the other end of the row (and of
// the sibling order), so children stay on both sides of the centre. Children stand at an even spacing.
class EndlessScrollList : public Component {
public:
    // One pass of the recycling; runs after each frame's scrolling.
    void recycle();

protected:
    void lateUpdate() override;
};

}  // namespace engine
