/*
 * Lets the active players' controllers act on their input once per frame, and keeps the
 * selections, frames, blockers and pointer tests that go with it. Init() collects the input
 * players and the mouse before it builds the first controller, and update() handles no input until
 * that is done. SetView() and ReturnToPreviousView() both end in OnSetView(), which hands
 * selections to the active players. A player id is a plain index shared by the controllers, the
 * player configurations, the hint sets and the views' remembered selections, so these lists must
 * keep the same order.
 */
#include "game/ui/input/ROOT_InputManager.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/input/controllers.h"
#include "engine/input/input.h"
#include "engine/media/camera.h"
#include "engine/media/screen.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_module.h"
#include "engine/ui/rect_transform.h"
#include "game/content/ROOT_CameraManager.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/ui/controls/InputField.h"
#include "game/ui/input/ControllerCursor.h"
#include "game/ui/input/ROOT_InputBlocker.h"
#include "game/ui/input/ROOT_PlayerUIController.h"
#include "game/ui/input/ReticleCursorInputModule.h"
#include "game/ui/manager/ITutorialBlockingEvent.h"
#include "game/ui/navigation/FlyingSelectionFrame.h"
#include "game/ui/navigation/InputView.h"
#include "game/ui/navigation/SelectableObject.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_InputManager, engine::Component)

ROOT_InputManager* Managers::InputManager() {
    return Managers::Lookup<ROOT_InputManager>();
}

namespace {

// Without a camera the result is the zero vector, which a caller cannot tell from a real hit on
// the world origin.
engine::Vector3 ScreenToWorld(const engine::Camera* camera, engine::Vector3 screen) {
    return camera ? camera->screenToWorldPoint(screen) : engine::Vector3{};
}

// The pointer over a UI element: the mouse, or the finger when one is given.
bool OverUi(const engine::Touch* touch = nullptr) {
    // Without a current event system nothing counts as being over the UI, so presses go through to
    // the game.
    const engine::EventSystem* eventSystem = engine::EventSystem::current();
    return eventSystem && eventSystem->isPointerOverGameObject(touch ? touch->fingerId : -1);
}

}  // namespace

// Both are defined here rather than in the header, because the header only forward-declares
// ROOT_PlayerUIController and destroying the unique_ptr lists needs the complete type.
ROOT_InputManager::ROOT_InputManager() = default;
ROOT_InputManager::~ROOT_InputManager() = default;

// Run-time state such as activeInputField, ControlAllowed and OperativeTutorialBlocker is left out
// of this list, so it keeps its defaults until code sets it.
void ROOT_InputManager::fields(engine::Fields& f) {
    f("transitionInputBlocker", transitionInputBlocker)("inputBlocker", inputBlocker)(
        "popupsInputBlocker", popupsInputBlocker)("buttonsAboveButtonBlockerParent", buttonsAboveButtonBlockerParent)(
        "controllerHintSets", controllerHintSets)("diagonalAxisZoneSize", diagonalAxisZoneSize)(
        "axisDeadZone", axisDeadZone)("standaloneInputModule", standaloneInputModule)("playerConfigs", playerConfigs)(
        "controllerCursor", controllerCursor)("reticleCursorInputModule", reticleCursorInputModule);
}

