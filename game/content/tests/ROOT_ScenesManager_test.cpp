/*
 * Checks how content ids are turned into scene names and how scenes are loaded and unloaded. The
 * first fixture feeds the manager a main location lookup and sheets for several modes, then
 * compares the scene found for each id. The second registers scenes built in memory, starts the
 * manager's routines and ticks the loop until they end. It compares two separate states, whether a
 * scene is loaded and whether it stands in the manager's list of temporary scenes. Lookup,
 * togglable maker, configuration and modes are static, so tests put them back.
 */
#include "game/content/ROOT_ScenesManager.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/loop.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/tests/tick_until.h"
#include "game/core/config/ROOT_MainConfig.h"
#include "game/core/managers/IMainManagerServices.h"
#include "game/core/util/CONSTANTS.h"
#include "game/data/levels/LocationsSheet.h"
#include "game/data/modes/MechanicConfigSpreadsheet.h"
#include "game/data/modes/MechanicsConnector.h"

namespace Root {
namespace {

using Mechanics::MechanicsConnector;
using Mechanics::MechanicsEnum;
using Mechanics::MechanicsModel;

using Cases = std::vector<std::pair<std::string, std::string>>;

// A mode's configuration whose locations sheet lists the given scenes, read from sheet text.
class ModeConfig : public Mechanics::MechanicConfigSpreadsheet {
public:
    // Only the scene names reach the sheet, so the location number has to come from the name's own
    // prefix. For 4_garden the text gains the row ["4_garden", "", ""] after the header row, and
    // the closing brackets are added last.
    explicit ModeConfig(const std::map<int, std::string>& scenes) : MechanicConfigSpreadsheet("config") {
        std::string text = R"({"values": [["#scene", "#gameplayDocument", "#storyDocument"])";
        for (const auto& entry : scenes) text += R"(, [")" + entry.second + R"(", "", ""])";
        SetLocationsSheet(std::make_unique<Root::LocationsSheet>(text + "]}", "Config/Locations", false));
    }
    std::string Name() const override { return "ModeConfig"; }

protected:
    // The sheet is already set by the constructor, so there is nothing to load and the routine
    // ends at once.
    engine::Routine LoadSheets() override { co_return; }
};

class ScenesManagerTest : public testing::Test {
protected:
    void SetUp() override {
        MechanicsConnector::ResetForTests();
        MechanicsConnector::Init();
        // Returns false and leaves the scene untouched for a number it does not know, which sends
        // the manager on to the modes.
        ROOT_ScenesManager::SetMainLocationLookup([](int locationNo, std::string& scene) {
            static const std::map<int, std::string> main{{1, "1_harbour"}, {3, "3_main"}};
            auto found = main.find(locationNo);
            if (found == main.end()) return false;
            scene = found->second;
            return true;
        });
        // The numbers overlap on purpose: 3 is in the main lookup and in this mode, 2 in this mode
        // and in EXAMPLE, so the order of the search decides the result.
        setModeLocations(MechanicsEnum::TIME_MANAGEMENT, {{2, "2_kitchen"}, {3, "3_kitchen"}});
        setModeLocations(MechanicsEnum::MERGE, {{4, "4_garden"}});
        setModeLocations(MechanicsEnum::EXAMPLE, {{2, "2_example"}, {5, "5_example"}});
        MechanicsConnector::GetMechanicsModel(MechanicsEnum::MATCH_3);  // no locations sheet
    }
    // Runs before the members are destroyed, so the models are reset while the configurations they
    // point to still exist.
    void TearDown() override {
        ROOT_ScenesManager::SetMainLocationLookup(nullptr);
        IMainManagerServices::SetConfig(nullptr);
        MechanicsConnector::ResetForTests();
    }

    void setModeLocations(MechanicsEnum key, const std::map<int, std::string>& scenes) {
        // The model gets a plain pointer and the vector keeps ownership. Holding each
        // configuration by unique_ptr keeps its address fixed when the vector grows.
        auto& config = *configs.emplace_back(std::make_unique<ModeConfig>(scenes));
        MechanicsConnector::GetMechanicsModel(key)->SetConfigSpreadsheet(&config);
    }

    void expectScenes(const Cases& cases) const {
        // The id is printed in quotes so that a failure for the empty id can be recognised.
        for (const auto& [contentID, scene] : cases) {
            EXPECT_EQ(scenes.GetSceneForContent(contentID), scene) << '"' << contentID << '"';
        }
    }

