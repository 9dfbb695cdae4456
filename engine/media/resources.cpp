/*
 * Turns a path and an asset kind into a shared object, reading the file on the first request and
 * answering later ones from one process-wide map. Resources::load() is the centre: loadAll() calls
 * it for each matching file, and a ResourceRequest calls it when its asset is first asked for, so
 * they hand out the same cached instances. Paths from callers are resolved against the resources
 * folder before the disk is touched. readAssetFile() takes a file as given and does not use the
 * map.
 */
#include "engine/media/resources.h"

#include <map>

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_file.h"
#include "engine/core/time.h"
#include "engine/media/font.h"
#include "engine/media/sprite.h"
#include "engine/storage/files.h"
#include "engine/storage/paths.h"

namespace engine {
namespace {

// Keys are the path plus the extension, so a sprite and a template of one path ("a.png", "a.json")
// are separate entries.
std::map<std::string, std::shared_ptr<Object>, std::less<>>& cachedAssets() {
    static std::map<std::string, std::shared_ptr<Object>, std::less<>> assets;
    return assets;
}

std::shared_ptr<Object> readTemplate(const std::filesystem::path& file) {
    std::string error;
    const std::optional<std::string> text = readText(file, &error);
    if (!text) {
        log::error("Resources: cannot read " + file.string() + ": " + error);
        return nullptr;
    }
    std::unique_ptr<GameObject> prefab = SceneFile::buildPrefab(*text, file.string());
    if (!prefab) return nullptr;
    prefab->setName(file.stem().string());
    return std::shared_ptr<Object>(std::move(prefab));
}

std::shared_ptr<Object> readSprite(const std::filesystem::path& file) {
    std::shared_ptr<Texture2D> texture = readTextureFile(file);
    if (!texture) return nullptr;
    // pngSize() lets through only sizes of at least 1x1, so the whole-texture sprite is not
    // refused and needs no null test.
    std::shared_ptr<Sprite> sprite = Sprite::fromTexture(texture);
    texture->setName(file.stem().string());
    sprite->setName(file.stem().string());
    return sprite;
}

// The extension is joined on as text before resolving, so the check covers the full name to be
// opened and a dot in the path survives: "v1.2" becomes "v1.2.png".
std::optional<std::filesystem::path> resourceFile(std::string_view path, AssetType type) {
    std::string error;
    auto file = resolveInside(Paths::resources(), std::string(path) + std::string(assetExtension(type)), &error);
    if (!file) log::error("Resources: \"" + std::string(path) + "\" is refused: " + error);
    return file;
}

}  // namespace

std::string_view assetExtension(AssetType type) {
    switch (type) {
    case AssetType::Template: return ".json";
    case AssetType::Sprite: return ".png";
    case AssetType::Font: return ".font";
    }
    return "";
}

std::shared_ptr<Object> readAssetFile(const std::filesystem::path& file, AssetType type) {
    switch (type) {
    case AssetType::Template: return readTemplate(file);
    case AssetType::Sprite: return readSprite(file);
    case AssetType::Font: return std::make_shared<Font>(file.stem().string());
    }
    return nullptr;
}

ResourceRequest::ResourceRequest(std::string path, AssetType type, long requestFrame)
    : m_path(std::move(path)), m_type(type), m_requestFrame(requestFrame) {}

// Asked for in frame 10, it is done from frame 11 on. This starts no loading; the first asset()
// call does that, on the caller's time.
bool ResourceRequest::isDone() { return m_loaded || Time::frameCount() > m_requestFrame; }

const std::shared_ptr<Object>& ResourceRequest::asset() {
    if (!m_loaded) {
        // Set whatever load() returns, so a failed load is not tried again by this request.
        m_loaded = true;
        m_asset = Resources::load(m_path, m_type);
    }
    return m_asset;
}

std::shared_ptr<Object> Resources::load(std::string_view path, AssetType type) {
    auto& cache = cachedAssets();
    const std::string key = std::string(path) + std::string(assetExtension(type));
    if (const auto it = cache.find(key); it != cache.end()) return it->second;
    const std::optional<std::filesystem::path> file = resourceFile(path, type);
    if (!file || !fileExists(*file)) return nullptr;
    std::shared_ptr<Object> asset = readAssetFile(*file, type);
    // Failures are not cached: a file that appears later is found by the next call.
    if (asset) cache[key] = asset;
    return asset;
}

bool Resources::exists(std::string_view path, AssetType type) {
    // Asks the disk, not the cache, so it can be false for an asset load() still returns from
    // memory.
    const std::optional<std::filesystem::path> file = resourceFile(path, type);
    return file && fileExists(*file);
}

std::shared_ptr<ResourceRequest> Resources::loadAsync(std::string_view path, AssetType type) {
    return std::make_shared<ResourceRequest>(std::string(path), type, Time::frameCount());
}

std::vector<std::shared_ptr<Object>> Resources::loadAll(std::string_view folder, AssetType type) {
    std::string error;
    const std::optional<std::filesystem::path> root =
        folder.empty() ? std::optional(Paths::resources()) : resolveInside(Paths::resources(), folder, &error);
    if (!root) {
        log::error("Resources: folder \"" + std::string(folder) + "\" is refused: " + error);
        return {};
    }
    const std::string_view extension = assetExtension(type);
    std::vector<std::shared_ptr<Object>> assets;
    for (const std::string& file : listFiles(*root)) {
        if (!file.ends_with(extension)) continue;
        // In folder "Actors", "customer.png" gives the stem "customer" and the path
        // "Actors/customer", the same cache key a direct load() uses.
        const std::string stem = file.substr(0, file.size() - extension.size());
        const std::string path = folder.empty() ? stem : std::string(folder) + "/" + stem;
        if (std::shared_ptr<Object> asset = load(path, type)) assets.push_back(std::move(asset));
    }
    return assets;
}

void Resources::unloadUnused() {
    // A count of 1 is the map's own reference.
    std::erase_if(cachedAssets(), [](const auto& entry) { return entry.second.use_count() == 1; });
}

void Resources::clear() { cachedAssets().clear(); }

}  // namespace engine
