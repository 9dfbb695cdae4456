/*
 * Keeps the score, stars, bonuses, series and critters of a running level. Init resets the state
 * and reads the star goals and critters, OnStart sets up the level's pieces and turns on IsActive,
 * OnUpdate then drives the critter timers, and Finish settles bonuses and shuts the stations down.
 * Customer payments and bonuses both go through AddScore, which raises the total and lets
 * CheckStars hand out stars. Managers, HUD and labels are looked up at each use and checked for
 * null, so scoring goes on when a display part is absent.
 */
#include "game/timemanagement/flow/level/TM_GameplayCore.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include "engine/base/math.h"
#include "engine/base/random.h"
#include "engine/core/find.h"
#include "engine/core/game_object.h"
#include "engine/core/instantiate.h"
#include "engine/core/transform.h"
#include "engine/data/type_registry.h"
#include "engine/ui/text.h"
#include "game/content/ROOT_AssetsManager.h"
#include "game/core/util/CONSTANTS.h"
#include "game/core/debug/IDebugTools.h"
#include "game/core/managers/Managers.h"
#include "game/core/config/ROOT_ConfigManager.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/config/ROOT_MainConfig.h"
#include "game/data/services/ITranslations.h"
#include "game/data/profile/LevelData.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/economy/ROOT_BalanceManager.h"
#include "game/data/sheets/ROOT_MainSpreadSheet.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/levels/ROOT_StoryLevelsSheet.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/levels/modes/ROOT_MinigameReward.h"
#include "game/levels/hud/ROOT_Objective.h"
#include "game/levels/hud/ROOT_ObjectivesUI.h"
#include "game/levels/hud/ROOT_ScoreBased_HUD.h"
#include "game/levels/hud/ScoreLabelCanvas.h"
#include "game/story/actors/ROOT_Actor.h"
#include "game/story/bubbles/BubbleComponentHearts.h"
#include "game/story/bubbles/BubbleSpeaker.h"
#include "game/timemanagement/base/TM_LevelData.h"
#include "game/timemanagement/flow/hub/TM_ConfigManager.h"
#include "game/timemanagement/base/TM_EventManager.h"
#include "game/timemanagement/flow/level/Critter.h"
#include "game/timemanagement/base/TM_Balance.h"
#include "game/timemanagement/flow/level/TM_CritterSheet.h"
#include "game/timemanagement/flow/level/TM_LevelManager.h"
#include "game/timemanagement/flow/level/TM_MainConfig.h"
#include "game/timemanagement/flow/level/TM_ScoreFlights.h"
#include "game/timemanagement/flow/hub/TM_DebugManager.h"
#include "game/timemanagement/base/TM_Managers.h"
#include "game/timemanagement/simulation/customers/TM_OrderManager.h"
#include "game/timemanagement/simulation/customers/TM_Customer.h"
#include "game/timemanagement/simulation/customers/TM_Order.h"
#include "game/timemanagement/simulation/operatives/TM_Operative.h"
#include "game/timemanagement/simulation/stations/Item.h"
#include "game/timemanagement/simulation/stations/ItemCooker.h"
#include "game/timemanagement/simulation/stations/ItemMaker.h"
#include "game/timemanagement/simulation/stations/TM_RestockReward.h"
#include "game/timemanagement/simulation/targets/Stageable.h"
#include "game/timemanagement/simulation/targets/TM_OrderTarget.h"
#include "game/ui/navigation/AccessorsActivatorScript.h"
#include "game/ui/menus/ROOT_IngameMenu.h"
#include "game/ui/input/ROOT_InputManager.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/navigation/SelectableObject.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_GameplayCore, ::Mechanics::BaseGameplayCore)

