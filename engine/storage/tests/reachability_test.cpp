/*
 * Checks the reachability query with its inputs replaced, either by a fixed stub or by a fake
 * interface check on a clock moved by hand. These hooks are process-wide, so each test has to undo
 * what it sets.
 */
#include "engine/storage/reachability.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Reachability, StubOverridesTheInterfaceCheckUntilCleared) {
    for (auto stub : {NetworkReachability::None, NetworkReachability::Carrier, NetworkReachability::Lan}) {
        Reachability::setForTests(stub);
        EXPECT_EQ(Reachability::get(), stub);
    }
    Reachability::setForTests(std::nullopt);
    EXPECT_NE(Reachability::get(), NetworkReachability::Carrier);  // desktops never report a carrier
}

// A fake interface check counting its calls, on a clock the test moves.
class ReachabilityCacheTest : public testing::Test {
protected:
    ReachabilityCacheTest() {
        Reachability::setCheckForTests(
            [this] {
                ++checks;
                return link;
            },
            [this] { return now; });
    }
    // The hooks capture this fixture, so they must be cleared before it goes away, or a later
    // get() would call into a dead object.
    ~ReachabilityCacheTest() override {
        Reachability::setCheckForTests({}, {});
        Reachability::setForTests(std::nullopt);
    }

    int checks = 0;
    NetworkReachability link = NetworkReachability::Lan;
    double now = 100;
};

TEST_F(ReachabilityCacheTest, TheAnswerIsKeptForASecondOfRealTimeThenCheckedAgain) {
    EXPECT_EQ(Reachability::get(), NetworkReachability::Lan);
    link = NetworkReachability::None;
    // The clock goes from 100 to 100.5 and then 100.99, both less than a second after the check,
    // so the changed link is not noticed yet.
    now += 0.5;
    EXPECT_EQ(Reachability::get(), NetworkReachability::Lan);
    now += 0.49;
    EXPECT_EQ(Reachability::get(), NetworkReachability::Lan);
    EXPECT_EQ(checks, 1);

    now += 0.01;
    EXPECT_EQ(Reachability::get(), NetworkReachability::None);
    EXPECT_EQ(checks, 2);
}

TEST_F(ReachabilityCacheTest, AStubTakesEffectAtOnceOverAKeptAnswer) {
    EXPECT_EQ(Reachability::get(), NetworkReachability::Lan);
    Reachability::setForTests(NetworkReachability::Carrier);
    EXPECT_EQ(Reachability::get(), NetworkReachability::Carrier);
    Reachability::setForTests(std::nullopt);
    EXPECT_EQ(Reachability::get(), NetworkReachability::Lan);
    // Still one check: the stub bypassed the kept answer without discarding it, and the clock has
    // not moved.
    EXPECT_EQ(checks, 1);
}

}  // namespace
}  // namespace engine
