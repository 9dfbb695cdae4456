/*
 * Checks the gear puzzle by laying out real gears and places, dragging gears through their click
 * callbacks and reading back rotation, locks, places and the end of the game. The fixture builds
 * the board in a fixed order: its constructor makes the starting gear, a test adds the other
 * gears, and StartRun starts the game on what is there. Play and the autoplay are called directly,
 * and time passes only through explicit ticks, so what is asserted straight after a call happened
 * without a frame. The layouts rest on simple geometry: two gears mesh when their centres are
 * closer than the sum of their radii.
 */
#include "game/minigames/gears/MinigameGears.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/layers.h"
#include "engine/core/transform.h"
#include "engine/media/sprite_renderer.h"
#include "engine/physics/colliders2d.h"
#include "game/levels/tests/MinigameTestSupport.h"
#include "game/ui/input/ROOT_ClickCallback.h"

namespace Minigames {
namespace {

using Root::testing_support::MinigameScene;
constexpr int GearLayer = 9;
constexpr float Speed = 90;  // the starting gear's degrees per second

// Counts only the circles still alive, so one that was destroyed but is still listed does not
// spoil the count.
int LiveCircles(const Gear& gear) {
    int live = 0;
    for (const auto* circle : gear.getComponents<engine::CircleCollider2D>()) live += circle->isAlive() ? 1 : 0;
    return live;
}

// A gear board: the starting gear (radius 3) at the origin, the finishing gear and loose gears as each test
// lays them out, each with teeth, a hub of a fifth of its radius, a sprite and a click callback on the
// minigame layer; places are plain objects with a box.
class GearsTest : public testing::Test, public MinigameScene {
protected:
    // The layer gets its name before the first gear is put on it. The starting gear goes into both
    // startingGear and gears, since the list has to hold the fixed gears too.
    GearsTest() {
        engine::Layers::setName(GearLayer, Gear::MINIGAME_MASK);
        game.gearsRotationAngle = Speed;
        game.scaleToIncrease = 1;
        game.startingGear = &AddGear("Start", 3, {0, 0});
        game.startingGearTargetPosition = Place("StartPlace", {0, 0}, game.startingGear.get());
        game.gears.emplace_back(game.startingGear);
    }

    // Gives a gear its teeth circle first and its hub second; radius 3 makes a hub of 0.6. The
    // gear is not yet in game.gears: the caller adds it, directly or through SetFinish or
    // AddLoose.
    Gear& AddGear(const std::string& name, float radius, engine::Vector2 at) {
        engine::GameObject& object = engine::GameObject::create(name, &game.gameObject());
        object.setLayer(GearLayer);
        object.transform().setPosition({at.x, at.y, 0});
        object.addComponent<engine::SpriteRenderer>();
        object.addComponent<Root::ROOT_ClickCallback>();
        object.addComponent<engine::CircleCollider2D>()->setRadius(radius);
        object.addComponent<engine::CircleCollider2D>()->setRadius(radius / 5);
        return *object.addComponent<Gear>();
    }
    // Returns the place by value, so it counts for the game only once the caller has stored it.
    // The gear passed as own is the one that locks there.
    TargetPosition Place(const std::string& name, engine::Vector2 at, Gear* own) {
        engine::GameObject& object = engine::GameObject::create(name, &game.gameObject());
        object.transform().setPosition({at.x, at.y, 0});
        object.addComponent<engine::BoxCollider2D>();
        TargetPosition place;
        place.targetTransorm = &object.transform();
        place.targetGear = own;
        return place;
    }
    // The finishing place is made at the gear's present position, so the gear must already stand
    // where it belongs.
    void SetFinish(Gear& gear) {
        game.finishingGear = &gear;
        game.finishingGearTargetPosition = Place("FinishPlace", gear.transform().position().xy(), &gear);
        game.gears.emplace_back(&gear);
    }
    // A loose gear lying aside with its place on the board.
    Gear& AddLoose(const std::string& name, float radius, engine::Vector2 aside, engine::Vector2 place) {
        Gear& gear = AddGear(name, radius, aside);
        game.gears.emplace_back(&gear);
        game.gearTargetPositions.push_back(Place(name + "Place", place, &gear));
        return gear;
    }

