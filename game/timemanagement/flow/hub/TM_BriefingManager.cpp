/*
 * Fills the briefing popup for a time-management level from three sources: the level's saved data
 * gives the reward slots, the story level sheet the title, and the mode's UI configuration the
 * preview file. Whether the level is a mystery location steers each part: such a level gets no
 * reward slots, but a header of its own and a picture loaded by a routine. Reward slots are
 * spawned by the popup itself from templates that the framework's briefing manager looks up by
 * name.
 */
#include "game/timemanagement/flow/hub/TM_BriefingManager.h"

#include <memory>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/ui/image.h"
#include "game/content/ROOT_StreamingAssetsManager.h"
#include "game/core/managers/IMainManagerServices.h"
#include "game/core/managers/Managers.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/data/services/ITranslations.h"
#include "game/data/profile/LevelData.h"
#include "game/data/profile/ROOT_LevelData.h"
#include "game/data/sheets/ROOT_MainSpreadSheet.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/levels/ROOT_StoryLevelsSheet.h"
#include "game/data/levels/StoryLevelSheetData.h"
#include "game/levels/launcher/ROOT_BriefingManager.h"
#include "game/timemanagement/base/TM_LevelData.h"
#include "game/timemanagement/flow/hub/TM_ConfigManager.h"
#include "game/timemanagement/base/TM_Managers.h"
#include "game/timemanagement/flow/level/TM_UIConfig.h"
#include "game/ui/widgets/LevelRewardUIData.h"
#include "game/ui/popups/ROOT_BriefingPopup.h"
#include "game/ui/widgets/RewardPlaceHolder.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_BriefingManager, ::Mechanics::BaseBriefingManager)

namespace {

// Without the main manager's services no level counts as a mystery location, so the popup is
// filled as for an ordinary level.
bool IsMysteryLevel(const std::string& levelID) {
    const Root::IMainManagerServices* main = Root::Managers::MainManagerServices();
    return main && main->IsLevelML(levelID);
}

// A slot of the named reward kind, set up still: its icon shown for a difficulty of 0 or more and
// skinned by it.
Root::RewardPlaceHolder* SpawnSlot(Root::ROOT_BriefingPopup& popup, const std::string& kind, int difficulty,
                                   bool bonus) {
    const Root::ROOT_BriefingManager* briefing = Root::Managers::BriefingManager();
    const std::shared_ptr<Root::LevelRewardUIData> data = briefing ? briefing->GetRewardUIDataByName(kind) : nullptr;
    const Root::RewardPlaceHolder* slotTemplate = data ? data->RewardTemplate() : nullptr;
    // A missing manager or an unknown kind leaves the template null; it is still handed to the
    // popup, whose null answer then means no slot.
    Root::RewardPlaceHolder* slot = bonus ? popup.SpawnBonusReward(slotTemplate) : popup.SpawnMainReward(slotTemplate);
    if (!slot) return nullptr;
    slot->Init();
    slot->ToggleAnimator(false);
    // A difficulty of -1 keeps the slot but hides its icon, so an unearned reward still shows its
    // place.
    slot->ToggleIcon(difficulty >= 0);
    slot->ChangeIconSkinOnDifficulty(static_cast<Root::Difficulty>(difficulty));
    return slot;
}

const Root::StoryLevelSheetData* StoryLevelRow(const std::string& levelID) {
    const Root::ROOT_MainSpreadSheet* main = Root::ROOT_PlayerProfile::MainSpreadSheet();
    const Root::ROOT_StoryLevelsSheet* sheet = main ? main->StoryLevelsSheet() : nullptr;
    if (!sheet) return nullptr;
    const auto found = sheet->Rows().find(levelID);
    // The result points at the sheet's own row, not at a copy, so it must not be kept beyond a
    // change of the rows.
    return found == sheet->Rows().end() ? nullptr : &found->second;
}

}  // namespace

void TM_BriefingManager::fields(engine::Fields& f) { f("levelPreview", levelPreview); }

// Makes one slot per entry of the level's stars, each with the difficulty stored for that star;
// the popup's difficulty argument is not used. Stars of 2, 0 and -1 give three slots, the first
// two with an icon. A slot that could not be spawned is left out, so the result can be shorter
// than the star list.
TM_BriefingManager::RewardPlaceHolders TM_BriefingManager::PrepareAndSpawnMainRewards(
    Root::ROOT_LevelData* levelData, Root::ROOT_BriefingPopup* popup, Root::Difficulty, const std::string& levelID) {
    RewardPlaceHolders slots;
    if (!levelData || !popup || IsMysteryLevel(levelID)) return slots;
    for (const int difficulty : levelData->stars) {
        Root::RewardPlaceHolder* slot = SpawnSlot(*popup, "Star", difficulty, false);
        if (!slot) continue;
        slot->ToggleAdditionalReward(false);
        slots.push_back(slot);
    }
    return slots;
}

