/*
 * Checks how a transform's local values and its ancestors combine into world position, rotation,
 * scale and matrices. The earlier tests compare hand-worked numbers with a tolerance. The later
 * ones compare exactly: world values are read first so that they are cached, something in the
 * hierarchy is changed, and the matrix must equal a recursive walk that rebuilds it from local
 * values. The world stamp is held to the same changes, staying put when a write leaves the
 * placement as it was.
 */
#include <gtest/gtest.h>

#include "engine/base/tests/expect_near.h"
#include "engine/core/destroy.h"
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
    // Scale, then turn, then move: (1, 0, 5) becomes (2, 0, 5), then (0, 2, 5) after the 90 degree
    // turn, and (10, 2, 5) with the parent's position added.
    expectNear(child.transform().position(), {10, 2, 5});
    expectNear(child.transform().lossyScale(), {2, 2, 1});
    expectNear(parent.transform().inverseTransformPoint({10, 2, 5}), {1, 0, 5});
    expectNear(child.transform().worldToLocalMatrix().multiplyPoint({10, 2, 5}), {0, 0, 0});

    child.transform().setPosition({10, 4, 0});
    // Backwards through the parent: (10, 4, 0) less (10, 0, 0) is (0, 4, 0), turned back it is (4,
    // 0, 0), and halved by the scale (2, 0, 0).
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
    // The angle reads back as about 359.999; rounding it up to 360 would leave the range below
    // 360, so the bound is strict.
    EXPECT_LT(z, 360.0f);
    EXPECT_GT(z, 359.99f);
    parent.transform().setLocalEulerAngles({0, 0, 30});
    child.transform().setLocalEulerAngles({0, 0, 45});
    EXPECT_NEAR(child.transform().eulerAngles().z, 75, 1e-3);
}

TEST_F(TransformTest, TranslateMovesAlongOwnAxes) {
    child.transform().setLocalEulerAngles({0, 0, 90});
    child.transform().translate({1, 0, 0});
    // After the 90 degree turn the child's own x axis points along world y; translateWorld ignores
    // the turn and adds to world x.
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
    // With the world placement kept, the local values absorb the new parent: the position becomes
    // (-5, -0.5, 0), the scale 0.5 and the z turn -90 degrees.
    expectNear(child.transform().position(), {1, 0, 0});
    expectNear(child.transform().lossyScale(), {1, 1, 1});
    EXPECT_NEAR(child.transform().eulerAngles().z, 0, 1e-3);

    child.transform().setLocalPosition({1, 0, 0});
    child.setParent(&parent, false);
    expectNear(child.transform().localPosition(), {1, 0, 0});
    EXPECT_EQ(child.parent(), &parent);
}

// Top > middle > leaf, each with a turn, a move and a scale of its own.
struct Chain {
    // Initialised in this order, so a parent exists before its child is created. Two chains start
    // from identical values, which lets one be compared with another.
    GameObject& top = GameObject::create("Top");
    GameObject& middle = GameObject::create("Middle", &top);
    GameObject& leaf = GameObject::create("Leaf", &middle);

    Chain() {
        top.transform().setPosition({3, -2, 1});
        top.transform().setLocalEulerAngles({0, 0, 30});
        middle.transform().setLocalPosition({1.5f, 0.25f, -4});
        middle.transform().setLocalScale({2, 0.5f, 1});
        leaf.transform().setLocalPosition({-0.75f, 2, 0.5f});
        leaf.transform().setLocalEulerAngles({10, 0, 200});
    }
};

// What a walk up the chain gives, operation for operation, with nothing cached.
Matrix4x4 uncachedToWorld(const Transform& transform) {
    const Matrix4x4 local =
        Matrix4x4::trs(transform.localPosition(), transform.localRotation(), transform.localScale());
    const Transform* up = transform.parent();
    // The parent's matrix goes on the left, up to the root, whose parent is null. Floating-point
    // products depend on grouping, so an exact match needs the same grouping here as in the
    // transform.
    return up ? uncachedToWorld(*up) * local : local;
}

// Fills every cached world value.
void readAll(const Transform& transform) {
    (void)transform.localToWorldMatrix();
    (void)transform.worldToLocalMatrix();
    (void)transform.worldPlacement();
}

void expectSameWorld(const Transform& actual, const Transform& expected) {
    // Equality is exact, so no tolerance can hide a slightly stale value.
    EXPECT_EQ(actual.localToWorldMatrix(), expected.localToWorldMatrix());
    EXPECT_EQ(actual.worldToLocalMatrix(), expected.worldToLocalMatrix());
    EXPECT_EQ(actual.position(), expected.position());
    EXPECT_EQ(actual.rotation(), expected.rotation());
    EXPECT_EQ(actual.lossyScale(), expected.lossyScale());
}

