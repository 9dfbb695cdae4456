/*
 * Turns the first actor of a row into a story customer at a named path target and attaches the
 * remaining actors as its followers. TryPrepareForPlay gathers the objects, removes whatever
 * walker the main actor had, places the customer, registers it with the timeline and then calls
 * AddFollowers. Skip runs the same preparation before the base skip, so the characters are put in
 * place on that route too.
 */
#include "game/timemanagement/flow/timeline/TimelineEventINITSC.h"

#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/data/type_registry.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/util/FUNCTIONS.h"
#include "game/story/actors/ROOT_PathTarget.h"
#include "game/story/bubbles/BubbleSpeaker.h"
#include "game/timemanagement/base/TM_Managers.h"
#include "game/timemanagement/flow/timeline/TM_Timeline.h"
#include "game/timemanagement/flow/timeline/TM_TimelineActors.h"
#include "game/timemanagement/simulation/customers/Follower.h"
#include "game/timemanagement/simulation/customers/TM_StoryCustomer.h"
#include "game/timemanagement/simulation/targets/TM_CustomerTarget.h"
#include "game/timemanagement/simulation/targets/TM_FollowerTarget.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TimelineEventINITSC, Root::TimelineEvent)

namespace {
using Actors = TM_TimelineActors;
}  // namespace

void TimelineEventINITSC::Init(const std::vector<std::string>& actors, const std::string& place) {
    _actors = actors;
    _place = place;
}

void TimelineEventINITSC::Skip() {
    TryPlaying();
    TimelineEvent::Skip();
}

bool TimelineEventINITSC::TryPrepareForPlay() {
    // This check also protects the later uses of _actors.front(), including the one in
    // ClearEarlierWalker.
    if (_actors.empty()) return false;
    engine::GameObject* object = Actors::SpawnedOrNewActor(_actors.front(), this);
    if (!object) return false;
    std::vector<engine::GameObject*> followers;
    // Followers that cannot be found or made are left out and the rest move up: for actors A, B, C
    // with B missing, C becomes follower 0 and takes the first follower place.
    for (size_t i = 1; i < _actors.size(); ++i) {
        if (engine::GameObject* follower = Actors::SpawnedOrNewActor(_actors[i], this)) followers.push_back(follower);
    }
    TM_StoryCustomer* existing = object->getComponent<TM_StoryCustomer>();
    ClearEarlierWalker(*object, existing);
    Root::ROOT_PathTarget* place = Actors::FindPathTarget(_place, true);
    if (!place) {
        Root::ROOT_DebugManager::TimelineError("Place not found!", _place, this);
        return false;
    }
    const TM_CustomerTarget* start = place->getComponent<TM_CustomerTarget>();
    TM_StoryCustomer* customer = existing ? existing : object->addComponent<TM_StoryCustomer>();
    // Init runs for a kept story customer as well, so a repeated row sets it up again.
    customer->Init();
    // A place without a TM_CustomerTarget is accepted: the customer gets a null node and the
    // followers get no places.
    Actors::StandOn(*customer, start ? start->node.get() : nullptr);
    if (Root::BubbleSpeaker* speaker = object->getComponent<Root::BubbleSpeaker>()) speaker->Init();
    if (TM_Timeline* timeline = TM_Managers::Timeline()) timeline->TryAddSpawnedCustomer(customer);
    AddFollowers(*customer, followers, start);
    return true;
}

// A plain customer or any other walker on the actor gives way to the story customer; one that already is
// a story customer is kept.
void TimelineEventINITSC::ClearEarlierWalker(engine::GameObject& object, const TM_StoryCustomer* existing) {
    if (existing) {
        Root::ROOT_DebugManager::TimelineError("Actor already is a story customer: ", _actors.front(), this);
        return;
    }
    if (TM_Customer* plain = object.getComponent<TM_Customer>()) {
        // A plain customer is destroyed here and the method returns, so ReplaceWalker runs only
        // for actors without a customer component.
        engine::destroy(*plain);
        return;
    }
    Actors::ReplaceWalker(object);
}

void TimelineEventINITSC::AddFollowers(TM_StoryCustomer& customer, const std::vector<engine::GameObject*>& objects,
                                       const TM_CustomerTarget* start) {
    const std::vector<TM_FollowerTarget*> places =
        start ? start->getComponents<TM_FollowerTarget>() : std::vector<TM_FollowerTarget*>();
    for (size_t i = 0; i < objects.size(); ++i) {
        engine::GameObject& object = *objects[i];
        const std::string name = object.name();
        Root::FUNCTIONS::CustomizeName(&object, name);
        Root::ROOT_MovementGraphNode* node = Actors::ReplaceWalker(object);
        Follower* follower = object.addComponent<Follower>();
        // With two follower places and three followers, the first two stand on the places and the
        // third stays at the node of its replaced walker.
        Actors::StandOn(*follower, i < places.size() ? places[i]->node.get() : node);
        // The link is made in both directions: the follower knows its customer and the customer
        // lists the follower.
        follower->customer = &customer;
        customer.followers.emplace_back(follower);
    }
}

void TimelineEventINITSC::Play() { Finish(); }

void TimelineEventINITSC::NotPlay() { Finish(); }

}  // namespace TimeManagement
