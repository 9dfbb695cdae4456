/*
 * Checks the diary together with a real board: placing a piece must reach the save slot, the HUD
 * button and the right tab's marker.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/game_object.h"
#include "game/core/managers/Managers.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/merge/base/MRG_ConfigSpreadsheet.h"
#include "game/merge/board/grid/tests/MergeBoardTestKit.h"
#include "game/merge/flow/diary/MRG_DiaryButton.h"
#include "game/merge/flow/diary/MRG_DiaryManager.h"

namespace Merge {
namespace {

// The kit's board with the diary built from the kit's configuration.
class DiaryOnBoardTest : public testing_support::MergeBoardTest {
protected:
    DiaryOnBoardTest() {
        // The profile comes first because Init reads the selected slot's seen items.
        Root::Managers::SetPlayerProfile(std::make_shared<Root::ROOT_PlayerProfile>());
        diary = engine::GameObject::create("Diary").addComponent<MRG_DiaryManager>();
        button = engine::GameObject::create("HudDiaryButton").addComponent<MRG_DiaryButton>();
        diary->Init();
    }

    const std::map<std::string, std::string>& Seen() const {
        return Root::Managers::PlayerProfile()->SelectedSlot()->seenItems;
    }

    MRG_DiaryManager* diary = nullptr;
    MRG_DiaryButton* button = nullptr;
};

TEST_F(DiaryOnBoardTest, TheFirstPiecePlacedOnTheBoardIsSeenAndLightsTheMarkers) {
    ASSERT_NE(diary->GetDiaryItem("flower1"), nullptr);
    // Building the diary alone writes nothing to the slot, so the entry found below comes from the
    // placed piece.
    EXPECT_TRUE(Seen().empty());
    ASSERT_TRUE(Build({{"flower1", "", "", "", ""}, {}, {}, {}, {}}));
    EXPECT_EQ(Seen().at("flower1"), "UNLOCK");
    // A piece that is still locked has no entry at all, not one with a locked state.
    EXPECT_EQ(Seen().count("flower2"), 0u);
    EXPECT_TRUE(diary->DiaryButtonNotification());
    EXPECT_TRUE(button->NotificationShown());
    EXPECT_TRUE(diary->TabNotification("flower"));
    // Only the placed piece's own hierarchy is marked.
    EXPECT_FALSE(diary->TabNotification("bush"));
}

}  // namespace
}  // namespace Merge
