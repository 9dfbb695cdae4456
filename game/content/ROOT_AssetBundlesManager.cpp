#include "game/content/ROOT_AssetBundlesManager.h"

#include "engine/base/text.h"
#include "engine/data/type_registry.h"
#include "engine/storage/paths.h"
#include "game/content/AssetBundlesProvider.h"
#include "game/core/CONSTANTS.h"
#include "game/core/Managers.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_AssetBundlesManager, engine::Component)

ROOT_AssetBundlesManager::ROOT_AssetBundlesManager() = default;
ROOT_AssetBundlesManager::~ROOT_AssetBundlesManager() = default;

// Contract bodies: the provider road and the cache come with the full manager.
void ROOT_AssetBundlesManager::Init() { initialized = true; }
void ROOT_AssetBundlesManager::SetSettings(std::unique_ptr<AssetBundlesSettings> settings) { _settings = std::move(settings); }
void ROOT_AssetBundlesManager::SetProvider(std::unique_ptr<AssetBundlesProvider> provider) { _provider = std::move(provider); }

engine::Routine ROOT_AssetBundlesManager::RequestAssetBundle(std::string bundleName, engine::Ref<Bundle> bundleRef, bool, bool) {
    co_await LoadBundle(std::move(bundleName), bundleRef);
}
engine::Routine ROOT_AssetBundlesManager::GetBundleAsync(std::string bundleName, engine::Ref<Bundle> bundleRef) {
    co_await LoadBundle(std::move(bundleName), bundleRef);
}
engine::Routine ROOT_AssetBundlesManager::LoadBundle(std::string bundleName, engine::Ref<Bundle> bundleRef) {
    BundleRequest request = GetBundleRequestByName(bundleName);
    engine::WaitUntil done{[&] { return !request || request->isDone(); }};
    co_await done;
    bundleRef.set(request ? request->bundle() : nullptr);
}
engine::Routine ROOT_AssetBundlesManager::PrepareAssetsForScene(std::string, engine::Ref<std::string>) { co_return; }
engine::Routine ROOT_AssetBundlesManager::GetBundleRequestForNonScene(std::string, engine::Ref<BundleRequest>) { co_return; }
engine::Routine ROOT_AssetBundlesManager::GetBundleRequestForScenes(std::vector<std::string>, std::string,
                                                                    engine::Ref<std::vector<BundleRequest>>) {
    co_return;
}
engine::Routine ROOT_AssetBundlesManager::DownloadAssetBundlesForNonScene(std::string, std::optional<engine::Ref<AssetBundleData>>,
                                                                          std::optional<engine::Ref<std::vector<AssetBundleData>>>,
                                                                          DownloadVisualization) {
    co_return;
}
engine::Routine ROOT_AssetBundlesManager::UpdateEpisodesBundles() { co_return; }

ROOT_AssetBundlesManager::BundleRequest ROOT_AssetBundlesManager::GetBundleRequestByName(const std::string& bundleName) {
    return GetBundleRequestFromPath(engine::Paths::shipped().string(), bundleName);
}
std::vector<ROOT_AssetBundlesManager::BundleRequest> ROOT_AssetBundlesManager::GetBundleRequests(
    const std::vector<std::string>& assetNames, const std::string& bundlePrefix,
    std::vector<engine::AsyncOperationPtr>& asyncOperations) {
    std::vector<BundleRequest> requests;
    asyncOperations.clear();
    for (const std::string& name : assetNames) {
        if (BundleRequest request = GetBundleRequestByName(bundlePrefix + engine::toLower(name))) {
            requests.push_back(request);
            asyncOperations.push_back(request);
        }
    }
    return requests;
}
ROOT_AssetBundlesManager::BundleRequest ROOT_AssetBundlesManager::LoadAssetBundle(const AssetBundleData& data) {
    return engine::AssetBundleRequest::openAsync(data.path);
}
ROOT_AssetBundlesManager::BundleRequest ROOT_AssetBundlesManager::GetBundleRequestFromPath(const std::string& bundleRootDir,
                                                                                         const std::string& bundleName) {
    return engine::AssetBundleRequest::openAsync(std::filesystem::path(bundleRootDir) / CONSTANTS::ASSET_BUNDLES_DIR() /
                                                 bundleName);
}

void ROOT_AssetBundlesManager::UnloadAssetBundle(const Bundle& assetBundle) { UnloadAssetBundleWithoutUsingCache(assetBundle); }
void ROOT_AssetBundlesManager::UnloadAssetBundle(const std::string&) {}
void ROOT_AssetBundlesManager::UnloadAssetBundle(const BundleRequest&) {}
void ROOT_AssetBundlesManager::UnloadAssetBundle(AssetBundleRequestData&) {}
void ROOT_AssetBundlesManager::UnloadAssetBundleWithoutUsingCache(const Bundle& assetBundle) {
    if (!assetBundle) return;
    assetBundle->unload(true);
    engine::Resources::unloadUnused();
}

bool ROOT_AssetBundlesManager::HasDownloadedAssetBundle(const std::string&) const { return false; }
bool ROOT_AssetBundlesManager::HasDownloadedAssetsForNonScene(const std::string&) const { return false; }
void ROOT_AssetBundlesManager::Log(const std::string&) const {}
void ROOT_AssetBundlesManager::LogWarning(const std::string&) const {}
void ROOT_AssetBundlesManager::LogError(const std::string&) const {}
void ROOT_AssetBundlesManager::OnMainMapLoaded() {}

AssetBundlesExtensions::Bundle AssetBundlesExtensions::GetBundleByName(const std::vector<Bundle>& assetBundleList,
                                                                       const std::string& bundleName) {
    for (const Bundle& bundle : assetBundleList) {
        if (bundle && bundle->name() == bundleName) return bundle;
    }
    return nullptr;
}
void AssetBundlesExtensions::UnloadBundleByName(std::vector<Bundle>&, const std::string&) {}
void AssetBundlesExtensions::UnloadAssetBundlesFromList(std::vector<Bundle>& assetBundleList) {
    for (const Bundle& bundle : assetBundleList) ROOT_AssetBundlesManager::UnloadAssetBundleWithoutUsingCache(bundle);
    assetBundleList.clear();
}
std::string AssetBundlesExtensions::AssetName(const engine::AssetBundle& bundle, const std::string& assetName,
                                              const std::string&) {
    return assetName.empty() ? bundle.name() : assetName;
}

ROOT_AssetBundlesManager* Managers::AssetBundlesManager() {
    return Managers::Lookup<ROOT_AssetBundlesManager>();
}

}  // namespace Root
