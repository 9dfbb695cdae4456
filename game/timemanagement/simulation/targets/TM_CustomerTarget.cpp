/*
 * Gives a standing place its plain behaviour: a walker or follower that arrives just idles. A
 * reservation is nothing more than the Customer pointer, which IsReserved tests by default.
 */
#include "game/timemanagement/simulation/targets/TM_CustomerTarget.h"

#include "engine/core/ptr_field.h"
#include "engine/data/type_registry.h"
#include "game/story/actors/ROOT_PathWalker.h"
#include "game/story/bubbles/BubbleSpeaker.h"
#include "game/timemanagement/simulation/customers/Follower.h"
#include "game/timemanagement/simulation/customers/TM_Customer.h"
#include "game/timemanagement/simulation/stations/Item.h"
#include "game/timemanagement/simulation/targets/TM_FollowerTarget.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_CustomerTarget, TimeManagement::TM_PathTarget)

void TM_CustomerTarget::Interact(Root::ROOT_PathWalker& walker, std::function<void()> /*onFinish*/) { walker.Idle(); }

void TM_CustomerTarget::FollowerInteract(Follower& follower, TM_FollowerTarget& /*followerTarget*/) { follower.Idle(); }

void TM_CustomerTarget::Reserve(TM_Customer& customer) {
    // The pointer is overwritten whoever held the place before, so a caller that needs a free
    // place must test IsReserved first. Without a speaker on this object the customer keeps the
    // bubble point it had.
    Customer = &customer;
    if (const auto* speaker = getComponent<Root::BubbleSpeaker>())
        customer.SetBubblePoint(speaker->bubblePointTransform.get());
}

std::vector<TM_FollowerTarget*> TM_CustomerTarget::GetFollowerTargets() const {
    return getComponents<TM_FollowerTarget>();
}

void TM_CustomerTarget::fields(engine::Fields& f) {
    TM_PathTarget::fields(f);
    f("key", key);
}

}  // namespace TimeManagement
