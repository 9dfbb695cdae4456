/*
 * Plays producers from the tap to the placed piece, on a board where a frame lasts 0.25 s. A
 * single-tap producer places its piece within the tap, while a double-tap one waits its duration
 * and can be stopped by being picked up. The recorded events show the order: ProducePiece first,
 * then HarvestFromPiece for timed producers and OpenCrate for crates. A spent producer loses its
 * view at once but holds its cell until the frame ends, so tests run a frame before checking that
 * cell.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/merge/board/producers/MRG_EnergyMakerNodeData.h"
#include "game/merge/board/producers/MRG_ProductablePieceNodeData.h"
#include "game/merge/board/producers/tests/ProducersTestSupport.h"

namespace Merge {
namespace {

using testing_support::LayoutRows;
using testing_support::ProducersBoard;

// Subscriptions that record each raised event's name and node.
struct EventTrace {
    explicit EventTrace(MRG_EventManager& events) {
        Record(events.ProducePiece, "ProducePiece");
        Record(events.HarvestFromPiece, "HarvestFromPiece");
        Record(events.OpenCrate, "OpenCrate");
        Record(events.ResetNode, "ResetNode");
    }
    // The callback keeps a copy of the name but points back to this trace, so a trace must not be
    // copied or moved once it records.
    void Record(engine::Event<MRG_NodeData*>& event, std::string name) {
        subscriptions.push_back(event.subscribe([this, name](MRG_NodeData* node) {
            names.push_back(name);
            nodes.push_back(node);
        }));
    }
    size_t Count(const std::string& name) const { return static_cast<size_t>(std::count(names.begin(), names.end(), name)); }

    std::vector<std::string> names;
    std::vector<MRG_NodeData*> nodes;
    // Declared last and so destroyed first, before the two lists that the callbacks write to.
    std::vector<engine::Subscription> subscriptions;
};

class ProducersTest : public ProducersBoard {
protected:
    // Coordinates are column, then row, and the cell must hold a producer, since the result is a
    // reference.
    MRG_ProductablePieceNodeData& Producer(int x, int y) {
        auto* producer = dynamic_cast<MRG_ProductablePieceNodeData*>(At(x, y));
        EXPECT_NE(producer, nullptr) << "no producer at " << x << "," << y;
        return *producer;
    }
    std::vector<std::string> BoardIds() const {
        std::vector<std::string> ids;
        for (int y = 0; y < 5; ++y) {
            for (int x = 0; x < 5; ++x) ids.push_back(IdAt(x, y));
        }
        return ids;
    }
};

// The cells left of and above the pile are taken. Those to its right and below are equally near
// and free, and the one in the upper row, (2, 1), wins.
TEST_F(ProducersTest, ATapPutsTheDrawnPieceOnTheEmptyCellNearestTheProducer) {
    Build({{"a", "a", "a"}, {"a", "pile"}});
    EventTrace trace(*events);
    MRG_ProductablePieceNodeData& pile = Producer(1, 1);
    ASSERT_TRUE(pile.IsSingleTap());
    Tap(pile);
    const std::string made = IdAt(2, 1);
    EXPECT_TRUE(made == "a" || made == "b") << made;
    EXPECT_EQ(trace.names, (std::vector<std::string>{"ProducePiece"}));
    EXPECT_EQ(trace.nodes[0], At(2, 1));
    EXPECT_EQ(pile.Lives(), -1) << "endless";
    Frames();
    EXPECT_EQ(IdAt(1, 1), "pile");
}

// The single life is spent inside the tap, yet the piece is placed first. No HarvestFromPiece is
// raised, because that belongs to double-tap producers.
TEST_F(ProducersTest, AProducerWithOneLifeProducesOnceThenLeavesItsCellAtTheEndOfTheFrame) {
    Build({{"once"}});
    EventTrace trace(*events);
    MRG_ProductablePieceNodeData& crate = Producer(0, 0);
    Tap(crate);
    EXPECT_EQ(IdAt(1, 0), "a") << "right of the producer: the nearest empty cell in the upper row first";
    EXPECT_EQ(crate.ClickableNode(), nullptr) << "the producer's view is destroyed";
    EXPECT_EQ(IdAt(0, 0), "once") << "its cell holds it until the frame ends";
    EXPECT_EQ(trace.names, (std::vector<std::string>{"ProducePiece", "OpenCrate"})) << "CountObjective ran once";
    Frames();
    EXPECT_TRUE(At(0, 0)->IsEmpty());
    EXPECT_EQ(trace.Count("ResetNode"), 1u);
    EXPECT_EQ(IdAt(1, 0), "a");
}

// The limit is checked from both sides: with 3 empty cells the piece waits in a bubble and all 3
// stay empty, with 4 it takes one and leaves 3.
TEST_F(ProducersTest, FewerThanFourEmptyCellsPutTheNewPieceBesideTheBoardInABubble) {
    struct Case {
        int emptyCells;
        bool onBoard;
    };
    for (const Case c : {Case{3, false}, Case{4, true}}) {
        SCOPED_TRACE(c.emptyCells);
        LayoutRows rows(5, std::vector<std::string>(5, "b"));
        rows[0][0] = "pile";
        // Empties the bottom row from its right end, far from the producer in the opposite corner.
        for (int i = 0; i < c.emptyCells; ++i) rows[4][4 - i] = "";
        Build(rows);
        Tap(Producer(0, 0));
        EXPECT_EQ(board->GetEmptyNodesAmount(), c.onBoard ? c.emptyCells - 1 : c.emptyCells);
        ASSERT_EQ(board->ItemsInBubble().size(), c.onBoard ? 0u : 1u);
        if (!c.onBoard) {
            const MRG_NodeData& waiting = *board->ItemsInBubble()[0];
            EXPECT_TRUE(waiting.IsOutOfBoard);
            EXPECT_EQ(waiting.Index, MRG_BoardManager::OutOfBoardIndex);
        }
    }
}

// Four reasons not to produce: no weight to draw by, a drawn id that no piece has, no lives, and
// no Productable row. The first two are reported, the others pass silently.
TEST_F(ProducersTest, ATapThatCannotProduceOnlySendsTheProducerBack) {
    struct Case {
        const char* producer;
        const char* logged;  // none: nothing to say
    };
    const Case cases[] = {
        {"zero", "every weight is 0"},
        {"ghost", "nosuch, which is not in the Pieces sheet"},
        {"dead", nullptr},
        {"norow", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.producer);
        Build({{c.producer}});
        // Cleared after Build, so only what the tap itself logs is compared.
        logs.clear();
        EventTrace trace(*events);
        Tap(*At(0, 0));
        Frames(8);
        EXPECT_EQ(IdAt(0, 0), c.producer);
        // The 25 cells less the producer's own: nothing was placed and the producer is still
        // there.
        EXPECT_EQ(board->GetEmptyNodesAmount(), 24);
        EXPECT_TRUE(board->ItemsInBubble().empty());
        EXPECT_EQ(trace.Count("ProducePiece"), 0u);
        if (c.logged) {
            EXPECT_TRUE(logs.contains(c.logged));
        }
    }
}

// Draws without producing, so no cell fills up and no event is raised. The sum of 4000 shows that
// no draw gave an empty or foreign id.
TEST_F(ProducersTest, APileOfAWeightThreeAndABareBDrawsAboutThreeAsForEachB) {
    Build({{"pile"}});
    MRG_ProductablePieceNodeData& pile = Producer(0, 0);
    int a = 0;
    int b = 0;
    for (int i = 0; i < 4000; ++i) {
        const std::string drawn = pile.RandomizeItem();
        a += drawn == "a";
        b += drawn == "b";
    }
    EXPECT_EQ(a + b, 4000);
    EXPECT_NEAR(static_cast<double>(a) / b, 3.0, 0.3);
}

TEST_F(ProducersTest, ADoubleTapProductionWaitsRealTimeAlsoWhileTheGameStandsStill) {
    Build({{"timer"}});
    EventTrace trace(*events);
    MRG_ProductablePieceNodeData& timer = Producer(0, 0);
    ASSERT_TRUE(timer.IsDoubleTap());
    Tap(timer);
    // 12 frames are 3 s, longer than the 2 s duration, so a production started by the single tap
    // would have shown by now.
    Frames(12);
    EXPECT_EQ(board->GetEmptyNodesAmount(), 24) << "a single tap only sends it back";
    engine::Time::setTimeScale(0);
    DoubleTap(timer);
    // 7 frames reach 1.75 s and the eighth completes the 2 s, although the time scale is 0.
    Frames(7);
    EXPECT_EQ(board->GetEmptyNodesAmount(), 24) << "1.75 s of the 2 s";
    Frames(1);
    EXPECT_EQ(IdAt(1, 0), "b");
    EXPECT_EQ(timer.Lives(), 2);
    EXPECT_EQ(trace.names, (std::vector<std::string>{"ProducePiece", "HarvestFromPiece"}));
}

// The piece is picked up after 0.5 s of the 2 s. The 12 frames that follow run well past the end
// of the wait, and neither a piece nor the loss of a life comes of it.
TEST_F(ProducersTest, PickingTheProducerUpStopsItsProduction) {
    Build({{"timer"}});
    MRG_ProductablePieceNodeData& timer = Producer(0, 0);
    DoubleTap(timer);
    Frames(2);
    timer.ClickableNode()->OnButtonDown();
    Frames(12);
    EXPECT_EQ(board->GetEmptyNodesAmount(), 24);
    EXPECT_EQ(timer.Lives(), 3);
}

// The sheet's 2-3 gives two or three waits from one double tap, and 9 frames, 2.25 s, outlast
// them. Spending the one life must not cancel the waits still open.
TEST_F(ProducersTest, ACrateMakesItsRangeOfPiecesEachRaisingHarvestThenOpenCrate) {
    Build({{"crate"}});
    EventTrace trace(*events);
    DoubleTap(Producer(0, 0));
    Frames(9);
    const std::vector<std::string> ids = BoardIds();
    const int made = static_cast<int>(std::count(ids.begin(), ids.end(), "a"));
    EXPECT_TRUE(made == 2 || made == 3) << made;
    EXPECT_EQ(trace.Count("ProducePiece"), static_cast<size_t>(made));
    EXPECT_GE(trace.Count("HarvestFromPiece"), 1u);
    // Stops the test before the indexes 1 and 2 are read from a list that is too short.
    ASSERT_GE(trace.names.size(), 3u);
    EXPECT_EQ(trace.names[1], "HarvestFromPiece");
    EXPECT_EQ(trace.names[2], "OpenCrate");
    EXPECT_TRUE(At(0, 0)->IsEmpty()) << "its one life is spent; every timed production still places its piece";
}

TEST_F(ProducersTest, AnEnergyMakersOrbStartsOnTheMakerAndFliesToItsCell) {
    Build({{"well"}});
    // A cast to a reference throws std::bad_cast when the well is no energy maker, so no null
    // check is needed.
    auto& well = dynamic_cast<MRG_EnergyMakerNodeData&>(Producer(0, 0));
    EXPECT_EQ(well.PieceDescription(), "makes orbs Lifes: 2");
    Tap(well);
    EXPECT_EQ(well.PieceDescription(), "makes orbs Lifes: 1");
    MRG_NodeData* orb = At(1, 0);
    ASSERT_NE(orb, nullptr);
    EXPECT_EQ(orb->objectType, MRG_ObjectTypeEnum::EnergyOrb);
    ASSERT_NE(orb->ClickableNode(), nullptr);
    EXPECT_TRUE(orb->ClickableNode()->IsMovingOnBoard());
    // The orb belongs to its cell from the start; only its view is still travelling.
    EXPECT_EQ(orb->Index, (engine::Vector2Int{1, 0}));
    Frames(40);
    EXPECT_FALSE(orb->ClickableNode()->IsMovingOnBoard());
    EXPECT_EQ(orb->ClickableNode()->Rect()->anchoredPosition(), board->GetPositionFromPoint({1, 0}));
}

}  // namespace
}  // namespace Merge
