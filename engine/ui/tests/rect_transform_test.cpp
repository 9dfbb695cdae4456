/*
 * Checks the layout arithmetic of rect transforms: how anchors, pivot, anchored position and size
 * delta give a rect and a place in the parent, and how the setters work back from a wanted result
 * to those stored values. Most of the tests share a parent of 400 x 200 at the origin with one
 * child, so expected numbers can be worked out from the parent's edges at ±200 and ±100. Others
 * cover scene data, copies, cached results after a change higher up, and the conversion between
 * screen points and points in a rect, with and without a camera.
 */
#include <gtest/gtest.h>

#include "engine/core/instantiate.h"
#include "engine/core/loop.h"
#include "engine/core/scene_file.h"
#include "engine/media/camera.h"
#include "engine/media/screen.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/tests/rect_test_support.h"

namespace engine {
namespace {

using test::expectNear;
using test::makeRect;

class RectTransformTest : public testing::Test {
protected:
    // Declared first, so it is constructed before the two rects are made and destroyed after the
    // other members.
    Loop loop;
    // 400 x 200 with its pivot at the centre, so its rect runs from (-200, -100) to (200, 100).
    RectTransform& parent = makeRect("Parent", nullptr, {400, 200});
    // Takes the default size of 100 x 100.
    RectTransform& child = makeRect("Child", &parent.gameObject());
};

// The inputs come first, then the expected results. The rect is relative to the child's own pivot,
// the local position is that pivot seen from the parent's, and the offsets run from the lower-left
// and upper-right anchors to the matching corners of the child.
struct Placement {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect rect;
    Vector2 localPosition, offsetMin, offsetMax;
};

// Size is the anchors' span of the parent plus the size delta. For the stretched case that is 400
// - 40 = 360 by 200 - 60 = 140, and with a central pivot the rect starts at (-180, -70). Its lower
// offset is the anchored position minus pivot times size delta: -10 + 20 = 10 and -10 + 30 = 20.
TEST_F(RectTransformTest, AnchorsPivotAndSizeGiveRectAndPosition) {
    const Placement cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50},
         {-50, -25, 100, 50}, {10, 20}, {-40, -5}, {60, 45}},
        {"stretched with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-10, -10}, {-40, -60},
         {-180, -70, 360, 140}, {-10, -10}, {10, 20}, {-30, -40}},
        {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {5, 5}, {30, 40},
         {0, 0, 30, 40}, {-195, -95}, {5, 5}, {35, 45}},
        {"top-right corner, pivot at its own top right", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {30, 40},
         {-30, -40, 30, 40}, {195, 95}, {-35, -45}, {-5, -5}},
        {"stretched across, fixed height at the bottom", {0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {0, 30},
         {-200, 0, 400, 30}, {0, -90}, {0, 10}, {0, 40}},
    };
    // One child serves all cases; as each of the five stored values is set anew, nothing carries
    // over from the case before.
    for (const Placement& c : cases) {
        SCOPED_TRACE(c.name);
        child.setAnchorMin(c.anchorMin);
        child.setAnchorMax(c.anchorMax);
        child.setPivot(c.pivot);
        child.setAnchoredPosition(c.anchoredPosition);
        child.setSizeDelta(c.sizeDelta);
        expectNear(child.rect(), c.rect);
        expectNear(child.localPosition().xy(), c.localPosition);
        expectNear(child.offsetMin(), c.offsetMin);
        expectNear(child.offsetMax(), c.offsetMax);
    }
}

TEST_F(RectTransformTest, StretchedChildFollowsItsParentsSize) {
    child.setAnchorMin({0, 0});
    child.setAnchorMax({1, 1});
    child.setOffsetMin({10, 10});
    child.setOffsetMax({-10, -10});
    // The margins of 10 stay and the size follows: 600 - 20 = 580 by 300 - 20 = 280. The parent is
    // unscaled at the origin, so the world corners equal the local ones.
    parent.setSizeDelta({600, 300});
    expectNear(child.rect(), {-290, -140, 580, 280});
    const auto corners = child.worldCorners();
    expectNear(corners[0], {-290, -140, 0});
    expectNear(corners[2], {290, 140, 0});
}

TEST_F(RectTransformTest, CornerAnchoredChildMovesWithTheParentsEdge) {
    child.setAnchorMin({1, 1});
    child.setAnchorMax({1, 1});
    child.setAnchoredPosition({-20, -20});
    parent.setSizeDelta({600, 200});
    // The parent's upper-right corner is now at (300, 100), and the child keeps its distance of 20
    // from both edges.
    expectNear(child.localPosition().xy(), {280, 80});
}

