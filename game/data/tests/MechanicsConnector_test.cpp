#include "game/data/MechanicsConnector.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/base/log.h"
#include "engine/core/component.h"
#include "engine/core/destroy.h"
#include "engine/core/loop.h"

namespace Mechanics {
namespace {

class FakeMainManager : public engine::Component, public IMainManager {
public:
    bool sheetsLoaded = false;

    bool CanPauseGame() const override { return true; }
    engine::Routine ReloadSheets() override { co_return; }
    bool AreSheetsLoaded() const override { return sheetsLoaded; }
    const std::map<std::string, Root::ROOT_LevelsSheet*>& LocationsLevels() const override { return levels; }
    engine::Routine LoadLocationsLevels() override { co_return; }

private:
    std::map<std::string, Root::ROOT_LevelsSheet*> levels;
};

// An implementer that is not an engine object.
class PlainTimeline : public ITimeline {
public:
    void OnClear(bool) override {}
};

class MechanicsConnectorTest : public testing::Test {
protected:
    void SetUp() override {
        MechanicsConnector::ResetForTests();
        MechanicsConnector::Init();
    }
    void TearDown() override { MechanicsConnector::ResetForTests(); }

    static FakeMainManager& addMainManager(MechanicsEnum key) {
        auto& manager = *engine::GameObject::create("MainManager").addComponent<FakeMainManager>();
        MechanicsConnector::GetMechanicsModel(key)->SetMainManager(&manager);
        return manager;
    }

    engine::Loop loop;
};

const std::pair<std::string, MechanicsEnum> registeredKeys[] = {
    {"TM", MechanicsEnum::TIME_MANAGEMENT}, {"MRG", MechanicsEnum::MERGE},
    {"M3", MechanicsEnum::MATCH_3},         {"HnS", MechanicsEnum::HACK_N_SLASH},
    {"ML", MechanicsEnum::MYSTERY_LOCATION}, {"E", MechanicsEnum::EXAMPLE},
};

TEST_F(MechanicsConnectorTest, InitRegistersTheSixModesInOrder) {
    EXPECT_TRUE(MechanicsConnector::IsInitialized());
    std::vector<MechanicsEnum> expected;
    for (const auto& [key, type] : registeredKeys) expected.push_back(type);
    EXPECT_EQ(MechanicsConnector::AvailableMechanicsKeys(), expected);
    MechanicsConnector::Init();
    EXPECT_EQ(MechanicsConnector::AvailableMechanicsKeys(), expected) << "a second Init registers nothing twice";
}

TEST_F(MechanicsConnectorTest, KeysMapToModesBothWays) {
    for (const auto& [key, type] : registeredKeys) {
        EXPECT_EQ(MechanicsConnector::GetMechanicType(key), type) << key;
        EXPECT_EQ(MechanicsConnector::GetMechanicKey(type), key) << key;
    }
    for (const std::string unknown : {"", "tm", "Tm", "TM ", "NONE", "Root"}) {
        EXPECT_EQ(MechanicsConnector::GetMechanicType(unknown), MechanicsEnum::NONE) << '"' << unknown << '"';
    }
}

TEST_F(MechanicsConnectorTest, NoneHasNoKey) {
    try {
        MechanicsConnector::GetMechanicKey(MechanicsEnum::NONE);
        FAIL() << "expected a key-not-found error";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "The given key 'NONE' was not present in the dictionary.");
    }
}

TEST_F(MechanicsConnectorTest, ModelsAreCreatedOnFirstUseAndNoneHasNone) {
    EXPECT_EQ(MechanicsConnector::GetMechanicsModel(MechanicsEnum::NONE), nullptr);
    MechanicsModel* model = MechanicsConnector::GetMechanicsModel(MechanicsEnum::MERGE);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->Key(), MechanicsEnum::MERGE);
    EXPECT_EQ(MechanicsConnector::GetMechanicsModel(MechanicsEnum::MERGE), model);
}

TEST_F(MechanicsConnectorTest, SetCurrentMechanicSwitchesTheModeAndRaisesTheChange) {
    int changes = 0;
    MechanicsConnector::MechanicsModelChanged.subscribe([&] { ++changes; });
    EXPECT_FALSE(MechanicsConnector::IsMechanicConnected());
    EXPECT_EQ(MechanicsConnector::CurrentMechanicType(), MechanicsEnum::NONE);

    MechanicsModel* model = MechanicsConnector::GetMechanicsModel(MechanicsEnum::TIME_MANAGEMENT);
    MechanicsConnector::SetCurrentMechanic("TM");
    EXPECT_TRUE(MechanicsConnector::IsMechanicConnected());
    EXPECT_EQ(MechanicsConnector::CurrentMechanicsModel(), model);
    EXPECT_EQ(MechanicsConnector::CurrentMechanicType(), MechanicsEnum::TIME_MANAGEMENT);
    EXPECT_EQ(changes, 1);

    MechanicsConnector::SetCurrentMechanic(MechanicsEnum::NONE);
    EXPECT_FALSE(MechanicsConnector::IsMechanicConnected());
    EXPECT_EQ(MechanicsConnector::CurrentMechanicsModel(), nullptr);
    EXPECT_EQ(changes, 2);
}

