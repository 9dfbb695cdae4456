/*
 * Turns presses into jobs for the level's workers. InterpretInput handles escape first, then sends
 * input under a tutorial or blocker to InterpretBlockedInput, which passes on just the allowed
 * object, and other input to TryToProcessClickCallbacks. Both end in CallMouseEvent, which reads
 * the pressed object's components and queues a worker, starts an action worker's interaction, or
 * triggers a critter, an actor or a click callback. Apart from that path, PrepareHintPriorities
 * fills a table of targets that active orders need, and GetBestTarget uses it through ScoreOf to
 * choose among colliders competing for one pointer. The table is a snapshot and must be refilled
 * as orders change.
 */
#include "game/timemanagement/flow/hub/TM_PlayerController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/input/controllers.h"
#include "engine/input/input.h"
#include "game/core/util/FUNCTIONS.h"
#include "game/core/managers/Managers.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/story/bubbles/Bubble.h"
#include "game/story/bubbles/BubbleSpeaker.h"
#include "game/ui/manager/ITutorialBlockingEvent.h"
#include "game/ui/input/ROOT_ClickCallback.h"
#include "game/ui/hints/ROOT_HintManager.h"
#include "game/ui/input/ROOT_InputBlocker.h"
#include "game/ui/input/ROOT_InputData.h"
#include "game/ui/input/ROOT_InputManager.h"
#include "game/ui/input/ROOT_PlayerController.h"
#include "game/timemanagement/flow/level/Critter.h"
#include "game/timemanagement/flow/level/TM_GameplayCore.h"
#include "game/timemanagement/flow/level/TM_LevelManager.h"
#include "game/timemanagement/base/TM_Managers.h"
#include "game/timemanagement/simulation/customers/TM_OrderManager.h"
#include "game/timemanagement/flow/timeline/TM_Utilities.h"
#include "game/timemanagement/simulation/customers/TM_Order.h"
#include "game/timemanagement/simulation/stations/Item.h"
#include "game/timemanagement/simulation/targets/TM_OrderTargetSimple.h"
#include "game/timemanagement/simulation/customers/TM_Customer.h"
#include "game/timemanagement/simulation/operatives/ActionOperative.h"
#include "game/timemanagement/simulation/operatives/TM_ActionOperativeTarget.h"
#include "game/timemanagement/simulation/operatives/TM_ClickableActor.h"
#include "game/timemanagement/simulation/operatives/TM_Operative.h"
#include "game/timemanagement/simulation/stations/ItemCooker.h"
#include "game/timemanagement/simulation/stations/TM_ServicePoint.h"
#include "game/timemanagement/simulation/targets/OperativeTarget.h"
#include "game/timemanagement/simulation/targets/TM_OrderTarget.h"

