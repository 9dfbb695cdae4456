/*
 * Tests how a mode's balance values come about, from the bottom up: parsing and applying one
 * modifier, the views of a parameter's text, the two sheet readers, then the manager that joins
 * them. The manager tests register FakeMode as the current mode; it holds the parameters and
 * modifier pointers that the manager works on. startLevel builds a level sheet, points FakeMode at
 * it and has the manager reset its parameters. The getters then show the parameter with level
 * modifiers applied first and temporary ones after them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/data/fields.h"
#include "engine/storage/prefs.h"
#include "game/core/managers/Managers.h"
#include "game/data/economy/BalanceParameter.h"
#include "game/data/economy/BalanceParameterModifier.h"
#include "game/data/economy/BalanceSheet.h"
#include "game/data/economy/ROOT_BalanceManager.h"
#include "game/data/levels/ROOT_LevelModifiersSheet.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/tests/MechanicsTestSupport.h"
#include "game/data/tests/SheetTestSupport.h"

namespace Root::testing_sheets {
namespace {

using Texts = std::vector<std::string>;

// A sheet file's text from its rows, the header first.
std::string sheetText(const std::vector<Texts>& rows) {
    engine::Json values = engine::Json::array();
    for (const Texts& row : rows) values.push_back(row);
    return engine::dumpJson(engine::Json{{"values", values}});
}

// The stores of a game mode, and its level manager handing out the level's modifiers.
class FakeMode : public engine::Component,
                 public Mechanics::IBalanceManager,
                 public Mechanics::testing_support::NullLevelManager {
public:
    std::map<std::string, BalanceParameter>& BalanceParameters() override { return parameters; }
    Mechanics::BalanceParameterModifiers* ObjectsParametersModifiers() override { return objectModifiers; }
    void SetObjectsParametersModifiers(Mechanics::BalanceParameterModifiers* value) override {
        objectModifiers = value;
    }

    Mechanics::BalanceParameterModifiers* LevelModifiers() override { return levelModifiers; }

    std::map<std::string, BalanceParameter> parameters;
    // Neither pointer owns its modifiers: this one is set through SetObjectsParametersModifiers,
    // the next one points into the fixture's levelSheet.
    Mechanics::BalanceParameterModifiers* objectModifiers = nullptr;
    Mechanics::BalanceParameterModifiers* levelModifiers = nullptr;
};

// Default values of a mode: one field per parameter.
class FakeValues : public engine::Reflected {
public:
    float speed = 1.5f;
    // The master values in the first manager test replace this 10 with 12, while speed is left
    // alone there to show a default coming through.
    float patience = 10;
    // The names given here become the parameter names, so they must match the ones the tests ask
    // the manager for.
    void fields(engine::Fields& f) override { f("speed", speed)("patience", patience); }
};

// Type and modification are compared for refused texts too, so a failed parse has a defined
// outcome: modification 0, and the type its prefix chose.
struct ModifierCase {
    std::string text;
    bool parsed;
    ModifierType type;
    float modification;
};

TEST(BalanceParameterModifierTest, ParsesEveryModifierForm) {
    const std::vector<ModifierCase> cases = {
        {"r5", true, ModifierType::Replace, 5},
        {"R-1.5", true, ModifierType::Replace, -1.5f},
        {"+2", true, ModifierType::Add, 2},
        {"2", true, ModifierType::Add, 2},
        {"-2", true, ModifierType::Add, -2},
        {".5", true, ModifierType::Add, 0.5f},
        {" 3 ", true, ModifierType::Add, 3},
        {"*1.5", true, ModifierType::Multiply, 1.5f},
        {"/4", true, ModifierType::Multiply, 0.25f},
        // en-GB: "," separates thousands wherever it stands, "." is the decimal point.
        {"*1,5", true, ModifierType::Multiply, 15},
        {"+1,000.5", true, ModifierType::Add, 1000.5f},
        {"(3)", true, ModifierType::Add, -3},
        {"£2", true, ModifierType::Add, 2},
        {"r1e2", true, ModifierType::Replace, 100},
        {"", false, ModifierType::Add, 0},
        {"x3", false, ModifierType::Add, 0},
        {"r", false, ModifierType::Replace, 0},
        {"*abc", false, ModifierType::Multiply, 0},
        // Division by 0 is refused rather than multiplying by infinity.
        {"/0", false, ModifierType::Multiply, 0},
        {"/0.0", false, ModifierType::Multiply, 0},
        // Neither is a number a value can be changed by: each would spread through every value it touches.
        {"NaN", false, ModifierType::Add, 0},
        {"*Infinity", false, ModifierType::Multiply, 0},
        {"r-Infinity", false, ModifierType::Replace, 0},
    };
    for (const ModifierCase& c : cases) {
        // A fresh modifier for each case, so that nothing from the previous parse can show up in
        // the type or number of a refused text.
        BalanceParameterModifier modifier("speed", "");
        EXPECT_EQ(modifier.ParseValue(c.text), c.parsed) << c.text;
        // The prefix settles the type even if the number after it is refused: "r" alone fails but
        // reports Replace, and "/0" fails but reports Multiply.
        EXPECT_EQ(modifier.Type(), c.type) << c.text;
        EXPECT_FLOAT_EQ(modifier.Modification(), c.modification) << c.text;
    }
}

TEST(BalanceParameterModifierTest, AppliesByType) {
    const std::vector<std::pair<std::string, float>> cases = {
        {"r5", 5}, {"+2", 12}, {"-2", 8}, {"*3", 30}, {"/4", 2.5f}};
    for (const auto& [text, expected] : cases) {
        BalanceParameterModifier modifier("speed", "");
        ASSERT_TRUE(modifier.ParseValue(text));
        // From 10, "r5" ignores the old value and gives 5, while "/4" was stored as a factor of
        // 0.25 and gives 2.5.
        EXPECT_FLOAT_EQ(modifier.ApplyBalanceParameterModifier(10), expected) << text;
    }
}

TEST(BalanceParameterTest, NumberIntegerAndFlagViews) {
    struct Case {
        std::string text;
        float number;
        int integer;
        bool flag;
    };
    // The three views read the same text independently. The integer view gives 0 for a fraction or
    // for a number beyond int, where the manager's GetValueInt truncates or clamps. The flag is
    // false for blank text, "False" and "F", but true for "0" and "no". A comma is a decimal
    // separator here, so "1,5" is 1.5, whereas the modifier "*1,5" multiplies by 15.
    const std::vector<Case> cases = {
        {"1,5", 1.5f, 0, true},
        {"1.5", 1.5f, 0, true},
        {"1.234,5", 1234.5f, 0, true},
        {" 42 ", 42, 42, true},
        {"-7", -7, -7, true},
        {"0", 0, 0, true},
        {"no", 0, 0, true},
        {"true", 0, 0, true},
        {"False", 0, 0, false},
        {"F", 0, 0, false},
        {"", 0, 0, false},
        {" ", 0, 0, false},
        {"  \t", 0, 0, false},
        {"99999999999", 1e11f, 0, true},
    };
    for (const Case& c : cases) {
        const BalanceParameter parameter("p", c.text);
        EXPECT_FLOAT_EQ(parameter.ValueF(), c.number) << c.text;
        EXPECT_EQ(parameter.ValueI(), c.integer) << c.text;
        EXPECT_EQ(parameter.ValueB(), c.flag) << c.text;
    }
}

class BalanceSheetTest : public SheetTest {};

TEST_F(BalanceSheetTest, RowsByParameterWithTheLaterRowWinning) {
    // The name " speed " is stored trimmed, so the last row hits the same key and replaces all
    // three cells: medium ends as "8", not "2  5". An empty cell stays "" and is no error.
    const BalanceSheet sheet(sheetText({{"#parameter", "#easy", "#medium", "#hard"},
                                        {" speed ", "1", "2  5", "3"},
                                        {"tips", "4", "", "6"},
                                        {"speed", "7", "8", "9"}}),
                             "TM_Config/Balance");
    ASSERT_EQ(sheet.Rows().size(), 2u);
    EXPECT_EQ(sheet.Rows().at("speed").medium, "8");
    EXPECT_EQ(sheet.Rows().at("tips").medium, "");
    EXPECT_TRUE(debug->ErrorLog().empty());
}

TEST_F(BalanceSheetTest, MissingColumnSkipsEveryRowWithAPrompt) {
    const BalanceSheet sheet(sheetText({{"#parameter", "#easy", "#hard"}, {"speed", "1", "3"}, {"tips", "4", "6"}}),
                             "TM_Config/Balance");
    EXPECT_TRUE(sheet.Rows().empty());
    // Without "#medium" no row can be read, and each of the two reports itself. Row numbers start
    // at 2 because the header is row 1.
    ASSERT_EQ(debug->ErrorLog().size(), 2u);
    // rfind with position 0 can only match at the start, so this checks the prefix and leaves the
    // reason after it open.
    EXPECT_EQ(debug->ErrorLog()[0].rfind("Couldn't read BalanceSheet row (2): ", 0), 0u) << debug->ErrorLog()[0];
    EXPECT_EQ(debug->ErrorLog()[1].rfind("Couldn't read BalanceSheet row (3): ", 0), 0u) << debug->ErrorLog()[1];
}

class LevelModifiersSheetTest : public SheetTest {
protected:
    std::unique_ptr<ROOT_LevelModifiersSheet> read(const std::vector<Texts>& rows, const std::string& level = "12") {
        // The level is passed without "#"; the reader looks for the column "#12", as the warnings
        // in the tests below show.
        return std::make_unique<ROOT_LevelModifiersSheet>(sheetText(rows), level, "gameplay_diner/LevelModifiers");
    }
};

TEST_F(LevelModifiersSheetTest, ReadsTheLevelColumnByParameterAndTarget) {
    // Only "#12" counts for level 12: the "r3" under "#12_h" is ignored. Of the seven rows, two
    // give a modifier, one is left out silently and four are warned about.
    const auto sheet = read({{"#modifier", "#11", "#12", "#12_h"},
                             {"speed", "r1", "*2", "r3"},
                             {"thinkTime@table1", "", " r4 ", ""},
                             {"thinkTime@table2", "+1", "", ""},
                             {"speed@a@b", "", "", ""},
                             {"tips", "", "", ""},
                             {"patience", "", "/0", ""},
                             {"speed", "", "r9", ""}});
    const Mechanics::BalanceParameterModifiers& modifiers = sheet->LevelModifiers();
    // The outer key is the parameter, the inner one the target; a name without "@" is filed under
    // the empty target. The first speed row wins here, so "*2" stays and "r9" is refused, unlike
    // in BalanceSheet, where the later row wins.
    EXPECT_EQ(modifiers.at("speed").at("").Type(), ModifierType::Multiply);
    EXPECT_FLOAT_EQ(modifiers.at("speed").at("").Modification(), 2);
    EXPECT_FLOAT_EQ(modifiers.at("thinkTime").at("table1").Modification(), 4);
    // A targeted row without a value for this level is left out silently.
    EXPECT_FALSE(modifiers.at("thinkTime").contains("table2"));
    EXPECT_FALSE(modifiers.contains("tips"));
    EXPECT_FALSE(modifiers.contains("patience"));
    // Warnings come in row order. The empty cell of the untargeted tips row is reported, unlike
    // that of a targeted row, and its empty value leaves two spaces before "for".
    EXPECT_EQ(debug->WarningLog(), (Texts{"Could not parse level modifier name: speed@a@b for level: #12",
                                          "Could not parse level modifier value:  for level: #12",
                                          "Could not parse level modifier value: /0 for level: #12",
                                          "Level modifier already exists: speed@ for level: #12"}));
}

TEST_F(LevelModifiersSheetTest, MissingColumnsAreWarnedAboutAndGiveNoModifiers) {
    const auto noLevel = read({{"#modifier", "#11"}, {"speed", "r1"}});
    EXPECT_TRUE(noLevel->LevelModifiers().empty());
    const auto neither = read({{"#name", "#11"}, {"speed", "r1"}});
    EXPECT_TRUE(neither->LevelModifiers().empty());
    // The log gathers both reads: the first sheet lacks only the level column and gives one
    // warning, the second lacks both columns and gives two, "#modifier" first.
    EXPECT_EQ(debug->WarningLog(), (Texts{"Could not read LevelModifiers for level: #12.",
                                          "Missing column #modifier in LevelModifiers for: #12.",
                                          "Could not read LevelModifiers for level: #12."}));
}

TEST_F(LevelModifiersSheetTest, ReplacementOnlyWhenAllowed) {
    const auto sheet = read({{"#modifier", "#12"}});
    // The last argument permits replacing. The first call needs no permission because the sheet
    // has no rows; the second overwrites "r1" with "r2" and logs nothing.
    sheet->AddLevelModifier("speed", "", "r1", false);
    sheet->AddLevelModifier("speed", "", "r2", true);
    EXPECT_FLOAT_EQ(sheet->LevelModifiers().at("speed").at("").Modification(), 2);
    EXPECT_TRUE(debug->WarningLog().empty());
}

// A connected mode with a balance manager; the level modifiers come from a sheet.
class BalanceManagerTest : public SheetTest {
protected:
    void SetUp() override {
        SheetTest::SetUp();
        Mechanics::MechanicsConnector::ResetForTests();
        engine::GameObject& object = engine::GameObject::create("Mode");
        // The game object owns both components; the fixture keeps plain pointers to them. FakeMode
        // is the store and manager is the class under test, which finds that store through the
        // connector.
        mode = object.addComponent<FakeMode>();
        manager = object.addComponent<ROOT_BalanceManager>();
        Mechanics::MechanicsModel* model = Mechanics::MechanicsConnector::GetMechanicsModel(Key);
        // One FakeMode fills both roles of the model: the store of parameters and object
        // modifiers, and the level manager that hands out the level's modifiers.
        model->SetBalanceManager(mode);
        model->SetLevelManager(mode);
        Mechanics::MechanicsConnector::SetCurrentMechanic(Key);
    }
    void TearDown() override {
        // The connector and managers are global, so what a test put there must go before the next
        // one. That includes the profile made by setDifficulty: the check that a game without a
        // profile plays easy relies on its absence.
        Mechanics::MechanicsConnector::ResetForTests();
        Managers::ResetForTests();
        engine::Prefs::setInstancePath({});
        SheetTest::TearDown();
    }

    void startLevel(const std::vector<Texts>& modifierRows, ROOT_BalanceManager::BalanceSources sources = {}) {
        // Assigning frees the previous sheet together with the modifiers that FakeMode still
        // points at, so the pointer has to be renewed before the manager is asked to reset.
        levelSheet = std::make_unique<ROOT_LevelModifiersSheet>(sheetText(modifierRows), "12", "g/LevelModifiers");
        mode->levelModifiers = &levelSheet->LevelModifiers();
        manager->ResetParameters(sources);
    }
    // Writes straight into the store and replaces an earlier text of that name. It works before or
    // after startLevel, since a reset keeps parameters that its sources do not name.
    void setParameter(const std::string& name, const std::string& text) { mode->parameters[name] = {name, text}; }
    // The difficulty lives in the player profile's selected slot.
    void setDifficulty(Difficulty difficulty) {
        // Only the first call in a test creates the profile; later calls change the difficulty of
        // that same one.
        if (!Managers::PlayerProfile()) {
            engine::Prefs::setInstancePath({});  // a store in this test's data folder
            Managers::SetPlayerProfile(std::make_shared<ROOT_PlayerProfile>());
        }
        Managers::PlayerProfile()->SetCurrentDifficulty(difficulty);
    }

    static constexpr Mechanics::MechanicsEnum Key = Mechanics::MechanicsEnum::TIME_MANAGEMENT;
    FakeMode* mode = nullptr;
    ROOT_BalanceManager* manager = nullptr;
    std::unique_ptr<ROOT_LevelModifiersSheet> levelSheet;
};

TEST_F(BalanceManagerTest, ParametersComeFromDefaultsMasterValuesAndTheDifficultyColumn) {
    FakeValues values;
    const std::map<std::string, std::string> rest = {{"patience", "12"}, {"tips", "1,25"}, {"flag", "yes"}};
    const BalanceSheet sheet(
        sheetText({{"#parameter", "#easy", "#medium", "#hard"}, {"tips", "2", "3", "4"}, {"flag", "1", "", "1"}}),
        "TM_Config/Balance");
    setParameter("kept", "5");
    setDifficulty(Difficulty::Medium);
    // Sources are laid over each other in this order. patience goes from 10 to "12" by the master
    // values; tips goes from "1,25" to "3" and flag from "yes" to "" by the medium column; speed
    // keeps its default of 1.5. The level sheet has a header only, so no modifier blurs the
    // result.
    startLevel({{"#modifier", "#12"}}, {&values, &rest, &sheet});

    EXPECT_FLOAT_EQ(manager->GetValueFloat("speed", 0), 1.5f);
    EXPECT_FLOAT_EQ(manager->GetValueFloat("patience", 0), 12);
    EXPECT_FLOAT_EQ(manager->GetValueFloat("tips", 0), 3);
    // An empty cell is the empty text: false and 0, not the caller's default.
    EXPECT_FALSE(manager->GetValueBool("flag", true));
    EXPECT_FLOAT_EQ(manager->GetValueFloat("flag", 7), 0);
    // Parameters are never removed.
    EXPECT_EQ(manager->GetValueInt("kept", 0), 5);
    EXPECT_TRUE(manager->GetValueBool("missing", true));
    EXPECT_FLOAT_EQ(manager->GetValueFloat("missing", 2.5f), 2.5f);

    setDifficulty(Difficulty::Hard);
    // Reads the sheet again for the new difficulty without starting a level: tips moves from the
    // medium 3 to the hard 4.
    manager->ApplyBalanceSheetValues(&sheet);
    EXPECT_FLOAT_EQ(manager->GetValueFloat("tips", 0), 4);
}

TEST_F(BalanceManagerTest, TheProfilesDifficultyPicksTheBalanceSheetColumn) {
    const BalanceSheet sheet(sheetText({{"#parameter", "#easy", "#medium", "#hard"}, {"tips", "2", "3", "4"}}),
                             "TM_Config/Balance");
    // Without a profile the game plays easy.
    EXPECT_EQ(manager->Difficulty(), Difficulty::Easy);
    EXPECT_EQ(manager->GetParameterFromBalanceSheet("tips", sheet), "2");
    const std::vector<std::pair<Difficulty, std::string>> cases = {
        {Difficulty::Hard, "4"}, {Difficulty::Medium, "3"}, {Difficulty::Easy, "2"}};
    // The column is chosen at each call, so one sheet object serves every difficulty without being
    // read again.
    for (const auto& [difficulty, cell] : cases) {
        setDifficulty(difficulty);
        EXPECT_EQ(manager->Difficulty(), difficulty);
        EXPECT_EQ(manager->GetParameterFromBalanceSheet("tips", sheet), cell) << static_cast<int>(difficulty);
    }
    setDifficulty(Difficulty::Hard);
    // Defaults and master values may be null; the balance sheet alone then supplies tips.
    startLevel({{"#modifier", "#12"}}, {nullptr, nullptr, &sheet});
    EXPECT_FLOAT_EQ(manager->GetValueFloat("tips", 0), 4);
    EXPECT_EQ(manager->GetParameterFromBalanceSheet("missing", sheet), "");
}

TEST_F(BalanceManagerTest, LevelThenTemporaryModifiersInOrder) {
    setParameter("speed", "3");
    startLevel({{"#modifier", "#12"}, {"speed", "*2"}});
    ASSERT_TRUE(manager->AddTemporaryModifier("+1", "speed", ""));
    // The level's "*2" comes first and the temporary "+1" second: 3 * 2 + 1 = 7. The other order
    // would give 8.
    EXPECT_FLOAT_EQ(manager->GetValueFloat("speed", 0), 7);
    // A replace among the temporaries discards everything before it.
    const auto replace = manager->AddTemporaryModifier("r10", "speed", "");
    ASSERT_TRUE(manager->AddTemporaryModifier("*0.5", "speed", ""));
    // With "+1", "r10" and "*0.5" in the order they were added, 7 is replaced by 10 and then
    // halved to 5.
    EXPECT_FLOAT_EQ(manager->GetValueFloat("speed", 0), 5);
    // The returned handle picks out this one modifier. The other two stay in order, so the value
    // is (3 * 2 + 1) * 0.5 = 3.5.
    manager->RemoveTemporaryModifier(replace.get());
    EXPECT_FLOAT_EQ(manager->GetValueFloat("speed", 0), 3.5f);
    // By name and target, all temporaries still there go at once, which leaves the level's 3 * 2 =
    // 6.
    manager->RemoveTemporaryModifer("speed", "");
    EXPECT_FLOAT_EQ(manager->GetValueFloat("speed", 0), 6);
    // Modifiers apply to a missing parameter's default too.
    EXPECT_FLOAT_EQ(manager->GetValueFloat("speedless", 4), 4);
}

TEST_F(BalanceManagerTest, ObjectModifiersApplyOnlyToTheirTarget) {
    setParameter("thinkTime", "2");
    startLevel({{"#modifier", "#12"}, {"thinkTime@table1", "r4"}, {"thinkTime", "+1"}});
    manager->AddTemporaryModifier("*3", "thinkTime", "table2");
    manager->AddTemporaryModifier("+10", "thinkTime", "");

    // A value for an object takes the level modifier of its own target, not the untargeted "+1",
    // but it does take untargeted temporaries. table1 is 2 replaced by 4, plus 10, so 14; table2
    // is 2 * 3 + 10 = 16. The plain getter below takes the untargeted ones only: 2 + 1 + 10 = 13.
    EXPECT_FLOAT_EQ(manager->GetValueForObject("thinkTime", "table1", nullptr), 14);
    EXPECT_FLOAT_EQ(manager->GetValueForObject("thinkTime", "table2", nullptr), 16);
    EXPECT_FLOAT_EQ(manager->GetValueFloat("thinkTime", 0), 13);
    EXPECT_TRUE(manager->HasModifierForObject("thinkTime", "table1"));
    // Only level modifiers count here; the temporary "*3" on table2 does not.
    EXPECT_FALSE(manager->HasModifierForObject("thinkTime", "table2"));
    // Runs the temporaries alone on the given value, without the parameter or the level: 1 * 3 +
    // 10 = 13.
    EXPECT_FLOAT_EQ(manager->ApplyTemporaryModifiers("thinkTime", "table2", 1), 13);

    const engine::GameObject& table = engine::GameObject::create("table1");
    // The overload for a game object goes by the object's name, so it gives the same 14 as the
    // text "table1".
    EXPECT_FLOAT_EQ(manager->GetValueForObject("thinkTime", table), 14);
    // The extra modifier comes last: replace, multiply, or else add.
    EXPECT_FLOAT_EQ(manager->GetValueForObject("thinkTime", "table1", 2.5f, false, true), 2.5f);
    // The first flag means multiply and the second replace. Starting from 14, the three calls give
    // 2.5, 14 * 2 = 28 and 14 + 1.5 = 15.5.
    EXPECT_FLOAT_EQ(manager->GetValueForObject("thinkTime", "table1", 2, true, false), 28);
    EXPECT_FLOAT_EQ(manager->GetValueForObject("thinkTime", "table1", 1.5f, false, false), 15.5f);
    // A missing parameter starts from 0.
    EXPECT_FLOAT_EQ(manager->GetValueForObject("unknown", "table1", nullptr), 0);
}

TEST_F(BalanceManagerTest, ANewLevelReplacesLevelModifiersAndDropsTemporaries) {
    setParameter("speed", "3");
    startLevel({{"#modifier", "#12"}, {"speed", "*2"}});
    manager->AddTemporaryModifier("+1", "speed", "");
    // This sheet has no "#12" column and so gives level 12 no modifiers. A result of 3 shows that
    // both are gone: a surviving "*2" would give 6, a surviving "+1" would give 4.
    startLevel({{"#modifier", "#11"}, {"speed", "*2"}});
    EXPECT_FLOAT_EQ(manager->GetValueFloat("speed", 0), 3);
    // A mode without level modifiers is allowed: the reset hands the null on to the store, and
    // later queries must cope with it.
    mode->levelModifiers = nullptr;
    manager->ResetLevelModifiers();
    EXPECT_EQ(mode->ObjectsParametersModifiers(), nullptr);
    EXPECT_FALSE(manager->HasModifierForObject("speed", ""));
}

TEST_F(BalanceManagerTest, UnreadableTemporaryModifierIsLoggedAndNotKept) {
    setParameter("speed", "3");
    startLevel({{"#modifier", "#12"}});
    // The capture has to exist before the call whose message it is to hold.
    engine::LogCapture log;
    EXPECT_EQ(manager->AddTemporaryModifier("/0", "speed", "hero"), nullptr);
    EXPECT_TRUE(log.contains("Was not able to create value modificator for speed, hero, modification: /0"));
    EXPECT_FLOAT_EQ(manager->GetValueForObject("speed", "hero", nullptr), 3);
}

TEST_F(BalanceManagerTest, IntegerGettersTruncateAndStayInRange) {
    // Fractions are cut toward zero, so "-2.9" is -2 and not -3. Numbers out of range stop at the
    // nearest limit, which for the unsigned getter makes every negative one 0; a bare cast from
    // float would be undefined there.
    const std::vector<std::tuple<std::string, int, unsigned>> cases = {
        {"2.9", 2, 2},
        {"-2.9", -2, 0},
        {"-1", -1, 0},
        {"0", 0, 0},
        {"1e20", std::numeric_limits<int>::max(), 4294967295u},
        {"-1e20", std::numeric_limits<int>::min(), 0},
    };
    startLevel({{"#modifier", "#12"}});
    for (const auto& [text, integer, unsignedInteger] : cases) {
        setParameter("p", text);
        EXPECT_EQ(manager->GetValueInt("p", 9), integer) << text;
        EXPECT_EQ(manager->GetValueUnsignedInt("p", 9), unsignedInteger) << text;
    }
    // The default is used only for an unknown name; a known parameter of 0 gives 0 in the loop
    // above.
    EXPECT_EQ(manager->GetValueUnsignedInt("missing", 9), 9u);
}

TEST(BalanceManagerWithoutModeTest, FindsNothingAndFallsBackToDefaults) {
    // Runs outside the fixture, so it clears the connector itself: a mode left there would supply
    // a store and defeat the test.
    Mechanics::MechanicsConnector::ResetForTests();
    engine::Loop loop;
    ROOT_BalanceManager* manager = engine::GameObject::create("Balance").addComponent<ROOT_BalanceManager>();
    BalanceParameter parameter;
    EXPECT_FALSE(manager->TryGetParameter("speed", parameter));
    EXPECT_FLOAT_EQ(manager->GetValueFloat("speed", 1.5f), 1.5f);
    EXPECT_FALSE(manager->Initialized());
    // Init must also complete when no mode is connected.
    manager->Init();
    EXPECT_TRUE(manager->Initialized());
}

}  // namespace
}  // namespace Root::testing_sheets
