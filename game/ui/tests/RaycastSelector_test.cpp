/*
 * Checks how a selector steps from slot to slot in a given direction, using small worlds of box
 * colliders around a start box at the origin. A world has to be wired in order: the places, the
 * selector and its start, the group's Init, then one tick. A search casts growing circles along
 * the direction, scores what they meet or hands the candidates to a caller's function, and makes
 * the winner current. Since a successful search moves the selector, later searches in a test
 * depend on earlier ones. The last test calls the scoring directly, without a search.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/physics/colliders2d.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/ui/navigation/RaycastAccessorsGroup.h"
#include "game/ui/navigation/RaycastSelector.h"
#include "game/ui/navigation/SelectableObject.h"
#include "game/ui/navigation/SelectableSlot.h"
#include "game/ui/navigation/SelectableSlotRaycastAccessor.h"

namespace Root {
namespace {

// A place in the world: a slot with one station and an accessor box of the given size at the position.
struct Place {
    std::string name;
    engine::Vector2 position;
    engine::Vector2 size{1, 1};
    bool usable = true;
    bool inGroup = false;
};

class RaycastSelectorTest : public testing::Test {
protected:
    SelectableSlotRaycastAccessor* AddPlace(const Place& place) {
        engine::GameObject& station = engine::GameObject::create(place.name + "Station");
        station.setActive(place.usable);
        auto* slot = engine::GameObject::create(place.name + "Slot").addComponent<SelectableSlot>();
        slot->selectableObjects = {station.addComponent<SelectableObject>()};

        engine::GameObject& object = engine::GameObject::create(place.name);
        object.transform().setPosition({place.position.x, place.position.y, 0});
        object.addComponent<engine::BoxCollider2D>()->setSize(place.size);
        auto* accessor = object.addComponent<SelectableSlotRaycastAccessor>();
        // The link has to run both ways: the accessor leads to the slot that a search returns, and
        // Step goes from that slot back to the accessor for its name.
        accessor->_associatedSlot = slot;
        slot->accessor = accessor;
        if (place.inGroup) group->accessorsWithinGroup.emplace_back(accessor);
        return accessor;
    }

    // The selector starting on a place at the origin, after everyone's first frame.
    RaycastSelector* AddSelector(const std::vector<Place>& places, bool startInGroup = false) {
        SelectableSlotRaycastAccessor* start = AddPlace({"Start", {0, 0}, {1, 1}, true, startInGroup});
        for (const Place& place : places) AddPlace(place);
        auto* selector = engine::GameObject::create("Selector").addComponent<RaycastSelector>();
        selector->_initialSlot = start;
        // Init comes after the last AddPlace, so the group's list is complete when it runs, and
        // before the tick, so the first frame already sees a set-up group.
        group->Init();
        loop->tick(0.25);
        return selector;
    }

    // The name of the accessor chosen in the direction, or "none".
    static std::string Step(RaycastSelector& selector, engine::Vector2 direction,
                            const RaycastSelector::ChoiceFunction& choice = {}) {
        RaycastSelector::SlotPlace place;
        // The search moves the selector to the slot it returns, so two equal calls in a row can
        // give different names.
        const SelectableSlot* slot = selector.GetSlotToByDirection(direction, choice, place);
        return slot ? slot->accessor->name() : "none";
    }

    // A new loop: an empty world with one empty group.
    void Restart() {
        // The old group goes with its loop, so the pointer is stale until the last line assigns a
        // new one.
        loop.reset();
        loop.emplace();
        group = engine::GameObject::create("Group").addComponent<RaycastAccessorsGroup>();
    }

    // Members are built in this order and destroyed in reverse. std::in_place fills the optional
    // at once, because group's initialiser already creates an object and needs a loop for it.
    testing_support::ScopedGameState state{"raycast-selector"};
    std::optional<engine::Loop> loop{std::in_place};
    RaycastAccessorsGroup* group = engine::GameObject::create("Group").addComponent<RaycastAccessorsGroup>();
};

TEST_F(RaycastSelectorTest, TheSearchScoresWhatTheGrowingConeMeets) {
    const engine::Vector2 east{1, 0};
    struct Case {
        const char* name;
        std::vector<Place> places;
        engine::Vector2 direction;
        std::string expected;
        bool startInGroup = false;
    };
    // Box edges decide the cases, not centres. Off spans y 0.2 to 2.2, so it comes no closer than
    // 0.2 to the line and its direction score is about 87 against 100 for On, more than its
    // shorter distance wins back. NearOff and FarOff both begin 0.3 off the line: around x = 2 the
    // circles are still narrower than that, near x = 8 they are wide enough.
    const Case cases[] = {
        {"the nearest on the line wins", {{"Far", {6, 0}}, {"Near", {3, 0}}}, east, "Near"},
        {"an offset costs more than a unit of distance",
         {{"Off", {4, 1.2f}, {1, 2}}, {"On", {5, 0}}},
         east,
         "On"},
        {"nothing behind the direction", {{"Behind", {-3, 0}}}, east, "none"},
        {"a slot without an active station is passed over",
         {{"Closed", {3, 0}, {1, 1}, false}, {"Open", {6, 0}}},
         east,
         "Open"},
        {"the narrow early circles miss a slot just off the ray", {{"NearOff", {2, 0.8f}}}, east, "none"},
        {"a late wide circle finds the same offset", {{"FarOff", {8, 0.8f}}}, east, "FarOff"},
        {"the direction is any unit vector", {{"North", {0, 4}}, {"East", {4, 0}}}, {0, 1}, "North"},
        {"from a grouped slot only its group counts",
         {{"Outside", {3, 0}}, {"Inside", {6, 0}, {1, 1}, true, true}},
         east,
         "Inside",
         true},
        {"from an ungrouped slot only ungrouped ones count",
         {{"Grouped", {3, 0}, {1, 1}, true, true}, {"Free", {6, 0}}},
         east,
         "Free"},
        // Both boxes reach x = 3.5 on the line, so they score alike; the cast reports the nearer object first.
        {"a tie goes to the first the cast reports", {{"Wide", {4.5f, 0}, {2, 1}}, {"Narrow", {4, 0}}}, east, "Narrow"},
    };
    for (const Case& c : cases) {
        Restart();
        RaycastSelector* selector = AddSelector(c.places, c.startInGroup);
        EXPECT_EQ(Step(*selector, c.direction), c.expected) << c.name;
    }
}

TEST_F(RaycastSelectorTest, TheChosenSlotBecomesCurrentAndGivesItsBox) {
    RaycastSelector* selector = AddSelector({{"First", {3, 0}, {2, 1}}, {"Second", {7, 0}}});

    RaycastSelector::SlotPlace place;
    ASSERT_NE(selector->GetSlotToByDirection({1, 0}, {}, place), nullptr);
    EXPECT_EQ(selector->currentSlot->name(), "First");
    EXPECT_FLOAT_EQ(place.position.x, 3);
    EXPECT_FLOAT_EQ(place.size.x, 2);
    EXPECT_FLOAT_EQ(place.size.y, 1);
    EXPECT_EQ(selector->GetSelectedObject()->name(), "FirstStation");

    EXPECT_EQ(Step(*selector, {1, 0}), "Second") << "the next search starts from the chosen slot";
    EXPECT_EQ(Step(*selector, {1, 0}), "none");
    EXPECT_EQ(selector->currentSlot->name(), "Second") << "a search that finds nothing keeps the current slot";
    // place still holds First's box from the first call, x = 3 and width 2, so the values below
    // show that a search without a result overwrites it.
    selector->GetSlotToByDirection({1, 0}, {}, place);
    EXPECT_FLOAT_EQ(place.size.x, 1) << "nothing found: a unit place at the origin";
    EXPECT_FLOAT_EQ(place.position.x, 0);
}

TEST_F(RaycastSelectorTest, AChoiceFunctionPicksAmongTheCandidatesNearestFirst) {
    RaycastSelector* selector = AddSelector({{"Far", {6, 0}}, {"Near", {3, 0}}});
    std::vector<std::string> offered;
    // Takes the place of the scoring: returning the last candidate picks Far, where the scoring
    // would pick Near. The list may be empty, so back() is guarded.
    const auto pickLast = [&](engine::Vector3 origin, int depth,
                              const std::vector<SelectableSlotRaycastAccessor*>& candidates) -> engine::Collider2D* {
        EXPECT_EQ(depth, 0);
        EXPECT_FLOAT_EQ(origin.x, 0.25f) << "the origin sits on the start box's side facing the direction";
        for (const auto* candidate : candidates) offered.push_back(candidate->name());
        return candidates.empty() ? nullptr : candidates.back()->AssociatedCollider();
    };
    EXPECT_EQ(Step(*selector, {1, 0}, pickLast), "Far");
    EXPECT_EQ(offered, (std::vector<std::string>{"Near", "Far"}));
}

TEST_F(RaycastSelectorTest, ScoresFallWithDistanceAndOffsetFromTheLine) {
    RaycastSelector* selector = AddSelector({});
    struct Case {
        engine::Vector2 nearestPoint;
        float expected;
    };
    // Origin score 100 - 100 (d / 10)^2.75 times direction score 100 - 100 (1 - (1 / h)^0.2 / 10^0.2),
    // both measured from 0.1 up.
    const Case cases[] = {
        {{0.05f, 0}, 10000},  // within the minimum distance on both counts
        {{5, 0}, 8513.5f},    // half the range on the line
        {{10, 0}, 0},         // at the range
        {{0.05f, 1}, 6298.3f},  // one unit off the line
        {{3, 4}, 4070.9f},
    };
    std::vector<SelectableSlotRaycastAccessor*> candidates;
    // A box of 0.001 stands for a point. Its edge is 0.0005 closer than its centre, which at x =
    // 10 shifts the score by about 1.4, inside the tolerance of 2.
    for (const Case& c : cases) candidates.push_back(AddPlace({"Candidate", c.nearestPoint, {0.001f, 0.001f}}));
    loop->tick(0.25);
    for (size_t i = 0; i < candidates.size(); ++i) {
        const engine::Vector2 at = cases[i].nearestPoint;
        // For (3, 4) the distance is 5 and the offset from the line is 4: an origin score of
        // 85.135 times a direction score of 47.82 gives 4070.9. At (10, 0) the origin score is 0,
        // so the product is 0 whatever the direction score is.
        EXPECT_NEAR(selector->ChoiceCriterium({0, 0, 0}, *candidates[i], {1, 0}), cases[i].expected, 2.0f)
            << at.x << ", " << at.y;
    }
}

}  // namespace
}  // namespace Root
