#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "game/story/replay/ROOT_StoryJournalRow.h"
#include "game/ui/popups/IStoryJournalPopup.h"
#include "game/ui/popups/ROOT_ScrollRectPopup.h"

namespace engine {
class RectTransform;
class VerticalLayoutGroup;
}  // namespace engine

namespace Root {

class ROOT_IntroStoryJournalRow;
class ROOT_OutroStoryJournalRow;

// The story journal: a scrolling list of the story's cutscenes, one row per level with the game's intro
// and outro rows around them. Which rows exist is the game mode's choice (FillRows).
class ROOT_COMMON_StoryJournalPopup : public ROOT_ScrollRectPopup, public IStoryJournalPopup {
public:
    using ROOT_Popup::Close;
    using ROOT_Popup::Open;

    engine::Ptr<engine::VerticalLayoutGroup> layoutGroup;  // holds the rows
    engine::Ptr<ROOT_StoryJournalRow> rowTemplate;
    engine::Ptr<ROOT_IntroStoryJournalRow> introRowTemplate;
    engine::Ptr<ROOT_OutroStoryJournalRow> outroRowTemplate;
    engine::Ptr<engine::RectTransform> contentLayoutRectTransform;  // the scroll content
    std::vector<engine::Ptr<ROOT_StoryJournalRow>> rowList;         // in display order, rebuilt at every fill

    void fields(engine::Fields& f) override;

    // Fills the rows for the episode (empty: every level), opens and takes the controller.
    void Open(const std::string& episodeId) override;
    // Open on the episode of the last fill.
    void OpenWithLastChoice();
    // Closes, clears the launcher's came-from-the-journal mark and destroys the rows.
    void Close() override;

    // The mode's rows under the layout group, each appended to rowList and initialised; none here.
    virtual void FillRows(const std::string& episodeId);
    // Scrolls to the row of that level number; nothing here.
    virtual void ScrollToLastWatchedCutscene(const std::string& levelNumber);

    // Among the level rows, the count before the first whose number is the text; all of them when none.
    int GetStoryJournalRowIndexByLevelNumber(const std::string& levelNumber) const;
    const std::string& LastEpisode() const { return _lastEpisode; }

private:
    void Fill(const std::string& episodeId);
    void RebuildNavigation();

    engine::Ptr<engine::RectTransform> _layoutRectTransform;
    std::string _lastEpisode;
};

}  // namespace Root
