#pragma once

#include <memory>
#include <string>

#include "game/story/replay/ROOT_StoryJournalRow.h"

namespace Root {

// The journal's row of the game's intro: no level, its watched state is the selected slot's.
class ROOT_IntroStoryJournalRow : public ROOT_StoryJournalRow {
public:
    void Init(int levelNumber, const std::string& levelName, std::shared_ptr<LevelData> rootLevel) override;
    void PlayTimeline() override;
    void Refresh() override;
};

}  // namespace Root
