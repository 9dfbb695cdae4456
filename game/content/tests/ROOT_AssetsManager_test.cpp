/*
 * Loads levels, actors, themes, scenes and fonts from a temporary folder through the assets
 * manager and checks what arrived and how the loading bar moved. A test writes small JSON
 * templates, adds rows to the launcher's sheet, runs one of the manager's routines to its end by
 * ticking the loop and then reads the manager's lists. A second fixture takes the road through
 * asset bundles by switching a global flag. The resource cache, the scene lookup and the spy's
 * call log are static, so the fixtures reset them around the tests.
 */
#include "game/content/ROOT_AssetsManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/destroy.h"
#include "engine/core/loop.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/tests/tick_until.h"
#include "engine/core/time.h"
#include "engine/data/type_registry.h"
#include "engine/media/font.h"
#include "engine/storage/files.h"
#include "engine/storage/paths.h"
#include "engine/storage/tests/test_support.h"
#include "game/content/ILoadingScreen.h"
#include "game/content/IPreloadableActor.h"
#include "game/content/ROOT_AssetBundlesManager.h"
#include "game/content/ROOT_ScenesManager.h"
#include "game/core/config/ClipSet.h"
#include "game/core/util/CONSTANTS.h"
#include "game/core/config/LanguageConfig.h"
#include "game/core/config/ROOT_ConfigManager.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/config/ThemeConfig.h"
#include "game/core/tests/CoreTestKit.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/data/tests/ServicesTestSupport.h"

namespace Root {
namespace {

using engine::testutil::tickUntil;

// Records every progress the loading bar is given, with the frame it came on.
class FakeLoadingScreen : public engine::Component, public ILoadingScreen {
public:
    // Time and frame are kept beside the progress: the time shows that the bar does not run ahead
    // of the clock, the frame shows how long each warm-up took.
    void SetProgress(float progress) override { values.push_back({progress, engine::Time::frameCount(), engine::Time::time()}); }
    void ResetProgressBar() override { ++resets; }
    bool LoadingBarInProgress() const override { return false; }

    struct Value {
        float progress;
        long frame;
        double time;
    };
    std::vector<Value> values;
    int resets = 0;
};

// An actor that logs what the warm-up asks of it.
class PreloadSpy : public engine::Component, public IPreloadableActor {
public:
    void Init(const std::string& initialAnimation, const std::string& names) override {
        calls().push_back("Init(" + initialAnimation + "," + names + ")");
    }
    void SetSkeleton(SkeletonType type, bool flip) override {
        calls().push_back("Skeleton(" + std::to_string(static_cast<int>(type)) + (flip ? ",flip)" : ")"));
    }
    // The warm-up works on copies that a test cannot reach, so the instances share one static log.
    // It outlives a test and has to be cleared before each new recording.
    static std::vector<std::string>& calls() {
        static std::vector<std::string> log;
        return log;
    }
};

}  // namespace

// Makes the spy known as Root.PreloadSpy, the type name by which the templates' JSON asks for it.
ENGINE_REGISTER(Root, PreloadSpy, engine::Component)

namespace {

// Builds a template with one object T and one child, whose name tells a test which file was read.
// The components text goes in unchanged, so it must be valid content for a JSON list.
std::string Template(const std::string& child, const std::string& components = "") {
    return R"({"objects": [{"name": "T", "components": [)" + components + R"(], "children": [{"name": ")" + child +
           R"("}]}]})";
}

