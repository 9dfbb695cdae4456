/*
 * Carries out the two-click use of an action operative. Interact treats an object without a
 * TM_OrderTarget as a home, which picks or releases the operative; with one, it sends the picked
 * operative over and is called again on arrival to start Serve. Serve holds the busy flag through
 * the work countdown, then either ends there or hands over to PostWork, which clears the flag
 * itself. Both countdowns stop when the customer leaves.
 */
#include "game/timemanagement/simulation/operatives/TM_ActionOperativeTarget.h"

// Before any header that declares the station base, whose name hides the framework's namespace.
#include "game/levels/modes/BaseLevelManager.h"
#include "game/timemanagement/base/TM_Balance.h"
#include "game/timemanagement/base/TM_LevelFacts.h"

#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/media/audio_clip.h"
#include "game/content/ROOT_AudioManager.h"
#include "game/core/managers/Managers.h"
#include "game/timemanagement/base/TM_EventManager.h"
#include "game/timemanagement/base/TM_Managers.h"
#include "game/timemanagement/simulation/operatives/TM_OperativeActionManager.h"
#include "game/timemanagement/simulation/customers/TM_Customer.h"
#include "game/timemanagement/simulation/operatives/ActionOperative.h"
#include "game/timemanagement/simulation/targets/TM_OrderTarget.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_ActionOperativeTarget, TM_PathTarget)

void TM_ActionOperativeTarget::fields(engine::Fields& f) {
    TM_PathTarget::fields(f);
    f("operativeRole", operativeRole)("operativeAction", operativeAction)("ambientAnimation", ambientAnimation)(
        "waitingAnimation", waitingAnimation)("workAnimation", workAnimation)("postWorkAnimation", postWorkAnimation)(
        "usePostWorkAction", usePostWorkAction);
    f.property(
        "onActionAudioClip", [this] { return onActionAudioClip ? onActionAudioClip->name() : std::string(); },
        [this](const std::string& clip) {
            onActionAudioClip = clip.empty() ? nullptr : engine::AudioClips::load(clip);
        });
}

void TM_ActionOperativeTarget::Interact(ActionOperative* actionOperative, bool operativeOnTarget) {
    if (!actionOperative) return;
    // Looked up anew on each use and kept, because HasCustomer, Serve and PostWork read it later.
    _orderTarget = getComponent<TM_OrderTarget>();
    TM_LevelFacts* level = TM_Managers::LevelFacts();
    const bool picked = level && level->ActionOperativeTargeted;
    if (!_orderTarget) {
        if (picked) {
            ResetOperative(*actionOperative);
            return;
        }
        // One still away (walking or acting at a place) is not picked: the pick would call it home mid-work.
        if (actionOperative->CurrentState() != ActionOperative::State::Idle) return;
        if (level) level->OnActionOperativeClicked();
        TargetOperative(*actionOperative);
        return;
    }
    // Arrival is handled before the picked check, so the action starts whatever the level's
    // targeted flag says by then.
    if (operativeOnTarget) {
        _serving = startRoutine(Serve(actionOperative));
        return;
    }
    if (picked) MoveOperativeToTarget(*actionOperative, *this, true);
}

void TM_ActionOperativeTarget::TargetOperative(ActionOperative& operative) {
    operative.TargetOperative();
    operative.PlayAnimation(workDirection, waitingAnimation, false);
}

void TM_ActionOperativeTarget::MoveOperativeToTarget(ActionOperative& operative, TM_ActionOperativeTarget& target,
                                                     bool operativeOnTarget) {
    StopBlinking();
    // Either object can be gone before the walk ends, so the callback holds engine::Ptr copies and
    // tests both.
    const engine::Ptr<ActionOperative> walker(&operative);
    const engine::Ptr<TM_ActionOperativeTarget> place(&target);
    operative.MoveToTarget(&target, [walker, place, operativeOnTarget] {
        if (walker && place) place->Interact(walker.get(), operativeOnTarget);
    });
}

void TM_ActionOperativeTarget::ResetOperative(ActionOperative& operative) {
    _isBusy = false;
    operative.ResetToIdle();
}

