/*
 * Plays the drag-and-drop minigame from the outside: builds elements and slots in a small scene,
 * sends presses, holds and releases to the click callbacks, and checks the records, positions, log
 * lines and outcomes that follow. A test sets the public options and pairs first and then calls
 * StartRun, because the game builds its slot and element records at the start. Time passes when
 * the test ticks the loop, so a delayed finish or a routine needs a call to Seconds before its
 * effect can be checked. Tests that loop over cases reuse the same scene and end a round with
 * OnMinigameFinish(true), relying on it to put elements back where they began.
 */
#include "game/minigames/dragdrop/ROOT_MinigameDragAndDrop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/media/camera.h"
#include "engine/physics/colliders2d.h"
#include "game/content/ROOT_CameraManager.h"
#include "game/levels/tests/MinigameTestSupport.h"
#include "game/minigames/dragdrop/ROOT_DraggedAndDropped.h"
#include "game/ui/input/ROOT_ClickCallback.h"

namespace Minigames {
namespace {

using Root::ActionButtonEventType;
using Root::ROOT_ClickCallback;
using Root::testing_support::MinigameScene;
using DnD = ROOT_MinigameDragAndDrop;

// World position of the minigame. Being far from the origin on y, it makes the tests notice an
// area or a distance that ignores where the camera and the minigame stand.
constexpr engine::Vector3 Centre{0, 100, 0};

// A drag-and-drop minigame at (0, 100) in the popup's 1024 x 768 camera, with a full-size background,
// elements and slots as each test adds them.
class DragAndDropTest : public testing::Test, public MinigameScene {
protected:
    // Runs after the member initialisers below, so the cameras and the game already exist here.
    DragAndDropTest() {
        game.transform().setPosition(Centre);
        // The limiter is on by default with a count of 1, which would leave a test with several
        // pairs just one of them. Tests about the limiter turn it on again.
        game.useObjectsCount = false;
        engine::GameObject& background = Child("Background", Centre + engine::Vector3{0, 0, 1});
        // The size of the camera's view: 7.68 is twice the half-height of 3.84, and 10.24 is 7.68
        // * 1024 / 768.
        background.addComponent<engine::BoxCollider2D>()->setSize({10.24f, 7.68f});
        background.addComponent<ROOT_ClickCallback>();
        game.background = &background;
    }

    // The position is set after parenting and is a world one, so callers write y values around 100
    // rather than offsets from the minigame.
    engine::GameObject& Child(const std::string& name, engine::Vector3 at) {
        engine::GameObject& object = engine::GameObject::create(name, &game.gameObject());
        object.transform().setPosition(at);
        return object;
    }
    // The box is 0.5 wide, so an element reaches 0.25 from its pivot; the drag limits checked
    // below depend on that.
    ROOT_DraggedAndDropped& Element(const std::string& name, engine::Vector3 at) {
        engine::GameObject& object = Child(name, at);
        object.addComponent<engine::BoxCollider2D>()->setSize({0.5f, 0.5f});
        object.addComponent<ROOT_ClickCallback>();
        return *object.addComponent<ROOT_DraggedAndDropped>();
    }
    engine::GameObject& Slot(const std::string& name, engine::Vector3 at) { return Child(name, at); }
    // Must come before StartRun to have an effect on that run. The pair's placeForElement stays
    // unset, so a placed element has no separate resting place.
    void Pair(ROOT_DraggedAndDropped& element, engine::GameObject& slot) {
        DnD::ElementPair pair;
        pair.draggedElement = &element;
        pair.slotObject = &slot;
        game.pairs.push_back(pair);
    }
    // One element per slot, side by side.
    std::vector<ROOT_DraggedAndDropped*> Pairs(int count) {
        // Callers rely on the layout: element i starts at (-3 + 2i, 98) and its slot is at (-3 +
        // 2i, 102). Element1, for example, goes from (-1, 98) to (-1, 102), so a drag of 4
        // straight up places an element.
        std::vector<ROOT_DraggedAndDropped*> elements;
        for (int i = 0; i < count; ++i) {
            const float x = -3.f + 2.f * static_cast<float>(i);
            elements.push_back(&Element("Element" + std::to_string(i), {x, 98, 0}));
            Pair(*elements.back(), Slot("Slot" + std::to_string(i), {x, 102, 0}));
        }
        return elements;
    }

