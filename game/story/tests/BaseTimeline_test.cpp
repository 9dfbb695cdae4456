#include "game/story/BaseTimeline.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/object.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/story/timeline/TimelineEvent.h"

namespace Example {

// The overrides do nothing, so whatever the tests observe comes from the base class. CreateEvent
// returns null because events are added to the object directly.
class Timeline : public Mechanics::BaseTimeline {
public:
    void SkipToBreak(bool, bool) override {}
    bool Finished() const override { return false; }
    void OnFinish() override {}
    void OnSkip() override {}
    void OnFail(Root::ROOT_Minigame*, bool&, std::map<Root::PaymentPopupGoal, bool>&) override {}
    void OnClearSpawnedActor(engine::GameObject*) override {}
    Root::TimelineEvent* CreateEvent(Root::ROOT_Timeline*, Root::TimelineSheetData&, bool&) override {
        return nullptr;
    }
};

class SpawnEvent : public Root::TimelineEvent {
protected:
    bool TryPrepareForPlay() override { return true; }
    void Play() override {}
};
// A component that is no event, used to show that clearing picks by type and does not empty the
// object.
class Prop : public engine::Component {};

}  // namespace Example

namespace Mechanics {
namespace {

class BaseTimelineTest : public testing::Test {
protected:
    // Resetting before as well as after also covers state left by tests from other fixtures.
    void SetUp() override { MechanicsConnector::ResetForTests(); }
    void TearDown() override { MechanicsConnector::ResetForTests(); }

    Root::testing_support::ScopedGameState state{"timeline"};
    engine::Loop loop;
};

TEST_F(BaseTimelineTest, ATimelineIsItsModesOnceItsFirstFrameRan) {
    auto& timeline = *engine::GameObject::create("Timeline").addComponent<Example::Timeline>();
    // The reference is taken before the frame and read again after it, so the change from null to
    // this timeline can only come from the tick.
    const MechanicsModel& model = *MechanicsConnector::GetMechanicsModel(MechanicsEnum::EXAMPLE);
    EXPECT_EQ(model.Timeline(), nullptr);
    loop.tick(0.25);
    EXPECT_EQ(model.Timeline(), &timeline);
}

TEST_F(BaseTimelineTest, ClearingDestroysTheEventsOnTheTimelinesOwnObjectOnly) {
    engine::GameObject& object = engine::GameObject::create("Timeline");
    auto& timeline = *object.addComponent<Example::Timeline>();
    // Engine pointers are used because they turn empty when their component is destroyed, which a
    // plain pointer could not show.
    const engine::Ptr<Example::SpawnEvent> first = object.addComponent<Example::SpawnEvent>();
    const engine::Ptr<Example::SpawnEvent> second = object.addComponent<Example::SpawnEvent>();
    const engine::Ptr<Example::Prop> prop = object.addComponent<Example::Prop>();
    engine::GameObject& child = engine::GameObject::create("Child", &object);
    // Has the same type as the two events above but sits on a child, so it separates a search of
    // the object alone from a search of its whole hierarchy.
    const engine::Ptr<Example::SpawnEvent> childEvent = child.addComponent<Example::SpawnEvent>();

    // No tick follows, so the events have to be gone by the time the call returns.
    timeline.OnClear(true);
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    EXPECT_TRUE(prop);
    EXPECT_TRUE(childEvent);
    EXPECT_TRUE(engine::Ptr<Example::Timeline>(&timeline));
}

}  // namespace
}  // namespace Mechanics
