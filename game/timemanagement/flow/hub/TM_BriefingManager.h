#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/levels/modes/MechanicBases.h"

namespace engine {
class Component;
class Image;
}  // namespace engine

namespace Root {
struct StoryLevelSheetData;
}

namespace TimeManagement {

// The mode's part of the briefing popup: the three star slots, the critter and side-objective slots and
// the level title; a mystery-location level gets its header and minigame preview picture instead.
class TM_BriefingManager : public ::Mechanics::BaseBriefingManager {
public:
    // Where the minigame preview picture goes.
    engine::Ptr<engine::Image> levelPreview;

    static constexpr std::pair<int, int> MinigamePreviewSpriteSize{426, 300};
    // Under the shipped files.
    static constexpr const char* MinigamePreviewsFolder = "Art/MinigamePreviews";

    void fields(engine::Fields& f) override;

    RewardPlaceHolders PrepareAndSpawnMainRewards(Root::ROOT_LevelData* levelData, Root::ROOT_BriefingPopup* popup,
                                                  Root::Difficulty difficulty, const std::string& levelID) override;
    RewardPlaceHolders PrepareAndSpawnBonusRewards(Root::LevelData* levelData, Root::ROOT_BriefingPopup* popup,
                                                   Root::Difficulty difficulty, const std::string& levelID) override;
    // The popup shows no additional rewards for a time-management level.
    RewardPlaceHolders PrepareAndSpawnAdditionalRewards(Root::LevelData* levelData, Root::ROOT_BriefingPopup* popup,
                                                        Root::Difficulty difficulty, const std::string& levelID) override;
    // The framework sets the play button up itself: a call is logged as an error.
    void PreparePlayButton(std::function<void()> onClickCallback) override;
    void PreparePopupUI(Root::ROOT_BriefingPopup* popup, const std::string& levelID) override;
    void OnBriefingOpenAction(const std::string&) override {}
    void OnBriefingClosedAction() override {}

    // Also used by the briefing popup's own filling. The level-number header ("level" and the row's
    // number), or for a mystery location its header ("mysteryLocation" and the number); the other one
    // is hidden.
    static void ShowLevelHeader(Root::ROOT_BriefingPopup& popup, const Root::StoryLevelSheetData& row, bool mystery);
    // Starts, on the host, loading the level's minigame preview picture onto the image; nothing without
    // the mode's UI configuration, the shipped-files reader or the image.
    static void StartLoadingPreview(engine::Component& host, const std::string& levelID, engine::Ptr<engine::Image> image);
    // Reads the shipped preview file and shows it on the image; the image keeps its picture when the file
    // is refused, missing or no image (logged by the reader).
    static engine::Routine LoadPreview(std::string fileName, engine::Ptr<engine::Image> image);
};

}  // namespace TimeManagement
