#include "game/timemanagement/simulation/stations/TM_ServicePoint.h"

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/timemanagement/simulation/customers/TM_Customer.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_ServicePoint, TimeManagement::OperativeTarget)

void TM_ServicePoint::start() {}

void TM_ServicePoint::SetCustomer(TM_Customer* value) { customer = value; }

void TM_ServicePoint::SetCleaningServicePointParent(TM_ServicePoint* parent) { _cleaningServicePointParent = parent; }

void TM_ServicePoint::Interact(Root::ROOT_PathWalker&, std::function<void()> onFinish) {
    if (onFinish) onFinish();
}

engine::Routine TM_ServicePoint::Interaction(engine::Ptr<TM_Operative>, std::function<void()> onFinish,
                                             engine::Ptr<Mechanics>) {
    if (onFinish) onFinish();
    co_return;
}

OperativeTarget* TM_ServicePoint::GetTarget() { return this; }

float TM_ServicePoint::GetCleaningTime() { return 0; }

bool TM_ServicePoint::CheckIfConditionsMet() const { return true; }

Mechanics* TM_ServicePoint::TryGetMinigame() const { return nullptr; }

void TM_ServicePoint::Bill(Root::ROOT_PathWalker&, std::function<void()> onFinish) {
    if (onFinish) onFinish();
}

engine::Routine TM_ServicePoint::GoToCheckout(engine::Ptr<TM_Operative>, std::function<void()> onFinish) {
    if (onFinish) onFinish();
    co_return;
}

engine::Routine TM_ServicePoint::NoNo(engine::Ptr<TM_Operative>, std::function<void()> onFinish) {
    if (onFinish) onFinish();
    co_return;
}

engine::Routine TM_ServicePoint::Clean(engine::Ptr<Root::ROOT_PathWalker>, std::function<void()> onFinish) {
    if (onFinish) onFinish();
    co_return;
}

void TM_ServicePoint::SelfClean(bool& keySetterRemoved, std::function<void()> onFinish) {
    keySetterRemoved = false;
    if (onFinish) onFinish();
}

void TM_ServicePoint::OnCleanFinish(InteractionType, std::function<void()> onFinish) {
    if (onFinish) onFinish();
}

void TM_ServicePoint::Serve(TM_Operative*) {}

engine::Routine TM_ServicePoint::ServeRoutine(engine::Ptr<TM_Operative>) { co_return; }

void TM_ServicePoint::ServeCustomer(TM_Operative*, std::vector<Item*>) {}

void TM_ServicePoint::OnLastItemServeAction(TM_Operative*, std::vector<Item*>) {}

void TM_ServicePoint::AnimateService(std::vector<Item*>) {}

void TM_ServicePoint::StopServiceAnimation() { _serviceAnimating = false; }

void TM_ServicePoint::FinishServiceAnimation(Root::BubbleSpeaker*, Item*) { _serviceAnimating = false; }

void TM_ServicePoint::CheckItem(Item*) {}

TM_ServicePoint::Dialogue* TM_ServicePoint::GetAutoDialog() {
    for (Dialogue& dialogue : dialogues) {
        if (!dialogue.wasUsed) return &dialogue;
    }
    return nullptr;
}

bool TM_ServicePoint::HasCustomOperativeForAnyItemInOrder(const std::vector<engine::Ptr<Item>>& orderItems,
                                                          Item*& item) const {
    for (const engine::Ptr<Item>& candidate : orderItems) {
        if (CustomItemsForOperatives.contains(candidate.get())) {
            item = candidate.get();
            return true;
        }
    }
    item = nullptr;
    return false;
}

void TM_ServicePoint::fields(engine::Fields& f) {
    OperativeTarget::fields(f);
    f("hideBubbleImmediately", hideBubbleImmediately)("destroyAfterClean", destroyAfterClean)("autoBill", autoBill)(
        "workAnimation", workAnimation)("cleanAnimation", cleanAnimation)(
        "customerBeingServedAnimation", customerBeingServedAnimation)("giveInARowBonus", giveInARowBonus);
}

}  // namespace TimeManagement
