/*
 * Presses the buttons of an E_HUD and compares what reaches the journal, the main manager's calls
 * and the level manager's calls. The first fixture plays level 3_2 up to its gameplay and then
 * empties those three records, so a test sees just what its own press causes. The second fixture
 * has no launcher: it connects a fake level manager with a scored gameplay and calls a HUD that
 * has no references set.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/example/E_HUD.h"
#include "game/levels/modes/ROOT_Minigame.h"
#include "game/levels/tests/LevelMachineTest.h"
#include "game/levels/tests/LevelTestSupport.h"
#include "game/ui/skins/SkinableButton.h"

namespace Example {
namespace {

using Journal = std::vector<std::string>;
using Root::testing_support::UITestScene;

// The example HUD with its three buttons over the gameplay of level 3_2, whose stars need 1, 2 and 3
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
        // A handler connected twice would run twice per press, and the exact lists compared in the
        // tests would then hold doubled entries.
        hud->Init();  // the menu may connect the HUD again

        Load("3_2");
        launcher->PrepareData();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no button is pressed
        // over a level that has not reached its gameplay.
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
    EXPECT_EQ(journal, (Journal{"GameplayFinished 3_2", "LevelGameplayClear", "LevelEnded 3_2", "LevelFinished 3_2"}));
    EXPECT_EQ(Calls("CompleteLevel 3_2"), 1);
    EXPECT_EQ(main->calls, Journal{"OnTransition"});
    EXPECT_EQ(Thresholds(), (std::vector<int>{1, 2, 3})) << "completing leaves the stars as they are";
}

TEST_F(ExampleHUDTest, TheButtonsWorkFromTheFirstFrameWithoutAnInit) {
    engine::GameObject& object = UITestScene::AddRect("HUD Vertical", nullptr);
    auto* uninitialised = object.addComponent<E_HUD>();
    uninitialised->softFailButton = AddButton(object, "SoftFail");
    // This HUD gets no Init, so the single frame has to connect its button before the press.
    Tick(1);
    uninitialised->softFailButton->press();
    EXPECT_EQ(main->calls, Journal{"ReplayContent"});
}

TEST_F(ExampleHUDTest, TheFailButtonsPutTheStarsOutOfReachThenGiveUpOrTryAgain) {
    struct Case {
        std::string name;
        // Points to a member of the HUD, so that one loop body can press either button through
        // hud->*c.button.
        engine::Ptr<Root::SkinableButton> E_HUD::*button;
        Journal events;
        Journal mainCalls;
        int levelFailedCalls;
    };
    const Case cases[] = {
        // Trying again leaves the level to the replay, so it goes first.
        {"soft fail", &E_HUD::softFailButton, {"LevelEnded 3_2"}, {"ReplayContent"}, 0},
        // Giving up cleans the level up, which ends its gameplay.
        {"hard fail", &E_HUD::hardFailButton,
         {"LevelEnded 3_2", "LevelFailed 3_2", "LevelFinished 3_2", "GameplayFinished 3_2", "LevelGameplayClear"},
         {"LoadMap"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case left the thresholds at 500. Without going back to 1, 2 and 3, the hard
        // fail case would pass even if its button left them alone.
        gameplay->SetMinigameTimeTresholds(1, 2, 3);
        journal.clear();
        main->calls.clear();
        levelManager->calls.clear();
        (hud->*c.button)->press();
        // No frame passes between the press and these checks, so the whole effect has to happen
        // inside the press.
        EXPECT_EQ(Thresholds(), (std::vector<int>{500, 500, 500}));
        EXPECT_EQ(journal, c.events);
        EXPECT_EQ(main->calls, c.mainCalls) << "one click acts once";
        EXPECT_EQ(Calls("OnLevelFailed"), c.levelFailedCalls);
    }
}

// The example mode's main gameplay, with stars at 100, 200 and 300 and a score of 100.
class BareExampleHUDTest : public testing::Test {
protected:
    void SetUp() override {
        Mechanics::MechanicsConnector::ResetForTests();
        gameplay = engine::GameObject::create("Gameplay").addComponent<Root::ROOT_Minigame>();
        FakeLevelManager::Connect(managers).mainGameplay = gameplay;
        gameplay->star1Thresholds = 100;
        gameplay->star2Thresholds = 200;
        gameplay->star3Thresholds = 300;
        gameplay->score = 100;
    }
    void TearDown() override { Mechanics::MechanicsConnector::ResetForTests(); }

    engine::Loop loop;
    // Members are initialised in declaration order, so this object is created while the loop
    // already exists.
    engine::GameObject& managers = engine::GameObject::create("Managers");
    Root::ROOT_Minigame* gameplay = nullptr;
};

// The example HUD as the scene may hold it: only its three buttons set, or not even those.
TEST_F(BareExampleHUDTest, AnExampleHUDWithoutReferencesTakesEveryCallHarmlessly) {
    engine::GameObject& object = UITestScene::AddRect("HUD Horizontal", nullptr);
    auto* bare = object.addComponent<E_HUD>();
    bare->Init();
    // The gameplay's score of 100 plus these 3 points gives the 103 checked below, although there
    // is no label to show it.
    bare->UpdateScoreLabel(3);
    bare->UpdateProgressBar(150);
    bare->DisplayStar(1);
    bare->SetOneStarProgress();
    bare->SetThreeStarProgress();
    bare->OnSideObjectiveComplete(nullptr, true);
    bare->AnimateClockParticle();
    bare->ChangeFreezeImageAlpha(1);
    bare->SetLevelLabel();
    // 200 frames of 0.05 make 10 seconds, which gives whatever the calls above started time to run
    // into the absent references.
    for (int frame = 0; frame < 200; ++frame) loop.tick(0.05);
    EXPECT_EQ(bare->DisplayedScore(), 103u) << "the gameplay's score and the points added";
    const engine::Vector3 end = bare->GetProgressBarEndPosition();
    // Without a progress bar there is nothing to measure, yet the position must not come out as
    // NaN or infinity.
    EXPECT_TRUE(std::isfinite(end.x) && std::isfinite(end.y));
}

}  // namespace
}  // namespace Example
