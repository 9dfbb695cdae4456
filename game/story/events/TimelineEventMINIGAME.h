#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "game/levels/modes/ROOT_Minigame.h"
#include "game/story/timeline/TimelineEvent.h"

namespace Root {

// Runs one minigame of the level scene; the minigame finishes the event when it ends. A popup row lets
// the timeline start and tick the minigame itself.
class TimelineEventMINIGAME : public TimelineEvent {
public:
    ROOT_Minigame::MinigameParameters minigameParameters;
    bool closeOnClick = false;

    void Init(ROOT_Minigame* mg, std::vector<std::string> actors, std::string animaName, std::string txt,
              bool closable, bool closeOnClick, bool updateFromTimeline, std::function<void()> onEventFinishAction);

    ROOT_Minigame* Minigame() const { return _minigame.get(); }
    bool UpdateFromTimeline() const { return _updateFromTimeline; }
    bool HasFinishAction() const { return static_cast<bool>(_onMinigameEventFinish); }

    // Plays first when not started, then has the minigame skip, which ends it.
    void Skip() override;
    // Ticks the minigame by the frame time while the timeline drives it, whatever the event's state.
    void OnUpdate() override;
    // The finish action first (a minigame row leaves the timeline's minigame list), then finished.
    void Finish() override;

protected:
    bool TryPrepareForPlay() override { return true; }
    void Play() override;
    void NotPlay() override { Finish(); }

private:
    engine::Ptr<ROOT_Minigame> _minigame;
    bool _updateFromTimeline = false;
    std::function<void()> _onMinigameEventFinish;
};

}  // namespace Root
