/*
 * Checks the score HUD: how a score and three star thresholds become a bar fill, how added points
 * count up, and how the stars, diamond, freeze overlay and clock react. Most tests build the HUD
 * through one fixture helper over a gameplay object that holds the score and thresholds, and
 * change that object before the HUD is built, updated or reset. Time moves as the tests tick the
 * loop by hand, with real time running alone where game time is paused.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/config/ROOT_ConfigManager.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/levels/hud/ROOT_ScoreBased_HUD.h"
#include "game/levels/modes/ROOT_Minigame.h"
#include "game/levels/tests/LevelTestSupport.h"
#include "game/ui/manager/ROOT_UIConfig.h"
#include "game/ui/skins/SkinableImage.h"
#include "game/ui/tests/UITestScene.h"
#include "game/ui/widgets/ROOT_Clock.h"

namespace Example {
namespace {

using Root::ROOT_ScoreBased_HUD;
using Root::testing_support::UITestScene;

// A score HUD with its score label, bar, stars and diamond over the example mode's main gameplay, with
// star thresholds 100, 200 and 300 and a score of 100.
class ScoreHUDTest : public testing::Test {
protected:
    // The connector's state is reached through static calls, so it is reset on both sides of a
    // test: the test that sets the mechanic to NONE would otherwise leave later ones without a
    // mode.
    void SetUp() override {
        Mechanics::MechanicsConnector::ResetForTests();
        levelManager = &FakeLevelManager::Connect(managers);
        gameplay = engine::GameObject::create("Gameplay").addComponent<Root::ROOT_Minigame>();
        SetThresholds(100, 200, 300);
        gameplay->score = 100;
        levelManager->mainGameplay = gameplay;
    }
    void TearDown() override { Mechanics::MechanicsConnector::ResetForTests(); }

    void SetThresholds(int star1, int star2, int star3) {
        gameplay->star1Thresholds = star1;
        gameplay->star2Thresholds = star2;
        gameplay->star3Thresholds = star3;
    }
    // Built inactive, so that enabling it reads its references, then initialised as the menu does.
    ROOT_ScoreBased_HUD& MakeHUD() {
        engine::GameObject& object = UITestScene::AddRect("HUD", nullptr);
        object.setActive(false);
        // hud, bar, stars and starImages are overwritten by each call, so in a test that builds
        // several HUDs the helpers look at the newest.
        hud = object.addComponent<ROOT_ScoreBased_HUD>();
        hud->scoreLabel = UITestScene::AddRect("Score", &object).addComponent<engine::Text>();
        bar = UITestScene::AddRect("Bar", &object).addComponent<engine::Slider>();
        hud->progressSlider = bar;
        hud->diamondRawImage = UITestScene::AddRect("Diamond", &object).addComponent<engine::Image>();
        hud->plusMinusSwitchIcon = &UITestScene::AddRect("PlusMinus", &object);
        for (int star = 0; star < 3; ++star) {
            engine::GameObject& starObject = UITestScene::AddRect("Star" + std::to_string(star + 1), &object);
            starObject.transform().setLocalPosition({100.f * static_cast<float>(star), 0, 0});
            stars[star] = starObject.addComponent<engine::Animator>();
            starImages[star] = starObject.addComponent<engine::Image>();
        }
        hud->star1Image = starImages[0];
        hud->star2Image = starImages[1];
        hud->star3Image = starImages[2];
        hud->star1Animator = stars[0];
        hud->star2Animator = stars[1];
        hud->star3Animator = stars[2];
        // Enabling comes before Init, and Init empties the bar. After this helper the bar
        // therefore reads 0 although the score is 100, until an update, a reset or another
        // enabling draws it.
        object.setActive(true);
        hud->Init();
        return *hud;
    }
    std::string Label() const { return hud->scoreLabel->text(); }
    // Which of the three stars played their unlock.
    std::vector<bool> Unlocked() const {
        std::vector<bool> unlocked;
        for (const engine::Animator* star : stars) {
            const auto& triggers = star->recordedTriggers();
            unlocked.push_back(std::find(triggers.begin(), triggers.end(), ROOT_ScoreBased_HUD::Unlock) != triggers.end());
        }
        return unlocked;
    }
    void Tick(int frames, double dt = 1.0 / 60) {
        for (int frame = 0; frame < frames; ++frame) loop.tick(dt);
    }
    // Frames of real time while game time stands still.
    void TickPaused(int frames, double dt) {
        // Saves the scale it finds and puts it back, so later ticks run game time as before. The
        // frames still pass dt to the loop, which is what real time animations move by.
        const double scale = engine::Time::timeScale();
        engine::Time::setTimeScale(0);
        Tick(frames, dt);
        engine::Time::setTimeScale(scale);
    }

    engine::Loop loop;
    engine::GameObject& managers = engine::GameObject::create("Managers");
    FakeLevelManager* levelManager = nullptr;
    Root::ROOT_Minigame* gameplay = nullptr;
    ROOT_ScoreBased_HUD* hud = nullptr;
    engine::Slider* bar = nullptr;
    engine::Animator* stars[3] = {};
    engine::Image* starImages[3] = {};
};

struct BarCase {
    int star1, star2, star3;
    uint32_t score;
    float expected;
};

// The thresholds in the case label failures and are not applied here, so a case that differs from
// the gameplay's current ones needs SetThresholds first. The finite check covers the segments of
// zero width that equal thresholds make, where a division could give infinity or NaN.
void ExpectBar(ROOT_ScoreBased_HUD& hud, engine::Slider& bar, const BarCase& c) {
    SCOPED_TRACE(std::to_string(c.star1) + "/" + std::to_string(c.star2) + "/" + std::to_string(c.star3) +
                 " at " + std::to_string(c.score));
    hud.UpdateProgressBar(c.score);
    EXPECT_TRUE(std::isfinite(bar.value()));
    EXPECT_NEAR(bar.value(), c.expected, 1e-5f);
}

TEST_F(ScoreHUDTest, TheBarFillsEachStarSegmentUpToItsMarkAndThenToTheTop) {
    ROOT_ScoreBased_HUD& shown = MakeHUD();
    // The star marks sit at .5, .7 and .9 of the bar. 150 is halfway from 100 to 200, so it shows
    // .5 + .5 * .2 = .6, and past 300 the bar climbs from .9 to stop at 1.
    const BarCase cases[] = {{100, 200, 300, 0, 0.f},     {100, 200, 300, 50, .25f},  {100, 200, 300, 100, .5f},
                             {100, 200, 300, 150, .6f},   {100, 200, 300, 200, .7f},  {100, 200, 300, 250, .8f},
                             {100, 200, 300, 300, .9f},   {100, 200, 300, 400, 1.f},  {100, 200, 300, 100000, 1.f}};
    for (const BarCase& c : cases) ExpectBar(shown, *bar, c);
}

TEST_F(ScoreHUDTest, EqualThresholdsCountAsReachedTogether) {
    ROOT_ScoreBased_HUD& shown = MakeHUD();
    // A score that meets two equal thresholds jumps to the later mark: 100/100/300 at 100 shows
    // .7, and 200 is halfway on to 300, so .8. With the last two equal the bar stays at .9, even
    // for 900.
    const BarCase cases[] = {
        {100, 100, 300, 100, .7f}, {100, 100, 300, 200, .8f},                             // first two equal
        {100, 300, 300, 200, .6f}, {100, 300, 300, 300, .9f}, {100, 300, 300, 900, .9f},  // last two equal
        {100, 100, 100, 0, 0.f},   {100, 100, 100, 50, .25f}, {100, 100, 100, 100, .9f},
        {100, 100, 100, 400, .9f}, {0, 0, 0, 0, .9f},         {0, 0, 0, 7, .9f},
    };
    for (const BarCase& c : cases) {
        SetThresholds(c.star1, c.star2, c.star3);
        ExpectBar(shown, *bar, c);
    }
}

// A first level whose first star is held from the start (its goal 0 points) shows an empty bar at 0
// points that rises straight to the second star's mark.
TEST_F(ScoreHUDTest, AStarHeldFromZeroPointsLeavesTheBarEmptyAtTheStart) {
    ROOT_ScoreBased_HUD& shown = MakeHUD();
    // 0/110/140 at 55 is half of the way to .7, so .35, and 0/0/140 at 70 is half of the way to
    // .9, so .45. With 0/0/0, in the test above, no goal is left ahead and the bar shows .9 at 0
    // points instead.
    const BarCase cases[] = {{0, 110, 140, 0, 0.f},    {0, 110, 140, 55, .35f},  {0, 110, 140, 110, .7f},
                             {0, 110, 140, 125, .8f},  {0, 110, 140, 140, .9f},  {0, 0, 140, 0, 0.f},
                             {0, 0, 140, 70, .45f},    {0, 0, 140, 140, .9f}};
    for (const BarCase& c : cases) {
        SetThresholds(c.star1, c.star2, c.star3);
        ExpectBar(shown, *bar, c);
    }
}

TEST_F(ScoreHUDTest, ExtremeThresholdsAndScoresNeverWrap) {
    using Thresholds = ROOT_ScoreBased_HUD::StarThresholds;
    const ROOT_ScoreBased_HUD::StarMarks marks;
    EXPECT_NEAR(ROOT_ScoreBased_HUD::ProgressForScore(UINT32_MAX, Thresholds{100, 200, 300}, marks), 1.f, 1e-6f);
    const float belowZero = ROOT_ScoreBased_HUD::ProgressForScore(0, Thresholds{-5, 200, 300}, marks);
    EXPECT_GT(belowZero, 0.f) << "a threshold below zero is held from the start and moves no mark";
    EXPECT_LT(belowZero, .05f);
    // UINT32_MAX / 2 is 2147483647, equal to INT32_MAX, so the score sits on the third threshold.
    // The thresholds span 4294967295, more than an int can hold, so a difference taken in int
    // would overflow.
    const float wide = ROOT_ScoreBased_HUD::ProgressForScore(UINT32_MAX / 2, Thresholds{INT32_MIN, 0, INT32_MAX}, marks);
    EXPECT_TRUE(std::isfinite(wide));
    EXPECT_GT(wide, .7f);
    EXPECT_LT(wide, 1.f);
}

TEST_F(ScoreHUDTest, WithoutAModeTheBarIsFull) {
    ROOT_ScoreBased_HUD& shown = MakeHUD();
    Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::NONE);
    // 0 points would leave the bar empty under the fixture's thresholds, so the full bar has to
    // come from the missing mode.
    shown.UpdateProgressBar(0);
    EXPECT_FLOAT_EQ(bar->value(), 1.f);
}

TEST_F(ScoreHUDTest, TheOneStarLayoutPutsTheOnlyStarAndItsMarkAtTheThirdStar) {
    ROOT_ScoreBased_HUD& shown = MakeHUD();
    shown.SetOneStarProgress();
    shown.SetOneStarProgress();  // once: the saved place stays the first star's own
    EXPECT_EQ(stars[0]->transform().position().x, stars[2]->transform().position().x);
    // The single star's mark is now .9, so 50 of 100 points fill half of that, .45. Back in the
    // three star layout the mark is .5 again and the same score shows .25.
    ExpectBar(shown, *bar, {100, 200, 300, 50, .45f});

    shown.SetThreeStarProgress();
    EXPECT_EQ(stars[0]->transform().localPosition().x, 0.f);
    ExpectBar(shown, *bar, {100, 200, 300, 50, .25f});
}

TEST_F(ScoreHUDTest, EnablingShowsTheGameplaysScoreStarsAndBar) {
    struct Case {
        uint32_t score;
        uint32_t starsReached;
        std::vector<bool> unlocked;
    };
    // The stars light by the gameplay's count, from the first on: 2 lights the first two. Each row
    // builds a new HUD with its own animators, so triggers from an earlier row do not reach
    // Unlocked.
    for (const Case& c : std::vector<Case>{{50, 0, {false, false, false}},
                                           {150, 1, {true, false, false}},
                                           {250, 2, {true, true, false}},
                                           {300, 3, {true, true, true}}}) {
        SCOPED_TRACE(c.starsReached);
        gameplay->score = c.score;
        gameplay->starsReached = c.starsReached;
        MakeHUD();
        EXPECT_EQ(Label(), std::to_string(c.score));
        EXPECT_EQ(hud->DisplayedStars(), c.starsReached);
        EXPECT_EQ(Unlocked(), c.unlocked);
        hud->gameObject().setActive(false);
        hud->gameObject().setActive(true);
        EXPECT_NEAR(bar->value(), ROOT_ScoreBased_HUD::ProgressForScore(c.score, {100, 200, 300}, {}), 1e-6f)
            << "Init empties the bar; enabling draws it for the score";
    }
}

TEST_F(ScoreHUDTest, AStarLightsOnlyForANumberFromOneToThree) {
    MakeHUD();
    for (const int number : {0, 4, -1}) hud->DisplayStar(number);
    EXPECT_EQ(Unlocked(), (std::vector<bool>{false, false, false}));
    hud->DisplayStar(2);
    EXPECT_EQ(Unlocked(), (std::vector<bool>{false, true, false}));
}

TEST_F(ScoreHUDTest, InitHidesTheSwitchIconAndTheDiamondAndEmptiesTheBar) {
    MakeHUD();
    EXPECT_TRUE(hud->Initialized());
    EXPECT_FALSE(hud->plusMinusSwitchIcon->activeSelf());
    EXPECT_FALSE(hud->diamondRawImage->enabled());
    EXPECT_FLOAT_EQ(bar->value(), 0.f);
    EXPECT_EQ(Label(), "100");
}

TEST_F(ScoreHUDTest, AddedPointsCountUpOneAtATimeInAboutTwoSeconds) {
    struct Case {
        uint32_t points;
        double dt;
    };
    // The two rows cover both paces. Four points share two seconds, one each .5 s with the first
    // at once, so the fourth shows after three waits, at 1.5 s. 400 points would need 200 a
    // second, but one point a frame at 60 frames a second stretches them to 400 / 60, about 6.7 s.
    for (const Case& c : std::vector<Case>{{4, 0.05}, {400, 1.0 / 60}}) {
        SCOPED_TRACE(c.points);
        MakeHUD();
        const uint32_t from = hud->DisplayedScore();
        hud->UpdateScoreLabel(c.points);
        double elapsed = 0;
        uint32_t previous = hud->DisplayedScore();
        // The 20 second limit ends the loop if the count gets stuck, and the label check below
        // then reports it.
        while (hud->DisplayedScore() < from + c.points && elapsed < 20) {
            Tick(1, c.dt);
            elapsed += c.dt;
            ASSERT_LE(hud->DisplayedScore(), previous + 1) << "never more than one point a frame";
            previous = hud->DisplayedScore();
        }
        EXPECT_EQ(Label(), std::to_string(from + c.points));
        const double expected = c.points == 4 ? 1.5 : c.points * c.dt;  // the last point shows at the last wait's start
        EXPECT_NEAR(elapsed, expected, 0.2) << "four points: one every half second; 400: one a frame";
        EXPECT_NEAR(bar->value(), ROOT_ScoreBased_HUD::ProgressForScore(from + c.points, {100, 200, 300}, {}), 1e-6f);
        Tick(200);
        EXPECT_EQ(hud->DisplayedScore(), from + c.points) << "no point counts twice";
        hud->gameObject().setActive(false);
    }
}

TEST_F(ScoreHUDTest, TwoCountUpsEachAddTheirOwnPoints) {
    MakeHUD();
    // The second call comes while the first is still counting and must neither replace nor restart
    // it: 100 + 3 + 5 = 108. The 200 frames of 0.05 s give ten seconds, ample for both.
    hud->UpdateScoreLabel(3);
    hud->UpdateScoreLabel(5);
    Tick(200, 0.05);
    EXPECT_EQ(Label(), "108");
}

TEST_F(ScoreHUDTest, ASideObjectiveShowsTheDiamondOnlyWhenItSucceeds) {
    auto* events = managers.addComponent<Root::ROOT_EventManager>();
    MakeHUD();
    events->OnSideObjectiveComplete(nullptr, true);
    EXPECT_TRUE(hud->diamondRawImage->enabled());
    events->OnSideObjectiveComplete(nullptr, false);
    EXPECT_FALSE(hud->diamondRawImage->enabled());
}

TEST_F(ScoreHUDTest, TheHUDSlidesInOverItsTimeInRealTime) {
    MakeHUD();
    hud->Rect()->setAnchoredPosition({30, 40});
    hud->Show();
    TickPaused(3, 0.35);
    EXPECT_FLOAT_EQ(hud->Rect()->anchoredPosition().y, 40.f) << "without places to move between it stays";
    hud->startPositionForAnimation = {0, -200, 0};
    hud->targetPosition = {0, 100, 0};
    hud->Show();
    auto* rect = hud->Rect();
    ASSERT_NE(rect, nullptr);
    // Checked before a frame runs: Show itself puts the HUD at the start.
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, -200.f);
    TickPaused(1, 0.35);  // game time stands still; the slide goes on
    const float halfway = rect->anchoredPosition().y;
    EXPECT_GT(halfway, -200.f);
    EXPECT_LT(halfway, 100.f);
    // Together with the frame above this makes 1.4 s, by which time the slide must have ended at
    // its target.
    TickPaused(3, 0.35);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 100.f);
}

TEST_F(ScoreHUDTest, TheFreezeOverlayFadesToItsTargetInHalfASecond) {
    MakeHUD();
    auto* freeze = UITestScene::AddRect("Freeze", &hud->gameObject()).addComponent<Root::SkinableImage>();
    freeze->color.a = 0;
    hud->freezeImage = freeze;
    hud->ChangeFreezeImageAlpha(1);
    // Half of the half second takes the alpha from 0 to .5. The next two frames bring the total to
    // .85 s, past the end, and the alpha has to stop at 1 without overshooting.
    TickPaused(1, 0.25);
    EXPECT_NEAR(freeze->color.a, 0.5f, 0.01f);
    TickPaused(2, 0.3);
    EXPECT_FLOAT_EQ(freeze->color.a, 1.f);
}

TEST_F(ScoreHUDTest, OnlyTheClockOfTheConfiguredTypeStaysOnceTheConfigurationIsThere) {
    using ClockType = Root::ROOT_Clock::ClockType;
    for (const bool configuredLater : {false, true}) {
        SCOPED_TRACE(configuredLater ? "configured after Init" : "configured before Init");
        engine::GameObject& object = UITestScene::AddRect("HUD", nullptr);
        auto* shown = object.addComponent<ROOT_ScoreBased_HUD>();
        // The clocks are not handed to the HUD, which has to find them among its children. This
        // one keeps its default type, while the other is set to the configured one.
        auto* clock = UITestScene::AddRect("Clock", &object).addComponent<Root::ROOT_Clock>();
        auto* hourglass = UITestScene::AddRect("Hourglass", &object).addComponent<Root::ROOT_Clock>();
        hourglass->clockType = ClockType::Hourglass;
        engine::GameObject& configs = engine::GameObject::create("Configs");
        auto* uiConfig = configs.addComponent<Root::ROOT_UIConfig>();
        uiConfig->clockType = ClockType::Hourglass;
        auto* manager = configs.addComponent<Root::ROOT_ConfigManager>();
        if (!configuredLater) manager->SetUIConfig(uiConfig);
        shown->Init();
        if (configuredLater) {
            EXPECT_EQ(shown->Clock(), nullptr) << "waits for the configuration";
            manager->SetUIConfig(uiConfig);
            Tick(2);
        }
        EXPECT_EQ(shown->Clock(), hourglass);
        EXPECT_TRUE(hourglass->gameObject().activeSelf());
        EXPECT_FALSE(clock->gameObject().activeSelf());
        // Removes the configuration along with the HUD, so the second pass starts with none in
        // place.
        engine::destroy(configs);
        engine::destroy(object);
        Tick(1);
    }
}

TEST_F(ScoreHUDTest, TheClockTurnsOnceOverTheWholeTimeLessASecondAndStandsWhenThatLeavesNoTime) {
    engine::GameObject& object = engine::GameObject::create("Clock");
    object.addComponent<engine::Animator>();
    auto* clock = object.addComponent<Root::ROOT_Clock>();
    struct Case {
        float wholeTime;
        float speed;
    };
    // The speed is 1 / (whole time - 1), so 5 gives 1 / 4 = .25. A whole time of 1 would divide by
    // zero and a smaller one would turn the speed negative, so these give 0.
    for (const Case& c : {Case{2, 1}, Case{5, 0.25f}, Case{1, 0}, Case{0.5f, 0}, Case{0, 0}, Case{-3, 0}}) {
        SCOPED_TRACE(c.wholeTime);
        clock->Init(c.wholeTime);
        EXPECT_FLOAT_EQ(clock->ClockSpeed(), c.speed);
    }
}

TEST_F(ScoreHUDTest, ResettingTheViewShowsTheGameplaysScoreAgain) {
    MakeHUD();
    hud->UpdateScoreLabel(2);
    Tick(200, 0.05);
    ASSERT_EQ(Label(), "102");
    gameplay->score = 250;
    // The reset drops the counted 102 and takes 250 at once, with no frames to count through.
    // Unlike Init it also draws the bar: 250 is halfway from 200 to 300, so .7 + .5 * .2 = .8.
    hud->ResetScoreView();
    EXPECT_EQ(Label(), "250");
    EXPECT_NEAR(bar->value(), .8f, 1e-6f);
}

}  // namespace
}  // namespace Example
