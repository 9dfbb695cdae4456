#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <unistd.h>

#include "app/game.h"
#include "app/tests/run_support.h"
#include "engine/base/app.h"
#include "engine/base/log.h"
#include "engine/media/screen.h"
#include "engine/render/tests/picture.h"
#include "engine/storage/paths.h"
#include "engine/storage/prefs.h"
#include "game/core/debug/CsvEventLog.h"
#include "game/core/managers/Managers.h"
#include "game/core/util/CONSTANTS.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/main/ROOT_MainManager.h"

namespace {

// The diner's first level in the in-memory window with nobody serving: every guest leaves unserved, the
// score stays 0, and only the first star (its goal 0 points on every difficulty) is reached.
class SummaryPictures : public app::test::FreshRun {
protected:
    // Nobody plays; the summary is open and settled by the last frame.
    app::Options idleRun(const std::string& shot) const {
        app::Options options = onTheDemo();
        options.window = true;
        options.debugLevel = "1_1";
        options.dt = 0.1;
        options.frames = 1200;
        options.frameShots = {{1200, shot}};
        return options;
    }

};

// The rest of the log line that starts with the prefix; none without one.
std::optional<std::string> logged(const engine::LogCapture& log, const std::string& prefix) {
    for (const engine::LogCapture::Line& line : log.lines()) {
        const size_t at = line.text.find(prefix);
        if (at != std::string::npos) return line.text.substr(at + prefix.size());
    }
    return std::nullopt;
}

// The star pictures of the summary, y up: the first star, earned, shows the easy difficulty's silver star;
// the other two show the dark empty slot, not a second earned-looking picture. The goals under the stars
// are the thresholds the level set for its score bar at its start.
TEST_F(SummaryPictures, ALevelWithOneStarShowsOneEarnedAndTwoEmptyStarsAndTheGoalsTheLevelUsed) {
    const engine::test::TempFile shot(".png");
    const engine::LogCapture log;
    std::ostringstream out;
    ASSERT_EQ(app::runGame(idleRun(shot.path().string()), out, out), 0) << out.str();

    std::optional<std::string> used = logged(log, "Star tresholds: S1: ");
    const std::optional<std::string> shown = logged(log, "Summary star goals: ");
    ASSERT_TRUE(used && shown) << out.str();
    for (const char* name : {"S2: ", "S3: "}) used->erase(used->find(name), 4);
    EXPECT_EQ(*shown, *used);
    EXPECT_EQ(*shown, "0 | 110 | 140") << "the sheet's easy goals";

    const engine::test::Picture picture(shot.path());
    ASSERT_TRUE(picture.ok());
    const engine::test::Rgb earned{235, 240, 250};
    const engine::test::Rgb empty{150, 105, 25};
    const engine::Vector2 centres[] = {{780, 708}, {960, 738}, {1140, 708}};
    for (int star = 0; star < 3; ++star) {
        const engine::test::Rgb seen = picture.at(centres[star]);
        EXPECT_TRUE(engine::test::near(seen, star == 0 ? earned : empty)) << "star " << star + 1 << ": " << seen;
    }
    // Beside a star's points the panel shows through: a star picture, not a square.
    EXPECT_TRUE(engine::test::near(picture.at(centres[0] + engine::Vector2{-55, 50}), {217, 166, 38}))
        << picture.at(centres[0] + engine::Vector2{-55, 50});
}

}  // namespace
