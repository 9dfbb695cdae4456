#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/async.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/media/asset_bundle.h"
#include "game/content/AssetBundlesProvider.h"
#include "game/core/config/AssetBundlesSettings.h"

namespace Root {

// Opens asset bundles from the bundle folder (a downloaded copy in the writable folder first) and, with a
// download provider, keeps them in a use-counted cache.
class ROOT_AssetBundlesManager : public engine::Component {
public:
    using Bundle = std::shared_ptr<engine::AssetBundle>;
    using BundleRequest = std::shared_ptr<engine::AssetBundleRequest>;

    using DownloadVisualization = Root::DownloadVisualization;

    // One cached request and how many users hold it.
    struct AssetBundleRequestData {
        std::shared_ptr<engine::AssetBundleRequest> BundleRequest;
        int32_t UsageCount = 0;
        void IncUsage() { ++UsageCount; }
        void DecUsage() { --UsageCount; }
    };

    ROOT_AssetBundlesManager();
    ~ROOT_AssetBundlesManager() override;

    // Once: reads the bundle settings from the built-in resources and, with a provider set, fetches the
    // current episode's bundles each time the main map loads.
    void Init();
    // The settings record of the built-in resources (JSON, <resources>/Settings/AssetBundlesSettings.json);
    // none when the file is missing or unreadable (logged).
    static std::unique_ptr<AssetBundlesSettings> LoadSettings();
    bool Initialized() const { return initialized; }
    const AssetBundlesSettings* Settings() const { return _settings.get(); }
    void SetSettings(std::unique_ptr<AssetBundlesSettings> settings);
    AssetBundlesProvider* Provider() const { return _provider.get(); }
    // Set before Init for the map-load fetch; nothing in the game sets one.
    void SetProvider(std::unique_ptr<AssetBundlesProvider> provider);
    bool AssetBundlesProvidingActive() const { return _provider != nullptr; }
    bool AssetBundlesSettingsProvided() const { return _settings != nullptr; }

    // The two flags are accepted and change nothing: the copy is chosen by GetBundleRequestByName.
    engine::Routine RequestAssetBundle(std::string bundleName, engine::Ref<Bundle> bundleRef, bool forceStreamingAssets = false,
                                       bool forceCache = false);
    engine::Routine GetBundleAsync(std::string bundleName, engine::Ref<Bundle> bundleRef);
    engine::Routine LoadBundle(std::string bundleName, engine::Ref<Bundle> bundleRef);
    // newSceneName holds the scene name on entry and receives the scene's path inside its bundle.
    engine::Routine PrepareAssetsForScene(std::string sceneName, engine::Ref<std::string> newSceneName);
    engine::Routine GetBundleRequestForNonScene(std::string nonSceneId, engine::Ref<BundleRequest> bundleRequestRef);
    engine::Routine GetBundleRequestForScenes(std::vector<std::string> sceneNames, std::string nonSceneId,
                                              engine::Ref<std::vector<BundleRequest>> bundleRequestsRef);
    engine::Routine DownloadAssetBundlesForNonScene(std::string nonSceneId, std::optional<engine::Ref<AssetBundleData>> nonSceneBundlePathRef,
                                                    std::optional<engine::Ref<std::vector<AssetBundleData>>> scenesBundlesPathsRef,
                                                    DownloadVisualization downloadVisualization);
    engine::Routine UpdateEpisodesBundles();

    // A downloaded copy under the writable data folder wins over the shipped one unless
    // IF_FORCE_STREAMING_ASSETS; none for a name that cannot be one path part (logged).
    BundleRequest GetBundleRequestByName(const std::string& bundleName);
    // One request per name, the bundle name being prefix + the name lower-cased; asyncOperations gets the
    // same requests.
    std::vector<BundleRequest> GetBundleRequests(const std::vector<std::string>& assetNames,
                                                 const std::string& bundlePrefix,
                                                 std::vector<engine::AsyncOperationPtr>& asyncOperations);
    // The same with only the first operation (or none) handed out.
    std::vector<BundleRequest> GetBundleRequests(const std::vector<std::string>& assetNames,
                                                 const std::string& bundlePrefix, engine::AsyncOperationPtr& asyncOperation);
    // With a provider: the cached request of that name, one more user counted. Without: opened anew.
    BundleRequest LoadAssetBundle(const AssetBundleData& assetBundleData);

    void UnloadAssetBundle(const Bundle& assetBundle);
    void UnloadAssetBundle(const std::string& bundleName);
    void UnloadAssetBundle(const BundleRequest& request);
    // One user less; the last one unloads the bundle and drops the entry.
    void UnloadAssetBundle(AssetBundleRequestData& data);
    static void UnloadAssetBundleWithoutUsingCache(const Bundle& assetBundle);

    bool HasDownloadedAssetBundle(const std::string& assetBundleName) const;
    bool HasDownloadedAssetsForNonScene(const std::string& nonSceneId) const;

    void Log(const std::string& mess) const;
    void LogWarning(const std::string& mess) const;
    void LogError(const std::string& mess) const;

    const std::map<std::string, AssetBundleRequestData>& Requests() const { return _assetBundlesRequests; }

private:
    BundleRequest GetBundleRequestFromPath(const std::string& bundleRootDir, const std::string& bundleName);
    void OnMainMapLoaded();
    void RemoveEntry(const AssetBundleRequestData& data);

    std::map<std::string, AssetBundleRequestData> _assetBundlesRequests;
    bool initialized = false;
    std::unique_ptr<AssetBundlesSettings> _settings;
    std::unique_ptr<AssetBundlesProvider> _provider;
    engine::Subscription _mainMapLoaded;
};

// Finding, unloading and reading bundles kept in plain lists.
class AssetBundlesExtensions {
public:
    using Bundle = ROOT_AssetBundlesManager::Bundle;

    static Bundle GetBundleByName(const std::vector<Bundle>& assetBundleList, const std::string& bundleName);
    static void UnloadBundleByName(std::vector<Bundle>& assetBundleList, const std::string& bundleName);
    static void UnloadAssetBundlesFromList(std::vector<Bundle>& assetBundleList);
    // The asset named assetName; an empty name means the bundle's own name without bundlePrefix.
    template <class T>
    static std::shared_ptr<T> GetAsset(const Bundle& bundle, const std::string& assetName, const std::string& bundlePrefix) {
        return bundle ? bundle->loadAsset<T>(AssetName(*bundle, assetName, bundlePrefix)) : nullptr;
    }
    static std::string AssetName(const engine::AssetBundle& bundle, const std::string& assetName,
                                 const std::string& bundlePrefix);
    // Through the bundle manager when there is one, else at once.
    static void UnloadThroughManager(const Bundle& bundle);
};

}  // namespace Root
