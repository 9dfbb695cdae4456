#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class ScrollRect;
class Transform;
}  // namespace engine

namespace Root {

class AnimationViewerSlot;
class Button;

// One row of the animation viewer: the slots of one actor's skeleton, scrolled while a button is held
// and turned a page by a tap.
class AnimationViewerList : public engine::Component {
public:
    engine::Ptr<engine::Transform> contentTransform;
    engine::Ptr<Button> closeButton;
    engine::Ptr<Button> forwardButton;
    engine::Ptr<Button> rewindButton;
    std::string actorName;
    std::string skeletonName;  // the skeleton index as decimal text
    std::vector<engine::Ptr<AnimationViewerSlot>> slots;
    float scrollVelocity = 100;

    void fields(engine::Fields& f) override;

    // Moves the content one page (the row's width / 100) along its own axes.
    void TurnPage(int direction);

protected:
    void start() override;
    void update() override;

private:
    void CloseList();
    // -1 while forward is down, else +1 while rewind is down, else 0.
    int HeldDirection() const;

    float _widthInUnits = 0;
    engine::Ptr<engine::ScrollRect> _scrollRect;
    float _clickTimer = 0;
    float _clickTimerThreshold = 0.25f;
    int _previousDirection = 0;
};

}  // namespace Root
