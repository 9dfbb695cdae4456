/*
 * Checks where coins and stars fly on a score HUD and what the HUD shows when they land. The
 * fixture builds a level, a HUD with real slider and animator components and a flying canvas, and
 * drives all of it from one loop with a tween system. Each test launches a flight through
 * TM_ScoreFlights, reads it back from the canvas, then ticks the loop to let it land. A star's
 * arrival is read from the triggers its animator recorded.
 */
#include "game/timemanagement/flow/level/TM_ScoreFlights.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "engine/anim/animator.h"
#include "engine/anim/tween_system.h"
#include "engine/core/destroy.h"
#include "engine/core/loop.h"
#include "engine/ui/slider.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/levels/hud/ROOT_ScoreBased_HUD.h"
#include "game/levels/modes/ROOT_Minigame.h"
#include "game/levels/tests/LevelTestSupport.h"
#include "game/timemanagement/flow/tests/FlightTestSupport.h"

namespace TimeManagement {
namespace {

using testing_support::FlyingCanvasScene;

// A connected level with a score HUD (a 400-wide bar, three stars) and a flying canvas.
class ScoreFlightsTest : public testing::Test {
protected:
    ScoreFlightsTest() {
        Mechanics::MechanicsConnector::ResetForTests();
        loop.addSystem(tweens);
        Example::FakeLevelManager& level = Example::FakeLevelManager::Connect(managers);
        level.mainGameplay = engine::GameObject::create("Gameplay").addComponent<Root::ROOT_Minigame>();

        engine::GameObject& object = FlyingCanvasScene::Rect("HUD", nullptr);
        hud = object.addComponent<Root::ROOT_ScoreBased_HUD>();
        engine::GameObject& barObject = FlyingCanvasScene::Rect("Bar", &object);
        dynamic_cast<engine::RectTransform*>(&barObject.transform())->setSizeDelta({400, 20});
        hud->progressSlider = barObject.addComponent<engine::Slider>();
        for (size_t star = 0; star < 3; ++star) {
            engine::GameObject& starObject = FlyingCanvasScene::Rect("Star" + std::to_string(star + 1), &object);
            starObject.transform().setLocalPosition({100.f * static_cast<float>(star), 50, 0});
            stars[star] = starObject.addComponent<engine::Animator>();
        }
        // Image and animator of a star share one object, so destroying the image's object takes
        // the whole star off the HUD.
        hud->star1Image = stars[0]->gameObject().addComponent<engine::Image>();
        hud->star2Image = stars[1]->gameObject().addComponent<engine::Image>();
        hud->star3Image = stars[2]->gameObject().addComponent<engine::Image>();
        hud->star1Animator = stars[0];
        hud->star2Animator = stars[1];
        hud->star3Animator = stars[2];
    }
    ~ScoreFlightsTest() override {
        // Members are destroyed in reverse order, so tweens goes before loop; taking it out first
        // means the loop never holds a dead system.
        loop.removeSystem(tweens);
        Mechanics::MechanicsConnector::ResetForTests();
    }

    bool Unlocked(size_t star) const {
        const auto& triggers = stars[star]->recordedTriggers();
        return std::find(triggers.begin(), triggers.end(), Root::ROOT_ScoreBased_HUD::Unlock) != triggers.end();
    }
    void Seconds(double seconds) {
        // The small slack absorbs rounding in the summed steps: 1.1 seconds is 22 ticks, even if
        // 22 additions of 0.05 come out a hair below 1.1.
        for (double t = 0; t < seconds - 1e-9; t += 0.05) loop.tick(0.05);
    }
    engine::Vector3 End(const Root::ROOT_FlyingObject& flight) const { return flight.path[4]; }

    Root::testing_support::ScopedGameState state{"tm-score-flights"};
    engine::Loop loop;
    engine::TweenSystem tweens;
    engine::GameObject& managers = engine::GameObject::create("Managers");
    FlyingCanvasScene flights;
    Root::ROOT_ScoreBased_HUD* hud = nullptr;
    std::array<engine::Animator*, 3> stars{};
};

// A coin flies for a second to where the bar's fill ends at its start: a quarter full is a quarter of the
// bar's width from its left end. (Coins flew to a point of the screen's pixels, off the bar.)
TEST_F(ScoreFlightsTest, ACoinFliesForASecondToWhereTheBarsFillEnds) {
    hud->progressSlider->setNormalizedValue(0.5f);
    TM_ScoreFlights::FlyCoin(*hud, {});
    hud->progressSlider->setNormalizedValue(0.25f);
    TM_ScoreFlights::FlyCoin(*hud, {});
    ASSERT_EQ(flights.Flights(), 2);
    const Root::ROOT_FlyingObject& half = *flights.Flight(0);
    const Root::ROOT_FlyingObject& quarter = *flights.Flight(1);
    EXPECT_EQ(half.flyingObjectType, Root::FlyingObjectType::Coin);
    EXPECT_FLOAT_EQ(half.FlightTime(), 1);
    // Half of the 400-wide bar ends 200 from its left edge and a quarter ends 100 from it, so the
    // ends differ by -100. Comparing the two flights leaves out where the bar itself stands.
    EXPECT_NEAR(End(quarter).x - End(half).x, -100, 0.01f);
    EXPECT_NEAR(End(quarter).y, End(half).y, 0.01f);
    Seconds(1.1);
    EXPECT_EQ(flights.Flights(), 0);
}

// The star shows on the HUD when its flight lands, not before; a star whose place is gone lands at once.
TEST_F(ScoreFlightsTest, AStarShowsOnTheHudWhenItLands) {
    flights.canvas->starTemplate = flights.flyer;
    flights.flyer->getComponent<Root::ROOT_FlyingObject>()->flyingTime = 1;
    // FlyStar counts stars from 1 while Unlocked takes an index from 0, so star 2 is Unlocked(1).
    // The check on Unlocked(0) would catch a shift by one.
    TM_ScoreFlights::FlyStar(*hud, 2);
    ASSERT_EQ(flights.Flights(), 1);
    EXPECT_EQ(flights.Flight(0)->flyingObjectType, Root::FlyingObjectType::Star);
    Seconds(0.5);
    EXPECT_FALSE(Unlocked(1)) << "still on its way";
    Seconds(0.6);
    EXPECT_TRUE(Unlocked(1));
    EXPECT_FALSE(Unlocked(0));

    TM_ScoreFlights::FlyStar(*hud, 3);
    // The place is lost after the launch. The two ticks make 0.1 s, far less than the one-second
    // flight, so an empty canvas can't come from a normal landing.
    engine::destroy(hud->star3Image->gameObject());
    loop.tick(0.05);
    loop.tick(0.05);
    EXPECT_EQ(flights.Flights(), 0) << "landed at once, nothing kept alive";
}

}  // namespace
}  // namespace TimeManagement