TEST_F(MechanicsConnectorTest, SetCurrentMechanicWithoutAModelFailsAndKeepsTheCurrentMode) {
    MechanicsConnector::GetMechanicsModel(MechanicsEnum::MERGE);
    MechanicsConnector::SetCurrentMechanic(MechanicsEnum::MERGE);
    int changes = 0;
    MechanicsConnector::MechanicsModelChanged.subscribe([&] { ++changes; });

    EXPECT_THROW(MechanicsConnector::SetCurrentMechanic(MechanicsEnum::MATCH_3), std::out_of_range);
    EXPECT_EQ(MechanicsConnector::CurrentMechanicType(), MechanicsEnum::MERGE);
    EXPECT_EQ(changes, 0);
}

TEST_F(MechanicsConnectorTest, SpreadSheetsAreLoadedWhenEveryMainManagerSaysSo) {
    EXPECT_TRUE(MechanicsConnector::AreMechanicsSpreadSheetsLoaded());
    MechanicsConnector::GetMechanicsModel(MechanicsEnum::EXAMPLE);  // a model without main manager
    FakeMainManager& tm = addMainManager(MechanicsEnum::TIME_MANAGEMENT);
    FakeMainManager& merge = addMainManager(MechanicsEnum::MERGE);
    EXPECT_FALSE(MechanicsConnector::AreMechanicsSpreadSheetsLoaded());
    tm.sheetsLoaded = true;
    EXPECT_FALSE(MechanicsConnector::AreMechanicsSpreadSheetsLoaded());
    merge.sheetsLoaded = true;
    EXPECT_TRUE(MechanicsConnector::AreMechanicsSpreadSheetsLoaded());
}

TEST_F(MechanicsConnectorTest, ASlotReadsNoneOnceItsComponentIsDestroyed) {
    FakeMainManager& manager = addMainManager(MechanicsEnum::MERGE);
    MechanicsModel* model = MechanicsConnector::GetMechanicsModel(MechanicsEnum::MERGE);
    EXPECT_EQ(model->MainManager(), &manager);
    engine::destroy(manager.gameObject());
    EXPECT_EQ(model->MainManager(), nullptr);
    EXPECT_TRUE(MechanicsConnector::AreMechanicsSpreadSheetsLoaded());
}

TEST_F(MechanicsConnectorTest, ASlotRefusesAnImplementerThatIsNotAnEngineObject) {
    engine::LogCapture log;
    PlainTimeline timeline;
    MechanicsModel* model = MechanicsConnector::GetMechanicsModel(MechanicsEnum::MATCH_3);
    model->SetTimeline(&timeline);
    EXPECT_EQ(model->Timeline(), nullptr);
    EXPECT_TRUE(log.contains("MechanicsModel.Timeline: the implementer is not an engine object"));
}

TEST_F(MechanicsConnectorTest, CreateMechanicLevelDataGivesNoneForAnUnknownKeyOrBeforeInit) {
    EXPECT_EQ(MechanicsConnector::CreateMechanicLevelData("XX"), nullptr);
    EXPECT_EQ(MechanicsConnector::CreateMechanicLevelData(""), nullptr);
    MechanicsConnector::ResetForTests();
    EXPECT_EQ(MechanicsConnector::CreateMechanicLevelData("TM"), nullptr);
}

TEST_F(MechanicsConnectorTest, LocationTypeIsTheFirstModeWhoseLocationsHaveTheScene) {
    MechanicsConnector::GetMechanicsModel(MechanicsEnum::EXAMPLE)->SetConfigLocationsSheet(
        MechanicsModel::ConfigLocations{{"1_harbour", "2_forest"}, {}});
    MechanicsConnector::GetMechanicsModel(MechanicsEnum::MERGE)->SetConfigLocationsSheet(
        MechanicsModel::ConfigLocations{{"2_forest"}, {}});
    MechanicsConnector::GetMechanicsModel(MechanicsEnum::TIME_MANAGEMENT);  // no locations sheet

    const std::pair<std::string, std::string> cases[] = {
        {"1_harbour", "E"}, {"2_forest", "MRG"}, {"3_desert", ""}, {"", ""}, {"   ", ""}, {"1_HARBOUR", ""},
    };
    for (const auto& [location, key] : cases) {
        EXPECT_EQ(MechanicsConnector::GetLocationType(location), key) << '"' << location << '"';
    }
}

}  // namespace
}  // namespace Mechanics
