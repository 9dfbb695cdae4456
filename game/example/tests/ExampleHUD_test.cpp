#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "game/example/E_HUD.h"
#include "game/levels/ROOT_Minigame.h"
#include "game/levels/tests/LevelMachineTest.h"
#include "game/ui/SkinableButton.h"

namespace Example {
namespace {

using Journal = std::vector<std::string>;
using Root::testing_support::UITestScene;

// The example HUD with its three buttons over the gameplay of level 2_2, whose stars need 1, 2 and 3
// points, as the launcher plays it.
class ExampleHUDTest : public Root::testing_support::LevelMachineTest {
protected:
    void SetUp() override {
        LevelMachineTest::SetUp();
        gameplay = engine::GameObject::create("Gameplay").addComponent<Root::ROOT_Minigame>();
        gameplay->SetMinigameTimeTresholds(1, 2, 3);
        levelManager->mainGameplay = gameplay;

        engine::GameObject& object = UITestScene::AddRect("HUD Horizontal", nullptr);
        hud = object.addComponent<E_HUD>();
        hud->completeButton = AddButton(object, "Complete");
        hud->softFailButton = AddButton(object, "SoftFail");
        hud->hardFailButton = AddButton(object, "HardFail");
        hud->Init();
        hud->Init();  // the menu may connect the HUD again

        Load("2_2");
        launcher->PrepareData();
        ASSERT_EQ(Top(), "Gameplay");
        journal.clear();
        main->calls.clear();
        levelManager->calls.clear();
    }
    static Root::SkinableButton* AddButton(engine::GameObject& parent, const std::string& name) {
        return UITestScene::AddRect(name, &parent).addComponent<Root::SkinableButton>();
    }
    std::vector<int> Thresholds() const {
        return {gameplay->Star1Treshold(), gameplay->Star2Treshold(), gameplay->Star3Treshold()};
    }

    Root::ROOT_Minigame* gameplay = nullptr;
    E_HUD* hud = nullptr;
};

TEST_F(ExampleHUDTest, CompleteEndsTheGameplayAndMovesTheLevelOn) {
    levelManager->completed = true;
    hud->completeButton->press();
    Tick(2);
    EXPECT_EQ(journal, (Journal{"GameplayFinished 2_2", "LevelGameplayClear", "LevelEnded 2_2", "LevelFinished 2_2"}));
    EXPECT_EQ(Calls("CompleteLevel 2_2"), 1);
    EXPECT_EQ(main->calls, Journal{"OnTransition"});
    EXPECT_EQ(Thresholds(), (std::vector<int>{1, 2, 3})) << "completing leaves the stars as they are";
}

TEST_F(ExampleHUDTest, TheButtonsWorkFromTheFirstFrameWithoutAnInit) {
    engine::GameObject& object = UITestScene::AddRect("HUD Vertical", nullptr);
    auto* uninitialised = object.addComponent<E_HUD>();
    uninitialised->softFailButton = AddButton(object, "SoftFail");
    Tick(1);
    uninitialised->softFailButton->press();
    EXPECT_EQ(main->calls, Journal{"ReplayContent"});
}

TEST_F(ExampleHUDTest, TheFailButtonsPutTheStarsOutOfReachThenGiveUpOrTryAgain) {
    struct Case {
        std::string name;
        engine::Ptr<Root::SkinableButton> E_HUD::*button;
        Journal events;
        Journal mainCalls;
        int levelFailedCalls;
    };
    const Case cases[] = {
        // Trying again leaves the level to the replay, so it goes first.
        {"soft fail", &E_HUD::softFailButton, {"LevelEnded 2_2"}, {"ReplayContent"}, 0},
        // Giving up cleans the level up, which ends its gameplay.
        {"hard fail", &E_HUD::hardFailButton,
         {"LevelEnded 2_2", "LevelFailed 2_2", "LevelFinished 2_2", "GameplayFinished 2_2", "LevelGameplayClear"},
         {"LoadMap"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gameplay->SetMinigameTimeTresholds(1, 2, 3);
        journal.clear();
        main->calls.clear();
        levelManager->calls.clear();
        (hud->*c.button)->press();
        EXPECT_EQ(Thresholds(), (std::vector<int>{500, 500, 500}));
        EXPECT_EQ(journal, c.events);
        EXPECT_EQ(main->calls, c.mainCalls) << "one click acts once";
        EXPECT_EQ(Calls("OnLevelFailed"), c.levelFailedCalls);
    }
}

}  // namespace
}  // namespace Example
