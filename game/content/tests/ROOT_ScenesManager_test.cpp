#include "game/content/ROOT_ScenesManager.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/loop.h"
#include "game/core/IMainManagerServices.h"
#include "game/core/ROOT_MainConfig.h"
#include "game/data/LocationsSheet.h"
#include "game/data/MechanicConfigSpreadsheet.h"
#include "game/data/MechanicsConnector.h"

namespace Root {
namespace {

using Mechanics::MechanicsConnector;
using Mechanics::MechanicsEnum;
using Mechanics::MechanicsModel;

using Cases = std::vector<std::pair<std::string, std::string>>;

// A mode's configuration whose locations sheet lists the given scenes, read from sheet text.
class ModeConfig : public Mechanics::MechanicConfigSpreadsheet {
public:
    explicit ModeConfig(const std::map<int, std::string>& scenes) : MechanicConfigSpreadsheet("config") {
        std::string text = R"({"values": [["#scene", "#gameplayDocument", "#storyDocument"])";
        for (const auto& entry : scenes) text += R"(, [")" + entry.second + R"(", "", ""])";
        SetLocationsSheet(std::make_unique<Root::LocationsSheet>(text + "]}", "Config/Locations", false));
    }
    std::string Name() const override { return "ModeConfig"; }

protected:
    engine::Routine LoadSheets() override { co_return; }
};

class ScenesManagerTest : public testing::Test {
protected:
    void SetUp() override {
        MechanicsConnector::ResetForTests();
        MechanicsConnector::Init();
        ROOT_ScenesManager::SetMainLocationLookup([](int locationNo, std::string& scene) {
            static const std::map<int, std::string> main{{1, "1_harbour"}, {3, "3_main"}};
            auto found = main.find(locationNo);
            if (found == main.end()) return false;
            scene = found->second;
            return true;
        });
        setModeLocations(MechanicsEnum::TIME_MANAGEMENT, {{2, "2_kitchen"}, {3, "3_kitchen"}});
        setModeLocations(MechanicsEnum::MERGE, {{4, "4_garden"}});
        setModeLocations(MechanicsEnum::EXAMPLE, {{2, "2_example"}, {5, "5_example"}});
        MechanicsConnector::GetMechanicsModel(MechanicsEnum::MATCH_3);  // no locations sheet
    }
    void TearDown() override {
        ROOT_ScenesManager::SetMainLocationLookup(nullptr);
        IMainManagerServices::SetConfig(nullptr);
        MechanicsConnector::ResetForTests();
    }

    void setModeLocations(MechanicsEnum key, const std::map<int, std::string>& scenes) {
        auto& config = *configs.emplace_back(std::make_unique<ModeConfig>(scenes));
        MechanicsConnector::GetMechanicsModel(key)->SetConfigSpreadsheet(&config);
    }

    void expectScenes(const Cases& cases) const {
        for (const auto& [contentID, scene] : cases) {
            EXPECT_EQ(scenes.GetSceneForContent(contentID), scene) << '"' << contentID << '"';
        }
    }

    engine::Loop loop;
    std::vector<std::unique_ptr<ModeConfig>> configs;
    ROOT_ScenesManager& scenes = *engine::GameObject::create("ScenesManager").addComponent<ROOT_ScenesManager>();
};

TEST_F(ScenesManagerTest, WithoutACurrentModeTheMainLocationsComeFirstThenTheModesInOrder) {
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
    MechanicsConnector::SetCurrentMechanic(MechanicsEnum::MERGE);
    expectScenes({{"1_1", "1_harbour"}, {"4_1", "4_garden"}, {"2_1", ""}, {"5_1", ""}});
    MechanicsConnector::SetCurrentMechanic(MechanicsEnum::MATCH_3);
    expectScenes({{"1_1", "1_harbour"}, {"2_1", ""}, {"4_1", ""}});
}

TEST_F(ScenesManagerTest, WithoutTheMainLocationsOnlyTheModesAnswer) {
    ROOT_ScenesManager::SetMainLocationLookup(nullptr);
    expectScenes({{"1_1", ""}, {"3_1", "3_kitchen"}, {"2_1", "2_kitchen"}});
}

TEST_F(ScenesManagerTest, CutscenesPlayInTheConfiguredScene) {
    auto& config = *engine::GameObject::create("MainConfig").addComponent<ROOT_MainConfig>();
    config.cutscenesSceneName = "cutscenes_custom";
    IMainManagerServices::SetConfig(&config);
    expectScenes({{"Intro", "cutscenes_custom"}, {"Credits", "cutscenes_custom"}, {"1_1", "1_harbour"}});
}

}  // namespace
}  // namespace Root
