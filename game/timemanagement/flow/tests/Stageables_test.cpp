/*
 * Tests objects that move through a list of stages when told to directly, by an interaction, by a
 * timer, by work or by a service. The fixture records the name and new index of each change the
 * hub reports, so tests can check the order and number of changes as well as the final stage.
 * Interact() runs a chosen action and carries slaves along, whereas NextStage() moves one
 * stageable alone. The tests fill the stages first and then call Init(), which applies the initial
 * stage and lets the timer run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/instantiate.h"
#include "engine/core/scene_file.h"
#include "engine/core/time.h"
#include "engine/media/sprite.h"
#include "engine/media/sprite_renderer.h"
#include "game/story/actors/ROOT_Actor.h"
#include "game/story/tests/ActorTestSupport.h"
#include "game/timemanagement/flow/tests/CustomerTestSupport.h"
#include "game/timemanagement/simulation/operatives/TM_Operative.h"
#include "game/timemanagement/simulation/stations/Mechanics.h"
#include "game/timemanagement/simulation/stations/TM_ProgressPoint.h"
#include "game/timemanagement/simulation/stations/TM_SimpleServicePoint.h"
#include "game/timemanagement/simulation/targets/OperativeTarget.h"
#include "game/timemanagement/simulation/targets/SlaveStageable.h"
#include "game/timemanagement/simulation/targets/Stageable.h"
#include "game/timemanagement/simulation/tests/TargetsTestSupport.h"

namespace TimeManagement {
namespace {

using A = Stageable::ActionType;
using ObjectAction = Stageable::Stage::stageObectsActionType;

// Stageables made by name with a number of empty stages; every stage change the hub hears is recorded.
class StageableTest : public testing_support::TargetsTest {
protected:
    // Holds the stageable's name and the index it moved to, in the order the hub reported them.
    // Tests clear it after their setup so that it covers just the step they check.
    std::vector<std::pair<std::string, int>> changes;

    StageableTest() {
        subscriptions.push_back(events.StageableChanged.subscribe(
            [this](Stageable* s, int index) { changes.emplace_back(s ? s->name() : "?", index); }));
    }

    // Stages are default ones, enough for tests that look at indices. The type can be
    // SlaveStageable, which is itself a Stageable and so has the same stages list.
    template <class T = Stageable>
    T& Make(const std::string& name, int stageCount) {
        T& stageable = Place<T>(name);
        stageable.stages.resize(static_cast<std::size_t>(stageCount));
        return stageable;
    }
    // Frames until the stage differs from `stage`, at most `limit`.
    int FramesUntilStageLeaves(const Stageable& stageable, int stage, int limit = 40) {
        // A result equal to the limit means the stage did not change in time, which is why callers
        // compare with less than 40. Otherwise the count includes the frame in which the change
        // happened.
        int frames = 0;
        while (stageable.CurrentStageIndex() == stage && frames < limit) {
            Tick();
            ++frames;
        }
        return frames;
    }
    // Comes after changes so that it is destroyed first; the handler it holds writes into that
    // vector.
    std::vector<engine::Subscription> subscriptions;
};

TEST_F(StageableTest, EachStageShowsItsSpriteAnimationAndObjectAndLeavingAStageUndoesItsObject) {
    Root::testing_support::TestActor anna;
    Stageable& plant = *anna.object.addComponent<Stageable>();
    engine::SpriteRenderer& renderer = *anna.object.addComponent<engine::SpriteRenderer>();
    Root::ROOT_Actor& actor = anna.actor;
    engine::GameObject& bud = engine::GameObject::create("Bud");
    engine::GameObject& weeds = engine::GameObject::create("Weeds");
    // The sprite has no texture because the test compares just which sprite object the renderer
    // holds.
    const auto seedling = std::make_shared<engine::Sprite>(nullptr, engine::Rect{}, engine::Vector2{}, 100.0f);

    // The first stage sets no object action and its object is still switched on, so Enable is the
    // default.
    Stageable::Stage& first = plant.stages.emplace_back();
    first.stageSprite = seedling;
    first.stageAnimation = "talk";
    first.stageObject = &bud;
    // Adding a stage may move the ones already in the list, so the reference to the first stage is
    // not used from here on.
    Stageable::Stage& second = plant.stages.emplace_back();
    second.stageObject = &weeds;
    second.stageObjectsAction = ObjectAction::Disable;
    // Starts switched off so that its being on after Init() is the work of stage 0. The weeds
    // start on, and stay so until their own stage is entered.
    bud.setActive(false);

    plant.Init();
    EXPECT_EQ(renderer.sprite(), seedling);
    EXPECT_EQ(actor.CurrentAnimation(), "talk");
    EXPECT_TRUE(bud.activeSelf()) << "an Enable stage switches its object on";
    EXPECT_TRUE(weeds.activeSelf());

    // One step does two things: it undoes the object of the stage being left and applies the stage
    // being entered. The sprite is replaced even by none, but a missing animation leaves the
    // running one alone.
    plant.NextStage();
    EXPECT_EQ(renderer.sprite(), nullptr) << "a stage without a sprite shows none";
    EXPECT_EQ(actor.CurrentAnimation(), "talk") << "a stage without an animation keeps the actor's";
    EXPECT_FALSE(bud.activeSelf()) << "leaving an Enable stage switches its object off";
    EXPECT_FALSE(weeds.activeSelf()) << "a Disable stage switches its object off";

    plant.PreviousStage();
    EXPECT_TRUE(weeds.activeSelf()) << "leaving a Disable stage switches its object on again";
    EXPECT_TRUE(bud.activeSelf());
}

// NextStage and PreviousStage stop at the ends, while Loop wraps. With three stages, starting on
// index 2, the rows go: stay on 2, wrap to 0, stay on 0, move to 1. A step that stays is not
// reported on the hub but does restart the timer.
TEST_F(StageableTest, AStepPastTheEndsChangesNoStageButRestartsTheTimer) {
    Stageable& plant = Make("Plant", 3);
    plant.autoActionType = A::NextStage;
    plant.autoActionTimeout = 4;
    plant.initialStageIndex = 2;
    plant.Init();
    changes.clear();
    const struct {
        A action;
        int stage;
        bool reported;
    } cases[] = {
        {A::NextStage, 2, false},
        {A::Loop, 0, true},
        {A::PreviousStage, 0, false},
        {A::Loop, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.action));
        // The timer counts down from the timeout, so it has to run a little first; otherwise a
        // value of 4 after the step would not prove a restart.
        Frames(2);
        ASSERT_LT(plant.Timer(), 4);
        changes.clear();
        plant.Interact(c.action);
        EXPECT_EQ(plant.CurrentStageIndex(), c.stage);
        EXPECT_EQ(plant.Timer(), 4) << "every step restarts the timer";
        EXPECT_EQ(changes.size(), c.reported ? 1u : 0u);
    }
}

TEST_F(StageableTest, TheAutomaticActionFiresOnceItsTimeoutHasPassedAndThenAgainEveryTimeout) {
    Stageable& plant = Make("Plant", 3);
    plant.autoActionType = A::Loop;
    plant.autoActionTimeout = 4;
    plant.Init();

    // The length of the first wait, in frames, becomes the yardstick for the two waits after it.
    const int first = FramesUntilStageLeaves(plant, 0);
    // Strictly greater: a frame that ends exactly on the timeout would be too early.
    EXPECT_GT(first * Frame, 4) << "not before the timeout";
    EXPECT_LE(first * Frame, 4.5);
    EXPECT_EQ(plant.CurrentStageIndex(), 1);
    EXPECT_EQ(FramesUntilStageLeaves(plant, 1), first) << "the stage change restarts the same wait";
    EXPECT_EQ(FramesUntilStageLeaves(plant, 2), first);
    EXPECT_EQ(plant.CurrentStageIndex(), 0) << "Loop wraps around";
}

// Each row holds the timer back for one reason, checks that nothing changes, then removes that
// reason and expects the stage to move.
TEST_F(StageableTest, TheTimerWaitsForTheGameplayStartTheFirstInteractionAnUnblockAndAPausedGame) {
    const struct {
        const char* name;
        bool initialised;
        bool halted;
        bool blocked;
        double timeScale;
    } cases[] = {
        {"before the gameplay starts", false, false, false, 1},
        {"halted until the first interaction", true, true, false, 1},
        {"blocked", true, false, true, 1},
        {"time scale 0", true, false, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Stageable& plant = Make("Plant", 3);
        plant.autoActionType = A::NextStage;
        plant.autoActionTimeout = 1;
        plant._haltAutoActionUntilFirstAction = c.halted;
        if (c.initialised) plant.Init();
        if (c.blocked) plant.BlockTimer();
        changes.clear();
        engine::Time::setTimeScale(c.timeScale);
        // Far longer than the one second timeout, so a timer that did run would have left its mark
        // in changes.
        Frames(20);
        // The time scale is global, so it goes back to 1 before the wait below and before the next
        // row.
        engine::Time::setTimeScale(1);
        EXPECT_TRUE(changes.empty());
        if (!c.initialised) plant.Init();
        // An interaction with no action leaves the stage on 0, yet it counts as the first
        // interaction and releases a halted timer.
        plant.Interact(A::None);
        EXPECT_EQ(plant.CurrentStageIndex(), 0);
        // Setting the stage it is already on is enough to lift the block.
        if (c.blocked) plant.SetStage(0);
        EXPECT_FALSE(plant.TimerBlocked()) << "any stage change unblocks";
        EXPECT_LT(FramesUntilStageLeaves(plant, 0), 40) << "the timer runs again";
        // Takes this plant out of play, since its running timer would otherwise add changes to the
        // next row.
        plant.gameObject().setActive(false);
    }
}

// Slaves apply the master's action to their own index and stage count. On NextStage the lamp goes
// 0 to 1 and the left bulb 0 to 1, while the right bulb is already on 2 of 0 to 2. On Loop the
// lamp goes 1 to 2, the left bulb, with two stages, 1 to 0, and the right bulb 2 to 0.
TEST_F(StageableTest, AMasterMovesItsSlavesOnTheirOwnStagesAndEachReportsItsChange) {
    Stageable& master = Make("Lamp", 3);
    SlaveStageable& left = Make<SlaveStageable>("LeftBulb", 2);
    SlaveStageable& right = Make<SlaveStageable>("RightBulb", 3);
    master.slaveStageables = {&left, &right};
    right.initialStageIndex = 2;
    // The list type is spelled out because the pointers are of two different types and could not
    // be deduced from the braces.
    for (Stageable* s : std::initializer_list<Stageable*>{&left, &right, &master}) s->Init();
    EXPECT_EQ(left.GetMasterName(), "Lamp");
    EXPECT_EQ(master.GetSlaveStageablesNames(), (std::vector<std::string>{"LeftBulb", "RightBulb"}));
    changes.clear();

    master.Interact(A::NextStage);
    EXPECT_EQ(changes, (std::vector<std::pair<std::string, int>>{{"Lamp", 1}, {"LeftBulb", 1}}))
        << "a slave already on its last stage stays and reports nothing";

    changes.clear();
    left.Interact(A::Loop);
    // The order matters too: the master reports first, then the slaves in the order of
    // slaveStageables, even when the interaction came in through a slave.
    EXPECT_EQ(changes, (std::vector<std::pair<std::string, int>>{{"Lamp", 2}, {"LeftBulb", 0}, {"RightBulb", 0}}))
        << "a slave's interaction moves the master, which moves every slave";

    master.BlockTimer();
    EXPECT_TRUE(left.TimerBlocked());
    EXPECT_TRUE(right.TimerBlocked());
}

TEST_F(StageableTest, AThreeStageMasterWithTwoSlavesRaisesThreeChangesForOneStep) {
    Stageable& master = Make("Lamp", 3);
    SlaveStageable& left = Make<SlaveStageable>("LeftBulb", 3);
    SlaveStageable& right = Make<SlaveStageable>("RightBulb", 3);
    master.slaveStageables = {&left, &right};
    // Initialising the master is enough here for its slaves to follow its steps.
    master.Init();
    changes.clear();
    master.Interact(A::NextStage);
    EXPECT_EQ(changes.size(), 3u);
    changes.clear();
    // Slaves are reached through Interact() and not through the stage methods, so this step gives
    // one change instead of 1 + 2.
    master.NextStage();
    EXPECT_EQ(changes.size(), 1u) << "a direct stage change moves the master alone";
}

// Interact() on a slave goes by way of its master, so without one it does nothing. SlaveInteract()
// acts on the slave itself and needs no master.
TEST_F(StageableTest, ASlaveWithoutMasterIgnoresInteractionsButCanBeMovedOnItsOwn) {
    SlaveStageable& orphan = Make<SlaveStageable>("Bulb", 3);
    orphan.Init();
    orphan.Interact(A::NextStage);
    EXPECT_EQ(orphan.CurrentStageIndex(), 0);
    EXPECT_EQ(orphan.GetMasterName(), "");
    orphan.SlaveInteract(A::NextStage);
    EXPECT_EQ(orphan.CurrentStageIndex(), 1);
}

TEST_F(StageableTest, SceneDataAuthorsTheStagesActionsTimerAndSlaves) {
    // References are paths inside the prefab, such as Lamp/Bulb, and the checks at the end see
    // whether they lead to the children of the instantiated copy.
    const auto prefab = engine::SceneFile::buildPrefab(R"({"objects": [{"name": "Lamp", "components": [
        {"type": "TimeManagement.Stageable", "fields": {
            "slaveStageables": [{"ref": "Lamp/Bulb", "component": "TimeManagement.SlaveStageable"}],
            "stages": [{"stageAnimation": "off"},
                       {"stageObject": {"ref": "Lamp/Glow"}, "stageObjectsAction": "Disable"}],
            "initialStageIndex": 1, "actionType": "Loop", "autoActionType": "SpecificStage",
            "autoActionTimeout": 4, "interactBeforeWorkAnim": true, "_haltAutoActionUntilFirstAction": true,
            "actionTargetStageIndex": 1}}],
        "children": [{"name": "Bulb", "components": [{"type": "TimeManagement.SlaveStageable",
                                                      "fields": {"stages": [{}, {}]}}]},
                     {"name": "Glow"}]}]})",
                                                       "stageable test");
    ASSERT_NE(prefab, nullptr);
    engine::GameObject* lamp = engine::instantiate(*prefab, nullptr);
    // The exact match asks for a plain Stageable and would not accept a derived SlaveStageable.
    Stageable& stageable = *lamp->getComponent<Stageable, engine::Match::Exact>();
    ASSERT_EQ(stageable.stages.size(), 2u);
    EXPECT_EQ(stageable.stages[0].stageAnimation, "off");
    EXPECT_EQ(stageable.stages[1].stageObjectsAction, ObjectAction::Disable);
    EXPECT_EQ(stageable.actionType, A::Loop);
    EXPECT_EQ(stageable.autoActionType, A::SpecificStage);
    EXPECT_EQ(stageable.autoActionTimeout, 4);
    EXPECT_TRUE(stageable.interactBeforeWorkAnim);
    EXPECT_TRUE(stageable._haltAutoActionUntilFirstAction);
    EXPECT_EQ(stageable.actionTargetStageIndex, 1);
    ASSERT_EQ(stageable.slaveStageables.size(), 1u);
    // Needed before the last checks: it enters stage 1, whose Disable action switches the glow
    // off.
    stageable.Init();
    EXPECT_EQ(stageable.CurrentStageIndex(), 1);
    EXPECT_FALSE(lamp->findChild("Glow")->activeSelf()) << "the copy's own object";
    EXPECT_EQ(stageable.slaveStageables[0]->GetMasterStageable(), &stageable) << "the copy's own slave";
}

// The bar drives the stages in steps spread over its length. With four stages the garden goes to 1
// when work begins, to 2 past half the bar and to 3, the last one, when it is full.
TEST_F(StageableTest, AFillingProgressBarStepsTheStageAndAFullBarShowsTheLastStage) {
    TM_ProgressPoint& point = Place<TM_ProgressPoint>("Garden");
    Stageable& garden = *point.gameObject().addComponent<Stageable>();
    garden.stages.resize(4);
    garden.actionType = A::NextStage;
    point.progressSpeed = 0.25f;
    TM_Operative& worker = Place<TM_Operative>("Worker");
    Tick();
    point.Init();
    point.Show(true);
    changes.clear();

    point.Interact(worker, {});
    EXPECT_EQ(garden.CurrentStageIndex(), 1) << "the first work makes a step at once";
    // Still short of half the bar; the two frames after the next check carry it across.
    Frames(7);
    EXPECT_EQ(garden.CurrentStageIndex(), 1);
    Frames(2);
    EXPECT_EQ(garden.CurrentStageIndex(), 2) << "past half the bar";
    Frames(8);
    EXPECT_TRUE(point.IsFull());
    EXPECT_EQ(changes, (std::vector<std::pair<std::string, int>>{{"Garden", 1}, {"Garden", 2}, {"Garden", 3}}));
}

// A plain station at the place: the work runs the station protocol and the stageable.
TEST_F(StageableTest, WorkMovesTheStageAtTheStartOrAtTheEndOfTheWork) {
    // Runs the same work twice with interactBeforeWorkAnim on and off. The stage moves once in
    // both cases; what differs is the moment.
    for (const bool beforeWork : {true, false}) {
        SCOPED_TRACE(beforeWork ? "before the work" : "after the work");
        engine::GameObject& object = engine::GameObject::create("Plant");
        OperativeTarget& target = *object.addComponent<OperativeTarget>();
        object.addComponent<Mechanics>();
        Stageable& plant = *object.addComponent<Stageable>();
        plant.stages.resize(3);
        plant.actionType = A::NextStage;
        plant.interactBeforeWorkAnim = beforeWork;
        target.customWorkTime = 0.5f;
        TM_Operative& worker = Place<TM_Operative>("Worker");
        Tick();
        plant.Init();

        int finished = 0;
        target.Interact(worker, [&finished] { ++finished; });
        // Read before any frame has run, which is the one point where the two settings can be told
        // apart: 1 when the step comes first, still 0 when it comes after the work.
        EXPECT_EQ(plant.CurrentStageIndex(), beforeWork ? 1 : 0);
        // Enough frames to complete the half second of work.
        Frames(2);
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(plant.CurrentStageIndex(), 1) << "one step per work";
        // Keeps the first plant and target out of the second pass, which makes new ones under the
        // same name.
        object.setActive(false);
    }
}

// The counter of the customer scene as a simple-service desk with a stageable.
class StageableServiceTest : public testing_support::CustomerScene {};

TEST_F(StageableServiceTest, AServiceMovesTheStageOfThePlace) {
    TM_SimpleServicePoint& desk = *counter->gameObject().addComponent<TM_SimpleServicePoint>();
    Stageable& sign = *counter->gameObject().addComponent<Stageable>();
    sign.stages.resize(2);
    // SpecificStage goes straight to actionTargetStageIndex instead of stepping from the current
    // stage.
    sign.actionType = A::SpecificStage;
    sign.actionTargetStageIndex = 1;
    TM_Operative& worker = *engine::GameObject::create("Anna").addComponent<TM_Operative>();
    loop.tick(Frame);
    sign.Init();
    TM_Customer& guest = Customer("Counter");
    guest.Init(3);
    // The guest and the counter are tied to each other by hand, so the desk finds a customer at
    // its place, ready to consume, with one service item on order, and nobody has to walk there
    // first.
    guest.OrderTarget = counter;
    guest.CurrentTarget = counter;
    counter->Customer = &guest;
    guest.nextAction = TM_CustomerAction::Consume;
    GiveOrder(guest, {MakeItem("Advice", ItemType::Service)});

    int finished = 0;
    desk.Interact(worker, [&finished] { ++finished; });
    // The stage setting for work is left at its default, and with it the sign does not move when
    // the service starts, only by the time it has finished.
    EXPECT_EQ(sign.CurrentStageIndex(), 0);
    // Stops at the callback or after ten frames; the count checked next shows which, and that the
    // callback came once.
    for (int i = 0; i < 10 && !finished; ++i) loop.tick(Frame);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(sign.CurrentStageIndex(), 1);
}

}  // namespace
}  // namespace TimeManagement
