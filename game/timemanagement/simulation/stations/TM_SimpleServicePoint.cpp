// The framework's level manager header comes first: it names the framework's namespace, which the
// station base hides inside this namespace once declared.
#include "game/levels/modes/BaseLevelManager.h"

#include "game/timemanagement/base/TM_Balance.h"
#include "game/timemanagement/simulation/stations/TM_SimpleServicePoint.h"

#include "engine/core/game_object.h"
#include "engine/data/type_registry.h"
#include "engine/media/sprite_renderer.h"
#include "engine/physics/collider2d.h"
#include "game/core/managers/Managers.h"
#include "game/story/bubbles/Bubble.h"
#include "game/story/bubbles/BubbleSpeaker.h"
#include "game/timemanagement/simulation/customers/TM_Customer.h"
#include "game/timemanagement/simulation/operatives/TM_Operative.h"
#include "game/timemanagement/simulation/targets/Stageable.h"
#include "game/timemanagement/simulation/targets/TM_OrderTarget.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_SimpleServicePoint, TimeManagement::TM_ServicePoint)

engine::Routine TM_SimpleServicePoint::Interaction(engine::Ptr<TM_Operative> worker, std::function<void()> onFinish,
                                                   engine::Ptr<Mechanics>) {
    // Marks the point busy for the whole interaction; it is cleared after the dialogue or serving
    // wait, before the point is marked served and the finish callback runs.
    working = true;
    // Without an order target the previously stored customer stays in use.
    if (orderTarget) customer = orderTarget->Customer;
    if (customer) {
        customer->GroupPlayAnimation(customerBeingServedAnimation, false, true);
        if (Root::Bubble* bubble = customer->Bubble()) bubble->Hide();
    }
    engine::SpriteRenderer* ownSprite = getComponent<engine::SpriteRenderer>();
    if (hideWhileWorking && ownSprite) ownSprite->setEnabled(false);

    // A chosen dialogue replaces the timed wait, so serveTime has no effect on a visit that has
    // lines to play.
    if (Dialogue* dialogue = ChooseDialogue()) {
        co_await PlayDialogue(DialogueTurns(*dialogue, false), worker, nullptr);
    } else {
        co_await engine::WaitSeconds{TM_Balance::ForObject("serveTime", gameObject())};
    }

    // The worker is tested again because the routine was suspended above and the pointer may have
    // emptied since.
    if (worker) Root::BubbleSpeaker::HideBubble(worker->bubbleSpeaker.get());
    if (customer) Root::BubbleSpeaker::HideBubble(customer->getComponent<Root::BubbleSpeaker>());
    working = false;
    if (TM_OrderTarget* place = getComponent<TM_OrderTarget>()) place->Served = true;
    HandlePostInteractionTarget(InteractionType::Default, false);
    if (Stageable* stage = getComponent<Stageable>()) stage->Interact();
    // Must come before Disappear: the other way round, a point that hides while working would show
    // its own sprite again after vanishing.
    if (hideWhileWorking && ownSprite) ownSprite->setEnabled(true);
    if (disappearAfterInteraction) Disappear();
    // Started as its own routine rather than awaited, so unlockDelay does not hold up Serve or the
    // finish callback.
    startRoutine(UnlockNextTarget());
    Serve(worker.get());
    if (onFinish) onFinish();
}

// Switches off renderers and colliders but leaves the game object itself active.
void TM_SimpleServicePoint::Disappear() {
    for (engine::SpriteRenderer* sprite : getComponentsInChildren<engine::SpriteRenderer>(true)) sprite->setEnabled(false);
    for (engine::Collider2D* collider : getComponentsInChildren<engine::Collider2D>(true)) collider->setEnabled(false);
}

engine::Routine TM_SimpleServicePoint::UnlockNextTarget() {
    co_await engine::WaitSeconds{unlockDelay};
    // Tested after the delay, so a target that went away during the wait is skipped.
    if (!targetToUnlock) co_return;
    targetToUnlock->gameObject().setActive(true);
    // Activating the object does not enable a collider that was disabled on its own, hence the
    // separate step.
    if (engine::Collider2D* collider = targetToUnlock->getComponent<engine::Collider2D>()) collider->setEnabled(true);
}

}  // namespace TimeManagement