namespace TimeManagement {

using Root::ActionButtonEventType;

namespace {

bool ControlAllowed() {
    // A missing input manager counts as control not allowed.
    const Root::ROOT_InputManager* input = Root::Managers::InputManager();
    return input && input->ControlAllowed;
}

bool ActionWorkerWaits(const TM_LevelManager* levelManager) {
    return levelManager && levelManager->ActionOperativeTargeted;
}

// The action worker of the target's role, when one waits for its target and the target is free.
ActionOperative* WaitingWorkerFor(const TM_LevelManager* levelManager, const TM_ActionOperativeTarget* actionTarget) {
    if (!actionTarget || !ActionWorkerWaits(levelManager) || actionTarget->IsBusy()) return nullptr;
    return levelManager->GetActionOperativeByRole(actionTarget->OperativeRole());
}

// The worker in the slot of the role; an index outside the slots gives none.
TM_Operative* WorkerInSlot(const TM_LevelManager& levelManager, TM_OperativeRole role) {
    // A negative role wraps to a huge unsigned value, so the one upper bound check rejects it too.
    const auto slot = static_cast<size_t>(role);
    return slot < levelManager.operatives.size() ? levelManager.operatives[slot].get() : nullptr;
}

TM_Operative* DefaultWorker(const TM_LevelManager& levelManager, int playerIndex) {
    // Player 0 falls back to the main worker; any other index gets Helper1.
    return playerIndex == 0 ? levelManager.GetMainOperative() : levelManager.GetOperativeByRole(TM_OperativeRole::Helper1);
}

bool PassesCallback(const Root::ROOT_ClickCallback* callback) {
    // Callbacks not limited to gameplay still run while control is withheld.
    return callback && (!callback->GameplayOnly() || ControlAllowed());
}

// A cooker in the way of a press: false when it is busy cooking or burned and the press ends there.
bool CookerLetsThrough(engine::GameObject& target) {
    // More than a test: a finished cooker is stopped here. Call it once per press, and only when
    // the press is otherwise going to be carried out.
    ItemCooker* cooker = target.getComponent<ItemCooker>();
    if (!cooker) return true;
    switch (cooker->currentSate) {
    case ItemCookerState::Cooking:
    case ItemCookerState::Burned:
        return false;
    case ItemCookerState::Done:
    case ItemCookerState::BeforeBurned:
        // Covers food that is ready or close to burning: the cooker is halted at the press, not
        // when the worker arrives.
        cooker->stopped = true;
        cooker->StopCooker();
        return true;
    case ItemCookerState::Idle:
        return true;
    }
    return true;
}

}  // namespace

// What the bubble part of CallMouseEvent hands to the part after it. Once handled is set, an
// action worker has taken the press and no ordinary worker may be queued for it.
struct TM_PlayerController::BubblePress {
    TM_ClickableActor* clickableActor = nullptr;
    ActionOperative* actionWorker = nullptr;
    bool handled = false;
};

void TM_PlayerController::InterpretInput(Root::ROOT_InputData& inputData) {
    // Escape wins over a button event arriving in the same input, which is then dropped.
    if (inputData.Escape) {
        Root::FUNCTIONS::EscapeContent();
        return;
    }
    if (inputData.ActionButtonEventType == ActionButtonEventType::None) return;
    Root::ROOT_InputManager* input = Root::Managers::InputManager();
    if (!input) return;
    Root::ITutorialBlockingEvent* tutorialEvent = nullptr;
    engine::GameObject* tutorialObject = nullptr;
    const Root::ROOT_InputBlocker* blocker = input->InputBlocker();
    // The two out-values serve only this test; InterpretBlockedInput asks for them again when it
    // decides what to let through.
    if (input->TryGetTutorialBlockingEvent(tutorialEvent, tutorialObject) || input->TutorialBlockActive() ||
        (blocker && blocker->Blocking())) {
        InterpretBlockedInput(inputData);
        return;
    }
    // While this blocker is set, the press is swallowed without even looking for an object.
    if (!input->OperativeTutorialBlocker) TryToProcessClickCallbacks(inputData);
}

void TM_PlayerController::OnTutorialClickForced(engine::GameObject* target, engine::ControllerPlayer* player) {
    // Sent as ButtonUp, it reaches just the target's click callback; the worker scheduling in
    // CallMouseEvent belongs to ButtonDown.
    CallMouseEvent(target, ActionButtonEventType::ButtonUp, PlayerIndex(player));
}

void TM_PlayerController::OnAutoplayTargetFound(engine::GameObject* target, engine::ControllerPlayer* player) {
    CallMouseEvent(target, ActionButtonEventType::ButtonUp, PlayerIndex(player));
}

bool TM_PlayerController::TryToProcessClickCallbacks(Root::ROOT_InputData& inputData) {
    engine::GameObject* target = nullptr;
    const engine::Vector2 point{inputData.MousePosition.x, inputData.MousePosition.y};
    // The result tells whether an object lay under the pointer, not whether that object reacted.
    if (!Root::ROOT_PlayerController::TryGetTargetObject(point, target) || !target) return false;
    CallMouseEvent(target, inputData.ActionButtonEventType, PlayerIndex(inputData.InputPlayer()));
    return true;
}

namespace {

// Order bubbles are drawn on an overlay canvas, whose world units are screen pixels, out of reach of the
// world's picking: a press on the bubble of a customer served at that order target is found by the
// bubble's own collider in screen points.
bool ContainsOnScreen(const engine::Bounds& bounds, engine::Vector2 point) {
    // The pointer has no depth of its own; borrowing the centre's z makes the depth test pass and
    // leaves a plain rectangle test.
    return bounds.contains(engine::Vector3{point.x, point.y, bounds.center.z});
}

bool PressedOnOrderBubbleOf(const engine::GameObject& orderTarget, engine::Vector2 screenPoint) {
    const TM_OrderManager* orders = TM_Managers::OrderManager();
    if (!orders) return false;
    for (const engine::Ptr<TM_Customer>& entry : orders->customers) {
        TM_Customer* customer = entry.get();
        // Several customers may be in the level, but only one whose order target sits on the asked
        // object can stand in for it.
        if (!customer || !customer->OrderTarget || &customer->OrderTarget->gameObject() != &orderTarget) continue;
        const Root::Bubble* bubble = customer->Bubble();
        const auto* collider = bubble ? bubble->getComponent<engine::Collider2D>() : nullptr;
        // A bubble hidden by itself or by a parent is not pressable, even if its collider still
        // has bounds.
        if (collider && bubble->gameObject().activeInHierarchy() &&
            ContainsOnScreen(collider->bounds(), screenPoint)) {
            return true;
        }
    }
    return false;
}

}  // namespace

void TM_PlayerController::InterpretBlockedInput(Root::ROOT_InputData& inputData) {
    // Releases and other events under a block are swallowed, so one click cannot pass through
    // twice.
    if (inputData.ActionButtonEventType != ActionButtonEventType::ButtonDown) return;
    Root::ROOT_InputManager* input = Root::Managers::InputManager();
    if (!input) return;
    engine::GameObject* picked = nullptr;
    const engine::Vector2 point{inputData.MousePosition.x, inputData.MousePosition.y};
    // The allowed object is a target, not the bubble drawn for it, so a picked bubble is
    // translated before the two are compared.
    if (Root::ROOT_PlayerController::TryGetTargetObject(point, picked) && picked) picked = BubbleOwner(picked);

    Root::ROOT_InputBlocker* blocker = input->InputBlocker();
    Root::ITutorialBlockingEvent* tutorialEvent = nullptr;
    engine::GameObject* tutorialObject = nullptr;
    engine::GameObject* allowed = nullptr;
    // A tutorial event without an object accepts a press anywhere; one with an object needs
    // something to have been picked. Without an object, allowed stays null and the press ends at
    // the comparison below.
    if (input->TryGetTutorialBlockingEvent(tutorialEvent, tutorialObject) && (!tutorialObject || picked)) {
        // Cleared before Finish, so that anything Finish blocks anew stays blocked.
        input->ClearTutorialBlockers();
        tutorialEvent->Finish();
        allowed = tutorialObject;
    } else if (blocker) {
        allowed = blocker->ExceptionObject();
        // A blocker with no exception object takes any press as its cue. The comparison below then
        // returns, so the action is not run a second time.
        if (!allowed) blocker->CallExceptionAction();
    }
    // The bubble test works in screen pixels, hence the raw mouse position in place of the point
    // used for picking.
    if (!picked && allowed && PressedOnOrderBubbleOf(*allowed, engine::Input::mousePosition().xy())) picked = allowed;
    if (!picked || picked != allowed) return;
    CallMouseEvent(picked, ActionButtonEventType::ButtonDown, PlayerIndex(inputData.InputPlayer()));
    // Runs after the press has taken effect, so the action finds the worker's job already placed.
    if (blocker) blocker->CallExceptionAction();
}

void TM_PlayerController::CallMouseEvent(engine::GameObject* go, ActionButtonEventType mouseEventType, int playerIndex) {
    if (!go) return;
    Root::ROOT_ClickCallback* callback = go->getComponent<Root::ROOT_ClickCallback>();
    TM_LevelManager* levelManager = TM_Managers::LevelManager();
    // Releases and other events go to the click callback alone; everything below is for a press
    // going down.
    if (mouseEventType != ActionButtonEventType::ButtonDown) {
        if (PassesCallback(callback)) Root::ROOT_PlayerController::ClickOnCallback(callback, mouseEventType);
        return;
    }

    BubblePress press;
    // A bubble stands in for its speaker, so the speaker's components decide what the press means.
    if (Root::Bubble* bubble = go->getComponent<Root::Bubble>(); bubble && bubble->Speaker()) {
        engine::GameObject& speaker = bubble->Speaker()->gameObject();
        press.clickableActor = speaker.getComponent<TM_ClickableActor>();
        OperativeTarget* target = speaker.getComponent<OperativeTarget>();
        TM_ActionOperativeTarget* actionTarget = speaker.getComponent<TM_ActionOperativeTarget>();
        const TM_Customer* customer = speaker.getComponent<TM_Customer>();
        // A customer who is not a target itself passes the press to the order target where it is
        // served.
        if (!target && customer && customer->OrderTarget) {
            engine::GameObject& orderTarget = customer->OrderTarget->gameObject();
            target = orderTarget.getComponent<OperativeTarget>();
            if (!actionTarget) {
                actionTarget = orderTarget.getComponent<TM_ActionOperativeTarget>();
                // A waiting action worker takes this press at once. Marking it handled suppresses
                // the bubble click and the ordinary scheduling further down.
                press.actionWorker = WaitingWorkerFor(levelManager, actionTarget);
                if (press.actionWorker) {
                    actionTarget->Interact(press.actionWorker, false);
                    press.handled = true;
                }
            }
        }
        if (!press.handled && target) target->OnBubbleCicked();
    }

    // The speaker's actor is carried over, while both targets are read afresh from the pressed
    // object itself.
    TM_ClickableActor* clickableActor = press.clickableActor ? press.clickableActor : go->getComponent<TM_ClickableActor>();
    OperativeTarget* target = go->getComponent<OperativeTarget>();
    TM_ActionOperativeTarget* actionTarget = go->getComponent<TM_ActionOperativeTarget>();
    const bool controlAllowed = ControlAllowed();

    // The order of this chain sets precedence: an object with an OperativeTarget does not reach
    // its actor or click callback while control is allowed and a level exists.
    if (controlAllowed && target && levelManager) {
        // The first player's press goes to the worker of the target's role; another player's goes
        // to Helper1 whatever the role.
        TM_Operative* worker = playerIndex == 0 ? WorkerInSlot(*levelManager, target->OperativeRole())
                                                : levelManager->GetOperativeByRole(TM_OperativeRole::Helper1);
        // This return also skips the send-back at the end, so a waiting action worker goes on
        // waiting.
        if (!CookerLetsThrough(target->gameObject())) return;
        if (TM_ServicePoint* servicePoint = target->gameObject().getComponent<TM_ServicePoint>();
            servicePoint && servicePoint->orderTarget) {
            const std::vector<engine::Ptr<Item>> items = servicePoint->orderTarget->GetOrderItems();
            if (ActionOperative* waiting = WaitingWorkerFor(levelManager, actionTarget)) {
                press.actionWorker = waiting;
                press.handled = true;
            }
            Item* item = nullptr;
            // An ordered item may have its own worker, which then replaces the one chosen by role.
            if (!items.empty() && servicePoint->HasCustomOperativeForAnyItemInOrder(items, item)) {
                // Looked up with find, so an item without an entry leaves the chosen worker alone
                // and adds nothing to the map.
                auto role = servicePoint->CustomItemsForOperatives.find(item);
                if (role != servicePoint->CustomItemsForOperatives.end())
                    worker = levelManager->GetOperativeByRole(role->second);
            }
        }
        // Catches an empty role slot as well as an item's role for which the level has no worker.
        if (!worker) worker = DefaultWorker(*levelManager, playerIndex);
        if (worker && !press.handled) {
            SchedulePressed(*worker, *target);
        } else if (press.actionWorker && actionTarget) {
            actionTarget->Interact(press.actionWorker, false);
        }
    } else if (controlAllowed && actionTarget && !ActionWorkerWaits(levelManager)) {
        ActionOperative* worker = levelManager ? levelManager->GetActionOperativeByRole(actionTarget->OperativeRole()) : nullptr;
        if (worker) {
            actionTarget->Interact(worker, false);
            // Leaves at once so the check at the end cannot send the worker back if this
            // interaction has just set it waiting for a target.
            return;
        }
    } else if (controlAllowed && go->getComponent<Critter>()) {
        if (TM_GameplayCore* gameplay = levelManager ? levelManager->TM_MainGameplay() : nullptr) gameplay->OnCritterClicked();
    } else if (controlAllowed && clickableActor) {
        clickableActor->OnClick();
    } else if (PassesCallback(callback)) {
        Root::ROOT_PlayerController::ClickOnCallback(callback, ActionButtonEventType::ButtonDown);
    }

    // A press that gave the waiting action worker no target sends it back.
    if (ActionWorkerWaits(levelManager)) levelManager->OnActionOperativeTargetNotClicked();
}

// Lets a caller choose the worker and skip the choice by role, under the same conditions as a
// press. False means nothing was queued.
bool TM_PlayerController::SendOperative(TM_Operative& worker, OperativeTarget& target) {
    // Control is tested first because the cooker test can stop a cooker, which must not happen for
    // a refused order.
    if (!ControlAllowed() || !CookerLetsThrough(target.gameObject())) return false;
    SchedulePressed(worker, target);
    return true;
}

void TM_PlayerController::SchedulePressed(TM_Operative& worker, OperativeTarget& target) {
    // Presses and SendOperative share this one call, so a target is queued with the same flags
    // either way.
    worker.AddTarget(&target, false, false, false, false, true);
}

// Input without a player, such as a null from a forced click, counts as player 0.
int TM_PlayerController::PlayerIndex(engine::ControllerPlayer* player) { return player ? player->id() : 0; }

// Prefers the speaker when it is a target itself, then the order target of a speaking customer,
// and otherwise returns the object unchanged. The argument must not be null.
engine::GameObject* TM_PlayerController::BubbleOwner(engine::GameObject* picked) {
    const Root::Bubble* bubble = picked->getComponent<Root::Bubble>();
    if (!bubble || !bubble->Speaker()) return picked;
    engine::GameObject& speaker = bubble->Speaker()->gameObject();
    if (speaker.getComponent<OperativeTarget>()) return &speaker;
    const TM_Customer* customer = speaker.getComponent<TM_Customer>();
    if (customer && customer->OrderTarget) return &customer->OrderTarget->gameObject();
    return picked;
}

namespace {
// The constant exists for its initializer, which registers the type under "TM" during static
// initialization, without any explicit call.
[[maybe_unused]] const bool registeredAsController =
    ::Mechanics::MechanicsConnector::RegisterPlayerControllerType<TM_PlayerController>("TM");
}  // namespace

}  // namespace TimeManagement

