/*
 * Checks that the connector creates the right level data for each mode key and that this data
 * survives saving and reading through its base class. The connector's static registrations are
 * rebuilt before each test and cleared after it. Saved text carries a type name, which the reader
 * uses to choose the class to create; text it can't resolve or fill gives null and an error
 * message.
 */
#include "game/data/profile/MechanicLevelData.h"

#include <gtest/gtest.h>

#include "engine/data/save_json.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/example/E_LevelData.h"
#include "game/levels/modes/ML_LevelData.h"
#include "game/match3/base/M3_LevelData.h"
#include "game/merge/base/MRG_LevelData.h"
#include "game/minigames/HnS_LevelData.h"
#include "game/timemanagement/base/TM_LevelData.h"

namespace Mechanics {
namespace {

class MechanicLevelDataTest : public testing::Test {
protected:
    void SetUp() override {
        // Clearing first means Init starts from an empty connector, whatever ran earlier in the
        // same process.
        MechanicsConnector::ResetForTests();
        MechanicsConnector::Init();
    }
    void TearDown() override { MechanicsConnector::ResetForTests(); }

    static std::string savedAsModePart(const std::string& key) {
        std::unique_ptr<MechanicLevelData> data = MechanicsConnector::CreateMechanicLevelData(key);
        // The declared type passed here is the base class while the object is a mode's own class.
        // The saved text has to name the real class so that it can be read back.
        return engine::toSaveJson(*data, typeid(MechanicLevelData));
    }
};

TEST_F(MechanicLevelDataTest, CreateMechanicLevelDataMakesEachModesDefaults) {
    auto tm = MechanicsConnector::CreateMechanicLevelData("TM");
    auto* tmData = dynamic_cast<TimeManagement::TM_LevelData*>(tm.get());
    ASSERT_NE(tmData, nullptr);
    EXPECT_EQ(tmData->critter, -1);
    EXPECT_TRUE(tmData->products.empty());
    EXPECT_TRUE(tmData->visitedOperativeTargets.empty());

    auto merge = MechanicsConnector::CreateMechanicLevelData("MRG");
    auto* mergeData = dynamic_cast<Merge::MRG_LevelData*>(merge.get());
    ASSERT_NE(mergeData, nullptr);
    // A new level starts with three side objectives, all at -1; Match 3 below uses the same
    // default.
    EXPECT_EQ(mergeData->sideObjectives, (std::vector<int>{-1, -1, -1}));

    auto match3 = MechanicsConnector::CreateMechanicLevelData("M3");
    auto* match3Data = dynamic_cast<Match3::M3_LevelData*>(match3.get());
    ASSERT_NE(match3Data, nullptr);
    EXPECT_EQ(match3Data->sideObjectives, (std::vector<int>{-1, -1, -1}));

    auto example = MechanicsConnector::CreateMechanicLevelData("E");
    auto* exampleData = dynamic_cast<Example::E_LevelData*>(example.get());
    ASSERT_NE(exampleData, nullptr);
    EXPECT_EQ(exampleData->TestValue(), 0);

    // The created object is a temporary that dies at the end of this statement, so the cast result
    // is only compared and not kept.
    EXPECT_NE(dynamic_cast<HackNSlash::HnS_LevelData*>(MechanicsConnector::CreateMechanicLevelData("HnS").get()),
              nullptr);
    EXPECT_NE(dynamic_cast<MysteryLocation::ML_LevelData*>(MechanicsConnector::CreateMechanicLevelData("ML").get()),
              nullptr);
}

TEST_F(MechanicLevelDataTest, EachModesDataIsSavedWithItsTypeFirst) {
    // Whole strings are compared, so the order of members and the lack of spaces count too. Modes
    // with no members of their own save just their type.
    const std::pair<std::string, std::string> cases[] = {
        {"TM", R"({"$type":"TimeManagement.TM_LevelData, Game","critter":-1,"products":[],"visitedOperativeTargets":[]})"},
        {"MRG", R"({"$type":"Merge.MRG_LevelData, Game","sideObjectives":[-1,-1,-1]})"},
        {"M3", R"({"$type":"Match3.M3_LevelData, Game","sideObjectives":[-1,-1,-1]})"},
        {"E", R"({"$type":"Example.E_LevelData, Game","TestValue":0})"},
        {"ML", R"({"$type":"MysteryLocation.ML_LevelData, Game"})"},
        {"HnS", R"({"$type":"HackNSlash.HnS_LevelData, Game"})"},
    };
    for (const auto& [key, json] : cases) EXPECT_EQ(savedAsModePart(key), json) << key;
}

TEST_F(MechanicLevelDataTest, SavedDataReadsBackAsItsOwnClass) {
    TimeManagement::TM_LevelData saved;
    saved.critter = 4;
    saved.products = {7, 9};
    saved.visitedOperativeTargets = {"oven"};
    std::string error;
    // Reading asks for the base class, so only the type name in the text can lead back to the time
    // management class.
    auto read = engine::fromSaveJsonAs<MechanicLevelData>(engine::toSaveJson(saved, typeid(MechanicLevelData)), &error);
    auto* tm = dynamic_cast<TimeManagement::TM_LevelData*>(read.get());
    ASSERT_NE(tm, nullptr) << error;
    EXPECT_EQ(tm->critter, 4);
    EXPECT_EQ(tm->products, (std::vector<int>{7, 9}));
    EXPECT_EQ(tm->visitedOperativeTargets, (std::vector<std::string>{"oven"}));
}

TEST_F(MechanicLevelDataTest, ReadingReplacesTheDefaultListAndKeepsMissingMembers) {
    std::string error;
    // The default list holds three entries. Appending would give -1, -1, -1, 2 and overwriting in
    // place 2, -1, -1, so the expected single 2 shows that the list is replaced.
    auto read = engine::fromSaveJsonAs<MechanicLevelData>(
        R"({"$type":"Merge.MRG_LevelData, Game","sideObjectives":[2]})", &error);
    auto* merge = dynamic_cast<Merge::MRG_LevelData*>(read.get());
    ASSERT_NE(merge, nullptr) << error;
    EXPECT_EQ(merge->sideObjectives, std::vector<int>{2});

    // With no members in the text, the critter keeps the -1 it was created with. Assigning to read
    // also frees the merge data, so the merge pointer must not be used after this.
    read = engine::fromSaveJsonAs<MechanicLevelData>(R"({"$type":"TimeManagement.TM_LevelData, Game"})", &error);
    auto* tm = dynamic_cast<TimeManagement::TM_LevelData*>(read.get());
    ASSERT_NE(tm, nullptr) << error;
    EXPECT_EQ(tm->critter, -1);
}

TEST_F(MechanicLevelDataTest, TheReadOnlyTestValueIsNotReadBack) {
    std::string error;
    // The 5 in the text is passed over without an error: the object is still created, and its
    // value stays at the default 0.
    auto read = engine::fromSaveJsonAs<MechanicLevelData>(R"({"$type":"Example.E_LevelData, Game","TestValue":5})",
                                                          &error);
    auto* example = dynamic_cast<Example::E_LevelData*>(read.get());
    ASSERT_NE(example, nullptr) << error;
    EXPECT_EQ(example->TestValue(), 0);
}

TEST_F(MechanicLevelDataTest, ModeDataWithoutAKnownTypeIsRefused) {
    // Four ways to fail: no type name, an unknown class, a class that isn't level data, and a
    // string where a list of numbers is expected.
    const std::string texts[] = {
        R"({"sideObjectives":[1]})",
        R"({"$type":"Merge.Unknown, Game"})",
        R"({"$type":"Root.ROOT_LevelLauncher, Game"})",
        R"({"$type":"Merge.MRG_LevelData, Game","sideObjectives":"many"})",
    };
    for (const std::string& text : texts) {
        // Declared inside the loop so that a message from one text can't make the check pass for
        // the next.
        std::string error;
        EXPECT_EQ(engine::fromSaveJsonAs<MechanicLevelData>(text, &error), nullptr) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

}  // namespace
}  // namespace Mechanics
