#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/util/CONSTANTS.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/story/BaseTimeline.h"
#include "game/story/tests/TimelineTestSupport.h"

namespace Example {
namespace {

// A mode's part of the timeline that holds a timeline's end until it is told it has finished.
class HoldingTimeline : public Mechanics::BaseTimeline {
public:
    bool finished = false;
    std::vector<std::string> calls;

    void SkipToBreak(bool, bool) override { calls.push_back("SkipToBreak"); }
    bool Finished() const override { return finished; }
    void OnFinish() override { calls.push_back("OnFinish"); }
    void OnClear(bool) override { calls.push_back("OnClear"); }
    void OnSkip() override { calls.push_back("OnSkip"); }
    void OnFail(Root::ROOT_Minigame*, bool&, std::map<Root::PaymentPopupGoal, bool>&) override {}
    void OnClearSpawnedActor(engine::GameObject*) override {}
    Root::TimelineEvent* CreateEvent(Root::ROOT_Timeline*, Root::TimelineSheetData&, bool&) override {
        return nullptr;
    }
    void NotFinished() override { calls.push_back("NotFinished"); }

    int count(const std::string& call) const { return static_cast<int>(std::ranges::count(calls, call)); }
};

}  // namespace
}  // namespace Example

namespace Root {
namespace {

using Type = ROOT_Timeline::TimelineType;

class TimelineModeTest : public testing_support::TimelineFixture {
protected:
    void SetUp() override {
        Mechanics::MechanicsConnector::ResetForTests();
        events = engine::GameObject::create("Events").addComponent<ROOT_EventManager>();
        subscriptions.push_back(events->AllEventsFinished.subscribe([this] { ++allEventsFinished; }));
        mode = engine::GameObject::create("Mode").addComponent<Example::HoldingTimeline>();
        Tick();  // the mode's timeline takes its slot
        Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::EXAMPLE);
    }
    void TearDown() override { Mechanics::MechanicsConnector::ResetForTests(); }

    ROOT_EventManager* events = nullptr;
    Example::HoldingTimeline* mode = nullptr;
    int allEventsFinished = 0;
    std::vector<engine::Subscription> subscriptions;
};

TEST_F(TimelineModeTest, AGameplayTimelineEndsItsEventsOnceItsModeHasFinished) {
    CONSTANTS::SetIF_DEBUG_MODE(true);
    Build({{"A"}}, Type::Gameplay).Play(false);
    Tick(4);
    EXPECT_TRUE(handle->AllEventsFinished());
    EXPECT_FALSE(TimelineFinished());
    EXPECT_EQ(allEventsFinished, 0);
    EXPECT_EQ(mode->count("OnFinish"), 0);
    EXPECT_GT(mode->count("NotFinished"), 0) << "debug mode reports what holds the end";

    mode->finished = true;
    Tick();
    EXPECT_EQ(mode->count("OnFinish"), 1);
    EXPECT_EQ(allEventsFinished, 1);
    EXPECT_TRUE(TimelineFinished());
    Tick(3);
    EXPECT_EQ(allEventsFinished, 1);
}

TEST_F(TimelineModeTest, OnlyAGameplayTimelineTellsItsModeOfSkipsAndClears) {
    struct Case {
        Type type;
        int told;
    };
    for (const Case& c : {Case{Type::Gameplay, 1}, Case{Type::Intro, 0}}) {
        SCOPED_TRACE(engine::enumToName(c.type));
        mode->calls.clear();
        ROOT_Timeline& timeline = Build({{"A"}, {"B"}}, c.type);
        timeline.Skip();
        timeline.Clear();
        EXPECT_EQ(mode->count("OnSkip"), c.told);
        EXPECT_EQ(mode->count("OnClear"), c.told);
    }
}

TEST_F(TimelineModeTest, ACutsceneEndsWithoutWaitingForTheMode) {
    Build({{"A"}}, Type::Intro).Play(false);
    Tick(4);
    EXPECT_FALSE(TimelineFinished()) << "the mode holds every timeline's end";
    mode->finished = true;
    Tick();
    EXPECT_TRUE(TimelineFinished());
    EXPECT_EQ(mode->count("OnFinish"), 0);
    EXPECT_EQ(allEventsFinished, 0);
}

}  // namespace
}  // namespace Root
