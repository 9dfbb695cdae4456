/*
 * Fronts the current mode's own menu: HUD, objective and cutscene calls are passed on to whichever
 * menu ModeMenu finds, and dropped when there is none. HUD orientation, extra size and visibility
 * are kept here and applied again whenever ShowCurrentModeMenu switches menus. Enable connects the
 * mode menus, then a routine waits for the active ones to be initialised before switching.
 * Gameplay texts take a separate path: show animation, end handler, then disappearing or flying
 * away, and last the request's callback.
 */
#include "game/ui/menus/ROOT_IngameMenu.h"

#include <utility>

#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/core/game_object.h"
#include "engine/core/methods.h"
#include "engine/core/ptr_field.h"
#include "engine/data/type_registry.h"
#include "engine/ui/button.h"
#include "game/content/ROOT_CameraManager.h"
#include "game/core/config/AspectRatioSettings.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/data/modes/IIngameMenu.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/modes/MechanicsModel.h"
#include "game/data/services/ILevelLauncher.h"
#include "game/data/services/TimelinePlayer.h"
#include "game/ui/input/ROOT_InputManager.h"
#include "game/ui/manager/IObjectivesPanel.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/menus/IModeIngameMenu.h"
#include "game/ui/navigation/SelectableObject.h"
#include "game/ui/popups/ROOT_Popup.h"
#include "game/ui/popups/ROOT_SettingsPopup.h"
#include "game/ui/skins/SkinableText.h"
#include "game/ui/widgets/IScoreBasedHUD.h"
#include "game/ui/widgets/ROOT_Clock.h"
#include "game/ui/widgets/ROOT_HUD.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_IngameMenu, Root::Menu)
ENGINE_METHOD(ROOT_IngameMenu, OnGameplayTextInfoAnimationEnds)

namespace {

// Null settings give a default offset, so callers need no check of their own.
engine::Vector2 ObjectivesOffset(const AspectRatioSettings* settings) {
    return settings ? settings->objectivesUIOffset : engine::Vector2{};
}

void OpenSettings() {
    const ROOT_UIManager* ui = Managers::UIManager();
    if (ROOT_SettingsPopup* settings = ui ? ui->SettingsPopup() : nullptr) settings->Open();
}

}  // namespace

void ROOT_IngameMenu::fields(engine::Fields& f) {
    Menu::fields(f);
    f("objectsToActivateOnSwitch", objectsToActivateOnSwitch)("startGameplayInfo", startGameplayInfo)(
        "startGameplayAnimator", startGameplayAnimator)("menuButton", menuButton)("skipButton", skipButton)(
        "ingameBriefing", ingameBriefing)("gameplayTextInfo", gameplayTextInfo)("GameplayTextInfoText",
                                                                              GameplayTextInfoText);
}

// Looked up at each call and never cached, so a change of mode takes effect with the next call.
// Null means no model or no menu registered in it; callers have to check.
Mechanics::IIngameMenu* ROOT_IngameMenu::ModeMenu() {
    const Mechanics::MechanicsModel* model = Mechanics::MechanicsConnector::CurrentMechanicsModel();
    return model ? model->IngameMenu() : nullptr;
}

// --- Queries ---

IScoreBasedHUD* ROOT_IngameMenu::CurrentHUD() const {
    // Null also when the mode has a HUD that keeps no score.
    const Mechanics::IIngameMenu* mode = ModeMenu();
    return mode ? dynamic_cast<IScoreBasedHUD*>(mode->currentHUD()) : nullptr;
}

ROOT_ObjectivesUI* ROOT_IngameMenu::Objectives() const {
    const Mechanics::IIngameMenu* mode = ModeMenu();
    return mode ? mode->objectives() : nullptr;
}

// The mode slot's panel type is not known here. The mode's menu takes the first panel on its object or
// its active children, and so does this.
IObjectivesPanel* ROOT_IngameMenu::ObjectivesPanel() const {
    if (!Objectives()) return nullptr;
    const auto* mode = dynamic_cast<const engine::Component*>(ModeMenu());
    return mode ? mode->getComponentInChildren<IObjectivesPanel>() : nullptr;
}

IObjectivesPanel* ROOT_IngameMenu::BriefingPanel() const {
    const engine::Component* briefing = ingameBriefing.get();
    return briefing ? briefing->getComponent<IObjectivesPanel>() : nullptr;
}

// --- Buttons ---

void ROOT_IngameMenu::SetShown(const engine::Ptr<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* target = object.get()) target->setActive(shown);
}

