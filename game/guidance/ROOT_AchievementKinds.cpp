/*
 * Turns game events into achievement points. Each concrete kind subscribes in SubscribeToEvents,
 * which Init calls, and its handlers filter the event and pass one point, or the amount of
 * currency, to Score. Kinds whose progress can be read back from the saved slot also override
 * ExpectedScore, from which Fix makes up missing points; the others keep the base value of 0. The
 * kinds that count streaks or days call ResetCount when the run is broken. The helpers at the top
 * give access to the level records and treat a missing profile as no data.
 */
#include "game/guidance/ROOT_AchievementKinds.h"

#include <algorithm>

#include "engine/base/text.h"
#include "engine/data/type_registry.h"
#include "game/core/config/ROOT_ConfigManager.h"
#include "game/core/managers/IMainManagerServices.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/data/profile/ROOT_LevelData.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/guidance/StoryAchievementsConfig.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_EventAchievement, Root::ROOT_Achievement)
ENGINE_REGISTER(Root, ROOT_AchievementCompleteLevel, Root::ROOT_EventAchievement)
ENGINE_REGISTER(Root, ROOT_AchievementGetStars, Root::ROOT_EventAchievement)
ENGINE_REGISTER(Root, ROOT_AchievementBeatSideObjectives, Root::ROOT_EventAchievement)
ENGINE_REGISTER(Root, ROOT_AchievementUniqueSideObjectives, Root::ROOT_EventAchievement)
ENGINE_REGISTER(Root, ROOT_AchievementSpendPremiumResource, Root::ROOT_EventAchievement)
ENGINE_REGISTER(Root, ROOT_AchievementGetDiamonds, Root::ROOT_EventAchievement)
ENGINE_REGISTER(Root, ROOT_AchievementCompleteTutorial, Root::ROOT_EventAchievement)
ENGINE_REGISTER(Root, ROOT_AchievementPlayConsecutiveDays, Root::ROOT_EventAchievement)
ENGINE_REGISTER(Root, ROOT_AchievementPurchaseAllCollectibles, Root::ROOT_EventAchievement)
ENGINE_REGISTER(Root, ROOT_AchievementUnlockAllStoryAchievements, Root::ROOT_EventAchievement)
ENGINE_REGISTER(Root, ROOT_AchievementWatchCutscenes, Root::ROOT_EventAchievement)
ENGINE_REGISTER(Root, ROOT_AchievementWinLevelsInDay, Root::ROOT_EventAchievement)
ENGINE_REGISTER(Root, ROOT_AchievementWinLevelsInRow, Root::ROOT_EventAchievement)

namespace {

const std::string PREMIUM_CURRENCY = "premium_currency";
// Compared by equality, so any other saved value counts as not watched to the end.
constexpr int WATCHED_TO_THE_END = 2;

// The match is exact, case and blanks included, and an empty list contains nothing.
bool Contains(const std::vector<std::string>& list, const std::string& text) {
    return std::find(list.begin(), list.end(), text) != list.end();
}

ROOT_Slot::LevelsTable* LevelsDatas() {
    const ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    return profile ? profile->AllLevelsDatas() : nullptr;
}

ROOT_LevelData* LevelDataOf(const std::string& levelID) {
    const ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    return profile ? profile->GetLevelData(levelID) : nullptr;
}

// Without the main services no level passes for a mystery level, so none is left out on that
// ground.
bool IsMysteryLevel(const std::string& levelID) {
    const IMainManagerServices* main = Managers::MainManagerServices();
    return main && main->IsLevelML(levelID);
}

// The slot's level records that pass the test, optionally only those of the story levels' sheet.
template <class Test>
int CountLevels(bool storyLevelsOnly, Test&& test) {
    int counted = 0;
    if (storyLevelsOnly) {
        // Goes by the ids of the sheet, so records of other levels are not seen, and an id without
        // a record in the slot is skipped.
        for (const std::string& levelID : ROOT_PlayerProfile::StoryLevelIds()) {
            if (const ROOT_LevelData* level = LevelDataOf(levelID); level && test(levelID, *level)) ++counted;
        }
        return counted;
    }
    const ROOT_Slot::LevelsTable* table = LevelsDatas();
    if (!table) return 0;
    for (const auto& [levelID, data] : *table) {
        // The test runs only on entries that hold data, so it may use the record without checking
        // it.
        if (data && test(levelID, data->RootData())) ++counted;
    }
    return counted;
}

// Zero already means beaten; only a negative value means not beaten.
bool BeatSideObjective(const ROOT_LevelData& level) { return level.diamond >= 0; }

template <class Kind, class Event, class Handler>
void Listen(std::vector<engine::Subscription>& into, Event ROOT_EventManager::*event, Kind* kind, Handler handler) {
    // The subscription goes into the achievement's own list, because clearing that list is how
    // UnsubscribeFromEvents ends the listening.
    into.push_back(SubscribeIfAny(Managers::EventManager(), event, kind, handler));
}

}  // namespace

