/*
 * Turns the state of a running level into one worker order per update. OnUpdate looks for a target
 * in falling priority: the need of the worst-off customer, a table to clean, then an unfilled
 * progress point. TM_Utilities resolves that target to a clickable object, and SendWorker picks
 * who goes there. Hidden objects and tutorials are dealt with in the same pass, whether or not a
 * target was found. Two hub events feed in from the side: a serve start raises a cooldown flag
 * that SendWorker reads, and a shown critter is caught outside the update.
 */
#include "game/timemanagement/flow/hub/TM_Autoplay.h"

// Before any header that declares the station base, whose name hides the framework's namespace.
#include "game/timemanagement/flow/level/TM_LevelManager.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/data/enums.h"
#include "engine/data/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "game/core/managers/Managers.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/guidance/ROOT_SpotLight.h"
#include "game/guidance/ROOT_Tutorial.h"
#include "game/guidance/ROOT_TutorialManager.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/meta/ROOT_Autoplay.h"
#include "game/timemanagement/base/TM_EventManager.h"
#include "game/ui/input/ROOT_InputBlocker.h"
#include "game/timemanagement/flow/hub/TM_PlayerController.h"
#include "game/timemanagement/flow/level/Critter.h"
#include "game/timemanagement/flow/level/TM_GameplayCore.h"
#include "game/timemanagement/base/TM_Managers.h"
#include "game/timemanagement/simulation/customers/TM_OrderManager.h"
#include "game/timemanagement/flow/timeline/TM_Utilities.h"
#include "game/timemanagement/simulation/HiddenObject.h"
#include "game/timemanagement/simulation/operatives/TM_Operative.h"
#include "game/timemanagement/simulation/stations/TM_ProgressPoint.h"
#include "game/timemanagement/simulation/targets/OperativeTarget.h"
#include "game/timemanagement/simulation/targets/TM_OrderTarget.h"
#include "game/ui/input/ROOT_InputManager.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_Autoplay, ::Mechanics::BaseAutoplay)

namespace {

const std::string kPrefix = "<color=orange>Autoplay: </color>";

// The mechanic type is asked for only once a mechanic is connected, and a missing launcher counts
// as not playing.
bool PlayingTimeManagement() {
    if (!::Mechanics::MechanicsConnector::IsMechanicConnected()) return false;
    if (::Mechanics::MechanicsConnector::CurrentMechanicType() != ::Mechanics::MechanicsEnum::TIME_MANAGEMENT) return false;
    const Root::ROOT_LevelLauncher* launcher = Root::Managers::LevelLauncher();
    return launcher && launcher->IsPlayingGameplay();
}

std::string TextOf(const engine::Object* object) { return object ? object->toString() : "null"; }

// The bar on screen decides when there is one; the point's own progress counts only for a point
// without a bar.
float BarValue(const TM_ProgressPoint& point) {
    const engine::Slider* bar = point.ProgressBar();
    return bar ? bar->value() : point.progress;
}

}  // namespace

void TM_Autoplay::start() {
    BaseAutoplay::start();
    TM_EventManager* hub = TM_Managers::EventManager();
    // Without a hub nothing is subscribed: the cooldown flags then stay false and critters are not
    // caught, while OnUpdate still works.
    if (!hub) return;
    _orderServiceStarted = hub->StartOrderService.subscribe(this, &TM_Autoplay::OnStartOrderService);
    _critterShowed = hub->CritterShowed.subscribe(this, &TM_Autoplay::OnCritterShowed);
}

engine::Component* TM_Autoplay::TableToClean() {
    const TM_OrderManager* orders = TM_Managers::OrderManager();
    if (!orders) return nullptr;
    for (const engine::Ptr<TM_OrderTarget>& point : orders->orderPoints) {
        if (!point) continue;
        // The order of orderPoints decides which table comes first when several wait; empty
        // entries are passed over.
        if (engine::Component* target = TM_Utilities::GetFirstStepCleaningTarget(point.get())) return target;
    }
    return nullptr;
}

// The reference is to the kept list itself, which a later call refills once the scene's structure
// has changed.
const std::vector<Root::HiddenObject*>& TM_Autoplay::HiddenObjects() { return _hiddenObjects.Found(); }

TM_ProgressPoint* TM_Autoplay::ProgressPoint() {
    for (TM_ProgressPoint* point : _progressPoints.Found()) {
        // The comparison is exact: a bar at 0.99 still gets its point returned, a bar at 1 is
        // passed over.
        if (BarValue(*point) != 1) return point;
    }
    return nullptr;
}

