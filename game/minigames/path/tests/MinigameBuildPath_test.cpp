/*
 * Checks the tile tables and the whole path board: turning by taps, the win, restart, autoplay and
 * repeated runs. The table tests call static functions on tiles with no scene behind them. The
 * board tests add tiles with AddTile, narrow availableAngles so that the random start is known,
 * call StartPath, then drive the board with Tap and Step. Tiles and pool have to be set before
 * StartPath, because the start draws the facings from them.
 */
#include "game/minigames/path/MinigameBuildPath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/base/random.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/text.h"
#include "game/levels/modes/MinigameElement.h"
#include "game/levels/tests/MinigameTestSupport.h"
#include "game/minigames/path/RotateEncreaser.h"

namespace Minigames {
namespace {

using Root::testing_support::MinigameScene;
using D = Direction;

constexpr double FrameSeconds = 0.05;

BuildPathElement Tile(std::vector<D> correct, D current) {
    BuildPathElement tile;
    tile.CorrectDirections = std::move(correct);
    tile.currentDirection = current;
    return tile;
}

TEST(BuildPathElementTest, ATileIsInPlaceWhenEveryCorrectDirectionIsItsFacingOrTheOpposite) {
    struct Case {
        std::vector<D> correct;
        D current;
        bool inPlace;
    };
    // An empty list is in place at any facing. Otherwise the facing must itself be listed: South
    // fails against {North} alone, though North is its opposite, and passes against {North,
    // South}. Two directions on different axes fail at all four facings.
    const std::vector<Case> cases = {
        {{}, D::East, true},
        {{D::North}, D::North, true},
        {{D::North}, D::South, false},
        {{D::North, D::South}, D::North, true},
        {{D::North, D::South}, D::South, true},
        {{D::North, D::South}, D::East, false},
        {{D::West, D::East}, D::East, true},
        {{D::West, D::East}, D::West, true},
        {{D::West, D::East}, D::North, false},
        // Not one axis: East is neither North nor its opposite, whichever way the tile faces.
        {{D::North, D::East}, D::North, false},
        {{D::North, D::East}, D::East, false},
        {{D::North, D::East}, D::South, false},
        {{D::North, D::East}, D::West, false},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        // CheckCorectness returns true for a tile that is out of place, so the expectation is
        // negated.
        EXPECT_EQ(MinigameBuildPath::CheckCorectness(Tile(cases[i].correct, cases[i].current)), !cases[i].inPlace)
            << "case " << i;
    }
}

// Angles round to the nearest quarter turn, so float noise never reads a tile as North: 89.99 is West.
TEST(BuildPathElementTest, AnAngleReadsAsTheDirectionOfTheNearestQuarterTurn) {
    // The switch lies between 44 and 46 degrees, whole turns drop out (450 - 360 = 90, West),
    // negative angles wrap (-90 is 270, East), and NaN falls back to North.
    const std::vector<std::pair<float, D>> cases = {
        {0, D::North},      {90, D::West},     {180, D::South},   {-90, D::East},    {270, D::East},
        {-270, D::West},    {-180, D::South},  {89.99f, D::West}, {90.4f, D::West},  {179.99f, D::South},
        {269.99f, D::East}, {-0.01f, D::North}, {359.99f, D::North}, {44, D::North}, {46, D::West},
        {450, D::West},     {std::numeric_limits<float>::quiet_NaN(), D::North},
    };
    for (const auto& [angle, expected] : cases) EXPECT_EQ(BuildPathElement::GetDirection(angle), expected) << angle;
}

TEST(BuildPathElementTest, AnglesOppositesAndPictureIndicesFollowTheTables) {
    // Matches no enumerator; both lookups then answer as for North, angle 0 and opposite South.
    const D outside = static_cast<D>(7);
    const std::vector<std::tuple<D, float, D>> directions = {{D::West, 90, D::East},    {D::East, -90, D::West},
                                                             {D::South, 180, D::North}, {D::North, 0, D::South},
                                                             {outside, 0, D::South}};
    // GetAngle gives East as -90, while a transform reads the same turn back as 270, the value the
    // board tests compare with.
    for (const auto& [direction, angle, opposite] : directions) {
        EXPECT_EQ(BuildPathElement::GetAngle(direction), angle);
        EXPECT_EQ(BuildPathElement::GetElementOppositeDirection(direction), opposite);
    }
    const std::vector<std::pair<SpriteName, int>> pictures = {{SpriteName::Plain, 1},    {SpriteName::DeadEnd, 4},
                                                              {SpriteName::ThreeWay, 2}, {SpriteName::Turning, 3},
                                                              {SpriteName::Empty, 0}};
    for (const auto& [piece, index] : pictures) EXPECT_EQ(BuildPathElement::GetSpriteIndex(piece), index);
}

class BuildPathTest : public testing::Test, public MinigameScene {
protected:
    BuildPathTest() { path.SetRandom(&random); }

