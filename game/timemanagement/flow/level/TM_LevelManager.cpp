/*
 * Runs one time-management level from sheet loading to clearing. LoadLevelSheets fills the sheets,
 * Init clears the scene state and collects targets, stations and customer points, and
 * PrepareGameplay builds the timeline that StartMechanicGameplay plays and Finish or Skip
 * destroys. During play it acts as a directory through which items, operatives, makers and the
 * checkout are looked up. Minigame events set the active minigame and release queued starts one at
 * a time. Scene objects are kept in pointers that are tested before use, and the station lists
 * depend on Clear having run before they are filled again.
 */
#include "game/timemanagement/flow/level/TM_LevelManager.h"

#include <algorithm>
#include <utility>

#include "engine/base/text.h"
#include "engine/core/destroy.h"
#include "engine/core/find.h"
#include "engine/core/game_object.h"
#include "engine/data/type_registry.h"
#include "game/core/util/Extensions.h"
#include "game/core/util/FUNCTIONS.h"
#include "game/core/managers/IMainManagerServices.h"
#include "game/core/managers/Managers.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/config/ROOT_MainConfig.h"
#include "game/core/managers/ROOT_TimeManager.h"
#include "game/core/states/TransitionInformation.h"
#include "game/data/sheets/CustomWebRequest.h"
#include "game/data/levels/ROOT_Chapter.h"
#include "game/data/levels/ROOT_LevelsHierarchy.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/sheets/ROOT_TimelineSheet.h"
#include "game/data/sheets/SheetReader.h"
#include "game/levels/modes/IMinigameLauncher.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/story/timeline/ROOT_Timeline.h"
#include "game/ui/hints/ROOT_HintManager.h"
#include "game/ui/popups/ROOT_NavbarPopup.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/timemanagement/base/TM_EventManager.h"
#include "game/levels/modes/IMinigameLauncher.h"
#include "game/timemanagement/flow/level/TM_ContentCheck.h"
#include "game/timemanagement/flow/level/TM_CritterSheet.h"
#include "game/timemanagement/flow/level/TM_CustomerSheet.h"
#include "game/timemanagement/flow/level/TM_GameplayCore.h"
#include "game/timemanagement/flow/level/TM_GameplaySheet.h"
#include "game/timemanagement/flow/level/TM_LevelSheetsLoader.h"
#include "game/timemanagement/flow/level/TM_LocationConnector.h"
#include "game/timemanagement/base/TM_Managers.h"
#include "game/timemanagement/simulation/customers/TM_OrderManager.h"
#include "game/timemanagement/flow/level/TM_OrderTargetsSheet.h"
#include "game/timemanagement/flow/level/TM_OrdersSheet.h"
#include "game/story/timeline/TimelineEvent.h"
#include "game/timemanagement/flow/timeline/TM_Timeline.h"
#include "game/timemanagement/simulation/operatives/ActionOperative.h"
#include "game/timemanagement/simulation/operatives/TM_Operative.h"
#include "game/timemanagement/simulation/stations/Item.h"
#include "game/timemanagement/simulation/stations/ItemCatalogue.h"
#include "game/timemanagement/simulation/stations/ItemCooker.h"
#include "game/timemanagement/simulation/stations/ItemMaker.h"
#include "game/timemanagement/simulation/stations/Mechanics.h"
#include "game/timemanagement/simulation/stations/TM_ProgressPoint.h"
#include "game/timemanagement/simulation/stations/TM_Stocker.h"
#include "game/timemanagement/simulation/targets/OrderTargetSlot.h"
#include "game/timemanagement/simulation/targets/TM_CheckoutRegister.h"
#include "game/timemanagement/simulation/targets/TM_CustomerTarget.h"
#include "game/timemanagement/simulation/targets/TM_OrderTarget.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_LevelManager, ::Mechanics::BaseLevelManager)

Common::CurrentLevelScoreAnimationData TM_LevelManager::currentLevelScoreAnimationData;