// --- Complete level ---

void ROOT_AchievementCompleteLevel::fields(engine::Fields& f) {
    ROOT_Achievement::fields(f);
    f("levelNames", levelNames)("levelTypes", levelTypes)("completeCondition", completeCondition);
}

// Names A and B with the condition First add "_A_B_First" to the key. levelTypes is not part of
// it, so achievements that differ only in their types need different titles or goals to keep
// separate counts.
std::string ROOT_AchievementCompleteLevel::AchievementType() const {
    std::string key = ROOT_Achievement::AchievementType();
    for (const std::string& levelName : levelNames) key += "_" + levelName;
    return key + "_" + engine::enumToName(completeCondition);
}

// Names take precedence: as soon as one is given, levelTypes is ignored. With both lists empty no
// level counts.
bool ROOT_AchievementCompleteLevel::IsLevelConsidered(const std::string& levelName) const {
    if (!levelNames.empty()) return Contains(levelNames, levelName);
    return Contains(levelTypes, ROOT_PlayerProfile::GetLevelType(levelName, true));
}

void ROOT_AchievementCompleteLevel::SubscribeToEvents() {
    Listen(_subscriptions, &ROOT_EventManager::LevelComplete, this, &ROOT_AchievementCompleteLevel::OnLevelComplete);
}

void ROOT_AchievementCompleteLevel::OnLevelComplete(const std::string& levelID, bool firstComplete) {
    if (!IsLevelConsidered(levelID)) return;
    // The second comparison covers two cases: First needs firstComplete to be true, Replay needs
    // it to be false. A replayed level under First compares true with false and is turned away.
    const bool admitted = completeCondition == CompleteCondition::Any ||
                          (completeCondition == CompleteCondition::First) == firstComplete;
    if (admitted) Score(1, true);
}

int ROOT_AchievementCompleteLevel::ExpectedScore() const {
    // A record's completed flag does not tell how often a level was replayed, so nothing can be
    // made up for Replay. For Any the result is a lower bound of one point per completed level,
    // which is enough because Fix only raises the count.
    if (completeCondition == CompleteCondition::Replay) return 0;
    return CountLevels(true, [this](const std::string& levelID, const ROOT_LevelData& level) {
        return level.completed && IsLevelConsidered(levelID);
    });
}

// --- Stars ---

void ROOT_AchievementGetStars::fields(engine::Fields& f) {
    ROOT_Achievement::fields(f);
    f("requiredStars", requiredStars);
}

// The star number keeps the variants apart: two achievements alike but for requiredStars 1 and 3
// end their keys in "_1" and "_3".
std::string ROOT_AchievementGetStars::AchievementType() const {
    return ROOT_Achievement::AchievementType() + "_" + std::to_string(requiredStars);
}

