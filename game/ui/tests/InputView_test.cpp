/*
 * Exercises InputView against a real input manager: which selectables a view collects and offers
 * as its default, how its slot list grows and shrinks, what it remembers per player, and how
 * events reach objects that need no selection. The fixture adds the manager to the base object and
 * initialises it before each test body runs. Views come from AddView, which creates the named
 * children and then calls Init, so the order of the names is the index order that Slot reads.
 * Tests that watch delivery add recording selectables, which write into one list shared through
 * the fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/destroy.h"
#include "game/ui/tests/InputTestSupport.h"

namespace Root {
namespace {

// A selectable that records what reaches it and answers as told.
class RecordingSelectable : public SelectableObject {
public:
    // Answers true, as if the event were dealt with, so a view that stopped at the first handler
    // would be noticed.
    bool TryHandleButtonEvent(ActionButtonType, ActionButtonEventType) override {
        calls->push_back(name() + " button");
        return true;
    }
    bool TryHandleDirection(AxisDirection, AxisDirection, ActionButtonEventType) override {
        calls->push_back(name() + " direction");
        return true;
    }
    // Points at the fixture's list and isn't owned. Both handlers dereference it unchecked, so it
    // has to be set before an event can arrive.
    std::vector<std::string>* calls = nullptr;
};

class InputViewTest : public testing_support::InputSceneTest {
protected:
    InputViewTest() {
        AddInputManager();
        // AddInputManager only adds the component and stores it in input; initialising it is a
        // separate step.
        input->Init();
    }
    RecordingSelectable* AddRecording(InputView& view, const std::string& name, bool dontRequireSelect) {
        auto* selectable = engine::GameObject::create(name, &view.gameObject()).addComponent<RecordingSelectable>();
        selectable->DontRequireSelect = dontRequireSelect;
        selectable->calls = &calls;
        // AddView has already run Init by the time this is called, so a selectable created later
        // has to be put in the list by hand.
        view.AddSlotToView(selectable);
        return selectable;
    }
    std::vector<std::string> calls;
};

TEST_F(InputViewTest, CollectingTakesEverySelectableBelowInHierarchyOrderInactiveOnesToo) {
    engine::GameObject& root = engine::GameObject::create("Popup");
    auto* view = root.addComponent<InputView>();
    auto* own = root.addComponent<SelectableObject>();
    engine::GameObject& row = engine::GameObject::create("Row", &root);
    auto* first = row.addComponent<SelectableObject>();
    auto* nested = engine::GameObject::create("Nested", &row).addComponent<SelectableObject>();
    engine::GameObject& hidden = engine::GameObject::create("Hidden", &root);
    auto* inactive = hidden.addComponent<SelectableObject>();
    // Switched off before Init, because the point is that collecting doesn't skip inactive
    // objects.
    hidden.setActive(false);

    view->Init();
    std::vector<SelectableObject*> collected;
    for (const auto& entry : view->SelectableObjects()) collected.push_back(entry.get());
    EXPECT_EQ(collected, (std::vector<SelectableObject*>{own, first, nested, inactive}));
    EXPECT_EQ(view->GetDefaultSelectableObject(), own);
}

TEST_F(InputViewTest, AnEmptyViewOffersNothing) {
    InputView* view = AddView("Empty");
    EXPECT_EQ(view->GetDefaultSelectableObject(), nullptr);
    EXPECT_FALSE(view->HasSelectableObject(nullptr));
    view->ProcessInputForDontRequireSelectButtons(ActionButtonType::ButtonDown, ActionButtonEventType::ButtonDown);
    view->ProcessDirectionInputForDontRequireSelectButtons(AxisDirection::N, AxisDirection::None,
                                                           ActionButtonEventType::None);
    EXPECT_TRUE(calls.empty());
}

TEST_F(InputViewTest, TheDefaultIsTheFirstObjectThatCanBeSelected) {
    InputView* view = AddView("View", {"auto", "broadcast", "hidden", "plain"});
    // The first three slots each fail for a different reason: AutoSelect, DontRequireSelect and an
    // inactive object. That leaves index 3.
    Slot(*view, 0)->AutoSelect = true;
    Slot(*view, 1)->DontRequireSelect = true;
    Slot(*view, 2)->gameObject().setActive(false);
    EXPECT_EQ(view->GetDefaultSelectableObject(), Slot(*view, 3));
    // Here the object stays active and only the component is disabled, which is enough to rule it
    // out as well.
    Slot(*view, 3)->setEnabled(false);
    EXPECT_EQ(view->GetDefaultSelectableObject(), nullptr);
}

TEST_F(InputViewTest, SlotsMayStandTwiceAndLeaveOneEntryAtATime) {
    InputView* view = AddView("View", {"a"});
    SelectableObject* a = Slot(*view, 0);
    // Init has already collected this object, so it now has two entries.
    view->AddSlotToView(a);
    EXPECT_EQ(view->SelectableObjects().size(), 2u);
    view->RemoveSlotFromView(a);
    EXPECT_EQ(view->SelectableObjects().size(), 1u);
    EXPECT_TRUE(view->HasSelectableObject(a));
    view->RemoveSlotFromView(a);
    // Nothing is left to remove here: the three removals take the count from 2 to 1 to 0, and the
    // last one changes nothing.
    view->RemoveSlotFromView(a);
    EXPECT_FALSE(view->HasSelectableObject(a));

    InputView* other = AddView("Other", {"x", "y"});
    view->AddSlotsToView({Slot(*other, 0), Slot(*other, 1)});
    // The entries don't keep their objects alive. The list still counts 2 after this, and
    // RefreshView drops the dead entry, which moves "y" to index 0.
    engine::destroy(Slot(*other, 0)->gameObject());
    EXPECT_EQ(view->SelectableObjects().size(), 2u) << "a destroyed entry stays until the refresh";
    view->RefreshView();
    ASSERT_EQ(view->SelectableObjects().size(), 1u);
    EXPECT_EQ(view->SelectableObjects()[0]->name(), "y");
    view->ClearView();
    EXPECT_TRUE(view->SelectableObjects().empty());
}

TEST_F(InputViewTest, ANullStartSlotIsRefusedAndTheOldOneKept) {
    InputView* view = AddView("View", {"start"});
    view->OverrideStartSlot(Slot(*view, 0));
    engine::LogCapture log;
    view->OverrideStartSlot(nullptr);
    EXPECT_EQ(view->StartSlot(), Slot(*view, 0));
    EXPECT_TRUE(log.contains("Can't set null as start selectableObject!"));
}

TEST_F(InputViewTest, RememberedSelectionsArePerPlayerAndResetTogether) {
    InputView* view = AddView("View", {"a", "b"});
    view->SaveLastSeenSelectableObject(0, Slot(*view, 0));
    view->SaveLastSeenSelectableObject(3, Slot(*view, 1));
    view->SaveLastSeenSelectableObject(4, Slot(*view, 1));  // no fifth player
    EXPECT_EQ(view->LastSelectableObjects()[0].get(), Slot(*view, 0));
    EXPECT_EQ(view->LastSelectableObjects()[3].get(), Slot(*view, 1));
    view->Reset();
    for (const auto& remembered : view->LastSelectableObjects()) EXPECT_EQ(remembered.get(), nullptr);
}

TEST_F(InputViewTest, ReturningFromAViewThatIsNotCurrentChangesNothing) {
    InputView* first = AddView("First");
    InputView* second = AddView("Second");
    input->SetView(first);
    input->SetView(second);
    // The second view is current, so this call must leave both the current view and the way back
    // alone; the next return proves that by landing on the first view.
    first->ReturnToPreviousView();
    EXPECT_EQ(input->CurrentView(), second);
    second->ReturnToPreviousView();
    EXPECT_EQ(input->CurrentView(), first);
}

TEST_F(InputViewTest, BroadcastsReachEveryUsableObjectThatNeedsNoSelection) {
    InputView* view = AddView("View");
    AddRecording(*view, "first", true);
    AddRecording(*view, "selected only", false);
    RecordingSelectable* inactive = AddRecording(*view, "inactive", true);
    inactive->gameObject().setActive(false);
    AddRecording(*view, "second", true);

    view->ProcessInputForDontRequireSelectButtons(ActionButtonType::ButtonUp, ActionButtonEventType::ButtonDown);
    view->ProcessDirectionInputForDontRequireSelectButtons(AxisDirection::E, AxisDirection::None,
                                                           ActionButtonEventType::None);
    // Each call walks the whole list in slot order, so both button entries come before both
    // direction entries. The object that needs selection and the inactive one are passed over.
    EXPECT_EQ(calls, (std::vector<std::string>{"first button", "second button", "first direction", "second direction"}))
        << "every one is reached though the first handled the event";
}

}  // namespace
}  // namespace Root