namespace {

const std::string GameplayTimelineSheetName = "LevelGameplayTimeline";

// Without a configuration the fixed name stands in, so sheet loading and the content check still
// have a document to ask for.
std::string GameplayDocumentName() {
    const Root::ROOT_MainConfig* config = Root::IMainManagerServices::Config();
    return config ? config->GameplaySpreadSheetName : "GameplayDocument";
}

Root::ROOT_LevelLauncher* Launcher() { return Root::Managers::LevelLauncher(); }

template <class T>
std::vector<engine::Ptr<T>> FindAll(bool includeInactive = false) {
    std::vector<engine::Ptr<T>> found;
    for (T* component : engine::findObjectsOfType<T>(includeInactive)) found.emplace_back(component);
    return found;
}

// Returns the first filled slot with the role, in slot order, or null. Empty slots are normal,
// since Clear empties the operatives' slots.
template <class T, std::size_t N>
T* FirstOfRole(const std::array<engine::Ptr<T>, N>& slots, TM_OperativeRole role) {
    for (const engine::Ptr<T>& slot : slots) {
        if (slot && slot->role == role) return slot.get();
    }
    return nullptr;
}

// The customer point of the object with the tag.
TM_CustomerTarget* TaggedPoint(std::string_view tag) {
    engine::GameObject* object = engine::findObjectWithTag(tag);
    return object ? object->getComponent<TM_CustomerTarget>() : nullptr;
}

void ReportMissingCatalogue() { Root::ROOT_DebugManager::Error("Item Catalogue has not been initialized"); }

// Climbs until a transform has no parent; an object without a parent is its own root.
const engine::GameObject& RootObject(const engine::GameObject& object) {
    const engine::Transform* transform = &object.transform();
    while (const engine::Transform* parent = transform->parent()) transform = parent;
    return transform->gameObject();
}

// A linear search instead of a set keeps the names in the order in which they were first met.
void AddOnce(std::vector<std::string>& names, const std::string& name) {
    if (std::ranges::find(names, name) == names.end()) names.push_back(name);
}

}  // namespace

// Defined here, where the sheet and catalogue types are complete, because a unique_ptr member can
// only destroy a complete type.
TM_LevelManager::TM_LevelManager() = default;
TM_LevelManager::~TM_LevelManager() = default;

// --- Scene start ---

void TM_LevelManager::start() {
    BaseLevelManager::start();
    Root::ROOT_EventManager* events = Root::Managers::EventManager();
    if (!events) return;
    // The subscriptions are held in members so that onDestroy can end them. Without an event
    // manager neither handler runs, so no active minigame is recorded and the queue is not
    // advanced.
    _minigameStarted = events->MinigameStarted.subscribe(this, &TM_LevelManager::OnMinigameStarted);
    _minigameFinished = events->MinigameFinished.subscribe(this, &TM_LevelManager::OnMinigameFinished);
}

void TM_LevelManager::onDestroy() {
    _minigameStarted.reset();
    _minigameFinished.reset();
}

// --- Content load ---

// Awaited routines and their callbacks are named first: GCC destroys temporaries of an awaited call twice.
engine::Routine TM_LevelManager::LoadLevelSheets(std::string levelID, std::string gameplayDocId, std::string levelName,
                                                 bool asStoryLevel) {
    // The component may be destroyed while the routine waits, so this pointer is tested after each
    // wait before a member is written. The parameters are taken by value for a similar reason: the
    // caller's strings may be gone when the routine resumes.
    const engine::Ptr<TM_LevelManager> self(this);
    const std::vector<std::shared_ptr<Root::CustomWebRequest>> requests(
        1, Root::SheetReader::GetSheet(gameplayDocId, levelName));
    co_await Root::SheetReader::WaitUntilDone(requests);
    if (!self) co_return;
    const std::shared_ptr<Root::CustomWebRequest>& request = requests.front();
    // A failed read has no sheet text: the level then has no gameplay rows, as without the sheet file.
    const bool read = request && request->IsSuccess();
    // The text comes from the request, so the sheet has to be built before the request is disposed
    // of below. After a failed read the sheet object still exists but has no rows, and its
    // constructor warns that it is empty.
    GameplaySheet =
        std::make_unique<TM_GameplaySheet>(read ? request->Data() : std::string(), GameplayTimelineSheetName);
    if (request) request->Dispose();
    // Remembered for Init, whose content check names the document and sheet that the rows came
    // from.
    _gameplayDocId = gameplayDocId;
    _gameplaySheetName = levelName;
    engine::Routine modifiers = BaseLevelManager::LoadLevelSheets(levelID, gameplayDocId, levelName, asStoryLevel);
    co_await std::move(modifiers);
    if (!self) co_return;
    // Without a launcher these keep their starting values and the loader gets an empty level key.
    // With one, number "7" and flags "x" give the key "7x"; the location number is not needed
    // here.
    int locationNo = -1;
    std::string levelNo;
    std::string flags;
    if (const Root::ROOT_LevelLauncher* launcher = Launcher()) launcher->SplitLevelID(levelID, locationNo, levelNo, flags);
    // The loader hands over the four sheets together. The callback tests the component itself,
    // since it may run while this routine is still suspended in the loader.
    std::function<void(TM_LevelSheetsLoader::Sheets)> onLoaded = [self](TM_LevelSheetsLoader::Sheets sheets) {
        if (!self) return;
        self->OrderSheet = std::move(sheets.orders);
        self->CustomerSheet = std::move(sheets.customers);
        self->OrderTargetsSheet = std::move(sheets.orderTargets);
        self->CritterSheet = std::move(sheets.critters);
    };
    engine::Routine sheets =
        TM_LevelSheetsLoader::Load(gameplayDocId, GameplayDocumentName(), levelID, levelNo + flags, std::move(onLoaded));
    co_await std::move(sheets);
}

// --- Level set-up ---

