/*
 * Checks what can still be pressed while a tutorial waits to start. The fixture links the input
 * blocker, the in-game menu and the current mode's menu, whose HUD supplies the menu button. A
 * test activates a tutorial with a chosen list of actions, then asks the blocker whether it blocks
 * and whether that button is an exception. The mode's menu is registered in static state, so the
 * connector is reset before and after each test.
 */
#include "game/guidance/ROOT_TutorialManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/ui/button.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/managers/ROOT_TimeManager.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/tests/MechanicsTestSupport.h"
#include "game/guidance/ROOT_Tutorial.h"
#include "game/ui/input/ROOT_InputBlocker.h"
#include "game/ui/input/ROOT_InputManager.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/menus/ROOT_IngameMenu.h"
#include "game/ui/widgets/IScoreBasedHUD.h"
#include "game/ui/widgets/ROOT_HUD.h"

namespace Root {
namespace {

using Mechanics::MechanicsConnector;
using Mechanics::MechanicsEnum;

// The tests need just a menu button from this HUD, so the score update does nothing and the clock
// is null.
class HudWithMenuButton : public ROOT_HUD, public IScoreBasedHUD {
public:
    void UpdateScoreLabel(uint32_t) override {}
    ROOT_Clock* Clock() const override { return nullptr; }
    engine::Button* MenuButton() const override { return menuButton.get(); }
    engine::Ptr<engine::Button> menuButton;
};

class ModeMenu : public engine::Component, public Mechanics::testing_support::NullIngameMenu {
public:
    ROOT_HUD* currentHUD() const override { return hud.get(); }
    // A test may clear this to play a mode that has no HUD.
    engine::Ptr<ROOT_HUD> hud;
};

// The tutorial manager with the input blocker, the UI manager's in-game menu and the example mode's menu
// made current, its HUD holding a menu button.
class TutorialActivationTest : public testing::Test {
protected:
    TutorialActivationTest() {
        MechanicsConnector::ResetForTests();
        Managers::SetPlayerProfile(profile);
        managers.addComponent<ROOT_InputManager>()->inputBlocker = &blocker;
        ui.gamePlayMenu = engine::GameObject::create("IngameMenu").addComponent<ROOT_IngameMenu>();
        hud.menuButton = engine::GameObject::create("MenuButton").addComponent<engine::Button>();
        mode.hud = &hud;
        // The HUD hangs on the mode's menu, the menu on the model, and the model is made current,
        // so the button can be reached from the current mode.
        MechanicsConnector::GetMechanicsModel(MechanicsEnum::EXAMPLE)->SetIngameMenu(&mode);
        MechanicsConnector::SetCurrentMechanic(MechanicsEnum::EXAMPLE);
        tutorials.Init();
        loop.tick(0.25);
    }
    // The model still holds the address of `mode`, an object of this test, so the registration
    // must not last into the next one.
    ~TutorialActivationTest() override { MechanicsConnector::ResetForTests(); }

    std::shared_ptr<ROOT_Tutorial> Waiting(std::vector<std::string> actions) {
        auto tutorial = std::make_shared<ROOT_Tutorial>("tut_A");
        TutorialData data{"tut_A", std::move(actions)};
        // With a delay and no loop tick after the activation, the tutorial is still waiting when
        // the test looks at the blocker.
        data.TriggerEventParams["delay"] = "1";
        tutorial->Init(data, [](ROOT_Tutorial&) {}, {}, {});
        tutorials.OnActivateTutorialEvent(tutorial);
        return tutorial;
    }

    testing_support::ScopedGameState state{"tutorial-activation"};
    engine::Loop loop;
    std::shared_ptr<ROOT_PlayerProfile> profile = std::make_shared<ROOT_PlayerProfile>();
    engine::GameObject& managers = engine::GameObject::create("Managers");
    ROOT_EventManager& events = *managers.addComponent<ROOT_EventManager>();
    ROOT_TimeManager& time = *managers.addComponent<ROOT_TimeManager>();
    ROOT_UIManager& ui = *managers.addComponent<ROOT_UIManager>();
    ROOT_TutorialManager& tutorials = *managers.addComponent<ROOT_TutorialManager>();
    ROOT_InputBlocker& blocker = *engine::GameObject::create("InputBlocker").addComponent<ROOT_InputBlocker>();
    HudWithMenuButton& hud = *engine::GameObject::create("Hud").addComponent<HudWithMenuButton>();
    ModeMenu& mode = *engine::GameObject::create("ModeMenu").addComponent<ModeMenu>();
};

TEST_F(TutorialActivationTest, WaitingWithAllowOnlySettingsBeforeLeavesTheHudsMenuButtonUsable) {
    Waiting({"allowOnlySettingsBeforeTutorial"});
    EXPECT_TRUE(blocker.Blocking());
    EXPECT_TRUE(blocker.IsExceptionButton(hud.menuButton.get()));
}

TEST_F(TutorialActivationTest, WaitingWithoutTheActionOrWithoutAHudBlocksEverything) {
    // Names the action for after the tutorial, which must not free the menu button during the wait
    // before it.
    Waiting({"allowOnlySettingsAfterTutorial"});
    EXPECT_TRUE(blocker.Blocking());
    EXPECT_FALSE(blocker.IsExceptionButton(hud.menuButton.get()));

    // Ends the first tutorial before the second is activated. With the HUD then gone, there is no
    // button to exempt even though the right action is given.
    tutorials.ForceFinishCurrentTutorial();
    mode.hud = nullptr;
    Waiting({"allowOnlySettingsBeforeTutorial"});
    EXPECT_TRUE(blocker.Blocking());
    EXPECT_FALSE(blocker.IsExceptionButton(hud.menuButton.get()));
}

}  // namespace
}  // namespace Root
