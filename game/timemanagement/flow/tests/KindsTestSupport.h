#pragma once

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/media/sprite_renderer.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/story/actors/Chair.h"
#include "game/story/actors/ROOT_Actor.h"
#include "game/timemanagement/flow/tests/CustomerTestSupport.h"
#include "game/timemanagement/simulation/customers/Follower.h"
#include "game/timemanagement/simulation/customers/TM_Customer.h"
#include "game/timemanagement/simulation/targets/TM_FollowerTarget.h"
#include "game/timemanagement/simulation/targets/TM_OrderTarget.h"

namespace TimeManagement::testing_support {

// The customer scene with places of any kind under a parent, chairs, groups and seated customers.
class KindsScene : public CustomerScene {
protected:
    // Places of the mode hide their parents outside it.
    KindsScene() {
        ::Mechanics::MechanicsConnector::GetMechanicsModel(::Mechanics::MechanicsEnum::TIME_MANAGEMENT);
        ::Mechanics::MechanicsConnector::SetCurrentMechanic(::Mechanics::MechanicsEnum::TIME_MANAGEMENT);
    }
    ~KindsScene() override { ::Mechanics::MechanicsConnector::SetCurrentMechanic(::Mechanics::MechanicsEnum::NONE); }

    // A place of kind T on the node, alone under a parent object at `at`, with `followerPlaces` follower targets.
    template <class T>
    T& KindPlace(const std::string& name, const std::string& node, engine::Vector3 at = {}, int followerPlaces = 0) {
        engine::GameObject& parent = engine::GameObject::create(name + "_Parent");
        parent.transform().setPosition(at);
        engine::GameObject& object = engine::GameObject::create(name, &parent);
        T& place = *object.addComponent<T>();
        place.node = &graph[node];
        graph.Graph().SetGuides(place);
        for (int i = 0; i < followerPlaces; ++i) {
            auto& followerPlace = *object.addComponent<TM_FollowerTarget>();
            followerPlace.node = &graph[node];
            graph.Graph().SetGuides(followerPlace);
        }
        return place;
    }

    // Chair i at (x0 + i, 0, chairZ), facing `direction`.
    static std::vector<Root::Chair*> AddChairs(std::vector<engine::Ptr<Root::Chair>>& chairs, int count, float x0,
                                               float chairZ,
                                               Root::MovementDirection direction = Root::MovementDirection::S) {
        std::vector<Root::Chair*> made;
        for (int i = 0; i < count; ++i) {
            engine::GameObject& object = engine::GameObject::create("Chair" + std::to_string(i));
            object.transform().setPosition({x0 + static_cast<float>(i), 0, chairZ});
            Root::Chair& chair = *object.addComponent<Root::Chair>();
            chair.direction = direction;
            chairs.emplace_back(&chair);
            made.push_back(&chair);
        }
        return made;
    }

    // An actor with sitting legs, so that seating shows.
    static void AddActor(engine::GameObject& object) {
        Root::ROOT_Actor& actor = *object.addComponent<Root::ROOT_Actor>();
        actor.sitLegs = engine::GameObject::create(object.name() + "_Legs").addComponent<engine::SpriteRenderer>();
    }

    // A customer of `groupSize` (itself and its followers, each with an actor) standing at the place, which
    // it reserved; initialised with `satisfaction`.
    TM_Customer& GroupAt(TM_OrderTarget& place, int groupSize, float satisfaction = 5) {
        engine::GameObject& guest = engine::GameObject::create("Guest");
        guest.addComponent<Root::BubbleSpeaker>();
        AddActor(guest);
        TM_Customer& customer = *guest.addComponent<TM_Customer>();
        for (int i = 1; i < groupSize; ++i) {
            engine::GameObject& object = engine::GameObject::create("Friend" + std::to_string(i));
            AddActor(object);
            Follower& follower = *object.addComponent<Follower>();
            follower.customer = &customer;
            customer.followers.emplace_back(&follower);
        }
        loop.tick(Frame);
        customer.SetNodes(&graph["Counter"], &graph["Counter"]);
        for (const engine::Ptr<Follower>& follower : customer.followers)
            follower->SetNodes(&graph["Counter"], &graph["Counter"]);
        customer.Init(satisfaction);
        customer.OrderTarget = &place;
        customer.CurrentTarget = &place;
        place.Customer = &customer;
        return customer;
    }

    // `frames` frames, each followed by the customer's after-frame step.
    void Steps(TM_Customer& customer, int frames) {
        engine::Ptr<TM_Customer> handle(&customer);
        for (int i = 0; i < frames; ++i) Step(handle);
    }

    // Frames until the condition holds (at most `limit`); the seconds they took.
    template <class Condition>
    double SecondsUntil(Condition condition, int limit = 2000) {
        int frames = 0;
        while (!condition() && frames < limit) {
            loop.tick(Frame);
            ++frames;
        }
        return frames * Frame;
    }
};

}  // namespace TimeManagement::testing_support
