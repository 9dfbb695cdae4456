/*
 * Checks the geometry and the selectability answers of a bare SelectableObject on hand-built game
 * objects. The first test adds sources of geometry one at a time, so each group of expectations
 * shows which source wins. The second switches flags one by one on a single object, so each flag
 * is put back before the next is tried.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/physics/colliders2d.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/navigation/SelectableObject.h"

namespace Root {
namespace {

using engine::Vector2;
using engine::Vector3;

class SelectableObjectTest : public testing::Test {
protected:
    engine::Loop loop;
};

TEST_F(SelectableObjectTest, TheGeometryComesFromTheRectangleElseTheColliderElseThePosition) {
    engine::GameObject& plain = engine::GameObject::create("Plain");
    plain.transform().setPosition({1, 2, 3});
    const auto* bare = plain.addComponent<SelectableObject>();
    EXPECT_EQ(bare->GetCenter(), (Vector2{1, 2}));
    EXPECT_TRUE(bare->GetCorners().empty()) << "without rectangle or collider the search cannot reach it";
    EXPECT_EQ(bare->GetSize(), Vector3{});

    engine::GameObject& station = engine::GameObject::create("Station");
    station.transform().setPosition({4, 5, 0});
    station.addComponent<engine::BoxCollider2D>()->setSize({2, 1});
    const auto* boxed = station.addComponent<SelectableObject>();
    EXPECT_EQ(boxed->GetCenter(), (Vector2{4, 5}));
    EXPECT_EQ(boxed->GetPosition(), (Vector3{4, 5, 0}));
    EXPECT_EQ(boxed->GetSize(), (Vector3{2, 1, 0}));
    // Half of the 2 x 1 box reaches 1 sideways and 0.5 up or down from (4, 5). The order is part
    // of the check: top right, top left, bottom right, bottom left.
    EXPECT_EQ(boxed->GetCorners(), (std::vector<Vector2>{{5, 5.5f}, {3, 5.5f}, {5, 4.5f}, {3, 4.5f}}));

    engine::GameObject& frame = engine::GameObject::create("Frame", nullptr, std::make_unique<engine::RectTransform>());
    auto* rect = frame.getComponent<engine::RectTransform>();
    rect->setSizeDelta({4, 2});
    rect->setPivot({0, 0});
    rect->setPosition({10, 10, 0});
    // This second selectable shares the station's object, so its box is present too and the
    // rectangle has to win over it for centre and corners.
    auto* framed = station.addComponent<SelectableObject>();
    framed->FrameTargetRect = rect;
    // With the pivot at the lower left corner, a 4 x 2 rectangle at (10, 10) has its centre at (10
    // + 2, 10 + 1).
    EXPECT_EQ(framed->GetCenter(), (Vector2{12, 11}));
    EXPECT_EQ(framed->GetCorners(), (std::vector<Vector2>{{10, 10}, {10, 12}, {14, 12}, {14, 10}}));
    EXPECT_EQ(framed->GetSize(), (Vector3{2, 1, 0})) << "a collider's size comes before the rectangle's";
}

TEST_F(SelectableObjectTest, OnlyActiveObjectsThatNeedSelectingCanBeSelected) {
    engine::GameObject& object = engine::GameObject::create("Button");
    auto* selectable = object.addComponent<SelectableObject>();
    EXPECT_TRUE(selectable->CanBeSelected());
    EXPECT_EQ(selectable->GetInteractionObject(ActionButtonType::ButtonDown), nullptr);
    EXPECT_EQ(selectable->GetInteractionObject(ActionButtonType::ButtonLeft), &object);
    selectable->AutoSelect = true;
    EXPECT_FALSE(selectable->CanBeSelected());
    selectable->AutoSelect = false;
    selectable->DontRequireSelect = true;
    EXPECT_FALSE(selectable->CanBeSelected());
    EXPECT_TRUE(selectable->CheckIfActive()) << "still usable by the view's broadcasts";
    selectable->DontRequireSelect = false;
    selectable->Hide();
    EXPECT_FALSE(selectable->IsActive());
    EXPECT_FALSE(selectable->CheckIfActive());

    int hovers = 0;
    const engine::Subscription onHover = selectable->onHover.subscribe([&] { ++hovers; });
    selectable->OnHover(0);
    EXPECT_EQ(hovers, 1);
}

}  // namespace
}  // namespace Root
