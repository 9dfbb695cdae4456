#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/async.h"
#include "engine/core/object.h"

namespace engine {

class Font;
class GameObject;
class Sprite;

// The kinds of asset kept as files: an object template (".json", the scene-file format, its first object),
// a sprite (".png") and a font (".font").
enum class AssetType { Template, Sprite, Font };

// The file extension of a kind, with its dot.
std::string_view assetExtension(AssetType type);

// The asset type of a C++ class, for the typed helpers.
template <class T>
constexpr AssetType assetTypeOf();
template <>
constexpr AssetType assetTypeOf<GameObject>() { return AssetType::Template; }
template <>
constexpr AssetType assetTypeOf<Sprite>() { return AssetType::Sprite; }
template <>
constexpr AssetType assetTypeOf<Font>() { return AssetType::Font; }

// Reads one asset file. A template is named after the file (without extension). None, logged, when the file
// is unreadable or not of the kind.
std::shared_ptr<Object> readAssetFile(const std::filesystem::path& file, AssetType type);

// A built-in resource asked for asynchronously: done a frame after it was asked for. Reading the asset
// while it is pending loads it on the spot.
class ResourceRequest : public AsyncOperation {
public:
    ResourceRequest(std::string path, AssetType type, long requestFrame);

    bool isDone() override;
    // None when the resource is missing or of another kind.
    const std::shared_ptr<Object>& asset();
    template <class T>
    std::shared_ptr<T> assetAs() {
        return std::dynamic_pointer_cast<T>(asset());
    }
    const std::string& path() const { return m_path; }
    AssetType type() const { return m_type; }

private:
    std::string m_path;
    AssetType m_type;
    long m_requestFrame;
    bool m_loaded = false;
    std::shared_ptr<Object> m_asset;
};

// The built-in resources: files under Paths::resources(), named by their path without extension
// ("Actors/customer"); every asset is named after its file. Loaded assets are cached until unloadUnused()
// finds nobody else holds them.
class Resources {
public:
    // None when missing (quietly) or when the path reaches outside the folder (logged).
    static std::shared_ptr<Object> load(std::string_view path, AssetType type);
    template <class T>
    static std::shared_ptr<T> load(std::string_view path) {
        return std::dynamic_pointer_cast<T>(load(path, assetTypeOf<T>()));
    }
    static bool exists(std::string_view path, AssetType type);
    static std::shared_ptr<ResourceRequest> loadAsync(std::string_view path, AssetType type);
    // Every asset of the kind directly in the folder, in byte-wise file order; a missing folder gives none.
    static std::vector<std::shared_ptr<Object>> loadAll(std::string_view folder, AssetType type);
    template <class T>
    static std::vector<std::shared_ptr<T>> loadAll(std::string_view folder) {
        std::vector<std::shared_ptr<T>> typed;
        for (const auto& asset : loadAll(folder, assetTypeOf<T>())) {
            if (auto cast = std::dynamic_pointer_cast<T>(asset)) typed.push_back(std::move(cast));
        }
        return typed;
    }
    // Forgets cached assets that nobody else holds.
    static void unloadUnused();
    // Forgets every cached asset (tests).
    static void clear();
};

}  // namespace engine
