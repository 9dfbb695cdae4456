/*
 * Lends a place the data of one fixed position: walking targets, node and follower nodes, with
 * registration on the movement graph. The parking and the variant switch call these methods when
 * they bring a place in, and they read a filled orderTarget as an occupied slot. On slots with
 * both factorySlot and releaseBeforeConsume set, update empties that handle early so that the next
 * place can come.
 */
#include "game/timemanagement/simulation/targets/OrderTargetSlot.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/core/transform.h"
#include "engine/data/type_registry.h"
#include "game/story/actors/ROOT_MovementGraph.h"
#include "game/timemanagement/simulation/targets/OrderTerminal.h"
#include "game/timemanagement/simulation/customers/Follower.h"
#include "game/timemanagement/simulation/customers/TM_Customer.h"
#include "game/timemanagement/simulation/targets/TM_FollowerTarget.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, OrderTargetSlot, engine::Component)

bool OrderTargetSlot::Enabled() const { return !orderTarget && gameObject().activeInHierarchy(); }

void OrderTargetSlot::update() {
    if (!releaseBeforeConsume || !factorySlot || !orderTarget) return;
    const TM_Customer* customer = orderTarget->Customer.get();
    // The comparison relies on the order of the action enum: a customer whose next action is still
    // Consume keeps the slot. Only the slot's handle is cleared; the place itself stays.
    if (customer && customer->nextAction > TM_CustomerAction::Consume) orderTarget = nullptr;
}

void OrderTargetSlot::OnSpawnAnimationEnd() {
    if (!factorySlot) return;
    TM_OrderTarget* place = orderTarget.get();
    // The handle may be empty by the time the animation ends, for instance after update has
    // released the slot.
    if (!place) return;
    place->gameObject().setActive(true);
    place->CallCustomerFromQueue();
}

void OrderTargetSlot::GiveWalkingData(TM_OrderTarget& place) const {
    place.spawnPoint = spawnPoint;
    place.despawnPoint = despawnPoint;
    place.queueTargets = queueTargets;
    place.node = node;
}

void OrderTargetSlot::GiveFollowerNodes(TM_OrderTarget& place, bool setFollowers) const {
    const std::vector<TM_FollowerTarget*> slotTargets = getComponents<TM_FollowerTarget>();
    const std::vector<TM_FollowerTarget*> placeTargets = place.GetFollowerTargets();
    // Targets pair up by index as far as the shorter list goes: three on the slot and two on the
    // place make two pairs, and the slot's third is unused.
    const size_t count = std::min(slotTargets.size(), placeTargets.size());
    for (size_t i = 0; i < count; ++i) {
        placeTargets[i]->node = slotTargets[i]->node;
        RegisterOnGraph(*placeTargets[i]);
    }
    TM_Customer* customer = place.Customer.get();
    if (!setFollowers || !customer) return;
    // Bounded by the place's targets, not by count, so a follower can also be set onto a target
    // that kept its own node.
    for (size_t i = 0; i < customer->followers.size() && i < placeTargets.size(); ++i) {
        Follower* follower = customer->followers[i].get();
        Root::ROOT_MovementGraphNode* followerNode = placeTargets[i]->node.get();
        if (follower && followerNode) follower->SetNodes(followerNode, followerNode);
    }
}

void OrderTargetSlot::RegisterOnGraph(Root::ROOT_PathTarget& target) {
    Root::ROOT_MovementGraphNode* targetNode = target.node.get();
    // The graph is looked for only on the node's direct parent. A target without a node, or whose
    // node has no such parent, is left unregistered.
    engine::Transform* graphObject = targetNode ? targetNode->transform().parent() : nullptr;
    auto* graph = graphObject ? graphObject->gameObject().getComponent<Root::ROOT_MovementGraph>() : nullptr;
    if (graph) graph->SetGuides(target);
}

void OrderTargetSlot::fields(engine::Fields& f) {
    Component::fields(f);
    f("orderTarget", orderTarget)("spawnPoint", spawnPoint)("despawnPoint", despawnPoint)("queueTargets", queueTargets)(
        "node", node)("factorySlot", factorySlot)("terminal", terminal)("actionObjects", actionObjects)(
        "queueSpot", queueSpot)("releaseBeforeConsume", releaseBeforeConsume);
}

}  // namespace TimeManagement
