/*
 * Fills the summary popup from a finished level's rewards, opens it, and handles its continue and
 * replay buttons. ShowSummaryPopup works in a fixed order: the difficulty is read first, stars and
 * bonus rewards then count newly earned diamonds into _diamondsToAnimateOnPopup, and that count is
 * handed to the popup when it opens. Rewards with a fly action get a function that later sends
 * copies to the resource counters in a routine. Both buttons share the _leaving flag, fade out,
 * close the popup, and then either move the level launcher on or replay the content.
 */
#include "game/levels/launcher/ROOT_SummaryManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/core/instantiate.h"
#include "engine/core/ptr_field.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/data/type_registry.h"
#include "engine/ui/image.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/IMainManagerServices.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/util/ROOT_ResourcesIds.h"
#include "game/data/economy/ROOT_PurchaseManager.h"
#include "game/data/economy/ROOT_ResourcesManager.h"
#include "game/data/modes/ILevelManager.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/levels/launcher/ROOT_SummaryPopup.h"
#include "game/levels/modes/BaseGameplayCore.h"
#include "game/levels/modes/ROOT_Minigame.h"
#include "game/ui/manager/IResourcesCountersController.h"
#include "game/ui/manager/ROOT_UIConfig.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/menus/ROOT_IngameMenu.h"
#include "game/ui/skins/SkinParts.h"
#include "game/ui/skins/UISkins.h"
#include "game/ui/widgets/LevelRewardUIData.h"
#include "game/ui/widgets/RewardPlaceHolder.h"
#include "game/ui/widgets/SummaryStar.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_SummaryManager, engine::Component)

namespace {

IResourcesCountersController* ResourcesCounters() {
    IResourcesCountersController* counters = nullptr;
    const ROOT_UIManager* ui = Managers::UIManager();
    return ui && ui->TryGetResourcesCountersController(counters) ? counters : nullptr;
}

void MoveLevelOn() {
    if (ROOT_LevelLauncher* launcher = Managers::LevelLauncher()) launcher->OnTransition();
}

// A result is complete: null is returned when the skin, the entry or its reward template is
// missing, which lets PrepareRewardArea dereference RewardTemplate() without a check.
std::shared_ptr<LevelRewardUIData> RewardUIDataOf(const std::string& id) {
    std::shared_ptr<LevelRewardUIData> data;
    const ROOT_UIConfig* config = UISkins::GameSkin();
    if (!config || !config->TryGetLevelRewardUIData(id, data) || !data || !data->RewardTemplate()) return nullptr;
    return data;
}

}  // namespace

void ROOT_SummaryManager::fields(engine::Fields& f) { f("flyingRewardTemplate", flyingRewardTemplate); }

// A missing UI manager or a failed cast leaves summaryPopup null, and SummaryPopup() tries again
// on later use. Each call adds another subscription, so a second call would make the handler run
// twice per closing.
void ROOT_SummaryManager::Init() {
    if (const ROOT_UIManager* ui = Managers::UIManager()) summaryPopup = dynamic_cast<ROOT_SummaryPopup*>(ui->SummaryPopup());
    if (ROOT_EventManager* events = Managers::EventManager()) {
        _subscriptions.push_back(
            events->SummaryPopupClosed.subscribe<ROOT_SummaryManager>(this, &ROOT_SummaryManager::OnSummaryPopupClosed));
    }
}

ROOT_SummaryPopup* ROOT_SummaryManager::SummaryPopup() {
    if (summaryPopup) return summaryPopup.get();
    // Start-up may have run before the UI manager was loaded.
    if (const ROOT_UIManager* ui = Managers::UIManager()) summaryPopup = dynamic_cast<ROOT_SummaryPopup*>(ui->SummaryPopup());
    return summaryPopup.get();
}

