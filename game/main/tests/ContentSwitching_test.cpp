/*
 * Drives the main manager through its moves between menus, cutscenes and levels, and checks its
 * naming rules for levels, locations and versions. The fixture builds a base scene with the
 * managers, then each test calls the main manager and looks at the state stack, the curtain, the
 * launcher or the journal that spy states write to. Fades, delays and loads advance only when a
 * test ticks the loop, by 0.25 s a frame, so the number of ticks between two expectations is part
 * of what is tested.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/base/app.h"
#include "engine/base/log.h"
#include "engine/base/regex.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "game/content/ROOT_ScenesManager.h"
#include "game/core/util/FUNCTIONS.h"
#include "game/main/GameCreditsState.h"
#include "game/main/GameIntroState.h"
#include "game/main/GameOutroState.h"
#include "game/core/managers/IPublishingManager.h"
#include "game/main/LevelState.h"
#include "game/main/MainMenuState.h"
#include "game/main/MapState.h"
#include "game/core/config/ROOT_ConfigManager.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/main/ROOT_MainManager.h"
#include "game/main/tests/BaseManagers.h"
#include "game/data/sheets/SheetReader.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/ui/menus/Menu.h"
#include "game/ui/popups/ROOT_ConfirmationPopup.h"
#include "game/ui/input/ROOT_InputBlocker.h"
#include "game/ui/input/ROOT_InputManager.h"
#include "game/ui/menus/ROOT_LoadingMenu.h"
#include "game/ui/menus/ROOT_MainMenu.h"
#include "game/ui/menus/ROOT_MapMenu.h"
#include "game/ui/popups/ROOT_Popup.h"
#include "game/ui/manager/ROOT_UIManager.h"

namespace Root {
namespace {

// ---- naming rules ----

TEST(ContentNamesTest, MergeLevelIdJoinsANonNegativeNumberAndANonEmptyName) {
    struct Case {
        int locationNo;
        std::string levelName;
        std::string expected;
    };
    // Location 0 counts as a number, while -1 or an empty name gives an empty id. The name is not
    // examined further: "4_hd" keeps its own underscore and 12 gives "12_4_hd".
    for (const Case& c : std::vector<Case>{
             {3, "12", "3_12"}, {0, "1", "0_1"}, {-1, "12", ""}, {3, "", ""}, {12, "4_hd", "12_4_hd"}}) {
        EXPECT_EQ(ROOT_MainManager::MergeLevelID(c.locationNo, c.levelName), c.expected)
            << c.locationNo << " / " << c.levelName;
    }
}

// The number ends at the first underscore and something must follow it: "3_a_b" gives 3, "07_"
// gives -1. A number further back, as in "Kitchen_07", does not count.
TEST(ContentNamesTest, SplitLocationNameTakesTheLeadingNumberOfANumberedName) {
    struct Case {
        std::string location;
        int expected;
    };
    for (const Case& c : std::vector<Case>{{"07_Kitchen", 7},
                                           {"3_12", 3},
                                           {"3_a_b", 3},
                                           {"Kitchen", -1},
                                           {"Kitchen_07", -1},
                                           {"07_", -1},
                                           {"_Kitchen", -1},
                                           {"", -1},
                                           // Too long for a number: no location rather than a failure.
                                           {"99999999999_Kitchen", -1}}) {
        // Starts at a value no case expects, so a -1 proves that the function writes its result
        // for names without a number too.
        int locationNo = 123;
        FUNCTIONS::SplitLocationName(c.location, locationNo);
        EXPECT_EQ(locationNo, c.expected) << c.location;
    }
}

TEST(ContentNamesTest, LevelSheetNameWrapsTheLevelInTheDocumentName) {
    EXPECT_EQ(SheetReader::LevelSheetName("Doc", "3_12", "Intro"), "Doc(3_12)/Intro");
}

TEST(ContentNamesTest, BundleNumberIsTheNumberInTheFirstBrackets) {
    struct Case {
        std::string version;
        float expected;
    };
    // The brackets must be closed and hold a number, or the result is 0: "1.0 (12" and "1.0 (abc)"
    // both give 0. A closing bracket before the first opening one is passed over, so "1.0 )(9)"
    // gives 9, and "(7) (8)" stops at 7.
    for (const Case& c : std::vector<Case>{{"1.2.3 (45)", 45},
                                           {"1.0 (4.5)", 4.5f},
                                           {"1.0 (7) (8)", 7},
                                           {"1.0", 0},
                                           {"1.0 (abc)", 0},
                                           {"1.0 (12", 0},
                                           {"1.0 )(9)", 9},
                                           {"()", 0}}) {
        EXPECT_FLOAT_EQ(ROOT_MainManager::GetBundleNumberFromGameVersion(c.version), c.expected) << c.version;
    }
}

// ---- a base scene with the managers content switching talks to ----

// A main manager that does not boot: the tests drive it directly.
// Writes its hooks and the escape fact it reads to a journal.
std::vector<std::string>* g_journal = nullptr;

// The state manager creates states from their type alone, so a spy cannot be handed its journal
// and writes through g_journal, which the fixture must have set by then.
class SpyState : public State {
public:
    void Clear() override { g_journal->push_back("spy.Clear"); }
    void OnTransition() override {
        // A back action and a plain transition arrive through the same hook; the stored fact is
        // what tells them apart. With the fact present and 1 the entry is "spy.escape 1", without
        // it "spy.transition".
        float escape = 0;
        const bool found = stateManager->TransitionInformation()->TryGetInformation("escapeClicked", escape);
        g_journal->push_back(found ? "spy.escape " + std::to_string(static_cast<int>(escape)) : "spy.transition");
    }
};
// A second type for the stack, so a test can tell which of two states is on top. Its journal
// entries are the same as those of SpyState, so they do not show which of the two wrote them.
class OtherSpyState : public SpyState {};

class ContentSwitchingTest : public testing::Test {
protected:
    // The order matters: the journal is set before a spy can write to it, static state that
    // outlives a fixture is reset before the managers are built, and the menus are in place before
    // the spawned objects are loaded. The two ticks at the end let the scene settle before the
    // test body starts.
    void SetUp() override {
        g_journal = &journal;
        Mechanics::MechanicsConnector::ResetForTests();
        engine::app::reset();
        testing_support::BaseManagers& managers = base.emplace();
        managers.PlayContentsUntilEnded();
        events = managers.events;
        ui = managers.ui;
        launcher = managers.launcher;
        main = managers.main;
        states = managers.states;
        // The general blocker shows and hides an object of its own.
        blocker = engine::GameObject::create("InputBlocker").addComponent<ROOT_InputBlocker>();
        managers.object->addComponent<ROOT_InputManager>()->inputBlocker = blocker;
        ui->mainMenu = addMenu<ROOT_MainMenu>("MainMenu");
        ui->mapMenu = addMenu<ROOT_MapMenu>("MapMenu");
        uiScene = &managers.uiScene;
        loadingMenu = addMenu<ROOT_LoadingMenu>("LoadingMenu");
        ui->loadingMenu = loadingMenu;
        managers.LoadSpawnedObjects();
        tick(2);
    }
    // Runs after a failed assertion too, so the static debug level cannot leak into the next test,
    // where it would change how a level is started. The journal belongs to this fixture, so the
    // global pointer to it is dropped with it.
    void TearDown() override {
        ROOT_MainManager::DebugData().Level.clear();
        g_journal = nullptr;
    }

    template <class T>
    T* addMenu(const std::string& name) {
        return testing_support::BaseManagers::AddMenu<T>(name);
    }
    // One frame is 0.25 s, so a fade or delay of 0.5 s needs two ticks to run out.
    void tick(int frames) {
        for (int i = 0; i < frames; ++i) loop.tick(0.25);
    }
    // Ticks until the content load has ended; false when it has not within the frames given.
    bool tickUntilLoaded(int frames = 20) {
        // The flag is read before each frame, so this returns true at once when no load has begun;
        // call it after the load was started. The default 20 frames allow 5 s of game time, and a
        // load that hangs ends in false, not in an endless loop.
        for (int i = 0; i < frames && main->IsLoadingScene; ++i) loop.tick(0.25);
        return !main->IsLoadingScene;
    }
    // Gives 0 for a fact that is missing as well as for one stored as 0, so an expected 0 means no
    // more than "not set to anything else".
    float fact(const std::string& name) {
        float value = 0;
        states->TransitionInformation()->TryGetInformation(name, value);
        return value;
    }

    // Members are destroyed in reverse order, so the base scene goes before the loop and the game
    // state it ran in. The base is optional so that SetUp can build it after the static resets,
    // not together with the fixture.
    testing_support::ScopedGameState scoped{"content-switching"};
    testing_support::UILoop loop;
    std::optional<testing_support::BaseManagers> base;  // kept: the tests reach its UI scene
    testing_support::UITestScene* uiScene = nullptr;
    std::vector<std::string> journal;
    // From here on the pointers are filled in by SetUp and own nothing; they refer to parts of the
    // scene built there.
    ROOT_EventManager* events = nullptr;
    ROOT_UIManager* ui = nullptr;
    ROOT_LevelLauncher* launcher = nullptr;
    ROOT_InputBlocker* blocker = nullptr;
    ROOT_LoadingMenu* loadingMenu = nullptr;
    testing_support::IdleMainManager* main = nullptr;
    StateManager* states = nullptr;
};

TEST_F(ContentSwitchingTest, ActorNamesReplaceEveryCopyOfTheFirstBracketedId) {
    struct Case {
        std::string value;
        std::string expected;
    };
    // The first bracketed id picks the name, and then each copy of that id is replaced. A
    // different id later in the text stays as it is, so "[hero] meets [villain]" keeps
    // "[villain]". Case does not matter for the id, and text without a known id comes back
    // unchanged.
    for (const Case& c : std::vector<Case>{{"[hero] meets [hero]", "WarriorM meets WarriorM"},
                                           {"[hero] meets [villain]", "WarriorM meets [villain]"},
                                           {"[HERO]", "WarriorM"},
                                           {"no brackets", "no brackets"},
                                           {"[not an id]", "[not an id]"},
                                           {"", ""}}) {
        EXPECT_EQ(main->TryReplaceActorName(c.value), c.expected) << c.value;
    }
}

TEST_F(ContentSwitchingTest, TryReplaceByRegexGivesTheIdAndTheWholeMatch) {
    const engine::Regex regex(ROOT_MainManager::replaceTranslationPattern, engine::RegexOptions::IgnoreCase);
    // Both outputs start with text, and after the first call they hold "name" and "[name]". The
    // empty strings expected at the end therefore show that a failed match clears them and does
    // not leave the last result behind.
    std::string found = "old";
    std::string whole = "old";
    ASSERT_TRUE(main->TryReplaceByRegex("Hi [name], [other]", regex, found, whole));
    EXPECT_EQ(found, "name");
    EXPECT_EQ(whole, "[name]");
    EXPECT_FALSE(main->TryReplaceByRegex("Hi", regex, found, whole));
    EXPECT_EQ(found, "");
    EXPECT_EQ(whole, "");
}

TEST_F(ContentSwitchingTest, StoreAndUpdateDialogOpenTheStorePageOfThePackage) {
    // Set before the call because the page address is built from it.
    engine::app::platform().packageIdentifier = "org.example.game";
    ROOT_MainManager::OpenApplicationStore();
    ASSERT_EQ(engine::app::openedUrls().size(), 1u);
    EXPECT_NE(engine::app::openedUrls()[0].find("id=org.example.game"), std::string::npos);

    // The dialog is shown through the popup the UI manager holds, so one has to be registered
    // there first.
    ROOT_ConfirmationPopup* popup = uiScene->AddConfirmationPopup();
    ui->confirmationPopup = popup;
    main->ShowUpdateDialog();
    ASSERT_TRUE(popup->IsOpen());
    using testing_support::UITestScene;
    EXPECT_EQ(UITestScene::TextOf(popup->titleText), "ui_app_update_title");
    EXPECT_EQ(UITestScene::TextOf(popup->descriptionText), "ui_app_update_message");
    EXPECT_EQ(UITestScene::TextOf(popup->okText), "ui_app_update_yes");
    EXPECT_FALSE(UITestScene::Shown(popup->declineButton.get()));
    EXPECT_FALSE(UITestScene::Shown(popup->returnButton.get())) << "no close button";
    // Later siblings are drawn above earlier ones. With 5 children on the canvas the popup must be
    // at index 4 and the dim at 3, so the dim covers the rest of the canvas but not the popup.
    const engine::GameObject* onTop = uiScene->onTopCanvas;
    ASSERT_EQ(popup->gameObject().parent(), onTop);
    EXPECT_EQ(popup->gameObject().siblingIndex(), onTop->childCount() - 1) << "the last, above the dim";
    EXPECT_EQ(ui->PopupDim()->siblingIndex(), onTop->childCount() - 2);
}

// ---- state moves ----

TEST_F(ContentSwitchingTest, MainMenuAndMapAreSetUnlessAlreadyShown) {
    // Left open on purpose: moving to the main menu has to close it.
    ROOT_Popup* popup = uiScene->AddPopup<ROOT_Popup>("Popup");
    popup->Open();
    main->LoadMainMenu();
    EXPECT_TRUE(ui->OpenedPopups().empty());
    EXPECT_TRUE(main->IsDuringMainMenu());
    // The address of the state serves as its identity. A repeated load that replaced the state
    // would put another object on top, while the menu checks alone would still pass.
    const State* menuState = states->Peek();

    // Makes the main menu current by hand before the repeated call. The map part below repeats
    // LoadMap without such a step.
    ui->ShowMainMenu();
    main->LoadMainMenu();
    EXPECT_EQ(states->Peek(), menuState) << "the main menu is current: no new state";

    main->LoadMap();
    EXPECT_TRUE(main->IsDuringMainMap());
    EXPECT_TRUE(main->IsDuringMap());
    const State* mapState = states->Peek();
    main->LoadMap();
    EXPECT_EQ(states->Peek(), mapState);
}

TEST_F(ContentSwitchingTest, TheIntroAlwaysReturnsToTheMap) {
    // Started with no map loaded before it, and still the fact is 1; compare the outro, which
    // gives 0 from the same starting point.
    main->PlayGameIntro();
    EXPECT_TRUE(states->IsDuring<GameIntroState>());
    EXPECT_EQ(fact("returnToMap"), 1);
}

TEST_F(ContentSwitchingTest, TheOutroReturnsToTheMapOnlyWhenStartedFromIt) {
    main->PlayGameOutro();
    EXPECT_TRUE(states->IsDuring<GameOutroState>());
    EXPECT_EQ(fact("returnToMap"), 0) << "not from the map";
}

TEST_F(ContentSwitchingTest, CreditsFromTheMapReturnThereAndResetTheStandaloneFlagUnlessStandalone) {
    // Puts the map on top first, since the credits take the return fact from where they were
    // started.
    main->LoadMap();
    launcher->SetIsCutsceneStandalone(true);
    // The argument says whether the start is standalone. With true the launcher's flag stays as
    // set above; the call with false further down resets it.
    main->PlayGameCredits(true);
    EXPECT_TRUE(states->IsDuring<GameCreditsState>());
    EXPECT_EQ(fact("returnToMap"), 1) << "from the map";
    EXPECT_TRUE(launcher->IsCutsceneStandalone()) << "a standalone start keeps the flag";

    main->PlayGameCredits(false);
    EXPECT_FALSE(launcher->IsCutsceneStandalone());
}

TEST_F(ContentSwitchingTest, TransitionAndEscapeReachTheTopState) {
    // Three ways into the same hook. The first stores no escape fact and is noted as a transition;
    // the other two are noted as escapes, one called on the manager and one through the free
    // function.
    states->Set<SpyState>();
    main->OnTransition();
    main->EscapeContent();
    FUNCTIONS::EscapeContent();  // the players' back action goes through the registered main manager
    EXPECT_EQ(journal, (std::vector<std::string>{"spy.transition", "spy.escape 1", "spy.escape 1"}));
}

TEST_F(ContentSwitchingTest, EscapeIsSwallowedWhileLoadingOrByAnOpenPopup) {
    states->Set<SpyState>();
    // The flag is set by hand with no load running, which isolates the loading rule. It is cleared
    // again before the popup part, or the popup would never be asked.
    main->IsLoadingScene = true;
    main->EscapeContent();
    main->IsLoadingScene = false;

    ROOT_Popup* popup = uiScene->AddPopup<ROOT_Popup>("Popup");
    popup->Open();
    main->EscapeContent();
    EXPECT_TRUE(ui->OpenedPopups().empty()) << "the popup took the back action";
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(fact("escapeClicked"), 0) << "no escape fact was left for a later reader";
}

// An outside service's view of the game: a web view and an external popup that the test opens.
class SpyPublishingManager : public engine::Component, public IPublishingManager {
public:
    bool IfRequirePrivacyPolicy() const override { return false; }
    bool IsOpenedWebView() const override { return webViewOpen; }
    // Closing also lowers the flag, as a real web view would stop being open. The counter is
    // needed besides: a flag that is down cannot tell a view that was closed from one that was
    // never open.
    void CloseWebView() override {
        webViewOpen = false;
        ++webViewCloses;
    }
    bool IsShowingExternalPopup() const override { return externalPopup; }

    // Plain switches that a test sets directly; the overrides above only report them.
    bool webViewOpen = false;
    bool externalPopup = false;
    int webViewCloses = 0;
};

TEST_F(ContentSwitchingTest, EscapeClosesAWebViewFirstAndLeavesAnExternalPopupAlone) {
    struct Case {
        const char* name;
        bool webView, externalPopup, loading;
        int closes;
        std::vector<std::string> journal;
    };
    // The rows give the order of precedence. An open web view takes the back action even during a
    // load or over an external popup, and one action does no more than close it. An external popup
    // swallows the action without being closed from here, and only with neither of them does the
    // state see it.
    const std::vector<Case> cases{
        {"web view", true, false, false, 1, {}},
        {"web view while loading", true, false, true, 1, {}},
        {"web view over an external popup", true, true, false, 1, {}},
        {"external popup", false, true, false, 0, {}},
        {"nothing outside", false, false, false, 0, {"spy.escape 1"}},
    };
    // The main manager reaches the publishing service through the config manager, so the spy has
    // to be registered there before the first back action.
    auto* configs = main->gameObject().addComponent<ROOT_ConfigManager>();
    auto* publishing = main->gameObject().addComponent<SpyPublishingManager>();
    configs->SetPublishingManager(publishing);
    states->Set<SpyState>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases run on one fixture, so the journal, the switches and the counter are put back
        // before each of them.
        journal.clear();
        publishing->webViewOpen = c.webView;
        publishing->externalPopup = c.externalPopup;
        publishing->webViewCloses = 0;
        main->IsLoadingScene = c.loading;
        main->EscapeContent();
        EXPECT_EQ(publishing->webViewCloses, c.closes);
        EXPECT_FALSE(publishing->webViewOpen);
        EXPECT_EQ(journal, c.journal);
        EXPECT_EQ(fact("escapeClicked"), 0) << "no escape fact was left for a later reader";
    }
    main->IsLoadingScene = false;
}

// ---- fade transitions ----

TEST_F(ContentSwitchingTest, ASecondFadeTransitionWhileOneRunsIsIgnoredWithItsActions) {
    int actions = 0;
    int callbacks = 0;
    auto push = [&] {
        // The third argument chooses between pushing and replacing: false leaves the current state
        // beneath the new one. The last argument is the fade's length in seconds.
        main->LoadAdditionalScene<SpyState>([&] { ++actions; }, [&] { ++callbacks; }, false, 0.5f);
    };
    states->Set<OtherSpyState>();
    push();
    EXPECT_TRUE(ui->CurtainActive());
    // The first request starts at 0 s and the second at 0.25 s, halfway through the fade. After
    // two more ticks 0.75 s have passed: the first has moved the state, and a second that was
    // merely queued would show up in the counts of 1 below.
    tick(1);
    push();  // 0.25 s later: still fading
    EXPECT_TRUE(states->IsDuring<OtherSpyState>()) << "nothing moves before the fade has run";
    tick(2);
    EXPECT_TRUE(states->IsDuring<SpyState>());
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(callbacks, 1);
    // The move happens behind the closed curtain, and the curtain is still fully opaque
    // afterwards.
    EXPECT_FLOAT_EQ(ui->CurtainAlpha(), 1);

    // Both pops are asked for in the same frame. The second is dropped together with its action,
    // and the journal shows the order within the first: the action before the pop, then the popped
    // state's Clear.
    main->PopWithFadeOut(0.5f, [&] { journal.push_back("prePop"); }, nullptr);
    main->PopWithFadeOut(0.5f, [&] { journal.push_back("second prePop"); }, nullptr);
    tick(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"prePop", "spy.Clear"}));
    EXPECT_TRUE(states->IsDuring<OtherSpyState>()) << "one pop only";
}

TEST_F(ContentSwitchingTest, FadeTransitionReplacesWhenAsked) {
    states->Set<SpyState>();
    // With true as third argument the old state is removed, not covered. The single "spy.Clear" is
    // that of the replaced SpyState.
    main->LoadAdditionalScene<OtherSpyState>(nullptr, nullptr, true, 0.5f);
    tick(3);
    EXPECT_TRUE(states->IsDuring<OtherSpyState>());
    EXPECT_EQ(journal, std::vector<std::string>{"spy.Clear"});
}

TEST_F(ContentSwitchingTest, PopRoutineEndsAtOnceWhileAnotherTransitionRuns) {
    states->Set<OtherSpyState>();
    states->Push<SpyState>();
    // Takes the transition at once, before any frame has run, which is why the routine started
    // next already finds it busy.
    main->PopWithFadeOut(0.5f, nullptr, nullptr);
    int prePops = 0;
    const engine::RoutineHandle second =
        main->startRoutine(main->PopWithFadeOutRoutine(0.5f, [&] { ++prePops; }, nullptr));
    // Checked before a tick: the refused routine ends within startRoutine and does not wait for
    // its turn. Its action must not run later either, so the count is still 0 once the first pop
    // is done.
    EXPECT_FALSE(second.isRunning());
    tick(3);
    EXPECT_EQ(prePops, 0);
    EXPECT_TRUE(states->IsDuring<OtherSpyState>());

    // Once the first has ended, the routine form works.
    states->Push<SpyState>();
    main->startRoutine(main->PopWithFadeOutRoutine(0.5f, [&] { ++prePops; }, nullptr));
    tick(3);
    EXPECT_EQ(prePops, 1);
    EXPECT_TRUE(states->IsDuring<OtherSpyState>());
}

TEST_F(ContentSwitchingTest, DelayedActionRunsAfterGameSecondsUnlessTheManagersObjectGoesInactive) {
    int calls = 0;
    // With frames of 0.25 s, the delay of 0.5 s is still open after one tick and over after the
    // second.
    main->DoActionWithDelay([&] { ++calls; }, 0.5f);
    // An unset action is allowed: the routine still waits out its delay and then ends without
    // calling anything.
    const engine::RoutineHandle unset = main->DoActionWithDelay(nullptr, 0.5f);
    tick(1);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(unset.isRunning());
    tick(1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(unset.isRunning());

    main->DoActionWithDelay([&] { ++calls; }, 0.5f);
    // Switching the object off stops its routines, and switching it on again does not bring them
    // back. The three ticks after it make 0.75 s, more than the delay, and still the count stays
    // at 1.
    main->gameObject().setActive(false);
    main->gameObject().setActive(true);
    tick(3);
    EXPECT_EQ(calls, 1);
}

// ---- content load ----

TEST_F(ContentSwitchingTest, ContentLoadClearsShowsTheLoadingScreenThenHandsTheIdToTheLauncher) {
    // This pointer turns null when its object is destroyed, so it can be tested after the load.
    // Looking the name up again would find the object of the new scene instead.
    engine::Ptr<engine::GameObject> oldSpawned = engine::findObject("Spawned");
    // Shown by hand as a marker: the clear hides it, so the moment it stops blocking is the moment
    // the clear has run.
    blocker->Show();
    std::vector<std::string> atContentLoaded;
    // Takes down the situation while the event fires, as these values change again before the load
    // ends. The launcher must already hold the id, and the loading visuals and flag must still be
    // on. The subscription is held in a local so that it lasts for the whole load.
    const engine::Subscription contentLoaded = events->ContentLoaded.subscribe([&](const std::string& id) {
        atContentLoaded = {id, launcher->ContentID(), loadingMenu->LoadingVisualsShown() ? "visuals" : "no visuals",
                           main->IsLoadingScene ? "loading" : "not loading"};
    });
    states->Set<SpyState>();

    // The loading flag, the emptied stack and the curtain are checked before a tick, so they must
    // be set within the call. The clear and the launcher's id come later, after the fade.
    main->TryPlayLevel("1_2");
    EXPECT_TRUE(main->IsLoadingScene);
    EXPECT_EQ(states->Peek(), nullptr) << "the state stack is cleared first";
    EXPECT_EQ(journal, std::vector<std::string>{"spy.Clear"});
    EXPECT_TRUE(ui->CurtainActive());
    tick(1);
    EXPECT_TRUE(blocker->Blocking()) << "the clear starts after the 0.5 s fade";
    // The second frame completes the 0.5 s of the fade, and the clear starts in it.
    tick(1);
    EXPECT_FALSE(blocker->Blocking());
    EXPECT_EQ(launcher->ContentID(), "") << "the launcher gets the id after the clear";

    ASSERT_TRUE(tickUntilLoaded());
    EXPECT_FALSE(oldSpawned) << "the previous content's spawned objects went with their scene";
    EXPECT_NE(engine::findObject("Spawned"), nullptr);
    EXPECT_TRUE(loadingMenu->Initialized());
    EXPECT_EQ(atContentLoaded, (std::vector<std::string>{"1_2", "1_2", "visuals", "loading"}));
    EXPECT_FALSE(loadingMenu->LoadingVisualsShown());
    EXPECT_TRUE(launcher->AsStoryLevel());
    EXPECT_TRUE(states->IsDuring<LevelState>());
}

TEST_F(ContentSwitchingTest, TheClearBeforeALoadLiftsTheTutorialBlock) {
    ROOT_InputManager* input = Managers::InputManager();
    // A tutorial's block belongs to the content that set it; if the clear let it stand, input
    // would still be blocked in the next level.
    input->SetTutorialBlock(true);
    main->TryPlayLevel("1_2");
    ASSERT_TRUE(tickUntilLoaded());
    EXPECT_FALSE(input->TutorialBlockActive());
}

TEST_F(ContentSwitchingTest, ADebugStartLoadsTheLevelNotAsAStoryLevel) {
    // Names the same level that is then played. The load test above makes its call with the debug
    // level empty and gets a story level. TearDown empties the setting again.
    ROOT_MainManager::DebugData().Level = "1_1";
    main->TryPlayLevel("1_1");
    ASSERT_TRUE(tickUntilLoaded());
    EXPECT_FALSE(launcher->AsStoryLevel());
}

TEST_F(ContentSwitchingTest, PushLevelKeepsTheStatesBelow) {
    states->Set<SpyState>();
    // PushLevel is a routine and has to be started on the manager. Unlike TryPlayLevel it does not
    // clear the stack, so the spy gets no Clear and comes back to the top when the level is
    // popped.
    main->startRoutine(main->PushLevel("1_3"));
    ASSERT_TRUE(tickUntilLoaded());
    EXPECT_TRUE(states->IsDuring<LevelState>());
    EXPECT_TRUE(journal.empty()) << "the state beneath stays";
    states->Pop();
    EXPECT_TRUE(states->IsDuring<SpyState>());
}

TEST_F(ContentSwitchingTest, ReplayPlaysTheLauncherContentAgain) {
    // ReplayContent takes no id and plays what the launcher holds, so the id must be there first.
    // It has to come through the clear and reach the launcher's levelID as well.
    launcher->SetContentID("2_5");
    main->ReplayContent();
    ASSERT_TRUE(tickUntilLoaded());
    EXPECT_EQ(launcher->ContentID(), "2_5");
    EXPECT_EQ(launcher->levelID, "2_5");
    EXPECT_TRUE(states->IsDuring<LevelState>());
}

TEST_F(ContentSwitchingTest, PlaySetsTheLauncherFlagsAndBlocksInputUntilTheClear) {
    launcher->SetIsCutsceneStandalone(true);
    // The third argument becomes the launcher's skip-intro flag. The flags and the input block are
    // in place when Play returns, before a frame has run; the clear during the load then lifts the
    // block.
    main->Play("1_1", Difficulty::Hard, true);
    EXPECT_TRUE(launcher->SkipIntro());
    EXPECT_FALSE(launcher->IsCutsceneStandalone());
    EXPECT_TRUE(blocker->Blocking());
    ASSERT_TRUE(tickUntilLoaded());
    EXPECT_FALSE(blocker->Blocking());
}

TEST_F(ContentSwitchingTest, UnloadingAMissingSpawnedObjectsSceneIsAWarningAndTheClearGoesOn) {
    ROOT_ScenesManager* scenes = Managers::ScenesManager();
    // Unloads the scene ahead of time, so the clear below finds nothing to unload.
    main->startRoutine(scenes->UnloadSpawnedObjectsScene());
    tick(1);
    // Created after the unloading by hand, so the warning found in it is the clear's own.
    engine::LogCapture log;
    const engine::RoutineHandle clear = main->startRoutine(main->ClearBeforeLoad(false));
    tick(3);
    EXPECT_TRUE(log.contains("spawned_objects was not loaded!"));
    EXPECT_FALSE(clear.isRunning());
    // The clear has loaded the scene afresh although there was none to unload, so the next content
    // finds its place for spawned objects.
    EXPECT_TRUE(ROOT_ScenesManager::IsSceneLoaded("spawned_objects"));
}

}  // namespace
}  // namespace Root
