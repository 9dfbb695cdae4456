/*
 * Checks how authored Bezier points turn into sampled curve points, stroke mesh vertices and
 * collision paths. Most tests author a few points, set the sampling, let InnerInit build the
 * spline and then compare counts, indices and positions with values worked out by hand. The rest
 * call the curve and the point conversion directly for their edge cases. Since building reads the
 * settings, these are changed before InnerInit or followed by another CreateMesh.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/loop.h"
#include "engine/media/mesh.h"
#include "engine/media/mesh_renderer.h"
#include "engine/physics/colliders2d.h"
#include "game/minigames/trace/ROOT_BezierCurve.h"
#include "game/minigames/trace/tests/TraceTestSupport.h"

namespace Minigames {
namespace {

using testing_support::AddSpline;
using testing_support::AuthoredPoint;
using testing_support::OnLine;

// Compares by component with a small tolerance, because sampled positions and rotated offsets
// carry float rounding.
void ExpectNear(engine::Vector3 actual, engine::Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class TraceGeometryTest : public testing::Test {
protected:
    engine::Loop loop;
};

TEST_F(TraceGeometryTest, TwoSmoothPointsGiveEightCurvePointsAStripAndTwoCaps) {
    ROOT_TraceSpline& spline = AddSpline("Spline", {OnLine(-2, 0, true, 4.f / 3), OnLine(2, 0, true, 4.f / 3)});
    spline.points[1]->smoothCurve = false;  // the last point's own smoothness shows on its repeat only
    spline.sampling = 5;
    spline.endsCirclesSampling = 5;
    spline.InnerInit();

    const auto& curve = *spline.CurvePointList();
    // One segment with sampling 5 gives 1 * (5 + 2) + 1 = 8 points.
    ASSERT_EQ(curve.size(), 8u);
    // Times advance by 1 / sampling. The start appears twice, first with its authored smoothness
    // and then as smooth, and the end appears twice as well.
    const float times[] = {0, 0, 0.2f, 0.4f, 0.6f, 0.8f, 1, 1};
    const bool bezier[] = {true, true, false, false, false, false, true, true};
    const bool smooth[] = {true, true, true, true, true, true, true, false};
    for (size_t i = 0; i < curve.size(); ++i) {
        SCOPED_TRACE(i);
        ExpectNear(curve[i]->Point.Position, {-2 + 4 * times[i], 0, 0});
        EXPECT_EQ(curve[i]->IsBezierPoint, bezier[i]);
        EXPECT_EQ(curve[i]->IsSmooth, smooth[i]);
    }
    // The last point is not smooth: its corner half disc comes on top of the caps.
    spline.points[1]->smoothCurve = true;
    // Samples the authored points again and replaces the mesh, which is why the curve list is
    // fetched anew below.
    spline.CreateMesh();
    const engine::Mesh& mesh = *spline.StrokeMesh();
    // Six curve points, 1 to 6, carry a left and right pair, which makes 12 vertices. Each cap
    // adds a centre and 6 rim vertices, so the total is 12 + 2 * 7 = 26.
    EXPECT_EQ(mesh.vertexCount(), 26);
    // Five quads between the six pairs give 10 triangles, and two caps of 5 rim steps give 10
    // more.
    EXPECT_EQ(mesh.triangles().size(), 20u * 3);
    EXPECT_EQ(mesh.colors().size(), 26u);
    // One strip and two caps.
    EXPECT_EQ(spline.ShapeAreaCollider()->pathCount(), 3);

    const auto& rebuilt = *spline.CurvePointList();
    // The repeated first and last points own the cap vertices, while their twins at the same
    // positions own the strip's pairs. Marking both twins is what colours a whole end of the
    // stroke.
    EXPECT_EQ(rebuilt[0]->Vertices, (std::vector<int>{12, 13, 14, 15, 16, 17, 18})) << "the start cap only";
    EXPECT_EQ(rebuilt[1]->Vertices, (std::vector<int>{0, 1}));
    EXPECT_EQ(rebuilt[6]->Vertices, (std::vector<int>{10, 11})) << "the strip's last pair";
    EXPECT_EQ(rebuilt[7]->Vertices, (std::vector<int>{19, 20, 21, 22, 23, 24, 25}));
    // Along +x the left edge lies above the curve; the end cap bulges beyond the last point.
    ExpectNear(mesh.vertices()[0], {-2, 0.5f, 0});
    ExpectNear(mesh.vertices()[1], {-2, -0.5f, 0});
    ExpectNear(mesh.vertices()[12], {-2, 0, 0});
    ExpectNear(mesh.vertices()[13], {-2, 0.5f, 0});  // the start cap's rim begins on the left edge
    ExpectNear(mesh.vertices()[19], {2, 0, 0});
    ExpectNear(mesh.vertices()[20], {2, -0.5f, 0});  // the end cap's rim begins on the right edge
    // Five rim steps have six rim vertices, found right after the centres 12 and 19. None of them
    // may reach back over the strip.
    for (int k = 1; k <= 6; ++k) {
        EXPECT_LE(mesh.vertices()[static_cast<size_t>(12 + k)].x, -2 + 1e-4f);
        EXPECT_GE(mesh.vertices()[static_cast<size_t>(19 + k)].x, 2 - 1e-4f);
    }
}

TEST_F(TraceGeometryTest, ASplineHasOneStartRepeatPerSegmentAndTheLastAnchorTwice) {
    struct Case {
        int points;
        int sampling;
    };
    // The expected sizes are 4, 11 and 22 for the first three cases. In the last one sampling 0
    // takes the other formula and leaves one curve point per authored point, here 3.
    for (const Case c : {Case{2, 1}, Case{3, 3}, Case{4, 5}, Case{3, 0}}) {
        SCOPED_TRACE(testing::Message() << c.points << " points, sampling " << c.sampling);
        std::vector<AuthoredPoint> authored;
        for (int i = 0; i < c.points; ++i) authored.push_back(OnLine(3.f * static_cast<float>(i)));
        ROOT_TraceSpline& spline = AddSpline("Spline", authored);
        spline.sampling = c.sampling;
        const auto curve = spline.GetCurvePoints();
        const int segments = c.points - 1;
        const int expected = c.sampling >= 1 ? segments * (c.sampling + 2) + 1 : segments + 1;
        ASSERT_EQ(static_cast<int>(curve.size()), expected);
        if (c.sampling < 1) continue;
        for (int s = 1; s < segments; ++s) {
            // An inner anchor: end of the incoming segment, then twice the start of the outgoing one.
            const size_t end = static_cast<size_t>(s * (c.sampling + 2) - 1);
            for (size_t k = end; k < end + 3; ++k) ExpectNear(curve[k]->Point.Position, {3.f * static_cast<float>(s), 0, 0});
        }
        ExpectNear(curve[curve.size() - 2]->Point.Position, curve.back()->Point.Position);
    }
}

TEST_F(TraceGeometryTest, TimesOutsideTheCurveClampToItsEnds) {
    ROOT_BezierPoint start;
    start.SetMiddlePoint({0, 0, 0});
    start.SetSecondControlPoint({1, 2, 0});
    ROOT_BezierPoint end;
    end.SetMiddlePoint({4, 0, 0});
    end.SetFirstControlPoint({3, 2, 0});
    const ROOT_BezierCurve curve(start, end);
    ROOT_OrientedPoint before;
    ROOT_OrientedPoint atStart;
    ASSERT_TRUE(curve.TryGetPoint(-1, before));
    ASSERT_TRUE(curve.TryGetPoint(0, atStart));
    EXPECT_EQ(before.Position, atStart.Position);
    EXPECT_EQ(before.Orientation, atStart.Orientation);
    EXPECT_EQ(curve.GetPointPositionOnCurve(2), curve.GetPointPositionOnCurve(1));
    // At one half the Bezier weights are 1, 3, 3 and 1 over 8: x is (0 + 3 + 9 + 4) / 8 = 2 and y
    // is (0 + 6 + 6 + 0) / 8 = 1.5.
    ExpectNear(curve.GetPointPositionOnCurve(0.5f), {2, 1.5f, 0});
    // Leaving towards the first handle: local +y points along (1, 2).
    const engine::Vector3 along = atStart.Orientation * engine::Vector3{0, 1, 0};
    ExpectNear(along, engine::Vector3{1, 2, 0}.normalized());

    ROOT_OrientedPoint unset;
    // A curve built without end points reports failure instead of giving a position.
    EXPECT_FALSE(ROOT_BezierCurve().TryGetPoint(0.5f, unset));
    // A length is summed between samples, so neither 0 nor 1 sample yields any.
    EXPECT_EQ(curve.CalculateSampledLength(0), 0);
    EXPECT_EQ(curve.CalculateSampledLength(1), 0);
}

TEST_F(TraceGeometryTest, AHandleOnItsAnchorGivesNoDirectionAtThatEnd) {
    // All four control points coincide, so the tangent has no length and cannot be turned into a
    // direction. The identity rotation is the defined answer for that case.
    const ROOT_OrientedPoint flat = ROOT_BezierCurve::GetPointOnCurve(0, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0});
    EXPECT_EQ(flat.Orientation, engine::Quaternion::identity());
}

TEST_F(TraceGeometryTest, ASmoothPointMirrorsItsFirstHandleWhateverTheSecond) {
    ROOT_TraceSpline& spline = AddSpline("Spline", {{{1, 1, 0}, {0, 1, 0}, {5, 5, 0}, true},
                                                    {{1, 1, 0}, {0, 1, 0}, {5, 5, 0}, false},
                                                    {{1, 1, 0}, {1, 1, 0}, {5, 5, 0}, true}});
    const ROOT_BezierPoint smooth = spline.points[0]->ToBezierPoint();
    // The mirror image is anchor + (anchor - first handle) = (1, 1) + (1, 0) = (2, 1), and the
    // authored (5, 5) is ignored. The corner below keeps both of its authored handles.
    ExpectNear(smooth.SecondControlPoint(), {2, 1, 0});
    const ROOT_BezierPoint corner = spline.points[1]->ToBezierPoint();
    ExpectNear(corner.SecondControlPoint(), {5, 5, 0});
    ExpectNear(corner.FirstControlPoint(), {0, 1, 0});
    const ROOT_BezierPoint onAnchor = spline.points[2]->ToBezierPoint();
    ExpectNear(onAnchor.SecondControlPoint(), {5, 5, 0});  // a first handle on the anchor has not moved
}

TEST_F(TraceGeometryTest, ACornerOwnsTwoMoreHalfDiscsAroundItsNeighbours) {
    // Along +x, then up: the middle anchor is a corner.
    ROOT_TraceSpline& spline =
        AddSpline("Spline", {OnLine(0), {{3, 0, 0}, {2, 0, 0}, {3, 1, 0}, false}, {{3, 3, 0}, {3, 2, 0}, {3, 4, 0}, true}});
    spline.sampling = 2;
    spline.endsCirclesSampling = 3;
    spline.InnerInit();
    const auto& curve = *spline.CurvePointList();
    // Two segments with sampling 2 give 2 * (2 + 2) + 1 = 9 points.
    ASSERT_EQ(curve.size(), 9u);
    const size_t corner = 4;  // P[3] ends the first segment, P[4] is the corner repeat, P[5] starts the second
    ASSERT_FALSE(curve[corner]->IsSmooth);
    const engine::Mesh& mesh = *spline.StrokeMesh();
    // Each half disc of 3 rim steps has a centre and 4 rim vertices, hence 5, and the total is 2 +
    // 10 = 12.
    EXPECT_EQ(curve[corner]->Vertices.size(), 2u + 2 * 5) << "its pair in the short strip, then two half discs";
    // The half disc after the corner is centred on the curve point just after it.
    const int centre = curve[corner]->Vertices[curve[corner]->Vertices.size() - 5];
    ExpectNear(mesh.vertices()[static_cast<size_t>(centre)], curve[corner + 1]->Point.Position);
    EXPECT_EQ(spline.ShapeAreaCollider()->pathCount(), 4 + 2 + 2) << "strips (two short ones at the corner), corner discs, caps";
}

TEST_F(TraceGeometryTest, HalfDiscsTakeAtLeastOneRimStepSoNoIndexRunsPastTheMesh) {
    // Values below 1 count as 1, so all three rounds have to build the same kind of mesh.
    for (int steps : {0, -3, 1}) {
        SCOPED_TRACE(steps);
        // The middle point is a corner, which brings the corner half discs under the index check
        // along with the caps.
        ROOT_TraceSpline& spline = AddSpline("Spline", {OnLine(0), OnLine(3, 0, false), OnLine(6)});
        spline.endsCirclesSampling = steps;
        spline.InnerInit();
        const engine::Mesh& mesh = *spline.StrokeMesh();
        for (int index : mesh.triangles()) EXPECT_LT(index, mesh.vertexCount());
        for (const auto& point : *spline.CurvePointList()) {
            for (int vertex : point->Vertices) EXPECT_LT(vertex, mesh.vertexCount());
        }
        // Every cap: its centre and two rim vertices, one triangle.
        EXPECT_EQ(spline.CurvePointList()->front()->Vertices.size(), 3u);
        // There is exactly one colour for each vertex, and a newly built stroke shows no paint.
        EXPECT_EQ(mesh.colors(), std::vector<engine::Color>(static_cast<size_t>(mesh.vertexCount()), spline.emptyColor));
    }
}

TEST_F(TraceGeometryTest, OnePointIsAFullDiscAndNoPointsIsNothing) {
    ROOT_TraceSpline& single = AddSpline("Single", {OnLine(0.5f, 1)});
    single.InnerInit();
    ASSERT_EQ(single.CurvePointList()->size(), 1u);
    // There is no strip for a single point, just two half discs back to back, each with a centre
    // and 6 rim vertices.
    EXPECT_EQ(single.StrokeMesh()->vertexCount(), 2 * 7);
    ExpectNear(single.StrokeMesh()->vertices()[0], {0.5f, 1, 0});
    EXPECT_EQ(single.ShapeAreaCollider()->pathCount(), 2);
    single.MarkBeginning();
    EXPECT_FALSE(single.CurvePointList()->front()->IsMarked) << "a single curve point is not marked as a beginning";

    ROOT_TraceSpline& none = AddSpline("None", {});
    none.InnerInit();
    EXPECT_EQ(none.StrokeMesh()->vertexCount(), 0);
    EXPECT_EQ(none.ShapeAreaCollider()->pathCount(), 0);
    // With no curve points nothing is left unmarked, so the stroke counts as filled although its
    // painted share is 0.
    EXPECT_TRUE(none.IsFilled());
    EXPECT_EQ(none.FilledPercent(), 0);
}

TEST_F(TraceGeometryTest, TheStrokeIsDrawnByAMeshRendererOnTheDefaultSpriteMaterial) {
    ROOT_TraceSpline& spline = AddSpline("Spline", {OnLine(0), OnLine(3)});
    spline.InnerInit();
    const auto* renderer = spline.getComponent<engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    ASSERT_TRUE(renderer->sharedMaterial);
    EXPECT_EQ(renderer->sharedMaterial->shader(), "Sprites/Default");
    EXPECT_EQ(renderer->mesh(), spline.StrokeMesh());
    // The outline has to be solid because the spline learns of the painter through its collision
    // enter and exit handlers.
    EXPECT_FALSE(spline.ShapeAreaCollider()->isTrigger());
}

}  // namespace
}  // namespace Minigames
