/*
 * Checks the HUD of a level in two scenes: an item tray that mirrors the main operative's
 * inventory, and a HUD with stars and a critter picture that the in-game menu switches. Tray tests
 * change the operative's inventory, let frames pass so that the slots catch up, and then read the
 * slots and the items reported through the hub's ItemWasted event. Clicks are made by calling
 * RemoveInventoryItem on a slot, and the removal itself follows only after a countdown driven by
 * the loop. HUD tests call the view directly and need no frames.
 */
#include "game/timemanagement/flow/level/TM_LevelManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/timemanagement/base/TM_EventManager.h"
#include "game/timemanagement/flow/tests/OperativeTestSupport.h"
#include "game/timemanagement/flow/ui/InventoryView.h"
#include "game/timemanagement/flow/ui/ItemView.h"
#include "game/timemanagement/flow/ui/TM_HUD.h"
#include "game/timemanagement/flow/ui/TM_IngameMenu.h"
#include "game/timemanagement/simulation/operatives/TM_Operative.h"
#include "game/timemanagement/simulation/stations/Item.h"
#include "game/ui/input/ROOT_InputManager.h"
#include "game/ui/manager/ITutorialBlockingEvent.h"

namespace TimeManagement {
namespace {

engine::GameObject& UiObject(const std::string& name, engine::GameObject* parent) {
    return engine::GameObject::create(name, parent, std::make_unique<engine::RectTransform>());
}

// The main operative's tray shown by a five-slot HUD tray with a critter slot; each slot has its
// cancel mark.
class HudTray : public testing_support::OperativeInLevelTest {
protected:
    // Parents, slots and cancel marks are wired before the first tick, so the view never runs a
    // frame with a half-built tray.
    HudTray() {
        engine::GameObject& tray = UiObject("Inventory", nullptr);
        view = tray.addComponent<InventoryView>();
        view->itemsParentObject = &UiObject("Items", &tray);
        view->critterParent = &UiObject("Critter", &tray).transform();
        for (int i = 0; i < 5; ++i) {
            engine::GameObject& slot = UiObject("Slot_0" + std::to_string(i + 1), view->itemsParentObject.get());
            ItemView* itemView = slot.addComponent<ItemView>();
            itemView->cancelMark = UiObject("Cancel", &slot).addComponent<engine::Image>();
            view->itemViews.emplace_back(itemView);
        }
        // The handle is stored in the fixture to keep the subscription for the whole test. It is
        // declared after the wasted list and so is destroyed before it, which keeps the callback
        // from writing to a dead vector.
        subscriptions.push_back(hub.ItemWasted.subscribe([this](Item* item) { wasted.push_back(item); }));
        loop.tick(kFrame);
    }

    ItemView& Slot(int index) const { return *view->itemViews[index]; }
    // Short frames, so the 0.75 s countdown takes fifteen.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) loop.tick(0.05);
    }

