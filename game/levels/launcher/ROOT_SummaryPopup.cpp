/*
 * Shows the level summary: the summary manager fills it with stars, rewards, score and button
 * handlers, and Open starts the show. From then on animation clips drive it by calling the
 * registered hooks by name, which set further animator triggers, play sounds, or start routines
 * that drop diamonds, reveal rewards and run their actions. The two reward lists are shared state:
 * the Create methods add to them, the reward routines work on copies, and ClearRewards destroys
 * the listed objects and empties both. The popup must be filled before it is opened, since the
 * clips act on what they find.
 */
#include "game/levels/launcher/ROOT_SummaryPopup.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "engine/anim/animator.h"
#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/core/instantiate.h"
#include "engine/core/methods.h"
#include "engine/core/ptr_field.h"
#include "engine/data/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/content/ROOT_AudioManager.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/IMainManagerServices.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/skins/ButtonSkinType.h"
#include "game/data/modes/ILevelManager.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/services/ITranslations.h"
#include "game/levels/modes/ROOT_Minigame.h"
#include "game/meta/ROOT_GroupFlyAnimator.h"
#include "game/ui/input/ROOT_InputManager.h"
#include "game/ui/popups/PopupParts.h"
#include "game/ui/skins/SkinableButton.h"
#include "game/ui/widgets/ROOT_SummaryCurrencyLabel.h"
#include "game/ui/widgets/ROOT_SummaryRewardsContainer.h"
#include "game/ui/widgets/RewardPlaceHolder.h"
#include "game/ui/widgets/SummaryStar.h"