    // The outcome callbacks append to the fixture's list, so a test that runs several starts and
    // compares outcomes has to clear it in between. A second "success" from one run would show up
    // as an extra entry.
    void StartRun(Root::ROOT_MinigameReward* reward, bool closable = false) {
        Root::ROOT_Minigame::MinigameParameters parameters;
        parameters.closable = closable;
        parameters.OnMinigameFinishSuccess = [this] { outcomes.push_back("success"); };
        parameters.OnMinigameFinishFail = [this] { outcomes.push_back("fail"); };
        Start(game, reward, parameters);
    }
    // The last argument is the score per star: three stars give 3 * 10 = 30.
    void StartRun() { StartRun(&AddReward<Root::ROOT_CoinReward>(60, 40, 20, 10)); }

    // Press on the element, hold at each point in turn, release at the last.
    static void Drag(ROOT_DraggedAndDropped& element, std::vector<engine::Vector3> path) {
        // The path needs at least one point, since the release reads its last one.
        ROOT_ClickCallback& callback = *element.ClickCallback();
        // The press is at the pivot itself, so pointer and element start with no offset between
        // them, whichever drag type is set.
        callback.Click(ActionButtonEventType::ButtonDown, element.transform().position());
        for (const engine::Vector3& point : path) callback.Click(ActionButtonEventType::ButtonHold, point);
        callback.Click(ActionButtonEventType::ButtonUp, path.back());
    }
    void HoldBackground(engine::Vector3 at) { game.BackgroundClickCallback->Click(ActionButtonEventType::ButtonHold, at); }
    // Advances in steps of 0.05, so the time that passes is a whole number of ticks. Callers wait
    // a little longer than the delay they test, as a comparison right at the delay would hang on
    // rounding.
    void Seconds(double seconds) {
        for (double t = 0; t < seconds; t += 0.05) loop.tick(0.05);
    }
    // Looks the record up by its element, because picking an element may reorder the records and
    // an index would go stale. The returned reference points into the game's vector, so fetch it
    // again after a drag, a finish or a new start.
    const DnD::Element& RecordOf(const ROOT_DraggedAndDropped& element) const {
        for (const DnD::Element& record : game.Elements()) {
            if (record.Button.get() == &element) return record;
        }
        // Thrown rather than returned as null: a missing record, for example of a pair that was
        // left out, fails the test with a name instead of a crash.
        throw std::runtime_error("no record of " + element.name());
    }

