/*
 * Checks how a painter's contact with painting triggers turns into marked curve points, first on
 * one stroke and then on a group of two. A test initialises the shape with or without order, moves
 * a painter by setting its position and runs physics steps, since marks appear only as contacts
 * are processed. Without order every curve point has its own trigger; in order a single trigger
 * walks along the stroke and is handed to the next shape once the stroke is filled.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/loop.h"
#include "engine/media/mesh.h"
#include "game/minigames/trace/ROOT_PaintingTrigger.h"
#include "game/minigames/trace/ROOT_TraceSplineGroup.h"
#include "game/minigames/trace/tests/TraceTestSupport.h"

namespace Minigames {
namespace {

using testing_support::AddPainter;
using testing_support::AddSpline;
using testing_support::MarkedCount;
using testing_support::OnLine;
using testing_support::PhysicsLoop;

// A straight stroke from (0, 0) to (6, 0) with curve points 0.5 apart, and a painter far from it.
class TracePaintingTest : public testing::Test {
protected:
    // With sampling 12 the stroke has 1 * (12 + 2) + 1 = 15 curve points, two of them at each end.
    // These values are set here because Build samples the curve from them.
    TracePaintingTest() {
        spline.sampling = 12;
        spline.paintingDistance = 0.2f;
    }

    void Build(bool inOrder) { spline.Init(&painter, inOrder); }
    void MovePainter(engine::Vector3 to, ROOT_TracePainter* which = nullptr) {
        (which ? which : &painter)->transform().setPosition(to);
    }

    engine::Loop loop;
    PhysicsLoop physics{loop};
    // The handle length 2 is a third of the 6 unit stroke, which keeps the samples evenly spaced.
    ROOT_TraceSpline& spline = AddSpline("Spline", {OnLine(0, 0, true, 2), OnLine(6, 0, true, 2)});
    ROOT_TracePainter& painter = AddPainter("Painter", {0, -10, 0}, 0.3f);
};

TEST_F(TracePaintingTest, WithoutOrderEveryCurvePointHasATriggerAndARestingPainterMarksThoseItTouches) {
    Build(false);
    // The repeated end points count too, so there are 15 triggers.
    ASSERT_EQ(spline.Triggers().size(), spline.CurvePointList()->size());
    EXPECT_EQ(spline.Triggers()[3]->gameObject().name(), "Trigger_3");
    // Curve points 2.5, 3 and 3.5 lie within 0.2 + 0.3 of x = 3.
    MovePainter({3, 0, 0});
    physics.Step();  // the step the painter arrives in enters the triggers
    EXPECT_EQ(MarkedCount(spline), 0);
    physics.Step();
    // None of the three touched positions is a repeated end point, so three positions mean three
    // marks, or 3 / 15 = 0.2 of the stroke.
    EXPECT_EQ(MarkedCount(spline), 3);
    const auto& curve = *spline.CurvePointList();
    const auto& colors = spline.StrokeMesh()->colors();
    // The mesh colours must agree with the marks on every curve point, unpainted ones included.
    for (const auto& point : curve) {
        const engine::Color expected = point->IsMarked ? spline.filledColor : spline.emptyColor;
        for (int vertex : point->Vertices) EXPECT_EQ(colors[static_cast<size_t>(vertex)], expected);
    }
    physics.Steps(3);
    EXPECT_EQ(MarkedCount(spline), 3) << "a marked point's trigger is spent";
    EXPECT_NEAR(spline.FilledPercent(), 3.f / static_cast<float>(curve.size()), 1e-6f);

    // Refreshing wipes the marks although the painter has not moved, and the resting painter then
    // paints the same three points again.
    spline.Refresh();
    EXPECT_EQ(MarkedCount(spline), 0);
    physics.Steps(2);
    EXPECT_EQ(MarkedCount(spline), 3) << "a refresh re-arms the triggers";
}

TEST_F(TracePaintingTest, InOrderTheTriggerMarksOnePointPerPhysicsStepWhileThePainterStaysOnIt) {
    Build(true);
    ASSERT_NE(spline.PaintingTrigger(), nullptr);
    EXPECT_EQ(spline.PaintingTrigger()->gameObject().name(), "Trigger_InOrder");
    const int count = static_cast<int>(spline.CurvePointList()->size());
    // A painter as long as the stroke is always on the trigger.
    ROOT_TracePainter& wide = AddPainter("Wide", {3, -10, 0}, 3.5f);
    spline.tracePainter = &wide;
    spline.Refresh();
    MovePainter({3, 0, 0}, &wide);
    // This is the arrival step, which marks nothing; the counting starts with the following one.
    physics.Step();
    for (int step = 1; step <= count; ++step) {
        physics.Step();
        ASSERT_EQ(MarkedCount(spline), step) << "step " << step;
    }
    EXPECT_TRUE(spline.IsFilled());
    EXPECT_FALSE(spline.PaintingTrigger()->gameObject().activeSelf()) << "the last shape keeps it, spent";
    EXPECT_TRUE(spline.PaintingTrigger()->Marked());
}

TEST_F(TracePaintingTest, InOrderAPainterAheadOfTheTriggerMarksNothing) {
    Build(true);
    // The trigger waits at x = 0, so a painter at x = 4 is well beyond the 0.2 + 0.3 = 0.5 at
    // which they touch.
    MovePainter({4, 0, 0});
    physics.Steps(4);
    EXPECT_EQ(MarkedCount(spline), 0);
    MovePainter({0, 0, 0});  // onto the start: the trigger walks until it leaves the painter behind
    physics.Steps(10);
    const int marked = MarkedCount(spline);
    // Both curve points at x = 0 are within reach and the one at 0.5 is just at its limit, so the
    // count is checked as a range.
    EXPECT_GT(marked, 1);
    EXPECT_LT(marked, 6);
    // Whatever the count, the marks have to form an unbroken run from the start of the stroke.
    for (int i = 0; i < marked; ++i) EXPECT_TRUE((*spline.CurvePointList())[static_cast<size_t>(i)]->IsMarked);
}

TEST_F(TracePaintingTest, TheOutlineTellsWhetherItsOwnPainterIsOnTheStroke) {
    Build(false);
    ROOT_TracePainter& stranger = AddPainter("Stranger", {3, 0, 0}, 0.3f);
    physics.Steps(2);
    EXPECT_FALSE(spline.IsPainterInside()) << "another painter counts for nothing";
    EXPECT_EQ(MarkedCount(spline), 0);
    // At a height of 0.4 the painter's centre is still within the outline's default half width of
    // 0.5.
    MovePainter({1, 0.4f, 0});
    physics.Steps(2);
    EXPECT_TRUE(spline.IsPainterInside());
    // The painter's lower edge is now at 2 - 0.3 = 1.7, clear of the outline, and one step is
    // enough to notice it.
    MovePainter({1, 2, 0});
    physics.Step();
    EXPECT_FALSE(spline.IsPainterInside());
    stranger.transform().setPosition({0, -10, 0});
}

// Two strokes one after the other in a group, painted in order.
class TraceChainTest : public TracePaintingTest {
protected:
    TraceChainTest() {
        // The empty entry in the middle checks that the members on either side of it are still
        // chained directly. Each stroke has 1 * (2 + 2) + 1 = 5 curve points.
        group.shapes = {&first, nullptr, &second};
        first.sampling = second.sampling = 2;
    }
    // The group is declared before the two strokes because they are created as its children.
    ROOT_TraceSplineGroup& group = *engine::GameObject::create("Group").addComponent<ROOT_TraceSplineGroup>();
    ROOT_TraceSpline& first = AddSpline("First", {OnLine(0, 5), OnLine(3, 5)}, &group.gameObject());
    ROOT_TraceSpline& second = AddSpline("Second", {OnLine(3, 8), OnLine(6, 8)}, &group.gameObject());
};

TEST_F(TraceChainTest, TheSecondStrokeGetsTheTriggerOnceTheFirstIsFilled) {
    group.Init(&painter, true);
    group.Refresh();
    EXPECT_EQ(first.previousShape.get(), nullptr);
    EXPECT_EQ(first.nextShape.get(), &second);
    EXPECT_EQ(second.previousShape.get(), &first);
    EXPECT_TRUE(first.HasTrigger());
    EXPECT_FALSE(second.HasTrigger());
    EXPECT_EQ(second.GetFirstUnmarkedPoint(), nullptr) << "its previous shape is not filled";

    // Hold the painter on the trigger until the first stroke is done.
    for (int step = 0; step < 40 && !first.IsFilled(); ++step) {
        // The trigger advances after each mark, so the painter is moved onto it again before every
        // step. The pointer turns null once the trigger has been handed on, which is why it is
        // tested first.
        MovePainter(first.PaintingTrigger() ? first.PaintingTrigger()->transform().position() : engine::Vector3{});
        physics.Step();
    }
    ASSERT_TRUE(first.IsFilled());
    EXPECT_FALSE(first.HasTrigger());
    ASSERT_TRUE(second.HasTrigger());
    ROOT_PaintingTrigger& handed = *second.PaintingTrigger();
    EXPECT_EQ(handed.CurrentShape(), &second);
    EXPECT_EQ(handed.transform().parent(), &second.transform());
    // The handed trigger must be moved to the new stroke's start, or the painter would have to
    // touch it where the first stroke ended.
    EXPECT_EQ(handed.transform().position(), second.CurvePointList()->front()->Point.Position);
    EXPECT_FALSE(group.IsFilled()) << "an empty entry is never filled";
    // The first stroke counts 1 and the second 0, giving (1 + 0) / 2; the empty entry is left out
    // of the divisor.
    EXPECT_NEAR(group.FilledPercent(), 0.5f, 1e-6f) << "the mean over the set members";
}

TEST_F(TraceChainTest, AGroupsTakeTriggerAnswersWithItsLastMembersAndClearsEveryMember) {
    group.Init(&painter, true);
    ASSERT_TRUE(first.HasTrigger());
    // The trigger sits with the first member, but the answer comes from the last one, which has
    // none. The call still clears the first member, so afterwards no member holds it.
    EXPECT_EQ(group.TakeTrigger(), nullptr);
    EXPECT_FALSE(first.HasTrigger());
    EXPECT_FALSE(group.HasTrigger());
}

TEST_F(TraceChainTest, MarkingTheBeginningMarksOnlyTheFirstMembersFirstPoint) {
    group.Init(&painter, true);
    group.MarkBeginning();
    EXPECT_EQ(MarkedCount(first), 1);
    EXPECT_TRUE(first.CurvePointList()->front()->IsMarked);
    EXPECT_EQ(MarkedCount(second), 0);
    // Unlike marking the beginning, filling and emptying reach both strokes.
    group.Fill();
    EXPECT_TRUE(first.IsFilled() && second.IsFilled());
    group.Empty();
    EXPECT_EQ(MarkedCount(first) + MarkedCount(second), 0);
}

}  // namespace
}  // namespace Minigames
