/*
 * Sends a worker to a service point whose minigame launcher has no reward, and checks that the
 * visit ends instead of waiting for a game that never starts. The guest, order and puzzle item are
 * prepared by the fixture, and one shared helper performs the visit and all checks. The two tests
 * differ in where the launcher sits: on the point's own object or on the carried item.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/base/log.h"
#include "engine/core/scene.h"
#include "game/levels/modes/ROOT_Minigame.h"
#include "game/timemanagement/flow/level/TM_LevelManager.h"
#include "game/timemanagement/flow/tests/CustomerTestSupport.h"
#include "game/timemanagement/simulation/operatives/TM_Operative.h"
#include "game/timemanagement/simulation/stations/MinigameLauncher.h"
#include "game/timemanagement/simulation/stations/TM_ServicePoint.h"

namespace Minigames {
namespace {

using TimeManagement::ItemType;
using TimeManagement::TM_Customer;
using TimeManagement::TM_Order;

// The counter place of a time-management level with its service point and a launcher on it, a worker
// beside it and a guest seated there who ordered a minigame.
class MinigameLauncherServiceTest : public TimeManagement::testing_support::CustomerScene {
protected:
    // Worker and guest are put in place by hand, with no walking. The counter and the guest must
    // refer to each other: the guest targets the counter, and the counter names the guest as its
    // customer.
    MinigameLauncherServiceTest() {
        point.node = counter->node;
        loop.tick(Frame);
        worker.SetNodes(&graph["Counter"], &graph["Counter"]);
        guest.Init(3);
        guest.OrderTarget = counter;
        guest.CurrentTarget = counter;
        counter->Customer = &guest;
        guest.nextAction = TM_Customer::Action::Consume;
    }

    TimeManagement::TM_LevelManager& level =
        *engine::GameObject::create("Level").addComponent<TimeManagement::TM_LevelManager>();
    TimeManagement::TM_ServicePoint& point = *counter->gameObject().addComponent<TimeManagement::TM_ServicePoint>();
    TimeManagement::TM_Operative& worker =
        *engine::GameObject::create("Anna").addComponent<TimeManagement::TM_Operative>();
    TM_Customer& guest = Customer("Counter");
    TimeManagement::Item& puzzleItem = *MakeItem("Puzzle", ItemType::Minigame);
    TM_Order& order = GiveOrder(guest, {&puzzleItem});
    Root::ROOT_Minigame& puzzle = *engine::GameObject::create("PuzzleGame").addComponent<Root::ROOT_Minigame>();
    int finished = 0;

    // A launcher on the holder with its minigame but no reward: the visit logs it, starts nothing and
    // still ends, with the order failed.
    void ServeWithLauncherWithoutReward(engine::GameObject& holder) {
        // Only the minigame is set; the reward stays unconnected, which is the condition under
        // test.
        holder.addComponent<MinigameLauncher>()->singleMinigame = &puzzle;
        engine::LogCapture log;
        point.Interact(worker, [this] { ++finished; });
        // The callback must have run exactly once after these five frames, neither left pending
        // nor repeated.
        for (int frame = 0; frame < 5; ++frame) loop.tick(Frame);

        const engine::Scene* scene = holder.scene();
        EXPECT_TRUE(log.contains("Minigame's reward not connected in " + holder.name() + " at " +
                                 (scene ? scene->name() : std::string())));
        EXPECT_FALSE(puzzle.IsActive);
        EXPECT_EQ(finished, 1);
        EXPECT_FALSE(level.MinigameIsBeingServed);
        EXPECT_FALSE(point.CurrentServiceHasMinigame());
        // Finished and successful are separate states: the order's minigame part is closed, yet
        // the order itself has failed.
        EXPECT_TRUE(order.OrderMinigameFinished());
        EXPECT_FALSE(order.Success);
    }
};

TEST_F(MinigameLauncherServiceTest, ALauncherOnThePointWithoutItsRewardLeavesTheServiceToFailInsteadOfWaiting) {
    ServeWithLauncherWithoutReward(counter->gameObject());
}

TEST_F(MinigameLauncherServiceTest, ALauncherOnTheItemWithoutItsRewardLeavesTheServiceToFailInsteadOfWaiting) {
    // Here the launcher belongs to the item, so the worker has to carry that item to the point.
    worker.AddInventoryItem(&puzzleItem);
    ServeWithLauncherWithoutReward(puzzleItem.gameObject());
}

}  // namespace
}  // namespace Minigames
