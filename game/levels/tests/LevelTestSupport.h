#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/tests/MechanicsTestSupport.h"
#include "game/levels/modes/BaseGameplayCore.h"

namespace Root::testing_support {

// How many frames the level tests' timeline stand-in plays before it finishes and moves the level on.
inline int TimelineStandInFrames = 8;

// How long the timelines a test starts play; the previous length comes back with the scope's end.
class ScopedTimelineFrames {
public:
    explicit ScopedTimelineFrames(int frames) : _kept(TimelineStandInFrames) { TimelineStandInFrames = frames; }
    ~ScopedTimelineFrames() { TimelineStandInFrames = _kept; }
    ScopedTimelineFrames(const ScopedTimelineFrames&) = delete;
    ScopedTimelineFrames& operator=(const ScopedTimelineFrames&) = delete;

private:
    int _kept;
};

}  // namespace Root::testing_support

namespace Example {

// The example mode's level manager as the level states drive it: its gameplay runs from StartGameplay
// until it is skipped or finished, and each call the states make is written to calls.
class FakeLevelManager : public engine::Component, public Mechanics::testing_support::NullLevelManager {
public:
    // Registers it in the example mode's model and makes that mode current.
    static FakeLevelManager& Connect(engine::GameObject& host) {
        auto* levelManager = host.addComponent<FakeLevelManager>();
        Mechanics::MechanicsConnector::GetMechanicsModel(Mechanics::MechanicsEnum::EXAMPLE)->SetLevelManager(levelManager);
        Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::EXAMPLE);
        return *levelManager;
    }

    bool GameplaySheetValid() const override { return sheetValid; }
    bool IsLevelCompleted() const override { return completed; }
    float OutroDelay() const override { return outroDelay; }
    bool IsDuringGameplay() const override { return during; }
    uint32_t MainGameplayScore() const override { return score; }
    Root::ROOT_Minigame* MainGameplay() const override { return mainGameplay; }
    std::shared_ptr<Root::LevelRewardData> CollectRewards() override {
        record("CollectRewards");
        return rewards;
    }
    void Init(const Root::StoryLevelSheetData&) override { record("Init"); }
    void PrepareGameplay() override { record("PrepareGameplay"); }
    void StartGameplay() override {
        record("StartGameplay");
        during = true;
    }
    void SkipGameplay() override {
        record("SkipGameplay");
        during = false;
    }
    void FinishGameplay() override {
        record("FinishGameplay");
        during = false;
    }
    void CompleteLevel(const std::string& levelName, bool forceComplete) override {
        record("CompleteLevel " + levelName + (forceComplete ? " forced" : ""));
    }
    void ClearAfterGameplay() override { record("ClearAfterGameplay"); }
    void OnLevelFailed() override { record("OnLevelFailed"); }
    void Restart() override { record("Restart"); }
    void Clear() override { record("Clear"); }
    void Reset() override { record("Reset"); }

    bool sheetValid = true;
    bool completed = false;
    float outroDelay = 0;
    bool during = false;
    uint32_t score = 0;
    Root::ROOT_Minigame* mainGameplay = nullptr;
    std::shared_ptr<Root::LevelRewardData> rewards;
    std::vector<std::string> calls;
    std::function<void(const std::string&)> onCall;

private:
    void record(const std::string& call) {
        calls.push_back(call);
        if (onCall) onCall(call);
    }
};

// A main gameplay that scores nothing: a test reads and marks its summary, thresholds and stars.
class SummaryCore : public Mechanics::BaseGameplayCore {
public:
    void AddScore(uint32_t, engine::GameObject*, bool, bool) override {}
    void AdjustScore(uint32_t) override {}
};

}  // namespace Example