bool TM_Autoplay::HasAvailableHelpers() {
    const TM_LevelManager* level = TM_Managers::LevelManager();
    if (!level) return false;
    const std::vector<TM_Operative*> helpers = level->GetHelpers();
    // A level whose helper list is empty or holds only nulls gives false, which is what lets
    // SendWorker hand a helper's target to the main worker.
    return std::any_of(helpers.begin(), helpers.end(), [](const TM_Operative* helper) { return helper != nullptr; });
}

void TM_Autoplay::OnUpdate() {
    if (!PlayingTimeManagement()) return;
    Root::ROOT_InputManager* input = Root::Managers::InputManager();
    // A blocking tutorial takes the whole update: no worker is sent and no hidden object is found
    // until the block is gone.
    if (input && input->TutorialBlockActive()) {
        input->ForceTutorialClick();
        return;
    }
    const TM_OrderManager* orders = TM_Managers::OrderManager();
    const TM_LevelManager* level = TM_Managers::LevelManager();
    if (!orders || !level) return;

    // The worst-off customer is always served: there is no satisfaction threshold as for the hints.
    std::vector<TM_Customer*> uncheckedCustomers = orders->GetHintableCustomers();
    TM_Customer* lowestSatisfactionCustomer = TM_Utilities::GetLowestSatisfactionCustomer(uncheckedCustomers);
    // The chosen customer is passed to GetCustomerRequestTarget as its own argument, so it must
    // not also stand among the others.
    std::erase(uncheckedCustomers, lowestSatisfactionCustomer);
    TM_Customer* blocking = nullptr;
    engine::Component* candidate =
        TM_Utilities::GetCustomerRequestTarget(lowestSatisfactionCustomer, uncheckedCustomers, blocking);

    const TM_Operative* main = level->GetMainOperative();
    // Cleaning is considered only while the main worker is idle. The serve cooldown is not checked
    // here but in SendWorker, so a table can be chosen and then not acted on in this update.
    if (!candidate && main && !main->IsBusy()) candidate = TableToClean();
    // This and the tutorial step below come before the exit for a missing candidate, so they also
    // run when there is nothing to send a worker to.
    FindHiddenObjects();
    if (!candidate) candidate = ProgressPoint();
    FinishRunningTutorial();

    if (!candidate) return;
    engine::GameObject* hit = nullptr;
    // The worker is sent to the object reported in hit, not to the candidate itself. If that
    // object carries no OperativeTarget, nothing is sent and the next update decides afresh.
    const bool clickable = TM_Utilities::GetObjectIsClickable(candidate->gameObject(), hit, true, lowestSatisfactionCustomer);
    if (!clickable || !hit) return;
    if (OperativeTarget* target = hit->getComponent<OperativeTarget>()) SendWorker(*target);
}

void TM_Autoplay::FindHiddenObjects() {
    for (Root::HiddenObject* hidden : HiddenObjects()) {
        engine::GameObject* hit = nullptr;
        // An object that cannot be clicked now is left alone and tried again on a later update.
        if (!TM_Utilities::GetObjectIsClickable(hidden->gameObject(), hit, false, nullptr)) continue;
        Root::ROOT_DebugManager::Info(kPrefix + "OnFindObject: " + TextOf(hidden));
        hidden->OnFindObject();
    }
}

// Runs in three stages: it returns when there is neither a tutorial nor an active spotlight, then
// tries the click, and forces the end only if the click did not do it. An active spotlight without
// a tutorial goes straight to forcing and is logged as "null".
void TM_Autoplay::FinishRunningTutorial() {
    Root::ROOT_TutorialManager* tutorials = Root::Managers::TutorialManager();
    if (!tutorials) return;
    Root::ROOT_Tutorial* tutorial = tutorials->CurrentTutorial();
    const Root::ROOT_SpotLight* spotLight = tutorials->SpotLightObject();
    if (!tutorial && !(spotLight && spotLight->Active())) return;
    if (tutorial && ClickThroughTutorial(*tutorial)) return;
    Root::ROOT_DebugManager::Info(kPrefix + "ForceFinishCurrentTutorial: " + (tutorial ? tutorial->ID() : "null"));
    if (Root::ROOT_InputManager* input = Root::Managers::InputManager()) input->ForceTutorialClick();
    tutorials->ForceFinishCurrentTutorial();
}

