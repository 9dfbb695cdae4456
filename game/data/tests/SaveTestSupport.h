#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/storage/prefs.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/config/ROOT_MainConfig.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/levels/ROOT_LevelsHierarchy.h"
#include "game/data/sheets/ROOT_MainSpreadSheet.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/profile/ROOT_SaveManager.h"
#include "game/core/tests/MainManagerStandIn.h"
#include "game/data/tests/ServicesTestSupport.h"
#include "game/data/tests/SheetTestSupport.h"

namespace Root::testing_saves {

// Story levels of the fixture, in sheet order: 1_1, 1_2 (time management), 2_1 (merge), 9_1 (a location
// whose type no mode knows).
inline const std::vector<std::string> FIXTURE_LEVELS = {"1_1", "1_2", "2_1", "9_1"};

// A base scene with the save and event managers and stand-ins of the main manager and the scenes (the
// game's own location lookup gives the scenes), the fixture's main spreadsheet and hierarchy handed to the
// profile, the modes registered and a key-value store in the test's data folder.
class SaveTest : public testing_sheets::SheetTest {
protected:
    void SetUp() override {
        SheetTest::SetUp();
        engine::Paths::setShipped(testing_sheets::fixtures() / "saves");
        Mechanics::MechanicsConnector::Init();
        auto& base = engine::GameObject::create("Base");
        config = base.addComponent<ROOT_MainConfig>();
        config->mainSpreadSheetId = "saves";
        IMainManagerServices::SetConfig(config);
        CONSTANTS::SetIF_DEBUG_MODE(true);  // console errors are checked
        mainManager = base.addComponent<::testing_support::MainManagerStandIn>();
        saveManager = base.addComponent<ROOT_SaveManager>();
        saveManager->Init();
        events = base.addComponent<ROOT_EventManager>();
        scenes = base.addComponent<testing_services::FakeScenes>();
        loadStory();
    }
    void TearDown() override {
        ROOT_PlayerProfile::SetStoryData(nullptr, nullptr);
        IMainManagerServices::SetConfig(nullptr);
        Mechanics::MechanicsConnector::ResetForTests();
        hierarchy.reset();
        mainSheet.reset();
        SheetTest::TearDown();
    }

    void loadStory() {
        mainSheet = std::make_unique<ROOT_MainSpreadSheet>("saves");
        ASSERT_TRUE(loadOn(*mainManager, *mainSheet));
        const ROOT_MainSpreadSheet* sheet = mainSheet.get();
        scenes->sceneOfLocation = [sheet](int locationNo) -> std::optional<std::string> {
            std::string scene;
            if (!sheet->LocationScene(locationNo, scene)) return std::nullopt;
            return scene;
        };
        hierarchy = std::make_unique<ROOT_LevelsHierarchy>(*mainSheet->NavbarSheet());
        ROOT_PlayerProfile::SetStoryData(mainSheet.get(), hierarchy.get());
    }

    static engine::Prefs& store() { return engine::Prefs::instance(); }

    // The profile as start-up builds it, registered and marked initialised.
    ROOT_PlayerProfile& bootProfile(bool isIntroAvailable = true) {
        ROOT_PlayerProfile::PreparePlayerProfile(isIntroAvailable);
        return *Managers::PlayerProfile();
    }

    ROOT_MainConfig* config = nullptr;
    ::testing_support::MainManagerStandIn* mainManager = nullptr;
    testing_services::FakeScenes* scenes = nullptr;
    ROOT_SaveManager* saveManager = nullptr;
    ROOT_EventManager* events = nullptr;
    std::unique_ptr<ROOT_MainSpreadSheet> mainSheet;
    std::unique_ptr<ROOT_LevelsHierarchy> hierarchy;
};

}  // namespace Root::testing_saves
