/*
 * Checks how a single timeline event moves between started and finished, with a probe that counts
 * its preparations, plays and refusals to play. Skipping, emptying and forcing take an event
 * straight to finished, while TryPlaying announces it through the event manager and then plays it
 * or not. The fixture sets up the game state and the loop; a test that listens for announcements
 * adds its own event manager first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/game_object.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/story/tests/TimelineTestSupport.h"

namespace Root {
namespace {

using testing_support::ProbeEvent;

class TimelineEventTest : public testing::Test {
protected:
    ProbeEvent& MakeEvent() { return *engine::GameObject::create("Event").addComponent<ProbeEvent>(); }

    // Declared before the loop, so it is built first and destroyed last.
    testing_support::ScopedGameState state{"timeline-event"};
    engine::Loop loop;
};

TEST_F(TimelineEventTest, EmptyingAndSkippingFinishAtOnceWithoutPlaying) {
    struct Case {
        const char* name;
        std::function<void(ProbeEvent&)> act;
    };
    const Case cases[] = {
        {"emptied", [](ProbeEvent& e) { e.PlayEmpty(); }},
        {"skipped", [](ProbeEvent& e) { e.Skip(); }},
        {"forced", [](ProbeEvent& e) { e.ForceFinish(); }},
    };
    auto* events = engine::GameObject::create("Events").addComponent<ROOT_EventManager>();
    int announced = 0;
    const engine::Subscription timelineEventStarted = events->TimelineEventStarted.subscribe([&](TimelineEvent*) { ++announced; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProbeEvent& e = MakeEvent();
        c.act(e);
        EXPECT_TRUE(e.Started());
        EXPECT_TRUE(e.Finished());
        EXPECT_FALSE(e.Skippable());
        // Being started and finished is not enough here: the counters show that the event got
        // there without preparing or playing.
        EXPECT_EQ(e.preparations, 0);
        EXPECT_EQ(e.plays, 0);
    }
    // Checked once after all the cases, since the subscription spans them and a single
    // announcement from any of them would show.
    EXPECT_EQ(announced, 0);
}

TEST_F(TimelineEventTest, TryingToPlayAnnouncesTheStartAndPlaysOrNot) {
    auto* events = engine::GameObject::create("Events").addComponent<ROOT_EventManager>();
    std::vector<TimelineEvent*> announced;
    const engine::Subscription timelineEventStarted = events->TimelineEventStarted.subscribe([&](TimelineEvent* e) { announced.push_back(e); });
    struct Case {
        const char* name;
        bool prepares;
        int plays;
        int notPlays;
    };
    // Preparation decides between playing and not playing, and exactly one of the two happens. The
    // start is announced either way, and the event counts as finished in both cases.
    for (const Case& c : {Case{"prepared", true, 1, 0}, Case{"not prepared", false, 0, 1}}) {
        SCOPED_TRACE(c.name);
        ProbeEvent& e = MakeEvent();
        e.prepares = c.prepares;
        e.TryPlaying();
        EXPECT_TRUE(e.Started());
        EXPECT_TRUE(e.Finished());
        EXPECT_EQ(e.plays, c.plays);
        EXPECT_EQ(e.notPlays, c.notPlays);
        // The newest entry is compared by address, so the announcement must carry this very event.
        EXPECT_EQ(announced.back(), &e);
    }
}

TEST_F(TimelineEventTest, AFinishedEventStartsAgainUnfinished) {
    ProbeEvent& e = MakeEvent();
    e.TryPlaying();
    ASSERT_TRUE(e.Finished());
    // The second run is kept from finishing, so a finished state left over from the first run
    // would show up below.
    e.finishesOnPlay = false;
    e.TryPlaying();
    EXPECT_TRUE(e.Started());
    EXPECT_FALSE(e.Finished());
    EXPECT_EQ(e.plays, 2);
}

TEST_F(TimelineEventTest, BaseInitKeepsTheRowsValuesAndItsCondition) {
    ProbeEvent& e = MakeEvent();
    EXPECT_TRUE(e.ConditionHolds());  // no condition plays
    bool holds = false;
    // The condition captures holds by reference and is asked anew on each call. The same event
    // therefore answers false now and true once the variable changes, without another BaseInit.
    e.BaseInit(nullptr, [&holds] { return holds; }, 1.5f, 7);
    EXPECT_FLOAT_EQ(e.Delay(), 1.5f);
    EXPECT_EQ(e.SourceRow(), 7);
    EXPECT_FALSE(e.ConditionHolds());
    holds = true;
    EXPECT_TRUE(e.ConditionHolds());
}

}  // namespace
}  // namespace Root
