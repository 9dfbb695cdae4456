/*
 * Checks how a group of objects flies to a destination one after another: the spacing of the
 * starts, the start delay, the return to the old places and the random arch. The fixture makes
 * four coins at x 0 and heights 0, 10, 20 and 30. Tests start a flight, move on in ticks of 0.25
 * seconds and read the coins' positions, so each expected place follows from the number of ticks.
 */
#include "game/meta/ROOT_GroupFlyAnimator.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/ui/tests/UITestScene.h"

namespace Root {
namespace {

class GroupFlyAnimatorTest : public testing::Test {
protected:
    GroupFlyAnimatorTest() {
        engine::GameObject& host = engine::GameObject::create("Coins");
        // The host stays inactive until its list and settings are filled in, so the animator
        // starts with the complete group, including the null entry it has to drop.
        host.setActive(false);
        group = host.addComponent<ROOT_GroupFlyAnimator>();
        for (int i = 0; i < 4; ++i) {
            engine::GameObject& coin = engine::GameObject::create("Coin" + std::to_string(i), &host);
            coin.transform().setPosition({0, static_cast<float>(10 * i), 0});
            coins.push_back(&coin);
            group->flyingObjects.emplace_back(&coin);
        }
        group->flyingObjects.emplace_back(nullptr);
        group->useRandomArchMovementAnimationRatio = false;
        host.setActive(true);
        loop.tick(0.25);
    }
    // Puts the global time scale back for the next test, as one of the tests here stops time.
    ~GroupFlyAnimatorTest() override { engine::Time::setTimeScale(1); }

    engine::Vector3 At(size_t i) const { return coins[i]->transform().position(); }
    void Tick(int frames) {
        for (int i = 0; i < frames; ++i) loop.tick(0.25);
    }

    testing_support::ScopedGameState state{"group-fly"};
    testing_support::UILoop loop;
    ROOT_GroupFlyAnimator* group = nullptr;
    std::vector<engine::GameObject*> coins;
};

TEST_F(GroupFlyAnimatorTest, FourObjectsLeaveHalfASecondApartEachFlyingASecondAndTheFlightEndsAfterThree) {
    EXPECT_EQ(group->flyingObjects.size(), 4u) << "null entries are dropped";
    const engine::Vector3 destination{400, 0, 0};
    // With a duration of 2, four objects start at 0, 0.5, 1 and 1.5 seconds and fly for one second
    // each. The last lands at 2.5 and the flight is over at 3.
    group->AnimateFlyTo(destination, 0, 2);
    Tick(2);
    EXPECT_NEAR(At(0).x, 200, 1) << "half way after half a second, straight";
    EXPECT_NEAR(At(1).x, 0, 1) << "the second leaves after half a second";
    Tick(2);
    EXPECT_NEAR(At(0).x, 400, 1);
    EXPECT_NEAR(At(1).x, 200, 1);
    Tick(6);
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(At(i).x, 400, 1) << i;
    EXPECT_TRUE(group->IsFlying()) << "at 2.5 s the last has landed, the flight waits its last half";
    // The total is now 13 ticks or 3.25 seconds, one tick more than the flight needs.
    Tick(3);
    EXPECT_FALSE(group->IsFlying()) << "ends 3 s after the start delay, give or take the frame it resumes in";
}

TEST_F(GroupFlyAnimatorTest, AnimateFlyStartsFromTheSourceAndRestoreReturnsEveryObject) {
    group->AnimateFly({-100, -100, 0}, {100, 0, 0}, 1, 2);
    // No tick has run yet, so the move to the source is made by the call itself and does not wait
    // for the delay of one second.
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(At(i).x, -100, 0.01f) << "at the source before the delay";
    // Five seconds cover the delay and the whole flight, so the coins are brought back from the
    // destination.
    Tick(20);
    group->RestorePositions();
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(At(i).y, 10.0f * static_cast<float>(i), 0.01f) << i;

    group->AnimateFlyTo({100, 0, 0}, 0, 2);
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(At(i).x, 0, 0.01f) << "AnimateFlyTo leaves them in place";
}

TEST_F(GroupFlyAnimatorTest, TimeScaleZeroHaltsTheDelayAndTheFlight) {
    group->AnimateFlyTo({400, 0, 0}, 0.5f, 2);
    // Time is stopped after the call, so the delay is already pending. The eight ticks would cover
    // the 0.5 seconds four times over if it ran on real time.
    engine::Time::setTimeScale(0);
    Tick(8);
    EXPECT_NEAR(At(0).x, 0, 0.01f);
    engine::Time::setTimeScale(1);
    Tick(1);
    EXPECT_NEAR(At(0).x, 0, 0.01f) << "the delay runs again";
    // Six ticks at normal speed make 1.5 seconds: 0.5 of delay and one second of flight for the
    // first coin.
    Tick(5);
    EXPECT_NEAR(At(0).x, 400, 1);
}

TEST_F(GroupFlyAnimatorTest, ARandomArchStaysWithinItsLimitAndEndsAtTheDestination) {
    group->useRandomArchMovementAnimationRatio = true;
    group->archMovementAnimationRatioLimit = 0.1f;
    group->AnimateFlyTo({400, 0, 0}, 0, 2);
    float farthest = 0;
    for (int i = 0; i < 12; ++i) {
        loop.tick(0.25);
        // The first coin starts and ends at height 0, so its height is the arch alone. The
        // absolute value covers an arch to either side, and the bound holds for any random ratio:
        // 0.1 * 400 = 40, plus 1 of tolerance.
        farthest = std::max(farthest, std::abs(At(0).y));
    }
    EXPECT_LE(farthest, 0.1f * 400 + 1);
    EXPECT_NEAR(At(0).x, 400, 1);
}

}  // namespace
}  // namespace Root
