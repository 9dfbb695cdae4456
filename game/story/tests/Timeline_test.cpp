#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/log.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/data/services/ILevelLauncher.h"
#include "game/ui/input/ROOT_InputManager.h"
#include "game/story/tests/TimelineTestSupport.h"

namespace Root {
namespace {

using testing_support::RowOutline;
using testing_support::TimelineFixture;
using Names = std::vector<std::vector<std::string>>;

class TimelineBlocksTest : public TimelineFixture {};

TEST_F(TimelineBlocksTest, RowsJoinABlockByTheirDotsAndBreaksEndIt) {
    struct Case {
        const char* name;
        std::vector<RowOutline> rows;
        Names blocks;
        std::vector<int> breaks;
    };
    const Case cases[] = {
        {"dots after a row continue its block", {{"A..."}, {"B"}, {"C"}}, {{"A", "B"}, {"C"}}, {}},
        {"dots before a row join the block above", {{"A"}, {"...B"}, {"C"}}, {{"A", "B"}, {"C"}}, {}},
        {"a break opens the next block", {{"A"}, {"BREAK"}, {"B"}}, {{"A"}, {"B"}}, {1}},
        {"a break ends a continued block", {{"A..."}, {"BREAK"}, {"B"}}, {{"A"}, {"B"}}, {1}},
        {"a break's own dots continue the block", {{"A"}, {"BREAK..."}, {"B"}}, {{"A", "B"}}, {1}},
        {"the first row opens the first block", {{"...A"}, {"B"}}, {{"A"}, {"B"}}, {}},
        {"no rows, no blocks", {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto& timeline = Build(c.rows);
        EXPECT_EQ(timeline.BlockNames(), c.blocks);
        EXPECT_EQ(timeline.PendingBreaks(), c.breaks);
        EXPECT_EQ(timeline.CurrentEventIndex(), 0);
        EXPECT_EQ(timeline.CurrentStepNumber(), 1);
    }
}

TEST_F(TimelineBlocksTest, EventIndicesCountOnlyRowsThatMadeEvents) {
    const auto& timeline = Build({{"A..."}, {"B"}, {"BREAK"}, {"C"}});
    ASSERT_EQ(timeline.Blocks().size(), 2u);
    EXPECT_EQ(timeline.Blocks()[0]->eventIndices, (std::vector<int>{0, 1}));
    EXPECT_EQ(timeline.Blocks()[1]->eventIndices, (std::vector<int>{2}));
    EXPECT_EQ(timeline.GetBlockByEventIndex(2), timeline.Blocks()[1].get());
    EXPECT_EQ(timeline.GetBlockByEventIndex(3), nullptr);
    EXPECT_EQ(timeline.SheetSize(), 4);
}

TEST_F(TimelineBlocksTest, PlayingLeavesTheGivenSheetUntouched) {
    const auto& timeline = Start({{"A..."}, {"...B"}});
    EXPECT_EQ(sheet.Rows()[0].ev, "A...");
    EXPECT_EQ(sheet.Rows()[1].ev, "...B");
    EXPECT_EQ(timeline.SheetWorkingCopy()->Rows()[0].ev, "A");
}

TEST_F(TimelineBlocksTest, WholeTimeSumsDelaysUpToTheLastOrderPlusClockTimes) {
    struct Case {
        const char* name;
        std::vector<RowOutline> rows;
        float wholeTime;
    };
    const Case cases[] = {
        {"orders close the delays before them", {{"ORDER", 1}, {"X", 2}, {"ORDER", 3}, {"Y", 4}}, 6},
        {"a clock time adds its number",
         {{"CLOCK_TIME", 0, {"10"}}, {"ORDER", 1}, {"X", 2}, {"ORDER", 3}, {"Y", 4}},
         16},
        {"a clock time between the orders adds it too",
         {{"ORDER", 1}, {"X", 2}, {"CLOCK_TIME", 0, {"10"}}, {"ORDER", 3}, {"Y", 4}},
         16},
        {"the walk stops after the end of the level", {{"ORDER", 1}, {"ENDLEVEL", 2}, {"ORDER", 5}}, 3},
        {"rows of a tutorial before its last row count nothing",
         {{"TUTORIAL", 0, {"3"}}, {"X", 5}, {"Y", 5}, {"ORDER", 1}},
         6},
        {"an unreadable clock time adds nothing", {{"CLOCK_TIME", 0, {"ten"}}, {"ORDER", 2}}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FLOAT_EQ(Build(c.rows).WholeTime(), c.wholeTime);
    }
}

class TimelinePlaybackTest : public TimelineFixture {};

TEST_F(TimelinePlaybackTest, ADelayCountsFromThePreviousStartInTheBlock) {
    auto& timeline = Start({{"A...", 0}, {"B...", 0}, {"C", 2}});
    Tick();
    const int first = timeline.probe("A").startFrame;
    ASSERT_GE(first, 1);
    EXPECT_EQ(timeline.probe("B").startFrame, first);
    EXPECT_FALSE(timeline.probe("C").Started());
    Tick(7);
    EXPECT_FALSE(timeline.probe("C").Started());
    Tick();
    EXPECT_EQ(timeline.probe("C").startFrame, first + 8);  // 2 s at a quarter second a frame
    EXPECT_EQ(timeline.CurrentEventIndex(), 2);
}

TEST_F(TimelinePlaybackTest, RowsABreakAndCRunThroughTheirBlocksAndSteps) {
    auto& timeline = Start({{"A..."}, {"B"}, {"BREAK"}, {"C"}});
    Tick();
    EXPECT_TRUE(timeline.probe("A").Finished());
    EXPECT_TRUE(timeline.probe("B").Finished());
    EXPECT_FALSE(timeline.probe("C").Started());
    EXPECT_EQ(timeline.CurrentStepNumber(), 1);
    Tick();  // the finished block hands over
    EXPECT_EQ(timeline.CurrentBlockIndex(), 1);
    Tick();
    EXPECT_TRUE(timeline.probe("C").Finished());
    EXPECT_EQ(timeline.CurrentStepNumber(), 2);
    EXPECT_TRUE(timeline.PendingBreaks().empty());
}

TEST_F(TimelinePlaybackTest, AllEventsFinishedComesOneFrameBeforeTheTimelineFinishes) {
    const auto& timeline = Start({{"A"}});
    int frames = 0;
    while (!timeline.AllEventsFinished() && frames++ < 20) Tick();
    ASSERT_TRUE(timeline.AllEventsFinished());
    EXPECT_FALSE(TimelineFinished());
    Tick();
    EXPECT_TRUE(TimelineFinished());
}

TEST_F(TimelinePlaybackTest, ATimelineWithoutEventsEndsOnItsSecondFrame) {
    const auto& timeline = Start({{"BREAK"}});
    Tick();
    EXPECT_TRUE(timeline.AllEventsFinished());
    EXPECT_FALSE(TimelineFinished());
    Tick();
    EXPECT_TRUE(TimelineFinished());
}

TEST_F(TimelinePlaybackTest, AFalseConditionEmptiesTheEventAndEndsThatFramesWalk) {
    auto& timeline = Start({{"A..."}, {"B...", 0, {}, {"never"}}, {"C"}});
    Tick();
    EXPECT_TRUE(timeline.probe("A").Started());
    const auto& emptied = timeline.probe("B");
    EXPECT_TRUE(emptied.Started());
    EXPECT_TRUE(emptied.Finished());
    EXPECT_EQ(emptied.preparations, 0);
    EXPECT_FALSE(timeline.probe("C").Started());
    Tick();
    EXPECT_TRUE(timeline.probe("C").Started());
}

TEST_F(TimelinePlaybackTest, PausingStopsTheBlockTimer) {
    auto& timeline = Start({{"A..."}, {"B", 1}});
    Tick();
    ASSERT_TRUE(timeline.probe("A").Started());
    Tick();
    const float timer = timeline.BlockTimer();
    timeline.Pause();
    Tick(10);
    EXPECT_TRUE(timeline.IsPaused());
    EXPECT_FLOAT_EQ(timeline.BlockTimer(), timer);
    EXPECT_FALSE(timeline.probe("B").Started());
    timeline.Resume();
    Tick(2);
    EXPECT_FALSE(timeline.probe("B").Started());
    Tick();
    EXPECT_TRUE(timeline.probe("B").Started());  // a second of running frames since A started
}

TEST_F(TimelinePlaybackTest, APausedTimelineUpdatesNoEvent) {
    auto& timeline = Start({{"A"}, {"B", 5}});
    Tick(2);
    const int updates = timeline.probe("B").updates;
    EXPECT_GT(updates, 0);  // before it has started
    timeline.Pause();
    Tick(3);
    EXPECT_EQ(timeline.probe("B").updates, updates);
}

TEST_F(TimelinePlaybackTest, AnEventWhosePreparationFailsReportsAndFinishesWithoutPlaying) {
    auto& timeline = Build({{"A"}, {"B"}});
    timeline.probe("A").prepares = false;
    timeline.Play(false);
    engine::LogCapture log;
    Tick();
    const auto& failed = timeline.probe("A");
    EXPECT_TRUE(failed.Finished());
    EXPECT_EQ(failed.plays, 0);
    EXPECT_EQ(failed.notPlays, 1);
    EXPECT_TRUE(log.contains("finishes without playing"));
    Tick(2);
    EXPECT_TRUE(timeline.probe("B").Finished());
}

TEST_F(TimelinePlaybackTest, ClearingDestroysTheEventsAndForgetsTheBlocks) {
    auto& timeline = Start({{"A..."}, {"B"}, {"BREAK"}, {"C"}});
    const engine::Ptr<testing_support::ProbeEvent> first = timeline.probes.at("A");
    Tick();
    timeline.Clear();
    Tick();
    EXPECT_EQ(first.get(), nullptr);
    EXPECT_TRUE(timeline.Blocks().empty());
    EXPECT_TRUE(timeline.PendingBreaks().empty());
    EXPECT_FALSE(timeline.Started());
    EXPECT_FLOAT_EQ(timeline.BlockTimer(), 0);
}

TEST_F(TimelinePlaybackTest, ResetBuildsTheOriginalSheetAgain) {
    auto& timeline = Start({{"A..."}, {"B"}, {"BREAK"}, {"C"}});
    Tick(3);
    timeline.Reset();
    EXPECT_EQ(timeline.BlockNames(), (Names{{"A", "B"}, {"C"}}));
    EXPECT_EQ(timeline.PendingBreaks(), std::vector<int>{2});
    EXPECT_FALSE(timeline.probe("A").Started());
    EXPECT_EQ(timeline.CurrentStepNumber(), 1);
}

// A launcher that only says which timeline plays.
class PlayingLauncher : public engine::Component, public ILevelLauncher {
public:
    const std::string& CurrentLevelID() const override { return none; }
    const std::string& ContentID() const override { return none; }
    bool IsPlayingContent() const override { return playing != nullptr; }
    TimelinePlayer* CurrentTimeline() const override { return playing; }

    TimelinePlayer* playing = nullptr;
    std::string none;
};

TEST_F(TimelinePlaybackTest, EachStartedEventSetsTheInputsTutorialBlocking) {
    auto& input = *engine::GameObject::create("Input").addComponent<ROOT_InputManager>();
    auto& timeline = Build({{"A"}, {"B"}});
    timeline.probe("A").tutorial = true;
    input.SetTutorialBlock(true);
    timeline.Play(false);
    Tick();
    EXPECT_TRUE(input.OperativeTutorialBlocker) << "a tutorial event started last";
    EXPECT_FALSE(input.TutorialBlockActive()) << "without a mode tutorials are off";
    Tick(2);
    ASSERT_TRUE(timeline.probe("B").Started());
    EXPECT_FALSE(input.OperativeTutorialBlocker);
}

class TimelineMessagesTest : public TimelineFixture {};

TEST_F(TimelineMessagesTest, NameTheLaunchersTimelineAndTheEventAtItsCurrentIndex) {
    auto& launcher = *engine::GameObject::create("Launcher").addComponent<PlayingLauncher>();
    auto& timeline = Build({{"A"}, {"B"}}, ROOT_Timeline::TimelineType::Gameplay);
    timeline.Play(false);
    Tick(3);
    ASSERT_EQ(timeline.CurrentEventIndex(), 1);
    struct Case {
        const char* name;
        TimelinePlayer* playing;
        const TimelineEvent* event;
        std::string message;
    };
    const Case cases[] = {
        {"the event at the index", &timeline, nullptr, "Gameplay - ProbeEvent - LINE 3: broken \"x\""},
        {"a given event", &timeline, &timeline.probe("A"), "Gameplay - ProbeEvent - LINE 3: broken \"x\""},
        {"no timeline playing", nullptr, nullptr, "NULL timeline -  - LINE 1: broken \"x\""},
        {"a given event, no timeline playing", nullptr, &timeline.probe("A"),
         "NULL timeline - ProbeEvent - LINE 1: broken \"x\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        launcher.playing = c.playing;
        engine::LogCapture log;
        ROOT_DebugManager::TimelineError("broken", "x", c.event);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines().front().text, c.message);
    }
}

}  // namespace
}  // namespace Root
