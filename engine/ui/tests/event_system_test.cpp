/*
 * Drives the UI event system through scripted mouse, touch and key input and checks which objects
 * receive which events, in what order and how often. A test builds canvases and rects with the
 * fixture's helpers, feeds input, runs frames so the event system processes it, then compares
 * button click counters, object state or the Recorder journal with exact expectations. The journal
 * is static and shared by the recorders, so the fixture empties it before a test, and tests clear
 * it midway to look at a single step. Another group counts raycasts, to show when kept hits are
 * reused and that they equal fresh ones. Parameterised suites hold one rule with many cases, and
 * their case names become test names.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/media/camera.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/execute_events.h"
#include "ui_event_fixture.h"

namespace engine::test {
namespace {

using Lines = std::vector<std::string>;

// Records every UI event it gets as "<object>.<event>", into one journal shared by all recorders.
class Recorder : public Component,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IInitializePotentialDragHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IDropHandler,
                 public IScrollHandler,
                 public ISelectHandler,
                 public IDeselectHandler,
                 public ISubmitHandler,
                 public ICancelHandler {
public:
    // The list is a function-local static, so entries from different objects land in one sequence
    // and their relative order can be compared. It outlives a single test, which is why the
    // fixture has to clear it.
    static Lines& journal() {
        static Lines lines;
        return lines;
    }
    // The journal entries of one event, keeping order.
    static Lines entries(const std::string& event) {
        Lines found;
        for (const std::string& line : journal()) {
            // The dot anchors the match at the start of the event name: entries("select") finds
            // "A.select" but not "A.deselect", which also ends in "select".
            if (line.ends_with("." + event)) found.push_back(line);
        }
        return found;
    }

    // Holds the count carried by the latest click, not a total of the clicks received. A click
    // that starts a new series sets it back to 1.
    int clickCount = 0;

    void onPointerEnter(PointerEventData&) override { record("enter"); }
    void onPointerExit(PointerEventData&) override { record("exit"); }
    void onPointerDown(PointerEventData&) override { record("down"); }
    void onPointerUp(PointerEventData&) override { record("up"); }
    void onPointerClick(PointerEventData& data) override {
        clickCount = data.clickCount;
        record("click");
    }
    void onInitializePotentialDrag(PointerEventData&) override { record("initializePotentialDrag"); }
    void onBeginDrag(PointerEventData&) override { record("beginDrag"); }
    void onDrag(PointerEventData&) override { record("drag"); }
    void onEndDrag(PointerEventData&) override { record("endDrag"); }
    void onDrop(PointerEventData&) override { record("drop"); }
    void onScroll(PointerEventData&) override { record("scroll"); }
    void onSelect(BaseEventData&) override { record("select"); }
    void onDeselect(BaseEventData&) override { record("deselect"); }
    void onSubmit(BaseEventData&) override { record("submit"); }
    void onCancel(BaseEventData&) override { record("cancel"); }

private:
    // The name is read when the event arrives, so a test tells recorders apart by giving their
    // objects different names.
    void record(const char* event) { journal().push_back(name() + "." + event); }
};

class EventSystemTest : public UiEventTest {
protected:
    // googletest builds a new fixture object for each test, so this runs before each test body and
    // drops what an earlier test in the same process left in the static journal.
    EventSystemTest() { Recorder::journal().clear(); }

    // Counts the clicks each button gets.
    static void countClicks(Button& button, int& clicks) {
        // The listener keeps a reference to the counter, not a copy, so the counter must stay
        // alive for as long as the button can still be clicked.
        button.onClick.addListener([&clicks] { ++clicks; });
    }
};

// Which button a click reaches

struct OverlapCase {
    // Becomes the last part of the generated test name, so within a suite it must be unique and
    // made of letters, digits and underscores.
    const char* name;
    int firstCanvasOrder;
    // Has no bearing on the result when sameCanvas is set, since the second canvas then holds no
    // button. LaterSiblingDrawsOnTop gives it 9 to show that.
    int secondCanvasOrder;
    bool sameCanvas;  // both buttons in the first canvas, the second one later among the siblings
    // Used directly as an index into the click counters, and 1 minus it gives the loser, so no
    // other values than 0 and 1 will do.
    int expectedWinner;  // 0: the first button, 1: the second
    // googletest finds this by argument-dependent lookup and prints the case name in its messages
    // instead of the raw bytes of the struct.
    friend void PrintTo(const OverlapCase& c, std::ostream* out) { *out << c.name; }
};

class OverlapTest : public EventSystemTest, public testing::WithParamInterface<OverlapCase> {};

TEST_P(OverlapTest, ClickReachesOnlyTheTopMostButton) {
    const OverlapCase& c = GetParam();
    Canvas& first = makeCanvas("First", c.firstCanvasOrder);
    Canvas& second = makeCanvas("Second", c.secondCanvasOrder);
    Button& a = makeButton("A", first.gameObject());
    // Shifted 20 pixels right, so that the buttons overlap without coinciding. With a half width
    // of 50, A covers -50 to 50 and B covers -30 to 70 around the centre.
    Button& b = makeButton("B", c.sameCanvas ? first.gameObject() : second.gameObject(), {20, 0});
    int clicks[2] = {0, 0};
    countClicks(a, clicks[0]);
    countClicks(b, clicks[1]);

    // Ten pixels right of the centre is inside both buttons, so draw order alone decides. A click
    // elsewhere, such as at -40, would hit just A and prove nothing.
    clickAt(centre + Vector2{10, 0});

    EXPECT_EQ(clicks[c.expectedWinner], 1);
    // Checking the loser as well catches a click that is delivered to both overlapping buttons.
    EXPECT_EQ(clicks[1 - c.expectedWinner], 0);
}

// Sort order is compared first: 5 beats 0 and -1 loses to 3. At equal orders, 0 and 0, the canvas
// created later wins, and inside one canvas the later sibling wins.
INSTANTIATE_TEST_SUITE_P(
    Overlap, OverlapTest,
    testing::Values(OverlapCase{"HigherFirstCanvasOrderWins", 5, 0, false, 0},
                    OverlapCase{"HigherSecondCanvasOrderWins", -1, 3, false, 1},
                    OverlapCase{"EqualOrdersLaterCanvasDrawsOnTop", 0, 0, false, 1},
                    OverlapCase{"LaterSiblingDrawsOnTop", 0, 9, true, 1}),
    [](const testing::TestParamInfo<OverlapCase>& info) { return std::string(info.param.name); });

TEST_F(EventSystemTest, CanvasSortOrderBeatsHierarchyOrder) {
    Canvas& low = makeCanvas("Low", 0);
    Canvas& high = makeCanvas("High", 2);
    // The high canvas's button comes first in the hierarchy, yet its canvas draws above.
    high.gameObject().setSiblingIndex(0);
    int lowClicks = 0;
    int highClicks = 0;
    countClicks(makeButton("LowButton", low.gameObject()), lowClicks);
    countClicks(makeButton("HighButton", high.gameObject()), highClicks);

    clickAt(centre);

    // Hierarchy order alone would have picked LowButton, because its canvas now comes after High
    // among the roots. The sort order of 2 against 0 overrules that.
    EXPECT_EQ(highClicks, 1);
    EXPECT_EQ(lowClicks, 0);
}

// What the top button lets through

struct BlockCase {
    const char* name;
    // A plain function pointer, so a case can pass a lambda only if it captures nothing. It gets
    // the top button before any input is sent.
    void (*change)(Button& top);
    int expectedTopClicks;
    // Together with the top count this tells three outcomes apart: 1 and 0 means the top button
    // took the click, 0 and 1 that it let the click through, 0 and 0 that it swallowed it.
    int expectedBottomClicks;
    friend void PrintTo(const BlockCase& c, std::ostream* out) { *out << c.name; }
};

class BlockTest : public EventSystemTest, public testing::WithParamInterface<BlockCase> {};

TEST_P(BlockTest, TopButtonStateDecidesWhoGetsTheClick) {
    const BlockCase& c = GetParam();
    Canvas& canvas = makeCanvas("Canvas");
    // At 300 by 300 it reaches well beyond the top button on all sides, so whatever the top button
    // lets through at the centre must land here.
    Button& bottom = makeButton("Bottom", canvas.gameObject(), {}, {300, 300});
    // Created after the bottom button in the same canvas, which makes it the later sibling and so
    // the one in front.
    Button& top = makeButton("Top", canvas.gameObject());
    c.change(top);
    int topClicks = 0;
    int bottomClicks = 0;
    countClicks(top, topClicks);
    countClicks(bottom, bottomClicks);

    clickAt(centre);

    EXPECT_EQ(topClicks, c.expectedTopClicks);
    EXPECT_EQ(bottomClicks, c.expectedBottomClicks);
}

// The cases fall into two kinds. Turning off blocksRaycasts, raycastTarget or the whole object
// removes the hit, so the button behind is found. Turning off interactable or the Button component
// leaves the graphic in place: it still takes the hit and covers the button behind, but no click
// comes of it.
INSTANTIATE_TEST_SUITE_P(
    Block, BlockTest,
    testing::Values(
        BlockCase{"Plain", [](Button&) {}, 1, 0},
        BlockCase{"GroupNotBlockingRaycastsLetsTheClickThrough",
                  [](Button& top) { top.gameObject().addComponent<CanvasGroup>()->blocksRaycasts = false; }, 0, 1},
        BlockCase{"GroupNotInteractableSwallowsTheClick",
                  [](Button& top) { top.gameObject().addComponent<CanvasGroup>()->interactable = false; }, 0, 0},
        BlockCase{"NonInteractableButtonSwallowsTheClick", [](Button& top) { top.setInteractable(false); }, 0, 0},
        BlockCase{"GraphicNotARaycastTargetLetsTheClickThrough",
                  [](Button& top) { top.getComponent<Graphic>()->raycastTarget = false; }, 0, 1},
        BlockCase{"InactiveButtonLetsTheClickThrough", [](Button& top) { top.gameObject().setActive(false); }, 0, 1},
        BlockCase{"DisabledButtonComponentStillCatchesTheHit",
                  [](Button& top) { top.setEnabled(false); }, 0, 0}),
    [](const testing::TestParamInfo<BlockCase>& info) { return std::string(info.param.name); });

TEST_F(EventSystemTest, BlockingGroupOnAParentLetsClicksReachTheCanvasBehind) {
    Canvas& back = makeCanvas("Back", 0);
    Canvas& front = makeCanvas("Front", 1);
    // The group sits on the canvas object while the button is a child, so this also checks that a
    // group's setting reaches down to its descendants.
    front.gameObject().addComponent<CanvasGroup>()->blocksRaycasts = false;
    int backClicks = 0;
    int frontClicks = 0;
    countClicks(makeButton("BackButton", back.gameObject()), backClicks);
    countClicks(makeButton("FrontButton", front.gameObject()), frontClicks);

    clickAt(centre);

    EXPECT_EQ(backClicks, 1);
    EXPECT_EQ(frontClicks, 0);
}

TEST_F(EventSystemTest, ADisabledNestedCanvasHidesItsButtonsFromClicks) {
    Canvas& canvas = makeCanvas("Canvas");
    int backClicks = 0;
    int frontClicks = 0;
    countClicks(makeButton("BackButton", canvas.gameObject()), backClicks);
    // The popup is a child of the canvas and comes after BackButton, so while its own canvas is
    // enabled FrontButton covers BackButton. It gets its RectTransform at creation, as UI layout
    // needs one in place of a plain transform.
    GameObject& popup = GameObject::create("Popup", &canvas.gameObject(), std::make_unique<RectTransform>());
    Canvas& popupCanvas = *popup.addComponent<Canvas>();
    countClicks(makeButton("FrontButton", popup), frontClicks);

    // Only the Canvas component is switched off. The object stays active and so does the button on
    // it, so the disabled canvas alone must take the button out of the hits.
    popupCanvas.setEnabled(false);
    clickAt(centre);
    EXPECT_EQ(backClicks, 1) << "the hidden button lets the click through";
    EXPECT_EQ(frontClicks, 0);

    popupCanvas.setEnabled(true);
    clickAt(centre);
    EXPECT_EQ(frontClicks, 1);
    // Still 1 from the first click: once the popup canvas is back, FrontButton blocks BackButton
    // again.
    EXPECT_EQ(backClicks, 1);
}

TEST_F(EventSystemTest, PressOnOneButtonAndReleaseOnAnotherClicksNeither) {
    Canvas& canvas = makeCanvas("Canvas");
    int leftClicks = 0;
    int rightClicks = 0;
    countClicks(makeButton("Left", canvas.gameObject(), {-200, 0}), leftClicks);
    countClicks(makeButton("Right", canvas.gameObject(), {200, 0}), rightClicks);

    input.moveMouse(centre + Vector2{-200, 0});
    input.mouseDown(0);
    // The press needs a frame of its own, so that Left is recorded as the pressed object before
    // the pointer moves on to Right.
    frame();
    input.moveMouse(centre + Vector2{200, 0});
    input.mouseUp(0);
    frame();

    // A click needs the press and the release to resolve to the same object. Here the press
    // belongs to Left and the release happens over Right, so neither button qualifies.
    EXPECT_EQ(leftClicks, 0);
    EXPECT_EQ(rightClicks, 0);
}

TEST_F(EventSystemTest, ClickCountGrowsForQuickRepeatsOnTheSameObject) {
    Canvas& canvas = makeCanvas("Canvas");
    Recorder& target = *makeRect("Target", canvas.gameObject()).addComponent<Recorder>();
    // Down and up on short frames, so two taps land within the double-click time.
    auto tap = [&] {
        input.mouseDown(0);
        loop.tick(0.05);
        input.mouseUp(0);
        loop.tick(0.05);
    };
    input.moveMouse(centre);
    // Lets the pointer settle on the target first, so that the taps differ from each other in
    // nothing but their timing.
    frame();
    tap();
    EXPECT_EQ(target.clickCount, 1);
    tap();
    EXPECT_EQ(target.clickCount, 2);
    // One idle second is longer than the double-click time, so the next tap starts a new series
    // and the count falls back to 1 instead of going on to 3.
    loop.tick(1);
    tap();
    EXPECT_EQ(target.clickCount, 1);
}

// Drags

struct DragCase {
    const char* name;
    // Goes into the event system's pixelDragThreshold. Reaching it is enough: at 10, a move of 10
    // starts a drag and a move of 9.5 does not.
    int threshold;
    float move;  // pixels right of the press, in one step
    bool expectDrag;
    friend void PrintTo(const DragCase& c, std::ostream* out) { *out << c.name; }
};

class DragThresholdTest : public EventSystemTest, public testing::WithParamInterface<DragCase> {};

TEST_P(DragThresholdTest, DragStartsOnceThePressMovesTheThreshold) {
    const DragCase& c = GetParam();
    system->pixelDragThreshold = c.threshold;
    Canvas& canvas = makeCanvas("Canvas");
    // The knob reaches 150 pixels from its centre, so even the longest move of 40 stays over it
    // and the threshold is the one thing that varies.
    makeRect("Knob", canvas.gameObject(), {}, {300, 300}).addComponent<Recorder>();

    input.moveMouse(centre);
    input.mouseDown(0);
    frame();
    input.moveMouse(centre + Vector2{c.move, 0});
    frame();

    // The pointer moves in a single step, so a drag can begin once at most. Comparing the count
    // with 1 would also show a second begin.
    EXPECT_EQ(Recorder::entries("beginDrag").size(), c.expectDrag ? 1u : 0u);
}

// The last case repeats the 40 pixel move that starts a drag at a threshold of 10, now against 50,
// which proves that the configured value is used and not a fixed one.
INSTANTIATE_TEST_SUITE_P(Drag, DragThresholdTest,
                         testing::Values(DragCase{"JustShort", 10, 9.5f, false}, DragCase{"Exactly", 10, 10, true},
                                         DragCase{"Beyond", 10, 40, true}, DragCase{"ZeroThreshold", 0, 1, true},
                                         DragCase{"LargerThreshold", 50, 40, false}),
                         [](const testing::TestParamInfo<DragCase>& info) { return std::string(info.param.name); });

TEST_F(EventSystemTest, DragEventsArriveBeginThenDragsThenEnd) {
    Canvas& canvas = makeCanvas("Canvas");
    makeRect("Knob", canvas.gameObject(), {}, {300, 300}).addComponent<Recorder>();
    // Spans 350 to 450 pixels right of the centre, clear of the knob, which ends at 150. The
    // release at 400 is therefore over the slot alone.
    makeRect("Slot", canvas.gameObject(), {400, 0}).addComponent<Recorder>();

    input.moveMouse(centre);
    input.mouseDown(0);
    frame();
    input.moveMouse(centre + Vector2{4, 0});  // under the threshold: no drag yet
    frame();
    input.moveMouse(centre + Vector2{100, 0});
    frame();
    input.moveMouse(centre + Vector2{400, 0});  // over the slot
    frame();
    input.mouseUp(0);
    frame();

    const Lines dragEvents = [] {
        Lines found;
        for (const std::string& line : Recorder::journal()) {
            // "rag" matches both "drag" and the capitalised "Drag" in beginDrag, endDrag and
            // initializePotentialDrag. It would also match an object name containing those
            // letters, so the objects here must not have one. Enter, exit, down and up fall out of
            // the comparison.
            if (line.find("rag") != std::string::npos || line.ends_with(".drop")) found.push_back(line);
        }
        return found;
    }();
    // The press offers a potential drag, the 4 pixel move adds nothing, the move to 100 gives
    // beginDrag and the first drag, and the move to 400 gives the second drag. On release the drop
    // reaches the slot before the knob hears endDrag, so a drop handler runs while the drag is
    // still on.
    EXPECT_EQ(dragEvents, (Lines{"Knob.initializePotentialDrag", "Knob.beginDrag", "Knob.drag", "Knob.drag",
                                 "Slot.drop", "Knob.endDrag"}));
    // Released away from the press: no click.
    EXPECT_TRUE(Recorder::entries("click").empty());
}

TEST_F(EventSystemTest, DragOverAnotherPressReleasesThePressWithoutAClick) {
    Canvas& canvas = makeCanvas("Canvas");
    // The list handles drags and the button inside it does not, as in a scrolling list with
    // clickable rows. The press therefore belongs to Item and the drag to List.
    GameObject& list = makeRect("List", canvas.gameObject(), {}, {600, 600});
    list.addComponent<Recorder>();
    Button& item = makeButton("Item", list);
    int clicks = 0;
    countClicks(item, clicks);

    input.moveMouse(centre);
    input.mouseDown(0);
    frame();
    EXPECT_TRUE(item.isPressed());
    // Thirty pixels is past the drag threshold but still inside the button, whose half height is
    // 50. The press ends because a drag began on another object, not because the pointer left the
    // button.
    input.moveMouse(centre + Vector2{0, 30});
    frame();
    EXPECT_FALSE(item.isPressed());
    // Coming back to the exact press position must not revive the click, since the press was given
    // up when the drag began.
    input.moveMouse(centre);
    input.mouseUp(0);
    frame();

    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(Recorder::entries("beginDrag"), Lines{"List.beginDrag"});
    // The pointer is over Item on release, but Item has no drop handler, so the drop runs up to
    // List, the object being dragged.
    EXPECT_EQ(Recorder::entries("drop"), Lines{"List.drop"});
    EXPECT_EQ(Recorder::entries("endDrag"), Lines{"List.endDrag"});
}

// Enter and exit

TEST_F(EventSystemTest, EnterAndExitFollowThePointerUpToTheSharedParent) {
    Canvas& canvas = makeCanvas("Canvas");
    GameObject& panel = makeRect("Panel", canvas.gameObject(), {}, {1000, 400});
    panel.addComponent<Recorder>();
    makeRect("A", panel, {-200, 0}).addComponent<Recorder>();
    makeRect("B", panel, {200, 0}).addComponent<Recorder>();

    input.moveMouse(centre + Vector2{-200, 0});
    frame();
    // Enter starts at the object that was hit and goes up through its ancestors, so the child
    // comes before the panel.
    EXPECT_EQ(Recorder::journal(), (Lines{"A.enter", "Panel.enter"}));

    Recorder::journal().clear();
    input.moveMouse(centre + Vector2{200, 0});
    frame();
    // Panel is an ancestor of both A and B, so the pointer never left it and it must get neither
    // an exit nor a second enter.
    EXPECT_EQ(Recorder::journal(), (Lines{"A.exit", "B.enter"}));

    Recorder::journal().clear();
    // A screen corner, outside the 1000 by 400 panel, so nothing that was hovered stays hovered.
    input.moveMouse({5, 5});
    frame();
    EXPECT_EQ(Recorder::journal(), (Lines{"B.exit", "Panel.exit"}));
}

// The UI changes under a pointer that stays put: each case takes the target away, then brings it back.
struct StillPointerCase {
    const char* name;
    // Called twice in a test, first with hidden true and then with false. The second call has to
    // undo the first completely, or the target never gets its enter back.
    void (*hide)(GameObject& panel, GameObject& target, bool hidden);
    friend void PrintTo(const StillPointerCase& c, std::ostream* out) { *out << c.name; }
};

class StillPointerTest : public EventSystemTest, public testing::WithParamInterface<StillPointerCase> {};

TEST_P(StillPointerTest, UiChangingUnderAStillPointerSendsExitThenEnter) {
    Canvas& canvas = makeCanvas("Canvas");
    // Built by hand without a graphic, so the panel is no hit itself. Once the target is gone, the
    // point under the pointer is empty.
    GameObject& panel = GameObject::create("Panel", &canvas.gameObject(), std::make_unique<RectTransform>());
    static_cast<RectTransform&>(panel.transform()).setSizeDelta({1000, 1000});
    GameObject& target = makeRect("Target", panel);
    target.addComponent<Recorder>();
    input.moveMouse(centre);
    frame();
    // Stops the test here if the pointer never entered the target, since the exit and enter checks
    // below would then mean nothing.
    ASSERT_EQ(Recorder::journal(), (Lines{"Target.enter"}));

    Recorder::journal().clear();
    GetParam().hide(panel, target, true);
    // Two frames without any pointer input: the change must be noticed without a mouse move, and
    // the further frame shows that the exit is not sent again.
    frame();
    frame();
    EXPECT_EQ(Recorder::journal(), (Lines{"Target.exit"}));

    Recorder::journal().clear();
    GetParam().hide(panel, target, false);
    frame();
    frame();
    EXPECT_EQ(Recorder::journal(), (Lines{"Target.enter"}));
}

// Returns the component already on the object and adds one only when there is none. The hide
// functions run twice, so restoring must reach the component that hiding added and not put a
// second one beside it.
template <class T>
T& componentOn(GameObject& object) {
    T* found = object.getComponent<T>();
    return found ? *found : *object.addComponent<T>();
}

INSTANTIATE_TEST_SUITE_P(
    StillPointer, StillPointerTest,
    testing::Values(
        StillPointerCase{"TargetMoves",
                         [](GameObject&, GameObject& target, bool hidden) {
                             // An offset of 300 takes the 100 by 100 target clear of the pointer,
                             // and the empty vector puts it back at the centre.
                             static_cast<RectTransform&>(target.transform())
                                 .setAnchoredPosition(hidden ? Vector2{300, 0} : Vector2{});
                         }},
        StillPointerCase{"ParentMoves",
                         [](GameObject& panel, GameObject&, bool hidden) {
                             static_cast<RectTransform&>(panel.transform())
                                 .setAnchoredPosition(hidden ? Vector2{0, 300} : Vector2{});
                         }},
        StillPointerCase{"RaycastTargetOff",
                         [](GameObject&, GameObject& target, bool hidden) {
                             target.getComponent<Graphic>()->raycastTarget = !hidden;
                         }},
        StillPointerCase{"GraphicDisabled",
                         [](GameObject&, GameObject& target, bool hidden) {
                             target.getComponent<Graphic>()->setEnabled(!hidden);
                         }},
        StillPointerCase{"GroupStopsBlocking",
                         [](GameObject& panel, GameObject&, bool hidden) {
                             componentOn<CanvasGroup>(panel).blocksRaycasts = !hidden;
                         }},
        StillPointerCase{"NestedCanvasDisabled",
                         [](GameObject& panel, GameObject&, bool hidden) {
                             componentOn<Canvas>(panel).setEnabled(!hidden);
                         }}),
    [](const testing::TestParamInfo<StillPointerCase>& info) { return std::string(info.param.name); });

// Counts the calls and then hands over to the real raycaster, so the hits stay as they would be.
// The event system can skip this call when it reuses kept hits, which makes the count a measure of
// how often it had to look afresh.
struct CountingRaycaster : GraphicRaycaster {
    int raycasts = 0;
    void raycast(const PointerEventData& data, std::vector<RaycastResult>& results) override {
        ++raycasts;
        GraphicRaycaster::raycast(data, results);
    }
};

// An overlay canvas whose raycaster counts its raycasts.
CountingRaycaster& countedCanvas(std::string name, int sortingOrder = 0, GameObject* parent = nullptr) {
    GameObject& object = GameObject::create(std::move(name), parent, std::make_unique<RectTransform>());
    object.addComponent<Canvas>()->sortingOrder = sortingOrder;
    // Returns the raycaster and not the canvas, because tests read its counter and can reach the
    // canvas through its object.
    return *object.addComponent<CountingRaycaster>();
}

TEST_F(EventSystemTest, AStillPointerOverAStaticUiIsNotRaycastAgain) {
    const CountingRaycaster& raycaster = countedCanvas("Canvas");
    makeButton("Button", raycaster.gameObject());
    input.moveMouse(centre);
    frame();
    frame();
    // Taken after two frames, so the raycasts needed to settle on the new position are already in
    // the count and later growth is due to what follows.
    const int settled = raycaster.raycasts;

    frame();
    frame();
    // The pointer must still be known to be over the button: skipping the raycast keeps the last
    // hits and does not drop them.
    EXPECT_TRUE(system->isPointerOverGameObject());
    EXPECT_EQ(raycaster.raycasts, settled);

    input.moveMouse(centre + Vector2{10, 0});
    frame();
    // One move costs exactly one raycast, so the position is not looked up twice within the frame.
    EXPECT_EQ(raycaster.raycasts, settled + 1);
}

// Kept and fresh hits together, against a fresh raycast of everything, after a change somewhere: two
// overlay canvases (Hud over Back), a canvas nested in Hud's panel with a raycaster of its own (Popup), a
// canvas in front of a camera (World), and objects in no canvas.
struct KeptHitsScene {
    CountingRaycaster& hud;
    CountingRaycaster& popup;
    CountingRaycaster& back;
    CountingRaycaster& world;
    GameObject& panel;    // in Hud, under the point
    GameObject& button;   // in the panel, under the point
    GameObject& aside;    // in Hud, off the point
    GameObject& backdrop; // in Back, under the point
    GameObject& eye;      // World's camera
    GameObject& actor;    // in no canvas
    GameObject& loose;    // a graphic in no canvas
};

struct KeptHitsCase {
    const char* name;
    void (*change)(KeptHitsScene& scene);
    // Names must stand in the order Hud, Popup, Back, World, in which the test walks the
    // raycasters. The lists are compared element by element, so Back before Hud would fail.
    std::vector<std::string> raycastAgain;  // the canvases whose raycasters must raycast again
    friend void PrintTo(const KeptHitsCase& c, std::ostream* out) { *out << c.name; }
};

class KeptHitsTest : public EventSystemTest, public testing::WithParamInterface<KeptHitsCase> {
protected:
    KeptHitsScene makeScene() {
        CountingRaycaster& hud = countedCanvas("Hud", 1);
        CountingRaycaster& back = countedCanvas("Back", 0);
        CountingRaycaster& world = countedCanvas("World", 0);
        GameObject& eye = GameObject::create("Eye");
        eye.transform().setPosition({0, 0, -10});
        Canvas& worldCanvas = *world.getComponent<Canvas>();
        // Camera mode ties World's hits to the eye's transform, which gives the scene a canvas
        // that can change without any object inside it changing.
        worldCanvas.renderMode = Canvas::RenderMode::ScreenSpaceCamera;
        worldCanvas.worldCamera = eye.addComponent<Camera>();
        worldCanvas.planeDistance = 5;
        makeRect("Card", world.gameObject(), {}, {400, 400});
        GameObject& panel = makeRect("Panel", hud.gameObject(), {}, {400, 400});
        // A child of the panel with its own canvas and raycaster, so changes to the panel can
        // reach it, while changes to the panel's other children need not.
        CountingRaycaster& popup = countedCanvas("Popup", 0, &panel);
        static_cast<RectTransform&>(popup.transform()).setSizeDelta({200, 200});
        makeRect("Tip", popup.gameObject(), {}, {50, 50});
        GameObject& actor = GameObject::create("Actor");
        GameObject::create("Hand", &actor);
        // The braces fill the members of KeptHitsScene by position, so this order must follow the
        // declarations. Most members share the type GameObject&, and the compiler would not notice
        // two of them swapped. The initialisers also run from left to right, so Button is created
        // before Aside, Backdrop and Loose.
        return {hud,   popup, back, world, panel, makeRect("Button", panel), makeRect("Aside", hud.gameObject(), {300, 0}),
                makeRect("Backdrop", back.gameObject(), {}, {1000, 1000}), eye, actor,
                makeRect("Loose", actor)};
    }

    std::vector<RaycastResult> raycastAt(Vector2 point) const {
        // A fresh event data object that belongs to no input module, so the raycast sends no
        // events and leaves the mouse pointer's hover state alone.
        PointerEventData data(system);
        data.position = point;
        std::vector<RaycastResult> results;
        system->raycastAll(data, results);
        return results;
    }

    // Every member of every hit, floats to the bit.
    static Lines described(const std::vector<RaycastResult>& results) {
        Lines lines;
        for (const RaycastResult& hit : results) {
            std::ostringstream line;
            // Hexadecimal floats are written without rounding, so two values that differ in their
            // last bit give different text. Default formatting could hide such a difference
            // between kept and fresh hits.
            line << std::hexfloat << hit.gameObject->name() << " of " << hit.module->name() << " order "
                 << hit.sortingOrder << " depth " << hit.depth << " index " << hit.index << " distance "
                 << hit.distance << " at " << hit.worldPosition.x << " " << hit.worldPosition.y << " "
                 << hit.worldPosition.z << " screen " << hit.screenPosition.x << " " << hit.screenPosition.y;
            lines.push_back(line.str());
        }
        return lines;
    }
};

TEST_P(KeptHitsTest, KeptAndFreshHitsTogetherAreAFreshRaycast) {
    KeptHitsScene scene = makeScene();
    frame();
    const std::vector<CountingRaycaster*> raycasters{&scene.hud, &scene.popup, &scene.back, &scene.world};
    // Makes the centre the last point that each raycaster was asked about, so hits for it are
    // there to be reused after the change.
    raycastAt(centre);
    const auto counts = [&raycasters] {
        std::vector<int> raycasts;
        for (const CountingRaycaster* raycaster : raycasters) raycasts.push_back(raycaster->raycasts);
        return raycasts;
    };
    // Baseline after the first raycast. A raycaster whose count later differs from its entry here
    // has raycast again.
    const std::vector<int> settled = counts();

    GetParam().change(scene);
    // No frame runs between the change and this raycast, so the change must be noticed at the
    // raycast itself and not by a later update.
    const Lines kept = described(raycastAt(centre));

    Lines again;
    for (size_t i = 0; i < raycasters.size(); ++i) {
        if (counts()[i] != settled[i]) again.push_back(raycasters[i]->name());
    }
    // Checks both directions: a canvas that is missing may have answered with stale hits, and one
    // too many means that its kept hits were thrown away needlessly.
    EXPECT_EQ(again, GetParam().raycastAgain);
    raycastAt({1, 1});  // every raycaster's last raycast elsewhere: the next one is fresh throughout
    EXPECT_EQ(kept, described(raycastAt(centre)));
}

// A change is expected to cost a raycast only in the canvases it touches. Moving Button concerns
// Hud and not the Popup canvas beside it, while disabling Hud, moving the panel or putting a group
// on it reaches Popup too. Moving Backdrop under the panel concerns both the canvas it leaves and
// the one it joins.
INSTANTIATE_TEST_SUITE_P(
    KeptHits, KeptHitsTest,
    testing::Values(
        KeptHitsCase{"Nothing", [](KeptHitsScene&) {}, {}},
        KeptHitsCase{"AGraphicInTheCanvasMovesAway",
                     [](KeptHitsScene& s) {
                         static_cast<RectTransform&>(s.button.transform()).setAnchoredPosition({0, 300});
                     },
                     {"Hud"}},
        KeptHitsCase{"AGraphicInTheCanvasMovesUnderThePoint",
                     [](KeptHitsScene& s) {
                         static_cast<RectTransform&>(s.aside.transform()).setAnchoredPosition({});
                     },
                     {"Hud"}},
        KeptHitsCase{"AnObjectOutsideMoves",
                     [](KeptHitsScene& s) { s.actor.transform().setPosition({960, 540, 0}); }, {}},
        KeptHitsCase{"AnObjectOutsideGetsAChild", [](KeptHitsScene& s) { GameObject::create("New", &s.actor); }, {}},
        KeptHitsCase{"ANewGraphicInTheCanvas",
                     [](KeptHitsScene& s) {
                         GameObject::create("New", &s.panel, std::make_unique<RectTransform>()).addComponent<Graphic>();
                     },
                     {"Hud"}},
        KeptHitsCase{"TheCanvasIsDisabled",
                     [](KeptHitsScene& s) { s.hud.getComponent<Canvas>()->setEnabled(false); }, {"Hud", "Popup"}},
        KeptHitsCase{"AGroupInTheCanvasStopsBlocking",
                     [](KeptHitsScene& s) { s.panel.addComponent<CanvasGroup>()->blocksRaycasts = false; },
                     {"Hud", "Popup"}},
        KeptHitsCase{"ThePanelHoldingTheNestedCanvasMoves",
                     [](KeptHitsScene& s) {
                         static_cast<RectTransform&>(s.panel.transform()).setAnchoredPosition({0, 20});
                     },
                     {"Hud", "Popup"}},
        KeptHitsCase{"AGraphicComesIntoTheCanvas",
                     [](KeptHitsScene& s) {
                         // Two steps: the graphic first joins Hud through the panel and then goes
                         // to the panel's centre, so that it really adds a hit under the point.
                         s.loose.setParent(&s.panel, false);
                         static_cast<RectTransform&>(s.loose.transform()).setAnchoredPosition({});
                     },
                     {"Hud"}},
        KeptHitsCase{"AGraphicLeavesTheCanvas", [](KeptHitsScene& s) { s.button.setParent(&s.actor); }, {"Hud"}},
        KeptHitsCase{"AGraphicGoesToAnotherCanvas", [](KeptHitsScene& s) { s.backdrop.setParent(&s.panel); },
                     {"Hud", "Back"}},
        KeptHitsCase{"TheBackCanvasSortsOnTop",
                     [](KeptHitsScene& s) { s.back.getComponent<Canvas>()->sortingOrder = 5; }, {"Back"}},
        KeptHitsCase{"TheCameraMoves", [](KeptHitsScene& s) { s.eye.transform().setPosition({0.5f, 0, -10}); },
                     {"World"}}),
    [](const testing::TestParamInfo<KeptHitsCase>& info) { return std::string(info.param.name); });

TEST_F(EventSystemTest, AMouseThatGoesAwayLeavesWhatItHoveredAndIsNoLongerRaycast) {
    const CountingRaycaster& raycaster = countedCanvas("Canvas");
    GameObject& target = makeRect("Target", raycaster.gameObject());
    target.addComponent<Recorder>();
    input.moveMouse(centre);
    frame();
    ASSERT_EQ(Recorder::journal(), (Lines{"Target.enter"}));

    // Takes the input source away while the target is hovered, so no further move or release will
    // arrive to end the hover.
    Input::setBackend(nullptr);
    const int raycasts = raycaster.raycasts;
    for (int i = 1; i <= 3; ++i) {
        // A UI that changes every frame would be raycast again every frame under a mouse.
        static_cast<RectTransform&>(target.transform()).setAnchoredPosition({static_cast<float>(i), 0});
        frame();
    }
    // One exit over three frames: the hover is closed once and not reported again.
    EXPECT_EQ(Recorder::journal(), (Lines{"Target.enter", "Target.exit"}));
    EXPECT_EQ(raycaster.raycasts, raycasts);
    // The pointer's record is gone as well, so no old position or press can be picked up later.
    EXPECT_EQ(module->pointerData(PointerInputModule::mouseLeftId), nullptr);
}

TEST_F(EventSystemTest, ATouchScreenWithoutAMouseStillTaps) {
    struct TouchScreen : ScriptedInput {
        // The one difference from the usual scripted input. Without it the module would also run a
        // mouse pointer, and the check for missing mouse data at the end would fail.
        bool hasMouse() const override { return false; }
    } screen;
    Input::setBackend(&screen);
    Canvas& canvas = makeCanvas("Canvas");
    makeRect("Target", canvas.gameObject()).addComponent<Recorder>();

    screen.touch(0, centre, TouchPhase::Began);
    frame();
    screen.touch(0, centre, TouchPhase::Ended);
    frame();
    frame();

    // The extra frame after the release must add nothing, so the single tap stays a single click.
    EXPECT_EQ(Recorder::entries("click"), Lines{"Target.click"});
    EXPECT_EQ(module->pointerData(PointerInputModule::mouseLeftId), nullptr);
}

TEST_F(EventSystemTest, APressAndReleaseWithoutMovingClick) {
    Canvas& canvas = makeCanvas("Canvas");
    Button& button = makeButton("Button", canvas.gameObject());
    int clicks = 0;
    countClicks(button, clicks);
    input.moveMouse(centre);
    // Two frames without movement bring the pointer to the state in which its hits are kept and
    // not looked up again. The press must work from those kept hits.
    frame();
    frame();

    input.mouseDown(0);
    frame();
    input.mouseUp(0);
    frame();

    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, APressAndReleaseWithinOneFrameClickWithEveryButton) {
    Canvas& canvas = makeCanvas("Canvas");
    Button& button = makeButton("Button", canvas.gameObject());
    makeRect("Target", canvas.gameObject(), {300, 0}).addComponent<Recorder>();
    int clicks = 0;
    countClicks(button, clicks);
    input.moveMouse(centre);
    frame();

    input.mouseDown(0);
    input.mouseUp(0);
    // Press and release both reach the module in this one frame, and the button is up again by its
    // end. Looking at the held state alone would miss the click.
    frame();
    EXPECT_EQ(clicks, 1) << "a quick click on a button";

    input.moveMouse(centre + Vector2{300, 0});
    frame();
    // Drops the enter caused by moving onto the target, so the journal holds just what the two
    // buttons cause.
    Recorder::journal().clear();
    // Both buttons go down and up before the same frame. The expected journal shows one button's
    // whole sequence from down to click followed by the other's, not the two interleaved.
    for (int mouseButton : {1, 2}) {
        input.mouseDown(mouseButton);
        input.mouseUp(mouseButton);
    }
    frame();
    EXPECT_EQ(Recorder::journal(),
              (Lines{"Target.down", "Target.initializePotentialDrag", "Target.up", "Target.click", "Target.down",
                     "Target.initializePotentialDrag", "Target.up", "Target.click"}))
        << "the right and middle buttons";
}

TEST_F(EventSystemTest, AHeldButtonLetGoAndPressedAgainWithinOneFrameClicksAndStaysPressed) {
    Canvas& canvas = makeCanvas("Canvas");
    makeRect("Target", canvas.gameObject()).addComponent<Recorder>();
    input.moveMouse(centre);
    input.mouseDown(0);
    frame();
    // The button is held at this point. Clearing the first press leaves only what the release and
    // the new press cause.
    Recorder::journal().clear();

    input.mouseUp(0);
    input.mouseDown(0);
    frame();
    // The same two edges as in a quick click, but in the opposite order, because the button was
    // already down: the old press ends with its click before the new one starts. Handling the
    // press first would lose a click.
    EXPECT_EQ(Recorder::journal(), (Lines{"Target.up", "Target.click", "Target.down", "Target.initializePotentialDrag"}));
    input.mouseUp(0);
    frame();
    // The journal was not cleared in between, so it holds the click from the frame above and the
    // one from this last release, which proves that the second press was still held.
    EXPECT_EQ(Recorder::entries("click"), (Lines{"Target.click", "Target.click"}));
}

TEST_F(EventSystemTest, ButtonHoverNoticesAndHighlight) {
    Canvas& canvas = makeCanvas("Canvas");
    Button& button = makeButton("Button", canvas.gameObject());
    int entered = 0;
    int exited = 0;
    const Subscription enter = button.hoverEntered.subscribe([&] { ++entered; });
    const Subscription exit = button.hoverExited.subscribe([&] { ++exited; });

    input.moveMouse(centre);
    frame();
    EXPECT_TRUE(button.isHighlighted());
    EXPECT_EQ(button.currentSelectionState(), Selectable::SelectionState::Highlighted);
    EXPECT_EQ(button.getComponent<Graphic>()->tintColor(), button.colors.highlightedColor);

    input.mouseDown(0);
    frame();
    EXPECT_TRUE(button.isPressed());
    // Pressed wins over highlighted while the pointer is both over the button and holding it down.
    EXPECT_EQ(button.getComponent<Graphic>()->tintColor(), button.colors.pressedColor);

    input.mouseUp(0);
    // Release and departure fall into one frame. The button must lose its pressed state and get
    // its exit exactly once.
    input.moveMouse({5, 5});
    frame();
    EXPECT_FALSE(button.isPressed());
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(exited, 1);
}

// Events that run up the hierarchy

TEST_F(EventSystemTest, DownGoesToTheNearestAncestorWithAHandlerOnly) {
    Canvas& canvas = makeCanvas("Canvas");
    GameObject& outer = makeRect("Outer", canvas.gameObject(), {}, {500, 500});
    outer.addComponent<Recorder>();
    GameObject& inner = makeRect("Inner", outer, {}, {300, 300});
    inner.addComponent<Recorder>();
    makeRect("Label", inner);  // a plain graphic: the hit, but no handler

    clickAt(centre);

    // The lists cover all recorders, so an "Outer.down" would show up here. Inner's handler ends
    // the search, and Outer hears nothing although it handles the same events and lies under the
    // pointer.
    EXPECT_EQ(Recorder::entries("down"), Lines{"Inner.down"});
    EXPECT_EQ(Recorder::entries("up"), Lines{"Inner.up"});
    EXPECT_EQ(Recorder::entries("click"), Lines{"Inner.click"});
}

struct KeyCase {
    const char* name;
    KeyCode key;
    const char* expected;
    friend void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.name; }
};

class NavigationKeyTest : public EventSystemTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(NavigationKeyTest, SubmitAndCancelRunUpFromTheSelection) {
    const KeyCase& c = GetParam();
    Canvas& canvas = makeCanvas("Canvas");
    GameObject& popup = makeRect("Popup", canvas.gameObject(), {}, {500, 500});
    popup.addComponent<Recorder>();
    GameObject& field = makeRect("Field", popup);
    // Field has no recorder, and selecting it leaves the journal empty: the select event goes to
    // the selected object alone, whereas submit and cancel run up to Popup.
    system->setSelectedGameObject(&field);

    input.tapKey(c.key);
    frame();

    // Compares the whole journal, so a key that sent both submit and cancel, or sent one of them
    // twice, would fail.
    EXPECT_EQ(Recorder::journal(), Lines{c.expected});
}

INSTANTIATE_TEST_SUITE_P(Keys, NavigationKeyTest,
                         testing::Values(KeyCase{"Return", KeyCode::Return, "Popup.submit"},
                                         KeyCase{"KeypadEnter", KeyCode::KeypadEnter, "Popup.submit"},
                                         KeyCase{"Escape", KeyCode::Escape, "Popup.cancel"}),
                         [](const testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

TEST_F(EventSystemTest, SubmitPressesTheSelectedButtonUnlessNavigationEventsAreOff) {
    Canvas& canvas = makeCanvas("Canvas");
    Button& button = makeButton("Button", canvas.gameObject());
    int clicks = 0;
    countClicks(button, clicks);
    button.select();

    input.tapKey(KeyCode::Return);
    frame();
    EXPECT_EQ(clicks, 1);

    // Switches off the events made from keys. The button stays selected, so the unchanged count
    // below is due to this flag and not to a lost selection.
    system->sendNavigationEvents = false;
    frame();
    input.tapKey(KeyCode::Return);
    frame();
    EXPECT_EQ(clicks, 1);
}

// Selection

TEST_F(EventSystemTest, SelectingSendsDeselectThenSelect) {
    Canvas& canvas = makeCanvas("Canvas");
    GameObject& a = makeRect("A", canvas.gameObject());
    a.addComponent<Recorder>();
    GameObject& b = makeRect("B", canvas.gameObject());
    b.addComponent<Recorder>();

    system->setSelectedGameObject(&a);
    system->setSelectedGameObject(&a);  // unchanged: no events
    system->setSelectedGameObject(&b);
    system->setSelectedGameObject(nullptr);

    // The old object hears deselect before the new one hears select, and the repeated request for
    // A leaves no entry. Selecting null sends just the deselect.
    EXPECT_EQ(Recorder::journal(), (Lines{"A.select", "A.deselect", "B.select", "B.deselect"}));
    EXPECT_EQ(system->currentSelectedGameObject(), nullptr);
}

TEST_F(EventSystemTest, ClickingAButtonSelectsItAndClickingEmptySpaceClearsTheSelection) {
    Canvas& canvas = makeCanvas("Canvas");
    Button& button = makeButton("Button", canvas.gameObject());

    clickAt(centre);
    EXPECT_EQ(system->currentSelectedGameObject(), &button.gameObject());
    EXPECT_EQ(button.currentSelectionState(), Selectable::SelectionState::Selected);

    // A press on empty space finds no object to select and clears the current selection, which
    // also takes the button from Selected back to Normal.
    clickAt({5, 5});
    EXPECT_EQ(system->currentSelectedGameObject(), nullptr);
    EXPECT_EQ(button.currentSelectionState(), Selectable::SelectionState::Normal);
}

TEST_F(EventSystemTest, FirstSelectedObjectIsSelectedAtStart) {
    Canvas& canvas = makeCanvas("Canvas");
    Button& button = makeButton("Button", canvas.gameObject());
    GameObject& object = GameObject::create("SecondSystem");
    EventSystem& second = *object.addComponent<EventSystem>();
    // Set before the first frame, because the event system picks up its first selection when it
    // starts.
    second.firstSelectedGameObject = &button.gameObject();
    // The newly added event system becomes the current one in place of the fixture's, so the
    // checks must use it and not the fixture's.
    EXPECT_EQ(EventSystem::current(), &second);

    frame();

    EXPECT_EQ(second.currentSelectedGameObject(), &button.gameObject());
}

TEST_F(EventSystemTest, SelectingFromASelectHandlerIsRefused) {
    Canvas& canvas = makeCanvas("Canvas");
    Button& first = makeButton("First", canvas.gameObject());
    Button& second = makeButton("Second", canvas.gameObject());
    // Asks for a different selection from inside the select notice, while the event system is
    // still changing it. Letting that through would nest one change in another.
    struct Grabber : Component, ISelectHandler {
        GameObject* other = nullptr;
        void onSelect(BaseEventData&) override { EventSystem::current()->setSelectedGameObject(other); }
    };
    first.gameObject().addComponent<Grabber>()->other = &second.gameObject();
    // Must exist before the selection changes, since the message is logged during that call.
    LogCapture log;

    system->setSelectedGameObject(&first.gameObject());

    // The inner request is dropped and not put off until later: the object selected first stays
    // selected.
    EXPECT_EQ(system->currentSelectedGameObject(), &first.gameObject());
    EXPECT_TRUE(log.contains("while the selection is changing"));
}

// Pointer over UI

struct OverCase {
    const char* name;
    Vector2 offset;  // from the screen centre
    bool expected;
    friend void PrintTo(const OverCase& c, std::ostream* out) { *out << c.name; }
};

class PointerOverTest : public EventSystemTest, public testing::WithParamInterface<OverCase> {};

TEST_P(PointerOverTest, MousePointerOverUi) {
    const OverCase& c = GetParam();
    Canvas& canvas = makeCanvas("Canvas");
    makeButton("Button", canvas.gameObject());
    makeRect("Decoration", canvas.gameObject(), {300, 0}).getComponent<Graphic>()->raycastTarget = false;
    makeRect("Backdrop", canvas.gameObject(), {-300, 0});  // a plain graphic still counts

    input.moveMouse(centre + c.offset);
    frame();

    EXPECT_EQ(system->isPointerOverGameObject(), c.expected);
}

// The button reaches 50 pixels from its centre and its border counts as inside, so the corner at
// 50, 50 is a hit and 51, 0 is a miss. The decoration is drawn but takes no raycasts, so it counts
// as empty screen.
INSTANTIATE_TEST_SUITE_P(Over, PointerOverTest,
                         testing::Values(OverCase{"Button", {0, 0}, true}, OverCase{"ButtonEdge", {50, 50}, true},
                                         OverCase{"JustOutside", {51, 0}, false},
                                         OverCase{"NotARaycastTarget", {300, 0}, false},
                                         OverCase{"PlainGraphic", {-300, 0}, true},
                                         OverCase{"EmptyScreen", {-800, -500}, false}),
                         [](const testing::TestParamInfo<OverCase>& info) { return std::string(info.param.name); });

TEST_F(EventSystemTest, PointerOverAnswersForThisFramesPositionBeforeTheEventSystemRuns) {
    // A component created before the current event system updates first and asks in its update.
    Canvas& canvas = makeCanvas("Canvas");
    makeButton("Button", canvas.gameObject());
    struct Asker : Component {
        std::vector<bool> answers;
        // Asks on each update, before the event system has handled that frame's input, so an
        // answer from the previous frame's hover would be out of date here.
        void update() override { answers.push_back(EventSystem::current()->isPointerOverGameObject()); }
    };
    Asker& asker = *GameObject::create("Asker").addComponent<Asker>();
    GameObject& later = GameObject::create("LaterEventSystem");
    // Created after the asker and now the current event system, so it updates later than the
    // asker. It needs its own input module, as the fixture's module belongs to the other one.
    later.addComponent<EventSystem>();
    later.addComponent<StandaloneInputModule>();

    frame();
    input.click(centre);
    frame();
    frame();

    // In the first frame the pointer has not reached the button. In the second it has just jumped
    // there, and the answer is already true although the event system has not run yet; the third
    // stays true.
    EXPECT_EQ(asker.answers, (std::vector<bool>{false, true, true}));
}

TEST_F(EventSystemTest, FirstTouchCountsAsThePointerWhileFingersAreDown) {
    Canvas& canvas = makeCanvas("Canvas");
    makeButton("Button", canvas.gameObject());
    // The mouse is parked off the UI, so a true answer can come only from the finger.
    input.moveMouse({5, 5});
    input.touch(3, centre, TouchPhase::Began);
    frame();
    EXPECT_TRUE(system->isPointerOverGameObject());
    EXPECT_TRUE(system->isPointerOverGameObject(3));
    // No finger with this id is down, so the answer is false and does not fall back to the finger
    // that is.
    EXPECT_FALSE(system->isPointerOverGameObject(4));

    input.touch(3, centre, TouchPhase::Ended);
    frame();
    frame();
    // With the finger gone the question is about the mouse again, which still rests in the empty
    // corner.
    EXPECT_FALSE(system->isPointerOverGameObject());
}

TEST_F(EventSystemTest, TouchTapClicksAndLeavesNothingHovered) {
    Canvas& canvas = makeCanvas("Canvas");
    makeRect("Target", canvas.gameObject()).addComponent<Recorder>();

    input.touch(0, centre, TouchPhase::Began);
    frame();
    input.touch(0, centre, TouchPhase::Ended);
    frame();

    // The exit follows the click in the same frame. A lifted finger has no position to hover at,
    // so its pointer ends there, unlike a mouse, which stays over the target.
    EXPECT_EQ(Recorder::journal(), (Lines{"Target.enter", "Target.down", "Target.initializePotentialDrag", "Target.up",
                                         "Target.click", "Target.exit"}));
    EXPECT_EQ(module->pointerData(0), nullptr);
}

TEST_F(EventSystemTest, RaycastAllListsEveryHitTopMostFirst) {
    Canvas& low = makeCanvas("Low", 0);
    Canvas& high = makeCanvas("High", 1);
    makeRect("Back", low.gameObject(), {}, {400, 400});
    makeRect("Front", low.gameObject());
    makeRect("Overlay", high.gameObject(), {}, {400, 400});
    // Belongs to the top canvas but lies 500 pixels off the point, so its absence shows that the
    // list holds real hits and not just the canvas's graphics.
    makeRect("Elsewhere", high.gameObject(), {500, 0});
    PointerEventData data(system);
    data.position = centre;
    std::vector<RaycastResult> results;

    system->raycastAll(data, results);

    Lines names;
    for (const RaycastResult& result : results) names.push_back(result.gameObject->name());
    // Canvas order counts first, which puts Overlay ahead. Inside the lower canvas the later
    // sibling Front comes before Back. Covered graphics are listed too, not just the one on top.
    EXPECT_EQ(names, (Lines{"Overlay", "Front", "Back"}));
}

// Handlers and modules

TEST_F(EventSystemTest, ThrowingHandlerIsLoggedAndTheOthersStillRun) {
    Canvas& canvas = makeCanvas("Canvas");
    GameObject& target = makeRect("Target", canvas.gameObject());
    struct Thrower : Component, IPointerClickHandler {
        void onPointerClick(PointerEventData&) override { throw std::runtime_error("boom"); }
    };
    // Added before the recorder so that the exception is thrown while another handler on the same
    // object is still waiting for its turn.
    target.addComponent<Thrower>();
    target.addComponent<Recorder>();
    LogCapture log;

    clickAt(centre);

    EXPECT_EQ(Recorder::entries("click"), Lines{"Target.click"});
    EXPECT_TRUE(log.contains("boom"));
}

TEST_F(EventSystemTest, DisabledHandlerComponentGetsNothing) {
    Canvas& canvas = makeCanvas("Canvas");
    GameObject& target = makeRect("Target", canvas.gameObject());
    target.addComponent<Recorder>()->setEnabled(false);
    PointerEventData data(system);

    // A disabled component counts as no handler at all: executing reports that nothing was
    // handled, and the handler search does not stop at the object.
    EXPECT_FALSE(ExecuteEvents::execute(&target, data, &IPointerClickHandler::onPointerClick));
    EXPECT_EQ(ExecuteEvents::getEventHandler<IPointerClickHandler>(&target), nullptr);
    EXPECT_TRUE(Recorder::journal().empty());
}

// Drives four pointers from its own table, as a game's module for several players does.
class FourPointerModule : public PointerInputModule {
public:
    // What one player's pointer reports for a frame. The two flags mark the moment of pressing or
    // letting go, not whether the button is being held.
    struct Pointer {
        Vector2 position;
        bool pressed = false;
        bool released = false;
    };
    Pointer pointers[4];

    void process() override {
        for (int id = 0; id < 4; ++id) {
            Pointer& p = pointers[id];
            // The table index doubles as the pointer id, so the four pointers keep separate hover
            // and press state.
            processPointer(id, p.position, p.pressed, p.released);
            // Clears both flags once they are handed over, so a press set by a test counts for one
            // frame. Left on, it would be reported as a new press in each frame. The position
            // stays as it is.
            p.pressed = p.released = false;
        }
    }
};

TEST_F(EventSystemTest, EnablingAnotherModuleSwitchesTheEventSystemToIt) {
    Canvas& canvas = makeCanvas("Canvas");
    int leftClicks = 0;
    int rightClicks = 0;
    countClicks(makeButton("Left", canvas.gameObject(), {-300, 0}), leftClicks);
    countClicks(makeButton("Right", canvas.gameObject(), {300, 0}), rightClicks);
    auto* players = system->gameObject().addComponent<FourPointerModule>();
    // While the standard module is enabled it stays in charge, so it has to be switched off before
    // the event system moves on to the new one.
    module->setEnabled(false);

    players->pointers[1] = {centre + Vector2{-300, 0}, true, false};
    players->pointers[3] = {centre + Vector2{300, 0}, true, false};
    frame();
    EXPECT_EQ(system->currentInputModule(), players);
    // The position is still in the table and the pressed flag was cleared by the frame before, so
    // setting released is enough to finish the click.
    players->pointers[1].released = true;
    players->pointers[3].released = true;
    frame();
    // Pointers 1 and 3 were down at the same time on different buttons, and each finished its own
    // click.
    EXPECT_EQ(leftClicks, 1);
    EXPECT_EQ(rightClicks, 1);

    // The standard module is first on the object: enabling it takes over again, and the mouse counts.
    module->setEnabled(true);
    clickAt(centre + Vector2{-300, 0});
    EXPECT_EQ(system->currentInputModule(), module);
    // One click came from player pointer 1 and one from the mouse after the switch back.
    EXPECT_EQ(leftClicks, 2);
}

TEST_F(EventSystemTest, PressInvokesListenersOnlyWhenInteractable) {
    Canvas& canvas = makeCanvas("Canvas");
    Button& button = makeButton("Button", canvas.gameObject());
    int clicks = 0;
    countClicks(button, clicks);

    // Calls the button directly, with no pointer and no frame, so the interactable check has to
    // sit in press itself and not just in the pointer handling.
    button.press();
    button.setInteractable(false);
    button.press();
    // The count stays at 1: the second press, made after the button stopped being interactable,
    // does not reach the listener.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button.currentSelectionState(), Selectable::SelectionState::Disabled);
}

}  // namespace
}  // namespace engine::test
