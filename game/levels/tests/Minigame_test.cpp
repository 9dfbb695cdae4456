/*
 * Plays minigame runs in a test scene and checks time stars, score, finish callbacks, popup wiring
 * and the hooks of minigame elements. Most tests add a minigame, often with a reward, call Start,
 * and then move time on by ticking the loop and calling OnUpdate. A run ends through
 * OnMinigameFinish, through OnCloseMiniGameByX or when the slider is empty; after that the tests
 * read the finished flag, Interrupted, Score and the recorded events. Popup, UI, event bus and
 * level manager are shared within a test, so loops over several minigames end one run before they
 * start the next.
 */
#include "game/levels/modes/ROOT_Minigame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input.h"
#include "engine/media/sprite.h"
#include "engine/ui/image.h"
#include "engine/data/type_registry.h"
#include "game/guidance/ROOT_TutorialTriggerEventManager.h"
#include "game/levels/tests/MinigameTestSupport.h"
#include "game/levels/modes/MinigameElement.h"
#include "game/ui/manager/ITutorialBlockingEvent.h"

namespace Root::testing_support {
ENGINE_REGISTER(Root, MinigameGears, Root::ROOT_Minigame)
}  // namespace Root::testing_support

namespace Root {
namespace {

using testing_support::MinigameGears;
using testing_support::MinigameScene;

// 0.05 s makes 20 frames a second: 100 frames are 5 s, and the 700 frames allowed to the 30 s
// drain are 35 s.
constexpr double FrameSeconds = 0.05;

// Counts what the bus says of minigames.
struct MinigameEvents {
    // Both handlers capture this, so the counter has to stay at the address where it was built.
    // Create it before Start, since events raised earlier are not counted.
    explicit MinigameEvents(ROOT_EventManager& bus) {
        subscriptions.push_back(bus.MinigameStarted.subscribe([this](ROOT_Minigame*) { ++started; }));
        subscriptions.push_back(bus.MinigameFinished.subscribe([this](ROOT_Minigame*) { ++finished; }));
    }
    int started = 0;
    int finished = 0;
    std::vector<engine::Subscription> subscriptions;
};

// The scene base supplies what the tests use without declaring it: the loop, popup, ui, events and
// levelManager, and the helpers AddMinigame, AddReward, Start and ListenerCounts.
class MinigameTest : public testing::Test, public MinigameScene {
protected:
    // One frame as the level manager ticks the current gameplay.
    void Step(ROOT_Minigame& minigame) {
        // The loop goes first, so routines and sampled input already belong to the new frame when
        // OnUpdate looks at them.
        loop.tick(FrameSeconds);
        minigame.OnUpdate(static_cast<float>(FrameSeconds));
    }
    float SliderValue() const { return popup->progressSlider->value(); }
};

TEST_F(MinigameTest, NameIsTheClassNameAndLeadsTheLogPrefix) {
    MinigameGears& gears = AddMinigame("Gears_01");
    // The name depends on the class alone; the object's own name, Gears_01, shows up in the log
    // prefix.
    EXPECT_EQ(gears.Name(), "MinigameGears");
    EXPECT_EQ(gears.LOGPrefix(), "MinigameGears:Gears_01 - ");
    engine::LogCapture log;
    gears.LogWarning("no gear");
    EXPECT_TRUE(log.contains("MinigameGears:Gears_01 - no gear"));
}

TEST_F(MinigameTest, ThresholdsByIndexAreTheThreeStarsAndZeroOtherwise) {
    MinigameGears& gears = AddMinigame("Gears");
    gears.SetMinigameTimeTresholds(30, 20, 10);
    // Indexes on either side of 0 to 2, here 3 and -1, must give 0 instead of reading outside the
    // three values.
    const std::vector<std::pair<int, int>> cases = {{0, 30}, {1, 20}, {2, 10}, {3, 0}, {-1, 0}};
    for (const auto& [index, expected] : cases) EXPECT_EQ(gears.GetThresholdByIndex(index), expected) << index;
}

TEST_F(MinigameTest, TheTimeSliderLosesAStarAtEachThresholdAndEndsTheRunWhenEmpty) {
    MinigameGears& gears = AddMinigame("Gears");
    // The three star times come first and the points for one star last, so this run has time stars
    // that pay 0.
    Start(gears, &AddReward<ROOT_CoinReward>(30, 20, 10, 0));
    ASSERT_TRUE(gears.basedOnTimeMinigame);
    engine::LogCapture log;
    std::vector<double> starLostAt;
    double finishedAt = -1;
    uint32_t stars = gears.StarsReached();
    // The frame limit keeps a slider that never empties from hanging the test; finishedAt then
    // stays -1 and fails the check below.
    for (int frame = 1; frame <= 700 && finishedAt < 0; ++frame) {
        Step(gears);
        const double now = frame * FrameSeconds;
        // The count is compared once a frame, so two stars lost in the same frame would leave one
        // entry here and fail the size check.
        if (gears.StarsReached() != stars) starLostAt.push_back(now);
        stars = gears.StarsReached();
        if (gears.finished) finishedAt = now;
        // The product of doubles may miss 15 by a rounding error, hence the tolerance; frame 300
        // is the one that matches. It lies half way between the losses at 10 s and 20 s, and 0.625
        // is the middle of 0.75 and 0.5.
        if (std::abs(now - 15) < 1e-9) {
            EXPECT_NEAR(SliderValue(), 0.625f, 0.01f) << "half way between the marks";
        }
    }
    // Stops the test on a wrong count, because the loop below indexes three entries.
    ASSERT_EQ(starLostAt.size(), 3u);
    // With times 30, 20 and 10 the first star goes after 30 - 20 = 10 s and the second after 30 -
    // 10 = 20 s. The last one goes half way through the 10 s that remain, at 25 s.
    const double expected[] = {10, 20, 25};
    for (size_t star = 0; star < 3; ++star) EXPECT_NEAR(starLostAt[star], expected[star], 2 * FrameSeconds) << star;
    EXPECT_NEAR(finishedAt, 30, 2 * FrameSeconds);
    // Running out of time is a failure, although nobody closed the popup.
    EXPECT_FALSE(gears.MinigameSuccess());
    size_t starLostLines = 0;
    for (const auto& line : log.lines()) starLostLines += line.text == "<color=yellow>STAR LOST</color>" ? 1 : 0;
    EXPECT_EQ(starLostLines, 3u);
}

TEST_F(MinigameTest, StarTimesThatWouldDivideByZeroOrLessKeepTheSliderFull) {
    // The spans of a run are first - second, second - third and the third time itself. Each row
    // has a span of zero or less: 20 - 20 = 0, 10 - 20 = -10, or a last time of 0 or -5.
    const int cases[][3] = {{0, 0, 0}, {30, 20, 0}, {20, 20, 10}, {10, 20, 30}, {30, 10, -5}};
    for (const auto& times : cases) {
        MinigameGears& gears = AddMinigame("Gears");
        Start(gears, &AddReward<ROOT_CoinReward>(times[0], times[1], times[2], 5));
        // 5 s of play, in which a drain of the slider would show as a value below 1.
        for (int frame = 0; frame < 100; ++frame) Step(gears);
        EXPECT_FLOAT_EQ(SliderValue(), 1) << times[0] << " " << times[1] << " " << times[2];
        EXPECT_FALSE(gears.finished) << times[0] << " " << times[1] << " " << times[2];
        EXPECT_EQ(gears.StarsReached(), 3u);
        // Ends this run, so the next row starts with the popup free again.
        gears.OnCloseMiniGameByX();
    }
}

// The count is unsigned, so losing a star at 0 would turn it into 4294967295. Two runs broken off
// at one star and a third played to its end lose 2 + 2 + 3 = 7 stars, which works out only if each
// restart refills all three.
TEST_F(MinigameTest, ARestartGivesBackEveryStarSoTheCountNeverWraps) {
    MinigameGears& gears = AddMinigame("Gears");
    Start(gears, &AddReward<ROOT_CoinReward>(3, 2, 1, 5));
    for (int run = 0; run < 2; ++run) {
        while (gears.StarsReached() > 1) Step(gears);
        // No tick comes between this and the checks, so the restart has to refill the stars and
        // the slider before its first wait.
        gears.startRoutine(gears.OnMinigameRestart());
        EXPECT_EQ(gears.StarsReached(), 3u) << run;
        EXPECT_FLOAT_EQ(SliderValue(), 1) << run;
    }
    // At most 100 s for a run of 3 s; the limit matters only if the run never finishes.
    for (int frame = 0; frame < 2000 && !gears.finished; ++frame) Step(gears);
    ASSERT_TRUE(gears.finished);
    EXPECT_EQ(gears.StarsReached(), 0u);
    EXPECT_EQ(gears.Score(), 0u);
}

TEST_F(MinigameTest, OneLongFrameLosesAStarForEveryMarkItCrosses) {
    MinigameGears& gears = AddMinigame("Gears");
    Start(gears, &AddReward<ROOT_CoinReward>(30, 20, 10, 5));
    // Takes 0.7 off the full slider in one go. The next update then finds two marks crossed
    // together and must take both stars, not one a frame.
    gears.DecreaseProgressBar(0.7f);  // past two marks before the next drain step
    loop.tick(FrameSeconds);
    gears.OnUpdate(static_cast<float>(FrameSeconds));
    EXPECT_EQ(gears.StarsReached(), 1u);
    // The index runs down along with the stars: two of the three marks are passed, so 0 names the
    // one that is left.
    EXPECT_EQ(gears.progresIndex, 0) << "the first star's mark is next";
}

// The text in how just labels failures. Score and success are separate expectations, because a run
// closed by X keeps its points without succeeding.
struct ResourceCase {
    const char* how;
    bool closeByX;
    uint32_t score;
    bool success;
};

TEST_F(MinigameTest, AResourceRewardScoresStarsTimesScorePerStarAndOnlyAFinishedRunSucceeds) {
    // Finishing with two stars at 5 points gives 10. Closing at once keeps all three stars and
    // gives 15, yet it is the fail callback that runs.
    const ResourceCase cases[] = {{"finished", false, 10, true}, {"closed by X", true, 15, false}};
    for (const ResourceCase& c : cases) {
        MinigameGears& gears = AddMinigame("Gears");
        // Both callbacks write into one list, so a run that called both, or one of them twice,
        // would not match the single entry expected below.
        std::vector<std::string> outcomes;
        ROOT_Minigame::MinigameParameters parameters;
        parameters.closable = true;
        parameters.OnMinigameFinishSuccess = [&] { outcomes.push_back("success"); };
        parameters.OnMinigameFinishFail = [&] { outcomes.push_back("fail"); };
        Start(gears, &AddReward<ROOT_CoinReward>(30, 20, 10, 5), parameters);
        if (c.closeByX) {
            // Presses the popup's own button instead of calling the close method, so the link that
            // Start makes between button and run is tested too.
            popup->closeButtons.front()->press();
        } else {
            while (gears.StarsReached() > 2) Step(gears);
            // The argument tells whether the run was broken off, not whether it went well: false
            // leads to Interrupted() being false and to the success callback.
            gears.OnMinigameFinish(false);
        }
        EXPECT_TRUE(gears.finished) << c.how;
        EXPECT_EQ(gears.Interrupted(), c.closeByX) << c.how;
        EXPECT_EQ(gears.Score(), c.score) << c.how;
        EXPECT_EQ(outcomes, std::vector<std::string>{c.success ? "success" : "fail"}) << c.how;
    }
}

TEST_F(MinigameTest, ASecondFinishDoesNothingEvenFromInsideTheFirst) {
    MinigameEvents seen(*events);
    MinigameGears& gears = AddMinigame("Gears");
    int fails = 0;
    ROOT_Minigame::MinigameParameters parameters;
    // The callback finishes the run again from inside the finish. The run must therefore count as
    // finished before its callbacks are called; otherwise the two would call each other without
    // end.
    parameters.OnMinigameFinishFail = [&] {
        ++fails;
        gears.OnMinigameFinish(false);  // a timeline going on may finish the run again
    };
    Start(gears, &AddReward<ROOT_StoryBasedReward>(0, 0, 0, 0), parameters);
    gears.OnMinigameFinish(true);
    // A later call from outside, this time as a normal finish: it must bring neither another event
    // nor another callback.
    gears.OnMinigameFinish(false);
    EXPECT_EQ(fails, 1);
    EXPECT_EQ(seen.finished, 1);
    EXPECT_FALSE(gears.gameObject().activeSelf());
}

TEST_F(MinigameTest, ARunNestedInTheGameplayHandsTheTicksBackWhenItFinishes) {
    MinigameGears& core = AddMinigame("Core");
    core.minigameWithoutPopup = true;
    // The core is both the main and the current gameplay, which is the state in which a further
    // minigame gets nested under it.
    levelManager->mainGameplay = &core;
    levelManager->current = &core;
    MinigameGears& gears = AddMinigame("Gears");
    // Init alone has to do it all here: nest the run under the core, make it the current gameplay
    // and start it.
    gears.Init({});
    EXPECT_EQ(levelManager->CurrGameplay(), &gears);
    EXPECT_EQ(core.nestedGameplay.get(), &gears);
    EXPECT_TRUE(gears.IsActive) << "nesting starts the run";
    gears.OnMinigameFinish(false);
    EXPECT_EQ(levelManager->CurrGameplay(), &core);
    EXPECT_FALSE(static_cast<bool>(gears.OnFinish)) << "the finished run keeps no handler of its parent";
}

TEST_F(MinigameTest, WithoutThePopupTheErrorIsPromptedAndTheRunFinishesWithoutStarting) {
    MinigameEvents seen(*events);
    // Has to happen before Start, which is where the run looks for its popup.
    ui->minigamePopup1024x768 = nullptr;
    MinigameGears& gears = AddMinigame("Gears");
    engine::LogCapture log;
    Start(gears, nullptr);
    EXPECT_TRUE(log.contains("Could not find chosen popup for minigame: Gears"));
    EXPECT_TRUE(gears.finished);
    // A finish can be reported without a start before it, so listeners on the bus must not rely on
    // getting the two in pairs.
    EXPECT_EQ(seen.started, 0);
    EXPECT_EQ(seen.finished, 1);
}

TEST_F(MinigameTest, AGameplayCoreTouchesNoPopup) {
    // Counted before the core exists, so a listener added on its creation or on Start would show
    // up.
    const std::vector<size_t> listeners = ListenerCounts();
    MinigameGears& core = AddMinigame("Core");
    core.minigameWithoutPopup = true;
    Start(core, &AddReward<ROOT_CoinReward>(30, 20, 10, 5));
    EXPECT_EQ(core.MinigamePopup.get(), nullptr);
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(ListenerCounts(), listeners);
    core.OnMinigameFinish(false);
    // The reward offers 5 points a star, so three untouched stars would have made 15 with a popup.
    EXPECT_EQ(core.Score(), 0u) << "no time stars without the popup";
    EXPECT_FALSE(popup->IsOpen());
}

TEST_F(MinigameTest, TheListenersARunAddsToThePopupButtonsGoWhenItFinishes) {
    const std::vector<size_t> before = ListenerCounts();
    // During a run each counted button is expected to have exactly one listener more than before.
    std::vector<size_t> duringRun = before;
    for (size_t& count : duringRun) ++count;
    MinigameGears& first = AddMinigame("First");
    Start(first, nullptr);
    EXPECT_EQ(ListenerCounts(), duringRun);
    first.OnMinigameFinish(false);
    EXPECT_EQ(ListenerCounts(), before);
    MinigameGears& second = AddMinigame("Second");
    // Running the same minigame twice shows a listener that survived the first run, as the counts
    // would be one too high. These runs end interrupted while the first minigame finished
    // normally, so both ways out are covered.
    for (int run = 0; run < 2; ++run) {
        Start(second, nullptr);
        EXPECT_EQ(ListenerCounts(), duringRun) << "run " << run;
        second.OnMinigameFinish(true);
    }
    EXPECT_EQ(ListenerCounts(), before);
}

TEST_F(MinigameTest, ThePopupOffersTheHintOnlyForAPictureAndAText) {
    struct Case {
        std::optional<Sprite> sprite;
        std::string text;
        bool hint;
    };
    // A text of blanks, here a space and a tab, counts as no text. The last two rows lack the
    // picture, once with a text and once without.
    const Case cases[] = {{Sprite{"hint"}, "tut_gears", true},
                          {Sprite{"hint"}, " \t", false},
                          {std::nullopt, "tut_gears", false},
                          {std::nullopt, "", false}};
    for (const Case& c : cases) {
        MinigameGears& gears = AddMinigame("Gears");
        MinigameTutorialData tutorial;
        tutorial.Sprite = c.sprite;
        tutorial.TutorialTextId = c.text;
        // The tutorial is given before Start, because the popup settles there whether its hint
        // button shows.
        gears.SetTutorial(tutorial);
        Start(gears, nullptr);
        EXPECT_EQ(popup->HintButton->gameObject().activeSelf(), c.hint) << c.text;
        EXPECT_TRUE(popup->IsOpen());
        EXPECT_TRUE(ui->StoryPopupDim()->activeSelf());
        gears.OnCloseMiniGameByX();
        EXPECT_FALSE(ui->StoryPopupDim()->activeSelf());
    }
}

TEST_F(MinigameTest, ThePopupsOwnCloseRunsItsCallbackAndTheEndOfItsClosingTakesTheDimAway) {
    int callbacks = 0;
    // Opened directly, with no minigame behind it, so the dim and the callback are the popup's own
    // work.
    popup->Open([&callbacks] { ++callbacks; }, nullptr);
    ASSERT_TRUE(ui->StoryPopupDim()->activeSelf());
    popup->Close();
    EXPECT_EQ(callbacks, 1);
    // Called by hand in place of the end of the closing animation. The callback has already run in
    // Close; the dim and the open state are looked at after this call.
    popup->OnAnimationFinish();
    EXPECT_FALSE(ui->StoryPopupDim()->activeSelf());
    EXPECT_FALSE(popup->IsOpen());
}

TEST_F(MinigameTest, ThePopupPutsBackTheStarPicturesItKept) {
    engine::GameObject& root = popup->gameObject();
    // The loop goes over pointers to the popup's fields, so the assignment puts the new image into
    // the popup itself.
    for (auto* part : {&popup->star1Image, &popup->star2Frame, &popup->star3Background}) {
        *part = testing_support::UITestScene::AddRect("Star", &root).addComponent<engine::RawImage>();
    }
    const auto kept = std::make_shared<engine::Texture2D>(8, 8);
    for (auto* part : {&popup->star1Image, &popup->star2Frame, &popup->star3Background}) (*part)->setTexture(kept);
    // Remembers the textures that are set at this moment, so it must come after the kept ones and
    // before the special ones.
    popup->SetInitialStarsIcons();
    const auto special = std::make_shared<engine::Texture2D>(4, 4);
    for (auto* part : {&popup->star1Image, &popup->star2Frame, &popup->star3Background}) (*part)->setTexture(special);
    popup->ResetToInitialStarsIcons();
    for (auto* part : {&popup->star1Image, &popup->star2Frame, &popup->star3Background}) {
        // Shared pointers compare by identity, so a new texture of the same size would not pass.
        EXPECT_EQ((*part)->texture(), kept);
    }
}

// A timeline event that counts its finishes.
class CountedEvent : public engine::Component, public ITutorialBlockingEvent {
public:
    void Finish() override { ++finishes; }
    int finishes = 0;
};

TEST_F(MinigameTest, ATimelineRunNeverDrainsEvenAfterALauncherRunOfTheSameMinigame) {
    MinigameGears& gears = AddMinigame("Gears");
    ROOT_CoinReward& reward = AddReward<ROOT_CoinReward>(3, 2, 1, 5);
    // This first run turns the time flag on, so the timeline run below has to work it out afresh
    // and cannot keep the old value.
    Start(gears, &reward);
    EXPECT_TRUE(gears.basedOnTimeMinigame);
    gears.OnMinigameFinish(true);
    CountedEvent& event = *engine::GameObject::create("MinigameEvent").addComponent<CountedEvent>();
    ROOT_Minigame::MinigameParameters parameters;
    // The event in te is what makes the next run a timeline run; the minigame and its reward stay
    // the same, but the clock is off.
    parameters.te = &event;
    Start(gears, &reward, parameters);
    EXPECT_FALSE(gears.basedOnTimeMinigame);
    // 5 s, more than the 3 s the reward allows, so a slider that still drained would have ended
    // the run.
    for (int frame = 0; frame < 100; ++frame) Step(gears);
    EXPECT_FALSE(gears.finished);
    gears.OnMinigameFinish(false);
    EXPECT_EQ(event.finishes, 1);
}

TEST_F(MinigameTest, TheFinishWithDelayWaitsGameTimeAndCallsSuccessHooks) {
    MinigameGears& gears = AddMinigame("Gears");
    int successes = 0;
    gears.onSuccess.addListener([&] { ++successes; });
    gears.SetFinishDelay(1);
    Start(gears, nullptr);
    // Runs up to its wait at once: with no tick in between, the slider is already stopped, so no
    // star is lost during the delay, and the success hook has been called.
    gears.startRoutine(gears.OnMinigameFinishWithDelay());
    EXPECT_TRUE(gears.sliderStop);
    EXPECT_EQ(successes, 1);
    loop.tick(0.5);
    EXPECT_FALSE(gears.finished);
    // 0.5 s fell short of the delay of 1 s; 0.5 + 0.6 = 1.1 s is past it.
    loop.tick(0.6);
    EXPECT_TRUE(gears.finished);
    EXPECT_FLOAT_EQ(gears.GetGameplayEndDelay(), 1);
}


// A coin reward that counts how often each star is shown or hidden.
class CountingReward : public ROOT_CoinReward {
public:
    // Counts the call and leaves the work to the base class, so the popup behaves as with a plain
    // coin reward.
    bool PrepareStar1(MinigamePopup* popup, engine::RawImage*& image, engine::Animator*& animator) override {
        ++prepared[0];
        return ROOT_CoinReward::PrepareStar1(popup, image, animator);
    }
    bool PrepareStar2(MinigamePopup* popup, engine::RawImage*& image, engine::Animator*& animator) override {
        ++prepared[1];
        return ROOT_CoinReward::PrepareStar2(popup, image, animator);
    }
    bool PrepareStar3(MinigamePopup* popup, engine::RawImage*& image, engine::Animator*& animator) override {
        ++prepared[2];
        return ROOT_CoinReward::PrepareStar3(popup, image, animator);
    }
    int prepared[3] = {0, 0, 0};
};

TEST_F(MinigameTest, EachStarMarkIsLockedOnceAsTheSliderPassesIt) {
    MinigameGears& gears = AddMinigame("Gears");
    CountingReward& reward = AddReward<CountingReward>(3, 2, 1, 5);
    Start(gears, &reward);
    for (int frame = 0; frame < 200 && !gears.finished; ++frame) Step(gears);
    ASSERT_TRUE(gears.finished);
    // The count covers the whole run, Start included. A mark handled again on the frames after its
    // star was lost would give more than one.
    for (int star = 0; star < 3; ++star) EXPECT_EQ(reward.prepared[star], 1) << star;
}

TEST_F(MinigameTest, WithCloseOnClickAReleasedClickEndsTheRunAsInterrupted) {
    engine::ScriptedInput pointer;
    engine::InputSystem sampling;
    engine::Input::setBackend(&pointer);
    // As a system of the loop, the sampling reads the pointer on a tick, so a tick has to come
    // between a mouse change and the OnUpdate that should see it.
    loop.loop.addSystem(sampling);
    MinigameGears& gears = AddMinigame("Gears");
    gears.closeOnClick = true;
    Start(gears, nullptr);
    pointer.mouseDown(0);
    loop.tick(FrameSeconds);
    // Zero seconds pass for the minigame, so the clock cannot be what ends it.
    gears.OnUpdate(0.f);
    EXPECT_FALSE(gears.finished) << "pressing is not enough";
    pointer.mouseUp(0);
    loop.tick(FrameSeconds);
    gears.OnUpdate(0.f);
    EXPECT_TRUE(gears.finished);
    EXPECT_TRUE(gears.Interrupted());
    // The fixture's loop outlives the local sampling and pointer, so both are unhooked before the
    // test returns. The checks above are EXPECT and not ASSERT, so a failed one still gets here.
    loop.loop.removeSystem(sampling);
    engine::Input::reset();
}

// A minigame that records which element hook ran for which element.
class RecordingMinigame : public ROOT_Minigame {
public:
    void OnButtonDown(MinigameElement* element) override { calls.push_back("down " + element->name()); }
    // A null element stands for the popup being closed, so the name may be read only after the
    // check.
    void OnButtonUp(MinigameElement* element) override {
        calls.push_back(element ? "up " + element->name() : "popup closed");
    }
    void OnSliderHold(MinigameElement* element) override { calls.push_back("slider hold " + element->name()); }
    void OnSliderValueChanged(MinigameElement* element) override { calls.push_back("changed " + element->name()); }
    void OnSliderMaxValue(MinigameElement* element) override { calls.push_back("max " + element->name()); }
    void OnSliderMinValue(MinigameElement* element) override { calls.push_back("min " + element->name()); }
    std::vector<std::string> calls;
};

// A slider element as scenes hold one: in a track right under the minigame, its handle clickable.
struct SliderParts {
    // The members are references into the scene and hold only as long as these game objects live.
    engine::GameObject& dial;
    engine::Slider& slider;
    engine::GameObject& knob;
};

SliderParts AddSlider(ROOT_Minigame& minigame) {
    // The track has to stand between the minigame and the dial, because the element takes its
    // minigame from exactly two levels up.
    engine::GameObject& track = testing_support::UITestScene::AddRect("Track", &minigame.gameObject());
    engine::GameObject& dial = testing_support::UITestScene::AddRect("Dial", &track);
    engine::Slider& slider = *dial.addComponent<engine::Slider>();
    engine::GameObject& knob = testing_support::UITestScene::AddRect("Knob", &dial);
    knob.addComponent<ROOT_ClickCallback>();
    // Clicks arrive at the knob while the element sits on the dial; the handle is what joins them.
    dial.addComponent<MinigameElementSlider>()->handle = &knob;
    return {dial, slider, knob};
}

TEST_F(MinigameTest, ElementsForwardTheirClicksAndValuesToTheirMinigameOncePerRun) {
    RecordingMinigame& minigame = AddMinigame<RecordingMinigame>("Recording");
    engine::GameObject& lever = engine::GameObject::create("Lever", &minigame.gameObject());
    lever.addComponent<ROOT_ClickCallback>();
    lever.addComponent<MinigameElementButton>();
    SliderParts dial = AddSlider(minigame);
    // The second run catches listeners added twice, which would double the calls, and elements
    // gathered twice, which would make four.
    for (int run = 0; run < 2; ++run) {
        minigame.calls.clear();
        Start(minigame, nullptr);
        ASSERT_EQ(minigame.minigameElements.size(), 2u);
        lever.getComponent<ROOT_ClickCallback>()->Click(ActionButtonEventType::ButtonDown, {});
        lever.getComponent<ROOT_ClickCallback>()->Click(ActionButtonEventType::ButtonUp, {});
        dial.knob.getComponent<ROOT_ClickCallback>()->Click(ActionButtonEventType::ButtonHold, {});
        dial.slider.setValue(1);
        EXPECT_EQ(minigame.calls, (std::vector<std::string>{"down Lever", "up Lever", "slider hold Dial", "max Dial"}))
            << "run " << run;
        minigame.OnMinigameFinish(false);
        // A real change from 1 to 0.5, which a listener still attached would record as a fifth
        // call.
        dial.slider.setValue(0.5f);
        EXPECT_EQ(minigame.calls.size(), 4u) << "a closed slider is not listened to";
        dial.slider.setValueWithoutNotify(0);
    }
}

TEST_F(MinigameTest, ASliderReportsItsEndsAndOnlyItsChangesBetweenThem) {
    RecordingMinigame& minigame = AddMinigame<RecordingMinigame>("Recording");
    SliderParts dial = AddSlider(minigame);
    dial.slider.setMinValue(2);
    dial.slider.setMaxValue(6);
    Start(minigame, nullptr);
    // In the range 2 to 6 the values 6 and 2 are the ends and report max or min without a changed
    // beside it. 2.01 lies just 0.01 above the minimum and already counts as in between.
    const struct {
        float value;
        const char* call;
    } cases[] = {{6, "max Dial"}, {2, "min Dial"}, {4.5f, "changed Dial"}, {2.01f, "changed Dial"}};
    for (const auto& c : cases) {
        minigame.calls.clear();
        // Begins each case at 3, a value in none of the rows, so setValue is a real change.
        // Setting it silently leaves no call of its own.
        dial.slider.setValueWithoutNotify(3);
        dial.slider.setValue(c.value);
        EXPECT_EQ(minigame.calls, (std::vector<std::string>{c.call})) << c.value;
    }
}

TEST_F(MinigameTest, ASliderBelongsOnlyToTheMinigameTwoLevelsUp) {
    RecordingMinigame& minigame = AddMinigame<RecordingMinigame>("Recording");
    engine::GameObject& extra = engine::GameObject::create("Extra", &minigame.gameObject());
    SliderParts dial = AddSlider(minigame);
    // Moves the track with dial and knob under Extra, which puts the minigame three levels above
    // the dial instead of two.
    dial.dial.transform().parent()->gameObject().setParent(&extra);
    Start(minigame, nullptr);
    auto& element = *dial.dial.getComponent<MinigameElementSlider>();
    EXPECT_EQ(element.Minigame(), nullptr) << "no wider search";
    // The click callback is found through the handle and does not depend on the minigame, so it is
    // there even though Minigame() is null.
    EXPECT_EQ(element.ClickCallback(), dial.knob.getComponent<ROOT_ClickCallback>());
    dial.knob.getComponent<ROOT_ClickCallback>()->Click(ActionButtonEventType::ButtonHold, {});
    dial.slider.setValue(1);
    EXPECT_TRUE(minigame.calls.empty()) << "an element without its minigame reaches none";
}

TEST_F(MinigameTest, TheTutorialsMinigameTriggerGivenANameFiresOnlyForTheMinigameOfThatObjectName) {
    MinigameGears& gears = AddMinigame("Gears_01");
    MinigameGears& other = AddMinigame("Gears_02");
    using Trigger = ROOT_TutorialTriggerEventManager::MinigameStarted;
    // The counters are declared before the triggers whose handlers refer to them, so they are
    // destroyed after them.
    int anyFired = 0;
    int namedFired = 0;
    Trigger any;
    any.Init([&anyFired] { ++anyFired; }, TutorialData{"tut_any", {}});
    any.AssignEvent();
    Trigger named;
    // Both minigames share one class name, so only the object name given as the last argument can
    // tell them apart.
    named.Init([&namedFired] { ++namedFired; }, TutorialData{"tut_gears", {}}, "Gears_01");
    named.AssignEvent();

    // The events are raised straight on the bus; neither minigame is started.
    events->OnMinigameStart(&other);
    events->OnMinigameStart(&gears);
    EXPECT_EQ(anyFired, 2);
    EXPECT_EQ(namedFired, 1);
}

}  // namespace
}  // namespace Root