    // A tile below the minigame with its button and a label below it (the reference lasts until the next).
    BuildPathElement& AddTile(std::vector<D> correct) {
        const std::string name = "Tile" + std::to_string(path.elements.size());
        engine::GameObject& object = engine::GameObject::create(name, &path.gameObject());
        object.addComponent<Root::ROOT_ClickCallback>();
        object.addComponent<Root::MinigameElementButton>();
        engine::GameObject::create("Label", &object).addComponent<engine::Text>();
        BuildPathElement tile;
        tile.SetTransform(&object.transform());
        tile.CorrectDirections = std::move(correct);
        path.elements.push_back(std::move(tile));
        return path.elements.back();
    }
    void StartPath() { Start(path, &AddReward<Root::ROOT_CoinReward>(60, 40, 20, 10)); }
    static void Tap(const BuildPathElement& tile) { Tap(tile.Tr->gameObject()); }
    static void Tap(engine::GameObject& object) {
        auto* click = object.getComponent<Root::ROOT_ClickCallback>();
        click->Click(Root::ActionButtonEventType::ButtonDown, {});
        click->Click(Root::ActionButtonEventType::ButtonUp, {});
    }
    // Routines run in the tick first, then the minigame's own update, which stops once the run has
    // finished while the loop goes on.
    void Step(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) {
            loop.tick(FrameSeconds);
            if (!path.finished) path.OnUpdate(static_cast<float>(FrameSeconds));
        }
    }
    static float ZAngle(const BuildPathElement& tile) { return tile.Tr->localEulerAngles().z; }
    std::vector<D> Facings() const {
        std::vector<D> facings;
        for (const BuildPathElement& tile : path.elements) facings.push_back(tile.currentDirection);
        return facings;
    }
    // Taps the tile until it faces the direction (at most three taps).
    static void TurnTo(const BuildPathElement& tile, D direction) {
        // Taps turn one way only, so the farthest facing is three turns off: East to North passes
        // South and West. One tap too many would turn the tile out of place again.
        for (int tap = 0; tap < 3 && tile.currentDirection != direction; ++tap) Tap(tile);
    }

    engine::Random random{45};
    MinigameBuildPath& path = AddMinigame<MinigameBuildPath>("BuildPath");
};

TEST_F(BuildPathTest, ATapTurnsATileAQuarterTurnClockwiseAtWholeAngles) {
    AddTile({D::North, D::South});
    AddTile({D::North, D::East});  // keeps the board unsolved
    StartPath();
    BuildPathElement& tile = path.elements[0];
    tile.SetStableRotation(D::North);
    const std::vector<std::pair<D, float>> turns = {{D::East, 270}, {D::South, 180}, {D::West, 90}, {D::North, 0}};
    for (const auto& [direction, angle] : turns) {
        Tap(tile);
        EXPECT_EQ(tile.currentDirection, direction);
        EXPECT_NEAR(ZAngle(tile), angle, 1e-3f) << "a whole quarter turn";
    }
    // A tile the scene left a hair off West turns on to North, not to a truncated reading.
    tile.Tr->setLocalEulerAngles({0, 0, 89.99f});
    // currentDirection is still North here, from which a tap would give East. The expected North
    // shows that the tap starts from the transform's angle, 89.99 read as West.
    Tap(tile);
    EXPECT_EQ(tile.currentDirection, D::North);
    EXPECT_NEAR(ZAngle(tile), 0, 1e-3f);
}

TEST_F(BuildPathTest, EveryStartHidesTheLabelsAndShowsTheRestartPadAndTheLabelStaysUpright) {
    BuildPathElement& tile = AddTile({D::West});
    StartPath();
    engine::Text* label = tile.Label();
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->gameObject().activeSelf());
    EXPECT_TRUE(popup->RestartButton->gameObject().activeSelf());
    tile.SetStableRotation(D::East);
    // The label is a child of a tile turned by -90 degrees, so it stays at world angle 0 only by
    // being turned back as much.
    EXPECT_NEAR(label->transform().eulerAngles().z, 0, 1e-3f);
    // A value outside the four turns the tile to 0 and keeps its direction.
    tile.SetStableRotation(static_cast<D>(9));
    EXPECT_EQ(tile.currentDirection, D::East);
    EXPECT_NEAR(ZAngle(tile), 0, 1e-3f);
}

