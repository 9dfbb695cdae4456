#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/scene_manager.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/main/M3_SceneLauncher.h"
#include "game/main/ROOT_MainManager.h"

namespace Match3 {
namespace {

// The harbour scene opened on its own names its level, its character and the briefing as the debug start.
class M3SceneLauncherTest : public ::testing::Test {
protected:
    M3SceneLauncherTest() {
        Root::ROOT_MainManager::DebugData() = Root::DebugData{};
        // The base scene stands empty: only what the launcher asks for matters here.
        engine::SceneManager::registerBuilder("base", [](engine::Scene&) {});
    }
    ~M3SceneLauncherTest() override {
        engine::SceneManager::unregisterBuilder("base");
        engine::SceneManager::unregisterBuilder("harbour_alone");
        Root::ROOT_MainManager::DebugData() = Root::DebugData{};
    }

    void OpenHarbour(bool withMainManager) {
        engine::SceneManager::registerBuilder("harbour_alone", [withMainManager](engine::Scene& scene) {
            if (withMainManager) engine::GameObject::create("Main", scene).addComponent<Root::ROOT_MainManager>();
            auto* launcher = engine::GameObject::create("3_harbour", scene).addComponent<M3_SceneLauncher>();
            launcher->characterID = "WarriorF";
        });
        // One frame: the scene is built and created; a main manager would start the game only on the next.
        ASSERT_TRUE(engine::SceneManager::loadScene("harbour_alone"));
        loop.tick(0.25);
    }

    Root::testing_support::ScopedGameState state{"m3-scene-launcher"};
    engine::Loop loop;
};

TEST_F(M3SceneLauncherTest, OpenedAloneItNamesTheLevelTheCharacterAndTheBriefing) {
    OpenHarbour(false);
    const Root::DebugData& start = Root::ROOT_MainManager::DebugData();
    EXPECT_EQ(start.Level, "3_1");
    EXPECT_EQ(start.CharacterID, std::optional<std::string>("WarriorF"));
    EXPECT_TRUE(start.OpenBriefingPopup) << "no inventory to equip the character from";
}

TEST_F(M3SceneLauncherTest, InsideARunningGameItLeavesTheDebugStartAlone) {
    OpenHarbour(true);
    const Root::DebugData& start = Root::ROOT_MainManager::DebugData();
    EXPECT_TRUE(start.Level.empty());
    EXPECT_FALSE(start.CharacterID.has_value());
    EXPECT_FALSE(start.OpenBriefingPopup);
}

}  // namespace
}  // namespace Match3