void ROOT_IngameMenu::ShowSkipButton() { SetShown(skipButton, true); }

void ROOT_IngameMenu::HideSkipButton() { SetShown(skipButton, false); }

void ROOT_IngameMenu::ShowMenuButton() { SetShown(menuButton, true); }

void ROOT_IngameMenu::HideMenuButton() { SetShown(menuButton, false); }

void ROOT_IngameMenu::OnSkipClick() {
    ILevelLauncher* launcher = Managers::Lookup<ILevelLauncher>();
    if (!launcher) return;
    // The skip comes before the timeline is read, so the check below sees its effect. A timeline
    // that is still unfinished, or none at all, leaves the button shown for another click.
    launcher->SkipCurrentTimeline(true, false);
    const TimelinePlayer* timeline = launcher->CurrentTimeline();
    if (timeline && timeline->IsFinished()) HideSkipButton();
}

void ROOT_IngameMenu::SetSkipButtonRequiresSelection(bool required) {
    engine::GameObject* button = skipButton.get();
    if (auto* selectable = button ? button->getComponent<SelectableObject>() : nullptr) {
        // The flag is the negative of the parameter: required = true stores DontRequireSelect =
        // false.
        selectable->DontRequireSelect = !required;
    }
}

// --- Cutscenes and gameplay ---

void ROOT_IngameMenu::HideGameplayUIForCutscene(bool instant, bool resetCamera) {
    SetSkipButtonRequiresSelection(false);
    // Set before the call below, which hands the mode's menu no value.
    _currentVisibilityHUD = false;
    SetVisibleHUD();
    if (Mechanics::IIngameMenu* mode = ModeMenu()) mode->SetVisibleObjective(false);
    if (ROOT_CameraManager* cameras = Managers::CameraManager()) {
        cameras->InitCutsceneCalculation(instant, nullptr, resetCamera);
    }
}

void ROOT_IngameMenu::StartLevelCutscene(bool instant, bool showCutsceneUI, bool resetCamera) {
    HideGameplayUIForCutscene(instant, resetCamera);
    // Without the cutscene UI both buttons stay as they were; they are not hidden here.
    if (showCutsceneUI) {
        ShowSkipButton();
        ShowMenuButton();
    }
    if (Mechanics::IIngameMenu* mode = ModeMenu()) mode->StartLevelCutscene(instant, showCutsceneUI, resetCamera);
    if (ROOT_InputManager* input = Managers::InputManager()) input->SetView(this);
}

// Unlike a level cutscene, this one resets the camera in every case, hides the menu button, and
// neither informs the mode's menu of its start nor takes the controller focus.
void ROOT_IngameMenu::StartGameCutscene(bool instant) {
    HideGameplayUIForCutscene(instant, true);
    ShowSkipButton();
    HideMenuButton();
}

void ROOT_IngameMenu::StartGameplay(bool instant) {
    // Undoes the selection setting that the cutscene starts made on the skip button.
    SetSkipButtonRequiresSelection(true);
    HideSkipButton();
    HideMenuButton();
    if (Mechanics::IIngameMenu* mode = ModeMenu()) mode->StartGameplay(instant);
}

void ROOT_IngameMenu::StartMysteryLocation(bool instant) {
    if (Mechanics::IIngameMenu* mode = ModeMenu()) mode->StartMysteryLocation(instant);
    // Shown after the mode's menu has run, so both buttons end up visible whatever it did to them.
    ShowSkipButton();
    ShowMenuButton();
}

// --- HUD layout ---

void ROOT_IngameMenu::SetVisibleHUD(bool value) {
    _currentVisibilityHUD = value;
    SetVisibleHUD();
}

void ROOT_IngameMenu::SetVisibleHUD() {
    if (Mechanics::IIngameMenu* mode = ModeMenu()) mode->SetVisibleHUD();
}

void ROOT_IngameMenu::ShowHudHorrizontalBottom(float /*size*/) {
    // Remembered even without a mode menu; ShowCurrentModeMenu picks the layout from it later.
    _hudVertical = false;
    if (Mechanics::IIngameMenu* mode = ModeMenu()) mode->ShowHudHorizontalBottom();
    SetVisibleHUD();
}

void ROOT_IngameMenu::ShowHudVerticalLeft(float /*size*/) {
    _hudVertical = true;
    if (Mechanics::IIngameMenu* mode = ModeMenu()) mode->ShowHudVerticalLeft();
    SetVisibleHUD();
}

