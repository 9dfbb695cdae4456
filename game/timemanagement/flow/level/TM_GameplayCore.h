#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "game/levels/modes/BaseGameplayCore.h"
#include "game/timemanagement/base/TM_GameplayScoring.h"
#include "game/timemanagement/base/TM_SimulationTypes.h"

namespace engine {
class GameObject;
}

namespace Root {
class ROOT_StoryLevelsSheet;
}

namespace TimeManagement {

class Critter;
class Item;
class ItemMaker;
class TM_Customer;

// The main gameplay of a time-management level: keeps score and stars, turns paying customers and
// bonuses into score, runs the critter cycle and ticks the level's actors.
class TM_GameplayCore : public ::Mechanics::BaseGameplayCore, public TM_GameplayScoring {
public:
    static constexpr const char* allCleanBonusBubbleGOName = "AllCleanBonusSpeaker";

    engine::Ptr<engine::GameObject> allCleanBonusBubble;
    bool cameraStop = false;
    std::vector<engine::Ptr<Critter>> enabledCritters;  // enabled hiding places, in scene order
    bool CritterCollected = false;  // the critter was clicked in this play

    using BaseGameplayCore::Init;
    void Init(const MinigameParameters& parameters) override;
    void OnMinigameFinish(bool interrupted) override;
    void ToggleScoreObjects(bool show) override;
    void OnStart() override;
    engine::Routine OnMinigameRestart() override;
    void OnUpdate(float deltaTime) override;
    void OnLateUpdate() override;
    // The after-frame step of every scene actor of the level: whoever is the current gameplay walks them.
    static void LateUpdateActors();
    void Pause() override;
    void Resume() override;
    void Finish(const std::string& levelName, bool interrupted) override;
    void Clear() override;
    float GetGameplayEndDelay() const override;
    void AddScore(uint32_t score, engine::GameObject* scoreSource, bool showLabel, bool showScoreOnBubble) override;
    // A paying customer: its value, from its own object, with the label shown.
    void AddScore(TM_Customer& customer, bool showScoreOnBubble) override;
    // The score never goes below what it is.
    void AdjustScore(uint32_t newScore) override;
    void AddPremiumResource(uint32_t score, uint32_t starsReached) override;
    bool CritterFound() const override { return CritterCollected; }

    virtual void SetCritterSkin();
    // The end-of-level bonuses of a level that was not interrupted.
    virtual void NotInterruptedAction();
    virtual bool IsSuccess() const { return true; }
    // Order points with their multiplier, tips and hearts.
    virtual uint32_t GetCustomerValue(TM_Customer& customer) const;
    virtual void SetupStarThresholds();
    // Announces the find unless the level's record already has its critter.
    virtual void OnCritterFound(const std::string& levelID);

    bool IsCritterSuccess() const { return CritterCollected; }
    bool CanBuyMoreTime() const { return !CritterCollected; }

    // Nothing pays in a level whose configuration forbids bonuses.
    void EarnBonus(BonusType bonusType, const std::string& message, int earnedScore, int seriesSize,
                   engine::GameObject* bonusSource, float extraOffset = 0.f) override;
    // A worker starts an interaction: another kind restarts the series.
    void CheckInteractionSeries(OperativeInteractionType interactionType) override;
    // An interaction of the series' kind completed: counts it and pays the in-a-row bonus.
    void CheckSeriesBonus(OperativeInteractionType interactionType, engine::GameObject* targetGO) override;
    void SetCleaningFlag() override { _anythingWasCleaned = true; }
    Root::ROOT_Objective* CurrentSideObjective() const override { return ROOT_Minigame::CurrentSideObjective(); }
    void SwitchVFX(bool value) { _useVFX = value; }
    void SetRestockItemMaker(ItemMaker* itemMaker);
    void ShowAllStars();
    void OnCameraStop() { cameraStop = true; }
    bool ShowNewItemsPopups() const { return true; }
    void DebugLevelCompletion(const std::string& levelID);
    void HaltOperatives();
    void InitStageables();
    void InitNewItems();

    // Critters: the hiding places whose names are listed become the enabled ones, one drawn as current.
    void CritterSetup(const std::set<std::string>& names, bool instantShow, bool dontHide);
    void CritterSetup(const std::vector<std::string>& names, bool instantShow, bool dontHide);
    // Names separated by spaces.
    void CritterSetup(const std::string& names, bool instantShow, bool dontHide);
    // Draws the level's critter and keeps it from showing until a CRITTER row sets the critters up.
    void SetCritterShowBlocker();
    void OnCritterClicked();

    Critter* CurrentCritter() const { return _currentCritter.get(); }
    const std::vector<engine::Ptr<Critter>>& Critters() const { return _critters; }
    bool InstantShow() const { return _instantShow; }
    bool DontHide() const { return _dontHide; }
    float CritterTimer() const { return _critterTimer; }
    bool AnythingWasCleaned() const { return _anythingWasCleaned; }
    bool UseVFX() const { return _useVFX; }

protected:
    // Reaches every star whose threshold the score has passed, in order.
    void CheckStars();
    void ReachStar();
    void CheckLevelEndBonuses();
    void SetupCritters();
    void UpdateCritters(float deltaTime);
    // The points the level's orders sheet gives the item.
    virtual int GetPointsForItem(const Item& item) const;
    // The main spreadsheet's story levels, with the star thresholds per difficulty.
    virtual const Root::ROOT_StoryLevelsSheet* StoryLevelsSheet() const;

private:
    // The level's accessors and the game menu's controls become navigable in the core's view.
    void AddAccessorsToView();
    void ShowNewItemPopup(const Item& item);
    void SetThresholds(int first, int second, int third, const std::string& difficulty);

    std::vector<engine::Ptr<Critter>> _critters;
    engine::Ptr<Critter> _currentCritter;
    float _critterTimer = 0;
    float _critterDelayTimer = 0;
    bool _instantShow = false;
    bool _dontHide = false;
    bool _anythingWasCleaned = false;
    bool _useVFX = true;
    // Sources without a speaker of their own are expected: said once, not at every bonus.
    bool _speakerFallbackNoted = false;
};

}  // namespace TimeManagement
