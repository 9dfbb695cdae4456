#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/core/util/Difficulty.h"
#include "game/data/profile/ROOT_Slot.h"
#include "game/data/profile/SlotJsonConverter.h"

namespace Root {

class ROOT_Achievement;
class ROOT_LevelsHierarchy;
class ROOT_MainSpreadSheet;
class ROOT_Resources;
class TimelinePlayer;

// The player's profile: up to four save slots kept in the key-value store, one of them selected. Created
// once at start-up and held by the registry; every query and change works on the selected slot.
class ROOT_PlayerProfile {
public:
    static inline const std::string Version = "1";  // save layout text written under "version"
    static constexpr int MAX_SLOTS_NUMBER = 4;
    static inline const std::string SELECTED_SLOT_KEY = "selectedSlot";
    static inline const std::string VERSION_KEY = "version";
    static inline const std::string FIRST_LAUNCH_KEY = "FIRST_LAUNCH_KEY";
    // Suffix of the key under which the raw text of a slot that could not be read is kept.
    static inline const std::string UNREADABLE_SUFFIX = ".unreadable";

    // Builds the profile: one default slot, then every stored slot read, then the store rewritten (in the
    // background).
    ROOT_PlayerProfile();
    virtual ~ROOT_PlayerProfile() = default;
    ROOT_PlayerProfile(const ROOT_PlayerProfile&) = delete;
    ROOT_PlayerProfile& operator=(const ROOT_PlayerProfile&) = delete;

    // The story data the profile and its slots read: the main manager's main spreadsheet and level
    // hierarchy, handed over by start-up once built (none until then: slots then get no level records).
    static void SetStoryData(ROOT_MainSpreadSheet* mainSpreadSheet, const ROOT_LevelsHierarchy* levelsHierarchy);
    static ROOT_MainSpreadSheet* MainSpreadSheet();
    static const ROOT_LevelsHierarchy* LevelsHierarchy();
    // The story-levels sheet's level ids in level order; empty without the sheet.
    static const std::vector<std::string>& StoryLevelIds();

    // The boot's profile step: reads "selectedSlot", has `create` build and register the profile (throws
    // when it registers none), marks the profile initialised, marks the intro watched when there is none,
    // then saves on the first launch or selects the slot read at the start. Nothing when the profile is
    // already initialised.
    static void PreparePlayerProfile(bool isIntroAvailable, const std::function<void()>& create = CreateDefault);
    // Registers a new profile with slot 0 selected (the constructor's save has just stored 0).
    static void CreateDefault();

    // --- Slots and saving ---
    std::vector<std::shared_ptr<ROOT_Slot>> slots;  // in index order; never empty once built
    int selectedSlot = 0;
    std::string currentLevel;
    std::string currentEpisode;
    std::string currentChapter;
    std::string _locationTransitionFrom;
    std::string _locationTransitionTo;

    // "PlayerProfile": the slots' keys are this plus the index.
    virtual std::string STORE_SAVE_PREFIX() const { return "PlayerProfile"; }
    // Reloads what depends on the selected slot and chooses the current level.
    virtual void PrepareSelectedSlot();
    // Every initialised achievements configuration reloads its counts and seen flags from the slot.
    void LoadAchievements();
    // The slot a stored text holds; none for an empty or unreadable text (logged).
    virtual std::shared_ptr<ROOT_Slot> DeserializeSlot(const std::string& slotData);
    template <class T>
    std::shared_ptr<T> DeserializeAnySlot(const std::string& slotData);
    // Append a new slot ("New Player" without a name) with no limit check.
    virtual void AddNewSlotWithoutChecks();
    virtual void AddNewSlotWithoutChecks(const std::string& name);