// The size is kept even before Init: the mode's menu gets it when it is switched on.
void ROOT_IngameMenu::ResizeHUDs(float additionalWidth, float additionalHeight) {
    // For example, ResizeHUDs(40, 0) before Init only stores the two numbers and returns; the next
    // ShowCurrentModeMenu passes 40 and 0 to the mode's menu.
    _additionalWidth = additionalWidth;
    _additionalHeight = additionalHeight;
    if (!_initialized) return;
    if (Mechanics::IIngameMenu* mode = ModeMenu()) mode->ResizeHUDs(additionalWidth, additionalHeight);
}

void ROOT_IngameMenu::SetMenusUIOffsets(AspectRatioSettings* settings) {
    // In contrast to the HUD size, offsets that arrive before Init are dropped and not stored, so
    // the caller has to send them again afterwards.
    if (!_initialized) return;
    SetObjectivesUIOffset(ObjectivesOffset(settings));
    if (Mechanics::IIngameMenu* mode = ModeMenu()) mode->SetMenusUIOffsets(settings);
}

void ROOT_IngameMenu::SetMenusCutscenesOffsets(AspectRatioSettings* settings) {
    if (!_initialized) return;
    SetObjectivesCutsceneUIOffset(ObjectivesOffset(settings));
    if (Mechanics::IIngameMenu* mode = ModeMenu()) mode->SetMenusCutscenesOffsets(settings);
}

void ROOT_IngameMenu::SetObjectivesUIOffset(engine::Vector2 offset) {
    if (Mechanics::IIngameMenu* mode = ModeMenu()) mode->SetObjectivesUIOffset(offset);
}

void ROOT_IngameMenu::SetObjectivesCutsceneUIOffset(engine::Vector2 offset) {
    if (Mechanics::IIngameMenu* mode = ModeMenu()) mode->SetObjectivesCutsceneUIOffset(offset);
}

// --- Minigames ---

void ROOT_IngameMenu::OnStoryMinigameStart(ROOT_Minigame* /*minigame*/) {
    const ROOT_UIManager* ui = Managers::UIManager();
    engine::GameObject* onTop = ui ? ui->OnTopCanvas() : nullptr;
    // Moves the button only if both it and the top canvas exist; ResetMenuUI takes it back to the
    // parent recorded in start.
    if (engine::GameObject* button = menuButton.get(); button && onTop) button->setParent(onTop);
}

void ROOT_IngameMenu::OnMinigamePlayFinish(ROOT_Minigame* /*minigame*/) { ResetMenuUI(); }

void ROOT_IngameMenu::ResetMenuUI() {
    // Empty until start has recorded it, in which case the button stays where it is.
    engine::GameObject* parent = _menuButtonDefaultParent.get();
    if (engine::GameObject* button = menuButton.get(); button && parent) button->setParent(parent);
}

// Not the event listener: that is OnMinigamePlayFinish, which puts the menu button back. This one
// only tells the mode's menu.
void ROOT_IngameMenu::OnMinigameFinish() {
    if (Mechanics::IIngameMenu* mode = ModeMenu()) mode->OnMinigameFinish();
}

// --- Score and clock ---

void ROOT_IngameMenu::AddScore(uint32_t score) {
    const Mechanics::IIngameMenu* mode = ModeMenu();
    ROOT_HUD* hud = mode ? mode->currentHUD() : nullptr;
    auto* scoreHud = dynamic_cast<IScoreBasedHUD*>(hud);
    // A non-null scoreHud proves that hud is non-null too, so it can be used for the active check.
    // The score is not written to a HUD that is switched off, nor is it kept for later.
    if (scoreHud && hud->gameObject().activeSelf()) scoreHud->UpdateScoreLabel(score);
}

ROOT_Clock* ROOT_IngameMenu::HudClock() const {
    const IScoreBasedHUD* hud = CurrentHUD();
    return hud ? hud->Clock() : nullptr;
}

void ROOT_IngameMenu::StartClock() {
    if (ROOT_Clock* clock = HudClock()) clock->StartClock();
}

void ROOT_IngameMenu::StopClock() {
    if (ROOT_Clock* clock = HudClock()) clock->StopClock();
}

// --- Start-gameplay text ---

void ROOT_IngameMenu::ResetStartGameplayInfo() { SetShown(startGameplayInfo, false); }

engine::Routine ROOT_IngameMenu::ShowStartGameplayText(std::function<bool()> predicate) {
    // An empty predicate skips the wait, and the text is shown straight away.
    if (predicate) co_await engine::WaitUntil{std::move(predicate)};
    SetShown(startGameplayInfo, true);
    if (engine::Animator* animator = startGameplayAnimator.get()) animator->play("showStartGameplay", -1, 0);
}

