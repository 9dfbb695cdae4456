#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "engine/data/ordered_map.h"
#include "engine/data/reflected.h"
#include "game/core/util/Difficulty.h"
#include "game/data/economy/ROOT_Resources.h"
#include "game/data/profile/IJSONSerializable.h"
#include "game/data/profile/LevelData.h"
#include "game/data/profile/ROOT_CollectiblesSlotData.h"
#include "game/data/profile/ROOT_NotificationsSlotData.h"

namespace Root {

// Everything the game keeps about one player profile; stored as one JSON text per slot. Its members are
// the saved form, in the order written. Owned by the player profile; records are handed out by reference.
class ROOT_Slot : public engine::Reflected, public IJSONSerializable, public std::enable_shared_from_this<ROOT_Slot> {
public:
    // Level id to record, in the story-levels sheet's order (as stored, for a table read back).
    using LevelsTable = engine::OrderedMap<std::string, std::shared_ptr<LevelData>>;

    // A new slot named "New Player", with one default record per story level.
    ROOT_Slot();
    // A new slot named n ("New Player" when none), with one default record per story level.
    explicit ROOT_Slot(std::optional<std::string> n);
    ROOT_Slot(const ROOT_Slot&) = delete;
    ROOT_Slot& operator=(const ROOT_Slot&) = delete;

    std::string saveVersion;  // set by the save converters
    std::string playerName;
    std::map<std::string, int> achievements;                   // score by achievement key
    std::map<std::string, int> achievementsStageRewardsTaken;  // stage whose reward was last taken
    std::set<std::string> seenAchievements;
    std::set<std::string> unlockedAchievements;
    std::shared_ptr<ROOT_Resources> resources;  // never none; the resources manager shares it
    LevelsTable levelsDatas;
    std::optional<std::string> lastPlayedLevel;
    bool showHints = true;
    bool playMusic = true;
    bool playSound = true;
    bool showEventTutorials = true;
    std::map<std::string, std::string> seenItems;  // state text by item name
    std::vector<std::string> seenUITutorials;      // in the order seen, each once
    bool showTutorial = false;
    std::set<std::string> discoveredLocations;
    std::set<std::string> purchasedCollectibles;
    int isIntroWatched = 0;  // 0 unwatched, 1 skipped, 2 watched; only grows
    int isOutroWatched = 0;
    float soundVolume = 0.5f;  // kept at its default: the volumes in use have keys of their own
    float musicVolume = 0.5f;
    int completedLevelObjectives = 0;
    ROOT_CollectiblesSlotData collectiblesData;
    ROOT_NotificationsSlotData notificationsData;
    std::string characterId;
    std::map<int, std::string> equipedItems;  // item name by equipment slot index

    Root::Difficulty Difficulty() const { return difficulty; }
    void SetDifficulty(Root::Difficulty value) { difficulty = value; }

    // The slot's JSON text.
    std::string Serialize() override;

    // UpdateLevelData, then UseConverters; run on every slot read from the store.
    void UpdateData();
    // Brings the level table in line with the story-levels sheet: rebuilt in sheet order, keeping the
    // existing records, when the level ids differ from the sheet's.
    void UpdateLevelData();
    // Runs the save converters: at once when the profile is marked initialised, else on the first frame
    // after it is (hosted by the main manager).
    void UseConverters();

    void fields(engine::Fields& f) override;

protected:
    Root::Difficulty difficulty = Root::Difficulty::Medium;

private:
    // Appends the level's default record; lastStoryLevelId is the sheet's last level.
    void AddNewStoryLevelToSave(const std::string& levelId, const std::string& lastStoryLevelId);
    void SetLevelsDatas(LevelsTable table);
    void SetResources(std::shared_ptr<ROOT_Resources> value);
    static std::shared_ptr<LevelData> MakeDefaultRecord(const std::string& levelId);
    static engine::Routine ConvertWhenProfileInitialized(std::weak_ptr<ROOT_Slot> slot);
};

}  // namespace Root