void ROOT_InputManager::Init() {
    // A second call must do nothing: it would rebuild the controllers and add Backspace to the
    // disabled keys again.
    if (_initialized) return;
    if (ROOT_InputBlocker* blocker = transitionInputBlocker.get()) blocker->Init();
    if (ROOT_InputBlocker* blocker = inputBlocker.get()) blocker->Init();
    _inputPlayers.clear();
    const int playerCount = std::min(engine::Controllers::playerCount(), engine::Controllers::maxPlayers);
    for (int id = 0; id < playerCount; ++id) {
        // Missing players are skipped, so the list has no null entries, but a position in it can
        // differ from the id the player was fetched with. With ids 0 and 2 present, id 2 lands at
        // index 1.
        if (engine::ControllerPlayer* player = engine::Controllers::player(id)) _inputPlayers.push_back(player);
    }
    const auto ownsMouse = [](const engine::ControllerPlayer* player) { return player->hasMouse(); };
    const auto mouseOwner = std::find_if(_inputPlayers.begin(), _inputPlayers.end(), ownsMouse);
    _mouse = mouseOwner != _inputPlayers.end() ? *mouseOwner : nullptr;
    // The system player is asked only when no listed player owns the mouse. If it has none either,
    // _mouse stays null and the controllers are given no mouse.
    if (!_mouse && engine::Controllers::systemPlayer().hasMouse()) _mouse = &engine::Controllers::systemPlayer();
    // Must come after the players and the mouse are known, since AddPlayerController() passes both
    // to the controller it creates.
    SetSinglePlayerInput();
    for (const ROOT_PlayerConfig& config : playerConfigs) {
        if (FlyingSelectionFrame* frame = config.selectionFrame.get()) frame->Init();
    }
    if (ControllerCursor* cursor = controllerCursor.get()) cursor->SetActive(false);
    InitDisabledDownButtons({engine::KeyCode::Backspace});
    _initialized = true;
}

void ROOT_InputManager::update() {
    // Controllers dropped since the last update are destroyed here, before any controller runs, so
    // none of them can still be on the call stack of the loop below. This happens even before
    // Init().
    _droppedControllers.clear();
    if (!_initialized) return;
    if (activeInputField && !activeInputField->isActiveAndEnabled()) activeInputField = nullptr;
    // The flag is used up by the frame it blocks, so one served press costs one frame of input,
    // however often it was set in between.
    if (_inputServedUI) {
        _inputServedUI = false;
        return;
    }
    // Counted anew before each step: a controller's input may change the view and with it the players.
    for (size_t index = 0; index < GetActiveControllers().size() && index < _controllers.size(); ++index) {
        _controllers[index]->HandleInput();
    }
}

// --- Players ---

std::unique_ptr<ROOT_PlayerUIController> ROOT_InputManager::CreatePlayerController() {
    return std::make_unique<ROOT_PlayerUIController>();
}

// Ownership moves to _droppedControllers instead of ending here, because a controller may trigger
// this from inside its own HandleInput() and must survive until that call returns.
void ROOT_InputManager::DropControllers() {
    for (auto& controller : _controllers) {
        // A dropped controller hears the event bus no more, though it lives to the next frame.
        controller->Clear();
        _droppedControllers.push_back(std::move(controller));
    }
    _controllers.clear();
}

void ROOT_InputManager::SetSinglePlayerInput() {
    DropControllers();
    AddPlayerController();
}

void ROOT_InputManager::SetMultiplayerInput() {
    DropControllers();
    // With no input players this leaves the list empty, whereas SetSinglePlayerInput() still
    // creates one controller, with a null player.
    for (size_t i = 0; i < _inputPlayers.size(); ++i) AddPlayerController();
}

void ROOT_InputManager::AddPlayerController() {
    // Taken before the push, so it is the new controller's own index, and also its player id and
    // its place among the input players.
    const size_t index = _controllers.size();
    _controllers.push_back(CreatePlayerController());
    // The reference stays good if the vector grows later, as the controller itself lives on the
    // heap.
    ROOT_PlayerUIController& controller = *_controllers.back();
    controller.Init(index < _inputPlayers.size() ? _inputPlayers[index] : nullptr, _mouse);
    controller.Activate();
    if (!ROOT_PlayerUIController::IsUseController()) SwitchFrame(static_cast<int>(index), false);
}

void ROOT_InputManager::ActivateAll() {
    for (const auto& controller : _controllers) controller->Activate();
}

void ROOT_InputManager::DeactivateAll() {
    for (const auto& controller : _controllers) controller->Deactivate();
}

void ROOT_InputManager::ActivatePlayer(int playerId) {
    if (ROOT_PlayerUIController* controller = ControllerAt(playerId)) controller->Activate();
}

