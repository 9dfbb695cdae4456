// The profile's operations on the selected slot's settings, achievements, tutorials, collectibles,
// cutscenes and notifications.
#include <algorithm>
#include <iterator>

#include "engine/base/text.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/IMainManagerServices.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/services/ITranslations.h"
#include "game/data/services/TimelinePlayer.h"

namespace Root {

namespace {

// Keys of story achievements begin with the story achievement class's full name.
const std::string STORY_ACHIEVEMENT_PREFIX = "Root.ROOT_StoryAchievement";

bool IsStoryAchievement(const std::string& key) { return key.starts_with(STORY_ACHIEVEMENT_PREFIX); }

void RaiseTo(int& watched, int state) { watched = std::max(watched, state); }

}  // namespace

// --- Settings and character ---

bool ROOT_PlayerProfile::ShowHints() const { return Slot().showHints; }
void ROOT_PlayerProfile::SetShowHints(bool value) {
    Slot().showHints = value;
    SaveChanges();
}
bool ROOT_PlayerProfile::ShowEventTutorials() const { return Slot().showEventTutorials; }
void ROOT_PlayerProfile::SetShowEventTutorials(bool value) {
    Slot().showEventTutorials = value;
    SaveChanges();
}
bool ROOT_PlayerProfile::PlayMusic() const { return Slot().playMusic; }
void ROOT_PlayerProfile::SetPlayMusic(bool value) {
    Slot().playMusic = value;
    SaveChanges();
}
bool ROOT_PlayerProfile::PlaySound() const { return Slot().playSound; }
void ROOT_PlayerProfile::SetPlaySound(bool value) {
    Slot().playSound = value;
    SaveChanges();
}

Difficulty ROOT_PlayerProfile::CurrentDifficulty() const { return Slot().Difficulty(); }
void ROOT_PlayerProfile::SetCurrentDifficulty(Difficulty diff) { Slot().SetDifficulty(diff); }

std::string ROOT_PlayerProfile::CurrentCharacterId() {
    ROOT_Slot& slot = Slot();
    if (slot.characterId.empty()) {
        slot.characterId = IMainManagerServices::DebugData().CharacterID.value_or("");
        slot.playerName = ITranslations::Translate("ui_default_profile_name");
    }
    return slot.characterId;
}
void ROOT_PlayerProfile::SetCurrentCharacterId(const std::string& value) { Slot().characterId = value; }

void ROOT_PlayerProfile::SaveItemToInventory(int index, const std::string& itemName) {
    Slot().equipedItems[index] = itemName;
}
std::map<int, std::string>& ROOT_PlayerProfile::GetAllEquipedItems() { return Slot().equipedItems; }
std::optional<std::string> ROOT_PlayerProfile::GetEquipedItemForSlot(int index) const {
    const auto& items = Slot().equipedItems;
    const auto found = items.find(index);
    if (found == items.end()) return std::nullopt;
    return found->second;
}

std::shared_ptr<ROOT_Resources> ROOT_PlayerProfile::PlayersResources() const { return Slot().resources; }
void ROOT_PlayerProfile::SetPlayersResources(std::shared_ptr<ROOT_Resources> resources) {
    if (!resources) {
        ROOT_DebugManager::Error("SetPlayersResources: none given; the slot keeps its resources.");
        return;
    }
    Slot().resources = std::move(resources);
}

// --- Achievements ---

std::map<std::string, int>& ROOT_PlayerProfile::GetAchievements() { return Slot().achievements; }
void ROOT_PlayerProfile::AddAchievementScore(const std::string& type, int score) { Slot().achievements[type] += score; }
void ROOT_PlayerProfile::SetAchievementScore(const std::string& type, int score) { Slot().achievements[type] = score; }
void ROOT_PlayerProfile::UnlockAchievement(const std::string& type) {
    Slot().unlockedAchievements.insert(type);
    SaveChanges();
}
void ROOT_PlayerProfile::OnAchievementSeen(const std::string& type) {
    Slot().seenAchievements.insert(type);
    SaveChanges();
}

std::set<std::string> ROOT_PlayerProfile::GetUnlockedAchievements(bool includeStory) const {
    const std::set<std::string>& unlocked = Slot().unlockedAchievements;
    if (includeStory) return unlocked;
    std::set<std::string> plain;
    for (const auto& key : unlocked) {
        if (!IsStoryAchievement(key)) plain.insert(std::string(engine::trimBlanks(key)));
    }
    return plain;
}

std::set<std::string> ROOT_PlayerProfile::GetSeenAchievements(bool includeStory) const {
    const std::set<std::string>& seen = Slot().seenAchievements;
    if (includeStory) return seen;
    std::set<std::string> plain;
    std::copy_if(seen.begin(), seen.end(), std::inserter(plain, plain.end()),
                 [](const std::string& key) { return !IsStoryAchievement(key); });
    return plain;
}

void ROOT_PlayerProfile::ResetAchievement(ROOT_Achievement* achievement) {
    if (auto* events = Managers::EventManager()) events->OnAchievementReset(achievement);
}

int ROOT_PlayerProfile::GetStageRewardTakenOfAchievement(const std::string& achievement) const {
    const auto& stages = Slot().achievementsStageRewardsTaken;
    const auto found = stages.find(achievement);
    return found == stages.end() ? -1 : found->second;
}

void ROOT_PlayerProfile::IncreaseStageRewardTakenOfAchievement(const std::string& achievement) {
    auto& stages = Slot().achievementsStageRewardsTaken;
    const auto [entry, added] = stages.try_emplace(achievement, 0);
    if (!added) ++entry->second;
}

void ROOT_PlayerProfile::SetStageRewardTakenOfAchievement(const std::string& achievement, int stage) {
    auto& stages = Slot().achievementsStageRewardsTaken;
    if (!stages.count(achievement)) ROOT_DebugManager::Error("achivement stage does not exist! adding to the array!");
    stages[achievement] = stage;
}

// --- Tutorials and seen items ---

const std::vector<std::string>& ROOT_PlayerProfile::SeenTutorials() const { return Slot().seenUITutorials; }
void ROOT_PlayerProfile::SetSeenTutorials(std::vector<std::string> tutorials) {
    Slot().seenUITutorials = std::move(tutorials);
    SaveChanges();
}

void ROOT_PlayerProfile::AddSeenTutorial(const std::string& tutorialID) {
    auto& seen = Slot().seenUITutorials;
    if (std::find(seen.begin(), seen.end(), tutorialID) != seen.end()) return;
    seen.push_back(tutorialID);
    SaveChanges();
}

void ROOT_PlayerProfile::AddSeenTutorials(const std::vector<std::string>& tutorials) {
    for (const auto& tutorial : tutorials) AddSeenTutorial(tutorial);
}

void ROOT_PlayerProfile::AddSeenItem(const std::string& name, const std::string& state) {
    Slot().seenItems[name] = state;
}

// --- Map and collectibles ---

void ROOT_PlayerProfile::DiscoverLocation(const std::string& locationName) {
    Slot().discoveredLocations.insert(locationName);
    SaveChanges();
}

void ROOT_PlayerProfile::DiscoverLocations(const std::vector<std::string>& locationsNames) {
    Slot().discoveredLocations.insert(locationsNames.begin(), locationsNames.end());
    SaveChanges();
}

bool ROOT_PlayerProfile::IsLocationDiscovered(const std::string& locationName) const {
    return Slot().discoveredLocations.count(locationName) != 0;
}

bool ROOT_PlayerProfile::IsAnyLocationDiscovered(const std::vector<std::string>& locationsNames) const {
    return std::any_of(locationsNames.begin(), locationsNames.end(),
                       [this](const std::string& name) { return IsLocationDiscovered(name); });
}

void ROOT_PlayerProfile::PurchaseCollectible(const std::string& collectibleName) {
    Slot().purchasedCollectibles.insert(collectibleName);
    SaveChanges();
}

const std::set<std::string>& ROOT_PlayerProfile::PurchasedCollectibles() const { return Slot().purchasedCollectibles; }
void ROOT_PlayerProfile::SetPurchasedCollectibles(std::set<std::string> collectibles) {
    Slot().purchasedCollectibles = std::move(collectibles);
    SaveChanges();
}

uint32_t ROOT_PlayerProfile::CheapestCollectiblePrice() const { return Slot().collectiblesData.CheapestPrice(); }
void ROOT_PlayerProfile::SetCheapestCollectiblePrice(uint32_t price) {
    Slot().collectiblesData.SetCheapestPrice(price);
}
bool ROOT_PlayerProfile::CollectiblesVisited() const { return Slot().collectiblesData.CollectiblesVisited(); }
void ROOT_PlayerProfile::SetCollectiblesVisited(bool visited) {
    Slot().collectiblesData.SetCollectiblesVisited(visited);
}

// --- Cutscenes ---

void ROOT_PlayerProfile::SetGameIntroCutsceneAsWatched(int state) { RaiseTo(Slot().isIntroWatched, state); }
void ROOT_PlayerProfile::SetGameOutroCutsceneAsWatched(int state) { RaiseTo(Slot().isOutroWatched, state); }

void ROOT_PlayerProfile::SetCutsceneAsWatched(const std::string& levelName, TimelinePlayer* timeline, int state,
                                              int lastStepNumber) {
    std::shared_ptr<LevelData>* record = Slot().levelsDatas.find(levelName);
    if (!timeline || !record) return;
    ROOT_LevelData& rootData = (*record)->RootData();
    if (timeline->type == TimelinePlayer::TimelineType::Intro) RaiseTo(rootData.introWatched, state);
    else if (timeline->type == TimelinePlayer::TimelineType::Outro) RaiseTo(rootData.outroWatched, state);
    SaveChanges();
    if (auto* events = Managers::EventManager()) events->OnCutsceneWatched(levelName, timeline, state, lastStepNumber);
}

// --- Notifications ---

bool ROOT_PlayerProfile::TryToAddNotification(const std::string& path) {
    return Slot().notificationsData.Notifications().insert(path).second;
}

std::set<std::string>& ROOT_PlayerProfile::Notifications() { return Slot().notificationsData.Notifications(); }

std::vector<ROOT_NotificationsQueueData>& ROOT_PlayerProfile::NotificationsQueue() {
    return Slot().notificationsData.NotificationsQueue();
}

bool ROOT_PlayerProfile::IsNotificationActive(const std::string& name) const {
    const auto& paths = Slot().notificationsData.Notifications();
    return std::any_of(paths.begin(), paths.end(), [&](const std::string& path) { return IsPartOfPath(path, name); });
}

void ROOT_PlayerProfile::RemoveNotification(const std::string& path) {
    std::erase_if(Slot().notificationsData.Notifications(),
                  [&](const std::string& stored) { return IsNotificationPath(stored, path); });
}

bool ROOT_PlayerProfile::IsPartOfPath(const std::string& path, const std::string& name) {
    const size_t start = engine::toLower(path).find(engine::toLower(name));
    if (start == std::string::npos) return false;
    const size_t end = start + name.size();
    const bool boundedBefore = start == 0 || path[start - 1] == '/';
    const bool boundedAfter = end == path.size() || path[end] == '/';
    return boundedBefore && boundedAfter;
}

bool ROOT_PlayerProfile::IsNotificationPath(const std::string& path, const std::string& subPath) {
    const auto slashes = [](const std::string& text) { return std::count(text.begin(), text.end(), '/'); };
    if (slashes(path) < slashes(subPath) || subPath.size() > path.size()) return false;
    const size_t tail = path.size() - subPath.size();
    if (!engine::equalsIgnoreCase(std::string_view(path).substr(tail), subPath)) return false;
    return tail == 0 || path[tail - 1] == '/';
}

}  // namespace Root
