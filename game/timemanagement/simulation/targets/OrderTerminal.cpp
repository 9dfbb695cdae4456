/*
 * Collects places whose customers are ready to order and serves them as one batch with a shared
 * patience. The first update after a registration activates the terminal and shows the call
 * bubble, and later updates lower the patience. Finished work moves the waiting customers on,
 * while exhausted patience makes them leave; both paths end in ResetTerminal, which readies the
 * terminal for the next batch.
 */
#include "game/timemanagement/simulation/targets/OrderTerminal.h"

#include "engine/core/time.h"
#include "engine/data/type_registry.h"
#include "game/core/managers/Managers.h"
#include "game/story/bubbles/Bubble.h"
#include "game/story/bubbles/BubbleCanvas.h"
#include "game/story/bubbles/BubbleSpeaker.h"
#include "game/story/bubbles/ROOT_BubbleShowData.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/skins/SkinParts.h"
#include "game/timemanagement/base/TM_Balance.h"
#include "game/timemanagement/simulation/customers/TM_Customer.h"
#include "game/timemanagement/simulation/targets/TM_OrderTarget.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, OrderTerminal, TimeManagement::Mechanics)

void OrderTerminal::start() {
    _pendingOrderTargets.clear();
    _bubbleSpeaker = getComponent<Root::BubbleSpeaker>();
    ResetTerminal();
}

// A place that joins an active batch shares the patience that is left; nothing is refilled.
void OrderTerminal::RegisterOrderTarget(TM_OrderTarget* orderTarget) { _pendingOrderTargets.emplace_back(orderTarget); }

// Counts registered places, not customers still waiting at them.
bool OrderTerminal::PredictSuccess() { return !_pendingOrderTargets.empty(); }

void OrderTerminal::OnActionEnd(TM_Operative*) {
    // The loop runs over a separate list of handles, so it is unaffected if an action changes the
    // registrations or destroys another customer.
    for (const engine::Ptr<TM_Customer>& customer : WaitingCustomers()) {
        if (customer) customer->PerformNextAction();
    }
    ResetTerminal();
}

void OrderTerminal::Activate() {
    _isActive = true;
    Root::ROOT_BubbleShowData call;
    call.BubbleSpeaker = _bubbleSpeaker;
    call.Type = Root::Bubble::BubbleType::Fill;
    call.TipType = Root::Bubble::TipType::Jagged;
    if (Root::ROOT_UIManager* ui = Root::Managers::UIManager())
        call.Argument = Root::SkinParts::EngineSprite(ui->ExclamationMark());
    Root::BubbleCanvas* canvas = Root::BubbleCanvas::Main();
    // Without a canvas there is no bubble, but the batch is active and timed all the same.
    _bubble = canvas ? canvas->ShowBubble(call) : nullptr;
}

void OrderTerminal::Fail() {
    for (const engine::Ptr<TM_Customer>& customer : WaitingCustomers()) {
        if (customer) customer->PerformAction(TM_CustomerAction::ForcedLeave);
    }
    ResetTerminal();
}

void OrderTerminal::ResetTerminal() {
    _isActive = false;
    _pendingOrderTargets.clear();
    _satisfaction = FullSatisfaction;
    // The call stays on screen otherwise; a bubble the pool gave to another speaker since is left alone.
    Root::Bubble* bubble = _bubble.get();
    if (bubble && bubble->Speaker() == _bubbleSpeaker.get()) bubble->Hide();
    _bubble = nullptr;
}

std::vector<engine::Ptr<TM_Customer>> OrderTerminal::WaitingCustomers() const {
    std::vector<engine::Ptr<TM_Customer>> waiting;
    for (const engine::Ptr<TM_OrderTarget>& place : _pendingOrderTargets) {
        TM_Customer* customer = place ? place->Customer.get() : nullptr;
        if (customer && customer->CurrentAction() == TM_CustomerAction::Think) waiting.emplace_back(customer);
    }
    return waiting;
}

void OrderTerminal::update() {
    if (!_pendingOrderTargets.empty() && !_isActive) Activate();
    if (!_isActive) return;
    // Checked before the drop, so patience that falls to 0 or below in one frame fails the batch
    // in the next update.
    if (_satisfaction <= 0) {
        Fail();
        return;
    }
    const float dropSpeed = TM_Balance::ForObject("simpleServiceDropSpeed", gameObject());
    // The drop is per second: a speed of 0.1 would use up the full 5 in about 50 seconds.
    _satisfaction -= dropSpeed * static_cast<float>(engine::Time::deltaTime());
    if (Root::Bubble* bubble = _bubble.get()) bubble->SetMood(_satisfaction);
}

}  // namespace TimeManagement