    // The slot at selectedSlot.
    ROOT_Slot* SelectedSlot() const;
    // Re-reads the slot from the store (dropping unsaved changes) and selects it; an index at or past
    // the slot count is ignored.
    void SelectSlot(int slotIndex);
    void SelectLastSlot();
    // Appends a new slot while fewer than four exist; neither selects nor saves.
    void AddSlot(const std::string& name);
    // Removes the slot and saves; an index naming no slot does nothing. The only slot is replaced by one
    // named after "default_player_name".
    void DeleteSlot(int slotIndex);
    // One new slot, selected, and the store cleaned and rewritten.
    void ResetAll();
    // Empties the slot list and appends one new slot; the selected index does not change.
    void InitSlots();
    // Writes "version", "selectedSlot", "FIRST_LAUNCH_KEY" and every slot in one store transaction, after
    // cleaning the store first on request, and returns once it is on disk; the store writes only the texts
    // it does not hold already. False (logged) when the store could not write.
    bool Save(bool cleanFirst);
    // The same, but the store writes on its writer thread, so the frame does not wait for the disk.
    bool ForcedSave(bool cleanFirst);
    // The save of the game's frames: the same keys, but only the selected slot and the slots that are new,
    // replaced or marked changed are serialised again (the others keep their stored texts), and the store
    // writes them on its writer thread. Inside a SaveBatch it runs when the batch ends. False (logged) when
    // the store's last write failed; its changes go with this one.
    bool SaveChanges();
    // A slot other than the selected one was changed in place: the next SaveChanges serialises it again.
    void MarkSlotChanged(const ROOT_Slot& slot);

    // While one is alive, SaveChanges calls wait for the last one to end and run there once: the saves of a
    // level's end are one transaction. Lives inside a call on the profile.
    class SaveBatch {
    public:
        explicit SaveBatch(ROOT_PlayerProfile& profile);
        ~SaveBatch();
        SaveBatch(const SaveBatch&) = delete;
        SaveBatch& operator=(const SaveBatch&) = delete;

    private:
        ROOT_PlayerProfile& _profile;
    };
    // With clean: deletes every key of the store but the privacy-policy acceptance, between the
    // PrePrefsCleared and PostPrefsCleared events.
    void TryToCleanPrefs(bool clean);

    std::string CurrentName() const;
    void SetCurrentName(const std::string& name);
    std::vector<std::string> SlotsNames() const;
    int SlotsCount() const { return static_cast<int>(slots.size()); }
    bool AreThereAnyAvailableSlots() const { return SlotsCount() < MAX_SLOTS_NUMBER; }
    bool FirstLaunch() const { return _firstLaunch; }
    void SetFirstLaunch(bool value) { _firstLaunch = value; }
    void NotFirstLaunch() { _firstLaunch = false; }
    bool HandledScoreForLevel() const { return _handledScoreForLevel; }
    void SetHandledScoreForLevel(bool value) { _handledScoreForLevel = value; }
    bool IsAnyButtonUnlockedOnNextPage() const { return _isAnyButtonUnlockedOnNextPage; }
    void SetIsAnyButtonUnlockedOnNextPage(bool value) { _isAnyButtonUnlockedOnNextPage = value; }
    // The last story level's id, once the selected slot's level table ends with it.
    const std::string& LastLevel() const { return _lastLevel; }
    void SetLastLevel(const std::string& value) { _lastLevel = value; }

    // --- Other slot data (ROOT_PlayerProfileSlotData.cpp) ---
    bool ShowHints() const;
    void SetShowHints(bool value);
    bool ShowEventTutorials() const;
    void SetShowEventTutorials(bool value);
    bool PlayMusic() const;
    void SetPlayMusic(bool value);
    bool PlaySound() const;
    void SetPlaySound(bool value);
    Difficulty CurrentDifficulty() const;
    void SetCurrentDifficulty(Difficulty diff);
    // Falls back to the debug character id, renaming the profile, while the slot has none.
    std::string CurrentCharacterId();
    void SetCurrentCharacterId(const std::string& value);
    void SaveItemToInventory(int index, const std::string& itemName);
    std::map<int, std::string>& GetAllEquipedItems();
    // None when the index holds no item.
    std::optional<std::string> GetEquipedItemForSlot(int index) const;
    std::shared_ptr<ROOT_Resources> PlayersResources() const;
    void SetPlayersResources(std::shared_ptr<ROOT_Resources> resources);

    std::map<std::string, int>& GetAchievements();
    void AddAchievementScore(const std::string& type, int score);
    void SetAchievementScore(const std::string& type, int score);
    void UnlockAchievement(const std::string& type);
    void OnAchievementSeen(const std::string& type);
    // With includeStory the slot's set itself; otherwise a trimmed copy without the story achievements.
    std::set<std::string> GetUnlockedAchievements(bool includeStory) const;
    std::set<std::string> GetSeenAchievements(bool includeStory) const;
    void ResetAchievement(ROOT_Achievement* achievement);
    // -1 when the achievement has no stage taken.
    int GetStageRewardTakenOfAchievement(const std::string& achievement) const;
    void IncreaseStageRewardTakenOfAchievement(const std::string& achievement);
    void SetStageRewardTakenOfAchievement(const std::string& achievement, int stage);