// Turns an id into a controller with a range check, so the calls that take a player id ignore
// negative ids and ids beyond the current player count.
ROOT_PlayerUIController* ROOT_InputManager::ControllerAt(int playerId) const {
    if (playerId < 0 || playerId >= static_cast<int>(_controllers.size())) return nullptr;
    return _controllers[static_cast<size_t>(playerId)].get();
}

// The result is a separate list, so callers can loop over it while the controllers are being
// replaced. Its pointers last only until the next update(), which destroys dropped controllers;
// don't store them.
std::vector<ROOT_PlayerUIController*> ROOT_InputManager::CurrentPlayerControllers() const {
    std::vector<ROOT_PlayerUIController*> all;
    for (const auto& controller : _controllers) all.push_back(controller.get());
    return all;
}

std::vector<ROOT_PlayerUIController*> ROOT_InputManager::GetActiveControllers() const {
    std::vector<ROOT_PlayerUIController*> active;
    for (const auto& controller : _controllers) {
        if (controller->IsActive()) active.push_back(controller.get());
    }
    return active;
}

bool ROOT_InputManager::CheckIfOccupy(const SelectableObject* selectableObject) const {
    return std::any_of(_controllers.begin(), _controllers.end(), [&](const auto& controller) {
        // The null test matters: without it, a null argument would match any controller that has
        // nothing selected. Inactive controllers are asked too.
        return selectableObject && controller->CurSelectedObject() == selectableObject;
    });
}

void ROOT_InputManager::PassInput(MinigamePopup* popup) {
    for (const auto& controller : _controllers) controller->PassInput(popup);
}

void ROOT_InputManager::ReleaseInput() {
    for (const auto& controller : _controllers) controller->ReleaseInput();
}

// --- Views and selections ---

void ROOT_InputManager::SetView(InputView* view) {
    if (!view) {
        ROOT_DebugManager::ErrorPrompt("ROOT_InputManager::SetView: no view given; the current view stays.");
        return;
    }
    if (view == _currentView.get()) return;
    // Going back to the newest stacked view skips the push, the saving of selections and the
    // general deselect. The entry also stays on the stack, unlike in ReturnToPreviousView().
    if (!_viewStack.empty() && _viewStack.back().get() == view) {
        OnSetView(view);
        return;
    }
    InputView* leaving = _currentView.get();
    // The entry is pushed even when there was no current view, so the stack can hold empty
    // entries, and readers must check for null.
    _viewStack.emplace_back(leaving);
    if (leaving) {
        // Selections have to be saved before DeselectSelectedObjects() below clears them. Only
        // active players are saved.
        const std::vector<ROOT_PlayerUIController*> controllers = CurrentPlayerControllers();
        for (size_t index = 0; index < controllers.size(); ++index) {
            if (controllers[index]->IsActive()) {
                leaving->SaveLastSeenSelectableObject(static_cast<int>(index), controllers[index]->CurSelectedObject());
            }
        }
    }
    DeselectSelectedObjects();
    // The push comes first, so the stack briefly holds five. With A, B, C, D stacked and E
    // current, setting F pushes E, resets and removes A, and leaves B, C, D, E.
    if (_viewStack.size() > static_cast<size_t>(MaxStackedViews)) {
        if (InputView* oldest = _viewStack.front().get()) oldest->Reset();
        _viewStack.erase(_viewStack.begin());
    }
    OnSetView(view);
}

void ROOT_InputManager::ReturnToPreviousView() {
    InputView* previous = _viewStack.empty() ? nullptr : _viewStack.back().get();
    // An empty newest entry stops here as well, and it stays on the stack.
    if (!previous) return;
    OnSetView(previous);
    // Runs after the selections have been given out and before the pop, so during this call the
    // view is both current and still the newest stacked one.
    previous->OnViewReturn();
    _viewStack.pop_back();
}

