#pragma once

#include <string>
#include <vector>

#include "engine/base/text.h"
#include "engine/core/component.h"
#include "engine/data/fields.h"

namespace Root {

// Base of the staged achievements: a count of deeds, saved under the achievement's key, that unlocks
// its stages one after another. The kinds subscribe to the events they count and call Score.
class ROOT_Achievement : public engine::Component {
public:
    struct AchievementStage : engine::Reflected {
        std::string iconFileName;
        int goal = 1;
        void fields(engine::Fields& f) override { f("iconFileName", iconFileName)("goal", goal); }
    };

    static constexpr int AchievementIconSize = 500;

    std::vector<AchievementStage> stages;
    std::string title;
    std::string description;  // translation key
    int count = 0;

    void fields(engine::Fields& f) override { f("stages", stages)("title", title)("description", description); }
    std::string TrimmedTitle() const { return engine::trim(title); }
    // Keys are compared without blanks, so a title's blanks never split a saved count.
    static std::string WithoutBlanks(std::string key);
    // The folder of the stage icons inside the shipped files.
    static const std::string& AchievementsIconsDirectory();

    // Builds the key, subscribes the kind and aims at the first stage not yet reached.
    void Init();
    // Adds the points of a deed; unlocks the stage it passes (popup when asked). Nothing once every
    // stage is reached, nor while a cutscene replays outside the main menu.
    virtual void Score(int score, bool showPopup);
    // The saved state of the slot.
    void LoadState(int savedCount, bool seen);
    // Re-aims at the next stage; unlocks when the old one was passed.
    void UpdateState(bool showPopup);
    // Scores one at a time, quietly, up to the count the saved progress justifies.
    void Fix();
    // The stage after the last claimed one is reached.
    bool HasRewardToClaim() const;
    // A claimed-stage index brought back inside the stages (the slot corrected, an error logged).
    int ValidateStageIndex(int currentStageIndex) const;
    int GetStageIndex(const AchievementStage* stage) const;

    virtual std::string MessageTitle() const;
    virtual void SubscribeToEvents() {}
    virtual void UnsubscribeFromEvents() {}

    const std::string& Type() const { return _type; }
    // Keeps progress saved under an older key (see the configuration's loading).
    void SetType(std::string type) { _type = std::move(type); }
    bool Unlocked() const { return _unlocked; }
    bool Seen() const { return _seen; }
    void SetSeen(bool seen) { _seen = seen; }
    int Count() const { return count; }
    // Every stage is reached (an achievement without stages only counts).
    bool Complete() const { return !stages.empty() && _currentTargetStage < 0; }
    // The first stage, in authored order, whose goal is above the count; -1 when none.
    int TargetStageByProgress() const;
    // The reached stage of the greatest goal (the earliest of equal ones); -1 when none is reached.
    int HighestUnlockedStageByProgress() const;
    // The reached stage of the greatest goal below the highest one's; -1 when none.
    int PreviousUnlockedStageByProgress() const;
    const AchievementStage* Stage(int index) const;

protected:
    // The save key: the package identifier, the full class name, the title and each stage's goal.
    virtual std::string AchievementType() const;
    virtual int ExpectedScore() const { return 0; }
    virtual void SendUnlockEvent();
    virtual void ShowMessagePopup();
    // Queues this achievement on the banner under the row title and opens it.
    void Announce(const std::string& rowTitle, bool showOnTop);
    void Unlock(bool showPopup);
    // Back to no progress, here and in the slot; the target stage follows at the next score.
    void ResetCount();

private:
    // The reached stage of the greatest goal below `below` (any goal when negative).
    int HighestReachedBelow(int below) const;

    std::string _type;
    int _currentTargetStage = -1;
    bool _unlocked = false;
    bool _seen = false;
};

}  // namespace Root