namespace Root {

// Numbered hooks count stars and coins from 1, while GetStarByIndex counts from 0;
// AnimateFillStarN does the conversion.
ENGINE_REGISTER(Root, ROOT_SummaryPopup, Root::ROOT_Popup)
// The summary's animation clips call these by name.
ENGINE_METHOD(ROOT_SummaryPopup, OnOpenAnimationFinish)
ENGINE_METHOD(ROOT_SummaryPopup, AnimateComet)
ENGINE_METHOD(ROOT_SummaryPopup, ShowStars)
ENGINE_METHOD_AS(ROOT_SummaryPopup, "AnimateFillStar1", [](ROOT_SummaryPopup& popup) { popup.AnimateFillStarN(1); })
ENGINE_METHOD_AS(ROOT_SummaryPopup, "AnimateFillStar2", [](ROOT_SummaryPopup& popup) { popup.AnimateFillStarN(2); })
ENGINE_METHOD_AS(ROOT_SummaryPopup, "AnimateFillStar3", [](ROOT_SummaryPopup& popup) { popup.AnimateFillStarN(3); })
ENGINE_METHOD_AS(ROOT_SummaryPopup, "PlaySoundStar1", [](ROOT_SummaryPopup& popup) { popup.PlaySoundStar(1); })
ENGINE_METHOD_AS(ROOT_SummaryPopup, "PlaySoundStar2", [](ROOT_SummaryPopup& popup) { popup.PlaySoundStar(2); })
ENGINE_METHOD_AS(ROOT_SummaryPopup, "PlaySoundStar3", [](ROOT_SummaryPopup& popup) { popup.PlaySoundStar(3); })
ENGINE_METHOD(ROOT_SummaryPopup, PlaySoundLevelComplete)
ENGINE_METHOD(ROOT_SummaryPopup, PlaySoundBonusReward)
ENGINE_METHOD(ROOT_SummaryPopup, PlaySoundCoin)
ENGINE_METHOD(ROOT_SummaryPopup, AnimateDiamonds)
ENGINE_METHOD(ROOT_SummaryPopup, OnSingleDiamondEarnedAnimationEnd)
ENGINE_METHOD_AS(ROOT_SummaryPopup, "CollectCoin1", [](ROOT_SummaryPopup& popup) { popup.CollectCoinN(1); })
ENGINE_METHOD_AS(ROOT_SummaryPopup, "CollectCoin2", [](ROOT_SummaryPopup& popup) { popup.CollectCoinN(2); })
ENGINE_METHOD_AS(ROOT_SummaryPopup, "CollectCoin3", [](ROOT_SummaryPopup& popup) { popup.CollectCoinN(3); })
ENGINE_METHOD_AS(ROOT_SummaryPopup, "CollectCoin4", [](ROOT_SummaryPopup& popup) { popup.CollectCoinN(4); })
ENGINE_METHOD_AS(ROOT_SummaryPopup, "CollectCoin5", [](ROOT_SummaryPopup& popup) { popup.CollectCoinN(5); })
ENGINE_METHOD(ROOT_SummaryPopup, OnCoinsAnimationFinish)
ENGINE_METHOD(ROOT_SummaryPopup, AnimateBonusRewards)
ENGINE_METHOD(ROOT_SummaryPopup, AnimateAdditionalRewards)
ENGINE_METHOD(ROOT_SummaryPopup, InvokeRewardsActions)
ENGINE_METHOD(ROOT_SummaryPopup, HideSideStars)
ENGINE_METHOD(ROOT_SummaryPopup, OnMainAnimationEnd)
ENGINE_METHOD(ROOT_SummaryPopup, StarAnimationFinished)

using PopupParts::SetShown;

namespace {

constexpr const char* LEVEL_COMPLETE_TRIGGER = "LevelComplete";
constexpr const char* COMET_TRIGGER = "Comet";

const ROOT_Minigame* CurrentGameplay() {
    const Mechanics::ILevelManager* levelManager = Mechanics::MechanicsConnector::CurrentLevelManager();
    return levelManager ? levelManager->MainGameplay() : nullptr;
}

ROOT_SummaryRewardsContainer* ContainerOf(const engine::Ptr<engine::GameObject>& area) {
    return area ? area->getComponent<ROOT_SummaryRewardsContainer>() : nullptr;
}

void PlayUISound(UISoundMarker marker) { ROOT_AudioManager::PlayUISoundOnManager(marker); }

bool IsEarned(const std::shared_ptr<LevelRewardEntity>& entity) { return entity && entity->IsEarned; }

// Puts the number in place of the first {0}: "Star{0}_show" with 2 gives "Star2_show". The format
// must contain {0}, because replace throws when find returns npos.
std::string Numbered(const std::string& format, int n) {
    std::string text = format;
    text.replace(text.find("{0}"), 3, std::to_string(n));
    return text;
}

// The text after the last underscore is added in any case, so the result has at least one part.
// "Star1_fill_50" gives Star1, fill and 50, and a text without an underscore comes back whole.
std::vector<std::string> SplitAtUnderscore(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t begin = 0;
    for (std::size_t at = text.find('_'); at != std::string::npos; at = text.find('_', begin)) {
        parts.push_back(text.substr(begin, at - begin));
        begin = at + 1;
    }
    parts.push_back(text.substr(begin));
    return parts;
}

// Accepts a text only if all of it is a number that fits an int: "50" gives 50, while "50x",
// "full" and an empty text give 0.
int PercentOf(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() ? value : 0;
}

void SetSkin(engine::Button& button, ButtonSkinType skin) {
    if (SkinableButton* skinable = button.getComponent<SkinableButton>()) skinable->SetSkin(skin);
}

void SetButtonLabel(engine::Button& button, const std::string& text) {
    if (engine::Text* label = PopupParts::FirstBelow<engine::Text>(button.gameObject())) label->setText(text);
}

}  // namespace

LevelReward::LevelReward(std::shared_ptr<LevelRewardEntity> rewardData, RewardPlaceHolder* rewardObj)
    : _rewardData(std::move(rewardData)), _rewardObj(rewardObj) {}

// Picks the characters' animator state from how many main rewards there are and which are earned.
// Three must all be earned for Characters1. With two, both earned give Characters3 and the first
// alone gives Characters1, but the second alone gives nothing. A single earned reward gives
// Characters3. An empty string means that no characters play.
std::string CharactersStateFor(const LevelRewardData::Entities& mainRewards) {
    const auto earned = [&mainRewards](std::size_t i) { return IsEarned(mainRewards[i]); };
    switch (mainRewards.size()) {
        case 3: return earned(0) && earned(1) && earned(2) ? "Characters1" : "";
        case 2:
            if (!earned(0)) return "";
            return earned(1) ? "Characters3" : "Characters1";
        case 1: return earned(0) ? "Characters3" : "";
        default: return "";
    }
}

void ROOT_SummaryPopup::fields(engine::Fields& f) {
    ROOT_Popup::fields(f);
    f("stars", stars)("mainStar", mainStar)("bonusRewardsParent", bonusRewardsParent)(
        "additionalRewardsParent", additionalRewardsParent)("scoreCount", scoreCount)(
        "scoreCaption", scoreCaption)("title", title)(
        "buttonSuccReplay", buttonSuccReplay)("buttonSuccContinue", buttonSuccContinue)("winFrames", winFrames)(
        "adPanel", adPanel)("virtualGroupFlyAnimator", virtualGroupFlyAnimator)(
        "redManaGroupFlyAnimator", redManaGroupFlyAnimator)("blueManaGroupFlyAnimator", blueManaGroupFlyAnimator)(
        "greenManaGroupFlyAnimator", greenManaGroupFlyAnimator)("premiumCurrencyLabel", premiumCurrencyLabel)(
        "fillTriggers", fillTriggers);
}

// The Create methods look the containers up themselves when these are still null, so rewards can
// also be created before this has run.
void ROOT_SummaryPopup::start() {
    ROOT_Popup::start();
    bonusRewardsParentContainer = ContainerOf(bonusRewardsParent);
    additionalRewardsParentContainer = ContainerOf(additionalRewardsParent);
}

// --- Filled by the summary manager ---

void ROOT_SummaryPopup::ClearRewards() {
    // Both lists hold copies made by CreateReward, so the reward templates are left alone. A
    // placeholder that is already gone gives null, and its entry is dropped with the rest.
    for (Rewards* list : {&_bonusRewards, &_additionalRewards}) {
        for (const LevelReward& reward : *list) {
            if (RewardPlaceHolder* placeHolder = reward.RewardObj()) engine::destroy(placeHolder->gameObject());
        }
        list->clear();
    }
    ToggleBonusRewards(false);
    ToggleAdditionalRewards(false);
}

void ROOT_SummaryPopup::ToggleBonusRewards(bool enable) { SetShown(bonusRewardsParent, enable); }

void ROOT_SummaryPopup::ToggleAdditionalRewards(bool enable) { SetShown(additionalRewardsParent, enable); }

RewardPlaceHolder* ROOT_SummaryPopup::CreateBonusReward(std::shared_ptr<LevelRewardEntity> entity,
                                                        const RewardPlaceHolder& rewardTemplate, RewardGroup row) {
    if (!bonusRewardsParentContainer) bonusRewardsParentContainer = ContainerOf(bonusRewardsParent);
    return AddReward(_bonusRewards, std::move(entity), rewardTemplate, row, bonusRewardsParentContainer.get());
}

RewardPlaceHolder* ROOT_SummaryPopup::CreateAdditionalReward(std::shared_ptr<LevelRewardEntity> entity,
                                                             const RewardPlaceHolder& rewardTemplate, RewardGroup row) {
    if (!additionalRewardsParentContainer) additionalRewardsParentContainer = ContainerOf(additionalRewardsParent);
    return AddReward(_additionalRewards, std::move(entity), rewardTemplate, row,
                     additionalRewardsParentContainer.get());
}

// A reward is listed only when its placeholder was really made, so failed ones are never animated
// or run later. On failure the null result tells the caller to skip the reward.
RewardPlaceHolder* ROOT_SummaryPopup::AddReward(Rewards& list, std::shared_ptr<LevelRewardEntity> entity,
                                                const RewardPlaceHolder& rewardTemplate, RewardGroup row,
                                                const ROOT_SummaryRewardsContainer* container) {
    RewardPlaceHolder* placeHolder = CreateReward(rewardTemplate, row, container);
    if (placeHolder) list.emplace_back(std::move(entity), placeHolder);
    return placeHolder;
}

// The row picks the parent inside the container. Without a container or that row the copy goes
// under the popup itself, so the reward is still created. The copy is switched on at the end in
// case the template is kept inactive.
RewardPlaceHolder* ROOT_SummaryPopup::CreateReward(const RewardPlaceHolder& rewardTemplate, RewardGroup row,
                                                   const ROOT_SummaryRewardsContainer* container) {
    engine::Transform* parent = nullptr;
    if (container) {
        switch (row) {
            case RewardGroup::First: parent = container->FirstRow(); break;
            case RewardGroup::Second: parent = container->SecondRow(); break;
            case RewardGroup::Third: parent = container->ThirdRow(); break;
        }
    }
    engine::InstantiateOptions options;
    options.parent = parent ? &parent->gameObject() : &gameObject();
    RewardPlaceHolder* copy = engine::instantiate(rewardTemplate, options);
    if (copy) copy->gameObject().setActive(true);
    return copy;
}

// Returns null outside the range and for an empty slot. The summary manager counts upward until it
// gets null to find the stars without a reward, so an index past the end is a normal call.
SummaryStar* ROOT_SummaryPopup::GetStarByIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(stars.size())) return nullptr;
    return stars[static_cast<std::size_t>(index)].get();
}