TEST_F(RectTransformTest, SettingOneOffsetKeepsTheOtherEdge) {
    // An off-centre pivot and uneven anchors keep errors from cancelling out, as they could with
    // symmetric values.
    child.setPivot({0.25f, 0.75f});
    child.setAnchorMin({0.2f, 0.1f});
    child.setAnchorMax({0.6f, 0.9f});
    child.setOffsetMin({3, 4});
    child.setOffsetMax({-5, -6});
    const Vector2 maxBefore = child.offsetMax();
    // Moving one edge has to change both size delta and anchored position. In x the size delta
    // goes from -5 - 3 = -8 to -5 - 13 = -18, and the position from 3 - 0.25 * 8 = 1 to 13 - 0.25
    // * 18 = 8.5; the upper offset is still 8.5 - 0.75 * 18 = -5.
    child.setOffsetMin({13, 24});
    expectNear(child.offsetMin(), {13, 24});
    expectNear(child.offsetMax(), maxBefore);
    const Vector2 minBefore = child.offsetMin();
    child.setOffsetMax({7, 8});
    expectNear(child.offsetMax(), {7, 8});
    expectNear(child.offsetMin(), minBefore);
}

TEST_F(RectTransformTest, SetSizeWithCurrentAnchorsKeepsAnchors) {
    child.setAnchorMin({0, 0.5f});
    child.setAnchorMax({1, 0.5f});
    child.setSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 150);
    child.setSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 70);
    EXPECT_FLOAT_EQ(child.width(), 150);
    EXPECT_FLOAT_EQ(child.height(), 70);
    // The anchors already span the parent's 400 in x, so a width of 150 needs a delta of -250. In
    // y they coincide, and the delta is the height itself.
    expectNear(child.sizeDelta(), {-250, 70});
    expectNear(child.anchorMin(), {0, 0.5f});
    expectNear(child.anchorMax(), {1, 0.5f});
}

TEST_F(RectTransformTest, InsetFromEachParentEdge) {
    struct Case {
        RectTransform::Edge edge;
        float low;  // the rect's extent along the edge's axis, in the parent's space
        float high;
    };
    // For the left edge the rect starts at -200 + 10 = -190 and ends 50 further on; for the right
    // edge it ends at 200 - 10 = 190.
    const Case cases[] = {
        {RectTransform::Edge::Left, -190, -140},
        {RectTransform::Edge::Right, 140, 190},
        {RectTransform::Edge::Bottom, -90, -40},
        {RectTransform::Edge::Top, 40, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.edge));
        RectTransform& rect = makeRect("Inset", &parent.gameObject());
        // The pivot must not shift the result: the inset counts from the rect's edge, wherever the
        // pivot lies.
        rect.setPivot({0.3f, 0.7f});
        rect.setInsetAndSizeFromParentEdge(c.edge, 10, 50);
        const bool horizontal = c.edge == RectTransform::Edge::Left || c.edge == RectTransform::Edge::Right;
        const auto corners = rect.worldCorners();
        EXPECT_NEAR(horizontal ? corners[0].x : corners[0].y, c.low, 1e-3f);
        EXPECT_NEAR(horizontal ? corners[2].x : corners[2].y, c.high, 1e-3f);
    }
}

TEST_F(RectTransformTest, WorldCornersRunBottomLeftTopLeftTopRightBottomRight) {
    parent.setPosition({1000, 500, 0});
    parent.setLocalScale({2, 2, 1});
    child.setSizeDelta({10, 20});
    child.setAnchoredPosition({5, 0});
    const auto corners = child.worldCorners();
    // In the parent's space the child spans x from 0 to 10 and y from -10 to 10. Doubled and moved
    // by (1000, 500), this gives 1000 to 1020 and 480 to 520.
    expectNear(corners[0], {1000, 480, 0});
    expectNear(corners[1], {1000, 520, 0});
    expectNear(corners[2], {1020, 520, 0});
    expectNear(corners[3], {1020, 480, 0});

    parent.setLocalEulerAngles({0, 0, 90});
    // The lower-left corner is (0, -20) from the parent after scaling. A quarter turn
    // counter-clockwise takes it to (20, 0).
    expectNear(child.worldCorners()[0], {1020, 500, 0});
}

TEST_F(RectTransformTest, MovingTheTransformMovesTheAnchoredPosition) {
    child.setAnchorMin({1, 0});
    child.setAnchorMax({1, 0});
    child.setLocalPosition({150, -50, 7});
    // The anchor is the parent's lower-right corner, (200, -100), and the anchored position is
    // measured from there: 150 - 200 = -50 and -50 + 100 = 50. The z value has no part in this and
    // is kept as set.
    expectNear(child.anchoredPosition(), {-50, 50});
    EXPECT_FLOAT_EQ(child.localPosition().z, 7);

    parent.setPosition({100, 100, 0});
    child.setPosition({0, 0, 0});
    expectNear(child.localPosition().xy(), {-100, -100});
    // World zero is (-100, -100) in the moved parent, which lies (-300, 0) from the same anchor.
    expectNear(child.anchoredPosition(), {-300, 0});
}