    TM_Operative& anna = Hired("Anna", TM_OperativeRole::Main);
    InventoryView* view = nullptr;
    Item& bread = MakeItem("Bread");
    Item& milk = MakeItem("Milk");
    Item& cake = MakeItem("Cake");
    std::vector<Item*> wasted;
    std::vector<engine::Subscription> subscriptions;
};

TEST_F(HudTray, ASmallerTrayShowsItsSlotsAndTheCritterSlot) {
    struct Case {
        int size;
        bool critter;
    };
    // Going from 3 to 5 also checks the way back: slots 3 and 4, hidden by the first size, must
    // reappear, and the critter slot must give way once the tray uses its full width.
    for (const Case c : {Case{3, true}, Case{5, false}}) {
        SCOPED_TRACE(c.size);
        anna.SetInventorySize(c.size);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(Slot(i).gameObject().activeSelf(), i < c.size) << i;
        EXPECT_EQ(view->critterParent->gameObject().activeSelf(), c.critter);
    }
}

TEST_F(HudTray, SlotsShowTheirItemFadedWhileItIsOnItsWay) {
    anna.SetInventorySize(3);
    anna.AddInventoryItem(&bread);
    // A ghost item is one still on its way: it takes the next slot after the bread, but as a
    // placeholder at half opacity.
    anna.AddGhostItem(&milk);
    Frames(1);
    ASSERT_NE(Slot(0).ItemObjectImage(), nullptr);
    EXPECT_EQ(Slot(0).ItemObjectImage()->gameObject().name(), "Item Object");
    EXPECT_FLOAT_EQ(Slot(0).ItemObjectImage()->color.a, 1);
    EXPECT_FLOAT_EQ(Slot(1).ItemObjectImage()->color.a, 0.5f);
    EXPECT_TRUE(Slot(1).IsPlaceholder());
    EXPECT_EQ(Slot(2).CurrentItem(), nullptr);
}

TEST_F(HudTray, TwoClicksWithinTheCountdownThrowTheItemAwayOnce) {
    anna.SetInventorySize(3);
    anna.AddInventoryItem(&bread);
    Frames(1);
    Slot(0).RemoveInventoryItem();
    EXPECT_TRUE(Slot(0).cancelMark->enabled());
    Frames(5);
    // The second click comes 0.25 s into the countdown. It must not call the removal off, nor
    // report the bread twice: nothing is wasted at 0.5 s, and at 1.0 s the list holds exactly one
    // entry.
    Slot(0).RemoveInventoryItem();
    Frames(5);
    EXPECT_TRUE(wasted.empty()) << "0.75 s have not passed yet";
    Frames(10);
    EXPECT_EQ(wasted, std::vector<Item*>{&bread});
    EXPECT_FALSE(anna.HasInventoryItem(&bread));
    EXPECT_FALSE(Slot(0).cancelMark->enabled());
}

TEST_F(HudTray, ACountdownMovedUpByAnEarlierRemovalGoesOnFromItsKeptTime) {
    anna.SetInventorySize(3);
    anna.AddInventoryItem(&bread);
    anna.AddInventoryItem(&milk);
    anna.AddInventoryItem(&cake);
    Frames(1);
    Slot(0).RemoveInventoryItem();
    Frames(5);
    // The cake is clicked 0.25 s after the bread, so two countdowns run side by side with
    // different times left.
    Slot(2).RemoveInventoryItem();
    // The bread has now had 5 + 11 = 16 frames, or 0.8 s, and is gone; the cake has had 11 frames,
    // or 0.55 s. With the bread out, the milk moves to slot 0 and the cake to slot 1, and the
    // cake's countdown has to move along with it.
    Frames(11);
    EXPECT_EQ(wasted, std::vector<Item*>{&bread});
    EXPECT_TRUE(Slot(1).IsUnderRemove()) << "the cake's countdown moved to the second slot";
    EXPECT_TRUE(Slot(1).InventoryIsRemovingItem());
    Frames(3);
    EXPECT_EQ(wasted, std::vector<Item*>{&bread}) << "a quarter of a second was still left";
    // This makes 18 frames, or 0.9 s, since the cake was clicked, but at most 8 since it changed
    // slots. A countdown restarted by the move would need 15 and fail the next check.
    Frames(4);
    EXPECT_EQ(wasted, (std::vector<Item*>{&bread, &cake}));
    EXPECT_TRUE(anna.HasInventoryItem(&milk));
}

// A timeline step waiting for a click on one object.
class BlockingStep : public engine::Component, public Root::ITutorialBlockingEvent {
public:
    // Counts the calls, so that a test can tell one finish from several.
    void Finish() override { ++finished; }
    int finished = 0;
};

TEST_F(HudTray, ATutorialBlockKeepsTheItemUnlessItWaitsForThisSlot) {
    auto& input = *engine::GameObject::create("Input").addComponent<Root::ROOT_InputManager>();
    auto& step = *engine::GameObject::create("Step").addComponent<BlockingStep>();
    int attempts = 0;
    const engine::Subscription deleteItemAttemptCallback = hub.DeleteItemAttemptCallback.subscribe([&] { ++attempts; });
    anna.SetInventorySize(3);
    anna.AddInventoryItem(&bread);
    Frames(1);

    // The step waits for slot 1, so a click on slot 0 is announced as an attempt but starts no
    // removal. The 20 frames last 1 s, longer than a countdown, so an empty list proves that none
    // was running.
    input.SetTutorialBlocker(&step, &Slot(1).gameObject());
    Slot(0).RemoveInventoryItem();
    Frames(20);
    EXPECT_EQ(attempts, 1);
    EXPECT_TRUE(wasted.empty());

    // Now the step waits for the very slot that is clicked: the click finishes the step once and
    // the removal runs as usual.
    input.SetTutorialBlocker(&step, &Slot(0).gameObject());
    Slot(0).RemoveInventoryItem();
    Frames(20);
    EXPECT_EQ(step.finished, 1);
    EXPECT_EQ(wasted, std::vector<Item*>{&bread});
}

// The mode's HUD with its three star objects and a critter picture in its slot.
class ModeHud : public testing::Test {
protected:
    ModeHud() {
        hud = &MakeHud("HUD Horizontal", nullptr);
        // Init comes after MakeHud has filled in the stars, the picture and the tray, so it finds
        // them in place.
        hud->Init();
    }

