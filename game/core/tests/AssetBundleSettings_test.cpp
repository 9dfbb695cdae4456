/*
 * Checks how bundle settings are looked up by non-scene id and by scene name, and how they are
 * read from JSON. Small builders make single entries, and demoSettings combines them into one
 * awkward set with null entries, repeated ids and an id without a bundle. Two table-driven tests
 * query that set. The others use empty settings, settings with scenes only, and settings parsed
 * from text.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/data/save_json.h"
#include "game/core/config/AssetBundlesSettings.h"

namespace Root {
namespace {

using Settings = AssetBundlesSettings;

// The delivery mode and asset names are not set here, so they keep their defaults.
std::shared_ptr<Settings::NonSceneBundleSetting> nonScene(const std::string& id, const std::string& file, float mb) {
    auto bundle = std::make_shared<Settings::NonSceneBundleSetting>();
    bundle->id = id;
    bundle->assetBundleName = file;
    bundle->sizeInMb = mb;
    return bundle;
}

// The bundle's file name is derived from the scene name: "01_diner.unity" gives
// "ab_scene_01_diner.unity".
std::shared_ptr<Settings::SceneBundleSetting> scene(const std::string& name, std::vector<std::string> ids, float mb) {
    auto bundle = std::make_shared<Settings::SceneBundleSetting>();
    bundle->sceneNameWithExtension = name;
    bundle->assetBundleName = "ab_scene_" + name;
    bundle->nonSceneBundlesIds = std::move(ids);
    bundle->sizeInMb = mb;
    return bundle;
}

// File names of the scene bundles a non-scene id is needed by.
std::vector<std::string> scenesFor(const Settings& settings, const std::string& id) {
    std::vector<std::string> names;
    for (const auto* bundle : settings.GetSceneBundlesForNonScene(id)) names.push_back(bundle->sceneNameWithExtension);
    return names;
}

// The two "diner" bundles differ in file name and size (10 and 99), so a lookup that takes the
// wrong one shows in both. The null entries lie between real ones, which means a search has to
// step over them to reach "forest" or "02_forest.unity". The last scene repeats "01_diner.unity"
// with size 7 and no ids.
Settings demoSettings() {
    Settings settings;
    settings.nonSceneBundlesSettings = {nonScene("diner", "ab_diner_first", 10), nullptr,
                                        nonScene("diner", "ab_diner_second", 99), nonScene("forest", "ab_forest", 4)};
    settings.sceneBundlesSettings = {scene("01_diner.unity", {"diner", "diner"}, 2), nullptr,
                                     scene("02_forest.unity", {"forest", "diner"}, 3),
                                     scene("03_beach.unity", {"beach"}, 5), scene("01_diner.unity", {}, 7)};
    return settings;
}

TEST(AssetBundleSettings, NonSceneLookupsTakeTheFirstBundleOfAnId) {
    const Settings settings = demoSettings();
    struct Case {
        const char* id;
        const char* bundle;  // nullptr: none
        std::vector<std::string> scenes;
        float downloadMb;
    };
    // A download size is the id's first bundle plus each scene bundle that needs the id. For
    // "diner" that is 10 + 2 + 3 = 15; counting the first scene once per listed id would give 17,
    // and adding the second "diner" bundle would give 114.
    const Case cases[] = {
        // The diner scene lists "diner" twice and still counts once.
        {"diner", "ab_diner_first", {"01_diner.unity", "02_forest.unity"}, 10 + 2 + 3},
        {"forest", "ab_forest", {"02_forest.unity"}, 4 + 3},
        {"Diner", nullptr, {}, 0},                          // exact case only
        {"beach", nullptr, {"03_beach.unity"}, 5},          // needed by a scene, but no bundle of its own
        {"", nullptr, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const auto* bundle = settings.GetNonSceneBundle(c.id);
        // Both sides turn a missing bundle into "(none)", so absence is compared like a name and a
        // null bundle is not dereferenced.
        EXPECT_EQ(bundle ? bundle->AssetBundleName() : "(none)", c.bundle ? c.bundle : "(none)");
        EXPECT_EQ(settings.HasAnyBundleForNonScene(c.id), c.bundle != nullptr);
        EXPECT_EQ(scenesFor(settings, c.id), c.scenes);
        EXPECT_FLOAT_EQ(settings.GetDownloadSizeInMb(c.id), c.downloadMb);
    }
}

// The scene name must match with its extension and exact case. "01_diner.unity" occurs twice, with
// sizes 2 and 7, and the expected 2 shows that the earlier entry wins.
TEST(AssetBundleSettings, SceneLookupTakesTheFirstBundleOfAScene) {
    const Settings settings = demoSettings();
    struct Case {
        const char* scene;
        float sizeInMb;  // -1: none
    };
    const Case cases[] = {{"01_diner.unity", 2}, {"03_beach.unity", 5}, {"01_diner", -1}, {"01_DINER.unity", -1}};
    for (const Case& c : cases) {
        const auto* bundle = settings.GetSceneBundle(c.scene);
        EXPECT_FLOAT_EQ(bundle ? bundle->SizeInMb() : -1, c.sizeInMb) << c.scene;
    }
}

TEST(AssetBundleSettings, WithoutSettingsNothingIsFound) {
    const Settings empty;
    EXPECT_EQ(empty.GetNonSceneBundle("diner"), nullptr);
    EXPECT_EQ(empty.GetSceneBundle("01_diner.unity"), nullptr);
    EXPECT_FALSE(empty.HasAnyBundleForNonScene("diner"));
    EXPECT_TRUE(empty.GetSceneBundlesForNonScene("diner").empty());
    EXPECT_FLOAT_EQ(empty.GetDownloadSizeInMb("diner"), 0);

    // A scene's need for an id does not make a bundle for it, yet the scene still counts in the
    // download: nothing for the id itself plus 2 for the scene.
    Settings onlyScenes;
    onlyScenes.sceneBundlesSettings = {scene("01_diner.unity", {"diner"}, 2)};
    EXPECT_FALSE(onlyScenes.HasAnyBundleForNonScene("diner"));
    EXPECT_FLOAT_EQ(onlyScenes.GetDownloadSizeInMb("diner"), 2);
}

TEST(AssetBundleSettings, SettingsAreReadFromTheirDataWithDeliveryModesByName) {
    Settings settings;
    std::string error;
    ASSERT_TRUE(engine::fromSaveJson(R"({
        "nonSceneBundlesSettings": [
            { "id": "diner", "assetBundleName": "ab_diner", "deliveryMode": "OnDemand", "sizeInMb": 1.5,
              "assetNames": ["counter", "stove"] },
            { "id": "forest", "assetBundleName": "ab_forest" } ],
        "sceneBundlesSettings": [
            { "sceneNameWithExtension": "01_diner.unity", "providerTag": "local", "deliveryMode": 2,
              "nonSceneBundlesIds": ["diner"] } ] })",
                                     settings, &error))
        << error;

    const auto* diner = settings.GetNonSceneBundle("diner");
    ASSERT_NE(diner, nullptr);
    EXPECT_EQ(diner->DeliveryMode(), Settings::DeliveryMode::OnDemand);
    EXPECT_EQ(diner->AssetNames(), (std::vector<std::string>{"counter", "stove"}));
    // The "forest" entry names no delivery mode, so it shows the default.
    EXPECT_EQ(settings.GetNonSceneBundle("forest")->DeliveryMode(), Settings::DeliveryMode::InstallTime);
    const auto* dinerScene = settings.GetSceneBundle("01_diner.unity");
    ASSERT_NE(dinerScene, nullptr);
    // Here the JSON gives the mode as the number 2 instead of a name; both forms are accepted.
    EXPECT_EQ(dinerScene->DeliveryMode(), Settings::DeliveryMode::FastFollow);
    EXPECT_EQ(dinerScene->ProviderTag(), "local");
    // The scene entry has no sizeInMb and adds 0, leaving the 1.5 of the "diner" bundle.
    EXPECT_FLOAT_EQ(settings.GetDownloadSizeInMb("diner"), 1.5f);

    Settings bad;
    // An unknown mode name fails the read and fills in the error text.
    EXPECT_FALSE(engine::fromSaveJson(R"({"nonSceneBundlesSettings": [{"deliveryMode": "Later"}]})", bad, &error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace Root
