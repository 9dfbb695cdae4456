#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "game/ui/input/ROOT_ClickCallback.h"

namespace Root {

// The collectibles scene's way to the story achievements: a click (on release) tells its listeners and
// then opens the story-achievements scene above the collectibles.
class StoryAchievementsButton : public engine::Component {
public:
    // Raised on every click before the scene change.
    engine::Event<> ButtonClicked;

    void OnClick();

protected:
    void awake() override;
    void onDestroy() override;

private:
    engine::Ptr<ROOT_ClickCallback> _clickCallback;
    ClickAction _clickAction;
};

}  // namespace Root