    // Builds a wired HUD without calling Init, so the menu test can make two of them under its own
    // parent.
    static TM_HUD& MakeHud(const std::string& name, engine::GameObject* parent) {
        engine::GameObject& object = UiObject(name, parent);
        TM_HUD& made = *object.addComponent<TM_HUD>();
        for (engine::Ptr<engine::Animator>* star : {&made.star1Animator, &made.star2Animator, &made.star3Animator}) {
            *star = UiObject("Star", &object).addComponent<engine::Animator>();
        }
        made.critterRawImage = UiObject("Critter", &UiObject("CritterSlot", &object)).addComponent<engine::Image>();
        made.inventory = UiObject("Tray", &object).addComponent<InventoryView>();
        return made;
    }

    Root::testing_support::ScopedGameState state{"tm-hud"};
    engine::Loop loop;
    TM_HUD* hud = nullptr;
};

TEST_F(ModeHud, StarsAndTheCritterShowOnRequest) {
    // Stars are counted from zero: 1 hides the second star and leaves the first alone.
    hud->ToggleStar(1, false);
    EXPECT_FALSE(hud->star2Animator->gameObject().activeSelf());
    EXPECT_TRUE(hud->star1Animator->gameObject().activeSelf());
    // Index 3 lies past the last star, 2, and the call has to come back without harm.
    hud->ToggleStar(3, false);

    EXPECT_FALSE(hud->critterRawImage->gameObject().activeSelf()) << "hidden until found";
    hud->OnCritterFound("1_1");
    EXPECT_TRUE(hud->critterRawImage->gameObject().activeSelf());
    hud->ResetScoreView();
    EXPECT_FALSE(hud->critterRawImage->gameObject().activeSelf());
}

// The menu's HUD connection, open to the test.
class OpenMenu : public TM_IngameMenu {
public:
    using TM_IngameMenu::ConnectCurrentHud;
};

TEST_F(ModeHud, TheMenuKeepsOnlyTheModesHudAndTurnsItsTray) {
    engine::GameObject& menuObject = UiObject("Menu", nullptr);
    // The menu stays inactive until both HUDs hang below it and its component is added, so
    // activation meets the complete tree.
    menuObject.setActive(false);
    TM_HUD& left = MakeHud("HUD Vertical", &menuObject);
    TM_HUD& bottom = MakeHud("HUD Horizontal", &menuObject);
    OpenMenu& menu = *menuObject.addComponent<OpenMenu>();
    menuObject.setActive(true);

    menu.ShowHudVerticalLeft();
    EXPECT_EQ(menu.currentHUD(), &left);
    EXPECT_TRUE(left.inventory->inventoryVertical);
    menu.ShowHudHorizontalBottom();
    EXPECT_EQ(menu.currentHUD(), &bottom);
    EXPECT_FALSE(bottom.inventory->inventoryVertical);

    // This HUD is of another type than TM_HUD. Connecting it must leave the menu with no HUD at
    // all, not with the bottom one from before.
    Root::ROOT_HUD& other = *UiObject("Other", nullptr).addComponent<Root::ROOT_ScoreBased_HUD>();
    menu.ConnectCurrentHud(&other);
    EXPECT_EQ(menu.currentHUD(), nullptr);
}

}  // namespace
}  // namespace TimeManagement
