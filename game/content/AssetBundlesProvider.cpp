/*
 * Keeps the record of downloaded bundle folders and turns its entries into open requests. The
 * constructor loads the record from the preferences and drops entries whose folder is gone or
 * misplaced; AddDownloadedAssetPath applies the same path check to a new entry and saves. The two
 * request routines look bundles up in that record, await the derived provider's download when
 * something is missing, and open what they find through OpenCached. The download has to report its
 * folders through AddDownloadedAssetPath, since the non-scene routine reads the record afterwards.
 */
#include "game/content/AssetBundlesProvider.h"

#include <algorithm>
#include <filesystem>

#include "engine/data/save_json.h"
#include "engine/storage/files.h"
#include "engine/storage/paths.h"
#include "engine/storage/prefs.h"
#include "game/content/ROOT_AssetBundlesManager.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/core/util/CONSTANTS.h"
#include "game/core/util/FUNCTIONS.h"

namespace Root {
namespace {

template <class Match>
auto FindEntry(std::vector<AssetBundleData>& paths, Match match) {
    return std::find_if(paths.begin(), paths.end(), match);
}

// The lambda holds the name by reference, so it must be used while that string lives; the callers
// here use it within one search.
auto ByName(const std::string& name) {
    return [&name](const AssetBundleData& entry) { return entry.name == name; };
}

auto ByPath(const std::string& path) {
    return [&path](const AssetBundleData& entry) { return entry.path == path; };
}

// Null while there is no bundle manager or it has no settings, so callers must check.
const AssetBundlesSettings* Settings() {
    const ROOT_AssetBundlesManager* manager = Managers::AssetBundlesManager();
    return manager ? manager->Settings() : nullptr;
}

// The stored entry's place re-derived from its name; none (with the reason logged) when the name or the
// stored path cannot be trusted.
std::optional<std::string> TrustedPath(const AssetBundleData& entry) {
    std::optional<std::string> expected = AssetBundlesProvider::DownloadedBundlePath(entry.name);
    if (!expected) return std::nullopt;
    // Both sides are normalised as text, without touching the disk, so "a/./b" matches "a/b" while
    // another folder does not.
    if (std::filesystem::path(entry.path).lexically_normal() != std::filesystem::path(*expected).lexically_normal()) {
        // The static prefix is used because this also runs inside the base constructor, when the
        // virtual ProviderTypeName cannot be called yet.
        ROOT_DebugManager::NoConfigLogError("Dropping the saved path " + entry.path + " of " + entry.name +
                                                ": downloaded bundles lie only at " + *expected,
                                            AssetBundlesProvider::LOG_PREFIX);
        return std::nullopt;
    }
    // The derived spelling is returned rather than the stored one, so that ContainsPath can later
    // compare exact strings.
    return expected;
}

}  // namespace

// These keys are the saved format: renaming one would cut off the values in records already
// stored.
void SavedAssetPaths::AssetBundleData::fields(engine::Fields& f) { f("name", name)("path", path); }

void SavedAssetPaths::fields(engine::Fields& f) { f("paths", paths); }

void SavedAssetPaths::RemovePath(const std::string& path) {
    if (auto found = FindEntry(paths, ByPath(path)); found != paths.end()) paths.erase(found);
}

void SavedAssetPaths::RemoveAssetBundle(const std::string& assetBundleName) {
    if (auto found = FindEntry(paths, ByName(assetBundleName)); found != paths.end()) paths.erase(found);
}

// The pointer leads into paths, so adding or removing an entry can invalidate it.
const AssetBundleData* SavedAssetPaths::GetAssetBundleData(const std::string& assetBundleName) const {
    auto found = std::find_if(paths.begin(), paths.end(), ByName(assetBundleName));
    return found == paths.end() ? nullptr : &*found;
}

std::optional<std::string> SavedAssetPaths::GetPathForAssetBundle(const std::string& assetBundleName) const {
    return GetPathForAssetBundleFromList(paths, assetBundleName);
}

std::optional<std::string> SavedAssetPaths::GetPathForAssetBundleFromList(const std::vector<AssetBundleData>& paths,
                                                                         const std::string& assetBundleName) {
    auto found = std::find_if(paths.begin(), paths.end(), ByName(assetBundleName));
    if (found == paths.end()) return std::nullopt;
    return found->path;
}

bool SavedAssetPaths::ContainsPath(const std::string& path) const {
    return std::any_of(paths.begin(), paths.end(), ByPath(path));
}

bool SavedAssetPaths::ContainsAssetBundle(const std::string& assetBundleName) const {
    return GetAssetBundleData(assetBundleName) != nullptr;
}

AssetBundlesProvider::AssetBundlesProvider() : downloadedAssetPaths(LoadAndRemoveObsoleteAssetPaths()) {}

std::optional<std::string> AssetBundlesProvider::DownloadedBundlePath(const std::string& assetBundleName) {
    // Checked before joining, since a name like "../x" would point outside the bundle folder.
    if (!FUNCTIONS::IsSafePathPart(assetBundleName, "downloaded asset bundle")) return std::nullopt;
    return (engine::Paths::data() / CONSTANTS::ASSET_BUNDLES_DIR() / assetBundleName).string();
}

SavedAssetPaths AssetBundlesProvider::LoadAndRemoveObsoleteAssetPaths() {
    const std::string stored = engine::Prefs::instance().getString(DownloadedAssetBundlesPathsKey);
    SavedAssetPaths record;
    if (stored.empty()) return record;
    std::string error;
    if (!engine::fromSaveJson(stored, record, &error)) {
        ROOT_DebugManager::NoConfigLogError("Saved bundle paths unreadable: " + error, LOG_PREFIX);
        // A fresh record is returned, as the failed read may have filled part of the other one;
        // the stored text stays until the next Save.
        return SavedAssetPaths{};
    }
    bool removed = false;
    // Runs backwards so that an erase moves only entries already visited: with three entries i is
    // 2, 1, 0. The test comes before the decrement, so an empty list skips the loop.
    for (size_t i = record.paths.size(); i-- > 0;) {
        AssetBundleData& entry = record.paths[i];
        std::optional<std::string> path = TrustedPath(entry);
        if (path && engine::folderExists(*path)) {
            // Adopts the derived spelling in memory; this alone does not set removed and so causes
            // no write.
            entry.path = *path;
            continue;
        }
        record.paths.erase(record.paths.begin() + static_cast<std::ptrdiff_t>(i));
        removed = true;
    }
    if (removed) Save(record);
    return record;
}

void AssetBundlesProvider::Save(SavedAssetPaths& record) {
    engine::Prefs& store = engine::Prefs::instance();
    store.setString(DownloadedAssetBundlesPathsKey, engine::toSaveJson(record));
    store.save();
}

AssetBundlesProvider::BundleRequest AssetBundlesProvider::CreateAssetBundleRequest(const AssetBundleData& assetBundleData) {
    AssetBundlesLog("Trying to load " + assetBundleData.name + " from " + assetBundleData.path);
    return engine::AssetBundleRequest::openAsync(assetBundleData.path);
}

void AssetBundlesProvider::AddDownloadedAssetPath(const AssetBundleData& assetBundleData) {
    AssetBundlesLog("AddDownloadedAssetPath - path:" + assetBundleData.path + " asset:" + assetBundleData.name);
    const std::optional<std::string> path = TrustedPath(assetBundleData);
    // Refused entries and folders already recorded end here, so repeated reports of one folder
    // cost no save.
    if (!path || downloadedAssetPaths.ContainsPath(*path)) return;
    AssetBundlesLog("Adding path for AssetBundle: " + assetBundleData.name);
    // Removal comes first: lookups return the first match, so an older entry left in front would
    // hide the new one, and removing after adding could erase the new one itself.
    downloadedAssetPaths.RemoveAssetBundle(assetBundleData.name);
    downloadedAssetPaths.AddPath(*path, assetBundleData.name);
    Save(downloadedAssetPaths);
}

bool AssetBundlesProvider::HasDownloadedAssetBundle(const std::string& assetBundleName) const {
    return downloadedAssetPaths.ContainsAssetBundle(assetBundleName);
}

// True when no bundle listed for the id, its own or its scenes', is missing; an id that matches
// nothing therefore counts as downloaded.
bool AssetBundlesProvider::HasDownloadedAssetsForNonScene(const std::string& nonSceneId) const {
    const AssetBundlesSettings* settings = Settings();
    if (!settings) {
        AssetBundlesLog("HasDownloadedAssetsForNonScene - AssetBundleSetting not provided.");
        return false;
    }
    for (const auto& nonScene : settings->NonSceneBundlesSettings()) {
        if (nonScene && nonScene->id == nonSceneId && !HasDownloadedAssetBundle(nonScene->assetBundleName)) return false;
    }
    for (const auto* scene : settings->GetSceneBundlesForNonScene(nonSceneId)) {
        if (!HasDownloadedAssetBundle(scene->assetBundleName)) return false;
    }
    return true;
}

// The id is taken by value because the coroutine may resume after its caller's argument is gone.
engine::Routine AssetBundlesProvider::GetBundleRequestForNonScene(std::string nonSceneId,
                                                                  engine::Ref<BundleRequest> bundleRequestRef) {
    const AssetBundlesSettings* settings = Settings();
    if (!settings) {
        AssetBundlesLog("GetBundleRequestForNonScene - AssetBundleSetting not provided.");
        co_return;
    }
    AssetBundlesLog("GetBundleRequestForNonScene - nonSceneId - " + nonSceneId);
    if (!HasDownloadedAssetsForNonScene(nonSceneId)) {
        AssetBundlesLog("AssetBundle for " + nonSceneId +
                        " was not found, trying to download now, during GetBundleRequestForNonScene. This shouldn't "
                        "happen, it should have been downloaded earlier.");
        // No result references are passed: the entry is read back from the record below.
        co_await DownloadAssetBundlesForNonScene(nonSceneId, std::nullopt, std::nullopt,
                                                 DownloadVisualization::DownloadPopup);
    }
    const auto* nonScene = settings->GetNonSceneBundle(nonSceneId);
    const std::string name = nonScene ? nonScene->assetBundleName : std::string();
    AssetBundlesLog("assetBundleName - " + name);
    // Looked up only after the download, whose AddDownloadedAssetPath calls can move the entries
    // and invalidate an earlier pointer.
    const AssetBundleData* entry = downloadedAssetPaths.GetAssetBundleData(name);
    // A download that left no entry gives no request: the caller's fallback takes over.
    if (!entry) {
        AssetBundlesLogError("No downloaded path for " + name);
        bundleRequestRef.set(nullptr);
        co_return;
    }
    AssetBundlesLog("episodeAssetBundlePath - " + entry->path);
    bundleRequestRef.set(OpenCached(*entry));
}

// Opens the scenes in the order given and skips those that stay missing, so the result can be
// shorter than sceneNames: three names with one not found give two requests, and positions no
// longer match. The reference is set once, after the last scene.
engine::Routine AssetBundlesProvider::GetBundleRequestForScenes(std::vector<std::string> sceneNames, std::string nonSceneId,
                                                                engine::Ref<std::vector<BundleRequest>> bundleRequestRef) {
    std::vector<BundleRequest> requests;
    for (const std::string& scene : sceneNames) {
        const std::string fileName = CONSTANTS::ASSET_BUNDLE_SCENE_PREFIX + scene;
        // Held as a copy, because the download's list it may come from ends with the block below.
        std::optional<AssetBundleData> entry;
        if (const AssetBundleData* saved = downloadedAssetPaths.GetAssetBundleData(fileName)) entry = *saved;
        if (!entry) {
            AssetBundlesLog("AssetBundle for scene " + scene +
                            " was not found, trying to download now, during GetBundleRequestForScenes.This shouldn't "
                            "happen, it should have been downloaded earlier. Was searching for downloaded file: " +
                            fileName);
            engine::Ref<std::vector<AssetBundleData>> downloaded;
            // Starts as an empty list, so a download that fills in nothing is simply a miss in the
            // search below.
            downloaded.set({});
            co_await DownloadAssetBundlesForNonScene(nonSceneId, std::nullopt, downloaded,
                                                     DownloadVisualization::DownloadPopup);
            // This searches what the download handed back, not the record, so the provider must
            // fill the scenes reference.
            const std::vector<AssetBundleData>& list = downloaded.value();
            auto found = std::find_if(list.begin(), list.end(), ByName(fileName));
            if (found != list.end()) entry = *found;
        }
        if (!entry) {
            AssetBundlesLogError("No downloaded path for " + fileName);
            continue;
        }
        requests.push_back(OpenCached(*entry));
    }
    bundleRequestRef.set(std::move(requests));
}

AssetBundlesProvider::BundleRequest AssetBundlesProvider::OpenCached(const AssetBundleData& entry) {
    ROOT_AssetBundlesManager* manager = Managers::AssetBundlesManager();
    return manager ? manager->LoadAssetBundle(entry) : LoadAssetBundle(entry);
}

// The value must be the one the download was started with: DownloadPopup closes just the popup,
// LoadingDim hides just the dim, and None touches neither.
void AssetBundlesProvider::HideDownloadVisualization(DownloadVisualization downloadVisualization) {
    IDownloadVisualization* screen = IDownloadVisualization::Current();
    if (!screen) return;
    if (downloadVisualization == DownloadVisualization::LoadingDim) screen->HideLoadingDim();
    if (downloadVisualization == DownloadVisualization::DownloadPopup) screen->CloseDownloadPopup();
}

// LogPrefix asks the virtual ProviderTypeName, so the three log methods must not be called while
// the base constructor runs.
void AssetBundlesProvider::AssetBundlesLog(const std::string& mess) const {
    ROOT_DebugManager::NoConfigLog(mess, LogPrefix());
}

void AssetBundlesProvider::AssetBundlesLogWarning(const std::string& mess) const {
    ROOT_DebugManager::NoConfigLogWarning(mess, LogPrefix());
}

void AssetBundlesProvider::AssetBundlesLogError(const std::string& mess) const {
    ROOT_DebugManager::NoConfigLogError(mess, LogPrefix());
}

}  // namespace Root
