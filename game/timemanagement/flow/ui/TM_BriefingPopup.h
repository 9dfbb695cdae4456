#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/ui/popups/ROOT_BriefingPopup.h"

namespace engine {
class HorizontalLayoutGroup;
class Image;
}  // namespace engine

namespace Root {
class BriefingBonus;
struct StoryLevelSheetData;
}  // namespace Root

namespace TimeManagement {

// The briefing of a time-management level. The briefing manager fills it through the base popup; these
// operations offer the same filling on the popup itself: the level-number or mystery-location header and
// the minigame preview picture.
class TM_BriefingPopup : public Root::ROOT_BriefingPopup {
public:
    engine::Ptr<Root::BriefingBonus> critter;
    engine::Ptr<Root::BriefingBonus> diamond;
    engine::Ptr<Root::BriefingBonus> diamondML;
    engine::Ptr<engine::Image> minigamePreview;
    engine::Ptr<engine::HorizontalLayoutGroup> _bonusesLayoutGroup;

    void fields(engine::Fields& f) override;

    // The level-number label reads "level" and the row's number; no mystery-location header.
    void PrepareUIForLevel(const Root::StoryLevelSheetData& row, const std::string& levelID);
    // The mystery-location header with the row's number, the bonus row without the critter, and the
    // level's minigame preview loading, which runs on the run's routine host: the popup may be closed.
    void PrepareUIForMLLevel(const Root::StoryLevelSheetData& row, const std::string& levelID);
    // Reads the shipped preview file over the next frames and shows it as the level preview; the preview
    // keeps its picture when the file is refused, missing or no image.
    engine::Routine SetMinigamePreviewSpriteByMinigameName(std::string fileName);
    // The ".png" files of the shipped previews folder, full paths sorted; empty without the folder.
    static std::vector<std::string> GetMinigamePreviewImagesPaths();
};

}  // namespace TimeManagement
