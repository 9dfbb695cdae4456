/*
 * Plays story levels by number or id and completes or unlocks them in the selected slot. A jump
 * builds the id from the launcher's location, checks it against the story levels and plays it
 * through the main manager. An unlock goes from DebugPlay or UnlockLevels to CompleteLevels, which
 * validates the request and both level lists before it touches a record, completes the levels in
 * story order and saves once; UnlockLevels then raises the event and reloads the map. SkipToLevel
 * is the lighter path that unlocks without completing. Most managers are looked up on use, and a
 * missing one skips its step.
 */
#include "game/main/ROOT_DebugTools.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/numbers.h"
#include "engine/base/text.h"
#include "engine/core/destroy.h"
#include "engine/core/find.h"
#include "engine/core/game_object.h"
#include "game/content/ROOT_ScenesManager.h"
#include "game/core/util/CONSTANTS.h"
#include "game/core/managers/Managers.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/config/ROOT_MainConfig.h"
#include "game/data/profile/LevelData.h"
#include "game/data/economy/ROOT_BalanceManager.h"
#include "game/data/profile/ROOT_LevelData.h"
#include "game/data/levels/ROOT_LevelsHierarchy.h"
#include "game/data/sheets/ROOT_MainSpreadSheet.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/economy/ROOT_ResourcesManager.h"
#include "game/data/profile/ROOT_Slot.h"
#include "game/data/levels/ROOT_StoryLevelsSheet.h"
#include "game/data/modes/IDebugManager.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/story/timeline/ROOT_Timeline.h"
#include "game/main/ROOT_MainManager.h"
#include "game/ui/input/ROOT_InputManager.h"
#include "game/ui/popups/ROOT_SettingsPopup.h"
#include "game/ui/manager/ROOT_UIManager.h"

