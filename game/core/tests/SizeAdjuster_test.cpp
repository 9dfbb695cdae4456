/*
 * Checks that a collider takes over the size of a UI rectangle, both on a direct Adjust call and
 * through the loop's frames. With either reference unset the component leaves the collider alone
 * and logs nothing.
 */
#include "game/core/util/SizeAdjuster.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/physics/colliders2d.h"
#include "engine/ui/rect_transform.h"

namespace Root {
namespace {

class SizeAdjusterTest : public testing::Test {
protected:
    engine::Loop loop;
    engine::GameObject& object = engine::GameObject::create("Button", nullptr, std::make_unique<engine::RectTransform>());
    // The cast is valid because the object above was created with a RectTransform as its
    // transform; these members depend on their declaration order.
    engine::RectTransform& rect = static_cast<engine::RectTransform&>(object.transform());
    engine::BoxCollider2D& collider = *object.addComponent<engine::BoxCollider2D>();
    SizeAdjuster& adjuster = *object.addComponent<SizeAdjuster>();
};

TEST_F(SizeAdjusterTest, TheColliderFollowsTheRectangleEveryFrame) {
    adjuster.sourceTransform = &rect;
    adjuster.targetCollider = &collider;
    rect.setSizeDelta({150, 40});
    adjuster.Adjust();
    EXPECT_EQ(collider.size(), (engine::Vector2{150, 40}));

    rect.setSizeDelta({60, 30});
    // No Adjust call here: the frame alone must carry the new size over.
    loop.tick(0.25);
    EXPECT_EQ(collider.size(), (engine::Vector2{60, 30}));
}

TEST_F(SizeAdjusterTest, WithoutRectangleOrColliderNothingHappensOrIsReported) {
    rect.setSizeDelta({150, 40});
    engine::LogCapture log;
    // One reference is missing in each round, the collider first and then the rectangle, so both
    // checks are exercised separately.
    for (const bool withSource : {true, false}) {
        adjuster.sourceTransform = withSource ? &rect : nullptr;
        adjuster.targetCollider = withSource ? nullptr : &collider;
        adjuster.Adjust();
        loop.tick(0.25);
    }
    // 1 by 1 is the size the collider had before; 150 by 40 would mean that a round had copied the
    // rectangle.
    EXPECT_EQ(collider.size(), (engine::Vector2{1, 1}));
    EXPECT_TRUE(log.lines().empty());
}

}  // namespace
}  // namespace Root
