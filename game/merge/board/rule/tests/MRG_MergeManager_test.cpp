/*
 * Checks the merge rule on a small board: which pieces form a group, what the group turns into,
 * where the results land and which notices are raised in which order. Most tests lay out a board
 * with Build, drop a piece with Drop, and compare Rows and the recorded notices with the expected
 * ones; a few call Merge or FindMergeGroupByNode directly to look at the rule without a drag.
 * Layouts are written row by row, so they read like the board, while cells are given as x, y with
 * y growing downwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/physics/colliders2d.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/tests/CoreTestKit.h"
#include "game/data/economy/ROOT_BalanceManager.h"
#include "game/merge/board/grid/tests/MergeBoardTestKit.h"
#include "game/merge/board/producers/MRG_EnergyManager.h"
#include "game/merge/board/rule/MRG_EventLog.h"
#include "game/merge/board/rule/MRG_MergeManager.h"
#include "game/merge/board/rule/MRG_MoveOnBoardManager.h"
#include "game/ui/input/ROOT_ClickCallback.h"
#include "game/ui/input/ROOT_PlayerController.h"

namespace Merge {
namespace {

using testing_support::MergeBoardTest;

// Balance values set by the test.
class RuleBalance : public Root::ROOT_BalanceManager {
public:
    std::map<std::string, float> values;

    // A name the test has not set falls back to the caller's default, so a test lists just the
    // values it depends on.
    float GetValueFloat(const std::string& name, float defaultValue) const override {
        const auto found = values.find(name);
        return found == values.end() ? defaultValue : found->second;
    }
};

// The kit's board with the merge rule and the board drag; every merge event is written down as
// "<event> <piece id>[x,y]".
class MergeRuleTest : public MergeBoardTest {
protected:
    MergeRuleTest() {
        rule = engine::GameObject::create("Merge").addComponent<MRG_MergeManager>();
        drag = engine::GameObject::create("Drag").addComponent<MRG_MoveOnBoardManager>();
        balance = engine::GameObject::create("Balance").addComponent<RuleBalance>();
        // Subscribed before a test builds its board, so the record misses nothing; a test that
        // needs a fresh record clears it after Build.
        Record(events->MergePieces, "MergePieces");
        Record(events->Merge_5_Pieces, "Merge_5_Pieces");
        Record(events->UnlockPiece, "UnlockPiece");
        Record(events->DestroyRock, "DestroyRock");
        Record(events->ProducePiece, "ProducePiece");
    }

    void Record(engine::Event<MRG_NodeData*>& event, std::string name) {
        // The name is captured by value because the handler outlives this call. The text is made
        // at the moment of the notice, since the piece may change its cell or leave the board
        // right after it.
        subscriptions.push_back(event.subscribe([this, name](MRG_NodeData* node) {
            heard.push_back(name + " " + node->Id() + "[" + std::to_string(node->Index.x) + "," +
                            std::to_string(node->Index.y) + "]");
        }));
    }

    // The player drags the piece on from to the centre of cell to and lets go there, past the tap time.
    void Drop(engine::Vector2Int from, engine::Vector2Int to) {
        MRG_ClickableNode* view = ViewAt(from.x, from.y);
        // ASSERT_ works only in a function returning void, and a failure leaves just this helper:
        // the test body goes on and its own checks run as well.
        ASSERT_NE(view, nullptr) << "no piece at " << from.x << "," << from.y;
        Press(*view);
        Advance(300);
        MoveTo(*view, CellPosition(to.x, to.y));
        Release(*view);
        Settle();
    }

    // The same drop, with the press and release reaching a view the way the player's do: through the
    // collider under the pointer (the kit's template gets one first, see GiveTheTemplateACollider).
    void DropByPointer(engine::Vector2Int from, engine::Vector2Int to) {
        const MRG_ClickableNode* piece = ViewAt(from.x, from.y);
        ASSERT_NE(piece, nullptr) << "no piece at " << from.x << "," << from.y;
        const engine::Vector3 world = piece->transform().position();
        engine::GameObject* target = nullptr;
        // The hit test takes the world point of the piece, so what answers is the collider found
        // there, whichever object owns it.
        ASSERT_TRUE(Root::ROOT_PlayerController::TryGetTargetObject({world.x, world.y}, target));
        // From here on the view of the object that was hit is used, not the one looked up on the
        // cell. If something else covers the piece, the drop goes wrong and the test shows it.
        auto* pressed = target->getComponent<MRG_ClickableNode>();
        ASSERT_NE(pressed, nullptr);
        Root::ROOT_PlayerController::CallMouseEvent(target, Root::ActionButtonEventType::ButtonDown);
        Advance(300);
        MoveTo(*pressed, CellPosition(to.x, to.y));
        // The release goes straight to the pressed view without a second hit test, because by now
        // the view lies over the target cell, where other colliders may be.
        Root::ROOT_PlayerController::ClickOnCallback(pressed->ClickCallback(), Root::ActionButtonEventType::ButtonUp);
        Settle();
    }
    void GiveTheTemplateACollider() const {
        // To be called before Build, so that the pieces made from the template carry the collider.
        look->pieceTemplate->gameObject().addComponent<engine::BoxCollider2D>()->setSize({1, 1});
    }

    // A missing node gives a readable text, so a failed comparison prints it instead of reading
    // through null.
    std::string IdAt(int x, int y) const { return At(x, y) ? At(x, y)->Id() : "<none>"; }
    // The board row by row, "." for an empty cell.
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        // y is the outer loop, so the place in the result is the y of the row: Rows()[1] is the
        // row below the top one.
        for (int y = 0; y < SIZE; ++y) {
            std::string row;
            for (int x = 0; x < SIZE; ++x) {
                const MRG_NodeData* node = At(x, y);
                // A null node and a node marked empty print alike; tests that care about the
                // difference ask the node itself.
                row += (x ? " " : "") + (node && !node->IsEmpty() ? node->Id() : std::string("."));
            }
            rows.push_back(row);
        }
        return rows;
    }

    MRG_MergeManager* rule = nullptr;
    MRG_MoveOnBoardManager* drag = nullptr;
    RuleBalance* balance = nullptr;
    // The handlers capture this, so their subscriptions are kept in the fixture and go with it.
    std::vector<engine::Subscription> subscriptions;
    std::vector<std::string> heard;
};

TEST(MergeResult, GivesTwoNextLevelPiecesPerFiveAndOnePerThreeOfTheRest) {
    struct Case {
        int n, b, a;
    };
    // For 8 pieces, five give two and the remaining three give one: b 3, a 0. For 7, five give two
    // and the remaining two stay at the old level: b 2, a 2. For 13, two fives give four and the
    // last three one: b 5, a 0.
    const Case cases[] = {{3, 1, 0}, {4, 1, 1},  {5, 2, 0},  {6, 2, 1},  {7, 2, 2},  {8, 3, 0},
                          {9, 3, 1}, {10, 4, 0}, {11, 4, 1}, {12, 4, 2}, {13, 5, 0}};
    for (const Case& c : cases) {
        // Neither expected number is ever -1, so a value the call fails to write is noticed.
        int b = -1;
        int a = -1;
        MRG_MergeManager::CalculateMergeResult(c.n, b, a);
        EXPECT_EQ(b, c.b) << "n = " << c.n;
        EXPECT_EQ(a, c.a) << "n = " << c.n;
        // This is why the results find room: the closest case relative to its size, 4 pieces,
        // frees four cells and fills two.
        EXPECT_LT(a + b, c.n) << "a merge frees more cells than it fills, n = " << c.n;
    }
}

TEST_F(MergeRuleTest, AnLOfThreeMergesIntoOneNextLevelPieceOnTheDropCell) {
    ASSERT_TRUE(Build({{"flower1", "", "", "", ""},
                       {"flower1", "", "", "", ""},
                       {"", "", "", "", ""},
                       {"", "", "", "", ""},
                       {"", "", "", "", "flower1"}}));
    // From (1,1) the group goes left to (0,1) and from there up to (0,0). The drop cell touches
    // just one equal piece, so the search has to go on from that neighbour to reach three.
    Drop({4, 4}, {1, 1});
    EXPECT_EQ(Rows(), (std::vector<std::string>{". . . . .", ". flower2 . . .", ". . . . .", ". . . . .",
                                                ". . . . ."}));
    // The merge is announced with the old piece on the drop cell, before the new piece exists;
    // ProducePiece then names the new one on the same cell.
    EXPECT_EQ(heard, (std::vector<std::string>{"MergePieces flower1[1,1]", "ProducePiece flower2[1,1]"}));
    EXPECT_TRUE(At(1, 1)->IsMovable());
}

// Pieces made after set-up (merge results here) lie over the board's frames, made earlier: the press
// must still take the piece.
TEST_F(MergeRuleTest, AMergeResultCanBeDraggedOntoTwoOfItsLevelAndMergesAgain) {
    GiveTheTemplateACollider();
    ASSERT_TRUE(Build({{"flower1", "flower1", "", "", ""},
                       {"", "", "", "", ""},
                       {"flower2", "flower2", "", "", ""},
                       {"", "", "", "", ""},
                       {"", "", "", "", "flower1"}}));
    // Completes the row (0,0), (1,0), (2,0); the flower2 it leaves on (2,0) is the piece the
    // second drop picks up.
    DropByPointer({4, 4}, {2, 0});
    // The second drop makes sense only with this result in place, so the test stops here if the
    // first merge failed.
    ASSERT_EQ(IdAt(2, 0), "flower2");
    // Lands beside (0,2) and (1,2), which makes three flower2.
    DropByPointer({2, 0}, {2, 2});
    EXPECT_EQ(Rows(), (std::vector<std::string>{". . . . .", ". . . . .", ". . flower3 . .", ". . . . .",
                                                ". . . . ."}));
    EXPECT_EQ(heard, (std::vector<std::string>{"MergePieces flower1[2,0]", "ProducePiece flower2[2,0]",
                                               "MergePieces flower2[2,2]", "ProducePiece flower3[2,2]"}));
}

// Four in a row from a drop on (1, 2): the old-level piece takes the nearest empty cell, (1, 1) above
// the drop; with (1, 1) taken, the nearer of the two on the drop's row, the left one.
TEST_F(MergeRuleTest, FourInARowLeaveTheOldLevelPieceOnTheNearestEmptyCellUpperRowThenLeft) {
    struct Case {
        const char* above;
        std::vector<std::string> rows;
    };
    // Both cases merge four pieces, which gives one flower2 and one flower1 left over. The cell
    // below the drop, (1,3), is just as near as the others but lies in a lower row, so it loses in
    // both cases.
    const Case cases[] = {
        {"", {". . . . .", ". flower1 . . .", ". flower2 . . .", ". . . . .", ". . . . ."}},
        {"bush1", {". . . . .", ". bush1 . . .", "flower1 flower2 . . .", ". . . . .", ". . . . ."}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Build({{"", "", "", "", ""},
                           {"", c.above, "", "", ""},
                           {"flower1", "", "flower1", "flower1", ""},
                           {"", "", "", "", ""},
                           {"", "", "", "", "flower1"}}));
        // Both rounds share one fixture, so the notices of the first must go, or front() would
        // read an old entry.
        heard.clear();
        Drop({4, 4}, {1, 2});
        EXPECT_EQ(Rows(), c.rows) << "above the drop: \"" << c.above << "\"";
        EXPECT_EQ(heard.front(), "MergePieces flower1[1,2]");
        // Four pieces stay below the count that raises the second notice.
        EXPECT_EQ(std::count(heard.begin(), heard.end(), "Merge_5_Pieces flower1[1,2]"), 0);
    }
}

TEST_F(MergeRuleTest, FiveRaiseMergePiecesThenMerge5PiecesAndGiveTwoNextLevelPieces) {
    ASSERT_TRUE(Build({{"", "", "", "", ""},
                       {"", "", "", "", ""},
                       {"flower1", "flower1", "", "flower1", "flower1"},
                       {"", "", "", "", ""},
                       {"", "", "", "", "flower1"}}));
    // The dropped piece joins two on its left and two on its right: five, so b 2 and a 0.
    Drop({4, 4}, {2, 2});
    // The first flower2 takes the drop cell. The second finds (2,1), (1,2), (3,2) and (2,3) all
    // one step away, and the upper row wins.
    EXPECT_EQ(Rows(), (std::vector<std::string>{". . . . .", ". . flower2 . .", ". . flower2 . .", ". . . . .",
                                                ". . . . ."}));
    EXPECT_EQ(heard, (std::vector<std::string>{"MergePieces flower1[2,2]", "Merge_5_Pieces flower1[2,2]",
                                               "ProducePiece flower2[2,2]", "ProducePiece flower2[2,1]"}));
}

TEST_F(MergeRuleTest, DroppingOnAnEmptyCellWithoutEqualNeighboursOnlyMovesThePiece) {
    ASSERT_TRUE(Build({{"flower1", "", "", "", ""},
                       {"", "", "", "", ""},
                       {"", "", "", "", ""},
                       {"", "", "", "", ""},
                       {"", "", "", "", "flower1"}}));
    MRG_NodeData* dropped = At(4, 4);
    Drop({4, 4}, {2, 2});
    // Pointers are compared, not ids: the same node has moved, no copy was made. Its old cell
    // still has a node, marked empty.
    EXPECT_EQ(At(2, 2), dropped);
    EXPECT_TRUE(At(4, 4)->IsEmpty());
    EXPECT_EQ(IdAt(0, 0), "flower1");
    EXPECT_TRUE(heard.empty());
}

TEST_F(MergeRuleTest, APieceDroppedOnAnotherPushesItToTheNearestEmptyCell) {
    // The bush1 ring fills every cell next to (1,2), diagonals included, so the pushed piece has
    // to go two cells away. The pushed and the dropped piece differ in id, so neither can merge
    // and hide where they land.
    ASSERT_TRUE(Build({{"", "", "", "", ""},
                       {"bush1", "bush1", "bush1", "", ""},
                       {"bush1", "flower1", "bush1", "", ""},
                       {"bush1", "bush1", "bush1", "", ""},
                       {"", "", "", "", "flower2"}}));
    MRG_NodeData* pushed = At(1, 2);
    MRG_NodeData* dropped = At(4, 4);
    Drop({4, 4}, {1, 2});
    EXPECT_EQ(At(1, 2), dropped);
    EXPECT_EQ(At(1, 0), pushed) << "nearest to the drop cell: (1, 0) and (3, 2) are both 2 away, the upper row wins";
    EXPECT_TRUE(heard.empty());
}

// The piece under the drop is equal to the dropped one: pushed away, it still counts in the group.
TEST_F(MergeRuleTest, APushedEqualPieceCountsInTheDroppedPiecesGroup) {
    ASSERT_TRUE(Build({{"", "", "", "", ""},
                       {"", "", "", "", ""},
                       {"", "flower1", "flower1", "flower1", ""},
                       {"bush1", "bush1", "bush1", "bush1", "bush1"},
                       {"", "", "", "", "flower1"}}));
    // The piece on (2,2) is pushed up to (2,1), as the row below is full. With the dropped piece,
    // (1,2) and (3,2) that makes four: one flower2 on the drop cell and one flower1 left over on
    // the nearest empty cell, again (2,1). Without the pushed piece the group would be three and
    // no flower1 would remain.
    Drop({4, 4}, {2, 2});
    EXPECT_EQ(Rows(), (std::vector<std::string>{". . . . .", ". . flower1 . .", ". . flower2 . .",
                                                "bush1 bush1 bush1 bush1 bush1", ". . . . ."}));
    EXPECT_EQ(heard.front(), "MergePieces flower1[2,2]");
}

TEST_F(MergeRuleTest, DroppingAPieceBackOnItsOwnCellMergesThere) {
    ASSERT_TRUE(Build({{"", "", "", "", ""},
                       {"", "flower1", "flower1", "flower1", ""},
                       {"", "", "", "", ""},
                       {"", "", "", "", ""},
                       {"", "", "", "", ""}}));
    // No other piece has to be pushed out here: the dropped piece meets its own cell, and its
    // neighbours on both sides complete the group.
    Drop({2, 1}, {2, 1});
    EXPECT_EQ(Rows()[1], ". . flower2 . .");
    EXPECT_EQ(heard.front(), "MergePieces flower1[2,1]");
}

// A piece pushed from under the drop may merge on its own before the dropped piece lands; it has then
// left the board and no longer counts, nor is its old cell emptied again.
TEST_F(MergeRuleTest, APieceUnderTheDropThatHasLeftTheBoardDoesNotCount) {
    ASSERT_TRUE(Build({{"flower1", "", "", "", ""},
                       {"flower1", "flower1", "", "", ""},
                       {"", "", "", "", ""},
                       {"", "", "", "flower1", ""},
                       {"", "", "", "", ""}}));
    // Shared ownership keeps the node alive after the board lets it go; the raw pointer handed to
    // Merge below needs that.
    const std::shared_ptr<MRG_NodeData> gone = MRG_BoardManager::Share(At(3, 3));
    board->ResetNode(*gone);
    // The L of (1,1), (0,1) and (0,0) is a group of three by itself. Counting the piece that left
    // would make four and leave a flower1 beside the flower2.
    EXPECT_TRUE(rule->Merge(*At(1, 1), gone.get()));
    EXPECT_EQ(Rows(), (std::vector<std::string>{". . . . .", ". flower2 . . .", ". . . . .", ". . . . .",
                                                ". . . . ."}))
        << "a group of three, without the piece that has gone: no piece of the old level is left";
}

TEST_F(MergeRuleTest, LockedAndRockedPiecesOfAGroupMergeAndAreFreed) {
    ASSERT_TRUE(Build({{"flower1(2)", "flower1(Rock)", "", "", ""},
                       {"", "", "", "", ""},
                       {"", "", "", "", ""},
                       {"", "", "", "", ""},
                       {"", "", "", "", "flower1"}}));
    // The number in brackets in a layout is the lock level, and Rock marks a rocked piece. Neither
    // can be dragged into place, so the free piece is brought to them.
    Drop({4, 4}, {2, 0});
    EXPECT_EQ(Rows(), (std::vector<std::string>{". . flower2 . .", ". . . . .", ". . . . .", ". . . . .",
                                                ". . . . ."}));
    // The freeing notices follow the group outwards from the drop cell: first the rock on (1,0),
    // then the lock on (0,0). The new piece is produced after both.
    EXPECT_EQ(heard, (std::vector<std::string>{"MergePieces flower1[2,0]", "DestroyRock flower1[1,0]",
                                               "UnlockPiece flower1[0,0]", "ProducePiece flower2[2,0]"}));
    // The result starts without lock or rock, whatever the pieces it was made from carried.
    EXPECT_FALSE(At(2, 0)->IsLocked());
    EXPECT_FALSE(At(2, 0)->IsRocked);
}

// The board's notices reach the game's CSV log; the merge line counts the whole group.
TEST_F(MergeRuleTest, TheEventLogWritesALineForEachBoardNotice) {
    engine::GameObject::create("Bus").addComponent<Root::ROOT_EventManager>();
    MRG_EventLog log;
    log.Hook(*events);
    log.Hook(*events);  // a second hook replaces the first: still one line per notice
    ASSERT_TRUE(Build({{"flower1(2)", "flower1(Rock)", "", "flower1", ""},
                       {"", "", "", "", ""},
                       {"", "", "", "", ""},
                       {"", "", "", "", ""},
                       {"", "", "", "", "flower1"}}));
    // The dropped piece, the rocked one, the locked one and the free one on (3,0) make four, hence
    // the count of 4 in the first line. The leftover flower1 goes to (1,0): (3,0) and (2,1) are as
    // near, but left wins within the upper row.
    Drop({4, 4}, {2, 0});
    // The drop raises neither of these two notices, so they are raised by hand to reach their log
    // lines.
    events->OnCatchFlyingObject(At(2, 0));
    events->OnCollectCoin(5);
    EXPECT_EQ(Root::testing_support::EventLogEntries(),
              (std::vector<std::string>{"Gameplay;Pieces merged.;Piece / Cell / Count;flower1;2,0;4",
                                        "Gameplay;Rock destroyed.;Piece / Cell;flower1;1,0",
                                        "Gameplay;Piece unlocked.;Piece / Cell;flower1;0,0",
                                        "Gameplay;Piece produced.;Piece / Cell;flower2;2,0",
                                        "Gameplay;Piece produced.;Piece / Cell;flower1;1,0",
                                        "Gameplay;Flying object caught.;Piece / Cell;flower2;2,0",
                                        "Gameplay;Coin collected.;Amount;5"}));
}

TEST_F(MergeRuleTest, ALockedPieceCannotBeTheCellAPieceIsDroppedOnButJoinsFromBeside) {
    ASSERT_TRUE(Build({{"flower1(3)", "flower1", "", "", ""},
                       {"", "", "", "", ""},
                       {"", "", "", "", ""},
                       {"", "", "", "", ""},
                       {"", "", "", "", "flower1"}}));
    // From (0,1) the search goes up to the locked piece on (0,0) and then right to (1,0), which
    // makes three. So the lock keeps the piece from being pushed out of its cell, but not from
    // being used up by the merge.
    Drop({4, 4}, {0, 0});
    EXPECT_EQ(IdAt(0, 1), "flower2") << "sent to the empty cell nearest the locked piece, where it merges";
    EXPECT_TRUE(At(0, 0)->IsEmpty());
    EXPECT_TRUE(At(1, 0)->IsEmpty());
}

TEST_F(MergeRuleTest, ALastLevelPieceWithoutExceptionalMergeNeverMerges) {
    ASSERT_TRUE(Build({{"bush1", "bush1", "bush1", "", ""},
                       {"bush1", "", "", "", ""},
                       {"", "", "", "", ""},
                       {"", "", "", "", ""},
                       {"", "", "", "", "bush1"}}));
    // By position this is a connected group of five, so nothing but the missing next level can
    // stop the merge.
    Drop({4, 4}, {1, 1});
    EXPECT_EQ(IdAt(1, 1), "bush1");
    EXPECT_EQ(IdAt(0, 0), "bush1");
    EXPECT_TRUE(heard.empty());
    // The direct call shows that the refusal comes from the rule itself and not from the drag.
    EXPECT_FALSE(rule->Merge(*At(1, 1), At(1, 1)));
}

TEST_F(MergeRuleTest, ALastLevelPieceWithAnExceptionalMergeMergesIntoThatPiece) {
    ASSERT_TRUE(Build({{"flower4", "flower4", "", "", ""},
                       {"", "", "", "", ""},
                       {"", "", "", "", ""},
                       {"", "", "", "", ""},
                       {"", "", "", "", "flower4"}}));
    // The pieces sheet of the kit names coin3 in the flower4 row, and the group turns into that
    // piece instead of a fifth level.
    Drop({4, 4}, {2, 0});
    EXPECT_EQ(Rows(), (std::vector<std::string>{". . coin3 . .", ". . . . .", ". . . . .", ". . . . .", ". . . . ."}));
    // The type comes from the new piece, not from the flowers it was made of.
    EXPECT_EQ(At(2, 0)->objectType, MRG_ObjectTypeEnum::Coin);
}

TEST_F(MergeRuleTest, AnExceptionalMergeWithoutAPiecesRowIsSkippedWithAWarning) {
    std::string pieces = testing_support::KIT_PIECES;
    const std::string row = R"(["flower4", "Rose", "", "Normal", "flower", "4", "coin3", ""])";
    // The row text must match the sheet character for character. If the kit's row changes, find
    // gives npos and replace throws std::out_of_range, so the test cannot pass on an unpatched
    // sheet by accident.
    pieces.replace(pieces.find(row), row.size(), R"(["flower4", "Rose", "", "Normal", "flower", "4", "nothing", ""])");
    // Loaded before Build, so that the pieces on the board are made from the patched rows.
    LoadSheets(pieces.c_str());
    ASSERT_TRUE(Build({{"flower4", "flower4", "flower4", "", ""},
                       {"", "", "", "", ""},
                       {"", "", "", "", ""},
                       {"", "", "", "", ""},
                       {"", "", "", "", ""}}));
    // Starts after loading and building, so the warning found below was written by the merge.
    engine::LogCapture log;
    // Merge has to refuse as a whole: the three pieces are still there afterwards and no notice
    // has been raised.
    EXPECT_FALSE(rule->Merge(*At(1, 0), At(1, 0)));
    EXPECT_TRUE(log.contains("\"nothing\" has no Pieces row")) << "the pieces stay";
    EXPECT_EQ(Rows().front(), "flower4 flower4 flower4 . .");
    EXPECT_TRUE(heard.empty());
}

TEST_F(MergeRuleTest, PilesNeverFormAGroupButThreeNormalPiecesDo) {
    ASSERT_TRUE(Build({{"seedbag", "seedbag", "seedbag", "", ""},
                       {"flower1", "flower1", "flower1", "", ""},
                       {"", "", "", "", ""},
                       {"", "", "", "", ""},
                       {"", "", "", "", ""}}));
    // The group holds just the piece the search began with, although an equal one lies on either
    // side.
    EXPECT_EQ(rule->FindMergeGroupByNode(*At(1, 0), nullptr, 0).size(), 1U);
    EXPECT_FALSE(rule->Merge(*At(1, 0), At(1, 0)));
    // The same shape with flower1 merges on the same board, so the refusal above is due to the
    // kind of piece.
    EXPECT_TRUE(rule->Merge(*At(1, 1), At(1, 1)));
    EXPECT_EQ(IdAt(1, 1), "flower2");
}

TEST_F(MergeRuleTest, TheGroupSearchGoesBreadthFirstUpDownLeftRightAndLeavesNoMarks) {
    ASSERT_TRUE(Build({{"", "flower1", "", "", ""},
                       {"flower1", "flower1", "flower1", "", ""},
                       {"", "flower1", "", "", ""},
                       {"", "flower1", "bush1", "", ""},
                       {"", "", "", "", ""}}));
    const MRG_MergeManager::Group group = rule->FindMergeGroupByNode(*At(1, 1), nullptr, 0);
    // First the four neighbours of (1,1) in the order up, down, left, right, then (1,3), found
    // from (1,2). A depth-first search would put (1,3) straight after (1,2). The order matters to
    // callers, as notices follow it.
    const std::vector<MRG_NodeData*> expected{At(1, 1), At(1, 0), At(1, 2), At(0, 1), At(2, 1), At(1, 3)};
    EXPECT_EQ(group, expected);
    // A mark left behind would make the next search skip this piece.
    for (const MRG_NodeData* member : group) EXPECT_FALSE(member->IsVisitedByMerge);
}

TEST_F(MergeRuleTest, AMergeablePieceUnderTheDropLeadsTheGroupWhereverItLies) {
    ASSERT_TRUE(Build({{"flower1", "", "", "", "flower1"},
                       {"flower1", "", "", "", ""},
                       {"", "", "", "", ""},
                       {"", "", "", "", ""},
                       {"", "", "", "", ""}}));
    // (4,0) touches neither of the others; it is in the group just because it is passed as the
    // piece under the drop. The start piece and its neighbour follow it.
    const MRG_MergeManager::Group group = rule->FindMergeGroupByNode(*At(0, 1), At(4, 0), 0);
    EXPECT_EQ(group, (std::vector<MRG_NodeData*>{At(4, 0), At(0, 1), At(0, 0)}));
    EXPECT_EQ(rule->FindMergeGroupByNode(*At(0, 1), At(0, 1), 0).size(), 2U) << "the piece itself is not counted twice";
}

// The hints' loose search from a locked piece: with one movable piece of the kind it crosses one gap,
// with two it crosses gaps in a row; the gaps it crosses are members too.
TEST_F(MergeRuleTest, TheLooseSearchCrossesTwoGapsInARowOnlyWithTwoMovablePiecesOfTheKind) {
    ASSERT_TRUE(Build({{"flower1(2)", "", "", "flower1", ""},
                       {"bush1", "bush1", "bush1", "bush1", "bush1"},
                       {"", "", "", "", ""},
                       {"", "", "", "", ""},
                       {"", "", "", "", ""}}));
    // The last argument is the number of movable pieces the hint counts on; 0 asks for the strict
    // search that a real merge uses.
    auto members = [this](int hint) {
        std::vector<std::string> ids;
        for (const MRG_NodeData* node : rule->FindMergeGroupByNode(*At(0, 0), nullptr, hint)) {
            ids.push_back(node->Id() + "[" + std::to_string(node->Index.x) + "," + std::to_string(node->Index.y) + "]");
        }
        return ids;
    };
    // Of the direct neighbours, the one below comes before the one on the right, so bush1 on (0,1)
    // precedes the empty (1,0). Both count as gaps, as neither is a flower1.
    EXPECT_EQ(members(1), (std::vector<std::string>{"flower1[0,0]", "bush1[0,1]", "[1,0]"}));
    const std::vector<std::string> wide = members(2);
    // Reaching (3,0) takes two gaps in a row, (1,0) and (2,0). The other members are gaps and are
    // left unchecked.
    EXPECT_NE(std::find(wide.begin(), wide.end(), "flower1[3,0]"), wide.end());
    EXPECT_EQ(members(0), (std::vector<std::string>{"flower1[0,0]"}));
}

TEST_F(MergeRuleTest, HealingIsTheTruncatedMultiplierTimesTheResultingPieces) {
    engine::GameObject::create("Energy").addComponent<MRG_EnergyManager>();
    // 2.9 tells the possible orders apart: truncated first it gives 2 * 2 = 4, truncated after the
    // product 5, and rounded first 6.
    balance->values[MRG_MergeManager::MERGE_HEALING_MULTIPLIER] = 2.9F;
    ASSERT_TRUE(Build({{"", "", "", "", "bush1(5)"},
                       {"", "", "", "", ""},
                       {"flower1", "", "flower1", "flower1", ""},
                       {"", "", "", "", ""},
                       {"", "", "", "", "flower1"}}));
    Drop({4, 4}, {1, 2});
    // The lock of bush1 starts at 5 and the 4 energy take it to 1; with 5 or 6 energy no level
    // would be left.
    EXPECT_EQ(At(4, 0)->LockLevel(), 1) << "a merge of four gives b 1 and a 1: 2 * (1 + 1) = 4 energy";
}

}  // namespace
}  // namespace Merge