// --- Gameplay text ---

void ROOT_IngameMenu::ResetGameplayTextInfo() {
    // Stopped before the check for the text object, so a fly still waiting cannot call its
    // callback after a newer request, even when there is no object to reset.
    stopRoutine(_gameplayTextFly);
    engine::GameObject* text = gameplayTextInfo.get();
    if (!text) return;
    // Running tweens have to end first, or they would go on overwriting the position and scale set
    // below. Both ways a text can end leave its scale at 0, and flying also moves it, so each is
    // restored here.
    engine::Tween::stopAll(*text);
    text->transform().setLocalPosition(_gameplayTextInfoBeginningPosition);
    text->transform().setLocalScale({1, 1, 1});
    text->setActive(true);
}

void ROOT_IngameMenu::ShowGameplayTextInfo(GameplayTextInfoData data) {
    // Kept in a field because the end handler runs later and takes no arguments; it reads the
    // callback type, target and callback from here.
    _gameplayTextInfoData = std::move(data);
    ResetGameplayTextInfo();
    if (SkinableText* label = GameplayTextInfoText.get()) {
        label->setText(_gameplayTextInfoData.Text);
        label->setFontSize(_gameplayTextInfoData.Size);
    }
    engine::Animator* animator = _animator.get();
    // Without its show animation nothing would end the text, and a turn waiting on it would never pass.
    if (!animator || !animator->hasState(0, GAMEPLAY_TEXT_SHOW_STATE)) {
        OnGameplayTextInfoAnimationEnds();
        return;
    }
    animator->play(GAMEPLAY_TEXT_SHOW_STATE, 0, 0);
}

// Reached when the show animation ends, or directly from ShowGameplayTextInfo when there is none
// to play.
void ROOT_IngameMenu::OnGameplayTextInfoAnimationEnds() {
    if (_gameplayTextInfoData.CallbackType == GameplayTextInfoCallback::Disappear) {
        GameplayTextInfoDisappear();
        return;
    }
    GameplayTextInfoFlyToTurnIndicator();
}

void ROOT_IngameMenu::GameplayTextInfoDisappear() {
    // Hidden by scale alone; the object stays active, and the next ResetGameplayTextInfo scales it
    // back to 1.
    if (engine::GameObject* text = gameplayTextInfo.get()) text->transform().setLocalScale({0, 0, 0});
    if (const std::function<void()>& callback = _gameplayTextInfoData.GameplayTextInfoAnimationEndCallback) callback();
}

void ROOT_IngameMenu::GameplayTextInfoFlyToTurnIndicator() {
    // Only one fly may be pending, since the field holds a single routine to stop.
    stopRoutine(_gameplayTextFly);
    _gameplayTextFly = startRoutine(FlyGameplayTextInfo(_gameplayTextInfoData.GameplayTextInfoAnimationEndCallback));
}

// The callback is the request's own: a text shown meanwhile stops this routine rather than lend it its own.
engine::Routine ROOT_IngameMenu::FlyGameplayTextInfo(std::function<void()> callback) {
    if (engine::GameObject* text = gameplayTextInfo.get()) {
        engine::Tween::move(*text, _gameplayTextInfoData.PositionToFly, GAMEPLAY_TEXT_FLY_TIME).setIgnoreTimeScale();
        engine::Tween::scale(*text, {0, 0, 0}, GAMEPLAY_TEXT_FLY_TIME).setIgnoreTimeScale();
    }
    // The callback waits for this delay and not for the tweens, so it is also called when there is
    // no text object to move.
    co_await engine::WaitSeconds{GAMEPLAY_TEXT_CALLBACK_DELAY};
    if (callback) callback();
}

// --- Lifecycle ---

