/*
 * Checks the flights of pictures over a canvas: the arch they follow, their duration, pulse and
 * fades, and that the arrival callback runs once however a flight ends. The fixture builds a
 * canvas and an inactive template; Fly launches a copy of the template with a callback that counts
 * into arrivals. Tests then move time on in quarter-second ticks and compare positions, colors and
 * the count. Tests that expect an object to vanish hold it by engine::Ptr, which turns false once
 * the object is destroyed.
 */
#include "game/meta/ROOT_FlyingCanvas.h"

#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/data/economy/ROOT_FlyingObject.h"
#include "game/ui/tests/UITestScene.h"

namespace Root {
namespace {

using testing_support::UITestScene;
using Fade = ROOT_FlyingObject::FadeType;

// Compares x and y; z is left out.
void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
}

class FlyingCanvasTest : public testing::Test {
protected:
    FlyingCanvasTest() {
        engine::GameObject& canvasObject = UITestScene::AddRect("FlyingCanvas", nullptr);
        canvasObject.addComponent<engine::Canvas>();
        canvasRect = dynamic_cast<engine::RectTransform*>(&canvasObject.transform());
        canvasRect->setSizeDelta({1920, 1080});
        canvas = canvasObject.addComponent<ROOT_FlyingCanvas>();

        // The parent is inactive, so the template itself does not run or show; the copies are
        // placed under the canvas instead.
        templates.setActive(false);
        flyer = &UITestScene::AddRect("Flyer", &templates);
        engine::GameObject& picture = UITestScene::AddRect("Image", flyer);
        // The height of 40 enters the expected peak in the test of the lowered arch.
        dynamic_cast<engine::RectTransform*>(&picture.transform())->setSizeDelta({40, 40});
        flyer->addComponent<ROOT_FlyingObject>()->image = picture.addComponent<engine::Image>();
    }
    // The time scale is global, so a test that stops time must not pass that on to the next one.
    ~FlyingCanvasTest() override { engine::Time::setTimeScale(1); }

    ROOT_FlyingObject* Fly(engine::Vector3 from, engine::Vector3 to, ROOT_FlyingCanvas::FlightOptions options,
                           FlyingObjectType type = FlyingObjectType::Item) {
        // Overwrites a callback given in the options; a test that needs its own has to call
        // FlyItem directly.
        options.callback = [this] { ++arrivals; };
        return canvas->FlyItem(*flyer, type, from, to, std::move(options));
    }
    // Flights are children of the canvas, and the fixture puts nothing else there, so the child
    // count is the number of flights.
    int Flights() const { return canvas->gameObject().childCount(); }