// requiredStars counts from 1 and the list from 0, so 3 looks at stars[2], which is held when it
// is not negative. A number below 1 or beyond the list is not held, and the range checks must stay
// ahead of the access.
bool ROOT_AchievementGetStars::HoldsRequiredStar(const ROOT_LevelData& level) const {
    return requiredStars >= 1 && static_cast<int>(level.stars.size()) >= requiredStars &&
           level.stars[static_cast<size_t>(requiredStars - 1)] >= 0;
}

void ROOT_AchievementGetStars::SubscribeToEvents() {
    Listen(_subscriptions, &ROOT_EventManager::LevelComplete, this, &ROOT_AchievementGetStars::OnLevelComplete);
}

// The star is read from the saved record, so one won in this run counts only if the record was
// updated before the event. The first-completion flag is ignored: completing the level again
// scores again.
void ROOT_AchievementGetStars::OnLevelComplete(const std::string& levelID, bool /*firstComplete*/) {
    const ROOT_LevelData* level = LevelDataOf(levelID);
    if (!level || IsMysteryLevel(levelID) || !HoldsRequiredStar(*level)) return;
    Score(1, true);
}

int ROOT_AchievementGetStars::ExpectedScore() const {
    return CountLevels(false, [this](const std::string&, const ROOT_LevelData& level) { return HoldsRequiredStar(level); });
}

// --- Side objectives ---

void ROOT_AchievementBeatSideObjectives::SubscribeToEvents() {
    Listen(_subscriptions, &ROOT_EventManager::SideObjectiveComplete, this,
           &ROOT_AchievementBeatSideObjectives::OnSideObjectiveComplete);
}

void ROOT_AchievementBeatSideObjectives::OnSideObjectiveComplete(ROOT_Objective* /*so*/, bool success) {
    if (success) Score(1, true);
}

// Saved records show one beaten objective per level at most, so this is one point for each
// completed story level with a beaten objective, however often it was beaten.
int ROOT_AchievementBeatSideObjectives::ExpectedScore() const {
    return CountLevels(true, [](const std::string&, const ROOT_LevelData& level) {
        return level.completed && BeatSideObjective(level);
    });
}

void ROOT_AchievementUniqueSideObjectives::SubscribeToEvents() {
    Listen(_subscriptions, &ROOT_EventManager::LevelComplete, this,
           &ROOT_AchievementUniqueSideObjectives::OnLevelComplete);
}

// Looks at the record and not at the run just finished, so a level whose objective was beaten
// earlier scores again when it is completed.
void ROOT_AchievementUniqueSideObjectives::OnLevelComplete(const std::string& levelID, bool /*firstComplete*/) {
    const ROOT_LevelData* level = LevelDataOf(levelID);
    if (level && BeatSideObjective(*level)) Score(1, true);
}

// Takes in the whole table of the slot, not just the story sheet, which is why mystery levels have
// to be left out by hand.
int ROOT_AchievementUniqueSideObjectives::ExpectedScore() const {
    return CountLevels(false, [](const std::string& levelID, const ROOT_LevelData& level) {
        return !IsMysteryLevel(levelID) && BeatSideObjective(level);
    });
}

// --- Premium currency ---

void ROOT_AchievementSpendPremiumResource::SubscribeToEvents() {
    // The event manager is asked for this one resource, so the handler needs no check of its own;
    // without an event manager nothing is subscribed.
    if (ROOT_EventManager* events = Managers::EventManager()) {
        _subscriptions.push_back(events->SubscribeSpecificResourceSpend(
            PREMIUM_CURRENCY, this, &ROOT_AchievementSpendPremiumResource::OnPremiumResourceSpent));
    }
}

// One payment can pass several goals but unlocks once: with goals 50, 100 and 200 and a count of
// 40, spending 70 gives 110, one unlock and 200 as the next goal.
void ROOT_AchievementSpendPremiumResource::OnPremiumResourceSpent(uint32_t amount, const std::string&, const std::string&) {
    Score(static_cast<int>(amount), true);
}

