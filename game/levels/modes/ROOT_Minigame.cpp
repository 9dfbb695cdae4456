/*
 * Drives a minigame run from launch to result, together with the popup that shows it. Init stores
 * the launch parameters, wires the popup's buttons and hands the run to the level manager; OnStart
 * opens the popup, OnUpdate drains the time slider, and the endings meet in OnMinigameFinish,
 * which settles the result and calls the success or failure action. Drain and star display share
 * the slider value, starProgress, starsReached and progresIndex, so a restart resets them
 * together. Runs can nest: a parent sets OnFinish on its child and becomes current again when the
 * child's Finish calls it.
 */
#include "game/levels/modes/ROOT_Minigame.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/input/input.h"
#include "engine/media/audio_clip.h"
#include "engine/media/audio_source.h"
#include "engine/media/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "game/content/ROOT_AudioManager.h"
#include "game/content/ROOT_CameraManager.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/guidance/ROOT_TutorialTriggerEventManager.h"
#include "game/levels/hud/ROOT_Objective.h"
#include "game/levels/modes/MinigameElement.h"
#include "game/levels/modes/ROOT_MinigameReward.h"
#include "game/ui/input/ROOT_InputManager.h"
#include "game/ui/manager/ITutorialBlockingEvent.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/menus/ROOT_IngameMenu.h"
#include "game/ui/popups/MinigamePopup.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_Minigame, Root::InputView)

namespace {

constexpr const char* STAR_LOST_LOG = "<color=yellow>STAR LOST</color>";

// The tutorials' minigame trigger filters on the minigame's object name.
[[maybe_unused]] const bool namedForTutorials = [] {
    ROOT_TutorialTriggerEventManager::MinigameStarted::NameOf = [](const ROOT_Minigame* minigame) {
        // A null minigame yields an empty name, so the trigger can ask without checking first.
        return minigame ? minigame->gameObject().name() : std::string();
    };
    return true;
}();

// Null when either the UI manager or its gameplay menu is absent, so callers test the result
// before using it.
ROOT_IngameMenu* IngameMenu() {
    ROOT_UIManager* ui = Managers::UIManager();
    return ui ? ui->GameplayMenu() : nullptr;
}

void ShowButtons(std::initializer_list<engine::Button*> buttons, bool show) {
    for (engine::Button* button : buttons) {
        if (button) button->gameObject().setActive(show);
    }
}

// The primary mouse button or the first touch was released this frame.
bool PrimaryPointerReleased() {
    if (engine::Input::getMouseButtonUp(0)) return true;
    // The count is tested first, so touch 0 is read only when there is one.
    return engine::Input::touchCount() > 0 && engine::Input::getTouch(0).phase == engine::TouchPhase::Ended;
}

}  // namespace

void ROOT_Minigame::fields(engine::Fields& f) {
    InputView::fields(f);
    f("LocalTimeScale", LocalTimeScale)("onRestart", onRestart)("onSuccess", onSuccess)("onSkip", onSkip);
    f("CurrentDifficulty", CurrentDifficulty)("star1Thresholds", star1Thresholds)(
        "star2Thresholds", star2Thresholds)("star3Thresholds", star3Thresholds);
    f("finishDelay", finishDelay)("closeOnClick", closeOnClick)("visibleBeforeStart", visibleBeforeStart)(
        "minigameWithoutPopup", minigameWithoutPopup)("_levelObject", _levelObject);
    // The clip is stored by name. No clip is written as an empty name, and reading an empty name
    // clears the clip instead of trying to load one.
    f.property(
        "onClickAudioClip", [this] { return onClickAudioClip ? onClickAudioClip->name() : std::string(); },
        [this](const std::string& clip) { onClickAudioClip = clip.empty() ? nullptr : engine::AudioClips::load(clip); });
    f("onClickEvent", onClickEvent)("_minigameTutorialData", _minigameTutorialData);
}

std::string ROOT_Minigame::Name() const { return simpleTypeName(); }

// The side objective's success is read once the objectives land beside the minigame base.
bool ROOT_Minigame::IsObjectiveSuccess() const { return currentSideObjective && currentSideObjective->Success(); }

// --- Run ---