// Expects a view that is not null; both callers check this first. Inactive players are skipped and
// keep whatever selection and frame state they had.
void ROOT_InputManager::OnSetView(InputView* view) {
    ROOT_DebugManager::Info("OnSetView " + view->name());
    _currentView = view;
    view->OnViewActivate();
    const std::vector<ROOT_PlayerUIController*> controllers = CurrentPlayerControllers();
    for (size_t index = 0; index < controllers.size(); ++index) {
        if (!controllers[index]->IsActive()) continue;
        const int playerId = static_cast<int>(index);
        // The remembered list may be shorter than the list of players, for instance after a change
        // from one player to several. Players beyond its end start on the view's start slot.
        SelectableObject* remembered =
            index < view->LastSelectableObjects().size() ? view->LastSelectableObjects()[index].get() : nullptr;
        SelectableObject* first = remembered ? remembered : view->StartSlot();
        if (first) SetSelectableObject(playerId, first);
        else DeselectSelectedObject(playerId);
    }
}

void ROOT_InputManager::SetSelectableObject(int playerId, SelectableObject* selectableObject) {
    SwitchFrame(playerId, true);
    if (ROOT_PlayerUIController* controller = ControllerAt(playerId)) controller->SetSelectableObject(selectableObject);
}

void ROOT_InputManager::SetSelectableObject(SelectableObject* selectableObject) {
    const std::vector<ROOT_PlayerUIController*> controllers = CurrentPlayerControllers();
    for (size_t index = 0; index < controllers.size(); ++index) {
        if (controllers[index]->IsActive()) SetSelectableObject(static_cast<int>(index), selectableObject);
    }
}

void ROOT_InputManager::DeselectSelectedObject(int playerId) {
    SwitchFrame(playerId, false);
    if (ROOT_PlayerUIController* controller = ControllerAt(playerId)) controller->ClearCurSelectedObject();
}

// Goes through all controllers, not just the active ones, so an inactive player's frame is
// switched off too.
void ROOT_InputManager::DeselectSelectedObjects() {
    for (size_t index = 0; index < _controllers.size(); ++index) DeselectSelectedObject(static_cast<int>(index));
}

// --- Frames, colours, hints ---

FlyingSelectionFrame* ROOT_InputManager::SelectionFrame(int playerId) const {
    if (playerId < 0 || playerId >= static_cast<int>(playerConfigs.size())) return nullptr;
    return playerConfigs[static_cast<size_t>(playerId)].selectionFrame.get();
}

engine::Color ROOT_InputManager::PlayerColor(int playerId) const {
    if (playerId < 0 || playerId >= static_cast<int>(playerConfigs.size())) return engine::Color::white();
    return playerConfigs[static_cast<size_t>(playerId)].color;
}

void ROOT_InputManager::SwitchFrame(int playerId, bool on) const {
    FlyingSelectionFrame* frame = SelectionFrame(playerId);
    if (!frame) return;
    if (on) frame->TurnFrameOn();
    else frame->TurnFrameOff();
}

// The pointer leads into the controllerHintSets vector, so it must not be kept across a change in
// that vector's size.
ControllerHintSet* ROOT_InputManager::HintSet(int playerId) {
    if (playerId < 0 || playerId >= static_cast<int>(controllerHintSets.size())) return nullptr;
    return &controllerHintSets[static_cast<size_t>(playerId)];
}

void ROOT_InputManager::HideAllHints() {
    for (ControllerHintSet& hints : controllerHintSets) hints.Hide();
}

void ROOT_InputManager::HideAllHintsForPlayer(int playerId) {
    if (ControllerHintSet* hints = HintSet(playerId)) hints->Hide();
}

// --- Blockers and the tutorial block ---

void ROOT_InputManager::StartTransition() {
    if (ROOT_InputBlocker* blocker = transitionInputBlocker.get()) blocker->StartBlocking();
}

void ROOT_InputManager::StopTransition() {
    if (ROOT_InputBlocker* blocker = transitionInputBlocker.get()) blocker->StopBlocking();
}

ROOT_InputBlocker* ROOT_InputManager::GeneralInputBlocker() {
    const ROOT_InputManager* input = Managers::InputManager();
    return input ? input->InputBlocker() : nullptr;
}