void ROOT_AchievementGetDiamonds::SubscribeToEvents() {
    if (ROOT_EventManager* events = Managers::EventManager()) {
        _subscriptions.push_back(events->SubscribeSpecificResourceEarned(PREMIUM_CURRENCY, this,
                                                                         &ROOT_AchievementGetDiamonds::OnDiamondsEarned));
    }
}

void ROOT_AchievementGetDiamonds::OnDiamondsEarned(uint32_t amount, const std::string&, const std::string&) {
    Score(static_cast<int>(amount), true);
}

// --- Tutorials, days, collectibles, story ---

void ROOT_AchievementCompleteTutorial::SubscribeToEvents() {
    Listen(_subscriptions, &ROOT_EventManager::TutorialFinished, this, &ROOT_AchievementCompleteTutorial::OnTutorialComplete);
}

void ROOT_AchievementCompleteTutorial::OnTutorialComplete(bool skipped) {
    if (!skipped) Score(1, true);
}

void ROOT_AchievementPlayConsecutiveDays::SubscribeToEvents() {
    Listen(_subscriptions, &ROOT_EventManager::NewDay, this, &ROOT_AchievementPlayConsecutiveDays::OnNewDay);
}

void ROOT_AchievementPlayConsecutiveDays::OnNewDay(bool beenAwayMoreThanResetCap) {
    // The reset must come before the score, so that the day of return counts as day one. From a
    // count of 6, with a stage still ahead, a long absence leads to 0 and then 1, a normal new day
    // to 7.
    if (beenAwayMoreThanResetCap) ResetCount();
    Score(1, true);
}

void ROOT_AchievementPurchaseAllCollectibles::fields(engine::Fields& f) {
    ROOT_Achievement::fields(f);
    f("locationName", locationName);
}

void ROOT_AchievementPurchaseAllCollectibles::SubscribeToEvents() {
    Listen(_subscriptions, &ROOT_EventManager::CollectiblePurchased, this,
           &ROOT_AchievementPurchaseAllCollectibles::OnCollectiblePurchased);
}

// Scores only on the purchase that reports the set as full. locationName is not part of the key,
// so achievements for different scenes need different titles or goals.
void ROOT_AchievementPurchaseAllCollectibles::OnCollectiblePurchased(Collectible* /*collectible*/,
                                                                     bool allCollectiblesPurchased,
                                                                     const std::string& location) {
    if (!allCollectiblesPurchased) return;
    const std::string wanted = engine::trim(locationName);
    // A name of nothing but blanks is trimmed to empty and so accepts any scene; otherwise upper
    // and lower case do not matter.
    if (wanted.empty() || engine::equalsIgnoreCase(wanted, location)) Score(1, true);
}

void ROOT_AchievementUnlockAllStoryAchievements::SubscribeToEvents() {
    Listen(_subscriptions, &ROOT_EventManager::StoryAchievementUnlocked, this,
           &ROOT_AchievementUnlockAllStoryAchievements::OnStoryAchievementUnlocked);
}

// The title is not needed, because the whole set is asked each time. The last story achievement
// must therefore already be marked as unlocked when its event arrives.
void ROOT_AchievementUnlockAllStoryAchievements::OnStoryAchievementUnlocked(const std::string& /*title*/) {
    const ROOT_ConfigManager* configs = Managers::ConfigManager();
    const StoryAchievementsConfig* story = configs ? configs->StoryAchievementsConfig() : nullptr;
    if (story && story->AllStoryAchievementsUnlocked()) Score(1, true);
}

// --- Cutscenes ---

void ROOT_AchievementWatchCutscenes::fields(engine::Fields& f) {
    ROOT_Achievement::fields(f);
    f("levelTypes", levelTypes);
}