void ROOT_Minigame::Init(const MinigameParameters& parameters) {
    ROOT_UIManager* ui = Managers::UIManager();
    // Null when there is no UI manager or the popup is of another type. Init still completes then;
    // OnStart reports the missing popup and ends the run, unless minigameWithoutPopup is set.
    Root::MinigamePopup* popup = ui ? dynamic_cast<Root::MinigamePopup*>(ui->MinigamePopup1024x768()) : nullptr;
    ROOT_CameraManager* cameras = Managers::CameraManager();
    UsedCamera = cameras && popup ? cameras->GetMinigamePopupCamera(popup->type) : nullptr;
    timelineEvent = parameters.te;
    Reward = parameters.minigameReward;
    _OnFinishFailAction = parameters.OnMinigameFinishFail;
    _OnFinishSuccessAction = parameters.OnMinigameFinishSuccess;
    GatherElements();
    InputView::Init();
    // Both result flags are cleared here because the same object can be launched repeatedly and
    // OnMinigameFinish only ever sets them. The finished flag is cleared later, in OnStart.
    _interrupted = false;
    _minigameSuccess = false;
    IsClosable = parameters.closable;
    ListenToClickSound();
    for (const engine::Ptr<MinigameElement>& element : minigameElements) {
        if (element) element->Init();
    }
    // Set on every run: a later run started by a timeline must not drain.
    basedOnTimeMinigame = false;
    if (!minigameWithoutPopup) PreparePopup(popup);
    if (ROOT_MinigameReward* reward = Reward.get()) reward->Init();
    text = parameters.txt;
    if (ROOT_InputManager* input = Managers::InputManager()) input->SetView(this);
    // Comes after the popup, reward and callbacks are in place: ROOT_Minigame::NestGameplay, for
    // one, calls OnStart on the nested run at once, and OnStart needs the popup that PreparePopup
    // stored.
    if (Mechanics::ILevelManager* levelManager = Mechanics::MechanicsConnector::CurrentLevelManager()) levelManager->NestGameplay(this);
}

void ROOT_Minigame::GatherElements() {
    // Rebuilt on each Init, so elements added or removed between runs are picked up and none is
    // listed twice.
    minigameElements.clear();
    for (MinigameElement* element : getComponentsInChildren<MinigameElement>(true)) minigameElements.emplace_back(element);
}

void ROOT_Minigame::PreparePopup(Root::MinigamePopup* popup) {
    MinigamePopup = popup;
    if (!popup) return;
    minigameSlider = popup->progressSlider;
    if (engine::Camera* camera = UsedCamera.get()) {
        // Centres the popup's camera on this minigame while keeping the camera's own depth. A
        // minigame at (40, -12, 0) and a camera at z -10 put the camera at (40, -12, -10).
        const engine::Vector3 own = transform().position();
        engine::Transform& cameraTransform = camera->transform();
        cameraTransform.setPosition({own.x, own.y, cameraTransform.position().z});
    }
    ROOT_MinigameReward* reward = Reward.get();
    // A run launched by a timeline does not drain its slider, even when its reward is based on
    // time; its star objects stay hidden as well.
    basedOnTimeMinigame = reward && reward->BasedOnTime() && !timelineEvent;
    popup->SetInitialStarsIcons();
    ToggleFrame(true);
    ToggleCloseButton(IsClosable);
    ToggleScoreObjects(basedOnTimeMinigame);
    popup->ToggleStars(reward && reward->ToggleStars());
    popup->ToggleSpecialCurrency(reward && reward->ToggleSpecialCurrency());
    ListenToPopupButtons(*popup);
    // The order matters: index 0 is the first star and index 2 the third. DrainSlider and
    // DisplayStar use the same numbering, and the marks are expected to rise with the index.
    starProgress = {popup->star1Progress, popup->star2Progress, popup->star3Progress};
    // The third star has the highest mark, so it is the first to lock as the slider falls.
    progresIndex = 2;
    if (engine::Slider* slider = minigameSlider.get()) slider->setValue(1);
    // Read back from the slider, so the first drain segment is measured from the value the slider
    // really holds; without a slider it is 1.
    initVal = minigameSlider ? minigameSlider->value() : 1;
    previousSliderValue = initVal;
    // The finish of an earlier time-based run leaves the slider stopped, so a new run has to
    // release it.
    sliderStop = false;
}

