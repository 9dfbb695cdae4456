#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/data/enums.h"
#include "engine/data/fields.h"

namespace Root {

// Which asset bundle holds which content: the non-scene bundles by content id with the assets inside,
// and the scene bundles with the non-scene bundles each scene needs. A settings record of the built-in
// resources ("Settings/AssetBundlesSettings"). Lookups compare exactly, letter case included.
class AssetBundlesSettings : public engine::Reflected {
public:
    static constexpr const char* DefaultAssetsAbName = "ab_default_assets";
    static constexpr const char* DefaultThemeAbName = "ab_theme_assets";

    // How a bundle reaches the device.
    enum class DeliveryMode { DoNotPackage = 0, InstallTime = 1, FastFollow = 2, OnDemand = 3 };

    // What every bundle names: its provider, file name, delivery and download size.
    class AssetBundleSetting : public engine::Reflected {
    public:
        const std::string& ProviderTag() const { return providerTag; }
        void SetProviderTag(std::string value) { providerTag = std::move(value); }
        const std::string& AssetBundleName() const { return assetBundleName; }
        void SetAssetBundleName(std::string value) { assetBundleName = std::move(value); }
        AssetBundlesSettings::DeliveryMode DeliveryMode() const { return deliveryMode; }
        void SetDeliveryMode(AssetBundlesSettings::DeliveryMode value) { deliveryMode = value; }
        float SizeInMb() const { return sizeInMb; }
        void SetSizeInMb(float value) { sizeInMb = value; }

        void fields(engine::Fields& f) override;

        std::string providerTag;
        std::string assetBundleName;
        AssetBundlesSettings::DeliveryMode deliveryMode = AssetBundlesSettings::DeliveryMode::InstallTime;
        float sizeInMb = 0;  // download size, megabytes
    };

    // A bundle of assets that are not scenes, named by its content id.
    class NonSceneBundleSetting : public AssetBundleSetting {
    public:
        const std::string& ID() const { return id; }
        const std::vector<std::string>& AssetNames() const { return assetNames; }
        void SetAssetNames(std::vector<std::string> value) { assetNames = std::move(value); }

        void fields(engine::Fields& f) override;

        std::string id;
        std::vector<std::string> assetNames;
    };

    // A bundle of one scene, with the ids of the non-scene bundles the scene needs.
    class SceneBundleSetting : public AssetBundleSetting {
    public:
        const std::string& SceneNameWithExtension() const { return sceneNameWithExtension; }
        const std::vector<std::string>& NonSceneBundlesIds() const { return nonSceneBundlesIds; }

        void fields(engine::Fields& f) override;

        std::string sceneNameWithExtension;
        std::vector<std::string> nonSceneBundlesIds;
    };

    using NonSceneBundles = std::vector<std::shared_ptr<NonSceneBundleSetting>>;
    using SceneBundles = std::vector<std::shared_ptr<SceneBundleSetting>>;

    const NonSceneBundles& NonSceneBundlesSettings() const { return nonSceneBundlesSettings; }
    const SceneBundles& SceneBundlesSettings() const { return sceneBundlesSettings; }

    // The first non-scene bundle of that id; none when no bundle has it.
    NonSceneBundleSetting* GetNonSceneBundle(const std::string& nonSceneId) const;
    // The first scene bundle of that scene file name; none when no bundle has it.
    SceneBundleSetting* GetSceneBundle(const std::string& sceneNameWithExtension) const;
    // Every scene bundle whose scene needs that non-scene bundle, in order, each once.
    std::vector<SceneBundleSetting*> GetSceneBundlesForNonScene(const std::string& nonSceneId) const;
    bool HasAnyBundleForNonScene(const std::string& nonSceneId) const;
    // The non-scene bundle's size (0 when no bundle has the id) plus the sizes of the scene bundles
    // that need it.
    float GetDownloadSizeInMb(const std::string& nonSceneId) const;

    void fields(engine::Fields& f) override;

    NonSceneBundles nonSceneBundlesSettings;  // entries may be none in the data: lookups skip them
    SceneBundles sceneBundlesSettings;
};

ENGINE_ENUM(AssetBundlesSettings::DeliveryMode, {"DoNotPackage", AssetBundlesSettings::DeliveryMode::DoNotPackage},
            {"InstallTime", AssetBundlesSettings::DeliveryMode::InstallTime},
            {"FastFollow", AssetBundlesSettings::DeliveryMode::FastFollow},
            {"OnDemand", AssetBundlesSettings::DeliveryMode::OnDemand})

}  // namespace Root
