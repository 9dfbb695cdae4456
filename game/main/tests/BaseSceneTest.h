#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input.h"
#include "engine/media/screen.h"
#include "engine/storage/paths.h"
#include "engine/storage/prefs.h"
#include "game/core/managers/Managers.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/main/MainMenuState.h"
#include "game/main/ROOT_MainManager.h"
#include "game/main/tests/BootDriver.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/tests/UITestScene.h"

namespace Root {

// The shipped base scene booted to the main menu of a returning player, with scripted pointer input on a headless screen.
class BaseSceneTest : public testing::Test {
protected:
    void SetUp() override {
        testing_support::resetBootState();
        engine::Paths::setShipped(GAME_SOURCE_DIR "/assets");
        engine::Screen::reset();
        engine::Input::reset();
        engine::Input::setBackend(&input);
        loop.loop.addSystem(inputSystem);
        // A returning player's store: the first start's name entry does not cover the main menu.
        engine::Prefs::instance().setInt(ROOT_PlayerProfile::FIRST_LAUNCH_KEY, 0);
        ASSERT_TRUE(engine::SceneManager::loadScene("base"));
        ASSERT_TRUE(runUntil([this] { return onMainMenu() && !ui()->CurtainActive(); }));
    }
    void TearDown() override {
        loop.loop.removeSystem(inputSystem);
        engine::Input::reset();
        testing_support::resetBootState();
    }

    static ROOT_MainManager* main() { return Managers::MainManager(); }
    static ROOT_UIManager* ui() { return Managers::UIManager(); }
    static bool onMainMenu() {
        ROOT_MainManager* manager = main();
        return manager && manager->GameLoaded && manager->StateManager()->IsDuring<MainMenuState>() &&
               !manager->DuringSetOrPush();
    }
    bool runUntil(const std::function<bool()>& done, int frames = 4000) {
        return testing_support::runBootUntil(loop, done, frames);
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) testing_support::tickBoot(loop);
    }
    // Down on one frame, up on the next, where the object stands on the screen (overlay canvases put
    // screen pixels in world units).
    void clickOn(const engine::GameObject& object) {
        const engine::Vector3 at = object.transform().position();
        input.click({at.x, at.y});
        frames(2);
    }

    testing_support::ScopedGameState state{"base-scene"};
    testing_support::UILoop loop;
    engine::InputSystem inputSystem;
    engine::ScriptedInput input;
};

}  // namespace Root