namespace {

// How far above a new item its popup shows.
constexpr float kNewItemPopupRaise = 0.65f;

constexpr const char* kCritterMissing =
    "Levels sheet (MainSheet) have declared critter for this level, but critter is null. Is critter for this "
    "level enabled in Critter sheet (location gameplay sheet)? Does such object exist?";



std::string CurrentLevelID() {
    const Root::ROOT_LevelLauncher* launcher = Root::Managers::LevelLauncher();
    return launcher ? launcher->levelID : std::string();
}

// Gives a pointer into the sheet's own rows, so it must not be kept longer than they live. It is
// null when the sheet or the row is missing.
const Root::StoryLevelSheetData* StoryLevelRow(const Root::ROOT_StoryLevelsSheet* sheet, const std::string& levelID) {
    if (!sheet) return nullptr;
    const auto found = sheet->Rows().find(levelID);
    return found == sheet->Rows().end() ? nullptr : &found->second;
}

// Null when there is no mechanics model or menu, or when the current HUD is of another type.
// Callers then leave out the HUD effect and carry on.
Root::ROOT_ScoreBased_HUD* ScoreHud() {
    const ::Mechanics::MechanicsModel* model = ::Mechanics::MechanicsConnector::CurrentMechanicsModel();
    const ::Mechanics::IIngameMenu* menu = model ? model->IngameMenu() : nullptr;
    return menu ? dynamic_cast<Root::ROOT_ScoreBased_HUD*>(menu->currentHUD()) : nullptr;
}

Root::ScoreLabelCanvas* LabelCanvas() {
    const Root::ROOT_UIManager* ui = Root::Managers::UIManager();
    return ui ? ui->ScoreLabelCanvas() : nullptr;
}

void HideAllControllerHints() {
    if (Root::ROOT_InputManager* input = Root::Managers::InputManager()) input->HideAllHints();
}

bool ForceCompleted() {
    const Root::ROOT_DebugManager* debug = Root::Managers::DebugManager();
    const Root::IDebugTools* tools = debug ? debug->gameObject().getComponent<Root::IDebugTools>() : nullptr;
    return tools && tools->ForceCompleted();
}

// Builds a new list at each call and leaves out components that are not ROOT_Actor. As the callers
// loop over this copy, an actor's hook that changes the launcher's list does not upset the loop.
std::vector<Root::ROOT_Actor*> PresentActors() {
    std::vector<Root::ROOT_Actor*> actors;
    const Root::ROOT_LevelLauncher* launcher = Root::Managers::LevelLauncher();
    if (!launcher) return actors;
    for (engine::Component* component : launcher->AllActorsList()) {
        if (auto* actor = dynamic_cast<Root::ROOT_Actor*>(component)) actors.push_back(actor);
    }
    return actors;
}

// Names can be any container with count(). The result keeps the order of the input list; critters
// that are gone are skipped, a name without a critter is ignored, and two critters with the same
// name are both taken.
template <class Names>
std::vector<engine::Ptr<Critter>> CrittersNamed(const std::vector<engine::Ptr<Critter>>& critters, const Names& names) {
    std::vector<engine::Ptr<Critter>> named;
    for (const engine::Ptr<Critter>& critter : critters) {
        if (critter && names.count(critter->name()) > 0) named.push_back(critter);
    }
    return named;
}

// The list must not be empty, since there would be no index to pick; each caller checks this
// first.
engine::Ptr<Critter> RandomCritter(const std::vector<engine::Ptr<Critter>>& critters) {
    return critters[static_cast<size_t>(engine::Random::shared().range(0, static_cast<int>(critters.size())))];
}

}  // namespace

// ---- framework ----

void TM_GameplayCore::Init(const MinigameParameters& parameters) {
    // Has to come first: it drops the side objective and zeroes the counters, and the steps below
    // then fill the state again.
    Clear();
    const Root::ROOT_AssetsManager* assets = Root::Managers::AssetsManager();
    _levelObject = assets ? assets->ContentObject() : nullptr;
    allCleanBonusBubble = engine::findObject(allCleanBonusBubbleGOName);
    if (const Root::ROOT_PlayerProfile* profile = Root::Managers::PlayerProfile()) {
        CurrentDifficulty = profile->CurrentDifficulty();
    }
    // Needs the difficulty read just above, because the goals are chosen by it.
    SetupStarThresholds();
    SetupCritters();
    if (_levelObject) currentSideObjective = _levelObject->getComponentInChildren<Root::ROOT_Objective>(true);
    BaseGameplayCore::Init(parameters);
    if (MinigamePopup) Finish(CurrentLevelID(), _interrupted);
    // When the level's current gameplay is a different minigame, this core is nested in that one.
    const ::Mechanics::ILevelManager* levelManager = ::Mechanics::MechanicsConnector::CurrentLevelManager();
    ROOT_Minigame* current = levelManager ? levelManager->CurrGameplay() : nullptr;
    if (current && current != this) current->NestGameplay(this);
}

void TM_GameplayCore::OnStart() {
    IsActive = true;
    cameraStop = false;
    AddAccessorsToView();
    // The slots are added first, so the view already holds them when the input manager receives
    // it.
    if (Root::ROOT_InputManager* input = Root::Managers::InputManager()) input->SetView(this);
    const Root::ROOT_LevelLauncher* launcher = Root::Managers::LevelLauncher();
    // The side objective does not start in a standalone cutscene. Without a launcher the level
    // counts as a normal one and the objective starts.
    if (currentSideObjective && !(launcher && launcher->IsCutsceneStandalone())) currentSideObjective->Init();
    InitNewItems();
    InitStageables();
    if (TM_LevelManager* levelManager = TM_Managers::LevelManager()) {
        for (const engine::Ptr<TM_OrderTarget>& target : levelManager->orderTargets) {
            if (target) target->InitOnGameplay();
        }
    }
    // Sent last, so listeners find the new items, stageables and order targets already set up.
    if (TM_EventManager* hub = TM_Managers::EventManager()) hub->OnTimeManagementGameplayActivated();
}

