/*
 * Provides the spied mode and the fixture that the launcher tests share. SetUp loads the demo's
 * main spreadsheet and installs it with its hierarchy in global state; a test then adds a profile
 * or a mode, and update runs the launcher's routine over several frames. Both spies write into the
 * fixture's one journal, so the order of calls across the two managers can be compared. TearDown
 * clears the global state again before the fixture's members are destroyed.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/loop.h"
#include "engine/storage/paths.h"
#include "game/core/config/ROOT_MainConfig.h"
#include "game/core/managers/IMainManagerServices.h"
#include "game/data/levels/ROOT_LevelsHierarchy.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/sheets/ROOT_MainSpreadSheet.h"
#include "game/data/tests/MechanicsTestSupport.h"
#include "game/data/tests/ServicesTestSupport.h"
#include "game/data/tests/SheetTestSupport.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/levels/tests/UntoldLevelDemo.h"

// A mode the launcher loads levels of: what it was asked, in order, into one journal.
namespace Example {

using Journal = std::vector<std::string>;

// Records each call as a line of text and loads nothing.
class SpyLevelManager : public engine::Component, public Mechanics::testing_support::NullLevelManager {
public:
    // The strings are taken by value because a coroutine may run after the caller's arguments are
    // gone; its frame then holds its own copies.
    engine::Routine LoadLevelSheets(std::string levelID, std::string gameplayDocId, std::string levelName,
                                    bool asStoryLevel) override {
        journal->push_back("LoadLevelSheets " + levelID + " " + gameplayDocId + " " + levelName +
                           (asStoryLevel ? " story" : " debug"));
        co_return;
    }
    void UpdateData() override { journal->push_back("UpdateData"); }
    engine::Routine ReloadData() override {
        journal->push_back("ReloadData");
        co_return;
    }

    // Borrowed from the fixture and used without a null check, so it must be set before the
    // launcher can reach the spy.
    Journal* journal = nullptr;
};

class SpyMainManager : public engine::Component, public Mechanics::testing_support::NullMainManager {
public:
    engine::Routine LoadLocation() override {
        journal->push_back("LoadLocation");
        co_return;
    }

    Journal* journal = nullptr;
};

// The mode's configuration with only its locations sheet, read from rows of scene, gameplay and story
// documents.
class LocationsConfig : public Mechanics::MechanicConfigSpreadsheet {
public:
    // The rows are pasted behind the header row inside the JSON array, so a non-empty string must
    // start with a comma. For example, one row for 1_diner gives an array of two rows, and an
    // empty string leaves the header alone.
    explicit LocationsConfig(const std::string& rows) : MechanicConfigSpreadsheet("E_Config") {
        const std::string text =
            "{\"values\": [[\"#scene\", \"#gameplayDocument\", \"#storyDocument\"]" + rows + "]}";
        SetLocationsSheet(std::make_unique<Root::LocationsSheet>(text, "E_Config/Locations", false));
    }
    std::string Name() const override { return "E_Config"; }
    // The constructor has already set the one sheet, so there is nothing left to load.
    engine::Routine LoadSheets() override { co_return; }
};

}  // namespace Example

namespace Root::testing_launcher {

// The demo's main spreadsheet and hierarchy, for the launcher's sheet loading.
class LauncherSheetsTest : public testing_sheets::SheetTest {
protected:
    void SetUp() override {
        SheetTest::SetUp();
        IMainManagerServices::SetConfig(engine::GameObject::create("MainConfig").addComponent<ROOT_MainConfig>());
        CONSTANTS::SetIF_DEBUG_MODE(true);  // the console lines are checked
        // The shipped path must point at the demo before the main spreadsheet loads from it.
        engine::Paths::setShipped(testing_support::UntoldLevelDemo());
        main = std::make_unique<ROOT_MainSpreadSheet>("main");
        ASSERT_TRUE(load(*main));
        // Locations by number, as the scenes manager answers them from the locations sheet.
        scenes = engine::GameObject::create("Scenes").addComponent<testing_services::FakeScenes>();
        // The lambda keeps hold of the locations sheet, so it can only be made after the load, and
        // main must outlive its use. An unknown number gives no name.
        scenes->sceneOfLocation = [locations = main->LocationsSheet()](int locationNo) -> std::optional<std::string> {
            const auto found = locations->LocationIdToLocationName().find(locationNo);
            if (found == locations->LocationIdToLocationName().end()) return std::nullopt;
            return found->second;
        };
        hierarchy = std::make_unique<ROOT_LevelsHierarchy>(*main->NavbarSheet());
        // Raw pointers are handed out here, so TearDown has to take them back while both objects
        // still exist.
        ROOT_PlayerProfile::SetStoryData(main.get(), hierarchy.get());
        launcherObject = &engine::GameObject::create("LevelLauncher");
    }
    void TearDown() override {
        IMainManagerServices::DebugData() = {};
        Mechanics::MechanicsConnector::ResetForTests();
        ROOT_PlayerProfile::SetStoryData(nullptr, nullptr);
        IMainManagerServices::SetConfig(nullptr);
        Managers::ResetForTests();
        SheetTest::TearDown();
    }
    // Runs ten frames of a sixtieth of a second; a routine that needed more would be checked
    // unfinished.
    void update(const std::string& contentID, bool asStoryLevel = true) {
        // The local name hides the method, hence the explicit this.
        ROOT_LevelLauncher& launcher = this->launcher();
        launcher.startRoutine(launcher.UpdateData(contentID, asStoryLevel));
        for (int frame = 0; frame < 10; ++frame) loop.tick(1.0 / 60);
    }
    // A null sheet gives an empty list, the same as a sheet without rows.
    static std::vector<std::string> events(const ROOT_TimelineSheet* sheet) {
        std::vector<std::string> found;
        if (sheet) {
            for (const TimelineSheetData& row : sheet->Rows()) found.push_back(row.ev);
        }
        return found;
    }

    // The slot records of the demo's story levels.
    ROOT_PlayerProfile& makeProfile() {
        Managers::SetPlayerProfile(std::make_shared<ROOT_PlayerProfile>());
        return *Managers::PlayerProfile();
    }
    // The mode of the key, with the spies and a locations configuration of the given rows.
    Mechanics::MechanicsModel& addMode(Mechanics::MechanicsEnum key, const std::string& configRows = "") {
        Mechanics::MechanicsModel& mode = *Mechanics::MechanicsConnector::GetMechanicsModel(key);
        auto& object = engine::GameObject::create("Mode");
        levelManager = object.addComponent<Example::SpyLevelManager>();
        levelManager->journal = &journal;
        modeMain = object.addComponent<Example::SpyMainManager>();
        modeMain->journal = &journal;
        // The fixture owns the configuration and the mode gets a raw pointer. A second call frees
        // the first configuration, so reset the connector before it if another mode still refers
        // to that one.
        config = std::make_unique<Example::LocationsConfig>(configRows);
        mode.SetLevelManager(levelManager);
        mode.SetMainManager(modeMain);
        mode.SetConfigSpreadsheet(config.get());
        return mode;
    }

    // Declared first and so destroyed last, after the hierarchy and the configuration.
    std::unique_ptr<ROOT_MainSpreadSheet> main;
    std::unique_ptr<ROOT_LevelsHierarchy> hierarchy;
    testing_services::FakeScenes* scenes = nullptr;
    Example::Journal journal;
    Example::SpyLevelManager* levelManager = nullptr;
    Example::SpyMainManager* modeMain = nullptr;
    std::unique_ptr<Example::LocationsConfig> config;

    // Made once the game state of the test is set up, which starts with empty scenes.
    ROOT_LevelLauncher& launcher() {
        // Repeated calls find the same component. Pointing launcherObject at a new object is how a
        // test gets a fresh launcher.
        if (ROOT_LevelLauncher* found = launcherObject->getComponent<ROOT_LevelLauncher>()) return *found;
        return *launcherObject->addComponent<ROOT_LevelLauncher>();
    }

    engine::GameObject* launcherObject = nullptr;
};

}  // namespace Root::testing_launcher
