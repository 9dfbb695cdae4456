#include "game/timemanagement/flow/timeline/TimelineEventORDER.h"

#include "engine/data/type_registry.h"
#include "game/data/ROOT_TimelineSheet.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TimelineEventORDER, Root::TimelineEvent)

const std::string& TimelineEventORDER::CustomerTimelineId() const {
    static const std::string none;
    return _customerTimelineId ? *_customerTimelineId : none;
}

void TimelineEventORDER::Init(const std::string&, const std::string&, const std::vector<std::string>&,
                              const std::deque<std::string>&, const std::string&, const std::string&) {}

bool TimelineEventORDER::Skippable() const { return TimelineEvent::Skippable(); }
void TimelineEventORDER::Skip() { TimelineEvent::Skip(); }
void TimelineEventORDER::OnUpdate() {}
bool TimelineEventORDER::IsQueuedOrder() const { return false; }
TM_CustomerTarget* TimelineEventORDER::SpawnPoint() const { return nullptr; }
int TimelineEventORDER::GetGroupSize() const { return 1; }
bool TimelineEventORDER::Renewable() const { return false; }
bool TimelineEventORDER::IsFactory() const { return false; }
TM_OrderTarget* TimelineEventORDER::GetOrderTarget(const std::string&, int) { return nullptr; }
std::vector<TM_OrderTarget*> TimelineEventORDER::GetTargetsInCategory(const std::string&) { return {}; }
void TimelineEventORDER::SetCustomerKey(const std::string&) {}
void TimelineEventORDER::RemoveCustomerFromActiveList() {}
std::queue<std::string> TimelineEventORDER::GetOrderFromSequence() const { return {}; }
void TimelineEventORDER::Success() {}
void TimelineEventORDER::IncreaseSuccessLimit() {}
void TimelineEventORDER::DecreaseSuccessLimit() {}
std::vector<std::queue<std::string>> TimelineEventORDER::GetOrderSequence() const { return {{}}; }
std::queue<std::string> TimelineEventORDER::GetOrderCopy() const { return {}; }
float TimelineEventORDER::GetInitialSatisfaction(const TM_OrderTarget*) { return 0; }
std::string TimelineEventORDER::GetOrderTargetCategory() const { return {}; }
TM_Customer* TimelineEventORDER::SpawnCustomer(const std::string&, engine::GameObject*) { return nullptr; }
void TimelineEventORDER::SpawnFollowers(const std::vector<std::string>&) {}
void TimelineEventORDER::EnqueueOrder() {}
void TimelineEventORDER::Extend(const Root::TimelineSheetData&) {}
void TimelineEventORDER::PlayFromQueue(TM_Customer*) {}
bool TimelineEventORDER::TryPrepareForPlay() { return false; }
void TimelineEventORDER::Play() { Finish(); }
void TimelineEventORDER::NotPlay() { Finish(); }
void TimelineEventORDER::ReadPlaceParams(size_t) {}
void TimelineEventORDER::ApplyDialogueParameter() {}

}  // namespace TimeManagement