void TM_ActionOperativeTarget::AssignTargetAmbientAnimation(ActionOperative& operative) {
    operative.PlayAnimation(workDirection, ambientAnimation, true);
}

void TM_ActionOperativeTarget::PlayActionSound() {
    Root::ROOT_AudioManager* audio = Root::Managers::AudioManager();
    if (audio && onActionAudioClip) audio->PlaySound(onActionAudioClip);
}

void TM_ActionOperativeTarget::StopActionSound() {
    Root::ROOT_AudioManager* audio = Root::Managers::AudioManager();
    if (audio && onActionAudioClip) audio->StopSound();
}

bool TM_ActionOperativeTarget::HasCustomer() const {
    const TM_OrderTarget* place = _orderTarget.get();
    return place && place->Customer;
}

// The name is taken by value so that it lives in the coroutine frame across the frame waits.
engine::Routine TM_ActionOperativeTarget::CountDown(std::string parameterName) {
    float left = TM_Balance::ForObject(parameterName, gameObject());
    while (left > 0 && HasCustomer()) {
        co_await engine::NextFrame{};
        const TM_LevelFacts* level = TM_Managers::LevelFacts();
        // Checked again after the frame wait, since the customer may have left meanwhile. With 2
        // seconds left and frames of 0.5, four counted frames end the loop; frames with an
        // inactive customer or a minigame leave the rest unchanged.
        const TM_Customer* customer = HasCustomer() ? _orderTarget->Customer.get() : nullptr;
        const bool minigame = level && level->MinigameIsActive();
        if (customer && customer->IsActive() && !minigame) left -= static_cast<float>(engine::Time::deltaTime());
    }
}

engine::Routine TM_ActionOperativeTarget::Serve(engine::Ptr<ActionOperative> operative) {
    _isBusy = true;
    _currentActionOperative = operative;
    TM_OrderTarget* place = _orderTarget.get();
    // Nobody sits here: the operative refuses and goes home. ResetOperative clears the busy flag,
    // and the line after it does the same when the operative is gone.
    if (!place || !place->IsOccupied) {
        if (operative) co_await operative->NoRoutine();
        if (operative) ResetOperative(*operative);
        _isBusy = false;
        co_return;
    }
    if (operative) operative->PlayAnimation(workDirection, workAnimation, true);
    PlayActionSound();
    co_await CountDown("actionOperativeWorkTime");
    // The countdown ends either by running out or by the customer leaving, and this test tells
    // which. Without a customer the action is not activated and its sound is stopped.
    if (HasCustomer()) {
        if (TM_OperativeActionManager* actions = TM_Managers::OperativeActionManager()) {
            actions->ActivateOperativeTargetAction(this);
        }
        if (usePostWorkAction) {
            co_await PostWork(operative);
            // PostWork has already cleared the busy flag and sent the operative home, so the steps
            // below must not run again.
            co_return;
        }
    } else {
        StopActionSound();
    }
    _isBusy = false;
    if (operative) operative->ResetToIdle();
}

engine::Routine TM_ActionOperativeTarget::PostWork(engine::Ptr<ActionOperative> operative) {
    if (TM_EventManager* events = TM_Managers::EventManager()) events->OnUseCharacterComplete(operative.get(), true);
    TM_OrderTarget* place = _orderTarget.get();
    const TM_Customer* customer = place ? place->Customer.get() : nullptr;
    // Copied before the place changes animations, because the customer may be gone when
    // OnActionTargetPostPlayFinish needs the name.
    const std::string remembered = customer ? customer->LastPlayedAnimationName : std::string("ambient");
    if (operative) operative->PlayAnimation(workDirection, postWorkAnimation, true);
    if (place) place->OnActionTargetPostPlay();
    co_await CountDown("actionOperativePostWorkTime");
    // Fetched again because the place can vanish during the countdown. The finish call is made
    // even if the customer left early, so it pairs with OnActionTargetPostPlay.
    if (TM_OrderTarget* still = _orderTarget.get()) still->OnActionTargetPostPlayFinish(remembered);
    _isBusy = false;
    if (operative) operative->ResetToIdle();
}

}  // namespace TimeManagement
