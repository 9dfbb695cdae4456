#pragma once

#include <deque>
#include <map>
#include <optional>
#include <queue>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "game/story/timeline/TimelineEvent.h"
#include "game/timemanagement/base/TM_OrderRow.h"

namespace engine {
class GameObject;
}

namespace Root {
class ROOT_MovementGraphNode;
struct TimelineSheetData;
}  // namespace Root

namespace TimeManagement {

class Follower;
class TM_Customer;
class TM_CustomerTarget;
class TM_OrderTarget;
class TM_StoryCustomer;

// A customer group's visit: the row brings the customer in to its order target, and the event stays alive
// for the whole visit to answer the customer (renewing, the next order, successes, targets of later orders).
class TimelineEventORDER : public Root::TimelineEvent, public TM_OrderRow {
public:
    // The success limit of "rnw" or "fac" given without a number.
    static constexpr int ENOUGH_TO_FULFILL = 99999;

    // The row's customer id ("#" kept); empty when the row has none, also for a row that was never read.
    const std::string& CustomerTimelineId() const;
    // False for an event made without row data.
    bool HasCustomerTimelineId() const { return _customerTimelineId.has_value(); }

    std::string actor;
    std::vector<std::string> placeArray;
    std::deque<std::string> order;  // item-group names, "&" between orders
    int groupSize = 1;
    engine::Ptr<TM_Customer> customer;
    engine::Ptr<TM_OrderTarget> orderTarget;
    bool ignoreHint = false;

    // `text` is not used.
    void Init(const std::string& actorName, const std::string& place, const std::vector<std::string>& followers,
              const std::deque<std::string>& order, const std::string& text, const std::string& customerTimelineId);

    bool Finished() const override { return Root::TimelineEvent::Finished(); }
    bool Skippable() const override;
    void Skip() override;
    void OnUpdate() override;

    // A row holding only an earlier row's customer id: its orders were added to that row's event.
    bool IsQueuedOrder() const;
    TM_CustomerTarget* SpawnPoint() const;
    int GetGroupSize() const;
    // Both hold only while the current story timeline has events left to finish.
    bool Renewable() const override;
    bool IsFactory() const;

    // The target for an order of the category (or an order-target object of that name) for the group.
    TM_OrderTarget* GetOrderTarget(const std::string& orderTargetCategory, int customerGroupSize) override;
    static std::vector<TM_OrderTarget*> GetTargetsInCategory(const std::string& orderTargetCategory);
    TM_OrderTarget* FreeOrderTarget(const std::string& orderTargetCategory, int customerGroupSize) override;

    void SetCustomerKey(const std::string& keyName) override;
    void RemoveCustomerFromActiveList() override;
    // The order to renew with: the one at the success count, the last one past the end.
    std::queue<std::string> GetOrderFromSequence() const override;
    void Success() override;
    void IncreaseSuccessLimit() override;
    void DecreaseSuccessLimit() override;

    // Always at least one (possibly empty) order.
    std::vector<std::queue<std::string>> GetOrderSequence() const;
    std::queue<std::string> GetOrderCopy() const;
    static float GetInitialSatisfaction(const TM_OrderTarget* orderTarget);
    std::string GetOrderTargetCategory() const;
    // Turns the object (or, without one, a new copy of the actor's template) into this event's customer.
    TM_Customer* SpawnCustomer(const std::string& actorName, engine::GameObject* object);
    void SpawnFollowers(const std::vector<std::string>& names);
    // Records in the timeline how many of this customer's queued orders are now released.
    void EnqueueOrder();
    // Adds the row's orders (and places) as further orders of this customer.
    void Extend(const Root::TimelineSheetData& row);
    void PlayFromQueue(TM_Customer* customer);

    int SuccessLimit() const { return _successLimit; }
    int SuccessCount() const { return _successCount; }
    const std::vector<int>& CustomerQueuedOrdersIndexes() const { return _customerQueuedOrdersIndexes; }
    const std::vector<std::string>& Followers() const { return _followers; }
    const std::string& CustomerGenericName() const { return _customerGenericName; }

protected:
    bool TryPrepareForPlay() override;
    void Play() override;
    void NotPlay() override;

    // The parameters of place expression i (the last one past the end).
    void ReadPlaceParams(size_t index);
    // "dlg": a number picks the customer's dialogue option, anything else makes it automatic.
    void ApplyDialogueParameter();
    // The current place parameter, empty when not given.
    std::string PlaceParam(const std::string& key) const;
    // An order of the items for the customer with the current place parameters; the first one the
    // customer gets becomes its current order.
    void AddOrderToCustomer(TM_Customer& guest, const std::queue<std::string>& items);
    void Error(const std::string& message, const std::string& value = "") const;
    void Warning(const std::string& message, const std::string& value = "") const;
    static bool StoryTimelineHasEventsLeft();

    std::vector<std::string> _followers;
    std::string _customerGenericName;
    engine::Ptr<TM_StoryCustomer> _storyCustomer;
    std::vector<int> _customerQueuedOrdersIndexes;
    bool _renewable = false;
    bool _factory = false;
    float _factoryTimer = 0;
    int _successLimit = 0;
    int _successCount = 0;
    std::map<std::string, std::string> _placeParams;

private:
    void ReadRowFlags();
    void AdoptCustomerById();
    TM_OrderTarget* FindByPreference(const std::vector<TM_OrderTarget*>& targets, int size) const;
    bool DropsOrderAtDirtyTarget(const std::string& category) const;
    TM_StoryCustomer* FindStoryCustomer() const;
    // The customer of this row: the story customer, the spawned actor turned customer or a new one.
    bool PrepareCustomer();
    void SetUpCustomerForVisit();
    float ThinkingTime() const;
    void DestroyUnplayedActors();
    Follower* MakeFollower(const std::string& name, Root::ROOT_MovementGraphNode* place);

    std::optional<std::string> _customerTimelineId;
    bool _startsAtSpawnPoint = false;
};

}  // namespace TimeManagement
