#include "game/timemanagement/simulation/targets/TM_CheckoutRegister.h"

#include "engine/core/ptr_field.h"
#include "engine/data/type_registry.h"
#include "game/story/actors/ROOT_PathWalker.h"
#include "game/timemanagement/simulation/targets/TM_OrderTarget.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_CheckoutRegister, TimeManagement::OperativeTarget)

void TM_CheckoutRegister::SceneObjectState::fields(engine::Fields& f) {
    f("sceneObject", sceneObject)("state", state);
}

void TM_CheckoutRegister::Interact(Root::ROOT_PathWalker& /*walker*/, std::function<void()> onFinish) {
    if (onFinish) onFinish();
}

std::deque<engine::Ptr<TM_Customer>> TM_CheckoutRegister::GetCustomersToCheckout() const { return {}; }

bool TM_CheckoutRegister::AnyCustomersToCheckout() const { return false; }

bool TM_CheckoutRegister::IsCheckoutLine(const TM_OrderTarget* ot) const {
    for (const auto& line : _checkoutLines) {
        if (ot && line.get() == ot) return true;
    }
    return false;
}

void TM_CheckoutRegister::UpdateQueue() {}

void TM_CheckoutRegister::CheckForDespawnStateChange() {}

bool TM_CheckoutRegister::AnyCustomerGoingToDespawn() const { return false; }

void TM_CheckoutRegister::AnimateSleep() {}

void TM_CheckoutRegister::awake() { OperativeTarget::awake(); }

void TM_CheckoutRegister::onEnable() { OperativeTarget::onEnable(); }

TM_CheckoutRegister::Meshes TM_CheckoutRegister::GetMeshRenderersToBlink() const {
    return OperativeTarget::GetMeshRenderersToBlink();
}

engine::Routine TM_CheckoutRegister::Payment(engine::Ptr<Root::ROOT_PathWalker> /*walker*/,
                                             std::function<void()> onFinish) {
    if (onFinish) onFinish();
    co_return;
}

engine::Routine TM_CheckoutRegister::Sleep() { co_return; }

void TM_CheckoutRegister::fields(engine::Fields& f) {
    OperativeTarget::fields(f);
    f("animate", animate)("workAnimation", workAnimation)("sleepDelay", sleepDelay)("sleepAnimation", sleepAnimation)(
        "statesWhenGoingToDespawn", statesWhenGoingToDespawn)("changeStatesOnlyForGlobalDespawn",
                                                              changeStatesOnlyForGlobalDespawn)(
        "bubblePointForComboLabels", bubblePointForComboLabels);
}

}  // namespace TimeManagement
