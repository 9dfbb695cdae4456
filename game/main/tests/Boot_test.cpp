/*
 * Boots the base scene frame by frame, from the demo content or an altered copy, and checks the
 * order of the boot, its log lines and saves, its debug starts and how it stops on broken content.
 * BootTest clears the static boot state around each test and ticks one loop until a condition
 * holds, a boot failure is recorded or the frame budget is spent. Content and stored values must
 * be changed before openBase, since the boot reads them from there on. Some tests skip the base
 * scene and put an idle main manager on an object of their own to run a single step.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/app.h"
#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/scene_manager.h"
#include "engine/data/json.h"
#include "engine/data/type_registry.h"
#include "engine/media/screen.h"
#include "engine/storage/paths.h"
#include "engine/storage/prefs.h"
#include "engine/ui/rect_transform.h"
#include "game/core/util/CONSTANTS.h"
#include "game/core/tests/CoreTestKit.h"
#include "game/main/DebugLevelState.h"
#include "game/core/managers/IManager.h"
#include "game/main/MainMenuState.h"
#include "game/main/ROOT_BaseSceneLauncher.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/config/ROOT_MainConfig.h"
#include "game/main/ROOT_MainManager.h"
#include "game/main/SplashScreenState.h"
#include "game/core/states/StateManager.h"
#include "game/main/tests/BaseManagers.h"
#include "game/main/tests/BootDriver.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/content/ROOT_ScenesManager.h"
#include "game/data/sheets/DictionarySheet.h"
#include "game/data/levels/ROOT_LevelsHierarchy.h"
#include "game/data/sheets/ROOT_MainSpreadSheet.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/guidance/ROOT_SpotLight.h"
#include "game/guidance/ROOT_TutorialManager.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"

namespace Root {
namespace {

// One list shared by the queued managers, so that their order across objects can be compared. It
// is static and lives through the whole run, so SetUp empties it.
std::vector<std::string>& initOrder() {
    static std::vector<std::string> order;
    return order;
}

// Queues itself when created, as the notifications manager does, and records when it is initialised.
class QueuedBootManager : public engine::Component, public IManager {
public:
    // True when the level launcher exists at this manager's init, the cutscene reset event already
    // has a subscriber and ManagersLoaded is still false. The subscriber is taken as the sign that
    // the launcher has been initialised, which its mere existence would not show.
    bool launcherReadyAtInit = false;

    void Init() override {
        initOrder().push_back(gameObject().name());
        const ROOT_MainManager* main = Managers::MainManager();
        // The fixed order ends with the level launcher; only then is the queue drained.
        launcherReadyAtInit = main && !main->ManagersLoaded && Managers::LevelLauncher() &&
                              Managers::EventManager()->IsCutsceneStandaloneReset.count() > 0;
    }

protected:
    void awake() override {
        // Queued on creation, so the queue order is the order in which the objects are made.
        // Without a main manager at that moment the component is not queued at all.
        if (ROOT_MainManager* main = Managers::MainManager()) main->AddManagerToInit(this);
    }
};

ENGINE_REGISTER(Root, QueuedBootManager, engine::Component)

engine::Json readJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    return engine::Json::parse(in);
}

// The temporary stream closes at the end of the statement, so the file is complete on return. Its
// former content is replaced.
void writeJson(const std::filesystem::path& file, const engine::Json& json) { std::ofstream(file) << json.dump(2); }

// Sets a field of the main configuration in a content copy's "config" scene.
void setMainConfigField(const std::filesystem::path& content, const std::string& field, const engine::Json& value) {
    const std::filesystem::path file = content / "scenes" / "config.json";
    engine::Json scene = readJson(file);
    // Both loops go by reference, so the assignment changes the scene that is written back. A
    // scene without a main configuration keeps its values.
    for (auto& object : scene["objects"]) {
        for (auto& component : object["components"]) {
            if (component["type"] == "Root.ROOT_MainConfig") component["fields"][field] = value;
        }
    }
    writeJson(file, scene);
}

// Boots the base scene of a content folder (the demo content, or a copy changed by the test) into a
// fresh data folder, one frame at a time.
class BootTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Cleared here as well as in TearDown, so a test does not depend on how the one before it
        // ended.
        testing_support::resetBootState();
        initOrder().clear();
        useContent(GAME_SOURCE_DIR "/assets");
    }
    void TearDown() override {
        // The loop is destroyed before the static state it ran against is cleared.
        loop.reset();
        ROOT_ScenesManager::SetMainLocationLookup(nullptr);
        ROOT_MainManager::SetConfig(nullptr);
        ROOT_MainManager::DebugData() = DebugData{};
        Mechanics::MechanicsConnector::ResetForTests();
        engine::app::reset();
        engine::Screen::reset();
    }

    // Sets the folder that shipped content is read from; call it before the base scene opens.
    static void useContent(const std::filesystem::path& folder) { engine::Paths::setShipped(folder); }

    // A copy of the demo content in the test's data folder, for a test to change.
    std::filesystem::path copyDemoContent() {
        // Lies in the scoped data folder and becomes the shipped folder at once, so a test has
        // just to edit its files and open the base scene. The demo content itself stays untouched.
        const std::filesystem::path copy = state.dataFolder() / "content";
        std::filesystem::create_directories(copy);
        std::filesystem::copy(GAME_SOURCE_DIR "/assets", copy, std::filesystem::copy_options::recursive);
        useContent(copy);
        return copy;
    }

    // Opens the base scene; the main manager starts on the following frame.
    void openBase() {
        ASSERT_TRUE(engine::SceneManager::loadScene("base"));
        tick();
    }

    void tick() { testing_support::tickBoot(*loop); }
    // Gives whether the condition holds when the wait ends. A boot failure ends the wait early, so
    // a broken boot gives false without using up the 4000 frames, which stand for 1000 s of loop
    // time.
    bool runUntil(const std::function<bool()>& done, int frames = 4000) {
        return testing_support::runBootUntil(*loop, done, frames);
    }

    static ROOT_MainManager* main() { return Managers::MainManager(); }
    // Null without a main manager, and also until the main manager has its state machine, so
    // conditions that run from the first frames test the result before using it.
    static StateManager* states() { return main() ? main()->StateManager() : nullptr; }

    // The menu counts as reached when the game is marked loaded and no state change is in
    // progress; a menu that is still being pushed does not count.
    static bool onMainMenu() {
        return main() && main()->GameLoaded && states()->IsDuring<MainMenuState>() && !states()->DuringSetOrPush();
    }

    static engine::Prefs& store() { return engine::Prefs::instance(); }

    testing_support::ScopedGameState state{"boot"};
    // Held by pointer so that TearDown can destroy it early, while the scoped game state above
    // still exists.
    std::unique_ptr<engine::Loop> loop = std::make_unique<engine::Loop>();
};

TEST_F(BootTest, FreshStartReachesTheMainMenuWithTheBootsLogLinesAndAFirstSave) {
    openBase();
    ASSERT_TRUE(runUntil(onMainMenu)) << ROOT_MainManager::BootFailure().value_or("no main menu");

    EXPECT_TRUE(main()->InitialDownloadDone);
    EXPECT_TRUE(main()->MainSheetsLoaded);
    EXPECT_TRUE(main()->ManagersLoaded);
    // A single state means that the splash has left the stack instead of lying under the main
    // menu.
    EXPECT_EQ(states()->StatesTopFirst().size(), 1u);
    ASSERT_NE(main()->MainSpreadSheet(), nullptr);
    EXPECT_TRUE(main()->MainSpreadSheetReady());
    ASSERT_NE(main()->LevelsHierarchy(), nullptr);
    EXPECT_FALSE(main()->LevelsHierarchy()->Levels().empty());
    ASSERT_NE(main()->ProjectLangSheet(), nullptr);
    EXPECT_EQ(main()->ProjectLangSheet()->sheetName(), "LangDocument/en");

    const std::vector<std::string> events = testing_support::EventLogMessages();
    const std::vector<std::string> bootLines{"Player Profile selected;Name;New Player", "Application started;",
                                             "Content loaded.;Level ID;"};
    // Each search starts at the previous match, so other events may lie between the expected lines
    // but their order must hold.
    auto next = events.begin();
    for (const std::string& expected : bootLines) {
        next = std::find(next, events.end(), expected);
        ASSERT_NE(next, events.end()) << "missing or out of order: " << expected;
    }

    EXPECT_EQ(store().getString("version"), "1");
    EXPECT_TRUE(store().hasKey("selectedSlot"));
    // The default of -1 differs from the expected 0, so a missing key cannot pass for slot 0.
    EXPECT_EQ(store().getInt("selectedSlot", -1), 0);
    EXPECT_EQ(store().getInt("FIRST_LAUNCH_KEY", -1), 1);
    EXPECT_TRUE(store().hasKey("PlayerProfile0"));
    // A fresh start saves slot 0 alone; the other slots must not gain a key.
    for (const char* absent : {"PlayerProfile1", "PlayerProfile2", "PlayerProfile3"}) {
        EXPECT_FALSE(store().hasKey(absent)) << absent;
    }
    EXPECT_FALSE(ROOT_MainManager::BootFailure().has_value());
}

// The tutorials' one spotlight is a copy of the base scene's template under the spotlights canvas, hidden
// until a tutorial lights something; a base scene without the template is an error, not a stop.
TEST_F(BootTest, TheTutorialSpotlightIsMadeFromTheBaseScenesTemplate) {
    openBase();
    ASSERT_TRUE(runUntil(onMainMenu)) << ROOT_MainManager::BootFailure().value_or("no main menu");

    // The manager and the spotlight are asserted before use, since the later checks follow their
    // pointers.
    const ROOT_TutorialManager* tutorials = Managers::TutorialManager();
    ASSERT_NE(tutorials, nullptr);
    const ROOT_SpotLight* spotLight = tutorials->SpotLightObject();
    ASSERT_NE(spotLight, nullptr);
    EXPECT_EQ(spotLight->gameObject().name(), "TutorialSpotlight");
    EXPECT_FALSE(spotLight->gameObject().activeSelf());
    ASSERT_NE(spotLight->gameObject().parent(), nullptr);
    EXPECT_EQ(spotLight->gameObject().parent()->name(), "SpotlightsCanvas");
    ASSERT_NE(spotLight->SpotLight(), nullptr);
    ASSERT_EQ(spotLight->AvailableSearchLights.size(), 1u);
    EXPECT_EQ(spotLight->SearchLight()->sizeDelta(), (engine::Vector2{200, 200}));
}

TEST_F(BootTest, ABaseSceneWithoutTheSpotlightTemplateLogsAnErrorAndStartsWithoutASpotlight) {
    const std::filesystem::path file = copyDemoContent() / "scenes" / "base.json";
    engine::Json scene = readJson(file);
    for (auto& object : scene["objects"]) {
        for (auto& component : object["components"]) {
            // Erases the one field and keeps the component, so the UI manager still loads and just
            // lacks its template.
            if (component["type"] == "Root.ROOT_UIManager") component["fields"].erase("spotLightTemplate");
        }
    }
    writeJson(file, scene);
    // Starts capturing before the base scene opens, so errors logged while it loads are included.
    engine::LogCapture log;
    openBase();
    ASSERT_TRUE(runUntil(onMainMenu)) << ROOT_MainManager::BootFailure().value_or("no main menu");

    EXPECT_EQ(Managers::TutorialManager()->SpotLightObject(), nullptr);
    const auto& lines = log.lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const engine::LogCapture::Line& line) {
        return line.level == engine::LogLevel::Error && line.text.find("spotlight template is missing") != std::string::npos;
    }));
}

TEST_F(BootTest, SplashStateIsPushedBeforeTheConfigSceneLoads) {
    openBase();
    // Stops on the first frame that has a state on the stack, early enough to catch the config
    // scene still unloaded.
    ASSERT_TRUE(runUntil([] { return states() && states()->Peek(); }));
    EXPECT_TRUE(states()->IsDuring<SplashScreenState>());
    EXPECT_FALSE(engine::SceneManager::isLoaded("config"));
    EXPECT_EQ(ROOT_MainManager::Config(), nullptr);

    // The config scene waits for the splash images to be known.
    ASSERT_TRUE(runUntil([] { return engine::SceneManager::isLoaded("config"); }));
    // The list runs from the top of the stack down, so its last entry is the state that was pushed
    // first.
    const auto* splash = dynamic_cast<SplashScreenState*>(states()->StatesTopFirst().back());
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->SplashAssetsReady());
}

TEST_F(BootTest, TheBootGoesOnWithoutASplashStateThatHasLeft) {
    openBase();
    ASSERT_TRUE(runUntil([] { return states() && states()->IsDuring<SplashScreenState>(); }));
    // Takes the splash away before it can finish. The boot waits for flags of that state, so it
    // must notice that the state is gone instead of waiting on.
    states()->Clear();
    ASSERT_TRUE(runUntil([] { return main()->GameLoaded; })) << ROOT_MainManager::BootFailure().value_or("not loaded");
    EXPECT_EQ(states()->Peek(), nullptr) << "no splash, so nothing handed over to the main menu";
}

TEST_F(BootTest, TheOriginalResolutionIsTheScreensAtStartUp) {
    // Set before the base scene opens, because the value at start-up is the one to be kept.
    engine::Screen::setResolution(1280, 720, false);
    openBase();
    ASSERT_TRUE(runUntil([] { return states() != nullptr; }));
    // A later change must not reach the stored value, which stays at 1280 by 720.
    engine::Screen::setResolution(800, 600, true);
    EXPECT_EQ(main()->OriginalResolution, (engine::Resolution{1280, 720, 60}));
}

// A stored 1 under "CONTINUE_AFTER_RESTART" replays the stored content in debug mode only; a release
// build starts normally instead of being left without any state.
class ContinueAfterRestartBoot : public BootTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ContinueAfterRestartBoot, PlaysTheStoredContentOnlyInDebugMode) {
    const bool debugMode = GetParam();
    // The test parameter goes into the content copy, so the boot reads debug mode from its
    // configuration as it would in a real start.
    setMainConfigField(copyDemoContent(), "debugMode", debugMode);
    store().setInt(CONSTANTS::CONTINUE_AFTER_RESTART_KEY, 1);
    store().setString(CONSTANTS::CONTINUE_SCENE_NAME_KEY, "Intro");

    bool splashSeen = false;
    openBase();
    const bool started = runUntil([&splashSeen] {
        // Sampled on each check of the condition and then kept, because the splash has already
        // left by the time the wait ends.
        splashSeen = splashSeen || (states() && states()->IsDuring<SplashScreenState>());
        // Holds for either outcome: the game is loaded, no scene is loading, and a state other
        // than the splash has settled on the stack. The debug level and the main menu both satisfy
        // it.
        return main()->GameLoaded && !main()->IsLoadingScene && states()->Peek() && !states()->DuringSetOrPush() &&
               !states()->IsDuring<SplashScreenState>();
    });
    ASSERT_TRUE(started) << ROOT_MainManager::BootFailure().value_or("not started");
    // A missing key would read as "unset", so the check also shows that the key is still stored.
    EXPECT_EQ(store().getString(CONSTANTS::CONTINUE_SCENE_NAME_KEY, "unset"), "");
    // The flag keeps its 1 in both modes; it is the scene name that gets used up.
    EXPECT_EQ(store().getInt(CONSTANTS::CONTINUE_AFTER_RESTART_KEY), 1);
    // A debug replay goes to the stored content without showing the splash, while a release start
    // shows it.
    EXPECT_EQ(splashSeen, !debugMode);
    if (debugMode) {
        EXPECT_TRUE(states()->IsDuring<DebugLevelState>());
        EXPECT_EQ(Managers::LevelLauncher()->ContentID(), "Intro");
    } else {
        EXPECT_TRUE(states()->IsDuring<MainMenuState>());
        EXPECT_TRUE(ROOT_MainManager::DebugData().Level.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Boot, ContinueAfterRestartBoot, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             // Names the two runs Debug and Release in the test list instead of
                             // numbering them.
                             return std::string(info.param ? "Debug" : "Release");
                         });

TEST_F(BootTest, QueuedManagersAreInitialisedAfterTheLevelLauncherInQueueOrder) {
    openBase();
    // Created with the base scene, before the main manager's first frame.
    auto* first = engine::GameObject::create("QueuedFirst").addComponent<QueuedBootManager>();
    // Created second, and expected second in the recorded order.
    auto* second = engine::GameObject::create("QueuedSecond").addComponent<QueuedBootManager>();
    ASSERT_TRUE(runUntil([] { return main()->ManagersLoaded; }));
    EXPECT_EQ(initOrder(), (std::vector<std::string>{"QueuedFirst", "QueuedSecond"}));
    EXPECT_TRUE(first->launcherReadyAtInit);
    EXPECT_TRUE(second->launcherReadyAtInit);
}

TEST_F(BootTest, FocusLossAndPauseRaiseGamePausedOnlyWhileALevelIsPlayed) {
    openBase();
    ASSERT_TRUE(runUntil(onMainMenu));
    int paused = 0;
    // The handler refers to the counter declared above it, which is destroyed after the
    // subscription and so outlives it.
    const engine::Subscription gamePaused = Managers::EventManager()->GamePaused.subscribe([&paused] { ++paused; });
    ROOT_LevelLauncher* launcher = Managers::LevelLauncher();

    struct Case {
        const char* name;
        std::string levelID;
        bool loading;
        int expected;  // raises for one focus loss and one pause
    };
    const std::vector<Case> cases{
        {"main menu, no level", "", false, 0},
        {"level being played", "1_1", false, 2},
        {"level while content loads", "1_1", true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        paused = 0;
        // Level and loading flag are set by hand, so no level has to be loaded. With "1_1" and no
        // loading, losing focus raises one pause and pausing another, which makes 2; regaining
        // focus and resuming add none. With loading set, the same four calls give 0.
        launcher->levelID = c.levelID;
        main()->IsLoadingScene = c.loading;
        loop->setFocused(false);
        loop->setFocused(true);
        loop->setPaused(true);
        loop->setPaused(false);
        EXPECT_EQ(paused, c.expected);
    }
}

TEST_F(BootTest, QuitSavesTheProfile) {
    openBase();
    ASSERT_TRUE(runUntil(onMainMenu));
    // The boot has already saved this profile, so the key is deleted first; finding it again shows
    // that quitting wrote it.
    store().deleteKey("PlayerProfile0");
    loop->quit();
    EXPECT_TRUE(store().hasKey("PlayerProfile0"));
}

TEST_F(BootTest, ASecondMainManagerStopsStartUp) {
    openBase();
    auto* intruder = engine::GameObject::create("SecondMain").addComponent<ROOT_MainManager>();
    // Makes this second manager boot as the real one does, on the tick below. The base scene's
    // manager stays the registered one, which is the conflict that start-up has to detect.
    intruder->bootOnStart = true;
    ASSERT_NE(Managers::MainManager(), intruder);
    tick();
    EXPECT_EQ(ROOT_MainManager::BootFailure(), "ROOT_MainManager is not set properly! Game will not start!");
    EXPECT_TRUE(engine::app::quitRequested());
    // The second manager stops after it has got its state machine and before its initial download
    // is done.
    EXPECT_EQ(intruder->StateManager() != nullptr, true);
    EXPECT_FALSE(intruder->InitialDownloadDone);
}

TEST_F(BootTest, ReloadedSheetsReplaceTheOldOnesEverywhere) {
    openBase();
    ASSERT_TRUE(runUntil(onMainMenu));
    // Kept for its address alone: the reload frees the old sheets, so this pointer must not be
    // followed afterwards.
    const ROOT_MainSpreadSheet* before = main()->MainSpreadSheet();
    // The reload is a routine on the main manager and needs the loop to tick until its handle
    // stops running.
    const engine::RoutineHandle reload = main()->startRoutine(main()->ReloadSheets());
    ASSERT_TRUE(runUntil([&reload] { return !reload.isRunning(); }));

    ASSERT_NE(main()->MainSpreadSheet(), nullptr);
    EXPECT_NE(main()->MainSpreadSheet(), before);
    // The profile must never read the story from the freed sheets.
    EXPECT_EQ(ROOT_PlayerProfile::MainSpreadSheet(), main()->MainSpreadSheet());
    EXPECT_EQ(ROOT_PlayerProfile::LevelsHierarchy(), main()->LevelsHierarchy());
    // Asking the profile for a level number makes it read the new sheets; level 1_3 has number 4
    // in the demo content.
    EXPECT_EQ(Managers::PlayerProfile()->GetLevelNumber("1_3", false), 4);
}

TEST_F(BootTest, EpisodeAndChapterExistOnlyForTheHierarchysExactIds) {
    // The chapter check is static and can be asked before any boot, where it answers false. The
    // episode check needs a configuration object and so comes after the boot.
    EXPECT_FALSE(ROOT_MainConfig::ChapterExists("chapter_1")) << "no main manager, no hierarchy";
    openBase();
    ASSERT_TRUE(runUntil(onMainMenu));
    const ROOT_MainConfig* config = ROOT_MainManager::Config();
    ASSERT_NE(config, nullptr);

    // The demo navbar sheet: chapter_1 (episode_1, episode_2), chapter_2 (episode_3).
    struct Case {
        std::string id;
        bool chapter, episode;
    };
    // Ids are compared as they stand: "Chapter_1" differs in case and "chapter_1 " by a trailing
    // space, so neither exists. A chapter's id is not accepted as an episode's, nor the reverse.
    const std::vector<Case> cases{
        {"chapter_1", true, false}, {"chapter_2", true, false}, {"episode_2", false, true},
        {"episode_3", false, true}, {"Chapter_1", false, false}, {"EPISODE_1", false, false},
        {"chapter_1 ", false, false}, {"chapter_3", false, false}, {"", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ROOT_MainConfig::ChapterExists(c.id), c.chapter) << c.id;
        EXPECT_EQ(config->EpisodeExists(c.id), c.episode) << c.id;
    }
}

// A main manager whose configuration lives in a scene of another name.
class OtherConfigMainManager : public testing_support::IdleMainManager {
public:
    std::string ConfigSceneName() const override { return "other_config"; }
};

TEST_F(BootTest, TheConfigSceneIsTheOneTheMainManagerNames) {
    // Built in code, so the other configuration scene needs no file in the content.
    engine::SceneManager::registerBuilder("other_config", [](engine::Scene& scene) {
        engine::GameObject::create("OtherConfig", scene);
    });
    engine::GameObject& base = engine::GameObject::create("Base");
    auto* scenes = base.addComponent<ROOT_ScenesManager>();
    // Its start does nothing, so no boot runs; it supplies the scene name and hosts the load
    // routine.
    auto* other = base.addComponent<OtherConfigMainManager>();
    const engine::RoutineHandle load = other->startRoutine(scenes->LoadConfigScene());
    // Loading one small scene needs few frames, so a load that hangs fails after 20 instead of
    // 4000.
    ASSERT_TRUE(runUntil([&load] { return !load.isRunning(); }, 20));
    EXPECT_TRUE(scenes->IsConfigSceneLoaded());
    EXPECT_TRUE(ROOT_ScenesManager::IsSceneLoaded("other_config"));
    // The default scene staying unloaded shows that the name came from the override.
    EXPECT_FALSE(ROOT_ScenesManager::IsSceneLoaded(ROOT_MainManager::DefaultConfigSceneName()));
}

// Records the profile step's calls; creates the profile the default way.
class ProfileSpyMainManager : public testing_support::IdleMainManager {
public:
    int creations = 0;
    void CreateNewPlayerProfile() override {
        ++creations;
        // The base version still registers the profile, so the step behaves as usual while the
        // count goes up.
        ROOT_MainManager::CreateNewPlayerProfile();
    }
};

TEST_F(BootTest, ThePlayerProfileIsCreatedThroughTheOverridePointOnce) {
    // Stored by hand because no boot has run here to choose a slot.
    store().setInt(ROOT_PlayerProfile::SELECTED_SLOT_KEY, 0);
    auto* spy = engine::GameObject::create("Main").addComponent<ProfileSpyMainManager>();
    spy->PreparePlayerProfile();
    ASSERT_NE(Managers::PlayerProfile(), nullptr);
    EXPECT_TRUE(Managers::IsPlayerProfileInitialized());
    EXPECT_TRUE(Managers::PlayerProfile()->SelectedSlot()->isIntroWatched) << "no cutscenes sheet, so no intro";
    // The second call finds the profile already there and must not create another, so the count
    // stays at 1.
    spy->PreparePlayerProfile();
    EXPECT_EQ(spy->creations, 1);
}

// An override that forgets to register its profile stops the step instead of leaving a null profile.
class ForgetfulMainManager : public testing_support::IdleMainManager {
public:
    // Registers nothing, which leaves the profile step to find out for itself that there is no
    // profile.
    void CreateNewPlayerProfile() override {}
};

TEST_F(BootTest, AProfileStepThatRegistersNoProfileFails) {
    auto* forgetful = engine::GameObject::create("Main").addComponent<ForgetfulMainManager>();
    EXPECT_THROW(forgetful->PreparePlayerProfile(), std::runtime_error);
    EXPECT_FALSE(Managers::IsPlayerProfileInitialized());
}

// A content scene opened on its own names its level as the debug start and opens the base scene.
TEST_F(BootTest, ContentSceneOpenedAloneSetsTheDebugStartAndOpensTheBaseScene) {
    struct Case {
        const char* objectName;
        std::string levelName;
        bool useDebugLevel;
        std::string expectedLevel;
    };
    // The level is the object name's part before the underscore, then an underscore and the level
    // name: "2_garden" with "3_b" gives 2_3_b. Without a level name 1 is used, which gives 2_1.
    // "garden" has no such leading part, so it names no level even with "3" given.
    const std::vector<Case> cases{
        {"2_garden", "", true, "2_1"},
        {"2_garden", "3_b", true, "2_3_b"},
        {"garden", "3", true, ""},
        {"2_garden", "3", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.objectName) + " " + c.levelName);
        ROOT_MainManager::DebugData() = DebugData{};
        // The previous case ended with the base scene open. A main manager still registered from
        // it would look like a running game, in which the launcher leaves the debug start alone.
        Managers::ResetForTests();
        // The case is captured by reference, so the scene must be loaded in the same pass of the
        // loop that registers the builder.
        engine::SceneManager::registerBuilder("content_alone", [&c](engine::Scene& scene) {
            auto* launcher = engine::GameObject::create(c.objectName, scene).addComponent<ROOT_BaseSceneLauncher>();
            launcher->levelName = c.levelName;
            launcher->useDebugLevel = c.useDebugLevel;
            launcher->levelDifficulty = Difficulty::Hard;
            launcher->skipIntro = true;
        });
        ASSERT_TRUE(engine::SceneManager::loadScene("content_alone"));
        tick();
        EXPECT_EQ(ROOT_MainManager::DebugData().Level, c.expectedLevel);
        // The launcher's skipIntro is true in each case but is passed on just with useDebugLevel.
        // It does not depend on the level: "garden" leaves the level empty and still sets it.
        EXPECT_EQ(ROOT_MainManager::DebugData().SkipIntro, c.useDebugLevel);
        // The launcher acts on the first tick; the base scene has replaced the content scene after
        // this second one.
        tick();
        EXPECT_TRUE(engine::SceneManager::isLoaded("base"));
        EXPECT_FALSE(engine::SceneManager::isLoaded("content_alone"));
    }
}

TEST_F(BootTest, ContentSceneInsideARunningGameLeavesTheDebugStartAlone) {
    openBase();
    engine::SceneManager::registerBuilder("content_in_game", [](engine::Scene& scene) {
        engine::GameObject::create("2_garden", scene).addComponent<ROOT_BaseSceneLauncher>();
    });
    // Loaded into the running game rather than in its place, so the launcher finds a main manager
    // when it starts.
    ASSERT_NE(engine::SceneManager::loadSceneAsync("content_in_game"), nullptr);
    tick();
    EXPECT_TRUE(ROOT_MainManager::DebugData().Level.empty());
    EXPECT_TRUE(engine::SceneManager::isLoaded("content_in_game"));
}

// Broken content stops start-up with its message: no managers, no "Application started", no success.
struct BrokenContent {
    const char* name;
    // Edits the content copy on disk; it runs before the base scene opens.
    std::function<void(const std::filesystem::path& content)> breakIt;
    // The whole text that BootFailure must hold, not a part of it.
    std::string failure;
    std::vector<std::string> prompts;  // console errors expected, in order
};

// Listed and reported by its name rather than its bytes.
void PrintTo(const BrokenContent& content, std::ostream* out) { *out << content.name; }

class BrokenContentBoot : public BootTest, public ::testing::WithParamInterface<BrokenContent> {};

TEST_P(BrokenContentBoot, StopsStartUpVisibly) {
    const std::filesystem::path content = copyDemoContent();
    GetParam().breakIt(content);
    engine::LogCapture log;
    openBase();
    // The recorded failure ends the wait, so this returns soon after the boot stops.
    EXPECT_FALSE(runUntil([] { return main()->GameLoaded; }));

    EXPECT_EQ(ROOT_MainManager::BootFailure(), GetParam().failure);
    EXPECT_TRUE(engine::app::quitRequested());
    EXPECT_FALSE(main()->ManagersLoaded);
    EXPECT_FALSE(main()->GameLoaded);
    const std::vector<std::string> events = testing_support::EventLogMessages();
    EXPECT_EQ(std::count(events.begin(), events.end(), "Application started;"), 0);

    std::vector<std::string> errors;
    for (const auto& line : log.lines()) {
        if (line.level == engine::LogLevel::Error) errors.push_back(line.text);
    }
    // Other errors may lie between the expected ones. A case without prompts checks nothing here
    // and relies on the failure text above.
    auto next = errors.begin();
    for (const std::string& prompt : GetParam().prompts) {
        next = std::find(next, errors.end(), prompt);
        ASSERT_NE(next, errors.end()) << "missing or out of order: " << prompt;
    }
}

void addStoryLevel(const std::filesystem::path& content) {
    const std::filesystem::path file = content / "main" / "StoryLevels.json";
    engine::Json sheet = readJson(file);
    // A copy of an existing row with a new id in its first cell, so the added level is complete
    // except that the navbars do not list it.
    engine::Json row = sheet["values"][1];
    row[0] = "9_9";
    sheet["values"].push_back(row);
    writeJson(file, sheet);
}

void clearLocationType(const std::filesystem::path& content) {
    const std::filesystem::path file = content / "main" / "Locations.json";
    engine::Json sheet = readJson(file);
    // Blanks the second cell of the row at index 1, which is the row of 1_diner, the location that
    // the expected failure names.
    sheet["values"][1][1] = "";
    writeJson(file, sheet);
}

void removeMainConfig(const std::filesystem::path& content) {
    const std::filesystem::path file = content / "scenes" / "config.json";
    engine::Json scene = readJson(file);
    for (auto& object : scene["objects"]) {
        auto& components = object["components"];
        // Runs from the back, because erasing an entry shifts the later ones down and a forward
        // loop would skip one. The decrement sits in the condition, so an unsigned index ends
        // cleanly at 0 and an empty list is not entered.
        for (size_t i = components.size(); i-- > 0;) {
            if (components[i]["type"] == "Root.ROOT_MainConfig") components.erase(i);
        }
    }
    writeJson(file, scene);
}

// Each entry joins a name, an edit and the exact outcome. The first also expects two console
// errors: the general message, then the list with the added 9_9.
INSTANTIATE_TEST_SUITE_P(
    Boot, BrokenContentBoot,
    ::testing::Values(
        BrokenContent{"StoryLevelMissingFromNavbars", addStoryLevel, "Levels validation error.",
                      {"Not all levels in StoryLevels are in Navbars", "Missing levels: 9_9 "}},
        BrokenContent{"LocationWithoutType", clearLocationType, "StoryLevel's location 1_diner is without type!", {}},
        BrokenContent{"NoMainConfig", removeMainConfig, "MainConfig not found!", {}}),
    [](const ::testing::TestParamInfo<BrokenContent>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Root
