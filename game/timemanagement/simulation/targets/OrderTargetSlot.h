#pragma once

#include <vector>

#include "engine/core/component.h"
#include "game/story/actors/ROOT_MovementGraphNode.h"
#include "game/timemanagement/simulation/targets/TM_OrderTarget.h"

namespace TimeManagement {

// A fixed position into which a place is moved or created, with the walking data the place takes there.
// Its object also carries the service point and follower targets whose settings the place takes.
class OrderTargetSlot : public engine::Component {
public:
    // Runtime: the place in the slot, none when free.
    engine::Ptr<TM_OrderTarget> orderTarget;
    engine::Ptr<TM_CustomerTarget> spawnPoint;
    engine::Ptr<TM_CustomerTarget> despawnPoint;
    std::vector<engine::Ptr<TM_QueueTarget>> queueTargets;
    engine::Ptr<Root::ROOT_MovementGraphNode> node;
    // Filled by a variant switch.
    bool factorySlot = false;
    engine::Ptr<OrderTerminal> terminal;
    std::vector<TM_OrderTarget::ActionObject> actionObjects;
    engine::Ptr<engine::GameObject> queueSpot;
    // The slot is freed once its customer has started consuming.
    bool releaseBeforeConsume = false;

    // No place in the slot and its object active.
    bool Enabled() const;
    // A created place's arrival animation ended: it shows and calls its queue.
    void OnSpawnAnimationEnd();

    // The place takes the slot's spawn and despawn points, queue and node.
    void GiveWalkingData(TM_OrderTarget& place) const;
    // The place's follower targets take the nodes of the slot's, in component order, and are registered
    // on their graphs; the customer's followers are set onto them when setFollowers.
    void GiveFollowerNodes(TM_OrderTarget& place, bool setFollowers) const;
    // Registers the target with the movement graph of its node.
    static void RegisterOnGraph(Root::ROOT_PathTarget& target);

    void fields(engine::Fields& f) override;

protected:
    void update() override;
};

}  // namespace TimeManagement