bool ROOT_InputManager::TransitionBlockActive() const {
    const ROOT_InputBlocker* blocker = transitionInputBlocker.get();
    return blocker && blocker->Blocking();
}

void ROOT_InputManager::SetTutorialBlocker(ITutorialBlockingEvent* tutorialEvent, engine::GameObject* tutorialObject) {
    _tutorialEvent = tutorialEvent;
    _tutorialObject = tutorialObject;
}

// Both outputs are written in either case. The result depends on the event alone: true can come
// with a null object, and an object without an event is reported as null.
bool ROOT_InputManager::TryGetTutorialBlockingEvent(ITutorialBlockingEvent*& tutorialEvent,
                                                    engine::GameObject*& tutorialObject) const {
    tutorialEvent = _tutorialEvent.get();
    tutorialObject = tutorialEvent ? _tutorialObject.get() : nullptr;
    return tutorialEvent != nullptr;
}

// Either source is enough, so clearing only the stored event leaves the block active while the
// flag is set.
bool ROOT_InputManager::TutorialBlockActive() const { return _tutorialBlock || _tutorialEvent; }

void ROOT_InputManager::ForceTutorialClick() {
    ITutorialBlockingEvent* tutorialEvent = _tutorialEvent.get();
    if (!tutorialEvent) return;
    // The object is read before ClearTutorialBlockers() empties the field. The clearing in turn
    // comes before Finish(), so an event that Finish() might store as its successor is not wiped.
    engine::GameObject* tutorialObject = _tutorialObject.get();
    ClearTutorialBlockers();
    tutorialEvent->Finish();
    ROOT_EventManager* events = Managers::EventManager();
    if (tutorialObject && events) events->OnTutorialClickForced(tutorialObject);
}

void ROOT_InputManager::ClearTutorialBlockers() {
    _tutorialEvent = nullptr;
    _tutorialObject = nullptr;
}

void ROOT_InputManager::ClearTutorialBlocking() {
    ClearTutorialBlockers();
    _tutorialBlock = false;
}

// --- Pointer queries ---

engine::Vector3 ROOT_InputManager::MousePosition() const {
    return ScreenToWorld(engine::Camera::main(), engine::Input::mousePosition());
}

engine::Vector3 ROOT_InputManager::MousePositionUI() const {
    const ROOT_CameraManager* cameras = Managers::CameraManager();
    return ScreenToWorld(cameras ? cameras->uiCamera.get() : nullptr, engine::Input::mousePosition());
}

bool ROOT_InputManager::IsControllerOverUi() const { return OverUi(); }

bool ROOT_InputManager::IsMouseInsideScreen() const {
    const engine::Vector3 mouse = engine::Input::mousePosition();
    return mouse.x >= 0 && mouse.x <= static_cast<float>(engine::Screen::width()) && mouse.y >= 0 &&
           mouse.y <= static_cast<float>(engine::Screen::height());
}

bool ROOT_InputManager::IsObjectInputValid(InputMode mode) const {
    const bool down = mode == InputMode::Down;
    // Modes other than Down and Up are not tied to a press or release, so the UI is not consulted
    // for them.
    if (mode != InputMode::Down && mode != InputMode::Up) return true;
    const bool mouseEdge = down ? engine::Input::getMouseButtonDown(0) : engine::Input::getMouseButtonUp(0);
    if (mouseEdge && OverUi()) return false;
    if (engine::Input::touchCount() == 0) return true;
    // Only the first touch is examined, and only in the phase that matches the mode. A finger that
    // has just ended over a button blocks Up, but as a touch it does not block Down.
    const engine::Touch touch = engine::Input::getTouch(0);
    const bool touchEdge = touch.phase == (down ? engine::TouchPhase::Began : engine::TouchPhase::Ended);
    return !(touchEdge && OverUi(&touch));
}

// --- Directions ---

