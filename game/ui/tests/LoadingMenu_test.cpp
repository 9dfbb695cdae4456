/*
 * Checks the loading menu: the screen it copies from a template, the hints and character animation
 * it draws at random, and the progress bar that follows reported progress. The fixture wires the
 * managers and configs, initialises the UI and then attaches the menu. Tests show the menu, run
 * frames until it is initialised, and from there step time by hand. Progress goes from SetProgress
 * to an eased shown value, and from there through a clamp to the bar's fill. Two tests of static
 * functions need none of this setup.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/skeleton_graphic.h"
#include "engine/base/random.h"
#include "engine/core/game_object.h"
#include "engine/storage/paths.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/config/ROOT_ConfigManager.h"
#include "game/core/config/ROOT_MainConfig.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/tests/MainManagerStandIn.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/core/util/CONSTANTS.h"
#include "game/ui/input/ROOT_InputManager.h"
#include "game/ui/manager/ROOT_UIConfig.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/menus/ROOT_LoadingMenu.h"
#include "game/ui/menus/ROOT_LoadingScreen.h"
#include "game/ui/menus/ROOT_LoadingScreenData.h"
#include "game/ui/tests/UITestScene.h"

namespace Root {
namespace {

using testing_support::UITestScene;

// Seconds per tick, so four ticks make one second. A quarter is exact in binary, so adding it up
// brings no rounding error into the time comparisons.
constexpr double Frame = 0.25;

// The initialised UI with a loading menu whose loading screen template has a bar, a hint line and a
// character, configured as the game's content configures it.
class LoadingMenuTest : public testing::Test {
protected:
    // The order matters: both configs are registered before the UI is initialised, and the menu is
    // created and handed to the UI after that.
    void SetUp() override {
        engine::Paths::setShipped(GAME_SOURCE_DIR "/assets");
        engine::GameObject& base = engine::GameObject::create("Base");
        base.addComponent<ROOT_EventManager>();
        base.addComponent<::testing_support::MainManagerStandIn>();
        base.addComponent<ROOT_InputManager>();
        ROOT_ConfigManager* configs = base.addComponent<ROOT_ConfigManager>();
        mainConfig = base.addComponent<ROOT_MainConfig>();
        configs->SetMainConfig(mainConfig);
        configs->SetUIConfig(MakeUIConfig(base));
        ui->Init();
        loading = UITestScene::AddRect("Loading", scene.mainCanvas).addComponent<ROOT_LoadingMenu>();
        ui->loadingMenu = loading;
    }

    // Builds the template without a parent, outside the canvas, and stores its address in the
    // config. The menu works on a copy, so tests must read the screen through the menu and not
    // through this object.
    ROOT_UIConfig* MakeUIConfig(engine::GameObject& base) {
        engine::GameObject& screen = UITestScene::AddRect("LoadingScreen", nullptr);
        auto* component = screen.addComponent<ROOT_LoadingScreen>();
        component->progressBar = UITestScene::AddRect("Bar", &screen).addComponent<engine::Image>();
        component->loadingHint = UITestScene::AddRect("Hint", &screen).addComponent<engine::Text>();
        component->character = UITestScene::AddRect("Character", &screen).addComponent<engine::SkeletonGraphic>();
        component->character->skeletonData = "waiter_s";
        // The template itself stays inactive; showing the menu has to make the copy active.
        screen.setActive(false);
        auto* config = base.addComponent<ROOT_UIConfig>();
        config->loadingData = std::make_shared<ROOT_LoadingScreenData>();
        config->loadingData->loadingScreenTemplate = &screen;
        return config;
    }

    // Shows the menu and runs frames until it has looked up its character.
    void ShowReady() {
        ui->ShowLoadingMenu();
        // The limit of five frames turns a menu that never becomes ready into a failed assertion
        // instead of an endless loop.
        for (int i = 0; i < 5 && !loading->Initialized(); ++i) tick();
        ASSERT_TRUE(loading->Initialized());
    }

    void tick() { loop.tick(Frame); }
    // Reads the bar of the menu's own screen, so that screen must exist first; tests call this
    // after ShowReady.
    float Fill() const { return loading->LoadingScreen()->ProgressBar()->fillAmount(); }

    testing_support::ScopedGameState state{"loading-menu"};
    testing_support::UILoop loop;
    UITestScene scene;
    // Copied from the scene, so it has to be declared after it. The two pointers below stay null
    // until SetUp fills them.
    ROOT_UIManager* ui = scene.ui;
    ROOT_MainConfig* mainConfig = nullptr;
    ROOT_LoadingMenu* loading = nullptr;
};

// The fill is the shown progress clamped to 0.01 to 0.99: -1 and 0 give 0.01, 0.5 passes
// unchanged, 1 and 3 give 0.99.
TEST(LoadingMenuFill, NeverQuiteEmptyNorQuiteFull) {
    struct Case {
        float shown;
        float fill;
    };
    for (const Case& c : {Case{-1, 0.01f}, Case{0, 0.01f}, Case{0.5f, 0.5f}, Case{1, 0.99f}, Case{3, 0.99f}}) {
        EXPECT_FLOAT_EQ(ROOT_LoadingMenu::FillFor(c.shown), c.fill) << c.shown;
    }
}

// One draw number indexes both lists as if joined, generic hints first. With three generic hints,
// draw 3 becomes project index 3 - 3 = 0 and names "p0".
TEST(LoadingMenuHints, ADrawNamesAGenericHintThenAProjectHint) {
    const std::vector<std::string> generic{"g0", "g1", "g2"};
    const std::vector<std::string> project{"p0", "p1"};
    const std::vector<std::string> expected{"g0", "g1", "g2", "p0", "p1"};
    for (int draw = 0; draw < 5; ++draw) {
        EXPECT_EQ(ROOT_LoadingMenu::HintForDraw(draw, generic, project), expected[static_cast<size_t>(draw)]) << draw;
    }
}

TEST_F(LoadingMenuTest, ShowingCopiesTheScreenAndShowsAHintFromBothLists) {
    loading->genericLoadingScreenHints = {"generic_hint"};
    mainConfig->projectLoadingScreenHints = {"project_hint"};
    ShowReady();
    loading->ShowLoadingVisuals();
    ROOT_LoadingScreen* screen = loading->LoadingScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->gameObject().parent(), &loading->gameObject()) << "a copy under the menu";
    EXPECT_TRUE(screen->gameObject().activeInHierarchy());
    EXPECT_TRUE(loading->Visible());
    std::set<std::string> shown;
    // With two equally likely hints, forty draws would miss one of them about once in 550 billion
    // runs, so no seed is needed.
    for (int i = 0; i < 40; ++i) shown.insert(loading->RandomLoadingHint());
    EXPECT_EQ(shown, (std::set<std::string>{"generic_hint", "project_hint"}));
    loading->HideLoadingVisuals();
    // The screen is still read after hiding, so hiding must deactivate the copy and not destroy
    // it.
    EXPECT_FALSE(screen->gameObject().activeSelf());
    EXPECT_FALSE(loading->Visible());
}

// Both hint lists are left empty, so showing the visuals must cope with having nothing to draw
// from.
TEST_F(LoadingMenuTest, WithoutHintsTheLineStaysEmpty) {
    ShowReady();
    loading->ShowLoadingVisuals();
    EXPECT_EQ(loading->LoadingScreen()->LoadingHint()->text(), "");
}

TEST_F(LoadingMenuTest, TheCharacterLoopsOneOfItsAnimationsInRealTime) {
    ShowReady();
    engine::SkeletonGraphic* character = loading->LoadingScreen()->Character();
    loading->SetRandomAnimation();
    ASSERT_NE(character->data(), nullptr);
    std::set<std::string> names;
    for (const auto& animation : character->data()->animations()) names.insert(animation.name);
    std::set<std::string> picked;
    // A fixed seed makes the thirty picks the same on each run, so the check on their variety
    // cannot fail by chance.
    engine::Random::seed(3);
    for (int i = 0; i < 30; ++i) {
        loading->SetRandomAnimation();
        EXPECT_TRUE(names.count(character->currentAnimationName())) << character->currentAnimationName();
        picked.insert(character->currentAnimationName());
    }
    EXPECT_TRUE(character->loop);
    EXPECT_TRUE(character->unscaledTime) << "it moves while game time stands still";
    // Needs at least three different names, so the skeleton must have three animations or more.
    EXPECT_GT(picked.size(), 2u) << "drawn among all the animations";
}

// Follows one load from waiting, through easing, to the end. The minimum time is a global value,
// so the test sets its own before the menu is shown.
TEST_F(LoadingMenuTest, TheBarEasesThenFinishesOverTheMinimumTimeWithinItsFillRange) {
    CONSTANTS::LOADING_SCREEN_MIN_TIME = 1;
    ShowReady();
    loading->ShowLoadingVisuals();
    loading->ResetProgressBar();
    tick();
    EXPECT_FLOAT_EQ(Fill(), 0.01f) << "a progress of 0 keeps the bar waiting";
    EXPECT_TRUE(loading->LoadingBarInProgress());

    loading->SetProgress(0.5f);
    float previous = 0;
    // Each 0.25 second frame closes a quarter of the remaining gap: 0.125 after one tick, 0.21875
    // after two, about 0.411 after six. The value nears 0.5 but must not reach it.
    for (int i = 0; i < 6; ++i) {
        tick();
        EXPECT_GT(loading->ShownProgress(), previous) << "eases towards the report";
        EXPECT_LT(loading->ShownProgress(), 0.5f);
        previous = loading->ShownProgress();
    }
    EXPECT_NEAR(loading->ShownProgress(), 0.5f * (1 - 0.75f * 0.75f * 0.75f * 0.75f * 0.75f * 0.75f), 1e-4);

    loading->SetProgress(7);  // counts as 1
    EXPECT_FLOAT_EQ(loading->ActualProgress(), 1);
    double untilFull = 0;
    // The five second cap ends the loop if the bar never finishes. With a minimum of one second at
    // least four ticks must pass here, and the fill has to stay within its range on each of them.
    while (loading->LoadingBarInProgress() && untilFull < 5) {
        tick();
        untilFull += Frame;
        EXPECT_GE(Fill(), 0.01f);
        EXPECT_LE(Fill(), 0.99f);
    }
    EXPECT_FALSE(loading->LoadingBarInProgress());
    EXPECT_GE(untilFull, CONSTANTS::LOADING_SCREEN_MIN_TIME) << "never done before the minimum time";
    EXPECT_FLOAT_EQ(Fill(), 0.99f);
}

TEST_F(LoadingMenuTest, HidingStartsANewBarThatWaitsForTheNextLoad) {
    // Without a minimum time, a full report lets the bar finish within the two ticks below.
    CONSTANTS::LOADING_SCREEN_MIN_TIME = 0;
    ShowReady();
    loading->ShowLoadingVisuals();
    loading->ResetProgressBar();
    loading->SetProgress(1);
    tick();
    tick();
    EXPECT_FALSE(loading->LoadingBarInProgress());
    loading->HideLoadingVisuals();
    // Hiding resets the reported progress to 0 and puts the bar back in progress, so the next load
    // does not start out finished. The fill drops to its lower limit at once, without another
    // tick.
    EXPECT_TRUE(loading->LoadingBarInProgress()) << "waits for the next report";
    EXPECT_FLOAT_EQ(loading->ActualProgress(), 0);
    EXPECT_FLOAT_EQ(Fill(), 0.01f);
}

}  // namespace
}  // namespace Root
