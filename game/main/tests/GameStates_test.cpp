/*
 * Drives the game's state machine through its screens, from the splash to the menus, map, levels
 * and cutscenes, and checks which state ends up on top. The fixture builds the managers, menus and
 * a profile, and the tests then set or push states, send requests through OnTransition(), and tick
 * the loop while scenes load and fades run. An escape is a fact posted to the transition
 * information just before the request, and a request without it means play, go on or nothing,
 * depending on the state. Contents play until a test ends them. Results are read from the state
 * stack, the stored preferences and the profile slot.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/find.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/storage/paths.h"
#include "engine/storage/prefs.h"
#include "engine/media/sprite.h"
#include "game/content/ROOT_AssetBundlesManager.h"
#include "game/content/ROOT_ScenesManager.h"
#include "game/core/util/CONSTANTS.h"
#include "game/main/CollectiblesState.h"
#include "game/main/DebugLevelState.h"
#include "game/main/GameCreditsState.h"
#include "game/main/GameIntroState.h"
#include "game/main/GameOutroState.h"
#include "game/main/LevelState.h"
#include "game/main/MainMenuState.h"
#include "game/main/MapState.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/main/StateWithView.h"
#include "game/main/ROOT_MainManager.h"
#include "engine/ui/canvas_group.h"
#include "game/main/SplashScreenState.h"
#include "game/main/StoryAchievementsState.h"
#include "game/main/tests/BaseManagers.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/profile/ROOT_Slot.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/meta/ROOT_SplashScreenSettings.h"
#include "game/ui/menus/CollectiblesMenu.h"
#include "game/ui/menus/Menu.h"
#include "game/ui/popups/ROOT_ConfirmationPopup.h"
#include "game/ui/menus/ROOT_IngameMenu.h"
#include "game/ui/menus/ROOT_LoadingMenu.h"
#include "game/ui/menus/ROOT_MainMenu.h"
#include "game/ui/menus/ROOT_MapMenu.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/menus/ROOT_View.h"
#include "game/ui/tests/UITestScene.h"

namespace Root {
namespace {

// A main manager that does not boot: the tests drive the states themselves.
std::string TopName(const StateManager& states) {
    // The casts are tried in turn and the first match wins, so a state derived from one of these
    // types is reported under that type's name. An empty stack gives "none", and a state that
    // matches no cast gives "other".
    const State* top = states.Peek();
    if (!top) return "none";
    if (dynamic_cast<const SplashScreenState*>(top)) return "splash";
    if (dynamic_cast<const MainMenuState*>(top)) return "mainMenu";
    if (dynamic_cast<const MapState*>(top)) return "map";
    if (dynamic_cast<const GameIntroState*>(top)) return "intro";
    if (dynamic_cast<const GameOutroState*>(top)) return "outro";
    if (dynamic_cast<const GameCreditsState*>(top)) return "credits";
    if (dynamic_cast<const StoryAchievementsState*>(top)) return "storyAchievements";
    if (dynamic_cast<const CollectiblesState*>(top)) return "collectibles";
    if (dynamic_cast<const LevelState*>(top)) return "level";
    return "other";
}

// The base scene's managers the states talk to, over the shipped demo scenes ("splash", "main", ...),
// and a profile without story data.
class GameStatesTest : public testing::Test {
protected:
    void SetUp() override {
        // The connector keeps its modes in static state, so whatever an earlier test connected is
        // cleared before the managers are built.
        Mechanics::MechanicsConnector::ResetForTests();
        engine::Paths::setShipped(GAME_SOURCE_DIR "/assets");
        testing_support::BaseManagers& managers = base.emplace();
        // Keeps a started cutscene or level running until endContent(), so a test decides when it
        // is over.
        managers.PlayContentsUntilEnded();
        events = managers.events;
        ui = managers.ui;
        launcher = managers.launcher;
        main = managers.main;
        states = managers.states;
        ui->mainMenu = addMenu<ROOT_MainMenu>("MainMenu");
        ui->mapMenu = addMenu<ROOT_MapMenu>("MapMenu");
        ui->gamePlayMenu = addMenu<ROOT_IngameMenu>("GameplayMenu");
        ui->collectiblesMenu = addMenu<CollectiblesMenu>("CollectiblesMenu");
        ui->storyAchievementsMenu = addMenu<Menu>("StoryAchievementsMenu");
        ui->loadingMenu = addMenu<ROOT_LoadingMenu>("LoadingMenu");
        ui->confirmationPopup = managers.uiScene.AddConfirmationPopup();
        engine::Prefs::setInstancePath({});  // a store in this test's data folder
        // The profile comes after the preferences store has been pointed at this test's folder, so
        // nothing it reads or saves goes to another test's store.
        profile = std::make_shared<ROOT_PlayerProfile>();
        Managers::SetPlayerProfile(profile);
        managers.LoadSpawnedObjects();
        tick(2);
    }
    // The debug level, the managers and the preferences store are shared by the whole process.
    // They are cleared here and not in the tests, so that a test that stops at a failed ASSERT
    // leaves nothing behind either.
    void TearDown() override {
        ROOT_MainManager::DebugData().Level.clear();
        Managers::ResetForTests();
        engine::Prefs::setInstancePath({});
    }

    template <class T>
    T* addMenu(const std::string& name) {
        return testing_support::BaseManagers::AddMenu<T>(name);
    }
    // A frame lasts a quarter second, so tick(4) is one second and tick(20) is five. The waits in
    // the tests are chosen against the length of fades and scene loads.
    void tick(int frames) {
        for (int i = 0; i < frames; ++i) loop.tick(0.25);
    }
    // Ticks until the top state is the named one; false when it is not within the frames given.
    bool tickUntilTop(const std::string& name, int frames = 60) {
        // The state is looked at before each tick, so no time passes if it is already on top. The
        // default of 60 frames gives up after 15 seconds.
        for (int i = 0; i < frames && TopName(*states) != name; ++i) loop.tick(0.25);
        return TopName(*states) == name;
    }
    // The fact is posted first, because the state on top looks for it while it handles the
    // request. A value of 0 still posts the fact, which differs from a plain OnTransition() that
    // posts none.
    void pressEscape(float value = 1) {
        states->TransitionInformation()->AddSingleReadInformation("escapeClicked", value);
        states->OnTransition();
    }
    // False both when the fact is missing and when it is there with a value of zero or less.
    bool fact(const std::string& name) {
        float value = 0;
        return states->TransitionInformation()->TryGetInformation(name, value) && value > 0;
    }
    ROOT_Slot& slot() { return *profile->SelectedSlot(); }
    std::string continueSceneName() {
        // The fallback text keeps a name that was never stored apart from one that was cleared to
        // an empty string.
        return engine::Prefs::instance().getString(CONSTANTS::CONTINUE_SCENE_NAME_KEY, "<unset>");
    }
    // Ends the content that the launcher is playing, the way a finished content ends.
    void endContent() { launcher->Exit(); }

    // The first member, so it is built before the others and destroyed after them, the managers in
    // base included.
    testing_support::ScopedGameState scoped{"game-states"};
    testing_support::UILoop loop;
    ROOT_EventManager* events = nullptr;
    ROOT_UIManager* ui = nullptr;
    ROOT_LevelLauncher* launcher = nullptr;
    testing_support::IdleMainManager* main = nullptr;
    StateManager* states = nullptr;
    std::optional<testing_support::BaseManagers> base;  // kept: its subscriptions set the mode each content runs
    std::shared_ptr<ROOT_PlayerProfile> profile;
};

// ---- splash ----

TEST_F(GameStatesTest, SplashShowsEachImageFullyFadedOutBeforeTheNextAndHandsOverOnlyOnceLoaded) {
    SplashScreenState* splash = states->Push<SplashScreenState>(false);
    for (int i = 0; i < 20 && !splash->SplashAssetsReady(); ++i) tick(1);
    ASSERT_TRUE(splash->SplashAssetsReady());
    ASSERT_EQ(splash->Sprites().size(), 2u);
    EXPECT_EQ(splash->Sprites()[0].path, "SplashScreens/01_publisher");
    EXPECT_EQ(splash->Sprites()[1].path, "SplashScreens/02_studio");
    ROOT_SplashScreenSettings* settings = engine::findObjectOfType<ROOT_SplashScreenSettings>(true);
    ASSERT_NE(settings, nullptr);
    EXPECT_FLOAT_EQ(splash->FadeTime(), 0.25f);  // the splash scene's values, not the defaults

    // The download is done but the game is not yet loaded. The images can therefore run through
    // while the hand-over to the main menu is still held back.
    main->InitialDownloadDone = true;
    std::vector<std::string> shown;
    std::string previous;
    for (int i = 0; i < 80 && !splash->AllSplashScreensShown(); ++i) {
        tick(1);
        const std::string& sprite = settings->SpriteName();
        // A name counts when it changes and is not empty, so an image that stays up for many
        // frames is listed once. The alpha check runs on the very frame of the change.
        if (sprite != previous && !sprite.empty()) {
            // A new image starts on a fully faded-out canvas: the one before has faded out completely.
            EXPECT_FLOAT_EQ(settings->SplashAlpha(), 0) << sprite;
            shown.push_back(sprite);
        }
        previous = sprite;
    }
    ASSERT_TRUE(splash->AllSplashScreensShown());
    EXPECT_EQ(shown, (std::vector<std::string>{"SplashScreens/01_publisher", "SplashScreens/02_studio"}));

    // The images are done first: the blank canvas waits for the game.
    tick(10);
    EXPECT_EQ(TopName(*states), "splash");
    EXPECT_FLOAT_EQ(settings->SplashAlpha(), 0);

    // The last condition that was missing. The ten frames before it show that finished images
    // alone do not move the state on.
    main->GameLoaded = true;
    ASSERT_TRUE(tickUntilTop("mainMenu"));
    tick(5);
    EXPECT_FALSE(engine::SceneManager::isLoaded(CONSTANTS::SplashScreenSceneName()));
}

TEST_F(GameStatesTest, SplashImagesComeFromTheSplashBundleOnlyWhenBundlesAreOnAndItIsThere) {
    engine::GameObject::create("Bundles").addComponent<ROOT_AssetBundlesManager>();
    const std::filesystem::path bundle = engine::Paths::data() / CONSTANTS::ASSET_BUNDLES_DIR() / "ab_splash";
    std::filesystem::create_directories(bundle);
    // The copy gets a name that the shipped images do not have, so finding ab_splash/studio proves
    // that the image came from the bundle folder.
    std::filesystem::copy_file(engine::Paths::resources() / "SplashScreens" / "02_studio.png", bundle / "studio.png");
    // The bundle switch is static. A guard turns it off on each way out of the test, including the
    // early return of a failed ASSERT.
    struct BundlesOff {
        ~BundlesOff() { CONSTANTS::IF_LOAD_ASSETS_FROM_BUNDLES = false; }
    } bundlesOff;
    CONSTANTS::IF_LOAD_ASSETS_FROM_BUNDLES = true;
    SplashScreenState* splash = states->Push<SplashScreenState>(false);
    for (int i = 0; i < 20 && !splash->SplashAssetsReady(); ++i) tick(1);
    ASSERT_TRUE(splash->SplashAssetsReady());
    EXPECT_EQ(splash->Sprites(), std::vector<Sprite>{Sprite{"ab_splash/studio"}});
    EXPECT_NE(engine::Sprites::find("ab_splash/studio"), nullptr);  // an image slot finds it by that name
    // Drops the images of the first load before the loading routine is run again by hand below.
    splash->ClearAssets();

    const std::vector<Sprite> resources{Sprite{"SplashScreens/01_publisher"}, Sprite{"SplashScreens/02_studio"}};
    struct Case {
        bool bundlesOn;
        bool bundleThere;
    };
    // The order matters: the first case needs the folder to be there with bundles off, and the
    // second deletes it. Both must fall back to the two shipped images.
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        CONSTANTS::IF_LOAD_ASSETS_FROM_BUNDLES = c.bundlesOn;
        if (!c.bundleThere) std::filesystem::remove_all(bundle);
        // A new, empty result for each case. The routine fills it in, so has() tells whether this
        // run delivered anything, even an empty list.
        engine::Ref<std::vector<Sprite>> sprites;
        const engine::RoutineHandle run = splash->startRoutine(splash->GetSplashAssetsRoutine(sprites));
        for (int i = 0; i < 10 && run.isRunning(); ++i) tick(1);
        ASSERT_TRUE(sprites.has());
        EXPECT_EQ(sprites.value(), resources) << c.bundlesOn << c.bundleThere;
    }
}

TEST_F(GameStatesTest, SplashHandsOverToTheMainMenuWheneverAskedButOnlyOnce) {
    int mainMenus = 0;
    const engine::Subscription mainMenuLoaded = events->MainMenuLoaded.subscribe([&] { ++mainMenus; });
    SplashScreenState* splash = states->Push<SplashScreenState>(false);
    for (int i = 0; i < 20 && !splash->SplashAssetsReady(); ++i) tick(1);
    ASSERT_TRUE(splash->SplashAssetsReady());

    // Asked twice before the state has left, and the escape fact is not its business.
    const engine::Ptr<SplashScreenState> handle(splash);
    pressEscape();
    EXPECT_FALSE(handle) << "destroyed when it leaves; the second request reaches memory kept to the frame's end";
    // Must stay in the same frame as the request above: a tick in between would release the memory
    // this pointer leads to.
    splash->OnTransition();
    ASSERT_TRUE(tickUntilTop("mainMenu"));
    // Five seconds in which a second hand-over would load the main menu again and raise the count
    // to 2.
    tick(20);
    EXPECT_EQ(mainMenus, 1);
    EXPECT_EQ(states->StatesTopFirst().size(), 1u);
    EXPECT_FALSE(engine::SceneManager::isLoaded(CONSTANTS::SplashScreenSceneName()));
}

TEST_F(GameStatesTest, SplashFadeOfZeroReachesTheTargetOnTheNextFrame) {
    // Replaces the splash scene with a bare one that has a canvas group and a fade time of 0, the
    // two things this test needs.
    engine::SceneManager::registerBuilder("splash", [](engine::Scene& scene) {
        engine::GameObject& settings = engine::GameObject::create("Settings", scene);
        settings.addComponent<engine::CanvasGroup>();
        settings.addComponent<ROOT_SplashScreenSettings>()->fadeTime = 0;
    });
    SplashScreenState* splash = states->Push<SplashScreenState>(false);
    tick(6);
    ROOT_SplashScreenSettings* settings = engine::findObjectOfType<ROOT_SplashScreenSettings>(true);
    ASSERT_NE(settings, nullptr);
    settings->SetSplashAlpha(0.3f);
    // Fades from 0.3 to 1 over no time at all. A share of elapsed time over duration has no
    // meaning here, so the fade must land on its target within a frame.
    splash->startRoutine(splash->Fade(0.3f, 1, 0));
    tick(1);
    EXPECT_FLOAT_EQ(settings->SplashAlpha(), 1);
}

// ---- states with a view ----

// A full-screen view, and a state over it that adds nothing to its base.
class TestView : public ROOT_View {
protected:
    void OnShow() override {}
    void OnHide() override {}
};
// Overrides nothing, so what the test below sees is the behaviour of the base alone.
struct BareViewState : StateWithView<TestView> {};

TEST_F(GameStatesTest, AStateWithViewFadesTheCurtainInAfterItsHalfSecondWait) {
    engine::GameObject::create("View").addComponent<TestView>();
    // Fading out means the curtain comes up, to alpha 1, and fading in takes it back to 0. The
    // test starts behind a full curtain so that the state's own fade-in can be seen.
    ui->FadeOut(0, 1);
    states->Set<BareViewState>(false);
    // One frame is 0.25 s, half of the wait, so the curtain must not have moved yet. With the five
    // frames below 1.5 s have passed, more than the 0.5 s wait and 0.5 s fade together.
    tick(1);
    EXPECT_FLOAT_EQ(ui->CurtainAlpha(), 1) << "still waiting";
    EXPECT_TRUE(ui->CurtainActive());
    tick(5);  // the wait, then the fade over 0.5 s of real time
    EXPECT_FLOAT_EQ(ui->CurtainAlpha(), 0);
    EXPECT_FALSE(ui->CurtainActive());
}

// ---- main menu ----

TEST_F(GameStatesTest, MainMenuEntryClearsTheRestartNameSavesAndLoadsMain) {
    // A leftover restart name, so that the empty string found later is the result of the menu
    // clearing it.
    engine::Prefs::instance().setString(CONSTANTS::CONTINUE_SCENE_NAME_KEY, "Outro");
    int loaded = 0;
    const engine::Subscription mainMenuLoaded = events->MainMenuLoaded.subscribe([&] { ++loaded; });
    states->Set<MainMenuState>(false);
    tick(20);
    EXPECT_EQ(continueSceneName(), "");
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(ui->IsCurrentMainMenu());
    EXPECT_TRUE(Managers::ScenesManager()->IsSceneInLoadedList(CONSTANTS::MainSceneName()));
    EXPECT_TRUE(engine::Prefs::instance().hasKey("PlayerProfile0"));
    auto* menu = dynamic_cast<MainMenuState*>(states->Peek());
    ASSERT_NE(menu, nullptr);
    EXPECT_NE(menu->View(), nullptr);
}

TEST_F(GameStatesTest, MainMenuPlayPushesTheIntroAboveItselfOnAFreshSlot) {
    states->Set<MainMenuState>(false);
    tick(20);
    ASSERT_EQ(slot().isIntroWatched, 0);
    states->OnTransition();
    EXPECT_EQ(TopName(*states), "intro");
    // Popping brings the main menu back, which shows that the intro was pushed on top of it and
    // did not replace it.
    states->Pop();
    EXPECT_EQ(TopName(*states), "mainMenu");
}

TEST_F(GameStatesTest, MainMenuPlayGoesToTheMapOnceTheIntroWasSeenOrSkipped) {
    for (const int introWatched : {CONSTANTS::CUTSCENE_SKIPPED, CONSTANTS::CUTSCENE_WATCHED}) {
        states->Set<MainMenuState>(false);
        tick(20);
        // Set after the menu has been entered, because the choice between intro and map is made
        // when play is requested. Skipped and watched count alike.
        slot().isIntroWatched = introWatched;
        states->OnTransition();
        EXPECT_EQ(TopName(*states), "map") << introWatched;
        // Lets the map finish its entry before the next round replaces it with a new main menu.
        tick(20);
    }
}

TEST_F(GameStatesTest, MainMenuEscapeAsksToQuitOverTheDimmedMenuAndAnEscapeOfZeroOnlyFadesOut) {
    states->Set<MainMenuState>(false);
    tick(20);
    // Clears the curtain first. The alpha of 1 found a second later is then the work of the escape
    // with value 0, which fades out without leaving the menu or asking.
    ui->FadeIn(0);
    pressEscape(0);
    tick(4);
    EXPECT_EQ(TopName(*states), "mainMenu");
    EXPECT_FALSE(ui->confirmationPopup->IsOpen());
    EXPECT_FLOAT_EQ(ui->CurtainAlpha(), 1);  // the fade-out has already run

    // Clears the curtain again, so that an unwanted fade-out behind the popup would show up within
    // the four frames below.
    ui->FadeIn(0);
    pressEscape(1);
    ROOT_ConfirmationPopup* popup = ui->confirmationPopup.get();
    ASSERT_TRUE(popup->IsOpen());
    tick(4);
    EXPECT_FALSE(ui->CurtainActive()) << "the menu stays in sight behind the question";
    ASSERT_NE(ui->PopupDim(), nullptr);
    EXPECT_TRUE(ui->PopupDim()->activeSelf()) << "dimmed by the popup's own dim";
    using testing_support::UITestScene;
    EXPECT_EQ(UITestScene::TextOf(popup->titleText), "escape_main_title");
    EXPECT_EQ(UITestScene::TextOf(popup->descriptionText), "escape_main_message");
    EXPECT_EQ(UITestScene::TextOf(popup->okText), "ui_yes");
    EXPECT_EQ(UITestScene::TextOf(popup->cancelText), "ui_no");
    EXPECT_TRUE(UITestScene::Shown(popup->confirmButton.get()));
    EXPECT_TRUE(UITestScene::Shown(popup->declineButton.get()));
    EXPECT_EQ(TopName(*states), "mainMenu");
}

TEST_F(GameStatesTest, MainMenuReloadsItselfWhenTheProfileChanges) {
    int loaded = 0;
    const engine::Subscription mainMenuLoaded = events->MainMenuLoaded.subscribe([&] { ++loaded; });
    states->Set<MainMenuState>(false);
    tick(20);
    // The state stays on top but loads its menu anew, so the event is sent a second time and the
    // count goes from 1 to 2.
    events->OnPlayerProfileChanged();
    tick(20);
    EXPECT_EQ(loaded, 2);
    EXPECT_EQ(TopName(*states), "mainMenu");
    // Left: the handler is gone with it.
    states->Set<MapState>(false);
    tick(10);
    events->OnPlayerProfileChanged();
    tick(20);
    EXPECT_EQ(loaded, 2);
}

// ---- map and the pushed states ----

TEST_F(GameStatesTest, MapEscapeGoesToTheMainMenuAndOtherRequestsAreIgnored) {
    states->Set<MapState>(false);
    tick(10);
    // Without the escape fact the map has nothing to act on and stays.
    states->OnTransition();
    EXPECT_EQ(TopName(*states), "map");
    pressEscape();
    EXPECT_EQ(TopName(*states), "mainMenu");
}

TEST_F(GameStatesTest, CollectiblesAndStoryAchievementsArePushedAboveTheMapAndPoppedBack) {
    states->Set<MapState>(false);
    tick(10);
    main->LoadAdditionalScene<CollectiblesState>(nullptr, nullptr, false, 0.5f);
    ASSERT_TRUE(tickUntilTop("collectibles"));
    tick(6);
    auto* collectibles = dynamic_cast<CollectiblesState*>(states->Peek());
    ASSERT_NE(collectibles, nullptr);
    // Kept across the next push: the collectibles scene is hidden under the story achievements,
    // not unloaded, so the same object can be asked again after the pop.
    ROOT_CollectiblesSceneManager* sceneManager = collectibles->CollectiblesSceneManager();
    ASSERT_NE(sceneManager, nullptr);
    EXPECT_TRUE(ui->CurrentMenu() == ui->collectiblesMenu.get());

    main->LoadAdditionalScene<StoryAchievementsState>(nullptr, nullptr, false, 0.5f);
    ASSERT_TRUE(tickUntilTop("storyAchievements"));
    EXPECT_TRUE(sceneManager->IsHidden());
    tick(6);

    pressEscape();
    // If this second request counted, it would pop the collectibles as well and the map would come
    // up. The four frames after the pop leave time for that to show.
    pressEscape();  // while the first pop's fade runs: ignored
    ASSERT_TRUE(tickUntilTop("collectibles"));
    tick(4);
    EXPECT_EQ(TopName(*states), "collectibles");
    EXPECT_FALSE(sceneManager->IsHidden());

    pressEscape();
    ASSERT_TRUE(tickUntilTop("map"));
    tick(4);
    // Unlike being covered, leaving the collectibles for good unloads their scene.
    EXPECT_FALSE(Managers::ScenesManager()->IsSceneInLoadedList(CollectiblesState::COLLECTIBLES_SCENE_NAME));
}

// ---- level ----

TEST_F(GameStatesTest, LevelEscapeAsksForConfirmationAndStays) {
    main->TryPlayLevel("1_2");
    ASSERT_TRUE(tickUntilTop("level"));
    tick(10);
    pressEscape();
    EXPECT_EQ(TopName(*states), "level");
    ASSERT_TRUE(ui->confirmationPopup->IsOpen());
    EXPECT_EQ(testing_support::UITestScene::TextOf(ui->confirmationPopup->titleText), "escape_gameplay_title");
    // Neither form of escape ends a level by itself: 1 opens the question, and 0 leaves the state
    // where it is.
    pressEscape(0);
    EXPECT_EQ(TopName(*states), "level");
}

TEST_F(GameStatesTest, LevelEndAfterTheLastLevelWithoutOutroGoesToTheCredits) {
    // The level played is also the last one, and the profile has no story data that would bring an
    // outro, so the end of the level leads to the credits.
    profile->SetLastLevel("3_2");
    main->TryPlayLevel("3_2");
    ASSERT_TRUE(tickUntilTop("level"));
    tick(10);
    endContent();
    // Checked without a tick, because the state changes while the content's exit is being handled.
    EXPECT_EQ(TopName(*states), "credits");
    EXPECT_FALSE(fact("cameFromGameplay"));
}

TEST_F(GameStatesTest, LevelEndOfAnotherLevelGoesToTheMapFromGameplay) {
    // The last level is 3_2 but 1_2 is played, so its end leads back to the map. The fact that the
    // player came from gameplay is posted for this route and not for the credits.
    profile->SetLastLevel("3_2");
    main->TryPlayLevel("1_2");
    ASSERT_TRUE(tickUntilTop("level"));
    tick(10);
    endContent();
    EXPECT_EQ(TopName(*states), "map");
    EXPECT_TRUE(fact("cameFromGameplay"));
}

TEST_F(GameStatesTest, DebugLevelForgetsTheDebugLevelBeforeDeciding) {
    ROOT_MainManager::DebugData().Level = "1_2";
    profile->SetLastLevel("3_2");
    states->Set<DebugLevelState>(false);
    // The state is set directly instead of through TryPlayLevel(), so the launcher is told by hand
    // which level is over.
    launcher->levelID = "1_2";
    tick(4);
    states->OnTransition();
    // The debug level is cleared on leaving, and the ordinary rule still decides where to go: 1_2
    // is not the last level, so the map follows.
    EXPECT_EQ(ROOT_MainManager::DebugData().Level, "");
    EXPECT_EQ(TopName(*states), "map");
}

// ---- cutscenes ----

TEST_F(GameStatesTest, IntroFromTheMainMenuPlaysAboveItAndLeavingMarksItSkippedAndSaved) {
    states->Set<MainMenuState>(false);
    tick(20);
    states->OnTransition();  // a fresh slot: the intro
    ASSERT_EQ(TopName(*states), "intro");
    // The intro does not play the cutscene itself. A level state comes on top of it to run the
    // content, and the intro gets control back when that ends.
    ASSERT_TRUE(tickUntilTop("level"));
    EXPECT_EQ(continueSceneName(), "Intro");
    EXPECT_TRUE(launcher->CutsceneRunning());
    tick(4);
    endContent();  // the level state pops itself; the intro goes on to the map (no first level here)
    ASSERT_TRUE(tickUntilTop("map"));
    EXPECT_EQ(slot().isIntroWatched, CONSTANTS::CUTSCENE_SKIPPED);
    EXPECT_FALSE(launcher->CutsceneRunning());
    // Looks into the stored text, not the profile object, to show that the skipped mark was saved
    // and not merely set in memory.
    EXPECT_NE(engine::Prefs::instance().getString("PlayerProfile0").find("\"isIntroWatched\":1"), std::string::npos);
}

TEST_F(GameStatesTest, LeavingTheIntroOrOutroNeverLowersAWatchedState) {
    slot().isIntroWatched = CONSTANTS::CUTSCENE_WATCHED;
    slot().isOutroWatched = CONSTANTS::CUTSCENE_WATCHED;
    // Setting the outro next makes the intro leave, and the Clear() at the end makes the outro
    // leave. Each of them would mark its cutscene as skipped, which must not replace the higher
    // watched mark.
    states->Set<GameIntroState>(true);
    tick(4);
    states->Set<GameOutroState>(true);
    tick(4);
    states->Clear();
    EXPECT_EQ(slot().isIntroWatched, CONSTANTS::CUTSCENE_WATCHED);
    EXPECT_EQ(slot().isOutroWatched, CONSTANTS::CUTSCENE_WATCHED);
}

TEST_F(GameStatesTest, OutroGoesOnToTheCreditsAndTheCreditsEndOnTheMainMenuUnlessStartedFromTheMap) {
    struct Case {
        bool fromMap;
        std::string afterOutro;
        std::string afterCredits;
    };
    // Started without the map, the outro leads to the credits and these to the main menu. Started
    // over the map, it returns there and no credits follow, which the empty last name stands for.
    for (const Case& c : std::vector<Case>{{false, "credits", "mainMenu"}, {true, "map", ""}}) {
        if (c.fromMap) {
            states->Set<MapState>(false);
            tick(10);
        }
        main->PlayGameOutro();
        ASSERT_TRUE(tickUntilTop("level")) << c.fromMap;
        tick(4);
        endContent();
        ASSERT_TRUE(tickUntilTop(c.afterOutro)) << c.fromMap;
        // Skipped is the least that leaving the outro must record. The mark is never lowered, so a
        // higher one would be right as well.
        EXPECT_GE(slot().isOutroWatched, CONSTANTS::CUTSCENE_SKIPPED);
        if (!c.afterCredits.empty()) {
            // The credits run their content in a level state on top too, so the second half goes
            // through the same steps as the outro.
            ASSERT_TRUE(tickUntilTop("level"));
            EXPECT_EQ(continueSceneName(), "Credits");
            tick(4);
            endContent();
            EXPECT_TRUE(tickUntilTop(c.afterCredits)) << c.fromMap;
        }
        // Empties the stack, so that the next round does not find a state left over from this one.
        states->Clear();
        tick(2);
    }
}

TEST_F(GameStatesTest, CutsceneEscapeGoesToTheMainMenu) {
    states->Set<GameCreditsState>(true);
    tick(2);
    // Escape goes straight to the main menu here, with no question as in a level, and the change
    // is complete when the call returns.
    pressEscape();
    EXPECT_EQ(TopName(*states), "mainMenu");
}

}  // namespace
}  // namespace Root
