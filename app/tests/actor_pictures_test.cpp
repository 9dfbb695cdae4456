#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include "app/game.h"
#include "app/tests/run_support.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/skeleton_data.h"
#include "engine/base/app.h"
#include "engine/data/json.h"
#include "engine/media/screen.h"
#include "engine/render/tests/picture.h"
#include "engine/storage/files.h"
#include "engine/storage/paths.h"
#include "engine/storage/prefs.h"
#include "game/core/debug/CsvEventLog.h"
#include "game/core/managers/Managers.h"
#include "game/core/util/CONSTANTS.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/main/ROOT_MainManager.h"

namespace {

const std::filesystem::path kAssets = GAME_SOURCE_DIR "/assets";

// The skeleton names an actor template gives its facings.
std::set<std::string> templateSkeletons(const std::filesystem::path& file) {
    std::set<std::string> names;
    const engine::Json scene = engine::parseJson(engine::readText(file).value_or("")).value_or(engine::Json());
    if (!scene.is_object()) return names;
    for (const engine::Json& object : scene["objects"]) {
        for (const engine::Json& component : object["components"]) {
            if (component.value("type", "") != "Root.ROOT_Actor") continue;
            const engine::Json& fields = component["fields"];
            for (auto field = fields.begin(); field != fields.end(); ++field) {
                if (field.key().starts_with("skeleton") || field.key() == "defaultSkeleton") {
                    names.insert(field.value().get<std::string>());
                }
            }
        }
    }
    return names;
}

// Every skeleton of every actor template, in the setup pose of every skin and at the start of every animation,
// shows a picture in each slot that has an attachment, and every picture is a shipped image.
TEST(ActorPictures, EveryFacingAndAnimationOfTheDemoActorsShowsShippedPictures) {
    int skeletons = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kAssets / "resources" / "Actors")) {
        if (entry.path().extension() != ".json") continue;
        for (const std::string& name : templateSkeletons(entry.path())) {
            SCOPED_TRACE(entry.path().filename().string() + " " + name);
            std::string error;
            const auto data = engine::SkeletonData::parse(
                engine::readText(kAssets / "skeletons" / (name + ".json")).value_or(""), name, &error);
            ASSERT_TRUE(data) << error;
            ++skeletons;
            for (const engine::SkeletonData::Skin& skin : data->skins()) {
                engine::Skeleton skeleton(data);
                ASSERT_TRUE(skeleton.setSkin(skin.name));
                int shown = 0;
                for (size_t slot = 0; slot < skeleton.slots().size(); ++slot) {
                    if (skeleton.slots()[slot].attachment.empty()) continue;
                    const engine::SkeletonData::Image* image = skeleton.image(slot);
                    ASSERT_NE(image, nullptr) << skin.name << ": slot " << skeleton.slots()[slot].data->name;
                    EXPECT_TRUE(std::filesystem::is_regular_file(kAssets / "resources" / (image->sprite + ".png")))
                        << image->sprite;
                    ++shown;
                }
                EXPECT_GE(shown, 3) << skin.name << ": a body, a head and limbs at least";
            }
            for (const engine::SkeletonData::Animation& animation : data->animations()) {
                EXPECT_FALSE(animation.bones.empty()) << animation.name << " moves no bone";
            }
        }
    }
    EXPECT_GE(skeletons, 16) << "four characters, four facings each";
}

// The diner's first level in the in-memory window, with the scripted clicks that send the waiter to the
// bread basket.
class ActorPicturesRun : public app::test::FreshRun {
protected:
    app::Options windowRun() const {
        app::Options options = onTheDemo();
        options.window = true;
        options.debugLevel = "1_1";
        options.dt = 1.0 / 60;
        options.inputScript = (kAssets / "input" / "diner_first_level.json").string();
        return options;
    }
};

using Points = std::set<std::pair<int, int>>;

// Where the waiter's dark suit shows on the screen.
Points waiterSuit(const engine::test::Picture& picture) {
    constexpr engine::test::Rgb suit{40, 40, 50};
    Points found;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.at(x, y) == suit) found.insert({x, y});
        }
    }
    return found;
}

// The points moved so that their box's lower-left corner is the origin, and that corner.
std::pair<Points, std::pair<int, int>> placedAtOrigin(const Points& points) {
    int left = points.begin()->first;
    int bottom = points.begin()->second;
    for (const auto& [x, y] : points) {
        left = std::min(left, x);
        bottom = std::min(bottom, y);
    }
    Points moved;
    for (const auto& [x, y] : points) moved.insert({x - left, y - bottom});
    return {moved, {left, bottom}};
}

// Points in one shape and not in the other.
size_t differing(const Points& a, const Points& b) {
    size_t count = 0;
    for (const auto& point : a) count += b.count(point) == 0 ? 1 : 0;
    for (const auto& point : b) count += a.count(point) == 0 ? 1 : 0;
    return count;
}

// While the waiter walks to the bread basket its picture moves its limbs: between frames the shape of its
// suit, taken where it stands, changes, not only its place. (A still picture sliding along keeps its shape.)
TEST_F(ActorPicturesRun, AWalkingActorsPictureChangesBetweenTwoFrames) {
    app::Options options = windowRun();
    // From the click that finishes the first order's tutorial, whose dim would change the suit's colour.
    options.frames = 1504;
    std::vector<std::unique_ptr<engine::test::TempFile>> shots;
    for (long frame = 1404; frame <= 1504; frame += 4) {
        shots.push_back(std::make_unique<engine::test::TempFile>("_" + std::to_string(frame) + ".png"));
        options.frameShots.push_back({frame, shots.back()->path().string()});
    }
    std::ostringstream out;
    ASSERT_EQ(app::runGame(options, out, out), 0) << out.str();

    std::vector<Points> suits;
    for (const auto& shot : shots) {
        const engine::test::Picture picture(shot->path());
        ASSERT_TRUE(picture.ok()) << shot->path();
        suits.push_back(waiterSuit(picture));
    }
    // Whatever of that colour stays put in every frame is scenery, not the waiter.
    Points scenery = suits.front();
    for (const Points& suit : suits) std::erase_if(scenery, [&](const auto& point) { return suit.count(point) == 0; });
    int walkingPairs = 0;
    int changedPairs = 0;
    std::pair<Points, std::pair<int, int>> previous;
    for (Points& suit : suits) {
        std::erase_if(suit, [&](const auto& point) { return scenery.count(point) > 0; });
        ASSERT_GT(suit.size(), 500u) << "the waiter is in sight";
        auto placed = placedAtOrigin(suit);
        const auto [left, bottom] = placed.second;
        const auto [lastLeft, lastBottom] = previous.second;
        if (!previous.first.empty() && std::abs(left - lastLeft) + std::abs(bottom - lastBottom) > 2) {
            ++walkingPairs;
            if (differing(placed.first, previous.first) > 100) ++changedPairs;
        }
        previous = std::move(placed);
    }
    EXPECT_GE(walkingPairs, 5) << "the waiter walks in these frames";
    EXPECT_GE(changedPairs * 2, walkingPairs) << "most steps change the picture, not only its place";
}

}  // namespace
