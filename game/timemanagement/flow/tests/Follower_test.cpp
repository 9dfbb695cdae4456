#include <gtest/gtest.h>

#include <string>

#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/story/actors/ROOT_Actor.h"
#include "game/timemanagement/flow/level/TM_LevelManager.h"
#include "game/timemanagement/flow/tests/CustomerTestSupport.h"
#include "game/timemanagement/flow/tests/KindsTestSupport.h"
#include "game/timemanagement/simulation/customers/Follower.h"
#include "game/timemanagement/simulation/customers/TM_Customer.h"
#include "game/timemanagement/simulation/targets/TM_FollowerTarget.h"
#include "game/timemanagement/simulation/targets/TM_OrderTargetTable.h"

namespace TimeManagement {
namespace {

using Action = TM_CustomerAction;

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

// Groups walking to a table from the spawn, each member stepped every frame; walkers have no mover, so a
// walk ends on its target at the next step.
class GroupAtTableTest : public testing_support::KindsScene {
protected:
    // A table with the follower places and chairs, and a group of `size` at the spawn losing a heart a second.
    TM_OrderTargetTable& Table(int followerPlaces, int chairCount) {
        TM_OrderTargetTable& table = KindPlace<TM_OrderTargetTable>("Table_1", "Counter", {}, followerPlaces);
        AddChairs(table.chairs, chairCount, 1, 1);
        return table;
    }
    TM_Customer& GroupAtSpawn(int size) {
        TM_Customer& guest = GroupAt(*counter, size);
        counter->Customer = nullptr;
        guest.OrderTarget = nullptr;
        guest.CurrentTarget = nullptr;
        guest.SetNodes(&graph["Spawn"], &graph["Spawn"]);
        for (const engine::Ptr<Follower>& follower : guest.followers) follower->SetNodes(&graph["Spawn"], &graph["Spawn"]);
        guest.satisfactionDropSpeed = 1;
        GiveOrder(guest, {MakeItem("Soup")});
        return guest;
    }
    void GroupSteps(TM_Customer& guest, int frames) {
        engine::Ptr<TM_Customer> handle(&guest);
        for (int i = 0; i < frames && handle; ++i) {
            Step(handle);
            if (!handle) return;
            for (const engine::Ptr<Follower>& follower : handle->followers) {
                if (follower) follower->OnUpdate();
            }
        }
    }
};

TEST_F(GroupAtTableTest, AGroupWhoseTableAnEarlierGroupsFollowerStillHoldsWaitsAndSitsDownOnceTheFollowerIsGone) {
    TM_OrderTargetTable& table = Table(1, 2);
    // The earlier group: its follower sits on while its leader has gone to pay at the register.
    TM_Customer& earlier = GroupAt(table, 2);
    engine::Ptr<Follower> earlierFollower = earlier.followers[0];
    table.FollowerInteract(*earlierFollower, *table.GetFollowerTargets()[0]);
    table.Customer = nullptr;
    earlier.OrderTarget = nullptr;
    ASSERT_TRUE(table.IsReserved());

    TM_Customer& guest = GroupAtSpawn(2);
    guest.GoToOrderPoint(&table, true);
    GroupSteps(guest, 60);
    EXPECT_TRUE(guest.IsWaitingForPlace);
    EXPECT_LT(guest.satisfaction, 4.1f) << "its patience runs while it waits";

    earlierFollower->Despawn();
    GroupSteps(guest, 5);
    EXPECT_FALSE(guest.IsWaitingForPlace);
    EXPECT_EQ(table.Customer.get(), &guest);
    EXPECT_EQ(table.SeatedCount(), 2);
    EXPECT_EQ(guest.CurrentAction(), Action::Order) << "the whole group sits, thinks and orders";
}

// Think waits for those of the group that can sit: a follower without a follower place or a chair of its
// own stands, and is not waited for.
TEST_F(GroupAtTableTest, AGroupThinksOnceThoseOfItThatCanSitAreSeated) {
    const struct {
        int groupSize, followerPlaces, chairs, seated;
    } cases[] = {
        {2, 1, 2, 2},  // everybody has a seat
        {3, 1, 3, 2},  // the second follower has no follower place
        {3, 2, 2, 2},  // the second follower has no chair
        {3, 2, 1, 1},  // only the customer's chair
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.groupSize << " at " << c.followerPlaces << " places, " << c.chairs << " chairs");
        TM_OrderTargetTable& table = Table(c.followerPlaces, c.chairs);
        TM_Customer& guest = GroupAtSpawn(c.groupSize);
        guest.GoToOrderPoint(&table, true);
        GroupSteps(guest, 5);
        EXPECT_EQ(table.SeatedCount(), c.seated);
        EXPECT_EQ(guest.CurrentAction(), Action::Order);
        engine::destroy(table.gameObject());
        engine::destroy(guest.gameObject());
    }
}

}  // namespace
}  // namespace TimeManagement
