#pragma once

#include <array>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "game/data/levels/StoryLevelSheetData.h"
#include "game/levels/hud/ScoreAnimationData.h"
#include "game/levels/modes/BaseLevelManager.h"
#include "game/timemanagement/base/TM_LevelFacts.h"
#include "game/timemanagement/base/TM_SimulationTypes.h"

namespace engine {
class GameObject;
}

namespace Root {
class ROOT_Timeline;
class ROOT_TimelineSheet;
class TimelinePlayer;
}  // namespace Root

namespace TimeManagement {

class ActionOperative;
class Item;
class ItemCatalogue;
class ItemCooker;
class ItemMaker;
class OrderTargetSlot;
class TM_CheckoutRegister;
class TM_CritterSheet;
class TM_CustomerSheet;
class TM_CustomerTarget;
class TM_EventManager;
class TM_GameplayCore;
class TM_LocationConnector;
class TM_Operative;
class TM_OrderTarget;
class TM_OrderTargetsSheet;
class TM_OrdersSheet;
class TM_ProgressPoint;
class TM_QueueTarget;

// The time-management mode's level manager: loads a level's sheets, prepares the scene's mode components,
// plays the gameplay timeline, and during play is the directory of workers, items, stations and the
// register. Minigame starts are queued so that only one minigame runs at a time.
class TM_LevelManager : public ::Mechanics::BaseLevelManager, public TM_LevelFacts {
public:
    TM_LevelManager();
    ~TM_LevelManager() override;

    // Framework steps.
    engine::Routine LoadLevelSheets(std::string levelID, std::string gameplayDocId, std::string levelName,
                                    bool asStoryLevel) override;
    void CompleteLevel(const std::string& levelName, bool forceComplete) override;
    void PauseGame(bool unpause) override;
    void Pause() override;
    void Resume() override;
    std::vector<std::string> AllUsedScenes() override;
    std::vector<std::string> AllUsedThemes() override;
    std::vector<std::string> AllUsedActors() override;
    bool IsLevelCompleted() const override;
    bool GameplaySheetValid() const override;
    float OutroDelay() const override;
    // The cached main gameplay, searched for (inactive objects included) when none is cached; its object
    // is activated on every call.
    Root::ROOT_Minigame* MainGameplay() const override;
    std::string LevelID() const override { return BaseLevelManager::LevelID(); }
    bool MinigameIsActive() const override { return BaseLevelManager::MinigameIsActive(); }
    Root::ROOT_Minigame* CurrGameplay() const override { return BaseLevelManager::CurrGameplay(); }
    engine::Component& RoutineHost() override { return *this; }
    std::shared_ptr<Root::LevelRewardData> CollectRewards() override;
    void OnLevelFailed() override;
    void Clear() override;
    // Clears, checks the level's sheets against the scene (each fault an error) and prepares the components.
    void Init(const Root::StoryLevelSheetData& storyLevel) override;
    void Init(const Root::ROOT_LevelSheetData& /*level*/) override {}
    void PrepareGameplay() override;
    void ClearAfterGameplay() override;
    void Reset() override;
    engine::Routine ReloadData() override;

    virtual void InitializeStockers();
    // Init of every minigame launcher station of the scene.
    void InitializeMinigameLaunchers();
    virtual void InitAfterClear();
    // Marks the summary as seen and leaves the level; true.
    virtual bool ForceSummaryPopupSkip();

    void PrepareComponentsForGameplay();
    // Inits the order target, then hides or locks it as the OrderTargets sheet says; lists it in any case.
    void OrderTargetAction(TM_OrderTarget* orderTarget);
    // Debug rewind: the main gameplay starts again as the current gameplay.
    void GameplayReset();

