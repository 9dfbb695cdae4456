/*
 * Checks how resource counters follow the economy: how long a change counts, which changes are
 * counted and from which amount. Most tests show a premium counter, earn resources through the
 * manager and let time pass with advance, then compare the label with the expected amount. The
 * waits are chosen from the duration table in the first test, so a change to the durations affects
 * them too.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/tween.h"
#include "engine/core/time.h"
#include "game/core/util/ROOT_ResourcesIds.h"
#include "game/meta/ROOT_AmountResourceCounter.h"
#include "game/meta/ROOT_PremiumResourceCounter.h"
#include "game/meta/tests/CountersTestSupport.h"

namespace Root {
namespace {

using Counter = ROOT_AmountResourceCounter;

TEST(ResourceCounterDurations, TheCountingLastsByTheSizeOfTheChange) {
    // The cases sit on both sides of each limit: sizes up to 3 take 0.4 seconds, 4 to 10 take 0.7,
    // 11 to 99 take 1, and 100 or more take 2. The sign does not matter. The smallest int is
    // included because its absolute value does not fit into an int.
    const std::pair<int, float> cases[] = {
        {0, 0.4f}, {3, 0.4f},   {-3, 0.4f}, {4, 0.7f},   {10, 0.7f}, {-10, 0.7f},
        {11, 1.f}, {99, 1.f},   {-99, 1.f}, {100, 2.f},  {-100, 2.f}, {std::numeric_limits<int>::min(), 2.f},
    };
    for (const auto& [diff, seconds] : cases) EXPECT_FLOAT_EQ(Counter::GetResourceChangeDuration(diff), seconds) << diff;
}

class ResourceCounterTest : public testing_counters::CountersTest {
protected:
    // A visible premium counter showing the amount held.
    Counter* premiumCounter(std::uint32_t held) {
        // The economy starts first, so the counter is set up with the amount that is really held.
        startEconomy(held);
        Counter* counter = MakeCounter("Premium");
        counter->Init("premium_currency", ROOT_ResourcesIds::Premium, held, std::nullopt);
        counter->Init();
        counter->Show();
        return counter;
    }
};

TEST_F(ResourceCounterTest, AChangeCountsInRealTimeToTheAmountHeld) {
    Counter* counter = premiumCounter(5);
    EXPECT_EQ(Shown(*counter), "5");
    // Stops scaled time, so the counting can go on only in real time.
    engine::Time::setTimeScale(0);
    manager->EarnResource("premium_currency", 20);
    EXPECT_TRUE(engine::Tween::isTweening(counter->gameObject(), Counter::ChangingAnimationName));
    advance(0.5);
    const std::uint32_t midway = counter->Amount();
    EXPECT_GT(midway, 5u);
    EXPECT_LT(midway, 25u) << "a change of 20 counts for a second";
    // Together with the first half second this makes 1.1 seconds, just past the one second that a
    // change of 20 takes.
    advance(0.6);
    EXPECT_EQ(Shown(*counter), "25");
    EXPECT_FALSE(engine::Tween::isTweening(counter->gameObject(), Counter::ChangingAnimationName));
    engine::Time::setTimeScale(1);
}

TEST_F(ResourceCounterTest, OtherResourcesAndHiddenCountersDoNotCount) {
    Counter* counter = premiumCounter(5);
    manager->EarnResource("coins", 7);
    EXPECT_FALSE(engine::Tween::isTweening(counter->gameObject()));
    counter->Hide();
    manager->EarnResource("premium_currency", 2);
    // The hidden counter keeps its 5 although 7 are held. The difference is made up after Show,
    // where a change of 2 takes 0.4 seconds.
    advance(1);
    EXPECT_EQ(Shown(*counter), "5");
    counter->Show();
    advance(0.5);
    EXPECT_EQ(Shown(*counter), "7") << "shown again, it counts from the old amount";
}

TEST_F(ResourceCounterTest, ABlockSkipsOneCountingOnly) {
    Counter* counter = premiumCounter(5);
    counter->BlockAnimationPlaying();
    manager->EarnResource("premium_currency", 2);
    advance(1);
    EXPECT_EQ(Shown(*counter), "5");
    // The block was used up by the first change. This one counts from the 5 still shown to the 8
    // held, so the skipped 2 are included.
    manager->EarnResource("premium_currency", 1);
    advance(0.5);
    EXPECT_EQ(Shown(*counter), "8");
}

TEST_F(ResourceCounterTest, ASecondChangeCountsOnFromTheAmountShown) {
    Counter* counter = premiumCounter(0);
    manager->EarnResource("premium_currency", 200);
    // Half of the two seconds that a change of 200 takes, so the next change arrives in the middle
    // of the counting.
    advance(1);
    const std::uint32_t shown = counter->Amount();
    ASSERT_GT(shown, 0u);
    ASSERT_LT(shown, 200u);
    manager->EarnResource("premium_currency", 1);
    advance(0.05);
    EXPECT_GE(counter->Amount(), shown) << "no jump back to the start";
    // Two seconds is the longest duration there is, so the second counting is over whatever amount
    // it started from.
    advance(2);
    EXPECT_EQ(Shown(*counter), "201");
}

TEST_F(ResourceCounterTest, TextThatIsNoNumberShowsAndCountsAsZero) {
    Counter* counter = premiumCounter(5);
    counter->SetText("many");
    EXPECT_EQ(Shown(*counter), "many");
    EXPECT_EQ(counter->Amount(), 0u);
    counter->SetText("12");
    EXPECT_EQ(counter->Amount(), 12u);
}

TEST_F(ResourceCounterTest, ThePremiumCounterPopsOneMoreOnItsLabel) {
    startEconomy(5);
    auto* counter = MakeCounter<ROOT_PremiumResourceCounter>("Premium");
    // Read before Init, so the id comes from the counter class itself.
    EXPECT_EQ(counter->ResourceId(), ROOT_ResourcesIds::Premium);
    counter->Init("premium_currency", ROOT_ResourcesIds::None, 5, std::nullopt);
    counter->Animate();
    counter->Animate();
    // Animate raises the number on the label by one per call, 5 to 7 here, while the economy still
    // holds 5.
    EXPECT_EQ(Shown(*counter), "7");
    counter->SetText("-");
    counter->Animate();
    EXPECT_EQ(Shown(*counter), "-") << "a label without a number stays as it is";
    // Nothing is expected of the result; the call just has to get through with a label that holds
    // no number.
    counter->AnimateFlying();
}

}  // namespace
}  // namespace Root