// Expects a level type, not a level name: the event hands the type over directly, while
// ExpectedScore has to look it up from the level id first.
bool ROOT_AchievementWatchCutscenes::IsLevelConsidered(const std::string& levelType) const {
    return Contains(levelTypes, levelType);
}

void ROOT_AchievementWatchCutscenes::SubscribeToEvents() {
    Listen(_subscriptions, &ROOT_EventManager::CutsceneWatchedFirstTime, this,
           &ROOT_AchievementWatchCutscenes::OnCutsceneWatched);
}

void ROOT_AchievementWatchCutscenes::OnCutsceneWatched(const std::string& /*levelName*/, const std::string& levelType) {
    if (IsLevelConsidered(levelType)) Score(1, true);
}

int ROOT_AchievementWatchCutscenes::ExpectedScore() const {
    const ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    const ROOT_Slot* slot = profile ? profile->SelectedSlot() : nullptr;
    if (!slot) return 0;
    // The game's own intro and outro count once for every counted level, as saved progress always did.
    const int gameCutscenes = IsLevelConsidered("CS") ? (slot->isIntroWatched == WATCHED_TO_THE_END) +
                                                            (slot->isOutroWatched == WATCHED_TO_THE_END)
                                                      : 0;
    // The sum is built inside the test by reference, and the number CountLevels returns is
    // dropped. With "CS" listed and both game cutscenes watched, a counted level with its own two
    // watched adds 4 and one with none adds 2, together 6. With no counted level the game's
    // cutscenes add nothing.
    int sum = 0;
    CountLevels(false, [&](const std::string& levelID, const ROOT_LevelData& level) {
        if (!IsLevelConsidered(ROOT_PlayerProfile::GetLevelType(levelID, true))) return false;
        sum += (level.introWatched == WATCHED_TO_THE_END) + (level.outroWatched == WATCHED_TO_THE_END) + gameCutscenes;
        return true;
    });
    return sum;
}

// --- Wins in a day, in a row ---

void ROOT_AchievementWinLevelsInDay::SubscribeToEvents() {
    Listen(_subscriptions, &ROOT_EventManager::LevelComplete, this, &ROOT_AchievementWinLevelsInDay::OnLevelComplete);
    Listen(_subscriptions, &ROOT_EventManager::NewDay, this, &ROOT_AchievementWinLevelsInDay::OnNewDay);
}

void ROOT_AchievementWinLevelsInDay::OnLevelComplete(const std::string& /*levelID*/, bool /*firstComplete*/) { Score(1, true); }

// The length of the absence does not matter, since any new day ends the old one. ResetCount puts
// the zero into the profile first, so the save that follows includes it.
void ROOT_AchievementWinLevelsInDay::OnNewDay(bool /*beenAwayMoreThanResetCap*/) {
    ResetCount();
    if (ROOT_PlayerProfile* profile = Managers::PlayerProfile()) profile->SaveChanges();
}

void ROOT_AchievementWinLevelsInRow::SubscribeToEvents() {
    Listen(_subscriptions, &ROOT_EventManager::LevelComplete, this, &ROOT_AchievementWinLevelsInRow::OnLevelComplete);
    Listen(_subscriptions, &ROOT_EventManager::LevelFailed, this, &ROOT_AchievementWinLevelsInRow::OnLevelFailed);
}

// With a goal of 3, the run win, win, failure, win gives the counts 1, 2, 0, 1, so no stage is
// unlocked.
void ROOT_AchievementWinLevelsInRow::OnLevelComplete(const std::string& /*levelID*/, bool /*firstComplete*/) { Score(1, true); }

// Stages unlocked earlier stay unlocked, as ResetCount touches only the count and its saved score.
// The save comes after it so that the broken streak is stored.
void ROOT_AchievementWinLevelsInRow::OnLevelFailed(const std::string& /*levelID*/) {
    ResetCount();
    if (ROOT_PlayerProfile* profile = Managers::PlayerProfile()) profile->SaveChanges();
}

}  // namespace Root