// The panel is the parent object of the score text, so moving that text in the scene changes what
// is toggled.
void ROOT_SummaryPopup::ToggleScorePanel(bool toggle) {
    engine::Text* label = scoreCount.get();
    if (engine::GameObject* panel = label ? label->gameObject().parent() : nullptr) panel->setActive(toggle);
}

void ROOT_SummaryPopup::SetScoreText(const std::string& scoreText) { PopupParts::SetLabel(scoreCount, scoreText); }

void ROOT_SummaryPopup::TogglePremiumCurrencyLabel(bool show) {
    if (ROOT_SummaryCurrencyLabel* label = premiumCurrencyLabel.get()) label->ToggleVisible(show);
}

// The count is kept here as well as in the label, because each increment starts from it: from 115,
// three drops lead to 118.
void ROOT_SummaryPopup::SetPremiumCurrencyLabelCount(int count) {
    _premiumCurrencyCountOnLabel = count;
    if (ROOT_SummaryCurrencyLabel* label = premiumCurrencyLabel.get()) label->SetCurrencyCount(count);
}

void ROOT_SummaryPopup::IncrementCoinCountOnLabel() { SetPremiumCurrencyLabelCount(_premiumCurrencyCountOnLabel + 1); }

// Removes the old listeners before adding, so repeated set-up does not make one click run several
// actions. An empty action leaves the button with none.
void ROOT_SummaryPopup::ReplaceClickHandlers(engine::Button& button, std::function<void()> action) {
    button.onClick.removeAllListeners();
    if (action) button.onClick.addListener(std::move(action));
}