    // The order of these members matters: they are initialised from top to bottom, and the camera
    // is built from the camera manager.
    Root::ROOT_CameraManager& cameras = *engine::GameObject::create("Cameras").addComponent<Root::ROOT_CameraManager>();
    engine::Camera& camera = Root::testing_support::AddPopupCamera(cameras);
    DnD& game = AddMinigame<DnD>("DragDrop");
    std::vector<std::string> outcomes;
};

TEST_F(DragAndDropTest, ItsNameLeadsTheBalanceKeys) { EXPECT_EQ(game.Name(), "MinigameDragAndDrop"); }

TEST_F(DragAndDropTest, ADropAtExactlyTheFillingDistancePlacesTheElement) {
    struct Case {
        const char* how;
        engine::Vector3 drop;
        bool placed;
    };
    // The values are binary fractions, so the boundary is met exactly: 1.5 - 1 is 0.5, which still
    // counts, while 1.5078125 is 1/128 too far. The diagonal drop is 0.375 off on both axes, under
    // 0.5 on each, yet 2 * 0.375² = 0.28125 exceeds 0.5² = 0.25. The reach is therefore a circle,
    // not a box.
    const Case cases[] = {
        {"on the slot", {1, 101, 0}, true},
        {"the distance to the right", {1.5f, 101, 0}, true},
        {"the distance above", {1, 101.5f, 0}, true},
        {"just beyond", {1.5078125f, 101, 0}, false},
        {"beyond on the diagonal", {1.375f, 101.375f, 0}, false},
    };
    game.slotFillingDistance = 0.5f;
    ROOT_DraggedAndDropped& element = Element("Element", {-2, 99, 0});
    Pair(element, Slot("Slot", {1, 101, 0}));
    for (const Case& c : cases) {
        StartRun();
        Drag(element, {c.drop});
        EXPECT_EQ(RecordOf(element).Placed, c.placed) << c.how;
        // Ends the round before a tick has run, so the delayed finish of a won case cannot reach
        // the next one, and the element is back at its start.
        game.OnMinigameFinish(true);
    }
}

TEST_F(DragAndDropTest, OnlyATimeRewardWithAScoreAndNoInterruptionWins) {
    struct Case {
        const char* how;
        bool storyReward;
        int scorePerStar;
        bool closeByX;
        const char* outcome;
    };
    // The first case wins; the other three differ from it in one condition, so a failure points at
    // that condition.
    const Case cases[] = {
        {"time reward, played to the end", false, 10, false, "success"},
        {"not time-based", true, 10, false, "fail"},
        {"no score per star", false, 0, false, "fail"},
        {"closed by X", false, 10, true, "fail"},
    };
    const std::vector<ROOT_DraggedAndDropped*> elements = Pairs(2);
    for (const Case& c : cases) {
        outcomes.clear();
        // Local to the round and captured by reference, which is why the listener must be removed
        // before the round ends.
        int victories = 0;
        const engine::EventToken token = game.onVictory.addListener([&victories] { ++victories; });
        // The cast gives both branches of the conditional a common type; the two reward classes do
        // not convert to each other.
        Root::ROOT_MinigameReward* reward =
            c.storyReward ? static_cast<Root::ROOT_MinigameReward*>(&AddReward<Root::ROOT_StoryBasedReward>(0, 0, 0, 0))
                          : &AddReward<Root::ROOT_CoinReward>(60, 40, 20, c.scorePerStar);
        StartRun(reward, c.closeByX);
        if (c.closeByX) {
            // Places one of two elements, so the game is under way but not won when the X is
            // pressed.
            Drag(*elements[0], {{-3, 102, 0}});
            popup->closeButtons.front()->press();
        } else {
            // The target is worked out from where the element stands before its drag, 4 below its
            // slot.
            for (ROOT_DraggedAndDropped* element : elements) Drag(*element, {element->transform().position() + engine::Vector3{0, 4, 0}});
            Seconds(game.finishDelay + 0.5);
            // Holds for the failing rewards too: the victory event tells that the puzzle was
            // solved, while the reward decides between success and fail.
            EXPECT_EQ(victories, 1) << c.how;
        }
        EXPECT_TRUE(game.finished) << c.how;
        EXPECT_EQ(outcomes, std::vector<std::string>{c.outcome}) << c.how;
        game.onVictory.removeListener(token);
    }
}

TEST_F(DragAndDropTest, ItsAutoplayWinsWithThreeStars) {
    Pairs(3);
    StartRun();
    game.startRoutine(game.AutoPlayToFinish());
    // Autoplay drops one element every 0.2 seconds, so three take 0.6; then comes the finish delay
    // and a margin.
    Seconds(0.2 * 3 + game.finishDelay + 0.5);
    EXPECT_EQ(outcomes, std::vector<std::string>{"success"});
    EXPECT_EQ(game.StarsReached(), 3u);
    EXPECT_EQ(game.Score(), 30u);
}

TEST_F(DragAndDropTest, EachStartRebuildsItsRecordsAndTheEndPutsElementsBack) {
    const std::vector<ROOT_DraggedAndDropped*> elements = Pairs(2);
    engine::Collider2D& collider = *elements[0]->getComponent<engine::Collider2D>();
    // Disabled up front, so that restoring the earlier state can be told apart from simply leaving
    // the collider enabled.
    collider.setEnabled(false);
    for (int start = 0; start < 3; ++start) {
        StartRun();
        ASSERT_EQ(game.Slots().size(), 2u) << "start " << start;
        ASSERT_EQ(game.Elements().size(), 2u) << "start " << start;
        EXPECT_EQ(game.Slots()[0].initialCount, 1) << "start " << start;
        EXPECT_TRUE(collider.enabled()) << "taking part, the element is pickable";
        // The hard case for the last round: its start finds the collider enabled by this one. If
        // it took that as the original state, the final check for a disabled collider would fail.
        // Records left behind would likewise give four slots instead of two.
        if (start == 1) continue;  // a start with no finish before the next one
        elements[0]->ClickCallback()->Click(ActionButtonEventType::ButtonDown, {-3, 98, 0});
        elements[0]->ClickCallback()->Click(ActionButtonEventType::ButtonHold, {0, 100, 0});
        // Ends the game in the middle of a drag: the element hangs at (0, 100) and must return to
        // (-3, 98), with no dragged element left over.
        game.OnMinigameFinish(true);
        EXPECT_TRUE(game.Slots().empty());
        EXPECT_EQ(game.DraggedElement(), nullptr);
        EXPECT_FALSE(collider.enabled()) << "the collider gets back its state from before";
        EXPECT_EQ(elements[0]->transform().position(), (engine::Vector3{-3, 98, 0}));
    }
}

TEST_F(DragAndDropTest, TwoPairsOfOneSlotShareItsRecordAndTheFirstElementFillsIt) {
    // With this condition one element is enough. Two belong to the slot, so its count goes from 2
    // to 1 after the first drop, and a slot is filled as soon as the count is below the initial
    // one.
    game.victoryCondition = DnD::VictoryCondition::FillAllSlots;
    engine::GameObject& slot = Slot("Slot", {0, 102, 0});
    ROOT_DraggedAndDropped& first = Element("First", {-1, 98, 0});
    ROOT_DraggedAndDropped& second = Element("Second", {1, 98, 0});
    Pair(first, slot);
    Pair(second, slot);
    StartRun();
    ASSERT_EQ(game.Slots().size(), 1u);
    EXPECT_EQ(game.Slots()[0].initialCount, 2);
    Drag(first, {{0, 102, 0}});
    EXPECT_TRUE(game.Slots()[0].Filled());
    Drag(second, {{0, 102, 0}});
    EXPECT_FALSE(RecordOf(second).Placed) << "once won, nothing more is picked";
    Seconds(game.finishDelay + 0.5);
    EXPECT_EQ(outcomes, std::vector<std::string>{"success"});
}

TEST_F(DragAndDropTest, ACountOfZeroHidesEveryPairAndCannotBeWon) {
    game.useObjectsCount = true;
    game.objectsCount = 0;
    const std::vector<ROOT_DraggedAndDropped*> elements = Pairs(2);
    StartRun();
    EXPECT_TRUE(game.Elements().empty());
    for (const DnD::ElementPair& pair : game.pairs) {
        EXPECT_FALSE(pair.draggedElement->gameObject().activeSelf());
        EXPECT_FALSE(pair.slotObject->activeSelf());
    }
    // With no elements, "everything is placed" is trivially true; neither the start nor autoplay
    // may turn that into a victory.
    game.startRoutine(game.AutoPlayToFinish());
    Seconds(game.finishDelay + 1);
    EXPECT_TRUE(outcomes.empty());
}

TEST_F(DragAndDropTest, ASlotOutsideTheCameraAreaIsDroppedBeforeTheCountLimiterDraws) {
    // The inset area's top at y 100 + 3.84 - 0.1.
    game.useObjectsCount = true;
    // One pair is kept out of two. If the draw came before the visibility check, it could pick the
    // outside pair and leave the game with no element; several seeds make such a draw likely to
    // show.
    game.objectsCount = 1;
    ROOT_DraggedAndDropped& inside = Element("Inside", {-1, 98, 0});
    ROOT_DraggedAndDropped& outside = Element("Outside", {1, 98, 0});
    // Right on the top edge, which still counts as inside; the other slot is 0.05 above it.
    Pair(inside, Slot("InsideSlot", {-1, 103.74f, 0}));
    Pair(outside, Slot("OutsideSlot", {1, 103.79f, 0}));
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        engine::Random::seed(seed);
        engine::LogCapture log;
        StartRun();
        EXPECT_TRUE(log.contains("MinigameDragAndDrop:DragDrop - Slot OutsideSlot is outside of the minigame "
                                 "boundaries! It will not be used! Load base scene in order to see boundaries!"));
        ASSERT_EQ(game.Elements().size(), 1u);
        EXPECT_EQ(game.Elements()[0].Button.get(), &inside) << "seed " << seed;
        // A pair left out for its slot's position loses its element too, so the player does not
        // see a piece that has no place to go.
        EXPECT_FALSE(outside.gameObject().activeSelf());
        game.OnMinigameFinish(true);
    }
}

TEST_F(DragAndDropTest, AWrongDropSendsBackWhatItsResetGroupNames) {
    using Group = DnD::PositionResetGroup;
    struct Case {
        Group group;
        bool placedReturns;    // the element placed before the wrong drop
        bool droppedReturns;   // the element dropped wrongly
    };
    const Case cases[] = {
        {Group::None, false, false},
        {Group::ElementsNotPlacedInSlots, false, true},
        {Group::ElementsPlacedInSlots, true, false},
        {Group::AllElements, true, true},
    };
    const std::vector<ROOT_DraggedAndDropped*> elements = Pairs(3);
    // More than 3 away from the first two slots and from the third as well by far more than the
    // filling distance, so this is a drop on no slot.
    const engine::Vector3 wrongDrop{2, 99, 0};
    for (const Case& c : cases) {
        const std::string how = engine::enumToName(c.group);
        game.positionResetGroup = c.group;
        StartRun();
        // The placed element has to come first: the wrong drop after it is what triggers the
        // reset.
        Drag(*elements[0], {{-3, 102, 0}});
        Drag(*elements[1], {wrongDrop});
        EXPECT_EQ(RecordOf(*elements[0]).Placed, !c.placedReturns) << how;
        // Sending a placed element back must also restore its slot's count. Otherwise the slot
        // would still read as filled with nothing on it.
        EXPECT_EQ(game.Slots()[0].Filled(), !c.placedReturns) << how << ": the slot re-opens";
        // Depth is left out of the comparison, since picking an element brings it in front of the
        // others.
        const engine::Vector2 placedAt = c.placedReturns ? engine::Vector2{-3, 98} : engine::Vector2{-3, 102};
        const engine::Vector2 droppedAt = c.droppedReturns ? engine::Vector2{-1, 98} : wrongDrop.xy();
        EXPECT_EQ(elements[0]->transform().position().xy(), placedAt) << how;
        EXPECT_EQ(elements[1]->transform().position().xy(), droppedAt) << how;
        game.OnMinigameFinish(true);
    }
}

TEST_F(DragAndDropTest, ADropOnAnotherSlotTellsTheWrongSlotAndEveryDropElsewhereTellsNotOnProper) {
    const std::vector<ROOT_DraggedAndDropped*> elements = Pairs(2);
    std::vector<std::string> heard;
    game.onWrongSlotPicked.addListener([&heard](engine::GameObject* object) { heard.push_back("wrong slot " + object->name()); });
    elements[0]->onDroppedOnWrong.addListener([&heard] { heard.push_back("on wrong"); });
    elements[0]->onDroppedNotOnProper.addListener([&heard] { heard.push_back("not on proper"); });
    elements[0]->onReset.addListener([&heard] { heard.push_back("reset"); });
    game.positionResetGroup = DnD::PositionResetGroup::ElementsNotPlacedInSlots;
    StartRun();
    // 0.05 above Slot1, within the default filling distance of 0.1, but 2 away from the element's
    // own slot.
    Drag(*elements[0], {{-1, 102.05f, 0}});
    EXPECT_EQ(heard, (std::vector<std::string>{"reset", "wrong slot Element0", "on wrong", "not on proper"}))
        << "the slot is found where the element was let go, not where it was sent back";
    heard.clear();
    // Near no slot at all, so the two wrong-slot notices are missing while the reset and the
    // general notice remain.
    Drag(*elements[0], {{0, 99, 0}});
    EXPECT_EQ(heard, (std::vector<std::string>{"reset", "not on proper"}));
}

TEST_F(DragAndDropTest, AnOffsetDragFollowsThePointersStepsAndAnElementsOwnHoldJumpsToThePointer) {
    game.dragType = DnD::DragType::Offset;
    ROOT_DraggedAndDropped& element = Element("Element", {-2, 99, 0});
    Pair(element, Slot("Slot", {2, 102, 0}));
    StartRun();
    ROOT_ClickCallback& callback = *element.ClickCallback();
    callback.Click(ActionButtonEventType::ButtonDown, {-1.75f, 99.25f, 0});  // a quarter off the pivot
    // The pointer moved by (0.5, 0) since the press, so the element goes from (-2, 99) to (-1.5,
    // 99) and keeps its quarter offset.
    HoldBackground({-1.25f, 99.25f, 0});
    EXPECT_EQ(element.transform().position().xy(), (engine::Vector2{-1.5f, 99}));
    HoldBackground({-1.25f, 99.75f, 0});
    EXPECT_EQ(element.transform().position().xy(), (engine::Vector2{-1.5f, 99.5f}))
        << "the background measures from its last pointer position";
    // The pointer's step from (-1.25, 99.75) is (1.25, 0.25), which takes the element from (-1.5,
    // 99.5) to (-0.25, 99.75). After this hold the reference point is the element's position, no
    // longer the pointer's.
    callback.Click(ActionButtonEventType::ButtonHold, {0, 100, 0});
    EXPECT_EQ(element.transform().position().xy(), (engine::Vector2{-0.25f, 99.75f}))
        << "the first hold of the element still measures from the background's pointer";
    callback.Click(ActionButtonEventType::ButtonHold, {1, 101, 0});
    EXPECT_EQ(element.transform().position().xy(), (engine::Vector2{1, 101}))
        << "a later one measures from the element's own position: the pivot jumps to the pointer";
}

TEST_F(DragAndDropTest, APivotDragStaysInTheCameraAreaButForHalfTheElement) {
    ROOT_DraggedAndDropped& element = Element("Element", {-2, 99, 0});
    Pair(element, Slot("Slot", {2, 102, 0}));
    StartRun();
    element.ClickCallback()->Click(ActionButtonEventType::ButtonDown, {-2, 99, 0});
    // Far beyond the upper left corner, so both axes are limited at once.
    HoldBackground({-20, 120, 0});
    const engine::Vector2 at = element.transform().position().xy();
    // Half the view's width is 5.12, less 0.1 padding 5.02; the top edge is at 103.74. The
    // tolerance of 0.3 leaves room for the 0.25 by which half of the element may stick out.
    EXPECT_NEAR(at.x, -(1024.f / 768 * 3.84f - 0.1f), 0.3f);
    EXPECT_NEAR(at.y, 100 + 3.84f - 0.1f, 0.3f);
}

TEST_F(DragAndDropTest, PlacedElementsDisappearAndStayHiddenUntilTheNextStart) {
    game.withDisappearing = true;
    const std::vector<ROOT_DraggedAndDropped*> elements = Pairs(2);
    StartRun();
    Drag(*elements[0], {{-3, 102, 0}});
    EXPECT_FALSE(elements[0]->gameObject().activeSelf());
    Drag(*elements[1], {{-1, 102, 0}});
    Seconds(game.finishDelay + 0.5);
    ASSERT_EQ(outcomes, std::vector<std::string>{"success"});
    // Switching the minigame's object on must not bring placed elements back; that is left to the
    // next start.
    game.gameObject().setActive(true);
    EXPECT_FALSE(elements[0]->gameObject().activeSelf()) << "hidden after the end";
    StartRun();
    EXPECT_TRUE(elements[0]->gameObject().activeSelf());
    EXPECT_TRUE(elements[1]->gameObject().activeSelf());
}

TEST_F(DragAndDropTest, AWrongDropWithTheFailedDelayHidesTheElementForThatWhile) {
    game.withFailedDelay = true;
    game.failedAttemptDelay = 1;
    ROOT_DraggedAndDropped* element = Pairs(1)[0];
    StartRun();
    // Away from the slot at (-3, 102), so the drop fails and the element is hidden at once, before
    // a tick.
    Drag(*element, {{0, 99, 0}});
    EXPECT_FALSE(element->gameObject().activeSelf());
    Seconds(1.1);
    EXPECT_TRUE(element->gameObject().activeSelf());
}

TEST_F(DragAndDropTest, APressOnAnotherElementWhileDraggingIsIgnored) {
    const std::vector<ROOT_DraggedAndDropped*> elements = Pairs(2);
    StartRun();
    elements[0]->ClickCallback()->Click(ActionButtonEventType::ButtonDown, {-3, 98, 0});
    elements[1]->ClickCallback()->Click(ActionButtonEventType::ButtonDown, {-1, 98, 0});
    // An assertion that stops the test, because the next line dereferences the pointer.
    ASSERT_NE(game.DraggedElement(), nullptr);
    EXPECT_EQ(game.DraggedElement()->Button.get(), elements[0]);
}

TEST_F(DragAndDropTest, SpawnPointsPlaceTheDrawnPairsAndTellWhatIsMissing) {
    game.objectsUsing = DnD::ObjectsUsing::SpawnPointsPlacement;
    const std::vector<ROOT_DraggedAndDropped*> elements = Pairs(1);
    // Two points for one pair, so one of them stays empty and the shortage messages are due.
    for (int i = 0; i < 2; ++i) {
        DnD::SpawnPoint point;
        point.draggedObjectsSpawnPoint = &Child("ElementPoint" + std::to_string(i), {-4, 97.f + static_cast<float>(i), 0}).transform();
        point.slotObjectsSpawnPoint = &Child("SlotPoint" + std::to_string(i), {4, 97.f + static_cast<float>(i), 0}).transform();
        game.spawnPointsPairs.push_back(point);
    }
    // An entry with neither point connected, at index 2, the index the first two messages name.
    game.spawnPointsPairs.push_back({});
    engine::LogCapture log;
    StartRun();
    for (const char* line : {"DraggedObjectsSpawnPoint in spawnPointsPairs at 2 is not connected!",
                             "SlotObjectsSpawnPoint in spawnPointsPairs at 2 is not connected!",
                             "There is not enough pairs for all spawnPointsPairs!",
                             "Not all spawnPoints got element because there is not enough elements after initialization.",
                             "Not all spawnPoints got slot because there is not enough slots after initialization."}) {
        EXPECT_TRUE(log.contains(line)) << line;
    }
    // Without random placement the points are used in order, so the pair gets the first one.
    EXPECT_EQ(elements[0]->transform().position().xy(), (engine::Vector2{-4, 97}));
    EXPECT_EQ(game.Slots()[0].object->transform().position().xy(), (engine::Vector2{4, 97}));
    // The start position is recorded after the move, so a reset sends the element to its spawn
    // point and not to (-3, 98), where it was created.
    EXPECT_EQ(RecordOf(*elements[0]).OriginalPosition.xy(), (engine::Vector2{-4, 97}));
}

TEST_F(DragAndDropTest, SetUpProblemsAreToldAndTheUsablePartsPlay) {
    const std::vector<ROOT_DraggedAndDropped*> elements = Pairs(2);
    DnD::ElementPair repeated;
    repeated.draggedElement = elements[0];
    // Element0 again, now with Slot1. The earlier pair wins and this one is skipped, so it adds no
    // third element to the two slots.
    repeated.slotObject = game.pairs[1].slotObject;
    game.pairs.push_back(repeated);
    DnD::SlotData data;
    data.slotObject = game.pairs[0].slotObject;
    // The same slot twice and an empty entry: both are reported, and neither stops the start or
    // adds a slot record.
    game.slotsData = {data, data, {}};
    Slot("Close", {-3.05f, 102, 0});
    DnD::ElementPair close;
    close.draggedElement = &Element("CloseElement", {3, 98, 0});
    // Off Slot0 by 0.05 on both axes, about 0.071 away and so closer than the filling distance of
    // 0.1. This earns both slots a warning but keeps them in play; Slot1, about 2 away, gets none.
    close.slotObject = &Slot("CloseSlot", {-3.05f, 102.05f, 0});
    game.pairs.push_back(close);
    engine::LogCapture log;
    StartRun();
    for (const char* line : {"Slot object not assigned in slotsData", "Slot0 was already added to slotsData. Add slots only once!",
                             "Element Element0 in pair at index 2 was already added to another slot! Skipping...",
                             "Slot Slot0 is too close to other slots!", "Slot CloseSlot is too close to other slots!"}) {
        EXPECT_TRUE(log.contains(line)) << line;
    }
    EXPECT_FALSE(log.contains("Slot Slot1 is too close"));
    // Element0, Element1 and CloseElement: the repeated pair is gone, the overlapping one stays.
    EXPECT_EQ(game.Elements().size(), 3u);
    EXPECT_EQ(game.Slots().size(), 3u);
}

TEST_F(DragAndDropTest, RandomPlacementKeepsElementsInTheAreaAndOffTheSlotsOrRefusesAnEmptyArea) {
    game.placeRandomly = true;
    const std::vector<ROOT_DraggedAndDropped*> elements = Pairs(3);
    for (uint64_t seed = 1; seed <= 5; ++seed) {
        engine::Random::seed(seed);
        StartRun();
        for (const ROOT_DraggedAndDropped* element : elements) {
            const engine::Vector2 at = element->transform().position().xy();
            EXPECT_LE(std::abs(at.x), 1024.f / 768 * 3.84f - 0.1f);
            EXPECT_LE(std::abs(at.y - 100), 3.84f - 0.1f);
            for (const DnD::Slot& slot : game.Slots()) {
                const engine::Vector2 s = slot.object->transform().position().xy();
                // Checks a square of 0.1 around the slot, so that an element cannot start on a
                // slot and be placed without a real drag.
                EXPECT_FALSE(std::abs(at.x - s.x) <= 0.1f && std::abs(at.y - s.y) <= 0.1f) << "seed " << seed;
            }
            // The random spot becomes the position a reset returns to.
            EXPECT_EQ(RecordOf(*element).OriginalPosition.xy(), at);
        }
        game.OnMinigameFinish(true);
    }
    // More than half the area's width: the left edge moves to -5.02 + 6 = 0.98 and the right one
    // to 5.02 - 6 = -0.98, so they cross and no area is left.
    game.horizontalBoundariesDistance = 6;
    engine::LogCapture log;
    StartRun();
    EXPECT_TRUE(log.contains("Camera boundaries are overlapping! Try changing parameters in DragDrop or changing "
                             "randomPlacementLimiter. Objects will not be placed randomly."));
}

TEST_F(DragAndDropTest, AKeepOffDistanceOfZeroEndsTheSearch) {
    game.placeRandomly = true;
    game.slotFillingDistance = 0;
    Pairs(2);
    // Returning from this call is the main thing tested: a search that relied on a positive
    // keep-off distance to make progress or to stop could hang here.
    StartRun();
    EXPECT_EQ(game.Elements().size(), 2u);
}

}  // namespace
}  // namespace Minigames