void ROOT_SummaryManager::ShowSummaryPopup(std::shared_ptr<LevelRewardData> rewardData) {
    ROOT_SummaryPopup* popup = SummaryPopup();
    if (!popup || !rewardData) {
        // Nothing to show the outcome on: the level must not wait for a continue that cannot come.
        ROOT_DebugManager::Error("ROOT_SummaryManager: no summary popup; the level moves on without a summary");
        MoveLevelOn();
        return;
    }
    _leaving = false;
    // Must precede the Prepare calls, which add placeholders to the lists this empties.
    popup->ClearRewards();
    PrepareResourcesUI();
    // The main and bonus rewards below count this up, so it restarts at zero; otherwise the
    // diamonds of the last summary would drop again.
    _diamondsToAnimateOnPopup = 0;
    ROOT_Minigame* gameplay = Mechanics::MechanicsConnector::CurrentMainGameplay();
    // Read before the rewards are prepared, since star sprites and bonus icons are chosen by it.
    // Without a gameplay it falls back to Easy.
    _currentDifficulty = gameplay ? gameplay->CurrentDifficulty : Difficulty::Easy;
    if (auto* core = dynamic_cast<Mechanics::BaseGameplayCore*>(gameplay)) core->SeenSummary = true;
    PrepareMainRewards(*rewardData);
    PrepareBonusRewards(*rewardData);
    PrepareAdditionalRewards(*rewardData);
    PrepareScore(*rewardData);
    InitButtons();
    PrepareCurrencyUIForAnimations(*rewardData);
    if (const ROOT_UIManager* ui = Managers::UIManager()) {
        if (ROOT_IngameMenu* menu = ui->GameplayMenu()) menu->Disable(nullptr);
    }
    popup->SetCharactersAnimation(rewardData->MainRewards);
    // The count is passed by value, so the rewards must be prepared by now. The popup calls the
    // lambda when a single diamond's animation ends; the callback for the end of the main
    // animation is left empty.
    popup->Open(_diamondsToAnimateOnPopup, [this] { AnimatePremiumCurrencyLabel(); }, nullptr);
    // Comes after Open, because the popup ignores the level complete animation while it is not
    // open.
    OnPopupMainAnimationEndAction(*rewardData);
}

void ROOT_SummaryManager::PrepareResourcesUI() {
    if (ROOT_SummaryPopup* popup = SummaryPopup()) popup->TogglePremiumCurrencyLabel(true);
}

void ROOT_SummaryManager::PrepareMainRewards(const LevelRewardData& rewardData) {
    PrepareStarsInOrder(rewardData.MainRewards);
}

// Entity i fills star i, with threshold i from the gameplay, or 0 without one. With thresholds
// 100, 200 and 300 the logged goals read "100 | 200 | 300".
void ROOT_SummaryManager::PrepareStarsInOrder(const LevelRewardData::Entities& rewardEntities) {
    ROOT_SummaryPopup* popup = SummaryPopup();
    const ROOT_Minigame* gameplay = Mechanics::MechanicsConnector::CurrentMainGameplay();
    std::string goals;
    for (int i = 0; i < static_cast<int>(rewardEntities.size()); ++i) {
        const int threshold = gameplay ? gameplay->GetThresholdByIndex(i) : 0;
        goals += (i ? " | " : "") + std::to_string(threshold);
        SummaryStar* star = popup ? popup->GetStarByIndex(i) : nullptr;
        if (!star) {
            ROOT_DebugManager::Error("Couln't get star by index - " + std::to_string(i) +
                                     ". This should not happend. Check if level stars ammount fits popup stars");
            // Leaves at the first missing star: the entities after it are neither shown nor
            // counted, and the goals are not logged.
            return;
        }
        const LevelRewardEntity* entity = rewardEntities[static_cast<std::size_t>(i)].get();
        star->Init();
        star->ToggleDiamonMarker(true);
        star->ToggleThreshold(true);
        star->SetThresholdText(std::to_string(threshold));
        star->ToggleAnimationAbility(entity && entity->IsEarned);
        SetFillStarSpriteType(*star, _currentDifficulty);
        // Earned and newly earned differ: if three stars are earned and just the third is new, all
        // three may animate but the counter rises by 1.
        if (entity && entity->IsNewlyEarned) ++_diamondsToAnimateOnPopup;
    }
    // A level with fewer main rewards than the popup has stars (a duel's one) shows only its own.
    for (int i = static_cast<int>(rewardEntities.size()); popup && popup->GetStarByIndex(i); ++i) {
        popup->GetStarByIndex(i)->gameObject().setActive(false);
    }
    // The goals the stars show, to hold against the thresholds the level logged at its start.
    ROOT_DebugManager::Detail("Summary star goals: " + goals);
}