void ROOT_SummaryPopup::ActivateContinueButton(std::function<void()> onContinueButtonClicked) {
    if (engine::Button* button = buttonSuccContinue.get()) ReplaceClickHandlers(*button, std::move(onContinueButtonClicked));
}

// Shares its button with the ad offer, which can leave it disabled and with another label and
// skin, so all of these are set again.
void ROOT_SummaryPopup::ActivateReplayButton(std::function<void()> onReplayButtonClicked) {
    engine::Button* button = buttonSuccReplay.get();
    if (!button) return;
    button->setInteractable(true);
    ReplaceClickHandlers(*button, std::move(onReplayButtonClicked));
    SetButtonLabel(*button, ITranslations::Translate("ui_replay"));
    SetSkin(*button, ButtonSkinType::cancel);
}

// Turns the replay button into the ad offer. At the limit the button is shown as unavailable and
// cannot be pressed. Otherwise it works once: after the click it switches itself to unavailable.
void ROOT_SummaryPopup::ActivateAdButton(std::function<void()> onAdButtonClicked,
                                         const std::string& doubleRewardLangKey, bool isAdLimitReached) {
    engine::Button* button = buttonSuccReplay.get();
    if (!button) return;
    SetButtonLabel(*button, ITranslations::Translate(doubleRewardLangKey));
    if (isAdLimitReached) {
        button->setInteractable(false);
        SetSkin(*button, ButtonSkinType::UnavailableLong);
        return;
    }
    SetSkin(*button, ButtonSkinType::F2PDoubleCoins);
    button->setInteractable(true);
    // The action may lead to the button's removal, so the handler holds a checked pointer and
    // tests it before touching the button again.
    engine::Ptr<engine::Button> used = button;
    ReplaceClickHandlers(*button, [action = std::move(onAdButtonClicked), used] {
        if (action) action();
        if (engine::Button* spent = used.get()) {
            spent->setInteractable(false);
            SetSkin(*spent, ButtonSkinType::UnavailableLong);
        }
    });
}

void ROOT_SummaryPopup::SetCharactersAnimation(LevelRewardData::Entities mainRewards) {
    startRoutine(WaitAndSetCharactersAnimation(std::move(mainRewards)));
}

void ROOT_SummaryPopup::Open(int diamondsToAnimate, std::function<void()> onSingleDiamondAnimationEnd,
                             std::function<void()> onMainAnimationEnd) {
    // Stored before opening, so they are in place when the animation clips start calling the
    // hooks. Either callback may be empty.
    _diamondsToAnimate = diamondsToAnimate;
    _onSingleDiamondAnimationEnd = std::move(onSingleDiamondAnimationEnd);
    _onMainAnimationEnd = std::move(onMainAnimationEnd);
    Open();
}