class AssetsManagerTest : public testing::Test {
protected:
    void SetUp() override {
        // Paths such as Level/1_1 recur in several tests, and a template still cached from an
        // earlier one would hide the file written by this test.
        engine::Resources::clear();
        engine::Paths::setResources(folder.path() / "resources");
        engine::GameObject& managers = engine::GameObject::create("Managers");
        assets = managers.addComponent<ROOT_AssetsManager>();
        launcher = managers.addComponent<testing_services::FakeLevelLauncher>();
        screen = managers.addComponent<FakeLoadingScreen>();
        debug = managers.addComponent<ROOT_DebugManager>();
        managers.addComponent<ROOT_ScenesManager>();
        engine::GameObject& config = engine::GameObject::create("Config");
        configs = config.addComponent<ROOT_ConfigManager>();
        themeConfig = engine::GameObject::create("Themes", &config).addComponent<ThemeConfig>();
        configs->SetThemeConfig(themeConfig);
        assets->SetLoadingScreen(screen);
        launcher->introSheet = std::make_unique<ROOT_TimelineSheet>();
        PreloadSpy::calls().clear();
    }
    // The lookup is static and would otherwise go on answering in the next test.
    void TearDown() override {
        ROOT_ScenesManager::SetMainLocationLookup(nullptr);
        engine::Resources::clear();
    }

    void write(const std::string& path, const std::string& text) {
        engine::testutil::writeFile(folder.path() / "resources" / path, text);
    }
    // A language configuration where only Polish has a font.
    void givePolishTheFont(const std::string& fontName) {
        auto* languages = configs->gameObject().addComponent<LanguageConfig>();
        LanguageConfig::LanguageFont polish;
        polish.language = CONSTANTS::SupportedLanguages::pl;
        polish.fontName = fontName;
        languages->languageFonts.push_back(polish);
        configs->SetLanguageConfig(languages);
    }
    // Theme and scene names go into the actors column too; the event name decides what they mean.
    void addRow(const std::string& ev, std::vector<std::string> names) {
        TimelineSheetData& row = launcher->introSheet->Rows().emplace_back();
        row.ev = ev;
        row.actors = std::move(names);
    }
    // Runs the routine on the manager to its end; false when it did not end.
    bool run(engine::Routine routine) {
        // The handle is watched because the routine itself has been moved into the manager.
        // Callers assert the result, since a routine that did not end may leave its lists half
        // filled.
        engine::RoutineHandle handle = assets->startRoutine(std::move(routine));
        return tickUntil(loop, [&] { return !handle.isRunning(); });
    }

    engine::Loop loop;
    testing_support::ScopedGameState state{"assets-manager"};
    engine::testutil::TempFolder folder;
    // These point to components on engine objects. They are null until SetUp has run, and the
    // fixture does not delete them.
    ROOT_AssetsManager* assets = nullptr;
    testing_services::FakeLevelLauncher* launcher = nullptr;
    FakeLoadingScreen* screen = nullptr;
    ROOT_DebugManager* debug = nullptr;
    ROOT_ConfigManager* configs = nullptr;
    ThemeConfig* themeConfig = nullptr;
};

