/*
 * Covers behaviour shared by kinds of menus, popups and debug panels: when they may open, where
 * they sit in the hierarchy and how often they initialise. The fixture supplies an initialised UI,
 * the event bus, the input manager and a main manager whose loading flag can be switched. Other
 * managers are left out on purpose, and a test that needs one creates it itself. Many tests first
 * check that a call is refused, then remove the one obstacle and repeat it, so the refusal can be
 * traced to that obstacle.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/storage/paths.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/content/ROOT_LangManager.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/tests/MainManagerStandIn.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/core/util/CONSTANTS.h"
#include "game/data/economy/ROOT_ResourcesManager.h"
#include "game/data/economy/ROOT_ResourcesSource.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/modes/MechanicsModel.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/services/ITutorials.h"
#include "game/data/tests/MechanicsTestSupport.h"
#include "game/data/tests/ServicesTestSupport.h"
#include "game/ui/debug/ROOT_DebugPanel.h"
#include "game/ui/debug/ROOT_LevelDebugPanel.h"
#include "game/ui/input/ROOT_InputBlocker.h"
#include "game/ui/input/ROOT_InputManager.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/menus/CollectiblesMenu.h"
#include "game/ui/popups/ROOT_LanguagePopup.h"
#include "game/ui/popups/ROOT_NavbarPopup.h"
#include "game/ui/popups/ROOT_SettingsPopup.h"
#include "game/ui/tests/UITestScene.h"
#include "game/ui/widgets/ROOT_LevelButton.h"

namespace Root {
namespace {

using testing_support::UITestScene;

// A main manager that may be loading a content.
class LoadingMainManager : public ::testing_support::MainManagerStandIn {
public:
    bool IsLoadingContent() const override { return loading; }
    bool loading = false;
};

// Tutorials that may be running.
class RunningTutorials : public engine::Component, public ITutorials {
public:
    void ResetTutorials() override {}
    bool DuringTutorial() const override { return running; }
    bool running = false;
};

// A mode's debug manager that counts the requests to show its panel.
class CountingModeDebug : public engine::Component, public Mechanics::testing_support::NullDebugManager {
public:
    // Only counts, so a test can tell whether the level panel passed its request on to the mode's
    // own debug manager.
    void ShowDebugPanel() override { ++shown; }
    int shown = 0;
};

// A panel whose buttons are built by its Init.
class CountingPanel : public ROOT_DebugPanel {
public:
    int builds = 0;

protected:
    // Protected, so the tests reach it only through the panel's Init and the count shows when Init
    // really builds.
    void InitButtons() override { ++builds; }
};

// The initialised UI beside a main manager, the event bus and the input manager.
class MenuKindsTest : public testing::Test {
protected:
    // No profile, resources manager or debug manager is made here. The coins and debug panel tests
    // depend on that, since they begin by checking what happens without them.
    void SetUp() override {
        engine::GameObject& base = engine::GameObject::create("Base");
        events = base.addComponent<ROOT_EventManager>();
        main = base.addComponent<LoadingMainManager>();
        input = base.addComponent<ROOT_InputManager>();
        ui->Init();
    }

    // Places the component on a new rect under the main canvas. It does not show the menu, so a
    // test that needs it enabled calls ShowMenu itself.
    template <class T>
    T* addMenu(const std::string& name) {
        return UITestScene::AddRect(name, scene.mainCanvas).addComponent<T>();
    }
    void tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) loop.tick(0.25);
    }

    testing_support::ScopedGameState state{"menu-kinds"};
    testing_support::UILoop loop;
    UITestScene scene;
    // Reads scene, so it must stay declared below it.
    ROOT_UIManager* ui = scene.ui;
    ROOT_EventManager* events = nullptr;
    LoadingMainManager* main = nullptr;
    ROOT_InputManager* input = nullptr;
};

TEST_F(MenuKindsTest, TheBackButtonStartsOneBackActionAtATime) {
    auto* menu = UITestScene::AddRect("Collectibles", scene.mainCanvas).addComponent<CollectiblesMenu>();
    menu->backButton = UITestScene::AddRect("Back", &menu->gameObject()).addComponent<engine::Button>();
    ui->ShowMenu(menu);
    menu->Init();  // a second init wires the button only once
    // Three requests arrive in a row, two clicks and one direct call, but only the first reaches
    // the main manager. The others are dropped because its action has not been reported as
    // finished.
    menu->backButton->onClick.invoke();
    menu->backButton->onClick.invoke();
    menu->DoClick();
    EXPECT_EQ(main->escapes, 1) << "the first back action still runs";
    // Ends the running action, so the next request goes through and the count becomes 2. That
    // second action is then left open for the next step.
    menu->BackActionFinished();
    menu->DoClick();
    EXPECT_EQ(main->escapes, 2) << "the menu said its action was over";
    // No finish is reported this time. Hiding disables the menu, which clears the open action, so
    // the click after showing it again is accepted as the third.
    ui->HideMenus();
    ui->ShowMenu(menu);
    menu->backButton->onClick.invoke();
    EXPECT_EQ(main->escapes, 3) << "disabling the menu ended it";
}

TEST_F(MenuKindsTest, TheCoinsLabelShowsThePremiumCurrencyOfTheResources) {
    auto* menu = addMenu<CollectiblesMenu>("Collectibles");
    menu->coinsCount = UITestScene::AddRect("Coins", &menu->gameObject()).addComponent<engine::Text>();
    // Runs before any resources manager exists and must fall back to "0" instead of relying on
    // one.
    menu->UpdateCoinsCountFromSave();
    EXPECT_EQ(menu->coinsCount->text(), "0") << "no resources manager";
    Managers::SetPlayerProfile(std::make_shared<ROOT_PlayerProfile>());
    auto* resources = engine::GameObject::create("Resources").addComponent<ROOT_ResourcesManager>();
    auto source = std::make_shared<ROOT_ResourcesSource>();
    source->AddResource({"premium_currency", "Gems", 0, nullptr, std::nullopt});
    resources->AddResourcesSource(source);
    resources->Init();
    menu->UpdateCoinsCountFromSave();
    EXPECT_EQ(menu->coinsCount->text(), "0") << "none held";
    resources->EarnResource("premium_currency", 7);
    menu->UpdateCoinsCountFromSave();
    EXPECT_EQ(menu->coinsCount->text(), "7");
    // The number is passed in directly and does not come from the 7 held. It lies above
    // 2147483647, the largest signed 32-bit value, so formatting it as a signed int would show a
    // wrong amount.
    menu->UpdateCoinsCount(4000000000u);
    EXPECT_EQ(menu->coinsCount->text(), "4000000000") << "unsigned";
}

TEST_F(MenuKindsTest, TheSettingsPopupSitsBelowTheButtonsAboveTheBlockerOnceOpen) {
    engine::GameObject& onTop = *scene.onTopCanvas;
    auto* blocker = UITestScene::AddRect("PopupsBlocker", &onTop).addComponent<ROOT_InputBlocker>();
    auto& above = UITestScene::AddRect("ButtonsAbove", &onTop);
    input->popupsInputBlocker = blocker;
    // The cast is unchecked and relies on AddRect giving its objects a RectTransform.
    input->buttonsAboveButtonBlockerParent = static_cast<engine::RectTransform*>(&above.transform());
    auto* settings = scene.AddPopup<ROOT_SettingsPopup>("Settings");
    // Remembered because opening moves the popup to another canvas, and closing has to bring it
    // back to this parent.
    engine::GameObject* home = settings->gameObject().parent();

    main->loading = true;
    settings->Open();
    EXPECT_FALSE(settings->IsOpen()) << "not while a content loads";
    main->loading = false;

    // No tick runs between the calls and the checks in this test, so Open and Close must do all
    // their moving and blocking before they return.
    settings->Open();
    EXPECT_TRUE(settings->IsHalfOpen());
    EXPECT_TRUE(blocker->Blocking());
    ASSERT_EQ(settings->gameObject().parent(), &onTop);
    // The dim, the popup and the buttons' parent must be direct neighbours in that order, for
    // example at 1, 2 and 3. Later siblings are drawn on top, so the dim lies behind the popup and
    // the buttons stay above both.
    EXPECT_EQ(settings->gameObject().siblingIndex() + 1, above.siblingIndex());
    EXPECT_EQ(ui->PopupDim()->siblingIndex() + 1, settings->gameObject().siblingIndex());

    // Closing must undo each step of opening: the popup and the dim return to their own canvases,
    // the blocker is released and the UI manager no longer lists the popup as open.
    settings->Close();
    EXPECT_EQ(settings->gameObject().parent(), home);
    EXPECT_EQ(ui->PopupDim()->parent(), scene.popupsCanvas);
    EXPECT_FALSE(blocker->Blocking());
    EXPECT_FALSE(ui->IsPopupOpened("Settings"));
}

TEST_F(MenuKindsTest, TheGamePauseOpensTheSettingsPopupUnlessAPausingPopupIsOpen) {
    auto* settings = scene.AddPopup<ROOT_SettingsPopup>("Settings");
    ui->settingsPopup = settings;
    ROOT_Popup* other = scene.AddPopup<ROOT_Popup>("Other");
    other->Open();
    events->OnGamePaused();
    EXPECT_FALSE(settings->IsOpen());
    // The same event is raised before and after this line, so the other popup's being open is the
    // only thing that can explain the different result.
    other->Close(true);
    events->OnGamePaused();
    EXPECT_TRUE(settings->IsOpen());
    EXPECT_TRUE(settings->IsHalfOpen());
}

TEST_F(MenuKindsTest, NeitherTheGamePauseNorAnOpenCallShowsThePauseScreenOverALoadACutsceneOrATutorial) {
    auto* settings = scene.AddPopup<ROOT_SettingsPopup>("Settings");
    ui->settingsPopup = settings;
    auto* launcher = engine::GameObject::create("Launcher").addComponent<testing_services::FakeLevelLauncher>();
    auto* tutorials = engine::GameObject::create("Tutorials").addComponent<RunningTutorials>();
    // The obstacles are raised one at a time and each is lowered before the next, so every refusal
    // has a single cause.
    main->loading = true;
    settings->Open();
    EXPECT_FALSE(settings->IsOpen()) << "loading";
    main->loading = false;
    launcher->cutsceneRunning = true;
    settings->Open();
    EXPECT_FALSE(settings->IsOpen()) << "cutscene";
    launcher->cutsceneRunning = false;
    tutorials->running = true;
    // The tutorial case goes through the pause event, while the two above call Open directly, so
    // both ways in are covered.
    events->OnGamePaused();
    EXPECT_FALSE(settings->IsOpen()) << "tutorial";
    tutorials->running = false;
    // With all three obstacles gone the same event opens the popup. This shows that the earlier
    // refusals did not come from an incomplete setup.
    events->OnGamePaused();
    EXPECT_TRUE(settings->IsOpen());
}

TEST_F(MenuKindsTest, TheLanguagePopupWaitsForALanguageReload) {
    auto* lang = engine::GameObject::create("Lang").addComponent<ROOT_LangManager>();
    auto* popup = scene.AddPopup<ROOT_LanguagePopup>("Languages");
    lang->isReloadingLanguage = true;
    popup->Open();
    EXPECT_FALSE(popup->IsOpen());
    lang->isReloadingLanguage = false;
    // The popup is asked again here. The test does not expect the refused call to be carried out
    // later on its own.
    popup->Open();
    EXPECT_TRUE(popup->IsOpen());
}

TEST_F(MenuKindsTest, ADebugPanelBuildsOnceBesideTheDebugManagerAndSwitchesItsSubPanelsButtons) {
    auto* panel = engine::GameObject::create("Panel").addComponent<CountingPanel>();
    auto* sub = engine::GameObject::create("Sub").addComponent<CountingPanel>();
    for (CountingPanel* p : {panel, sub}) {
        p->buttons = {UITestScene::AddRect("Button", &p->gameObject()).addComponent<engine::Button>()};
    }
    // Nesting makes the parent pass its button state down, which the last check relies on.
    panel->AddSubPanel(sub);
    // An Init that finds no debug manager must not mark the panel as built, or the later calls
    // would leave the count at 0.
    panel->Init();
    EXPECT_EQ(panel->builds, 0) << "no debug manager yet";
    engine::GameObject::create("Debug").addComponent<ROOT_DebugManager>();
    // The first of these calls builds and the second must find the work done, so the count stops
    // at 1.
    panel->Init();
    panel->Init();
    EXPECT_EQ(panel->builds, 1);

    // Called on the parent only, yet the sub-panel's button must follow.
    panel->SetButtonsState(false);
    EXPECT_FALSE(panel->buttons[0]->interactable());
    EXPECT_FALSE(sub->buttons[0]->interactable());
}

TEST_F(MenuKindsTest, TheNavbarKeepsItsLevelButtonsUntilCleared) {
    auto* navbar = scene.AddPopup<ROOT_NavbarPopup>("Navbar");
    engine::GameObject& button = UITestScene::AddRect("Level_1_2", &navbar->gameObject());
    auto* levelButton = button.addComponent<ROOT_LevelButton>();
    navbar->RegisterLevelButton("1_2", levelButton);
    EXPECT_EQ(navbar->GetLevelButton("1_2"), levelButton);
    // A level that was never registered gives null, so callers have to check the result.
    EXPECT_EQ(navbar->GetLevelButton("1_3"), nullptr);
    // Refreshing clears the old page first: the entry for "1_2" is dropped and the button's object
    // destroyed, so pointers obtained earlier must not be kept across a refresh.
    navbar->Refresh(false);
    EXPECT_TRUE(navbar->ButtonsInitialized());
    EXPECT_EQ(navbar->GetLevelButton("1_2"), nullptr);
    EXPECT_FALSE(button.isAlive()) << "the old page's buttons go";
}

TEST_F(MenuKindsTest, TheLevelDebugPanelShowsTheCurrentModesPanelOnceOneHasNestedIn) {
    auto* panel = engine::GameObject::create("LevelPanel").addComponent<ROOT_LevelDebugPanel>();
    auto* debug = engine::GameObject::create("ModeDebug").addComponent<CountingModeDebug>();
    // The connector's state is static and outlives a test. The reset ensures that no mode is
    // current at the start, which the first check needs.
    Mechanics::MechanicsConnector::ResetForTests();
    Mechanics::MechanicsConnector::GetMechanicsModel(Mechanics::MechanicsEnum::EXAMPLE)->SetDebugManager(debug);
    // The three calls to Show each have one more condition met: first neither, then a current
    // mode, then also a nested mode panel. Only the last passes the request on, so the count reads
    // 0, 0, 1.
    panel->Show();
    EXPECT_EQ(debug->shown, 0) << "no current mode";
    Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::EXAMPLE);
    panel->Show();
    EXPECT_EQ(debug->shown, 0) << "no mode panel has nested in";
    panel->AddSubPanel(engine::GameObject::create("ModePanel").addComponent<CountingPanel>());
    panel->Show();
    EXPECT_EQ(debug->shown, 1);
    EXPECT_TRUE(panel->gameObject().activeSelf());
    // Keeps the connector from holding the debug component of this test's scene in later tests.
    // The checks above are EXPECT and not ASSERT, so a failed one still reaches this line.
    Mechanics::MechanicsConnector::ResetForTests();
}

}  // namespace
}  // namespace Root