void TM_LevelManager::Init(const Root::StoryLevelSheetData& storyLevel) {
    // The order matters. Clear already reads the loaded OrderSheet to sort out the items, so the
    // sheets must be loaded before Init. levelData is set before InitAfterClear because
    // CurrentLevelID may fall back on it, and the content check runs before the components are
    // prepared.
    Clear();
    levelData = storyLevel;
    InitAfterClear();
    TM_ContentCheck::Run(*this, {_gameplayDocId.empty() ? GameplayDocumentName() : _gameplayDocId, CurrentLevelID(),
                                 _gameplaySheetName});
    PrepareComponentsForGameplay();
}

void TM_LevelManager::InitAfterClear() {
    // PrepareCustomerPoints looks up a tagged point only where the pointer is still null. Without
    // this reset, a level that has no location connector would keep the previous level's points.
    globalSpawn = nullptr;
    globalDespawn = nullptr;
    globalForceDespawn = nullptr;
    const Root::ROOT_LevelLauncher* launcher = Launcher();
    // A cutscene played on its own is not progress, so it leaves the profile's unlocked and last
    // played levels alone.
    if (launcher && launcher->IsCutsceneStandalone()) return;
    UpdateProfileForLevel();
}

void TM_LevelManager::UpdateProfileForLevel() const {
    Root::ROOT_PlayerProfile* profile = Root::Managers::PlayerProfile();
    const std::string level = CurrentLevelID();
    if (!profile || level.empty()) return;
    // Unlocking and the last played level need only the level's name. The chapter also needs the
    // hierarchy and a known episode, so it comes last and may be left as it was.
    profile->UnlockLevel(level);
    const std::string episode = profile->GetEpisodeIdFromLevelName(level);
    profile->SetCurrentEpisode(episode);
    profile->SetLastPlayedLevel(level);
    const Root::ROOT_LevelsHierarchy* hierarchy = Root::ROOT_PlayerProfile::LevelsHierarchy();
    if (!hierarchy || episode.empty()) return;
    // The first chapter that contains the episode becomes current. If none does, the profile keeps
    // the chapter it had.
    for (const std::unique_ptr<Root::ROOT_Chapter>& chapter : hierarchy->Chapters()) {
        if (!chapter || !profile->ChapterContainsEpisode(chapter->id, episode)) continue;
        profile->SetCurrentChapter(chapter->id);
        return;
    }
}

std::string TM_LevelManager::CurrentLevelID() const {
    const std::string id = LevelID();
    // The level data's own name is used only when LevelID() gives nothing.
    return id.empty() ? levelData.level : id;
}

void TM_LevelManager::PrepareComponentsForGameplay() {
    if (TM_GameplayCore* core = TM_MainGameplay()) {
        // The core becomes the current gameplay before its Init, and both come before the scene is
        // searched. A scene without a core still gets its targets, stations and points prepared.
        SetCurrentGameplay(core);
        core->Init(Root::ROOT_Minigame::MinigameParameters{});
    }
    InitEventHub();
    // ResetComponents later works from this stored list instead of searching again. The search
    // covers active objects only, so a new one would miss targets whose parent OrderTargetAction
    // has switched off.
    orderTargetsOnScene = FindAll<TM_OrderTarget>();
    orderTargetSlotsOnScene = FindAll<OrderTargetSlot>();
    PrepareOrderTargets();
    InitializeStockers();
    InitializeMinigameLaunchers();
    if (engine::GameObject* customers = engine::findObject("Customers")) customersParent = &customers->transform();
    // Unlike the order targets, progress points are collected even while inactive, so those that
    // are switched on later have had their Init too.
    ProgressPoints = FindAll<TM_ProgressPoint>(true);
    for (TM_ProgressPoint* point : LiveProgressPoints()) point->Init();
    PrepareCustomerPoints();
    PrepareStations();
    _checkoutRegister = engine::findObjectOfType<TM_CheckoutRegister>();
    anyBoosterWasUsed = false;
}

void TM_LevelManager::InitEventHub() {
    TM_EventManager* hub = TM_Managers::EventManager();
    // Init and ReloadData both come through here. The hub is initialized once, and again only if
    // another hub object has taken its place.
    if (!hub || _initializedHub.get() == hub) return;
    _initializedHub = hub;
    hub->Init();
}

void TM_LevelManager::PrepareOrderTargets() {
    // Runs at set-up and again at each gameplay preparation, so the list is emptied first;
    // otherwise every target would be listed twice after the second run.
    orderTargets.clear();
    for (const engine::Ptr<TM_OrderTarget>& orderTarget : orderTargetsOnScene) {
        // The target's Init cuts a cycle of its queue tree with an error before anything walks it.
        if (orderTarget) OrderTargetAction(orderTarget.get());
    }
}