// cook_1 and cook_2 share the template cook, and guest_a uses guest; with waiter and dog that
// makes four actors. calm counts once although it is listed twice. The target is 4 + 2 + 31 = 37.
TEST_F(AssetsManagerTest, FourActorsAndTwoThemesCountThirtySevenAndTheLoadLastsTheMinimumTime) {
    CONSTANTS::LOADING_SCREEN_MIN_TIME = 2;
    for (const char* actor : {"cook", "waiter", "guest", "dog"}) write(std::string("Actors/") + actor + ".json", Template("Body"));
    write("Themes/calm.json", Template("Music"));
    write("Themes/rush.json", Template("Music"));
    write("Level/1_1.json", Template("Level"));
    addRow("SPAWN", {"cook_1", "waiter", "cook_2", "guest_a"});
    // The event name with dots counts as a spawn row as well: no other row names the dog, yet its
    // template is loaded.
    addRow(".SPAWN.", {"dog"});
    addRow("THEME", {"calm", "rush", "calm"});

    const double start = engine::Time::time();
    ASSERT_TRUE(run(assets->PrepareAssetsForContent("1_1")));

    EXPECT_FLOAT_EQ(assets->TargetProgress(), 37);
    EXPECT_GE(engine::Time::time() - start, 2.0);
    EXPECT_EQ(screen->resets, 1);
    ASSERT_FALSE(screen->values.empty());
    // While the minimum time runs, the bar never gets ahead of the clock.
    for (const FakeLoadingScreen::Value& value : screen->values) {
        // From 2 s on, the clock no longer holds the bar back. Before that, a value given at 0.5 s
        // may be 0.25 at most, plus a little for rounding.
        if (value.time - start >= 2.0) continue;
        EXPECT_LE(value.progress, (value.time - start) / 2.0 + 1e-4) << value.time;
    }
    EXPECT_FLOAT_EQ(screen->values.back().progress, 1);

    std::vector<std::string> actors;
    for (const auto& [name, actorTemplate] : assets->CurrentLoadedData().actors) {
        actors.push_back(name);
        EXPECT_NE(actorTemplate, nullptr) << name;
    }
    // The names come out sorted, not in the order of the rows.
    EXPECT_EQ(actors, (std::vector<std::string>{"cook", "dog", "guest", "waiter"}));
    ASSERT_EQ(assets->SpawnedThemes().size(), 2u);
    // Themes keep the order in which the sheet first names them, and they are attached under the
    // theme configuration's object.
    for (size_t i = 0; i < 2; ++i) {
        const engine::GameObject* theme = assets->SpawnedThemes()[i].get();
        ASSERT_NE(theme, nullptr);
        EXPECT_EQ(theme->name(), i == 0 ? "calm" : "rush");
        EXPECT_EQ(theme->parent(), &themeConfig->gameObject());
    }
    ASSERT_NE(assets->ContentObject(), nullptr);
    EXPECT_NE(assets->ContentObject()->findChild("Level"), nullptr);
    EXPECT_TRUE(debug->WarningLog().empty());
}

// No file is written for 9_9. The routine still runs to its end, leaves the content object null
// and puts the warning both in the debug manager's log and in the event log file.
TEST_F(AssetsManagerTest, AContentWithoutTemplateIsWarnedAboutInTheEventLog) {
    ASSERT_TRUE(run(assets->PrepareAssetsForContent("9_9")));

    EXPECT_EQ(assets->ContentObject(), nullptr);
    EXPECT_EQ(debug->WarningLog(), (std::vector<std::string>{"Missing level prefab for content: 9_9"}));
    const auto lines = testing_support::EventLogFileLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find(";Warning;Missing level prefab for content: 9_9;"), std::string::npos) << lines.back();
}

// Both folders hold both ids, so the child that turns up shows which folder was chosen: Outro goes
// to the cutscenes, 3_4 to the levels.
TEST_F(AssetsManagerTest, ContentWithoutStoryRowReadsItsTemplateFromTheCutsceneOrLevelFolder) {
    write("Cutscenes/Outro.json", Template("FromCutscenes"));
    write("Level/Outro.json", Template("FromLevel"));
    write("Cutscenes/3_4.json", Template("FromCutscenes"));
    write("Level/3_4.json", Template("FromLevel"));
    const std::vector<std::pair<std::string, std::string>> cases = {{"Outro", "FromCutscenes"}, {"3_4", "FromLevel"}};
    for (const auto& [contentID, child] : cases) {
        // The second round uses the same manager, so its content object must replace the first
        // one, or FromLevel would not be found.
        ASSERT_TRUE(run(assets->PrepareAssetsForContent(contentID)));
        ASSERT_NE(assets->ContentObject(), nullptr) << contentID;
        EXPECT_NE(assets->ContentObject()->findChild(child), nullptr) << contentID;
        EXPECT_FALSE(assets->CurrentLoadedData().levelRow.has_value());
    }
}

