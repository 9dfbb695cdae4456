/*
 * Checks growing objects first alone and then inside the choosing minigame, on simulated frames.
 * Both fixtures switch the colliders off at the beginning, so a collider that is on later means
 * that its object takes clicks. Tests start a growth or a launch, tick the loop by hand and read
 * colliders, triggers, the counter and captured log text. Whatever is expected without a tick has
 * to happen inside the call itself.
 */
#include "game/minigames/spot/MinigameChoose.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "game/meta/ROOT_Autoplay.h"
#include "game/minigames/spot/GrowingObject.h"
#include "game/minigames/spot/tests/SpotTestSupport.h"

namespace Minigames {
namespace {

using testing_support::SpotScene;

class GrowingTest : public testing::Test, public SpotScene {
protected:
    GrowingObject& Object() {
        auto& parent = engine::GameObject::create("Garden");
        auto& object = AddElement<GrowingObject>(parent, "Flower", 0, 0);
        object.InitDifference();
        object.getComponent<engine::BoxCollider2D>()->setEnabled(false);
        return object;
    }
    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) loop.tick(Frame);
    }
};

// 6 s over 3 states gives 2 s a state, or 8 frames. A start in state 1 sets the next step at 2 *
// (1 + 1) = 4 s, as if 2 s had already passed, so it steps after 8 frames and is grown after 16; a
// start in state 2 is grown after 8.
TEST_F(GrowingTest, SixSecondsOverThreeStatesStepEveryTwoSecondsFromTheStartState) {
    struct Check {
        int frames;  // of 0.25 s since the start
        int state;
        bool clickable;
    };
    struct Case {
        int start;
        std::vector<Check> checks;
    };
    // Frames 7 and 15 are one short of a step and would catch an early one; frame 0 shows that
    // starting does not step by itself.
    const std::vector<Case> cases = {
        {1, {{0, 1, false}, {7, 1, false}, {8, 2, false}, {15, 2, false}, {16, 3, true}}},
        {2, {{0, 2, false}, {7, 2, false}, {8, 3, true}}},
    };
    for (const Case& c : cases) {
        GrowingObject& object = Object();
        int grown = 0;
        loop.tick(Frame);  // the growth starts inside a frame of 0.25 s
        object.InitGrowingObject([&grown] { ++grown; }, "Grow", 6, 3);
        EXPECT_FLOAT_EQ(object.growTreshold, 2);
        object.SetState(c.start);
        EXPECT_FLOAT_EQ(object.currentTimeState, 2.f * static_cast<float>(c.start + 1));
        object.StartGrowing();
        int frames = 0;
        for (const Check& check : c.checks) {
            Tick(check.frames - frames);
            frames = check.frames;
            EXPECT_EQ(object.stateIndex, check.state) << "start " << c.start << " after " << frames << " frames";
            EXPECT_EQ(ColliderOn(object), check.clickable) << "start " << c.start << " after " << frames << " frames";
        }
        EXPECT_FALSE(object.Growing());
        // Another 2 s, a whole state's worth, would show a growth that ran past state 3 or called
        // back twice.
        Tick(8);
        EXPECT_EQ(grown, 1) << c.start;
        EXPECT_EQ(object.stateIndex, 3) << c.start;
    }
}

// 0 and -2 are logged and raised to one state, while 1 is valid and silent; the 6 s are then
// divided by 1 and stay finite.
TEST_F(GrowingTest, NoneOrOneStateGrowsAtOnceWithoutDividingByZero) {
    struct Case {
        int states;
        bool logged;
    };
    for (const Case& c : {Case{0, true}, Case{1, false}, Case{-2, true}}) {
        GrowingObject& object = Object();
        engine::LogCapture log;
        int grown = 0;
        object.InitGrowingObject([&grown] { ++grown; }, "Grow", 6, c.states);
        EXPECT_EQ(log.contains("growth states"), c.logged) << c.states;
        EXPECT_TRUE(std::isfinite(object.growTreshold)) << c.states;
        EXPECT_EQ(object.ammountOfStates, 1) << c.states;
        // The upper bound is 0, 1 or -2 here, never above the lower one. Whatever state the draw
        // gives, a growth of one state has to end at once.
        object.SetState(engine::Random::shared().range(1, c.states));
        object.StartGrowing();
        EXPECT_EQ(grown, 1) << c.states;
        EXPECT_TRUE(ColliderOn(object)) << c.states;
        EXPECT_FALSE(object.Growing()) << c.states;
    }
}

