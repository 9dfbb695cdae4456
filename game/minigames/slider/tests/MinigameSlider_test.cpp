#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/media/camera.h"
#include "engine/media/renderer_visibility.h"
#include "engine/media/screen.h"
#include "engine/media/sprite_renderer.h"
#include "game/minigames/slider/tests/SliderTestSupport.h"

namespace Minigames {
namespace {

using testing_support::Cell;
using testing_support::SliderScene;

void Press(MinigameSlider& minigame, SliderDirection direction) {
    switch (direction) {
        case SliderDirection::Up: minigame.OnUpMiniGame(); break;
        case SliderDirection::Down: minigame.OnDownMiniGame(); break;
        case SliderDirection::Left: minigame.OnLeftMiniGame(); break;
        case SliderDirection::Right: minigame.OnRightMiniGame(); break;
    }
}

std::string Text(engine::Vector3 v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}

float FacingOf(const SliderScene& board) { return board.minigame->slider->transform().eulerAngles().z; }

// On a 5 x 5 board walled all round, from the middle, each pad slides the piece to the cell before the wall,
// turned that way, with one bump and one move each.
TEST(MinigameSlider, APadSlidesThePieceToTheCellBeforeTheWall) {
    const struct {
        SliderDirection direction;
        Cell stop;
        float facing;
    } cases[] = {
        {SliderDirection::Up, {2, 3}, 90},
        {SliderDirection::Down, {2, 1}, 270},
        {SliderDirection::Left, {1, 2}, 180},
        {SliderDirection::Right, {3, 2}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        SliderScene board;
        board.minigame->PlayerSpawnPositionIndex = SliderScene::Index({2, 2});
        board.minigame->TargetPositionIndex = SliderScene::Index({1, 1});
        int bumps = 0;
        int moves = 0;
        board.minigame->onSliderBump.addListener([&](engine::GameObject*) { ++bumps; });
        board.minigame->onSliderMove.addListener([&](engine::GameObject*) { ++moves; });
        board.Start();

        Press(*board.minigame, c.direction);
        ASSERT_TRUE(board.UntilStill());
        EXPECT_TRUE(board.PieceOn(c.stop)) << Text(board.PiecePosition());
        EXPECT_NEAR(FacingOf(board), c.facing, 1e-3);
        EXPECT_EQ(bumps, 1);
        EXPECT_EQ(moves, 1);
        EXPECT_FLOAT_EQ(board.PiecePosition().z, -1) << "one below the start cell";
    }
}

// A wall right beside the piece: the press moves nothing and raises no move, and a press while the piece
// still slides is ignored.
TEST(MinigameSlider, APressAgainstAnAdjacentWallOrWhileSlidingMovesNothing) {
    SliderScene board;
    int moves = 0;
    board.minigame->onSliderMove.addListener([&](engine::GameObject*) { ++moves; });
    board.Start();

    board.minigame->OnLeftMiniGame();
    EXPECT_FALSE(board.Piece().Moving);
    EXPECT_TRUE(board.PieceOn({1, 1}));
    EXPECT_EQ(moves, 0);

    board.minigame->OnUpMiniGame();
    board.Frames(1);
    board.minigame->OnRightMiniGame();  // still sliding up
    ASSERT_TRUE(board.UntilStill());
    EXPECT_TRUE(board.PieceOn({1, 3}));
    EXPECT_EQ(moves, 1);
}

// A target several cells away that the ray meets first: the piece ends on it and the run is won after
// the finish delay.
TEST(MinigameSlider, ASlideOntoTheTargetWinsOnArrival) {
    SliderScene board;
    board.minigame->PlayerSpawnPositionIndex = SliderScene::Index({1, 3});
    board.minigame->SetFinishDelay(0.1f);
    int bumps = 0;
    board.minigame->onSliderBump.addListener([&](engine::GameObject*) { ++bumps; });
    board.Start();

    board.minigame->OnRightMiniGame();
    ASSERT_TRUE(board.UntilWon());
    EXPECT_TRUE(board.PieceOn({3, 3}));
    EXPECT_EQ(bumps, 0) << "the target is no bump";
    EXPECT_FALSE(board.minigame->finished) << "not before the finish delay";
    board.Frames(5);
    EXPECT_TRUE(board.minigame->finished);
    EXPECT_FALSE(board.minigame->Interrupted());
}

// The autoplay glides the piece straight to the target, through the cells in between, and wins; it blocks
// the pads and the restart meanwhile.
TEST(MinigameSlider, TheAutoplayGlidesToTheTargetAndWins) {
    SliderScene board;
    board.minigame->SetFinishDelay(0.1f);
    board.Start();

    board.minigame->startRoutine(board.minigame->AutoPlayToFinish());
    EXPECT_TRUE(board.minigame->blockInput);
    board.minigame->OnRightMiniGame();
    EXPECT_TRUE(SameXY(board.minigame->destination, SliderScene::Position({3, 3}))) << "the pad is ignored";
    board.minigame->startRoutine(board.minigame->OnMinigameRestart());
    EXPECT_TRUE(board.Piece().Moving) << "no restart during the autoplay";
    ASSERT_TRUE(board.UntilWon());
    EXPECT_TRUE(board.PieceOn({3, 3}));
    board.Frames(5);
    EXPECT_TRUE(board.minigame->finished);
}

// A slide through a gap in the wall loses the piece; it comes back to the start once gone: out of every
// camera's view when one looks, else after lostDistanceLimit units, so that a headless run ends too.
TEST(MinigameSlider, ALostPieceRestartsOnceOutOfViewOrFarEnough) {
    for (const bool withCamera : {true, false}) {
        SCOPED_TRACE(withCamera ? "a camera watches" : "headless");
        engine::Screen::reset();
        SliderScene board({{4, 1}});
        engine::RendererVisibility visibility;
        engine::Camera* camera = nullptr;
        if (withCamera) {
            static_cast<engine::Loop&>(board.loop).addSystem(visibility);
            engine::GameObject& eye = engine::GameObject::create("Camera");
            eye.transform().setPosition({2, 2, -10});
            camera = eye.addComponent<engine::Camera>();
            camera->orthographicSize = 3;
            camera->targetWidth = 600;
            camera->targetHeight = 600;
            board.minigame->slider->addComponent<engine::SpriteRenderer>()->size = {0.8f, 0.8f};
        }
        int restarts = 0;
        board.minigame->onRestart.addListener([&] { ++restarts; });
        board.Start();
        board.Frames(1);

        board.minigame->OnRightMiniGame();
        EXPECT_TRUE(board.Piece().Lost);
        float furthest = 0;
        for (int i = 0; i < 400 && restarts == 0; ++i) {
            board.Frames(1);
            if (restarts == 0) furthest = std::max(furthest, board.PiecePosition().x);
        }
        EXPECT_EQ(restarts, 1);
        EXPECT_TRUE(board.PieceOn({1, 1}));
        EXPECT_FALSE(board.Piece().Lost);
        EXPECT_FALSE(board.Piece().Moving);
        if (withCamera) {
            EXPECT_LT(furthest, 6.5f) << "restarted as it left the view, long before the distance cap";
            static_cast<engine::Loop&>(board.loop).removeSystem(visibility);
        } else {
            EXPECT_NEAR(furthest, 1 + board.Piece().lostDistanceLimit, 1.0f);
        }
        engine::Screen::reset();
    }
}

// A crushable obstacle stops the piece like a wall; bound to CrushActiveObject, each stop against it
// takes a stage from 3 down to 0 and no further, and a restart keeps the stage.
TEST(MinigameSlider, EachStopAgainstACrushableTakesAStage) {
    SliderScene board;
    board.minigame->PlayerSpawnPositionIndex = SliderScene::Index({1, 2});
    board.minigame->CrushableObsticlePositionIndexes = {SliderScene::Index({3, 2})};
    std::vector<engine::GameObject*> crushed;
    board.minigame->onCrushableCrush.addListener([&](engine::GameObject* obstacle) {
        crushed.push_back(obstacle);
        board.minigame->CrushActiveObject();
    });
    board.Start();
    ASSERT_EQ(board.CopiesOf("Crushable"), 1);
    CrushableObject& obstacle = *board.minigame->CrushableObsticles.back()->getComponent<CrushableObject>();
    EXPECT_EQ(obstacle.currentStageOfCrush, 3);

    for (const int stage : {2, 1, 0, 0}) {
        board.minigame->OnRightMiniGame();
        ASSERT_TRUE(board.UntilStill());
        board.Frames(1);
        EXPECT_TRUE(board.PieceOn({2, 2}));
        EXPECT_EQ(obstacle.currentStageOfCrush, stage);
        board.minigame->OnLeftMiniGame();
        ASSERT_TRUE(board.UntilStill());
        board.Frames(1);
    }
    EXPECT_EQ(crushed.size(), 4u) << "every stop raises the event";
    EXPECT_EQ(crushed.front(), &obstacle.gameObject());

    board.minigame->startRoutine(board.minigame->OnMinigameRestart());
    EXPECT_EQ(obstacle.currentStageOfCrush, 0) << "a restart restores no obstacle";
    board.minigame->ResetAllCrushableObjects();
    EXPECT_EQ(obstacle.currentStageOfCrush, 3);
}

// Starting again replaces the target marker and the crushables of the earlier start, which no longer stop
// the piece, and a piece lost when the earlier run ended slides normally.
TEST(MinigameSlider, ASecondStartLeavesNoStaleMarkersOrCrushables) {
    SliderScene board({{1, 0}});
    board.minigame->CrushableObsticlePositionIndexes = {SliderScene::Index({3, 1})};
    board.Start();
    board.minigame->OnDownMiniGame();  // through the gap below
    board.Frames(2);
    ASSERT_TRUE(board.Piece().Lost);
    board.minigame->CrushableObsticlePositionIndexes = {};
    board.Start();
    board.Frames(1);

    EXPECT_EQ(board.CopiesOf("Target"), 1);
    EXPECT_EQ(board.CopiesOf("Crushable"), 0);
    board.minigame->OnRightMiniGame();
    ASSERT_TRUE(board.UntilStill());
    EXPECT_TRUE(board.PieceOn({3, 1})) << "slid to the wall, past where the old crushable stood";
    EXPECT_FALSE(board.Piece().Lost);
}

// Look-ups by position accept a position a hair off a cell and refuse one between cells; the cell before an
// obstacle on the grid's edge, and indexes outside the grid, are none.
TEST(GridBuilder, LookUpsAreTolerantAndAMissIsNone) {
    SliderScene board;
    const GridBuilder& grid = *board.grid;
    const int middle = SliderScene::Index({2, 2});
    const engine::Vector3 at = SliderScene::Position({2, 2});

    const struct {
        const char* what;
        engine::Vector3 position;
        int index;
    } positions[] = {
        {"exactly", at, middle},
        {"a hair off", at + engine::Vector3{1e-4f, -1e-4f, 0}, middle},
        {"another z", at + engine::Vector3{0, 0, -3}, middle},
        {"between cells", at + engine::Vector3{0.5f, 0, 0}, -1},
        {"off the board", {-7, 2, 0}, -1},
    };
    for (const auto& p : positions) EXPECT_EQ(grid.GetElementIndexByPosition(p.position), p.index) << p.what;

    EXPECT_EQ(grid.CellBefore(SliderDirection::Up, middle), middle - 1);
    EXPECT_EQ(grid.CellBefore(SliderDirection::Down, middle), middle + 1);
    EXPECT_EQ(grid.CellBefore(SliderDirection::Left, middle), middle + SliderScene::Rows);
    EXPECT_EQ(grid.CellBefore(SliderDirection::Right, middle), middle - SliderScene::Rows);
    EXPECT_EQ(grid.CellBefore(SliderDirection::Right, SliderScene::Index({0, 2})), -1);
    EXPECT_EQ(grid.CellBefore(SliderDirection::Left, SliderScene::Index({4, 2})), -1);
    EXPECT_FALSE(grid.GetElementPosition(-1));
    EXPECT_FALSE(grid.GetElementPosition(SliderScene::Columns * SliderScene::Rows));
    EXPECT_EQ(grid.GetElementIndexPosition(&board.CellObject({4, 0})), SliderScene::Index({4, 0}));
    EXPECT_EQ(grid.GetElementIndexPosition(&board.minigame->gameObject()), -1);
    EXPECT_EQ(grid.GetObjectsWithColliders().size(), 16u);
}

// An obstacle that stands on no cell stops nothing: the press moves the piece nowhere.
TEST(MinigameSlider, AnObstacleOffTheCellsIsIgnored) {
    SliderScene board;
    board.minigame->CrushableObsticlePositionIndexes = {SliderScene::Index({3, 1})};
    board.Start();
    board.minigame->CrushableObsticles.back()->transform().setPosition({2.5f, 1, 0});

    board.minigame->OnRightMiniGame();
    board.Frames(2);
    EXPECT_FALSE(board.Piece().Moving);
    EXPECT_TRUE(board.PieceOn({1, 1}));
}

// The walls listed as invisible follow enableWalls: solid, they stop the piece; else it passes them.
TEST(MinigameSlider, InvisibleWallsFollowTheSwitch) {
    for (const bool enabled : {true, false}) {
        SCOPED_TRACE(enabled);
        SliderScene board;
        board.minigame->PlayerSpawnPositionIndex = SliderScene::Index({1, 2});
        board.minigame->invisibleWallsIndexes = {SliderScene::Index({3, 2})};
        board.minigame->enableWalls = enabled;
        board.MakeWall({3, 2});
        board.Start();

        board.minigame->OnRightMiniGame();
        ASSERT_TRUE(board.UntilStill());
        EXPECT_TRUE(board.PieceOn(enabled ? Cell{2, 2} : Cell{3, 2})) << Text(board.PiecePosition());
    }
}

// A board without its target template cannot be played: the error is shown and the run ends on the next
// frame as interrupted, so that its level goes on.
TEST(MinigameSlider, ABoardMissingItsPartsEndsAsInterrupted) {
    SliderScene board;
    board.minigame->TargetTemplate = nullptr;
    board.Start();
    EXPECT_FALSE(board.minigame->minigameStarted);
    board.Frames(2);
    EXPECT_TRUE(board.minigame->finished);
    EXPECT_TRUE(board.minigame->Interrupted());
}

}  // namespace
}  // namespace Minigames