void ROOT_IngameMenu::start() {
    if (engine::GameObject* button = skipButton.get()) {
        // Added in start and not in Init, which runs at every enable and would add one more
        // listener each time.
        if (auto* click = button->getComponent<engine::Button>()) click->onClick.addListener([this] { OnSkipClick(); });
    }
    if (engine::GameObject* button = menuButton.get()) {
        if (auto* click = button->getComponent<engine::Button>()) click->onClick.addListener(OpenSettings);
        // Recorded before the minigame subscriptions below, so it is the button's own parent and
        // not the top canvas.
        _menuButtonDefaultParent = button->parent();
    }
    if (ROOT_EventManager* events = Managers::EventManager()) {
        _minigameFinished = events->MinigameFinished.subscribe(this, &ROOT_IngameMenu::OnMinigamePlayFinish);
        _minigameStarted = events->MinigameStarted.subscribe(
            [this](ROOT_Minigame* minigame) { OnStoryMinigameStart(minigame); });
    }
    _animator = getComponent<engine::Animator>();
    if (engine::GameObject* text = gameplayTextInfo.get()) {
        text->setActive(false);
        // Taken before any fly can move the text; it is a local position, whereas the fly target
        // is a world position.
        _gameplayTextInfoBeginningPosition = text->transform().localPosition();
    }
    ConnectModeMenus();
    ShowCurrentModeMenu();
}

void ROOT_IngameMenu::Init() {
    // Init runs at every enable, so a HUD hidden by a cutscene counts as visible again when the
    // menu returns.
    _currentVisibilityHUD = true;
    Menu::Init();
    const ROOT_UIManager* ui = Managers::UIManager();
    // A summary left open is closed before the menu is used again.
    if (ROOT_Popup* summary = ui ? ui->SummaryPopup() : nullptr; summary && summary->IsOpen()) summary->Close(true);
    for (const engine::Ptr<engine::GameObject>& object : objectsToActivateOnSwitch) SetShown(object, false);
    if (!ingameBriefing) ROOT_DebugManager::Error("IngameBriefing not connected in ROOT_IngameMenu");
    // Opens ResizeHUDs and the offset setters to the mode's menu. Disable leaves it set, so after
    // the first Init they also reach that menu while this one is disabled.
    _initialized = true;
}

void ROOT_IngameMenu::Enable() {
    Menu::Enable();
    // Shown before its first frame, it connects its mode menus now so that the current one is known.
    ConnectModeMenus();
    startRoutine(SwitchToCurrentModeMenu());
}

engine::Routine ROOT_IngameMenu::SwitchToCurrentModeMenu() {
    // Switching earlier could lay out a mode menu whose own Init has not run yet.
    co_await engine::WaitUntil{[this] { return ActiveModeMenusInitialized(); }};
    ShowCurrentModeMenu();
}

bool ROOT_IngameMenu::ActiveModeMenusInitialized() const {
    for (const IModeIngameMenu* menu : ModeMenus()) {
        const auto* component = dynamic_cast<const engine::Component*>(menu);
        // Inactive menus are not waited for, so one that is switched off cannot hold up the
        // switch. With no mode menus at all the answer is true.
        if (component && component->gameObject().activeInHierarchy() && !menu->Initialized()) return false;
    }
    return true;
}

std::vector<IModeIngameMenu*> ROOT_IngameMenu::ModeMenus() const {
    // Includes inactive children: menus switched off by an earlier Toggle(false) must still be
    // found to be connected and switched on again.
    return getComponentsInChildren<IModeIngameMenu>(true);
}

void ROOT_IngameMenu::ConnectModeMenus() {
    for (IModeIngameMenu* menu : ModeMenus()) menu->Connect();
}

void ROOT_IngameMenu::ShowCurrentModeMenu() {
    Mechanics::IIngameMenu* current = ModeMenu();
    for (IModeIngameMenu* menu : ModeMenus()) {
        auto* modeMenu = dynamic_cast<Mechanics::IIngameMenu*>(menu);
        // The others go off before the current one comes on, so two modes are not shown together.
        // With no current menu, all of them stay off.
        if (modeMenu && modeMenu != current) modeMenu->Toggle(false);
    }
    if (!current) return;
    current->Toggle(true);
    // From here the new menu gets the state kept in this class, as it may have missed calls made
    // while another mode was current.
    if (_hudVertical) {
        current->ShowHudVerticalLeft();
    } else {
        current->ShowHudHorizontalBottom();
    }
    current->ResizeHUDs(_additionalWidth, _additionalHeight);
    current->SetVisibleHUD();
}

void ROOT_IngameMenu::Disable(std::function<void()> onFinish) {
    HideSkipButton();
    Menu::Disable(std::move(onFinish));
    // Menu::awake can disable the menu before its first Init, and then there is no moved button to
    // put back.
    if (!_initialized) return;
    const ROOT_UIManager* ui = Managers::UIManager();
    // Goes through the UI manager's gameplay menu, which need not be this object.
    if (ROOT_IngameMenu* menu = ui ? ui->GameplayMenu() : nullptr) menu->ResetMenuUI();
}

}  // namespace Root
