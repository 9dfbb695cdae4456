/*
 * Lists the bundle records' fields and answers lookups over them. The two lists are linked by text
 * only: a scene bundle names the content ids it needs, and each query scans the lists anew, so
 * edits to the records count at once. The returned pointers belong to the settings and last only
 * as long as their entries.
 */
#include "game/core/config/AssetBundlesSettings.h"

#include <algorithm>

#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, AssetBundlesSettings, engine::Reflected)

namespace {

// The first live entry whose key (read by `key`) equals the text; none otherwise.
template <class Setting, class Key>
Setting* findFirst(const std::vector<std::shared_ptr<Setting>>& settings, const std::string& text, Key key) {
    // The entry is tested before its key is read, since a none entry has no key to compare.
    const auto found = std::find_if(settings.begin(), settings.end(),
                                    [&](const auto& setting) { return setting && key(*setting) == text; });
    return found == settings.end() ? nullptr : found->get();
}

bool contains(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

}  // namespace

void AssetBundlesSettings::AssetBundleSetting::fields(engine::Fields& f) {
    f("providerTag", providerTag)("assetBundleName", assetBundleName)("deliveryMode", deliveryMode)("sizeInMb",
                                                                                                  sizeInMb);
}

void AssetBundlesSettings::NonSceneBundleSetting::fields(engine::Fields& f) {
    // The shared fields are listed first, so both kinds of bundle begin alike.
    AssetBundleSetting::fields(f);
    f("id", id)("assetNames", assetNames);
}

void AssetBundlesSettings::SceneBundleSetting::fields(engine::Fields& f) {
    AssetBundleSetting::fields(f);
    f("sceneNameWithExtension", sceneNameWithExtension)("nonSceneBundlesIds", nonSceneBundlesIds);
}

void AssetBundlesSettings::fields(engine::Fields& f) {
    f("nonSceneBundlesSettings", nonSceneBundlesSettings)("sceneBundlesSettings", sceneBundlesSettings);
}

AssetBundlesSettings::NonSceneBundleSetting* AssetBundlesSettings::GetNonSceneBundle(
    const std::string& nonSceneId) const {
    return findFirst(nonSceneBundlesSettings, nonSceneId, [](const NonSceneBundleSetting& s) { return s.id; });
}

AssetBundlesSettings::SceneBundleSetting* AssetBundlesSettings::GetSceneBundle(
    const std::string& sceneNameWithExtension) const {
    return findFirst(sceneBundlesSettings, sceneNameWithExtension,
                     [](const SceneBundleSetting& s) { return s.sceneNameWithExtension; });
}

std::vector<AssetBundlesSettings::SceneBundleSetting*> AssetBundlesSettings::GetSceneBundlesForNonScene(
    const std::string& nonSceneId) const {
    std::vector<SceneBundleSetting*> scenes;
    for (const auto& scene : sceneBundlesSettings) {
        // The test is made once per scene, so a scene that lists the id twice still appears once.
        if (scene && contains(scene->nonSceneBundlesIds, nonSceneId)) scenes.push_back(scene.get());
    }
    return scenes;
}

bool AssetBundlesSettings::HasAnyBundleForNonScene(const std::string& nonSceneId) const {
    // Looks at non-scene bundles only: an id that only scenes mention gives false.
    return GetNonSceneBundle(nonSceneId) != nullptr;
}

float AssetBundlesSettings::GetDownloadSizeInMb(const std::string& nonSceneId) const {
    const NonSceneBundleSetting* bundle = GetNonSceneBundle(nonSceneId);
    // With two bundles of the same id only the first one's size counts.
    float size = bundle ? bundle->sizeInMb : 0;
    // A 10 MB bundle needed by scenes of 4 and 2.5 MB gives 16.5. Without a bundle of that id the
    // same scenes still add up to 6.5.
    for (const SceneBundleSetting* scene : GetSceneBundlesForNonScene(nonSceneId)) size += scene->sizeInMb;
    return size;
}

}  // namespace Root