void ROOT_Minigame::OnStart() {
    // Cleared before anything can fail: the missing-popup branch below calls OnMinigameFinish,
    // which returns at once while finished is still true.
    finished = false;
    IsActive = true;
    starsReached = 3;
    gameObject().setActive(true);
    if (!minigameWithoutPopup) {
        Root::MinigamePopup* popup = MinigamePopup.get();
        if (!popup) {
            ROOT_DebugManager::ErrorPrompt("Could not find chosen popup for minigame: " + name());
            OnMinigameFinish(false);
            return;
        }
        popup->Open(
            [self = engine::Ptr<ROOT_Minigame>(this)] {
                // The popup's callback passes no element, so overrides of OnButtonUp must accept
                // null.
                if (self) self->OnButtonUp(nullptr);
            },
            &_minigameTutorialData);
    }
    // The pads, play and restart buttons all start hidden. A minigame that uses them has to show
    // them after this base OnStart has run, or they are hidden again.
    TogglePads(false);
    ToggleRotationPads(false);
    TogglePlayPad(false);
    ToggleRestartPad(false);
    if (Root::MinigamePopup* popup = MinigamePopup.get()) popup->ToggleSpecialCurrency(false);
    ROOT_IngameMenu* menu = IngameMenu();
    if (menu) {
        menu->HideSkipButton();
        menu->OnMinigameStart(this);
    }
    if (ROOT_EventManager* events = Managers::EventManager()) events->OnMinigameStart(this);
}

void ROOT_Minigame::OnMinigameFinish(bool interrupted) {
    // Set first: the timeline event and the callbacks below may finish the run again.
    if (finished) return;
    finished = true;
    StopListeningToClickSound();
    // Only ever raises the flag, so an earlier SetAsInterrupted still counts when the run ends
    // with interrupted false.
    if (interrupted) _interrupted = true;
    gameObject().setActive(false);
    if (ITutorialBlockingEvent* event = timelineEvent.get()) {
        // OnStart hid the skip button; a timeline run gets it back here, once its event has
        // finished.
        event->Finish();
        if (ROOT_IngameMenu* menu = IngameMenu()) menu->ShowSkipButton();
    }
    for (const engine::Ptr<MinigameElement>& element : minigameElements) {
        if (element) element->OnClose();
    }
    if (!minigameWithoutPopup) {
        if (Root::MinigamePopup* popup = MinigamePopup.get()) popup->CloseWithoutCallback();
        ROOT_MinigameReward* reward = Reward.get();
        if (reward && reward->BasedOnTime()) {
            // Stops further draining before the stars are turned into a score.
            StopSlider();
            // The product is cut to a whole number: 3 stars at 12.5 each make 37.5 and give a
            // score of 37. For a reward that is not resource based the score is left as the
            // minigame set it.
            if (reward->IsResourceBased()) score = static_cast<uint32_t>(static_cast<float>(starsReached) * _scorePerStar);
            // A time-based run succeeds with any score above zero unless it was interrupted. Other
            // kinds must set _minigameSuccess themselves before finishing, or the failure action
            // runs.
            if (score != 0 && !_interrupted) _minigameSuccess = true;
        }
        CloseAllPopupParts();
        StopListeningToPopupButtons();
    }
    // Runs before the outcome action, so for a nested run the parent is the current gameplay again
    // by the time that action is called.
    Finish("", interrupted);
    // Taken as a copy, because an action that launches this minigame again makes Init overwrite
    // both members while the action is still running.
    const std::function<void()> outcome = _minigameSuccess ? _OnFinishSuccessAction : _OnFinishFailAction;
    if (outcome) outcome();
    if (ROOT_EventManager* events = Managers::EventManager()) events->OnMinigameFinish(this);
    if (ROOT_IngameMenu* menu = IngameMenu()) menu->OnMinigameFinish();
    ReturnToPreviousView();
}

void ROOT_Minigame::CloseAllPopupParts() {
    ToggleCloseButton(false);
    TogglePlayPad(false);
    TogglePads(false);
    ToggleRotationPads(false);
    ToggleScoreObjects(false);
    ToggleRestartPad(false);
    ToggleFrame(false);
}

