/*
 * Checks that a line drawer makes its line object when first needed, reuses it for later draws and
 * makes a new one once it has been destroyed. A width given to the constructor holds until
 * Destroy; a drawer without one draws at 0.2.
 */
#include "game/core/debug/LineDrawer.h"

#include <gtest/gtest.h>

#include "engine/core/find.h"
#include "engine/core/loop.h"

namespace Root {
namespace {

class LineDrawerTest : public testing::Test {
protected:
    engine::Loop loop;
    const engine::Color red{1, 0, 0, 1};
};

TEST_F(LineDrawerTest, ALineDrawerWithoutItsConstructorDrawsWithWidthPointTwo) {
    LineDrawer drawer;
    EXPECT_FALSE(drawer.lineRenderer);
    drawer.DrawLineInGameView({0, 0, 0}, {1, 2, 3}, red);
    ASSERT_TRUE(drawer.lineRenderer);
    const LineDrawer::LineRenderer& line = *drawer.lineRenderer;
    EXPECT_EQ(line.gameObject().name(), "LineObj");
    EXPECT_FLOAT_EQ(line.startWidth, 0.2f);
    EXPECT_FLOAT_EQ(line.endWidth, 0.2f);
    EXPECT_EQ(line.startColor, red);
    EXPECT_EQ(line.endColor, red);
    EXPECT_EQ(line.positions, (std::vector<engine::Vector3>{{0, 0, 0}, {1, 2, 3}}));
}

TEST_F(LineDrawerTest, RedrawingReusesTheLineAndInitKeepsAnExistingOne) {
    LineDrawer drawer(0.5f);
    LineDrawer::LineRenderer* first = drawer.lineRenderer.get();
    ASSERT_NE(first, nullptr);
    // A line already exists, so the 3 is ignored: the size stays 0.5 and the pointer does not
    // change.
    drawer.init(3);
    EXPECT_EQ(drawer.lineRenderer.get(), first);
    EXPECT_FLOAT_EQ(drawer.lineSize, 0.5f);

    drawer.DrawLineInGameView({0, 0, 0}, {1, 0, 0}, red);
    drawer.DrawLineInGameView({2, 0, 0}, {3, 0, 0}, engine::Color::white());
    EXPECT_EQ(drawer.lineRenderer.get(), first);
    EXPECT_FLOAT_EQ(first->startWidth, 0.5f);
    EXPECT_EQ(first->startColor, engine::Color::white());
    // Each draw replaces both end points. Had the second draw appended, four positions would be
    // listed here.
    EXPECT_EQ(first->positions, (std::vector<engine::Vector3>{{2, 0, 0}, {3, 0, 0}}));
}

TEST_F(LineDrawerTest, DestroyRemovesTheLineObjectAndDrawingMakesANewOne) {
    LineDrawer drawer(1);
    drawer.Destroy();
    EXPECT_FALSE(drawer.lineRenderer);
    EXPECT_EQ(engine::findObject("LineObj"), nullptr);
    drawer.Destroy();  // nothing left to destroy

    drawer.DrawLineInGameView({0, 0, 0}, {1, 0, 0}, red);
    ASSERT_TRUE(drawer.lineRenderer);
    // Destroy also drops the constructor's width of 1, so the new line gets 0.2, as in a
    // default-constructed drawer.
    EXPECT_FLOAT_EQ(drawer.lineRenderer->startWidth, 0.2f);
}

}  // namespace
}  // namespace Root
