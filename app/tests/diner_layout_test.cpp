#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/game.h"
#include "app/tests/run_support.h"
#include "engine/render/tests/picture.h"

namespace {

using Span = std::pair<int, int>;  // first and last column

// The screen's columns, left to right, split into runs where the guests' blue jacket shows; bodies drawn on
// one spot make one run, bodies side by side one wide run.
std::vector<Span> jacketRuns(const engine::test::Picture& picture) {
    constexpr engine::test::Rgb jacket{70, 130, 200};
    std::vector<Span> runs;
    for (int x = 0; x < picture.width(); ++x) {
        int shown = 0;
        for (int y = 0; y < picture.height(); ++y) shown += picture.at(x, y) == jacket ? 1 : 0;
        // A few pixels are an order card's or a name plate's edge, not a body.
        if (shown < 20) continue;
        if (!runs.empty() && runs.back().second == x - 1) {
            runs.back().second = x;
        } else {
            runs.push_back({x, x});
        }
    }
    return runs;
}

class DinerLayout : public app::test::FreshRun {
protected:
    // The diner's first level played by the autoplay in the window, every sixth frame from first to last shot.
    std::deque<engine::test::TempFile> firstLevelShots(const std::string& name, int first, int last) const {
        app::Options options = onTheDemo();
        options.window = true;
        options.autoplay = true;
        options.debugLevel = "1_1";
        options.dt = 1.0 / 60;
        options.frames = last;
        std::deque<engine::test::TempFile> shots;
        for (int frame = first; frame <= last; frame += 6) {
            shots.emplace_back(name + std::to_string(frame) + ".png");
            options.frameShots.push_back({frame, shots.back().path().string()});
        }
        std::ostringstream out;
        EXPECT_EQ(app::runGame(options, out, out), 0) << out.str();
        return shots;
    }
};

// The diner's first level in the in-memory window with nobody serving, once the guests of its two tables have
// sat down: each guest on its own table's stool and the intro's story guest at its booth between them, three
// bodies apart, each one body wide, the table guests where their stools are drawn. (A guest sent to the
// story guest's spot was drawn on it: one body with two heads.)
TEST_F(DinerLayout, TwoGuestsAtTheDinersTwoTablesStandApart) {
    app::Options options = onTheDemo();
    std::ostringstream out;
    app::test::prepareDinerTutorialsSeen(options, out);
    ASSERT_FALSE(HasFatalFailure());
    options.window = true;
    options.debugLevel = "1_1";
    options.dt = 1.0 / 60;
    options.frames = 1800;
    const engine::test::TempFile shot("_guests.png");
    options.frameShots = {{1800, shot.path().string()}};
    ASSERT_EQ(app::runGame(options, out, out), 0) << out.str();

    const engine::test::Picture picture(shot.path());
    ASSERT_TRUE(picture.ok()) << shot.path();
    const std::vector<Span> bodies = jacketRuns(picture);
    ASSERT_EQ(bodies.size(), 3u) << "the two table guests and the story guest";
    const auto width = [](const Span& body) { return body.second - body.first + 1; };
    const auto centre = [](const Span& body) { return (body.first + body.second) / 2; };
    int narrowest = picture.width();
    for (const Span& body : bodies) narrowest = std::min(narrowest, width(body));
    for (size_t i = 0; i < bodies.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_LT(width(bodies[i]), narrowest * 3 / 2) << "one body, not two side by side";
        if (i > 0) {
            EXPECT_GE(centre(bodies[i]) - centre(bodies[i - 1]), narrowest) << "a body's width apart";
        }
    }
    // The first and the second table's stools, drawn in the background.
    EXPECT_NEAR(centre(bodies[0]), 400, 15);
    EXPECT_NEAR(centre(bodies[2]), 805, 15);
}


// The diner's first level played by the autoplay: while the waiter takes bread from its basket, the bread's
// picture flies in an arch over the counter to the tray on the left; some frame of the flight shows it in
// the sky between the basket and the tray. (Items landed in the tray without a picture on their way.)
TEST_F(DinerLayout, BreadFromTheBasketIsDrawnOnItsWayToTheTray) {
    // The loading waits for files read on a worker, so the first bread leaves at a frame that varies (seen
    // from about 1450 to 1690); a flight lasts about 28 frames.
    const std::deque<engine::test::TempFile> shots = firstLevelShots("_flight", 1200, 2400);

    // The bread's crust, high over the counter (y up): clear of the tray (x < 160), the basket and the
    // breads by the chef (x > 1440), the order bubbles (below y 560) and the sign (above y 800).
    constexpr engine::test::Rgb crust{215, 160, 85};
    int framesWithBread = 0;
    for (const engine::test::TempFile& shot : shots) {
        const engine::test::Picture picture(shot.path());
        ASSERT_TRUE(picture.ok()) << shot.path();
        int crustPixels = 0;
        for (int y = 580; y < 800; ++y) {
            for (int x = 200; x < 1400; ++x) crustPixels += picture.at(x, y) == crust ? 1 : 0;
        }
        framesWithBread += crustPixels > 200 ? 1 : 0;
    }
    EXPECT_GE(framesWithBread, 1) << "no frame shows the bread in flight";
}

// The diner's first level by the autoplay: when the first guest pays, a gold coin flies from the guest to
// the score bar, and the first star (silver on the first level's difficulty) flies from the middle of the
// screen up to its place on the bar; some frames show each in the sky. (Score landed without a picture.)
TEST_F(DinerLayout, TheFirstPaymentsCoinAndStarAreDrawnOnTheirWayToTheScoreBar) {
    // The first payment comes at a frame that varies with the loading (seen near 2160); a coin and a star
    // fly for a second each.
    const std::deque<engine::test::TempFile> shots = firstLevelShots("_score", 1900, 3100);

    // The coin's face; the star's fill anywhere but on the bar's row of stars (y up 720..800).
    constexpr engine::test::Rgb coin{250, 205, 60};
    constexpr engine::test::Rgb silver{225, 230, 240};
    int framesWithCoin = 0;
    int framesWithStar = 0;
    for (const engine::test::TempFile& shot : shots) {
        const engine::test::Picture picture(shot.path());
        ASSERT_TRUE(picture.ok()) << shot.path();
        int coinPixels = 0;
        int starPixels = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const engine::test::Rgb pixel = picture.at(x, y);
                coinPixels += pixel == coin ? 1 : 0;
                starPixels += pixel == silver && (y < 720 || y >= 800) ? 1 : 0;
            }
        }
        framesWithCoin += coinPixels > 50 ? 1 : 0;
        framesWithStar += starPixels > 50 ? 1 : 0;
    }
    EXPECT_GE(framesWithCoin, 1) << "no frame shows the coin in flight";
    EXPECT_GE(framesWithStar, 1) << "no frame shows the star in flight";
}

}  // namespace
