#include <gtest/gtest.h>

#include <string>

#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/story/actors/ROOT_Actor.h"
#include "game/timemanagement/flow/level/TM_LevelManager.h"
#include "game/timemanagement/flow/tests/CustomerTestSupport.h"
#include "game/timemanagement/simulation/customers/Follower.h"
#include "game/timemanagement/simulation/customers/TM_Customer.h"
#include "game/timemanagement/simulation/targets/TM_FollowerTarget.h"

namespace TimeManagement {
namespace {

// A customer with two followers, spawned by the level launcher, in a level whose manager tracks the
// walkers going to despawn.
class FollowerTest : public testing_support::CustomerScene {
protected:
    FollowerTest() {
        for (const char* name : {"Guest", "Friend1", "Friend2"}) {
            launcher.SpawnedActors[name] = &engine::GameObject::create(std::string(name) + "Marker");
        }
        first = &AddFollower("Friend1");
        second = &AddFollower("Friend2");
        loop.tick(Frame);
        first->SetNodes(&graph["Counter"], &graph["Counter"]);
        second->SetNodes(&graph["Counter"], &graph["Counter"]);
    }

    Follower& AddFollower(const std::string& name) {
        engine::GameObject& object = engine::GameObject::create(name);
        object.addComponent<Root::ROOT_Actor>();
        Follower& follower = *object.addComponent<Follower>();
        follower.customer = &customer;
        customer.followers.push_back(&follower);
        return follower;
    }

    Root::ROOT_LevelLauncher& launcher = *engine::GameObject::create("Launcher").addComponent<Root::ROOT_LevelLauncher>();
    TM_LevelManager& levelManager = *engine::GameObject::create("Level").addComponent<TM_LevelManager>();
    TM_Customer& customer = Customer("Counter");
    Follower* first = nullptr;
    Follower* second = nullptr;
};

TEST_F(FollowerTest, AFollowerThatDespawnsLeavesTheLevelsListsAndIsDestroyed) {
    engine::Ptr<Follower> handle(first);
    levelManager.customersGoingToDespawn.push_back(&first->gameObject());
    first->Despawn();
    EXPECT_FALSE(handle);
    EXPECT_TRUE(levelManager.customersGoingToDespawn.empty());
    EXPECT_EQ(launcher.SpawnedActors.count("Friend1"), 0u);
    EXPECT_EQ(launcher.SpawnedActors.count("Friend2"), 1u);
}

TEST_F(FollowerTest, InitCollectsTheFollowersActorsOnce) {
    customer.Init(3);
    customer.Init(3);
    ASSERT_EQ(customer.followerActors.size(), 2u);
    EXPECT_EQ(customer.followerActors[0].get(), first->getComponent<Root::ROOT_Actor>());
    EXPECT_EQ(customer.GroupSize(), 3);
}

TEST_F(FollowerTest, TheCustomersDestructionTakesItsFollowersAlong) {
    engine::Ptr<Follower> firstHandle(first);
    engine::Ptr<Follower> secondHandle(second);
    engine::destroy(*second);
    engine::destroy(customer.gameObject());
    EXPECT_FALSE(firstHandle);
    EXPECT_FALSE(secondHandle);
}

TEST_F(FollowerTest, TheGroupWalksOutAndEachMemberDespawnsOnArrival) {
    auto* place = exit->gameObject().addComponent<TM_FollowerTarget>();
    place->node = &graph["ForcedExit"];
    graph.Graph().SetGuides(*place);
    engine::Ptr<TM_Customer> customerHandle(&customer);
    engine::Ptr<Follower> firstHandle(first);
    engine::Ptr<Follower> secondHandle(second);
    customer.GoToDespawnPoint(exit);
    EXPECT_EQ(first->GetCurrentTarget()->node.get(), &graph["ForcedExit"]) << "its follower place";
    EXPECT_EQ(second->GetCurrentTarget(), exit) << "no place of its own: the customer's target";
    EXPECT_EQ(levelManager.customersGoingToDespawn.size(), 3u);
    customer.GoToDespawnPoint(exit);
    EXPECT_EQ(levelManager.customersGoingToDespawn.size(), 3u) << "listed once";

    Step(firstHandle);
    Step(secondHandle);
    EXPECT_FALSE(firstHandle);
    EXPECT_FALSE(secondHandle);
    Step(customerHandle);
    EXPECT_FALSE(customerHandle);
    EXPECT_TRUE(levelManager.customersGoingToDespawn.empty());
    EXPECT_TRUE(launcher.SpawnedActors.empty());
}

}  // namespace
}  // namespace TimeManagement
