#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/async.h"
#include "engine/core/object.h"
#include "engine/media/resources.h"

namespace engine {

// A bundle of assets kept together: a folder named after the bundle, holding asset files by name (as the
// built-in resources do, see AssetType) and, under "scenes/", scene files. While the bundle is loaded its
// scenes load by their paths (the file names without ".json"), ahead of shipped scenes of the same name.
class AssetBundle : public Object {
public:
    // Opens the folder at once; none, logged, when it is missing.
    static std::shared_ptr<AssetBundle> open(const std::filesystem::path& folder);
    ~AssetBundle() override;

    const std::vector<std::string>& scenePaths() const { return m_scenePaths; }
    bool isLoaded() const { return m_loaded; }

    // None when the bundle has no such asset or is unloaded.
    std::shared_ptr<Object> loadAsset(std::string_view name, AssetType type);
    template <class T>
    std::shared_ptr<T> loadAsset(std::string_view name) {
        return std::dynamic_pointer_cast<T>(loadAsset(name, assetTypeOf<T>()));
    }
    // Every asset of the kind, in byte-wise file order.
    std::vector<std::shared_ptr<Object>> loadAllAssets(AssetType type);
    template <class T>
    std::vector<std::shared_ptr<T>> loadAllAssets() {
        std::vector<std::shared_ptr<T>> typed;
        for (const auto& asset : loadAllAssets(assetTypeOf<T>())) {
            if (auto cast = std::dynamic_pointer_cast<T>(asset)) typed.push_back(std::move(cast));
        }
        return typed;
    }
    // Closes the bundle: its scenes no longer load; with unloadAllLoadedObjects the assets read from it
    // are dropped too (copies made of them stay).
    void unload(bool unloadAllLoadedObjects);

    explicit AssetBundle(std::filesystem::path folder);

private:
    std::filesystem::path m_folder;
    std::vector<std::string> m_scenePaths;
    std::map<std::string, std::shared_ptr<Object>, std::less<>> m_loadedAssets;
    bool m_loaded = true;
};

// A bundle opened asynchronously: done a frame after it was asked for; reading the bundle while it is
// pending opens it on the spot. The bundle is none when the folder could not be opened.
class AssetBundleRequest : public AsyncOperation {
public:
    AssetBundleRequest(std::filesystem::path folder, long requestFrame);

    static std::shared_ptr<AssetBundleRequest> openAsync(std::filesystem::path folder);

    bool isDone() override;
    const std::shared_ptr<AssetBundle>& bundle();
    const std::filesystem::path& path() const { return m_folder; }

private:
    std::filesystem::path m_folder;
    long m_requestFrame;
    bool m_opened = false;
    std::shared_ptr<AssetBundle> m_bundle;
};

}  // namespace engine
