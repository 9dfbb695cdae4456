/*
 * Checks how a tutorials sheet becomes running tutorials, in three stages with a fixture for each.
 * Single cells go through the row parser, whole sheets go through the manager's InitTutorials, and
 * parsed conditions are asked with Check() against a player profile. Where bad input is tested,
 * the log is compared along with the result, so the wording of messages, sheet name and row number
 * included, is part of what these tests hold fixed. Most of the parser tests are tables of cases
 * run in a loop, and the small mode classes in the middle stand in for a game mode with its own
 * triggers and tutorial kinds.
 */
#include "game/guidance/TutorialRowParser.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/data/json.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/data/modes/ITutorialManager.h"
#include "game/data/profile/LevelData.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/sheets/TutorialsSheet.h"
#include "game/guidance/ROOT_Tutorial.h"
#include "game/guidance/ROOT_TutorialManager.h"
#include "game/guidance/ROOT_TutorialTriggerEventManager.h"
#include "game/guidance/TutorialConditions.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/popups/ROOT_Popup.h"

namespace Root {
namespace {

using Texts = std::vector<std::string>;
using Params = FUNCTIONS::TimelineParams;

const char* const SHEET = "Main/Tutorials";

// A tutorials sheet file: the header, then one row per entry of (id, parameter, kind, trigger, objects,
// bubbles, conditions).
std::string SheetText(const std::vector<Texts>& rows) {
    // An array of rows, each an array of texts, stored under "values". The header is the first of
    // them, so the first entry passed in is row 2 of the sheet, and an empty list still gives a
    // file with the header alone.
    engine::Json values = engine::Json::array();
    values.push_back(Texts{"#uniqueId", "#parameter", "#tutorialId", "#triggerEvent", "#objectToSelect",
                           "#bubbleSpeakerId", "#conditions"});
    for (const Texts& row : rows) values.push_back(row);
    engine::Json file;
    file["values"] = values;
    return file.dump();
}

// The reader as it reads row 5 of the framework's sheet.
class TutorialRowParserTest : public testing::Test {
protected:
    testing_support::ScopedGameState state{"tutorial-row-parser"};
    engine::Loop loop;
    // The 5 only shows up in messages: a complaint about a cell reads "Main/Tutorials : Row 5,
    // column ...", and the expected texts below are written to match.
    TutorialRowParser parser{SHEET, 5};
    engine::LogCapture log;
};

TEST_F(TutorialRowParserTest, TheKindCellGivesItsIdAndTheActionsBetweenTheFirstParentheses) {
    // For "tut_X(a,,b,)" the text between the parentheses is cut at the commas and the empty
    // pieces fall away, leaving a and b. Empty parentheses are a valid way to give no actions,
    // while a missing opening or closing one also gives none but is warned about. The kind is
    // still read in those cases.
    const struct {
        const char* cell;
        const char* kind;
        Texts actions;
        bool warned;
    } cases[] = {
        {"tut_ShowUIElement(blockMovement,noPointer)", "tut_ShowUIElement", {"blockMovement", "noPointer"}, false},
        {"tut_TutorialDummy()", "tut_TutorialDummy", {}, false},
        {"tut_X(a,,b,)", "tut_X", {"a", "b"}, false},
        {"tut_X(a, b)", "tut_X", {"a", " b"}, false},  // kept as written
        {"tut_X(a)(b)", "tut_X", {"a"}, false},
        {"tut_TutorialDummy", "tut_TutorialDummy", {}, true},
        {"tut_X(blockMovement", "tut_X", {}, true},
        {"", "", {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        // One capture serves the whole table, so without this the count below would include
        // warnings from earlier cases.
        log.clear();
        EXPECT_EQ(TutorialRowParser::GetTutorialKindID(c.cell), c.kind);
        EXPECT_EQ(parser.GetTutorialActions(c.cell), c.actions);
        const std::string warning = "Couldn't extract actions from tutorial ID! Given value - {" + std::string(c.cell);
        EXPECT_EQ(log.contains(warning + "}"), c.warned);
        // Together with the line above this fixes both text and number: a warned case has exactly
        // one warning and it is the expected one, and a quiet case has none at all.
        EXPECT_EQ(log.count(engine::LogLevel::Warning), c.warned ? 1u : 0u);
    }
}

TEST_F(TutorialRowParserTest, TheTriggerCellGivesItsNameAndParametersAndReportsABadDelayOrARepeatedKey) {
    // The name itself is stored in the map under "triggerEvent", so "MapLoaded" without
    // parentheses still gives one entry. A bad delay is reported but stays in the map as written,
    // and "inf" counts as bad although common number readers accept it. With param=A,param=B the
    // map keeps A.
    const struct {
        const char* cell;
        const char* name;
        Params params;
        const char* reported;  // part of the cell's warning, or none
    } cases[] = {
        {"PopupClose(param=BriefingPopup,delay=1.5)", "PopupClose",
         {{"triggerEvent", "PopupClose"}, {"param", "BriefingPopup"}, {"delay", "1.5"}}, nullptr},
        {"MapLoaded", "MapLoaded", {{"triggerEvent", "MapLoaded"}}, nullptr},
        {"MenuShown(menu=MapMenu)", "MenuShown", {{"triggerEvent", "MenuShown"}, {"menu", "MapMenu"}}, nullptr},
        {"PopupShown(delay=soon)", "PopupShown", {{"triggerEvent", "PopupShown"}, {"delay", "soon"}},
         "delay \"soon\" is not a number of seconds"},
        {"PopupShown(delay=inf)", "PopupShown", {{"triggerEvent", "PopupShown"}, {"delay", "inf"}},
         "delay \"inf\" is not a number of seconds"},
        {"PopupShown(param=A,param=B)", "PopupShown", {{"triggerEvent", "PopupShown"}, {"param", "A"}},
         "\"param\" is given more than once, the first value is kept"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        log.clear();
        EXPECT_EQ(TutorialRowParser::GetTriggerEventName(c.cell), c.name);
        EXPECT_EQ(parser.GetTriggerEventParams(c.cell), c.params);
        if (c.reported) {
            // Only the text is compared here, with the row and column in front; the level and
            // number of messages are checked just for the cells that must stay quiet.
            EXPECT_TRUE(log.contains(std::string("Main/Tutorials : Row 5, column #triggerEvent: ") + c.reported));
        } else {
            EXPECT_EQ(log.count(engine::LogLevel::Warning), 0u);
        }
    }
}

TEST_F(TutorialRowParserTest, ATargetEntryGivesItsNameOffsetsAndRadius) {
    // A value that is not given reads as 0 without a message; one that can't be read also gives 0
    // but is logged. "1.5e1" is 15, spaces around a number are ignored, and a sign may stand
    // behind it, so "2-" is -2. "(Clone)" is part of the name and not a value list:
    // "CustomerClone" gets it added, and "Guest(Clone)" does not get it twice.
    const struct {
        const char* entry;
        const char* name;
        float x, y, radius;
        bool warned;
    } cases[] = {
        {"Door(moveX=10,moveY=-5,radius=200)", "Door", 10, -5, 200, false},
        {"Door", "Door", 0, 0, 0, false},
        {"Door(moveY=1.5e1)", "Door", 0, 15, 0, false},
        {"Door(moveX= +3.5 ,moveY=2-)", "Door", 3.5f, -2, 0, false},  // any number style
        {"CustomerClone", "CustomerClone(Clone)", 0, 0, 0, false},
        {"Guest(Clone)", "Guest(Clone)", 0, 0, 0, false},
        {"radiusBox", "radiusBox", 0, 0, 0, false},  // the word in the name alone is no value
        {"Door(radius=wide)", "Door", 0, 0, 0, true},
        {"Door(moveX=NaN)", "Door", 0, 0, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        log.clear();
        const TutorialObjectToSpotlight target = parser.CreateTutorialObjectSpotlight(c.entry);
        EXPECT_EQ(target.ObjectToSelect, c.name);
        EXPECT_FLOAT_EQ(target.SpotlightXOffset, c.x);
        EXPECT_FLOAT_EQ(target.SpotlightYOffset, c.y);
        EXPECT_FLOAT_EQ(target.SpotlightsRadius, c.radius);
        // Compared in both directions, so a readable entry must not log anything under this
        // column.
        EXPECT_EQ(log.contains("Main/Tutorials : Row 5, column #objectToSelect: "), c.warned);
    }
    EXPECT_EQ(parser.PrepareTutorialSpotlightsData({"A", "B(radius=5)"}).size(), 2u);
}

// An entry without parentheses is still kept as a bubble, so the positions in the result match
// those in the input. In "Cook(a)b)" the key ends at the first closing parenthesis and is "a".
TEST_F(TutorialRowParserTest, ABubbleEntryGivesItsSpeakerAndKeyAndWithoutParenthesesAnEmptyKey) {
    const std::vector<TutorialBubble> bubbles = parser.GetTutorialBubbles({"Guide(tut_key)", "Guide", "Cook(a)b)"});
    // Fatal on purpose: the lines below index the list and must not run if it is shorter.
    ASSERT_EQ(bubbles.size(), 3u);
    EXPECT_EQ(bubbles[0].SpeakerID, "Guide");
    EXPECT_EQ(bubbles[0].MessageLangKey, "tut_key");
    EXPECT_EQ(bubbles[1].SpeakerID, "Guide");
    EXPECT_EQ(bubbles[1].MessageLangKey, "");
    EXPECT_EQ(bubbles[2].MessageLangKey, "a");
    // Counts over all three entries, so the two with parentheses are shown to log no error.
    EXPECT_EQ(log.count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.contains("Main/Tutorials : Row 5, column #bubbleSpeakerId: Couldn't find bubble with id - Guide"));
}

TEST_F(TutorialRowParserTest, TheFirstKeywordAnEntryHoldsChoosesItsKindAndTheTextInParenthesesItsArgument) {
    // Keywords are looked for in a fixed order and anywhere in the entry, the argument included:
    // "tutSeen(levComp)" contains "levComp", which is tried before "tutSeen", so it becomes a
    // level condition. "levNotComp" does not contain "levComp" and is a keyword of its own. Case
    // matters, so "TutSeen" matches nothing. An entry with a keyword but no complete parentheses
    // is kept with an empty argument and logged.
    const struct {
        const char* entry;
        const std::type_info* kind;  // none: dropped
        // The ExpectedValue of the condition, not whether it holds. It is false for "tutSeen", yet
        // such a condition holds once the tutorial has been seen, as the check tests further down
        // show.
        bool expected;
        const char* argument;
        const char* logged;
    } cases[] = {
        {"levComp(1_4)", &typeid(LevelFinishedCondition), true, "1_4", nullptr},
        {"levNotComp(1_4)", &typeid(LevelFinishedCondition), false, "1_4", nullptr},
        {"popupOpen()", &typeid(PopupOpenedCondition), true, "", nullptr},
        {"popupNotOpen(Shop)", &typeid(PopupOpenedCondition), false, "Shop", nullptr},
        {"tutSeen(T1)", &typeid(TutorialSeenCondition), false, "T1", nullptr},
        {"curLevel(1_1)", &typeid(CurrentLevelCondition), false, "1_1", nullptr},
        {"resOwned(coins)", &typeid(ResourceOwnedCondition), false, "coins", nullptr},
        {"tutSeen(levComp)", &typeid(LevelFinishedCondition), true, "levComp", nullptr},  // keyword order
        {"notlevComp(2_1)", &typeid(LevelFinishedCondition), true, "2_1", nullptr},     // anywhere
        {"levComp", &typeid(LevelFinishedCondition), true, "",
         "Row 5, column #conditions: Couldn't extract value from string - levComp"},
        {"levComp(1_4", &typeid(LevelFinishedCondition), true, "", "Couldn't extract value from string - levComp(1_4"},
        {"TutSeen(T1)", nullptr, false, "", "Row 5, column #conditions: Unknown condition, it is left out"},
        {"seen(T1)", nullptr, false, "", "Unknown condition"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        log.clear();
        const auto conditions = parser.GetTutorialConditions({c.entry});
        if (c.logged) {
            EXPECT_TRUE(log.contains(c.logged));
        } else {
            // Stricter than counting warnings: no line of whatever level may be logged for a good
            // entry.
            EXPECT_TRUE(log.lines().empty());
        }
        if (!c.kind) {
            EXPECT_TRUE(conditions.empty());
            // A dropped entry leaves the list empty, so there is no first condition to look at.
            continue;
        }
        ASSERT_EQ(conditions.size(), 1u);
        // Compares the exact dynamic type; a dynamic_cast would also accept a class derived from
        // the expected one.
        EXPECT_EQ(typeid(*conditions[0]), *c.kind);
        EXPECT_EQ(conditions[0]->ExpectedValue, c.expected);
        EXPECT_EQ(conditions[0]->Argument, c.argument);
    }
    EXPECT_EQ(parser.GetTutorialConditions({"levComp(1)", "", "popupOpen()"}).size(), 2u) << "in order, empty skipped";
}

// The framework's manager knowing the kind "tut_Base", the bus and a profile with a slot.
class BaseKindsTutorialManager : public ROOT_TutorialManager {
public:
    std::shared_ptr<ROOT_Tutorial> GetTutorialInstanceByID(const std::string& tutorialId) override {
        // The id arrives without its parentheses: a row saying "tut_Base(blockMovement,noPointer)"
        // is still built by this comparison. The null for other ids is what makes the build report
        // a row's kind as invalid.
        return tutorialId == "tut_Base" ? std::make_shared<ROOT_Tutorial>() : nullptr;
    }
};

// A mode's trigger: "ModeEvent" only, counting how often it is let go.
class ModeTrigger : public ROOT_TutorialTriggerEvent {
public:
    explicit ModeTrigger(int& released) : _released(released) {}
    // Replaces the release with a count, so a test can tell how many times the manager let
    // triggers go, including a repeated call on the same one.
    void UnAssignEvent() override { ++_released; }

private:
    // Refers to the counter kept by the factory, which lets the number be read after the trigger
    // itself has been destroyed.
    int& _released;
};

// Answers its own name first and hands every other one to the framework's factory, so a row of
// this mode can use "PopupShown" as well as "ModeEvent".
class ModeTriggers : public ROOT_TutorialTriggerEventManager {
public:
    std::unique_ptr<ROOT_TutorialTriggerEvent> GetTutorialTriggerEventByName(const std::string& name) override {
        if (name == "ModeEvent") return std::make_unique<ModeTrigger>(released);
        return ROOT_TutorialTriggerEventManager::GetTutorialTriggerEventByName(name);
    }
    // Shared by all triggers made here, so it is a total over them.
    int released = 0;
};

// Adds nothing to the base class; its type alone shows whether the mode or the framework made a
// tutorial.
class ModeTutorial : public ROOT_Tutorial {};

class ModeTutorials : public Mechanics::ITutorialManager {
public:
    TutorialObjectHandler ObjectActionHandler() const override { return {}; }
    TutorialObjectHandler ObjectClearHandler() const override { return {}; }
    ROOT_TutorialTriggerEventManager* TriggerEventManager() const override { return &triggers; }
    // Null for a kind it doesn't know, which lets the framework's manager be asked next. That is
    // how "tut_Base" works in a mode's sheet.
    std::shared_ptr<ROOT_Tutorial> GetTutorialInstanceByID(const std::string& tutorialID) override {
        return tutorialID == "tut_Mode" ? std::make_shared<ModeTutorial>() : nullptr;
    }
    // Mutable because TriggerEventManager() is const but must return a pointer through which
    // triggers can be made.
    mutable ModeTriggers triggers;
};

class TutorialBuildTest : public testing::Test {
protected:
    TutorialBuildTest() {
        profile->slots = {std::make_shared<ROOT_Slot>()};
        Managers::SetPlayerProfile(profile);
        // No sheets are loaded at this point, so the list starts empty and the tutorials a test
        // sees come from its own Build calls.
        tutorials.ResetTutorials();
    }
    // Goes through the sheet's text form, so reading the file is covered too. The sheet is
    // destroyed on return, and what the tests look at afterwards is what the manager has kept.
    void Build(const std::vector<Texts>& rows, Mechanics::ITutorialManager* modeManager = nullptr) {
        const TutorialsSheet sheet(SheetText(rows), SHEET);
        tutorials.InitTutorials(sheet, modeManager);
    }
    Texts Ids() const {
        Texts ids;
        for (const auto& tutorial : tutorials.Tutorials()) ids.push_back(tutorial->ID());
        return ids;
    }

    testing_support::ScopedGameState state{"tutorial-build"};
    // Stands before the game object and its components because members are initialised in the
    // order they are declared, and the loop has to exist when those are created.
    engine::Loop loop;
    std::shared_ptr<ROOT_PlayerProfile> profile = std::make_shared<ROOT_PlayerProfile>();
    engine::GameObject& managers = engine::GameObject::create("Managers");
    ROOT_EventManager& events = *managers.addComponent<ROOT_EventManager>();
    BaseKindsTutorialManager& tutorials = *managers.addComponent<BaseKindsTutorialManager>();
    ModeTutorials mode;
};

TEST_F(TutorialBuildTest, ARowBecomesATutorialHoldingEveryParsedPartAndItsTrigger) {
    // Objects and conditions are lists split at spaces, while commas only separate values inside
    // parentheses. So "Door(moveX=10,moveY=-5,radius=200) Lamp" gives two objects, and
    // "levComp(1_4) popupOpen()" two conditions.
    Build({{"tut_a", "Shop", "tut_Base(blockMovement,noPointer)", "PopupShown(param=Shop,delay=0.5)",
            "Door(moveX=10,moveY=-5,radius=200) Lamp", "Guide(tut_key)", "levComp(1_4) popupOpen()"}});
    ASSERT_EQ(tutorials.Tutorials().size(), 1u);
    const ROOT_Tutorial& tutorial = *tutorials.Tutorials().front();
    const TutorialData& data = tutorial.Data();
    EXPECT_EQ(data.ID, "tut_a");
    // The kind cell is kept whole here, although its actions are also stored separately below.
    EXPECT_EQ(data.TypeID, "tut_Base(blockMovement,noPointer)");
    EXPECT_EQ(data.Parameter, "Shop");
    EXPECT_EQ(data.Actions, (Texts{"blockMovement", "noPointer"}));
    EXPECT_EQ(data.TriggerEventParams,
              (Params{{"triggerEvent", "PopupShown"}, {"param", "Shop"}, {"delay", "0.5"}}));
    ASSERT_EQ(data.ObjectsToSpotlight.size(), 2u);
    EXPECT_EQ(data.ObjectsToSpotlight[0].ObjectToSelect, "Door");
    EXPECT_FLOAT_EQ(data.ObjectsToSpotlight[0].SpotlightsRadius, 200);
    EXPECT_EQ(data.ObjectsToSpotlight[1].ObjectToSelect, "Lamp");
    ASSERT_EQ(data.Bubbles.size(), 1u);
    EXPECT_EQ(data.Bubbles[0].MessageLangKey, "tut_key");
    EXPECT_EQ(data.Conditions.size(), 2u);
    ASSERT_NE(tutorial.TriggerEvent(), nullptr);
    // The data and the tutorial must point at the same trigger object, not at two of the same
    // kind.
    EXPECT_EQ(data.TriggerEvent, tutorial.TriggerEvent());
    EXPECT_NE(dynamic_cast<ROOT_TutorialTriggerEventManager::PopupShowTutorialTriggerEvent*>(tutorial.TriggerEvent()),
              nullptr);
}

TEST_F(TutorialBuildTest, RowsOfTheSameIdGiveOneTutorialFromTheLaterRow) {
    // The replaced entry does not keep its old place: if "second" had been written over "first"
    // where it stood, the order would be tut_a, tut_b.
    Build({{"tut_a", "first", "tut_Base()", "MapLoaded", "", "", ""},
           {"tut_b", "", "tut_Base()", "MapLoaded", "", "", ""},
           {"tut_a", "second", "tut_Base()", "MapLoaded", "", "", ""}});
    EXPECT_EQ(Ids(), (Texts{"tut_b", "tut_a"})) << "in the sheet's order, the id where its last row stands";
    EXPECT_EQ(tutorials.Tutorials().back()->Data().Parameter, "second");
}

TEST_F(TutorialBuildTest, ARowWhoseTriggerOrKindIsUnknownIsReportedAndSkippedAndTheRestIsBuilt) {
    engine::LogCapture log;
    // The header is row 1, so tut_b is reported as row 3, tut_c as row 4 and tut_d as row 5. The
    // last of these differs from a known trigger only in its small first letter.
    Build({{"tut_a", "", "tut_Base()", "MapLoaded", "", "", ""},
           {"tut_b", "", "tut_Base()", "Nope(param=1)", "", "", ""},
           {"tut_c", "", "tut_Nope(blockMovement)", "MapLoaded", "", "", ""},
           {"tut_d", "", "tut_Base()", "popupShown", "", "", ""},
           {"", "", "", "", "", "", ""},
           {"tut_e", "", "tut_Base()", "GameplayStarted", "", "", ""}});
    EXPECT_EQ(Ids(), (Texts{"tut_a", "tut_e"}));
    EXPECT_TRUE(log.contains("Main/Tutorials : Row 3, column #triggerEvent: Couldn't find trigger event instance by "
                             "name - Nope\n Check if trigger event matches the mechanic!"));
    EXPECT_TRUE(
        log.contains("Main/Tutorials : Row 4, column #tutorialId: TUTORIAL EVENT ID IS INVALID, ID - tut_Nope"));
    EXPECT_TRUE(log.contains("Row 5, column #triggerEvent: Couldn't find trigger event instance by name - popupShown"));
    // Warnings and errors are added up so the test doesn't depend on which level a message has.
    // Three bad rows give three messages, which leaves none for the blank one.
    EXPECT_EQ(log.count(engine::LogLevel::Warning) + log.count(engine::LogLevel::Error), 3u)
        << "a blank row is no fault";
}

TEST_F(TutorialBuildTest, AModeRowUsesTheModesTriggersAndKindsFallingBackToTheFrameworks) {
    Build({{"fw", "", "tut_Base()", "ModeEvent", "", "", ""}});  // the framework's sheet knows no mode trigger
    EXPECT_TRUE(tutorials.Tutorials().empty());
    // Both the mode and the framework turn down "tut_Other", so the third row is dropped even
    // though its trigger is known.
    Build({{"m_own", "", "tut_Mode()", "ModeEvent", "", "", ""},
           {"m_shared", "", "tut_Base()", "PopupShown", "", "", ""},
           {"m_unknown", "", "tut_Other()", "PopupShown", "", "", ""}},
          &mode);
    ASSERT_EQ(Ids(), (Texts{"m_own", "m_shared"}));
    const ROOT_Tutorial& own = *tutorials.Tutorials()[0];
    const ROOT_Tutorial& shared = *tutorials.Tutorials()[1];
    EXPECT_NE(dynamic_cast<const ModeTutorial*>(&own), nullptr);
    EXPECT_NE(dynamic_cast<const ModeTrigger*>(own.TriggerEvent()), nullptr);
    // Every ModeTutorial is also a ROOT_Tutorial, so the framework's kind can only be recognised
    // by this cast failing.
    EXPECT_EQ(dynamic_cast<const ModeTutorial*>(&shared), nullptr) << "the framework's kind";
    EXPECT_NE(dynamic_cast<ROOT_TutorialTriggerEventManager::PopupShowTutorialTriggerEvent*>(shared.TriggerEvent()),
              nullptr);
}

TEST_F(TutorialBuildTest, ARebuildLetsEveryOldTriggerGoAndStartsAfreshWithANewFactory) {
    Build({{"a", "", "tut_Mode()", "ModeEvent", "", "", ""}, {"b", "", "tut_Mode()", "ModeEvent", "", "", ""}}, &mode);
    const ROOT_TutorialTriggerEventManager* factory = tutorials.TriggerEventManager.get();
    ASSERT_NE(factory, nullptr);
    tutorials.ResetTutorials();
    // Two rows, each with its own ModeTrigger, give exactly 2: a trigger left subscribed would
    // make it less, one released twice would make it more.
    EXPECT_EQ(mode.triggers.released, 2);
    EXPECT_TRUE(tutorials.Tutorials().empty()) << "no sheets are loaded";
    EXPECT_NE(tutorials.TriggerEventManager, nullptr);
}

TEST_F(TutorialBuildTest, ASheetWithoutRowsWarns) {
    engine::LogCapture log;
    // The text still has its header row, which does not count as data.
    Build({});
    EXPECT_TRUE(log.contains("Main/Tutorials - Unable to read data from Tutorials Sheet"));
}

// Checks read the selected slot: 1_1 completed with two stars, 1_2 played and not completed; the UI
// manager with the popup "Shop" open when asked.
class TutorialConditionCheckTest : public testing::Test {
protected:
    TutorialConditionCheckTest() {
        ROOT_LevelData completed;
        completed.completed = true;
        // The tests of the base check rely on these values: the second star counts as reached with
        // 0, the third as not reached with -1.
        completed.stars = {1, 0, -1};
        slot->levelsDatas["1_1"] = std::make_shared<LevelData>(completed, nullptr);
        slot->levelsDatas["1_2"] = std::make_shared<LevelData>(ROOT_LevelData{}, nullptr);
        profile->slots = {slot};
        Managers::SetPlayerProfile(profile);
    }
    // Parses the entry anew on each call and checks it at once, so a test can change the profile
    // or the open popups between two calls and see the effect. If parsing drops the entry, the
    // test is marked as failed and false is returned; a fatal ASSERT can't be used in a function
    // that returns a value.
    bool Holds(const std::string& entry) const {
        const auto conditions = parser.GetTutorialConditions({entry});
        EXPECT_EQ(conditions.size(), 1u) << entry;
        return !conditions.empty() && conditions[0]->Check();
    }

    testing_support::ScopedGameState state{"tutorial-condition-check"};
    engine::Loop loop;
    std::shared_ptr<ROOT_PlayerProfile> profile = std::make_shared<ROOT_PlayerProfile>();
    std::shared_ptr<ROOT_Slot> slot = std::make_shared<ROOT_Slot>();
    TutorialRowParser parser{SHEET, 2};
};

TEST_F(TutorialConditionCheckTest, LevelConditionsNeedTheLevelsRecord) {
    // levNotComp is not simply the opposite of levComp: for 9_9, which has no record, both are
    // false. "[all]" looks at the recorded levels, so the unfinished 1_2 alone makes
    // levComp([all]) fail and levNotComp([all]) hold.
    const struct {
        const char* entry;
        bool holds;
    } cases[] = {
        {"levComp(1_1)", true},     {"levNotComp(1_1)", false}, {"levComp(1_2)", false},
        {"levNotComp(1_2)", true},  {"levComp(9_9)", false},    {"levNotComp(9_9)", false},
        {"levComp([all])", false},  {"levNotComp([all])", true},
    };
    for (const auto& c : cases) EXPECT_EQ(Holds(c.entry), c.holds) << c.entry;
    // Leaves 1_1 as the only record, and that one is completed.
    slot->levelsDatas.erase("1_2");
    EXPECT_TRUE(Holds("levComp([all])")) << "every recorded level is completed";
}

TEST_F(TutorialConditionCheckTest, PopupConditionsAskForThatPopupOrAnyWithAnEmptyArgument) {
    const Texts none = {"popupNotOpen()", "popupNotOpen(Shop)"};
    // Runs before the UI manager is created below; with none present, no popup counts as open. The
    // order of these steps matters for that reason.
    for (const std::string& entry : none) EXPECT_TRUE(Holds(entry)) << entry << " without a UI manager";
    ROOT_UIManager& ui = *engine::GameObject::create("UI").addComponent<ROOT_UIManager>();
    EXPECT_TRUE(Holds("popupNotOpen()"));
    EXPECT_FALSE(Holds("popupOpen()"));
    // The argument is matched against the name of the popup's game object, here "Shop".
    ui.RegisterPopupOpen(engine::GameObject::create("Shop").addComponent<ROOT_Popup>());
    for (const char* entry : {"popupOpen()", "popupOpen(Shop)", "popupNotOpen(Bag)"}) {
        EXPECT_TRUE(Holds(entry)) << entry;
    }
    for (const char* entry : {"popupNotOpen()", "popupNotOpen(Shop)", "popupOpen(Bag)"}) {
        EXPECT_FALSE(Holds(entry)) << entry;
    }
}

TEST_F(TutorialConditionCheckTest, ATutorialCountsAsSeenOnceSavedOrFinishedInTheRunningChain) {
    ROOT_TutorialManager& tutorials = *engine::GameObject::create("Tutorials").addComponent<ROOT_TutorialManager>();
    EXPECT_FALSE(Holds("tutSeen()"));
    EXPECT_FALSE(Holds("tutSeen(T1)"));
    // The list is returned by reference, so this push changes what the condition reads from the
    // manager. The profile is untouched until SetSeenTutorials.
    tutorials.FinishedTutorialsOnLevel().push_back("T1");
    EXPECT_TRUE(Holds("tutSeen(T1)")) << "finished inside the chain, not saved yet";
    EXPECT_FALSE(Holds("tutSeen()")) << "only saved tutorials count for any";
    profile->SetSeenTutorials({"T0"});
    EXPECT_TRUE(Holds("tutSeen()"));
    EXPECT_TRUE(Holds("tutSeen(T0)"));
    // T2 is neither saved nor in the chain's list, so having other tutorials seen is not enough
    // once a name is given.
    EXPECT_FALSE(Holds("tutSeen(T2)"));
}

TEST_F(TutorialConditionCheckTest, TheBaseCheckKnowsOnlyTheSecondAndThirdStarsOfALevel) {
    using Type = TutorialCondition::ConditionType;
    // LevelComplete is false here even for the completed 1_1, while levComp(1_1) holds above: that
    // answer comes from LevelFinishedCondition, not from the base class. A level without a record,
    // like 9_9, gives false as well.
    const struct {
        Type type;
        const char* level;
        bool holds;
    } cases[] = {
        {Type::LevelCompletedTwoTimes, "1_1", true},    {Type::LevelCompletedThreeTimes, "1_1", false},
        {Type::LevelCompletedTwoTimes, "1_2", false},   {Type::LevelCompletedTwoTimes, "9_9", false},
        {Type::LevelComplete, "1_1", false},            {Type::CurrentLevel, "1_1", false},
    };
    for (const auto& c : cases) {
        TutorialCondition condition;
        condition.SetConditionType(c.type);
        condition.SetArgument(c.level);
        EXPECT_EQ(condition.Check(), c.holds) << static_cast<int>(c.type) << " " << c.level;
    }
    // Made without any argument, these two must answer false rather than hold by default.
    EXPECT_FALSE(CurrentContentCondition().Check());
    EXPECT_FALSE(SourceContentCondition().Check());
}

}  // namespace
}  // namespace Root