void TM_GameplayCore::AddAccessorsToView() {
    const Root::AccessorsActivatorScript* accessors = engine::findObjectOfType<Root::AccessorsActivatorScript>();
    // Without an accessors script in the scene nothing is added at all, the menu's slots included.
    if (!accessors) return;
    std::vector<Root::SelectableObject*> slots = accessors->getComponentsInChildren<Root::SelectableObject>();
    const Root::ROOT_UIManager* ui = Root::Managers::UIManager();
    if (const Root::ROOT_IngameMenu* menu = ui ? ui->GameplayMenu() : nullptr) {
        for (const engine::Ptr<Root::SelectableObject>& slot : menu->SelectableObjects()) {
            if (slot) slots.push_back(slot.get());
        }
    }
    AddSlotsToView(slots);
}

void TM_GameplayCore::OnUpdate(float deltaTime) {
    // OnStart sets IsActive and Clear resets it, so the critter timers stand still between Init
    // and the start of play.
    if (IsActive) UpdateCritters(deltaTime);
}

// Unlike the critters, the actors get their late update whether IsActive is set or not.
void TM_GameplayCore::OnLateUpdate() { LateUpdateActors(); }

void TM_GameplayCore::LateUpdateActors() {
    for (Root::ROOT_Actor* actor : PresentActors()) actor->OnLateUpdate();
}

void TM_GameplayCore::Pause() {
    BaseGameplayCore::Pause();
    for (Root::ROOT_Actor* actor : PresentActors()) actor->OnPause();
}

void TM_GameplayCore::Resume() {
    BaseGameplayCore::Resume();
    for (Root::ROOT_Actor* actor : PresentActors()) actor->OnResume();
}

void TM_GameplayCore::Finish(const std::string& levelName, bool interrupted) {
    // Stars are checked as points come in: a star whose goal is 0 points is reached by a run that
    // scored none only here, before the outcome is read.
    if (!interrupted) CheckStars();
    BaseGameplayCore::Finish(levelName, interrupted);
    // An objective still open at the end is closed as won or lost by its own succeedAtTimelineEnd
    // flag. An interrupted run leaves it open.
    if (currentSideObjective && !currentSideObjective->IsComplete() && !interrupted) {
        currentSideObjective->Complete(currentSideObjective->succeedAtTimelineEnd);
    }
    Root::ROOT_ObjectivesUI* objectives = Root::ROOT_ObjectivesUI::ModePanel();
    if (interrupted) {
        SetAsInterrupted();
        if (objectives) objectives->Hide();
    } else {
        // The all-clean check behind this call must run before the loop further down cleans the
        // order targets. Otherwise it would find no dirty target, and leftover dirt would no
        // longer cost the bonus.
        NotInterruptedAction();
        // An interrupted level hides the panel at once, a finished one leaves the objective up for
        // another second. A run started from the debug tools does not hide it here.
        if (objectives && !Root::CONSTANTS::RUN_METHOD_FROM_DEBUG) {
            objectives->invokeAfter(1.0, [objectives] { objectives->HideObjective(); });
        }
    }
    if (TM_LevelManager* levelManager = TM_Managers::LevelManager()) {
        for (const engine::Ptr<ItemCooker>& cooker : levelManager->itemCookers) {
            if (!cooker) continue;
            cooker->ResetCooker();
            cooker->gameObject().setActive(false);
        }
    }
    HaltOperatives();
    for (TM_OrderTarget* target : engine::findObjectsOfType<TM_OrderTarget>()) {
        // The same conditions as in CheckLevelEndBonuses, so a target that the bonus ignores also
        // keeps its dirt here.
        if (target->cleanable && target->IsDirty && !target->ignoreByAllCleanBonus) target->SetDirty(false);
    }
    HideAllControllerHints();
}

void TM_GameplayCore::Clear() {
    CritterCollected = false;
    _critterTimer = 0;
    _critterDelayTimer = 0;
    // The critter is hidden but stays the current one; CritterSetup replaces it only when it
    // enables at least one critter.
    if (_currentCritter) _currentCritter->Show(false, true, false);
    score = 0;
    starsReached = 0;
    // seriesType keeps its value, but with the counter at 0 the next interaction of that kind
    // counts as the first again.
    seriesCounter = 0;
    _interrupted = false;
    _anythingWasCleaned = false;
    IsActive = false;
    _useVFX = true;
    // The objective must be cleared while the pointer is still held; the next Init looks it up
    // again in the level object.
    if (currentSideObjective) currentSideObjective->Clear();
    currentSideObjective = nullptr;
    HideAllControllerHints();
    if (Root::ROOT_ScoreBased_HUD* hud = ScoreHud()) hud->ResetScoreView();
}