void ROOT_SummaryPopup::AnimateLevelComplete() { PlayLevelCompleteAnimation(); }

// Reached from the summary manager after opening and again from the end of the coin animation.
// While the popup is closed the request is dropped, not kept for later.
void ROOT_SummaryPopup::PlayLevelCompleteAnimation() {
    if (IsOpen()) PlayAnimation(LEVEL_COMPLETE_TRIGGER);
}

// --- Base overrides ---

void ROOT_SummaryPopup::Open() {
    const ROOT_Minigame* gameplay = CurrentGameplay();
    // Decides the win frames and the title; without a gameplay no star counts as reached.
    const bool anyStar = gameplay && gameplay->StarsReached() != 0;
    ROOT_Popup::Open();
    startRoutine(LagWorkaround());
    for (const engine::Ptr<engine::GameObject>& frame : winFrames) SetShown(frame, anyStar);
    PopupParts::SetLabel(title, ITranslations::Translate(TitleKey(anyStar)));
    PopupParts::SetLabel(scoreCaption, ITranslations::Translate("ui_summary_score"));
    if (ROOT_InputManager* input = Managers::InputManager()) input->SetView(this);
}

// The event follows the base close, so listeners run after the base class has done its closing.
void ROOT_SummaryPopup::Close() {
    ROOT_Popup::Close();
    if (ROOT_EventManager* events = Managers::EventManager()) events->OnSummaryPopupClosed();
    _popupOpenAnimationFinished = false;
}

void ROOT_SummaryPopup::OnOpenAnimationFinish() {
    PlayAnimation(COMET_TRIGGER);
    if (ROOT_InputManager* input = Managers::InputManager()) input->SetView(this);
    _popupOpenAnimationFinished = true;
    // The shown summary is what the audio manager sounds the game's finish on.
    ROOT_Popup::OnOpenAnimationFinish();
}

// Escape acts as a click on continue and runs the same handlers. When the button is missing or
// hidden the result is false, which reports the key as not handled here.
bool ROOT_SummaryPopup::TryHandlingEscape() {
    engine::Button* button = buttonSuccContinue.get();
    if (!button || !button->gameObject().activeInHierarchy()) return false;
    button->onClick.invoke();
    return true;
}

// --- Other operations ---

void ROOT_SummaryPopup::Confirmation() {
    if (IMainManagerServices* main = Managers::MainManagerServices()) main->LoadMap();
    Close();
}

void ROOT_SummaryPopup::OpenAnimation(int /*score*/, bool /*critterFound*/, bool /*diamondWon*/) { SetScoreText("0"); }

void ROOT_SummaryPopup::InitStar(SummaryStar& star, const LevelRewardEntity& entity) {
    star.Init();
    if (entity.IsEarned) _starsToAnimate.emplace_back(&star);
}

void ROOT_SummaryPopup::InitStarAt(int index, const LevelRewardEntity& entity) {
    if (SummaryStar* star = GetStarByIndex(index)) {
        InitStar(*star, entity);
        return;
    }
    ROOT_DebugManager::Error(
        "Index out of range of stars. Please check if ammount of main rewards and summary stars are equal! \n"
        "index " + std::to_string(index) + " of " + std::to_string(stars.size()) + " stars");
}

void ROOT_SummaryPopup::InitMainStar(const LevelRewardEntity& entity) {
    if (SummaryStar* star = mainStar.get()) InitStar(*star, entity);
}

// Waits the full time even if there is no animator to take the trigger. The name is taken by
// value, so the routine does not depend on the caller's string.
engine::Routine ROOT_SummaryPopup::WaitForPremiumCurrencyAnimation(std::string animationName, float overTime) {
    PlayAnimation(animationName);
    co_await engine::WaitRealSeconds{overTime};
}

void ROOT_SummaryPopup::PlayAnimation(const std::string& trigger) {
    if (engine::Animator* animator = AnimationStateMachine()) animator->setTrigger(trigger);
}

void ROOT_SummaryPopup::PlayAnimation(RewardPlaceHolder& reward, const std::string& trigger) {
    reward.SetAnimationTrigger(trigger);
}

