#include <gtest/gtest.h>


#include "app/tests/minigame_run_support.h"
#include "app/tests/screen_checks.h"
#include "engine/render/tests/picture.h"

namespace {

class TraceRun : public app::test::MinigameRun {};

// The workshop level 4_19 plays the trace minigame (its object "Trace") as its gameplay; the autoplay finishes
// it after one frame as not interrupted, which wins it with all three stars and completes the level.
TEST_F(TraceRun, TheWorkshopLevelPlaysTheTraceMinigameToAWinByAutoplay) {
    const app::test::LevelRun run = playByAutoplay("4_19");

    app::test::expectMinigameLevelWon(run, "4_19", "Trace");
    EXPECT_EQ(run.output.find("there is no painter"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("PolygonCollider2D"), std::string::npos) << "the stroke's outline builds cleanly";
}

// The shipped input drags the brush from the stroke's start along the S to its end in the in-memory window:
// halfway the stroke is painted red behind the brush and still grey ahead of it, at the end red throughout,
// and the win comes within the third star's time.
TEST_F(TraceRun, TheShippedInputPaintsTheStrokeByADragAndWinsTheLevel) {
    app::Options options = onTheDemo();
    options.headless = false;
    options.debugLevel = "4_19";
    options.inputScript = GAME_SOURCE_DIR "/assets/input/trace_level.json";
    const engine::test::TempFile halfway("_trace_halfway.png");
    const engine::test::TempFile painted("_trace_painted.png");
    options.frameShots = {{700, halfway.path().string()}, {900, painted.path().string()}};
    const app::test::LevelRun run = playWith(options, "4_19");

    app::test::expectMinigameLevelWon(run, "4_19", "Trace");
    // Screen points (y up) on the stroke: near its start, past the middle, near its end; and blank paper.
    const engine::test::Rgb filled{217, 46, 61};
    const engine::test::Rgb empty{158, 148, 133};
    const engine::test::Rgb paper{245, 240, 226};
    app::test::expectPixels(halfway, {{{700, 372}, filled}, {{1250, 608}, empty}, {{960, 800}, paper}});
    app::test::expectPixels(painted, {{{700, 372}, filled}, {{1000, 520}, filled}, {{1150, 593}, filled}, {{1305, 609}, filled}});
}

}  // namespace
