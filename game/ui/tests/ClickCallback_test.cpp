/*
 * Checks how ROOT_ClickCallback dispatches a button phase: the shared trigger runs first, then the
 * actions registered for that phase in the order they were added. The fixture puts one listener on
 * the trigger and builds actions that write their names to the same list, so a test reads the
 * order of a dispatch straight from it. Tests that click several times either expect the
 * accumulated list or clear it between clicks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/ui/event_data.h"
#include "game/ui/input/ROOT_ClickCallback.h"

namespace Root {
namespace {

using Phase = ActionButtonEventType;
using engine::Vector3;

class ClickCallbackTest : public testing::Test {
protected:
    ClickCallbackTest() {
        callback = engine::GameObject::create("Piece").addComponent<ROOT_ClickCallback>();
        callback->callback.addListener([this](engine::BaseEventData&) { calls.push_back("trigger"); });
    }
    // Builds a separate action on each call, even for an equal name; the removal test relies on
    // that. The name is captured by value because the argument is usually a temporary.
    ClickAction Recording(const std::string& name) {
        return ClickAction([this, name] { calls.push_back(name); });
    }

    engine::Loop loop;
    ROOT_ClickCallback* callback = nullptr;
    std::vector<std::string> calls;
};

TEST_F(ClickCallbackTest, EachPhaseRunsTheTriggerThenItsOwnActionsInOrder) {
    callback->AddAction(Phase::ButtonDown, Recording("down 1"));
    callback->AddAction(Phase::ButtonHold, Recording("hold"));
    callback->AddAction(Phase::ButtonDown, Recording("down 2"));
    callback->AddAction(Phase::ButtonUp, Recording("up"));
    callback->Click(Phase::ButtonDown, {1, 2, 0});
    callback->Click(Phase::ButtonHold, {3, 4, 0});
    callback->Click(Phase::ButtonUp, {5, 6, 0});
    // "hold" was added between the two down actions, yet the down dispatch skips it: order counts
    // only within a phase.
    EXPECT_EQ(calls, (std::vector<std::string>{"trigger", "down 1", "down 2", "trigger", "hold", "trigger", "up"}));
    // The event position follows the latest click, while the down position still holds the press
    // after two further phases.
    EXPECT_EQ(callback->eventPosition, (Vector3{5, 6, 0}));
    EXPECT_EQ(callback->onButtonDownPosition, (Vector3{1, 2, 0}));
}

TEST_F(ClickCallbackTest, NoneRegistersNothingAndRunsOnlyTheTrigger) {
    callback->AddAction(Phase::None, Recording("never"));
    callback->Click(Phase::None, {});
    EXPECT_EQ(calls, std::vector<std::string>{"trigger"});
    EXPECT_TRUE(callback->GetActions(Phase::None).empty());
}

TEST_F(ClickCallbackTest, AStaticReleaseRunsOnlyWhereThePressWas) {
    struct Case {
        bool staticOnButtonUp;
        Vector3 release;
        bool runs;
    };
    // The press is at (10, 10, 0) in each row. Only a static release two units away, at y 12, is
    // held back; with the flag off, the same release runs the action.
    const Case cases[] = {
        {true, {10, 12, 0}, false},
        {true, {10, 10, 0}, true},
        {false, {10, 12, 0}, true},
        {false, {10, 10, 0}, true},
    };
    callback->AddAction(Phase::ButtonUp, Recording("up"));
    for (const Case& c : cases) {
        calls.clear();
        callback->SetStaticOnButtonUp(c.staticOnButtonUp);
        callback->Click(Phase::ButtonDown, {10, 10, 0});
        callback->Click(Phase::ButtonUp, c.release);
        // Press and release each add "trigger", which makes two entries; "up" is the third if it
        // ran.
        const bool ran = calls.size() == 3;
        EXPECT_EQ(ran, c.runs) << "static " << c.staticOnButtonUp << ", release y " << c.release.y;
    }
}

TEST_F(ClickCallbackTest, AnActionRemovingItselfLetsTheRestOfTheDispatchRunAndIsGoneNextTime) {
    ClickAction selfRemoving;
    // The variable is declared first and captured by reference, because the lambda must pass the
    // very action that contains it. It has to outlive both clicks.
    selfRemoving = ClickAction([this, &selfRemoving] {
        calls.push_back("once");
        callback->RemoveAction(Phase::ButtonUp, selfRemoving);
    });
    callback->AddAction(Phase::ButtonUp, selfRemoving);
    callback->AddAction(Phase::ButtonUp, Recording("always"));
    callback->Click(Phase::ButtonUp, {});
    callback->Click(Phase::ButtonUp, {});
    // "always" still follows "once" in the first dispatch, although the entry before it has just
    // been removed.
    EXPECT_EQ(calls, (std::vector<std::string>{"trigger", "once", "always", "trigger", "always"}));
}

TEST_F(ClickCallbackTest, ANonInteractableCallbackIgnoresEverything) {
    callback->AddAction(Phase::ButtonDown, Recording("down"));
    callback->Click(Phase::ButtonDown, {1, 1, 0});
    // The click before this leaves (1, 1, 0) in both positions, so an ignored click at (7, 7, 0)
    // that still wrote either one would show.
    callback->isInteractable = false;
    calls.clear();
    callback->Click(Phase::ButtonDown, {7, 7, 0});
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(callback->eventPosition, (Vector3{1, 1, 0}));
    EXPECT_EQ(callback->onButtonDownPosition, (Vector3{1, 1, 0}));
}

TEST_F(ClickCallbackTest, AnActionAddedTwiceRunsTwiceAndIsRemovedOneEntryAtATime) {
    const ClickAction twice = Recording("twice");
    callback->AddAction(Phase::ButtonHold, twice);
    callback->AddAction(Phase::ButtonHold, twice);
    callback->Click(Phase::ButtonHold, {});
    EXPECT_EQ(calls, (std::vector<std::string>{"trigger", "twice", "twice"}));

    callback->RemoveAction(Phase::ButtonHold, twice);
    callback->RemoveAction(Phase::ButtonHold, Recording("twice"));  // an equal-looking action is another one
    // Two entries less one match leaves one: the second removal found nothing to take out.
    EXPECT_EQ(callback->GetActions(Phase::ButtonHold).size(), 1u);
    callback->ClearAllActions();
    EXPECT_TRUE(callback->GetActions(Phase::ButtonHold).empty());
}

}  // namespace
}  // namespace Root
