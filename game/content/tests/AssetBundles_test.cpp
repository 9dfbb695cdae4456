/*
 * Tests the asset bundle manager, its list helpers and the provider's record of downloaded bundles
 * against real folders in a scoped data directory. Bundles are plain folders with JSON templates,
 * placed under the shipped or the writable root to steer which one is found. Many tests run the
 * manager without a provider; UseProvider adds one whose downloads just create folders, which
 * switches on request caching and the download record. Routines are driven by ticking the
 * fixture's loop.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/tests/tick_until.h"
#include "engine/data/save_json.h"
#include "engine/storage/paths.h"
#include "engine/storage/prefs.h"
#include "game/content/AssetBundlesProvider.h"
#include "game/content/ROOT_AssetBundlesManager.h"
#include "game/core/util/CONSTANTS.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/core/tests/ScopedGameState.h"

namespace Root {
namespace {

namespace fs = std::filesystem;

// The smallest content the tests need: one object, since they look at bundle and asset names and
// not at what a template holds.
const std::string TEMPLATE = R"({"objects": [{"name": "Authored"}]})";
// The preference key under which the provider stores its record; the tests write and read it
// directly to go around the provider.
const std::string& KEY = AssetBundlesProvider::DownloadedAssetBundlesPathsKey;

void WriteFile(const fs::path& path, const std::string& text) {
    // Creates missing parent folders first, because an ofstream does not create them and would
    // fail without a message.
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Both roots are computed at each call, since the fixture changes the engine paths for every test.
fs::path WritableBundles() { return engine::Paths::data() / CONSTANTS::ASSET_BUNDLES_DIR(); }
fs::path ShippedBundles() { return engine::Paths::shipped() / CONSTANTS::ASSET_BUNDLES_DIR(); }

// A bundle folder holding one template per asset name.
fs::path MakeBundle(const fs::path& folder, const std::vector<std::string>& assets = {"asset"}) {
    fs::create_directories(folder);
    for (const std::string& asset : assets) WriteFile(folder / (asset + ".json"), TEMPLATE);
    return folder;
}

std::string StoredRecord(const std::vector<std::pair<std::string, std::string>>& entries) {
    SavedAssetPaths record;
    // AddPath takes the path first and the name second, the reverse of the pairs given here.
    for (const auto& [name, path] : entries) record.AddPath(path, name);
    return engine::toSaveJson(record);
}

// A provider kind whose download puts the asked bundles in place under the writable folder.
class TestProvider : public AssetBundlesProvider {
public:
    // Appears in the provider's log lines, as in "AssetBundlesProviding Test: ...", which a test
    // below compares.
    std::string ProviderTypeName() const override { return "Test"; }

    engine::Routine DownloadAssetBundlesForNonScene(std::string nonSceneId,
                                                    std::optional<engine::Ref<AssetBundleData>> nonSceneBundlePathRef,
                                                    std::optional<engine::Ref<std::vector<AssetBundleData>>> scenesBundlesPathsRef,
                                                    DownloadVisualization downloadVisualization) override {
        // Recorded before the wait, so a test can see that a download was asked for even if it
        // never finishes.
        downloads.push_back(nonSceneId);
        // Makes the download span a frame, so callers have to wait for it and cannot count on an
        // immediate result.
        co_await engine::NextFrame{};
        for (const std::string& name : toDownload) {
            const AssetBundleData entry{name, MakeBundle(WritableBundles() / name).string()};
            // Recorded through the real provider code, so the name and path checks and the saving
            // apply to these downloads too.
            AddDownloadedAssetPath(entry);
            // The prefix decides which result an entry goes to: scene bundles are appended to the
            // list, another bundle becomes the single non-scene result. Either reference may be
            // absent, and then only the record knows of the bundle.
            if (name.starts_with(CONSTANTS::ASSET_BUNDLE_SCENE_PREFIX)) {
                if (scenesBundlesPathsRef) {
                    // The list is copied, extended and set again, which keeps the entries that
                    // were already in it.
                    std::vector<AssetBundleData> list = scenesBundlesPathsRef->value();
                    list.push_back(entry);
                    scenesBundlesPathsRef->set(std::move(list));
                }
            } else if (nonSceneBundlePathRef) {
                nonSceneBundlePathRef->set(entry);
            }
        }
        HideDownloadVisualization(downloadVisualization);
    }

    // What the next download delivers, whatever id is asked for; downloads collects the ids in the
    // order they were asked.
    std::vector<std::string> toDownload;
    std::vector<std::string> downloads;
};

class AssetBundlesTest : public testing::Test {
protected:
    // Runs after the members are built, so the scoped data folder exists and both roots can be
    // placed inside it.
    AssetBundlesTest() {
        engine::Paths::setShipped(state.dataFolder() / "shipped");
        engine::Paths::setResources(state.dataFolder() / "resources");
    }
    // Both settings are static and would carry over into the next test. Resetting them in the
    // destructor also covers a test that a failed assertion ended early.
    ~AssetBundlesTest() override {
        CONSTANTS::IF_FORCE_STREAMING_ASSETS = false;
        IDownloadVisualization::SetCurrent(nullptr);
    }

    TestProvider& UseProvider() {
        auto provider = std::make_unique<TestProvider>();
        // The reference is taken before the pointer is moved away; the manager owns the provider
        // from then on, so the reference must not outlive it.
        TestProvider& kind = *provider;
        manager.SetProvider(std::move(provider));
        return kind;
    }

    // Runs the routine to its end; false when it did not end.
    bool Run(engine::Routine routine) {
        const engine::RoutineHandle handle = manager.startRoutine(std::move(routine));
        // The tick limit turns a routine that never ends into a failed expectation instead of a
        // hanging test.
        return engine::testutil::tickUntil(loop, [&handle] { return !handle.isRunning(); }, 20);
    }

    ROOT_AssetBundlesManager::Bundle Request(const std::string& name) {
        engine::Ref<ROOT_AssetBundlesManager::Bundle> bundle;
        // EXPECT is used because ASSERT only works in functions returning void, and this one
        // returns the bundle.
        EXPECT_TRUE(Run(manager.RequestAssetBundle(name, bundle)));
        // Tells a result that was set to null, as for a missing bundle, from a reference that was
        // never set.
        EXPECT_TRUE(bundle.has()) << name;
        return bundle.has() ? bundle.value() : nullptr;
    }

    void SetEpisodeSettings() {
        auto settings = std::make_unique<AssetBundlesSettings>();
        auto episode = std::make_shared<AssetBundlesSettings::NonSceneBundleSetting>();
        episode->id = "ep1";
        episode->assetBundleName = "ab_ep1";
        // The leading null entry checks that lookups by id skip empty settings.
        settings->nonSceneBundlesSettings = {nullptr, episode};
        auto scene = std::make_shared<AssetBundlesSettings::SceneBundleSetting>();
        scene->assetBundleName = "ab_scene_Diner";
        // Makes the scene bundle needed by two ids: ep1 also has a bundle of its own, while ep0
        // appears only here.
        scene->nonSceneBundlesIds = {"ep0", "ep1"};
        settings->sceneBundlesSettings = {scene};
        manager.SetSettings(std::move(settings));
    }

    // Declared before the loop and the manager, so the scoped state is in place when they are
    // built and is torn down last.
    testing_support::ScopedGameState state{"asset-bundles"};
    engine::Loop loop;
    ROOT_AssetBundlesManager& manager =
        *engine::GameObject::create("AssetBundlesManager").addComponent<ROOT_AssetBundlesManager>();
};

TEST_F(AssetBundlesTest, AWritableCopyWinsOverTheShippedOneUnlessShippedFilesAreForced) {
    MakeBundle(WritableBundles() / "ab_both");
    MakeBundle(ShippedBundles() / "ab_both");
    MakeBundle(ShippedBundles() / "ab_shipped");
    struct Case {
        std::string name;
        bool forceShipped;
        fs::path expected;
    };
    // The first two cases differ only in the force flag, so it alone decides between the copies.
    // The last shows that a name found nowhere still gets a request, with the shipped path.
    const std::vector<Case> cases{
        {"ab_both", false, WritableBundles() / "ab_both"},
        {"ab_both", true, ShippedBundles() / "ab_both"},
        {"ab_shipped", false, ShippedBundles() / "ab_shipped"},
        {"ab_missing", false, ShippedBundles() / "ab_missing"},
    };
    for (const Case& c : cases) {
        CONSTANTS::IF_FORCE_STREAMING_ASSETS = c.forceShipped;
        // Only the path of the request is compared; whether the folder opened plays no part here.
        const auto request = manager.GetBundleRequestByName(c.name);
        ASSERT_NE(request, nullptr) << c.name;
        EXPECT_EQ(request->path(), c.expected) << c.name << (c.forceShipped ? " forced" : "");
    }
    EXPECT_TRUE(manager.Requests().empty());  // nothing is cached without a provider
}

TEST_F(AssetBundlesTest, AMissingOrUnsafeNameEndsWithNoBundle) {
    MakeBundle(ShippedBundles() / "ab_real");
    engine::LogCapture log;
    EXPECT_EQ(Request("ab_nothing"), nullptr);
    EXPECT_TRUE(log.contains("ab_nothing"));  // the failed open is reported
    // Covers an empty name, one that climbs out and back in, one with a sub-folder and the bare
    // parent. Two of them end in the name of a bundle that exists, so a refusal cannot be put down
    // to a missing folder name alone.
    for (const std::string name : {"", "../AndroidAssetBundles/ab_real", "sub/ab_real", ".."}) {
        // Without clearing, the error of an earlier name would satisfy the count for this one.
        log.clear();
        EXPECT_EQ(manager.GetBundleRequestByName(name), nullptr) << name;
        EXPECT_EQ(Request(name), nullptr) << name;
        EXPECT_GE(log.count(engine::LogLevel::Error), 1u) << name;
    }
    // The same bundle still opens under its plain name after all the refusals.
    const auto real = Request("ab_real");
    ASSERT_NE(real, nullptr);
    EXPECT_EQ(real->name(), "ab_real");
}

TEST_F(AssetBundlesTest, WithAProviderLoadsShareOneCountedRequestUntilTheLastUnload) {
    UseProvider();
    MakeBundle(ShippedBundles() / "ab_shared");
    const auto first = manager.GetBundleRequestByName("ab_shared");
    const auto second = manager.GetBundleRequestByName("ab_shared");
    ASSERT_NE(first, nullptr);
    // The second call returns the very same request and only raises the usage count to 2.
    EXPECT_EQ(first, second);
    ASSERT_EQ(manager.Requests().count("ab_shared"), 1u);
    EXPECT_EQ(manager.Requests().at("ab_shared").UsageCount, 2);

    const auto bundle = first->bundle();
    ASSERT_NE(bundle, nullptr);
    // Takes the count from 2 to 1, so the bundle has to stay open for its other user.
    manager.UnloadAssetBundle(bundle);
    EXPECT_TRUE(bundle->isLoaded());
    EXPECT_EQ(manager.Requests().at("ab_shared").UsageCount, 1);
    // Takes the count to 0, which closes the bundle and removes the cache entry.
    manager.UnloadAssetBundle(bundle);
    EXPECT_FALSE(bundle->isLoaded());
    EXPECT_TRUE(manager.Requests().empty());

    // Opened again after the entry is gone: a new request.
    const auto third = manager.GetBundleRequestByName("ab_shared");
    // first is still held here, so the new request cannot reuse its address and the comparison is
    // meaningful.
    EXPECT_NE(third, first);
    EXPECT_EQ(manager.Requests().at("ab_shared").UsageCount, 1);
}

TEST_F(AssetBundlesTest, UnloadsOutsideTheCacheAreWarnedWithAProviderAndSilentWithout) {
    // Opened directly and not through the manager, so no cache entry can exist for it.
    const auto direct = engine::AssetBundle::open(MakeBundle(ShippedBundles() / "ab_direct"));
    {
        engine::LogCapture log;
        manager.UnloadAssetBundle(direct);
        // Null bundles, null requests and unknown names must pass without a provider message when
        // there is no provider.
        manager.UnloadAssetBundle(ROOT_AssetBundlesManager::Bundle{});
        manager.UnloadAssetBundle(ROOT_AssetBundlesManager::BundleRequest{});
        manager.UnloadAssetBundle(std::string("ab_direct"));
        EXPECT_FALSE(direct->isLoaded());
        EXPECT_FALSE(log.contains(AssetBundlesProvider::LOG_PREFIX));
    }
    UseProvider();
    const auto other = engine::AssetBundle::open(MakeBundle(ShippedBundles() / "ab_other"));
    engine::LogCapture log;
    manager.UnloadAssetBundle(other);
    // The bundle is closed although the cache does not know it; the warning comes in addition to
    // the unload.
    EXPECT_FALSE(other->isLoaded());
    EXPECT_TRUE(log.contains("AssetBundlesProviding Test: AssetBundle: ab_other was not found in cached AssetBundles."));
    // By name there is no bundle object to close, so the warning is all that can be checked.
    manager.UnloadAssetBundle(std::string("ab_other"));
    EXPECT_TRUE(log.contains("AssetBundle name: ab_other was not found in cached AssetBundles."));
    manager.UnloadAssetBundle(ROOT_AssetBundlesManager::Bundle{});
    EXPECT_TRUE(log.contains("Tried to unload null AssetBundle."));
}

TEST_F(AssetBundlesTest, ACachedEntryWhoseFolderFailedToOpenIsDroppedByItsLastUnload) {
    UseProvider();
    const auto request = manager.GetBundleRequestByName("ab_absent");
    ASSERT_NE(request, nullptr);
    // The request exists although its folder does not; only the bundle inside is null.
    EXPECT_EQ(request->bundle(), nullptr);
    // Unloaded through the request, since there is no bundle to hand over. The count goes from 1
    // to 0 and the entry leaves the cache.
    manager.UnloadAssetBundle(request);
    EXPECT_TRUE(manager.Requests().empty());
}

TEST_F(AssetBundlesTest, UnloadingAListSkipsEmptyEntriesAndEmptiesIt) {
    const auto a = engine::AssetBundle::open(MakeBundle(ShippedBundles() / "ab_a"));
    const auto b = engine::AssetBundle::open(MakeBundle(ShippedBundles() / "ab_b"));
    // Nulls stand at the front and between the bundles, so the loop must go on after each of them.
    std::vector<ROOT_AssetBundlesManager::Bundle> list{nullptr, a, nullptr, b};
    engine::LogCapture log;
    AssetBundlesExtensions::UnloadAssetBundlesFromList(list);
    EXPECT_TRUE(list.empty());
    EXPECT_FALSE(a->isLoaded());
    EXPECT_FALSE(b->isLoaded());
    EXPECT_TRUE(log.contains("Unloading AssetBundle: ab_a"));
    EXPECT_TRUE(log.contains("Unloading AssetBundle: ab_b"));

    // A list of nulls alone is emptied as well, with nothing to unload.
    std::vector<ROOT_AssetBundlesManager::Bundle> empties{nullptr, nullptr};
    AssetBundlesExtensions::UnloadAssetBundlesFromList(empties);
    EXPECT_TRUE(empties.empty());
}

TEST_F(AssetBundlesTest, UnloadingByNameTakesOnlyThatBundleOutOfTheList) {
    const auto a = engine::AssetBundle::open(MakeBundle(ShippedBundles() / "ab_a"));
    const auto b = engine::AssetBundle::open(MakeBundle(ShippedBundles() / "ab_b"));
    std::vector<ROOT_AssetBundlesManager::Bundle> list{a, nullptr, b};
    EXPECT_EQ(AssetBundlesExtensions::GetBundleByName(list, "ab_b"), b);
    // The name comparison minds letter case.
    EXPECT_EQ(AssetBundlesExtensions::GetBundleByName(list, "AB_B"), nullptr);
    engine::LogCapture log;
    // A name that is not in the list is reported and removes nothing, so both bundles are still
    // there for the next step.
    AssetBundlesExtensions::UnloadBundleByName(list, "ab_c");
    EXPECT_TRUE(log.contains("Unloading ab_c AssetBundle by name fail."));
    AssetBundlesExtensions::UnloadBundleByName(list, "ab_a");
    EXPECT_FALSE(a->isLoaded());
    EXPECT_TRUE(b->isLoaded());
    // Only the unloaded entry is gone; the null between the bundles stays, unlike when the whole
    // list is unloaded.
    EXPECT_EQ(list, (std::vector<ROOT_AssetBundlesManager::Bundle>{nullptr, b}));
}

TEST_F(AssetBundlesTest, AnEmptyAssetNameMeansTheBundlesNameWithoutThePrefix) {
    // Holds two assets, so finding "forest" shows that the name was used and not simply the first
    // asset.
    const auto forest = engine::AssetBundle::open(MakeBundle(ShippedBundles() / "ab_theme_forest", {"forest", "castle"}));
    ASSERT_NE(forest, nullptr);
    // The empty asset name becomes "ab_theme_forest" without its prefix, which is "forest".
    const auto asset = AssetBundlesExtensions::GetAsset<engine::GameObject>(forest, "", CONSTANTS::ASSET_BUNDLE_THEME_PREFIX);
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset->name(), "forest");
    EXPECT_EQ(AssetBundlesExtensions::GetAsset<engine::GameObject>(forest, "castle", "ab_theme_")->name(), "castle");
    // An asset the bundle lacks and a null bundle both give null.
    EXPECT_EQ(AssetBundlesExtensions::GetAsset<engine::GameObject>(forest, "lake", "ab_theme_"), nullptr);
    EXPECT_EQ(AssetBundlesExtensions::GetAsset<engine::GameObject>(nullptr, "forest", ""), nullptr);

    struct Case {
        std::string bundle, asset, prefix, expected;
    };
    // With "ab_" as prefix, "ab_ab_cook" loses two pieces and leaves "cook"; "aab__b" loses its
    // second to fourth characters and leaves "a" plus "_b". A given asset name is returned
    // untouched, as "chef" shows.
    const std::vector<Case> cases{
        {"ab_theme_forest", "", "ab_theme_", "forest"},
        {"ab_theme_forest", "", "", "ab_theme_forest"},
        {"ab_theme_forest", "", "ab_", "theme_forest"},
        {"ab_ab_cook", "", "ab_", "cook"},  // every occurrence goes
        {"aab__b", "", "ab_", "a_b"},       // what the removal joins is not removed again
        {"ab_cook", "chef", "ab_", "chef"},
    };
    for (const Case& c : cases) {
        // Built from a path alone; most of these folders were never made, because only the
        // bundle's name matters to AssetName.
        const engine::AssetBundle bundle(ShippedBundles() / c.bundle);
        EXPECT_EQ(AssetBundlesExtensions::AssetName(bundle, c.asset, c.prefix), c.expected) << c.bundle << " " << c.prefix;
    }
}

TEST_F(AssetBundlesTest, BundleRequestsForNamesAreOpenedUnderThePrefixLowerCased) {
    std::vector<engine::AsyncOperationPtr> operations;
    // "Forest" becomes "ab_scene_forest": the prefix is put in front and the name is lower-cased.
    const auto requests = manager.GetBundleRequests({"Forest", "Castle"}, CONSTANTS::ASSET_BUNDLE_SCENE_PREFIX, operations);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0]->path(), ShippedBundles() / "ab_scene_forest");
    EXPECT_EQ(requests[1]->path(), ShippedBundles() / "ab_scene_castle");
    ASSERT_EQ(operations.size(), 2u);
    // The operations are the requests themselves in the same order, so waiting for one waits for
    // its request.
    EXPECT_EQ(operations[0], requests[0]);

    engine::AsyncOperationPtr first;
    const auto again = manager.GetBundleRequests({"../up", "Lake"}, "ab_", first);
    ASSERT_EQ(again.size(), 1u);  // the unsafe name gives no request
    // This overload gives only the first operation, here that of "Lake", since "../up" produced
    // none.
    EXPECT_EQ(first, again[0]);
    // With no names the operation is set to null, so the one from the previous call does not
    // linger.
    manager.GetBundleRequests({}, "ab_", first);
    EXPECT_EQ(first, nullptr);
}

TEST_F(AssetBundlesTest, ASceneBundleOpenedWithoutProviderNamesTheSceneInside) {
    // The folder name is lower case while the scene file inside has a capital letter; the expected
    // result is the spelling of the file.
    const fs::path folder = MakeBundle(ShippedBundles() / "ab_scene_harbour");
    WriteFile(folder / "scenes" / "Harbour.json", TEMPLATE);
    engine::Ref<std::string> sceneName;
    sceneName.set("Harbour");
    ASSERT_TRUE(Run(manager.PrepareAssetsForScene("Harbour", sceneName)));
    EXPECT_EQ(sceneName.value(), "Harbour");
    engine::Ref<std::string> missing;
    missing.set("Lake");
    // No bundle exists for this scene; the routine still ends and the name stays as it was passed
    // in.
    ASSERT_TRUE(Run(manager.PrepareAssetsForScene("Lake", missing)));
    EXPECT_EQ(missing.value(), "Lake");
}

TEST_F(AssetBundlesTest, InitReadsTheSettingsRecordOnce) {
    manager.Init();
    // There is no settings file yet, which Init accepts and reports as no settings.
    EXPECT_FALSE(manager.AssetBundlesSettingsProvided());

    // A separate manager that has not run Init yet, so it reads the file written next.
    ROOT_AssetBundlesManager& second =
        *engine::GameObject::create("Second").addComponent<ROOT_AssetBundlesManager>();
    const fs::path file = engine::Paths::resources() / "Settings" / "AssetBundlesSettings.json";
    WriteFile(file, R"({"nonSceneBundlesSettings": [{"id": "ep1", "assetBundleName": "ab_ep1"}]})");
    second.Init();
    ASSERT_TRUE(second.AssetBundlesSettingsProvided());
    EXPECT_EQ(second.Settings()->GetNonSceneBundle("ep1")->assetBundleName, "ab_ep1");
    WriteFile(file, R"({"nonSceneBundlesSettings": []})");
    // The file now lists nothing, yet ep1 is still found: a second Init keeps the settings it has.
    second.Init();
    EXPECT_NE(second.Settings()->GetNonSceneBundle("ep1"), nullptr);

    // A number where a list belongs makes the record unreadable, which gives null and exactly one
    // error.
    WriteFile(file, R"({"nonSceneBundlesSettings": 3})");
    engine::LogCapture log;
    EXPECT_EQ(ROOT_AssetBundlesManager::LoadSettings(), nullptr);
    EXPECT_EQ(log.count(engine::LogLevel::Error), 1u);
}

TEST_F(AssetBundlesTest, ProviderOnlyRoutinesEndAtOnceWithoutAProvider) {
    // The settings do name ep1 and Diner, so the missing provider is what ends the routines.
    SetEpisodeSettings();
    engine::Ref<ROOT_AssetBundlesManager::BundleRequest> request;
    engine::Ref<std::vector<ROOT_AssetBundlesManager::BundleRequest>> requests;
    const engine::RoutineHandle nonScene = manager.startRoutine(manager.GetBundleRequestForNonScene("ep1", request));
    const engine::RoutineHandle scenes = manager.startRoutine(manager.GetBundleRequestForScenes({"Diner"}, "ep1", requests));
    // Checked without a single tick, so the routines must have ended during startRoutine.
    EXPECT_FALSE(nonScene.isRunning());
    EXPECT_FALSE(scenes.isRunning());
    // The references are left unset, not set to null.
    EXPECT_FALSE(request.has());
    EXPECT_FALSE(requests.has());
    // Without a provider the answer is false even for an id no setting mentions; with a provider
    // and settings such an id gives true.
    EXPECT_FALSE(manager.HasDownloadedAssetsForNonScene("other"));
}

// ---- provider ----

class AssetBundlesProviderTest : public AssetBundlesTest {
protected:
    void Store(const std::string& text) {
        engine::Prefs::instance().setString(KEY, text);
        engine::Prefs::instance().save();
    }
    // The fallback text sets a missing key apart from a stored empty value.
    static std::string Stored() { return engine::Prefs::instance().getString(KEY, "<none>"); }
    static std::vector<std::string> Names(const SavedAssetPaths& record) {
        std::vector<std::string> names;
        for (const auto& entry : record.paths) names.push_back(entry.name);
        return names;
    }
    // Creates the folder as well as naming it, so the path it returns passes the check for
    // existing folders.
    static std::string Downloaded(const std::string& name) { return MakeBundle(WritableBundles() / name).string(); }
};

TEST_F(AssetBundlesProviderTest, SavedPathsLoseEntriesWhoseFoldersAreGoneAndAreWrittenBackOnlyThen) {
    const std::string a = Downloaded("ab_a");
    const std::string c = Downloaded("ab_c");
    // Only the path is formed and no folder is made, so this entry is the obsolete one.
    const std::string gone = (WritableBundles() / "ab_b").string();

    Store(StoredRecord({{"ab_a", a}, {"ab_b", gone}, {"ab_c", c}}));
    const SavedAssetPaths pruned = AssetBundlesProvider::LoadAndRemoveObsoleteAssetPaths();
    EXPECT_EQ(Names(pruned), (std::vector<std::string>{"ab_a", "ab_c"}));
    SavedAssetPaths written;
    ASSERT_TRUE(engine::fromSaveJson(Stored(), written));
    // The stored text is read back to show that the shortened list was saved and not only
    // returned.
    EXPECT_EQ(Names(written), (std::vector<std::string>{"ab_a", "ab_c"}));

    // All present: the stored text stays as it was, spacing included.
    const std::string spaced = "{ \"paths\": [ {\"name\": \"ab_a\", \"path\": \"" + a + "\"} ] }";
    Store(spaced);
    EXPECT_EQ(AssetBundlesProvider::LoadAndRemoveObsoleteAssetPaths().Count(), 1);
    EXPECT_EQ(Stored(), spaced);

    engine::Prefs::instance().deleteKey(KEY);
    EXPECT_EQ(AssetBundlesProvider::LoadAndRemoveObsoleteAssetPaths().Count(), 0);
    // Reading an absent record must not create the key.
    EXPECT_FALSE(engine::Prefs::instance().hasKey(KEY));

    Store("not json");
    // Text that cannot be parsed counts as an empty record.
    EXPECT_EQ(AssetBundlesProvider::LoadAndRemoveObsoleteAssetPaths().Count(), 0);
}

TEST_F(AssetBundlesProviderTest, StoredPathsOutsideTheWritableBundleFolderOrWithUnsafeNamesAreRefused) {
    const std::string good = Downloaded("ab_good");
    const std::string shippedCopy = MakeBundle(ShippedBundles() / "ab_elsewhere").string();
    // A writable folder of this name exists too, so the entry is refused for its stored path and
    // not for a missing download.
    MakeBundle(WritableBundles() / "ab_elsewhere");
    const std::string misnamed = Downloaded("ab_real");
    MakeBundle(WritableBundles() / "sub" / "ab_x");
    Store(StoredRecord({
        {"ab_elsewhere", shippedCopy},                            // exists, but not where downloads lie
        {"ab_other", misnamed},                                   // another bundle's folder
        {"sub/ab_x", (WritableBundles() / "sub" / "ab_x").string()},  // a name with a slash
        {"..", WritableBundles().string() + "/.."},
        {"ab_good", good},
    }));
    engine::LogCapture log;
    // Making the provider loads and checks the stored record, so all errors appear during this
    // line.
    const TestProvider provider;
    EXPECT_EQ(Names(provider.DownloadedAssetPaths()), (std::vector<std::string>{"ab_good"}));
    // One error for each of the four refused entries; the fifth, ab_good, passes silently.
    EXPECT_EQ(log.count(engine::LogLevel::Error), 4u);
    SavedAssetPaths written;
    ASSERT_TRUE(engine::fromSaveJson(Stored(), written));
    EXPECT_EQ(Names(written), (std::vector<std::string>{"ab_good"}));
}

TEST_F(AssetBundlesProviderTest, RecordingADownloadKeepsOneEntryPerBundleAndSavesIt) {
    TestProvider provider;
    const std::string path = Downloaded("ab_ep1");
    provider.AddDownloadedAssetPath({"ab_ep1", path});
    // The same name and path again must leave one entry, not two.
    provider.AddDownloadedAssetPath({"ab_ep1", path});
    ASSERT_EQ(provider.DownloadedAssetPaths().Count(), 1);
    // Another spelling of the same place is the same entry.
    provider.AddDownloadedAssetPath({"ab_ep1", (WritableBundles() / "." / "ab_ep1").string()});
    ASSERT_EQ(provider.DownloadedAssetPaths().Count(), 1);
    // The first spelling is kept; the one containing "." does not replace it.
    EXPECT_EQ(provider.DownloadedAssetPaths()[0].path, path);

    engine::LogCapture log;
    // The name is known but the path lies in the shipped folder, so the call is refused and the
    // recorded path survives. The next call is refused for its name although its folder exists;
    // together they make the two errors.
    provider.AddDownloadedAssetPath({"ab_ep1", MakeBundle(ShippedBundles() / "ab_ep1").string()});
    provider.AddDownloadedAssetPath({"../ab_ep2", Downloaded("ab_ep2")});
    EXPECT_EQ(log.count(engine::LogLevel::Error), 2u);
    EXPECT_EQ(provider.DownloadedAssetPaths().GetPathForAssetBundle("ab_ep1"), path);
    provider.AddDownloadedAssetPath({"ab_ep2", Downloaded("ab_ep2")});

    // Saved at once: a provider made later knows both.
    const TestProvider later;
    EXPECT_EQ(Names(later.DownloadedAssetPaths()), (std::vector<std::string>{"ab_ep1", "ab_ep2"}));
}

TEST_F(AssetBundlesProviderTest, AllBundlesOfANonSceneIdArePresentOnlyWhenEverySettingMentioningItIsDownloaded) {
    TestProvider& provider = UseProvider();
    EXPECT_FALSE(provider.HasDownloadedAssetsForNonScene("ep1"));  // no settings
    SetEpisodeSettings();
    // No setting mentions this id, so nothing can be missing for it.
    EXPECT_TRUE(provider.HasDownloadedAssetsForNonScene("unmentioned"));
    EXPECT_FALSE(provider.HasDownloadedAssetsForNonScene("ep1"));
    EXPECT_FALSE(provider.HasDownloadedAssetsForNonScene("ep0"));  // its scene is missing
    provider.AddDownloadedAssetPath({"ab_ep1", Downloaded("ab_ep1")});
    // ep1 needs both its own bundle and the Diner scene bundle, and only the first is there.
    EXPECT_FALSE(provider.HasDownloadedAssetsForNonScene("ep1"));
    provider.AddDownloadedAssetPath({"ab_scene_Diner", Downloaded("ab_scene_Diner")});
    EXPECT_TRUE(provider.HasDownloadedAssetsForNonScene("ep1"));
    // ep0 is mentioned by the scene setting alone, so the Diner bundle completes it as well.
    EXPECT_TRUE(provider.HasDownloadedAssetsForNonScene("ep0"));
    EXPECT_TRUE(manager.HasDownloadedAssetBundle("ab_scene_Diner"));
}

TEST_F(AssetBundlesProviderTest, RequestsDownloadWhatIsMissingAndOpenThroughTheCache) {
    TestProvider& provider = UseProvider();
    SetEpisodeSettings();
    // One download delivers the episode and its scene together, which is why the scene request
    // further down needs no second one.
    provider.toDownload = {"ab_ep1", "ab_scene_Diner"};

    engine::Ref<ROOT_AssetBundlesManager::BundleRequest> request;
    ASSERT_TRUE(Run(manager.GetBundleRequestForNonScene("ep1", request)));
    EXPECT_EQ(provider.downloads, std::vector<std::string>{"ep1"});
    ASSERT_TRUE(request.has());
    ASSERT_NE(request.value(), nullptr);
    // The request opens the downloaded copy under the writable root; no shipped copy exists in
    // this test.
    EXPECT_EQ(request.value()->path(), WritableBundles() / "ab_ep1");
    EXPECT_EQ(manager.Requests().at("ab_ep1").UsageCount, 1);

    // Downloaded now: no second download; the scene bundle name keeps the scene's letter case.
    engine::Ref<std::vector<ROOT_AssetBundlesManager::BundleRequest>> scenes;
    ASSERT_TRUE(Run(manager.GetBundleRequestForScenes({"Diner"}, "ep1", scenes)));
    EXPECT_EQ(provider.downloads.size(), 1u);
    ASSERT_EQ(scenes.value().size(), 1u);
    EXPECT_EQ(scenes.value()[0]->path(), WritableBundles() / "ab_scene_Diner");

    // Reuses the same reference: the request comes from the cache and the usage count rises from 1
    // to 2.
    ASSERT_TRUE(Run(manager.GetBundleRequestForNonScene("ep1", request)));
    EXPECT_EQ(manager.Requests().at("ab_ep1").UsageCount, 2);
}

TEST_F(AssetBundlesProviderTest, ASceneMissingFromTheSavedPathsIsTakenFromTheDownloadsList) {
    TestProvider& provider = UseProvider();
    // No settings are set here, so the scene bundle can be known only through what the download
    // reports.
    provider.toDownload = {"ab_scene_Lake"};
    engine::Ref<std::vector<ROOT_AssetBundlesManager::BundleRequest>> scenes;
    engine::Ref<std::string> sceneName;
    sceneName.set("Lake");
    ASSERT_TRUE(Run(manager.PrepareAssetsForScene("Lake", sceneName)));
    // With no settings to name an episode for the scene, the download is asked for under the
    // default name.
    EXPECT_EQ(provider.downloads, std::vector<std::string>{AssetBundlesSettings::DefaultAssetsAbName});
    EXPECT_EQ(sceneName.value(), "Lake");
    ASSERT_EQ(manager.Requests().count("ab_scene_Lake"), 1u);
}

TEST_F(AssetBundlesProviderTest, WithAProviderEachMapLoadFetchesTheCurrentEpisodeWhileItsBundlesAreMissing) {
    // Created before Init, so the event source is already there when the manager starts up.
    ROOT_EventManager& events = *engine::GameObject::create("Events").addComponent<ROOT_EventManager>();
    WriteFile(engine::Paths::resources() / "Settings" / "AssetBundlesSettings.json",
              R"({"nonSceneBundlesSettings": [{"id": "ep1", "assetBundleName": "ab_ep1"}]})");
    auto profile = std::make_shared<ROOT_PlayerProfile>();
    // The current episode is read from this profile; changing it below changes what a map load
    // asks for.
    Managers::SetPlayerProfile(profile);
    profile->SetCurrentEpisode("ep1");
    TestProvider& provider = UseProvider();
    provider.toDownload = {"ab_ep1"};
    manager.Init();
    const auto mapLoaded = [&] {
        events.OnMainMapLoaded();
        // The test download waits a frame, so a few ticks are needed for it to end before the
        // results are checked.
        for (int i = 0; i < 3; ++i) loop.tick(0.25);
    };
    mapLoaded();
    EXPECT_EQ(provider.downloads, std::vector<std::string>{"ep1"});
    mapLoaded();  // in place now
    profile->SetCurrentEpisode("ep2");
    mapLoaded();  // no setting names it
    // Still the one download from the first map load: the second found ep1 in place, and the third
    // had an episode without a setting.
    EXPECT_EQ(provider.downloads.size(), 1u);
}

// Counts what a download was asked to hide.
class CountingVisualization : public IDownloadVisualization {
public:
    void HideLoadingDim() override { ++dims; }
    void CloseDownloadPopup() override { ++popups; }
    int dims = 0;
    int popups = 0;
};

TEST_F(AssetBundlesProviderTest, HidingADownloadReachesOnlyWhatItShowed) {
    // With no visualization registered the call must simply return.
    AssetBundlesProvider::HideDownloadVisualization(DownloadVisualization::DownloadPopup);  // nothing registered
    CountingVisualization screen;
    IDownloadVisualization::SetCurrent(&screen);
    AssetBundlesProvider::HideDownloadVisualization(DownloadVisualization::None);
    AssetBundlesProvider::HideDownloadVisualization(DownloadVisualization::LoadingDim);
    // None changed nothing and LoadingDim hid the dim once, so the count is 1 after two calls.
    EXPECT_EQ(screen.dims, 1);
    EXPECT_EQ(screen.popups, 0);
    AssetBundlesProvider::HideDownloadVisualization(DownloadVisualization::DownloadPopup);
    // Hiding the popup leaves the dim count at 1, so each kind reaches only its own method.
    EXPECT_EQ(screen.dims, 1);
    EXPECT_EQ(screen.popups, 1);
}

}  // namespace
}  // namespace Root
