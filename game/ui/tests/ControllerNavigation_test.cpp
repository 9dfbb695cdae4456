/*
 * Feeds scripted stick, button and mouse input to the players' controllers and checks which slot
 * ends up selected, or what the cursor does instead. The fixture sets up the input manager in
 * controller mode and a view with the slot Origin at the world's origin. Tests add slots around
 * it, select Origin and then call the search directly or push the stick and run frames. A pushed
 * axis stays pushed until the test sets it back, and a frame has to see the release before the
 * next push counts as new. Small test classes supply a timeline and record button events and
 * forwarded clicks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/physics/colliders2d.h"
#include "engine/input/controllers.h"
#include "game/data/modes/IPlayerController.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/tests/StandInTimeline.h"
#include "game/data/tests/ServicesTestSupport.h"
#include "game/ui/input/ControllerCursor.h"
#include "game/ui/navigation/InputView.h"
#include "game/ui/input/ROOT_InputData.h"
#include "game/ui/input/ROOT_PlayerUIController.h"
#include "game/ui/navigation/SelectableObject.h"
#include "game/ui/tests/InputTestSupport.h"

namespace Root {
namespace {

using engine::Vector2;
using Controller = ROOT_PlayerUIController;

// A launcher whose current timeline the test sets.
class TimelineLauncher : public testing_services::FakeLevelLauncher {
public:
    TimelinePlayer* CurrentTimeline() const override { return timeline.get(); }
    engine::Ptr<TimelinePlayer> timeline;
};

// A selectable that records the buttons it gets.
class Pressable : public SelectableObject {
public:
    // Returning true reports the event as handled, and the test then expects the selection to
    // stay. Any event type is recorded, so a single entry also shows that nothing followed the
    // press.
    bool TryHandleButtonEvent(ActionButtonType button, ActionButtonEventType eventType) override {
        presses.emplace_back(button, eventType);
        return true;
    }
    std::vector<std::pair<ActionButtonType, ActionButtonEventType>> presses;
};

// A mode's player controller that records the clicks forwarded to it.
class ModeControllerSpy : public Mechanics::IPlayerController {
public:
    void InterpretInput(ROOT_InputData&) override {}
    void OnTutorialClickForced(engine::GameObject* target, engine::ControllerPlayer* player) override {
        calls.push_back("tutorial " + target->name() + " " + std::to_string(player->id()));
    }
    void OnAutoplayTargetFound(engine::GameObject* target, engine::ControllerPlayer* player) override {
        calls.push_back("autoplay " + target->name() + " " + std::to_string(player->id()));
    }
    std::vector<std::string> calls;
};

// Counts counter-clockwise from east: 90 degrees at radius 3 is (0, 3). Controller::GetAngle
// counts clockwise from north, so its results can't be passed in here directly.
Vector2 AtAngle(float degrees, float radius) {
    const float radians = degrees * engine::mathf::deg2Rad;
    return Vector2{std::cos(radians), std::sin(radians)} * radius;
}

// Navigation with a game controller over a view whose slots are boxes in the world; frames last 1/64 s,
// a time the repeat arithmetic holds exactly.
class ControllerNavigationTest : public testing_support::InputSceneTest {
protected:
    static constexpr double FrameTime = 1.0 / 64;

    ControllerNavigationTest() {
        AddInputManager()->Init();
        UseController(true);
        view = AddView("Screen");
        origin = AddSlot("Origin", {0, 0});
    }

    // A slot of the view: a box of the size at the position.
    SelectableObject* AddSlot(const std::string& name, Vector2 position, Vector2 size = {1, 1}) {
        engine::GameObject& object = engine::GameObject::create(name, &view->gameObject());
        object.transform().setPosition(position.toVector3());
        object.addComponent<engine::BoxCollider2D>()->setSize(size);
        auto* slot = object.addComponent<SelectableObject>();
        // Slots enter the view in the order of these calls, and that order settles ties between
        // equally distant ones.
        view->AddSlotToView(slot);
        return slot;
    }

    // Looks the controller up on each call, because SetSinglePlayerInput replaces the controllers
    // and a kept reference would go on naming an old one. The list must not be empty.
    Controller& Player() const { return *input->CurrentPlayerControllers().front(); }
    std::string SelectedName() const {
        const SelectableObject* selected = Player().CurSelectedObject();
        return selected ? selected->name() : "none";
    }
    // The override has to be in place before SetView, which makes the selection at once: tests
    // find Origin selected without running a frame.
    void SelectOrigin() {
        view->OverrideStartSlot(origin);
        input->SetView(view);
    }
    void tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) loop.tick(FrameTime);
    }
    // The frames (counted from 1) on which the selection moves while the stick is held right.
    std::vector<int> MovesWhileHoldingRight(int frames) {
        std::vector<int> moves;
        script.setAxis(0, "Move Horizontal", 1);
        for (int frame = 1; frame <= frames; ++frame) {
            const SelectableObject* before = Player().CurSelectedObject();
            tick();
            if (Player().CurSelectedObject() != before) moves.push_back(frame);
        }
        script.setAxis(0, "Move Horizontal", 0);
        // This frame lets the controller see the stick centred; without it the next call would
        // count as the same push held on.
        tick();
        return moves;
    }
    void AddRowOfSlots(int count) {
        for (int i = 1; i <= count; ++i) AddSlot("Slot" + std::to_string(i), {static_cast<float>(i), 0});
    }

    InputView* view = nullptr;
    SelectableObject* origin = nullptr;
};

TEST_F(ControllerNavigationTest, CandidatesFromSeventyDegreesOffTheMiddleRayOnAreNeverChosen) {
    struct Case {
        const char* name;
        Vector2 stick;
        float offset;  // degrees counter-clockwise from the stick's direction
        bool chosen;
    };
    const Case cases[] = {
        {"straight ahead", {1, 0}, 0, true},
        {"69.9 to the left", {1, 0}, 69.9f, true},
        {"exactly 70 to the left", {1, 0}, 70, false},
        {"69.9 to the right", {1, 0}, -69.9f, true},
        {"exactly 70 to the right", {1, 0}, -70, false},
        {"square to the stick", {1, 0}, 90, false},
        // Northwards the two bearings lie on either side of the south line: the difference wraps past 290.
        {"north, 10 to the right", {0, 1}, -10, true},
        {"north, 69.9 to the right", {0, 1}, -69.9f, true},
        {"north, exactly 70 to the right", {0, 1}, -70, false},
    };
    SelectOrigin();
    for (const Case& c : cases) {
        // For the stick pushed north this is 90 degrees; an offset of -10 then places the
        // candidate at 80 degrees, to the right of north.
        const float stickAngle = std::atan2(c.stick.y, c.stick.x) * engine::mathf::rad2Deg;
        // Big enough to reach into the narrowest cone from any of these places.
        SelectableObject* candidate = AddSlot(c.name, AtAngle(stickAngle + c.offset, 3), {4, 4});
        SelectableObject* found = Player().FindClosestElementInDirection(c.stick);
        EXPECT_EQ(found == candidate, c.chosen) << c.name;
        // Leaves Origin as the view's only slot again, so each case has a single candidate to find
        // or reject.
        view->RemoveSlotFromView(candidate);
    }
}

TEST_F(ControllerNavigationTest, TheSearchTriesTheViewsConesFromTheNarrowestOut) {
    struct Case {
        const char* name;
        std::vector<std::pair<float, float>> slots;  // angle, radius
        size_t chosen;
    };
    const Case cases[] = {
        {"only the widest cone reaches it", {{40, 2}}, 0},
        {"a farther one in a narrower cone comes first", {{40, 2}, {25, 6}}, 1},
        {"within one cone the nearest", {{10, 6}, {-15, 3}}, 1},
        {"equal distances: the earlier in the list", {{10, 4}, {-10, 4}}, 0},
        {"equal distances the other way round", {{-10, 4}, {10, 4}}, 0},
    };
    SelectOrigin();
    for (const Case& c : cases) {
        std::vector<SelectableObject*> slots;
        for (const auto& [angle, radius] : c.slots) {
            // A box of 0.2 at radius 2 reaches at most about four degrees to either side, so the
            // angle of its centre decides which cones it touches.
            slots.push_back(AddSlot(std::string(c.name) + " " + std::to_string(slots.size()), AtAngle(angle, radius),
                                    {0.2f, 0.2f}));
        }
        // In the second case slot 1 wins from six units away against two, because 25 degrees lies
        // in a narrower cone than 40. The last two cases list the same two places in opposite
        // order and expect index 0 both times, so list order breaks the tie and not the side.
        EXPECT_EQ(Player().FindClosestElementInDirection({1, 0}), slots[c.chosen]) << c.name;
        for (SelectableObject* slot : slots) view->RemoveSlotFromView(slot);
    }
    // Origin is the one slot left, so the null result also shows that the search passes over the
    // selected object itself.
    EXPECT_EQ(Player().FindClosestElementInDirection({0, -1}), nullptr) << "nothing below";
    EXPECT_FALSE(Player().TryHandleDirection({0, -1}));
    EXPECT_EQ(SelectedName(), "Origin") << "a search without a result keeps the selection";
}

TEST_F(ControllerNavigationTest, ASearchLeavesTheCallersCandidateListAsItWas) {
    SelectableObject* behind = AddSlot("Behind", {-3, 0});
    SelectableObject* aside = AddSlot("Aside", {0, 3});
    SelectableObject* ahead = AddSlot("Ahead", {3, 0});
    SelectOrigin();
    // The match stands last, so a search that sorted the list or removed rejected entries from it
    // would show in the comparison.
    const std::vector<SelectableObject*> candidates{behind, aside, ahead};
    std::vector<SelectableObject*> list = candidates;

    // These limits count from east: from -22.5 to 22.5 degrees the cone holds Ahead at (3, 0) but
    // not Aside at (0, 3).
    EXPECT_EQ(Player().GetClosestReachableSelectableObject(-22.5f, 22.5f, list), ahead);
    EXPECT_EQ(list, candidates);
    EXPECT_TRUE(Player().TryHandleDirection({1, 0}, &list));
    EXPECT_EQ(list, candidates);
    EXPECT_EQ(SelectedName(), "Ahead");
}

TEST_F(ControllerNavigationTest, WithoutASelectionAnyPushSelectsTheViewsDefault) {
    // Origin is the first slot in the view, yet West is expected below: a slot with AutoSelect set
    // isn't picked as this default.
    origin->AutoSelect = true;
    AddSlot("West", {-6, 0});
    AddSlot("East", {6, 0});
    input->SetView(view);
    ASSERT_EQ(Player().CurSelectedObject(), nullptr);
    // The first slot that can be selected, though the push points the other way.
    script.setAxis(0, "Move Horizontal", 1);
    tick();
    EXPECT_EQ(SelectedName(), "West");
}

TEST_F(ControllerNavigationTest, AHeldStickRepeatsSoonerEachTimeDownToTheShortestWait) {
    AddRowOfSlots(40);
    view->supportHoldingButton = true;
    SelectOrigin();
    // The push moves at once; then waits of 0.4 s less five frames, each five frames shorter, down to
    // 0.09 s: 0.3219, 0.2438, 0.1656 and then 0.09 s are 21, 16, 11 and 6 frames.
    const std::vector<int> moves = MovesWhileHoldingRight(80);
    // Adding the waits to the first move gives 1 + 21 = 22, 22 + 16 = 38 and 38 + 11 = 49, then 6
    // more each time. The fourth wait would come to 0.0875 s, which the lower limit raises to 0.09
    // s. Nine moves end on Slot9.
    EXPECT_EQ(moves, (std::vector<int>{1, 22, 38, 49, 55, 61, 67, 73, 79}));
    EXPECT_EQ(SelectedName(), "Slot9");

    EXPECT_EQ(MovesWhileHoldingRight(30), (std::vector<int>{1, 22})) << "a release restores the slow start";
}

TEST_F(ControllerNavigationTest, WithoutHoldingSupportAHeldStickMovesOnce) {
    AddRowOfSlots(5);
    SelectOrigin();
    // A hundred frames are over 1.5 s, far longer than the first wait of a repeating view, so a
    // repeat would show.
    EXPECT_EQ(MovesWhileHoldingRight(100), std::vector<int>{1});
    EXPECT_EQ(MovesWhileHoldingRight(10), std::vector<int>{1}) << "the next push moves again";
    EXPECT_EQ(SelectedName(), "Slot2");
}

TEST_F(ControllerNavigationTest, TheCursorShowsWhileShowCursorIsHeldInACutscene) {
    struct Case {
        const char* name;
        TimelinePlayer::TimelineType type;
        bool shown;
    };
    const Case cases[] = {
        {"intro", TimelinePlayer::TimelineType::Intro, true},
        {"outro", TimelinePlayer::TimelineType::Outro, true},
        {"gameplay", TimelinePlayer::TimelineType::Gameplay, false},
    };
    auto* cursor = engine::GameObject::create("Cursor").addComponent<ControllerCursor>();
    // Away from the selection in x and y, so the jump to it shows; the z of -2 has to survive that
    // jump.
    cursor->transform().setPosition({7, 7, -2});
    input->controllerCursor = cursor;
    auto* launcher = base->addComponent<TimelineLauncher>();
    auto* timeline = engine::GameObject::create("Timeline").addComponent<testing_services::StandInTimeline>();
    launcher->timeline = timeline;
    SelectableObject* right = AddSlot("Right", {2, 1});
    SelectOrigin();
    // Moves the selection off Origin to (2, 1), so a cursor merely reset to the origin would fail
    // the position check.
    input->SetSelectableObject(0, right);

    for (const Case& c : cases) {
        timeline->type = c.type;
        script.setAction(0, "Show Cursor", true);
        tick(3);
        EXPECT_EQ(cursor->IsActive(), c.shown) << c.name;
        EXPECT_EQ(Controller::IsCursorActive(), c.shown) << c.name;
        if (c.shown) {
            EXPECT_EQ(cursor->transform().position(), (engine::Vector3{2, 1, -2})) << c.name << ": at the selection";
        }
        // Letting go also gives the next case a cursor that is off, without which the gameplay
        // case couldn't show that it stays off.
        script.setAction(0, "Show Cursor", false);
        tick();
        EXPECT_FALSE(cursor->IsActive()) << c.name;
    }
}

TEST_F(ControllerNavigationTest, WhileTheCursorIsOnTheStickMovesItAndNotTheSelection) {
    auto* cursor = engine::GameObject::create("Cursor").addComponent<ControllerCursor>();
    input->controllerCursor = cursor;
    AddRowOfSlots(3);
    SelectOrigin();
    cursor->SetActive(true);
    // The expected 5 after 64 frames, which are one second, counts from x = 0, where this reset
    // puts the cursor.
    cursor->ResetCursorPosition();

    script.setAxis(0, "Move Horizontal", 1);
    tick(64);
    EXPECT_NEAR(cursor->transform().position().x, 5, 1e-4) << "five units a second at full stick";
    EXPECT_EQ(SelectedName(), "Origin");
}

TEST_F(ControllerNavigationTest, AFinishedGameplayTimelineOrALoadedLevelSwitchesTheCursorOff) {
    auto* cursor = engine::GameObject::create("Cursor").addComponent<ControllerCursor>();
    input->controllerCursor = cursor;
    auto* cutscene = engine::GameObject::create("Intro").addComponent<testing_services::StandInTimeline>();
    auto* gameplay = engine::GameObject::create("Gameplay").addComponent<testing_services::StandInTimeline>();
    gameplay->type = TimelinePlayer::TimelineType::Gameplay;

    cursor->SetActive(true);
    events->OnTimelineFinished(cutscene, false);
    events->OnContentLoaded("");
    EXPECT_TRUE(cursor->IsActive()) << "a cutscene's end and a content without level keep it";
    events->OnTimelineFinished(gameplay, false);
    EXPECT_FALSE(cursor->IsActive());
    // Switched on again, since the timeline has just switched it off and the last check would
    // otherwise prove nothing.
    cursor->SetActive(true);
    events->OnContentLoaded("1_1");
    EXPECT_FALSE(cursor->IsActive());
}

TEST_F(ControllerNavigationTest, ASelectedObjectFiringOnItsDirectionIsPressedInsteadOfLeft) {
    auto* pressable = view->gameObject().addComponent<Pressable>();
    view->AddSlotToView(pressable);
    pressable->FireActionOnDirectionButton = true;
    pressable->DirectionButtonToFireAction = AxisDirection::E;
    AddSlot("East", {3, 0});
    AddSlot("North", {0, 3});
    view->OverrideStartSlot(pressable);
    input->SetView(view);

    script.setAxis(0, "Move Horizontal", 1);
    tick();
    // The released stick makes the later push upwards a new one, and this frame must add no entry
    // to presses.
    script.setAxis(0, "Move Horizontal", 0);
    tick();
    EXPECT_EQ(pressable->presses.size(), 1u);
    EXPECT_EQ(pressable->presses.front(), std::make_pair(ActionButtonType::ButtonRight, ActionButtonEventType::ButtonDown));
    EXPECT_EQ(Player().CurSelectedObject(), pressable);

    script.setAxis(0, "Move Vertical", 1);
    tick();
    EXPECT_EQ(SelectedName(), "North") << "another direction moves";
}

TEST_F(ControllerNavigationTest, TheLeftMouseButtonTakesAwayTheControllerSelection) {
    SelectOrigin();
    ASSERT_EQ(SelectedName(), "Origin");
    script.mouseDown(0);
    tick();
    EXPECT_EQ(Player().CurSelectedObject(), nullptr);
}

TEST_F(ControllerNavigationTest, TutorialAndAutoplayClicksReachTheCurrentModeOncePerPlayer) {
    ModeControllerSpy mode;
    Mechanics::MechanicsConnector::GetMechanicsModel(Mechanics::MechanicsEnum::EXAMPLE)->SetPlayerController(&mode);
    engine::GameObject& target = origin->gameObject();
    // Registering the spy as a model's controller isn't enough: until SetCurrentMechanic names
    // that model, clicks go nowhere.
    events->OnTutorialClickForced(&target);
    EXPECT_TRUE(mode.calls.empty()) << "no current mode";

    Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::EXAMPLE);
    // The controllers before the rebuild live to the next frame but hear nothing.
    input->SetSinglePlayerInput();
    // No frame runs after the rebuild, so old and new controllers exist side by side here; if both
    // listened, each click would be recorded twice.
    events->OnTutorialClickForced(&target);
    events->OnAutoplayTargetFound(&target);
    EXPECT_EQ(mode.calls, (std::vector<std::string>{"tutorial Origin 0", "autoplay Origin 0"}));
}

TEST(ControllerGeometry, TrianglesIncludeTheirEdgesAndParallelSegmentsNeverCross) {
    const Vector2 a{0, 0}, b{4, 0}, c{0, 4};
    EXPECT_TRUE(Controller::PointInTriangle({1, 1}, a, b, c));
    EXPECT_TRUE(Controller::PointInTriangle({2, 0}, a, b, c)) << "on an edge";
    EXPECT_TRUE(Controller::PointInTriangle({1, 1}, a, c, b)) << "either winding";
    // The slanted side runs along x + y = 4, so (3, 3) with a sum of 6 lies outside, though within
    // the triangle's bounding square.
    EXPECT_FALSE(Controller::PointInTriangle({3, 3}, a, b, c));

    Vector2 crossing;
    EXPECT_TRUE(Controller::LineSegmentsIntersection({0, 0}, {2, 2}, {0, 2}, {2, 0}, crossing));
    EXPECT_EQ(crossing, (Vector2{1, 1}));
    EXPECT_TRUE(Controller::LineSegmentsIntersection({0, 0}, {2, 0}, {2, 0}, {2, 5}, crossing)) << "ends count";
    EXPECT_FALSE(Controller::LineSegmentsIntersection({0, 0}, {2, 0}, {0, 1}, {2, 1}, crossing)) << "parallel";
    // The two lines do meet, at (2, 0), but the first segment ends at x = 1.
    EXPECT_FALSE(Controller::LineSegmentsIntersection({0, 0}, {1, 0}, {2, -1}, {2, 1}, crossing)) << "too short";

    EXPECT_FLOAT_EQ(Controller::GetAngle(0, 0, 1, 0), 90) << "clockwise from north";
    EXPECT_FLOAT_EQ(Controller::GetAngle(0, 0, 0, -1), 180);
    // The differences are 3 and 4, and 9 + 16 = 25 is returned without a root, so it can be
    // compared with other results of GetDistance but not with a length.
    EXPECT_FLOAT_EQ(Controller::GetDistance({1, 1}, {4, 5}), 25) << "squared";
}

}  // namespace
}  // namespace Root