// harbour comes from the lookup, which knows location 1 alone, and pier from the sheet's SCENE
// row.
TEST_F(AssetsManagerTest, TheMainSceneIsLoadedBesideTheSheetScenesAndAReloadFindsNothingToAdd) {
    ROOT_ScenesManager::SetMainLocationLookup([](int locationNo, std::string& scene) {
        scene = "harbour";
        return locationNo == 1;
    });
    for (const char* name : {"harbour", "pier"}) {
        // The name is captured by value because the builder runs later, when the loop variable is
        // gone.
        engine::SceneManager::registerBuilder(name, [name](engine::Scene& scene) {
            engine::GameObject::create(std::string(name) + "Root", scene);
        });
    }
    addRow("SCENE", {"pier"});
    launcher->contentID = "1_1";

    ASSERT_TRUE(run(assets->PrepareAssetsForContent("1_1")));
    EXPECT_TRUE(engine::SceneManager::isLoaded("harbour"));
    EXPECT_TRUE(engine::SceneManager::isLoaded("pier"));

    // With both scenes loaded there is nothing to wait for, so the routine ends inside
    // startRoutine, before a tick.
    const engine::RoutineHandle reload = assets->startRoutine(assets->LoadAdditionalScenes("1_1"));
    EXPECT_FALSE(reload.isRunning());
    // TearDown does not remove the builders, so the test has to do it.
    for (const char* name : {"harbour", "pier"}) engine::SceneManager::unregisterBuilder(name);
}

// The clip set sits on a child of the template. GetAudio finding the door clip shows that the list
// is ready on the copy without a further call from the test.
TEST_F(AssetsManagerTest, AClipSetInTheContentTemplateIsInitialisedWithTheCopy) {
    write("Level/2_2.json", R"({"objects": [{"name": "T", "children": [{"name": "Sounds", "components": [
        {"type": "Root.ClipSet", "fields": {"clips": ["door"]}}]}]}]})");
    ASSERT_TRUE(run(assets->PrepareAssetsForContent("2_2")));
    ASSERT_NE(assets->ContentObject(), nullptr);
    const ClipSet* clips = assets->ContentObject()->getComponentInChildren<ClipSet>();
    ASSERT_NE(clips, nullptr);
    EXPECT_EQ(clips->GetAudio("door", ""), "door");
}

// Progress starts at the given 0.4 and gains 1 / n per actor, so it ends at 1.4 without a cap.
// With cook and lamp, cook gives 0.4 + 1/2 = 0.9 on frame 4; lamp carries no actor component,
// needs one frame and gives 1.4 on frame 5.
TEST_F(AssetsManagerTest, PreloadingWarmsEachActorOverFourFramesAndAPlainTemplateOverOne) {
    write("Actors/cook.json", Template("Body", R"({"type": "Root.PreloadSpy"})"));
    write("Actors/dog.json", Template("Body", R"({"type": "Root.PreloadSpy"})"));
    write("Actors/lamp.json", Template("Body"));
    write("Actors/waiter.json", Template("Body", R"({"type": "Root.PreloadSpy"})"));
    struct Case {
        std::vector<std::string> names;
        std::vector<float> progress;
        std::vector<long> frames;  // frames after the start at which the bar moved
    };
    const std::vector<Case> cases = {
        {{"cook", "dog", "waiter"}, {0.4f + 1.0f / 3, 0.4f + 2.0f / 3, 1.4f}, {4, 8, 12}},
        {{"cook", "lamp"}, {0.9f, 1.4f}, {4, 5}},
    };
    for (const Case& c : cases) {
        ROOT_AssetsManager::ActorTemplates actors;
        for (const std::string& name : c.names) actors[name] = engine::Resources::load<engine::GameObject>("Actors/" + name);
        screen->values.clear();
        PreloadSpy::calls().clear();
        // Taken before the routine starts, because its first step already runs in this frame.
        const long start = engine::Time::frameCount();
        ASSERT_TRUE(run(ROOT_AssetsManager::PreloadActors(actors, 0.4f, screen)));

        ASSERT_EQ(screen->values.size(), c.progress.size());
        for (size_t i = 0; i < c.progress.size(); ++i) {
            EXPECT_NEAR(screen->values[i].progress, c.progress[i], 1e-5) << i;
            EXPECT_EQ(screen->values[i].frame - start, c.frames[i]) << i;
        }
        // lamp has no spy and adds no calls. Each other actor is initialised once and then given
        // the skeleton types 0 to 5 in order, without a flip.
        const size_t warmed = std::count_if(c.names.begin(), c.names.end(), [](const std::string& n) { return n != "lamp"; });
        std::vector<std::string> expected;
        for (size_t i = 0; i < warmed; ++i) {
            expected.push_back("Init(,)");
            for (int type = 0; type < 6; ++type) expected.push_back("Skeleton(" + std::to_string(type) + ")");
        }
        EXPECT_EQ(PreloadSpy::calls(), expected);
    }
    // The warm-up copies are gone.
    for (const engine::GameObject* root : engine::SceneManager::activeScene().rootObjects()) {
        EXPECT_EQ(root->name().find("(Clone)"), std::string::npos) << root->name();
    }
}

