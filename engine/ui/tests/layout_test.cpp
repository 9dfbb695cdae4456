/*
 * Checks the layout system: rows, columns and grids that place children, fitters that resize a
 * rectangle to its content, and the queue that decides what is laid out again. Tests hang children
 * under the fixture's root, then either force a rebuild at once or let changes mark layouts and
 * run the pending queue. Positions are read back from world corners and compared with hand-worked
 * numbers. The queue is static and shared, so tests that count on it being empty run it once
 * before making the change they watch.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/scene_file.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/layout_utility.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

// A child's rectangle as seen from its parent's top-left corner, scale included.
struct Placed {
    // Both offsets grow away from the parent's top-left corner, so top increases downwards
    // although world y increases upwards.
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
};

// Allows a small error because the values are differences of world coordinates and pick up float
// rounding.
void expectPlaced(const Placed& actual, const Placed& expected) {
    EXPECT_NEAR(actual.left, expected.left, 1e-3f);
    EXPECT_NEAR(actual.top, expected.top, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

// What one child asks of its group. A minimum of -1 means no opinion on that axis. scaleY is
// always applied to the transform, but the group counts it in its sums only when told to use child
// scale.
struct ChildLayout {
    Vector2 preferred;
    Vector2 min{-1, -1};
    float scaleY = 1;
};

class LayoutTest : public testing::Test {
protected:
    // Hands over a RectTransform at creation, which the unchecked cast in rectOf depends on.
    // Calling rectOf on an object with a plain transform would be undefined behaviour.
    GameObject& makeRect(const char* name, GameObject* parent, Vector2 size) {
        GameObject& object = GameObject::create(name, parent, std::make_unique<RectTransform>());
        rectOf(object).setSizeDelta(size);
        return object;
    }
    static RectTransform& rectOf(GameObject& object) { return static_cast<RectTransform&>(object.transform()); }

    // Corner 0 is bottom left, 1 top left and 2 top right. Offsets are measured from the root's
    // top-left corner, and y is subtracted the other way round to make it point down. With the
    // root's corner at (-100, 150), a child corner at (-90, 120) gives left 10, top 30. The parent
    // is always taken to be root, so pass only its direct children.
    Placed placed(GameObject& child) {
        const auto parentCorners = rectOf(root).worldCorners();
        const auto corners = rectOf(child).worldCorners();
        const float left = parentCorners[1].x;
        const float top = parentCorners[1].y;
        return {corners[1].x - left, top - corners[1].y, corners[2].x - corners[1].x, corners[1].y - corners[0].y};
    }

    // A child whose layout element asks for these sizes; its own size delta is the preferred size too.
    GameObject& addChild(const ChildLayout& layout) {
        // The size delta matters when the group does not control sizes, and the layout element
        // when it does. Giving both the same values lets one set of children serve either mode.
        GameObject& child = makeRect("Child", &root, layout.preferred);
        auto* element = child.addComponent<LayoutElement>();
        element->setPreferredWidth(layout.preferred.x);
        element->setPreferredHeight(layout.preferred.y);
        element->setMinWidth(layout.min.x);
        element->setMinHeight(layout.min.y);
        rectOf(child).setLocalScale({1, layout.scaleY, 1});
        return child;
    }

    // Lays out the root at once, without a frame and without relying on anything having been
    // queued.
    void rebuild() { LayoutRebuilder::forceRebuildLayoutImmediate(rectOf(root)); }
    // A frame, then the rebuilds it queued.
    void nextFrame() {
        // The tick has to come first: groups look for changed children during the frame, and what
        // they mark then is laid out by the call below.
        loop.tick(0.25);
        LayoutRebuilder::rebuildPending();
    }
    // The root as a column that keeps its children's heights.
    void makeRootAColumn() {
        auto* group = root.addComponent<VerticalLayoutGroup>();
        // Width control and expansion stay at their defaults, which is why the tests using this
        // expect children as wide as the 200 unit root.
        group->setChildForceExpandHeight(false);
        group->setChildControlHeight(false);
    }

    // Declared before root because members are initialised in order, so the loop exists by the
    // time the root object is created. root is a reference, so the fixture's destructor does not
    // delete the object through it.
    Loop loop;
    GameObject& root = makeRect("Root", nullptr, {200, 300});
};

// One row or column arrangement. vertical picks the group class; control and scale each apply to
// both axes, while expansion is set per axis.
struct LineCase {
    const char* name;
    bool vertical;
    Vector2 rootSize;
    TextAnchor alignment;
    bool control;
    bool expandWidth;
    bool expandHeight;
    bool reverse;
    bool scale;
    // In sibling order. Take the squeezed column: 150 less 70 of padding and 5 of spacing leaves
    // 75, halfway between the minimum total of 50 and the preferred total of 100. Each child
    // therefore gets halfway between its own two sizes: 30 and 45.
    std::vector<ChildLayout> children;
    // Matches children by index, also when the arrangement is reversed. For the height-expanding
    // column, 300 - 70 - 5 leaves 225 for 100 of preferred height; the spare 125 is split evenly,
    // giving 102.5 and 122.5, and the second child starts at 30 + 102.5 + 5 = 137.5. Without size
    // control those become cells: a child of 40 is centred in 102.5, so its top is 30 + 31.25 =
    // 61.25.
    std::vector<Placed> expected;
};

// Padding left 10, right 20, top 30, bottom 40; spacing 5.
const LineCase kLineCases[] = {
    {"ColumnTopLeft", true, {200, 300}, TextAnchor::UpperLeft, true, false, false, false, false,
     {{{50, 40}}, {{80, 60}}}, {{10, 30, 50, 40}, {10, 75, 80, 60}}},
    {"ColumnCentred", true, {200, 300}, TextAnchor::MiddleCenter, true, false, false, false, false,
     {{{50, 40}}, {{80, 60}}}, {{70, 92.5f, 50, 40}, {55, 137.5f, 80, 60}}},
    {"ColumnExpandsHeightIntoSpareRoom", true, {200, 300}, TextAnchor::UpperLeft, true, false, true, false, false,
     {{{50, 40}}, {{80, 60}}}, {{10, 30, 50, 102.5f}, {10, 137.5f, 80, 122.5f}}},
    {"ColumnExpandsWidthToInnerWidth", true, {200, 300}, TextAnchor::UpperLeft, true, true, false, false, false,
     {{{50, 40}}, {{80, 60}}}, {{10, 30, 170, 40}, {10, 75, 170, 60}}},
    {"ColumnWithoutControlMovesInsideCells", true, {200, 300}, TextAnchor::MiddleCenter, false, false, true, false,
     false, {{{50, 40}}, {{80, 60}}}, {{70, 61.25f, 50, 40}, {55, 168.75f, 80, 60}}},
    {"ColumnSqueezedBetweenMinAndPreferred", true, {200, 150}, TextAnchor::UpperLeft, true, false, false, false, false,
     {{{50, 40}, {-1, 20}}, {{80, 60}, {-1, 30}}}, {{10, 30, 50, 30}, {10, 65, 80, 45}}},
    {"ColumnBelowMinimumKeepsMinimum", true, {200, 100}, TextAnchor::UpperLeft, true, false, false, false, false,
     {{{50, 40}, {-1, 20}}, {{80, 60}, {-1, 30}}}, {{10, 30, 50, 20}, {10, 55, 80, 30}}},
    {"ColumnReversed", true, {200, 300}, TextAnchor::UpperLeft, true, false, false, true, false,
     {{{50, 40}}, {{80, 60}}}, {{10, 95, 50, 40}, {10, 30, 80, 60}}},
    {"ColumnCountsChildScale", true, {200, 300}, TextAnchor::UpperLeft, true, false, false, false, true,
     {{{50, 40}, {-1, -1}, 2}, {{80, 60}}}, {{10, 30, 50, 80}, {10, 115, 80, 60}}},
    {"RowExpandsWidth", false, {200, 300}, TextAnchor::UpperLeft, true, true, false, false, false,
     {{{50, 40}}, {{80, 60}}}, {{10, 30, 67.5f, 40}, {82.5f, 30, 97.5f, 60}}},
    {"RowLowerRight", false, {200, 300}, TextAnchor::LowerRight, true, false, false, false, false,
     {{{50, 40}}, {{80, 60}}}, {{45, 220, 50, 40}, {100, 200, 80, 60}}},
};

// Adds no members; it joins the shared fixture to the case parameter so TEST_P can use both.
class LineLayoutTest : public LayoutTest, public testing::WithParamInterface<LineCase> {};

TEST_P(LineLayoutTest, PlacesChildren) {
    const LineCase& c = GetParam();
    rectOf(root).setSizeDelta(c.rootSize);
    // Held through the common base so that the settings below are written once for both
    // directions.
    HorizontalOrVerticalLayoutGroup* group = nullptr;
    if (c.vertical) group = root.addComponent<VerticalLayoutGroup>();
    else group = root.addComponent<HorizontalLayoutGroup>();
    // Order is left, right, top, bottom, which leaves 170x230 inside a 200x300 root.
    group->setPadding({10, 20, 30, 40});
    group->setSpacing(5);
    group->setChildAlignment(c.alignment);
    group->setChildControlWidth(c.control);
    group->setChildControlHeight(c.control);
    group->setChildForceExpandWidth(c.expandWidth);
    group->setChildForceExpandHeight(c.expandHeight);
    group->setReverseArrangement(c.reverse);
    group->setChildScaleWidth(c.scale);
    group->setChildScaleHeight(c.scale);
    std::vector<GameObject*> children;
    for (const ChildLayout& layout : c.children) children.push_back(&addChild(layout));

    rebuild();

    // Stops the test before the loop can index past the end of the expected list.
    ASSERT_EQ(children.size(), c.expected.size());
    for (size_t i = 0; i < children.size(); ++i) {
        SCOPED_TRACE(i);
        expectPlaced(placed(*children[i]), c.expected[i]);
    }
}

// The case name becomes part of the test name, so it must be unique and made of letters, digits or
// underscores; a space would be rejected by GoogleTest.
INSTANTIATE_TEST_SUITE_P(Cases, LineLayoutTest, testing::ValuesIn(kLineCases),
                         [](const testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

TEST_F(LayoutTest, ColumnReportsItsSizesAndAFitterAdoptsThem) {
    auto* group = root.addComponent<VerticalLayoutGroup>();
    group->setPadding({10, 20, 30, 40});
    group->setSpacing(5);
    GameObject& first = addChild({{50, 40}, {-1, 20}});
    GameObject& second = addChild({{80, 60}, {-1, 30}});
    auto* fitter = root.addComponent<ContentSizeFitter>();
    fitter->setHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    // The axes use different modes on purpose, so that the fitter's width comes from preferred
    // sizes and its height from minimum ones.
    fitter->setVerticalFit(ContentSizeFitter::FitMode::MinSize);

    rebuild();

    // Along the column sizes add up, across it the widest child counts. Width is 10 + 20 + 80 =
    // 110, preferred height 70 + 5 + 100 = 175, minimum height 70 + 5 + 50 = 125.
    EXPECT_FLOAT_EQ(group->preferredWidth(), 110);
    EXPECT_FLOAT_EQ(group->preferredHeight(), 175);
    EXPECT_FLOAT_EQ(group->minHeight(), 125);
    EXPECT_FLOAT_EQ(group->flexibleHeight(), 2);  // force expand counts each child
    EXPECT_FLOAT_EQ(rectOf(root).rect().width, 110);
    EXPECT_FLOAT_EQ(rectOf(root).rect().height, 125);
    // The fitter sizes the rectangle before the group fills it.
    expectPlaced(placed(first), {10, 30, 80, 20});
    // At a height of 125 exactly 50 is left for the children, so they sit at their minimums of 20
    // and 30, and the second starts at 30 + 20 + 5 = 55. Filling before fitting would have used
    // the old 200x300 rectangle.
    expectPlaced(placed(second), {10, 55, 80, 30});
}

TEST_F(LayoutTest, UnconstrainedFitterLeavesTheAxisAlone) {
    root.addComponent<VerticalLayoutGroup>();
    addChild({{50, 40}});
    auto* fitter = root.addComponent<ContentSizeFitter>();
    // Only the vertical fit is set. The width keeps its 200 although the content prefers 50, and
    // the height drops from 300 to the child's 40.
    fitter->setVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    rebuild();
    EXPECT_FLOAT_EQ(rectOf(root).rect().width, 200);
    EXPECT_FLOAT_EQ(rectOf(root).rect().height, 40);
}

TEST_F(LayoutTest, FitterSizesATextBubbleToItsWrappedHeight) {
    // The width is exactly 37 letters of 9 units, so a line that just fits must not be broken
    // early.
    GameObject& bubble = makeRect("Bubble", &root, {333, 10});
    auto* text = bubble.addComponent<Text>();
    text->setFontSize(16);
    text->setText("aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa aaaaaaaa");  // 48 + 8 letters of 9
    bubble.addComponent<ContentSizeFitter>()->setVerticalFit(ContentSizeFitter::FitMode::PreferredSize);

    LayoutRebuilder::forceRebuildLayoutImmediate(rectOf(bubble));

    EXPECT_FLOAT_EQ(rectOf(bubble).rect().width, 333);
    // 37 letters fill a line of 333, so the long word breaks inside; the rest and the short word share line 2.
    EXPECT_FLOAT_EQ(rectOf(bubble).rect().height, 40);
}

TEST_F(LayoutTest, TheHighestPriorityElementWithAValueDecides) {
    GameObject& child = makeRect("Label", &root, {100, 100});
    auto* text = child.addComponent<Text>();
    text->setFontSize(16);
    text->setText("Hello");
    EXPECT_FLOAT_EQ(LayoutUtility::getPreferredWidth(rectOf(child)), 37);

    // A new element outranks the text by default, yet its unset width of -1 is passed over and the
    // text's 37 still counts.
    auto* element = child.addComponent<LayoutElement>();
    EXPECT_FLOAT_EQ(LayoutUtility::getPreferredWidth(rectOf(child)), 37) << "-1 has no opinion";
    element->setPreferredWidth(70);
    EXPECT_FLOAT_EQ(LayoutUtility::getPreferredWidth(rectOf(child)), 70);
    element->setLayoutPriority(0);
    EXPECT_FLOAT_EQ(LayoutUtility::getPreferredWidth(rectOf(child)), 70) << "equal priority: the larger";
    // At equal priority the larger value wins, so 20 loses to the text's 37.
    element->setPreferredWidth(20);
    EXPECT_FLOAT_EQ(LayoutUtility::getPreferredWidth(rectOf(child)), 37);
    // Back above the text, the element's preferred width of 20 wins again, but its minimum of 50
    // then lifts the answer to 50.
    element->setLayoutPriority(1);
    element->setMinWidth(50);
    EXPECT_FLOAT_EQ(LayoutUtility::getPreferredWidth(rectOf(child)), 50) << "preferred is never below minimum";
    // A disabled element is left out altogether, minimum included. With no flexible width offered
    // by the text either, that query falls back to 0.
    element->setEnabled(false);
    EXPECT_FLOAT_EQ(LayoutUtility::getPreferredWidth(rectOf(child)), 37);
    EXPECT_FLOAT_EQ(LayoutUtility::getFlexibleWidth(rectOf(child)), 0);
}

TEST_F(LayoutTest, IgnoredAndInactiveChildrenTakeNoRoom) {
    root.addComponent<VerticalLayoutGroup>()->setChildForceExpandHeight(false);
    GameObject& first = addChild({{50, 40}});
    GameObject& ignored = addChild({{50, 40}});
    GameObject& inactive = addChild({{50, 40}});
    GameObject& last = addChild({{50, 40}});
    ignored.getComponent<LayoutElement>()->setIgnoreLayout(true);
    // An arbitrary position that the group would overwrite if it still placed this child.
    rectOf(ignored).setAnchoredPosition({7, 8});
    inactive.setActive(false);

    rebuild();

    expectPlaced(placed(first), {0, 0, 200, 40});
    // Counting either skipped child would push this one down by a further 40 units.
    expectPlaced(placed(last), {0, 40, 200, 40});
    EXPECT_EQ(rectOf(ignored).anchoredPosition(), (Vector2{7, 8}));
}

// One grid arrangement for five children. Flexible grids take as many columns as fit: three cells
// and two gaps need 170 of the 200 units, and a fourth would need 230.
struct GridCase {
    const char* name;
    GridLayoutGroup::Corner corner;
    GridLayoutGroup::StartAxis axis;
    GridLayoutGroup::Constraint constraint;
    TextAnchor alignment;
    // Top-left corners of the five children's cells.
    std::vector<Vector2> expected;
};

// Cells 50x40, spacing 10x5, in 200x300: three columns fit.
const GridCase kGridCases[] = {
    {"RowsFromUpperLeft", GridLayoutGroup::Corner::UpperLeft, GridLayoutGroup::StartAxis::Horizontal,
     GridLayoutGroup::Constraint::Flexible, TextAnchor::UpperLeft, {{0, 0}, {60, 0}, {120, 0}, {0, 45}, {60, 45}}},
    {"RowsFromLowerRight", GridLayoutGroup::Corner::LowerRight, GridLayoutGroup::StartAxis::Horizontal,
     GridLayoutGroup::Constraint::Flexible, TextAnchor::UpperLeft, {{120, 45}, {60, 45}, {0, 45}, {120, 0}, {60, 0}}},
    {"TwoFixedColumns", GridLayoutGroup::Corner::UpperLeft, GridLayoutGroup::StartAxis::Horizontal,
     GridLayoutGroup::Constraint::FixedColumnCount, TextAnchor::UpperLeft, {{0, 0}, {60, 0}, {0, 45}, {60, 45}, {0, 90}}},
    {"ColumnsFirstInTwoFixedRows", GridLayoutGroup::Corner::UpperLeft, GridLayoutGroup::StartAxis::Vertical,
     GridLayoutGroup::Constraint::FixedRowCount, TextAnchor::UpperLeft, {{0, 0}, {0, 45}, {60, 0}, {60, 45}, {120, 0}}},
    {"Centred", GridLayoutGroup::Corner::UpperLeft, GridLayoutGroup::StartAxis::Horizontal,
     GridLayoutGroup::Constraint::Flexible, TextAnchor::MiddleCenter,
     {{15, 107.5f}, {75, 107.5f}, {135, 107.5f}, {15, 152.5f}, {75, 152.5f}}},
};

class GridLayoutTest : public LayoutTest, public testing::WithParamInterface<GridCase> {};

TEST_P(GridLayoutTest, PlacesCells) {
    const GridCase& c = GetParam();
    auto* grid = root.addComponent<GridLayoutGroup>();
    grid->setCellSize({50, 40});
    grid->setSpacing({10, 5});
    grid->setStartCorner(c.corner);
    grid->setStartAxis(c.axis);
    grid->setConstraint(c.constraint);
    // Has an effect only in the two fixed-count cases; the flexible ones work out their own count.
    grid->setConstraintCount(2);
    grid->setChildAlignment(c.alignment);
    std::vector<GameObject*> children;
    // The children start at 1x1, so finding them at 50x40 shows that the grid sets their size as
    // well as their position.
    for (int i = 0; i < 5; ++i) children.push_back(&makeRect("Cell", &root, {1, 1}));

    rebuild();

    for (size_t i = 0; i < children.size(); ++i) {
        SCOPED_TRACE(i);
        expectPlaced(placed(*children[i]), {c.expected[i].x, c.expected[i].y, 50, 40});
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, GridLayoutTest, testing::ValuesIn(kGridCases),
                         [](const testing::TestParamInfo<GridCase>& info) { return std::string(info.param.name); });

TEST_F(LayoutTest, GridReportsTheSizeOfItsCells) {
    auto* grid = root.addComponent<GridLayoutGroup>();
    grid->setCellSize({50, 40});
    grid->setSpacing({10, 5});
    for (int i = 0; i < 5; ++i) makeRect("Cell", &root, {1, 1});

    // Called directly, width before height, so the reported sizes are tested without moving any
    // child or resizing the root.
    grid->calculateLayoutInputHorizontal();
    grid->calculateLayoutInputVertical();
    // The minimum is a single column. The preferred width uses three: 3 * 50 + 2 * 10 = 170. Two
    // rows then give 2 * 40 + 5 = 85.
    EXPECT_FLOAT_EQ(grid->minWidth(), 50);
    EXPECT_FLOAT_EQ(grid->preferredWidth(), 170);  // three columns: the square root rounded up
    EXPECT_FLOAT_EQ(grid->preferredHeight(), 85);  // the width holds three columns: two rows

    grid->setConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid->setConstraintCount(0);  // read as 1, never a division by zero
    grid->calculateLayoutInputHorizontal();
    grid->calculateLayoutInputVertical();
    EXPECT_FLOAT_EQ(grid->preferredWidth(), 50);
    // One column puts the five cells in five rows, each 40 high plus 5 of spacing, with no gap
    // after the last: 220.
    EXPECT_FLOAT_EQ(grid->preferredHeight(), 5 * 45 - 5);
}

TEST_F(LayoutTest, PendingRebuildRunsForTheTopmostGroupInTheChain) {
    GameObject& column = makeRect("Column", &root, {100, 100});
    root.addComponent<VerticalLayoutGroup>()->setChildForceExpandHeight(false);
    column.addComponent<VerticalLayoutGroup>()->setChildForceExpandHeight(false);
    GameObject& label = makeRect("Label", &column, {10, 10});
    auto* text = label.addComponent<Text>();
    text->setFontSize(16);
    // Empties the queue and settles the empty label at height 0, so that a later height of 20 can
    // come only from the new text.
    LayoutRebuilder::rebuildPending();
    ASSERT_FLOAT_EQ(rectOf(column).rect().height, 0);

    // The change is made two levels down. The column's own height is set by the root's group, so
    // rebuilding the column alone would grow the label but leave the column at 0.
    text->setText("Hi");
    LayoutRebuilder::rebuildPending();

    EXPECT_FLOAT_EQ(rectOf(label).rect().height, 20);
    EXPECT_FLOAT_EQ(rectOf(column).rect().height, 20) << "the outer group was rebuilt too";

    text->setEnabled(false);
    LayoutRebuilder::rebuildPending();
    EXPECT_FLOAT_EQ(rectOf(column).rect().height, 0) << "a disabled label asks for no room";
}

TEST_F(LayoutTest, SettingALabelToWhatItAlreadyHasMarksNoLayout) {
    root.addComponent<VerticalLayoutGroup>()->setChildForceExpandHeight(false);
    GameObject& label = makeRect("Label", &root, {10, 10});
    auto* text = label.addComponent<Text>();
    text->setFontSize(16);
    text->setText("Hi");
    // Runs the marks left by the setup, so that the queue is empty before the label is moved.
    LayoutRebuilder::rebuildPending();
    const Vector2 laidOut = rectOf(label).anchoredPosition();
    // Moved by hand, which marks nothing: only a new layout puts it back.
    const Vector2 moved = laidOut + Vector2{0, 30};
    rectOf(label).setAnchoredPosition(moved);

    // Both setters are given the current values. Had either marked the layout, the rebuild would
    // have undone the move by hand.
    text->setText("Hi");
    text->setFontSize(16);
    LayoutRebuilder::rebuildPending();
    EXPECT_EQ(rectOf(label).anchoredPosition(), moved);

    // The counter-check: a real change does mark the layout, which proves the group would have put
    // the label back earlier too.
    text->setText("Hi!");
    LayoutRebuilder::rebuildPending();
    EXPECT_EQ(rectOf(label).anchoredPosition(), laidOut);
}

TEST_F(LayoutTest, GroupNoticesChildrenComingAndGoing) {
    makeRootAColumn();
    // Plain children: nothing on them reports their deactivation but the group's own check.
    GameObject& first = makeRect("First", &root, {50, 40});
    GameObject& second = makeRect("Second", &root, {50, 40});
    // Settles the starting layout, with the second child below the first, before anything is taken
    // away.
    nextFrame();
    expectPlaced(placed(second), {0, 40, 200, 40});

    // Once the first child is inactive its 40 units are freed and the second moves up to the top.
    first.setActive(false);
    nextFrame();
    expectPlaced(placed(second), {0, 0, 200, 40});
}

TEST_F(LayoutTest, GroupNoticesChildrenReorderedOrIgnoredBetweenFrames) {
    makeRootAColumn();
    GameObject& first = makeRect("First", &root, {50, 40});
    GameObject& second = makeRect("Second", &root, {50, 40});
    nextFrame();

    // Swaps the order without adding, removing or resizing a child, so a check that only compared
    // the number of children would miss it.
    second.setAsFirstSibling();
    nextFrame();
    expectPlaced(placed(first), {0, 40, 200, 40});

    // The flag is set on a child that stays active and in place, so the group has to notice that
    // its set of laid-out children has shrunk.
    second.addComponent<LayoutElement>()->setIgnoreLayout(true);
    nextFrame();
    expectPlaced(placed(first), {0, 0, 200, 40});
}

TEST_F(LayoutTest, DestroyedRootIsSkippedAndTheRootsMarkedAfterItAreStillLaidOut) {
    // The root has no layout group in this test, so the panel is itself the top of its chain and
    // is queued as its own entry.
    GameObject& panel = makeRect("Panel", &root, {100, 100});
    panel.addComponent<VerticalLayoutGroup>();
    LayoutRebuilder::markLayoutForRebuild(rectOf(panel));
    GameObject& column = makeRect("Column", nullptr, {200, 300});
    column.addComponent<VerticalLayoutGroup>();  // controls and expands its children
    GameObject& item = makeRect("Item", &column, {50, 40});
    // Marked after the panel, so its entry comes behind the one whose object is about to go.
    // Stopping at the dead entry would leave the item unplaced.
    LayoutRebuilder::markLayoutForRebuild(rectOf(column));
    destroy(panel);
    // Lets the frame carry out the destruction while the panel's mark is still pending.
    loop.tick(0.25);
    ASSERT_FLOAT_EQ(rectOf(item).rect().width, 50) << "nothing is laid out before the rebuild";

    // Capturing starts just before the rebuild, so the empty log checked at the end covers the
    // skipped entry and nothing from the setup.
    LogCapture log;
    LayoutRebuilder::rebuildPending();
    EXPECT_FLOAT_EQ(rectOf(item).rect().width, 200);
    EXPECT_FLOAT_EQ(rectOf(item).rect().height, 300);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(LayoutTest, SceneDataSetsLayoutSettingsAndReportsBadValues) {
    LogCapture log;
    // Several groups share one object here, which does not matter because the test reads back
    // settings and never runs a layout. The last component carries two values of the wrong kind:
    // an unknown alignment name and text where a number belongs.
    const char* prefab = R"({ "objects": [ {
        "name": "Column", "transform": { "type": "engine.RectTransform" },
        "components": [
            { "type": "engine.VerticalLayoutGroup", "fields": {
                "padding": { "left": 1, "right": 2, "top": 3, "bottom": 4 }, "spacing": 6,
                "childAlignment": "MiddleCenter", "childControlHeight": false, "childForceExpandWidth": false,
                "childScaleWidth": true, "reverseArrangement": true } },
            { "type": "engine.ContentSizeFitter", "fields": { "horizontalFit": "MinSize", "verticalFit": "PreferredSize" } },
            { "type": "engine.LayoutElement", "fields": { "ignoreLayout": true, "preferredWidth": 70, "layoutPriority": 3 } },
            { "type": "engine.GridLayoutGroup", "fields": {
                "cellSize": [30, 20], "startCorner": "LowerLeft", "startAxis": "Vertical",
                "constraint": "FixedRowCount", "constraintCount": 4 } },
            { "type": "engine.HorizontalLayoutGroup", "fields": { "childAlignment": "Sideways", "spacing": "wide" } }
        ] } ] })";
    std::unique_ptr<GameObject> column = SceneFile::buildPrefab(prefab, "layout.json");
    ASSERT_NE(column, nullptr);

    const auto* group = column->getComponent<VerticalLayoutGroup>();
    EXPECT_EQ(group->padding(), (RectOffset{1, 2, 3, 4}));
    EXPECT_FLOAT_EQ(group->spacing(), 6);
    EXPECT_EQ(group->childAlignment(), TextAnchor::MiddleCenter);
    EXPECT_FALSE(group->childControlHeight());
    // Not mentioned in the data, so this shows that setting childControlHeight leaves its
    // neighbour at the default.
    EXPECT_TRUE(group->childControlWidth());
    EXPECT_FALSE(group->childForceExpandWidth());
    EXPECT_TRUE(group->childScaleWidth());
    EXPECT_TRUE(group->reverseArrangement());

    const auto* fitter = column->getComponent<ContentSizeFitter>();
    EXPECT_EQ(fitter->horizontalFit(), ContentSizeFitter::FitMode::MinSize);
    EXPECT_EQ(fitter->verticalFit(), ContentSizeFitter::FitMode::PreferredSize);

    const auto* element = column->getComponent<LayoutElement>();
    EXPECT_TRUE(element->ignoreLayout());
    EXPECT_FLOAT_EQ(element->preferredWidth(), 70);
    // Left out of the data, so it keeps -1, the value for no opinion.
    EXPECT_FLOAT_EQ(element->preferredHeight(), -1);
    EXPECT_EQ(element->layoutPriority(), 3);

    const auto* grid = column->getComponent<GridLayoutGroup>();
    EXPECT_EQ(grid->cellSize(), (Vector2{30, 20}));
    EXPECT_EQ(grid->startCorner(), GridLayoutGroup::Corner::LowerLeft);
    EXPECT_EQ(grid->startAxis(), GridLayoutGroup::StartAxis::Vertical);
    EXPECT_EQ(grid->constraint(), GridLayoutGroup::Constraint::FixedRowCount);
    EXPECT_EQ(grid->constraintCount(), 4);

    // The component is still created despite its bad fields; each one falls back to its default
    // and the rest of the prefab loads normally.
    const auto* row = column->getComponent<HorizontalLayoutGroup>();
    EXPECT_EQ(row->childAlignment(), TextAnchor::UpperLeft) << "a bad value keeps the default";
    EXPECT_FLOAT_EQ(row->spacing(), 0);
    EXPECT_TRUE(log.contains("Sideways"));
}

}  // namespace
}  // namespace engine