    // To be called after the board is laid out, because the start sets up the gears it finds,
    // including their speeds and middle circles.
    void StartRun() {
        Start(game, nullptr);
        loop.tick(0.25);
    }
    void Tick(double seconds) {
        // Rounding can add a step: ten times 0.05 sums to just under 0.5, so Tick(0.5) runs eleven
        // frames.
        for (double t = 0; t < seconds; t += 0.05) loop.tick(0.05);
    }
    // A drag of the gear from its centre to the point, as the pointer gives it.
    void Drag(Gear& gear, engine::Vector2 to) {
        Root::ROOT_ClickCallback* click = gear.ClickCallback();
        // Pressing at the gear's own position leaves no offset between pointer and centre, so the
        // gear is dropped exactly on the given point.
        const engine::Vector3 from = gear.transform().position();
        click->Click(Root::ActionButtonEventType::ButtonDown, from);
        click->Click(Root::ActionButtonEventType::ButtonHold, {to.x, to.y, 0});
        click->Click(Root::ActionButtonEventType::ButtonUp, {to.x, to.y, 0});
    }
    // Euler angles may come back as 351 for -9, which is why the tests pass differences through
    // std::remainder with 360 before comparing.
    static float Z(const Gear& gear) { return gear.transform().localEulerAngles().z; }
    static engine::Color Colour(const Gear& gear) { return gear.getComponent<engine::SpriteRenderer>()->color; }