// A null template still counts as a step: the bar goes from 0 to 1 / 1 = 1, so a missing actor
// does not leave it short.
TEST_F(AssetsManagerTest, AnActorWithoutTemplateIsSkippedWithAnError) {
    engine::LogCapture log;
    CONSTANTS::SetIF_DEBUG_MODE(true);
    ROOT_AssetsManager::ActorTemplates actors{{"ghost", nullptr}};
    ASSERT_TRUE(run(ROOT_AssetsManager::PreloadActors(actors, 0, screen)));
    EXPECT_TRUE(log.contains("ghost"));
    ASSERT_EQ(screen->values.size(), 1u);
    EXPECT_FLOAT_EQ(screen->values[0].progress, 1);
}

// The name without a file gets no object, which leaves one theme. The second load has no names at
// all and must still clear what the first one made.
TEST_F(AssetsManagerTest, ReloadingThemesWithNoneLeftDestroysThePreviousOnes) {
    write("Themes/calm.json", Template("Music"));
    addRow("THEME", {"calm", "missing"});
    ASSERT_TRUE(run(assets->ReloadThemes()));
    ASSERT_EQ(assets->SpawnedThemes().size(), 1u);
    // This pointer does not keep the theme alive: it reads null once the object is destroyed,
    // which the check after the second load relies on.
    const engine::Ptr<engine::GameObject> previous = assets->SpawnedThemes()[0];
    ASSERT_NE(previous.get(), nullptr);

    launcher->introSheet->Rows().clear();
    ASSERT_TRUE(run(assets->ReloadThemes()));
    EXPECT_TRUE(assets->SpawnedThemes().empty());
    EXPECT_EQ(previous.get(), nullptr);
    EXPECT_EQ(themeConfig->gameObject().childCount(), 0);
}

// The first step logs the message and then waits, so the routine is still running after
// startRoutine and ends with the next tick. The reference is left without a value.
TEST_F(AssetsManagerTest, ATemplateByPathWaitsAFrameForAnEmptyPathAndKeepsTheReferenceWhenMissing) {
    engine::LogCapture log;
    CONSTANTS::SetIF_DEBUG_MODE(true);
    write("Characters/Loader.json", Template("Face"));

    engine::Ref<ROOT_AssetsManager::Template> empty;
    const engine::RoutineHandle handle = assets->startRoutine(assets->GetTemplate(empty, "", "ab_character"));
    EXPECT_TRUE(handle.isRunning());
    EXPECT_TRUE(log.contains("There is no prefab named: "));
    loop.tick(0.25);
    EXPECT_FALSE(handle.isRunning());
    EXPECT_FALSE(empty.has());

    engine::Ref<ROOT_AssetsManager::Template> character;
    ASSERT_TRUE(run(assets->GetCharacter(character, "Characters/Loader")));
    ASSERT_TRUE(character.has());
    EXPECT_NE(character.value()->findChild("Face"), nullptr);
}

