/*
 * Tests board pieces through the same path the player uses: press, wait, move and release on a
 * piece's view. Build lays out a board from rows of cell texts, a gesture then starts a move, and
 * Settle lets it finish before the final cells and view positions are checked. Time comes from the
 * test kit's clock, so the limits for taps and double taps are checked to the millisecond. A
 * recorder keeps the piece pairs handed over for merging, which shows what a drop led to without
 * real merges changing the board.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/time.h"
#include "engine/media/sprite.h"
#include "engine/media/sprite_renderer.h"
#include "engine/ui/text.h"
#include "game/merge/base/MRG_CONSTANTS.h"
#include "game/merge/board/grid/tests/MergeBoardTestKit.h"
#include "game/merge/board/pieces/MRG_NodeData_Abyss.h"
#include "game/merge/board/pieces/MRG_NodeData_Coin.h"
#include "game/merge/board/pieces/MRG_NodeData_Empty.h"
#include "game/merge/board/pieces/MRG_NodeData_Normal.h"
#include "game/merge/board/pieces/MRG_PiecesFactory.h"
#include "game/merge/board/pieces/MRG_ScoreSink.h"
#include "game/merge/board/producers/MRG_EnergyMakerNodeData.h"
#include "game/merge/board/producers/MRG_EnergyOrbNodeData.h"
#include "game/merge/board/producers/MRG_FlyingNodeData.h"
#include "game/merge/board/producers/MRG_NodeData_Collectable.h"
#include "game/merge/board/producers/MRG_NodeData_Crate.h"
#include "game/merge/board/producers/MRG_NodeData_Pile.h"

namespace Merge {
namespace {

using engine::Vector2;
using engine::Vector2Int;
using testing_support::KitMergeRecorder;
using testing_support::MergeBoardTest;
using Kind = MRG_ObjectTypeEnum;
using Rows = std::vector<std::vector<std::string>>;

// Being a component as well as a sink lets it sit on a game object, where the coin's manager
// lookup finds it.
class KitScore : public engine::Component, public MRG_ScoreSink {
public:
    std::vector<int> added;
    void AddScore(int amount, engine::GameObject*) override { added.push_back(amount); }
};

// Adds to the board kit a recorder of merge requests and the gestures the tests share.
class PiecesTest : public MergeBoardTest {
protected:
    PiecesTest() { rule = engine::GameObject::create("Rule").addComponent<KitMergeRecorder>(); }

    // A 5 x 5 board full of a filler, with the given cells set.
    static Rows Full(std::initializer_list<std::pair<Vector2Int, std::string>> cells,
                     const std::string& filler = "coin3") {
        // Rows are indexed by y first, then x. With the coin filler the only empty cells are those
        // listed as "", so a test can fix which cell is the nearest empty one; with "" as the
        // filler the rest of the board is empty.
        Rows rows(SIZE, std::vector<std::string>(SIZE, filler));
        for (const auto& [cell, name] : cells) rows[cell.y][cell.x] = name;
        return rows;
    }
    // The player drags the piece's view by offset over `milliseconds` and lets go.
    void Gesture(MRG_NodeData& piece, Vector2 offset, int64_t milliseconds) {
        MRG_ClickableNode& view = *piece.ClickableNode();
        // Read before the press, so the offset counts from where the view rested.
        const Vector2 start = view.Rect()->anchoredPosition();
        Press(view);
        // The time passes before the pointer moves, because how far a drag follows the pointer
        // depends on the time since the press.
        Advance(milliseconds);
        MoveTo(view, start + offset);
        Release(view);
    }
    void DragOnto(MRG_NodeData& piece, Vector2Int cell) {
        const Vector2 offset = CellPosition(cell.x, cell.y) - piece.ClickableNode()->Rect()->anchoredPosition();
        // 500 ms is past the 200 ms tap time and the 200 ms recovery after it, so the view follows
        // the pointer fully and reaches the cell.
        Gesture(piece, offset, 500);
    }
    static Vector2 ViewPosition(const MRG_NodeData* node) { return node->ClickableNode()->Rect()->anchoredPosition(); }

    KitMergeRecorder* rule = nullptr;
};

TEST_F(PiecesTest, TheFactoryMakesTheKindThatTheTypeTextNames) {
    // The rows vary the type text: mixed letter case, an unknown word in "m", numbers in "n" and
    // "o", and no text in "p".
    LoadSheets(R"({"values": [
["#id", "#name", "#description", "#type", "#hierarchy", "#hierarchyLvl", "#exceptionalMerge", "#softFailPrice"],
["a", "", "", "Normal", "h", "1", "", ""], ["b", "", "", "nOrMaL", "h", "1", "", ""], ["c", "", "", "Pile", "h", "1", "", ""],
["d", "", "", "EnergyMaker", "h", "1", "", ""], ["e", "", "", "energyorb", "h", "1", "", ""],
["f", "", "", "Flying", "h", "1", "", ""], ["g", "", "", "CRATE", "h", "1", "", ""], ["i", "", "", "Coin", "h", "1", "", ""],
["j", "", "", "Collectable", "h", "1", "", ""], ["k", "", "", "Abyss", "h", "1", "", ""],
["l", "", "", "Empty", "h", "1", "", ""], ["m", "", "", "Gizmo", "h", "1", "", ""], ["n", "", "", "8", "h", "1", "", ""],
["o", "", "", "12", "h", "1", "", ""], ["p", "", "", "", "h", "1", "", ""]
]})");
    struct Case {
        const char* id;
        Kind kind;
        bool (*isClass)(const MRG_NodeData&);
    };
    // The null pointer argument only carries the class to test for. The plus sign turns the
    // lambda, which captures nothing, into the plain function pointer that Case holds.
    const auto is = []<class T>(T*) {
        return +[](const MRG_NodeData& node) { return dynamic_cast<const T*>(&node) != nullptr; };
    };
    // "n" holds the number 8, which is Normal. "o" keeps the unlisted value 12 as its kind
    // although its class is the Empty one, so kind and class are checked apart.
    const Case cases[] = {
        {"a", Kind::Normal, is((MRG_NodeData_Normal*)nullptr)},
        {"b", Kind::Normal, is((MRG_NodeData_Normal*)nullptr)},
        {"c", Kind::Pile, is((MRG_NodeData_Pile*)nullptr)},
        {"d", Kind::EnergyMaker, is((MRG_EnergyMakerNodeData*)nullptr)},
        {"e", Kind::EnergyOrb, is((MRG_EnergyOrbNodeData*)nullptr)},
        {"f", Kind::Flying, is((MRG_FlyingNodeData*)nullptr)},
        {"g", Kind::Crate, is((MRG_NodeData_Crate*)nullptr)},
        {"i", Kind::Coin, is((MRG_NodeData_Coin*)nullptr)},
        {"j", Kind::Collectable, is((MRG_NodeData_Collectable*)nullptr)},
        {"k", Kind::Abyss, is((MRG_NodeData_Abyss*)nullptr)},
        {"l", Kind::Empty, is((MRG_NodeData_Empty*)nullptr)},
        {"m", Kind::Empty, is((MRG_NodeData_Empty*)nullptr)},
        {"n", Kind::Normal, is((MRG_NodeData_Normal*)nullptr)},
        {"o", static_cast<Kind>(12), is((MRG_NodeData_Empty*)nullptr)},
        {"p", Kind::Empty, is((MRG_NodeData_Empty*)nullptr)},
        {"unknown", Kind::Empty, is((MRG_NodeData_Empty*)nullptr)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        MRG_NodeData base;
        // Gives the base node an index that is not the default, so the later check proves the new
        // piece took it over.
        base.Init({1, 2}, {});
        engine::LogCapture log;
        const std::shared_ptr<MRG_NodeData> piece = MRG_PiecesFactory::CreatePiece({c.id, 3, false}, base);
        ASSERT_NE(piece, nullptr);
        EXPECT_EQ(piece->objectType, c.kind);
        EXPECT_TRUE(c.isClass(*piece));
        EXPECT_EQ(piece->Index, (Vector2Int{1, 2}));
        EXPECT_EQ(piece->LockLevel(), 3);
        // "m" and "p" are Empty because of their type text and still keep their row; only
        // "unknown" has none.
        EXPECT_EQ(piece->MergePieceData() != nullptr, std::string(c.id) != "unknown");
    }
}

TEST_F(PiecesTest, AnUnknownTypeLogsTheTwoPartMessageAndARowlessNameLogsItsOwn) {
    engine::LogCapture log;
    EXPECT_EQ(MRG_PiecesFactory::GetObjectTypeEnum("Gizmo"), Kind::Empty);
    // The expected text runs both message parts together and ends with the line break that comes
    // before the reason, so it also checks their order.
    EXPECT_TRUE(
        log.contains("B\xEF\xBF\xBD\xEF\xBF\xBD"
                     "d podczas parsowania typu obiektu Merge: "
                     "Z\xEF\xBF\xBDy typ obiektu Merge w sheecie! Typ: Gizmo\n"));
    MRG_NodeData base;
    MRG_PiecesFactory::CreatePiece({"nothing", 0, false}, base);
    EXPECT_TRUE(log.contains("mergePieceData == null, objectData: nothing"));
}

TEST_F(PiecesTest, ATapIsQuickAndShortAndEverythingElseIsADrop) {
    struct Case {
        const char* name;
        int64_t milliseconds;
        float moved;  // in pieces
        bool tap;
    };
    // Both limits are strict: 199 ms is still a tap and 200 ms is not, 0.49 of a piece is still a
    // tap and 0.5 is not.
    const Case cases[] = {
        {"150 ms, 0.49 of a piece", 150, 0.49F, true},
        {"150 ms, half a piece", 150, 0.5F, false},
        {"199 ms, still", 199, 0, true},
        {"200 ms, still", 200, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each case, so no case starts from the result of the one before.
        ASSERT_TRUE(Build(Full({{{0, 0}, "flower1"}}, "")));
        rule->merges.clear();
        MRG_NodeData* piece = At(0, 0);
        Gesture(*piece, {c.moved, 0}, c.milliseconds);
        Settle();
        EXPECT_EQ(ViewPosition(piece), CellPosition(0, 0)) << "back on its cell either way";
        if (c.tap) {
            EXPECT_TRUE(rule->merges.empty());
        } else {
            // A drop, unlike a tap, asks for a merge on landing. The piece returned to its own
            // cell, so it is named as both halves of the pair.
            ASSERT_EQ(rule->merges.size(), 1U) << "dropped on its own cell: it merges there";
            EXPECT_EQ(rule->merges[0].first, piece);
            EXPECT_EQ(rule->merges[0].second, piece);
        }
    }
}

TEST_F(PiecesTest, ADragFollowsThePointerOnlyAfterTheTapTime) {
    ASSERT_TRUE(Build(Full({{{0, 0}, "flower1"}}, "")));
    MRG_NodeData* piece = At(0, 0);
    Press(*piece->ClickableNode());
    // Times count from the press. The share is (time - 200) / 200 held between 0 and 1, so 300 ms
    // gives 0.5 and 399 ms gives 0.995.
    const std::pair<int64_t, float> cases[] = {{0, 0.0F},     {199, 0.0F}, {200, 0.0F}, {300, 0.5F},
                                               {399, 0.995F}, {400, 1.0F}, {900, 1.0F}};
    int64_t elapsed = 0;
    for (const auto& [at, share] : cases) {
        // The table holds total times, while the clock is moved on by the difference from the last
        // one.
        Advance(at - elapsed);
        elapsed = at;
        EXPECT_FLOAT_EQ(piece->AfterTapRecoveryTimePercentage(), share) << at << " ms";
        EXPECT_EQ(piece->IsDuringTap(), at < 200) << at << " ms";
    }
}

TEST_F(PiecesTest, TwoButtonUpsStrictlyUnder400MillisecondsAreADoubleTap) {
    ASSERT_TRUE(Build(Full({{{0, 0}, "flower1"}}, "")));
    MRG_ClickableNode& view = *ViewAt(0, 0);
    int doubles = 0;
    engine::Subscription heard = view.DoubleClick.subscribe([&doubles] { ++doubles; });
    const auto click = [&](int64_t after) {
        Advance(after);
        Press(view);
        Release(view);
    };
    // The releases fall at 0, 399, 1399, 1799, 1800 and 1900 ms. 0 and 399 make a pair; 1399 and
    // 1799 are exactly 400 ms apart and do not.
    click(0);
    click(399);
    EXPECT_EQ(doubles, 1);
    click(1000);
    click(400);
    EXPECT_EQ(doubles, 1) << "400 ms apart is no double tap";
    // If the late click at 1799 had begun a pair of its own, this one a millisecond later would
    // complete it. It begins a new pair instead, which the click at 1900 completes.
    click(1);
    EXPECT_EQ(doubles, 1) << "the pair started 401 ms ago: this one starts a new pair";
    click(100);
    EXPECT_EQ(doubles, 2);
}

TEST_F(PiecesTest, ATutorialManagedViewRaisesTheTutorialFormsOfItsEvents) {
    ASSERT_TRUE(Build(Full({{{0, 0}, "flower1"}}, "")));
    MRG_ClickableNode& view = *ViewAt(0, 0);
    view.IsActionManagedByTutorial = true;
    std::vector<std::string> heard;
    engine::Subscription a = view.TutorialPointerDown.subscribe([&heard] { heard.push_back("down"); });
    engine::Subscription b = view.TutorialPointerUp.subscribe([&heard] { heard.push_back("up"); });
    engine::Subscription c = view.TutorialDoubleClick.subscribe([&heard] { heard.push_back("double"); });
    // Listens to the plain event to show that it stays silent while the tutorial manages the view.
    engine::Subscription d = view.PointerDown.subscribe([&heard] { heard.push_back("plain"); });
    for (int i = 0; i < 2; ++i) {
        Press(view);
        Release(view);
    }
    // The double click comes after the second "up", so a listener has heard the whole second click
    // by then.
    EXPECT_EQ(heard, (std::vector<std::string>{"down", "up", "down", "up", "double"}));
    view.isActive = false;
    Press(view);
    Release(view);
    EXPECT_EQ(heard.size(), 5U) << "an inactive view ignores the pointer";
}

TEST_F(PiecesTest, LockedRockedAndStaticPiecesIgnoreTheDrag) {
    // One piece for each thing that stops a move: a lock of 1, a rock and a static hole.
    ASSERT_TRUE(Build(Full({{{0, 0}, "flower1(1)"}, {{1, 0}, "flower1(Rock)"}, {{2, 0}, "hole"}}, "")));
    for (int x = 0; x < 3; ++x) {
        MRG_NodeData* piece = At(x, 0);
        EXPECT_FALSE(piece->IsMovable());
        Gesture(*piece, {0, -2}, 500);
        Settle();
        EXPECT_EQ(At(x, 0), piece);
    }
    EXPECT_TRUE(rule->merges.empty());
    // 25 cells less the three pieces, so the hole does not count as an empty cell.
    EXPECT_EQ(board->GetEmptyNodesAmount(), 22);
}

TEST_F(PiecesTest, ADropOnALockedPieceGoesToTheEmptyCellNearestIt) {
    // The old cell (0, 4) is far from the lock at (2, 0); (3, 0) is next to it.
    ASSERT_TRUE(Build(Full({{{0, 4}, "flower1"}, {{2, 0}, "bush1(2)"}, {{3, 0}, ""}})));
    MRG_NodeData* piece = At(0, 4);
    DragOnto(*piece, {2, 0});
    // Checked before Settle, while the piece is still on its way to the new cell.
    EXPECT_TRUE(At(0, 4)->IsEmpty()) << "its old cell empties at once";
    Settle();
    EXPECT_EQ(At(3, 0), piece);
    EXPECT_EQ(ViewPosition(piece), CellPosition(3, 0));
    EXPECT_EQ(At(2, 0)->Id(), "bush1");
    ASSERT_EQ(rule->merges.size(), 1U);
    // The piece is paired with itself, not with the locked piece it was dropped on.
    EXPECT_EQ(rule->merges[0], std::make_pair(piece, piece));

    // With its own cell as near as any other, it goes back there.
    ASSERT_TRUE(Build(Full({{{0, 0}, "flower1"}, {{1, 0}, "bush1(2)"}})));
    piece = At(0, 0);
    DragOnto(*piece, {1, 0});
    Settle();
    EXPECT_EQ(At(0, 0), piece);
    EXPECT_EQ(ViewPosition(piece), CellPosition(0, 0));
}

TEST_F(PiecesTest, ADropOnAPiecePushesItToTheNearestEmptyCellOrSwapsThem) {
    // Coins fill the rest of the board, so the cell the dropped piece leaves is the only place the
    // pushed one can go.
    ASSERT_TRUE(Build(Full({{{0, 0}, "flower1"}, {{1, 0}, "bush1"}})));
    MRG_NodeData* dropped = At(0, 0);
    MRG_NodeData* pushed = At(1, 0);
    DragOnto(*dropped, {1, 0});
    EXPECT_FALSE(pushed->ClickableNode()->isActive) << "inactive while it travels";
    Settle();
    EXPECT_TRUE(pushed->ClickableNode()->isActive);
    EXPECT_EQ(At(1, 0), dropped);
    EXPECT_EQ(At(0, 0), pushed) << "the old cell was the nearest empty one: they trade places";
    EXPECT_EQ(ViewPosition(pushed), CellPosition(0, 0));
    EXPECT_EQ(ViewPosition(dropped), CellPosition(1, 0));
    ASSERT_EQ(rule->merges.size(), 2U);
    // The two moves may end in either order, so the pairs are searched for instead of compared by
    // position.
    EXPECT_NE(std::find(rule->merges.begin(), rule->merges.end(), std::make_pair(dropped, pushed)), rule->merges.end())
        << "the dropped piece merges with the piece that was under it";
    EXPECT_NE(std::find(rule->merges.begin(), rule->merges.end(), std::make_pair(pushed, pushed)), rule->merges.end());

    // Now two cells are open to the pushed piece: (2, 0) right beside it, and (4, 4), which the
    // dropped piece has just left. The nearer one wins, so there is no swap.
    ASSERT_TRUE(Build(Full({{{4, 4}, "flower1"}, {{1, 0}, "bush1"}, {{2, 0}, ""}})));
    dropped = At(4, 4);
    pushed = At(1, 0);
    DragOnto(*dropped, {1, 0});
    Settle();
    EXPECT_EQ(At(1, 0), dropped);
    EXPECT_EQ(At(2, 0), pushed);
    EXPECT_TRUE(At(4, 4)->IsEmpty());
}

TEST_F(PiecesTest, ADropOnAnEmptyCellMovesThePieceThere) {
    ASSERT_TRUE(Build(Full({{{0, 0}, "flower1"}}, "")));
    MRG_NodeData* piece = At(0, 0);
    // Taken before the drop, because afterwards the board holds the moved piece in this cell and
    // the old empty node can no longer be looked up there.
    MRG_NodeData* emptyCell = At(3, 2);
    std::vector<MRG_NodeData*> ended;
    engine::Subscription heard =
        events->ItemEndMoveOnBoard.subscribe([&ended](MRG_NodeData* node) { ended.push_back(node); });
    DragOnto(*piece, {3, 2});
    EXPECT_EQ(At(3, 2), piece) << "stored on its new cell at once";
    Settle();
    EXPECT_EQ(piece->Index, (Vector2Int{3, 2}));
    EXPECT_EQ(piece->ClickableNode()->Index(), (Vector2Int{3, 2}));
    // The view's name ends in the cell, so it has to change along with the index.
    EXPECT_EQ(piece->ClickableNode()->gameObject().name(), "flower1[3,2]");
    EXPECT_TRUE(At(0, 0)->IsEmpty());
    ASSERT_EQ(rule->merges.size(), 1U);
    EXPECT_EQ(rule->merges[0], std::make_pair(piece, emptyCell)) << "the empty node under the drop, kept alive";
    // One entry means that the end of the move was announced once, and for the moved piece, not
    // for the empty node.
    EXPECT_EQ(ended, std::vector<MRG_NodeData*>{piece});
}

TEST_F(PiecesTest, ADropBesideTheBoardSendsThePieceBackToItsCell) {
    ASSERT_TRUE(Build(Full({{{4, 0}, "flower1"}}, "")));
    MRG_NodeData* piece = At(4, 0);
    // The piece starts in the last column, so three units to the right leaves the board.
    Gesture(*piece, {3, 1}, 500);
    Settle();
    EXPECT_EQ(At(4, 0), piece);
    EXPECT_EQ(ViewPosition(piece), CellPosition(4, 0));
    // 25 cells less this one piece: its old cell was not left empty and no second cell was taken.
    EXPECT_EQ(board->GetEmptyNodesAmount(), 24);
    ASSERT_EQ(rule->merges.size(), 1U);
    EXPECT_EQ(rule->merges[0], std::make_pair(piece, piece));
}

TEST_F(PiecesTest, ACoinTapCollectsItsCoinsThenEmptiesItsCell) {
    // The same coin twice, once free and once with a lock of 1, so the lock alone explains the
    // different results.
    ASSERT_TRUE(Build(Full({{{0, 0}, "coin2"}, {{1, 0}, "coin2(1)"}}, "")));
    auto* score = engine::GameObject::create("Score").addComponent<KitScore>();
    std::vector<std::string> heard;
    engine::Subscription a =
        events->CollectCoin.subscribe([&heard](uint32_t amount) { heard.push_back("coin " + std::to_string(amount)); });
    engine::Subscription b =
        events->CollectPiece.subscribe([&heard](MRG_NodeData* node) { heard.push_back("piece " + node->Id()); });
    MRG_NodeData* coin = At(0, 0);
    Gesture(*coin, {0, 0}, 50);
    // The amount is announced before the piece, and the piece's id can still be read in the second
    // handler.
    EXPECT_EQ(heard, (std::vector<std::string>{"coin 5", "piece coin2"}));
    EXPECT_EQ(wallet->GetResourcesFromWallet(MRG_CONSTANTS::CURRENCY_KEY_COIN), 5U);
    EXPECT_EQ(score->added, std::vector<int>{5});
    EXPECT_EQ(At(0, 0), coin) << "the cell empties when the frame ends";
    // The reset waits for the end of the frame, so one frame has to pass before the cell is empty
    // and has no view.
    Frames();
    EXPECT_TRUE(At(0, 0)->IsEmpty());
    EXPECT_EQ(At(0, 0)->ClickableNode(), nullptr);

    Gesture(*At(1, 0), {0, 0}, 50);
    Frames();
    EXPECT_EQ(heard.size(), 2U) << "a locked coin is not collected";
    EXPECT_EQ(At(1, 0)->Id(), "coin2");
}

TEST_F(PiecesTest, APieceBesideTheBoardIsTappedOntoTheNearestEmptyCell) {
    // A single empty cell, so there is no doubt where the tapped piece must go.
    ASSERT_TRUE(Build(Full({{{4, 4}, ""}})));
    const std::shared_ptr<MRG_NodeData> outside =
        MRG_NodeData::SetItemOutsideBoard({100, 100, 0}, "flower1", MRG_ObjectLocationEnum::OUTSIDE);
    ASSERT_NE(outside, nullptr);
    EXPECT_TRUE(outside->IsOutOfBoard);
    // A piece beside the board has no cell, so it carries the board's marker index until it lands.
    EXPECT_EQ(outside->Index, MRG_BoardManager::OutOfBoardIndex);
    EXPECT_FALSE(outside->isMergable);
    MRG_ClickableNode* view = outside->ClickableNode();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->gameObject().parent(), &board->outsideBoardParent->gameObject());
    // The view is drawn in order 4 beside the board and goes back to 1 once it is on a cell.
    EXPECT_EQ(view->DefaultOrderInLayer, 4);
    view->PutItemInBubble();
    EXPECT_EQ(board->ItemsInBubble(), std::vector<MRG_NodeData*>{outside.get()});
    Gesture(*outside, {0, 0}, 50);
    // A static piece ignores the pointer, so the player cannot pick it up before it lands.
    EXPECT_TRUE(outside->isStatic) << "static on its way";
    Settle();
    // Landing undoes the whole outside state: the flags, the bubble, the view's parent, its
    // drawing order and its name.
    EXPECT_EQ(At(4, 4), outside.get());
    EXPECT_FALSE(outside->IsOutOfBoard);
    EXPECT_FALSE(outside->isStatic);
    EXPECT_TRUE(outside->isMergable);
    EXPECT_TRUE(board->ItemsInBubble().empty());
    EXPECT_FALSE(view->bubbleSprite->gameObject().activeSelf());
    EXPECT_EQ(view->gameObject().parent(), &board->boardParent->gameObject());
    EXPECT_EQ(view->DefaultOrderInLayer, 1);
    EXPECT_EQ(view->gameObject().name(), "flower1[4,4]");

    engine::LogCapture log;
    EXPECT_EQ(MRG_NodeData::SetItemOutsideBoard({0, 0, 0}, "nothing", MRG_ObjectLocationEnum::OUTSIDE), nullptr);
    EXPECT_TRUE(log.contains("\"nothing\"")) << "a name without a Pieces row is skipped with a warning";
}

TEST_F(PiecesTest, OnlyEqualPiecesOfAMergeableKindMatch) {
    ASSERT_TRUE(Build(Full({{{0, 0}, "flower1"},
                            {{1, 0}, "flower1(2)"},
                            {{2, 0}, "flower2"},
                            {{3, 0}, "bush1"},
                            {{0, 1}, "seedbag"},
                            {{1, 1}, "seedbag"}},
                           "")));
    // Only the hierarchy and level have to match; the lock of 2 on the other piece is not looked
    // at here.
    EXPECT_TRUE(At(0, 0)->IsMergableWith(*At(1, 0))) << "a lock does not keep a piece out";
    EXPECT_FALSE(At(0, 0)->IsMergableWith(*At(0, 0)));
    EXPECT_FALSE(At(0, 0)->IsMergableWith(*At(2, 0))) << "another level";
    EXPECT_FALSE(At(0, 0)->IsMergableWith(*At(3, 0))) << "another hierarchy";
    EXPECT_FALSE(At(0, 1)->IsMergableWith(*At(1, 1))) << "piles never merge";
    EXPECT_FALSE(At(0, 0)->IsMergableWith(*At(4, 4))) << "an empty cell";
    // The corner has nothing above or to the left, and those neighbours are left out of the list
    // instead of being added as null.
    const std::vector<MRG_NodeData*> withEmpty = At(0, 0)->GetAllNeighbours(true);
    EXPECT_EQ(withEmpty, (std::vector<MRG_NodeData*>{At(0, 1), At(1, 0)})) << "DOWN then RIGHT at the corner";
    // The cell's two neighbours, (4, 3) and (3, 4), exist but are empty, so without empty ones the
    // list has no entries.
    EXPECT_EQ(At(4, 4)->GetAllNeighbours(false).size(), 0U);
    EXPECT_EQ(At(2, 0)->GetNeighbour(MRG_Neighbour::UP), nullptr);
    EXPECT_EQ(At(2, 0)->GetNeighbour(MRG_Neighbour::LEFT), At(1, 0));
}

TEST_F(PiecesTest, AbsorbedEnergyLowersTheLockAndUnlocksOnceAtZero) {
    ASSERT_TRUE(Build(Full({{{0, 0}, "bush1(2)"}}, "")));
    MRG_NodeData* piece = At(0, 0);
    int unlocks = 0;
    engine::Subscription heard = events->UnlockPiece.subscribe([&unlocks](MRG_NodeData*) { ++unlocks; });
    // One more than the lock needs: 2 - 3 gives -1, which is kept as it is. A piece counts as
    // locked only above 0, so it is free, and the unlock is still announced just once.
    piece->AbsorbEnergy(3);
    EXPECT_EQ(piece->LockLevel(), -1);
    EXPECT_FALSE(piece->IsLocked());
    EXPECT_FALSE(piece->ClickableNode()->LockedObjectSprite()->gameObject().activeSelf());
    EXPECT_EQ(piece->ClickableNode()->lockedObjectText->text(), "-1");
    EXPECT_EQ(unlocks, 1);
}

TEST_F(PiecesTest, TheLockImageShowsAboveZeroAndTheTextAlways) {
    ASSERT_TRUE(Build(Full({{{0, 0}, "bush1"}}, "")));
    MRG_ClickableNode& view = *ViewAt(0, 0);
    // Sets the image directly on the view of an unlocked piece, so only the number passed in
    // decides what shows.
    view.SetLockedLevelImage(2);
    EXPECT_TRUE(view.LockedObjectSprite()->gameObject().activeSelf());
    view.SetLockedLevelImage(0);
    EXPECT_FALSE(view.LockedObjectSprite()->gameObject().activeSelf());
    EXPECT_EQ(view.lockedObjectText->text(), "0");
}

// The number is what tells a lock's price; a rock wears its own picture instead of the padlock and no
// number, so the two never look alike.
TEST_F(PiecesTest, ALockShowsItsNumberAndARockItsPictureWithoutANumber) {
    // The sprites have no texture because the test compares only which sprite object a view holds.
    const auto padlock = std::make_shared<engine::Sprite>(nullptr, engine::Rect{0, 0, 1, 1}, Vector2{0.5F, 0.5F}, 1.0F);
    const auto rock = std::make_shared<engine::Sprite>(nullptr, engine::Rect{0, 0, 1, 1}, Vector2{0.5F, 0.5F}, 1.0F);
    // Named, as the copies of the template take their pictures by name.
    engine::Sprites::add("kit/padlock", padlock);
    engine::Sprites::add("kit/rock", rock);
    look->pieceTemplate->rockSprite = "kit/rock";
    look->pieceTemplate->LockedObjectSprite()->setSprite(padlock);
    ASSERT_TRUE(Build(Full({{{0, 0}, "flower1(2)"}, {{1, 0}, "flower1(Rock)"}, {{2, 0}, "flower1"}}, "")));
    struct Case {
        Vector2Int cell;
        bool lockShown;
        bool numberShown;
        const engine::Sprite* picture;
    };
    // The free piece still holds the padlock picture; its overlay is switched off, not emptied.
    const Case cases[] = {
        {{0, 0}, true, true, padlock.get()},
        {{1, 0}, true, false, rock.get()},
        {{2, 0}, false, false, padlock.get()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.cell.x));
        MRG_ClickableNode& view = *ViewAt(c.cell.x, c.cell.y);
        EXPECT_EQ(view.LockedObjectSprite()->gameObject().activeSelf(), c.lockShown);
        EXPECT_EQ(view.lockedObjectText->gameObject().activeSelf(), c.numberShown);
        EXPECT_EQ(view.LockedObjectSprite()->sprite().get(), c.picture);
    }
    EXPECT_EQ(ViewAt(0, 0)->lockedObjectText->text(), "2");

    // Paying the lock down hides the number with the padlock.
    At(0, 0)->AbsorbEnergy(1);
    EXPECT_TRUE(ViewAt(0, 0)->lockedObjectText->gameObject().activeSelf());
    EXPECT_EQ(ViewAt(0, 0)->lockedObjectText->text(), "1");
    At(0, 0)->AbsorbEnergy(1);
    EXPECT_FALSE(ViewAt(0, 0)->lockedObjectText->gameObject().activeSelf());
    EXPECT_FALSE(ViewAt(0, 0)->LockedObjectSprite()->gameObject().activeSelf());
}

TEST_F(PiecesTest, ABoardMoveAddsItsAccelerationOncePerFrame) {
    ASSERT_TRUE(Build(Full({{{0, 0}, "bush1"}}, "")));
    Frames();
    MRG_ClickableNode& view = *ViewAt(0, 0);
    const Vector2 start = view.Rect()->anchoredPosition();
    bool arrived = false;
    view.MovePieceOnBoard(
        start + Vector2{10, 0}, [&arrived] { arrived = true; }, 0.3F, 0.1F);
    // The first step is made within the call itself, at the starting speed of 0.3 and before any
    // acceleration is added.
    EXPECT_NEAR(view.Rect()->anchoredPosition().x - start.x, 0.3 * FRAME, 1e-5);
    Frames();
    // The next frame moves at 0.3 + 0.1 = 0.4, which makes 0.7 frame lengths in total.
    EXPECT_NEAR(view.Rect()->anchoredPosition().x - start.x, (0.3 + 0.4) * FRAME, 1e-5);
    EXPECT_FALSE(arrived);
    // A new move replaces the one in flight. At speed 100 a single step would carry the view far
    // beyond the start, so ending exactly there shows that the step is cut off at the target.
    view.MovePieceOnBoard(
        start, [&arrived] { arrived = true; }, 100, 0);
    Frames();
    EXPECT_TRUE(arrived) << "never past the target";
    EXPECT_EQ(view.Rect()->anchoredPosition(), start);
}

TEST_F(PiecesTest, ABoardMoveWithoutSpeedOrAccelerationLandsAtOnce) {
    ASSERT_TRUE(Build(Full({{{0, 0}, "bush1"}}, "")));
    Frames();
    MRG_ClickableNode& view = *ViewAt(0, 0);
    // The view's own speed and acceleration are zeroed as well as the arguments, so nothing is
    // left that could bring the view to its target over time. Landing at once keeps the callback
    // from waiting forever.
    view.boardVelocity = 0;
    view.acceleration = 0;
    const Vector2 target = view.Rect()->anchoredPosition() + Vector2{10, 0};
    bool arrived = false;
    view.MovePieceOnBoard(target, [&arrived] { arrived = true; }, 0, 0);
    EXPECT_TRUE(arrived);
    EXPECT_EQ(view.Rect()->anchoredPosition(), target);
}

TEST_F(PiecesTest, AScreenMoveWaitsWhileThePlayerHoldsTheView) {
    ASSERT_TRUE(Build(Full({{{0, 0}, "bush1"}}, "")));
    Frames();
    MRG_ClickableNode& view = *ViewAt(0, 0);
    const engine::Vector3 start = view.transform().position();
    view.IsMovingByMouse = true;
    bool arrived = false;
    view.MovePieceOnScreen(
        {start.x + 1, start.y}, [&arrived] { arrived = true; }, 2);
    // Three frames pass without motion while the view is held, and the same three are enough to
    // arrive once it is let go, so the hold alone stops the move.
    Frames(3);
    EXPECT_EQ(view.transform().position(), start);
    view.IsMovingByMouse = false;
    Frames(3);
    EXPECT_TRUE(arrived);
    EXPECT_FLOAT_EQ(view.transform().position().x, start.x + 1);
    // The target gives only x and y, so z has to come from the view.
    EXPECT_FLOAT_EQ(view.transform().position().z, start.z) << "the view keeps its depth";
}

}  // namespace
}  // namespace Merge