void ROOT_SummaryManager::SetFillStarSpriteType(SummaryStar& summaryStar, Difficulty difficulty) {
    const ROOT_UIManager* ui = Managers::UIManager();
    if (!ui) return;
    switch (difficulty) {
        case Difficulty::Easy: summaryStar.SetStarSprite(ui->StarSilverSprite()); break;
        case Difficulty::Medium: summaryStar.SetStarSprite(ui->StarGoldSprite()); break;
        case Difficulty::Hard: summaryStar.SetStarSprite(ui->StarRainbowSprite()); break;
    }
}

// Shared by both reward areas: create makes the placeholder in its row and prepare fits it to the
// area. A reward without an entity, UI data or placeholder is skipped and the rest go on. The
// action is built last because it captures the icon sprite and position as they are at that
// moment, so prepare must be done with the icon.
template <class Create, class Prepare>
void ROOT_SummaryManager::PrepareRewardArea(const LevelRewardData::Groups& groups, Create create, Prepare prepare) {
    for (const auto& [row, entities] : groups) {
        for (const std::shared_ptr<LevelRewardEntity>& entity : entities) {
            if (!entity) continue;
            const std::shared_ptr<LevelRewardUIData> uiData = RewardUIDataOf(entity->ID());
            if (!uiData) continue;
            RewardPlaceHolder* placeHolder = create(entity, *uiData->RewardTemplate(), row);
            if (!placeHolder) continue;
            placeHolder->Init();
            prepare(*entity, *placeHolder);
            placeHolder->SetRewardAction(RetrieveRewardAction(*uiData, *placeHolder, entity->Amount));
        }
    }
}

void ROOT_SummaryManager::PrepareBonusRewards(const LevelRewardData& rewardData) {
    ROOT_SummaryPopup* popup = SummaryPopup();
    if (!popup) return;
    popup->ToggleBonusRewards(!rewardData.BonusRewards.empty());
    PrepareRewardArea(
        rewardData.BonusRewards,
        [popup](std::shared_ptr<LevelRewardEntity> entity, const RewardPlaceHolder& rewardTemplate, RewardGroup row) {
            return popup->CreateBonusReward(std::move(entity), rewardTemplate, row);
        },
        [this](const LevelRewardEntity& entity, RewardPlaceHolder& placeHolder) {
            PrepareBonusReward(entity, placeHolder);
        });
}

// Bonus rewards hide their amount and add to the same diamond counter as the stars, so two new
// stars and one new bonus reward ask for 3 drops.
void ROOT_SummaryManager::PrepareBonusReward(const LevelRewardEntity& rewardEntity,
                                             RewardPlaceHolder& rewardPlaceHolder) {
    rewardPlaceHolder.ToggleAmmountText(false);
    rewardPlaceHolder.ToggleAdditionalRewardMainParent(true);
    rewardPlaceHolder.ChangeIconSkinOnDifficulty(_currentDifficulty);
    if (rewardEntity.IsNewlyEarned) ++_diamondsToAnimateOnPopup;
}

// These rewards show their amount and leave the diamond counter alone. The area is shown when
// there is at least one group, even if its rewards are skipped later for lack of UI data.
void ROOT_SummaryManager::PrepareAdditionalRewards(const LevelRewardData& rewardData) {
    ROOT_SummaryPopup* popup = SummaryPopup();
    if (!popup) return;
    popup->ToggleAdditionalRewards(!rewardData.AdditionalRewards.empty());
    PrepareRewardArea(
        rewardData.AdditionalRewards,
        [popup](std::shared_ptr<LevelRewardEntity> entity, const RewardPlaceHolder& rewardTemplate, RewardGroup row) {
            return popup->CreateAdditionalReward(std::move(entity), rewardTemplate, row);
        },
        [](const LevelRewardEntity& entity, RewardPlaceHolder& placeHolder) {
            placeHolder.ToggleIcon(true);
            placeHolder.SetAmmountText(std::to_string(entity.Amount));
        });
}