// A refused count leaves the last spread in force: growTreshold stays 6 / 3 = 2, and the valid 4
// then makes it 6 / 4 = 1.5.
TEST_F(GrowingTest, SpreadingTheTimeOverNoStatesIsRefused) {
    GrowingObject& object = Object();
    object.InitGrowingObject({}, "Grow", 6, 3);
    engine::LogCapture log;
    object.DivideTimeOnStates(0);
    EXPECT_TRUE(log.contains("cannot spread the growing time over 0 states"));
    EXPECT_FLOAT_EQ(object.growTreshold, 2);
    object.DivideTimeOnStates(4);
    EXPECT_FLOAT_EQ(object.growTreshold, 1.5f);
}

TEST_F(GrowingTest, AZeroGrowingTimeIsGrownAtOnce) {
    GrowingObject& object = Object();
    // No callback is passed, so becoming grown has to work without one. Starting in state 2 of 3
    // shows that the zero time, and not the last state, ends the growth.
    object.InitGrowingObject({}, "Grow", 0, 3);
    object.SetState(2);
    object.StartGrowing();
    EXPECT_TRUE(ColliderOn(object));
}

// --- The minigame ---

class ChooseTest : public GrowingTest {
protected:
    MinigameChoose& Garden(int objects, int shown) {
        auto& minigame = AddPicture<MinigameChoose, GrowingObject>("Garden", objects, false);
        minigame.shownDifferencesCount = shown;
        minigame.timeToGrow = 6;
        minigame.ammountOfStatesToGrow = 3;
        minigame.growingAnimationTrigger = "Grow";
        minigame.useCounter = true;
        for (const auto& object : minigame.differencesToHide) {
            object->getComponent<engine::BoxCollider2D>()->setEnabled(false);
        }
        return minigame;
    }
    Root::ROOT_CoinReward& Reward() { return AddReward<Root::ROOT_CoinReward>(60, 40, 20, 10); }
    static std::vector<GrowingObject*> Chosen(const MinigameChoose& minigame) {
        std::vector<GrowingObject*> chosen;
        for (const auto& object : minigame.differencesToHide) {
            // isActive tells the chosen from the left out after a start. The cast relies on Garden
            // filling the list with GrowingObject only, so this must not be called on a list with
            // another type in it.
            if (object->isActive) chosen.push_back(static_cast<GrowingObject*>(object.get()));
        }
        return chosen;
    }
};

TEST_F(ChooseTest, TheChosenObjectsGrowUntilClickableAndTheCounterShowsHowManyGrow) {
    auto& minigame = Garden(5, 3);
    int grownEvents = 0;
    minigame.onGrowEvent.addListener([&grownEvents] { ++grownEvents; });
    engine::LogCapture log;
    Start(minigame, &Reward());
    const std::vector<GrowingObject*> chosen = Chosen(minigame);
    ASSERT_EQ(chosen.size(), 3u);
    EXPECT_EQ(minigame.DifferencesCount(), 3);
    EXPECT_EQ(CounterText(), "0/3");
    for (GrowingObject* object : chosen) {
        EXPECT_TRUE(object->Growing()) << object->name();
        EXPECT_TRUE(log.contains("Flower  " + object->name() + " state num  ")) << object->name();
        EXPECT_GE(object->stateIndex, 1);
        EXPECT_LT(object->stateIndex, 3);
    }
    loop.tick(Frame);
    for (GrowingObject* object : chosen) EXPECT_FALSE(ColliderOn(*object));
    // With the tick above this makes 21 frames, or 5.25 s. The slowest start, state 1, needs 4 s,
    // so each chosen object is grown whatever state it drew. The quickest, state 2, needs 2 s,
    // which is why one tick must leave the colliders off.
    for (int frame = 0; frame < 20; ++frame) loop.tick(Frame);
    for (GrowingObject* object : chosen) EXPECT_TRUE(ColliderOn(*object)) << object->name();
    EXPECT_EQ(grownEvents, 3);
    for (const auto& object : minigame.differencesToHide) {
        if (!object->isActive) {
            EXPECT_FALSE(ColliderOn(*object)) << "not chosen: " << object->name();
        }
    }
}

// The expectations follow Start with no tick between, so the objects have to become clickable
// within the launch.
TEST_F(ChooseTest, ShownModeMakesEveryChosenObjectClickableAtOnce) {
    auto& minigame = Garden(4, 0);
    minigame.allGrowingObjectsShownMode = true;
    Start(minigame, &Reward());
    const std::vector<GrowingObject*> chosen = Chosen(minigame);
    EXPECT_EQ(chosen.size(), 4u) << "a count of 0 grows every object";
    for (GrowingObject* object : chosen) {
        EXPECT_TRUE(ColliderOn(*object));
        EXPECT_FALSE(object->Growing());
    }
}