void TM_LevelManager::OrderTargetAction(TM_OrderTarget* orderTarget) {
    if (!orderTarget) return;
    orderTarget->Init();
    const std::string& name = orderTarget->gameObject().name();
    // Disabled wins over locked: a name on both lists is switched off and not marked as locked.
    // The parent is switched off where there is one, so everything under it goes too. A disabled
    // target still enters orderTargets, so being in that list does not mean being active.
    if (OrderTargetsSheet && OrderTargetsSheet->Disabled().contains(name)) {
        engine::Transform* parent = orderTarget->gameObject().transform().parent();
        (parent ? parent->gameObject() : orderTarget->gameObject()).setActive(false);
    } else if (OrderTargetsSheet && OrderTargetsSheet->Locked().contains(name)) {
        orderTarget->Locked = true;
    }
    orderTargets.emplace_back(orderTarget);
}

void TM_LevelManager::InitializeStockers() {
    for (TM_Stocker* stocker : engine::findObjectsOfType<TM_Stocker>()) stocker->Init();
}

void TM_LevelManager::PrepareCustomerPoints() {
    // The connector's points come first, and each one it leaves null is looked up by tag on its
    // own. A connector that gives only a spawn point therefore still gets both despawn points from
    // the tags.
    locationConnector = dynamic_cast<TM_LocationConnector*>(LocationConnector());
    if (locationConnector) {
        globalSpawn = locationConnector->CustomerGlobalSpawnPoint();
        globalDespawn = locationConnector->CustomerGlobalDespawnPoint();
        globalForceDespawn = locationConnector->CustomerGlobalForceDespawnPoint();
    }
    if (!globalSpawn) globalSpawn = TaggedPoint("Spawn");
    if (!globalDespawn) globalDespawn = TaggedPoint("Despawn");
    if (!globalForceDespawn) globalForceDespawn = TaggedPoint("ForceDespawn");
}

void TM_LevelManager::PrepareStations() {
    // Makers and cookers are appended, so the lists must have been emptied by Clear. A second run
    // without it would list each station twice and pass the doubles on to the catalogue.
    for (ItemMaker* maker : engine::findObjectsOfType<ItemMaker>()) itemMakers.emplace_back(maker);
    for (ItemCooker* cooker : engine::findObjectsOfType<ItemCooker>()) {
        itemCookers.emplace_back(cooker);
        cooker->SetTimesFromMasterValues();
        cooker->ResetCooker();
    }
    // Built last because it takes both finished lists. Until it exists, the maker and cooker
    // queries below report an error and return nothing.
    itemCatalogue = std::make_unique<ItemCatalogue>(itemMakers, itemCookers, false);
}

// Gives plain pointers for immediate use, leaving out points that no longer exist. Don't keep the
// result across frames, as nothing in it shows when a point is destroyed.
std::vector<TM_ProgressPoint*> TM_LevelManager::LiveProgressPoints() const {
    std::vector<TM_ProgressPoint*> live;
    for (const engine::Ptr<TM_ProgressPoint>& point : ProgressPoints) {
        if (point) live.push_back(point.get());
    }
    return live;
}

void TM_LevelManager::Reset() {
    // The flags are static and so shared beyond one manager object. Only the animation flags are
    // lowered; the rest of the data stays.
    Common::CurrentLevelScoreAnimationData& flags = currentLevelScoreAnimationData;
    flags.AnimatingStar1 = flags.AnimatingStar2 = flags.AnimatingStar3 = false;
    flags.AnimatingDiamond = flags.AnimatingCritter = false;
}

// --- Gameplay ---

bool TM_LevelManager::GameplaySheetValid() const { return Root::FUNCTIONS::IsSheetValid(GameplaySheet.get()); }

void TM_LevelManager::PrepareGameplay() {
    // Targets, points and stockers return to their starting state before a timeline exists that
    // could act on them, and the order manager is initialized last.
    ResetComponents();
    CreateGameplayTimeline();
    if (TM_OrderManager* orders = TM_Managers::OrderManager()) orders->Init(true);
}

void TM_LevelManager::ResetComponents() {
    PrepareOrderTargets();
    for (TM_ProgressPoint* point : LiveProgressPoints()) point->Reset();
    InitializeStockers();
}

void TM_LevelManager::CreateGameplayTimeline() {
    Root::ROOT_LevelLauncher* launcher = Launcher();
    TM_Timeline* modeTimeline = TM_Managers::Timeline();
    if (!launcher || !modeTimeline) {
        Root::ROOT_DebugManager::Error("The gameplay timeline needs a level launcher and a TM_Timeline.");
        return;
    }
    // The timeline becomes a component of the mode timeline's object. If the launcher adds none,
    // or one of another type, GameplayTimeline keeps its earlier value.
    auto* timeline = dynamic_cast<Root::ROOT_Timeline*>(launcher->AddTimeline(&modeTimeline->gameObject()));
    if (!timeline) return;
    timeline->type = Root::TimelinePlayer::TimelineType::Gameplay;
    // The timeline gets a plain pointer while this manager keeps ownership, so GameplaySheet
    // should not be replaced while the timeline is still using it.
    timeline->Init(GameplaySheet.get());
    GameplayTimeline = timeline;
    // Pause and Resume reach the timeline through the launcher, not through GameplayTimeline, so
    // it has to be registered there as well.
    launcher->SetCurrentTimeline(timeline);
}

