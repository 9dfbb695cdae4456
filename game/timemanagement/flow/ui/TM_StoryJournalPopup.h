#pragma once

#include <memory>
#include <string>

#include "game/story/replay/ROOT_COMMON_StoryJournalPopup.h"

namespace Root {
class LevelData;
}

namespace TimeManagement {

// The story journal of the time-management story: the game intro's row, then one row per level of the
// episode in navbar order (every level of the profile for no episode, then the game outro's row).
class TM_StoryJournalPopup : public Root::ROOT_COMMON_StoryJournalPopup {
public:
    void FillRows(const std::string& episodeId) override;
    // Scrolls smoothly to the row of the level of that number.
    void ScrollToLastWatchedCutscene(const std::string& levelNumber) override;

    // The vertical scroll value that shows the row of that index, kept within 0..1.
    static float ScrollValueForRowIndex(int rowIndex);

    void CreateGameIntroRow(int index);
    void CreateRow(const std::string& levelId, int index);
    void CreateGameOutroRow(int index);

private:
    void AddRow(const Root::ROOT_StoryJournalRow* original, int index, const std::string& levelId,
                std::shared_ptr<Root::LevelData> levelData);
};

}  // namespace TimeManagement