TEST_F(RectTransformTest, ReparentingKeepsTheWorldPlace) {
    RectTransform& other = makeRect("Other", nullptr, {50, 50});
    other.setPosition({300, 300, 0});
    child.setAnchoredPosition({20, 30});
    const Vector3 before = child.position();
    child.gameObject().setParent(&other.gameObject(), true);
    expectNear(child.position(), before);
    // The world place (20, 30) is kept by rewriting the anchored position relative to the new
    // parent at (300, 300).
    expectNear(child.anchoredPosition(), {-280, -270});
}

TEST_F(RectTransformTest, UnderAPlainTransformTheAnchoredPositionIsTheLocalPosition) {
    GameObject& plain = GameObject::create("Plain");
    RectTransform& rect = makeRect("Rect", &plain, {80, 40});
    rect.setAnchorMin({0, 0});
    rect.setAnchorMax({1, 1});
    rect.setAnchoredPosition({3, 4});
    // Without a parent rect the anchors have nothing to span: although set to stretch, they add
    // nothing to the size or the position.
    EXPECT_EQ(rect.parentRect(), nullptr);
    expectNear(rect.localPosition().xy(), {3, 4});
    expectNear(rect.rect().size(), {80, 40});
}

TEST_F(RectTransformTest, SceneDataAndCopiesKeepTheStoredValues) {
    const char* prefab = R"({"objects": [{"name": "Panel",
        "transform": {"type": "engine.RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0],
                      "pivot": [0.5, 0], "anchoredPosition": [0, 12], "sizeDelta": [-20, 40],
                      "position": [0, 0, 3]}}]})";
    const std::unique_ptr<GameObject> original = SceneFile::buildPrefab(prefab, "test");
    ASSERT_NE(original, nullptr);
    // The copy goes under the 400 x 200 parent, so its stretched width can be checked: 400 - 20 =
    // 380.
    GameObject* copy = instantiate(*original, &parent.gameObject());
    ASSERT_NE(copy, nullptr);
    // The cast gives null if the copy did not keep the kind of transform that the original has.
    auto* rect = dynamic_cast<RectTransform*>(&copy->transform());
    ASSERT_NE(rect, nullptr);
    expectNear(rect->anchorMax(), {1, 0});
    expectNear(rect->pivot(), {0.5f, 0});
    expectNear(rect->anchoredPosition(), {0, 12});
    expectNear(rect->sizeDelta(), {-20, 40});
    expectNear(rect->rect(), {-190, 0, 380, 40});
    // Height comes from the bottom anchor, -100 + 12 = -88, not from the y of 0 in the data's
    // position; its z of 3 is kept.
    expectNear(rect->localPosition(), {0, -88, 3});
}

// Parent > child > grandchild, each stretched with a margin, so that every size reaches the one below.
struct RectChain {
    // The order of these members matters, as each initialiser uses the object made by the one
    // before it.
    RectTransform& top = makeRect("Top", nullptr, {400, 200});
    RectTransform& child = makeRect("Child", &top.gameObject());
    RectTransform& grandchild = makeRect("Grandchild", &child.gameObject());

    RectChain() {
        child.setAnchorMin({0, 0});
        child.setAnchorMax({1, 1});
        // Together with the full stretch this makes the child 380 x 160.
        child.setSizeDelta({-20, -40});
        grandchild.setAnchorMin({0.25f, 0});
        grandchild.setAnchorMax({1, 0.5f});
        grandchild.setPivot({0, 1});
        grandchild.setAnchoredPosition({3, -7});
    }
};

