#include "game/timemanagement/simulation/targets/TM_QueueTarget.h"

#include "engine/core/ptr_field.h"
#include "engine/data/type_registry.h"
#include "game/story/actors/ROOT_PathWalker.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_QueueTarget, TimeManagement::TM_CustomerTarget)

int TM_QueueTarget::Capacity() const { return static_cast<int>(GetFollowerTargets().size()) + 1; }

void TM_QueueTarget::Interact(Root::ROOT_PathWalker& walker, std::function<void()> /*onFinish*/) { walker.Idle(); }

std::vector<engine::Ptr<Item>> TM_QueueTarget::GetOrderItems() const { return {}; }

TM_QueueTarget* TM_QueueTarget::GetFreeQueueTarget(bool /*includeSelf*/) { return nullptr; }

TM_Customer* TM_QueueTarget::GetCustomerFromQueue(TM_QueueTarget& /*caller*/, TM_QueueTarget*& spot) {
    spot = this;
    return nullptr;
}

void TM_QueueTarget::IncrementQueueDepth() {}

TM_QueueTarget* TM_QueueTarget::GetLastQueueTarget() { return this; }

void TM_QueueTarget::ClearQueueTarget() {}

bool TM_QueueTarget::QueueContainsTarget(const TM_QueueTarget* target) const { return target == this; }

void TM_QueueTarget::DisableQueueToThisTarget(const TM_QueueTarget* /*disabledQueue*/) {}

bool TM_QueueTarget::ValidateQueueTree() { return true; }

void TM_QueueTarget::fields(engine::Fields& f) {
    TM_CustomerTarget::fields(f);
    f("queueTargets", queueTargets)("useLocalDespawnPoints", useLocalDespawnPoints);
}

}  // namespace TimeManagement
