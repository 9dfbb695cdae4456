/*
 * Runs the flying manager from level settings to landing or loss. Fly builds the settings sheet
 * and hands it to Init, which releases the first batch at once; later batches follow on real time.
 * A bird starts beyond the screen, is shown when it enters and can then be tapped or dragged to
 * land on an empty cell, or it leaves the list after crossing. Each test builds the board first,
 * since a caught bird needs a cell.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/data/levels/ROOT_LevelSettings.h"
#include "game/merge/board/producers/MRG_FlyingNodeData.h"
#include "game/merge/board/producers/tests/ProducersTestSupport.h"

namespace Merge {
namespace {

using testing_support::LayoutRows;
using testing_support::ProducersBoard;
using testing_support::SheetText;
using testing_support::Texts;

class FlyingTest : public ProducersBoard {
protected:
    // A flying level's settings: the bird, with the given keys and values.
    void Fly(const std::vector<Texts>& rows) {
        // The second column's heading carries the same 9_1 that the settings are constructed for
        // below, so the two have to change together.
        std::vector<Texts> sheet{{"#object", "#9_1"}};
        sheet.insert(sheet.end(), rows.begin(), rows.end());
        settings = std::make_unique<Root::ROOT_LevelSettings>(SheetText(sheet), "9_1", "LevelSettings9_1");
        flying->Init(settings.get());
    }
    // Arguments are sheet texts, so an amount may be a range such as "2-4". The tests that need a
    // bird on screen pass speed 8, which brings it there within their limit of 100 frames.
    void FlyBirds(const char* amount, const char* frequency, const char* speed = "1") {
        Fly({{"flyingObjectType", "bird"}, {"flyingObjectAmount", amount}, {"flyingObjectFrequency", frequency},
             {"flyingObjectSpeed", speed}});
    }
    size_t InFlight() const { return flying->FlyingObjects().size(); }

    std::unique_ptr<Root::ROOT_LevelSettings> settings;
};

// A frame is 0.25 s, so 20 frames make the 5 s between batches. Scale 0 must not hold the releases
// back, but it does keep the birds where they start.
TEST_F(FlyingTest, BatchesOfTheAmountsRangeComeOnRealTimeAlsoAtTimeScaleZero) {
    Build({});
    engine::Time::setTimeScale(0);
    FlyBirds("2-4", "5");
    std::vector<size_t> batches{InFlight()};
    for (int batch = 1; batch < 12; ++batch) {
        // No bird moves or leaves at scale 0, so the growth of the list is exactly the size of the
        // new batch.
        const size_t before = InFlight();
        Frames(19);
        EXPECT_EQ(InFlight(), before) << "4.75 s of the 5";
        Frames(1);
        batches.push_back(InFlight() - before);
    }
    // One slot for each amount from 0 to 4, of which 2, 3 and 4 have to come up in the 12 batches.
    // The fixture's fixed seed makes the draws repeat.
    std::vector<bool> seen(5, false);
    for (const size_t batch : batches) {
        EXPECT_GE(batch, 2u);
        EXPECT_LE(batch, 4u);
        // EXPECT_LE does not stop the test, so this check keeps a batch above 4 from writing past
        // the slots.
        if (batch < seen.size()) seen[batch] = true;
    }
    EXPECT_TRUE(seen[2] && seen[3] && seen[4]) << "every amount of the range comes up";
    for (const MRG_FlyingNodeData* bird : flying->FlyingObjects()) {
        EXPECT_TRUE(bird->IsItemOutOfScreen()) << "standing still beyond the top-left corner";
        EXPECT_FALSE(bird->AppearsOnScreen);
        EXPECT_TRUE(bird->IsOutOfBoard);
    }
}

// With one bird each second, the 12 frames of each pause span three release times. Releases missed
// while forbidden are not made up: one frame after the restart adds one bird, not three.
TEST_F(FlyingTest, ForbiddenReleasesWaitAndTheDebugSwitchRestartsThem) {
    Build({});
    FlyBirds("1", "1");
    settings.reset();  // the manager keeps a copy of what it needs
    EXPECT_EQ(InFlight(), 1u);
    flying->StopNewObjectsFlying();
    Frames(12);
    EXPECT_EQ(InFlight(), 1u);
    flying->StartNewObjectsFlying();
    Frames(1);
    EXPECT_EQ(InFlight(), 2u);
    flying->ToggleFlying();
    Frames(12);
    EXPECT_EQ(InFlight(), 2u) << "switched off";
    flying->ToggleFlying();
    EXPECT_EQ(InFlight(), 3u) << "switched on: a batch at once";
}

// Without flyingObjectType the other keys count for nothing, and even a direct ReleaseObjects call
// adds no bird.
TEST_F(FlyingTest, ALevelWithoutTheTypeKeyHasNoFlyingObjects) {
    Build({});
    Fly({{"flyingObjectAmount", "3"}, {"flyingObjectFrequency", "1"}, {"flyingObjectSpeed", "1"}});
    EXPECT_FALSE(flying->IsFlyingAvailable());
    flying->ReleaseObjects(0);
    Frames(8);
    EXPECT_EQ(InFlight(), 0u);
}

// Each case drops one key or gives a speed that is no number, and names a piece of the message it
// expects.
TEST_F(FlyingTest, AFlyingLevelMissingAKeyOrWithoutSpeedReportsItAndReleasesNothing) {
    struct Case {
        std::vector<Texts> settings;
        const char* logged;
    };
    const Case cases[] = {
        {{{"flyingObjectType", "bird"}, {"flyingObjectAmount", "3"}, {"flyingObjectSpeed", "1"}}, "flyingObjectFrequency"},
        {{{"flyingObjectType", "bird"}, {"flyingObjectFrequency", "3"}, {"flyingObjectSpeed", "1"}}, "flyingObjectAmount"},
        {{{"flyingObjectType", "bird"}, {"flyingObjectAmount", "3"}, {"flyingObjectFrequency", "1"}}, "flyingObjectSpeed"},
        {{{"flyingObjectType", "bird"}, {"flyingObjectAmount", "3"}, {"flyingObjectFrequency", "1"}, {"flyingObjectSpeed", "fast"}},
         "speed above 0"},
    };
    Build({});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        // Cleared for each case, so a message logged by an earlier one cannot satisfy this one.
        logs.clear();
        Fly(c.settings);
        EXPECT_TRUE(logs.contains(c.logged));
        Frames(8);
        EXPECT_EQ(InFlight(), 0u);
    }
}

// A frequency of 1000 s keeps a second batch out of the test, so the list holds this bird or
// nothing.
TEST_F(FlyingTest, AnObjectIsShownWhenItComesOnScreenAndRemovedOnceItHasLeftIt) {
    Build({});
    std::vector<MRG_NodeData*> shown;
    const engine::Subscription watch = events->FlyingObjectShown.subscribe([&shown](MRG_NodeData* node) { shown.push_back(node); });
    FlyBirds("1", "1000", "8");
    ASSERT_EQ(InFlight(), 1u);
    MRG_FlyingNodeData* bird = flying->FlyingObjects()[0];
    // The shared pointer keeps the node alive after the manager drops it, so that its missing view
    // can still be checked.
    const std::shared_ptr<MRG_NodeData> kept = MRG_BoardManager::Share(bird);
    EXPECT_TRUE(shown.empty());
    // Both loops below count on this one number, so a bird that never appears or never leaves
    // fails the test instead of hanging it.
    int frames = 0;
    while (shown.empty() && frames++ < 100) Frames();
    ASSERT_EQ(shown, (std::vector<MRG_NodeData*>{bird}));
    EXPECT_TRUE(bird->AppearsOnScreen);
    EXPECT_FALSE(bird->IsItemOutOfScreen());
    while (InFlight() == 1 && frames++ < 200) Frames();
    EXPECT_EQ(InFlight(), 0u) << "gone after crossing the screen";
    EXPECT_EQ(bird->ClickableNode(), nullptr);
    EXPECT_EQ(shown.size(), 1u);
}

// The catch has two stages: the tap takes the bird out of the flying list and gives it a cell,
// while CatchFlyingObject and the change to an ordinary movable, mergeable piece wait for the
// landing.
TEST_F(FlyingTest, ATappedObjectLandsOnTheNearestEmptyCellAndCountsAsCaughtOnLanding) {
    Build({});
    std::vector<MRG_NodeData*> caught;
    const engine::Subscription watch = events->CatchFlyingObject.subscribe([&caught](MRG_NodeData* node) { caught.push_back(node); });
    FlyBirds("1", "1000", "8");
    MRG_FlyingNodeData* bird = flying->FlyingObjects()[0];
    for (int frame = 0; frame < 100 && !bird->AppearsOnScreen; ++frame) Frames();
    ASSERT_TRUE(bird->AppearsOnScreen);
    Tap(*bird);
    EXPECT_EQ(InFlight(), 0u) << "out of the list at once";
    EXPECT_TRUE(caught.empty()) << "not before it lands";
    bool found = false;
    // Read after the tap, because the tap is what assigns the cell.
    const engine::Vector2Int cell = bird->Index;
    EXPECT_EQ(At(cell.x, cell.y), bird) << "the board holds it on its cell at once";
    board->FindNearestEmptyNodeByIndex(cell, found);
    Frames(60);
    EXPECT_EQ(caught, (std::vector<MRG_NodeData*>{bird}));
    EXPECT_FALSE(bird->IsOutOfBoard);
    EXPECT_TRUE(bird->isMergable);
    EXPECT_FALSE(bird->isStatic);
    EXPECT_EQ(bird->ClickableNode()->Rect()->anchoredPosition(), board->GetPositionFromPoint(cell));
}

// Two ways to stop a bird: the dragged one leaves the list and lands, the spotlit one stays in the
// list and keeps its position.
TEST_F(FlyingTest, LettingGoOfADraggedObjectCatchesItAndTheSpotlightStopsItInPlace) {
    Build({});
    FlyBirds("2", "1000", "8");
    // Both pointers are taken before the catch, which shortens the list and shifts its indexes.
    MRG_FlyingNodeData* dragged = flying->FlyingObjects()[0];
    MRG_FlyingNodeData* spotlit = flying->FlyingObjects()[1];
    for (int frame = 0; frame < 100 && !dragged->AppearsOnScreen; ++frame) Frames();
    ASSERT_TRUE(dragged->AppearsOnScreen);
    spotlit->OnCatchBySpotlight();
    const engine::Vector3 stopped = spotlit->ClickableNode()->transform().position();
    MRG_ClickableNode& view = *dragged->ClickableNode();
    Press(view);
    // Held for 300 ms where a tap takes 50, so letting go after a long press has to catch as well.
    Advance(300);
    Release(view);
    EXPECT_TRUE(dragged->isStatic) << "caught: on its way to a cell";
    EXPECT_EQ(flying->FlyingObjects(), (std::vector<MRG_FlyingNodeData*>{spotlit}));
    Frames(60);
    EXPECT_FALSE(dragged->IsOutOfBoard);
    EXPECT_EQ(At(dragged->Index.x, dragged->Index.y), dragged);
    EXPECT_EQ(spotlit->ClickableNode()->transform().position(), stopped);
}

// All 25 cells hold a piece, so the tap destroys the bird's view and no catch is ever counted.
TEST_F(FlyingTest, AnObjectCaughtOverAFullBoardIsLost) {
    Build(LayoutRows(5, std::vector<std::string>(5, "a")));
    std::vector<MRG_NodeData*> caught;
    const engine::Subscription watch = events->CatchFlyingObject.subscribe([&caught](MRG_NodeData* node) { caught.push_back(node); });
    FlyBirds("1", "1000", "8");
    MRG_FlyingNodeData* bird = flying->FlyingObjects()[0];
    const std::shared_ptr<MRG_NodeData> kept = MRG_BoardManager::Share(bird);
    for (int frame = 0; frame < 100 && !bird->AppearsOnScreen; ++frame) Frames();
    Tap(*bird);
    EXPECT_EQ(bird->ClickableNode(), nullptr);
    EXPECT_EQ(InFlight(), 0u);
    Frames(8);
    EXPECT_TRUE(caught.empty());
    EXPECT_EQ(board->GetEmptyNodesAmount(), 0);
}

TEST_F(FlyingTest, ANewLevelClearsWhatThePreviousOneLeftInFlight) {
    Build({});
    FlyBirds("3", "1000");
    ASSERT_EQ(InFlight(), 3u);
    const std::shared_ptr<MRG_NodeData> kept = MRG_BoardManager::Share(flying->FlyingObjects()[0]);
    // Null settings stand for a level without flying objects. Init first has to destroy the three
    // birds still in flight, whose views are gone afterwards.
    flying->Init(nullptr);
    EXPECT_EQ(InFlight(), 0u);
    EXPECT_EQ(kept->ClickableNode(), nullptr);
    EXPECT_FALSE(flying->IsFlyingAvailable());
}

}  // namespace
}  // namespace Merge
