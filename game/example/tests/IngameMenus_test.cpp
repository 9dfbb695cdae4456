/*
 * Checks how mode menus placed under the framework's in-game menu get their HUD, size and
 * visibility, and how the example mode's debug panel finds its manager and its place. A mode menu
 * is built inactive and then switched on; it connects to its mode's model in its first frame or
 * when the framework menu is enabled. Layouts and sizes given to the framework menu are handed
 * down to the connected menus. Several steps take effect a frame later, so the ticks between calls
 * belong to the tests. The mode models and the current mechanic are shared, so both fixtures reset
 * them before and after a test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/content/ROOT_CameraManager.h"
#include "game/core/debug/ROOT_DebugCanvasController.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/core/util/CONSTANTS.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/modes/MechanicsModel.h"
#include "game/data/tests/MechanicsTestSupport.h"
#include "game/example/E_DebugManager.h"
#include "game/example/E_DebugPanel.h"
#include "game/example/E_HUD.h"
#include "game/example/E_IngameMenu.h"
#include "game/example/E_UIManager.h"
#include "game/levels/hud/ROOT_ObjectivesUI.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/levels/tests/LevelTestSupport.h"
#include "game/ui/debug/ROOT_LevelDebugPanel.h"
#include "game/ui/menus/ROOT_IngameMenu.h"
#include "game/ui/tests/UITestScene.h"

namespace Example {
namespace {

// A mode menu that is marked initialised only when the test says so.
class LateMenu : public Mechanics::BaseIngameMenu {
public:
    // Both ResizeHUDs and the framework menu's switching between modes wait for this flag, so a
    // test can hold them back for as long as it needs.
    void MarkInitialized() { _initialized = true; }
    void OnMinigameFinish() override {}

protected:
    // Takes any HUD, unlike the example menu, which accepts just an E_HUD.
    void ConnectCurrentHud(Root::ROOT_HUD* newCurrentHUD) override { SetCurrentHUD(newCurrentHUD); }
};

// A board that counts how often it is centred.
class CountingBoard : public engine::Component, public Mechanics::testing_support::NullBoardManager {
public:
    void SetBoardOnCenter() override { ++centred; }
    int centred = 0;
};

}  // namespace
}  // namespace Example

namespace HackNSlash {
namespace {

// Another mode's in-game menu.
class OtherModeMenu : public Mechanics::BaseIngameMenu {
public:
    void OnMinigameFinish() override {}

protected:
    // Marks itself initialised within Init, so unlike LateMenu it does not hold the framework menu
    // back.
    void Init() override {
        BaseIngameMenu::Init();
        _initialized = true;
    }
    void ConnectCurrentHud(Root::ROOT_HUD* newCurrentHUD) override { SetCurrentHUD(newCurrentHUD); }
};

}  // namespace
}  // namespace HackNSlash

namespace Example {
namespace {

using Mechanics::MechanicsConnector;
using Mechanics::MechanicsEnum;
using Root::testing_support::UITestScene;

// The two sizes differ on both axes, so a HUD resized along the wrong axis or from the other's
// size is noticed.
constexpr engine::Vector2 VERTICAL_HUD_SIZE{200, 1080};
constexpr engine::Vector2 HORIZONTAL_HUD_SIZE{1920, 150};
constexpr engine::Vector2 BRIEFING_POSITION{10, 20};

// The framework's in-game menu with its shared briefing panel, on the initialised UI; mode menus are
// added under it with their two HUDs.
class IngameMenusTest : public testing::Test {
protected:
    void SetUp() override {
        MechanicsConnector::ResetForTests();
        scene.ui->Init();
        framework = UITestScene::AddRect("Ingame", scene.mainCanvas).addComponent<Root::ROOT_IngameMenu>();
        engine::GameObject& briefingObject = UITestScene::AddRect("Briefing", &framework->gameObject());
        static_cast<engine::RectTransform&>(briefingObject.transform()).setAnchoredPosition(BRIEFING_POSITION);
        briefing = briefingObject.addComponent<Root::ROOT_ObjectivesUI>();
        // Set before the tick below, so the briefing is in place when the framework menu runs its
        // first frame.
        framework->ingameBriefing = briefing;
        tick();  // the framework menu's first frame, before any mode menu is added
    }
    void TearDown() override { MechanicsConnector::ResetForTests(); }

    // A menu of kind Menu holding a vertical and a horizontal HUD of kind Hud, and an objectives panel
    // when asked; built inactive so that everything is in place before the menu's creation step.
    template <class Menu, class Hud = E_HUD>
    Menu& addModeMenu(const std::string& name, bool withObjectives = false) {
        engine::GameObject& object = UITestScene::AddRect(name, &framework->gameObject());
        object.setActive(false);
        // The menu finds its HUDs by these object names, so they come from its own constants.
        addHud<Hud>(object, Mechanics::BaseIngameMenu::HUD_VERTICAL_NAME, VERTICAL_HUD_SIZE);
        addHud<Hud>(object, Mechanics::BaseIngameMenu::HUD_HORIZONTAL_NAME, HORIZONTAL_HUD_SIZE);
        if (withObjectives) {
            engine::GameObject& panel = UITestScene::AddRect("Objectives", &object);
            rectOf(panel).setAnchoredPosition({-300, 400});
            panel.addComponent<Root::ROOT_ObjectivesUI>();
        }
        auto* menu = object.addComponent<Menu>();
        // Switching the object on runs the menu's creation step with the HUDs and the panel
        // already below it. The example menu is initialised from here on, without a tick.
        object.setActive(true);
        return *menu;
    }
    template <class Hud>
    static void addHud(engine::GameObject& menu, const std::string& name, engine::Vector2 size) {
        engine::GameObject& hud = UITestScene::AddRect(name, &menu);
        rectOf(hud).setSizeDelta(size);
        hud.addComponent<Hud>();
    }
    static engine::RectTransform& rectOf(const engine::GameObject& object) {
        // The cast is unchecked, so the object must have been made with a RectTransform, as
        // AddRect does.
        return static_cast<engine::RectTransform&>(object.transform());
    }
    static engine::RectTransform& rectOf(const engine::Component& component) { return rectOf(component.gameObject()); }
    // A missing HUD counts as hidden. activeSelf looks at the HUD's own switch, so a hidden parent
    // does not change the answer.
    static bool shown(const Root::ROOT_HUD* hud) { return hud && hud->gameObject().activeSelf(); }
    void tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) loop.tick(0.25);
    }
    static Mechanics::MechanicsModel& model(MechanicsEnum key) { return *MechanicsConnector::GetMechanicsModel(key); }

    Root::testing_support::ScopedGameState state{"ingame-menus"};
    Root::testing_support::UILoop loop;
    UITestScene scene;
    Root::ROOT_IngameMenu* framework = nullptr;
    Root::ROOT_ObjectivesUI* briefing = nullptr;
};

TEST_F(IngameMenusTest, ResizeHUDsWaitsUntilTheMenuIsInitialisedThenGrowsEachHudFromItsFirstSize) {
    LateMenu& menu = addModeMenu<LateMenu>("LateMenu");
    // The menu is not initialised yet, so this call must leave both HUDs at their first sizes.
    menu.ResizeHUDs(100, 40);
    EXPECT_EQ(rectOf(*menu.HudVertical()).sizeDelta(), VERTICAL_HUD_SIZE);
    EXPECT_EQ(rectOf(*menu.HudHorizontal()).sizeDelta(), HORIZONTAL_HUD_SIZE);

    menu.MarkInitialized();
    menu.ResizeHUDs(100, 40);
    // The vertical HUD grows in width, 200 + 100 = 300, and the horizontal one in height, 150 + 40
    // = 190. The other axis becomes 0 in both.
    EXPECT_EQ(rectOf(*menu.HudVertical()).sizeDelta(), (engine::Vector2{VERTICAL_HUD_SIZE.x + 100, 0}));
    EXPECT_EQ(rectOf(*menu.HudHorizontal()).sizeDelta(), (engine::Vector2{0, HORIZONTAL_HUD_SIZE.y + 40}));

    EXPECT_TRUE(addModeMenu<E_IngameMenu>("ExampleMenu").Initialized()) << "the example marks itself once enabled";
}

TEST_F(IngameMenusTest, AHudShowsOnlyWhileItIsCurrentAndTheFrameworksHudIsVisible) {
    E_IngameMenu& menu = addModeMenu<E_IngameMenu>("ExampleMenu");
    struct Case {
        bool frameworkVisible;
        bool vertical;
        bool horizontalShown;
        bool verticalShown;
    };
    // The four combinations run on the same menu, so the last two also check that a HUD shown by
    // an earlier case is hidden again.
    for (const Case& c : std::vector<Case>{
             {true, false, true, false}, {true, true, false, true}, {false, false, false, false}, {false, true, false, false}}) {
        SCOPED_TRACE(testing::Message() << "visible " << c.frameworkVisible << ", vertical " << c.vertical);
        framework->SetVisibleHUD(c.frameworkVisible);  // no current mode: only the flag
        if (c.vertical) {
            menu.ShowHudVerticalLeft();
        } else {
            menu.ShowHudHorizontalBottom();
        }
        // The framework menu has just stored its flag, so the mode menu has to be told to apply it
        // to its HUDs.
        menu.SetVisibleHUD();
        EXPECT_EQ(shown(menu.HudHorizontal()), c.horizontalShown);
        EXPECT_EQ(shown(menu.HudVertical()), c.verticalShown);
    }
}

TEST_F(IngameMenusTest, OnlyAnExampleHudBecomesTheExampleMenusCurrentHud) {
    E_IngameMenu& example = addModeMenu<E_IngameMenu>("ExampleMenu");
    example.ShowHudVerticalLeft();
    EXPECT_EQ(example.currentHUD(), example.HudVertical());

    E_IngameMenu& plain = addModeMenu<E_IngameMenu, Root::ROOT_HUD>("PlainHudMenu");
    // The HUD was found, so the null current HUD below comes from its kind and not from a missing
    // object.
    ASSERT_NE(plain.HudVertical(), nullptr);
    plain.ShowHudVerticalLeft();
    EXPECT_EQ(plain.currentHUD(), nullptr);
    plain.ShowHudHorizontalBottom();
    EXPECT_EQ(plain.currentHUD(), nullptr);
}

TEST_F(IngameMenusTest, TheUIManagerKeepsOnlyItsOwnModesMenuAndLearnsItWhenTheMenuConnects) {
    auto* ui = engine::GameObject::create("ExampleUI").addComponent<E_UIManager>();
    tick();  // registered
    ASSERT_EQ(model(MechanicsEnum::EXAMPLE).UIManager(), ui);

    E_IngameMenu& menu = addModeMenu<E_IngameMenu>("ExampleMenu");
    tick();  // the menu's first frame connects it
    EXPECT_EQ(model(MechanicsEnum::EXAMPLE).IngameMenu(), &menu);
    EXPECT_EQ(ui->InGameMenu(), &menu);

    // The first menu belongs to the example mode but is not an E_IngameMenu, the second belongs to
    // another mode. Neither may replace the menu already attached.
    ui->AttachInGameMenu(&addModeMenu<LateMenu>("LateMenu"));
    ui->AttachInGameMenu(&addModeMenu<HackNSlash::OtherModeMenu>("OtherMenu"));
    EXPECT_EQ(ui->InGameMenu(), &menu);
}

TEST_F(IngameMenusTest, TheObjectivesOffsetsMoveTheMenusPanelWhenThereIsOneAndAlwaysTheSharedBriefing) {
    E_IngameMenu& bare = addModeMenu<E_IngameMenu>("BareMenu");
    E_IngameMenu& withPanel = addModeMenu<E_IngameMenu>("PanelMenu", true);
    tick();  // first frames: the panels' places are remembered
    ASSERT_EQ(bare.objectives(), nullptr);

    // The shared briefing is no fallback for this offset: a menu without a panel ignores the call.
    bare.SetObjectivesUIOffset({5, 5});
    EXPECT_EQ(rectOf(*briefing).anchoredPosition(), BRIEFING_POSITION) << "no panel of its own: nothing moves";

    withPanel.SetObjectivesUIOffset({5, -5});
    Root::ROOT_ObjectivesUI* panel = withPanel.objectives();
    ASSERT_NE(panel, nullptr);
    // The offset is added to the remembered place: -300 + 5 = -295 and 400 - 5 = 395. The slide
    // destination has to follow, or the two would disagree about where the panel belongs.
    EXPECT_EQ(rectOf(*panel).anchoredPosition(), (engine::Vector2{-295, 395}));
    EXPECT_EQ(panel->objectiveSlideDestination, (engine::Vector3{-295, 395, 0}));

    bare.SetObjectivesCutsceneUIOffset({3, -4});
    // 10 + 3 = 13 and 20 - 4 = 16. The offset given to the other menu's panel has not leaked into
    // the briefing, which would otherwise end at 18 and 11.
    EXPECT_EQ(rectOf(*briefing).anchoredPosition(), (engine::Vector2{13, 16}));
    EXPECT_EQ(briefing->objectiveSlideDestination, (engine::Vector3{13, 16, 0}));
}

TEST_F(IngameMenusTest, StartGameplayFramesTheCameraAndCentresTheBoardOnlyOfACurrentBoardMode) {
    auto* cameras = engine::GameObject::create("Cameras").addComponent<Root::ROOT_CameraManager>();
    LateMenu& menu = addModeMenu<LateMenu>("LateMenu");
    auto* board = engine::GameObject::create("Board").addComponent<CountingBoard>();
    model(MechanicsEnum::EXAMPLE).SetBoardManager(board);
    struct Case {
        bool modeCurrent;
        int centred;
    };
    // The case without a current mode has to come first, because nothing in the loop takes the
    // mode back once it is current.
    for (const Case& c : std::vector<Case>{{false, 0}, {true, 1}}) {
        SCOPED_TRACE(c.modeCurrent);
        if (c.modeCurrent) MechanicsConnector::SetCurrentMechanic(MechanicsEnum::EXAMPLE);
        board->centred = 0;
        // Moves the camera away first, so the scale of 1 checked below can only come from
        // StartGameplay.
        cameras->MoveSceneCamera({1, 1}, 2, 0, nullptr);
        menu.StartGameplay(false);
        EXPECT_FLOAT_EQ(cameras->SceneScale(), 1) << "the in-game framing starts from the plain scene";
        EXPECT_EQ(board->centred, 0) << "centred after the frame";
        // The board is centred in this frame, not inside StartGameplay. When the mode is not
        // current, the same frame must leave it alone.
        tick();
        EXPECT_EQ(board->centred, c.centred);
    }
}

TEST_F(IngameMenusTest, TheExampleGameplayStartShowsTheFrameworksHud) {
    E_IngameMenu& menu = addModeMenu<E_IngameMenu>("ExampleMenu");
    // Hidden first, so StartGameplay has to turn the flag back on.
    framework->SetVisibleHUD(false);
    menu.StartGameplay(true);
    EXPECT_TRUE(framework->CurrentVisibilityHUD());
}

TEST_F(IngameMenusTest, TheFrameworkMenuConnectsItsModeMenusAndShowsOnlyTheCurrentModesOne) {
    // Switched off while the mode menus are added, so connecting them is left to the Enable below.
    framework->Disable(nullptr);
    E_IngameMenu& example = addModeMenu<E_IngameMenu>("ExampleMenu");
    auto& other = addModeMenu<HackNSlash::OtherModeMenu>("OtherMenu");
    model(MechanicsEnum::EXAMPLE);
    MechanicsConnector::SetCurrentMechanic(MechanicsEnum::EXAMPLE);
    // The framework menu has to remember this layout and the sizes below, since no mode menu is
    // connected to receive them yet.
    framework->ShowHudVerticalLeft(0);  // handed down before any mode menu is connected
    framework->ResizeHUDs(100, 0);

    // No tick follows: with both mode menus already initialised, connecting them, handing down the
    // layout and hiding the other mode's menu all happen within this call.
    framework->Enable();
    EXPECT_EQ(model(MechanicsEnum::EXAMPLE).IngameMenu(), &example);
    // OtherModeMenu names no mode itself, yet it is registered under HACK_N_SLASH while the menus
    // declared in Example go to EXAMPLE. Moving the class to another namespace would change that.
    EXPECT_EQ(model(MechanicsEnum::HACK_N_SLASH).IngameMenu(), &other);
    EXPECT_TRUE(example.gameObject().activeSelf());
    EXPECT_FALSE(other.gameObject().activeSelf());
    EXPECT_EQ(example.currentHUD(), example.HudVertical()) << "the layout last handed down";
    // The remembered 100 is added to the width of 200, and the height becomes 0, as in a direct
    // ResizeHUDs call.
    EXPECT_EQ(rectOf(*example.HudVertical()).sizeDelta(), (engine::Vector2{VERTICAL_HUD_SIZE.x + 100, 0}));
    EXPECT_TRUE(shown(example.HudVertical()));
    EXPECT_FALSE(shown(example.HudHorizontal()));
}

TEST_F(IngameMenusTest, TheFrameworkMenuSwitchesTheModeMenusOnlyOnceEveryActiveOneIsInitialised) {
    framework->Disable(nullptr);
    auto& other = addModeMenu<HackNSlash::OtherModeMenu>("OtherMenu");
    LateMenu& late = addModeMenu<LateMenu>("LateMenu");
    model(MechanicsEnum::EXAMPLE);
    MechanicsConnector::SetCurrentMechanic(MechanicsEnum::EXAMPLE);

    framework->Enable();
    tick();
    // The current mode is the example, so this menu is due to be hidden, but one uninitialised
    // menu holds the whole switch back.
    EXPECT_TRUE(other.gameObject().activeSelf()) << "still waiting for the late menu";
    late.MarkInitialized();
    // The framework menu looks again in its next frame, so marking the late menu is enough and
    // Enable is not called a second time.
    tick();
    EXPECT_TRUE(late.gameObject().activeSelf());
    EXPECT_FALSE(other.gameObject().activeSelf());
}

// The framework debug manager with a level debug panel, the example debug manager and its panel with
// a label and a log button.
class ExampleDebugPanelTest : public testing::Test {
protected:
    void SetUp() override {
        MechanicsConnector::ResetForTests();
        Root::CONSTANTS::SetIF_DEBUG_MODE(true);  // the debug manager's errors reach the console log
        engine::GameObject& base = engine::GameObject::create("Base");
        base.addComponent<Root::ROOT_DebugManager>();
        levelPanel = engine::GameObject::create("LevelPanel").addComponent<Root::ROOT_LevelDebugPanel>();

        engine::GameObject& panelObject = engine::GameObject::create("ExamplePanel");
        // Inactive until the label and the button are assigned, so the panel's creation step finds
        // both.
        panelObject.setActive(false);
        panel = panelObject.addComponent<E_DebugPanel>();
        panel->text = UITestScene::AddRect("Label", &panelObject).addComponent<engine::Text>();
        panel->logButton = UITestScene::AddRect("Log", &panelObject).addComponent<engine::Button>();
        panelObject.setActive(true);
    }
    void TearDown() override { MechanicsConnector::ResetForTests(); }

    // Makes the level panel reachable through the debug canvas. It is kept out of SetUp so that a
    // test can look at the example panel while it still waits. The canvas is switched on after
    // levelDebugPanel is set, so its creation step already sees the reference.
    void connectLevelPanel() {
        engine::GameObject& canvas = engine::GameObject::create("DebugCanvas");
        canvas.setActive(false);
        canvas.addComponent<Root::ROOT_DebugCanvasController>()->levelDebugPanel = &levelPanel->gameObject();
        canvas.setActive(true);
    }
    void tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) loop.tick(0.25);
    }

    Root::testing_support::ScopedGameState state{"example-debug"};
    engine::Loop loop;
    Root::ROOT_LevelDebugPanel* levelPanel = nullptr;
    E_DebugPanel* panel = nullptr;
};

TEST_F(ExampleDebugPanelTest, ThePanelConnectsToItsModesManagerThenNestsIntoTheLevelPanelAndBuildsItsButtons) {
    // The panel runs two frames without any manager of its mode and has to keep looking for one.
    tick(2);
    auto* debug = engine::GameObject::create("ExampleDebug").addComponent<E_DebugManager>();
    {
        // The block ends this capture before the next steps, so it covers just the call made
        // without a panel.
        engine::LogCapture log;
        debug->ShowDebugPanel();
        EXPECT_TRUE(log.contains("E_DebugManager's debugPanel not connected! Add it to mechanic's DebugManager."));
    }
    tick(2);  // registered, then found by the waiting panel
    EXPECT_EQ(debug->DebugPanel(), panel);
    debug->ConnectDebugPanel(nullptr);
    EXPECT_EQ(debug->DebugPanel(), panel) << "an empty panel is ignored";
    EXPECT_FALSE(panel->Initialized()) << "no level debug panel yet";

    connectLevelPanel();
    // Now that the level panel can be reached, the waiting panel moves under it and becomes
    // initialised within these two frames.
    tick(2);
    EXPECT_EQ(panel->gameObject().parent(), &levelPanel->gameObject());
    EXPECT_TRUE(panel->Initialized());
    EXPECT_EQ(panel->text->text(), "Dummy");
    ASSERT_EQ(panel->buttons.size(), 1u);
    engine::LogCapture log;
    panel->logButton->onClick.invoke();
    EXPECT_TRUE(log.contains("Dummy debug button clicked!"));

    // Hidden by hand, so ShowDebugPanel has to switch it on. The same call logged an error
    // earlier, when no panel was connected.
    panel->gameObject().setActive(false);
    debug->ShowDebugPanel();
    EXPECT_TRUE(panel->gameObject().activeSelf());
}

TEST_F(ExampleDebugPanelTest, ThePanelsButtonsWorkOnlyWhileTheLevelsGameplayPlays) {
    engine::GameObject::create("ExampleDebug").addComponent<E_DebugManager>();
    connectLevelPanel();
    auto* launcher = engine::GameObject::create("Launcher").addComponent<Root::ROOT_LevelLauncher>();
    launcher->SetLevelID("4_1");
    FakeLevelManager& level = FakeLevelManager::Connect(engine::GameObject::create("Level"));
    // Enough frames for the whole chain: the manager registers, the panel finds it and then nests
    // into the level panel. The check below stops the test if that has not happened.
    tick(3);
    ASSERT_TRUE(panel->Initialized());
    levelPanel->Show();  // the level panel starts hidden
    // Going from true to false and back checks that the button is enabled again and not just
    // switched off once.
    for (const bool during : {true, false, true}) {
        SCOPED_TRACE(during);
        level.during = during;
        // The panel reads the level's state once per frame, so the button follows a change after a
        // tick.
        tick();
        EXPECT_EQ(panel->logButton->interactable(), during);
    }
}

}  // namespace
}  // namespace Example