// Entries have the star name first and a percent third, such as Star2_fill_50. The last entry
// whose percent is reached wins, so a star's entries must be listed in rising order: with 0, 50
// and 75, a progress of 0.6 gives the 50 entry. A missing or unreadable percent counts as 0, and
// the result is empty when no entry fits.
std::string ROOT_SummaryPopup::GetTriggerForProgress(const std::string& starName, float progress) const {
    std::string answer;
    for (const std::string& entry : fillTriggers) {
        const std::vector<std::string> parts = SplitAtUnderscore(entry);
        // An entry without an underscore ends the search, so the entries after it are not looked
        // at.
        if (parts.size() < 2) break;
        if (parts[0] != starName) continue;
        const int percent = parts.size() > 2 ? PercentOf(parts[2]) : 0;
        if (progress * 100 >= static_cast<float>(percent)) answer = entry;
    }
    return answer;
}

// --- Hooks ---

void ROOT_SummaryPopup::AnimateComet() { PlayAnimation(COMET_TRIGGER); }

// Sets one trigger per star slot, from Star1_show upward, including slots whose star the summary
// manager has hidden.
void ROOT_SummaryPopup::ShowStars() {
    for (int n = 1; n <= static_cast<int>(stars.size()); ++n) PlayAnimation(Numbered("Star{0}_show", n));
}

// A star that can animate gets the full fill. Any other, or a missing one, falls back to the
// trigger list at progress 0, and nothing plays when no entry fits.
void ROOT_SummaryPopup::AnimateFillStarN(int n) {
    SummaryStar* star = GetStarByIndex(n - 1);
    if (star && star->CanAnimate()) {
        // Filled here too, so a controller without fill clips still shows the star earned.
        star->SetFilled(true);
        PlayAnimation(Numbered("Star{0}_fill_full", n));
        return;
    }
    const std::string trigger = GetTriggerForProgress(Numbered("Star{0}", n), 0);
    if (!trigger.empty()) PlayAnimation(trigger);
}

void ROOT_SummaryPopup::PlaySoundStar(int n) {
    static constexpr UISoundMarker markers[] = {UISoundMarker::SummaryStar1, UISoundMarker::SummaryStar2,
                                                UISoundMarker::SummaryStar3};
    // Star 1 is at index 0; other numbers than 1 to 3 stay silent, which keeps the index inside
    // the array.
    if (n >= 1 && n <= 3) PlayUISound(markers[n - 1]);
}

void ROOT_SummaryPopup::PlaySoundLevelComplete() { PlayUISound(UISoundMarker::SummaryLevelComplete); }

void ROOT_SummaryPopup::PlaySoundBonusReward() { PlayUISound(UISoundMarker::SummaryCritter); }

void ROOT_SummaryPopup::PlaySoundCoin() { PlayUISound(UISoundMarker::SummaryCoin); }

void ROOT_SummaryPopup::AnimateDiamonds(float delayBetweenAnimations) {
    startRoutine(DiamondsDropAnimation(delayBetweenAnimations));
}

// The summary manager's callback adds one to the currency label, so the label rises as often as
// the clips call this, not by the number of drops started.
void ROOT_SummaryPopup::OnSingleDiamondEarnedAnimationEnd() {
    if (_onSingleDiamondAnimationEnd) _onSingleDiamondAnimationEnd();
}

void ROOT_SummaryPopup::CollectCoinN(int n) { PlayAnimation(Numbered("CollectCoin{0}", n)); }

void ROOT_SummaryPopup::OnCoinsAnimationFinish() { PlayLevelCompleteAnimation(); }

// The list is passed by value, so the routine keeps its own entries if ClearRewards empties the
// member while it waits.
void ROOT_SummaryPopup::AnimateBonusRewards(float delayBetweenAnimations) {
    startRoutine(AnimateRewards(_bonusRewards, delayBetweenAnimations));
}

void ROOT_SummaryPopup::AnimateAdditionalRewards(float delayBetweenAnimations) {
    startRoutine(AnimateRewards(_additionalRewards, delayBetweenAnimations));
}

// Joins both lists into one, so the actions run in a single sequence with the bonus rewards first.
void ROOT_SummaryPopup::InvokeRewardsActions(float animationDelay) {
    Rewards all = _bonusRewards;
    all.insert(all.end(), _additionalRewards.begin(), _additionalRewards.end());
    startRoutine(InvokeActions(std::move(all), animationDelay));
}

void ROOT_SummaryPopup::HideSideStars() { startRoutine(WaitAndHideSideStars()); }