    engine::Loop loop;
    std::vector<std::unique_ptr<ModeConfig>> configs;
    ROOT_ScenesManager& scenes = *engine::GameObject::create("ScenesManager").addComponent<ROOT_ScenesManager>();
};

TEST_F(ScenesManagerTest, WithoutACurrentModeTheMainLocationsComeFirstThenTheModesInOrder) {
    // The part before the first underscore is the location number, and at least two parts are
    // needed. For 4_1 the main lookup and TIME_MANAGEMENT have no 4, so MERGE answers with
    // 4_garden. The cutscene ids are matched with their exact case, so intro finds nothing.
    expectScenes({
        {"", ""},
        {"Intro", "00_cutscenes"},
        {"Outro", "00_cutscenes"},
        {"Credits", "00_cutscenes"},
        {"intro", ""},
        {"1_1", "1_harbour"},
        {"1_2_d", "1_harbour"},
        {"3_1", "3_main"},       // the main sheet wins over a mode's
        {"2_1", "2_kitchen"},    // the first registered mode with the number
        {"4_1", "4_garden"},
        {"5_1", "5_example"},
        {"9_1", ""},
        {"1", ""},               // one part only
        {"1_", "1_harbour"},     // two parts, the second empty
        {"x_1", ""},
        {"_1", ""},
        {"99999999999_1", ""},  // beyond int
        {"-1_1", ""},
    });
}

TEST_F(ScenesManagerTest, WithACurrentModeOnlyThatModesLocationsBackUpTheMainSheet) {
    // With MERGE current, 2_1 is empty although two other modes list a location 2.
    MechanicsConnector::SetCurrentMechanic(MechanicsEnum::MERGE);
    expectScenes({{"1_1", "1_harbour"}, {"4_1", "4_garden"}, {"2_1", ""}, {"5_1", ""}});
    // A current mode without a sheet adds nothing, and the search does not move on to the other
    // modes.
    MechanicsConnector::SetCurrentMechanic(MechanicsEnum::MATCH_3);
    expectScenes({{"1_1", "1_harbour"}, {"2_1", ""}, {"4_1", ""}});
}

TEST_F(ScenesManagerTest, WithoutTheMainLocationsOnlyTheModesAnswer) {
    // A null lookup is allowed and counts as knowing no location, so 3_1 now gives the mode's
    // 3_kitchen where 3_main used to win.
    ROOT_ScenesManager::SetMainLocationLookup(nullptr);
    expectScenes({{"1_1", ""}, {"3_1", "3_kitchen"}, {"2_1", "2_kitchen"}});
}

TEST_F(ScenesManagerTest, CutscenesPlayInTheConfiguredScene) {
    auto& config = *engine::GameObject::create("MainConfig").addComponent<ROOT_MainConfig>();
    // Replaces the 00_cutscenes used when no configuration is set. Ordinary locations such as 1_1
    // are not affected.
    config.cutscenesSceneName = "cutscenes_custom";
    IMainManagerServices::SetConfig(&config);
    expectScenes({{"Intro", "cutscenes_custom"}, {"Credits", "cutscenes_custom"}, {"1_1", "1_harbour"}});
}

// Scenes built in memory, loaded and unloaded through the manager's routines.
class ScenesLoadingTest : public testing::Test {
protected:
    void SetUp() override {
        const std::vector<std::string> names{"main", "collectibles", "3_main", "splash", "services",
                                             CONSTANTS::SpawnedObjectsSceneName()};
        for (const std::string& name : names) {
            // The name is captured by value because the builder is called long after this loop has
            // ended. Each scene gets one root, such as main_root, which the togglable test looks
            // for.
            engine::SceneManager::registerBuilder(name, [name](engine::Scene& scene) {
                engine::GameObject::create(name + "_root", scene);
            });
        }
    }

    // Runs the routine to its end; false when it did not end.
    bool run(engine::Routine routine) {
        const engine::RoutineHandle handle = scenes.startRoutine(std::move(routine));
        return engine::testutil::tickUntil(loop, [&handle] { return !handle.isRunning(); }, 20);
    }

    static void expectLoaded(const std::vector<std::string>& names, bool loaded) {
        for (const std::string& name : names) EXPECT_EQ(ROOT_ScenesManager::IsSceneLoaded(name), loaded) << name;
    }