float TM_GameplayCore::GetGameplayEndDelay() const {
    // Without effects there is nothing to wait for, so the level may end at once. A missing config
    // also gives 0.
    if (!_useVFX) return 0;
    const Root::ROOT_ConfigManager* config = Root::Managers::ConfigManager();
    const Root::ROOT_MainConfig* main = config ? config->MainConfig() : nullptr;
    return main ? main->outroDelay : 0.f;
}

// ---- running as a minigame ----

void TM_GameplayCore::OnMinigameFinish(bool interrupted) {
    if (_currentCritter) _currentCritter->Show(false, !interrupted, false);
    // For a restock reward the stars become the item maker's increment: 2 stars give 2, an
    // interrupted run gives 0. It is written only while finished is not yet set, and before the
    // base class does its own finishing.
    if (!finished && restockItemMaker && dynamic_cast<TM_RestockReward*>(Reward.get())) {
        restockItemMaker->minigameIncrementValue = interrupted ? 0 : static_cast<int>(starsReached);
    }
    BaseGameplayCore::OnMinigameFinish(interrupted);
}

engine::Routine TM_GameplayCore::OnMinigameRestart() {
    co_await BaseGameplayCore::OnMinigameRestart();
    starsReached = 3;
    if (Reward) Reward->SetPopupSprites(MinigamePopup.get());
}

void TM_GameplayCore::ToggleScoreObjects(bool show) {
    BaseGameplayCore::ToggleScoreObjects(show);
    // The reward sets its sprites after the base class has toggled the popup's objects, so its
    // choice is the last one applied.
    if (Reward) Reward->SetPopupSprites(MinigamePopup.get());
}

void TM_GameplayCore::ShowAllStars() {
    if (Reward) Reward->SetPopupSprites(MinigamePopup.get());
}

void TM_GameplayCore::SetRestockItemMaker(ItemMaker* itemMaker) { restockItemMaker = itemMaker; }

void TM_GameplayCore::AddPremiumResource(uint32_t added, uint32_t stars) {
    BaseGameplayCore::AddPremiumResource(added, stars);
}

// ---- score and stars ----

void TM_GameplayCore::AddScore(uint32_t added, engine::GameObject* scoreSource, bool showLabel,
                               bool showScoreOnBubble) {
    Root::ROOT_ScoreBased_HUD* hud = ScoreHud();
    // The HUD gets the added points, not the new total.
    if (hud) hud->UpdateScoreLabel(added);
    score += added;
    Log("Added " + std::to_string(added) + " earnedScore. Total earnedScore is " + std::to_string(score));
    // Stars are checked as soon as the total has grown, so for the same points OnStarReached goes
    // out before OnScoreAdded at the end of this method.
    CheckStars();
    if (hud && _useVFX) {
        TM_ScoreFlights::FlyCoin(*hud, scoreSource ? scoreSource->transform().position() : engine::Vector3{});
    }
    Root::BubbleSpeaker* speaker = scoreSource ? scoreSource->getComponent<Root::BubbleSpeaker>() : nullptr;
    Root::ScoreLabelCanvas* labels = LabelCanvas();
    // A label needs a speaker on the source. EarnBonus passes showLabel as false because it draws
    // its own label with the message; the points would show twice otherwise.
    if (showLabel && speaker && labels) {
        const Root::Bubble* bubble = speaker->bubble.get();
        const engine::GameObject* middle = bubble ? bubble->_bubbleMiddlePosition.get() : nullptr;
        // Without an open bubble, or when the bubble has no middle, the label falls back to the
        // speaker's own point.
        const engine::Vector3 at =
            showScoreOnBubble && middle ? middle->transform().position() : speaker->BubblePoint();
        labels->ShowScoreLabel(at, added);
    }
    if (Root::ROOT_EventManager* events = Root::Managers::EventManager()) events->OnScoreAdded(added);
}

void TM_GameplayCore::AddScore(TM_Customer& customer, bool showScoreOnBubble) {
    AddScore(GetCustomerValue(customer), &customer.gameObject(), true, showScoreOnBubble);
}

void TM_GameplayCore::AdjustScore(uint32_t newScore) {
    // For totals that fit a signed 32-bit integer this only raises the score: at 120 points, a
    // call with 100 changes nothing and one with 150 sets 150. Stars are checked, but neither the
    // HUD's score label nor OnScoreAdded hears of the change.
    score = static_cast<uint32_t>(std::max(static_cast<int32_t>(score), static_cast<int32_t>(newScore)));
    CheckStars();
}

