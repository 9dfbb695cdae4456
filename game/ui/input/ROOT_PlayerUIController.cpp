/*
 * Adds controller play to the base: a selection that the stick moves between a view's objects, a
 * free cursor, and the passing of presses to popups, story bubbles or the scene. InterpretInput
 * runs a fixed cascade in which the selected object comes first, and what it handles reaches
 * nothing behind it. HandleStick times repeated moves and leads through TryHandleDirection to a
 * search that tries one cone after another around the stick's direction. PassInput diverts the
 * pointer to a minigame popup until ReleaseInput. Init subscribes to the event bus; Clear, which
 * the destructor also runs, drops the subscriptions.
 */
#include "game/ui/input/ROOT_PlayerUIController.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/core/time.h"
#include "engine/input/controllers.h"
#include "engine/input/input.h"
#include "engine/media/camera.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "game/content/IBubbleCanvas.h"
#include "game/content/ROOT_CameraManager.h"
#include "game/core/config/ROOT_MainConfig.h"
#include "game/core/debug/IDebugTools.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/IMainManagerServices.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/managers/ROOT_TimeManager.h"
#include "game/core/util/CONSTANTS.h"
#include "game/data/modes/IPlayerController.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/services/ILevelLauncher.h"
#include "game/data/services/TimelinePlayer.h"
#include "game/ui/input/ControllerCursor.h"
#include "game/ui/input/ROOT_ClickCallback.h"
#include "game/ui/input/ROOT_InputBlocker.h"
#include "game/ui/input/ROOT_InputData.h"
#include "game/ui/input/ROOT_InputManager.h"
#include "game/ui/manager/IObjectivesPanel.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/menus/ROOT_IngameMenu.h"
#include "game/ui/navigation/FlyingSelectionFrame.h"
#include "game/ui/navigation/InputView.h"
#include "game/ui/navigation/SelectableObject.h"
#include "game/ui/popups/MinigamePopup.h"

