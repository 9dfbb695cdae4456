#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "game/data/modes/IBoardManager.h"
#include "game/data/modes/IDebugManager.h"
#include "game/data/modes/IIngameMenu.h"
#include "game/data/modes/ILevelManager.h"
#include "game/data/modes/IMainManager.h"
#include "game/data/modes/IPlayerInventoryManager.h"
#include "game/data/modes/IPlayerProfile.h"
#include "game/data/modes/ITimeline.h"

// Do-nothing implementations of the mode interfaces: a test's fake derives from one (and from
// engine::Component when it fills a model slot) and overrides only what the test watches.
namespace Mechanics::testing_support {

// Reads as a manager with no level running. Both MainGameplay and CurrGameplay return null, so a
// test whose code follows either pointer has to override that getter.
class NullLevelManager : public ILevelManager {
public:
    float OutroDelay() const override { return 0; }
    std::string LevelID() const override { return ""; }
    bool IsLevelCompleted() const override { return false; }
    bool IsDuringGameplay() const override { return false; }
    Root::ROOT_Minigame* MainGameplay() const override { return nullptr; }
    uint32_t MainGameplayScore() const override { return 0; }
    void SetLocationConnector(BaseLocationConnector*) override {}
    std::shared_ptr<Root::LevelRewardData> RewardData() const override { return nullptr; }
    bool MinigameIsActive() const override { return false; }
    bool MinigameInterrupted() const override { return false; }
    bool ShowTutorial() const override { return false; }
    void SetShowTutorial(bool) override {}
    bool GameplaySheetValid() const override { return false; }
    BalanceParameterModifiers* LevelModifiers() override { return nullptr; }
    Root::BoardLevelDataSheet* BoardLevelDataSheet() const override { return nullptr; }
    Root::ROOT_Minigame* CurrGameplay() const override { return nullptr; }
    void StartGameplay() override {}
    void SkipGameplay() override {}
    void FinishGameplay() override {}
    // Without co_return the body would not be a coroutine and would return no Routine. It finishes
    // without loading, so a caller that waits on it simply carries on.
    engine::Routine LoadLevelSheets(std::string, std::string, std::string, bool) override { co_return; }
    std::vector<std::string> AllUsedScenes() override { return {}; }
    std::vector<std::string> AllUsedThemes() override { return {}; }
    std::vector<std::string> AllUsedActors() override { return {}; }
    void SetCurrentGameplay(Root::ROOT_Minigame*) override {}
    void NestGameplay(Root::ROOT_Minigame*) override {}
    std::shared_ptr<Root::LevelRewardData> CollectRewards() override { return nullptr; }
    void CompleteLevel(const std::string&, bool) override {}
    void OnLevelFailed() override {}
    void Clear() override {}
    void Restart() override {}
    engine::Routine ReloadData() override { co_return; }
    void PauseGame(bool) override {}
    void Pause() override {}
    void Resume() override {}
    // Init has two overloads. A fake that overrides just one hides the other from calls made
    // through the fake's own type; calls through ILevelManager still reach both.
    void Init(const Root::StoryLevelSheetData&) override {}
    void Init(const Root::ROOT_LevelSheetData&) override {}
    void UpdateData() override {}
    void BlockGameplay(bool) override {}
    void BackToMainMenu() override {}
    void PrepareGameplay() override {}
    void ClearAfterGameplay() override {}
    void Reset() override {}
    void ClearCurrentGameplay() override {}
};

// A mode's level manager on an object: the main gameplay and the minigame flags a test sets, and every
// pause it is asked for ("pause" or "resume").
class LevelManagerStandIn : public engine::Component, public NullLevelManager {
public:
    // Only the main gameplay follows the field; CurrGameplay still returns null from the base.
    Root::ROOT_Minigame* MainGameplay() const override { return gameplay; }
    bool MinigameIsActive() const override { return minigameActive; }
    bool MinigameInterrupted() const override { return minigameInterrupted; }
    // True means resume: PauseGame(false) and then PauseGame(true) leave {"pause", "resume"}.
    // Pause() and Resume() are separate methods and record nothing.
    void PauseGame(bool unpause) override { pauses.push_back(unpause ? "resume" : "pause"); }

    // Not owned: the test keeps the object alive for as long as the manager may be asked for it.
    Root::ROOT_Minigame* gameplay = nullptr;
    bool minigameActive = false;
    bool minigameInterrupted = false;
    // Kept in call order and not emptied by this class, so a test that checks a later step clears
    // it first.
    std::vector<std::string> pauses;
};

// Its sheets count as loaded; its locations' levels are whatever the test puts there.
class NullMainManager : public IMainManager {
public:
    // True by default, so a main manager put in a model does not hold back the check that all
    // sheets are loaded. A test about loading overrides it.
    bool AreSheetsLoaded() const override { return true; }
    bool CanPauseGame() const override { return true; }
    engine::Routine LoadLocation() override { co_return; }
    // Returns the member itself, so later edits to the map show through a reference that a caller
    // kept.
    const std::map<std::string, Root::ROOT_LevelsSheet*>& LocationsLevels() const override { return locationsLevels; }
    // Replaces the whole map instead of merging. The sheets are raw pointers that stay owned by
    // whoever made them.
    void SetLocationsLevels(std::map<std::string, Root::ROOT_LevelsSheet*> levels) override {
        locationsLevels = std::move(levels);
    }
    // Null even when the model has a config, which the connector tests set on the model directly.
    MechanicConfigSpreadsheet* ConfigSpreadsheet() const override { return nullptr; }
    engine::Routine ReloadSheets() override { co_return; }
    std::string GetOpponentByLevel(const std::string&) const override { return ""; }
    std::string GetEnvironmentByLevel(const std::string&) const override { return ""; }