namespace TimeManagement {

float TM_PlayerController::ScoreOf(const engine::Collider2D& collider, engine::Vector2 pointer) const {
    const engine::Bounds bounds = collider.bounds();
    // Clamping gives the point of the collider's box nearest to the pointer; inside the box it is
    // the pointer itself.
    const float x = std::clamp(pointer.x, bounds.min().x, bounds.max().x);
    const float y = std::clamp(pointer.y, bounds.min().y, bounds.max().y);
    // The score is 0.3 inside the box and falls with distance: 0.1 away gives 0.2, and from 0.3 on
    // it is zero or less, which GetBestTarget rejects unless the table adds to it.
    float score = 0.3f - std::hypot(pointer.x - x, pointer.y - y);
    const OperativeTarget* target = collider.getComponent<OperativeTarget>();
    if (!_operativeTargetPriorities || !target) return score;
    const auto entry = _operativeTargetPriorities->find(target);
    if (entry == _operativeTargetPriorities->end()) return score;
    // A target in the table gets a fixed share, a further one when it is a top priority, and one
    // for each count, all added to the distance score whatever its sign.
    score += HINT_PRIORITY_FACTOR + (entry->second.TopPriority ? TOP_PRIORITY_FACTOR : 0);
    return score + static_cast<float>(entry->second.PriorityCounter * ORDERED_PRIORITY_FACTOR);
}

engine::Collider2D* TM_PlayerController::GetBestTarget(engine::Vector2 pointer,
                                                       std::span<engine::Collider2D* const> colliders) const {
    engine::Collider2D* best = nullptr;
    // Starting at 0 means a collider needs a positive score, so null comes back when nothing is
    // near enough. On a tie the earlier collider stays, because the comparison is strict.
    float bestScore = 0;
    for (engine::Collider2D* collider : colliders) {
        if (!collider) continue;
        const auto* simple = collider->getComponent<TM_OrderTargetSimple>();
        // Wins outright without a look at distance or at the remaining colliders; of two such
        // targets, the first in the span is taken.
        if (simple && simple->forceClickPriority) return collider;
        const float score = ScoreOf(*collider, pointer);
        if (score > bestScore) {
            best = collider;
            bestScore = score;
        }
    }
    return best;
}

void TM_PlayerController::PrepareHintPriorities() {
    // Cleared before the checks below, so a missing manager leaves an empty table and plain
    // distance scoring, not stale priorities.
    if (_operativeTargetPriorities) _operativeTargetPriorities->clear();
    else _operativeTargetPriorities.emplace();
    const Root::ROOT_HintManager* hints = Root::Managers::HintManager();
    const TM_OrderManager* orders = TM_Managers::OrderManager();
    if (!hints || !hints->Initialized || !orders) return;
    for (const engine::Ptr<TM_Order>& order : orders->orders) {
        if (!order || !order->Active) continue;
        for (const engine::Ptr<Item>& item : order->itemsLeft) {
            if (!item) continue;
            int counter = 0;
            bool top = false;
            const OperativeTarget* target = TM_Utilities::GetOperativeTarget(order.get(), item.get(), counter, top);
            if (!target) return;
            // Several items may need the same target. If the first gives counter 1 and the second
            // gives 2 with top set, the entry ends as top priority with counter 3.
            auto [entry, added] = _operativeTargetPriorities->try_emplace(target, top, counter);
            if (added) continue;
            entry->second.TopPriority = entry->second.TopPriority || top;
            entry->second.PriorityCounter += counter;
        }
    }
}

}  // namespace TimeManagement