void ROOT_Minigame::OnCloseMiniGameByX() { OnMinigameFinish(true); }

engine::Routine ROOT_Minigame::AutoPlayToFinish() {
    // Waiting one frame lets the caller complete its own work before the finish deactivates this
    // object.
    co_await engine::NextFrame{};
    OnMinigameFinish(false);
}

void ROOT_Minigame::ShowMinigameResultAndFinish() { startRoutine(AutoPlayToFinish()); }

engine::Routine ROOT_Minigame::OnMinigameFinishWithDelay() {
    // Must come before the wait: otherwise the slider would go on draining during finishDelay and
    // could cost stars that were already won.
    StopSlider();
    onSuccess.invoke();
    co_await engine::WaitSeconds{finishDelay};
    OnMinigameFinish(false);
}

engine::Routine ROOT_Minigame::OnMinigameRestart() {
    onRestart.invoke();
    if (engine::Slider* slider = minigameSlider.get()) slider->setValue(1);
    _minigameSuccess = false;
    // A restarted run has all its stars again; the marks lock anew.
    starsReached = 3;
    progresIndex = 2;
    // Together with starsReached and progresIndex this puts the drain back at its first segment.
    // With progresIndex left at -1, no star would be shown as locked in the repeated run.
    previousSliderValue = initVal;
    RefreshStars();
    co_return;
}

engine::Routine ROOT_Minigame::OnMinigameSkip() {
    onSkip.invoke();
    OnMinigameFinish(false);
    // OnStart hid the button, and OnMinigameFinish brings it back only for timeline runs, so a
    // skip shows it in either case.
    if (ROOT_IngameMenu* menu = IngameMenu()) menu->ShowSkipButton();
    co_return;
}

void ROOT_Minigame::OnUpdate(float /*deltaTime*/) {
    // Checked before the drain, so on the frame of a closing click the slider does not move any
    // more.
    if (closeOnClick && PrimaryPointerReleased()) {
        OnCloseMiniGameByX();
        return;
    }
    ROOT_MinigameReward* reward = Reward.get();
    // Both conditions are needed: the reward tells whether stars depend on time, while
    // basedOnTimeMinigame also rules out timeline runs and runs without a popup.
    if (reward && reward->BasedOnTime() && basedOnTimeMinigame && !sliderStop) DrainSlider();
}

// Only sets a flag, which the base OnUpdate does not read. StopSlider is what halts the drain.
void ROOT_Minigame::Pause() { IsPaused = true; }
void ROOT_Minigame::Resume() { IsPaused = false; }

// --- Time-star slider ---

bool ROOT_Minigame::StarTimesDrainable() const {
    // The times must fall from the first star to the third. The defaults 1, 2 and 3 fail this
    // test, so a time-based run needs its own values, such as 50, 30 and 20, before its slider
    // moves.
    return star1Thresholds > star2Thresholds && star2Thresholds > star3Thresholds && star3Thresholds > 0 &&
           starProgress.size() == 3;
}

void ROOT_Minigame::DrainSlider() {
    engine::Slider* slider = minigameSlider.get();
    // Bad star times were reported by the reward; the slider stays full rather than dividing by them.
    if (!slider || !StarTimesDrainable()) return;
    const float p1 = starProgress[0];
    const float p2 = starProgress[1];
    const float p3 = starProgress[2];
    const float value = slider->value();
    // Each segment gets its own speed so that the slider meets each mark at that star's time. With
    // marks p2 0.3 and p3 0.6, times 50, 30 and 20 and a start at 1, the drain is 0.4 / 20 = 0.02
    // a second, then 0.3 / 10 = 0.03, then 0.3 / 20 = 0.015, reaching zero after 50 seconds. When
    // no case matches, as below the first mark, the last speed stays in force.
    if (value > p3 && starsReached == 3) {
        timeSlice = (initVal - p3) / static_cast<float>(star3Thresholds);
    } else if (value > p2 && starsReached == 2) {
        timeSlice = (p3 - p2) / static_cast<float>(star2Thresholds - star3Thresholds);
    } else if (value > p1 && starsReached == 1) {
        timeSlice = p2 / static_cast<float>(star1Thresholds - star2Thresholds);
    }
    // The engine's scaled frame time: a popup holding time holds the slider too.
    slider->setValue(value - timeSlice * static_cast<float>(engine::Time::deltaTime()));
    const float current = slider->value();
    if (current <= 0) OnMinigameFinish(false);
    CheckSliderValueForStar(current);
    // Compares with the value at the end of the previous step, so a cut made by
    // DecreaseProgressBar in between also counts as crossing a mark.
    LoseCrossedStars(previousSliderValue, current);
    previousSliderValue = current;
}