void TM_GameplayCore::CheckStars() {
    // The checks follow one another without else, so one large gain can reach several stars. With
    // goals of 100, 200 and 300, a jump from 50 to 250 passes the first two checks and gives two
    // stars, each with its own flight and event. The wide signed copy keeps a negative goal from
    // turning into a huge unsigned number in the comparison.
    const int64_t current = score;
    if (starsReached == 0 && current >= star1Thresholds) ReachStar();
    if (starsReached == 1 && current >= star2Thresholds) ReachStar();
    if (starsReached == 2 && current >= star3Thresholds) ReachStar();
}

void TM_GameplayCore::ReachStar() {
    // Counted first, so the flight and the event both carry the number of the new star, 1 to 3.
    ++starsReached;
    // The star shows on the HUD once its flight lands.
    Root::ROOT_ScoreBased_HUD* hud = ScoreHud();
    if (_useVFX && hud) TM_ScoreFlights::FlyStar(*hud, static_cast<int>(starsReached));
    if (TM_EventManager* hub = TM_Managers::EventManager()) hub->OnStarReached(starsReached);
}

const Root::ROOT_StoryLevelsSheet* TM_GameplayCore::StoryLevelsSheet() const {
    const Root::ROOT_MainSpreadSheet* main = Root::ROOT_PlayerProfile::MainSpreadSheet();
    return main ? main->StoryLevelsSheet() : nullptr;
}

void TM_GameplayCore::SetupStarThresholds() {
    const Root::ROOT_StoryLevelsSheet* sheet = StoryLevelsSheet();
    const Root::StoryLevelSheetData* row = StoryLevelRow(sheet, CurrentLevelID());
    // A level without a row gets goals of 1, 2 and 3 points. Hard and Easy use their own columns
    // only if the sheet has them and fall back to the medium ones otherwise. A row that was found
    // also proves the sheet is not null, so the branches use it unchecked.
    if (!row) {
        star1Thresholds = 1;
        star2Thresholds = 2;
        star3Thresholds = 3;
    } else if (CurrentDifficulty == Root::Difficulty::Hard && sheet->IsThereHardDifficulty()) {
        SetThresholds(row->star1Hard, row->star2Hard, row->star3Hard, "hard");
    } else if (CurrentDifficulty == Root::Difficulty::Easy && sheet->IsThereEasyDifficulty()) {
        SetThresholds(row->star1Easy, row->star2Easy, row->star3Easy, "easy");
    } else {
        SetThresholds(row->star1Medium, row->star2Medium, row->star3Medium, "medium");
    }
    Log("Star tresholds: S1: " + std::to_string(star1Thresholds) + " | S2: " + std::to_string(star2Thresholds) +
        " | S3: " + std::to_string(star3Thresholds));
}

void TM_GameplayCore::SetThresholds(int first, int second, int third, const std::string& difficulty) {
    star1Thresholds = first;
    star2Thresholds = second;
    star3Thresholds = third;
    Log("Set stars' thresholds for " + difficulty + " difficulty");
}

int TM_GameplayCore::GetPointsForItem(const Item& item) const {
    const TM_LevelManager* levelManager = TM_Managers::LevelManager();
    // Points are looked up by the name of the item's object, so that name has to match the level's
    // data. Without a level manager an item is worth 0.
    return levelManager ? levelManager->GetPointsForItem(item.name()) : 0;
}

uint32_t TM_GameplayCore::GetCustomerValue(TM_Customer& customer) const {
    using engine::mathf::floatToInt;
    // Summed wide and held at 0 or more: a negative tip must not wrap into a huge score.
    int64_t value = 0;
    // Each further order of the same customer counts for more. With a step of 0.5, orders worth 30
    // and 25 points give 30 * 1 = 30 and 25 * 1.5 = 37.5, rounded up to 38, so 68 together.
    float multiplier = 1;
    const float multiplierStep = TM_Balance::Value("orderSequenceScoreMultiplierIncrement");
    for (const std::unique_ptr<TM_Order>& order : customer.orders) {
        // A null entry is skipped before the multiplier grows, so it does not make the later
        // orders worth more.
        if (!order) continue;
        int points = 0;
        for (const engine::Ptr<Item>& item : order->AllItems) {
            if (item) points += GetPointsForItem(*item);
        }
        value += engine::mathf::ceilToInt(static_cast<float>(points) * multiplier);
        // Tips stay outside the multiplier and are turned into whole points item by item, so
        // fractions of several tips do not add up.
        for (const engine::Ptr<Item>& item : order->AllItems) {
            if (item) value += floatToInt(TM_Balance::ForObject("extraTipForItem", item->gameObject()));
        }
        multiplier += multiplierStep;
    }
    const float perHeart = TM_Balance::Value("scorePerHeart");
    // Whole hearts are paid in full; the rest of the satisfaction is paid separately below.
    const float hearts = std::trunc(customer.satisfaction);
    value += floatToInt(hearts * perHeart);
    // The part of a heart is measured against the span between the two thresholds, not against 1.
    // With a span of 0.5 and 10 points per heart, a rest of 0.25 gives 5 points, and a rest of
    // 0.75 is held at 0.5 and gives the full 10.
    const float width = Root::BubbleComponentHearts::heartMaxThreshold - Root::BubbleComponentHearts::heartMinThreshold;
    const float partial = std::clamp(customer.satisfaction - hearts, 0.f, width);
    value += floatToInt(partial / width * perHeart);
    return static_cast<uint32_t>(std::clamp<int64_t>(value, 0, UINT32_MAX));
}