namespace Root {
namespace {

const std::string PREMIUM_CURRENCY = "premium_currency";

// Level and LoadSpecificLevel call this before TryPlayLevel, so the launcher's standalone cutscene
// state is cleared before the main manager starts a level.
void ResetStandaloneCutscene() {
    if (ROOT_LevelLauncher* launcher = Managers::LevelLauncher()) launcher->ResetStandaloneCutscene();
}

// Init runs only while the manager reports that it is not initialized, so callers can use this
// freely.
void InitBalanceManagerWhenNeeded() {
    ROOT_BalanceManager* balance = Managers::BalanceManager();
    if (balance && !balance->Initialized()) balance->Init();
}

// Compares whole ids, so "2_1" does not match "2_10".
bool Contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The ids of `from` that `in` lacks, in the order of `from`.
std::vector<std::string> Missing(const std::vector<std::string>& from, const std::vector<std::string>& in) {
    // From {A, B, C} against {B} gives {A, C}. An empty result means that `in` covers all of
    // `from`; it may still hold more, which is why LevelListsMatch asks in both directions.
    std::vector<std::string> missing;
    for (const std::string& id : from) {
        if (!Contains(in, id)) missing.push_back(id);
    }
    return missing;
}

// Two prompts belong together: which list is short, then the ids parted by spaces. Without a debug
// manager nothing is shown, but LevelListsMatch still answers false.
void WarnAboutMissingLevels(const std::string& listWarning, const std::vector<std::string>& missing) {
    ROOT_DebugManager* debug = Managers::DebugManager();
    if (!debug) return;
    std::string ids;
    for (const std::string& id : missing) ids += id + " ";
    debug->PromptWarning(listWarning, true);
    debug->PromptWarning("Missing levels: " + ids, true);
}

// The name only fills the mismatch warnings; no sheet is looked up by it here.
std::string StoryLevelsSheetName() {
    const ROOT_MainConfig* config = ROOT_MainManager::Config();
    return config ? config->StoryLevelsSheetName() : "StoryLevels";
}

// Both level lists name the same levels; otherwise their differences are prompted.
bool LevelListsMatch(const std::vector<std::string>& slotIds, const std::vector<std::string>& storyIds) {
    // Both directions are compared before returning, so one call reports every difference. With
    // slot ids {A, B} and story ids {B, C}, C is prompted as missing from the slot and A as
    // missing from the sheet.
    const std::vector<std::string> notInSlot = Missing(storyIds, slotIds);
    if (!notInSlot.empty()) {
        WarnAboutMissingLevels("Not all levels in " + StoryLevelsSheetName() + " are in LevelDatas!", notInSlot);
    }
    const std::vector<std::string> notInSheet = Missing(slotIds, storyIds);
    if (!notInSheet.empty()) {
        WarnAboutMissingLevels("Not all levels in LevelDatas are in " + StoryLevelsSheetName(), notInSheet);
    }
    return notInSlot.empty() && notInSheet.empty();
}

// The story level number of every story level id; 0 for a level the sheet lacks.
int StoryLevelNumber(const std::string& levelId) {
    const ROOT_MainSpreadSheet* spreadSheet = ROOT_PlayerProfile::MainSpreadSheet();
    const ROOT_StoryLevelsSheet* sheet = spreadSheet ? spreadSheet->StoryLevelsSheet() : nullptr;
    if (!sheet) return 0;
    const auto row = sheet->Rows().find(levelId);
    return row == sheet->Rows().end() ? 0 : row->second.levelNumber;
}

// CompleteLevels stops at the previous level, so the ids must come in story order whatever order
// the table has. The sort is stable: levels that share a number keep their table order, and those
// without a number sort first as 0.
std::vector<std::string> SlotLevelIdsByStoryNumber(const ROOT_Slot::LevelsTable& table) {
    std::vector<std::string> ids;
    for (const auto& [id, record] : table) ids.push_back(id);
    std::stable_sort(ids.begin(), ids.end(), [](const std::string& a, const std::string& b) {
        return StoryLevelNumber(a) < StoryLevelNumber(b);
    });
    return ids;
}

// The text form of a level entry, "[<id>, LevelData]", without its brackets and cut to its first two
// "_"-separated parts.
std::string DailyRewardText(const std::string& levelId) {
    // For "3_12_a" the entry is "[3_12_a, LevelData]"; trimmed and split it gives "3", "12" and
    // "a, LevelData", so the result is "3_12". An entry without "_" is returned whole.
    const std::string entry = engine::trim("[" + levelId + ", LevelData]", "[]");
    const std::vector<std::string> parts = engine::split(entry, '_');
    return parts.size() < 2 ? entry : parts[0] + "_" + parts[1];
}

// The level's mode key; "" (after its prompted error) when its location has no type.
std::string LevelTypeOrNone(const std::string& levelId) {
    try {
        // An exception is caught here so that one level without a type does not end CompleteLevels
        // halfway, with records already changed and nothing saved.
        return ROOT_PlayerProfile::GetLevelType(levelId, true);
    } catch (const std::exception&) {
        return "";
    }
}

// Makes the level's game mode current and lets it give the level's rewards; a level of a mode that is
// unknown or not in the game keeps the current mode.
void GatherRewardsInLevelMode(const std::string& levelId, const std::string& modeKey) {
    using Mechanics::MechanicsConnector;
    const Mechanics::MechanicsEnum mode = MechanicsConnector::GetMechanicType(modeKey);
    // Without a model no component of that mode registered: nothing to give the rewards.
    Mechanics::MechanicsModel* model = MechanicsConnector::PeekMechanicsModel(mode);
    if (!model) return;
    // The switched mode stays current on return. CompleteLevels notes the connected mode before
    // its loop and restores it afterwards; another caller would have to do the same.
    MechanicsConnector::SetCurrentMechanic(mode);
    if (Mechanics::IDebugManager* hooks = model->DebugManager()) {
        hooks->GatherRewardsOnLevelDebugUnlock(levelId);
    }
}

// Unlike UnlockWithAnimationPlayed, this also completes the record and marks it as unlocked by
// debugging. It overwrites the old flags, so read them first if they matter.
void MarkCompleted(ROOT_LevelData& record) {
    record.completed = true;
    record.unlocked = true;
    record.unlockedByDebug = true;
    record.isLevelUnlockedByKey = true;
    record.unlockAnimationPlayed = true;
}

// The last call wins: in CompleteLevels each completed level becomes current in turn until the
// target level replaces it.
void MakeCurrentAndLastPlayed(ROOT_PlayerProfile& profile, const std::string& levelId) {
    profile.SetCurrentLevel(levelId);
    profile.SetLastPlayedLevel(levelId);
}

// A record unlocked with its animation played; nothing for a level without a record.
void UnlockWithAnimationPlayed(ROOT_PlayerProfile& profile, const std::string& levelId) {
    ROOT_LevelData* record = profile.GetLevelData(levelId);
    if (!record) return;
    record->unlocked = true;
    record->unlockAnimationPlayed = true;
}

engine::Routine LoadMapOnceMainMenuShown() {
    // The wait can span frames, so the UI manager is fetched again at each check. Without one the
    // condition holds at once and the routine cannot wait forever.
    engine::WaitUntil mainMenuShown{[] {
        const ROOT_UIManager* ui = Managers::UIManager();
        return !ui || ui->IsCurrentMainMenu();
    }};
    co_await mainMenuShown;
    if (ROOT_MainManager* main = Managers::MainManager()) main->LoadMap();
}

void HideIfShown(engine::GameObject* panel) {
    if (panel && panel->activeSelf()) panel->setActive(false);
}

}  // namespace

// Unlike LoadSpecificLevel, this leaves RUN_METHOD_FROM_DEBUG alone, and it also closes the level
// list.
void ROOT_DebugTools::Level(const std::string& levelID) {
    ResetStandaloneCutscene();
    if (ROOT_MainManager* main = Managers::MainManager()) main->TryPlayLevel(levelID);
    _showLevels = false;
}

void ROOT_DebugTools::LoadSpecificLevel(const std::string& levelId) {
    // The flag is shared state that covers just the TryPlayLevel call; work which that call leaves
    // for a later frame finds it false again.
    CONSTANTS::RUN_METHOD_FROM_DEBUG = true;
    ResetStandaloneCutscene();
    if (ROOT_MainManager* main = Managers::MainManager()) main->TryPlayLevel(levelId);
    CONSTANTS::RUN_METHOD_FROM_DEBUG = false;
}

std::string ROOT_DebugTools::GetLevelIdFromLevelNumberForDebugLoad(const std::string& levelNumber) const {
    const ROOT_LevelLauncher* launcher = Managers::LevelLauncher();
    // Location 4 with level number "12" gives "4_12". The number is not validated here; the jump
    // routine checks the finished id.
    return launcher ? std::to_string(launcher->LocationNo()) + "_" + levelNumber : "";
}

bool ROOT_DebugTools::CheckGivenLevelNumber(const std::string& levelId) const {
    return Contains(ROOT_PlayerProfile::StoryLevelIds(), levelId);
}

void ROOT_DebugTools::GoToTargetLevel(const std::string& levelNumber) {
    CheckAndLoadSpecificLevel(GetLevelIdFromLevelNumberForDebugLoad(levelNumber));
}

void ROOT_DebugTools::ReturnTargetLevelName(const std::string& levelNumber) {
    const ROOT_InputManager* input = Managers::InputManager();
    if (!input || !(input->GetKeyDown("Return") || input->GetKeyDown("KeypadEnter"))) return;
    GoToTargetLevel(levelNumber);
}

void ROOT_DebugTools::CheckAndLoadSpecificLevel(const std::string& levelId) {
    if (!Mechanics::MechanicsConnector::IsMechanicConnected()) return;
    startRoutine(CheckAndLoadSpecificLevelRoutine(levelId));
}

// The id is taken by value because a coroutine keeps its own copy of such a parameter; a reference
// could dangle once the caller's string is gone.
engine::Routine ROOT_DebugTools::CheckAndLoadSpecificLevelRoutine(std::string levelId) {
    if (engine::GameObject* levelPanel = LevelDebugPanel()) levelPanel->setActive(false);
    if (CheckGivenLevelNumber(levelId)) {
        LoadSpecificLevel(levelId);
    } else {
        const ROOT_ScenesManager* scenes = Managers::ScenesManager();
        const ROOT_LevelLauncher* launcher = Managers::LevelLauncher();
        // For the message only: "2_7_b" names level "7_b" and "2_7" names level "7". An id with
        // fewer parts falls back to the launcher's level name.
        const std::vector<std::string> parts = engine::split(levelId, '_');
        std::string levelPart = launcher ? launcher->LevelName() : "";
        if (parts.size() > 2) levelPart = parts[1] + "_" + parts[2];
        else if (parts.size() == 2) levelPart = parts[1];
        ROOT_DebugManager::Error("Location " + (scenes ? scenes->GetSceneForContent(levelId) : "") +
                                 " does not contains level " + levelPart);
    }
    // Both reload flags are cleared on either path, so a refused level does not leave a reload
    // marked as running.
    SetIsReloading(false);
    _reloading = false;
    co_await engine::NextFrame{};
}

void ROOT_DebugTools::UnlockLevels(const std::string& levelId, bool unlockAll) {
    if (!CompleteLevels(levelId, unlockAll)) return;
    if (ROOT_EventManager* events = Managers::EventManager()) events->OnLevelsCompletedByDebug(levelId);
    ReloadMap();
}

bool ROOT_DebugTools::CompleteLevels(std::string nextLevelName, bool unlockAll) {
    ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    ROOT_Slot* slot = profile ? profile->SelectedSlot() : nullptr;
    if (!slot) return false;
    const std::vector<std::string>& storyIds = ROOT_PlayerProfile::StoryLevelIds();
    std::vector<std::string> slotIds;
    for (const auto& [id, record] : slot->levelsDatas) slotIds.push_back(id);

    if (unlockAll) {
        // With unlockAll the passed name is ignored and the last story level becomes the target,
        // so the hierarchy check is not needed.
        nextLevelName = storyIds.empty() ? "" : storyIds.back();
    } else {
        const ROOT_LevelsHierarchy* hierarchy = ROOT_PlayerProfile::LevelsHierarchy();
        if (!hierarchy || !hierarchy->DoesLevelExist(nextLevelName)) {
            return false;  // the common panel has no output text yet to show "Couldn't find level ID"
        }
    }
    if (!LevelListsMatch(slotIds, storyIds)) {
        ClearLogs();
        return false;
    }

    // The checks are over and changes start here; a new reason to return false belongs above this
    // line.
    InitBalanceManagerWhenNeeded();
    const std::string previousLevel = profile->GetPreviousLevel(nextLevelName);
    const std::optional<int32_t> previousNumber = engine::parseInt(previousLevel);
    // Nothing stands before the first story level: without a previous level nothing is completed.
    const bool completeAny = unlockAll || !previousLevel.empty();

    // The ids are copied out and sorted first, so the loop does not walk the table while level
    // events are raised.
    const std::vector<std::string> order =
        completeAny ? SlotLevelIdsByStoryNumber(slot->levelsDatas) : std::vector<std::string>{};
    // One temporary timeline serves all levels as the record for SetLevelCutscenesAsWatched and is
    // destroyed after the loop.
    ROOT_Timeline* cutsceneRecord = gameObject().addComponent<ROOT_Timeline>();
    const Mechanics::MechanicsEnum connectedMode = Mechanics::MechanicsConnector::CurrentMechanicType();
    for (const std::string& levelId : order) {
        // The lookup is not checked because the ids came from this same table; a handler raised in
        // the loop must not remove records.
        CompleteLevelByDebug(*profile, (*slot->levelsDatas.find(levelId))->RootData(), levelId, cutsceneRecord);
        if (unlockAll) continue;
        // The previous level is completed before the loop stops. If level 4 is the target and
        // level 3 its previous one, 1 to 3 are completed and 4 is only unlocked below.
        if (levelId == previousLevel || (previousNumber && StoryLevelNumber(levelId) == *previousNumber)) break;
    }
    engine::destroy(*cutsceneRecord);

    if (ROOT_LevelData* next = nextLevelName.empty() ? nullptr : profile->GetLevelData(nextLevelName)) {
        MakeCurrentAndLastPlayed(*profile, nextLevelName);
        next->unlocked = true;
        next->unlockedByDebug = true;
        next->unlockAnimationPlayed = true;
    }
    Mechanics::MechanicsConnector::SetCurrentMechanic(connectedMode);
    // Saved once, after the target level is set and the connected mode is restored.
    profile->Save(false);
    return true;
}

void ROOT_DebugTools::CompleteLevelByDebug(ROOT_PlayerProfile& profile, ROOT_LevelData& level,
                                             const std::string& levelId, ROOT_Timeline* cutsceneRecord) {
    // Read before MarkCompleted overwrites it: it decides whether the first-time event is raised
    // and whether OnLevelComplete reports a first completion.
    const bool wasCompleted = level.completed;
    MarkCompleted(level);
    if (onCompleteLevelsDailyReward) onCompleteLevelsDailyReward(DailyRewardText(levelId));
    const std::string modeKey = LevelTypeOrNone(levelId);
    GatherRewardsInLevelMode(levelId, modeKey);
    ROOT_EventManager* events = Managers::EventManager();
    if (events && !wasCompleted) events->OnCutsceneWatchedFirstTime(levelId, modeKey);
    SetLevelCutscenesAsWatched(levelId, cutsceneRecord);
    MakeCurrentAndLastPlayed(profile, levelId);
    if (onCompleteLevels) onCompleteLevels(levelId);
    // Raised last, when the record, rewards, cutscenes and current level are already updated for
    // this level.
    if (events) events->OnLevelComplete(levelId, !wasCompleted);
}

void ROOT_DebugTools::SkipToLevel(const std::string& nextLevelName) {
    if (ROOT_ResourcesManager* resources = Managers::ResourcesManager()) resources->ResetResource(PREMIUM_CURRENCY);
    InitBalanceManagerWhenNeeded();
    ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    if (!profile) return;
    const std::vector<std::string>& storyIds = ROOT_PlayerProfile::StoryLevelIds();
    const auto found = std::find(storyIds.begin(), storyIds.end(), nextLevelName);
    // An id that is not a story level makes the range empty; otherwise the loop would unlock the
    // whole story. With {A, B, C, D} and target C, the loop unlocks A and B, C follows below and D
    // is untouched.
    const auto end = found == storyIds.end() ? storyIds.begin() : found;
    for (auto id = storyIds.begin(); id != end; ++id) {
        profile->SetCurrentLevel(*id);
        UnlockWithAnimationPlayed(*profile, *id);
    }
    profile->SetCurrentLevel(nextLevelName);
    UnlockWithAnimationPlayed(*profile, nextLevelName);
    profile->Save(false);
}

void ROOT_DebugTools::ReloadMap() {
    if (ROOT_PlayerProfile* profile = Managers::PlayerProfile()) {
        profile->SetGameIntroCutsceneAsWatched(CONSTANTS::CUTSCENE_WATCHED);
    }
    TurnDebugControl();
    ROOT_MainManager* main = Managers::MainManager();
    if (!main) return;
    const ROOT_UIManager* ui = Managers::UIManager();
    // LoadMap alone is used when another menu is current. From the map itself the way leads
    // through the main menu, and the map loads once that menu is current. The main manager runs
    // that routine, not this component.
    if (!ui || !ui->IsCurrentMapMenu()) {
        main->LoadMap();
        return;
    }
    main->LoadMainMenu();
    main->startRoutine(LoadMapOnceMainMenuShown());
}

void ROOT_DebugTools::DebugPlay() {
    if (ROOT_SettingsPopup* settings = engine::findObjectOfType<ROOT_SettingsPopup>(true)) {
        settings->OnShowTutorialToggleChanged(false);
    }
    UnlockLevels("", true);
    // ReloadMap toggles the panel and so may have just shown it; hiding it afterwards leaves it
    // hidden either way, also when UnlockLevels refused and toggled nothing.
    HideIfShown(CommonDebugPanel());
}

void ROOT_DebugTools::DisableAllTutorials() {
    ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    const ROOT_MainSpreadSheet* spreadSheet = ROOT_PlayerProfile::MainSpreadSheet();
    const TutorialsSheet* tutorials = spreadSheet ? spreadSheet->TutorialsSheet() : nullptr;
    if (!profile || !tutorials) return;
    std::vector<std::string> ids;
    for (const auto& [id, row] : tutorials->Rows()) ids.push_back(id);
    profile->AddSeenTutorials(ids);
}

}  // namespace Root