void ROOT_Minigame::LoseCrossedStars(float previous, float current) {
    // Highest mark first; one star per mark crossed, however long the frame.
    for (auto mark = starProgress.rbegin(); mark != starProgress.rend(); ++mark) {
        // A star is lost only below its mark, not on it. With marks 0.3, 0.6 and 0.8, a fall from
        // 0.9 to 0.5 crosses two marks and takes starsReached from 3 to 1. The zero test keeps the
        // unsigned count from wrapping.
        if (!(previous >= *mark && current < *mark) || starsReached == 0) continue;
        --starsReached;
        ROOT_DebugManager::Info(STAR_LOST_LOG);
    }
}

void ROOT_Minigame::CheckSliderValueForStar(float sliderValue) {
    // A loop, because one step may pass several marks. With marks 0.3, 0.6 and 0.8 and a value of
    // 0.5, indices 2 and 1 are locked and progresIndex stops at 0. The index only moves down, so
    // no star is locked twice in a run.
    while (progresIndex >= 0 && progresIndex < static_cast<int>(starProgress.size()) &&
           sliderValue <= starProgress[static_cast<size_t>(progresIndex)]) {
        DisplayStar(progresIndex, false);
        --progresIndex;
    }
}

void ROOT_Minigame::DisplayStar(int starNumber, bool show) {
    if (starNumber < 0 || starNumber > 2) return;
    Root::MinigamePopup* popup = MinigamePopup.get();
    const std::array<engine::Ptr<engine::RawImage>, 3> images =
        popup ? std::array{popup->star1Image, popup->star2Image, popup->star3Image}
              : std::array<engine::Ptr<engine::RawImage>, 3>{};
    const std::array<engine::Ptr<engine::Animator>, 3> animators =
        popup ? std::array{popup->star1Animator, popup->star2Animator, popup->star3Animator}
              : std::array<engine::Ptr<engine::Animator>, 3>{};
    const size_t index = static_cast<size_t>(starNumber);
    engine::RawImage* image = images[index].get();
    engine::Animator* animator = animators[index].get();
    // The reward is asked even without a popup. When it reports a replacement, its animator is
    // used in place of the popup's, and a null one means no animation is triggered.
    if (ROOT_MinigameReward* reward = Reward.get()) {
        engine::Animator* own = nullptr;
        const bool replaced = starNumber == 0   ? reward->PrepareStar1(popup, image, own)
                              : starNumber == 1 ? reward->PrepareStar2(popup, image, own)
                                                : reward->PrepareStar3(popup, image, own);
        if (replaced) animator = own;
    }
    if (!image || !animator) return;
    animator->setTrigger(show ? Root::MinigamePopup::MINIGAME_ANIMATION_UNLOCK_STATE_TRIGGER
                              : Root::MinigamePopup::MINIGAME_ANIMATION_LOCK_STATE_TRIGGER);
}

void ROOT_Minigame::RefreshStars() {
    for (int star = 0; star < 3; ++star) DisplayStar(star, true);
}

// Nothing is checked here; StarTimesDrainable judges the values when the slider is drained. Times
// of 60, 40 and 20 mean the third star goes after 20 seconds and the first after 60.
void ROOT_Minigame::SetMinigameTimeTresholds(int st1Treshold, int st2Treshold, int st3Treshold) {
    star1Thresholds = st1Treshold;
    star2Thresholds = st2Treshold;
    star3Thresholds = st3Treshold;
}

int ROOT_Minigame::GetThresholdByIndex(int index) const {
    switch (index) {
        case 0: return star1Thresholds;
        case 1: return star2Thresholds;
        case 2: return star3Thresholds;
        default: return 0;
    }
}

