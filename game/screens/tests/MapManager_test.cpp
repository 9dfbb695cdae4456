#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/tests/MainManagerStandIn.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/core/util/CONSTANTS.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/levels/launcher/ROOT_COMMON_LevelMenuRow.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/screens/ROOT_MapManager.h"
#include "game/ui/input/ROOT_InputBlocker.h"
#include "game/ui/input/ROOT_InputManager.h"
#include "game/ui/manager/ILevelBriefingOpener.h"
#include "game/ui/popups/ROOT_NavbarPopup.h"
#include "game/ui/tests/UITestKit.h"
#include "game/ui/tests/UITestScene.h"

namespace Root {
namespace {

using testing_support::UITestScene;
using testing_support::BriefingRecorder;
using Asked = BriefingRecorder::Asked;

// The main manager's part the map reaches: the levels it is asked to play.
class PlayingMainManager : public ::testing_support::MainManagerStandIn {
public:
    void TryPlayLevel(const std::string& levelID) override { played.push_back(levelID); }

    std::vector<std::string> played;
};

// The UI with its level bar, the input manager with its blockers, the event bus, a level launcher, a main
// manager stand-in and a profile at Medium difficulty.
class MapManagerTest : public testing::Test {
protected:
    void SetUp() override {
        Managers::SetPlayerProfile(profile);
        profile->SetCurrentDifficulty(Difficulty::Medium);
        navbar = scene.AddPopup<ROOT_NavbarPopup>("NavbarPopup");
        scene.ui->navbarPopup = navbar;
        scene.ui->Init();
        engine::GameObject& managers = engine::GameObject::create("Managers");
        events = managers.addComponent<ROOT_EventManager>();
        input = managers.addComponent<ROOT_InputManager>();
        input->transitionInputBlocker = AddBlocker("TransitionBlocker");
        input->inputBlocker = AddBlocker("InputBlocker");
        main = managers.addComponent<PlayingMainManager>();
        launcher = engine::GameObject::create("Game").addComponent<ROOT_LevelLauncher>();
    }
    static ROOT_InputBlocker* AddBlocker(const std::string& name) {
        engine::GameObject& object = engine::GameObject::create(name);
        auto* blocker = object.addComponent<ROOT_InputBlocker>();
        object.setActive(false);
        return blocker;
    }
    ROOT_MapManager* AddMapManager() { return engine::GameObject::create("Map").addComponent<ROOT_MapManager>(); }

    testing_support::ScopedGameState state{"map-manager"};
    engine::Loop loop;  // its end clears the world for the next test
    UITestScene scene;
    std::shared_ptr<ROOT_PlayerProfile> profile = std::make_shared<ROOT_PlayerProfile>();
    ROOT_NavbarPopup* navbar = nullptr;
    ROOT_EventManager* events = nullptr;
    ROOT_InputManager* input = nullptr;
    PlayingMainManager* main = nullptr;
    ROOT_LevelLauncher* launcher = nullptr;
};

TEST_F(MapManagerTest, TheMapManagerRegistersAndOpensTheLevelBarWhenShownAndOnceTheMapIsLoaded) {
    ROOT_MapManager* map = AddMapManager();
    EXPECT_EQ(scene.ui->MapManager(), map);
    EXPECT_EQ(ROOT_MapManager::Instance(), map);
    EXPECT_TRUE(navbar->IsOpen()) << "the map view shows it";
    navbar->Close(true);
    navbar->ClearLevelButtons();
    events->OnMapLoaded();
    EXPECT_TRUE(navbar->IsOpen());
    EXPECT_TRUE(navbar->ButtonsInitialized());
}

TEST_F(MapManagerTest, PlayingFromTheMapStoresTheDifficultyAndSetsTheLaunchersSkips) {
    ROOT_MapManager* map = AddMapManager();
    for (const auto& [skipIntro, skipGameplay] : {std::pair{false, false}, {true, false}, {true, true}}) {
        SCOPED_TRACE(std::to_string(skipIntro) + std::to_string(skipGameplay));
        launcher->SetIsCutsceneStandalone(true);
        input->StopTransition();
        map->OnPlayClick("4_1", Difficulty::Hard, skipIntro, skipGameplay);
        EXPECT_EQ(profile->CurrentDifficulty(), Difficulty::Hard);
        EXPECT_EQ(launcher->SkipIntro(), skipIntro);
        EXPECT_EQ(launcher->SkipGameplay(), skipGameplay);
        EXPECT_FALSE(launcher->IsCutsceneStandalone());
        EXPECT_TRUE(input->TransitionBlockActive());
        EXPECT_TRUE(input->InputBlocker()->Blocking());
        EXPECT_EQ(main->played.back(), "4_1");
        profile->SetCurrentDifficulty(Difficulty::Medium);
    }
    EXPECT_EQ(main->played.size(), 3u);
}

TEST_F(MapManagerTest, TheRowsThreePlaysOpenTheBriefingOfItsLevelFromTheirPart) {
    auto* briefing = engine::GameObject::create("Briefing").addComponent<BriefingRecorder>();
    engine::GameObject& object = UITestScene::AddRect("Row", scene.mainCanvas);
    object.setActive(false);
    auto* row = object.addComponent<ROOT_COMMON_LevelMenuRow>();
    row->introButton = UITestScene::AddRect("Intro", &object).addComponent<engine::Button>();
    row->outroButton = UITestScene::AddRect("Outro", &object).addComponent<engine::Button>();
    row->levelLabel = UITestScene::AddRect("Level", &object).addComponent<engine::Text>();
    row->debugLevelLabel = UITestScene::AddRect("Debug", &object).addComponent<engine::Text>();
    CONSTANTS::SetIF_DEBUG_MODE(false);
    object.setActive(true);
    loop.tick(1.0 / 60);
    row->Init("4_workshop", "4_1", "The workshop");
    EXPECT_EQ(row->levelLabel->text(), "The workshop");
    EXPECT_EQ(row->debugLevelLabel->text(), "4_1");
    EXPECT_FALSE(row->debugLevelLabel->gameObject().activeSelf()) << "shown in debug mode only";

    row->introButton->onClick.invoke();
    row->PlayGameplay();
    row->PlayGameplay(Difficulty::Hard);
    row->outroButton->onClick.invoke();
    EXPECT_EQ(briefing->asked, (Asked{{"4_1", Difficulty::Medium, false, false},
                                      {"4_1", Difficulty::Medium, true, false},
                                      {"4_1", Difficulty::Hard, true, false},
                                      {"4_1", Difficulty::Medium, true, true}}));
}

TEST_F(MapManagerTest, TheBriefingsPlayActionPlaysTheLevelOnlyWhileTheMapManagerLives) {
    ROOT_MapManager* map = AddMapManager();
    const auto play = map->PlayAction("1_2", Difficulty::Easy, true, false);
    play();
    EXPECT_EQ(main->played, (std::vector<std::string>{"1_2"}));
    EXPECT_EQ(profile->CurrentDifficulty(), Difficulty::Easy);
    EXPECT_TRUE(launcher->SkipIntro());
    engine::destroy(map->gameObject());
    loop.tick(1.0 / 60);
    play();
    EXPECT_EQ(main->played.size(), 1u);
}

}  // namespace
}  // namespace Root
