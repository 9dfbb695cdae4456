/*
 * Fills the briefing popup for a merge level. The three reward methods hand back empty
 * placeholders, and PreparePopupUI does the visible work. It looks the level id up in two places,
 * the player's profile for the best score and the story levels sheet for the number, through
 * helpers that turn a missing profile, sheet or row into 0 or null. Nothing is kept from one call
 * to the next.
 */
#include "game/merge/flow/ui/MRG_BriefingManager.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/data/type_registry.h"
#include "game/core/managers/Managers.h"
#include "game/data/levels/ROOT_StoryLevelsSheet.h"
#include "game/data/profile/LevelData.h"
#include "game/data/profile/ROOT_LevelData.h"
#include "game/data/levels/StoryLevelSheetData.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/services/ITranslations.h"
#include "game/data/sheets/ROOT_MainSpreadSheet.h"
#include "game/ui/popups/ROOT_BriefingPopup.h"
#include "game/ui/widgets/ScorePanel.h"

namespace Merge {

ENGINE_REGISTER(Merge, MRG_BriefingManager, ::Mechanics::BaseBriefingManager)

MRG_BriefingManager::RewardPlaceHolders MRG_BriefingManager::PrepareAndSpawnMainRewards(Root::ROOT_LevelData*,
                                                                                        Root::ROOT_BriefingPopup*,
                                                                                        Root::Difficulty,
                                                                                        const std::string&) {
    return {};
}

MRG_BriefingManager::RewardPlaceHolders MRG_BriefingManager::PrepareAndSpawnBonusRewards(Root::LevelData*,
                                                                                         Root::ROOT_BriefingPopup*,
                                                                                         Root::Difficulty,
                                                                                         const std::string&) {
    return {};
}

MRG_BriefingManager::RewardPlaceHolders MRG_BriefingManager::PrepareAndSpawnAdditionalRewards(
    Root::LevelData*, Root::ROOT_BriefingPopup*, Root::Difficulty, const std::string&) {
    return {};
}

namespace {

// The pointer leads into the sheet's own rows, so it is for use at once and not for keeping. It is
// null when the spreadsheet, the sheet or the level's row is missing.
const Root::StoryLevelSheetData* StoryLevelRow(const std::string& levelID) {
    const Root::ROOT_MainSpreadSheet* main = Root::ROOT_PlayerProfile::MainSpreadSheet();
    const Root::ROOT_StoryLevelsSheet* sheet = main ? main->StoryLevelsSheet() : nullptr;
    if (!sheet) return nullptr;
    const auto found = sheet->Rows().find(levelID);
    return found == sheet->Rows().end() ? nullptr : &found->second;
}

// Gives 0 for a missing profile, for a level without data and for a real score of 0. The caller
// treats all three as not yet scored.
int BestScore(const std::string& levelID) {
    const Root::ROOT_PlayerProfile* profile = Root::Managers::PlayerProfile();
    Root::LevelData* levelData = profile ? profile->GetAllLevelData(levelID) : nullptr;
    return levelData ? levelData->RootData().bestScore : 0;
}

}  // namespace

void MRG_BriefingManager::PreparePopupUI(Root::ROOT_BriefingPopup* popup, const std::string& levelID) {
    if (!popup) return;
    // A level not yet scored shows no best score rather than a bare "0" under its description.
    if (engine::Transform* layout = popup->MainLayout(); layout && BestScore(levelID) == 0) {
        for (Root::ScorePanel* panel : layout->gameObject().getComponentsInChildren<Root::ScorePanel>()) {
            panel->SetLevelScoreText("");
        }
    }
    const Root::StoryLevelSheetData* row = StoryLevelRow(levelID);
    // Without a number the label stays hidden.
    if (!row || row->number.empty()) {
        popup->ToggleLevelText(false);
        return;
    }
    // The number is text and is appended as the sheet has it: "12" gives the translated word for
    // "level", a space and 12.
    popup->SetLevelText(Root::ITranslations::Translate("level") + " " + row->number);
}

}  // namespace Merge