TEST_F(TransformTest, ACachedLeafFollowsEveryChangeAboveOrOnItExactly) {
    const struct {
        const char* what;
        void (*change)(Chain&);
    } cases[] = {
        {"top moved", [](Chain& c) { c.top.transform().setPosition({-7, 4, 2}); }},
        {"top turned", [](Chain& c) { c.top.transform().setLocalEulerAngles({0, 0, 95}); }},
        {"middle scaled", [](Chain& c) { c.middle.transform().setLocalScale({-1, 3, 1}); }},
        {"middle moved in world axes", [](Chain& c) { c.middle.transform().translateWorld({0.5f, 0.5f, 0}); }},
        {"leaf moved along its own axes", [](Chain& c) { c.leaf.transform().translate({1, 0, 0}); }},
        {"leaf placed in the world", [](Chain& c) { c.leaf.transform().setPosition({0, 0, 0}); }},
        {"middle reparented, locals kept", [](Chain& c) { c.middle.setParent(nullptr, false); }},
        {"leaf reparented to the top, world kept", [](Chain& c) { c.leaf.setParent(&c.top, true); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // warm has its world values cached before the change and cold has not been read, so a
        // cache that missed the change makes the two differ.
        Chain warm;
        readAll(warm.leaf.transform());
        c.change(warm);
        Chain cold;
        c.change(cold);
        expectSameWorld(warm.leaf.transform(), cold.leaf.transform());
        EXPECT_EQ(warm.leaf.transform().localToWorldMatrix(), uncachedToWorld(warm.leaf.transform()));
        // None of the cases turns the leaf into a root, so parent() is not null here.
        EXPECT_EQ(warm.leaf.transform().position(),
                  warm.leaf.transform().parent()->transformPoint(warm.leaf.transform().localPosition()));
    }
}

TEST_F(TransformTest, TheWorldStampChangesOnlyWhenThePlacementMayHave) {
    Chain chain;
    GameObject& sibling = GameObject::create("Sibling", &chain.middle);
    const Transform& leaf = chain.leaf.transform();
    const std::uint64_t first = leaf.worldStamp();
    EXPECT_EQ(leaf.worldStamp(), first);
    sibling.transform().setLocalPosition({9, 9, 9});
    // Writing back the value already held must not count as a change.
    chain.middle.transform().setLocalScale(chain.middle.transform().localScale());
    sibling.setAsFirstSibling();
    EXPECT_EQ(leaf.worldStamp(), first) << "a sibling's move, the same scale again, a sibling order";

    chain.top.transform().setLocalPosition({0, 1, 0});
    const std::uint64_t moved = leaf.worldStamp();
    EXPECT_NE(moved, first) << "an ancestor moved";
    chain.leaf.setParent(&sibling, false);
    EXPECT_NE(leaf.worldStamp(), moved) << "a new parent";
}

// Every value of every link matches a walk up the chain, operation for operation.
void expectExact(const std::vector<GameObject*>& links) {
    for (const GameObject* link : links) {
        SCOPED_TRACE(link->name());
        EXPECT_EQ(link->transform().localToWorldMatrix(), uncachedToWorld(link->transform()));
    }
}

TEST_F(TransformTest, ADeepChainStaysExactThroughAMoveAboveAReparentAndADestroyedParent) {
    std::vector<GameObject*> links;
    for (int i = 0; i < 8; ++i) {
        links.push_back(&GameObject::create("Link" + std::to_string(i), links.empty() ? nullptr : links.back()));
        Transform& t = links.back()->transform();
        t.setLocalPosition({0.5f * i, 1, -0.25f * i});
        t.setLocalEulerAngles({0, 0, 15.0f * i});
        // Uniform scales: a reparent keeps the world placement exactly only without skew.
        const float scale = i % 2 ? 1.1f : 0.9f;
        t.setLocalScale({scale, scale, scale});
    }
    for (const GameObject* link : links) readAll(link->transform());
    std::vector<std::uint64_t> stamps;
    for (const GameObject* link : links) stamps.push_back(link->transform().worldStamp());

    links[5]->transform().setLocalPosition({4, 4, 4});
    expectExact(links);
    for (size_t i = 0; i < links.size(); ++i) {
        // Links 0 to 4 lie above the moved link 5 and keep their stamps; links 5, 6 and 7 get new
        // ones.
        EXPECT_EQ(links[i]->transform().worldStamp() == stamps[i], i < 5) << "link " << i << " after the grandparent moved";
    }

    // The leaf's parent leaves its cached chain with its locals, and that chain's middle is then destroyed
    // and freed.
    links[6]->setParent(links[2], false);
    // Link 6 now hangs under link 2 with link 7 below it, while 3, 4 and 5 remain the other
    // branch.
    expectExact(links);
    destroy(*links[3]);
    loop.tick(0.25);
    // Destroying link 3 takes its descendants 4 and 5 along, so they are left out after the tick.
    const std::vector<GameObject*> left{links[0], links[1], links[2], links[6], links[7]};
    // Link 1 is above the new parent, so the turn has to reach links 6 and 7 by the new path.
    links[1]->transform().setLocalEulerAngles({0, 0, 70});
    expectExact(left);
    EXPECT_EQ(links[7]->transform().parent()->parent(), &links[2]->transform());
}

}  // namespace
}  // namespace engine