void ROOT_SummaryPopup::OnMainAnimationEnd() {
    if (_onMainAnimationEnd) _onMainAnimationEnd();
}

void ROOT_SummaryPopup::StarAnimationFinished(const std::string& name) {
    ROOT_DebugManager::Info("----------------------------------" + name);
}

// --- Step routines ---

engine::Routine ROOT_SummaryPopup::DiamondsDropAnimation(float delayBetweenAnimations) {
    // Each drop takes its own trigger name from the list, so the list must hold at least
    // MAX_DIAMOND_DROPS names. Diamonds beyond the cap are not animated, and a count of zero
    // starts no drop.
    const int drops = std::min(_diamondsToAnimate, MAX_DIAMOND_DROPS);
    for (int i = 0; i < drops; ++i) {
        PlayAnimation(coinAnimationsTriggersNamesInOrder[static_cast<std::size_t>(i)]);
        co_await engine::WaitSeconds{delayBetweenAnimations};
    }
}

// Each reward takes one delay, earned or not: with 0.2 seconds and an unearned second reward, the
// third still shows after about 0.4 seconds.
engine::Routine ROOT_SummaryPopup::AnimateRewards(Rewards rewards, float delayBetweenAnimations) {
    for (const LevelReward& reward : rewards) {
        RewardPlaceHolder* placeHolder = reward.RewardObj();
        if (placeHolder && IsEarned(reward.RewardData())) PlayAnimation(*placeHolder, "Show");
        co_await engine::WaitSeconds{delayBetweenAnimations};
    }
    co_await engine::NextFrame{};
}

engine::Routine ROOT_SummaryPopup::InvokeActions(Rewards rewards, float delay) {
    for (const LevelReward& reward : rewards) {
        RewardPlaceHolder* placeHolder = reward.RewardObj();
        if (!placeHolder || !placeHolder->HasRewardAction()) continue;
        placeHolder->InvokeAction();
        co_await engine::WaitSeconds{delay};
    }
}

// Keeps the canvas off for 0.2 seconds of real time, then turns it on again. The pointer is tested
// a second time, as the canvas may be gone after the wait.
engine::Routine ROOT_SummaryPopup::LagWorkaround() {
    engine::Ptr<engine::Canvas> canvas = getComponent<engine::Canvas>();
    if (canvas) canvas->setEnabled(false);
    co_await engine::WaitRealSeconds{0.2};
    if (canvas) canvas->setEnabled(true);
}

// Plays the characters once the menu's entrance is nearly done, past 0.9 of MenuIn on layer 0. The
// rewards are held by value because the caller's list may be gone by then.
engine::Routine ROOT_SummaryPopup::WaitAndSetCharactersAnimation(LevelRewardData::Entities mainRewards) {
    engine::Ptr<engine::Animator> animator = AnimationStateMachine();
    // A state machine without the menu state or the characters layer never plays them.
    if (!animator || !animator->hasState(0, "MenuIn")) co_return;
    const int layer = animator->layerIndex("Characters2");
    if (layer < 0) co_return;
    co_await engine::WaitUntil{[animator] {
        // Ends the wait when the animator is gone; otherwise the routine would poll for a state
        // that can no longer come. The test after the wait covers that case.
        if (!animator) return true;
        const engine::AnimatorStateInfo state = animator->currentStateInfo(0);
        return state.isName("MenuIn") && state.normalizedTime > 0.9f;
    }};
    const std::string characters = CharactersStateFor(mainRewards);
    if (animator && !characters.empty()) animator->play(characters, layer, 0);
}

// Needs both the Star1 and the Star3 layer and gives up without either. It waits until both are in
// Show, so neither star is hidden before its own show has begun.
engine::Routine ROOT_SummaryPopup::WaitAndHideSideStars() {
    engine::Ptr<engine::Animator> animator = AnimationStateMachine();
    const int star1 = animator ? animator->layerIndex("Star1") : -1;
    const int star3 = animator ? animator->layerIndex("Star3") : -1;
    if (star1 < 0 || star3 < 0) co_return;
    co_await engine::WaitUntil{[animator, star1, star3] {
        return !animator || (animator->currentStateInfo(star1).isName("Show") &&
                             animator->currentStateInfo(star3).isName("Show"));
    }};
    if (!animator) co_return;
    animator->play("Hidden", star1, 0);
    animator->play("Hidden", star3, 0);
}

}  // namespace Root