    // Initialised before the constructor's body runs, which already fills in the game's fields.
    MinigameGears& game = AddMinigame<MinigameGears>("Gears");
    Gear& start() { return *game.startingGear; }
};

// Centres 4.8 apart mesh, as the radii 3 and 2 add up to 5. The speed follows the middle radii,
// each 0.25 less than the teeth: 2.75 / 1.75 * 90 is about 141.4 degrees per second, or 14.1 in a
// tick of 0.1, while the start turns 9 the other way.
TEST_F(GearsTest, AGearOfRadiusTwoDrivenByThreeTurnsTheOtherWayByTheRatioOfTheMiddleRadii) {
    Gear& middle = AddLoose("Middle", 2, {10, 10}, {4.8f, 0});
    SetFinish(AddGear("Finish", 3, {9.6f, 0}));
    StartRun();
    // The speed is known from the start of the game, before the gear is placed or driven.
    EXPECT_FLOAT_EQ(middle.gearAngle, 2.75f / 1.75f * Speed);

    Drag(middle, {4.8f, 0});
    ASSERT_TRUE(middle.isPlaced);
    game.OnPlayButtonMinigame();
    EXPECT_TRUE(game.CheckIfWin());
    EXPECT_TRUE(game.engineStarted);
    EXPECT_EQ(start().rotationState, RotationState::RightRotation);
    EXPECT_EQ(middle.rotationState, RotationState::LeftRotation);
    EXPECT_EQ(game.finishingGear->rotationState, RotationState::RightRotation);

    const float before = Z(middle);
    loop.tick(0.1);
    EXPECT_NEAR(std::remainder(Z(middle) - before, 360.f), 0.1f * 2.75f / 1.75f * Speed, 1e-2f);
    EXPECT_NEAR(std::remainder(Z(start()), 360.f), -0.1f * Speed, 1e-2f);
}

TEST_F(GearsTest, TwoGearsTouchingEachOtherAndTheStartJamAndRockBackToWhereTheyWere) {
    // A and B are each about 4.74 from the start, within 5, and 3 from each other, within 4. The
    // start drives both the same way, which two touching gears cannot do.
    Gear& a = AddGear("A", 2, {4.5f, 1.5f});
    Gear& b = AddGear("B", 2, {4.5f, -1.5f});
    game.gears.emplace_back(&a);
    SetFinish(b);
    StartRun();
    game.OnPlayButtonMinigame();

    // Both were reached, but they turn the same way.
    EXPECT_TRUE(a.isActive);
    EXPECT_TRUE(b.isActive);
    EXPECT_FALSE(game.engineStarted);
    // After 0.7 seconds the rocking must be visible; one second later the gears must be back at
    // their first angle, or each failed Play would shift them.
    Tick(0.7);
    EXPECT_GT(std::abs(std::remainder(Z(a), 360.f)), 1.f);
    Tick(1.0);
    EXPECT_NEAR(std::remainder(Z(a), 360.f), 0, 1e-3f);
    EXPECT_NEAR(std::remainder(Z(start()), 360.f), 0, 1e-3f);
    EXPECT_FALSE(game.finished);
}

TEST_F(GearsTest, AGearNotReachedJamsAndItsMarksOfReachStayUntilARestart) {
    // Nothing meshes with the start yet: the loose gear lies about 14.1 away and the finish 9.6,
    // beyond the sums of 5 and 6.
    Gear& loose = AddLoose("Loose", 2, {10, 10}, {4.8f, 0});
    SetFinish(AddGear("Finish", 3, {9.6f, 0}));
    StartRun();
    game.OnPlayButtonMinigame();
    EXPECT_FALSE(game.engineStarted);
    EXPECT_FALSE(loose.isActive);
    EXPECT_TRUE(start().isActive);

    // No frame has passed since the jam: the gear can be dragged and Play pressed again at once.
    Drag(loose, {4.8f, 0});
    game.OnPlayButtonMinigame();
    EXPECT_TRUE(game.engineStarted);
    EXPECT_TRUE(game.CheckIfWin());
}

TEST_F(GearsTest, TheSpreadEndsOnALoopOfGearsThatLeadsBackToTheStartAndEachGearTurnsOnce) {
    // The start reaches A only; A, B and C lead round to the start again.
    game.scaleToIncrease = 0.9f;
    // With the start's reach scaled to 2.7, A at 4.5 is inside 2.7 + 2 = 4.7 and C at 4.9 is not.
    // C reaches back with its full radius, as 2 + 3 = 5. A meshes with B at about 4.23 and B with
    // C at about 4.06, both within 4.5.
    Gear& a = AddGear("A", 2, {4.5f, 0});
    Gear& b = AddGear("B", 2.5f, {4, 4.2f});
    Gear& c = AddGear("C", 2, {0, 4.9f});
    game.gears.emplace_back(&a);
    game.gears.emplace_back(&b);
    SetFinish(c);
    StartRun();
    game.OnPlayButtonMinigame();

    // The start stays the root of the spread although C touches it; four gears in the ring give
    // alternating turns, so nothing jams.
    EXPECT_FALSE(start().parentGear);
    EXPECT_TRUE(game.engineStarted);
    EXPECT_EQ(a.rotationState, RotationState::LeftRotation);
    EXPECT_EQ(b.rotationState, RotationState::RightRotation);
    EXPECT_EQ(c.rotationState, RotationState::LeftRotation);
    EXPECT_TRUE(game.CheckIfWin());

    // The start is reached again through C, yet turns once a frame at its own speed.
    loop.tick(0.1);
    EXPECT_NEAR(std::remainder(Z(start()), 360.f), -0.1f * Speed, 1e-2f);
}

TEST_F(GearsTest, ADragLocksAGearOnItsOwnPlaceOnlyAndSendsItBackFromElsewhere) {
    Gear& first = AddLoose("First", 2, {10, 10}, {4.8f, 0});
    Gear& second = AddLoose("Second", 2, {14, 10}, {-4.8f, 0});
    StartRun();

    // 0.3 off in y is still within the PlaceReach of 0.5. A foreign place holds the gear without
    // locking it, so it keeps its full colour and can be dragged on.
    Drag(second, {4.8f, 0.3f});  // on the place made for the first
    EXPECT_TRUE(second.isPlaced);
    EXPECT_FALSE(second.IsLocked());
    EXPECT_EQ(Colour(second).r, 1.f);
    EXPECT_EQ(game.gearTargetPositions[0].GetGear(), &second);

    Drag(first, {4.8f, 0});  // the place is taken
    EXPECT_FALSE(first.isPlaced);
    EXPECT_EQ(first.transform().position().xy(), (engine::Vector2{10, 10}));

    // Leaving for its own place must also free the first one, or the gear made for that could
    // never go there.
    Drag(second, {-4.8f, 0});
    EXPECT_TRUE(second.IsLocked());
    EXPECT_FLOAT_EQ(Colour(second).r, 0.6f);
    EXPECT_FALSE(game.gearTargetPositions[0].HasGear());

    Drag(first, {20, 20});  // near no place
    EXPECT_EQ(first.transform().position().xy(), (engine::Vector2{10, 10}));

    // A locked gear ignores the whole drag, so even the position must be identical.
    const engine::Vector3 locked = second.transform().position();
    Drag(second, {10, -10});
    EXPECT_EQ(second.transform().position(), locked);
}

TEST_F(GearsTest, AGearWhoseTeethWouldBiteAnotherGearsHubGoesBack) {
    // The place is the gear's own, yet only 1.5 from the start, whose hub of 0.6 and the gear's
    // teeth of 2 need 2.6. The hub test thus outranks the match of gear and place.
    Gear& loose = AddLoose("Loose", 2, {10, 10}, {1.5f, 0});
    StartRun();
    Drag(loose, {1.5f, 0});
    EXPECT_FALSE(loose.isPlaced);
    EXPECT_FALSE(game.gearTargetPositions[0].HasGear());
    EXPECT_EQ(loose.transform().position().xy(), (engine::Vector2{10, 10}));
}

TEST_F(GearsTest, RestartPutsEveryGearBackUnlessTheTrainTurns) {
    Gear& loose = AddLoose("Loose", 2, {10, 10}, {4.8f, 0});
    SetFinish(AddGear("Finish", 3, {9.6f, 0}));
    StartRun();
    Drag(loose, {4.8f, 0});
    // The board is reset before the routine first waits, so no tick is needed here.
    game.startRoutine(game.OnMinigameRestart());
    EXPECT_EQ(loose.transform().position().xy(), (engine::Vector2{10, 10}));
    EXPECT_FALSE(loose.IsLocked());
    EXPECT_FALSE(game.gearTargetPositions[0].HasGear());

    // This second drag works only because the restart unlocked the gear and emptied its place.
    Drag(loose, {4.8f, 0});
    game.OnPlayButtonMinigame();
    ASSERT_TRUE(game.engineStarted);
    game.startRoutine(game.OnMinigameRestart());
    EXPECT_TRUE(loose.isPlaced);
    EXPECT_EQ(loose.transform().position().xy(), (engine::Vector2{4.8f, 0}));
}

TEST_F(GearsTest, EveryStartLeavesEachGearOneMiddleCircle) {
    Gear& loose = AddLoose("Loose", 2, {10, 10}, {4.8f, 0});
    StartRun();
    StartRun();
    StartRun();
    // Two circles from AddGear plus one middle circle; if a start left the former one alive, three
    // starts would give five. The starting gear gets none and stays at two.
    EXPECT_EQ(LiveCircles(loose), 3);
    EXPECT_EQ(LiveCircles(start()), 2);
    ASSERT_TRUE(loose.middleCollider);
    EXPECT_FLOAT_EQ(loose.middleCollider->radius(), 1.75f);
}

TEST_F(GearsTest, TheAutoplayPlacesEveryGearAndWins) {
    Gear& first = AddLoose("First", 2, {10, 10}, {4.8f, 0});
    Gear& second = AddLoose("Second", 3, {14, 10}, {9.6f, 0});
    // Radii 3, 2, 3 and 2 stand 4.8 apart, so each neighbouring pair meshes within 5 and the train
    // is complete once both loose gears are placed.
    SetFinish(AddGear("Finish", 2, {14.4f, 0}));
    StartRun();
    game.startRoutine(game.AutoPlayToFinish());
    EXPECT_TRUE(game.blockPlayButton);
    Tick(0.5);
    EXPECT_TRUE(first.IsLocked());
    EXPECT_TRUE(second.IsLocked());
    EXPECT_TRUE(game.engineStarted);
    // Two meshes away from the start, so the direction has flipped twice and equals the start's.
    EXPECT_EQ(second.rotationState, RotationState::RightRotation);
    // The win is declared only after finishDelay; the extra half second is margin for the frames
    // in between.
    Tick(game.finishDelay + 0.5);
    EXPECT_TRUE(game.finished);
}

}  // namespace
}  // namespace Minigames