void TM_LevelManager::StartMechanicGameplay() {
    Root::ROOT_Timeline* timeline = GameplayTimeline.get();
    if (!timeline) return;
    const Root::ROOT_LevelLauncher* launcher = Launcher();
    // The launcher's skip flag is read at the moment of play; without a launcher the timeline
    // plays normally. Listeners hear of the start only after Play has been called.
    timeline->Play(launcher && launcher->SkipGameplay());
    if (Root::ROOT_EventManager* events = Root::Managers::EventManager()) events->OnTimelineStarted(timeline);
}

void TM_LevelManager::SkipMechanicGameplay() {
    // A skip may come before the gameplay was prepared. The launcher's current timeline is then
    // removed and a gameplay timeline built in its place, so that there is one to run to its end.
    if (!GameplayTimeline) {
        if (Root::ROOT_LevelLauncher* launcher = Launcher()) launcher->DestroyCurrentTimeline();
        CreateGameplayTimeline();
    }
    if (Root::ROOT_Timeline* timeline = GameplayTimeline.get()) {
        timeline->SkipToEnd();
        engine::destroy(*timeline);
    }
    GameplayTimeline = nullptr;
    if (TM_Timeline* modeTimeline = TM_Managers::Timeline()) modeTimeline->ClearAfterGameplaySkip();
    // Sent last, so that listeners find the gameplay timeline gone and the mode timeline already
    // cleared.
    if (Root::ROOT_EventManager* events = Root::Managers::EventManager()) events->OnLevelStateSkipped(true, true);
}

void TM_LevelManager::FinishMechanicGameplay() {
    if (Root::ROOT_Timeline* timeline = GameplayTimeline.get()) engine::destroy(*timeline);
    GameplayTimeline = nullptr;
}

// --- End of the level ---

bool TM_LevelManager::IsLevelCompleted() const {
    const TM_GameplayCore* core = TM_MainGameplay();
    // Both sides are widened to 64 bits so that a mix of signed and unsigned values cannot turn a
    // negative one into a huge one. Reaching the threshold is enough: 500 points against 500
    // completes the level, 499 does not. Without a core no level is complete.
    return core && static_cast<int64_t>(core->score) >= static_cast<int64_t>(core->star1Thresholds);
}

float TM_LevelManager::OutroDelay() const {
    // An empty level name gives no delay, and it also avoids TM_MainGameplay, which would switch
    // the core's object on.
    const TM_GameplayCore* core = levelData.level.empty() ? nullptr : TM_MainGameplay();
    return core ? core->GetGameplayEndDelay() : 0;
}

void TM_LevelManager::CompleteLevel(const std::string& levelName, bool forceComplete) {
    BaseLevelManager::CompleteLevel(levelName, forceComplete);
    // A minigame still running is told that it was interrupted, and starts still waiting in the
    // queue are dropped so that they don't carry over into the next level.
    if (Root::ROOT_Minigame* running = _currentActiveGameplayMinigame.get()) running->OnMinigameFinish(true);
    minigamesToStartQueue.clear();
}

void TM_LevelManager::ClearAfterGameplay() {
    for (const engine::Ptr<TM_Operative>& operative : operatives) {
        if (operative) operative->CurrentCompound().HideCompoundBubble();
    }
    // Only the launcher's reference is dropped here; the gameplay timeline itself is destroyed by
    // FinishMechanicGameplay.
    if (Root::ROOT_LevelLauncher* launcher = Launcher()) launcher->SetCurrentTimeline(nullptr);
}

std::shared_ptr<Root::LevelRewardData> TM_LevelManager::CollectRewards() {
    const Root::IMainManagerServices* main = Root::Managers::MainManagerServices();
    // Where IsLevelML holds, the score goes straight to the profile, the launcher exits and null
    // is returned, so callers must expect no reward data. Other levels, or a missing main manager,
    // get the usual data.
    if (!main || !main->IsLevelML(CurrentLevelID())) return RewardData();
    if (Root::ROOT_PlayerProfile* profile = Root::Managers::PlayerProfile()) profile->HandleScore(CurrentLevelID());
    ForceSummaryPopupSkip();
    return nullptr;
}

bool TM_LevelManager::ForceSummaryPopupSkip() {
    if (Root::ROOT_LevelLauncher* launcher = Launcher()) launcher->Exit();
    return true;
}

void TM_LevelManager::OnLevelFailed() {
    Root::IMainManagerServices* main = Root::Managers::MainManagerServices();
    if (Root::TransitionInformation* facts = main ? main->TransitionInformation() : nullptr) {
        facts->AddInformation("cameFromGameplay", 1, false);
    }
}

