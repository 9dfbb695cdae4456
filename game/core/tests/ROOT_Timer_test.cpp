/*
 * Feeds a timer hand-picked time steps and checks when it reports expiry and which actions it
 * runs. Elapsed time adds up across updates, and reaching the alert time does not reset it.
 */
#include "game/core/util/ROOT_Timer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Root {
namespace {

using Journal = std::vector<std::string>;

TEST(ROOT_TimerTest, FiresOnceTheAlertTimeIsReachedAndOnEveryTickUntilReset) {
    int fired = 0;
    ROOT_Timer timer(2, [&] { ++fired; });
    EXPECT_FALSE(timer.TimerExpired());

    EXPECT_FALSE(timer.UpdateTimer(1));
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(timer.UpdateTimer(1)) << "reaching the alert time exactly fires";
    EXPECT_TRUE(timer.TimerExpired());
    // Elapsed time is now 3 against an alert time of 2. Nothing has reset it, so the actions run a
    // second time.
    EXPECT_TRUE(timer.UpdateTimer(1));
    EXPECT_EQ(fired, 2);

    timer.ResetTime(0);
    EXPECT_FALSE(timer.TimerExpired());
    EXPECT_FALSE(timer.UpdateTimer(1));
    EXPECT_EQ(fired, 2);
}

TEST(ROOT_TimerTest, ResetTimeSetsAnyValue) {
    ROOT_Timer timer(2, nullptr);
    timer.ResetTime(5);
    EXPECT_TRUE(timer.TimerExpired());
    // A negative start delays expiry: -3 + 4 = 1 is below 2, and one more second reaches it. The
    // null action given at construction is tolerated when the timer fires.
    timer.ResetTime(-3);
    EXPECT_FALSE(timer.UpdateTimer(4));
    EXPECT_TRUE(timer.UpdateTimer(1));
}

TEST(ROOT_TimerTest, ActionsRunInTheOrderAddedAndATwiceAddedActionRunsTwice) {
    Journal journal;
    auto note = [&](std::string name) { return [&journal, name] { journal.push_back(name); }; };
    ROOT_Timer timer(1, note("first"));
    auto second = note("second");
    timer.AddAction(second);
    // A null action is skipped: the journal shows no gap and the call does not fail.
    timer.AddAction(nullptr);
    timer.AddAction(second);
    EXPECT_TRUE(timer.UpdateTimer(1));
    EXPECT_EQ(journal, (Journal{"first", "second", "second"}));
}

TEST(ROOT_TimerTest, OnDestroyDetachesEveryActionButTheTimerStillReportsExpiry) {
    int fired = 0;
    ROOT_Timer timer(1, [&] { ++fired; });
    timer.AddAction([&] { ++fired; });
    timer.OnDestroy();
    EXPECT_TRUE(timer.UpdateTimer(1));
    EXPECT_EQ(fired, 0);

    timer.AddAction([&] { fired += 10; });
    // A step of 0 is enough, as the elapsed time is still 1 from the update above.
    EXPECT_TRUE(timer.UpdateTimer(0));
    EXPECT_EQ(fired, 10) << "an action added afterwards runs";
}

}  // namespace
}  // namespace Root
