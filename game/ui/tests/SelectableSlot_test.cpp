/*
 * Checks how selection travels from a raycast accessor or a map through a slot to a station, and
 * how selectors choose a slot. Stations that log their calls show which one was reached and in
 * what order. A slot remembers the station it selected, so button checks need a select first,
 * while directions are offered to the stations directly. The later tests add a player profile, a
 * level bar and a map manager, from which the selectors work out the slot of the current level.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/physics/colliders2d.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/core/managers/Managers.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/core/util/CONSTANTS.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/ui/navigation/AccessorsActivatorScript.h"
#include "game/ui/navigation/CurrentLevelButtonSelectableSlotSelector.h"
#include "game/ui/navigation/CurrentLocationMarkerSelectableSlotSelector.h"
#include "game/ui/navigation/RaycastAccessorsGroup.h"
#include "game/ui/navigation/SelectableMap.h"
#include "game/ui/navigation/SelectableObject.h"
#include "game/ui/navigation/SelectableSlot.h"
#include "game/ui/navigation/SelectableSlotRaycastAccessor.h"
#include "game/ui/popups/ROOT_NavbarPopup.h"
#include "game/ui/tests/UITestScene.h"
#include "game/ui/widgets/ROOT_LevelButton.h"

namespace Root {
namespace {

using B = ActionButtonType;
using E = ActionButtonEventType;

// A station that records what a slot asks of it and takes the buttons and directions it is given.
class RecordingStation : public SelectableObject {
public:
    void Select(int playerId) override { Calls().push_back(name() + " select " + std::to_string(playerId)); }
    void OnDeselect(int playerId) override { Calls().push_back(name() + " deselect " + std::to_string(playerId)); }
    // Taking every button lets a test read a false result as the slot having passed the event to
    // no station.
    bool TryHandleButtonEvent(ActionButtonType, ActionButtonEventType) override {
        Calls().push_back(name() + " button");
        return true;
    }
    bool TryHandleDirection(AxisDirection direction, AxisDirection, ActionButtonEventType) override {
        Calls().push_back(name() + " direction");
        // With handled left at None, a real direction such as E is refused, yet the call is still
        // logged, so a test can see that the station was asked.
        return direction == handled;
    }

    AxisDirection handled = AxisDirection::None;

    // Every station's calls, in order.
    static std::vector<std::string>& Calls() {
        // The list is shared by the stations and outlives a single test, because a function's
        // static variable lasts until the program ends. The fixture therefore empties it before
        // each test.
        static std::vector<std::string> calls;
        return calls;
    }
};

// Builds stations, slots and accessors for the tests. The members are constructed in the order of
// their declaration, so the game state is in place before the loop and is destroyed after it.
class SelectableSlotTest : public testing::Test {
protected:
    SelectableSlotTest() { RecordingStation::Calls().clear(); }

    RecordingStation* AddStation(const std::string& name, bool active = true) {
        engine::GameObject& object = engine::GameObject::create(name);
        // The activity is set before the component is added, so a closed station never exists on
        // an active object.
        object.setActive(active);
        return object.addComponent<RecordingStation>();
    }
    static SelectableSlot* AddSlot(const std::vector<SelectableObject*>& stations, const std::string& name = "Slot") {
        auto* slot = engine::GameObject::create(name).addComponent<SelectableSlot>();
        // The order of the list matters, since the slot looks for its active station and offers
        // directions from the front.
        for (SelectableObject* station : stations) slot->selectableObjects.emplace_back(station);
        return slot;
    }
    static SelectableSlotRaycastAccessor* AddAccessor(SelectableSlot* slot, const std::string& name = "Accessor",
                                                      bool onRect = false) {
        // A reference lets both branches yield the created object itself; a rectangle comes from
        // the test scene, which gives it a different scale from a plain object.
        engine::GameObject& object =
            onRect ? UITestScene::AddRect(name, nullptr) : engine::GameObject::create(name);
        object.addComponent<engine::BoxCollider2D>()->setSize({200, 100});
        auto* accessor = object.addComponent<SelectableSlotRaycastAccessor>();
        accessor->_associatedSlot = slot;
        // Slot and accessor point at each other: the accessor forwards hovers and queries to the
        // slot, and the slot activates its accessor when selected. Without a slot just the null
        // link on the accessor remains.
        if (slot) slot->accessor = accessor;
        return accessor;
    }
    const std::vector<std::string>& Calls() const { return RecordingStation::Calls(); }

    using UITestScene = testing_support::UITestScene;
    testing_support::ScopedGameState state{"selectable-slot"};
    engine::Loop loop;
};

TEST_F(SelectableSlotTest, TheSlotWorksItsFirstActiveStation) {
    // The closed station comes first in the slot on purpose. It has to be skipped while inactive,
    // and once activated later it would be the first choice of a fresh lookup.
    RecordingStation* closed = AddStation("Closed", false);
    RecordingStation* open = AddStation("Open");
    SelectableSlot* slot = AddSlot({closed, open});
    SelectableSlotRaycastAccessor* accessor = AddAccessor(slot);
    loop.tick(0.25);
    // Switching the accessor off here makes the later check meaningful, as it can be active again
    // only if the select turned it on.
    accessor->gameObject().setActive(false);

    EXPECT_EQ(slot->GetActiveStation(), open);
    // An active station is not enough for buttons: GetActiveStation already finds Open, but the
    // slot forwards events to the station stored by its last select.
    EXPECT_FALSE(slot->TryHandleButtonEvent(B::ButtonLeft, E::ButtonDown)) << "nothing is remembered before a select";
    EXPECT_EQ(slot->GetInteractionObject(B::ButtonLeft), nullptr);

    int hovers = 0;
    const engine::Subscription onHover = accessor->onHover.subscribe([&] { ++hovers; });
    accessor->OnHover(1);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Open select 1"}));
    EXPECT_EQ(hovers, 0) << "the accessor does not raise the base hover";
    EXPECT_TRUE(accessor->gameObject().activeSelf()) << "selecting the slot activates its accessor";
    EXPECT_TRUE(slot->TryHandleButtonEvent(B::ButtonLeft, E::ButtonDown));
    // The accessor asks the slot, which asks the remembered station. The station keeps the base
    // behaviour and answers with its own object.
    EXPECT_EQ(accessor->GetInteractionObject(B::ButtonUp), &open->gameObject());

    // The remembered station keeps the buttons and the deselect even once another would be active.
    closed->gameObject().setActive(true);
    accessor->OnDeselect(1);
    EXPECT_EQ(Calls().back(), "Open deselect 1");
}

TEST_F(SelectableSlotTest, DirectionsGoToTheStationsInOrderUntilOneTakesIt) {
    RecordingStation* first = AddStation("First");
    RecordingStation* second = AddStation("Second");
    // First keeps None and so refuses both directions; Second takes E alone. E is therefore passed
    // on by First and taken by Second, while W is refused by both, which makes four logged calls.
    second->handled = AxisDirection::E;
    SelectableSlot* slot = AddSlot({first, second});

    EXPECT_TRUE(slot->TryHandleDirection(AxisDirection::E, AxisDirection::None, E::ButtonDown));
    EXPECT_FALSE(slot->TryHandleDirection(AxisDirection::W, AxisDirection::None, E::ButtonDown));
    EXPECT_EQ(Calls(), (std::vector<std::string>{"First direction", "Second direction", "First direction",
                                                 "Second direction"}));
}

TEST_F(SelectableSlotTest, ASlotWithoutAnActiveStationIsNotSelectable) {
    SelectableSlot* slot = AddSlot({AddStation("Closed", false)});
    SelectableSlotRaycastAccessor* accessor = AddAccessor(slot);
    loop.tick(0.25);

    EXPECT_FALSE(slot->IsActive());
    EXPECT_FALSE(accessor->IsActive());
    // The hover must end quietly: with no active station there is nothing to select, so the log
    // stays empty and no station is remembered.
    accessor->OnHover(0);
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(slot->ActiveSelectableObject(), nullptr);
}

TEST_F(SelectableSlotTest, AnAccessorLeavesPointerPressesAndMeasuresItsBoxInWorldUnits) {
    struct Case {
        const char* name;
        bool onRect;
        engine::Vector2 colliderSize;
    };
    // The same 200 x 100 collider is used in both cases. On the scene's rectangle it measures 2 x
    // 1, a scale of 0.01, while on a plain object its size is unchanged.
    const Case cases[] = {{"on a UI rectangle", true, {2, 1}}, {"in the world", false, {200, 100}}};
    for (const Case& c : cases) {
        SelectableSlotRaycastAccessor* accessor = AddAccessor(AddSlot({AddStation("Station")}), c.name, c.onRect);
        // The layer is compared after a frame has run, so the accessor has had its chance to set
        // it.
        loop.tick(0.25);
        EXPECT_EQ(accessor->gameObject().layer(), CONSTANTS::RAYCAST_ACCESSOR_LAYER_INDEX) << c.name;
        EXPECT_FLOAT_EQ(accessor->ColliderSize().x, c.colliderSize.x) << c.name;
        EXPECT_FLOAT_EQ(accessor->ColliderSize().y, c.colliderSize.y) << c.name;
        EXPECT_FLOAT_EQ(accessor->FrameSize().x, c.colliderSize.x) << c.name << ": no frame rectangle";
    }

    SelectableSlotRaycastAccessor* framed = AddAccessor(AddSlot({AddStation("Station")}), "Framed");
    engine::GameObject& frame = UITestScene::AddRect("Frame", nullptr);
    // Different scales for the two axes would expose a mix-up of width and height: 100 x 0.01
    // gives 1 and 100 x 0.02 gives 2. The frame rectangle replaces the 200 x 100 collider as the
    // source of FrameSize.
    frame.transform().setLocalScale({0.01f, 0.02f, 1});
    framed->_selectionFrameSizeTransform = frame.getComponent<engine::RectTransform>();
    EXPECT_FLOAT_EQ(framed->FrameSize().x, 1) << "a default rectangle is 100 x 100";
    EXPECT_FLOAT_EQ(framed->FrameSize().y, 2);
}

TEST_F(SelectableSlotTest, AnAccessorWithoutASlotReportsItAndIsNotUsable) {
    SelectableSlotRaycastAccessor* accessor = AddAccessor(nullptr, "Orphan");
    loop.tick(0.25);
    // Capturing starts after the tick, so the count below covers the three calls that follow and
    // nothing logged during the first frame.
    engine::LogCapture log;

    EXPECT_FALSE(accessor->IsActive());
    EXPECT_EQ(accessor->GetInteractionObject(B::ButtonLeft), nullptr);
    accessor->OnHover(0);
    EXPECT_TRUE(log.contains("Orphan: Associated selectable slot not assigned"));
    EXPECT_EQ(log.count(engine::LogLevel::Error), 3u) << "once each time the slot is asked for";
}

TEST_F(SelectableSlotTest, AGroupClaimsItsAccessorsAndReportsEmptyEntries) {
    SelectableSlotRaycastAccessor* inside = AddAccessor(nullptr, "Inside");
    SelectableSlotRaycastAccessor* outside = AddAccessor(nullptr, "Outside");
    auto* group = engine::GameObject::create("Shelf").addComponent<RaycastAccessorsGroup>();
    // The empty entry follows a real one. Init has to report it under the group's name and still
    // claim the accessor beside it.
    group->accessorsWithinGroup = {inside, nullptr};
    engine::LogCapture log;

    group->Init();
    EXPECT_TRUE(log.contains("Raycast accessor group: Shelf contains null"));
    EXPECT_EQ(inside->GetGroup(), group);
    EXPECT_TRUE(inside->IfBelongsToGroup(group));
    // Outside was never listed, so its group is still null; that is why it fails for this group
    // and matches a null one.
    EXPECT_FALSE(outside->IfBelongsToGroup(group));
    EXPECT_TRUE(outside->IfBelongsToGroup(nullptr)) << "accessors without a group belong together";
}

TEST_F(SelectableSlotTest, TheActivatorGivesEachPlayerIndexItsInitialAccessor) {
    SelectableSlotRaycastAccessor* first = AddAccessor(nullptr, "First");
    SelectableSlotRaycastAccessor* second = AddAccessor(nullptr, "Second");
    auto* activator = engine::GameObject::create("Activator").addComponent<AccessorsActivatorScript>();
    activator->initialSlotsToActivate = {first, second, nullptr};

    // Index 2 reaches an entry that is present but empty, 3 lies just past the end and -1 before
    // the start. All three must give null rather than read outside the list.
    const std::pair<int, SelectableSlotRaycastAccessor*> cases[] = {
        {0, first}, {1, second}, {2, nullptr}, {3, nullptr}, {-1, nullptr}};
    for (const auto& [player, expected] : cases) EXPECT_EQ(activator->InitialSlotFor(player), expected) << player;
    EXPECT_EQ(activator->GetInitialSlotsToActivate().size(), 3u);
}

TEST_F(SelectableSlotTest, AMapPassesButtonsAndQueriesToItsCurrentSlot) {
    RecordingStation* station = AddStation("Station");
    SelectableSlot* slot = AddSlot({station});
    auto* map = engine::GameObject::create("Map").addComponent<SelectableMap>();
    map->slots = {slot};

    EXPECT_EQ(map->GetInteractionObject(B::ButtonLeft), nullptr) << "no current slot";
    map->currentSlot = slot;
    // Setting currentSlot does not select it. The slot needs its own select to remember the
    // station, or the query below would find no object.
    slot->Select(0);
    EXPECT_EQ(map->GetInteractionObject(B::ButtonLeft), &station->gameObject());
    EXPECT_TRUE(map->AllowSelectionOutsideMap());
    // Filling slots and currentSlot by hand does not make the map count as initialized, yet it
    // already forwards queries and buttons.
    EXPECT_FALSE(map->Initialized());

    map->HandleButtonEvent(B::ButtonRight, E::ButtonDown);
    EXPECT_EQ(Calls().back(), "Station button");

    auto* selector = map->gameObject().addComponent<SelectableSlotSelector>();
    EXPECT_EQ(selector->GetSlotFromMap(*map), slot) << "the plain selector answers the current slot";
}

// The map of a level bar: a slot per level, each carrying that level's button.
class LevelSlotsTest : public SelectableSlotTest {
protected:
    // The base and the member initializers have run by now, so the loop, the scene and the map
    // exist. The profile makes 1_3 the current level, which both selectors below are measured
    // against.
    LevelSlotsTest() {
        profile->currentLevel = "1_3";
        Managers::SetPlayerProfile(profile);
        navbar = scene.AddPopup<ROOT_NavbarPopup>("Navbar");
        scene.ui->navbarPopup = navbar;
    }

    // "locked", "unlocked", "hidden" (inactive) or "unlisted" (unlocked, but not on the bar).
    SelectableSlot* AddLevelSlot(const std::string& levelId, const std::string& look) {
        // The slot is named after its level, so a failed comparison prints the level that was
        // chosen instead of a pointer.
        SelectableSlot* slot = AddSlot({}, levelId);
        auto* button = slot->gameObject().addComponent<ROOT_LevelButton>();
        // Hidden and unlisted buttons stay interactable. A hidden one is ruled out by its inactive
        // object alone, and an unlisted one differs just in missing from the bar.
        slot->gameObject().addComponent<engine::Button>()->setInteractable(look != "locked");
        slot->gameObject().setActive(look != "hidden");
        if (look != "unlisted") navbar->RegisterLevelButton(levelId, button);
        map->slots.emplace_back(slot);
        return slot;
    }
    static std::string NameOf(const SelectableSlot* slot) { return slot ? slot->name() : "none"; }

    std::shared_ptr<ROOT_PlayerProfile> profile = std::make_shared<ROOT_PlayerProfile>();
    UITestScene scene;
    ROOT_NavbarPopup* navbar = nullptr;
    SelectableMap* map = engine::GameObject::create("Map").addComponent<SelectableMap>();
};

TEST_F(LevelSlotsTest, TheLevelButtonSelectorFindsTheCurrentLevelElseTheFirstUnlocked) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> slots;
        std::string expected;
    };
    // The first row picks 1_3 although it is locked and 1_1 is open, so the current level beats
    // the unlocked ones. In the last row 1_3 is not registered, so the lookup through the bar
    // fails and it is found as the first unlocked slot instead.
    const Case cases[] = {
        {"the current level's slot", {{"1_1", "unlocked"}, {"1_2", "unlocked"}, {"1_3", "locked"}}, "1_3"},
        {"the current level's button missing", {{"1_1", "locked"}, {"1_2", "unlocked"}, {"1_4", "unlocked"}}, "1_2"},
        {"a hidden button counts as locked", {{"1_1", "hidden"}, {"1_2", "unlocked"}}, "1_2"},
        {"nothing unlocked", {{"1_1", "locked"}, {"1_2", "hidden"}}, "none"},
        {"a button off the bar still counts when unlocked", {{"1_1", "locked"}, {"1_3", "unlisted"}}, "1_3"},
    };
    auto* selector = map->gameObject().addComponent<CurrentLevelButtonSelectableSlotSelector>();
    for (const Case& c : cases) {
        // Both the map and the bar are emptied, since a button left from an earlier row could
        // otherwise be found as the current level's button. The old slots' objects are not removed
        // here, but the map no longer lists them.
        map->slots.clear();
        navbar->ClearLevelButtons();
        for (const auto& [level, look] : c.slots) AddLevelSlot(level, look);
        EXPECT_EQ(NameOf(selector->GetSlotFromMap(*map)), c.expected) << c.name;
    }
}

// A map manager that has a marker for one level only.
class OneMarkerMap : public engine::Component, public IMapLocationMarkers {
public:
    engine::Component* GetLocationByLevelBySheet(const std::string& levelId, int offset) const override {
        // Null for another level or a nonzero offset stands for a level without a marker.
        return levelId == level && offset == 0 ? marker : nullptr;
    }
    std::string level;
    engine::Component* marker = nullptr;
};

TEST_F(LevelSlotsTest, TheLocationSelectorFindsTheSlotOfTheCurrentLevelsMarker) {
    SelectableSlot* garden = AddSlot({}, "Garden");
    SelectableSlot* diner = AddSlot({}, "Diner");
    map->slots = {garden, diner};
    auto* selector = map->gameObject().addComponent<CurrentLocationMarkerSelectableSlotSelector>();
    EXPECT_EQ(selector->GetSlotFromMap(*map), nullptr) << "no map manager";

    auto* markers = engine::GameObject::create("MapManager").addComponent<OneMarkerMap>();
    scene.ui->SetMapManager(markers);
    markers->level = "1_3";
    // The marker is the second slot itself, so an answer that merely took the first slot of the
    // map would fail.
    markers->marker = diner;
    EXPECT_EQ(selector->GetSlotFromMap(*map), diner);
    // The profile still says 1_3, so the manager now has no marker for it. Null is expected, with
    // no fallback to another slot, unlike the level button selector.
    markers->level = "1_4";
    EXPECT_EQ(selector->GetSlotFromMap(*map), nullptr);
}

}  // namespace
}  // namespace Root