    // Directory queries of the play.
    TM_GameplayCore* TM_MainGameplay() const;
    // The register of the current location; none when no register matches it.
    TM_CheckoutRegister* CheckoutRegister() override;
    TM_Operative* GetMainOperative() const override;
    TM_Operative* GetOperativeByRole(TM_OperativeRole role) const override;
    // Always three entries, Helper1 to Helper3, each none when missing.
    std::vector<TM_Operative*> GetHelpers() const;
    ActionOperative* GetMainActionOperative() const;
    ActionOperative* GetActionOperativeByRole(TM_OperativeRole role) const;
    // The first action operative waiting for its target.
    ActionOperative* GetActionOperativeThatIsTargeted() const;
    void OnActionOperativeClicked() override;
    void OnActionOperativeTargetClicked();
    void OnActionOperativeTargetNotClicked();
    // A weighted draw of the group from the Orders sheet (the name itself when it is no group); none when
    // the draw is empty or not available in this level.
    Item* GetOrderItem(const std::string& groupName) const override;
    std::string GetCustomerName(const std::string& groupName) const;
    int GetPointsForItem(const std::string& itemName) const;
    // Empty, with an error, before the catalogue exists.
    std::vector<ItemMaker*> GetItemMakersForItem(const Item* item) const;
    std::vector<ItemCooker*> GetItemCookersForItem(const Item* item) const;
    // Queued while a minigame runs: each finish starts the oldest queued start.
    void AddMinigameStartIntoQueue(std::function<void()> action) override;
    void DisableCheckoutLine(TM_QueueTarget* disabledLine);
    void DisableOrderTargetSlots(OrderTargetSlot* disabledLine);

    engine::Ptr<Root::ROOT_Minigame> _currentActiveGameplayMinigame;
    std::deque<std::function<void()>> minigamesToStartQueue;
    std::unique_ptr<Root::ROOT_TimelineSheet> GameplaySheet;
    std::unique_ptr<TM_OrdersSheet> OrderSheet;
    std::unique_ptr<TM_OrderTargetsSheet> OrderTargetsSheet;
    std::unique_ptr<TM_CustomerSheet> CustomerSheet;
    std::unique_ptr<TM_CritterSheet> CritterSheet;
    engine::Ptr<TM_LocationConnector> locationConnector;
    std::vector<engine::Ptr<TM_OrderTarget>> orderTargetsOnScene;
    std::vector<engine::Ptr<OrderTargetSlot>> orderTargetSlotsOnScene;
    std::vector<engine::Ptr<TM_OrderTarget>> orderTargets;
    std::array<engine::Ptr<ActionOperative>, OPERATIVE_SLOTS> actionOperatives;
    engine::Ptr<engine::Transform> customersParent;
    Root::StoryLevelSheetData levelData;
    engine::Ptr<TM_CustomerTarget> globalSpawn;
    bool anyBoosterWasUsed = false;
    std::vector<std::string> newItems;
    std::unique_ptr<ItemCatalogue> itemCatalogue;
    static Common::CurrentLevelScoreAnimationData currentLevelScoreAnimationData;

protected:
    void StartMechanicGameplay() override;
    void SkipMechanicGameplay() override;
    void FinishMechanicGameplay() override;
    // Registration and the game-bus subscriptions, removed again when the scene goes.
    void start() override;
    void onDestroy() override;

private:
    // The level id of the launcher, else the story-levels row's.
    std::string CurrentLevelID() const;
    void UpdateProfileForLevel() const;
    // The hub's log writers are hooked once per level scene.
    void InitEventHub();
    void PrepareOrderTargets();
    void PrepareCustomerPoints();
    void PrepareStations();
    std::vector<TM_ProgressPoint*> LiveProgressPoints() const;
    void ClearOwnTimelines();
    // The scene's items by name, without the ones the Orders sheet disables.
    void RefreshItems();
    static Root::TimelinePlayer* LauncherTimeline();
    void ResetComponents();
    // A gameplay timeline on the mode timeline's object, typed and initialised with the gameplay sheet.
    void CreateGameplayTimeline();
    void OnMinigameStarted(Root::ROOT_Minigame* minigame);
    void OnMinigameFinished(Root::ROOT_Minigame* minigame);
    void CheckMinigamesInQueue();

    mutable engine::Ptr<TM_GameplayCore> _mainGameplay;
    engine::Ptr<TM_CheckoutRegister> _checkoutRegister;
    std::map<std::string, engine::Ptr<Item>> _allItems;
    engine::Subscription _minigameStarted;
    engine::Subscription _minigameFinished;
    engine::Ptr<TM_EventManager> _initializedHub;
    // Where the level's sheets were read from, for the content check's messages.
    std::string _gameplayDocId;
    std::string _gameplaySheetName;
};

}  // namespace TimeManagement
