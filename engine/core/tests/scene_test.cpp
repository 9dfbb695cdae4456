/*
 * Runs scene loading, unloading and object lookup against data files, builders registered in code
 * and inline JSON, and checks the resulting objects and logged errors. A test asks the static
 * SceneManager for a load or unload and then ticks the fixture's Loop, since the returned
 * operation finishes during a tick and not in the call. Spy components write their lifecycle calls
 * into one shared journal, which is emptied before a test and read back to check hook order.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/base/log.h"
#include "engine/core/find.h"
#include "engine/core/loop.h"
#include "engine/core/scene.h"
#include "engine/core/scene_file.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/storage/paths.h"
#include "spy.h"

namespace engine::test {
namespace {

using Lines = std::vector<std::string>;

class SceneTest : public testing::Test {
protected:
    void SetUp() override {
        // The journal is one static list for the whole process; entries left by an earlier test
        // would otherwise turn up in this one's lists.
        journal().clear();
        Paths::setShipped(std::filesystem::path(GAME_SOURCE_DIR) / "engine/core/tests/data");
    }
    void TearDown() override { Paths::reset(); }

    template <class T>
    static Lines labels(const std::vector<T*>& spies) {
        Lines found;
        for (const T* spy : spies) found.push_back(spy->label);
        return found;
    }

    Loop loop;
};

TEST_F(SceneTest, SceneFileBuildsObjectsFieldsAndReferencesBeforeAwake) {
    auto operation = SceneManager::loadSceneAsync("core_refs");
    ASSERT_NE(operation, nullptr);
    loop.tick(0.25);
    ASSERT_TRUE(operation->isDone());
    Scene* scene = operation->scene();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->rootCount(), 2);

    GameObject* canvas = scene->findRoot("Canvas");
    GameObject* popup = canvas->findChild("Popup");
    Spy* spy = canvas->getComponent<Spy>();
    EXPECT_EQ(spy->number, 3);
    // The field is a Ptr<Spy> and yet resolves to an OtherSpy, so a reference accepts a derived
    // component.
    EXPECT_EQ(spy->target.get(), popup->getComponent<OtherSpy>());
    EXPECT_EQ(spy->other.get(), scene->findRoot("Hidden"));
    // The flag was stored inside awake; testing the pointer now would pass even if it had been
    // filled in afterwards.
    EXPECT_TRUE(spy->targetSetAtAwake);

    EXPECT_EQ(popup->tag(), "Spawn");
    EXPECT_EQ(popup->layer(), 5);
    EXPECT_EQ(popup->transform().localPosition(), (Vector3{1, 2, 3}));
    EXPECT_EQ(popup->transform().localScale(), (Vector3{-1, 1, 1}));
    EXPECT_NEAR(popup->transform().localEulerAngles().z, 90, 1e-3);
    // The inactive object waits for its first activation.
    EXPECT_EQ(entries("awake"), (Lines{"canvas", "popup"}));
}

TEST_F(SceneTest, LoadAndUnloadCompleteOnALaterFrame) {
    std::shared_ptr<SceneOperation> load;
    std::shared_ptr<SceneOperation> unload;
    Spy& driver = *GameObject::create("Driver").addComponent<Spy>();
    // The requests come from inside a frame: asked in frame 2, the load is still pending when that
    // tick returns and completes in frame 3; the unload asked in frame 4 completes in frame 5.
    driver.onUpdate = [&](Spy&) {
        if (Time::frameCount() == 2) load = SceneManager::loadSceneAsync("core_refs");
        if (Time::frameCount() == 4) unload = SceneManager::unloadSceneAsync("core_refs");
    };
    loop.tick(0.25);
    loop.tick(0.25);
    ASSERT_NE(load, nullptr);
    EXPECT_FALSE(load->isDone());
    EXPECT_FALSE(SceneManager::isLoaded("core_refs"));
    loop.tick(0.25);
    EXPECT_TRUE(load->isDone());
    EXPECT_FLOAT_EQ(load->progress(), 1);
    EXPECT_TRUE(SceneManager::isLoaded("core_refs"));
    EXPECT_EQ(SceneManager::loadedScenes().size(), 2u);
    EXPECT_EQ(SceneManager::activeScene().name(), "Untitled");  // additive keeps the active scene

    loop.tick(0.25);
    ASSERT_NE(unload, nullptr);
    EXPECT_FALSE(unload->isDone());
    EXPECT_TRUE(SceneManager::isLoaded("core_refs"));
    loop.tick(0.25);
    EXPECT_TRUE(unload->isDone());
    EXPECT_FALSE(SceneManager::isLoaded("core_refs"));
    // Teardown reports the child before its parent, the reverse of the awake order canvas, popup.
    EXPECT_EQ(entries("onDestroy"), (Lines{"popup", "canvas"}));
}

TEST_F(SceneTest, UnknownOrUnloadedScenesAreRefused) {
    LogCapture capture;
    // The async calls refuse with a null operation and the direct ones with false; the four
    // refusals together log four errors.
    EXPECT_EQ(SceneManager::loadSceneAsync("no_such_scene"), nullptr);
    EXPECT_EQ(SceneManager::unloadSceneAsync("core_refs"), nullptr);
    EXPECT_FALSE(SceneManager::loadScene("../scenes/core_refs"));
    EXPECT_FALSE(SceneManager::loadScene(7));
    EXPECT_EQ(capture.count(LogLevel::Error), 4u);
}

TEST_F(SceneTest, SingleModeLoadByBuildIndexReplacesTheScenes) {
    SceneManager::setBuildList({"scene.base", "core_refs"});
    SceneManager::registerBuilder("scene.base", [](Scene& scene) { GameObject::create("Base", scene); });
    GameObject& old = GameObject::create("Old");
    ASSERT_TRUE(SceneManager::loadScene(0));
    loop.tick(0.25);
    EXPECT_FALSE(old.isAlive());
    ASSERT_EQ(SceneManager::loadedScenes().size(), 1u);
    EXPECT_EQ(SceneManager::activeScene().name(), "scene.base");
    EXPECT_EQ(SceneManager::activeScene().buildIndex(), 0);
    EXPECT_EQ(GameObject::create("New").scene(), &SceneManager::activeScene());
    SceneManager::setBuildList({"base"});
}

// Each case places a faulty entry after a sound object named Survivor, then expects the load to
// finish, the fault to be logged with the source name, and Survivor to exist.
TEST_F(SceneTest, BadSceneDataIsReportedAndTheRestLoads) {
    struct Case {
        const char* broken;  // the second object of the scene
        const char* message;
    };
    const Case cases[] = {
        {R"({ "name": "Broken", "components": [ { "type": "test.Nope" } ] })",
         "components[0].type: expected a component type, got \"test.Nope\""},
        {R"({ "name": "Broken", "components": [ { "type": "test.Spy", "fields": { "nope": 1 } } ] })", "nope"},
        {R"({ "name": "Broken", "components": [ { "type": "test.Spy", "fields": { "number": "three" } } ] })", "number"},
        {R"({ "name": "Broken", "components": [ { "type": "test.Spy", "fields": { "target": { "ref": "Gone" } } } ] })",
         "no object at \"Gone\""},
        {R"({ "name": "Broken", "components": [ { "type": "test.Spy", "fields": { "target": { "ref": "Survivor" } } } ] })",
         "names no test.Spy"},
        {R"({ "name": "Broken", "layer": 40 })", "layer"},
        {R"({ "name": "Broken", "transform": { "euler": "up" } })", "euler"},
        {R"({ "name": "Broken", "children": 3 })", "children"},
        {R"(7)", "broken.json: objects[1]: expected an object, got a number"},
    };
    for (const Case& c : cases) {
        const std::string text = std::string(R"({ "objects": [ { "name": "Survivor" }, )") + c.broken + " ] }";
        // Filled when the builder runs during the tick; a null afterwards means the builder did
        // not get to its end.
        Scene* built = nullptr;
        SceneManager::registerBuilder("scene.broken", [&](Scene& scene) {
            SceneFile::build(scene, text, "broken.json");
            built = &scene;
        });
        // A capture per case keeps one case's messages from satisfying the next.
        LogCapture capture;
        auto operation = SceneManager::loadSceneAsync("scene.broken");
        loop.tick(0.25);
        ASSERT_TRUE(operation && operation->isDone()) << c.broken;
        EXPECT_TRUE(capture.contains(c.message)) << c.broken;
        EXPECT_TRUE(capture.contains("broken.json")) << c.broken;
        ASSERT_NE(built, nullptr);
        EXPECT_NE(built->findRoot("Survivor"), nullptr) << c.broken;
        // The same scene name is loaded again in the next round, so this one is unloaded and given
        // its tick first.
        SceneManager::unloadSceneAsync("scene.broken");
        loop.tick(0.25);
    }
}

TEST_F(SceneTest, TextThatIsNoSceneBuildsNothing) {
    // Text cut short, an array at the top level and an `objects` that is no list are among the
    // inputs; they must yield a null prefab plus a log entry naming the source.
    const char* texts[] = {R"({ "objects": [ )", R"([1, 2])", R"({ "objects": {} })", ""};
    for (const char* text : texts) {
        LogCapture capture;
        EXPECT_EQ(SceneFile::buildPrefab(text, "bad.json"), nullptr) << text;
        EXPECT_TRUE(capture.contains("bad.json")) << text;
    }
}

TEST_F(SceneTest, FindsSearchScenesInLoadOrderThenDepthFirst) {
    // The digit in a label is the scene's load order and the letter the depth-first position in
    // it, so a sorted list is the expected order.
    const auto spy = [](GameObject& object, const char* label) { object.addComponent<Spy>()->label = label; };
    SceneManager::registerBuilder("find.first", [&](Scene& scene) {
        GameObject& one = GameObject::create("One", scene);
        spy(one, "1a");
        GameObject& kid = GameObject::create("Kid", &one);
        spy(kid, "1b");
        kid.setTag("Spawn");
        GameObject& off = GameObject::create("Off", scene);
        spy(off, "1c");
        off.setTag("Spawn");
        off.setActive(false);
    });
    SceneManager::registerBuilder("find.second", [&](Scene& scene) {
        GameObject& two = GameObject::create("Two", scene);
        two.addComponent<OtherSpy>()->label = "2a";
        two.setTag("Spawn");
        GameObject::create("Kid", &two);
    });
    SceneManager::loadSceneAsync("find.first");
    SceneManager::loadSceneAsync("find.second");
    loop.tick(0.25);

    EXPECT_EQ(labels(findObjectsOfType<Spy>()), (Lines{"1a", "1b", "2a"}));
    EXPECT_EQ(labels(findObjectsOfType<Spy>(true)), (Lines{"1a", "1b", "1c", "2a"}));
    // The extra parentheses keep the macro from splitting its argument at the template comma.
    // Exact leaves out 2a, which is an OtherSpy.
    EXPECT_EQ(labels((findObjectsOfType<Spy, Match::Exact>())), (Lines{"1a", "1b"}));
    EXPECT_EQ(findObjectOfType<OtherSpy>()->label, "2a");
    // Both scenes have a Kid, and the scene loaded first wins; a path picks the other one.
    EXPECT_EQ(findObject("Kid")->parent()->name(), "One");
    EXPECT_EQ(findObject("Two/Kid")->parent()->name(), "Two");
    // A leading slash anchors the path at a root, and both Kids are children.
    EXPECT_EQ(findObject("/Kid"), nullptr);
    EXPECT_EQ(findObject("Off"), nullptr);
    const std::vector<GameObject*> tagged = findObjectsWithTag("Spawn");
    ASSERT_EQ(tagged.size(), 2u);
    EXPECT_EQ(tagged[0]->name(), "Kid");
    EXPECT_EQ(tagged[1]->name(), "Two");
}

}  // namespace
}  // namespace engine::test
