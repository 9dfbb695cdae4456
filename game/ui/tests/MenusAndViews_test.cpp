/*
 * Checks how views, sub-views and menus are registered, prepared, shown and hidden, mostly by
 * comparing the exact order of their hooks. Spy classes write each hook into one shared journal,
 * which the fixture empties before every test. Preparing a view activates it, initialises it the
 * first time and hides the others, while showing it is a separate step that runs OnShow and
 * announces it. The menu tests go through the UI manager instead and look at readiness, which
 * decides when a shown menu is initialised.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/tests/MainManagerStandIn.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/menus/Menu.h"
#include "game/ui/menus/ROOT_MainMenu.h"
#include "game/ui/menus/ROOT_MainMenuView.h"
#include "game/ui/menus/ROOT_MapMenu.h"
#include "game/ui/menus/ROOT_SubView.h"
#include "game/ui/menus/ROOT_View.h"
#include "game/ui/menus/ROOT_ViewsManager.h"
#include "game/ui/tests/UITestScene.h"

namespace Root {
namespace {

using Journal = std::vector<std::string>;

// A function-local static is built on first use and then shared by all spies. It outlives the
// single test, so SetUp has to clear it.
Journal& journal() {
    static Journal lines;
    return lines;
}

// A view that writes its hooks as "<name>.<hook>".
class SpyView : public ROOT_View {
protected:
    void InnerInit(bool cameFromGameplay) override {
        // The flag becomes part of the line, for example "A.InnerInit fromGameplay" or
        // "A.InnerInit fresh", so a comparison also checks that it was passed through.
        journal().push_back(name() + ".InnerInit " + (cameFromGameplay ? "fromGameplay" : "fresh"));
    }
    void OnShow() override { journal().push_back(name() + ".OnShow"); }
    void OnHide() override { journal().push_back(name() + ".OnHide"); }
};
// A separate type for the lookups by type. It derives from SpyView, so it also writes to the
// journal.
class OtherView : public SpyView {};

// Its InnerInit takes no flag, so the line ends at the hook name, as in "First.InnerInit".
class SpySubView : public ROOT_SubView {
protected:
    void InnerInit() override { journal().push_back(name() + ".InnerInit"); }
    void OnShow() override { journal().push_back(name() + ".OnShow"); }
    void OnHide() override { journal().push_back(name() + ".OnHide"); }
};

// A menu that is ready only when told, and counts its inits.
class WaitingMenu : public Menu {
public:
    bool IsReadyToInit() const override { return ready; }
    // Counts and then runs the real initialisation, so the menu behaves as usual apart from its
    // readiness.
    void Init() override {
        ++inits;
        Menu::Init();
    }
    bool ready = false;
    int inits = 0;
};

// The map manager registers itself with the UI manager; only its presence matters here.
class MapManagerStandIn : public engine::Component {};

// The views manager beside a main manager, and the initialised UI, as the base scene has them.
class MenusAndViewsTest : public testing::Test {
protected:
    void SetUp() override {
        journal().clear();
        engine::GameObject& base = engine::GameObject::create("Base");
        events = base.addComponent<ROOT_EventManager>();
        base.addComponent<::testing_support::MainManagerStandIn>();
        // Must exist before any test adds a view, because a view registers with it while being
        // created.
        views = base.addComponent<ROOT_ViewsManager>();
        scene.ui->Init();
    }

    // The object is active when the component is added, so the view registers and hides itself at
    // once. Tests that want an unregistered view build the object by hand.
    template <class T = SpyView>
    T* addView(const std::string& name) {
        return engine::GameObject::create(name).addComponent<T>();
    }
    static bool active(const engine::Component* component) { return component->gameObject().activeSelf(); }
    void tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) loop.tick(0.25);
    }

    testing_support::ScopedGameState state{"menus-and-views"};
    testing_support::UILoop loop;
    ROOT_EventManager* events = nullptr;
    ROOT_ViewsManager* views = nullptr;
    testing_support::UITestScene scene;
};

TEST_F(MenusAndViewsTest, AViewRegistersAndHidesItselfWhenCreated) {
    SpyView* view = addView("A");
    EXPECT_FALSE(active(view));
    EXPECT_EQ(views->GetView("A"), view);
    EXPECT_EQ(views->GetView<SpyView>(), view);
    // No object of this type exists in the scene, so the fallback search finds nothing either.
    EXPECT_EQ(views->GetView<OtherView>(), nullptr);
}

TEST_F(MenusAndViewsTest, GetViewFallsBackToTheLoadedScenesInactiveObjectsIncluded) {
    engine::GameObject& object = engine::GameObject::create("Unregistered");
    // This has to come before the component is added. On an active object the view would register
    // at once and the search through the scene would not be tested.
    object.setActive(false);  // asleep: it never registered
    auto* view = object.addComponent<OtherView>();
    EXPECT_EQ(views->GetView<OtherView>(), view);
    EXPECT_EQ(views->GetView("Unregistered"), nullptr) << "by name, only registered views";
}

TEST_F(MenusAndViewsTest, PreparingAnUnregisteredViewRegistersItAndHidesTheOthers) {
    SpyView* registered = addView("Registered");
    // Makes this view active, so that preparing the other one has something to hide and OnHide is
    // written.
    views->PrepareView(registered, false);
    engine::GameObject& object = engine::GameObject::create("Late");
    object.setActive(false);
    auto* late = object.addComponent<SpyView>();
    // Drops the InnerInit line of the first view, leaving only what the second prepare causes.
    journal().clear();

    views->PrepareView(late, true);
    EXPECT_EQ(views->GetView("Late"), late);
    EXPECT_TRUE(active(late));
    EXPECT_FALSE(active(registered));
    // The old view is hidden before the new one is initialised. There is no "Late.OnShow", because
    // that hook belongs to ShowView.
    EXPECT_EQ(journal(), (Journal{"Registered.OnHide", "Late.InnerInit fromGameplay"})) << "prepared, not shown";
}

TEST_F(MenusAndViewsTest, RestoringShowsTheViewThatWasActiveOnlyOnce) {
    SpyView* a = addView("A");
    SpyView* b = addView("B");
    views->PrepareView(a, false);
    views->ShowView(a);
    // Hiding remembers the view that was active. B was never prepared, so A is the one to restore.
    views->HideViews();
    EXPECT_FALSE(active(a));
    EXPECT_EQ(views->PreviousView(), a) << "B was inactive";

    views->RestorePreviousView(false);
    EXPECT_TRUE(active(a));
    EXPECT_EQ(views->CurrentView(), a);
    // The first restore used up the remembered view. This one has nothing to bring back, but it
    // still hides the current view, so both end up inactive.
    views->RestorePreviousView(false);
    EXPECT_FALSE(active(a)) << "the second restore only hides the current view";
    EXPECT_FALSE(active(b));
}

TEST_F(MenusAndViewsTest, ShowingTheCurrentViewAgainShowsAndAnnouncesItAgain) {
    SpyView* a = addView("A");
    int shown = 0;
    // Declared after the counter, so the subscription is destroyed before the variable its handler
    // writes to. The comparison adds 1 for A and 0 for any other view.
    const engine::Subscription viewShown = events->ViewShown.subscribe([&](ROOT_View* view) { shown += view == a; });
    views->ShowView(a);
    views->ShowView(a);
    // A null view must be ignored: it adds neither an announcement nor a journal line.
    views->ShowView(nullptr);
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(journal(), (Journal{"A.OnShow", "A.OnShow"}));
}

TEST_F(MenusAndViewsTest, AViewIsInitialisedOnItsFirstActivationOnly) {
    SpyView* a = addView("A");
    views->PrepareView(a, true);
    views->HideViews();
    views->PrepareView(a, false);
    views->ShowFirstView(false);
    // The second prepare leaves no line, since the view was initialised already. OnHide appears
    // although the view had only been prepared, so that hook can run without an OnShow before it.
    EXPECT_EQ(journal(), (Journal{"A.InnerInit fromGameplay", "A.OnHide", "A.OnShow"}));
}

TEST_F(MenusAndViewsTest, OneSubViewAtATimeAndHidingItsViewHidesIt) {
    SpyView* view = addView("View");
    auto* first = engine::GameObject::create("First").addComponent<SpySubView>();
    auto* second = engine::GameObject::create("Second").addComponent<SpySubView>();
    EXPECT_FALSE(active(first)) << "hidden until initialised";
    // Sub-views need no prepare step: the first show initialises them and then runs OnShow.
    views->ShowSubView(first);
    views->ShowSubView(second);
    EXPECT_TRUE(views->SubViewVisible());
    EXPECT_FALSE(active(first));
    views->PrepareView(view, false);
    views->ShowView(view);
    views->HideViews();
    EXPECT_FALSE(views->SubViewVisible());
    EXPECT_EQ(views->CurrentSubView(), nullptr);
    // The old sub-view is hidden before the new one is initialised, and at the end the sub-view
    // goes before the view that it belongs to.
    EXPECT_EQ(journal(), (Journal{"First.InnerInit", "First.OnShow", "First.OnHide", "Second.InnerInit", "Second.OnShow",
                                  "View.InnerInit fresh", "View.OnShow", "Second.OnHide", "View.OnHide"}));
}

TEST_F(MenusAndViewsTest, AMenuNotReadyIsShownWithoutItsInitUntilItIsReady) {
    engine::GameObject& object = testing_support::UITestScene::AddRect("Menu", scene.mainCanvas);
    object.setActive(false);
    auto* menu = object.addComponent<WaitingMenu>();
    scene.ui->ShowMenu(menu);
    EXPECT_TRUE(active(menu));
    EXPECT_TRUE(menu->IsEnabled());
    // Readiness is checked again as frames pass: two ticks while not ready leave the count at 0,
    // and a single tick after the flag is set brings it to 1.
    tick(2);
    EXPECT_EQ(menu->inits, 0);
    menu->ready = true;
    tick();
    EXPECT_EQ(menu->inits, 1);
}

TEST_F(MenusAndViewsTest, TheMapMenuIsReadyOnceTheMapManagerHasRegistered) {
    engine::GameObject& object = testing_support::UITestScene::AddRect("MapMenu", scene.mainCanvas);
    auto* map = object.addComponent<ROOT_MapMenu>();
    EXPECT_FALSE(map->IsReadyToInit());
    // Any component will do, since readiness depends only on one being registered.
    scene.ui->SetMapManager(engine::GameObject::create("Map").addComponent<MapManagerStandIn>());
    EXPECT_TRUE(map->IsReadyToInit());
}

TEST_F(MenusAndViewsTest, TheMainMenuViewScalesTheTransitionInWhileTheMainMenuIsShown) {
    engine::GameObject& menuObject = testing_support::UITestScene::AddRect("MainMenu", scene.mainCanvas);
    auto* menu = menuObject.addComponent<ROOT_MainMenu>();
    scene.ui->mainMenu = menu;
    // The menu must be shown before the view is, because the view looks at that state when it
    // decides whether to trigger the animator.
    scene.ui->ShowMainMenu();
    auto* view = addView<ROOT_MainMenuView>("MainMenuView");
    auto* animator = engine::GameObject::create("Transition").addComponent<engine::Animator>();
    view->transitionAnimator = animator;
    views->PrepareView(view, false);
    views->ShowView(view);
    // The second show now happens without the main menu and must add no trigger. The whole list is
    // compared, so a second "set_scale" or any other trigger would fail.
    scene.ui->HideMenus();
    views->ShowView(view);
    EXPECT_EQ(animator->recordedTriggers(), std::vector<std::string>{"set_scale"}) << "once, while the menu was shown";
}

}  // namespace
}  // namespace Root
