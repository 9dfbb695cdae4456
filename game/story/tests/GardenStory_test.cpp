/*
 * Loads every story sheet in the garden folder and builds a timeline from it, so that mistakes in
 * the data show up as test failures. The events are made but never played. Rows are judged by the
 * timeline error log, and the events by what they refer to: reward pictures must load from the
 * real resources folder, and achievement titles must occur in the configuration scene, whose JSON
 * is searched directly.
 */
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/data/json.h"
#include "engine/storage/files.h"
#include "engine/storage/paths.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/core/util/CONSTANTS.h"
#include "game/core/util/Sprite.h"
#include "game/data/sheets/ROOT_TimelineSheet.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/story/events/TimelineEventAWARD.h"
#include "game/story/events/TimelineEventSTORYACHIEVEMENT.h"
#include "game/story/timeline/ROOT_Timeline.h"

// The garden level's story sheets as shipped, made into events by the story's keyword table.
namespace Root {
namespace {

namespace fs = std::filesystem;

const fs::path Assets = fs::path(GAME_SOURCE_DIR) / "assets";

// The titles of the story achievements the configuration scene holds.
std::set<std::string> StoryAchievementTitles() {
    std::set<std::string> titles;
    const engine::Json none = engine::Json::array();
    const engine::Json config =
        engine::parseJson(engine::readText(Assets / "scenes" / "config.json").value_or("")).value_or(engine::Json());
    std::vector<engine::Json> objects;
    if (config.is_object()) objects = config.value("objects", none);
    // Walks the object tree with an explicit list instead of recursion: each object taken from the
    // end adds its children, so achievements are found at any depth. The order of visits does not
    // matter, as the titles go into a set.
    while (!objects.empty()) {
        const engine::Json object = std::move(objects.back());
        objects.pop_back();
        for (const auto& component : object.value("components", none)) {
            if (component.value("type", "") != "Root.ROOT_StoryAchievement") continue;
            titles.insert(component.value("fields", engine::Json::object()).value("title", ""));
        }
        for (const auto& child : object.value("children", none)) objects.push_back(child);
    }
    return titles;
}

class GardenStoryTest : public testing::Test {
protected:
    void SetUp() override {
        CONSTANTS::SetIF_DEBUG_MODE(true);  // timeline errors are listed in debug mode only
        engine::GameObject& base = engine::GameObject::create("Base");
        debug = base.addComponent<ROOT_DebugManager>();
        base.addComponent<ROOT_LevelLauncher>();
        // Points to the shipped pictures, so Sprite::Load below checks the real files.
        engine::Paths::setResources(Assets / "resources");
    }

    testing_support::ScopedGameState state{"garden-story"};
    engine::Loop loop;  // its end destroys the objects the test made
    ROOT_DebugManager* debug = nullptr;
    // Timelines get a pointer to their sheet. A deque keeps its elements in place when more are
    // added at the end, which a vector would not.
    std::deque<ROOT_TimelineSheet> sheets;  // outlive the timelines built from them
};

TEST_F(GardenStoryTest, EveryRowIsAKnownKeywordAndItsRewardsAndAchievementsExist) {
    const std::set<std::string> titles = StoryAchievementTitles();
    const std::vector<std::string> files = engine::listFiles(Assets / "story_garden");
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        // An unreadable file becomes an empty sheet, which the row check below reports.
        sheets.emplace_back(engine::readText(Assets / "story_garden" / file).value_or(""), file);
        ASSERT_FALSE(sheets.back().Rows().empty());
        auto* timeline = engine::GameObject::create("Timeline").addComponent<ROOT_Timeline>();
        timeline->Init(&sheets.back());
        // Only these two messages fail the test, as they mean a row whose keyword is unknown or
        // empty; other logged errors are let through.
        for (const std::string& error : debug->TimelineErrorLog()) {
            EXPECT_EQ(error.find("Unrecognized base timeline event name"), std::string::npos) << error;
            EXPECT_EQ(error.find("Event with empty name"), std::string::npos) << error;
        }
        for (const engine::Ptr<TimelineEvent>& te : timeline->Events()) {
            if (const auto* award = dynamic_cast<const TimelineEventAWARD*>(te.get())) {
                EXPECT_FALSE(award->RewardNames().empty());
                for (const std::string& name : award->RewardNames()) {
                    EXPECT_TRUE(Sprite::Load(std::string(TimelineEventAWARD::REWARDS_FOLDER).append("/").append(name))) << name;
                }
            }
            if (const auto* achievement = dynamic_cast<const TimelineEventSTORYACHIEVEMENT*>(te.get())) {
                EXPECT_TRUE(titles.contains(achievement->AchievementTitle())) << achievement->AchievementTitle();
            }
        }
    }
}

}  // namespace
}  // namespace Root
