/*
 * Builds a player's save slot, adapts a stored one to the present game data and defines its saved
 * form. A new slot gets a default record for each story level. A stored slot goes through
 * UpdateData, which first matches the level table to the sheet and then runs the save converters,
 * waiting for the player profile when it is not initialised yet. The setters used on reading
 * replace null resources and null level records with defaults.
 */
#include "game/data/profile/ROOT_Slot.h"

#include <set>

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/IMainManagerServices.h"
#include "game/core/managers/Managers.h"
#include "game/core/util/CONSTANTS.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/profile/ROOT_SaveManager.h"
#include "game/data/profile/SlotJsonConverter.h"
#include "game/data/sheets/ROOT_MainSpreadSheet.h"

namespace Root {

namespace {

// The collectibles' price before the collectibles scene has worked one out: the largest signed 32-bit value.
constexpr uint32_t NO_CHEAPEST_PRICE = 2147483647;

// The conversion comes before the profile is told, so that text made after the mark holds the
// converted data. Without a save manager the slot keeps its data and version.
void ConvertNow(ROOT_Slot& slot) {
    if (auto* saveManager = Managers::SaveManager()) {
        saveManager->ConvertToCurrentVersion(slot);
        // A slot converted on a later frame may not be the selected one: its text is stale now.
        if (ROOT_PlayerProfile* profile = Managers::PlayerProfile()) profile->MarkSlotChanged(slot);
        return;
    }
    ROOT_DebugManager::Warn("No save manager: the slot of " + slot.playerName + " is not converted.");
}

// A sorted set, so comparing it with the sheet's ids ignores order: "2", "1" equals "1", "2".
std::set<std::string> KeysOf(const ROOT_Slot::LevelsTable& table) {
    std::set<std::string> keys;
    for (const auto& entry : table) keys.insert(entry.first);
    return keys;
}

}  // namespace

// SlotJsonConverter::Deserialize creates its object this way, so a slot read from text starts with
// these defaults and keeps them for members the text lacks.
ROOT_Slot::ROOT_Slot() : ROOT_Slot(std::nullopt) {}

ROOT_Slot::ROOT_Slot(std::optional<std::string> n)
    : saveVersion(CONSTANTS::defaultSaveVersion),
      playerName(n.value_or("New Player")),
      resources(std::make_shared<ROOT_Resources>()) {
    collectiblesData.SetCheapestPrice(NO_CHEAPEST_PRICE);
    const std::vector<std::string> sheetIds = ROOT_PlayerProfile::StoryLevelIds();
    // The last id is read inside the loop only, so an empty list is never asked for its last
    // element.
    for (const auto& levelId : sheetIds) AddNewStoryLevelToSave(levelId, sheetIds.back());
}

std::string ROOT_Slot::Serialize() { return SlotJsonConverter::Serialize(*this); }

// The table comes first, so that converters find the sheet's levels in it whenever the sheet is
// loaded.
void ROOT_Slot::UpdateData() {
    UpdateLevelData();
    UseConverters();
}

void ROOT_Slot::UpdateLevelData() {
    // Without the sheet there is nothing to compare with, and rebuilding from an empty id list
    // would drop every stored record.
    if (!ROOT_PlayerProfile::MainSpreadSheet() || !ROOT_PlayerProfile::MainSpreadSheet()->StoryLevelsSheet()) return;
    const std::vector<std::string> sheetIds = ROOT_PlayerProfile::StoryLevelIds();
    // Same levels: the stored table stays as it is, in its stored order.
    if (std::set<std::string>(sheetIds.begin(), sheetIds.end()) == KeysOf(levelsDatas)) return;
    // With sheet ids 1, 2, 3 and stored ids 2, 1, 9, the new table holds 1 and 2 with their stored
    // records, 3 with a default one, and loses 9. Kept records are the same shared objects, so
    // references to them stay valid. The old table must stay whole until the loop ends, because
    // the records are looked up in it.
    LevelsTable table;
    for (const auto& levelId : sheetIds) {
        const std::shared_ptr<LevelData>* kept = levelsDatas.find(levelId);
        table.insert_or_assign(levelId, kept ? *kept : MakeDefaultRecord(levelId));
    }
    levelsDatas = std::move(table);
}

void ROOT_Slot::UseConverters() {
    if (Managers::IsPlayerProfileInitialized()) {
        ConvertNow(*this);
        return;
    }
    IMainManagerServices* host = Managers::MainManagerServices();
    // Expired when no shared_ptr owns this slot, in which case a waiting routine could not tell
    // whether the slot still exists.
    std::weak_ptr<ROOT_Slot> self = weak_from_this();
    if (!host || self.expired()) {
        // Nothing can wait for the profile: converting now keeps the slot usable.
        ROOT_DebugManager::Warn("The slot of " + playerName + " is converted before the profile is initialised.");
        ConvertNow(*this);
        return;
    }
    host->RoutineHost().startRoutine(ConvertWhenProfileInitialized(std::move(self)));
}

// Static and given its weak pointer by value: the routine outlives the call that started it, so it
// must not rely on a slot object that may be gone. The weak pointer does not keep a dropped slot
// alive, while the locked one holds it for the length of the conversion.
engine::Routine ROOT_Slot::ConvertWhenProfileInitialized(std::weak_ptr<ROOT_Slot> slot) {
    while (!Managers::IsPlayerProfileInitialized()) co_await engine::NextFrame();
    // A slot the profile dropped meanwhile (replaced by a fresh read, deleted) needs no conversion.
    if (std::shared_ptr<ROOT_Slot> alive = slot.lock()) ConvertNow(*alive);
}

// Creating a slot also changes the profile. Each unlocked level overwrites currentLevel, so with
// levels 1 and 2 of 3 unlocked the constructor's loop leaves it at 2. The record is added before
// the table's end is checked, so the last level is reported once its own record is in.
void ROOT_Slot::AddNewStoryLevelToSave(const std::string& levelId, const std::string& lastStoryLevelId) {
    ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    if (profile && profile->IsLevelUnlocked(levelId)) profile->currentLevel = levelId;
    levelsDatas.insert_or_assign(levelId, MakeDefaultRecord(levelId));
    if (profile && levelsDatas.back().first == lastStoryLevelId) profile->SetLastLevel(lastStoryLevelId);
}

std::shared_ptr<LevelData> ROOT_Slot::MakeDefaultRecord(const std::string& levelId) {
    ROOT_LevelData rootData;
    // Set before the mechanics data is made, since the level type selects which kind is created.
    rootData.levelType = ROOT_PlayerProfile::GetLevelType(levelId, true);
    auto mechanicData = Mechanics::MechanicsConnector::CreateMechanicLevelData(rootData.levelType);
    return std::make_shared<LevelData>(std::move(rootData), std::move(mechanicData));
}

void ROOT_Slot::SetLevelsDatas(LevelsTable table) {
    // A stored null record reads as its level's default record.
    for (auto& [levelId, record] : table) {
        if (!record) record = MakeDefaultRecord(levelId);
    }
    levelsDatas = std::move(table);
}

// Keeps the pointer non-null. It swaps the object and does not copy contents, so a holder of the
// previous pointer goes on seeing the previous resources.
void ROOT_Slot::SetResources(std::shared_ptr<ROOT_Resources> value) {
    resources = value ? std::move(value) : std::make_shared<ROOT_Resources>();
}

// The quoted names are the keys of the saved text. Renaming one makes values stored under the old
// key count as unknown, and the member then keeps its default.
void ROOT_Slot::fields(engine::Fields& f) {
    f("saveVersion", saveVersion)("playerName", playerName)("achievements", achievements)(
        "achievementsStageRewardsTaken", achievementsStageRewardsTaken)("seenAchievements", seenAchievements)(
        "unlockedAchievements", unlockedAchievements);
    // By reference: a save writes them without copying the table.
    f.property("resources", [this]() -> const std::shared_ptr<ROOT_Resources>& { return resources; },
               [this](std::shared_ptr<ROOT_Resources> value) { SetResources(std::move(value)); });
    f.property("levelsDatas", [this]() -> const LevelsTable& { return levelsDatas; },
               [this](LevelsTable table) { SetLevelsDatas(std::move(table)); });
    f("lastPlayedLevel", lastPlayedLevel)("showHints", showHints)("playMusic", playMusic)("playSound", playSound)(
        "showEventTutorials", showEventTutorials)("seenItems", seenItems)("seenUITutorials", seenUITutorials)(
        "showTutorial", showTutorial)("discoveredLocations", discoveredLocations)(
        "purchasedCollectibles", purchasedCollectibles)("isIntroWatched", isIntroWatched)(
        "isOutroWatched", isOutroWatched)("soundVolume", soundVolume)("musicVolume", musicVolume)(
        "completedLevelObjectives", completedLevelObjectives)("collectiblesData", collectiblesData)(
        "notificationsData", notificationsData)("characterId", characterId)("equipedItems", equipedItems);
    f.property("Difficulty", [this] { return difficulty; }, [this](Root::Difficulty value) { difficulty = value; });
}

ENGINE_REGISTER(Root, ROOT_Slot, engine::Reflected)

}  // namespace Root