// An empty function means no action. The warning is reached just for a type outside both cases.
std::function<void()> ROOT_SummaryManager::RetrieveRewardAction(const LevelRewardUIData& rewardUIData,
                                                                RewardPlaceHolder& targetRewardPlaceHolder,
                                                                std::uint32_t rewardsCount) {
    const RewardAction& action = rewardUIData.RewardAction();
    switch (action.RewardActionType()) {
        case RewardAction::ActionType::FlyToResources:
            return GetFlyToResourcesAction(action, targetRewardPlaceHolder, rewardsCount);
        case RewardAction::ActionType::None: return nullptr;
    }
    ROOT_DebugManager::Warn("Trying to retrieve reward action from unknown RewardAction of " + rewardUIData.ID() +
                            " reward UI Data!");
    return nullptr;
}

// What the flight needs is taken now and stored by value, because the function runs later, when
// the placeholder may already be destroyed. The flight therefore starts where the placeholder
// stood at preparation, not where it stands when the action runs.
std::function<void()> ROOT_SummaryManager::GetFlyToResourcesAction(const RewardAction& rewardAction,
                                                                   RewardPlaceHolder& targetRewardPlaceHolder,
                                                                   std::uint32_t rewardsCount) {
    const IResourcesCountersController* counters = ResourcesCounters();
    const engine::Vector3 start = targetRewardPlaceHolder.transform().position();
    const engine::Vector3 end = counters ? counters->GetCounterPosition(rewardAction.Parameter()) : engine::Vector3{};
    // A checked pointer instead of a bare this, so an action called after the manager is gone does
    // nothing.
    engine::Ptr<ROOT_SummaryManager> self = this;
    return [self, flyingTemplate = flyingRewardTemplate, rewardsCount, start, end,
            sprite = targetRewardPlaceHolder.GetIconSprite(), onArrive = OnFlyEndAction(rewardAction.Parameter())] {
        if (ROOT_SummaryManager* manager = self.get()) {
            manager->startRoutine(manager->FlyRewards(flyingTemplate, rewardsCount, start, end, sprite, onArrive));
        }
    };
}

// Sends the rewards one after another: a count of 3 takes about 1.5 seconds at the half-second
// interval, and 0 does nothing. The parameters are copies, since the routine outlives the call
// that started it.
engine::Routine ROOT_SummaryManager::FlyRewards(engine::Ptr<engine::GameObject> flyingTemplate, std::uint32_t count,
                                                engine::Vector3 start, engine::Vector3 end,
                                                std::optional<Sprite> sprite, std::function<void()> onArrive) {
    for (std::uint32_t i = 0; i < count; ++i) {
        engine::Ptr<engine::GameObject> copy;
        if (const engine::GameObject* original = flyingTemplate.get()) {
            copy = engine::instantiate(*original, original->parent());
        }
        if (copy) {
            copy->setActive(true);
            copy->transform().setPosition(start);
            if (auto* image = copy->getComponent<engine::Image>(); image && sprite) {
                image->setSprite(SkinParts::EngineSprite(sprite));
            }
        }
        // Each copy flies in real time, so a paused level does not hold it.
        for (double flown = 0; flown < FLY_INTERVAL;) {
            co_await engine::NextFrame{};
            flown += engine::Time::unscaledDeltaTime();
            // Clamped, so a long frame cannot carry the copy past its target: 0.25 seconds give
            // 0.5, and 0.6 seconds give 1 rather than 1.2.
            const float t = static_cast<float>(std::min(flown / FLY_INTERVAL, 1.0));
            // Checked on each frame, as the copy can be destroyed while the routine waits.
            if (copy) copy->transform().setPosition(start + (end - start) * t);
        }
        if (copy) engine::destroy(*copy);
        // Runs even when no copy could be made, so the counter is still bumped once per reward.
        if (onArrive) onArrive();
    }
}

