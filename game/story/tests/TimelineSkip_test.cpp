#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "game/story/tests/TimelineTestSupport.h"

namespace Root {
namespace {

using testing_support::TimelineFixture;

class TimelineSkipTest : public TimelineFixture {};

TEST_F(TimelineSkipTest, SkippingToTheBreakSkipsItsBlockAndLetsTheNextPlayNormally) {
    auto& timeline = Start({{"A..."}, {"B"}, {"BREAK"}, {"C"}});
    timeline.SkipToBreak(false, false);
    ASSERT_FALSE(TimelineDestroyed());
    EXPECT_TRUE(timeline.probe("A").Finished());
    EXPECT_TRUE(timeline.probe("B").Finished());
    EXPECT_EQ(timeline.probe("A").plays, 0);
    EXPECT_EQ(timeline.CurrentEventIndex(), 3);  // B's row plus 2
    EXPECT_EQ(timeline.CurrentStepNumber(), 2);
    EXPECT_FALSE(timeline.SkippedEvents());
    EXPECT_FALSE(timeline.IsFinished());
    EXPECT_FALSE(timeline.probe("C").Started());
    Tick();
    EXPECT_EQ(timeline.probe("C").plays, 1);
    EXPECT_EQ(timeline.CurrentEventIndex(), 3);
}

TEST_F(TimelineSkipTest, SkippingToTheBreakWithoutOneSkipsTheLastBlockAndMarksTheSkip) {
    auto& timeline = Start({{"A"}, {"B"}});
    timeline.SkipToBreak(false, false);
    ASSERT_FALSE(TimelineDestroyed());
    EXPECT_TRUE(timeline.probe("B").Finished());
    EXPECT_EQ(timeline.CurrentEventIndex(), 3);  // past the last row
    EXPECT_TRUE(timeline.SkippedEvents());
    EXPECT_FALSE(timeline.IsFinished());
    Tick(3);
    EXPECT_TRUE(TimelineFinished());  // the driver ends it
}

TEST_F(TimelineSkipTest, SkippingWhenTheLastRowMadeNoEventReachesTheEndAndDestroysTheTimeline) {
    Start({{"A"}, {"SILENT"}}).SkipToBreak(false, false);
    EXPECT_TRUE(TimelineDestroyed());
}

TEST_F(TimelineSkipTest, SkipOnlyMovesOnFromAFinishedBlockAndFinishesOnTheLast) {
    auto& timeline = Start({{"A"}, {"B"}});
    Tick();
    ASSERT_TRUE(timeline.probe("A").Finished());
    timeline.Skip();
    EXPECT_EQ(timeline.CurrentBlockIndex(), 1);
    EXPECT_EQ(timeline.CurrentEventIndex(), 0);  // nothing was skipped
    EXPECT_FALSE(timeline.IsFinished());
    timeline.Skip();
    EXPECT_TRUE(timeline.probe("B").Finished());
    EXPECT_FALSE(timeline.IsFinished());
    timeline.Skip();
    EXPECT_TRUE(timeline.IsFinished());
}

TEST_F(TimelineSkipTest, AFinishedEventIsNotSkippedAgain) {
    auto& timeline = Start({{"A..."}, {"B", 5}});
    Tick();
    ASSERT_TRUE(timeline.probe("A").Finished());
    timeline.SkipCurrentBlock();
    EXPECT_EQ(timeline.CurrentEventIndex(), 3);  // B's row plus 2, A's row left alone
    EXPECT_EQ(timeline.probe("A").plays, 1);
}

TEST_F(TimelineSkipTest, MultiSkipMovesOnThreeBlocksAndCanHoldThere) {
    auto& timeline = Start({{"A"}, {"B"}, {"C"}, {"D"}});
    timeline.MultiSkip(3, true);
    EXPECT_EQ(timeline.CurrentBlockIndex(), 3);
    EXPECT_TRUE(timeline.IsPaused());
    EXPECT_TRUE(timeline.SkippedEvents());
    Tick(3);
    EXPECT_FALSE(timeline.probe("D").Started());
    timeline.Resume();
    Tick();
    EXPECT_TRUE(timeline.probe("D").Started());
}

TEST_F(TimelineSkipTest, MultiSkipWithoutHoldingPlaysOn) {
    auto& timeline = Start({{"A"}, {"B"}, {"C"}});
    timeline.MultiSkip(2, false);
    EXPECT_FALSE(timeline.IsPaused());
    Tick();
    EXPECT_TRUE(timeline.probe("C").Started());
}

TEST_F(TimelineSkipTest, SkippingToTheEndIsBoundedWhenAnEventNeverFinishesItsSkip) {
    struct Case {
        const char* name;
        std::function<void(ROOT_Timeline&)> skip;
    };
    const Case cases[] = {
        {"to the end", [](ROOT_Timeline& t) { t.SkipToEnd(); }},
        {"to a break, breaks ignored", [](ROOT_Timeline& t) { t.SkipToBreak(false, true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& timeline = Start({{"A"}, {"B"}, {"C"}});
        timeline.probe("C").finishesOnSkip = false;
        const engine::Ptr<testing_support::ProbeEvent> stuck = timeline.probes.at("C");
        engine::LogCapture log;
        c.skip(timeline);
        EXPECT_TRUE(TimelineFinished());
        EXPECT_TRUE(!stuck.get() || stuck->Finished());
        EXPECT_TRUE(log.contains("forced to finish"));
        Tick();
    }
}

TEST_F(TimelineSkipTest, ATutorialSkipJumpsToTheBlockOfTheFirstEventAtOrAfterTheRow) {
    struct Case {
        const char* name;
        int count;
        int block;
    };
    const Case cases[] = {
        {"onto a row with an event", 3, 2},
        {"onto a row without an event", 1, 1},
        {"past every row", 9, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& timeline = Start({{"T"}, {"BREAK"}, {"A"}, {"B"}});
        timeline.TutorialSkip(c.count);
        EXPECT_EQ(timeline.CurrentEventIndex(), c.count);
        EXPECT_EQ(timeline.CurrentBlockIndex(), c.block);
    }
}

}  // namespace
}  // namespace Root