TEST_F(BuildPathTest, TheTapThatPutsTheLastTileInPlaceWinsWithTheStarsAfterTheFinishDelay) {
    for (int i = 0; i < 3; ++i) AddTile({D::North});
    path.availableAngles = {D::East};  // nothing starts in place
    int successes = 0;
    path.onSuccess.addListener([&] { ++successes; });
    StartPath();
    TurnTo(path.elements[0], D::North);
    TurnTo(path.elements[1], D::North);
    EXPECT_FALSE(path.MinigameComplete());
    TurnTo(path.elements[2], D::North);
    EXPECT_TRUE(path.MinigameComplete());
    EXPECT_FALSE(path.AllowRotation());
    // No frame has run since the winning tap, so both calls came within it; a listener has to bear
    // being called twice for one win.
    EXPECT_EQ(successes, 2) << "once by the win, once by the finish with delay";
    Tap(path.elements[0]);
    EXPECT_EQ(path.elements[0].currentDirection, D::North) << "a solved board takes no taps";
    // Whole frames of the delay plus two spare: a delay of 1 s would give 20 + 2 = 22 frames.
    Step(static_cast<int>(path.finishDelay / FrameSeconds) + 2);
    ASSERT_TRUE(path.finished);
    EXPECT_FALSE(path.Interrupted());
    EXPECT_TRUE(path.MinigameSuccess());
    EXPECT_EQ(path.StarsReached(), 3u);
}

TEST_F(BuildPathTest, ABoardThatStartsSolvedIsWonOnlyByTheNextTap) {
    AddTile({D::North});
    AddTile({D::South, D::North});
    path.availableAngles = {D::North};
    engine::GameObject& other = engine::GameObject::create("Other", &path.gameObject());
    other.addComponent<Root::ROOT_ClickCallback>();
    other.addComponent<Root::MinigameElementButton>();
    StartPath();
    // Asking whether the board is solved does not complete it, and neither do the ten frames
    // below, half a second.
    ASSERT_TRUE(path.CheckIfWin());
    Step(10);
    EXPECT_FALSE(path.MinigameComplete());
    Tap(other);  // a button of no tile turns nothing, but the win test runs
    EXPECT_EQ(Facings(), (std::vector<D>{D::North, D::North}));
    EXPECT_TRUE(path.MinigameComplete());
}

TEST_F(BuildPathTest, AtMostFiveTilesInTheComponentsLifeKeepAFirstDrawInPlace) {
    for (int i = 0; i < 4; ++i) AddTile({D::North});
    path.availableAngles = {D::North};
    StartPath();
    // All four first draws are in place and counted. A new start does not reset the count, so with
    // the limit of 5 just one tile of the next run can still keep its first draw.
    EXPECT_EQ(path.availableCorrectAngles, 4);
    path.OnCloseMiniGameByX();
    StartPath();
    // The fifth is counted; the others draw again, and the only direction of the pool is in place again.
    EXPECT_EQ(path.availableCorrectAngles, 5);
    EXPECT_EQ(Facings(), (std::vector<D>(4, D::North)));
}

TEST_F(BuildPathTest, ARestartAfterTapsShowsTheStartingPictureOfThatRun) {
    for (int i = 0; i < 4; ++i) AddTile({D::West});
    path.availableAngles = {D::East, D::South, D::North};
    int restarts = 0;
    path.onRestart.addListener([&] { ++restarts; });
    StartPath();
    const std::vector<D> start = Facings();
    std::vector<float> angles;
    for (const BuildPathElement& tile : path.elements) angles.push_back(ZAngle(tile));
    // One turn for tile 0 and two for tile 2 leave both away from their start, as only four turns
    // come full circle. Tiles 1 and 3 cannot start at West, which is not in the pool, so the board
    // stays unsolved and the restart is still allowed.
    Tap(path.elements[0]);
    Tap(path.elements[2]);
    Tap(path.elements[2]);
    ASSERT_NE(Facings(), start);
    popup->RestartButton->onClick.invoke();
    EXPECT_EQ(Facings(), start);
    for (size_t i = 0; i < angles.size(); ++i) EXPECT_NEAR(ZAngle(path.elements[i]), angles[i], 1e-3f) << i;
    EXPECT_EQ(restarts, 1);
}