// English has no entry in the language configuration and takes Base straight from the Localization
// folder. Polish takes Serif from the subfolder of the same name.
TEST_F(AssetsManagerTest, TheLanguageFontComesFromTheFontFolderOrTheLocalizationFolderItself) {
    write("Localization/Base.font", "");
    write("Localization/Serif/Serif.font", "");
    givePolishTheFont("Serif");
    const std::vector<std::pair<CONSTANTS::SupportedLanguages, std::string>> cases = {
        {CONSTANTS::SupportedLanguages::en, "Base"}, {CONSTANTS::SupportedLanguages::pl, "Serif"}};
    for (const auto& [language, fontName] : cases) {
        ROOT_AssetsManager::FontPtr font;
        ASSERT_TRUE(run(assets->GetLanguageFontRoutine(language, [&font](ROOT_AssetsManager::FontPtr f) { font = f; })));
        ASSERT_NE(font, nullptr) << fontName;
        EXPECT_EQ(font->name(), fontName);
    }
}

// The minimum time of 100 keeps the preparation going, so the end seen here comes from the cancel
// action. The manager offers that action while it prepares, which is why one frame runs before it
// is fetched.
TEST_F(AssetsManagerTest, TheCancelActionStopsTheRunningPreparation) {
    CONSTANTS::LOADING_SCREEN_MIN_TIME = 100;
    const engine::RoutineHandle handle = assets->startRoutine(assets->PrepareAssetsForContent("1_1"));
    loop.tick(0.25);
    ASSERT_TRUE(assets->IsPreparing());
    ASSERT_TRUE(assets->OnDownloadCancelled());
    assets->OnDownloadCancelled()();
    EXPECT_TRUE(tickUntil(loop, [&] { return !handle.isRunning(); }, 3));
    EXPECT_FALSE(assets->IsPreparing());
}

// The bundle road without a download provider: every bundle is a folder of the shipped bundle folder.
class AssetsManagerBundlesTest : public AssetsManagerTest {
protected:
    // The base fixture goes first, because it creates the manager whose object the bundles manager
    // is added to.
    void SetUp() override {
        AssetsManagerTest::SetUp();
        CONSTANTS::IF_LOAD_ASSETS_FROM_BUNDLES = true;
        engine::Paths::setShipped(folder.path() / "shipped");
        assets->gameObject().addComponent<ROOT_AssetBundlesManager>();
    }
    // The flag is global; left on, it would send later tests down the bundle road.
    void TearDown() override {
        CONSTANTS::IF_LOAD_ASSETS_FROM_BUNDLES = false;
        AssetsManagerTest::TearDown();
    }
    // The first folder in the path is the bundle's name, as in ab_theme_assets/calm.json.
    void writeBundled(const std::string& path, const std::string& text) {
        engine::testutil::writeFile(folder.path() / "shipped" / CONSTANTS::ASSET_BUNDLES_DIR() / path, text);
    }
};

