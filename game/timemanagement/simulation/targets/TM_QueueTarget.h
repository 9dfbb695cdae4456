#pragma once

#include <vector>

#include "game/timemanagement/simulation/targets/TM_CustomerTarget.h"

namespace TimeManagement {

// A customer place with the waiting places behind it: a tree of queue targets rooted at an order target.
// Every walk of a tree keeps a visited set, so a badly authored tree never loops.
class TM_QueueTarget : public TM_CustomerTarget {
public:
    // The waiting places directly behind this one.
    std::vector<engine::Ptr<TM_QueueTarget>> queueTargets;
    // A customer sent here takes the despawn points of the order target it queues for.
    bool useLocalDespawnPoints = false;
    // Runtime: distance from the head of the queue (0 at the head).
    int Depth = 0;

    // Follower targets plus one.
    int Capacity() const;
    bool FollowersAllowed() const { return Capacity() > 1; }
    bool UseLocalDespawnPoints() const { return useLocalDespawnPoints; }
    const std::vector<engine::Ptr<TM_QueueTarget>>& QueueTargets() const { return queueTargets; }

    // A customer waits here: its satisfaction falls again, a key holder shows its key; the walker idles.
    void Interact(Root::ROOT_PathWalker& walker, std::function<void()> onFinish) override;
    // The reserving customer's key, or nothing when unreserved.
    std::vector<engine::Ptr<Item>> GetOrderItems() const override;

    // This place when allowed and free, else the free place of the smallest depth behind it, or none.
    virtual TM_QueueTarget* GetFreeQueueTarget(bool includeSelf);
    // The waiting customer that may move up to caller, and the place it waits on (spot).
    virtual TM_Customer* GetCustomerFromQueue(TM_QueueTarget& caller, TM_QueueTarget*& spot);
    // Numbers the depths of the places behind this one.
    void IncrementQueueDepth();
    // The deepest place of the tree.
    TM_QueueTarget* GetLastQueueTarget();
    // The deepest waiting place's customer leaves by force and the place is freed; a place without waiting
    // places keeps its customer.
    void ClearQueueTarget();
    // Whether the target is this place or lies behind it.
    bool QueueContainsTarget(const TM_QueueTarget* target) const;
    // Drops every entry equal to disabledQueue from queueTargets.
    void DisableQueueToThisTarget(const TM_QueueTarget* disabledQueue);
    // Cuts every entry that leads back to a place on its own path (a cycle), with an error naming both
    // places; true when the tree was sound. Run when the level is prepared.
    bool ValidateQueueTree();

    void fields(engine::Fields& f) override;
};

}  // namespace TimeManagement