AxisDirection ROOT_InputManager::GetAxisDirection(engine::Vector2 stick) const {
    const float length = stick.length();
    // Besides ignoring small movements, this keeps a zero-length stick away from the division
    // below, as long as axisDeadZone is not negative.
    if (length <= axisDeadZone) return AxisDirection::None;
    // Rounding can push the quotient slightly past 1 or -1, where acos would return NaN.
    const float cosine = engine::mathf::clamp(stick.y / length, -1.0f, 1.0f);
    const float unsignedAngle = std::acos(cosine) * engine::mathf::rad2Deg;
    // acos gives 0 to 180 without a side, so the sign comes from x. A stick at (1, 0) gives 90,
    // becomes -90 and ends up as E; (0, -1) stays at 180 and is S.
    return AngleToDirection(stick.x <= 0 ? unsignedAngle : -unsignedAngle);
}

AxisDirection ROOT_InputManager::AngleToDirection(float angle) const {
    const float diagonal = diagonalAxisZoneSize;
    // One diagonal and one straight sector fill a quarter turn together. diagonalAxisZoneSize must
    // lie between 0 and 90, or one of the two widths turns negative.
    const float straight = 90 - diagonal;
    // Clockwise from south, each sector's lower edge is the last one's lowered by the sector's width.
    const std::array<std::pair<float, AxisDirection>, 8> sectors{{{0, AxisDirection::S},
                                                                  {diagonal, AxisDirection::SW},
                                                                  {straight, AxisDirection::W},
                                                                  {diagonal, AxisDirection::NW},
                                                                  {straight, AxisDirection::N},
                                                                  {diagonal, AxisDirection::NE},
                                                                  {straight, AxisDirection::E},
                                                                  {diagonal, AxisDirection::SE}}};
    // This is already the lower edge of the southern sector's western half, which is why S lowers
    // it by 0. With a diagonal size of 45 the edges run 157.5, 112.5, 67.5, 22.5, -22.5, -67.5,
    // -112.5, -157.5; an angle of 30 first exceeds 22.5 and gives NW.
    float threshold = 180 - straight / 2;
    for (const auto& [lowering, direction] : sectors) {
        threshold -= lowering;
        if (angle > threshold) return direction;
    }
    // Angles at or below the last edge are the eastern half of the southern sector, for example
    // -170 at the default size.
    return AxisDirection::S;
}

AxisDirection ROOT_InputManager::GetPreviousDirection(AxisDirection direction) {
    if (direction == AxisDirection::None) return direction;
    // Stepping by one relies on the enum numbering the directions consecutively clockwise from N
    // to NW; only the wrap between those two is handled apart. The same holds for
    // GetNextDirection().
    return direction == AxisDirection::N ? AxisDirection::NW : static_cast<AxisDirection>(static_cast<int>(direction) - 1);
}

AxisDirection ROOT_InputManager::GetNextDirection(AxisDirection direction) {
    if (direction == AxisDirection::None) return direction;
    return direction == AxisDirection::NW ? AxisDirection::N : static_cast<AxisDirection>(static_cast<int>(direction) + 1);
}

// --- Disabled keys ---

void ROOT_InputManager::InitDisabledDownButtons(const std::vector<engine::KeyCode>& keys) {
    // Adds to the existing keys instead of replacing them, so the Backspace entered by Init()
    // stays in force.
    _disabledKeys.insert(_disabledKeys.end(), keys.begin(), keys.end());
}

bool ROOT_InputManager::IsButtonDisabled() const {
    if (_disabledKeys.empty()) return false;
    bool disabled = false;
    for (const engine::ControlDown& control : engine::Input::controlsDown()) {
        // Each control overwrites the answer of the one before, so the order matters: Backspace
        // followed by another key gives false, the reverse gives true. A control without a key
        // code counts as not disabled.
        disabled = control.key != engine::KeyCode::None &&
                   std::find(_disabledKeys.begin(), _disabledKeys.end(), control.key) != _disabledKeys.end();
    }
    return disabled;
}

}  // namespace Root