// Three bundles serve one preparation: the level 1_1 lies in the same bundle as the actor cook,
// calm lies in the theme bundle, and pier lies in a bundle named after the scene.
TEST_F(AssetsManagerBundlesTest, ActorsThemesScenesAndTheContentComeFromTheirBundlesUntilUnloaded) {
    writeBundled("ab_default_assets/cook.json", Template("Body"));
    writeBundled("ab_default_assets/1_1.json", Template("Level"));
    writeBundled("ab_theme_assets/calm.json", Template("Music"));
    writeBundled("ab_scene_pier/scenes/pier.json", R"({"objects": [{"name": "PierRoot"}]})");
    addRow("SPAWN", {"cook_1"});
    addRow("THEME", {"calm"});
    addRow("SCENE", {"pier"});

    ASSERT_TRUE(run(assets->PrepareAssetsForContent("1_1")));

    EXPECT_FLOAT_EQ(assets->TargetProgress(), 1 + 1 + 2 + 31);  // default assets, theme bundle, one scene bundle
    const auto& actors = assets->CurrentLoadedData().actors;
    ASSERT_EQ(actors.count("cook"), 1u);
    EXPECT_NE(actors.at("cook"), nullptr);
    ASSERT_EQ(assets->ActorsAssetBundles().size(), 1u);
    EXPECT_EQ(assets->ActorsAssetBundles()[0]->name(), "ab_default_assets");
    ASSERT_EQ(assets->ScenesLoadedAssetBundles().size(), 1u);
    EXPECT_EQ(assets->GetSceneAssetBundleBySceneName("pier"), assets->ScenesLoadedAssetBundles()[0]);
    EXPECT_TRUE(engine::SceneManager::isLoaded("pier"));
    ASSERT_EQ(assets->SpawnedThemes().size(), 1u);
    EXPECT_EQ(assets->SpawnedThemes()[0]->name(), "calm");
    ASSERT_NE(assets->ContentObject(), nullptr);
    EXPECT_NE(assets->ContentObject()->findChild("Level"), nullptr);

    // A copy is kept because unloading empties the list. Through it the bundle can still be asked
    // whether it is loaded.
    const ROOT_AssetsManager::Bundle sceneBundle = assets->ScenesLoadedAssetBundles()[0];
    assets->UnloadAssetBundles();
    EXPECT_TRUE(assets->ActorsAssetBundles().empty());
    EXPECT_TRUE(assets->ScenesLoadedAssetBundles().empty());
    EXPECT_TRUE(assets->SpawnedThemes().empty());
    EXPECT_FALSE(sceneBundle->isLoaded());
    EXPECT_EQ(assets->GetSceneAssetBundleBySceneName("pier"), nullptr);
}

// The second request hands over the same font object, which is checked by address and not just by
// name.
TEST_F(AssetsManagerBundlesTest, TheSameLanguageFontTwiceHandsOverTheFontAlreadyRead) {
    writeBundled("ab_font_serif/Serif.font", "");
    givePolishTheFont("Serif");

    std::vector<ROOT_AssetsManager::FontPtr> fonts;
    const auto keep = [&fonts](ROOT_AssetsManager::FontPtr font) { fonts.push_back(font); };
    ASSERT_TRUE(run(assets->GetLanguageFontRoutine(CONSTANTS::SupportedLanguages::pl, keep)));
    // The second ask finds the bundle loaded and reads nothing: it ends in its first step.
    const engine::RoutineHandle second = assets->startRoutine(assets->GetLanguageFontRoutine(CONSTANTS::SupportedLanguages::pl, keep));
    EXPECT_FALSE(second.isRunning());
    ASSERT_EQ(fonts.size(), 2u);
    ASSERT_NE(fonts[0], nullptr);
    EXPECT_EQ(fonts[0]->name(), "Serif");
    EXPECT_EQ(fonts[1], fonts[0]);
    // A language without a font entry has no font bundle.
    ASSERT_TRUE(run(assets->GetLanguageFontRoutine(CONSTANTS::SupportedLanguages::en, keep)));
    // Here the callback still runs but gets null, whereas the road through the resource folders
    // gives English the Base font.
    EXPECT_EQ(fonts.back(), nullptr);
}

// The name alone is judged: ../x would lead out of the Level folder and gets no request, while x
// gets one although this test writes no such file.
TEST_F(AssetsManagerTest, AContentIdRefusedAsAPathPartRequestsNothing) {
    EXPECT_EQ(ROOT_AssetsManager::GetResourceRequest("../x", "Level", engine::AssetType::Template), nullptr);
    EXPECT_NE(ROOT_AssetsManager::GetResourceRequest("x", "Level", engine::AssetType::Template), nullptr);
}

}  // namespace
}  // namespace Root
