/*
 * Checks what instantiate gives for a small template, one object with one child: names, placement,
 * awakening and which references follow the copy. The fixture builds the template, a parent and an
 * outside object anew for each test and links the two spies to each other and to those objects.
 * The tests then compare pointers of copy and original, or read the shared journal, which is
 * cleared where older lines would mix in.
 */
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/core/destroy.h"
#include "engine/core/instantiate.h"
#include "engine/core/loop.h"
#include "engine/core/scene.h"
#include "engine/core/scene_file.h"
#include "engine/core/scene_manager.h"
#include "spy.h"

namespace engine::test {
namespace {

using Lines = std::vector<std::string>;

class InstantiateTest : public testing::Test {
protected:
    void SetUp() override {
        journal().clear();
        rootSpy = templ.addComponent<Spy>();
        kidSpy = GameObject::create("Kid", &templ).addComponent<OtherSpy>();
        rootSpy->target = kidSpy;
        rootSpy->other = &world;
        rootSpy->number = 42;
        kidSpy->target = rootSpy;
        // Inside the copied tree when templ is the original, outside it when the kid alone is
        // copied, so this one reference serves both the remapping and the keeping test.
        kidSpy->other = &templ;
        templ.transform().setLocalPosition({1, 0, 0});
        holder.transform().setPosition({10, 0, 0});
    }

    Loop loop;
    GameObject& world = GameObject::create("World");
    GameObject& holder = GameObject::create("Holder");
    GameObject& templ = GameObject::create("Tpl");
    Spy* rootSpy = nullptr;
    OtherSpy* kidSpy = nullptr;
};

TEST_F(InstantiateTest, CopyRemapsInnerReferencesAndKeepsOuterOnes) {
    GameObject* copy = instantiate(templ, &holder);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Tpl(Clone)");
    EXPECT_EQ(copy->parent(), &holder);
    GameObject* kid = copy->findChild("Kid");
    ASSERT_NE(kid, nullptr);
    Spy* spy = copy->getComponent<Spy>();
    OtherSpy* other = kid->getComponent<OtherSpy>();
    ASSERT_TRUE(spy && other);
    EXPECT_NE(spy, rootSpy);
    EXPECT_EQ(spy->number, 42);
    EXPECT_EQ(spy->target.get(), other);
    EXPECT_EQ(spy->other.get(), &world);
    EXPECT_EQ(other->target.get(), spy);
    // A reference to the template's root object is remapped like one to a component.
    EXPECT_EQ(other->other.get(), copy);
    EXPECT_TRUE(spy->targetSetAtAwake);
    EXPECT_EQ(rootSpy->target.get(), kidSpy);
}

TEST_F(InstantiateTest, PlacementKeepsLocalOrWorldValues) {
    GameObject* local = instantiate(templ, &holder);
    // The local position is kept, so the parent's offset is added: 10 + 1 = 11.
    EXPECT_EQ(local->transform().position(), (Vector3{11, 0, 0}));
    GameObject* kept = instantiate(templ, &holder, true);
    EXPECT_EQ(kept->transform().position(), (Vector3{1, 0, 0}));
    GameObject* placed = instantiate(templ, Vector3{0, 5, 0}, Quaternion::aboutZ(90), &holder);
    // Position and rotation passed in are world values; taken as local ones they would give {10,
    // 5, 0} under the holder.
    EXPECT_EQ(placed->transform().position(), (Vector3{0, 5, 0}));
    EXPECT_NEAR(placed->transform().eulerAngles().z, 90, 1e-3);

    InstantiateOptions first;
    first.parent = &holder;
    first.siblingIndex = 0;
    EXPECT_EQ(instantiate(templ, first)->siblingIndex(), 0);
    // The copies local, kept, placed and the one put first.
    EXPECT_EQ(holder.childCount(), 4);

    GameObject* loose = instantiate(templ);
    EXPECT_EQ(loose->parent(), nullptr);
    EXPECT_EQ(loose->scene(), &SceneManager::activeScene());
    EXPECT_EQ(loose->transform().position(), (Vector3{1, 0, 0}));
}

TEST_F(InstantiateTest, CopyingAComponentReturnsTheCopysComponent) {
    OtherSpy* copy = instantiate(*kidSpy);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, kidSpy);
    EXPECT_EQ(copy->gameObject().name(), "Kid(Clone)");
    EXPECT_EQ(copy->other.get(), &templ);  // outside this copy: kept
}

TEST_F(InstantiateTest, InactiveTemplateCopyWaitsForActivation) {
    templ.setActive(false);
    journal().clear();
    GameObject* copy = instantiate(templ, &holder);
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_TRUE(journal().empty());
    copy->setActive(true);
    // The suffix goes to the copied root alone, and the root awakens before its child.
    EXPECT_EQ(entries("awake"), (Lines{"Tpl(Clone)", "Kid"}));
}

TEST_F(InstantiateTest, DestroyedOriginalGivesNoCopy) {
    destroy(templ);
    LogCapture capture;
    EXPECT_EQ(instantiate(templ), nullptr);
    EXPECT_TRUE(capture.contains("destroyed"));
}

TEST_F(InstantiateTest, PrefabTemplateNeverRunsButItsCopiesDo) {
    const char* text = R"({ "objects": [ { "name": "Bubble",
        "components": [ { "type": "test.Spy", "fields": { "label": "bubble", "target": { "ref": "Bubble/Icon", "component": "test.Spy" } } } ],
        "children": [ { "name": "Icon", "components": [ { "type": "test.OtherSpy", "fields": { "label": "icon" } } ] } ] } ] })";
    std::unique_ptr<GameObject> prefab = SceneFile::buildPrefab(text, "bubble.json");
    ASSERT_NE(prefab, nullptr);
    loop.tick(0.25);
    journal().clear();
    loop.tick(0.25);
    // The prefab has had two ticks by now, yet neither "bubble" nor "icon" shows up.
    EXPECT_EQ(entries("update"), (Lines{"Tpl", "Kid"}));

    journal().clear();
    GameObject* copy = instantiate(*prefab, &holder);
    // These spies are journaled under the label set in their fields, not under the object's name.
    EXPECT_EQ(entries("awake"), (Lines{"bubble", "icon"}));
    EXPECT_EQ(copy->getComponent<Spy>()->target.get(), copy->findChild("Icon")->getComponent<Spy>());
    loop.tick(0.25);
    // The copy updates in the first tick after it was made, behind the older spies.
    EXPECT_EQ(entries("update"), (Lines{"Tpl", "Kid", "bubble", "icon"}));
}

}  // namespace
}  // namespace engine::test
