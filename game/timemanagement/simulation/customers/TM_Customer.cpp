#include "game/timemanagement/simulation/customers/TM_Customer.h"

#include "engine/data/type_registry.h"
#include "game/story/bubbles/Bubble.h"
#include "game/story/bubbles/BubbleSpeaker.h"
#include "game/timemanagement/simulation/customers/Follower.h"
#include "game/timemanagement/simulation/customers/TM_Order.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_Customer, Root::ROOT_PathWalker)

TM_Customer::TM_Customer() = default;
TM_Customer::~TM_Customer() = default;

int TM_Customer::Hearts() const { return 0; }
int TM_Customer::OrdersLeft() const { return 0; }
bool TM_Customer::HasNextOrder() const { return false; }
int TM_Customer::GroupSize() const { return 1; }
TM_Customer::Action TM_Customer::CurrentAction() const { return Action::Occupy; }
bool TM_Customer::IsLeaving() const { return false; }
bool TM_Customer::CanDeleteCustomer() const { return false; }
bool TM_Customer::QueuedOrderPlayed() const { return false; }
Root::Bubble* TM_Customer::Bubble() { return nullptr; }
void TM_Customer::SetBubble(Root::Bubble*) {}

TM_Order* TM_Customer::AddOrder(std::unique_ptr<TM_Order> newOrder) {
    orders.push_back(std::move(newOrder));
    return orders.back().get();
}

bool TM_Customer::IsFreezable() const { return true; }
void TM_Customer::WalkTo(Root::ROOT_PathTarget* target, std::function<void()> onSuccess,
                         std::function<void()> onFailure, bool useStorySpeed, const std::string& animationName) {
    ROOT_PathWalker::WalkTo(target, std::move(onSuccess), std::move(onFailure), useStorySpeed, animationName);
}
void TM_Customer::OnUpdate() { ROOT_PathWalker::OnUpdate(); }
void TM_Customer::Idle() { ROOT_PathWalker::Idle(); }
void TM_Customer::Halt() { ROOT_PathWalker::Halt(); }

void TM_Customer::Init(float) {}
void TM_Customer::PerformNextAction() {}
void TM_Customer::InstantLeave() {}

void TM_Customer::SetTimelineId(const std::string&) {}
void TM_Customer::SetQueuedOrdersIndexes(std::vector<int>) {}
void TM_Customer::AllowSatisfactionDrop(bool) {}
void TM_Customer::AllowToLeave(bool) {}
void TM_Customer::SetSatisfaction(float) {}
void TM_Customer::SetBubblePoint(engine::Transform*) {}

void TM_Customer::GoToOrderPoint(TM_CustomerTarget*, bool) {}
void TM_Customer::PerformAction(Action) {}
void TM_Customer::PlayOrder(TM_Order*, bool) {}
void TM_Customer::Pay(bool) {}
void TM_Customer::GoToDespawnPoint(TM_CustomerTarget*) {}
void TM_Customer::Despawn() {}
void TM_Customer::FollowersWalkTo(const std::vector<Root::ROOT_PathTarget*>&, const std::string&) {}
void TM_Customer::GroupPlayAnimation(const std::string&, bool, bool) {}
void TM_Customer::GroupConsume(const std::string&) {}
void TM_Customer::PlayAnimation(const std::string&) {}
void TM_Customer::PlayLastPlayedAnimation() {}
void TM_Customer::OnMoodChanged(Mood) {}
void TM_Customer::UpdateAnimationWithMood(Mood) {}
TM_Customer::Mood TM_Customer::PrepareMood() const { return Mood::Neutral; }
std::string TM_Customer::PrepareAnimationFromMood(const std::string&, Mood) { return {}; }

void TM_Customer::IncreaseSatisfaction() {}
void TM_Customer::AddHeart() {}
void TM_Customer::AddHeartBeforeLast() {}
void TM_Customer::RefillCurrentHeart() {}
bool TM_Customer::CurrentHeartIsFull() const { return false; }

TM_Order* TM_Customer::GetNextOrder() { return nullptr; }
void TM_Customer::GetConsumeAnimations() {}
std::string TM_Customer::NextConsumeAnimation(const std::string&) { return {}; }

engine::Routine TM_Customer::WaitForQueuedOrder(engine::Ptr<TM_OrderTarget>) { co_return; }
engine::Routine TM_Customer::DelayedOrder(float, Action) { co_return; }
engine::Routine TM_Customer::Leave(bool) { co_return; }
void TM_Customer::BeginWaitingForQueuedOrder() {}
void TM_Customer::CheckForQueuedOrder() {}

void TM_Customer::onDestroy() {}

}  // namespace TimeManagement