// ---- bonuses and series ----

void TM_GameplayCore::EarnBonus(BonusType bonusType, const std::string& message, int earnedScore, int seriesSize,
                                engine::GameObject* bonusSource, float extraOffset) {
    const TM_ConfigManager* config = TM_Managers::ConfigManager();
    const TM_MainConfig* mainConfig = config ? config->MainConfig.get() : nullptr;
    // Only a config that is present can refuse the bonus, and then nothing is scored, announced or
    // shown. Without one the bonus is paid.
    if (mainConfig && !mainConfig->CanEarnBonus(CurrentLevelID())) return;
    Log("Earned bonus: " + message + " + " + std::to_string(earnedScore));
    // A negative bonus takes nothing away.
    const uint32_t paid = static_cast<uint32_t>(std::max(earnedScore, 0));
    AddScore(paid, bonusSource, false, false);
    if (TM_EventManager* hub = TM_Managers::EventManager()) hub->OnBonusEarned(bonusType, seriesSize, paid);
    Root::BubbleSpeaker* speaker = bonusSource ? bonusSource->getComponent<Root::BubbleSpeaker>() : nullptr;
    if (!speaker) {
        // The exchange returns the old flag, so the fallback is logged once for this object and
        // not at each bonus.
        if (!std::exchange(_speakerFallbackNoted, true)) {
            Log("Couldn't get bubble speaker. Assigning the default from core.");
        }
        speaker = getComponent<Root::BubbleSpeaker>();
    }
    Root::ScoreLabelCanvas* labels = LabelCanvas();
    if (speaker && _useVFX && labels) labels->ShowScoreLabel(speaker->BubblePoint(), paid, message, extraOffset);
}

void TM_GameplayCore::CheckInteractionSeries(OperativeInteractionType interactionType) {
    // A change of kind starts a new series at 0. For a new kind this must be called before
    // CheckSeriesBonus, which ignores an interaction that is not of the current kind.
    if (interactionType == seriesType) return;
    seriesType = interactionType;
    seriesCounter = 0;
}

void TM_GameplayCore::CheckSeriesBonus(OperativeInteractionType interactionType, engine::GameObject* targetGO) {
    if (interactionType != seriesType) return;
    ++seriesCounter;
    // Other kinds of interaction are counted and announced too, but earn nothing.
    const bool paysInARow =
        interactionType == OperativeInteractionType::Service || interactionType == OperativeInteractionType::Cleaning;
    if (paysInARow && seriesCounter >= 2) {
        // The first interaction pays nothing and the second already includes one increment. With a
        // base of 10 and an increment of 5, the second pays 15 and the third 20.
        const float steps = static_cast<float>(seriesCounter - 1);
        const float bonus = TM_Balance::Value("inARowBonusBase") + TM_Balance::Value("inARowBonusIncrement") * steps;
        const Root::ROOT_ConfigManager* config = Root::Managers::ConfigManager();
        const Root::ROOT_MainConfig* main = config ? config->MainConfig() : nullptr;
        EarnBonus(BonusType::InARow, std::to_string(seriesCounter) + " in a row", engine::mathf::floatToInt(bonus), 1,
                  targetGO, main ? main->InRowComboExtraOffset() : 0.f);
    }
    if (TM_EventManager* hub = TM_Managers::EventManager()) hub->OnInteractionSeries(interactionType, seriesCounter);
}

void TM_GameplayCore::NotInterruptedAction() { CheckLevelEndBonuses(); }