// Stone is a real HiddenDifference, so the tests for an empty list and for empty entries would let
// it pass; its type alone makes the launch fail.
TEST_F(ChooseTest, AListWithAnObjectThatDoesNotGrowIsRefused) {
    auto& minigame = Garden(2, 2);
    minigame.differencesToHide.emplace_back(&AddElement<HiddenDifference>(minigame.gameObject(), "Stone", 9, 9));
    engine::LogCapture log;
    Start(minigame, &Reward());
    EXPECT_TRUE(log.contains("Minigame: Garden at " + minigame.gameObject().scene()->name() +
                             " has elements in DifferencesToHide that are no growing objects!"));
    EXPECT_FALSE(minigame.Started());
}

TEST_F(ChooseTest, EachFindGivesFeedbackAndTheEndStopsEveryObjectTakingClicks) {
    auto& minigame = Garden(3, 3);
    minigame.allGrowingObjectsShownMode = true;
    minigame.feedbackAnimator = AddElement<Root::MinigameElementButton>(minigame.gameObject(), "Bee", 9, 9)
                                    .getComponent<engine::Animator>();
    Start(minigame, &Reward());
    minigame.OnButtonDown(minigame.differencesToHide[0].get());
    EXPECT_EQ(minigame.feedbackAnimator->recordedTriggers(), std::vector<std::string>{"Feedback"});
    // The close puts the found object back in play for the next launch, so isActive is true for
    // all three; the switched-off colliders are what keeps clicks away in between.
    minigame.OnCloseMiniGameByX();
    for (const auto& object : minigame.differencesToHide) {
        EXPECT_FALSE(ColliderOn(*object)) << object->name();
        EXPECT_TRUE(object->isActive) << object->name();
    }
    EXPECT_EQ(Triggers(*minigame.differencesToHide[0]), std::vector<std::string>{"reset"});
}

TEST_F(ChooseTest, AnAnimationOfTheFoundObjectReturnsToIdleUnlessBlocked) {
    for (bool blocked : {false, true}) {
        auto& minigame = Garden(1, 1);
        minigame.allGrowingObjectsShownMode = true;
        minigame.goToIdleTriggerName = "Idle";
        minigame.blockReturningToIdle = blocked;
        Start(minigame, &Reward());
        minigame.TriggerAnimationOnActiveDifference("Shine");
        EXPECT_TRUE(Triggers(*minigame.differencesToHide[0]).empty()) << "nothing found yet";
        minigame.OnButtonDown(minigame.differencesToHide[0].get());
        minigame.TriggerAnimationOnActiveDifference("Shine");
        // The find also wins this one-object game, but no frame passes before the check, so the
        // list holds no reset trigger from the finish.
        const std::vector<std::string> expected =
            blocked ? std::vector<std::string>{"Shine"} : std::vector<std::string>{"Shine", "Idle"};
        EXPECT_EQ(Triggers(*minigame.differencesToHide[0]), expected) << blocked;
    }
}

TEST_F(ChooseTest, ARestartedLaunchStopsTheLastGrowthAndChoosesAgain) {
    auto& minigame = Garden(4, 2);
    for (int launch = 0; launch < 3; ++launch) {
        Start(minigame, &Reward());
        EXPECT_EQ(Chosen(minigame).size(), 2u) << launch;
        EXPECT_EQ(minigame.InPlay().size(), 2u) << launch;
        for (const auto& object : minigame.differencesToHide) {
            // An object chosen last time but not now must have stopped. The single frame of each
            // launch is far short of the 2 s that the quickest growth takes, so it was still
            // growing at the close.
            EXPECT_EQ(static_cast<GrowingObject*>(object.get())->Growing(), object->isActive) << launch;
        }
        loop.tick(Frame);
        minigame.OnCloseMiniGameByX();
    }
}

TEST_F(ChooseTest, UnderTheAutoplayTheStartClicksTheBackgroundAndEveryGrownObject) {
    auto& autoplay = *engine::GameObject::create("Autoplay").addComponent<Root::ROOT_Autoplay>();
    autoplay.ToggleAutoplay();
    auto& minigame = Garden(3, 3);
    minigame.allGrowingObjectsShownMode = true;
    minigame.finishDelay = 0.5f;
    auto& background = AddElement<Root::MinigameElementButton>(minigame.gameObject(), "background", 2, 0);
    background.getComponent<engine::BoxCollider2D>()->setSize({10, 4});
    int misses = 0;
    minigame.onMiss.addListener([&misses] { ++misses; });
    engine::LogCapture log;
    Start(minigame, &Reward());
    EXPECT_EQ(misses, 3);
    EXPECT_TRUE(log.contains("<color=orange>Autoplay: </color> Random click in minigame at position "));
    EXPECT_EQ(minigame.Points(), 3);
    // 4 frames are 1 s, enough for the 0.5 s of finishDelay to pass after the third point.
    for (int frame = 0; frame < 4; ++frame) loop.tick(Frame);
    EXPECT_TRUE(minigame.MinigameSuccess());
}

}  // namespace
}  // namespace Minigames
