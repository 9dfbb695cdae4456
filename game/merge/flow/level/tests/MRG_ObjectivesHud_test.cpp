/*
 * Follows objectives from a level row to what the player sees of them on the HUD. Load makes the
 * objectives, wires them to the kit's HUD and initialises them. The tests then read the HUD
 * entries, or raise board events by hand and watch marks, scores and the crown change. No board is
 * played, so these tests cover the wiring and display, not the merging.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "game/data/levels/ROOT_LevelSheetData.h"
#include "game/data/levels/ROOT_ObjectiveSheet.h"
#include "game/merge/flow/level/MRG_ObjectivesManager.h"
#include "game/merge/flow/ui/tests/MergeUITestKit.h"
#include "game/ui/controls/Image.h"
#include "game/ui/skins/SkinableButton.h"
#include "game/ui/skins/SkinableImage.h"

namespace Merge {
namespace {

// The UI kit's merge HUD as the current HUD, with objectives made from a level row.
class ObjectivesHudTest : public testing_support::MergeUITest {
protected:
    ObjectivesHudTest() {
        objectives = engine::GameObject::create("Objectives").addComponent<MRG_ObjectivesManager>();
        Frames();
    }

    // Wiring comes before Init, as in the manager's own loading, so that an objective already has
    // its HUD entry when it is initialised.
    void Load(const Root::ROOT_LevelSheetData& row) {
        objectives->AddObjectivesFromRow(row, sheet.get());
        objectives->WireToHud(hud);
        for (const engine::Ptr<MRG_Objective>& objective : objectives->Objectives) objective->Init();
    }
    // A missing image counts as not shown, so a broken lookup fails the expectation without a
    // crash.
    static bool Shown(const Root::Image* image) { return image && image->gameObject().activeSelf(); }

    // The display names differ from the kind names, so a test can tell that an entry's description
    // came from this sheet.
    std::unique_ptr<Root::ROOT_ObjectiveSheet> sheet = Root::ROOT_Sheet::FromText<Root::ROOT_ObjectiveSheet>(
        R"({"values": [["#name", "#display_name", "#description_without_param", "#description_with_param"],
                       ["MERGE", "Merge", "", ""], ["CREATE", "Grow", "", ""], ["COLLECT", "Coins", "", ""]]})",
        false, "Objectives");
    MRG_ObjectivesManager* objectives = nullptr;
};

TEST_F(ObjectivesHudTest, SideObjectivesOnTheFirstAndThirdColumnsTakeTheFirstTwoSideEntries) {
    // The second side column stays empty, which leaves SIDE_1 and SIDE_3 in the list. Entries go
    // by place in that list and not by number, so SIDE_3 takes index 1 and no gap shows.
    Root::ROOT_LevelSheetData row;
    row.goal = "MERGE";
    row.goalParams = "3*flower";
    row.sO1 = "CREATE";
    row.so1Params = "2*Any";
    row.sO3 = "COLLECT";
    row.so3Params = "coin";
    Load(row);
    using Order = MRG_Objective::ObjectiveOrderEnum;
    EXPECT_EQ(objectives->GetObjective(Order::MAIN)->hudObjective.get(), hud->MainHudObjective());
    EXPECT_EQ(objectives->GetObjective(Order::SIDE_1)->hudObjective.get(), hud->SideObjectives()[0].get());
    EXPECT_EQ(objectives->GetObjective(Order::SIDE_3)->hudObjective.get(), hud->SideObjectives()[1].get());
    // "3*flower" is split into the goal 3 and the item flower.
    EXPECT_EQ(hud->MainHudObjective()->ItemName(), "flower");
    EXPECT_EQ(hud->MainHudObjective()->Goal(), 3);
    EXPECT_EQ(hud->MainHudObjective()->Description(), "Merge");
    EXPECT_EQ(hud->SideObjectives()[1]->ItemName(), "coin");
}

TEST_F(ObjectivesHudTest, ACompletedSideObjectiveShowsItsDoneMarkAndTheMainOneItsCrown) {
    Root::ROOT_LevelSheetData row;
    row.goal = "MERGE";
    row.goalParams = "2*Any";
    row.sO1 = "CREATE";
    row.so1Params = "Any";
    Load(row);
    Root::Image* doneMark = hud->SideObjectives()[0]->SkinableButton()->background.get();
    // Mark and crown are hidden by hand first, so seeing them later proves that completing the
    // objective showed them.
    doneMark->gameObject().setActive(false);
    hud->MainObjectiveCrown()->gameObject().setActive(false);

    // Both objectives ask for "Any", so an event without a piece still counts. This one completes
    // the side objective, whose goal is one, and must leave the crown hidden.
    events->OnProducePiece(nullptr);
    EXPECT_TRUE(Shown(doneMark));
    EXPECT_EQ(hud->SideObjectives()[0]->Score(), 1);
    EXPECT_FALSE(hud->MainObjectiveCrown()->gameObject().activeSelf());

    events->OnMergePieces(nullptr);
    EXPECT_EQ(hud->MainHudObjective()->Score(), 1);
    // The second of two merges completes the main objective. No frame runs before the checks, so
    // the crown and the start of the ending must come within this call.
    events->OnMergePieces(nullptr);
    EXPECT_EQ(hud->MainHudObjective()->Score(), 2);
    EXPECT_TRUE(hud->MainObjectiveCrown()->gameObject().activeSelf());
    EXPECT_TRUE(level->IsEndingLevel());
}

}  // namespace
}  // namespace Merge
