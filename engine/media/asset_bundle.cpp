/*
 * Opens a folder as a bundle, offers its scenes to SceneManager and reads its assets on demand.
 * The constructor registers a builder for each scene file and records the bundle as owner of that
 * path; unload() takes back only the paths it still owns. Assets are read once and then shared
 * from a cache. AssetBundleRequest puts off opening until its bundle is first read.
 */
#include "engine/media/asset_bundle.h"

#include <map>

#include "engine/base/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_file.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/storage/files.h"
#include "engine/storage/paths.h"

namespace engine {
namespace {

constexpr std::string_view sceneFolder = "scenes";
constexpr std::string_view sceneExtension = ".json";

// Which open bundle registered each scene path, so that closing an older copy leaves a newer one's scene.
std::map<std::string, const AssetBundle*, std::less<>>& sceneOwners() {
    static std::map<std::string, const AssetBundle*, std::less<>> owners;
    return owners;
}

// Runs when the scene is built, not when the bundle opens. If the file can't be read by then, the
// error is logged and the scene is left as it was.
void buildSceneFrom(const std::filesystem::path& file, Scene& scene) {
    std::string error;
    const std::optional<std::string> text = readText(file, &error);
    if (!text) {
        log::error("AssetBundle: cannot read scene " + file.string() + ": " + error);
        return;
    }
    SceneFile::build(scene, *text, file.string());
}

}  // namespace

// The base is initialised before m_folder, so the name is taken from folder before it is moved
// from.
AssetBundle::AssetBundle(std::filesystem::path folder) : Object(folder.filename().string()), m_folder(std::move(folder)) {
    for (const std::string& file : listFiles(m_folder / sceneFolder)) {
        if (!file.ends_with(sceneExtension)) continue;
        std::string path = file.substr(0, file.size() - sceneExtension.size());
        const std::filesystem::path sceneFile = m_folder / sceneFolder / file;
        // The builder holds its own copy of the file path and no pointer to the bundle. For
        // "scenes/Intro.json" it is registered as "Intro".
        SceneManager::registerBuilder(path, [sceneFile](Scene& scene) { buildSceneFrom(sceneFile, scene); });
        sceneOwners()[path] = this;
        // Moved last, since the two statements above still read path.
        m_scenePaths.push_back(std::move(path));
    }
}

AssetBundle::~AssetBundle() { unload(false); }

std::shared_ptr<AssetBundle> AssetBundle::open(const std::filesystem::path& folder) {
    if (!folderExists(folder)) {
        log::error("AssetBundle: cannot open " + folder.string() + ": no such bundle");
        return nullptr;
    }
    return std::make_shared<AssetBundle>(folder);
}

std::shared_ptr<Object> AssetBundle::loadAsset(std::string_view name, AssetType type) {
    if (!m_loaded || !isPathPart(name)) return nullptr;
    const std::string file = std::string(name) + std::string(assetExtension(type));
    // The key includes the extension, and a repeated request returns the same object.
    if (const auto it = m_loadedAssets.find(file); it != m_loadedAssets.end()) return it->second;
    if (!fileExists(m_folder / file)) return nullptr;
    std::shared_ptr<Object> asset = readAssetFile(m_folder / file, type);
    // A failed read is not cached, so a later call tries the file again.
    if (asset) m_loadedAssets[file] = asset;
    return asset;
}

std::vector<std::shared_ptr<Object>> AssetBundle::loadAllAssets(AssetType type) {
    if (!m_loaded) return {};
    const std::string_view extension = assetExtension(type);
    std::vector<std::shared_ptr<Object>> assets;
    for (const std::string& file : listFiles(m_folder)) {
        if (!file.ends_with(extension)) continue;
        if (auto asset = loadAsset(file.substr(0, file.size() - extension.size()), type)) assets.push_back(std::move(asset));
    }
    return assets;
}

void AssetBundle::unload(bool unloadAllLoadedObjects) {
    // Done before the early return, so unload(true) after unload(false) still drops the assets.
    if (unloadAllLoadedObjects) m_loadedAssets.clear();
    if (!m_loaded) return;
    m_loaded = false;
    auto& owners = sceneOwners();
    for (const std::string& path : m_scenePaths) {
        const auto it = owners.find(path);
        // If a newer bundle has registered the same path, it is now the owner and its builder must
        // stay.
        if (it == owners.end() || it->second != this) continue;
        owners.erase(it);
        SceneManager::unregisterBuilder(path);
    }
}

AssetBundleRequest::AssetBundleRequest(std::filesystem::path folder, long requestFrame)
    : m_folder(std::move(folder)), m_requestFrame(requestFrame) {}

std::shared_ptr<AssetBundleRequest> AssetBundleRequest::openAsync(std::filesystem::path folder) {
    return std::make_shared<AssetBundleRequest>(std::move(folder), Time::frameCount());
}

// A request made on frame 10 is done from frame 11, or sooner if bundle() was called. Nothing is
// opened here.
bool AssetBundleRequest::isDone() { return m_opened || Time::frameCount() > m_requestFrame; }

const std::shared_ptr<AssetBundle>& AssetBundleRequest::bundle() {
    if (!m_opened) {
        // Set before opening, so a failed open is not repeated and later calls return the same
        // null.
        m_opened = true;
        m_bundle = AssetBundle::open(m_folder);
    }
    return m_bundle;
}

}  // namespace engine