    engine::Loop loop;
    ROOT_ScenesManager& scenes = *engine::GameObject::create("ScenesManager").addComponent<ROOT_ScenesManager>();
};

TEST_F(ScenesLoadingTest, TemporaryScenesAreListedFromTheirStartAndLoadTogetherAdditively) {
    // One string names two scenes separated by a space. Both are listed before any frame has run,
    // although neither is loaded yet.
    const engine::RoutineHandle load = scenes.startRoutine(scenes.LoadSceneWithoutBar("main collectibles"));
    EXPECT_TRUE(scenes.IsSceneInLoadedList("main"));
    EXPECT_TRUE(scenes.IsSceneInLoadedList("collectibles"));
    EXPECT_TRUE(scenes.IsLoadingScene());
    expectLoaded({"main", "collectibles"}, false);
    ASSERT_TRUE(engine::testutil::tickUntil(loop, [&load] { return !load.isRunning(); }, 20));
    EXPECT_FALSE(scenes.IsLoadingScene());
    expectLoaded({"main", "collectibles"}, true);

    // The trailing line break is not part of the name, and the scenes loaded before stay loaded.
    ASSERT_TRUE(run(scenes.LoadSceneWithoutBar("3_main\n")));
    expectLoaded({"main", "collectibles", "3_main"}, true);

    // Unloading one temporary scene removes it from the list as well and leaves the others alone.
    ASSERT_TRUE(run(scenes.UnloadTemporaryScene("collectibles")));
    EXPECT_FALSE(scenes.IsSceneInLoadedList("collectibles"));
    expectLoaded({"collectibles"}, false);
    expectLoaded({"main", "3_main"}, true);

    ASSERT_TRUE(run(scenes.UnloadCurrentTemporaryScenesRoutine()));
    EXPECT_FALSE(scenes.IsSceneInLoadedList("main"));
    EXPECT_FALSE(scenes.IsSceneInLoadedList("3_main"));
    expectLoaded({"main", "3_main"}, false);
    ASSERT_TRUE(run(scenes.UnloadCurrentTemporaryScenesRoutine()));  // nothing left to unload
}

TEST_F(ScenesLoadingTest, ScenesLoadedByNameStayOutOfTheTemporaryList) {
    ASSERT_TRUE(run(scenes.LoadScene("splash")));
    ASSERT_TRUE(run(scenes.LoadServicesScene()));
    expectLoaded({"splash", "services"}, true);
    EXPECT_FALSE(scenes.IsSceneInLoadedList("splash"));
    // Works through the temporary list only, so splash, loaded by name, survives and needs
    // UnloadScene.
    ASSERT_TRUE(run(scenes.UnloadCurrentTemporaryScenesRoutine()));
    expectLoaded({"splash"}, true);
    ASSERT_TRUE(run(scenes.UnloadScene("splash")));
    expectLoaded({"splash"}, false);
    ASSERT_TRUE(run(scenes.UnloadScene("splash")));  // no longer loaded: ends at once
    // No builder is registered under this name, and the routine must still end instead of waiting
    // for the scene.
    ASSERT_TRUE(run(scenes.LoadScene("no_such_scene")));
}

TEST_F(ScenesLoadingTest, UnloadingANameNotInTheTemporaryListIsAnErrorAndSkipped) {
    ASSERT_TRUE(run(scenes.LoadSceneWithoutBar("main")));
    ASSERT_TRUE(run(scenes.LoadScene("splash")));
    engine::LogCapture log;
    // The first name is loaded but not listed, the second is neither. Both give the same error,
    // since only the list is consulted, and splash stays loaded.
    for (const std::string name : {"splash", "never_loaded"}) {
        ASSERT_TRUE(run(scenes.UnloadTemporaryScene(name)));
        EXPECT_TRUE(log.contains("Couldn't find scene - " + name + " in loaded scenes! Skipping.")) << name;
    }
    expectLoaded({"splash", "main"}, true);
    EXPECT_TRUE(scenes.IsSceneInLoadedList("main"));
    // The unknown name is skipped, so one unload remains in the result. main leaves the list
    // during the call, before any frame.
    EXPECT_EQ(scenes.UnloadTemporaryScenes({"never_loaded", "main"}).size(), 1u);
    EXPECT_FALSE(scenes.IsSceneInLoadedList("main"));
}

TEST_F(ScenesLoadingTest, ANameThatIsNoSinglePathPartLoadsNothing) {
    for (const std::string name : {"../main", "scenes/main", "scenes\\main", ".."}) {
        // A new capture per name keeps the error count at one. It is read before the two further
        // calls below, which may log errors of their own.
        engine::LogCapture log;
        ASSERT_TRUE(run(scenes.LoadSceneWithoutBar(name)));
        EXPECT_FALSE(scenes.IsSceneInLoadedList(name)) << name;
        EXPECT_EQ(log.count(engine::LogLevel::Error), 1u) << name;
        EXPECT_TRUE(scenes.LoadTemporaryScenes({name}).empty()) << name;
        ASSERT_TRUE(run(scenes.LoadScene(name)));
    }
    // The refused names are not cut down to their last part either: ../main must not load main.
    expectLoaded({"main"}, false);
}

TEST_F(ScenesLoadingTest, TheSpawnedObjectsSceneBecomesActiveAndMissingItOnlyWarns) {
    const std::string spawned = CONSTANTS::SpawnedObjectsSceneName();
    {
        // Unloading before anything was loaded must log this message and still let the routine
        // end. The capture covers this step alone.
        engine::LogCapture log;
        ASSERT_TRUE(run(scenes.UnloadSpawnedObjectsScene()));
        EXPECT_TRUE(log.contains(spawned + " was not loaded!"));
    }
    ASSERT_TRUE(run(scenes.LoadSpawnedObjectsScene()));
    EXPECT_EQ(engine::SceneManager::activeScene().name(), spawned);
    EXPECT_FALSE(scenes.IsSceneInLoadedList(spawned));
    ASSERT_TRUE(run(scenes.UnloadSpawnedObjectsScene()));
    expectLoaded({spawned}, false);
}

TEST_F(ScenesLoadingTest, TogglableScenesGetOneRootEachHoldingTheFormerRootsOnlyTheMainOneStartingOn) {
    // Two roots in one scene show that the new root gathers several former ones.
    engine::SceneManager::registerBuilder("side", [](engine::Scene& scene) {
        engine::GameObject::create("first", scene);
        engine::GameObject::create("second", scene);
    });
    ASSERT_TRUE(run(scenes.LoadSceneWithoutBar("3_main side")));
    std::map<std::string, bool> startsOn;
    // Records the flag under the root's name, so the map also shows which roots were handed to the
    // maker.
    ROOT_ScenesManager::SetTogglableMaker([&startsOn](engine::GameObject& root, bool on) { startsOn[root.name()] = on; });
    // The first argument picks the scene that starts on. not_loaded must be skipped, so it gets no
    // entry in the map.
    ROOT_ScenesManager::MakeScenesTogglable("3_main", {"3_main", "side", "not_loaded"});
    // The maker holds a reference to a local map and is kept in a static, so it has to go before
    // the test ends.
    ROOT_ScenesManager::SetTogglableMaker(nullptr);
    EXPECT_EQ(startsOn, (std::map<std::string, bool>{{"3_main", true}, {"side", false}}));
    const std::map<std::string, std::vector<std::string>> children{{"3_main", {"3_main_root"}}, {"side", {"first", "second"}}};
    for (const auto& [sceneName, childNames] : children) {
        // Each scene now has a single root named after it, with the former roots as its children
        // in their old order.
        const std::vector<engine::GameObject*> roots = engine::SceneManager::sceneByName(sceneName)->rootObjects();
        ASSERT_EQ(roots.size(), 1u) << sceneName;
        EXPECT_EQ(roots.front()->name(), sceneName);
        std::vector<std::string> held;
        for (int i = 0; i < roots.front()->childCount(); ++i) held.push_back(roots.front()->child(i)->name());
        EXPECT_EQ(held, childNames) << sceneName;
    }
}

TEST_F(ScenesLoadingTest, TheMainSceneOfAnEmptyIdIsEmptyWithoutAskingAnySheet) {
    bool asked = false;
    // Notes that it was asked and claims a hit without naming a scene. It refers to a local flag,
    // so it is removed at the end; this fixture has no TearDown that would do it.
    ROOT_ScenesManager::SetMainLocationLookup([&asked](int, std::string&) { return asked = true; });
    EXPECT_EQ(scenes.GetMainScene(""), "");
    EXPECT_FALSE(asked);
    EXPECT_EQ(scenes.GetMainScene("Intro"), "00_cutscenes");
    ROOT_ScenesManager::SetMainLocationLookup(nullptr);
}

}  // namespace
}  // namespace Root
