#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/data/enums.h"
#include "game/guidance/ROOT_Achievement.h"

namespace Root {

class Collectible;
class ROOT_LevelData;
class ROOT_Objective;

// Base of the kinds that count the game's events: the subscriptions live as long as the achievement.
class ROOT_EventAchievement : public ROOT_Achievement {
public:
    void UnsubscribeFromEvents() override { _subscriptions.clear(); }

protected:
    std::vector<engine::Subscription> _subscriptions;
};

// Levels completed: the named levels, else those of the named types, on their first, later or any
// completion.
class ROOT_AchievementCompleteLevel : public ROOT_EventAchievement {
public:
    enum class CompleteCondition { First = 0, Replay = 1, Any = 2 };
    ENGINE_ENUM_MEMBER(CompleteCondition, {"First", CompleteCondition::First}, {"Replay", CompleteCondition::Replay},
                       {"Any", CompleteCondition::Any})

    std::vector<std::string> levelNames;
    std::vector<std::string> levelTypes;
    CompleteCondition completeCondition = CompleteCondition::First;

    void fields(engine::Fields& f) override;
    void SubscribeToEvents() override;

protected:
    std::string AchievementType() const override;
    int ExpectedScore() const override;

private:
    bool IsLevelConsidered(const std::string& levelName) const;
    void OnLevelComplete(const std::string& levelID, bool firstComplete);
};

// Completions of levels that hold the required star.
class ROOT_AchievementGetStars : public ROOT_EventAchievement {
public:
    int requiredStars = 3;

    void fields(engine::Fields& f) override;
    void SubscribeToEvents() override;

protected:
    std::string AchievementType() const override;
    int ExpectedScore() const override;

private:
    bool HoldsRequiredStar(const ROOT_LevelData& level) const;
    void OnLevelComplete(const std::string& levelID, bool firstComplete);
};

// Side objectives beaten.
class ROOT_AchievementBeatSideObjectives : public ROOT_EventAchievement {
public:
    void SubscribeToEvents() override;

protected:
    int ExpectedScore() const override;

private:
    void OnSideObjectiveComplete(ROOT_Objective* so, bool success);
};

// Levels completed that hold a beaten side objective.
class ROOT_AchievementUniqueSideObjectives : public ROOT_EventAchievement {
public:
    void SubscribeToEvents() override;

protected:
    int ExpectedScore() const override;

private:
    void OnLevelComplete(const std::string& levelID, bool firstComplete);
};

// Premium currency spent, by amount.
class ROOT_AchievementSpendPremiumResource : public ROOT_EventAchievement {
public:
    void SubscribeToEvents() override;

private:
    void OnPremiumResourceSpent(uint32_t amount, const std::string& sourceType, const std::string& source);
};

// Premium currency earned, by amount.
class ROOT_AchievementGetDiamonds : public ROOT_EventAchievement {
public:
    void SubscribeToEvents() override;

private:
    void OnDiamondsEarned(uint32_t amount, const std::string& sourceType, const std::string& source);
};

// Tutorials finished without skipping.
class ROOT_AchievementCompleteTutorial : public ROOT_EventAchievement {
public:
    void SubscribeToEvents() override;

private:
    void OnTutorialComplete(bool skipped);
};

// Days played in a row: a long absence starts the count again.
class ROOT_AchievementPlayConsecutiveDays : public ROOT_EventAchievement {
public:
    void SubscribeToEvents() override;

private:
    void OnNewDay(bool beenAwayMoreThanResetCap);
};

// The last collectible of a scene (of any, when no scene is named) bought.
class ROOT_AchievementPurchaseAllCollectibles : public ROOT_EventAchievement {
public:
    std::string locationName;

    void fields(engine::Fields& f) override;
    void SubscribeToEvents() override;

private:
    void OnCollectiblePurchased(Collectible* collectible, bool allCollectiblesPurchased, const std::string& location);
};

// The last story achievement completed.
class ROOT_AchievementUnlockAllStoryAchievements : public ROOT_EventAchievement {
public:
    void SubscribeToEvents() override;

private:
    void OnStoryAchievementUnlocked(const std::string& title);
};

// Cutscenes of the named level types watched to the end for the first time.
class ROOT_AchievementWatchCutscenes : public ROOT_EventAchievement {
public:
    std::vector<std::string> levelTypes;

    void fields(engine::Fields& f) override;
    void SubscribeToEvents() override;

protected:
    int ExpectedScore() const override;

private:
    bool IsLevelConsidered(const std::string& levelType) const;
    void OnCutsceneWatched(const std::string& levelName, const std::string& levelType);
};

// Levels won within one day; a new day starts again.
class ROOT_AchievementWinLevelsInDay : public ROOT_EventAchievement {
public:
    void SubscribeToEvents() override;

private:
    void OnLevelComplete(const std::string& levelID, bool firstComplete);
    void OnNewDay(bool beenAwayMoreThanResetCap);
};

// Levels won without a failure in between.
class ROOT_AchievementWinLevelsInRow : public ROOT_EventAchievement {
public:
    void SubscribeToEvents() override;

private:
    void OnLevelComplete(const std::string& levelID, bool firstComplete);
    void OnLevelFailed(const std::string& levelID);
};

}  // namespace Root