void TM_GameplayCore::CheckLevelEndBonuses() {
    Log("Rechecking End BOnuses");
    // A level in which nothing was cleaned earns no bonus, even if no target is dirty at the end.
    if (!_anythingWasCleaned) return;
    const TM_OrderManager* orders = TM_Managers::OrderManager();
    if (orders) {
        for (const engine::Ptr<TM_OrderTarget>& target : orders->orderPoints) {
            // One dirty target that counts is enough to lose the bonus. Targets that cannot be
            // cleaned or that opt out are passed over.
            if (target && target->cleanable && target->IsDirty && !target->ignoreByAllCleanBonus) return;
        }
    }
    EarnBonus(BonusType::AllClean, "All Clean", engine::mathf::floatToInt(TM_Balance::Value("allCleanBonus")), 1,
              allCleanBonusBubble.get(), 0.f);
}

// ---- level pieces ----

void TM_GameplayCore::HaltOperatives() {
    const TM_LevelManager* levelManager = TM_Managers::LevelManager();
    if (!levelManager) return;
    for (const engine::Ptr<TM_Operative>& operative : levelManager->operatives) {
        if (operative) operative->Halt();
    }
}

void TM_GameplayCore::InitStageables() {
    // The search takes in inactive objects as well, since the loop turns each one on before its
    // Init.
    for (Stageable* stageable : engine::findObjectsOfType<Stageable>(true)) {
        stageable->gameObject().setActive(true);
        stageable->Init();
    }
}

void TM_GameplayCore::InitNewItems() {
    const TM_LevelManager* levelManager = TM_Managers::LevelManager();
    if (!levelManager) return;
    const std::vector<std::string>& newItems = levelManager->newItems;
    TM_EventManager* hub = TM_Managers::EventManager();
    for (Item* item : engine::findObjectsOfType<Item>()) {
        // Items are matched by object name, so several objects with the same new name each get a
        // popup and an event.
        if (std::find(newItems.begin(), newItems.end(), item->name()) == newItems.end()) continue;
        ShowNewItemPopup(*item);
        if (hub) hub->OnNewItemShown(item);
    }
}

void TM_GameplayCore::ShowNewItemPopup(const Item& item) {
    const Root::ROOT_UIManager* ui = Root::Managers::UIManager();
    const engine::GameObject* popupTemplate = ui ? ui->NewItemPopupTemplate() : nullptr;
    if (!popupTemplate) return;
    // The popup becomes a sibling of the item, not its child, and is then placed by world
    // position: an item at x 2, y 1 gets its popup at x 2, y 1.65.
    engine::GameObject* popup = engine::instantiate(*popupTemplate, item.gameObject().parent());
    if (engine::Text* text = popup->getComponentInChildren<engine::Text>(true)) {
        text->setText(Root::ITranslations::Translate("ui_new_item"));
    }
    const engine::Vector3 at = item.transform().position();
    popup->transform().setPosition({at.x, at.y + kNewItemPopupRaise, 0});
}

void TM_GameplayCore::DebugLevelCompletion(const std::string& levelID) {
    // Writes the end state of a perfect medium run directly. As the stars are set and not earned
    // through CheckStars, no star flights or events come from here.
    CurrentDifficulty = Root::Difficulty::Medium;
    starsReached = 3;
    if (const Root::StoryLevelSheetData* row = StoryLevelRow(StoryLevelsSheet(), levelID)) {
        score = static_cast<uint32_t>(row->star3Medium);
    }
    // Without a side objective one is taken from the debug manager's object, or from the core's
    // own when there is no such manager. A component already there is reused, so repeated calls do
    // not pile up more.
    if (!currentSideObjective) {
        TM_DebugManager* debug = TM_Managers::DebugManager();
        engine::GameObject& host = debug ? debug->gameObject() : gameObject();
        Root::ROOT_Objective* objective = host.getComponent<Root::ROOT_Objective>();
        currentSideObjective = objective ? objective : host.addComponent<Root::ROOT_Objective>();
    }
    currentSideObjective->DebugSetSuccess();
    CritterCollected = true;
    OnCritterFound(levelID);
}

// ---- critters ----

void TM_GameplayCore::SetupCritters() {
    _critters.clear();
    // All critters of the scene are gathered and initialised, also those the sheet does not
    // enable, because later CritterSetup calls choose from this same list by name.
    for (Critter* critter : engine::findObjectsOfType<Critter>(true)) {
        critter->Init();
        _critters.push_back(critter);
    }
    const TM_LevelManager* levelManager = TM_Managers::LevelManager();
    if (levelManager && levelManager->CritterSheet) CritterSetup(levelManager->CritterSheet->Enabled(), false, false);
}

