// The player profile's level progress: level order, unlocking, completion, episodes, chapters and
// locations, answered from the selected slot's records and the story data.
#include <algorithm>
#include <optional>
#include <stdexcept>

#include "engine/base/numbers.h"
#include "engine/base/text.h"
#include "game/core/config/ROOT_MainConfig.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/IMainManagerServices.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/data/levels/LocationsSheet.h"
#include "game/data/levels/ROOT_LevelsHierarchy.h"
#include "game/data/levels/ROOT_LevelsSheet.h"
#include "game/data/levels/ROOT_NavbarSheet.h"
#include "game/data/levels/ROOT_StoryLevelsSheet.h"
#include "game/data/modes/ILevelManager.h"
#include "game/data/modes/IMainManager.h"
#include "game/data/modes/IPlayerProfile.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/services/IContentScenes.h"
#include "game/data/sheets/ROOT_MainSpreadSheet.h"

namespace Root {

namespace {

using Mechanics::MechanicsConnector;
using Texts = std::vector<std::string>;

// Serves two ends that must agree: isLevelML compares a location row's type with it, and
// GetLevelType returns it as the mechanic key.
const std::string MYSTERY_LOCATION_KEY = "ML";

// Asked anew on each use instead of being cached, because start-up hands the story data over
// later; until then this is null and the lookups built on it answer "no row".
const ROOT_StoryLevelsSheet* storyLevelsSheet() {
    const ROOT_MainSpreadSheet* main = ROOT_PlayerProfile::MainSpreadSheet();
    return main ? main->StoryLevelsSheet() : nullptr;
}

// Points into the sheet's own rows, so it stays valid no longer than they do. Null covers a
// missing sheet and an unknown id alike; callers cannot tell the two apart.
const StoryLevelSheetData* storyRow(const std::string& levelId) {
    const ROOT_StoryLevelsSheet* sheet = storyLevelsSheet();
    if (!sheet) return nullptr;
    const auto found = sheet->Rows().find(levelId);
    return found == sheet->Rows().end() ? nullptr : &found->second;
}

// An empty scene, as for a level the content has no scene for, counts as having no row and is not
// looked up.
const LocationsSheetData* mainLocationRow(const std::string& scene) {
    const ROOT_MainSpreadSheet* main = ROOT_PlayerProfile::MainSpreadSheet();
    const LocationsSheet* locations = main ? main->LocationsSheet() : nullptr;
    if (!locations || scene.empty()) return nullptr;
    const auto found = locations->Rows().find(scene);
    return found == locations->Rows().end() ? nullptr : &found->second;
}

// Can be null, so callers test it and choose their own default: no override, no level limit, or no
// levels without a map.
const ROOT_MainConfig* config() { return IMainManagerServices::Config(); }

// The position of a level in level order; -1 for a level that is not a story level.
int positionOf(const Texts& order, const std::string& levelId) {
    const auto found = std::find(order.begin(), order.end(), levelId);
    return found == order.end() ? -1 : static_cast<int>(found - order.begin());
}

std::string offsetLevel(const Texts& order, const std::string& levelId, int offset) {
    // An unknown id has position -1, so offset 1 lands on 0, the first entry, while offset -1
    // gives -2 and an empty text. In a list of five, the last entry (4) plus 1 gives 5, which is
    // past the end and also empty.
    const long target = static_cast<long>(positionOf(order, levelId)) + offset;
    if (target < 0 || target >= static_cast<long>(order.size())) return "";
    return order[static_cast<size_t>(target)];
}

// Counts the level and every level before it in level order (only those of its mechanic on request).
// Walking back from a level that is not a story level ends at once, so it counts 1.
int levelNumber(const std::string& levelName, bool countOnlySameType) {
    if (levelName.empty()) return -1;
    const Texts order = ROOT_PlayerProfile::StoryLevelIds();
    const int position = positionOf(order, levelName);
    // Answers before any type is looked up, so plain numbering cannot run into the exception
    // GetLevelType may throw.
    if (position < 0 || !countOnlySameType) return position < 0 ? 1 : position + 1;
    // With mechanics A, B, A in level order, the third level counts 2: itself and the first one.
    // GetLevelType throws for a story level whose location has no type, and one such earlier level
    // is enough to end the count that way.
    const std::string type = ROOT_PlayerProfile::GetLevelType(levelName, true);
    int count = 0;
    for (int i = 0; i <= position; ++i) {
        if (ROOT_PlayerProfile::GetLevelType(order[static_cast<size_t>(i)], true) == type) ++count;
    }
    return count;
}

// A mystery-location level: its location row is of that type or has no gameplay document.
bool isLevelML(const std::string& levelId) {
    // Without a location row nothing is known about the level, so it is treated as an ordinary
    // one.
    const LocationsSheetData* row = mainLocationRow(ROOT_PlayerProfile::GetLocationNameFromLevelName(levelId));
    if (!row) return false;
    if (row->type && *row->type == MYSTERY_LOCATION_KEY) return true;
    // Trimmed first, so a cell holding just blanks counts as no document.
    return engine::trim(row->gameplayDocument).empty();
}

// The record belongs to the slot's table; the raw pointer must not outlive a reload or replacement
// of the slot. Both an id absent from the table and an entry holding a null record give null.
LevelData* recordOf(const ROOT_Slot* slot, const std::string& levelId) {
    if (!slot) return nullptr;
    const std::shared_ptr<LevelData>* record = slot->levelsDatas.find(levelId);
    return record ? record->get() : nullptr;
}

ROOT_LevelData* rootRecordOf(const ROOT_Slot* slot, const std::string& levelId) {
    LevelData* record = recordOf(slot, levelId);
    return record ? &record->RootData() : nullptr;
}

// Reads the stored flag alone. Unlike IsLevelUnlocked it ignores the configuration's override and
// the "#unlockBy" list, so the two can differ for the same level.
bool isRecordUnlocked(const ROOT_Slot* slot, const std::string& levelId) {
    const ROOT_LevelData* record = rootRecordOf(slot, levelId);
    return record && record->unlocked;
}

// A saved record may hold fewer stars than the default three; a missing first star is unearned.
int firstStar(const ROOT_LevelData& record) { return record.stars.empty() ? -1 : record.stars.front(); }

// Null also stands for a hierarchy not handed over yet, so callers treat "no story data" and
// "unknown episode" the same way.
const ROOT_Episode* findEpisode(const std::string& episodeId) {
    const ROOT_LevelsHierarchy* hierarchy = ROOT_PlayerProfile::LevelsHierarchy();
    if (!hierarchy) return nullptr;
    for (const auto& episode : hierarchy->Episodes()) {
        if (episode->id == episodeId) return episode.get();
    }
    return nullptr;
}

const ROOT_Chapter* findChapter(const std::string& chapterId) {
    const ROOT_LevelsHierarchy* hierarchy = ROOT_PlayerProfile::LevelsHierarchy();
    if (!hierarchy) return nullptr;
    for (const auto& chapter : hierarchy->Chapters()) {
        if (chapter->id == chapterId) return chapter.get();
    }
    return nullptr;
}

// Follows every pointer of the episode's list, which therefore must hold no null entries. The ids
// are copies, in the episode's own order.
Texts levelIdsOf(const ROOT_Episode& episode) {
    Texts ids;
    for (const ROOT_Level* level : episode.levels) ids.push_back(level->id);
    return ids;
}

// An empty list of locations matches no episode.
bool usesAnyLocation(const ROOT_Episode& episode, const Texts& locations) {
    return std::any_of(locations.begin(), locations.end(),
                       [&](const std::string& location) { return episode.usedLocations.count(location) != 0; });
}

// An episode without levels is reported by every question that needs some.
bool reportIfWithoutLevels(const std::vector<std::string>& levels) {
    // True means "stop": callers then answer false. The check must come first, because std::all_of
    // is true for an empty list and front() of an empty list is undefined.
    if (!levels.empty()) return false;
    ROOT_DebugManager::Warn("There is no levels in episode");
    return true;
}

// The integer after the first "_" up to the next one.
int numberAfterFirstSeparator(const std::string& id) {
    // For "EP_12_b" the separators stand at 2 and 5, so the part is the 2 characters from index 3,
    // "12". For "EP_12" there is no second separator and the rest of the text is taken. Without a
    // separator, or when the part is no integer, the result is -1.
    const size_t start = id.find('_');
    if (start == std::string::npos) return -1;
    const size_t end = id.find('_', start + 1);
    const std::string part = id.substr(start + 1, end == std::string::npos ? std::string::npos : end - start - 1);
    return engine::parseInt(part).value_or(-1);
}

// Shared by the episode and chapter questions. Asks the profile's own IsLevelCompleted, hence
// about the selected slot, and stops at the first level not completed.
bool allCompleted(const ROOT_PlayerProfile& profile, const Texts& levels) {
    if (reportIfWithoutLevels(levels)) return false;
    return std::all_of(levels.begin(), levels.end(), [&](const std::string& id) { return profile.IsLevelCompleted(id); });
}

// Without a "_" find returns npos and substr then keeps the whole id: "3_5" gives "3", "12" stays
// "12".
std::string textBeforeFirstSeparator(const std::string& id) { return id.substr(0, id.find('_')); }

// May be null; callers test it before raising an event, so progress is still recorded without an
// event manager.
ROOT_EventManager* events() { return Managers::EventManager(); }

// Falls back to fixed sheet names, so the message can be built even before a configuration exists.
std::string missingTypeMessage(const std::string& scene) {
    const ROOT_MainConfig* cfg = config();
    const std::string mainName = cfg ? cfg->MainSpreadSheetName() : "MainSpreadSheet";
    const std::string locationsName = cfg ? cfg->LocationsSheetName() : "Locations";
    return "StoryLevel's location " + scene + " is without type in " + mainName + "/" + locationsName + "!";
}

// The mechanic key a story level's location row gives; none when the row is missing or its type unknown.
std::optional<std::string> storyLocationType(const std::string& levelName) {
    // Three outcomes: a known mechanic key, none (the caller then tries the hierarchy's location),
    // or an exception for a row with an empty type. GetLevelType handles mystery-location levels
    // before calling this.
    const std::string scene = ROOT_PlayerProfile::GetLocationNameFromLevelName(levelName);
    const LocationsSheetData* row = mainLocationRow(scene);
    if (!row) return std::nullopt;
    const std::string type = row->type.value_or("");
    if (type.empty()) {
        ROOT_DebugManager::ErrorPrompt(missingTypeMessage(scene), false);
        // Passes through GetLevelType to whoever asked, including same-type numbering and
        // GetLevelsSheetFromLevel; those callers must be ready for it.
        throw std::runtime_error("StoryLevel's location " + scene + " is without type!");
    }
    if (MechanicsConnector::GetMechanicType(type) != Mechanics::MechanicsEnum::NONE) return type;
    ROOT_DebugManager::Error("Mechanic not found: " + type);
    return std::nullopt;
}

}  // namespace

// Next and previous level, the availability check and the move to the next level all go through
// this virtual method, so an override changes level progress as well as the order.
std::string ROOT_PlayerProfile::GetOffsetLevel(const std::string& currentLevelName, int offset) const {
    return offsetLevel(StoryLevelIds(), currentLevelName, offset);
}

// Empty after the last level. An id that is not a story level yields the first one, since it
// stands just before the list.
std::string ROOT_PlayerProfile::GetNextLevel(const std::string& currentLevelName) const {
    return GetOffsetLevel(currentLevelName, 1);
}

std::string ROOT_PlayerProfile::GetPreviousLevel(const std::string& currentLevelName) const {
    return GetOffsetLevel(currentLevelName, -1);
}

int ROOT_PlayerProfile::GetLevelNumber(const std::string& levelName, bool countOnlySameType) const {
    // The counting sits in a free function so that the static IsLevelBeforeLevel can use it
    // without a profile.
    return levelNumber(levelName, countOnlySameType);
}

// Compares the number loaded with the row, not the position GetLevelNumber counts, so do not use
// one as the inverse of the other.
std::string ROOT_PlayerProfile::GetLevelByNumber(int number) const {
    for (const std::string& id : StoryLevelIds()) {
        const StoryLevelSheetData* row = storyRow(id);
        if (row && row->levelNumber == number) return id;
    }
    return "";
}

std::string ROOT_PlayerProfile::GetLevelVisibleNumber(const std::string& levelId) const {
    const StoryLevelSheetData* row = storyRow(levelId);
    return row ? row->number : "";
}

std::string ROOT_PlayerProfile::GetLevelVisibleNumbers(const std::vector<std::string>& levelsId) const {
    Texts numbers;
    // An unknown id adds an empty text and is not skipped, so the list to be joined has one entry
    // per id.
    for (const std::string& id : levelsId) numbers.push_back(GetLevelVisibleNumber(id));
    return engine::join(numbers, ", ");
}

bool ROOT_PlayerProfile::IsLevelStory(const std::string& levelName) const { return storyRow(levelName) != nullptr; }

bool ROOT_PlayerProfile::IsLevelWithoutMap(const std::string& levelName) const {
    if (levelName.empty()) return false;
    const int number = GetLevelNumber(levelName, false);
    // Without a configuration the limit is 0 and no level qualifies, as numbers start at 1. An id
    // that is not a story level has number 1 and so qualifies as soon as the limit is 1 or more.
    const int withoutMap = config() ? config()->LevelsWithoutMap() : 0;
    return number != -1 && number <= withoutMap;
}

bool ROOT_PlayerProfile::IsLevelBeforeLevel(const std::string& firstLevel, const std::string& secondLevel) {
    // A level counts as before itself: 3 and 3 give true, 4 and 3 give false. An empty second id
    // has number -1 and gives false against a non-empty first one.
    return levelNumber(secondLevel, false) >= levelNumber(firstLevel, false);
}

// The pointer leads into the selected slot's live record, so writing through it changes the slot
// in memory at once; storing that needs a separate save.
ROOT_LevelData* ROOT_PlayerProfile::GetLevelData(const std::string& level) const {
    return rootRecordOf(SelectedSlot(), level);
}

// The whole record, from which GetLevelData hands out the root part. The same limits on keeping
// the pointer apply.
LevelData* ROOT_PlayerProfile::GetAllLevelData(const std::string& level) const {
    return recordOf(SelectedSlot(), level);
}

ROOT_Slot::LevelsTable* ROOT_PlayerProfile::AllLevelsDatas() const {
    ROOT_Slot* slot = SelectedSlot();
    return slot ? &slot->levelsDatas : nullptr;
}

void ROOT_PlayerProfile::SetUnlockAnimationPlayed(const std::string& levelName) {
    ROOT_LevelData* record = GetLevelData(levelName);
    if (!record) {
        ROOT_DebugManager::Warn("ROOT_PlayerProfile.SetUnlockAnimationPlayed: the selected slot has no record of " +
                                levelName + "; nothing is marked.");
        return;
    }
    // Changes memory alone; the caller has to save for the mark to last.
    record->unlockAnimationPlayed = true;
}

bool ROOT_PlayerProfile::IsLevelUnlocked(const std::string& levelName) const {
    return IsLevelUnlocked(levelName, nullptr);
}

bool ROOT_PlayerProfile::IsLevelUnlocked(const ROOT_Level& level) const { return IsLevelUnlocked(level.id); }

// Two conditions: the record's own flag, then the "#unlockBy" list. With the override on, the flag
// is skipped and the list alone decides, so a level with an empty list is unlocked as soon as it
// has a record.
bool ROOT_PlayerProfile::IsLevelUnlocked(const std::string& levelName, const ROOT_Slot* slot) const {
    const ROOT_LevelData* record = rootRecordOf(slot ? slot : SelectedSlot(), levelName);
    // Stands before the override check, so a level the slot has no record of is locked under
    // either setting.
    if (!record) return false;
    const bool overrides = config() && config()->IsUnlockByOverridesPreviousLevel();
    if (!overrides && !record->unlocked) return false;
    return IsLevelUnlockedByUnlockBy(levelName);
}

bool ROOT_PlayerProfile::IsLevelUnlockedByUnlockBy(const std::string& levelName) const {
    const StoryLevelSheetData* row = storyRow(levelName);
    if (!row) return false;
    // Tests completion, not unlocking: with a list of two levels, one completed and one merely
    // unlocked, the answer is still false.
    return std::all_of(row->unlockBy.begin(), row->unlockBy.end(),
                       [&](const std::string& id) { return IsLevelCompleted(id); });
}

bool ROOT_PlayerProfile::IsLevelCompleted(const std::string& levelName) const {
    return IsLevelCompleted(levelName, nullptr);
}

// Reads the flag SetLevelCompleted stores; stars are not looked at again here.
bool ROOT_PlayerProfile::IsLevelCompleted(const std::string& levelName, const ROOT_Slot* slot) const {
    const ROOT_LevelData* record = rootRecordOf(slot ? slot : SelectedSlot(), levelName);
    return record && record->completed;
}

bool ROOT_PlayerProfile::IsLevelAvailableInGame(const std::string& levelName) const {
    const std::string lastLevel = config() ? config()->LastLevel() : "";
    // A blank last level means no limit, and this is decided before the story test, so even ids
    // outside the story list are then available.
    if (engine::trim(lastLevel).empty()) return true;
    if (!IsLevelStory(levelName)) return false;
    // Steps back through a run of mystery-location levels. With the last level at 10 and such
    // levels at 11 and 12, 12 asks 11, 11 asks 10, and 10 is within the limit, so all three are
    // available. An ordinary level at 11 fails the comparison below.
    if (isLevelML(levelName) && IsLevelAvailableInGame(GetOffsetLevel(levelName, -1))) return true;
    return IsLevelBeforeLevel(levelName, lastLevel);
}

void ROOT_PlayerProfile::UnlockLevel(const std::string& level, ROOT_Slot* save) {
    ROOT_LevelData* record = rootRecordOf(save ? save : SelectedSlot(), level);
    if (!record) return;
    // Sets the flag without asking IsLevelAvailableInGame, unlike SetCurrentLevel, so the caller
    // decides whether the level may be opened.
    record->unlocked = true;
    record->unlockAnimationPlayed = true;
    // SaveChanges serialises the selected slot anyway; a slot passed in may be another one, whose
    // change would stay unsaved without this mark.
    if (save) MarkSlotChanged(*save);
}

void ROOT_PlayerProfile::UnlockLevel(const ROOT_Level& level, ROOT_Slot* save) { UnlockLevel(level.id, save); }

void ROOT_PlayerProfile::UnlockLevelsFromList(const std::vector<std::string>& levelsToUnlock, ROOT_Slot* save) {
    // A level without a record is passed over by UnlockLevel, so one unknown id does not stop the
    // rest.
    for (const std::string& level : levelsToUnlock) UnlockLevel(level, save);
}

void ROOT_PlayerProfile::UnlockLevelsFromList(const std::vector<ROOT_Level*>& levelsToUnlock, ROOT_Slot* save) {
    for (const ROOT_Level* level : levelsToUnlock) {
        if (level) UnlockLevel(*level, save);
    }
}

void ROOT_PlayerProfile::UnlockFirstLevel() {
    const ROOT_Slot::LevelsTable* table = AllLevelsDatas();
    // The first entry of the slot's own table is used, so this works without the story sheet.
    if (table && !table->empty()) UnlockLevel(table->front().first);
}

std::shared_ptr<LevelRewardData> ROOT_PlayerProfile::HandleScore(const std::string& levelName) {
    const Mechanics::MechanicsModel* model = MechanicsConnector::CurrentMechanicsModel();
    Mechanics::IPlayerProfile* modeProfile = model ? model->PlayerProfile() : nullptr;
    if (!modeProfile) {
        ROOT_DebugManager::Error("ROOT_PlayerProfile.HandleScore: no game mode profile is connected; the score of " +
                                 levelName + " gives no rewards.");
        return nullptr;
    }
    // The mode works out the rewards first, then the event goes out, then the score is flagged as
    // handled. The early return above leaves the flag as it was and raises nothing.
    std::shared_ptr<LevelRewardData> rewards = modeProfile->HandleScore(levelName);
    if (ROOT_EventManager* bus = events()) bus->OnLevelRewardsHandling();
    SetHandledScoreForLevel(true);
    return rewards;
}

void ROOT_PlayerProfile::UpdateLevelData(const std::string& levelName, bool forceComplete) {
    ROOT_LevelData* record = GetLevelData(levelName);
    if (!record) return;
    bool firstComplete = false;
    // Must run before UpdateLevelInformation, which moves on only when the record is already
    // completed. The record pointer stays in use until the best score is stored, so nothing called
    // in between may reload or replace the selected slot.
    SetLevelCompleted(levelName, *record, firstComplete, forceComplete);
    UpdateLevelInformation(levelName);
    const Mechanics::ILevelManager* levelManager = MechanicsConnector::CurrentLevelManager();
    // Keeps the higher value: a best of 120 stays after a run of 90. Without a level manager the
    // best score is left alone.
    if (levelManager) record->bestScore = std::max(record->bestScore, levelManager->MainGameplayScore());
    HandleHintAutoDisable(levelName, firstComplete);
    // Raised after the record, current level and score are up to date, so listeners see the
    // finished state, and before the save, so what they change in the selected slot is stored with
    // it.
    if (ROOT_EventManager* bus = events()) bus->OnLevelComplete(levelName, firstComplete);
    SaveChanges();
}

void ROOT_PlayerProfile::SetLevelCompleted(const std::string& /*levelName*/, ROOT_LevelData& selectedRootLevel,
                                           bool& firstComplete, bool& forceComplete) {
    // A star of 0 or more is earned and a negative one is not. Stars 0, -1, -1 on an uncompleted
    // record complete it; -1, -1, -1 do not, unless completion is forced.
    const bool earned = !selectedRootLevel.completed && firstStar(selectedRootLevel) >= 0;
    if (!earned && !forceComplete) return;
    selectedRootLevel.completed = true;
    // Set on this path alone; the early return leaves the caller's value, which UpdateLevelData
    // starts as false.
    firstComplete = true;
}

// Two ways forward. Finishing the furthest unlocked level of the current level's episode moves
// level and episode on and may note a location change. Otherwise the current level catches up if
// it lies behind, and the next level is opened when it is still locked, has a record and is
// available.
void ROOT_PlayerProfile::UpdateLevelInformation(const std::string& levelName) {
    const ROOT_LevelData* record = GetLevelData(levelName);
    if (!record) {
        ROOT_DebugManager::Warn("ROOT_PlayerProfile.UpdateLevelInformation: the selected slot has no record of " +
                                levelName + "; the current level stays.");
        return;
    }
    const std::string nextLevel = GetOffsetLevel(levelName, 1);
    const bool overrides = config() && config()->IsUnlockByOverridesPreviousLevel();
    // Read before anything moves, because SetCurrentLevel may unlock the next level and the tests
    // below need the earlier state.
    const bool nextUnlocked = IsLevelUnlocked(nextLevel);
    // With levels 1 to 3 of an episode unlocked, completing 3 passes this test, while replaying 2
    // fails it because 3 is the last unlocked one. Under the override the next level may already
    // count as unlocked, so that part is waived.
    if ((overrides || !nextUnlocked) && record->completed &&
        levelName == GetLastLevelUnlockedOnEpisode(LastUnlockedEpisodeName())) {
        // An empty next level, after the last one, is ignored there. For any other, the current
        // level moves even if the record is missing or the level is not available; just the
        // unlocking depends on those.
        SetCurrentLevel(nextLevel);
        if (ShouldSetCurrentEpisode()) SetCurrentEpisode(GetEpisodeIdFromLevelName(nextLevel));
        // After the last level there is nowhere to move to.
        if (!nextLevel.empty() && textBeforeFirstSeparator(levelName) != textBeforeFirstSeparator(nextLevel)) {
            // Reached when the texts before the first "_" differ, as "3" and "4" for "3_5"
            // followed by "4_1"; "3_6" would leave the pair alone. GetLocationTransition hands the
            // pair out and ResetLocationTransition empties it.
            _locationTransitionFrom = levelName;
            _locationTransitionTo = nextLevel;
        }
        return;
    }
    // Moves forward, never back: with the current level at 3, finishing 5 moves it to 5 and
    // finishing 2 changes nothing. An empty current level has number -1, so any named level lies
    // ahead of it.
    if (GetLevelNumber(currentLevel, false) < GetLevelNumber(levelName, false)) SetCurrentLevel(levelName);
    ROOT_LevelData* nextRecord = GetLevelData(nextLevel);
    if (!nextUnlocked && nextRecord && IsLevelAvailableInGame(nextLevel) && record->completed) {
        nextRecord->unlocked = true;
        SetCurrentLevel(nextLevel);
    }
}

void ROOT_PlayerProfile::HandleHintAutoDisable(const std::string& levelName, bool firstComplete) {
    const ROOT_MainConfig* cfg = config();
    // Tied to the first completion so that an ordinary replay of that level does not switch off
    // hints the player has turned on again.
    if (!firstComplete || !cfg || !cfg->DisableHintsAfterCertainLevel()) return;
    if (cfg->LastLevelWithHints() == levelName) SetShowHints(false);
}

void ROOT_PlayerProfile::SetCurrentLevel(const std::string& value) {
    if (value.empty()) return;
    // Assigned before the record is looked up, so the current level moves even when nothing can be
    // unlocked. Unlike UnlockLevel, the unlock below leaves unlockAnimationPlayed alone.
    currentLevel = value;
    ROOT_LevelData* record = GetLevelData(value);
    if (record && IsLevelAvailableInGame(value)) record->unlocked = true;
}

// Takes an empty text too, which SetCurrentLevel would ignore, and unlocks nothing.
void ROOT_PlayerProfile::SetCurrentLevelWithoutLogic(const std::string& nextLevel) { currentLevel = nextLevel; }

std::string ROOT_PlayerProfile::LastPlayedLevel() const {
    const ROOT_Slot* slot = SelectedSlot();
    return slot ? slot->lastPlayedLevel.value_or("") : "";
}

void ROOT_PlayerProfile::SetLastPlayedLevel(const std::string& value) {
    // An empty current level is left empty here. An empty value has number -1 and never lies
    // further, so it cannot move the level either.
    if (!currentLevel.empty() && GetLevelNumber(currentLevel, false) < GetLevelNumber(value, false)) {
        SetCurrentLevel(value);
    }
    ROOT_Slot* slot = SelectedSlot();
    // Stored even when the level lies behind the current one: the last played level follows the
    // player's choice, while the current level just advances.
    if (slot && !value.empty()) slot->lastPlayedLevel = value;
}

std::string ROOT_PlayerProfile::LastUnlockedLevel() const {
    const ROOT_LevelsHierarchy* hierarchy = LevelsHierarchy();
    if (!hierarchy) return "";
    std::string last;
    for (const auto& level : hierarchy->Levels()) {
        // Ends at the first locked level: with 1, 2 and 4 unlocked the answer is 2. It uses the
        // full IsLevelUnlocked test, so an uncompleted "#unlockBy" level ends the run as well.
        if (!IsLevelUnlocked(level->id)) break;
        last = level->id;
    }
    return last;
}

void ROOT_PlayerProfile::GetLocationTransition(std::string& from, std::string& to) const {
    // Both texts are empty when no change of location is waiting.
    from = _locationTransitionFrom;
    to = _locationTransitionTo;
}

void ROOT_PlayerProfile::ResetLocationTransition() {
    _locationTransitionFrom.clear();
    _locationTransitionTo.clear();
}

std::string ROOT_PlayerProfile::CurrentEpisode() {
    const ROOT_LevelsHierarchy* hierarchy = LevelsHierarchy();
    if (ShouldSetFirstEpisode() && hierarchy && !hierarchy->Episodes().empty()) {
        // Fills in the episode on first use, which is why this getter is not const, and raises no
        // event, unlike SetCurrentEpisode.
        currentEpisode = hierarchy->FirstEpisodeName();
    }
    return currentEpisode;
}

void ROOT_PlayerProfile::SetCurrentEpisode(const std::string& value) {
    if (value.empty()) return;
    currentEpisode = value;
    // Comes after the assignment so that listeners asking for the current episode get the new one.
    // It is raised even when the value equals the old one.
    if (ROOT_EventManager* bus = events()) bus->OnEpisodeChanged(value);
}

// While an override returns true, CurrentEpisode goes back to the first episode at each call.
bool ROOT_PlayerProfile::ShouldSetFirstEpisode() const { return currentEpisode.empty(); }

// An override returning false keeps the current episode when UpdateLevelInformation moves on to
// the next level.
bool ROOT_PlayerProfile::ShouldSetCurrentEpisode() const { return true; }

std::string ROOT_PlayerProfile::LastUnlockedEpisodeName() const {
    // Follows the current level and reads no unlock flags, so it changes whenever the current
    // level does.
    return currentLevel.empty() ? "" : GetEpisodeIdFromLevelName(currentLevel);
}

std::string ROOT_PlayerProfile::GetEpisodeIdFromLevelName(const std::string& levelName) const {
    const ROOT_LevelsHierarchy* hierarchy = LevelsHierarchy();
    const ROOT_Level* level = hierarchy ? hierarchy->GetLevelFromId(levelName) : nullptr;
    // Empty for an id the hierarchy does not know and for a level that belongs to no episode.
    return level && level->episode ? level->episode->id : "";
}

std::vector<std::string> ROOT_PlayerProfile::GetEpisodeLevels(const std::string& episodeName) const {
    const ROOT_Episode* episode = findEpisode(episodeName);
    return episode ? levelIdsOf(*episode) : Texts{};
}

std::string ROOT_PlayerProfile::GetLastEpisodeLevel(const std::string& episodeName) const {
    const Texts levels = GetEpisodeLevels(episodeName);
    return levels.empty() ? "" : levels.back();
}

std::string ROOT_PlayerProfile::GetLastLevelUnlockedOnEpisode(const std::string& episodeID) const {
    const Texts levels = GetEpisodeLevels(episodeID);
    if (levels.empty()) return "";
    const ROOT_Slot* slot = SelectedSlot();
    // Searches from the end, so gaps do not matter: with 1, 2 and 4 unlocked it finds 4, where
    // LastUnlockedLevel would stop at 2.
    const auto found = std::find_if(levels.rbegin(), levels.rend(),
                                    [&](const std::string& id) { return isRecordUnlocked(slot, id); });
    return found == levels.rend() ? levels.front() : *found;
}

std::string ROOT_PlayerProfile::GetOffsetEpisode(const std::string& episodeId, int offset) const {
    const ROOT_LevelsHierarchy* hierarchy = LevelsHierarchy();
    if (!hierarchy) return "";
    Texts episodes;
    for (const auto& episode : hierarchy->Episodes()) episodes.push_back(episode->id);
    // Needed because offsetLevel places an unknown id just before the list, so offset 1 would
    // otherwise return the first episode for an id that does not exist.
    if (positionOf(episodes, episodeId) < 0) return "";
    return offsetLevel(episodes, episodeId, offset);
}

int ROOT_PlayerProfile::GetEpisodeNumberFromName(const std::string& episodeName) {
    return numberAfterFirstSeparator(episodeName);
}

int ROOT_PlayerProfile::GetChapterNumberFromName(const std::string& chapterName) {
    return numberAfterFirstSeparator(chapterName);
}

bool ROOT_PlayerProfile::IsEpisodeFullyUnlocked(const std::string& episodeName) const {
    return allCompleted(*this, GetEpisodeLevels(episodeName));
}

bool ROOT_PlayerProfile::IsEpisodeUnlocked(const std::string& episodeName) const {
    const Texts levels = GetEpisodeLevels(episodeName);
    if (reportIfWithoutLevels(levels)) return false;
    return std::any_of(levels.begin(), levels.end(), [&](const std::string& id) {
        const ROOT_LevelData* record = GetLevelData(id);
        // Number 1 counts even while its flag is not set, so the opening episode is reachable in a
        // slot where nothing is unlocked yet. The record is still required.
        return record && (record->unlocked || GetLevelNumber(id, false) == 1);
    });
}

bool ROOT_PlayerProfile::IsEpisodeCompleted(const std::string& episodeName) const {
    const Texts levels = GetEpisodeLevels(episodeName);
    if (reportIfWithoutLevels(levels)) return false;
    int maxCrowns = 0;
    int currCrowns = 0;
    GetCrownsCountForEpisode(episodeName, maxCrowns, currCrowns);
    // The count must be above zero because levels with empty ids are not counted, and 0 of 0 would
    // otherwise pass as complete. With 4 crowns out of 5 the episode stays unfinished.
    return isRecordUnlocked(SelectedSlot(), levels.front()) && maxCrowns > 0 && currCrowns == maxCrowns;
}

void ROOT_PlayerProfile::GetCrownsCountForEpisode(const std::string& episodeName, int& maxCrowns,
                                                  int& currCrowns) const {
    // Cleared here, so callers need not prepare them, and an unknown episode gives 0 and 0.
    maxCrowns = 0;
    currCrowns = 0;
    for (const std::string& id : GetEpisodeLevels(episodeName)) {
        if (id.empty()) continue;
        ++maxCrowns;
        const ROOT_LevelData* record = GetLevelData(id);
        // A value of 0 or more is an earned crown. Three levels with 0, -1 and no record give a
        // maximum of 3 and a current count of 1.
        if (record && record->diamond >= 0) ++currCrowns;
    }
}

bool ROOT_PlayerProfile::NextEpisodeAvaliable() {
    // CurrentChapter and CurrentEpisode may both fill in a first value as they answer, so this
    // question can change the profile and is not const.
    const ROOT_Chapter* chapter = findChapter(CurrentChapter());
    if (!chapter) return false;
    const std::string episodeId = CurrentEpisode();
    const auto found = std::find_if(chapter->episodes.begin(), chapter->episodes.end(),
                                    [&](const ROOT_Episode* episode) { return episode->id == episodeId; });
    // The current episode is looked for in this chapter alone; if it belongs to another one the
    // answer is false.
    if (found == chapter->episodes.end()) return false;
    return allCompleted(*this, levelIdsOf(**found));
}

std::string ROOT_PlayerProfile::CurrentChapter() {
    const ROOT_LevelsHierarchy* hierarchy = LevelsHierarchy();
    const bool known = !currentChapter.empty() && findChapter(currentChapter);
    // Writes the fallback back, so an unknown id is replaced for good. Without a hierarchy no
    // chapter is known and the stored text is returned as it is.
    if (!known && hierarchy && !hierarchy->Chapters().empty()) currentChapter = hierarchy->Chapters().front()->id;
    return currentChapter;
}

// No check and no event; an empty or unknown id is put right by the next CurrentChapter call.
void ROOT_PlayerProfile::SetCurrentChapter(const std::string& value) { currentChapter = value; }

bool ROOT_PlayerProfile::ChapterContainsEpisode(const std::string& chaptername, const std::string& episodeName) const {
    const ROOT_Chapter* chapter = findChapter(chaptername);
    if (!chapter) return false;
    return std::any_of(chapter->episodes.begin(), chapter->episodes.end(),
                       [&](const ROOT_Episode* episode) { return episode->id == episodeName; });
}

std::string ROOT_PlayerProfile::GetLastUnlockedChapter() const {
    const ROOT_LevelsHierarchy* hierarchy = LevelsHierarchy();
    if (!hierarchy || hierarchy->Chapters().empty()) return "";
    for (const auto& chapter : hierarchy->Chapters()) {
        for (const ROOT_Episode* episode : chapter->episodes) {
            const Texts levels = levelIdsOf(*episode);
            // Looks for the current level and reads no unlock flags. An empty current level is in
            // no ordinary episode, which leads to the first chapter.
            if (positionOf(levels, currentLevel) >= 0) return chapter->id;
        }
    }
    return hierarchy->Chapters().front()->id;
}

std::string ROOT_PlayerProfile::GetLocationNameFromLevelName(const std::string& levelName) {
    // The level id doubles as the content key, so a level's location follows from the content data
    // and not from the spelling of its id.
    return IContentScenes::SceneForContent(levelName);
}

int ROOT_PlayerProfile::GetLocationNumberFromLevelName(const std::string& levelName) {
    // A scene "4_Harbor" gives 4; "Harbor" has no separator, is tried whole and gives -1.
    return engine::parseInt(textBeforeFirstSeparator(GetLocationNameFromLevelName(levelName))).value_or(-1);
}

std::string ROOT_PlayerProfile::GetLevelType(const std::string& levelName, bool isStoryLevel) {
    if (levelName.empty()) return "";
    // Must precede the story lookup: a location with neither a type nor a gameplay document is a
    // mystery location, and storyLocationType would throw for its empty type.
    if (isLevelML(levelName)) return MYSTERY_LOCATION_KEY;
    if (isStoryLevel) {
        // No result means a missing row or an unknown mechanic; the lookup then goes on with the
        // hierarchy's location, as it does for levels that are not story levels.
        if (std::optional<std::string> type = storyLocationType(levelName)) return *type;
    }
    const ROOT_LevelsHierarchy* hierarchy = LevelsHierarchy();
    const std::optional<std::string> location = hierarchy ? hierarchy->GetLevelLocation(levelName) : std::nullopt;
    return MechanicsConnector::GetLocationType(location.value_or(""));
}

ROOT_LevelsSheet* ROOT_PlayerProfile::GetLevelsSheetFromLevel(const std::string& levelId) const {
    // Asked as a story level, so this can throw when the location row has no type. The key picks
    // the game mode, and the scene then picks the sheet within it.
    const std::string key = GetLevelType(levelId, true);
    const std::string location = GetLocationNameFromLevelName(levelId);
    const Mechanics::MechanicsModel* model = MechanicsConnector::GetMechanicsModel(MechanicsConnector::GetMechanicType(key));
    const Mechanics::IMainManager* mainManager = model ? model->MainManager() : nullptr;
    if (mainManager) {
        const auto& sheets = mainManager->LocationsLevels();
        const auto found = sheets.find(location);
        if (found != sheets.end()) return found->second;
    }
    // Reached for an unknown mechanic, a mode without a main manager or a location without a
    // sheet; one message covers all three.
    ROOT_DebugManager::Error("There is no " + levelId + " in " + location + " sheet. Sheet is not loaded or is invalid.");
    return nullptr;
}

bool ROOT_PlayerProfile::DoesEpisodeContainsLocation(const std::string& episodeName,
                                                     const std::string& locationName) const {
    return DoesEpisodeContainsAnyLocation(episodeName, {locationName});
}

bool ROOT_PlayerProfile::DoesEpisodeContainsAnyLocation(const std::string& episodeName,
                                                        const std::vector<std::string>& locationsNames) const {
    const ROOT_Episode* episode = findEpisode(episodeName);
    return episode && usesAnyLocation(*episode, locationsNames);
}

bool ROOT_PlayerProfile::DoesEpisodeContainsLevel(const std::string& episodeName, const std::string& levelName) const {
    return positionOf(GetEpisodeLevels(episodeName), levelName) >= 0;
}

std::vector<std::string> ROOT_PlayerProfile::GetEpisodesOnLocation(const std::string& locationName) const {
    return GetEpisodesOnLocations({locationName});
}

std::vector<std::string> ROOT_PlayerProfile::GetEpisodesOnLocations(const std::vector<std::string>& locationsNames) const {
    Texts episodes;
    const ROOT_LevelsHierarchy* hierarchy = LevelsHierarchy();
    if (!hierarchy) return episodes;
    for (const auto& episode : hierarchy->Episodes()) {
        // Adds an episode once even if it uses several of the locations, in hierarchy order. The
        // searches for the last and the earliest episode rely on that order.
        if (usesAnyLocation(*episode, locationsNames)) episodes.push_back(episode->id);
    }
    return episodes;
}

std::string ROOT_PlayerProfile::GetLastUnlockedEpisodeOnLocation(const std::string& locationName) const {
    return GetLastUnlockedEpisodeOnLocations({locationName});
}

std::string ROOT_PlayerProfile::GetLastUnlockedEpisodeOnLocations(const std::vector<std::string>& locationsNames) const {
    const Texts episodes = GetEpisodesOnLocations(locationsNames);
    // Runs from the back and stops at the first unlocked episode, so locked ones after it do not
    // matter.
    const auto found = std::find_if(episodes.rbegin(), episodes.rend(),
                                    [&](const std::string& id) { return IsEpisodeUnlocked(id); });
    return found == episodes.rend() ? "" : *found;
}

std::string ROOT_PlayerProfile::GetEarliestUnfinishedEpisodeOnLocation(const std::string& locationName) const {
    return GetEarliestUnfinishedEpisodeOnLocations({locationName});
}

std::string ROOT_PlayerProfile::GetEarliestUnfinishedEpisodeOnLocations(
    const std::vector<std::string>& locationsNames) const {
    const Texts candidates = GetEpisodesOnLocations(locationsNames);
    const std::string current = LastUnlockedEpisodeName();
    // The current level's episode wins even when it is already completed.
    if (!current.empty() && positionOf(candidates, current) >= 0) return current;
    // With E1 completed and E2 and E3 unlocked but short of crowns, E2 is taken. When every
    // unlocked episode is completed, the last unlocked one is returned instead.
    const auto found = std::find_if(candidates.begin(), candidates.end(), [&](const std::string& id) {
        return IsEpisodeUnlocked(id) && !IsEpisodeCompleted(id);
    });
    return found != candidates.end() ? *found : GetLastUnlockedEpisodeOnLocations(locationsNames);
}

std::string ROOT_PlayerProfile::GetLocationNameByEpisodeID(const std::string& episodeID) const {
    const ROOT_MainSpreadSheet* main = MainSpreadSheet();
    const ROOT_NavbarSheet* navbar = main ? main->NavbarSheet() : nullptr;
    if (!navbar) return "";
    for (const NavbarSheetData& page : navbar->Rows()) {
        // Pages are tried in sheet order, so with several pages for one episode the first title is
        // used.
        if (page.episode == episodeID) return page.title;
    }
    return "";
}

std::vector<std::string> ROOT_PlayerProfile::GetLevelsOnLocation(const std::string& locationName) const {
    Texts levels;
    const ROOT_Slot::LevelsTable* table = AllLevelsDatas();
    if (!table) return levels;
    for (const auto& [id, record] : *table) {
        // Asks the content service about every non-empty id in the table, so the cost grows with
        // the number of levels; keep the result instead of calling this repeatedly.
        if (!id.empty() && GetLocationNameFromLevelName(id) == locationName) levels.push_back(id);
    }
    return levels;
}

std::string ROOT_PlayerProfile::GetLastLevelUnlockedOnLocation(const std::string& locationID) const {
    const Texts levels = GetLevelsOnLocation(locationID);
    const ROOT_Slot* slot = SelectedSlot();
    // "Last" means last in the slot's table, judged by the stored flag alone. Unlike the episode
    // version there is no fallback to the first level.
    const auto found = std::find_if(levels.rbegin(), levels.rend(),
                                    [&](const std::string& id) { return isRecordUnlocked(slot, id); });
    return found == levels.rend() ? "" : *found;
}

std::vector<std::string> ROOT_PlayerProfile::GetEpisodeLocations(const std::string& episodeName) const {
    Texts locations;
    const ROOT_Episode* episode = findEpisode(episodeName);
    if (!episode) return locations;
    for (const ROOT_Level* level : episode->levels) {
        // Checks the result list itself and not a set, which keeps the order of first appearance.
        // The location comes from the hierarchy's level, not from the content service.
        if (positionOf(locations, level->location) < 0) locations.push_back(level->location);
    }
    return locations;
}

Difficulty ROOT_PlayerProfile::GetDifficultyFromStars(const ROOT_LevelData* rootLevelData) {
    if (!rootLevelData) return Difficulty::Easy;
    const std::vector<int>& stars = rootLevelData->stars;
    const long earned = std::count_if(stars.begin(), stars.end(), [](int star) { return star >= 0; });
    // One less than the number of stars, since difficulties count from 0. Three earned stars of
    // three give 3, capped to 2 or to Hard if that is lower; one earned star of three gives 1.
    const long cap = std::min(static_cast<long>(Difficulty::Hard), static_cast<long>(stars.size()) - 1);
    // A record without stars has no cap below Easy.
    return static_cast<Difficulty>(std::max(0L, std::min(earned, cap)));
}

}  // namespace Root