float ROOT_Minigame::GetGameplayEndDelay() const { return finishDelay; }

// --- Popup parts ---

void ROOT_Minigame::ToggleFrame(bool show) {
    Root::MinigamePopup* popup = MinigamePopup.get();
    if (!popup) return;
    for (const engine::Ptr<engine::Image>& frame : popup->frameObjects) {
        // Switches only the image; the active state of the frame's object is left alone.
        if (frame) frame->setEnabled(show);
    }
}

void ROOT_Minigame::ToggleCloseButton(bool show) {
    Root::MinigamePopup* popup = MinigamePopup.get();
    if (!popup) return;
    for (const engine::Ptr<engine::Button>& button : popup->closeButtons) ShowButtons({button.get()}, show);
}

void ROOT_Minigame::ToggleScoreObjects(bool show) {
    Root::MinigamePopup* popup = MinigamePopup.get();
    if (!popup) return;
    for (const engine::Ptr<engine::GameObject>& object : popup->starsObjects) {
        if (object) object->setActive(show);
    }
}

void ROOT_Minigame::TogglePads(bool show) {
    if (Root::MinigamePopup* popup = MinigamePopup.get()) {
        ShowButtons({popup->upButton.get(), popup->downButton.get(), popup->leftButton.get(), popup->rightButton.get()},
                    show);
    }
}

void ROOT_Minigame::ToggleRotationPads(bool show) {
    if (Root::MinigamePopup* popup = MinigamePopup.get()) {
        ShowButtons({popup->rotateRightButton.get(), popup->rotateLeftButton.get()}, show);
    }
}

void ROOT_Minigame::TogglePlayPad(bool show) {
    if (Root::MinigamePopup* popup = MinigamePopup.get()) ShowButtons({popup->PlayButton.get()}, show);
}

void ROOT_Minigame::ToggleRestartPad(bool show) {
    if (Root::MinigamePopup* popup = MinigamePopup.get()) ShowButtons({popup->RestartButton.get()}, show);
}

void ROOT_Minigame::DecreaseProgressBar(float value) {
    // Moves the slider only. Stars are taken and locked in the next drain step, so a run whose
    // slider is not draining loses none.
    if (engine::Slider* slider = minigameSlider.get()) slider->setValue(slider->value() - value);
}

// --- Popup listeners ---

void ROOT_Minigame::ListenToPopupButtons(Root::MinigamePopup& popup) {
    // Without this, a second Init before the run has finished would leave two listeners on each
    // button, and one press would act twice.
    StopListeningToPopupButtons();
    // The handlers are virtual methods, so a press reaches the override of the actual minigame
    // class.
    Listen(popup.upButton.get(), &ROOT_Minigame::OnUpMiniGame);
    Listen(popup.downButton.get(), &ROOT_Minigame::OnDownMiniGame);
    Listen(popup.leftButton.get(), &ROOT_Minigame::OnLeftMiniGame);
    Listen(popup.rightButton.get(), &ROOT_Minigame::OnRightMiniGame);
    Listen(popup.rotateRightButton.get(), &ROOT_Minigame::OnRightRotateMiniGame);
    Listen(popup.rotateLeftButton.get(), &ROOT_Minigame::OnLeftRotateMiniGame);
    Listen(popup.PlayButton.get(), &ROOT_Minigame::OnPlayButtonMinigame);
    // Restart is a routine, so it has to be started through startRoutine; a plain call would not
    // be enough to hand it to the engine.
    Listen(popup.RestartButton.get(), [](ROOT_Minigame& minigame) { minigame.startRoutine(minigame.OnMinigameRestart()); });
    for (const engine::Ptr<engine::Button>& button : popup.closeButtons) {
        Listen(button.get(), &ROOT_Minigame::OnCloseMiniGameByX);
    }
}

void ROOT_Minigame::Listen(engine::Button* button, std::function<void(ROOT_Minigame&)> handler) {
    if (!button) return;
    const engine::EventToken token =
        button->onClick.addListener([self = engine::Ptr<ROOT_Minigame>(this), handler = std::move(handler)] {
            if (self) handler(*self);
        });
    // Button and token are kept as a pair, since removing the listener takes both.
    _popupListeners.emplace_back(button, token);
}