// --- Clearing ---

void TM_LevelManager::Clear() {
    // Run before each set-up. RefreshItems reads OrderSheet, so the sheet of the coming level must
    // already be in place. The operative slots are set to null and not removed, because the array
    // has a fixed size.
    ClearOwnTimelines();
    RefreshItems();
    for (engine::Ptr<TM_Operative>& slot : operatives) slot = nullptr;
    SetShowTutorial(false);
    itemMakers.clear();
    itemCookers.clear();
    _checkoutRegister = nullptr;
    customersGoingToDespawn.clear();
    const Root::ROOT_UIManager* ui = Root::Managers::UIManager();
    if (Root::ROOT_NavbarPopup* navbar = ui ? ui->NavbarPopup() : nullptr) navbar->SetScoreAnimated(false);
    if (Root::ROOT_HintManager* hints = Root::Managers::HintManager()) hints->Clear();
    ClearGameplays();
}

void TM_LevelManager::ClearOwnTimelines() {
    // The level's registered timeline stays: the next gameplay is played through it.
    const TM_Timeline* registered = TM_Managers::Timeline();
    for (TM_Timeline* timeline : getComponents<TM_Timeline>()) {
        timeline->OnClear(false);
        if (timeline != registered) engine::destroy(*timeline);
    }
    // Timeline events are destroyed after the timelines, so each timeline's OnClear still runs
    // with them present.
    for (Root::TimelineEvent* timelineEvent : getComponents<Root::TimelineEvent>()) engine::destroy(*timelineEvent);
}

void TM_LevelManager::RefreshItems() {
    // Entries of destroyed items must go first. A dead entry would still hold its name, so the new
    // item of that name would be reported as a duplicate and left out.
    std::erase_if(_allItems, [](const auto& entry) { return !entry.second; });
    // Inactive items are included, since the loop over the disabled names switches item objects
    // off.
    for (Item* item : engine::findObjectsOfType<Item>(true)) {
        const std::string& name = item->gameObject().name();
        const auto [slot, added] = _allItems.try_emplace(name, item);
        // Meeting the same item again on a later run is no duplicate. When two different items
        // share a name, the one already in the map stays and the other cannot be looked up.
        if (!added && slot->second.get() != item) {
            Root::ROOT_DebugManager::Error("Duplicated item name on scene : " + name);
        }
    }
    // Disabled names are removed from this copy only. With A and B in the scene and B disabled, A
    // alone is available, yet _allItems still holds B for a level that allows it.
    availableItems = _allItems;
    newItems.clear();
    if (!OrderSheet) return;
    for (const std::string& disabled : OrderSheet->Disabled()) {
        const auto found = availableItems.find(disabled);
        if (found == availableItems.end()) continue;
        if (found->second) found->second->gameObject().setActive(false);
        availableItems.erase(found);
    }
    for (const std::string& name : OrderSheet->NewItems()) newItems.push_back(name);
}

engine::Routine TM_LevelManager::ReloadData() {
    const engine::Ptr<TM_LevelManager> self(this);
    // Waiting a frame keeps the clearing out of the step that asked for it. Unlike Init, a reload
    // leaves levelData, the profile and the content check alone.
    co_await engine::NextFrame{};
    if (!self) co_return;
    Clear();
    PrepareComponentsForGameplay();
}

// --- Pausing ---

void TM_LevelManager::Pause() {
    BaseLevelManager::Pause();
    // The launcher's current timeline may be missing or of another type; the cast then gives null
    // and only the base pause applies.
    if (auto* timeline = dynamic_cast<Root::ROOT_Timeline*>(LauncherTimeline())) timeline->Pause();
}

void TM_LevelManager::Resume() {
    BaseLevelManager::Resume();
    if (auto* timeline = dynamic_cast<Root::ROOT_Timeline*>(LauncherTimeline())) timeline->Resume();
}

Root::TimelinePlayer* TM_LevelManager::LauncherTimeline() {
    const Root::ROOT_LevelLauncher* launcher = Launcher();
    return launcher ? launcher->CurrentTimeline() : nullptr;
}

void TM_LevelManager::PauseGame(bool unpause) {
    BaseLevelManager::PauseGame(unpause);
    // The flag is inverted for the time manager: PauseGame(true) lifts the pause and so passes
    // false.
    if (Root::ROOT_TimeManager* time = Root::Managers::TimeManager()) time->TimeScaleGameplayPause(!unpause);
}

// --- Preloading ---

std::vector<std::string> TM_LevelManager::AllUsedScenes() {
    return GameplaySheetValid() ? ::Extensions::GetAllScenes(*GameplaySheet) : std::vector<std::string>{};
}

std::vector<std::string> TM_LevelManager::AllUsedThemes() {
    return GameplaySheetValid() ? ::Extensions::GetAllThemes(*GameplaySheet) : std::vector<std::string>{};
}

