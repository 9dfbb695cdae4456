/*
 * Drives turn countdowns by raising the hub's turn start by hand for either side, with no duel
 * running. Add registers a countdown whose callback raises the counter fired, and the tests
 * compare that counter with the starts they gave. The counter is shared by the countdowns of one
 * test, so the loop over firing cases zeroes it before each case.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/match3/duel/characters/tests/DuelTestScene.h"

namespace Match3 {
namespace {

class TurnCountDownTest : public testing::Test, protected testing_support::DuelTestScene {
protected:
    int fired = 0;

    std::shared_ptr<M3_TurnCountDownManager::M3_TurnCountDown> Add(bool playerTurns, int turns) {
        std::shared_ptr<M3_TurnCountDownManager::M3_TurnCountDown> countDown;
        countDowns->AddTurnTimer(playerTurns, turns, [this] { ++fired; }, countDown);
        return countDown;
    }
};

TEST_F(TurnCountDownTest, ACountdownCountsOnlyItsOwnersTurnStarts) {
    struct Case {
        int turns;
        int ownStartsToFire;  // 0: never by itself
    };
    // A count of 3 fires at the third own start; -1 and 0 are still silent after five, which
    // leaves firedAt at 0.
    for (const Case& c : {Case{1, 1}, Case{3, 3}, Case{-1, 0}, Case{0, 0}}) {
        SCOPED_TRACE(c.turns);
        fired = 0;
        const auto countDown = Add(true, c.turns);
        int firedAt = 0;
        for (int start = 1; start <= 5 && !firedAt; ++start) {
            // The opponent starts first, so a countdown of 1 that counted both sides would already
            // fail here.
            hub->OnTurnStarted(opponent.get());
            EXPECT_EQ(fired, 0) << "the computer's turns do not count";
            hub->OnTurnStarted(player.get());
            if (fired) firedAt = start;
        }
        EXPECT_EQ(firedAt, c.ownStartsToFire);
        // Three more starts would complete a second round of the longest case if it rearmed.
        for (int start = 0; start < 3; ++start) hub->OnTurnStarted(player.get());
        EXPECT_EQ(fired, c.ownStartsToFire ? 1 : 0) << "fires once";
    }
}

TEST_F(TurnCountDownTest, ForcingFiresOnceAndNotAnInertOne) {
    // Neither -1 nor 0 runs out by turns, but only the endless one can be forced.
    const auto endless = Add(true, -1);
    const auto inert = Add(true, 0);
    endless->ForceTriggerEarly();
    EXPECT_EQ(fired, 1);
    endless->ForceTriggerEarly();
    EXPECT_EQ(fired, 1) << "a countdown that fired stays quiet";
    inert->ForceTriggerEarly();
    EXPECT_EQ(fired, 1);
}

TEST_F(TurnCountDownTest, ForceChangeTimerRaisesOnlyWhenAskedToOrWhenGreater) {
    struct Case {
        int newCount;
        bool onlyIfGreater;
        int left;
    };
    // Each case starts from 2: 1 is not greater, so it is ignored unless onlyIfGreater is false.
    for (const Case& c : {Case{5, true, 5}, Case{1, true, 2}, Case{1, false, 1}}) {
        const auto countDown = Add(false, 2);
        countDown->ForceChangeTimer(c.newCount, c.onlyIfGreater);
        EXPECT_EQ(countDown->TurnsLeft(), c.left);
    }
}

TEST_F(TurnCountDownTest, AfterAResetNoCountdownReactsAndTheListIsEmpty) {
    // With one turn left, each would fire at its side's next start.
    Add(true, 1);
    Add(false, 1);
    countDowns->ResetTurnCountDownList();
    EXPECT_TRUE(countDowns->TurnCountDowns().empty());
    hub->OnTurnStarted(player.get());
    hub->OnTurnStarted(opponent.get());
    EXPECT_EQ(fired, 0);
}

}  // namespace
}  // namespace Match3