bool TM_Autoplay::ClickThroughTutorial(const Root::ROOT_Tutorial& tutorial) {
    Root::ROOT_InputBlocker* blocker = Root::ROOT_InputManager::GeneralInputBlocker();
    // With no blocker in force there is nothing to click, and the false result makes the caller
    // force the tutorial to its end.
    if (!blocker || !blocker->Blocking()) return false;
    Root::ROOT_DebugManager::Info(kPrefix + "ClickTutorial: " + tutorial.ID());
    // The lit target when there is one, else the blocker itself, which a click-to-continue listens to.
    if (!blocker->ClickException()) {
        if (engine::Button* own = blocker->Button()) own->press();
    }
    // A tutorial the click did not finish is forced to, so the level still reaches its end.
    const Root::ROOT_TutorialManager* tutorials = Root::Managers::TutorialManager();
    // Only the address is compared, so the tutorial is not read after a click that may have ended
    // it. If the click on one tutorial brings up another, that counts as finished too, and the new
    // one is handled on the next update.
    return !tutorials || tutorials->CurrentTutorial() != &tutorial;
}

// A target that finds no free worker is not queued: the call just ends, and a later update chooses
// again from the state at that time.
void TM_Autoplay::SendWorker(OperativeTarget& target) {
    const TM_LevelManager* level = TM_Managers::LevelManager();
    if (!level) return;
    TM_Operative* main = level->GetMainOperative();
    // The main worker must be idle and past its cooldown, both for its own targets and when it
    // stands in for a helper.
    const bool mainFree = main && !main->IsBusy() && !_isMainOperativeServeCooldown;
    const TM_OperativeRole role = target.OperativeRole();
    if (role == TM_OperativeRole::Main) {
        if (mainFree) AddTarget(*main, target);
        return;
    }
    TM_Operative* helper = level->GetOperativeByRole(role);
    // One cooldown flag covers all helpers, so a serve by one of them holds back the others as
    // well.
    if (helper && !helper->IsBusy() && !_isHelperServeCooldown) {
        AddTarget(*helper, target);
        return;
    }
    // A helper's target goes to the main worker only in a level without helpers.
    if (HasAvailableHelpers() || !mainFree) return;
    // Sent directly and not through AddTarget, because this case has its own log text. With one
    // helper in the level, a target of another helper role never gets here: HasAvailableHelpers is
    // already true.
    if (!TM_PlayerController::SendOperative(*main, target)) return;
    Root::ROOT_DebugManager::Info(kPrefix + "OnTargetAdded - can't find helper for" + TextOf(&target) + " " +
                                  engine::enumToName(target.interactionType));
}

void TM_Autoplay::AddTarget(TM_Operative& worker, OperativeTarget& target) {
    // A refused send leaves no log line and changes nothing here.
    if (!TM_PlayerController::SendOperative(worker, target)) return;
    Root::ROOT_DebugManager::Info(kPrefix + "OnTargetAdded " + TextOf(&target) + " " +
                                  engine::enumToName(target.interactionType) + " operative: " + TextOf(&worker));
}

void TM_Autoplay::OnStartOrderService(TM_Operative* operative) {
    if (!operative || !Root::ROOT_Autoplay::IsAutoplayEnabled()) return;
    // There are just two kinds of cooldown: a worker with any role other than Main counts as a
    // helper.
    const bool mainOperative = operative->role == TM_OperativeRole::Main;
    (mainOperative ? _isMainOperativeServeCooldown : _isHelperServeCooldown) = true;
    // The flag is already up when the routine starts; ServeCooldown is the only place that lowers
    // it.
    startRoutine(ServeCooldown(mainOperative));
}

engine::Routine TM_Autoplay::ServeCooldown(bool mainOperative) {
    // A serve started at second 10 of game time lets its routine lower the flag at about 11.5.
    co_await engine::WaitSeconds{CooldownAfterServe};
    (mainOperative ? _isMainOperativeServeCooldown : _isHelperServeCooldown) = false;
}

void TM_Autoplay::OnCritterShowed(Critter* critter) {
    if (!Root::ROOT_Autoplay::IsAutoplayEnabled()) return;
    Root::ROOT_DebugManager::Info(kPrefix + "OnCritterClicked: " + TextOf(critter));
    // The catch goes through the gameplay core and not through the critter, which is used only for
    // the log line.
    if (TM_GameplayCore* gameplay = TM_Managers::MainGameplay()) gameplay->OnCritterClicked();
}

}  // namespace TimeManagement