    const std::vector<std::string>& SeenTutorials() const;
    void SetSeenTutorials(std::vector<std::string> tutorials);
    void AddSeenTutorial(const std::string& tutorialID);
    void AddSeenTutorials(const std::vector<std::string>& tutorials);
    void AddSeenItem(const std::string& name, const std::string& state);

    void DiscoverLocation(const std::string& locationName);
    void DiscoverLocations(const std::vector<std::string>& locationsNames);
    bool IsLocationDiscovered(const std::string& locationName) const;
    bool IsAnyLocationDiscovered(const std::vector<std::string>& locationsNames) const;
    void PurchaseCollectible(const std::string& collectibleName);
    const std::set<std::string>& PurchasedCollectibles() const;
    void SetPurchasedCollectibles(std::set<std::string> collectibles);
    uint32_t CheapestCollectiblePrice() const;
    void SetCheapestCollectiblePrice(uint32_t price);
    bool CollectiblesVisited() const;
    void SetCollectiblesVisited(bool visited);

    // Raise the game's intro or outro watched state; never lower it.
    void SetGameIntroCutsceneAsWatched(int state);
    void SetGameOutroCutsceneAsWatched(int state);
    virtual void SetCutsceneAsWatched(const std::string& levelName, TimelinePlayer* timeline, int state,
                                      int lastStepNumber);

    // True when the path was added.
    bool TryToAddNotification(const std::string& path);
    std::set<std::string>& Notifications();
    std::vector<ROOT_NotificationsQueueData>& NotificationsQueue();
    bool IsNotificationActive(const std::string& name) const;
    // Removes every stored path that ends with the given path.
    void RemoveNotification(const std::string& path);
    // Whether name is a whole "/"-bounded part of path (first occurrence, any letter case).
    static bool IsPartOfPath(const std::string& path, const std::string& name);
    // Whether path ends with subPath at a "/" boundary (any letter case).
    static bool IsNotificationPath(const std::string& path, const std::string& subPath);

    // --- Level progress (ROOT_PlayerProfileLevels.cpp) ---
    // Level order is the story-levels sheet's row order; ids are compared exactly. Unknown ids answer
    // "no": false, "", -1 or none. The hierarchy's types are named with "class" at their first use
    // because this header only forward-declares what the slots need.

    // Level order and numbering.
    // The level offset places after (negative: before) the given one; "" outside the list. A level that
    // is not a story level stands before the first one.
    virtual std::string GetOffsetLevel(const std::string& currentLevelName, int offset) const;
    std::string GetNextLevel(const std::string& currentLevelName) const;
    std::string GetPreviousLevel(const std::string& currentLevelName) const;
    // 1-based position in level order (counting only levels of the same mechanic on request); -1 for an
    // empty id, 1 for an id that is not a story level.
    int GetLevelNumber(const std::string& levelName, bool countOnlySameType) const;
    // The first level whose loaded level number is the given one; "" when none.
    std::string GetLevelByNumber(int levelNumber) const;
    // The row's "#number" text; "" without a row.
    virtual std::string GetLevelVisibleNumber(const std::string& levelId) const;
    // The visible numbers joined by ", ".
    std::string GetLevelVisibleNumbers(const std::vector<std::string>& levelsId) const;
    bool IsLevelStory(const std::string& levelName) const;
    // Numbered 1 to the configuration's LevelsWithoutMap.
    bool IsLevelWithoutMap(const std::string& levelName) const;
    // Whether the second level's number is at least the first one's.
    static bool IsLevelBeforeLevel(const std::string& firstLevel, const std::string& secondLevel);

    // Level records of the selected slot; none when the slot has no record of the level.
    virtual ROOT_LevelData* GetLevelData(const std::string& level) const;
    virtual LevelData* GetAllLevelData(const std::string& level) const;
    // None while no slot is selected.
    ROOT_Slot::LevelsTable* AllLevelsDatas() const;
    void SetUnlockAnimationPlayed(const std::string& levelName);