namespace Root {

namespace {

// Action names handed unchanged to the input player. The second one, despite its wording, opens
// and closes the objectives and briefing panels.
constexpr const char* ShowCursorAction = "Show Cursor";
constexpr const char* ActivateMapAction = "Activate Map";

bool GamePaused() {
    const ROOT_TimeManager* time = Managers::TimeManager();
    return time && time->IsPaused();
}

// Null without an input manager or a cursor. Code that has just seen IsCursorActive return true
// may use the result unchecked, since that call has tested it.
ControllerCursor* Cursor() {
    const ROOT_InputManager* input = Managers::InputManager();
    return input ? input->controllerCursor.get() : nullptr;
}

InputView* CurrentView() {
    const ROOT_InputManager* input = Managers::InputManager();
    return input ? input->CurrentView() : nullptr;
}

Mechanics::IPlayerController* ModePlayerController() {
    Mechanics::MechanicsModel* model = Mechanics::MechanicsConnector::CurrentMechanicsModel();
    return model ? model->PlayerController() : nullptr;
}

// Degrees run counterclockwise from the positive x axis, so 0 points right and 90 up. GetAngle
// counts differently, and the two must not be mixed.
engine::Vector2 RayEnd(engine::Vector2 origin, float degrees) {
    const float radians = degrees * engine::mathf::deg2Rad;
    return origin + engine::Vector2{std::cos(radians), std::sin(radians)} * ROOT_PlayerUIController::RayLength;
}

// The bearing difference is kept to a thousandth of a degree, so a candidate placed on the filter's
// edge falls on the same side whatever the rounding of the trigonometry.
float BearingDifference(engine::Vector2 from, engine::Vector2 middleEnd, engine::Vector2 candidate) {
    // Both bearings are taken from the far point back to the origin; the half turn this adds is
    // the same in both and cancels out. With the stick to the right the middle ray gives -90, a
    // candidate up and right at (1, 1) gives -135, and the difference is 45.
    const float difference = ROOT_PlayerUIController::GetAngle(middleEnd.x, middleEnd.y, from.x, from.y) -
                             ROOT_PlayerUIController::GetAngle(candidate.x, candidate.y, from.x, from.y);
    return std::round(difference * 1000) / 1000;
}

// Despite the name, this is the range in which a candidate is accepted. The last two tests cover
// the jump of the bearing between 180 and -180, which lies straight up from the origin: 179
// against -179 differs by 358 but is really 2 degrees off. The limit itself is excluded.
bool WithinDeadZone(float difference) {
    constexpr float limit = ROOT_PlayerUIController::MAX_DEAD_ZONE_ANGLE;
    return (difference > -limit && difference < limit) || difference > 360 - limit || difference < limit - 360;
}

// Some corner lies in the cone's triangle, or some edge of the candidate crosses one of its rays.
bool Reachable(const SelectableObject& candidate, engine::Vector2 origin, engine::Vector2 startEnd,
               engine::Vector2 endEnd) {
    // Neighbouring corners are taken as edges, so they must come in order around the outline; the
    // modulo joins the last to the first. The crossing tests catch a wide candidate that spans the
    // cone with no corner inside it. Without corners the candidate is unreachable.
    const std::vector<engine::Vector2> corners = candidate.GetCorners();
    for (size_t i = 0; i < corners.size(); ++i) {
        const engine::Vector2 corner = corners[i];
        const engine::Vector2 next = corners[(i + 1) % corners.size()];
        engine::Vector2 crossing;
        if (ROOT_PlayerUIController::PointInTriangle(corner, origin, startEnd, endEnd) ||
            ROOT_PlayerUIController::LineSegmentsIntersection(corner, next, origin, startEnd, crossing) ||
            ROOT_PlayerUIController::LineSegmentsIntersection(corner, next, origin, endEnd, crossing)) {
            return true;
        }
    }
    return false;
}

// Shows the panel while the action is held, when it is on screen and fully opaque.
void HoldPanel(IObjectivesPanel* panel, bool down, bool up) {
    // The cast also yields null for a null panel, so a menu without one of the panels needs no
    // check of its own.
    const auto* component = dynamic_cast<const engine::Component*>(panel);
    if (!component || !component->isActiveAndEnabled()) return;
    if (engine::CanvasGroup::alphaFor(component->gameObject()) < 1) return;
    if (down) panel->Open(false);
    else if (up) panel->Close();
}

}  // namespace

ROOT_PlayerUIController::ROOT_PlayerUIController() = default;

// The subscriptions name this object as their receiver, so they are dropped before it goes.
ROOT_PlayerUIController::~ROOT_PlayerUIController() { Clear(); }

// --- Set-up and the event bus ---

void ROOT_PlayerUIController::Init(engine::ControllerPlayer* player, engine::ControllerPlayer* mouse) {
    ROOT_PlayerController::Init(player, mouse);
    // Clearing before subscribing keeps a repeated Init from adding a second set of handlers,
    // which would handle each event twice.
    Clear();
    ROOT_EventManager* events = Managers::EventManager();
    if (!events) return;
    _subscriptions.push_back(events->AutoplayTargetFound.subscribe(this, &ROOT_PlayerUIController::OnAutoplayTargetFound));
    _subscriptions.push_back(events->TutorialClickForced.subscribe(this, &ROOT_PlayerUIController::OnTutorialClickForced));
    _subscriptions.push_back(events->TimelineFinished.subscribe(this, &ROOT_PlayerUIController::OnTimelineFinished));
    _subscriptions.push_back(events->ContentLoaded.subscribe(this, &ROOT_PlayerUIController::OnContentLoaded));
}

void ROOT_PlayerUIController::Clear() { _subscriptions.clear(); }

// Bus events go on to the current mode together with this controller's input player, so the mode
// can tell the players apart. Without a mode they are dropped.
void ROOT_PlayerUIController::OnTutorialClickForced(engine::GameObject* target) {
    if (Mechanics::IPlayerController* mode = ModePlayerController()) mode->OnTutorialClickForced(target, InputPlayer());
}

void ROOT_PlayerUIController::OnAutoplayTargetFound(engine::GameObject* target) {
    if (Mechanics::IPlayerController* mode = ModePlayerController()) mode->OnAutoplayTargetFound(target, InputPlayer());
}

void ROOT_PlayerUIController::OnTimelineFinished(TimelinePlayer* timeline, bool /*lastStepSkipped*/) {
    // The end of a cutscene leaves the cursor as it is; the release of its button in
    // HandleCursorVisibility can still hide it.
    if (timeline && !timeline->IsCutscene()) SwitchCursorOff();
}

void ROOT_PlayerUIController::OnContentLoaded(const std::string& levelID) {
    if (!levelID.empty()) SwitchCursorOff();
}

void ROOT_PlayerUIController::SwitchCursorOff() {
    if (ControllerCursor* cursor = Cursor()) cursor->SetActive(false);
}

// --- Activation and selection ---

bool ROOT_PlayerUIController::IsUseController() {
    const ROOT_MainConfig* config = IMainManagerServices::Config();
    return config && config->useController;
}

bool ROOT_PlayerUIController::IsCursorActive() {
    const ControllerCursor* cursor = Cursor();
    return cursor && cursor->IsActive();
}

FlyingSelectionFrame* ROOT_PlayerUIController::Frame() const {
    const ROOT_InputManager* input = Managers::InputManager();
    return input ? input->SelectionFrame(PlayerId()) : nullptr;
}

void ROOT_PlayerUIController::Activate() {
    // The base is marked active first, so the controller counts as activated in mouse play or
    // without a frame too; the rest merely dresses the frame.
    ROOT_PlayerController::Activate();
    if (!IsUseController()) return;
    FlyingSelectionFrame* frame = Frame();
    if (!frame) return;
    frame->TurnFrameOn();
    if (const ROOT_InputManager* input = Managers::InputManager()) frame->Color(input->PlayerColor(PlayerId()));
}

void ROOT_PlayerUIController::Deactivate() {
    ROOT_PlayerController::Deactivate();
    if (FlyingSelectionFrame* frame = IsUseController() ? Frame() : nullptr) frame->TurnFrameOff();
    // Done in mouse play as well, so that no object keeps this player's hover after the controller
    // is switched off.
    ClearCurSelectedObject();
}

// Leaves the frame alone: a caller that also wants it gone turns it off itself, as Deactivate and
// the mouse press in InterpretInput do.
void ROOT_PlayerUIController::ClearCurSelectedObject() {
    SelectableObject* selected = _curSelectedObject.get();
    if (!selected) return;
    selected->OnDeselect(PlayerId());
    _curSelectedObject = nullptr;
}

void ROOT_PlayerUIController::SetSelectableObject(SelectableObject* selectableObject) {
    ROOT_DebugManager::Info("SetSelectableObject " +
                            (selectableObject ? selectableObject->name() : std::string("none")));
    // Choosing the selected object again does nothing, so its hover reaction is not repeated.
    if (selectableObject == _curSelectedObject.get()) return;
    const InputView* view = CurrentView();
    // An object outside the current view is refused and the old selection stays. The check must
    // precede the deselect below, or a refusal would leave the old object deselected but still
    // stored.
    if (!view || !view->HasSelectableObject(selectableObject)) {
        ROOT_DebugManager::Info("You are trying to select object that is not included in current view!");
        return;
    }
    if (SelectableObject* previous = _curSelectedObject.get()) previous->OnDeselect(PlayerId());
    _curSelectedObject = selectableObject;
    selectableObject->OnHover(PlayerId());
    if (FlyingSelectionFrame* frame = Frame()) frame->SetTarget(selectableObject);
}

bool ROOT_PlayerUIController::CanBeSelected(const SelectableObject* selectableObject) const {
    if (!selectableObject || !selectableObject->CanBeSelected()) return false;
    // The current object must not compete: the search starts at its centre, so it could win as its
    // own nearest neighbour and the selection would stay put.
    if (selectableObject == _curSelectedObject.get()) return false;
    const ROOT_InputManager* input = Managers::InputManager();
    return !(input && input->CheckIfOccupy(selectableObject));
}

// Looks at the previous input, not the present one. InterpretInput saves that before it passes on
// the pointer press, and TargetObject picks the interaction object by the same saved button.
bool ROOT_PlayerUIController::IsControllerInputValid() const {
    const ROOT_InputData* data = InputData();
    return _curSelectedObject && data && data->PreviousButtonType != ActionButtonType::None &&
           data->PreviousEventType != ActionButtonEventType::None;
}

engine::GameObject* ROOT_PlayerUIController::TargetObject() const {
    if (!IsUseController()) return nullptr;
    // An active cursor takes precedence over the selection, whose object is asked for only when
    // there is a saved button to ask with.
    if (IsCursorActive()) return Cursor()->GetReceiver();
    if (!IsControllerInputValid()) return nullptr;
    return _curSelectedObject->GetInteractionObject(InputData()->PreviousButtonType);
}

// --- A frame's input ---

void ROOT_PlayerUIController::InterpretInput(ROOT_InputData& inputData) {
    ROOT_PlayerController::InterpretInput(inputData);
    const bool useController = IsUseController();
    if (useController) HandleCursorVisibility();
    // A mouse press ends stick selection: with nothing selected, the next stick move that finds
    // candidates starts from the view's default object.
    if (useController && Mouse() && Mouse()->getMouseButtonDown()) {
        ClearCurSelectedObject();
        if (FlyingSelectionFrame* frame = Frame()) frame->TurnFrameOff();
    }
    if (TryHandleCurrentSelectableObject()) {
        // A handled frame is saved too; otherwise a held stick would keep being compared with the
        // direction from before the push and look like a fresh push again.
        inputData.SavePrevInput();
        return;
    }
    ROOT_UIManager* ui = Managers::UIManager();
    if (ui && ui->GameplayMenu() && ui->GameplayMenu()->Objectives()) ProcessInputOnObjectivesUI();
    ROOT_InputManager* input = Managers::InputManager();
    if (input && inputData.ActionButtonEventType == ActionButtonEventType::ButtonUp) input->ControllerUp.raise();
    if (InputView* view = CurrentView()) {
        // A button takes precedence over a direction, so when both arrive in one frame the view
        // hears of the button alone.
        if (inputData.ButtonType != ActionButtonType::None) {
            view->ProcessInputForDontRequireSelectButtons(inputData.ButtonType, inputData.ActionButtonEventType);
        } else if (inputData.AxisDirection != AxisDirection::None) {
            view->ProcessDirectionInputForDontRequireSelectButtons(inputData.AxisDirection, inputData.PreviousDirection,
                                                                   inputData.ActionButtonEventType);
        }
    }
    // Saved after the stick and the view have used the previous direction, and before the press is
    // delivered, because TargetObject reads the saved button.
    inputData.SavePrevInput();
    if (!InputPassedToPopup()) {
        SendPointerPress(inputData);
        return;
    }
    // From here the press belongs to the popup. If the game is paused and the popup blocks input
    // on pause, the press is dropped, not sent to the scene behind.
    const ROOT_Popup* popup = _activePopup.get();
    if (inputData.ActionButtonEventType != ActionButtonEventType::None &&
        (!GamePaused() || !popup->BlockInputOnPause())) {
        ProcessInputInPopup(inputData.ActionButtonEventType);
    }
}

void ROOT_PlayerUIController::SendPointerPress(const ROOT_InputData& inputData) {
    ROOT_UIManager* ui = Managers::UIManager();
    if (ui && ui->IsInputBlockedByOpenedPopups()) return;
    const ActionButtonEventType eventType = inputData.ActionButtonEventType;
    if (eventType == ActionButtonEventType::None) return;
    if (CONSTANTS::IF_DEBUG_MODE()) {
        const IDebugTools* tools = Managers::Lookup<IDebugTools>();
        const engine::GameObject* viewer = tools ? tools->AnimationViewer() : nullptr;
        if (viewer && viewer->activeSelf()) return;
    }
    ILevelLauncher* launcher = Managers::Lookup<ILevelLauncher>();
    // The event test comes first so that holds and releases do not call TakeStoryBubble. The press
    // that takes the bubble ends here, even without a canvas to hide.
    if (eventType == ActionButtonEventType::ButtonDown && launcher && launcher->TakeStoryBubble()) {
        if (IBubbleCanvas* bubbles = ui ? ui->BubbleCanvas() : nullptr) bubbles->HideAllBubbles();
        return;
    }
    ROOT_InputManager* input = Managers::InputManager();
    const ROOT_InputBlocker* blocker = ROOT_InputManager::GeneralInputBlocker();
    const bool overUi = input && input->IsControllerOverUi();
    // A press over the UI normally stays out of the scene. While the blocker blocks it goes
    // through all the same, because ClickOnCallback then lets the blocker decide what is clicked.
    if (!overUi || (blocker && blocker->Blocking())) {
        TryToProcessClickCallbacks(inputData.MousePosition, eventType);
        return;
    }
    // The input manager exists here, since overUi can be true only with one.
    if (eventType == ActionButtonEventType::ButtonDown) input->ControllerDownOverUI.raise();
}

bool ROOT_PlayerUIController::TryHandleCurrentSelectableObject() {
    ROOT_InputData* data = InputData();
    if (!IsUseController() || !data) return false;
    data->RefreshAxis();
    const bool directionHandled = HandleStick(*data);
    // Read after HandleStick, which may have moved the selection: a button pressed in the same
    // frame goes to the newly selected object. The button's result then replaces the stick's.
    SelectableObject* selected = _curSelectedObject.get();
    if (data->ActionButtonEventType != ActionButtonEventType::None && data->ButtonType != ActionButtonType::None &&
        selected) {
        return selected->TryHandleButtonEvent(data->ButtonType, data->ActionButtonEventType);
    }
    return directionHandled;
}

bool ROOT_PlayerUIController::HandleStick(ROOT_InputData& data) {
    if (IsCursorActive()) {
        // The stick steers the cursor and does not count as handled, so the rest of the frame's
        // input still runs.
        Cursor()->Move(data.AxisVector);
        return false;
    }
    const ROOT_InputManager* input = Managers::InputManager();
    const AxisDirection direction = input ? input->GetAxisDirection(data.AxisVector) : AxisDirection::None;
    if (direction == AxisDirection::None) {
        // Letting go of the stick restores the longest wait, so the next hold starts slowly again.
        _currRepeatTime = 0;
        _nextRepeatTime = DESTINATION_REPEAT_TIME;
        return false;
    }
    SelectableObject* selected = _curSelectedObject.get();
    // The selected object gets the direction first and in each frame of the hold, not just on a
    // push; what it handles does not move the selection.
    bool handled = selected && selected->TryHandleDirection(direction, data.PreviousDirection, data.ActionButtonEventType);
    const InputView* view = CurrentView();
    const bool repeat = view && view->SupportHoldingButton() && _currRepeatTime > _nextRepeatTime;
    // Turning the stick straight from one direction into another is no fresh push.
    const bool freshPush = direction != data.PreviousDirection && data.PreviousDirection == AxisDirection::None;
    if ((repeat || freshPush) && !handled) handled = MoveByStick(data, data.AxisVector);
    // Added after a move has reset the timer. Unscaled time keeps the repeat running at its own
    // pace when the game time is slowed or stopped.
    _currRepeatTime += static_cast<float>(engine::Time::unscaledDeltaTime());
    return handled;
}

bool ROOT_PlayerUIController::MoveByStick(ROOT_InputData& data, engine::Vector2 stick) {
    SelectableObject* selected = _curSelectedObject.get();
    // For such an object a push in its chosen direction acts as a press of ButtonRight and the
    // selection does not move.
    if (selected && selected->FireActionOnDirectionButton && selected->DirectionButtonToFireAction == data.AxisDirection) {
        return selected->TryHandleButtonEvent(ActionButtonType::ButtonRight, ActionButtonEventType::ButtonDown);
    }
    const bool moved = TryHandleDirection(stick);
    if (_nextRepeatTime > MIN_REPEAT_TIME) {
        // A held stick speeds up: each move shortens the next wait, whether or not a target was
        // found. If the boost were 5 and the frame 0.02 s, a wait of 0.4 s would become 0.3 s.
        // DESTINATION_REPEAT_TIME is the upper bound and must not be below MIN_REPEAT_TIME, or the
        // clamp is undefined.
        const float boost = REPEAT_TIME_BOOST * static_cast<float>(engine::Time::unscaledDeltaTime());
        _nextRepeatTime = std::clamp(_nextRepeatTime - boost, MIN_REPEAT_TIME, DESTINATION_REPEAT_TIME);
    }
    _currRepeatTime = 0;
    return moved;
}

// --- The direction search ---

bool ROOT_PlayerUIController::TryHandleDirection(engine::Vector2 stick,
                                                 const std::vector<SelectableObject*>* candidates) {
    SelectableObject* found = FindClosestElementInDirection(stick, candidates);
    if (!found) {
        ROOT_DebugManager::Info("can't find any selectable object");
        return false;
    }
    SetSelectableObject(found);
    return true;
}

SelectableObject* ROOT_PlayerUIController::FindClosestElementInDirection(
    engine::Vector2 stick, const std::vector<SelectableObject*>* candidates) {
    const InputView* view = CurrentView();
    std::vector<SelectableObject*> viewCandidates;
    if (!candidates && view) {
        for (const auto& entry : view->SelectableObjects()) {
            if (CanBeSelected(entry.get())) viewCandidates.push_back(entry.get());
        }
    }
    // A list from the caller is used as it stands, without the CanBeSelected filter applied to the
    // view's objects. Such a caller must leave out what may not be chosen, including the current
    // object.
    const std::vector<SelectableObject*>& pool = candidates ? *candidates : viewCandidates;
    if (pool.empty()) {
        ROOT_DebugManager::Info("There are no elements attached to current view!");
        return nullptr;
    }
    // With nothing selected there is no point to search from, so the stick's direction is ignored
    // and the view's default is taken.
    if (!_curSelectedObject) return view ? view->GetDefaultSelectableObject() : nullptr;
    if (!view) return nullptr;
    const float angle = std::atan2(stick.y, stick.x) * engine::mathf::rad2Deg;
    // The cones are tried in the view's order, base angle first, and the first with a hit ends the
    // search, so a nearer object that only a later cone would reach does not win. For a stick
    // pointing up, at 90 degrees, a width of 60 gives rays at 60 and 120.
    std::vector<int> widths{view->BaseAngle()};
    widths.insert(widths.end(), view->RayIterations().begin(), view->RayIterations().end());
    for (const int width : widths) {
        const float half = static_cast<float>(width) / 2;
        if (SelectableObject* found = GetClosestReachableSelectableObject(angle - half, angle + half, pool)) {
            return found;
        }
    }
    return nullptr;
}

SelectableObject* ROOT_PlayerUIController::GetClosestReachableSelectableObject(
    float startAngle, float endAngle, const std::vector<SelectableObject*>& candidates) const {
    const SelectableObject* selected = _curSelectedObject.get();
    if (!selected) return nullptr;
    const engine::Vector2 origin = selected->GetCenter();
    const engine::Vector2 startEnd = RayEnd(origin, startAngle);
    const engine::Vector2 endEnd = RayEnd(origin, endAngle);
    const engine::Vector2 middleEnd = RayEnd(origin, (startAngle + endAngle) / 2);
    // A copy: the boards hand in their own lists and use them again after the search.
    std::vector<SelectableObject*> reachable;
    for (SelectableObject* candidate : candidates) {
        // Two tests must pass: the centre lies near enough to the middle ray in bearing, and the
        // outline reaches into the cone. The first drops large objects that merely touch the cone
        // from the side.
        if (!candidate || !WithinDeadZone(BearingDifference(origin, middleEnd, candidate->GetCenter()))) continue;
        if (Reachable(*candidate, origin, startEnd, endEnd)) reachable.push_back(candidate);
    }
    // Nearness is judged by the transform's position, while the bearing above uses GetCenter; the
    // two can differ for an object whose pivot is off centre.
    return GetClosest(origin, reachable);
}

// --- Cursor, panels and the minigame popup ---

bool ROOT_PlayerUIController::ActionDown(const char* action) const {
    return InputPlayer() && InputPlayer()->getButtonDown(action);
}

bool ROOT_PlayerUIController::ActionUp(const char* action) const {
    return InputPlayer() && InputPlayer()->getButtonUp(action);
}

bool ROOT_PlayerUIController::RightBumperDown() const { return ActionDown(ShowCursorAction); }
bool ROOT_PlayerUIController::RightBumperUp() const { return ActionUp(ShowCursorAction); }
bool ROOT_PlayerUIController::LeftBumperDown() const { return ActionDown(ActivateMapAction); }
bool ROOT_PlayerUIController::LeftBumperUp() const { return ActionUp(ActivateMapAction); }

void ROOT_PlayerUIController::HandleCursorVisibility() {
    ControllerCursor* cursor = Cursor();
    if (GamePaused() || !cursor) return;
    const ILevelLauncher* launcher = Managers::Lookup<ILevelLauncher>();
    const TimelinePlayer* timeline = launcher ? launcher->CurrentTimeline() : nullptr;
    // The cursor appears only during a cutscene timeline, but the release further down hides it
    // whatever the timeline, so it does not stay when the cutscene ends while the button is held.
    if (RightBumperDown() && timeline && timeline->IsCutscene()) {
        if (cursor->IsActive()) return;
        cursor->SetActive(true);
        // The cursor starts on the selected object, so the player need not steer it there from
        // elsewhere.
        if (const SelectableObject* selected = _curSelectedObject.get()) cursor->SetPosition(*selected);
        else cursor->ResetCursorPosition();
        return;
    }
    if (RightBumperUp() && cursor->IsActive()) cursor->SetActive(false);
}

void ROOT_PlayerUIController::ProcessInputOnObjectivesUI() {
    const ROOT_UIManager* ui = Managers::UIManager();
    const ROOT_IngameMenu* menu = ui ? ui->GameplayMenu() : nullptr;
    if (GamePaused() || !menu) return;
    // Read once, so both panels act on the same press or release.
    const bool down = LeftBumperDown();
    const bool up = LeftBumperUp();
    HoldPanel(menu->ObjectivesPanel(), down, up);
    HoldPanel(menu->BriefingPanel(), down, up);
}

void ROOT_PlayerUIController::PassInput(MinigamePopup* popup) {
    // Passing null works like ReleaseInput. The image and the camera then keep their old values,
    // which does no harm because InputPassedToPopup depends on the popup alone.
    _activePopup = popup;
    if (!popup) return;
    engine::GameObject& object = popup->gameObject();
    // The first child is taken as the picture of the minigame. A popup without children has none;
    // it still holds the input, but ProcessInputInPopup then ignores the presses.
    _popupImage = object.childCount() > 0 ? object.child(0)->getComponent<engine::RectTransform>() : nullptr;
    const ROOT_CameraManager* cameras = Managers::CameraManager();
    _minigamePopupCamera = cameras ? cameras->GetMinigamePopupCamera(popup->type) : nullptr;
}

void ROOT_PlayerUIController::ReleaseInput() { _activePopup = nullptr; }

bool ROOT_PlayerUIController::InputPassedToPopup() const {
    // A popup that was hidden without ReleaseInput does not hold the input back: the pointer goes
    // to the scene again.
    return _activePopup && _activePopup->gameObject().activeSelf();
}

void ROOT_PlayerUIController::ProcessInputInPopup(ActionButtonEventType eventType) {
    const engine::RectTransform* image = _popupImage.get();
    const engine::Camera* minigameCamera = _minigamePopupCamera.get();
    const ROOT_CameraManager* cameras = Managers::CameraManager();
    if (!image || !minigameCamera) return;
    engine::Vector2 local;
    engine::RectTransformUtility::screenPointToLocalPointInRectangle(
        *image, engine::Input::mousePosition().xy(), cameras ? cameras->InGamePopupsCamera() : nullptr, local);
    // The local point counts from the pivot, taken to be the centre, and the camera counts from
    // the lower left corner. On an 800 by 600 image a press in the middle, (0, 0), becomes (400,
    // 300), and the corner (-400, -300) becomes (0, 0). One unit of the image thus stands for one
    // pixel of the minigame camera.
    const engine::Vector2 fromCorner = local + engine::Vector2{image->width(), image->height()} / 2;
    const engine::Vector3 world = minigameCamera->screenToWorldPoint({fromCorner.x, fromCorner.y, 0});
    std::array<engine::Collider2D*, COLLIDERS_MAX_COUNT> hits{};
    const int found = engine::Physics2D::overlapPoint(world.xy(), hits);
    // Runs for each event that gets this far, before the hits are examined and whether or not one
    // of them has a callback.
    if (ROOT_InputBlocker* blocker = ROOT_InputManager::GeneralInputBlocker()) blocker->CallExceptionAction();
    for (int i = 0; i < found; ++i) {
        engine::GameObject& hit = hits[static_cast<size_t>(i)]->gameObject();
        // MINIGAME_MASK is compared as a layer number, not tested as a bit mask. The first hit on
        // that layer ends the loop even without a callback, so nothing listed after it is clicked.
        if (hit.layer() != MINIGAME_MASK) continue;
        // The callback receives the point in the minigame's world, unlike ClickOnCallback, which
        // passes the screen position.
        if (ROOT_ClickCallback* callback = hit.getComponent<ROOT_ClickCallback>()) callback->Click(eventType, world);
        return;
    }
}

// --- Geometry ---

float ROOT_PlayerUIController::Sign(engine::Vector2 p1, engine::Vector2 p2, engine::Vector2 p3) {
    return (p1.x - p3.x) * (p2.y - p3.y) - (p2.x - p3.x) * (p1.y - p3.y);
}

bool ROOT_PlayerUIController::PointInTriangle(engine::Vector2 point, engine::Vector2 a, engine::Vector2 b,
                                              engine::Vector2 c) {
    const float d1 = Sign(point, a, b);
    const float d2 = Sign(point, b, c);
    const float d3 = Sign(point, c, a);
    // Mixed signs put the point outside, which works for either winding, and a point on an edge
    // counts as inside. In the triangle (0, 0), (4, 0), (0, 4) the point (1, 1) gives 4, 8 and 4,
    // inside; (5, 1) gives 4 and -8 for the first two, outside.
    const bool negative = d1 < 0 || d2 < 0 || d3 < 0;
    const bool positive = d1 > 0 || d2 > 0 || d3 > 0;
    return !(negative && positive);
}

bool ROOT_PlayerUIController::LineSegmentsIntersection(engine::Vector2 p1, engine::Vector2 p2, engine::Vector2 p3,
                                                       engine::Vector2 p4, engine::Vector2& intersection) {
    const engine::Vector2 r = p2 - p1;
    const engine::Vector2 s = p4 - p3;
    const float denominator = r.x * s.y - r.y * s.x;
    // Parallel segments never count as crossing, even when they overlap, and a segment of no
    // length ends here too. This also guards the divisions below.
    if (denominator == 0) return false;
    const engine::Vector2 offset = p3 - p1;
    // u is the position along p3 to p4 and t along p1 to p2, both from 0 to 1 with the ends
    // included. For (0, 0) to (4, 0) and (1, -1) to (1, 1) the denominator is 8, u is 0.5, t is
    // 0.25 and the crossing (1, 0). On failure the output is left untouched.
    const float u = (r.y * offset.x - r.x * offset.y) / denominator;
    const float t = (offset.x * s.y - offset.y * s.x) / denominator;
    if (u < 0 || u > 1 || t < 0 || t > 1) return false;
    intersection = p1 + r * t;
    return true;
}

SelectableObject* ROOT_PlayerUIController::GetClosest(engine::Vector2 point,
                                                      const std::vector<SelectableObject*>& candidates) {
    SelectableObject* closest = nullptr;
    float best = 0;
    for (SelectableObject* candidate : candidates) {
        const float distance = GetDistance(candidate->transform().position().xy(), point);
        // The first candidate is taken unseen, so the starting 0 is never compared. On a tie the
        // earlier one stays. The list must hold no null, which the caller has filtered out; an
        // empty list gives null.
        if (closest && distance >= best) continue;
        closest = candidate;
        best = distance;
    }
    return closest;
}

float ROOT_PlayerUIController::GetAngle(float x1, float y1, float x2, float y2) {
    // The x difference comes first, so the angle runs clockwise from straight up: from (0, 0) to
    // (0, 1) is 0 and to (1, 0) is 90.
    return static_cast<float>(std::atan2(static_cast<double>(x2) - x1, static_cast<double>(y2) - y1) * 180 /
                              3.14159265358979323846);
}

// The squared distance, which orders candidates the same way without a root: (0, 0) and (3, 4)
// give 25, not 5. Do not compare it with a plain length.
float ROOT_PlayerUIController::GetDistance(engine::Vector2 a, engine::Vector2 b) {
    const engine::Vector2 d = a - b;
    return d.x * d.x + d.y * d.y;
}

}  // namespace Root
