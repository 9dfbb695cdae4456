/*
 * Writes small bundle folders to disk and checks what an opened bundle serves, which scenes it
 * adds to the scene manager and what unloading takes away again. Scene registration is shared by
 * all open bundles, so two copies of one folder have to coexist. The asynchronous request is
 * driven by ticking a loop.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/scene_manager.h"
#include "engine/media/asset_bundle.h"
#include "engine/media/tests/media_test_support.h"

namespace engine {
namespace {

const char* const prefab = R"({"objects": [{"name": "Authored"}]})";
const char* const scene = R"({"objects": [{"name": "Ground"}]})";

// The temporary folder and the log capture are members, so each test starts with an empty folder
// and a log of its own.
class AssetBundleTest : public testing::Test {
protected:
    void write(const std::string& path, const std::string& text) { test::writeFile(folder.path() / path, text); }

    test::TempFolder folder;
    LogCapture log;
};

TEST_F(AssetBundleTest, ABundleServesItsAssetsByNameAndItsScenesByPath) {
    write("ab_scene_forest/scenes/forest.json", scene);
    write("ab_scene_forest/forest.json", prefab);
    write("ab_scene_forest/b_tree.json", prefab);
    const auto bundle = AssetBundle::open(folder.path() / "ab_scene_forest");
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->name(), "ab_scene_forest");
    EXPECT_EQ(bundle->scenePaths(), std::vector<std::string>{"forest"});
    EXPECT_TRUE(SceneManager::exists("forest"));
    EXPECT_EQ(bundle->loadAsset<GameObject>("forest")->name(), "forest");
    EXPECT_EQ(bundle->loadAsset<GameObject>("missing"), nullptr);
    // The path leads back to a prefab that does exist, so null here means that the name itself was
    // turned down.
    EXPECT_EQ(bundle->loadAsset<GameObject>("../ab_scene_forest/forest"), nullptr);
    // The two prefabs at the top of the bundle count; the file under scenes does not. b_tree was
    // written last yet comes first in the list.
    ASSERT_EQ(bundle->loadAllAssets<GameObject>().size(), 2u);
    EXPECT_EQ(bundle->loadAllAssets<GameObject>()[0]->name(), "b_tree");

    bundle->unload(true);
    EXPECT_FALSE(bundle->isLoaded());
    EXPECT_FALSE(SceneManager::exists("forest"));
    EXPECT_EQ(bundle->loadAsset<GameObject>("forest"), nullptr);
}

TEST_F(AssetBundleTest, ClosingAnOlderCopyKeepsTheNewerCopysScenes) {
    write("ab_scene_lake/scenes/lake.json", scene);
    const auto older = AssetBundle::open(folder.path() / "ab_scene_lake");
    // Both copies register the same scene path, so unloading the older one must not remove the
    // entry that the newer one still serves.
    const auto newer = AssetBundle::open(folder.path() / "ab_scene_lake");
    older->unload(false);
    EXPECT_TRUE(SceneManager::exists("lake"));
    newer->unload(false);
    EXPECT_FALSE(SceneManager::exists("lake"));
}

TEST_F(AssetBundleTest, ARequestForAMissingBundleEndsWithNone) {
    Loop loop;
    const auto request = AssetBundleRequest::openAsync(folder.path() / "ab_nothing");
    // Even a folder that does not exist leaves the request pending until the loop ticks, so
    // callers can rely on the result not arriving inside openAsync.
    EXPECT_FALSE(request->isDone());
    loop.tick(1.0 / 60);
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->bundle(), nullptr);
    EXPECT_TRUE(log.contains("cannot open"));
}

}  // namespace
}  // namespace engine