TEST_F(RectTransformTest, ACachedRectFollowsEveryChangeAboveOrOnItExactly) {
    const struct {
        const char* what;
        void (*change)(RectChain&);
    } cases[] = {
        {"top resized", [](RectChain& c) { c.top.setSizeDelta({1000, 50}); }},
        {"top's pivot", [](RectChain& c) { c.top.setPivot({0, 0}); }},
        {"child's anchors", [](RectChain& c) { c.child.setAnchorMin({0.5f, 0.1f}); }},
        {"child's offset", [](RectChain& c) { c.child.setOffsetMax({-60, 5}); }},
        {"child's inset from an edge",
         [](RectChain& c) { c.child.setInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 10, 30); }},
        {"child scaled", [](RectChain& c) { c.child.setLocalScale({2, 2, 1}); }},
        {"grandchild's anchored position", [](RectChain& c) { c.grandchild.setAnchoredPosition({-1, 1}); }},
        {"grandchild's local position", [](RectChain& c) { c.grandchild.setLocalPosition({5, 6, 7}); }},
        {"grandchild moved to the top",
         [](RectChain& c) { c.grandchild.gameObject().setParent(&c.top.gameObject(), false); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Reading the results first gives any cached values a chance to be filled before the
        // change. The second chain gets the same change without having been read, so a value left
        // stale in the first shows up as a difference.
        RectChain warm;
        (void)warm.grandchild.worldCorners();
        (void)warm.grandchild.localPosition();
        c.change(warm);
        RectChain cold;
        c.change(cold);
        // Compared exactly, without a tolerance: both chains hold the same inputs, so a refreshed
        // result must match a first-time one to the last bit.
        EXPECT_EQ(warm.grandchild.rect(), cold.grandchild.rect());
        EXPECT_EQ(warm.grandchild.localPosition(), cold.grandchild.localPosition());
        EXPECT_EQ(warm.grandchild.worldCorners(), cold.grandchild.worldCorners());
        EXPECT_EQ(warm.grandchild.localToWorldMatrix(), cold.grandchild.localToWorldMatrix());
    }
}

class ScreenPointTest : public RectTransformTest {
protected:
    // The screen state is static and would otherwise carry over into the next test.
    void TearDown() override { Screen::reset(); }
};

TEST_F(ScreenPointTest, OverlayScreenPointsAreWorldUnits) {
    parent.setPosition({960, 540, 0});
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::screenPointToLocalPointInRectangle(child, {1000, 500}, nullptr, local));
    // With no camera a screen point is used as a world point, so this is (1000, 500) minus the
    // child's centre at (960, 540).
    expectNear(local, {40, -40});
    expectNear(RectTransformUtility::worldToScreenPoint(nullptr, {12, 34, 56}), {12, 34});

    struct Case {
        Vector2 point;
        bool inside;
    };
    // The child covers 910 to 1010 by 490 to 590. The second point is its upper-right corner,
    // which counts as inside; the last two lie one unit beyond an edge.
    const Case cases[] = {{{960, 540}, true}, {{1010, 590}, true}, {{1011, 540}, false}, {{960, 489}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << ", " << c.point.y);
        EXPECT_EQ(RectTransformUtility::rectangleContainsScreenPoint(child, c.point), c.inside);
    }
}

TEST_F(ScreenPointTest, EdgeOnRectangleGivesNoPoint) {
    // Turned a quarter about y, the rect's plane runs along the line of sight, so there is no
    // single point where the two meet.
    child.setLocalEulerAngles({0, 90, 0});
    Vector2 local;
    EXPECT_FALSE(RectTransformUtility::screenPointToLocalPointInRectangle(child, {0, 0}, nullptr, local));
    EXPECT_FALSE(RectTransformUtility::rectangleContainsScreenPoint(child, {0, 0}));
}

TEST_F(ScreenPointTest, ThroughACameraToARectInFrontOfIt) {
    GameObject& eye = GameObject::create("Camera");
    auto* camera = eye.addComponent<Camera>();
    camera->orthographicSize = 5;
    eye.transform().setPosition({2, 1, -10});
    parent.setPosition({2, 1, 0});
    parent.setLocalScale({0.01f, 0.01f, 1});  // 400 x 200 units -> 4 x 2 world units

    const Vector2 centre{Screen::width() / 2.0f, Screen::height() / 2.0f};
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::screenPointToLocalPointInRectangle(parent, centre, camera, local));
    expectNear(local, {0, 0});

    // The parent's upper-right corner in the world: its centre (2, 1) plus half of 4 x 2.
    // Converted to the screen and back, it must come out as (200, 100) in local units.
    const Vector2 upperRight = RectTransformUtility::worldToScreenPoint(camera, {4, 2, 0});
    ASSERT_TRUE(RectTransformUtility::screenPointToLocalPointInRectangle(parent, upperRight, camera, local));
    // A wider tolerance is needed, because the scale of 0.01 magnifies a small error in world
    // units a hundredfold in local ones.
    expectNear(local, {200, 100}, 0.05f);
    EXPECT_TRUE(RectTransformUtility::rectangleContainsScreenPoint(parent, centre, camera));

    parent.setPosition({2, 1, -20});  // behind the camera
    EXPECT_FALSE(RectTransformUtility::screenPointToLocalPointInRectangle(parent, centre, camera, local));
}

}  // namespace
}  // namespace engine