std::vector<std::string> TM_LevelManager::AllUsedActors() {
    if (!GameplaySheetValid()) return {};
    std::vector<std::string> actors = ::Extensions::GetAllActors(*GameplaySheet);
    for (const Root::TimelineSheetData& row : GameplaySheet->Rows()) {
        // Only these two events name customers in their actors cell. The scan for general actors
        // does not resolve customer groups, so they are added here for preloading.
        const std::string keyword = engine::trim(row.ev, ".");
        if (keyword != "ORDER" && keyword != "SIMPLE_SERVICE") continue;
        for (const std::string& entry : row.actors) {
            // A customer group may be written with its leading "@", as the order row reads it.
            const std::string named = engine::startsWith(entry, "@") ? entry.substr(1) : entry;
            // The group is the part before the first underscore: "@guest_2" becomes "guest_2" and
            // then "guest". A name without an underscore is taken whole.
            const std::string group = named.substr(0, named.find('_'));
            // A group stands for all its customers, because the one drawn at play time is not
            // known yet. Without a customer sheet the group name itself counts as the customer, as
            // in GetCustomerName.
            const std::vector<std::string> names =
                CustomerSheet ? CustomerSheet->GetAll(group) : std::vector<std::string>{group};
            for (const std::string& name : names) {
                if (!engine::startsWith(name, "#")) AddOnce(actors, name);
            }
        }
    }
    return actors;
}

// --- Directory of the play ---

Root::ROOT_Minigame* TM_LevelManager::MainGameplay() const { return TM_MainGameplay(); }

TM_GameplayCore* TM_LevelManager::TM_MainGameplay() const {
    // The core is searched for once, inactive objects included, and again only when the stored
    // pointer is empty.
    if (!_mainGameplay) _mainGameplay = engine::findObjectOfType<TM_GameplayCore>(true);
    // Each call switches the core's object on, so even a plain query such as IsLevelCompleted has
    // this effect.
    if (_mainGameplay) _mainGameplay->gameObject().setActive(true);
    return _mainGameplay.get();
}

TM_CheckoutRegister* TM_LevelManager::CheckoutRegister() {
    // The stored register is good only while it is active in the scene. Otherwise the search takes
    // the first active register whose root object carries the level's location number. If none
    // matches, null is returned and the next call searches again.
    if (_checkoutRegister && _checkoutRegister->gameObject().activeInHierarchy()) return _checkoutRegister.get();
    _checkoutRegister = nullptr;
    const int location = Root::ROOT_PlayerProfile::GetLocationNumberFromLevelName(CurrentLevelID());
    for (TM_CheckoutRegister* candidate : engine::findObjectsOfType<TM_CheckoutRegister>()) {
        int rootLocation = -1;
        Root::FUNCTIONS::SplitLocationName(RootObject(candidate->gameObject()).name(), rootLocation);
        if (rootLocation != location) continue;
        _checkoutRegister = candidate;
        break;
    }
    return _checkoutRegister.get();
}

TM_Operative* TM_LevelManager::GetMainOperative() const { return GetOperativeByRole(TM_OperativeRole::Main); }

TM_Operative* TM_LevelManager::GetOperativeByRole(TM_OperativeRole role) const { return FirstOfRole(operatives, role); }

std::vector<TM_Operative*> TM_LevelManager::GetHelpers() const {
    // The result has three entries in role order, with null for each helper that is absent, so
    // callers must test each one.
    return {GetOperativeByRole(TM_OperativeRole::Helper1), GetOperativeByRole(TM_OperativeRole::Helper2),
            GetOperativeByRole(TM_OperativeRole::Helper3)};
}

ActionOperative* TM_LevelManager::GetMainActionOperative() const {
    return GetActionOperativeByRole(TM_OperativeRole::Main);
}

ActionOperative* TM_LevelManager::GetActionOperativeByRole(TM_OperativeRole role) const {
    return FirstOfRole(actionOperatives, role);
}

ActionOperative* TM_LevelManager::GetActionOperativeThatIsTargeted() const {
    for (const engine::Ptr<ActionOperative>& slot : actionOperatives) {
        if (slot && slot->CurrentState() == ActionOperative::State::Waiting) return slot.get();
    }
    return nullptr;
}

void TM_LevelManager::OnActionOperativeClicked() { ActionOperativeTargeted = true; }

void TM_LevelManager::OnActionOperativeTargetClicked() { ActionOperativeTargeted = false; }

void TM_LevelManager::OnActionOperativeTargetNotClicked() {
    ActionOperativeTargeted = false;
    // Besides lowering the flag, this sends the waiting operative back to idle; a click on its
    // target leaves the operative's state alone.
    if (ActionOperative* waiting = GetActionOperativeThatIsTargeted()) waiting->ResetToIdle();
}

