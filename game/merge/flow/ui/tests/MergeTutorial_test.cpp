/*
 * Tests the merge tutorial manager together with what it hands out by name: a trigger that listens
 * for flying objects and the tutorial that makes the player move one piece. Trigger tests raise
 * the board event directly and count callbacks. Move tests start the tutorial in SetUp, then drag
 * the piece with simulated input and look at the board and at the tutorial's flags. In both cases
 * Init must come first, followed by AssignEvent for a trigger or HandleAction for the tutorial.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "game/guidance/ROOT_Tutorial.h"
#include "game/guidance/TutorialData.h"
#include "game/merge/board/grid/tests/MergeBoardTestKit.h"
#include "game/merge/flow/ui/MRG_TutorialManager.h"
#include "game/merge/flow/ui/MRG_TutorialMoveItemOnBoard.h"
#include "game/merge/flow/ui/MRG_TutorialTriggerEventManager.h"

namespace Merge {
namespace {

using testing_support::MergeBoardTest;

// Adds a tutorial manager to the board kit and runs the frames once, so a test can ask it for
// tutorials and triggers straight away.
class MergeTutorialTest : public MergeBoardTest {
protected:
    MergeTutorialTest() {
        tutorials = engine::GameObject::create("Tutorials").addComponent<MRG_TutorialManager>();
        Frames();
    }
    // A trigger of the tutorial sheet with its parameters, counting its firings.
    std::unique_ptr<Root::ROOT_TutorialTriggerEvent> Trigger(std::map<std::string, std::string> params) {
        std::unique_ptr<Root::ROOT_TutorialTriggerEvent> trigger =
            tutorials->TriggerEventManager()->GetTutorialTriggerEventByName("FlyingObjectShown");
        Root::TutorialData data{"tut_flying", {}, {}, std::move(params)};
        // The callback writes to the fixture's counter through this. The caller owns the returned
        // trigger and has to keep it for as long as it should listen.
        trigger->Init([this] { ++fired; }, data);
        trigger->AssignEvent();
        return trigger;
    }

    MRG_TutorialManager* tutorials = nullptr;
    int fired = 0;
};

TEST_F(MergeTutorialTest, TheManagerMakesTheMoveItemTutorialAndTheFlyingTrigger) {
    // The getters return base class pointers, so the casts check which concrete type was made. A
    // name that differs in case gives null and no fallback object.
    EXPECT_NE(dynamic_cast<MRG_TutorialMoveItemOnBoard*>(tutorials->GetTutorialInstanceByID("tut_MoveItemOnBoard").get()),
              nullptr);
    EXPECT_EQ(tutorials->GetTutorialInstanceByID("tut_moveitemonboard"), nullptr);
    Root::ROOT_TutorialTriggerEventManager* triggers = tutorials->TriggerEventManager();
    ASSERT_NE(triggers, nullptr);
    EXPECT_NE(dynamic_cast<MRG_TutorialTriggerEventManager::FlyingObjectShown*>(
                  triggers->GetTutorialTriggerEventByName("FlyingObjectShown").get()),
              nullptr);
    EXPECT_EQ(triggers->GetTutorialTriggerEventByName("flyingobjectshown"), nullptr);
}

TEST_F(MergeTutorialTest, FlyingObjectShownWaitsForItsItemIdOrFiresOnTheFirst) {
    ASSERT_TRUE(Build({{"flower1", "bush1", "", "", ""}, {"", "", "", "", ""}, {"", "", "", "", ""},
                       {"", "", "", "", ""}, {"", "", "", "", ""}}));
    struct Case {
        std::map<std::string, std::string> params;
        // Both numbers are running totals within one case, so onBoth includes the firing counted
        // in onFlower.
        int onFlower;  // firings after a flower1, then after a bush1
        int onBoth;
    };
    // Without an itemId both pieces fire, giving 1 and then 2, so a trigger is not used up by its
    // first firing. With "bush1" the flower is passed over, giving 0 and then 1. "Bush1" matches
    // neither piece because case counts, and an unknown key such as "param" behaves like no
    // condition.
    const std::vector<Case> cases{{{}, 1, 2}, {{{"itemId", "bush1"}}, 0, 1}, {{{"itemId", "Bush1"}}, 0, 0},
                                  {{{"param", "bush1"}}, 1, 2}};
    for (const Case& c : cases) {
        // The counter belongs to the fixture and is shared by the cases, so it starts again from 0
        // for each one.
        fired = 0;
        const auto trigger = Trigger(c.params);
        events->OnFlyingObjectShown(At(0, 0));
        EXPECT_EQ(fired, c.onFlower);
        events->OnFlyingObjectShown(At(1, 0));
        EXPECT_EQ(fired, c.onBoth);
        trigger->UnAssignEvent();
        events->OnFlyingObjectShown(At(0, 0));
        EXPECT_EQ(fired, c.onBoth) << "an unassigned trigger hears nothing";
    }
}

// The move-item tutorial on the flower at (0, 0) with its target cell (2, 0).
class MoveItemTutorialTest : public MergeTutorialTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(Build({{"flower1", "", "", "", ""}, {"", "", "", "", ""}, {"", "", "", "", ""},
                           {"", "", "", "", ""}, {"", "", "", "", ""}}));
        Frames();
        tutorial = std::dynamic_pointer_cast<MRG_TutorialMoveItemOnBoard>(
            tutorials->GetTutorialInstanceByID(MRG_TutorialManager::MOVE_ITEM_ID));
        // The handlers are copied into the lambdas passed to Init, because the tutorial calls them
        // after SetUp has returned and these locals are gone.
        const auto act = tutorials->ObjectActionHandler();
        const auto clear = tutorials->ObjectClearHandler();
        // The two strings are the target's column and row, which the tutorial turns into
        // TargetIndex (2, 0).
        Root::TutorialData row{MRG_TutorialManager::MOVE_ITEM_ID, {"2", "0"}};
        // Lists just the flower's view, by object name. The tutorial adds the second spotlight,
        // for the target cell, itself.
        row.ObjectsToSpotlight = {{ViewAt(0, 0)->gameObject().name()}};
        // Asking for activation activates at once, as the tutorial manager does after its delay.
        tutorial->Init(
            row,
            [](Root::ROOT_Tutorial& step) {
                // The flag must be up before Activate. The tests below take it as the sign of a
                // step in progress, and it drops when the step finishes.
                step.PreparedForActivation = true;
                step.Activate();
            },
            [act](Root::ROOT_Tutorial& step, engine::GameObject* object) { act(&step, object); },
            [clear](Root::ROOT_Tutorial& step, engine::GameObject* object) { clear(&step, object); });
        tutorial->HandleAction();
    }
    // Drags whatever lies at (0, 0) to the cell (x, y). The view is looked up once, so press, move
    // and release reach the same object, and Settle lets the board come to rest before the caller
    // reads it. After a successful move (0, 0) is empty, so a second call would not pick up the
    // same piece.
    void Drop(int x, int y) {
        MRG_ClickableNode& view = *ViewAt(0, 0);
        Press(view);
        Advance(300);
        MoveTo(view, CellPosition(x, y));
        Release(view);
        Settle();
    }

    std::shared_ptr<MRG_TutorialMoveItemOnBoard> tutorial;
};

TEST_F(MoveItemTutorialTest, TheTargetCellIsSpotlightedAndThePieceWaitsForTheTutorial) {
    EXPECT_EQ(tutorial->StartIndex(), (engine::Vector2Int{0, 0}));
    EXPECT_EQ(tutorial->TargetIndex(), (engine::Vector2Int{2, 0}));
    // Index 0 is the flower from SetUp and index 1 the added target. The target cell holds no
    // piece, so its spotlight names the clickable object of the background node there.
    ASSERT_EQ(tutorial->Data().ObjectsToSpotlight.size(), 2u);
    EXPECT_EQ(tutorial->Data().ObjectsToSpotlight[1].ObjectToSelect,
              board->GetMergeBackgroundNodeAtPoint({2, 0})->ClickableNode()->gameObject().name());
    EXPECT_EQ(tutorial->Data().ObjectsToSpotlight[1].SpotlightsRadius, 200);
    EXPECT_TRUE(ViewAt(0, 0)->IsActionManagedByTutorial);
}

// A level restart refreshes the tutorial and its trigger fires again: the target cell is lit and hooked once.
TEST_F(MoveItemTutorialTest, ATriggerFiringAgainAfterARefreshLightsTheTargetCellOnce) {
    // SetUp has already run HandleAction once. If the second run added the target without removing
    // the first one, both lists would hold 3 entries.
    tutorial->Refresh();
    tutorial->HandleAction();
    EXPECT_EQ(tutorial->Data().ObjectsToSpotlight.size(), 2u);
    EXPECT_EQ(tutorial->ObjectsToSelect().size(), 2u) << "the seedling and its target cell";
}

TEST_F(MoveItemTutorialTest, AReleaseAnywhereButTheTargetPutsThePieceBack) {
    // The cell (3, 3) is free, so the piece goes back because this is not the target, not because
    // the cell is taken.
    Drop(3, 3);
    ASSERT_NE(At(0, 0), nullptr);
    EXPECT_EQ(At(0, 0)->Id(), "flower1");
    EXPECT_TRUE(At(3, 3)->IsEmpty());
    EXPECT_TRUE(tutorial->PreparedForActivation) << "not finished";
    EXPECT_TRUE(ViewAt(0, 0)->IsActionManagedByTutorial) << "the tutorial still waits";
}

TEST_F(MoveItemTutorialTest, AReleaseOnTheTargetMovesThePieceAndEndsTheStep) {
    Drop(2, 0);
    EXPECT_EQ(At(2, 0)->Id(), "flower1");
    EXPECT_TRUE(At(0, 0)->IsEmpty());
    EXPECT_FALSE(tutorial->PreparedForActivation) << "finished";
    // The piece is looked up in its new cell. Its flag must be cleared, or it would go on waiting
    // for a tutorial that has ended.
    EXPECT_FALSE(ViewAt(2, 0)->IsActionManagedByTutorial);
}

}  // namespace
}  // namespace Merge
