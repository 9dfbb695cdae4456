#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "engine/data/fields.h"
#include "engine/media/asset_bundle.h"

namespace Root {

// What a bundle download shows: the loading dim or the download popup.
enum class DownloadVisualization { None = 0, DownloadPopup = 1, LoadingDim = 2 };

// The screen side of a bundle download; the UI manager implements it and registers itself.
class IDownloadVisualization {
public:
    virtual void HideLoadingDim() = 0;
    virtual void CloseDownloadPopup() = 0;

    // None until the UI registers one; then hiding does nothing.
    static IDownloadVisualization* Current() { return s_current; }
    static void SetCurrent(IDownloadVisualization* visualization) { s_current = visualization; }

protected:
    ~IDownloadVisualization() = default;

private:
    static inline IDownloadVisualization* s_current = nullptr;
};

// The downloaded bundle files known on this device, by bundle name, kept in the key-value store as JSON
// {"paths":[{"name","path"}]}. Names and paths compare exactly.
class SavedAssetPaths : public engine::Reflected {
public:
    // A bundle name and the folder it lies in.
    struct AssetBundleData : engine::Reflected {
        AssetBundleData() = default;
        AssetBundleData(std::string name, std::string path) : name(std::move(name)), path(std::move(path)) {}
        void fields(engine::Fields& f) override;

        std::string name;
        std::string path;
    };

    std::vector<AssetBundleData> paths;

    int Count() const { return static_cast<int>(paths.size()); }
    AssetBundleData& operator[](int index) { return paths.at(static_cast<size_t>(index)); }
    const AssetBundleData& operator[](int index) const { return paths.at(static_cast<size_t>(index)); }

    void AddPath(const AssetBundleData& assetBundleData) { paths.push_back(assetBundleData); }
    void AddPath(const std::string& path, const std::string& assetBundleName) { paths.emplace_back(assetBundleName, path); }
    // The first entry of that path or name, if any.
    void RemovePath(const std::string& path);
    void RemoveAssetBundle(const std::string& assetBundleName);
    // The first entry of that name; none when there is none.
    const AssetBundleData* GetAssetBundleData(const std::string& assetBundleName) const;
    std::optional<std::string> GetPathForAssetBundle(const std::string& assetBundleName) const;
    static std::optional<std::string> GetPathForAssetBundleFromList(const std::vector<AssetBundleData>& paths,
                                                                    const std::string& assetBundleName);
    bool ContainsPath(const std::string& path) const;
    bool ContainsAssetBundle(const std::string& assetBundleName) const;

    void fields(engine::Fields& f) override;
};

using AssetBundleData = SavedAssetPaths::AssetBundleData;

// The base of a download provider: fetches a content's bundles (its own and the scene bundles listed
// with it in the bundle settings), remembers where each downloaded folder lies and opens them for the
// bundle manager. Stored folders are trusted only at their place under the writable data folder.
class AssetBundlesProvider {
public:
    using BundleRequest = std::shared_ptr<engine::AssetBundleRequest>;

    static inline const std::string LOG_PREFIX = "AssetBundlesProviding";
    static inline const std::string DownloadedAssetBundlesPathsKey = "DownloadedAssetBundlesPathsKey";

    // Reads the saved paths, dropping stale ones.
    AssetBundlesProvider();
    virtual ~AssetBundlesProvider() = default;
    AssetBundlesProvider(const AssetBundlesProvider&) = delete;
    AssetBundlesProvider& operator=(const AssetBundlesProvider&) = delete;

    virtual std::string ProviderTypeName() const = 0;
    // Makes the bundles of a non-scene id available: calls AddDownloadedAssetPath for each folder it has
    // in place, fills the given references with the non-scene entry and the scene entries, and hides
    // what it showed with HideDownloadVisualization.
    virtual engine::Routine DownloadAssetBundlesForNonScene(
        std::string nonSceneId, std::optional<engine::Ref<AssetBundleData>> nonSceneBundlePathRef,
        std::optional<engine::Ref<std::vector<AssetBundleData>>> scenesBundlesPathsRef,
        DownloadVisualization downloadVisualization) = 0;
    virtual BundleRequest CreateAssetBundleRequest(const AssetBundleData& assetBundleData);

    BundleRequest LoadAssetBundle(const AssetBundleData& assetBundleData) { return CreateAssetBundleRequest(assetBundleData); }
    engine::Routine GetBundleRequestForNonScene(std::string nonSceneId, engine::Ref<BundleRequest> bundleRequestRef);
    engine::Routine GetBundleRequestForScenes(std::vector<std::string> sceneNames, std::string nonSceneId,
                                              engine::Ref<std::vector<BundleRequest>> bundleRequestRef);

    // Records a downloaded folder (replacing an older one of the same bundle) and saves the record.
    // A folder elsewhere than the bundle's place under the writable data folder is refused.
    void AddDownloadedAssetPath(const AssetBundleData& assetBundleData);
    bool HasDownloadedAssetsForNonScene(const std::string& nonSceneId) const;
    bool HasDownloadedAssetBundle(const std::string& assetBundleName) const;
    const SavedAssetPaths& DownloadedAssetPaths() const { return downloadedAssetPaths; }

    static void HideDownloadVisualization(DownloadVisualization downloadVisualization);

    // "AssetBundlesProviding <kind>: mess", through the debug manager once the configuration is ready.
    void AssetBundlesLog(const std::string& mess) const;
    void AssetBundlesLogWarning(const std::string& mess) const;
    void AssetBundlesLogError(const std::string& mess) const;

    // The stored record without entries whose folder is gone, misplaced or misnamed; written back when
    // one was dropped.
    static SavedAssetPaths LoadAndRemoveObsoleteAssetPaths();
    // Where a downloaded bundle must lie: <writable data>/AndroidAssetBundles/<name>; none for a name
    // that cannot be one path part (logged).
    static std::optional<std::string> DownloadedBundlePath(const std::string& assetBundleName);

protected:
    SavedAssetPaths downloadedAssetPaths;
    float targetDownloadProgress = 0;  // for a provider kind's own use

private:
    // Through the manager's cache when there is a manager.
    BundleRequest OpenCached(const AssetBundleData& entry);
    std::string LogPrefix() const { return LOG_PREFIX + " " + ProviderTypeName(); }
    static void Save(SavedAssetPaths& record);
};

}  // namespace Root
