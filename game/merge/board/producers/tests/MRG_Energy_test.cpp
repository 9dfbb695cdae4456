/*
 * Plays energy orbs and healing on small boards of locked pieces, where the number in lock(n) is
 * the energy still needed to free the piece. A tap sends an orb from the nearest locked piece to
 * the next until its energy is spent, and a covered piece is reserved so that a second orb passes
 * it by. Healing takes the other way: FindItemsToUnlock splits an amount into shares, then
 * ReleaseEnergy pays them. Both end in the same lock levels and UnlockPiece events.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/merge/board/producers/MRG_EnergyOrbNodeData.h"
#include "game/merge/board/producers/tests/ProducersTestSupport.h"

namespace Merge {
namespace {

using testing_support::ProducersBoard;

class EnergyTest : public ProducersBoard {
protected:
    // The cell must hold an orb. EXPECT stands here because gtest's ASSERT macros return void and
    // cannot be used in a function that returns a reference.
    MRG_EnergyOrbNodeData& Orb(int x, int y) {
        auto* orb = dynamic_cast<MRG_EnergyOrbNodeData*>(At(x, y));
        EXPECT_NE(orb, nullptr);
        return *orb;
    }
};

// The orb's 5 pays 2 to the near piece and its last 3 to the far one, whose lock goes from 4 to 1.
// UnlockPiece is raised for the near piece alone, since a part payment frees nothing.
TEST_F(EnergyTest, AnOrbPaysTheNearestLockedPiecesInTurnAndIsDestroyedWhenSpent) {
    // lock(2) is one cell from the orb, lock(4) three.
    Build({{"orb", "lock(2)", "", "", "lock(4)"}});
    std::vector<MRG_NodeData*> unlocked;
    const engine::Subscription watch =
        events->UnlockPiece.subscribe([&unlocked](MRG_NodeData* node) { unlocked.push_back(node); });
    MRG_EnergyOrbNodeData& orb = Orb(0, 0);
    const std::shared_ptr<MRG_NodeData> kept = MRG_BoardManager::Share(&orb);  // outlives its cell
    MRG_NodeData* near = At(1, 0);
    MRG_NodeData* far = At(4, 0);
    EXPECT_EQ(orb.Energy(), 5);
    Tap(orb);
    EXPECT_EQ(energy->EnergyOrbInAction(), (std::vector<MRG_EnergyOrbNodeData*>{&orb}));
    EXPECT_TRUE(orb.isStatic);
    EXPECT_EQ(IdAt(0, 0), "orb") << "its cell empties at the end of the tap's frame";
    Frames();
    EXPECT_TRUE(At(0, 0)->IsEmpty());
    Frames(40);
    EXPECT_EQ(near->LockLevel(), 0);
    EXPECT_EQ(far->LockLevel(), 1) << "4 - the 3 left";
    EXPECT_EQ(unlocked, (std::vector<MRG_NodeData*>{near}));
    EXPECT_TRUE(energy->EnergyOrbInAction().empty());
    EXPECT_EQ(orb.ClickableNode(), nullptr) << "destroyed";
}

TEST_F(EnergyTest, AnOrbWithoutALockedPieceEndsAtOnce) {
    Build({{"orb", "a"}});
    MRG_EnergyOrbNodeData& orb = Orb(0, 0);
    const std::shared_ptr<MRG_NodeData> kept = MRG_BoardManager::Share(&orb);  // outlives its cell
    Tap(orb);
    EXPECT_TRUE(energy->EnergyOrbInAction().empty());
    EXPECT_EQ(orb.ClickableNode(), nullptr);
    Frames();
    EXPECT_TRUE(At(0, 0)->IsEmpty());
    EXPECT_EQ(IdAt(1, 0), "a");
}

// The first orb's 5 covers the near lock of 2, so the second orb goes straight to the far lock of
// 4, which its own 5 covers. The first then has 5 - 2 = 3 left and no target, and ends.
TEST_F(EnergyTest, ASecondOrbSkipsAPieceTheFirstOneAlreadyCovers) {
    Build({{"orb", "lock(2)", "", "", "lock(4)"}, {"orb"}});
    MRG_NodeData* near = At(1, 0);
    MRG_NodeData* far = At(4, 0);
    Tap(Orb(0, 0));
    EXPECT_TRUE(energy->IsItemLockedByEnergyOrb(*near));
    EXPECT_FALSE(energy->IsItemLockedByEnergyOrb(*far));
    Tap(Orb(0, 1));
    // Orbs are listed in the order they were tapped, so index 1 is the second orb.
    EXPECT_EQ(far->EnergyOrbFlyingToThisItem.lock().get(), energy->EnergyOrbInAction()[1]);
    Frames(60);
    EXPECT_EQ(near->LockLevel(), 0);
    EXPECT_EQ(far->LockLevel(), 0) << "the first orb, left with 3, finds nothing the second does not cover";
    EXPECT_TRUE(energy->EnergyOrbInAction().empty());
}

// The small orb's 2 leaves the lock of 3 unreserved, so healing may free the piece while the orb
// is still on its way.
TEST_F(EnergyTest, AnOrbReachingAPieceThatHealingFreedMeanwhilePaysNothingAndReportsNoSecondUnlock) {
    Build({{"orb2", "", "", "lock(3)"}, {"a"}});
    int unlocks = 0;
    const engine::Subscription watch = events->UnlockPiece.subscribe([&unlocks](MRG_NodeData*) { ++unlocks; });
    MRG_EnergyOrbNodeData& orb = Orb(0, 0);
    const std::shared_ptr<MRG_NodeData> kept = MRG_BoardManager::Share(&orb);  // outlives its cell
    MRG_NodeData* locked = At(3, 0);
    Tap(orb);
    EXPECT_FALSE(energy->IsItemLockedByEnergyOrb(*locked)) << "2 does not cover 3";
    // Healing of 5 from the cell below the orb pays the whole lock of 3 and raises the one
    // UnlockPiece expected.
    energy->ReleaseEnergy(energy->FindItemsToUnlock(5, *At(0, 1)));
    EXPECT_EQ(locked->LockLevel(), 0);
    EXPECT_EQ(unlocks, 1);
    Frames(40);
    EXPECT_EQ(unlocks, 1);
    EXPECT_EQ(locked->LockLevel(), 0);
    // Nothing was left to pay on arrival, so the orb is destroyed with its 2 unspent.
    EXPECT_EQ(orb.Energy(), 2);
    EXPECT_EQ(orb.ClickableNode(), nullptr);
}

TEST_F(EnergyTest, HealingIsSharedOutAmongTheNearestLockedPieces) {
    struct Case {
        const char* name;
        int amount;
        std::vector<int> shares;  // nearest first
    };
    const Case cases[] = {
        {"5 frees the 2 and gives the 4 what is left", 5, {2, 3}},
        {"2 frees only the nearest", 2, {2}},
        {"6 frees both exactly", 6, {2, 4}},
        {"more than needed stops at the last locked piece", 9, {2, 4}},
        {"0 pays nothing", 0, {}},
    };
    // Each case builds the board anew, so payments of the case before do not lower the locks of 2
    // and 4.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build({{"a", "lock(2)", "", "", "lock(4)"}});
        const std::vector<MRG_EnergyManager::ItemToUnlock> items = energy->FindItemsToUnlock(c.amount, *At(0, 0));
        std::vector<int> shares;
        for (const MRG_EnergyManager::ItemToUnlock& item : items) shares.push_back(item.Amount);
        EXPECT_EQ(shares, c.shares);
        // With two shares the order matters too: the nearer piece is paid first.
        if (items.size() == 2) {
            EXPECT_EQ(items[0].MRG_NodeData, At(1, 0));
            EXPECT_EQ(items[1].MRG_NodeData, At(4, 0));
        }
        energy->ReleaseEnergy(items);
        if (c.amount == 5) {
            EXPECT_EQ(At(1, 0)->LockLevel(), 0);
            EXPECT_EQ(At(4, 0)->LockLevel(), 1);
        }
    }
}

}  // namespace
}  // namespace Merge
