/*
 * Opens and closes a popup by switching its canvas and triggering its animator, and keeps the UI
 * manager, the event manager and the level's pause in step. Open and Close only start an
 * animation; its end comes back through methods that the clips call by name, and OnAnimationFinish
 * is what clears the open flag and hides the popup. Hiding disables the canvas, not the game
 * object.
 */
#include "game/ui/popups/ROOT_Popup.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/methods.h"
#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/ui/manager/ROOT_UIManager.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_Popup, Root::InputView)
// The popups' animation clips call these by name.
ENGINE_METHOD(ROOT_Popup, OnAnimationFinish)
ENGINE_METHOD(ROOT_Popup, OnOpenAnimationFinish)
ENGINE_METHOD(ROOT_Popup, OnPopupClosed)
ENGINE_METHOD(ROOT_Popup, OnPopupShow)

namespace {

// The trigger identifiers, hashed once for the class.
const int ResetTriggerHash = engine::Animator::stringToHash(ROOT_Popup::RESET_TRIGGER);
const int InStateTriggerHash = engine::Animator::stringToHash(ROOT_Popup::IN_STATE_TRIGGER);
const int OutStateTriggerHash = engine::Animator::stringToHash(ROOT_Popup::OUT_STATE_TRIGGER);

}  // namespace

void ROOT_Popup::fields(engine::Fields& f) {
    InputView::fields(f);
    f("showPopupDim", showPopupDim)("pauseGame", pauseGame)("blockGameplayControl", blockGameplayControl)(
        "playGenericPopupSound", playGenericPopupSound)("isDebug", isDebug)("closeButtons", closeButtons)(
        "returnButton", returnButton)("header", header)("systemMessageText", systemMessageText)(
        "objectsToActivateOnSwitch", objectsToActivateOnSwitch);
}

bool ROOT_Popup::Visible() const { return _canvas && _canvas->enabled(); }

// A popup that wakes after the UI manager has been initialised runs its own Init here and is
// listed for clearing before a load; an earlier one is only added. The flag is set last and makes
// a second call do nothing.
void ROOT_Popup::awake() {
    if (_initialized) return;
    FetchComponents();
    Hide();
    ROOT_UIManager* ui = Managers::UIManager();
    if (ui && ui->Initialized()) {
        Init();
        ui->AddPopupToClearBeforeLoad(this);
    }
    if (ui) ui->AddPopup(this);
    _initialized = true;
}

void ROOT_Popup::FetchComponents() {
    _animationStateMachine = getComponent<engine::Animator>();
    _canvas = getComponent<engine::Canvas>();
    if (engine::Canvas* canvas = _canvas.get()) canvas->setEnabled(false);
}

void ROOT_Popup::start() { InitCloseButtons(); }

void ROOT_Popup::onDestroy() {
    if (ROOT_UIManager* ui = Managers::UIManager()) ui->RemovePopup(this);
}

void ROOT_Popup::Init() {
    InputView::Init();
    _isOpen = false;
    if (engine::Animator* animator = _animationStateMachine.get()) {
        if (Visible()) {
            animator->rebind();
            animator->setTrigger(ResetTriggerHash);
        }
        animator->setEnabled(false);
    }
    Hide();
    SetSystemMessage("");
    ToggleSwitchObjects();
}

void ROOT_Popup::Open() {
    // Every opening starts from closed, so a reopened popup restarts its opening.
    Close(true);
    // Close(true) passes through Hide, so OnPopupHide is raised at an opening too, even the first.
    if (!_isOpen) {
        _isOpen = true;
        Show();
        if (engine::Animator* animator = _animationStateMachine.get()) {
            // Init and OnPopupClosed switch the animator off, so it is switched on before it gets
            // a trigger; rebinding first drops the state the last closing left.
            animator->setEnabled(true);
            animator->rebind();
            animator->setTrigger(InStateTriggerHash);
        }
    }
    // The argument means unpause, so false pauses the level.
    if (pauseGame) PauseCurrentLevel(false);
    ROOT_UIManager* ui = Managers::UIManager();
    if (!ui) return;
    ui->RegisterPopupOpen(this);
    if (showPopupDim) ui->ShowPopupDim();
}