    testing_support::ScopedGameState state{"flying-canvas"};
    testing_support::UILoop loop;
    engine::GameObject& templates = engine::GameObject::create("Templates");
    engine::GameObject* flyer = nullptr;
    engine::RectTransform* canvasRect = nullptr;
    ROOT_FlyingCanvas* canvas = nullptr;
    int arrivals = 0;
};

TEST_F(FlyingCanvasTest, AFlightFollowsItsFivePointArchInRealTimeWithItsPulseAndLandsOnce) {
    // With scaled time stopped, the flight can progress only if it runs on real time.
    engine::Time::setTimeScale(0);
    const engine::Vector3 from = canvas->GetLocalPointFromWorld({-400, -200, 0});
    const engine::Vector3 to = canvas->GetLocalPointFromWorld({400, -100, 0});
    ROOT_FlyingObject* flying = Fly({-400, -200, 0}, {400, -100, 0}, {.scale = true, .flyingTime = 1});
    ASSERT_NE(flying, nullptr);
    engine::Ptr<engine::GameObject> object(&flying->gameObject());
    engine::Ptr<engine::Image> image = flying->image;

    // The peak lies 100 above the higher end, here the target. With the start at height 0 the
    // target is at 100 and the peak at 200. The points between lie three quarters of the way up
    // from their own end: 0.75 * 200 = 150 on the way up, and 100 + 0.75 * 100 = 175 on the way
    // down.
    const float peak = to.y + 100;
    const std::array<engine::Vector3, 5> expected{{from,
                                                    {from.x + 200, from.y + 0.75f * (peak - from.y), 0},
                                                    {from.x + 400, peak, 0},
                                                    {from.x + 600, to.y + 0.75f * (peak - to.y), 0},
                                                    to}};
    for (size_t i = 0; i < 5; ++i) ExpectNear(flying->path[i], expected[i], "path point");

    struct Step {
        size_t point;
        float pulse;
    };
    // A flight of one second passes one path point per tick of 0.25. The image's scale peaks at
    // 1.2 in the middle and is half of that at the points on either side.
    for (const Step step : {Step{1, 0.6f}, Step{2, 1.2f}, Step{3, 0.6f}}) {
        loop.tick(0.25);
        ASSERT_TRUE(object);
        ExpectNear(object->transform().localPosition(), expected[step.point], "in flight");
        EXPECT_NEAR(image->transform().localScale().x, step.pulse, 0.01f) << "point " << step.point;
        EXPECT_EQ(arrivals, 0);
    }
    loop.tick(0.25);
    EXPECT_EQ(arrivals, 1) << "lands at the end of its time, also at time scale 0";
    // Two more ticks give the object time to be removed, and would show a second landing if there
    // were one.
    loop.tick(0.25);
    loop.tick(0.25);
    EXPECT_FALSE(object) << "gone a frame after landing";
    EXPECT_EQ(arrivals, 1);
}

TEST_F(FlyingCanvasTest, EachTypeFliesForItsOwnTimeUnlessTheCallerGivesOne) {
    struct Case {
        FlyingObjectType type;
        float asked;
        float flown;
    };
    // A time of -1 asks for the type's own duration; a given time wins for every type tried, so a
    // spell asked for 0.3 does not take its usual 5 seconds.
    const Case cases[] = {{FlyingObjectType::Item, -1, 0.5f},
                          {FlyingObjectType::Coin, -1, 1},
                          {FlyingObjectType::Spell, -1, 5},
                          {FlyingObjectType::Coin, 0.3f, 0.3f},
                          {FlyingObjectType::Spell, 0.3f, 0.3f}};
    for (const Case& c : cases) {
        ROOT_FlyingObject* flying = Fly({}, {100, 0, 0}, {.flyingTime = c.asked}, c.type);
        ASSERT_NE(flying, nullptr);
        EXPECT_FLOAT_EQ(flying->FlightTime(), c.flown) << "type " << static_cast<int>(c.type);
    }
}

TEST_F(FlyingCanvasTest, AnArchNearTheTopIsLoweredToKeepThePulsedImageInsideTheCanvas) {
    const engine::Rect bounds = canvasRect->rect();
    const float top = bounds.y + bounds.height;
    // The canvas point of the world origin is the offset between the two spaces. Subtracting it
    // from a wanted canvas point gives the world point to pass to Fly, so this flight runs from x
    // -100 to x 100 at height y.
    const engine::Vector3 high = canvas->GetLocalPointFromWorld({0, 0, 0});
    const float y = top - 30;
    // World and canvas points differ by the canvas's placement only.
    const engine::Vector3 from{-high.x - 100, y - high.y, 0};
    const engine::Vector3 to{-high.x + 100, y - high.y, 0};
    ROOT_FlyingObject* flying = Fly(from, to, {.scale = true});
    ASSERT_NE(flying, nullptr);
    // Both ends are 30 below the top, so the usual rise of 100 would put the peak 70 above it. The
    // peak is lowered to top - 24, half the image's height of 40 at its largest pulse of 1.2. The
    // ends stay where they were.
    EXPECT_NEAR(flying->path[2].y, top - 40 * 0.5f * 1.2f, 0.01f);
    EXPECT_NEAR(flying->path[0].y, y, 0.01f);
}

TEST_F(FlyingCanvasTest, AFlightSidewaysPeaksRightOfTheFartherEnd) {
    // The farther end is at x 100, so the peak is at 100 + 100 = 200, halfway up at y 100. The
    // points beside it go three quarters of the way out from their own end: 0.75 * 200 = 150, and
    // 100 + 0.75 * 100 = 175. With INFINITY as the last argument the peak is not pulled in.
    const auto path = ROOT_FlyingObject::ArchInX({0, 0, 0}, {100, 200, 0}, 100, INFINITY);
    ExpectNear(path[2], {200, 100, 0}, "peak");
    ExpectNear(path[1], {150, 50, 0}, "second");
    ExpectNear(path[3], {175, 150, 0}, "fourth");
}

TEST_F(FlyingCanvasTest, AFlightWhoseTargetOrCanvasIsGoneLandsAtOnceAndOnlyOnce) {
    engine::GameObject& target = engine::GameObject::create("Tray");
    ROOT_FlyingObject* toTarget = Fly({}, {300, 0, 0}, {.flyingTime = 1, .target = &target});
    engine::Ptr<engine::GameObject> first(&toTarget->gameObject());
    loop.tick(0.25);
    engine::destroy(target);
    // The loss of the target is noticed on the next tick, half a second before the flight would
    // have ended.
    loop.tick(0.25);
    EXPECT_EQ(arrivals, 1) << "the target went";
    loop.tick(0.25);
    EXPECT_FALSE(first);

    ROOT_FlyingObject* onCanvas = Fly({}, {300, 0, 0}, {.flyingTime = 1});
    engine::Ptr<engine::GameObject> second(&onCanvas->gameObject());
    loop.tick(0.25);
    // Here the callback runs inside destroy, with no tick in between. The fixture's canvas pointer
    // is dangling from now on, so Fly and Flights must not be called again in this test.
    engine::destroy(canvas->gameObject());
    EXPECT_EQ(arrivals, 2) << "the canvas went";
    EXPECT_FALSE(second);
    // Two seconds outlast the planned flight of one, so a landing still pending would be counted.
    for (int i = 0; i < 8; ++i) loop.tick(0.25);
    EXPECT_EQ(arrivals, 2);
}

TEST_F(FlyingCanvasTest, ATemplateThatCannotFlyLandsAtOnce) {
    // This template has no ROOT_FlyingObject. The caller still gets its callback, so whatever
    // waits for the arrival goes on, but no object is returned or left on the canvas.
    engine::GameObject& plain = UITestScene::AddRect("Plain", &templates);
    ROOT_FlyingCanvas::FlightOptions options;
    options.callback = [this] { ++arrivals; };
    EXPECT_EQ(canvas->FlyItem(plain, FlyingObjectType::Coin, {}, {100, 0, 0}, options), nullptr);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(Flights(), 0);
}

TEST_F(FlyingCanvasTest, AStarWithAnAnimatorWaitsForItsAppearance) {
    flyer->addComponent<engine::Animator>();
    // The field is set on the template before Fly, so that the copy is launched with an animator.
    flyer->getComponent<ROOT_FlyingObject>()->animator = flyer->getComponent<engine::Animator>();
    ROOT_FlyingObject* star = Fly({}, {100, 0, 0}, {}, FlyingObjectType::Star);
    ASSERT_NE(star, nullptr);
    // Three seconds pass without an arrival because the flight has not started; it begins with
    // OnAppearAnimationFinish.
    for (int i = 0; i < 12; ++i) loop.tick(0.25);
    EXPECT_EQ(arrivals, 0) << "still appearing";
    // Set before the appearance ends, so the flight that starts then takes two ticks.
    star->flyingTime = 0.5f;
    star->OnAppearAnimationFinish();
    EXPECT_TRUE(star->image->gameObject().activeSelf());
    loop.tick(0.25);
    loop.tick(0.25);
    EXPECT_EQ(arrivals, 1);
}

TEST_F(FlyingCanvasTest, FadesRunOverTheirShareOfTheFlight) {
    // An item fades over a tenth of its flight, so 2.5 seconds are chosen to make the fade last
    // exactly one tick of 0.25. The spell flies for one second, and the same tick takes a quarter
    // off its alpha.
    engine::Ptr<engine::Image> in = Fly({}, {100, 0, 0}, {.fade = Fade::FadeIn, .flyingTime = 2.5f})->image;
    engine::Ptr<engine::Image> out = Fly({}, {100, 0, 0}, {.fade = Fade::FadeOut, .flyingTime = 1}, FlyingObjectType::Spell)->image;
    EXPECT_FLOAT_EQ(in->color.a, 0);
    EXPECT_FLOAT_EQ(out->color.a, 1);
    loop.tick(0.25);
    EXPECT_NEAR(in->color.a, 1, 0.01f) << "a tenth of 2.5 s";
    EXPECT_NEAR(out->color.a, 0.75f, 0.01f) << "a spell fades over its whole flight";
}

}  // namespace
}  // namespace Root
