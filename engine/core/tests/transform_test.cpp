#include <gtest/gtest.h>

#include "engine/base/tests/expect_near.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"

namespace engine {
namespace {

void expectNear(Vector3 actual, Vector3 expected) { test::expectNear(actual, expected, 1e-4f); }

class TransformTest : public testing::Test {
protected:
    Loop loop;
    GameObject& parent = GameObject::create("Parent");
    GameObject& child = GameObject::create("Child", &parent);
};

TEST_F(TransformTest, WorldPositionGoesThroughScaledRotatedParent) {
    parent.transform().setPosition({10, 0, 0});
    parent.transform().setLocalEulerAngles({0, 0, 90});
    parent.transform().setLocalScale({2, 2, 1});
    child.transform().setLocalPosition({1, 0, 5});
    expectNear(child.transform().position(), {10, 2, 5});
    expectNear(child.transform().lossyScale(), {2, 2, 1});
    expectNear(parent.transform().inverseTransformPoint({10, 2, 5}), {1, 0, 5});
    expectNear(child.transform().worldToLocalMatrix().multiplyPoint({10, 2, 5}), {0, 0, 0});

    child.transform().setPosition({10, 4, 0});
    expectNear(child.transform().localPosition(), {2, 0, 0});
}

TEST_F(TransformTest, NegativeScaleMirrors) {
    parent.transform().setLocalScale({-1, 1, 1});
    child.transform().setLocalPosition({3, 1, 0});
    expectNear(child.transform().position(), {-3, 1, 0});
}

TEST_F(TransformTest, TinyNegativeEulerZReadsJustBelow360) {
    child.transform().setLocalEulerAngles({0, 0, -0.001f});
    const float z = child.transform().localEulerAngles().z;
    EXPECT_LT(z, 360.0f);
    EXPECT_GT(z, 359.99f);
    parent.transform().setLocalEulerAngles({0, 0, 30});
    child.transform().setLocalEulerAngles({0, 0, 45});
    EXPECT_NEAR(child.transform().eulerAngles().z, 75, 1e-3);
}

TEST_F(TransformTest, TranslateMovesAlongOwnAxes) {
    child.transform().setLocalEulerAngles({0, 0, 90});
    child.transform().translate({1, 0, 0});
    expectNear(child.transform().position(), {0, 1, 0});
    child.transform().translateWorld({1, 0, 0});
    expectNear(child.transform().position(), {1, 1, 0});
}

TEST_F(TransformTest, ReparentingKeepsWorldPlacementOrLocalValues) {
    GameObject& other = GameObject::create("Other");
    other.transform().setPosition({0, 10, 0});
    other.transform().setLocalScale({2, 2, 2});
    other.transform().setLocalEulerAngles({0, 0, 90});
    child.transform().setLocalPosition({1, 0, 0});

    child.setParent(&other, true);
    expectNear(child.transform().position(), {1, 0, 0});
    expectNear(child.transform().lossyScale(), {1, 1, 1});
    EXPECT_NEAR(child.transform().eulerAngles().z, 0, 1e-3);

    child.transform().setLocalPosition({1, 0, 0});
    child.setParent(&parent, false);
    expectNear(child.transform().localPosition(), {1, 0, 0});
    EXPECT_EQ(child.parent(), &parent);
}

}  // namespace
}  // namespace engine
