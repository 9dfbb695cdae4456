#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <unistd.h>

#include "app/game.h"
#include "app/tests/run_support.h"
#include "engine/base/app.h"
#include "engine/render/tests/picture.h"
#include "engine/storage/paths.h"
#include "engine/storage/prefs.h"
#include "game/core/debug/CsvEventLog.h"
#include "game/core/managers/Managers.h"
#include "game/core/util/CONSTANTS.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/main/ROOT_MainManager.h"

namespace {

using engine::test::Picture;
using engine::test::Rgb;

// The intro drawn in memory, frame by frame as the player would see it.
class BubblePicture : public app::test::FreshRun {
protected:
    void SetUp() override {
        FreshRun::SetUp();
        options = onTheDemo();
        options.headless = true;
        options.dt = 1.0 / 60;
    }

    app::Options options;
    std::ostringstream out;
};

bool isWhite(Rgb c) { return c.r == 255 && c.g == 255 && c.b == 255; }
// The bubble's ink, antialiased against whatever lies behind it.
bool isInk(Rgb c) { return std::abs(c.r - 51) < 30 && std::abs(c.g - 51) < 30 && std::abs(c.b - 71) < 30; }

// The balloon's white inside: the rows holding a long white run, and that run's ends.
struct Inside {
    int left = 0;
    int right = -1;
    int bottom = 0;
    int top = -1;
};

Inside balloonInside(const Picture& picture) {
    Inside inside;
    for (int y = 0; y < picture.height(); ++y) {
        int runStart = 0;
        for (int x = 0; x <= picture.width(); ++x) {
            if (x < picture.width() && isWhite(picture.at(x, y))) continue;
            if (x - runStart >= 250) {
                if (inside.right < inside.left) inside.bottom = y;
                inside.left = runStart;
                inside.right = x - 1;
                inside.top = y;
            }
            runStart = x + 1;
        }
    }
    return inside;
}

// The waiter's first line wraps inside his balloon: the text is there, and none of it runs out past the
// balloon's sides onto the scene.
TEST_F(BubblePicture, TheWaitersLineInTheIntroLiesInsideItsBalloon) {
    options.debugLevel = "Intro";
    options.frames = 900;
    const engine::test::TempFile shot(".png");
    options.frameShots = {{900, shot.path().string()}};
    ASSERT_EQ(app::runGame(options, out, out), 0) << out.str();

    const Picture picture(shot.path());
    ASSERT_TRUE(picture.ok());
    const Inside inside = balloonInside(picture);
    ASSERT_GT(inside.right - inside.left, 250) << "no balloon";
    ASSERT_GT(inside.top - inside.bottom, 40) << "a balloon of two lines";
    int inkInside = 0;
    int inkOutside = 0;
    // The balloon's frame is a band about 21 pixels wide on each side; beyond it lies the scene.
    constexpr int kFrame = 24;
    for (int y = inside.bottom; y <= inside.top; ++y) {
        for (int x = inside.left - 200; x <= inside.right + 200; ++x) {
            if (!isInk(picture.at(x, y))) continue;
            if (x >= inside.left && x <= inside.right) ++inkInside;
            if (x < inside.left - kFrame || x > inside.right + kFrame) ++inkOutside;
        }
    }
    EXPECT_GT(inkInside, 500) << "the text is drawn";
    EXPECT_EQ(inkOutside, 0) << "text beside the balloon, rows " << inside.bottom << ".." << inside.top;
}

}  // namespace
