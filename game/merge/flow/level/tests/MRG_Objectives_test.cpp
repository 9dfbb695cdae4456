/*
 * Checks how a row of the levels sheet becomes objectives, how those count the hub's events and
 * how a completed main one ends the level. The fixture puts the event hub, the objectives manager
 * and the level manager on objects of their own; its tests add a row, raise events on the hub
 * directly and step the loop by hand, so game time moves only through Frames. Parsing of
 * parameters, lookup of kinds and matching of pieces are tested without the fixture, on the
 * factory or on a bare objective.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/data/levels/ROOT_LevelSheetData.h"
#include "game/data/levels/ROOT_ObjectiveSheet.h"
#include "game/merge/base/MRG_ConfigSheets.h"
#include "game/merge/base/MRG_EventManager.h"
#include "game/merge/base/tests/MergeSheetsTestSupport.h"
#include "game/merge/flow/level/MRG_LevelManager.h"
#include "game/merge/flow/level/MRG_ObjectiveFactory.h"
#include "game/merge/flow/level/MRG_ObjectiveKinds.h"
#include "game/merge/flow/level/MRG_ObjectivesManager.h"

namespace Merge {
namespace {

// Seconds per tick. A quarter has an exact binary form, so frames add up without rounding: two
// make 0.5 and three 0.75, one on each side of the 0.6 s the level waits before it ends.
constexpr double FRAME = 0.25;

// The Objectives worksheet of the tests: the kinds by their exact names, with display names.
std::unique_ptr<Root::ROOT_ObjectiveSheet> ObjectivesSheet() {
    // The first row of values holds the column names. The four kinds stand in upper case, which
    // the row lookup test relies on: a level asking for "merge" finds no row here.
    return Root::ROOT_Sheet::FromText<Root::ROOT_ObjectiveSheet>(
        R"({"values": [["#name", "#display_name", "#description_without_param", "#description_with_param"],
                       ["MERGE", "Merge them", "", ""], ["CREATE", "Grow them", "", ""],
                       ["MERGE_5", "Five at once", "", ""], ["COLLECT", "Coins", "", ""]]})",
        false, "Objectives");
}

// A merge level's hub, objectives and level manager on their own objects.
class ObjectivesTest : public testing::Test {
protected:
    // The sheet error test expects this level id in its message as "row 2_1". The side objectives
    // stay empty unless a test fills them in.
    Root::ROOT_LevelSheetData Row(std::string goal, std::string params) {
        Root::ROOT_LevelSheetData row;
        row.level = "2_1";
        row.goal = std::move(goal);
        row.goalParams = std::move(params);
        return row;
    }
    // Adds the row's objectives first and then runs Init on each in list order. The sheet error
    // test calls AddObjectivesFromRow alone, as it looks at nothing but the log.
    void Load(const Root::ROOT_LevelSheetData& row) {
        Frames(1);  // the scene's objects have started
        objectives.AddObjectivesFromRow(row, sheet.get());
        for (const engine::Ptr<MRG_Objective>& objective : objectives.Objectives) objective->Init();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) loop.tick(FRAME, FRAME);
    }

    // Members are built in the order they are declared and destroyed in reverse: the game state
    // and the loop exist before the first object is created and outlast the fixture's other
    // members. The three references below own nothing, as each component belongs to its game
    // object.
    Root::testing_support::ScopedGameState state{"merge-objectives"};
    engine::Loop loop;
    std::unique_ptr<Root::ROOT_ObjectiveSheet> sheet = ObjectivesSheet();
    MRG_EventManager& hub = *engine::GameObject::create("Hub").addComponent<MRG_EventManager>();
    MRG_ObjectivesManager& objectives =
        *engine::GameObject::create("Objectives").addComponent<MRG_ObjectivesManager>();
    MRG_LevelManager& levelManager = *engine::GameObject::create("LevelManager").addComponent<MRG_LevelManager>();
};

TEST(ObjectiveParameters, ACountStarAndItemOrAnItemAloneGiveTheGoalAndTheItem) {
    struct Case {
        std::string parameters;
        int goal;
        std::string item;
    };
    // A count that is no number falls back to 1 ("x*flower"), while a written 0 is kept. Spaces
    // around the count are ignored, and whatever follows a second star is dropped, so
    // "2*flower2*x" means two of flower2. "Any" becomes anyMergeItems when it is the whole item,
    // in either case shown, so "AnyThing" stays an ordinary name.
    const std::vector<Case> cases{
        {"3*flower", 3, "flower"},       {"flower", 1, "flower"},      {"x*flower", 1, "flower"},
        {"Any", 1, "anyMergeItems"},     {"any", 1, "anyMergeItems"},  {"5*Any", 5, "anyMergeItems"},
        {"", 1, ""},                     {"0*flower", 0, "flower"},    {"2*flower2*x", 2, "flower2"},
        {" 4 *bush", 4, "bush"},         {"*", 1, ""},                 {"AnyThing", 1, "AnyThing"},
    };
    Root::testing_support::ScopedGameState state{"merge-objective-parameters"};
    engine::GameObject& owner = engine::GameObject::create("Objectives");
    MRG_Objective& objective = *owner.addComponent<MRG_ObjectiveMerge>();
    // One objective serves all the cases, so each call has to write both fields. The empty text
    // comes right after "5*Any" and must bring the goal back from 5 to 1 and the item back to
    // nothing.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parameters);
        MRG_ObjectiveFactory::SetObjectiveParameters(c.parameters, &objective);
        EXPECT_EQ(objective.goal, c.goal);
        EXPECT_EQ(objective.itemName, c.item);
    }
    // Nothing can be read back from a null objective: the check is that the call returns.
    MRG_ObjectiveFactory::SetObjectiveParameters("3*flower", nullptr);
}

TEST(ObjectiveKinds, NamesInAnyCaseOrNumbersMakeTheirKindAndAnythingElseNone) {
    struct Case {
        std::string name;
        MRG_ObjectiveTypeEnum type;
    };
    // A number is taken as the enumerator's value, so "2" gives MERGE, while "42" has no
    // enumerator and gives NONE. The name "NONE" gives that same result, so a caller cannot tell
    // it from a misspelt kind.
    const std::vector<Case> cases{
        {"merge", MRG_ObjectiveTypeEnum::MERGE},      {"MERGE", MRG_ObjectiveTypeEnum::MERGE},
        {"Merge_5", MRG_ObjectiveTypeEnum::MERGE_5},  {"2", MRG_ObjectiveTypeEnum::MERGE},
        {"collect", MRG_ObjectiveTypeEnum::COLLECT},  {"CATCH_FLYING_OBJECTS", MRG_ObjectiveTypeEnum::CATCH_FLYING_OBJECTS},
        {"NONE", MRG_ObjectiveTypeEnum::NONE},        {"42", MRG_ObjectiveTypeEnum::NONE},
        {"serve", MRG_ObjectiveTypeEnum::NONE},       {"", MRG_ObjectiveTypeEnum::NONE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MRG_ObjectiveFactory::GetObjectiveTypeEnum(c.name), c.type);
    }
}

// An objective no piece counts for could never be reached: the level's sheet cell is named. A chain, an id
// stem, an exact id and "Any" each count some piece.
TEST_F(ObjectivesTest, AnObjectiveNoPieceCountsForIsASheetErrorNamingItsCell) {
    using testing_support::SheetText;
    // Two pieces form the flower chain, and the crate has an id without a digit in a chain of
    // another name. "3*flower" is thus met by the chain, "flower2" and "crate" by their exact ids.
    // "flower9" has a known stem but no row, which makes it unreachable.
    const MRG_PiecesSheet pieces(SheetText({{"#id", "#name", "#description", "#type", "#hierarchy", "#hierarchyLvl",
                                             "#exceptionalMerge", "#softFailPrice"},
                                            {"flower1", "Seedling", "", "Normal", "flower", "1", "", ""},
                                            {"flower2", "Bud", "", "Normal", "flower", "2", "", ""},
                                            {"crate", "Crate", "", "Crate", "helpers", "3", "", ""}}),
                                 "Merge_Config/Pieces");
    struct Case {
        const char* parameters;
        bool reachable;
    };
    const Case cases[] = {{"3*flower", true}, {"flower2", true}, {"crate", true},   {"2*Any", true},
                          {"", true},         {"2*rock", false}, {"flower9", false}, {"zz?", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parameters);
        // A new capture for each case keeps an error logged by an earlier one from answering for a
        // later one.
        const engine::LogCapture log;
        objectives.AddObjectivesFromRow(Row("MERGE", c.parameters), sheet.get(), "gameplay_garden/Levels", &pieces);
        // The message quotes the cell as it was written, count included: "2*rock" and not just the
        // item "rock".
        const std::string error = std::string("gameplay_garden/Levels : row 2_1, column #Goal_params: ") +
                                  "no piece of that name, the objective can never be reached \"" + c.parameters +
                                  "\"";
        // Checks both directions: an unreachable item must log the error and a reachable one must
        // not. The number of captured lines is printed on a mismatch.
        EXPECT_EQ(log.contains(error), !c.reachable) << log.lines().size();
    }
}

TEST(ObjectiveKinds, AnUnknownKindIsLoggedAndMakesNoComponent) {
    Root::testing_support::ScopedGameState state{"merge-objective-kinds"};
    engine::GameObject& owner = engine::GameObject::create("Objectives");
    const engine::LogCapture log;
    EXPECT_EQ(MRG_ObjectiveFactory::CreateObjective(owner, "serve", "5"), nullptr);
    EXPECT_TRUE(log.contains("Error on parsing enum objective type: Objective type not found! Type:serve\n"));
    // This has to come before the valid kind is created on the same owner, since from then on the
    // lookup would find that component.
    EXPECT_EQ(owner.getComponent<MRG_Objective>(), nullptr);

    MRG_Objective* merge = MRG_ObjectiveFactory::CreateObjective(owner, "merge", "3*flower");
    // An assertion that stops the test, because the lines after it dereference the pointer. A null
    // result is caught too, as the cast of a null pointer is null.
    ASSERT_NE(dynamic_cast<MRG_ObjectiveMerge*>(merge), nullptr);
    EXPECT_EQ(merge->Name(), "MRG_ObjectiveMerge");
    EXPECT_EQ(merge->goal, 3);
}

TEST(ObjectiveMatching, AStemCountsEveryLevelOfItsPiecesAndAnIdEndingInADigitOnlyItself) {
    struct Case {
        std::string item;
        std::string piece;
        bool counts;
    };
    // An item without a final digit is a stem, compared with the piece's id once its digits are
    // cut off: "flower" counts flower1 and flower itself but not flowers1. An item that ends in a
    // digit must equal the whole id, so "flower2" refuses flower21. Case is ignored in both
    // comparisons, yet the word anyMergeItems must be exact: in lower case it is just a stem that
    // bush3 does not have. An empty item counts nothing.
    const std::vector<Case> cases{
        {"flower", "flower1", true},   {"flower", "Flower2", true},    {"flower", "flower", true},
        {"flower", "bush1", false},    {"flower", "flowers1", false},  {"flower2", "flower2", true},
        {"flower2", "FLOWER2", true},  {"flower2", "flower3", false},  {"flower2", "flower21", false},
        {"anyMergeItems", "bush3", true}, {"anymergeitems", "bush3", false}, {"coin", "coin12", true},
        {"", "flower1", false},
    };
    Root::testing_support::ScopedGameState state{"merge-objective-matching"};
    MRG_Objective& objective = *engine::GameObject::create("Objectives").addComponent<MRG_ObjectiveMerge>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item + " / " + c.piece);
        objective.itemName = c.item;
        EXPECT_EQ(objective.Matches(c.piece), c.counts);
    }
    // The cut also takes what follows the digits: "flower12a" loses its last letter along with the
    // 12. An id made of digits alone leaves an empty stem.
    EXPECT_EQ(MRG_Objective::RemoveLastDigits("flower12a"), "flower");
    EXPECT_EQ(MRG_Objective::RemoveLastDigits("12"), "");
}

TEST_F(ObjectivesTest, ThreeMergesCompleteTheMainObjectiveWhichStaysSubscribedWithoutCountingOn) {
    Load(Row("MERGE", "3*Any"));
    MRG_Objective* main = objectives.GetObjective(MRG_Objective::ObjectiveOrderEnum::MAIN);
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->displayName, "Merge them");
    const engine::LogCapture log;
    // With an "Any" goal an event counts even when it carries no piece, so the test needs no
    // board. The produced piece between the two merges must not add to a merge objective, hence
    // the count of 2 below.
    hub.OnMergePieces(nullptr);
    hub.OnProducePiece(nullptr);
    hub.OnMergePieces(nullptr);
    EXPECT_FALSE(objectives.IsMainObjectiveCompleted());
    EXPECT_EQ(main->Count(), 2);
    hub.OnMergePieces(nullptr);
    EXPECT_TRUE(objectives.IsMainObjectiveCompleted());
    EXPECT_TRUE(main->Success());
    EXPECT_TRUE(log.contains("<color=green>MRG_ObjectiveMerge: 3/3 anyMergeItems</color>"));

    hub.OnMergePieces(nullptr);
    EXPECT_EQ(main->Count(), 3);
    EXPECT_TRUE(log.contains("<color=green>MRG_ObjectiveMerge: 3/3 anyMergeItems</color>"));
    // Four merges were raised, so at least four info lines are expected. This is what covers the
    // fourth, because its 3/3 text was already in the log from the third.
    EXPECT_EQ(log.count(engine::LogLevel::Info) >= 4, true);
}

TEST_F(ObjectivesTest, AGoalOfZeroCompletesAtTheFirstEventAndAFailureChangesNothing) {
    Load(Row("CREATE", "0*Any"));
    MRG_Objective* main = objectives.GetObjective(MRG_Objective::ObjectiveOrderEnum::MAIN);
    ASSERT_NE(main, nullptr);
    // A goal of 0 is already met by a count of 0, yet the objective is still open after loading
    // and after a failed completion. It takes a counted event to compare count with goal, and for
    // CREATE that event is a produced piece.
    main->Complete(false);
    EXPECT_FALSE(main->IsComplete());
    hub.OnProducePiece(nullptr);
    EXPECT_TRUE(main->IsComplete());
}

TEST_F(ObjectivesTest, TheMainObjectiveEndsTheLevelSixTenthsOfASecondOfGameTimeLater) {
    Load(Row("MERGE", "1*Any"));
    hub.OnMergePieces(nullptr);
    // The flag goes up within the same call that counts the last merge and stays up while the
    // delay runs. It is down after the third frame, at 0.75 s.
    EXPECT_TRUE(levelManager.IsEndingLevel());
    Frames(2);
    EXPECT_TRUE(levelManager.IsEndingLevel()) << "0.5 s of 0.6";
    Frames(1);
    EXPECT_FALSE(levelManager.IsEndingLevel());
}

TEST_F(ObjectivesTest, TheRowLookupIsExactAndAKindWithoutARowIsNotUsed) {
    // The factory would accept "merge" in lower case, but the worksheet's lookup is exact, so the
    // main objective is left out. The others keep the place of their column: with the second side
    // objective empty, the third still answers as SIDE_3 and the list holds two entries.
    Root::ROOT_LevelSheetData row = Row("merge", "3*flower");
    row.sO1 = "MERGE_5";
    row.so1Params = "flower2";
    row.sO3 = "COLLECT";
    row.so3Params = "coin";
    Load(row);
    ASSERT_EQ(objectives.Objectives.size(), 2u);
    EXPECT_EQ(objectives.GetObjective(MRG_Objective::ObjectiveOrderEnum::MAIN), nullptr);
    EXPECT_NE(objectives.GetObjective(MRG_Objective::ObjectiveOrderEnum::SIDE_1), nullptr);
    EXPECT_NE(objectives.GetObjective(MRG_Objective::ObjectiveOrderEnum::SIDE_3), nullptr);
    const engine::LogCapture log;
    EXPECT_FALSE(objectives.IsMainObjectiveCompleted());
    EXPECT_TRUE(log.contains("There is no main objective for this level!"));
}

TEST_F(ObjectivesTest, LoadingAgainStopsTheOldObjectivesCountingAtOnce) {
    Load(Row("MERGE", "5*Any"));
    objectives.LoadObjectives();  // no level row here: the list is emptied
    const engine::LogCapture log;
    // Raised before the next tick, while the old component is still on its object. Loading itself
    // must therefore have unsubscribed it; waiting for its destruction would be too late. The tick
    // further down is what lets the removal take effect.
    hub.OnMergePieces(nullptr);
    EXPECT_FALSE(log.contains("MRG_ObjectiveMerge: 1/5")) << "the old objective counted in its last frame";
    EXPECT_TRUE(objectives.Objectives.empty());
    Frames(1);
    EXPECT_EQ(objectives.gameObject().getComponent<MRG_Objective>(), nullptr);
}

TEST_F(ObjectivesTest, ResettingClearsTheCountsAndSubscribesOnceAgain) {
    Load(Row("MERGE", "3*Any"));
    MRG_Objective* main = objectives.GetObjective(MRG_Objective::ObjectiveOrderEnum::MAIN);
    hub.OnMergePieces(nullptr);
    hub.OnMergePieces(nullptr);
    objectives.ResetObjectives();
    EXPECT_EQ(main->Count(), 0);
    // A subscription left over from before the reset would be called as well and make the count 2.
    hub.OnMergePieces(nullptr);
    EXPECT_EQ(main->Count(), 1) << "one subscription after the reset";
    // The count stands at 1 of 3, so the completion checked next comes from the forced finish and
    // not from counting.
    objectives.FinishAllObjectives();
    EXPECT_TRUE(objectives.IsMainObjectiveCompleted());
    Frames(4);
    EXPECT_FALSE(levelManager.IsEndingLevel()) << "a debug finish ends no level";
}

}  // namespace
}  // namespace Merge