// Only starts the closing: the open flag and the canvas stay as they are until the clip calls
// OnAnimationFinish.
void ROOT_Popup::Close() {
    if (_isOpen) {
        if (engine::Animator* animator = _animationStateMachine.get()) animator->setTrigger(OutStateTriggerHash);
    }
    ROOT_UIManager* ui = Managers::UIManager();
    // With two pausing popups open, closing the first leaves the level paused and closing the
    // second resumes it. Without a UI manager there is nothing to ask, and the level resumes at
    // once.
    if (pauseGame && !(ui && ui->IsAnyPopupPausingApartFrom(this))) PauseCurrentLevel(true);
    if (ui) {
        ui->RegisterPopupClose(this);
        ui->UpdatePopupDim();
    }
    OnClose();
}

// The instant form skips more than the animation: it does not resume the level, tell the UI
// manager or call OnClose. Open uses it to reset the popup without those effects.
void ROOT_Popup::Close(bool instant) {
    if (instant) {
        OnAnimationFinish();
        return;
    }
    Close();
}

void ROOT_Popup::Return() {
    Close();
    ReturnToPreviousView();
}

void ROOT_Popup::OnAnimationFinish() {
    _isOpen = false;
    Hide();
}

void ROOT_Popup::OnOpenAnimationFinish() {
    if (ROOT_EventManager* events = Managers::EventManager()) events->OnPopupShow(this);
}

void ROOT_Popup::OnPopupClosed() {
    if (engine::Animator* animator = _animationStateMachine.get()) animator->setEnabled(false);
}

void ROOT_Popup::OnClose() {
    if (ROOT_UIManager* ui = Managers::UIManager()) ui->RefreshOpenedPopups();
}

void ROOT_Popup::OnViewReturn() {
    if (ROOT_UIManager* ui = Managers::UIManager()) ui->UpdatePopupDim();
}

bool ROOT_Popup::TryHandlingEscape() {
    Close();
    return true;
}

void ROOT_Popup::SetOnTop() {
    ROOT_UIManager* ui = Managers::UIManager();
    if (!ui || ui->OpenedPopupsCount() == 0) return;
    const int top = ui->MaxOpenedPopupIndex();
    // With a highest opened index of 7, a popup at 3 moves to 7, while one at 7 or above stays
    // where it is.
    if (top <= 0 || gameObject().siblingIndex() >= top) return;
    gameObject().setSiblingIndex(top);
    LogPlacement();
}

void ROOT_Popup::LogPlacement() const {
    const ROOT_UIManager* ui = Managers::UIManager();
    if (!ui) return;
    const engine::GameObject* dim = ui->PopupDim();
    ui->LocalLog("ROOT_Popup popup " + name() + " moved at " + std::to_string(gameObject().siblingIndex()) +
                 "; popupDim at " + std::to_string(dim ? dim->siblingIndex() : -1));
}

void ROOT_Popup::Show() {
    if (engine::Canvas* canvas = _canvas.get()) canvas->setEnabled(true);
}

void ROOT_Popup::Hide() {
    // Hide can run before awake has finished, hence the late fetch. The event below is raised
    // whether or not the popup was showing.
    if (!_initialized) FetchComponents();
    if (ROOT_EventManager* events = Managers::EventManager()) events->OnPopupHide(this);
    if (engine::Canvas* canvas = _canvas.get()) canvas->setEnabled(false);
}

void ROOT_Popup::SetSystemMessage(const std::string& text) {
    if (engine::Text* label = systemMessageText.get()) label->setText(text);
}

// Switches the objects off and never on, so a repeated call changes nothing.
void ROOT_Popup::ToggleSwitchObjects() {
    for (const engine::Ptr<engine::GameObject>& object : objectsToActivateOnSwitch) {
        if (object) object->setActive(false);
    }
}

void ROOT_Popup::InitCloseButtons() {
    for (const engine::Ptr<engine::Button>& button : closeButtons) {
        // A pointer to a virtual method calls the override, so a click runs the subclass's Close
        // where there is one.
        if (button) button->onClick.addListener<ROOT_Popup>(this, &ROOT_Popup::Close);
    }
    if (engine::Button* button = returnButton.get()) button->onClick.addListener<ROOT_Popup>(this, &ROOT_Popup::Return);
}

void ROOT_Popup::PauseCurrentLevel(bool unpause) {
    Mechanics::MechanicsModel* model = Mechanics::MechanicsConnector::CurrentMechanicsModel();
    // Without a current mechanics model or its level manager there is nothing to pause, and the
    // call does nothing.
    Mechanics::ILevelManager* levelManager = model ? model->LevelManager() : nullptr;
    if (levelManager) levelManager->PauseGame(unpause);
}

}  // namespace Root
