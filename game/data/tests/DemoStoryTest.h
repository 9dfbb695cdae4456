#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/storage/paths.h"
#include "game/core/config/ROOT_MainConfig.h"
#include "game/core/managers/IMainManagerServices.h"
#include "game/data/levels/LocationsSheet.h"
#include "game/data/levels/ROOT_LevelsHierarchy.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/sheets/ROOT_MainSpreadSheet.h"
#include "game/data/tests/ServicesTestSupport.h"
#include "game/data/tests/SheetTestSupport.h"

namespace Root::testing_sheets {

// The demo's story over the sheet test: a main configuration, the main spreadsheet read from the shipped
// assets, locations by number as the scenes manager answers them, and the level hierarchy handed to the
// profile as its story data.
class DemoStoryTest : public SheetTest {
protected:
    void SetUp() override {
        SheetTest::SetUp();
        IMainManagerServices::SetConfig(engine::GameObject::create("MainConfig").addComponent<ROOT_MainConfig>());
        engine::Paths::setShipped(std::filesystem::path(GAME_SOURCE_DIR) / "assets");
        main = std::make_unique<ROOT_MainSpreadSheet>("main");
        ASSERT_TRUE(load(*main));
        scenes = engine::GameObject::create("Scenes").addComponent<testing_services::FakeScenes>();
        scenes->sceneOfLocation = [locations = main->LocationsSheet()](int locationNo) -> std::optional<std::string> {
            const auto found = locations->LocationIdToLocationName().find(locationNo);
            if (found == locations->LocationIdToLocationName().end()) return std::nullopt;
            return found->second;
        };
        hierarchy = std::make_unique<ROOT_LevelsHierarchy>(*main->NavbarSheet());
        ROOT_PlayerProfile::SetStoryData(main.get(), hierarchy.get());
    }
    void TearDown() override {
        ROOT_PlayerProfile::SetStoryData(nullptr, nullptr);
        IMainManagerServices::SetConfig(nullptr);
        SheetTest::TearDown();
    }

    std::unique_ptr<ROOT_MainSpreadSheet> main;
    std::unique_ptr<ROOT_LevelsHierarchy> hierarchy;
    testing_services::FakeScenes* scenes = nullptr;
};

}  // namespace Root::testing_sheets
