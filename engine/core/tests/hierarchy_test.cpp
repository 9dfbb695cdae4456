/*
 * Tests the GameObject tree: lookup, sibling order, reparenting, active state, component queries,
 * layers and moves between scenes. The fixture builds a small tree under Root for each test, and
 * most tests change it and check the result at once, without a tick. Only the tests that load a
 * scene tick the loop, because a load is merely queued until then. Refused calls are checked
 * through the errors that a LogCapture counts.
 */
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/core/destroy.h"
#include "engine/core/layers.h"
#include "engine/core/loop.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "spy.h"

namespace engine::test {
namespace {

// Reads the names in sibling order, so one comparison checks both membership and order.
std::vector<std::string> childNames(const GameObject& parent) {
    std::vector<std::string> names;
    for (int i = 0; i < parent.childCount(); ++i) names.push_back(parent.child(i)->name());
    return names;
}

class HierarchyTest : public testing::Test {
protected:
    // Builds Root with the children A, B and C, then Yes under B and Text under Yes. The inner
    // create runs first, since its result is the parent of Text.
    void SetUp() override {
        root = &GameObject::create("Root");
        for (const char* name : {"A", "B", "C"}) GameObject::create(name, root);
        GameObject::create("Text", &GameObject::create("Yes", root->child(1)));
    }

