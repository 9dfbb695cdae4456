/*
 * Drives the rotate puzzle through simulated pointer events and fixed frames of 0.05 seconds, then
 * reads the tiles' z angles and the minigame's flags. Most tests start the puzzle, overwrite its
 * random angles with Place, act through Tap or the button handlers, and step time a little past
 * the expected end of a turn or of the one-second wait before the finish. The spread tests instead
 * keep the random start and count how many tiles share a step.
 */
#include "game/minigames/rotate/MinigameRotatePuzzle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "game/minigames/rotate/tests/TileTestSupport.h"

namespace Minigames {
namespace {

using testing_support::TileScene;

constexpr const char* TooManyWarning = "too many elements to solve random rotation with given parameters";

// The angle is used as read, without folding a full turn to 0, since the spread test counts those
// two as separate steps.
float AngleOf(const Root::MinigameElementButton& tile) { return tile.transform().localEulerAngles().z; }

class RotatePuzzleTest : public testing::Test, public TileScene<MinigameRotatePuzzle> {
protected:
    RotatePuzzleTest() : TileScene(3) { engine::Random::seed(7); }
    void StartPuzzle() { Start(minigame, nullptr); }
    // Every tile upright, then the one tile at the angle.
    void Place(float angle, size_t tile = 0) {
        // With the other tiles upright, the placed tile alone decides whether the board is solved.
        for (Root::MinigameElementButton* button : buttons) MinigameRotatePuzzle::SetRotation(button->transform(), 0);
        MinigameRotatePuzzle::SetRotation(buttons[tile]->transform(), angle);
    }
    // Press and release happen at one point with no hold between them, so this counts as a tap and
    // not a drag. The sign of xOffset picks the half of the tile and with it the direction.
    void Tap(Root::MinigameElementButton& tile, float xOffset) {
        PointAt(tile, tile.transform().position() + engine::Vector3{xOffset, 0.2f, 0});
        minigame.OnButtonDown(&tile);
        minigame.OnButtonUp(&tile);
    }
};

struct SpreadCase {
    float step;
    int repetitions;
    int tiles;
    size_t warnings;
    int largestShare;  // most tiles on one step
};

class RotateSpreadTest : public testing::TestWithParam<SpreadCase> {};

TEST_P(RotateSpreadTest, TilesStartOnWholeStepsWithinTheRepetitionLimit) {
    const SpreadCase c = GetParam();
    // The expected share of 2 rests on this seed where the limit does not force it: at a step of
    // 90, five tiles could also take steps 0 to 4 once each.
    engine::Random::seed(11);
    TileScene<MinigameRotatePuzzle> scene(c.tiles);
    scene.minigame.rotationIncrement = c.step;
    scene.minigame.allowedRotationRepetitions = c.repetitions;
    engine::LogCapture log;
    scene.Start(scene.minigame, nullptr);

    std::map<long, int> shares;
    for (Root::MinigameElementButton* tile : scene.buttons) {
        // At a step of 120, an angle of 240 gives step 2 and 360 gives step 3.
        const float steps = AngleOf(*tile) / c.step;
        EXPECT_NEAR(steps, std::round(steps), 1e-3) << AngleOf(*tile);
        // 0 and a full turn are the same picture but separate steps.
        ++shares[std::lround(steps)];
    }
    int largest = 0;
    for (const auto& [step, count] : shares) largest = std::max(largest, count);
    EXPECT_EQ(largest, c.largestShare);
    size_t warnings = 0;
    for (const auto& line : log.lines()) {
        // The search matches only the common part of the message; the exact comparison then also
        // checks the prefix, which is the name the scene gives the minigame.
        if (line.text.find(TooManyWarning) != std::string::npos) {
            ++warnings;
            EXPECT_EQ(line.text, "Tiles : too many elements to solve random rotation with given parameters");
        }
    }
    EXPECT_EQ(warnings, c.warnings);
}

INSTANTIATE_TEST_SUITE_P(Spreads, RotateSpreadTest,
                         testing::Values(SpreadCase{90, 2, 5, 0, 2},   // steps 0..4, none needs a third use
                                         SpreadCase{120, 1, 5, 2, 2},  // steps 0..3: tiles 4 and 5 share the last
                                         SpreadCase{30, 2, 5, 0, 2}));

TEST_F(RotatePuzzleTest, ATapRightOfCentreTurnsOneStepClockwiseOverTheStepTime) {
    StartPuzzle();
    Place(90);
    Tap(*buttons[0], 0.5f);
    EXPECT_FALSE(minigame.allowRotation);
    // A second tap while the first step turns is not taken.
    Tap(*buttons[0], 0.5f);
    StepSeconds(0.5);
    // Halfway through the step the angle only has to lie clearly between 90 and 60, so the test
    // does not depend on the curve of the turn.
    EXPECT_GT(AngleOf(*buttons[0]), 60.5f);
    EXPECT_LT(AngleOf(*buttons[0]), 89.5f);
    StepSeconds(0.6);
    // A second tap that had been queued or added would carry the tile beyond 60.
    EXPECT_NEAR(AngleOf(*buttons[0]), 60, 1e-3);
    EXPECT_TRUE(minigame.allowRotation);

    Tap(*buttons[0], -0.5f);
    StepSeconds(1.1);
    EXPECT_NEAR(AngleOf(*buttons[0]), 90, 1e-3);
}

TEST_F(RotatePuzzleTest, ADragTurnsByWholeStepsAndTheReleaseAddsNoTap) {
    StartPuzzle();
    Place(90);
    Root::MinigameElementButton& tile = *buttons[0];
    const engine::Vector3 centre = tile.transform().position();
    // The pointer starts one unit to the right of the centre, so the angles below are measured
    // from this direction.
    PointAt(tile, centre + engine::Vector3{1, 0, 0});
    minigame.OnButtonDown(&tile);
    // 20 degrees: below a step, nothing yet.
    PointAt(tile, centre + engine::mathf::rotateZ(engine::Vector3{1, 0, 0}, 20));
    minigame.OnButtonHold(&tile);
    EXPECT_NEAR(AngleOf(tile), 90, 1e-3);
    // 75 degrees from the press: two steps, the rest dropped with the old reference.
    PointAt(tile, centre + engine::mathf::rotateZ(engine::Vector3{1, 0, 0}, 75));
    minigame.OnButtonHold(&tile);
    // 75 degrees hold two whole steps of 30, so the tile goes from 90 to 150 and the remaining 15
    // degrees are lost.
    EXPECT_NEAR(AngleOf(tile), 150, 1e-3);
    // Back by 40 from there: one step the other way.
    PointAt(tile, centre + engine::mathf::rotateZ(engine::Vector3{1, 0, 0}, 35));
    minigame.OnButtonHold(&tile);
    // The reference is now the pointer at 75, which makes the move to 35 a turn of -40 and so one
    // step back. Measured from 60, the end of the last whole step, it would be only -25 and turn
    // nothing.
    EXPECT_NEAR(AngleOf(tile), 120, 1e-3);
    EXPECT_TRUE(minigame.wasDragged);
    minigame.OnButtonUp(&tile);
    // Longer than one tapped step, so a turn wrongly begun by the release would show in the angle.
    StepSeconds(1.1);
    EXPECT_NEAR(AngleOf(tile), 120, 1e-3);
}

struct UprightCase {
    float angle;
    bool solved;
};

class RotateUprightTest : public RotatePuzzleTest, public testing::WithParamInterface<UprightCase> {};

// The distance to the nearest upright decides, read either way round: a tile just below a full turn
// stands as upright as one just above 0.
TEST_P(RotateUprightTest, TheWinTestReadsTheDistanceToTheNearestUpright) {
    StartPuzzle();
    Place(GetParam().angle);
    minigame.CheckWin();
    // CheckWin switches rotation off as soon as it accepts the board, well before finished is set.
    EXPECT_EQ(!minigame.allowRotation, GetParam().solved);
    StepSeconds(0.9);
    EXPECT_FALSE(minigame.finished);
    StepSeconds(0.2);
    EXPECT_EQ(minigame.finished, GetParam().solved);
    EXPECT_FALSE(minigame.Interrupted());
}

// With the default tolerance of 1 degree, exactly 1 still passes, 359.5 is 0.5 away and passes,
// and 358.5 is 1.5 away and fails.
INSTANTIATE_TEST_SUITE_P(Angles, RotateUprightTest,
                         testing::Values(UprightCase{0, true}, UprightCase{1, true}, UprightCase{359.5f, true},
                                         UprightCase{359.9999f, true}, UprightCase{360, true},
                                         UprightCase{1.5f, false}, UprightCase{358.5f, false},
                                         UprightCase{180, false}));

TEST_F(RotatePuzzleTest, TheLastTapThatBringsEveryTileUprightWins) {
    StartPuzzle();
    Place(30, 1);
    Tap(*buttons[1], 0.5f);
    StepSeconds(1.1);
    EXPECT_NEAR(MinigameRotatePuzzle::DistanceFromUpright(buttons[1]->transform()), 0, 1e-3);
    EXPECT_FALSE(minigame.allowRotation);
    // Solved: input stays off until the finish a second later.
    Tap(*buttons[0], 0.5f);
    StepSeconds(1.1);
    EXPECT_TRUE(minigame.finished);
    EXPECT_NEAR(AngleOf(*buttons[0]), 0, 1e-3);
}

TEST_F(RotatePuzzleTest, AStepOfZeroIsReportedAndEndsTheRunWithoutTurningTiles) {
    minigame.rotationIncrement = 0;
    // Placed before the start, unlike in the other tests, to show that the start itself leaves the
    // angle at 45.
    Place(45);
    engine::LogCapture log;
    StartPuzzle();
    EXPECT_TRUE(log.contains("rotationIncrement has to be above 0"));
    EXPECT_FALSE(minigame.allowRotation);
    Tap(*buttons[0], 0.5f);
    minigame.OnButtonHold(buttons[0]);
    // Two frames suffice because this ending does not go through the one-second wait of a win.
    Step(2);
    EXPECT_TRUE(minigame.finished);
    EXPECT_NEAR(AngleOf(*buttons[0]), 45, 1e-3);
}

TEST_F(RotatePuzzleTest, AutoplayTurnsEveryTileUprightAndWins) {
    minigame.rotationIncrement = 90;
    StartPuzzle();
    Place(270, 0);
    MinigameRotatePuzzle::SetRotation(buttons[1]->transform(), 180);
    MinigameRotatePuzzle::SetRotation(buttons[2]->transform(), 90);
    minigame.startRoutine(minigame.AutoPlayToFinish());
    // 270 and 90 take one step each, 180 two: four steps of a second, then the finish.
    StepSeconds(4.5);
    for (Root::MinigameElementButton* tile : buttons) {
        EXPECT_NEAR(MinigameRotatePuzzle::DistanceFromUpright(tile->transform()), 0, 1e-3);
    }
    EXPECT_FALSE(minigame.finished);
    // The last step ends about 4 seconds in and the finish follows near 5, between the checks at
    // 4.5 and 5.6.
    StepSeconds(1.1);
    EXPECT_TRUE(minigame.finished);
}

// No tile needs a tap here, so the win cannot come from a completed turn and autoplay has to bring
// it about itself.
TEST_F(RotatePuzzleTest, AutoplayOnABoardAlreadyUprightStillWins) {
    StartPuzzle();
    Place(0);
    minigame.startRoutine(minigame.AutoPlayToFinish());
    StepSeconds(1.1);
    EXPECT_TRUE(minigame.finished);
}

}  // namespace
}  // namespace Minigames
