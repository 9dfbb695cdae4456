/*
 * Checks a progress point that an operative fills by working: speed, completion, interruptions,
 * reset, stage steps, attention bubble and loading from scene data. The fixture puts one point and
 * one operative into a connected mode and counts the hub's events. A test prepares the point,
 * sends Anna there with Visit and passes time with WorkFor. Work adds 0.025 per frame of 0.25 s,
 * so an empty bar is full after 40 frames, and the expected values and tolerances follow from that
 * step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/destroy.h"
#include "engine/core/instantiate.h"
#include "engine/core/scene_file.h"
#include "engine/ui/slider.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/story/bubbles/Bubble.h"
#include "game/story/bubbles/BubbleSpeaker.h"
#include "game/story/tests/BubbleTestSupport.h"
#include "game/timemanagement/base/TM_EventManager.h"
#include "game/timemanagement/flow/tests/OperativeTestSupport.h"
#include "game/timemanagement/simulation/stations/TM_ProgressPoint.h"
#include "game/timemanagement/simulation/targets/Stageable.h"
#include "game/timemanagement/simulation/tests/TargetsTestSupport.h"

namespace TimeManagement {
namespace {

using testing_support::ConnectedMode;
using testing_support::OperativeInLevelTest;
using testing_support::ScriptedTarget;

// A garden bed on node C that Anna fills with 0.1 per second of work, at frames of 0.25 s.
class ProgressPoint : public OperativeInLevelTest {
protected:
    ConnectedMode mode;
    TM_Operative& anna = Hired("Anna", TM_OperativeRole::Main);
    TM_ProgressPoint& garden = Target<TM_ProgressPoint>("Garden", "C");
    engine::Slider& bar = *engine::GameObject::create("Bar", &garden.gameObject()).addComponent<engine::Slider>();
    int completed = 0;
    int valueChanges = 0;

    ProgressPoint() {
        garden.progressBar = &bar;
        subscriptions.push_back(hub.ProgressPointComplete.subscribe([this](TM_ProgressPoint*) { ++completed; }));
        subscriptions.push_back(hub.ProgressPointValueChange.subscribe([this](TM_ProgressPoint*) { ++valueChanges; }));
    }

    // Level preparation, then the side objective shows the point.
    void Prepare() {
        // Init must also empty a bar filled earlier, because the stage test prepares the same
        // point once for each case.
        garden.Init();
        garden.Show(true);
        loop.tick(kFrame);
    }
    // Anna is sent to the point and starts working there.
    void Visit(OperativeTarget& target) {
        anna.AddTarget(&target);
        // Gives Anna up to four frames to arrive and stops at the first one that finds the garden
        // working, so WorkFor counts from there. A full garden does not start working, so all four
        // frames pass.
        for (int i = 0; i < 4 && !garden.working; ++i) Step(anna);
    }
    // The cast cuts off part frames: 0.75 s gives three frames, but 0.9 s would give three as
    // well. Use multiples of 0.25.
    void WorkFor(double seconds) { Step(anna, static_cast<int>(seconds / kFrame)); }
    // Declared last and so destroyed first, which ends the listeners before the counters they
    // write to.
    std::vector<engine::Subscription> subscriptions;
};

TEST_F(ProgressPoint, AnUninterruptedBarFillsInTenSecondsOfWork) {
    Prepare();
    EXPECT_FALSE(bar.gameObject().activeSelf()) << "the bar shows only while working";
    Visit(garden);
    ASSERT_TRUE(garden.working);
    EXPECT_TRUE(bar.gameObject().activeSelf());
    WorkFor(9.5);
    EXPECT_NEAR(garden.progress, 0.95, 1e-4);
    EXPECT_FLOAT_EQ(bar.value(), garden.progress);
    EXPECT_EQ(completed, 0);
    // Two of these three frames fill the last 0.05; the spare one shows that progress stops at 1
    // and completion is not reported again.
    WorkFor(0.75);
    EXPECT_FLOAT_EQ(garden.progress, 1);
    EXPECT_FALSE(garden.working);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(bar.gameObject().activeSelf()) << "a full bar is hidden";
    EXPECT_GE(valueChanges, 40);

    // A visit to a full point must change neither counter and must still take the point off Anna's
    // schedule, or she would be stuck there.
    const int changes = valueChanges;
    Visit(garden);
    WorkFor(1);
    EXPECT_FALSE(garden.working) << "a full point finishes at once";
    EXPECT_EQ(valueChanges, changes);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(anna.HasyAnyTargetInSchedule());
}

TEST_F(ProgressPoint, TheBalanceSpeedIsAddedEveryFrame) {
    auto& balance = *engine::GameObject::create("Balance").addComponent<testing_support::FakeBalance>();
    balance.values["progressSpeed"] = 0.01f;
    Prepare();
    Visit(garden);
    WorkFor(2.5);
    // The balance value is added whole and not scaled by the frame time: ten frames of 0.025 +
    // 0.01 give 0.35, where the basic speed alone would give 0.25.
    EXPECT_NEAR(garden.progress, 10 * (0.25 * 0.1 + 0.01), 1e-4);
}

TEST_F(ProgressPoint, AnInterruptionWithoutTargetStopsTheWorkOnce) {
    garden.interruptProgressValues = {0.5f};
    Prepare();
    Visit(garden);
    // Half is reached after 20 of these 24 frames, so the last ones show that the work has
    // stopped. The upper limit of 0.55 allows two frames of overshoot.
    WorkFor(6);
    EXPECT_FALSE(garden.working) << "stopped at half";
    EXPECT_GE(garden.progress, 0.5f);
    EXPECT_LT(garden.progress, 0.55f);

    Visit(garden);
    // The second half needs 20 frames and gets 22; another stop at 0.5 would leave the bar far
    // from full.
    WorkFor(5.5);
    EXPECT_FLOAT_EQ(garden.progress, 1) << "the next visit goes on from half without stopping again";
    EXPECT_EQ(completed, 1);
}

TEST_F(ProgressPoint, AnInterruptionSendsTheOperativeToItsTarget) {
    ScriptedTarget& well = Target("Well", "D");
    garden.interruptTarget = &well;
    garden.interruptProgressValues = {0.25f, 0.75f};
    Prepare();
    Visit(garden);
    // The first interruption falls due after ten of these twelve frames. The tolerance of 0.03 is
    // just above one frame's step, and the value 0.75 is not reached in this test.
    WorkFor(3);
    EXPECT_FALSE(garden.working);
    EXPECT_NEAR(garden.progress, 0.25, 0.03) << "the work stopped when the well was scheduled";
    Step(anna, 4);
    EXPECT_EQ(well.arrivals, 1);
}

TEST_F(ProgressPoint, ResetEmptiesTheBarButKeepsPassedInterruptions) {
    garden.interruptProgressValues = {0.5f};
    Prepare();
    Visit(garden);
    WorkFor(6);
    ASSERT_FALSE(garden.working);

    garden.Reset();
    EXPECT_EQ(garden.progress, 0);
    EXPECT_FALSE(garden.gameObject().activeSelf()) << "hidden until shown again";
    garden.Show(true);
    Visit(garden);
    // 42 frames for a bar that needs 40: an interruption that Reset had armed again would leave it
    // near 0.5.
    WorkFor(10.5);
    EXPECT_FLOAT_EQ(garden.progress, 1) << "the interruption at half was already passed";
}

TEST_F(ProgressPoint, AStageObjectStepsAsTheBarFills) {
    struct Case {
        int stages;
        std::vector<float> stepsAt;  // progress at each stage change, the full bar last
    };
    // The last stage is kept for the full bar. With five stages the filling is therefore split
    // into thirds; with three or two there is no step between the start and the end.
    const Case cases[] = {
        {5, {0, 1 / 3.f, 2 / 3.f, 1}},
        {3, {0, 1}},
        {2, {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stages);
        Stageable& bed = *garden.gameObject().addComponent<Stageable>();
        bed.stages.resize(static_cast<size_t>(c.stages));
        bed.actionType = Stageable::ActionType::NextStage;
        Prepare();
        std::vector<float> stepsAt;
        std::vector<int> stages;
        // Subscribed after Prepare, so stage changes made during preparation are not recorded.
        const engine::Subscription stageChanges = hub.StageableChanged.subscribe([&](Stageable*, int stage) {
            stepsAt.push_back(garden.progress);
            stages.push_back(stage);
        });
        Visit(garden);
        WorkFor(10.5);
        ASSERT_EQ(stepsAt.size(), c.stepsAt.size());
        for (size_t i = 0; i < stepsAt.size(); ++i) EXPECT_NEAR(stepsAt[i], c.stepsAt[i], 0.03) << i;
        EXPECT_EQ(stages.back(), c.stages - 1) << "a full bar sets the last stage";
        hub.StageableChanged.clear();
        // The next case adds its own Stageable to the same garden, so the old one is destroyed and
        // given a frame to go.
        engine::destroy(bed);
        loop.tick(kFrame);
    }
}

TEST_F(ProgressPoint, AShownPointCallsForAttentionUntilTheOperativeComes) {
    Root::testing_support::AddShippedBubbleCanvas();
    auto& speaker = *garden.gameObject().addComponent<Root::BubbleSpeaker>();
    Prepare();
    // Nobody has been sent to the garden yet; these five frames just let time pass until the
    // bubble appears.
    WorkFor(1.25);
    ASSERT_TRUE(speaker.bubble);
    EXPECT_EQ(speaker.bubble->Type(), Root::Bubble::BubbleType::Simple);
    Visit(garden);
    EXPECT_TRUE(garden.working);
    // The bubble may be gone already, still be playing its hiding, or be inactive; any of these
    // counts as hidden.
    EXPECT_TRUE(!speaker.bubble || speaker.bubble->IsHiding() || !speaker.bubble->IsActive()) << "the arrival hides the bubble";
}


TEST_F(ProgressPoint, ScenesAuthorSpeedBarAndInterruptions) {
    const auto prefab = engine::SceneFile::buildPrefab(R"({"objects": [{"name": "Fence", "components": [
        {"type": "TimeManagement.TM_ProgressPoint", "fields": {"progressSpeed": 0.25,
            "progressBar": {"ref": "Fence/Bar", "component": "engine.Slider"},
            "interruptTarget": {"ref": "Fence/Shed", "component": "TimeManagement.OperativeTarget"},
            "interruptProgressValues": [0.3, 0.6]}}],
        "children": [{"name": "Bar", "components": [{"type": "engine.Slider"}]},
                     {"name": "Shed", "components": [{"type": "TimeManagement.OperativeTarget"}]}]}]})",
                                                       "progress point test");
    ASSERT_NE(prefab, nullptr);
    // The checks run on an instance, so its references must lead to the instance's own children
    // and not to those of the prefab.
    engine::GameObject& fence = *engine::instantiate(*prefab, nullptr);
    auto* point = fence.getComponent<TM_ProgressPoint>();
    ASSERT_NE(point, nullptr);
    EXPECT_FLOAT_EQ(point->ProgressSpeed(), 0.25f);
    EXPECT_EQ(point->ProgressBar(), fence.findChild("Bar")->getComponent<engine::Slider>());
    EXPECT_EQ(point->interruptTarget.get(), fence.findChild("Shed")->getComponent<OperativeTarget>());
    EXPECT_EQ(point->interruptProgressValues, (std::vector<float>{0.3f, 0.6f}));
}

}  // namespace
}  // namespace TimeManagement
