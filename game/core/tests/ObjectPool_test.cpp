/*
 * Tests a pool that copies a template object and lends out the copies' component. Init makes the
 * first copies; GetFromPool hands out the copy that has been free longest, or makes a new one if
 * the limit allows; ReturnToPool clears a copy, switches it off and queues it again. A small
 * subclass exposes the pool's lists and counts clears, so the tests can tell a reused copy from a
 * new one.
 */
#include "game/core/util/ObjectPool.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/data/type_registry.h"

namespace Root {
namespace {

using engine::LogCapture;
using engine::LogLevel;

class PooledLabel : public engine::Component {};
ENGINE_REGISTER(Root, PooledLabel, engine::Component);

class LabelPool : public ObjectPool<PooledLabel> {
public:
    size_t created() const { return totalObjectsInPool.size(); }
    PooledLabel* copy(size_t index) const { return totalObjectsInPool[index].get(); }
    size_t available() const { return availableObjectsInPool.size(); }
    std::map<const PooledLabel*, int> clears;

protected:
    // Counts per copy: one clear when the copy is made and one for each accepted return.
    void ClearObject(PooledLabel& objectToClear) override { ++clears[&objectToClear]; }
};

class ObjectPoolTest : public testing::Test {
protected:
    void SetUp() override {
        labelTemplate.addComponent<PooledLabel>();
        labelTemplate.transform().setPosition({5, 0, 0});
        // The container stands off the origin so that a copy keeping its local position instead of
        // its world position would show up at x 6, not 5.
        container.transform().setPosition({1, 0, 0});
    }

    void init(int limit, int initialSize) { pool.Init(&labelTemplate, limit, initialSize, &container.transform()); }

    static bool active(const PooledLabel* label) { return label && label->gameObject().activeSelf(); }

    engine::Loop loop;
    engine::GameObject& labelTemplate = engine::GameObject::create("Label");
    engine::GameObject& container = engine::GameObject::create("Container");
    // Declared last, so the pool is destroyed first, while the loop still exists.
    LabelPool pool;
};

TEST_F(ObjectPoolTest, InitialCopiesStartOffUnderTheContainerAndAreHandedOutInCreationOrder) {
    init(-1, 3);
    ASSERT_EQ(pool.created(), 3u);
    EXPECT_EQ(container.childCount(), 3);
    for (size_t i = 0; i < 3; ++i) {
        PooledLabel* copy = pool.copy(i);
        EXPECT_FALSE(active(copy));
        EXPECT_EQ(pool.clears[copy], 1);
        EXPECT_EQ(copy->gameObject().parent(), &container);
        EXPECT_EQ(copy->transform().position(), (engine::Vector3{5, 0, 0}));  // world position kept
    }

    for (size_t i = 0; i < 3; ++i) {
        PooledLabel* handed = pool.GetFromPool();
        EXPECT_EQ(handed, pool.copy(i));
        EXPECT_TRUE(active(handed));
    }
    PooledLabel* fourth = pool.GetFromPool();
    ASSERT_NE(fourth, nullptr);
    EXPECT_EQ(pool.created(), 4u);
    EXPECT_EQ(fourth, pool.copy(3));
    EXPECT_TRUE(active(fourth));
}

TEST_F(ObjectPoolTest, SizeLimitCapsTheCopies) {
    struct Case {
        int limit, initialSize;
        size_t created;
        int handedOut;  // before nothing is left
    };
    // In turn: a limit of 2 cuts the initial 5 to 2; a limit of 0 allows no copy; one initial copy
    // grows to the limit of 3 on demand; a negative limit means no limit and a negative initial
    // size makes none. The last 5 is merely where the loop below stops, since an unlimited pool
    // would keep giving.
    for (const Case& c : std::vector<Case>{{2, 5, 2, 2}, {0, 3, 0, 0}, {3, 1, 1, 3}, {-1, -4, 0, 5}}) {
        LabelPool limited;
        limited.Init(&labelTemplate, c.limit, c.initialSize, &container.transform());
        EXPECT_EQ(limited.created(), c.created) << c.limit << " " << c.initialSize;
        int handedOut = 0;
        while (handedOut < 5 && limited.GetFromPool()) ++handedOut;
        EXPECT_EQ(handedOut, c.handedOut) << c.limit << " " << c.initialSize;
    }
}

TEST_F(ObjectPoolTest, ReturnedCopiesAreClearedSwitchedOffAndHandedOutInReturnOrder) {
    init(2, 2);
    PooledLabel* a = pool.GetFromPool();
    PooledLabel* b = pool.GetFromPool();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(pool.GetFromPool(), nullptr);

    // Returned in the reverse of the order they were handed out, so return order and creation
    // order give different results below.
    pool.ReturnToPool(b);
    pool.ReturnToPool(a);
    EXPECT_FALSE(active(a));
    EXPECT_FALSE(active(b));
    EXPECT_EQ(pool.clears[a], 2);
    EXPECT_EQ(pool.clears[b], 2);

    EXPECT_EQ(pool.GetFromPool(), b);
    EXPECT_EQ(pool.GetFromPool(), a);
    EXPECT_TRUE(active(a));
    EXPECT_TRUE(active(b));
}

TEST_F(ObjectPoolTest, ACopyIsNeverHandedOutTwice) {
    init(-1, 1);
    PooledLabel* a = pool.GetFromPool();
    pool.ReturnToPool(a);
    LogCapture log;
    pool.ReturnToPool(a);  // already free
    engine::GameObject& foreign = engine::GameObject::create("Foreign");
    pool.ReturnToPool(foreign.addComponent<PooledLabel>());
    pool.ReturnToPool(nullptr);
    // One warning each for the copy that is already free, the component the pool did not make, and
    // null. None of the three is queued or cleared.
    EXPECT_EQ(log.count(LogLevel::Warning), 3u);
    EXPECT_EQ(pool.available(), 1u);
    EXPECT_EQ(pool.clears[a], 2);

    EXPECT_EQ(pool.GetFromPool(), a);
    // The only free copy is out again, so a new one has to be made. Had the second return queued
    // the first copy twice, it would come out here once more.
    PooledLabel* next = pool.GetFromPool();
    EXPECT_NE(next, a);
    EXPECT_NE(next, nullptr);
}

TEST_F(ObjectPoolTest, DestroyedCopiesAreSkipped) {
    init(-1, 2);
    // The pool is not told of this; GetFromPool has to notice that its first free copy is gone and
    // pass over it.
    engine::destroy(pool.copy(0)->gameObject());
    EXPECT_EQ(pool.GetFromPool(), pool.copy(1));
}

TEST_F(ObjectPoolTest, TemplateWithoutThePooledComponentMakesNoCopy) {
    engine::GameObject& bare = engine::GameObject::create("Bare");
    LogCapture log;
    pool.Init(&bare, -1, 2, &container.transform());
    EXPECT_EQ(pool.created(), 0u);
    EXPECT_EQ(pool.GetFromPool(), nullptr);
    // Two failed copies in Init and one in GetFromPool, which tries to make a copy because none is
    // free.
    EXPECT_EQ(log.count(LogLevel::Error), 3u);
    loop.tick(0.25);
    EXPECT_EQ(container.childCount(), 0);
}

}  // namespace
}  // namespace Root
