#include "game/timemanagement/base/TM_LevelData.h"

#include <gtest/gtest.h>

#include "engine/data/save_json.h"

namespace TimeManagement {
namespace {

// A level record written to the slot and read back keeps the critter, the products and the visited
// stations, which the planning and the level button read on the next run.
TEST(TM_LevelDataTest, ASavedRecordReadsBackWithItsCritterProductsAndVisitedTargets) {
    TM_LevelData saved;
    saved.critter = 2;
    saved.products = {7, 3};
    saved.visitedOperativeTargets = {"Stove", "Register"};

    std::unique_ptr<::Mechanics::MechanicLevelData> loaded =
        engine::fromSaveJsonAs<::Mechanics::MechanicLevelData>(engine::toSaveJson(saved, typeid(::Mechanics::MechanicLevelData)));

    auto* data = dynamic_cast<TM_LevelData*>(loaded.get());
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->critter, 2);
    EXPECT_EQ(data->products, (std::vector<int>{7, 3}));
    EXPECT_EQ(data->visitedOperativeTargets, (std::vector<std::string>{"Stove", "Register"}));
}

}  // namespace
}  // namespace TimeManagement
