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

}  // namespace
}  // namespace engine
