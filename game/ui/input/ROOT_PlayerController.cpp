/*
 * Takes one player's input per frame and decides who gets it: a waiting tutorial step first, then
 * either the framework or the current game mode. HandleInput drives this on the snapshot that Init
 * creates, so before Init it does nothing. The pointer half turns a world point into a click:
 * TryGetTargetObject picks an object, CallMouseEvent finds its click callback, and ClickOnCallback
 * lets the general input blocker replace or stop it. The object search works in two static buffers
 * shared by the controllers, so a search must finish before the next one starts.
 */
#include "game/ui/input/ROOT_PlayerController.h"

#include <algorithm>
#include <exception>

#include "engine/input/controllers.h"
#include "engine/input/input.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/ui/button.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/core/util/FUNCTIONS.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/services/ILevelLauncher.h"
#include "game/ui/input/ROOT_ClickCallback.h"
#include "game/ui/input/ROOT_InputBlocker.h"
#include "game/ui/input/ROOT_InputData.h"
#include "game/ui/input/ROOT_InputManager.h"
#include "game/ui/manager/ITutorialBlockingEvent.h"
#include "game/ui/navigation/InputView.h"
#include "game/ui/navigation/SelectableObject.h"

namespace Root {

// Scratch space for TryGetTargetObject: the first takes the raw hits, the second those off the
// navigation layer. Entries past the current count are left over from earlier searches.
std::array<engine::Collider2D*, ROOT_PlayerController::COLLIDERS_MAX_COUNT> ROOT_PlayerController::Colliders{};
std::array<engine::Collider2D*, ROOT_PlayerController::COLLIDERS_MAX_COUNT> ROOT_PlayerController::CollidersToCheck{};

namespace {

// Outside active gameplay the framework has the input. In gameplay without a level manager the
// answer is no, as there is no minigame to ask about.
bool FrameworkTakesInput() {
    const ILevelLauncher* launcher = Managers::Lookup<ILevelLauncher>();
    if (!launcher || !launcher->GameplayIsActive()) return true;
    const Mechanics::MechanicsModel* model = Mechanics::MechanicsConnector::CurrentMechanicsModel();
    const Mechanics::ILevelManager* levelManager = model ? model->LevelManager() : nullptr;
    if (!levelManager) return false;
    // A minigame nested in the mode's gameplay and ticked in its place takes the input through its popup,
    // also in a mode that does not mark its minigames active.
    const Root::ROOT_Minigame* current = levelManager->CurrGameplay();
    return levelManager->MinigameIsActive() || (current && current != levelManager->MainGameplay());
}

// The press lands on the object or on one of its parts.
bool PressedOn(const engine::GameObject& object, engine::Vector3 point) {
    engine::GameObject* target = nullptr;
    if (!ROOT_PlayerController::TryGetTargetObject(point.xy(), target)) return false;
    // The search returns the object that carries the collider, which may be a child, so the
    // parents are climbed until the wanted object turns up.
    for (const engine::Transform* part = &target->transform(); part; part = part->parent()) {
        if (&part->gameObject() == &object) return true;
    }
    return false;
}

// A tutorial step waiting on the player ends on a press: any press when it has no object, a press on its
// object otherwise, which then goes on to the object. True when the input was taken: while the step
// waits, presses elsewhere reach nothing, and neither do the holds and the release of a taken press.
bool TakeTutorialPress(ROOT_InputManager& input, const ROOT_InputData& inputData, bool& pressTaken) {
    const ActionButtonEventType eventType = inputData.ActionButtonEventType;
    // A hold keeps the press taken and a release ends it. Any other event, such as a new press
    // whose predecessor's release was never seen, clears the flag and is judged afresh.
    if (pressTaken) {
        if (eventType == ActionButtonEventType::ButtonHold) return true;
        pressTaken = false;
        if (eventType == ActionButtonEventType::ButtonUp) return true;
    }
    if (eventType != ActionButtonEventType::ButtonDown) return false;
    ITutorialBlockingEvent* tutorialEvent = nullptr;
    engine::GameObject* tutorialObject = nullptr;
    if (!input.TryGetTutorialBlockingEvent(tutorialEvent, tutorialObject)) return false;
    // Without an object the press is taken and finishes the step. With one, a hit leaves the flag
    // false, so the step finishes and the press travels on; a miss returns at once with the step
    // still waiting.
    pressTaken = !tutorialObject || !PressedOn(*tutorialObject, inputData.MousePosition);
    if (tutorialObject && pressTaken) return true;
    input.ClearTutorialBlockers();
    tutorialEvent->Finish();
    return pressTaken;
}

}  // namespace

// Defined here, where ROOT_InputData is a complete type: the header merely declares it, and the
// unique_ptr needs the full type to delete the snapshot.
ROOT_PlayerController::ROOT_PlayerController() = default;
ROOT_PlayerController::~ROOT_PlayerController() = default;

// A second call replaces the snapshot, so a pointer obtained earlier from InputData dangles. A
// missing player yields id 0, which IsActive treats like the first player.
void ROOT_PlayerController::Init(engine::ControllerPlayer* player, engine::ControllerPlayer* mouse) {
    _inputPlayer = player;
    _mouse = mouse;
    _playerId = player ? player->id() : 0;
    _inputData = std::make_unique<ROOT_InputData>(player, mouse);
}

void ROOT_PlayerController::InterpretInput(ROOT_InputData& inputData) {
    const ROOT_InputBlocker* blocker = ROOT_InputManager::GeneralInputBlocker();
    if (inputData.Escape && !(blocker && blocker->Blocking())) FUNCTIONS::EscapeContent();
}

bool ROOT_PlayerController::IsActive() const {
    const ROOT_InputManager* input = Managers::InputManager();
    const InputView* view = input ? input->CurrentView() : nullptr;
    if (!view || view->Control() == ControlType::None) return false;
    return (_playerId == 0 || view->Control() == ControlType::Multiplayer) && _isActive;
}

void ROOT_PlayerController::HandleInput() {
    ROOT_InputManager* input = Managers::InputManager();
    if ((input && input->TransitionBlockActive()) || !_inputData) return;
    _inputData->Refresh();
    if (input && TakeTutorialPress(*input, *_inputData, _tutorialPressTaken)) return;
    if (FrameworkTakesInput()) {
        InterpretInput(*_inputData);
        return;
    }
    if (!Mechanics::MechanicsConnector::IsMechanicConnected()) return;
    Mechanics::MechanicsModel* model = Mechanics::MechanicsConnector::CurrentMechanicsModel();
    if (Mechanics::IPlayerController* modeController = model ? model->PlayerController() : nullptr) {
        modeController->InterpretInput(*_inputData);
    }
}

bool ROOT_PlayerController::TryGetTargetObject(engine::Vector2 point, engine::GameObject*& target) {
    target = nullptr;
    const int found = engine::Physics2D::overlapCircle(point, InputRadius, Colliders);
    int count = 0;
    for (int i = 0; i < found; ++i) {
        engine::Collider2D* collider = Colliders[static_cast<size_t>(i)];
        if (collider->gameObject().layer() != NavigationLayer) CollidersToCheck[static_cast<size_t>(count++)] = collider;
    }
    if (count == 0) return false;
    // A single hit is accepted as it is; the scoring, and with it the demand that the bounds lie
    // closer than InputRadius, applies from two hits on.
    engine::Collider2D* best = count == 1 ? CollidersToCheck[0] : GetBestTarget(point, CollidersToCheck, count);
    if (best) target = &best->gameObject();
    return target != nullptr;
}

engine::Collider2D* ROOT_PlayerController::GetBestTarget(engine::Vector2 point,
                                                          std::span<engine::Collider2D* const> colliders, int count) {
    engine::Collider2D* best = nullptr;
    float bestScore = 0;
    const size_t limit = std::min(colliders.size(), static_cast<size_t>(std::max(count, 0)));
    for (size_t i = 0; i < limit; ++i) {
        engine::Collider2D* collider = colliders[i];
        if (!collider) continue;
        const engine::Vector3 closest = collider->bounds().closestPoint(point.toVector3());
        // The score is the reach left over: bounds 0.1 away score 0.2 and bounds 0.25 away 0.05,
        // so the first wins. At 0.3 or farther the score does not exceed the starting 0 and the
        // collider drops out.
        const float score = InputRadius - engine::distance(closest.xy(), point);
        if (score > bestScore) {
            bestScore = score;
            best = collider;
        }
    }
    return best;
}

bool ROOT_PlayerController::TryToProcessClickCallbacks(engine::Vector3 point, ActionButtonEventType eventType) {
    engine::GameObject* target = nullptr;
    if (!TryGetTargetObject(point.xy(), target)) return false;
    // True reports an object under the point, even when it has no callback or CallMouseEvent holds
    // the click back.
    CallMouseEvent(target, eventType);
    return true;
}

void ROOT_PlayerController::CallMouseEvent(engine::GameObject* target, ActionButtonEventType eventType) {
    ROOT_ClickCallback* callback = target ? target->getComponent<ROOT_ClickCallback>() : nullptr;
    if (!callback) return;
    const ROOT_InputManager* input = Managers::InputManager();
    if (callback->GameplayOnly() && input && !input->ControlAllowed) return;
    ClickOnCallback(callback, eventType);
}

void ROOT_PlayerController::ClickOnCallback(ROOT_ClickCallback* callback, ActionButtonEventType eventType) {
    ROOT_InputBlocker* blocker = ROOT_InputManager::GeneralInputBlocker();
    if (blocker && blocker->gameObject().activeInHierarchy()) {
        // From here the blocker's answer counts in place of the callback that was hit, and none
        // means the click is blocked. The blocker's own button then reacts to the press alone, not
        // to the hold and release that follow.
        callback = blocker->GetCallbackByCaller(callback);
        engine::Button* own = blocker->Button();
        if (!callback && eventType == ActionButtonEventType::ButtonDown && own) own->onClick.invoke();
    }
    if (!callback) return;
    try {
        callback->Click(eventType, engine::Input::mousePosition());
    } catch (const std::exception& error) {
        ROOT_DebugManager::Error("ClickOnCallback: an action of " + callback->name() + " failed: " + error.what());
    } catch (...) {
        ROOT_DebugManager::Error("ClickOnCallback: an action of " + callback->name() + " failed.");
    }
}

}  // namespace Root