TEST_F(BuildPathTest, ASolvedBoardIgnoresTheRestart) {
    AddTile({D::North});
    path.availableAngles = {D::East};
    int restarts = 0;
    path.onRestart.addListener([&] { ++restarts; });
    StartPath();
    TurnTo(path.elements[0], D::North);
    ASSERT_TRUE(path.MinigameComplete());
    popup->RestartButton->onClick.invoke();
    EXPECT_EQ(path.elements[0].currentDirection, D::North);
    EXPECT_EQ(restarts, 0);
}

TEST_F(BuildPathTest, ATileThatIsNotOneAxisNeverWinsByTapsButAutoplayEndsTheBoard) {
    AddTile({D::North, D::East});
    AddTile({D::West});
    path.availableAngles = {D::South};
    StartPath();
    TurnTo(path.elements[1], D::West);
    // Eight taps from South pass each facing twice. The other tile is already in place, so this
    // one alone holds back the win.
    for (int tap = 0; tap < 8; ++tap) {
        Tap(path.elements[0]);
        EXPECT_FALSE(path.MinigameComplete()) << tap;
    }
    path.startRoutine(path.AutoPlayToFinish());
    Step(static_cast<int>(path.finishDelay / FrameSeconds) + 10);
    ASSERT_TRUE(path.finished);
    // The tile ends at North, where it still counts as out of place, so the success comes from
    // autoplay ending the board and not from the win test.
    EXPECT_TRUE(path.MinigameSuccess());
    EXPECT_EQ(path.elements[0].currentDirection, D::North) << "its first correct direction";
}

TEST_F(BuildPathTest, AutoplayTurnsEachTileOutOfPlaceToItsFirstDirectionOneEveryFifthOfASecond) {
    AddTile({D::West, D::East});
    AddTile({D::North});
    AddTile({});
    // Each tile starts at South: the first two are out of place, the third has no correct
    // direction and is in place at any facing, so autoplay passes over it.
    path.availableAngles = {D::South};
    StartPath();
    path.startRoutine(path.AutoPlayToFinish());
    // startRoutine runs the routine up to its first wait, so the first tile has turned before any
    // frame.
    EXPECT_EQ(Facings(), (std::vector<D>{D::West, D::South, D::South})) << "the first at once";
    Tap(path.elements[1]);
    EXPECT_EQ(path.elements[1].currentDirection, D::South) << "autoplay takes no taps";
    Step(4);  // 0.2 s
    EXPECT_EQ(Facings(), (std::vector<D>{D::West, D::North, D::South}));
    EXPECT_FALSE(path.finished);
    Step(static_cast<int>(path.finishDelay / FrameSeconds) + 8);
    EXPECT_TRUE(path.finished);
    EXPECT_TRUE(path.MinigameSuccess());
}

TEST_F(BuildPathTest, ASecondRunAfterAWonOnePlaysAgain) {
    AddTile({D::North});
    path.availableAngles = {D::East};
    // Each run ends with the tile at North and the board complete; the next start has to clear
    // that and draw East again, or taps would be refused.
    for (int run = 0; run < 2; ++run) {
        StartPath();
        EXPECT_TRUE(path.AllowRotation()) << run;
        TurnTo(path.elements[0], D::North);
        EXPECT_TRUE(path.MinigameComplete()) << run;
        Step(static_cast<int>(path.finishDelay / FrameSeconds) + 2);
        EXPECT_TRUE(path.finished) << run;
    }
}

TEST_F(BuildPathTest, ARotateEncreaserKeepsItsZAngleWhenCreated) {
    engine::GameObject& object = engine::GameObject::create("Tile");
    // The angle is set before the component is added because awake reads it at that moment; -90
    // comes back as 270.
    object.transform().setEulerAngles({0, 0, -90});
    const RotateEncreaser& rotate = *object.addComponent<RotateEncreaser>();
    EXPECT_NEAR(rotate.RotationTolerance, 270, 1e-3f);
}

}  // namespace
}  // namespace Minigames