void ROOT_Minigame::StopListeningToPopupButtons() {
    for (const auto& [button, token] : _popupListeners) {
        // A button may be gone before the minigame is, in which case there is nothing left to
        // remove.
        if (button) button->onClick.removeListener(token);
    }
    _popupListeners.clear();
}

void ROOT_Minigame::ListenToClickSound() {
    // Removes the listener of an earlier Init first, so one click does not play the sound twice.
    StopListeningToClickSound();
    if (!onClickAudioClip) return;
    // Capturing this directly is enough here, because the event is a member of the same object.
    _clickSoundToken = onClickEvent.addListener([this](engine::GameObject* target) { PlayClickSound(target); });
}

void ROOT_Minigame::StopListeningToClickSound() {
    onClickEvent.removeListener(_clickSoundToken);
    _clickSoundToken = {};
}

void ROOT_Minigame::onDestroy() {
    // The popup's buttons are not owned by this object, so its listeners have to be taken off them
    // explicitly.
    StopListeningToPopupButtons();
    InputView::onDestroy();
}

// --- Nesting ---

void ROOT_Minigame::NestGameplay(ROOT_Minigame* nested) {
    nestedGameplay = nested;
    if (!nested) return;
    // Set before OnStart, which can finish the nested run at once when its popup is missing; the
    // parent must already be reachable then.
    nested->OnFinish = [parent = engine::Ptr<ROOT_Minigame>(this)] {
        if (parent) parent->HandleNestedGameplayFinish();
    };
    nested->OnStart();
    if (Mechanics::ILevelManager* levelManager = Mechanics::MechanicsConnector::CurrentLevelManager()) levelManager->SetCurrentGameplay(nested);
}

void ROOT_Minigame::HandleNestedGameplayFinish() {
    // The hook runs while nestedGameplay still points to the finished run, so an override can read
    // its score and stars. The nested run's own success or failure action has not been called yet.
    OnFinishNestedGameplay();
    // The nested run keeps no way back to this one.
    if (ROOT_Minigame* nested = nestedGameplay.get()) nested->OnFinish = nullptr;
    if (Mechanics::ILevelManager* levelManager = Mechanics::MechanicsConnector::CurrentLevelManager()) levelManager->SetCurrentGameplay(this);
}

void ROOT_Minigame::Finish(const std::string& /*levelName*/, bool /*interrupted*/) {
    // Cleared before the handler runs, so a parent that looks at the nested run sees it as
    // inactive.
    IsActive = false;
    // A copy: the handler clears OnFinish while it runs.
    if (const std::function<void()> onFinish = OnFinish) onFinish();
}

// --- Sounds and logs ---

void ROOT_Minigame::PlayMinigameSound(MinigameSoundMarker marker) {
    if (ROOT_AudioManager* audio = Managers::AudioManager()) audio->PlaySound(marker, &gameObject());
}

void ROOT_Minigame::PlayMinigameSound(const engine::AudioSource& audioSource) {
    ROOT_AudioManager* audio = Managers::AudioManager();
    if (audio && audioSource.clip()) audio->PlaySound(audioSource.clip());
}

void ROOT_Minigame::PlayClickSound(engine::GameObject* /*targetObject*/) {
    ROOT_AudioManager* audio = Managers::AudioManager();
    if (audio && onClickAudioClip) audio->PlaySound(onClickAudioClip);
}

// The click sound is just one listener of this event, added by Init and removed at the finish;
// listeners set up elsewhere are called too.
void ROOT_Minigame::InvokeClick(engine::GameObject* targetObject) { onClickEvent.invoke(targetObject); }

// A minigame of class MinigameGears on an object named Gears1 gets the prefix
// "MinigameGears:Gears1 - ".
std::string ROOT_Minigame::LOGPrefix() const { return Name() + ":" + name() + " - "; }
void ROOT_Minigame::Log(const std::string& mess) const { ROOT_DebugManager::Info(LOGPrefix() + mess); }
void ROOT_Minigame::LogWarning(const std::string& mess) const { ROOT_DebugManager::Warn(LOGPrefix() + mess); }
void ROOT_Minigame::LogError(const std::string& mess) const { ROOT_DebugManager::Error(LOGPrefix() + mess); }

}  // namespace Root
