#include "game/minigames/rotate/MinigameSORTITEMS.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/minigames/rotate/tests/TileTestSupport.h"

namespace Minigames {
namespace {

using testing_support::TileScene;

// Three items on a row and three slots a row above them.
class SortItemsTest : public testing::Test, public TileScene<MinigameSORTITEMS> {
protected:
    SortItemsTest() : TileScene(3) {
        for (size_t i = 0; i < buttons.size(); ++i) {
            engine::GameObject& slot = engine::GameObject::create("Slot");
            slot.transform().setPosition({2.f * static_cast<float>(i), 3, 0});
            minigame.slots.emplace_back(&slot);
        }
    }
    void StartSort() { Start(minigame, nullptr); }
    void Click(size_t item) { minigame.OnButtonUp(buttons[item]); }
    engine::Vector3 PositionOf(size_t item) const { return buttons[item]->transform().position(); }
    // Where every item is: true for in its slot, false for at home.
    std::vector<bool> InSlots() const {
        std::vector<bool> inSlots;
        for (size_t i = 0; i < buttons.size(); ++i) inSlots.push_back(PositionOf(i).y > 2.9f);
        return inSlots;
    }
};

TEST_F(SortItemsTest, ItemsClickedInOrderFinishOneSecondAfterTheLastLands) {
    StartSort();
    for (size_t item = 0; item < 3; ++item) {
        Click(item);
        EXPECT_TRUE(minigame.inputLocked);
        StepSeconds(0.45);
        // Input returns after each landing but the last, which wins.
        EXPECT_EQ(minigame.inputLocked, item == 2);
    }
    EXPECT_EQ(InSlots(), (std::vector<bool>{true, true, true}));
    EXPECT_NEAR(PositionOf(2).z, -0.01f, 1e-5);
    StepSeconds(0.8);
    EXPECT_FALSE(minigame.finished);
    StepSeconds(0.2);
    EXPECT_TRUE(minigame.finished);
    EXPECT_FALSE(minigame.Interrupted());
}

TEST_F(SortItemsTest, OneThenThreeSendsEveryItemHomeAfterTheThirdLands) {
    StartSort();
    Click(0);
    StepSeconds(0.5);
    Click(2);
    StepSeconds(0.2);
    // The third flies to its slot even out of order.
    EXPECT_TRUE(minigame.inputLocked);
    EXPECT_TRUE(minigame.elements[2].placed);
    StepSeconds(0.25);
    // It landed, and everything flies home: clicks wait until the items are back.
    EXPECT_TRUE(minigame.inputLocked);
    for (const MinigameSORTITEMS::Element& element : minigame.elements) EXPECT_FALSE(element.placed);
    StepSeconds(0.5);
    EXPECT_EQ(InSlots(), (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(minigame.inputLocked);
    for (const MinigameSORTITEMS::Element& element : minigame.elements) EXPECT_FALSE(element.placed);
    StepSeconds(2);
    EXPECT_FALSE(minigame.finished);
}

TEST_F(SortItemsTest, ClicksWhileAnItemFliesAndOnAPlacedItemDoNothing) {
    StartSort();
    Click(0);
    Click(1);
    StepSeconds(0.5);
    EXPECT_EQ(InSlots(), (std::vector<bool>{true, false, false}));
    Click(0);
    EXPECT_FALSE(minigame.inputLocked);
    minigame.OnButtonUp(nullptr);
    EXPECT_FALSE(minigame.inputLocked);
}

TEST_F(SortItemsTest, ASecondStartRebuildsTheRecordsFromWhereTheItemsStandAndCanBeWonAgain) {
    StartSort();
    minigame.startRoutine(minigame.AutoPlayToFinish());
    StepSeconds(2.7);
    ASSERT_TRUE(minigame.finished);
    // The items stay in their slots: those are now their homes.
    StartSort();
    ASSERT_EQ(minigame.elements.size(), 3u);
    EXPECT_NEAR(minigame.elements[0].originPosition.y, 3, 1e-5);
    EXPECT_FALSE(minigame.elements[0].placed);
    EXPECT_FALSE(minigame.inputLocked);
    minigame.startRoutine(minigame.AutoPlayToFinish());
    StepSeconds(2.7);
    EXPECT_TRUE(minigame.finished);
}

TEST_F(SortItemsTest, ItemsWithoutASlotAreReportedAndLeftOut) {
    minigame.slots.pop_back();
    StartSort();
    EXPECT_EQ(minigame.elements.size(), 2u);
    Click(2);
    EXPECT_FALSE(minigame.inputLocked);
}

}  // namespace
}  // namespace Minigames
