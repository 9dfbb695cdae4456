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

    std::vector<AchievementStage> stages;
    std::string title;
    std::string description;  // translation key
    int count = 0;

    void fields(engine::Fields& f) override { f("stages", stages)("title", title)("description", description); }
    std::string TrimmedTitle() const { return engine::trim(title); }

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

    virtual std::string MessageTitle() const { return title; }
    virtual void SubscribeToEvents() {}
    virtual void UnsubscribeFromEvents() {}

    const std::string& Type() const { return _type; }
    bool Unlocked() const { return _unlocked; }
    bool Seen() const { return _seen; }
    int Count() const { return count; }
    // Every stage is reached (an achievement without stages only counts).
    bool Complete() const { return !stages.empty() && _currentTargetStage < 0; }
    // The first stage, in authored order, whose goal is above the count; -1 when none.
    int TargetStageByProgress() const;

protected:
    // The save key: the package identifier, the full class name, the title and each stage's goal.
    virtual std::string AchievementType() const;
    virtual int ExpectedScore() const { return 0; }
    virtual void SendUnlockEvent();
    virtual void ShowMessagePopup();
    void Unlock(bool showPopup);

private:
    void RemoveWhiteSpaces();

    std::string _type;
    int _currentTargetStage = -1;
    bool _unlocked = false;
    bool _seen = false;
};

}  // namespace Root
