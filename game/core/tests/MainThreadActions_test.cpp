/*
 * Tests a queue that lets any thread hand work to the main thread. An action passed to
 * EnqueueMainThreadAction waits until loop.tick drains the queue, oldest first, on the ticking
 * thread. An action that throws is logged and dropped, and it ends that drain, so the actions
 * behind it wait for the next tick.
 */
#include "game/core/managers/MainThreadActions.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/loop.h"

namespace Root {
namespace {

using Journal = std::vector<std::string>;

class MainThreadActionsTest : public testing::Test {
protected:
    engine::Loop loop;
    // Members are built in declaration order, so the loop exists before the component that it
    // ticks.
    MainThreadActions& actions = *engine::GameObject::create("MainThreadActions").addComponent<MainThreadActions>();
    Journal journal;
    const std::thread::id mainThread = std::this_thread::get_id();
};

TEST_F(MainThreadActionsTest, ActionsQueuedFromOtherThreadsRunOnTheNextDrainInQueueOrder) {
    std::vector<std::thread::id> ranOn;
    auto record = [&](std::string name) {
        // The name is copied because this lambda runs long after record has returned.
        return [&, name] {
            journal.push_back(name);
            ranOn.push_back(std::this_thread::get_id());
        };
    };
    std::thread first([&] { actions.EnqueueMainThreadAction(record("first")); });
    // Joining before the second thread starts fixes the queue order; with both running, either
    // could push first.
    first.join();
    std::thread second([&] { actions.EnqueueMainThreadAction(record("second")); });
    second.join();
    EXPECT_TRUE(journal.empty()) << "nothing runs before the frame";

    loop.tick(0.25);
    EXPECT_EQ(journal, (Journal{"first", "second"}));
    EXPECT_EQ(ranOn, (std::vector<std::thread::id>{mainThread, mainThread}));

    loop.tick(0.25);
    EXPECT_EQ(journal.size(), 2u) << "each action runs once";
}

TEST_F(MainThreadActionsTest, AnActionQueuedDuringTheDrainRunsInTheSameDrain) {
    actions.EnqueueMainThreadAction([&] {
        journal.push_back("outer");
        // Queuing from inside a running action must not block, so the drain cannot hold a
        // non-recursive lock during the call. The new action goes to the back, behind "next".
        actions.EnqueueMainThreadAction([&] { journal.push_back("inner"); });
    });
    actions.EnqueueMainThreadAction([&] { journal.push_back("next"); });
    loop.tick(0.25);
    EXPECT_EQ(journal, (Journal{"outer", "next", "inner"}));
}

TEST_F(MainThreadActionsTest, AFailingActionIsLoggedAndStopsTheDrainTheRestRunNextFrame) {
    engine::LogCapture log;
    actions.EnqueueMainThreadAction([&] { journal.push_back("before"); });
    actions.EnqueueMainThreadAction([] { throw std::runtime_error("boom"); });
    actions.EnqueueMainThreadAction([&] { journal.push_back("after boom"); });
    // An int does not derive from std::exception, so a handler for that type alone would let it
    // escape the tick.
    actions.EnqueueMainThreadAction([] { throw 42; });
    actions.EnqueueMainThreadAction([&] { journal.push_back("after 42"); });

    loop.tick(0.25);
    EXPECT_EQ(journal, Journal{"before"});
    EXPECT_TRUE(log.contains("MainThreadActions: an action failed: boom"));
    EXPECT_EQ(log.count(engine::LogLevel::Error), 1u);

    loop.tick(0.25);
    EXPECT_EQ(journal, (Journal{"before", "after boom"})) << "a non-standard throw stops the drain too";
    EXPECT_EQ(log.count(engine::LogLevel::Error), 2u);

    loop.tick(0.25);
    EXPECT_EQ(journal, (Journal{"before", "after boom", "after 42"}));
    EXPECT_EQ(log.count(engine::LogLevel::Error), 2u) << "a failed action is not run again";
}

TEST_F(MainThreadActionsTest, AnEmptyActionIsIgnored) {
    actions.EnqueueMainThreadAction(nullptr);
    actions.EnqueueMainThreadAction([&] { journal.push_back("real"); });
    loop.tick(0.25);
    EXPECT_EQ(journal, Journal{"real"});
}

// Producers push while the main thread drains: every action arrives once, each producer's in its order.
TEST_F(MainThreadActionsTest, ConcurrentProducersLoseNothing) {
    constexpr int perProducer = 2000;
    // Only the ticking thread appends to these vectors, so they need no lock although two
    // producers queue the work.
    std::vector<int> fromA, fromB;
    auto produce = [&](std::vector<int>& into) {
        for (int i = 0; i < perProducer; ++i) actions.EnqueueMainThreadAction([&into, i] { into.push_back(i); });
    };
    std::thread a(produce, std::ref(fromA));
    std::thread b(produce, std::ref(fromB));
    for (int frame = 0; frame < 50; ++frame) loop.tick(0.25);
    a.join();
    b.join();
    // The 50 frames may be over before the producers are. With both joined, one more drain
    // collects whatever is left.
    loop.tick(0.25);

    std::vector<int> expected(perProducer);
    for (int i = 0; i < perProducer; ++i) expected[i] = i;
    EXPECT_EQ(fromA, expected);
    EXPECT_EQ(fromB, expected);
}

}  // namespace
}  // namespace Root