void TM_GameplayCore::CritterSetup(const std::set<std::string>& names, bool instantShow, bool dontHide) {
    // _instantShow serves for one showing and is then reset by UpdateCritters, while _dontHide
    // holds until the next set-up.
    _instantShow = instantShow;
    _dontHide = dontHide;
    enabledCritters = CrittersNamed(_critters, names);
    // A block set while the row was read is for the places before this set-up, never for its own.
    for (const engine::Ptr<Critter>& critter : enabledCritters) critter->showBlocked = false;
    if (!enabledCritters.empty()) _currentCritter = RandomCritter(enabledCritters);
}

void TM_GameplayCore::CritterSetup(const std::vector<std::string>& names, bool instantShow, bool dontHide) {
    CritterSetup(std::set<std::string>(names.begin(), names.end()), instantShow, dontHide);
}

void TM_GameplayCore::CritterSetup(const std::string& names, bool instantShow, bool dontHide) {
    // Names are split at white space and repeats collapse, so "cat  dog cat" enables cat and dog.
    // An object whose name contains a space cannot be named this way.
    std::istringstream words(names);
    std::set<std::string> set;
    for (std::string word; words >> word;) set.insert(word);
    CritterSetup(set, instantShow, dontHide);
}

void TM_GameplayCore::SetCritterShowBlocker() {
    if (enabledCritters.empty()) return;
    // Picks the place anew and blocks that one only. The block stays until a CritterSetup that
    // enables this critter lifts it.
    _currentCritter = RandomCritter(enabledCritters);
    _currentCritter->showBlocked = true;
}

void TM_GameplayCore::UpdateCritters(float deltaTime) {
    // While a delay is left, a frame only counts it down; the show and hide timer does not move.
    if (_critterDelayTimer > 0) {
        _critterDelayTimer -= deltaTime;
        return;
    }
    if (CritterCollected || !_currentCritter) return;
    // One timer serves both phases and restarts at each switch. With critterHideTime 10 and
    // critterShowTime 4, a critter appears after about 10 seconds hidden and leaves after about 4
    // seconds in view.
    _critterTimer += deltaTime;
    if (_currentCritter->visible) {
        if (_critterTimer < TM_Balance::Value("critterShowTime") || _dontHide) return;
        _critterTimer = 0;
        _currentCritter->Show(false, true, false);
        // A set-up that enabled nothing left the current place as it was; it stays the place then.
        if (!enabledCritters.empty()) _currentCritter = RandomCritter(enabledCritters);
        return;
    }
    // _instantShow skips the rest of the waiting time, and the flag is dropped after this showing
    // so the next one waits as usual.
    if (_critterTimer >= TM_Balance::Value("critterHideTime") || _instantShow) {
        _critterTimer = 0;
        _currentCritter->Show(true, true, _instantShow);
        _instantShow = false;
    }
}

void TM_GameplayCore::OnCritterClicked() {
    if (CritterCollected) return;
    // Set before anything else, so a second click pays nothing and UpdateCritters stops showing
    // critters.
    CritterCollected = true;
    if (_currentCritter) {
        _currentCritter->Show(false, true, false);
    } else {
        LogError(kCritterMissing);
    }
    // When the debug tools force completion the bonus is left out, but the find is still announced
    // below.
    if (!ForceCompleted()) {
        // Without a critter the core's own speaker shows the label.
        engine::GameObject* source = _currentCritter ? &_currentCritter->gameObject() : &gameObject();
        EarnBonus(BonusType::Critter, Root::ITranslations::Translate("critter_found"),
                  engine::mathf::floatToInt(TM_Balance::Value("critterBonus")), 1, source, 0.f);
    }
    if (Root::CONSTANTS::RUN_METHOD_FROM_DEBUG) return;
    // The picture's flight to the HUD is the mode's UI; the find is announced as it would be on landing.
    if (TM_EventManager* hub = TM_Managers::EventManager()) hub->OnCritterFound(CurrentLevelID());
}

// The mode's in-game menu carries no critter picture to skin yet.
void TM_GameplayCore::SetCritterSkin() {}

void TM_GameplayCore::OnCritterFound(const std::string& levelID) {
    const Root::ROOT_PlayerProfile* profile = Root::Managers::PlayerProfile();
    const Root::LevelData* data = profile ? profile->GetAllLevelData(levelID) : nullptr;
    const auto* tmData = data ? dynamic_cast<const TM_LevelData*>(data->MechanicData()) : nullptr;
    // A stored value of 0 or more means the find is already recorded, and it is not announced
    // again. A negative value or no stored data lets the event go out. OnCritterClicked announces
    // its find directly and does not pass through this check.
    if (tmData && tmData->critter >= 0) return;
    if (TM_EventManager* hub = TM_Managers::EventManager()) hub->OnCritterFound(levelID);
}

TM_GameplayCore* TM_Managers::MainGameplay() { return Root::Managers::Lookup<TM_GameplayCore>(); }

}  // namespace TimeManagement