    // Unlocking, availability and completion. A null slot means the selected one.
    virtual bool IsLevelUnlocked(const std::string& levelName) const;
    bool IsLevelUnlocked(const class ROOT_Level& level) const;
    bool IsLevelUnlocked(const std::string& levelName, const ROOT_Slot* slot) const;
    // Every level of the row's "#unlockBy" list is completed in the selected slot (a listed level without
    // a record is not completed); true for an empty list, false for a level without a row.
    virtual bool IsLevelUnlockedByUnlockBy(const std::string& levelName) const;
    bool IsLevelCompleted(const std::string& levelName) const;
    bool IsLevelCompleted(const std::string& levelName, const ROOT_Slot* slot) const;
    // Not past the configuration's LastLevel, or a mystery-location level right after an available one.
    bool IsLevelAvailableInGame(const std::string& levelName) const;
    // Marks an existing record unlocked with its unlock animation played; nothing without a record.
    void UnlockLevel(const std::string& level, ROOT_Slot* save = nullptr);
    void UnlockLevel(const ROOT_Level& level, ROOT_Slot* save = nullptr);
    void UnlockLevelsFromList(const std::vector<std::string>& levelsToUnlock, ROOT_Slot* save = nullptr);
    void UnlockLevelsFromList(const std::vector<ROOT_Level*>& levelsToUnlock, ROOT_Slot* save = nullptr);
    // Unlocks the first level of the selected slot's table.
    void UnlockFirstLevel();
    // The current mode's rewards for the level; none without a current mode that has a profile part.
    std::shared_ptr<class LevelRewardData> HandleScore(const std::string& levelName);
    // Records a finished level: completion, moving on, best score, hints, the LevelComplete event and a
    // save. Nothing when the selected slot has no record of the level.
    virtual void UpdateLevelData(const std::string& levelName, bool forceComplete);
    virtual void SetLevelCompleted(const std::string& levelName, ROOT_LevelData& selectedRootLevel,
                                   bool& firstComplete, bool& forceComplete);
    // Moves the current level on and unlocks the next level.
    virtual void UpdateLevelInformation(const std::string& levelName);
    // Switches hints off after the configured last level with hints, on its first completion.
    void HandleHintAutoDisable(const std::string& levelName, bool firstComplete);

    // Current, last played and last unlocked level.
    const std::string& CurrentLevel() const { return currentLevel; }
    // An empty value is ignored; an available level with a record gets unlocked.
    void SetCurrentLevel(const std::string& value);
    void SetCurrentLevelWithoutLogic(const std::string& nextLevel);
    // The selected slot's "lastPlayedLevel"; "" when none.
    virtual std::string LastPlayedLevel() const;
    // Moves the current level on when the value lies further; nothing is saved.
    virtual void SetLastPlayedLevel(const std::string& value);
    // The last level of the unbroken run of unlocked levels from the first one; "" when the first is locked.
    std::string LastUnlockedLevel() const;
    void GetLocationTransition(std::string& from, std::string& to) const;
    void ResetLocationTransition();

    // Episodes and chapters. "The episode" of an id is the first one with that id.
    // The current episode; the first episode of the hierarchy until one is set.
    std::string CurrentEpisode();
    // An empty value is ignored; otherwise stored and EpisodeChanged raised.
    void SetCurrentEpisode(const std::string& value);
    virtual bool ShouldSetFirstEpisode() const;
    virtual bool ShouldSetCurrentEpisode() const;
    // The current level's episode; "" without a current level.
    std::string LastUnlockedEpisodeName() const;
    std::string GetEpisodeIdFromLevelName(const std::string& levelName) const;
    std::vector<std::string> GetEpisodeLevels(const std::string& episodeName) const;
    std::string GetLastEpisodeLevel(const std::string& episodeName) const;
    // The episode's last level with an unlocked record, else its first level.
    std::string GetLastLevelUnlockedOnEpisode(const std::string& episodeID) const;
    std::string GetOffsetEpisode(const std::string& episodeId, int offset) const;
    // The number after the first "_" of the id, up to the next "_"; -1 when there is none.
    static int GetEpisodeNumberFromName(const std::string& episodeName);
    static int GetChapterNumberFromName(const std::string& chapterName);
    // Every level of the episode is completed.
    bool IsEpisodeFullyUnlocked(const std::string& episodeName) const;
    // Some level of the episode is unlocked, or is level 1 with a record.
    bool IsEpisodeUnlocked(const std::string& episodeName) const;
    // The first level is unlocked and every level has its crown.
    bool IsEpisodeCompleted(const std::string& episodeName) const;
    void GetCrownsCountForEpisode(const std::string& episodeName, int& maxCrowns, int& currCrowns) const;
    // The current episode of the current chapter is fully unlocked.
    bool NextEpisodeAvaliable();
    // The current chapter; the first chapter while it is empty or unknown.
    std::string CurrentChapter();
    void SetCurrentChapter(const std::string& value);
    // False for an unknown chapter.
    bool ChapterContainsEpisode(const std::string& chaptername, const std::string& episodeName) const;
    // The chapter of the first episode holding the current level; the first chapter when none does.
    std::string GetLastUnlockedChapter() const;