    // As a member it is constructed before SetUp runs, so the objects are created while a Loop
    // exists.
    Loop loop;
    GameObject* root = nullptr;
};

// findChild sees direct children only, so it misses Text, which findDeep reaches. findPath starts
// below the object it is called on ("B/Yes/Text"), while path() begins with the root's own name
// ("Root/B/Yes/Text").
TEST_F(HierarchyTest, LooksUpChildrenByIndexNameAndPath) {
    EXPECT_EQ(root->child(1)->name(), "B");
    EXPECT_EQ(root->findChild("C"), root->child(2));
    EXPECT_EQ(root->findChild("Text"), nullptr);
    EXPECT_EQ(root->findDeep("Text")->path(), "Root/B/Yes/Text");
    EXPECT_EQ(root->findPath("B/Yes/Text"), root->findDeep("Text"));
    EXPECT_EQ(root->findPath("B/No"), nullptr);
    EXPECT_EQ(&root->findDeep("Text")->root(), root);
    LogCapture capture;
    // Root has the indexes 0 to 2, so 3 gives nullptr and logs one error.
    EXPECT_EQ(root->child(3), nullptr);
    EXPECT_EQ(capture.count(LogLevel::Error), 1u);
}

// The index is the place the child has afterwards, and values outside the list are clamped: 99
// puts A last, at index 2, and -5 puts B first.
TEST_F(HierarchyTest, SiblingIndexMovesWithinTheList) {
    struct Case {
        const char* name;
        int to;
        std::vector<std::string> order;
    };
    const Case cases[] = {
        {"A", 2, {"B", "C", "A"}},
        {"C", 0, {"C", "A", "B"}},
        {"A", 99, {"B", "C", "A"}},
        {"B", -5, {"B", "A", "C"}},
    };
    for (const Case& c : cases) {
        GameObject& parent = GameObject::create("P");
        for (const char* name : {"A", "B", "C"}) GameObject::create(name, &parent);
        parent.findChild(c.name)->setSiblingIndex(c.to);
        EXPECT_EQ(childNames(parent), c.order) << c.name << " to " << c.to;
    }
    // Moving C first gives C, A, B; index 1 is then A, and moving it last gives C, B, A.
    root->child(2)->setAsFirstSibling();
    root->child(1)->setAsLastSibling();
    EXPECT_EQ(childNames(*root), (std::vector<std::string>{"C", "B", "A"}));
}

// No tick runs here: the destroyed B leaves the child list during the call itself, C slides from
// index 2 to 1, and Text can no longer be found from Root. A new child is appended after those
// that remain.
TEST_F(HierarchyTest, DestroyedChildStopsCountingAtOnce) {
    GameObject* c = root->child(2);
    destroy(*root->child(1));
    EXPECT_EQ(root->childCount(), 2);
    EXPECT_EQ(c->siblingIndex(), 1);
    EXPECT_EQ(root->findDeep("Text"), nullptr);
    GameObject::create("D", root);
    EXPECT_EQ(childNames(*root), (std::vector<std::string>{"A", "C", "D"}));
}

// Both a descendant and the object itself are refused as parent. Each attempt logs one error and
// leaves Root without a parent.
TEST_F(HierarchyTest, SetParentRefusesCycles) {
    LogCapture capture;
    root->setParent(root->findDeep("Text"));
    root->setParent(root);
    EXPECT_EQ(root->parent(), nullptr);
    EXPECT_EQ(capture.count(LogLevel::Error), 2u);
}

// Detaching keeps the world position: A stood at 1 inside a Root at 5, so it ends at 6. The scene
// then has four roots, namely Root, A, B and C.
TEST_F(HierarchyTest, DetachChildrenMakesThemRootsOfTheSameScene) {
    root->transform().setPosition({5, 0, 0});
    root->child(0)->transform().setLocalPosition({1, 0, 0});
    GameObject* a = root->child(0);
    root->detachChildren();
    EXPECT_EQ(root->childCount(), 0);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(a->scene(), root->scene());
    EXPECT_EQ(a->transform().position(), (Vector3{6, 0, 0}));
    EXPECT_EQ(root->scene()->rootCount(), 4);
}

// A subtree's revision under changes in and out of it: Root holds A, B (with Yes and its Text) and C; the
// revision of B is read before each change.
TEST_F(HierarchyTest, ASubtreesRevisionChangesWithWhatItHoldsOnly) {
    // Named references let each case pick its object, and the captureless lambdas fit the plain
    // function pointer in Case.
    struct Tree {
        GameObject &root, &a, &b, &yes, &text, &c;
    };
    struct Case {
        const char* name;
        void (*change)(Tree&);
        bool changes;
    };
    const Case cases[] = {
        {"a descendant moves", [](Tree& t) { t.yes.transform().setLocalPosition({1, 0, 0}); }, true},
        {"the object itself moves", [](Tree& t) { t.b.transform().setLocalScale({2, 2, 2}); }, true},
        {"its parent moves", [](Tree& t) { t.root.transform().setLocalPosition({1, 0, 0}); }, false},
        {"a sibling moves", [](Tree& t) { t.a.transform().setLocalPosition({1, 0, 0}); }, false},
        {"a sibling gets a child", [](Tree& t) { GameObject::create("New", &t.a); }, false},
        {"a sibling is reordered", [](Tree& t) { t.a.setAsLastSibling(); }, false},
        {"a descendant gets a child", [](Tree& t) { GameObject::create("New", &t.text); }, true},
        {"a descendant gets a component", [](Tree& t) { t.text.addComponent<Spy>(); }, true},
        {"a descendant's component is disabled", [](Tree& t) { t.yes.getComponent<Spy>()->setEnabled(false); }, true},
        {"a descendant is deactivated", [](Tree& t) { t.yes.setActive(false); }, true},
        {"a descendant is destroyed", [](Tree& t) { destroy(t.text); }, true},
        {"an object comes in", [](Tree& t) { t.a.setParent(&t.text); }, true},
        {"a descendant goes out", [](Tree& t) { t.text.setParent(&t.root); }, true},
        // C's own change marks the chain above it; its move must still reach B.
        {"an object that changed comes in",
         [](Tree& t) {
             t.c.transform().setLocalPosition({1, 0, 0});
             t.c.setParent(&t.text);
         },
         true},
    };
    for (const Case& c : cases) {
        GameObject& top = GameObject::create("Top");
        // The braces are evaluated left to right, so A, B and C become siblings in that order. Yes
        // and Text start without a parent and are hung into the tree below.
        Tree tree{top, GameObject::create("A", &top), GameObject::create("B", &top), GameObject::create("Yes", nullptr),
                  GameObject::create("Text", nullptr), GameObject::create("C", &top)};
        tree.yes.setParent(&tree.b);
        tree.text.setParent(&tree.yes);
        // The case that disables a component on Yes needs this Spy to be there before the first
        // reading.
        tree.yes.addComponent<Spy>();
        const std::uint64_t before = detail::subtreeRevision(tree.b);
        // Reading must not alter the revision, or the comparison after the change would prove
        // nothing.
        EXPECT_EQ(detail::subtreeRevision(tree.b), before) << c.name << ": read again";

        c.change(tree);

        // Only whether the value differs is checked, so the test does not depend on how far a
        // revision advances.
        EXPECT_EQ(detail::subtreeRevision(tree.b) != before, c.changes) << c.name;
        destroy(top);
    }
}

// Deactivating B leaves Text's own flag set; only the combined state turns off, and it returns
// when B is active again.
TEST_F(HierarchyTest, ActiveInHierarchyFollowsAncestors) {
    GameObject* text = root->findDeep("Text");
    root->child(1)->setActive(false);
    EXPECT_TRUE(text->activeSelf());
    EXPECT_FALSE(text->activeInHierarchy());
    root->child(1)->setActive(true);
    EXPECT_TRUE(text->activeInHierarchy());
}

// Queries match derived types unless Match::Exact is given. An OtherSpy is also a Spy, so
// getComponents<Spy> returns both, while the exact query returns the first alone.
TEST_F(HierarchyTest, ComponentQueriesByBaseExactTypeAndPlace) {
    GameObject& b = *root->child(1);
    Spy* spy = b.addComponent<Spy>();
    OtherSpy* other = b.addComponent<OtherSpy>();
    OtherSpy* deep = root->findDeep("Text")->addComponent<OtherSpy>();
    EXPECT_EQ(b.getComponent<Spy>(), spy);
    EXPECT_EQ((b.getComponent<OtherSpy>()), other);
    EXPECT_EQ((b.getComponent<Spy, Match::Exact>()), spy);
    EXPECT_EQ(b.getComponents<Spy>(), (std::vector<Spy*>{spy, other}));
    EXPECT_EQ((b.getComponents<Spy, Match::Exact>()), std::vector<Spy*>{spy});
    // Every component matches the base type Component, and the transform comes first.
    EXPECT_EQ(b.getComponent<Component>(), &b.transform());

    spy->setEnabled(false);
    EXPECT_EQ(b.getEnabledComponent<Spy>(), other);

    EXPECT_EQ(root->getComponentsInChildren<OtherSpy>(), (std::vector<OtherSpy*>{other, deep}));
    // Text lies under Yes, so its component drops out of the default search and is found only when
    // inactive objects are included.
    root->findDeep("Yes")->setActive(false);
    EXPECT_EQ(root->getComponentsInChildren<OtherSpy>(), std::vector<OtherSpy*>{other});
    EXPECT_EQ(root->getComponentsInChildren<OtherSpy>(true), (std::vector<OtherSpy*>{other, deep}));
    // The upward search begins at the object itself. Once `deep` is destroyed, the same search
    // climbs from Text past Yes to B and returns spy, although that one is disabled.
    EXPECT_EQ(deep->getComponentInParent<Spy>(true), deep);
    destroy(*deep);
    EXPECT_EQ(root->findDeep("Text")->getComponentInParent<Spy>(true), spy);
}

// An unregistered type name and a second Transform each give nullptr and log an error. The count
// of 2 is the transform plus the one OtherSpy that was added.
TEST_F(HierarchyTest, AddComponentByTypeNameGoesThroughTheRegistry) {
    EXPECT_NE(dynamic_cast<OtherSpy*>(root->addComponent("test.OtherSpy")), nullptr);
    LogCapture capture;
    EXPECT_EQ(root->addComponent("test.Missing"), nullptr);
    EXPECT_EQ(root->addComponent<Transform>(), nullptr);
    EXPECT_GE(capture.count(LogLevel::Error), 2u);
    EXPECT_EQ(root->componentCount(), 2);
}

// Unknown lookups give plain results: -1 for a name and an empty string for index 40. Setting
// layer 32 is refused with an error, and the object keeps layer 0.
TEST_F(HierarchyTest, LayersAreNamedBothWays) {
    EXPECT_EQ(Layers::nameOf(0), "Default");
    EXPECT_EQ(Layers::indexOf("UI"), 5);
    EXPECT_EQ(Layers::indexOf("Nowhere"), -1);
    EXPECT_EQ(Layers::nameOf(40), "");
    Layers::setName(9, "Picture");
    EXPECT_EQ(Layers::indexOf("Picture"), 9);
    LogCapture capture;
    root->setLayer(32);
    EXPECT_EQ(root->layer(), 0);
    EXPECT_EQ(capture.count(LogLevel::Error), 1u);
}

// Calling dontDestroyOnLoad on the child A takes the whole Root tree into the persistent scene.
// Keeper stays in the ordinary scene and is destroyed when the single-mode load runs.
TEST_F(HierarchyTest, PersistentObjectSurvivesSingleModeLoad) {
    SceneManager::registerBuilder("hierarchy.empty", [](Scene&) {});
    GameObject& keeper = GameObject::create("Keeper");
    GameObject::create("Keeper child", &keeper);
    root->child(0)->dontDestroyOnLoad();  // moves its root along
    ASSERT_TRUE(SceneManager::loadScene("hierarchy.empty"));
    // loadScene only queued the request; the scenes are exchanged during this tick.
    loop.tick(0.25);
    EXPECT_EQ(SceneManager::activeScene().name(), "hierarchy.empty");
    EXPECT_TRUE(root->isAlive());
    EXPECT_FALSE(keeper.isAlive());
    EXPECT_EQ(root->scene()->name(), "DontDestroyOnLoad");
}

// The load is additive, so Root's scene stays loaded beside the new one. The moved B loses its
// parent and takes its whole subtree along, which is why Text reports the new scene too.
TEST_F(HierarchyTest, MoveToSceneTakesTheObjectAcross) {
    SceneManager::registerBuilder("hierarchy.other", [](Scene&) {});
    ASSERT_NE(SceneManager::loadSceneAsync("hierarchy.other"), nullptr);
    loop.tick(0.25);
    Scene* other = SceneManager::sceneByName("hierarchy.other");
    ASSERT_NE(other, nullptr);
    GameObject* b = root->child(1);
    b->moveToScene(*other);
    EXPECT_EQ(b->parent(), nullptr);
    EXPECT_EQ(b->scene(), other);
    EXPECT_EQ(root->findDeep("Yes"), nullptr);
    EXPECT_EQ(b->findDeep("Text")->scene(), other);
}

}  // namespace
}  // namespace engine::test
