/*
 * Drives the title menu through a fixture that rebuilds the scene for each test: managers on one
 * "Base" object, an initialised UI manager, a counting popup and a menu wired by hand. A test sets
 * the policy flag and the profile first, because the menu reads them when it is initialised or
 * shown. It then calls the menu directly, or shows it through the UI manager and raises events or
 * clicks. Results are read back from the popup's count, the profile, the main manager's counters
 * and the active flags of the menu's objects.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/content/ROOT_LangManager.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/tests/MainManagerStandIn.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/core/util/CONSTANTS.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/ui/input/ROOT_InputManager.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/menus/ROOT_MainMenu.h"
#include "game/ui/popups/ROOT_NewProfilePopup.h"
#include "game/ui/tests/UITestScene.h"

namespace Root {
namespace {

using testing_support::UITestScene;

// A new-profile popup that counts its openings.
class CountingNewProfilePopup : public ROOT_NewProfilePopup {
public:
    using ROOT_NewProfilePopup::Open;
    // The request is counted before it is passed on, so it counts even if the base popup then
    // declines to open.
    void Open(ProfilePopupType type, std::function<void()> callback) override {
        ++opened;
        ROOT_NewProfilePopup::Open(type, std::move(callback));
    }
    int opened = 0;
};

// The initialised UI with a title menu that has a play and a change-profile button and a logo.
class MainMenuTest : public testing::Test {
protected:
    void SetUp() override {
        engine::GameObject& base = engine::GameObject::create("Base");
        events = base.addComponent<ROOT_EventManager>();
        main = base.addComponent<::testing_support::MainManagerStandIn>();
        base.addComponent<ROOT_InputManager>();
        lang = base.addComponent<ROOT_LangManager>();
        // "Chef" differs from both names used by the name test, so a replaced name can be told
        // from one that was kept.
        lang->translations["default_player_name"] = "Chef";
        ui->Init();
        newProfile = scene.AddPopup<CountingNewProfilePopup>("NewProfile");
        ui->newProfilePopup = newProfile;
        menu = UITestScene::AddRect("MainMenu", scene.mainCanvas).addComponent<ROOT_MainMenu>();
        menu->playButton = UITestScene::AddRect("Play", &menu->gameObject()).addComponent<engine::Button>();
        menu->changeProfileButton = UITestScene::AddRect("Profile", &menu->gameObject()).addComponent<engine::Button>();
        menu->logo = &UITestScene::AddRect("Logo", &menu->gameObject());
        ui->mainMenu = menu;
        profile = std::make_shared<ROOT_PlayerProfile>();
        Managers::SetPlayerProfile(profile);
    }

    // Three steps of 0.25 move the loop on by 0.75, so work that waits for frames has run before a
    // test looks at the result.
    void Show() {
        ui->ShowMainMenu();
        for (int i = 0; i < 3; ++i) loop.tick(0.25);
    }

    // Members are built in this order and destroyed in reverse, so the game state is scoped around
    // the loop and the scene. The initialiser of ui reads scene and must stay below it.
    testing_support::ScopedGameState state{"main-menu"};
    testing_support::UILoop loop;
    UITestScene scene;
    ROOT_UIManager* ui = scene.ui;
    ROOT_EventManager* events = nullptr;
    ::testing_support::MainManagerStandIn* main = nullptr;
    ROOT_LangManager* lang = nullptr;
    CountingNewProfilePopup* newProfile = nullptr;
    ROOT_MainMenu* menu = nullptr;
    std::shared_ptr<ROOT_PlayerProfile> profile;
};

TEST_F(MainMenuTest, OnlyTheNewPlayerNameTakesTheTranslatedDefaultName) {
    CONSTANTS::SetPRIVACY_POLICY_ACCEPTED(true);
    // Each pair holds the name before and the name expected after Init: "New Player" becomes
    // "Chef", "Ann" stays "Ann". Init is called directly on the same menu for both, without
    // showing it.
    for (const auto& [before, after] : {std::pair{"New Player", "Chef"}, std::pair{"Ann", "Ann"}}) {
        profile->SetCurrentName(before);
        menu->Init();
        EXPECT_EQ(profile->CurrentName(), after) << before;
    }
}

TEST_F(MainMenuTest, AcceptingThePolicyOnAFirstLaunchAsksForTheFirstProfileOnce) {
    CONSTANTS::SetPRIVACY_POLICY_ACCEPTED(false);
    profile->SetFirstLaunch(true);
    Show();
    EXPECT_EQ(newProfile->opened, 0) << "no profile before the policy is accepted";
    EXPECT_FALSE(menu->playButton->gameObject().activeSelf());
    EXPECT_TRUE(menu->logo->activeSelf());

    // The flag is set before the event so that it already holds when the listeners run. The second
    // event must change nothing: the count goes from 0 to 1 and stays there.
    CONSTANTS::SetPRIVACY_POLICY_ACCEPTED(true);
    events->OnAllPoliciesAccepted();
    events->OnAllPoliciesAccepted();
    EXPECT_EQ(newProfile->opened, 1);
    EXPECT_TRUE(newProfile->editingFirstProfile);
    EXPECT_TRUE(profile->FirstLaunch()) << "the first launch ends when a name is taken, not when asked";
}

TEST_F(MainMenuTest, WithoutANewProfilePopupTheFirstLaunchStaysUnanswered) {
    CONSTANTS::SetPRIVACY_POLICY_ACCEPTED(true);
    profile->SetFirstLaunch(true);
    // Undoes the assignment made in SetUp, so the show has no popup to ask through and must leave
    // the first-launch flag set.
    ui->newProfilePopup = nullptr;
    Show();
    EXPECT_TRUE(profile->FirstLaunch());
}

TEST_F(MainMenuTest, WithoutTheTitleAnimationPlayLoadsTheMapAtOnceAndTheButtonsStay) {
    CONSTANTS::SetPRIVACY_POLICY_ACCEPTED(true);
    Show();
    menu->OnClickPlay();
    EXPECT_EQ(main->mapLoads, 1);
    EXPECT_TRUE(menu->playButton->gameObject().activeSelf());
    EXPECT_TRUE(menu->changeProfileButton->gameObject().activeSelf());
    EXPECT_TRUE(menu->logo->activeSelf());

    // This goes through the button's event and so also checks that showing the menu wired it. The
    // total of 1 includes the direct call above, so only one of the two may move the state on.
    menu->playButton->onClick.invoke();
    EXPECT_EQ(main->transitions, 1) << "the play button moves the main-menu state on";
}

}  // namespace
}  // namespace Root