Item* TM_LevelManager::GetOrderItem(const std::string& groupName) const {
    // The sheet draws one item name from the group; without a sheet the group name is taken as the
    // item. The lookup uses availableItems, so an item disabled for the level gives null, as does
    // an unknown name.
    const std::string name = OrderSheet ? OrderSheet->GetRandom(groupName) : groupName;
    if (name.empty()) return nullptr;
    const auto found = availableItems.find(name);
    return found == availableItems.end() ? nullptr : found->second.get();
}

std::string TM_LevelManager::GetCustomerName(const std::string& groupName) const {
    return CustomerSheet ? CustomerSheet->GetRandom(groupName) : groupName;
}

int TM_LevelManager::GetPointsForItem(const std::string& itemName) const {
    return OrderSheet ? OrderSheet->GetPointsForItem(itemName) : 0;
}

std::vector<ItemMaker*> TM_LevelManager::GetItemMakersForItem(const Item* item) const {
    if (!itemCatalogue) {
        ReportMissingCatalogue();
        return {};
    }
    return itemCatalogue->GetItemMakers(item);
}

std::vector<ItemCooker*> TM_LevelManager::GetItemCookersForItem(const Item* item) const {
    if (!itemCatalogue) {
        ReportMissingCatalogue();
        return {};
    }
    return itemCatalogue->GetItemCookers(item);
}

void TM_LevelManager::GameplayReset() {
    // Restarts only the score-keeping core; items, stations and order targets stay as they are.
    ClearCurrentGameplay();
    TM_GameplayCore* core = TM_MainGameplay();
    if (!core) return;
    core->Init(Root::ROOT_Minigame::MinigameParameters{});
    SetCurrentGameplay(core);
}

void TM_LevelManager::DisableCheckoutLine(TM_QueueTarget* disabledLine) {
    TM_CheckoutRegister* checkout = CheckoutRegister();
    TM_OrderTarget* registerTarget = checkout ? checkout->OrderTarget() : nullptr;
    if (!disabledLine || !registerTarget) return;
    engine::Transform* parent = disabledLine->gameObject().transform().parent();
    std::vector<TM_QueueTarget*> places;
    // Collects every place under the disabled line's parent, inactive ones too. Without a parent
    // the list is empty, and only the register itself stops sending customers to the line.
    if (parent) places = parent->gameObject().getComponentsInChildren<TM_QueueTarget>(true);
    // The other lines must stop feeding the closed one as well. With lines A, B and C and B
    // disabled, A and C each close their way to B and the places beside it, then the register
    // closes its own way to B.
    for (const engine::Ptr<TM_QueueTarget>& line : registerTarget->queueTargets) {
        if (!line || line.get() == disabledLine) continue;
        for (TM_QueueTarget* place : places) line->DisableQueueToThisTarget(place);
    }
    registerTarget->DisableQueueToThisTarget(disabledLine);
}

void TM_LevelManager::DisableOrderTargetSlots(OrderTargetSlot* disabledLine) {
    if (disabledLine) disabledLine->gameObject().setActive(false);
}

// --- Minigame queue ---

void TM_LevelManager::InitializeMinigameLaunchers() {
    // The launchers live in a layer above: their stations say so and carry the launcher's interface.
    for (Mechanics* station : engine::findObjectsOfType<Mechanics>()) {
        if (!station->IsMinigameLauncher()) continue;
        if (auto* launcher = dynamic_cast<IMinigameLauncher*>(station)) launcher->Init();
    }
}

void TM_LevelManager::AddMinigameStartIntoQueue(std::function<void()> action) {
    // Empty functions are refused here because CheckMinigamesInQueue calls what it takes out
    // without testing it.
    if (action) minigamesToStartQueue.push_back(std::move(action));
}

void TM_LevelManager::OnMinigameStarted(Root::ROOT_Minigame* minigame) {
    Root::ROOT_DebugManager::Info("MinigameStarted");
    _currentActiveGameplayMinigame = minigame;
    SetMinigameIsActive(true);
}

void TM_LevelManager::OnMinigameFinished(Root::ROOT_Minigame* /*minigame*/) {
    Root::ROOT_DebugManager::Info("MinigameFinished");
    // The state is cleared before the queue is checked. The next action may start a minigame at
    // once, and clearing afterwards would wipe out the state that start has just set.
    _currentActiveGameplayMinigame = nullptr;
    SetMinigameIsActive(false);
    CheckMinigamesInQueue();
}

void TM_LevelManager::CheckMinigamesInQueue() {
    if (minigamesToStartQueue.empty()) return;
    // The action is moved out and its entry removed before the call, since it may itself add to
    // the queue or clear it. One action runs per finished minigame; the rest wait for the next
    // finish.
    std::function<void()> next = std::move(minigamesToStartQueue.front());
    minigamesToStartQueue.pop_front();
    next();
}

TM_LevelManager* TM_Managers::LevelManager() { return Root::Managers::Lookup<TM_LevelManager>(); }

}  // namespace TimeManagement