// Unlike the main rewards, this accepts missing level data: both slots are then made with -1 and
// show no icon.
TM_BriefingManager::RewardPlaceHolders TM_BriefingManager::PrepareAndSpawnBonusRewards(
    Root::LevelData* levelData, Root::ROOT_BriefingPopup* popup, Root::Difficulty, const std::string& levelID) {
    RewardPlaceHolders slots;
    if (!popup || IsMysteryLevel(levelID)) return slots;
    // Comes after the mystery check, so for a mystery location the bonus area is left as it was.
    popup->ToggleBonusRewardParent(true);
    // The cast gives null when the level holds no data or another mode's data, and the critter
    // then counts as not earned.
    const auto* mode = levelData ? dynamic_cast<const TM_LevelData*>(levelData->MechanicData()) : nullptr;
    const int critter = mode ? mode->critter : -1;
    const int diamond = levelData ? levelData->RootData().diamond : -1;
    // A braced list is evaluated from left to right, so the critter slot is spawned before the
    // objective slot.
    for (Root::RewardPlaceHolder* slot : {SpawnSlot(*popup, "Critter", critter, true),
                                          SpawnSlot(*popup, "Objective", diamond, true)}) {
        if (slot) slots.push_back(slot);
    }
    return slots;
}

TM_BriefingManager::RewardPlaceHolders TM_BriefingManager::PrepareAndSpawnAdditionalRewards(
    Root::LevelData*, Root::ROOT_BriefingPopup*, Root::Difficulty, const std::string&) {
    return {};
}

// The callback is neither stored nor run.
void TM_BriefingManager::PreparePlayButton(std::function<void()>) {
    Root::ROOT_DebugManager::Error("TM_BriefingManager.PreparePlayButton is not supported: the briefing sets its play button up itself.");
}

void TM_BriefingManager::PreparePopupUI(Root::ROOT_BriefingPopup* popup, const std::string& levelID) {
    if (!popup) return;
    const Root::StoryLevelSheetData* row = StoryLevelRow(levelID);
    // For a level missing from the sheet the popup keeps whatever it showed before; the warning
    // appears only if there is a debug manager.
    if (!row) {
        if (Root::ROOT_DebugManager* debug = Root::Managers::DebugManager()) {
            debug->PromptWarning("Level " + levelID + " not declared", false);
        }
        return;
    }
    const bool mystery = IsMysteryLevel(levelID);
    ShowLevelHeader(*popup, *row, mystery);
    // This manager is the host of the loading routine, and the picture goes to its own
    // levelPreview image.
    if (mystery) StartLoadingPreview(*this, levelID, levelPreview);
}

void TM_BriefingManager::ShowLevelHeader(Root::ROOT_BriefingPopup& popup, const Root::StoryLevelSheetData& row,
                                         bool mystery) {
    // Both headers are switched on every call, so a popup used for a mystery location before shows
    // the right one for an ordinary level. A row number of 12 gives the translated word, a space
    // and 12.
    popup.ToggleLevelText(!mystery);
    popup.ToggleMLHeader(mystery);
    const std::string text = Root::ITranslations::Translate(mystery ? "mysteryLocation" : "level") + " " + row.number;
    if (mystery) {
        popup.SetMLHeaderText(text);
    } else {
        popup.SetLevelText(text);
    }
}

void TM_BriefingManager::StartLoadingPreview(engine::Component& host, const std::string& levelID,
                                             engine::Ptr<engine::Image> image) {
    const TM_ConfigManager* config = TM_Managers::ConfigManager();
    const TM_UIConfig* ui = config ? config->UIConfig.get() : nullptr;
    // Checked before the routine is started, so a missing piece means no routine at all and the
    // image stays as it is.
    if (!ui || !Root::Managers::StreamingAssetsManager() || !image) return;
    host.startRoutine(LoadPreview(ui->GetMinigamePreviewName(levelID), std::move(image)));
}

// The file name comes from configuration: the reader refuses one that would leave the folder.
engine::Routine TM_BriefingManager::LoadPreview(std::string fileName, engine::Ptr<engine::Image> image) {
    // The name and the image are taken by value because a routine can outlive the call that
    // started it, and references to the caller's arguments would then dangle. The checks are
    // repeated since this method can also be called directly.
    const Root::ROOT_StreamingAssetsManager* files = Root::Managers::StreamingAssetsManager();
    if (!files || !image) co_return;
    co_await files->SetSpriteOnImage(MinigamePreviewsFolder, std::move(fileName), MinigamePreviewSpriteSize,
                                     std::move(image));
}

}  // namespace TimeManagement