    // Locations: a level's location is the scene of its content.
    static std::string GetLocationNameFromLevelName(const std::string& levelName);
    // The number before the first "_" of the level's scene; -1 when it is not an integer.
    static int GetLocationNumberFromLevelName(const std::string& levelName);
    // The level's mechanic key. A story level whose location row has no type prompts an error and
    // throws std::runtime_error.
    static std::string GetLevelType(const std::string& levelName, bool isStoryLevel);
    // The levels sheet of the level's location in its game mode; none (logged) when missing.
    class ROOT_LevelsSheet* GetLevelsSheetFromLevel(const std::string& levelId) const;
    bool DoesEpisodeContainsLocation(const std::string& episodeName, const std::string& locationName) const;
    bool DoesEpisodeContainsAnyLocation(const std::string& episodeName,
                                        const std::vector<std::string>& locationsNames) const;
    bool DoesEpisodeContainsLevel(const std::string& episodeName, const std::string& levelName) const;
    std::vector<std::string> GetEpisodesOnLocation(const std::string& locationName) const;
    std::vector<std::string> GetEpisodesOnLocations(const std::vector<std::string>& locationsNames) const;
    // The last of the location's episodes that is unlocked; "" when none.
    std::string GetLastUnlockedEpisodeOnLocation(const std::string& locationName) const;
    std::string GetLastUnlockedEpisodeOnLocations(const std::vector<std::string>& locationsNames) const;
    // The current level's episode when it is on the location(s), else the first unlocked episode not
    // completed, else the last unlocked one.
    std::string GetEarliestUnfinishedEpisodeOnLocation(const std::string& locationName) const;
    std::string GetEarliestUnfinishedEpisodeOnLocations(const std::vector<std::string>& locationsNames) const;
    // The title of the first navbar page of the episode; "" when none.
    std::string GetLocationNameByEpisodeID(const std::string& episodeID) const;
    // The selected slot's levels on the location, in table order.
    std::vector<std::string> GetLevelsOnLocation(const std::string& locationName) const;
    // The last of those with an unlocked record; "" when none.
    std::string GetLastLevelUnlockedOnLocation(const std::string& locationID) const;
    // The distinct locations of the episode's levels, in order of first appearance.
    std::vector<std::string> GetEpisodeLocations(const std::string& episodeName) const;

    // The number of earned stars, capped at Hard and at the number of stars minus one; Easy for none.
    static Difficulty GetDifficultyFromStars(const ROOT_LevelData* rootLevelData);
    // --- end of level progress ---

private:
    void PrepareSlots();
    void PrepareLastLevel();
    void ReadSlotToIndex(int index);
    void DecodeSlotAtIndex(const std::string& text, int index);
    void KeepUnreadableText(const std::string& key, const std::string& text);
    void ChooseCurrentLevel();
    std::string SlotKey(int index) const;
    // Sets the profile's keys in the store: every slot's text, or only those SaveChanges writes.
    void WriteToStore(bool everySlot);
    static void LogDeserializationError(const std::exception& failure);
    ROOT_Slot& Slot() const;

    bool _firstLaunch = true;
    bool _handledScoreForLevel = false;
    bool _isAnyButtonUnlockedOnNextPage = false;
    std::string _lastLevel;
    // By index, the slot whose text the store holds; empty once that slot changed in place.
    std::vector<std::weak_ptr<const ROOT_Slot>> _storedSlots;
    int _writtenSelection = 0;  // selectedSlot at the last write
    int _openSaveBatches = 0;
    bool _saveWaitsForBatch = false;
};

template <class T>
std::shared_ptr<T> ROOT_PlayerProfile::DeserializeAnySlot(const std::string& slotData) {
    try {
        return SlotJsonConverter::Deserialize<T>(slotData);
    } catch (const std::exception& failure) {
        LogDeserializationError(failure);
        return nullptr;
    }
}

}  // namespace Root
