#pragma once

#include <map>

#include "game/data/economy/PaymentPopupGoal.h"

namespace engine {
class GameObject;
}

namespace Root {
class ROOT_Minigame;
class ROOT_Timeline;
class TimelineEvent;
struct TimelineSheetData;
}  // namespace Root

namespace Mechanics {

// A mode's part of the story timeline player: its event kinds and what it does when a timeline ends.
class ITimeline {
public:
    virtual ~ITimeline() = default;

    virtual void SkipToBreak(bool startNextTimeline, bool ignoreBrakes) = 0;
    virtual bool Finished() const = 0;
    virtual void OnFinish() = 0;
    // The content is being cleared.
    virtual void OnClear(bool cleanNow) = 0;
    virtual void OnSkip() = 0;
    // The mode may add goals to the fail popup's map, and tells whether its own goal was reached.
    virtual void OnFail(Root::ROOT_Minigame* mainGameplay, bool& goalCompleted,
                        std::map<Root::PaymentPopupGoal, bool>& goals) = 0;
    virtual void OnClearSpawnedActor(engine::GameObject* actor) = 0;
    // The mode's event of the row's keyword; none for a keyword the mode does not know. It may take words
    // off the row's arguments, and set the flag so that the next row joins the block.
    virtual Root::TimelineEvent* CreateEvent(Root::ROOT_Timeline* timeline, Root::TimelineSheetData& row,
                                             bool& allowToContinueBlock) = 0;
    virtual void NotFinished() = 0;
};

}  // namespace Mechanics
