/*
 * Builds small scenes of box, circle, polygon and edge colliders and checks what point, overlap,
 * ray, cast and bounds queries report about them. The scenes come from the fixture helpers box,
 * circle and addCollider, and the questions go to the static Physics2D calls or to the collider
 * itself. Many tests move or resize something and query without a frame() between, so results must
 * follow the current transforms and sizes rather than those of the last step. Lists are compared
 * by object name, which makes their order part of the check: creation order for overlaps, distance
 * for rays.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "engine/base/log.h"
#include "engine/core/layers.h"
#include "engine/core/layer_mask.h"
#include "engine/physics/tests/physics_fixture.h"

namespace engine::test {
namespace {

// Reduces colliders to their names in list order, so one comparison checks both content and order.
// Each pointer is followed, so the list must hold no null.
std::vector<std::string> namesOf(const std::vector<Collider2D*>& colliders) {
    std::vector<std::string> names;
    for (const Collider2D* collider : colliders) names.push_back(collider->name());
    return names;
}

std::vector<std::string> namesOf(const std::vector<RaycastHit2D>& hits) {
    std::vector<std::string> names;
    for (const RaycastHit2D& hit : hits) names.push_back(hit.collider->name());
    return names;
}

using Names = std::vector<std::string>;

// The name becomes the suffix of the generated test's name, so it must be unique among the cases
// and made of letters and digits.
struct PointCase {
    const char* name;
    Vector2 point;
    bool inside;
};

// A 2 x 1 box at (10, 0) scaled by 2 on x (4 x 1), then turned 90 degrees: it spans x 9.5..10.5, y -2..2.
class BoxPointTest : public PhysicsTest, public testing::WithParamInterface<PointCase> {};

TEST_P(BoxPointTest, PointsFollowTheTransform) {
    BoxCollider2D& collider = box("Box", {10, 0, 0}, {2, 1});
    // Turned and scaled after creation with no frame() before the queries, so both must take up
    // the pending change.
    collider.transform().setEulerAngles({0, 0, 90});
    collider.transform().setLocalScale({2, 1, 1});
    EXPECT_EQ(collider.overlapPoint(GetParam().point), GetParam().inside);
    // Comparing with the address also turns a null result into false, so one line covers hits and
    // misses.
    EXPECT_EQ(Physics2D::overlapPoint(GetParam().point) == &collider, GetParam().inside);
}

// Unturned, the box would span x 8..12 and y -0.5..0.5. NearTop would then miss and BeyondSide
// would hit, so these two catch a lost rotation; InCorner lies 0.01 inside two edges.
INSTANTIATE_TEST_SUITE_P(Points, BoxPointTest,
                         testing::Values(PointCase{"Centre", {10, 0}, true}, PointCase{"NearTop", {10, 1.9f}, true},
                                         PointCase{"InCorner", {10.49f, 1.99f}, true}, PointCase{"AboveTop", {10, 2.1f}, false},
                                         PointCase{"BeyondSide", {10.6f, 0}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, QueriesSeeTransformsMovedSinceTheLastStep) {
    CircleCollider2D& collider = circle("Coin", {0, 0, 0});
    // Lets the circle be stepped at the origin first, so the move below makes that position stale.
    frame();
    collider.transform().setPosition({5, 5, 0});
    EXPECT_EQ(Physics2D::overlapPoint({0, 0}), nullptr);
    EXPECT_EQ(Physics2D::overlapPoint({5, 5}), &collider);
}

TEST_F(PhysicsTest, CollidersStandingStillStayAndOnesMovedThroughAnAncestorFollow) {
    CircleCollider2D& still = circle("Still", {-5, 0, 0});
    GameObject& rig = GameObject::create("Rig");
    CircleCollider2D& carried = circle("Carried", {0, 0, 0});
    carried.gameObject().setParent(&rig);
    frame();
    frame();
    EXPECT_EQ(Physics2D::overlapPoint({-5, 0}), &still);
    // Only the parent moves. The circle's own local position stays the same, so the change has to
    // be noticed through the ancestor.
    rig.transform().setPosition({0, 3, 0});
    frame();
    EXPECT_EQ(Physics2D::overlapPoint({0, 0}), nullptr);
    EXPECT_EQ(Physics2D::overlapPoint({0, 3}), &carried);
    // The rig stands at (0, 3). Turned by 90 degrees, the child's local (1, 0) points along world
    // y, which puts the circle's centre at (0, 4).
    rig.transform().setLocalEulerAngles({0, 0, 90});
    carried.transform().setLocalPosition({1, 0, 0});
    frame();
    EXPECT_EQ(Physics2D::overlapPoint({0, 4}), &carried) << "turned by its parent";
    EXPECT_EQ(Physics2D::overlapPoint({-5, 0}), &still);
}

TEST_F(PhysicsTest, RaycastWithALayerMaskSkipsOtherLayers) {
    // getMask looks layers up by name, so the names must be set before the mask is built.
    Layers::setName(8, "Near");
    Layers::setName(9, "Far");
    box("NearBox", {2, 0, 0}, {1, 1}, 8);
    box("FarBox", {4, 0, 0}, {1, 1}, 9);

    // Without a mask both boxes lie on the ray and the nearer wins: its left face is at 2 - 0.5 =
    // 1.5.
    const RaycastHit2D any = Physics2D::raycast({0, 0}, {1, 0});
    ASSERT_TRUE(any);
    EXPECT_EQ(any.collider->name(), "NearBox");
    EXPECT_FLOAT_EQ(any.distance, 1.5f);

    // The mask holds only layer 9, so the ray passes through NearBox and stops at the far left
    // face, 4 - 0.5 = 3.5. The normal points back towards the ray's start.
    const RaycastHit2D far = Physics2D::raycast({0, 0}, {1, 0}, Physics2D::infinity, LayerMask::getMask({"Far"}));
    ASSERT_TRUE(far);
    EXPECT_EQ(far.collider->name(), "FarBox");
    EXPECT_FLOAT_EQ(far.distance, 3.5f);
    EXPECT_FLOAT_EQ(far.point.x, 3.5f);
    EXPECT_FLOAT_EQ(far.normal.x, -1);

    // A length of 1.4 ends 0.1 short of the nearest face, and the ray to the left has nothing
    // before it.
    EXPECT_FALSE(Physics2D::raycast({0, 0}, {1, 0}, 1.4f));
    EXPECT_FALSE(Physics2D::raycast({0, 0}, {-1, 0}));
}

TEST_F(PhysicsTest, RaycastAllIsNearestFirstAndTheBufferKeepsThatOrder) {
    // Created out of order on purpose: creation order would give Third, First, Second.
    box("Third", {9, 0, 0});
    box("First", {3, 0, 0});
    circle("Second", {6, 0, 0});
    // The direction has length 2, so the order must also hold for one that is not of unit length.
    EXPECT_EQ(namesOf(Physics2D::raycastAll({0, 0}, {2, 0})), (Names{"First", "Second", "Third"}));

    std::array<RaycastHit2D, 2> buffer;
    // Three boxes and circles are in the way but the buffer holds two: the count is what was
    // written, and the farthest is the one dropped.
    ASSERT_EQ(Physics2D::raycast({0, 0}, {1, 0}, buffer), 2);
    EXPECT_EQ(buffer[0].collider->name(), "First");
    EXPECT_EQ(buffer[1].collider->name(), "Second");
}

TEST_F(PhysicsTest, ARayStartingInsideHitsAtDistanceZero) {
    BoxCollider2D& collider = box("Box", {0, 0, 0}, {2, 2});
    // The start lies inside the box, which spans x -1..1. The expected distance is 0, not the 0.5
    // to the face where the ray leaves.
    const RaycastHit2D hit = Physics2D::raycast({0.5f, 0}, {1, 0});
    EXPECT_EQ(hit.collider, &collider);
    EXPECT_EQ(hit.distance, 0);
}

TEST_F(PhysicsTest, OverlapQueriesListInCreationOrderAndTouchingCounts) {
    box("Right", {2, 0, 0});        // left face at x 1.5
    circle("Centre", {0, 0, 0});
    box("Far", {10, 0, 0});
    // The query circle spans x 0.5..1.5, so it just touches the left face of Right and the rim of
    // Centre. Both count, listed as created and not by position.
    EXPECT_EQ(namesOf(Physics2D::overlapCircleAll({1, 0}, 0.5f)), (Names{"Right", "Centre"}));
    EXPECT_EQ(Physics2D::overlapCircle({1, 0}, 0.5f)->name(), "Right");
    // A radius of 0.49 leaves a gap of 0.01 on either side.
    EXPECT_TRUE(Physics2D::overlapCircleAll({1, 0}, 0.49f).empty());

    std::array<Collider2D*, 1> one{};
    // Two colliders match but one slot is given, so the return value is 1 and the first created
    // fills it.
    EXPECT_EQ(Physics2D::overlapCircle({1, 0}, 0.5f, one), 1);
    EXPECT_EQ(one[0]->name(), "Right");
}

TEST_F(PhysicsTest, OverlapBoxTurnsAboutItsCentre) {
    circle("Dot", {1.2f, 1.2f, 0}, 0.1f);
    // A 2 x 0.2 bar: flat it misses the dot, turned 45 degrees it reaches it.
    EXPECT_TRUE(Physics2D::overlapBoxAll({0, 0}, {4, 0.2f}, 0).empty());
    // The dot's centre is about 1.70 from the origin along the diagonal, within the turned bar's
    // half length of 2. Flat, the bar's top is at y 0.1 and the dot starts at 1.1.
    EXPECT_EQ(namesOf(Physics2D::overlapBoxAll({0, 0}, {4, 0.2f}, 45)), (Names{"Dot"}));
}

TEST_F(PhysicsTest, CircleCastStopsWhereTheCircleTouches) {
    box("Wall", {3, 0, 0});  // left face at x 2.5
    // The distance is how far the centre travels: 2.5 for the wall's face less the radius 0.5. The
    // centroid is the centre at that moment, while the point lies on the wall.
    const RaycastHit2D hit = Physics2D::circleCast({0, 0}, 0.5f, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.distance, 2.0f, 1e-5);
    EXPECT_NEAR(hit.centroid.x, 2.0f, 1e-5);
    EXPECT_NEAR(hit.point.x, 2.5f, 1e-5);
    EXPECT_NEAR(hit.normal.x, -1, 1e-5);
    // Passing above the wall's top (0.5) by more than the radius misses.
    EXPECT_FALSE(Physics2D::circleCast({0, 1.01f}, 0.5f, {1, 0}));
    // At 0.99 the circle's lowest point is 0.49, just under the wall's top of 0.5.
    EXPECT_TRUE(Physics2D::circleCast({0, 0.99f}, 0.5f, {1, 0}));
}

TEST_F(PhysicsTest, AnInfiniteCircleCastMeetsEveryEnabledColliderInCreationOrder) {
    box("B", {100, 0, 0});
    circle("A", {-50, 3, 0});
    box("Off", {0, 0, 0}).setEnabled(false);
    addCollider<EdgeCollider2D>("C", {0, -9, 0});
    // An infinite circle already covers everything at its start, so neither nearness nor the
    // direction sorts the hits. Off is created between A and C and must be missing because it is
    // disabled.
    EXPECT_EQ(namesOf(Physics2D::circleCastAll({0, 0}, Physics2D::infinity, {0, 1})), (Names{"B", "A", "C"}));
}

TEST_F(PhysicsTest, TriggersCanBeLeftOutOfQueries) {
    box("Zone", {0, 0, 0}).setIsTrigger(true);
    EXPECT_NE(Physics2D::overlapPoint({0, 0}), nullptr);
    // The switch belongs to Physics2D, not to the collider, and acts on the very next query
    // without a step.
    Physics2D::setQueriesHitTriggers(false);
    EXPECT_EQ(Physics2D::overlapPoint({0, 0}), nullptr);
}

TEST_F(PhysicsTest, GetRayIntersectionFindsTheFrontMostAlongA3DRay) {
    box("Back", {0, 0, 5});
    box("Front", {0, 0, -1});
    box("Aside", {3, 0, -2});
    // The ray runs along z at x 0. Aside has the smallest z but spans x 2.5..3.5 and is missed;
    // Front is met at -1 - (-10) = 9.
    const RaycastHit2D hit = Physics2D::getRayIntersection({0, 0, -10}, {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->name(), "Front");
    EXPECT_FLOAT_EQ(hit.distance, 9);
    EXPECT_EQ(namesOf(Physics2D::getRayIntersectionAll({0, 0, -10}, {0, 0, 1})), (Names{"Front", "Back"}));
    // Back is 15 away, beyond the limit of 10.
    EXPECT_EQ(namesOf(Physics2D::getRayIntersectionAll({0, 0, -10}, {0, 0, 1}, 10)), (Names{"Front"}));
}

TEST_F(PhysicsTest, PolygonWithTwoPathsIsSolidInsideEitherOnly) {
    PolygonCollider2D& polygon = addCollider<PolygonCollider2D>("Islands", {0, 0, 0});
    // Must come before the paths are set, since a path index past the count is refused.
    polygon.setPathCount(2);
    const std::vector<Vector2> left{{-3, -1}, {-1, -1}, {-1, 1}, {-3, 1}};
    // An L, clockwise: concave, so it is cut into parts.
    const std::vector<Vector2> right{{1, -1}, {1, 1}, {2, 1}, {2, 0}, {3, 0}, {3, -1}};
    polygon.setPath(0, left);
    polygon.setPath(1, right);
    EXPECT_EQ(polygon.pathCount(), 2);
    // The path reads back in the order given, clockwise, however it was cut for the physics.
    EXPECT_EQ(polygon.path(1), right);

    struct Probe {
        Vector2 point;
        bool inside;
    };
    // The points in turn: in the left square, in the gap between the paths, in the L's upright, in
    // its foot, in its notch, and past its right end. The notch shows that the cut parts do not
    // fill the concave corner.
    const Probe probes[] = {{{-2, 0}, true}, {{0, 0}, false}, {{1.5f, 0.5f}, true}, {{2.5f, -0.5f}, true},
                            {{2.5f, 0.5f}, false}, {{3.5f, -0.5f}, false}};
    for (const Probe& probe : probes) {
        EXPECT_EQ(polygon.overlapPoint(probe.point), probe.inside) << probe.point.x << ", " << probe.point.y;
    }
    const Bounds bounds = polygon.bounds();
    EXPECT_EQ(bounds.min(), (Vector3{-3, -1, 0}));
    EXPECT_EQ(bounds.max(), (Vector3{3, 1, 0}));
}

TEST_F(PhysicsTest, BadPolygonAndEdgeDataIsLoggedNotFatal) {
    // Has to exist before the bad calls, as it collects what they log. Each check looks for a
    // different phrase, so earlier messages cannot satisfy it.
    LogCapture log;
    PolygonCollider2D& polygon = addCollider<PolygonCollider2D>("Bad", {0, 0, 0});
    // The first and third sides cross at (1, 1).
    const std::vector<Vector2> bowTie{{0, 0}, {2, 2}, {2, 0}, {0, 2}};
    polygon.setPath(3, bowTie);
    EXPECT_TRUE(log.contains("no path 3"));
    polygon.setPath(0, bowTie);
    EXPECT_TRUE(log.contains("crosses itself"));
    // Three points on one line enclose no area; the message speaks of fewer than three although
    // three are passed.
    const std::vector<Vector2> line{{0, 0}, {1, 0}, {2, 0}};
    polygon.setPath(0, line);
    EXPECT_TRUE(log.contains("fewer than three"));
    EXPECT_FALSE(polygon.overlapPoint({1, 0}));

    EdgeCollider2D& edge = addCollider<EdgeCollider2D>("Edge", {0, 0, 0});
    const std::vector<Vector2> single{{1, 1}};
    edge.setPoints(single);
    EXPECT_TRUE(log.contains("needs two points"));
    // The single point is refused, and the collider still has two points.
    EXPECT_EQ(edge.pointCount(), 2);
}

TEST_F(PhysicsTest, EdgesBlockRaysFromBothSidesAndHaveNoInside) {
    EdgeCollider2D& edge = addCollider<EdgeCollider2D>("Fence", {0, 0, 0});
    // An open line with a flat piece along y 0 and an upright one at x 1. The rays meet the flat
    // piece from below and above, and the upright from the right.
    const std::vector<Vector2> points{{-1, 0}, {1, 0}, {1, 2}};
    edge.setPoints(points);
    EXPECT_NEAR(Physics2D::raycast({0, -3}, {0, 1}).distance, 3, 1e-5);
    EXPECT_NEAR(Physics2D::raycast({0, 3}, {0, -1}).distance, 3, 1e-5);
    EXPECT_NEAR(Physics2D::raycast({3, 1}, {-1, 0}).distance, 2, 1e-5);
    // The point sits in the corner between the two pieces, which a closed shape would contain.
    EXPECT_FALSE(edge.overlapPoint({0.5f, 0.5f}));
}

TEST_F(PhysicsTest, SeveralCirclesOnOneObjectAndRadiusChangedWhileLive) {
    CircleCollider2D& inner = circle("Target", {0, 0, 0}, 0.5f);
    // A second circle on the same object; its offset puts it at x 3, so with radius 0.25 it spans
    // 2.75..3.25.
    CircleCollider2D& outer = *inner.gameObject().addComponent<CircleCollider2D>();
    outer.setOffset({3, 0});
    outer.setRadius(0.25f);
    frame();
    EXPECT_EQ(Physics2D::overlapPointAll({3.2f, 0}), (std::vector<Collider2D*>{&outer}));
    // Now it spans 2..4 with no frame() in between. At 2.2 it is alone until the inner circle
    // grows to 2.5 and covers that point too.
    outer.setRadius(1);
    EXPECT_EQ(Physics2D::overlapPointAll({3.9f, 0}), (std::vector<Collider2D*>{&outer}));
    EXPECT_EQ(Physics2D::overlapPointAll({2.2f, 0}).size(), 1u);
    inner.setRadius(2.5f);
    EXPECT_EQ(Physics2D::overlapPointAll({2.2f, 0}).size(), 2u);
}

TEST_F(PhysicsTest, BoundsAreAFlatBoxAtTheObjectsDepthAndTouchingIntersects) {
    BoxCollider2D& left = box("Left", {0, 0, 4}, {2, 1});
    left.transform().setLocalScale({2, 3, 1});
    const Bounds bounds = left.bounds();
    EXPECT_EQ(bounds.center, (Vector3{0, 0, 4}));
    // Half sizes after scaling: 2 x 2 / 2 = 2 and 1 x 3 / 2 = 1.5, with no thickness in z.
    EXPECT_EQ(bounds.extents, (Vector3{2, 1.5f, 0}));
    BoxCollider2D& right = box("Right", {3, 0, 4}, {2, 1});
    // Left ends at x 2 and Right starts there, so the shared edge counts; the later move to 3.01
    // opens a gap of 0.01.
    EXPECT_TRUE(left.bounds().intersects(right.bounds()));
    right.transform().setPosition({3.01f, 0, 4});
    EXPECT_FALSE(left.bounds().intersects(right.bounds()));
}

TEST_F(PhysicsTest, ClosestPointIsThePointInsideElseOnTheOutline) {
    CircleCollider2D& collider = circle("Disc", {0, 0, 0}, 1);
    // Exact equality is meant: a point inside comes back unchanged.
    EXPECT_EQ(collider.closestPoint({0.3f, 0.2f}), (Vector2{0.3f, 0.2f}));
    const Vector2 outside = collider.closestPoint({0, 5});
    EXPECT_NEAR(outside.x, 0, 1e-5);
    EXPECT_NEAR(outside.y, 1, 1e-5);
    BoxCollider2D& square = box("Square", {10, 0, 0}, {2, 2});
    // The square spans x 9..11 and y -1..1, and the point is beyond both sides, so the nearest
    // place is the corner.
    const Vector2 corner = square.closestPoint({13, 4});
    EXPECT_NEAR(corner.x, 11, 1e-5);
    EXPECT_NEAR(corner.y, 1, 1e-5);
}

TEST_F(PhysicsTest, LayerMaskNamesBuildBitsAndUnknownNamesAreLogged) {
    Layers::setName(9, "Pictures");
    LogCapture log;
    // Layers 0, 5 and 9 give 1 + 32 + 512 = 545.
    EXPECT_EQ(LayerMask::getMask({"Default", "UI", "Pictures"}), 1 | (1 << 5) | (1 << 9));
    // An unknown name adds no bit, so a mask of only such names is 0 and matches no layer.
    EXPECT_EQ(LayerMask::getMask({"Nowhere"}), 0);
    EXPECT_TRUE(log.contains("Nowhere"));
    EXPECT_EQ(LayerMask::nameToLayer("Pictures"), 9);
}

}  // namespace
}  // namespace engine::test