// The id is copied because the argument is a reference that may not outlive the call. The counters
// are looked up on arrival rather than now, so a missing or changed UI is handled at that time.
std::function<void()> ROOT_SummaryManager::OnFlyEndAction(const std::string& id) {
    return [id] {
        if (IResourcesCountersController* counters = ResourcesCounters()) counters->AnimateCounterFor(id);
    };
}

void ROOT_SummaryManager::PrepareScore(const LevelRewardData& rewardData) {
    ROOT_SummaryPopup* popup = SummaryPopup();
    if (!popup) return;
    popup->ToggleScorePanel(rewardData.Score != 0);
    popup->SetScoreText(std::to_string(rewardData.Score));
}

// The popup replaces its old click handlers, so showing several summaries does not stack them.
void ROOT_SummaryManager::InitButtons() {
    ROOT_SummaryPopup* popup = SummaryPopup();
    if (!popup) return;
    popup->ActivateContinueButton([this] { OnContinueButtonClicked(); });
    popup->ActivateReplayButton([this] { OnReplayButtonClicked(); });
}

// Sets the label to the balance without this level's gain, so that the drops can count it up: with
// a balance of 120 and 5 gathered it starts at 115. The comparison guards the unsigned
// subtraction, which would wrap when more was gathered than the balance holds.
void ROOT_SummaryManager::PrepareCurrencyUIForAnimations(const LevelRewardData& rewardData) {
    ROOT_SummaryPopup* popup = SummaryPopup();
    if (!popup) return;
    const ROOT_ResourcesManager* resources = Managers::ResourcesManager();
    const std::uint32_t balance = resources ? resources->GetResourceValueByName(ROOT_PurchaseManager::PREMIUM_CURRENCY_NAME, 0) : 0;
    const std::uint32_t gathered = rewardData.GetGatheredResource(ROOT_ResourcesIds::Premium);
    popup->SetPremiumCurrencyLabelCount(gathered > balance ? 0 : static_cast<int>(balance - gathered));
}

void ROOT_SummaryManager::OnPopupMainAnimationEndAction(const LevelRewardData& /*rewardData*/) {
    if (ROOT_SummaryPopup* popup = SummaryPopup()) popup->AnimateLevelComplete();
}

void ROOT_SummaryManager::AnimatePremiumCurrencyLabel() {
    if (ROOT_SummaryPopup* popup = SummaryPopup()) popup->IncrementCoinCountOnLabel();
    if (IResourcesCountersController* counters = ResourcesCounters()) {
        counters->AnimateCounterFor(ROOT_PurchaseManager::PREMIUM_CURRENCY_NAME);
    }
}

void ROOT_SummaryManager::OnContinueButtonClicked() {
    // The exchange sets the flag and returns its old value, so the first click passes and later
    // ones stop here. Replay uses the same flag, so one of the two runs per summary, not both.
    if (std::exchange(_leaving, true)) return;
    startRoutine(FadedPlayContentAfterLevel());
}

void ROOT_SummaryManager::OnReplayButtonClicked() {
    if (std::exchange(_leaving, true)) return;
    startRoutine(OnReplayButtonClickedRoutine());
}

// Waits as long as the fade it has just started, in real seconds, so a paused level does not hold
// it. The popup is looked up again after the wait, as it may be gone by then.
engine::Routine ROOT_SummaryManager::FadeOutAndClose() {
    if (ROOT_UIManager* ui = Managers::UIManager()) ui->FadeOut(FADE_DURATION, 1);
    co_await engine::WaitRealSeconds{FADE_DURATION};
    if (ROOT_SummaryPopup* popup = SummaryPopup()) popup->Close();
}

engine::Routine ROOT_SummaryManager::FadedPlayContentAfterLevel() {
    // The popup is closed, and its closing reported, before the level moves on.
    co_await FadeOutAndClose();
    MoveLevelOn();
}

engine::Routine ROOT_SummaryManager::OnReplayButtonClickedRoutine() {
    co_await FadeOutAndClose();
    if (IMainManagerServices* main = Managers::MainManagerServices()) main->ReplayContent();
}

ROOT_SummaryManager* Managers::SummaryManager() {
    return Managers::Lookup<ROOT_SummaryManager>();
}

}  // namespace Root