    std::map<std::string, Root::ROOT_LevelsSheet*> locationsLevels;
};

// Never reports itself finished, even after OnFinish, as no state is kept.
class NullTimeline : public ITimeline {
public:
    void SkipToBreak(bool, bool) override {}
    bool Finished() const override { return false; }
    void OnFinish() override {}
    void OnClear(bool) override {}
    void OnSkip() override {}
    // The bool and the map passed by reference are left untouched, so the caller goes on with the
    // values it put in.
    void OnFail(Root::ROOT_Minigame*, bool&, std::map<Root::PaymentPopupGoal, bool>&) override {}
    void OnClearSpawnedActor(engine::GameObject*) override {}
    // Null means that no event was made; the bool passed by reference keeps its value here too.
    Root::TimelineEvent* CreateEvent(Root::ROOT_Timeline*, Root::TimelineSheetData&, bool&) override {
        return nullptr;
    }
    void NotFinished() override {}
};

class NullDebugManager : public IDebugManager {
public:
    void ConnectDebugPanel(BaseDebugPanel*) override {}
    void ShowDebugPanel() override {}
    void CompleteLevelEvent() override {}
    void OnForceComplete() override {}
    void OnDebugFinish() override {}
    void OnRewind() override {}
    void OnReload() override {}
    void GatherRewardsOnLevelDebugUnlock(const std::string&) override {}
};

class NullIngameMenu : public IIngameMenu {
public:
    Root::ROOT_ObjectivesUI* objectives() const override { return nullptr; }
    void SetObjectives(Root::ROOT_ObjectivesUI*) override {}
    Root::ROOT_HUD* currentHUD() const override { return nullptr; }
    void SetCurrentHUD(Root::ROOT_HUD*) override {}
    // The callback is dropped without being run, so a test whose flow continues in it must
    // override this method.
    void DisableIngameBriefing(std::function<void()>) override {}
    void Toggle(bool) override {}
    void SetMenusUIOffsets(Root::AspectRatioSettings*) override {}
    void SetMenusCutscenesOffsets(Root::AspectRatioSettings*) override {}
    void ShowHudVerticalLeft() override {}
    void ShowHudHorizontalBottom() override {}
    void SetVisibleHUD() override {}
    void StartLevelCutscene(bool, bool, bool) override {}
    void ResizeHUDs(float, float) override {}
    void SetObjectivesUIOffset(engine::Vector2) override {}
    void SetObjectivesCutsceneUIOffset(engine::Vector2) override {}
    void StartMysteryLocation(bool) override {}
    void OnMinigameFinish() override {}
    void StartGameplay(bool) override {}
    void SetVisibleObjective(bool) override {}
    void OnLeftShouder1Down() override {}
    void OnRightShouder1Down() override {}
};

class NullPlayerInventoryManager : public IPlayerInventoryManager {
public:
    bool IsItemTwoHanded(const std::string&) const override { return false; }
    bool IsItemToggable(const std::string&) const override { return false; }
    bool IsItemTypeToggable(const std::string&) const override { return false; }
    std::vector<std::string> GetTabKeys() const override { return {}; }
    engine::Color GetTabColor(const std::string&) const override { return {}; }
    int GetTabSibilingIndex(const std::string&) const override { return 0; }
    std::string GetItemTypeByItemName(const std::string&) const override { return ""; }
    void OpenItemDescriptionPanel(const std::string&, Root::BaseInventoryItemDescriptionPanel*, bool) override {}
    // The pair says that there is nothing to show: an invisible slot and an empty item list.
    std::pair<Root::SlotVisibilityType, std::vector<std::string>> GetToggleItemsForItem(
        const std::string&) const override {
        return {Root::SlotVisibilityType::INVISIBLE, {}};
    }
    // Both outputs are written even though the answer is false, so old values do not linger: "key"
    // and true become "" and false.
    bool TryGetItemToGainOnLevel(const std::string&, std::string& itemToGain, bool& isCompatible) const override {
        itemToGain.clear();
        isCompatible = false;
        return false;
    }
};

// Not a component by itself. To sit in a model's board manager slot, a fake also derives from
// engine::Component, as FakeBoardManager does.
class NullBoardManager : public IBoardManager {
public:
    void SetBoardOnCenter() override {}
    Root::BoardBordersController* BoardBordersController() const override { return nullptr; }
};

// Usable as it is, since the profile slot takes plain objects. It can also be mixed with
// MechanicObject when a test needs a profile that knows its mode.
class NullPlayerProfile : public IPlayerProfile {
public:
    // No score earns a reward here; null is the answer for any level string.
    std::shared_ptr<Root::LevelRewardData> HandleScore(const std::string&) override { return nullptr; }
};

}  // namespace Mechanics::testing_support
