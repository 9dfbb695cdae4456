#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "game/core/skins/AnimationSkinType.h"
#include "game/core/skins/ButtonSkin.h"
#include "game/core/skins/CheckboxSkin.h"
#include "game/core/skins/ImageSkin.h"
#include "game/core/skins/PanelSkin.h"
#include "game/core/skins/ScrollbarSkin.h"
#include "game/core/skins/SliderSkin.h"
#include "game/core/skins/TextSkin.h"
#include "game/core/util/Sprite.h"
#include "game/data/economy/IResourceUIDataSource.h"
#include "game/data/economy/ROOT_ResourceUIData.h"
#include "game/data/economy/ROOT_ResourceUIDataCollection.h"
#include "game/ui/menus/ROOT_LoadingScreenData.h"
#include "game/ui/widgets/LevelRewardUIData.h"
#include "game/ui/widgets/ROOT_Clock.h"

namespace Root {

class ROOT_SkinableManager;
class SkinTemplate;

// The game's interface look: the skin records of every skinnable control kind by skin type, the look
// of each resource and level reward kind, and interface defaults (marker and button scales, clock
// kind, menu character animations, loading screen template). The "config" scene holds the game skin.
class ROOT_UIConfig : public engine::Component, public IResourceUIDataSource {
public:
    ROOT_Clock::ClockType clockType = ROOT_Clock::ClockType::Clock;  // the clock the score HUD keeps
    float levelButtonsDefaultScale = 0.8f;
    float defaultLocationMarkerScale = 1;
    float selectedLocationMarkerScale = 1;
    float currentLocationMarkerScale = 1;
    float lockedLocationMarkerScale = 1;
    float unlockedLocationMarkerScale = 1;
    std::optional<Sprite> boosterDefaultLockSprite;
    std::optional<Sprite> boosterShopGameplayIcon;
    std::vector<engine::Ptr<SkinTemplate>> skinTemplates;  // found by Init
    std::vector<Sprite> payoutSpritesFlying;
    std::vector<std::shared_ptr<LevelRewardUIData>> levelRewardUIs;  // entries may be none in the data
    std::shared_ptr<ROOT_ResourceUIDataCollection> resourcesUIDataCollection;
    std::shared_ptr<ROOT_LoadingScreenData> loadingData;
    std::string animationIdle = "idle";
    std::string animationAmbient = "ambient";
    std::string animationWalk = "walk";
    std::map<std::string, std::shared_ptr<ROOT_ResourceUIData>> resourcesUIData;  // by resource code name

    void fields(engine::Fields& f) override;

    float LevelButtonsDefaultScale() const { return levelButtonsDefaultScale; }
    float DefaultLocationMarkerScale() const { return defaultLocationMarkerScale; }
    float SelectedLocationMarkerScale() const { return selectedLocationMarkerScale; }
    float CurrentLocationMarkerScale() const { return currentLocationMarkerScale; }
    float LockedLocationMarkerScale() const { return lockedLocationMarkerScale; }
    float UnlockedLocationMarkerScale() const { return unlockedLocationMarkerScale; }
    const std::vector<Sprite>& PayoutSpritesFlying() const { return payoutSpritesFlying; }
    const std::string& AnimationIdle() const { return animationIdle; }
    const std::string& AnimationAmbient() const { return animationAmbient; }
    const std::string& AnimationLoadingMenu() const { return animationWalk; }
    // The loading screen's object template; none without loading data.
    engine::GameObject* LoadingScreenTemplate() const;
    // The collection's list itself (bad entries removed by Init); empty without a collection.
    const std::vector<std::shared_ptr<ROOT_ResourceUIData>>& AllResourceUIData() const;
    const std::optional<Sprite>& GetBoosterDefaultLockSprite() const { return boosterDefaultLockSprite; }
    const std::optional<Sprite>& GetBoosterShopGameplayIcon() const { return boosterShopGameplayIcon; }

    // Exact, case-sensitive lookups; false (data untouched) when the id has no look.
    bool TryGetLevelRewardUIData(const std::string& rewardId, std::shared_ptr<LevelRewardUIData>& rewardUIData) const;
    bool TryGetResourceUIData(const std::string& resourceName, std::shared_ptr<ROOT_ResourceUIData>& data) const override;
    // Add the look under its id unless it is none, its id is empty or the id is taken (the first stays).
    void AddLevelRewardUIData(const std::shared_ptr<LevelRewardUIData>& rewardUIData);
    void AddResourceUIData(const std::shared_ptr<ROOT_ResourceUIData>& resourceUIData);

    // The record of the type; with forceCreate a missing one is created with the kind's defaults and
    // kept. None when missing and not forced. Skin templates force; controls read.
    std::shared_ptr<ButtonSkin> GetButtonSkin(ButtonSkinType type, bool forceCreate);
    std::shared_ptr<TextSkin> GetTextSkin(TextSkinType type, bool forceCreate);
    std::shared_ptr<ImageSkin> GetImageSkin(ImageSkinType type, bool forceCreate);
    std::shared_ptr<PanelSkin> GetPanelSkin(PanelSkinType type, bool forceCreate);
    std::shared_ptr<SliderSkin> GetSliderSkin(SliderSkinType type, bool forceCreate);
    std::shared_ptr<ScrollbarSkin> GetScrollbarSkin(ScrollbarSkinType type, bool forceCreate);
    std::shared_ptr<CheckboxSkin> GetCheckboxSkin(CheckboxSkinType type, bool forceCreate);
    std::shared_ptr<std::vector<Sprite>> GetAnimationSkin(AnimationSkinType type, bool forceCreate);

    template <class K, class V>
    static std::shared_ptr<V> GetSkin(std::map<K, std::shared_ptr<V>>& map, K key, bool forceCreate) {
        if (auto found = map.find(key); found != map.end()) return found->second;
        if (!forceCreate) return nullptr;
        return map.emplace(key, std::make_shared<V>()).first->second;
    }

    // Installs this as the skin manager's game skin, prepares the reward and resource looks, empties the
    // skin records and lets the skin templates of the loaded scenes fill them in the order found;
    // refreshes them on every language's sprites.
    virtual void Init();
    // The two look preparations again.
    void PrepareUIData();
    // Drops (and reports) reward looks that are none or have a blank id, then adds the rest in order.
    void PrepareLevelRewardUIData();
    // Reports a missing or empty collection; drops (and reports) bad entries, then adds the rest.
    void PrepareResourceUIData();
    // Copies every stored template's look again.
    void RefreshTemplates();

    // A skin setting of one or several skin types, declared for the editor; nothing reads it.
    template <class T, class U>
    struct SkinConfig {
        T type{};
        std::vector<T> types;
        U data{};
    };

protected:
    // Becomes the skin manager's game skin here; a location's skin takes the location slot.
    virtual void InstallSkin();
    // The skin manager beside the UI manager, which holds the skins; none (logged) without either.
    ROOT_SkinableManager* SkinManagerForSkin() const;

private:
    void ResetSkins();
    void InitTemplates();

    std::map<std::string, std::shared_ptr<LevelRewardUIData>> _rewardNameToUIData;
    // Empty before Init rather than missing, so early readers find nothing instead of failing.
    std::map<ButtonSkinType, std::shared_ptr<ButtonSkin>> _buttonSkin;
    std::map<TextSkinType, std::shared_ptr<TextSkin>> _textSkin;
    std::map<ImageSkinType, std::shared_ptr<ImageSkin>> _imageSkin;
    std::map<PanelSkinType, std::shared_ptr<PanelSkin>> _panelSkin;
    std::map<SliderSkinType, std::shared_ptr<SliderSkin>> _sliderSkin;
    std::map<ScrollbarSkinType, std::shared_ptr<ScrollbarSkin>> _scrollbarSkin;
    std::map<CheckboxSkinType, std::shared_ptr<CheckboxSkin>> _checkboxSkin;
    std::map<AnimationSkinType, std::shared_ptr<std::vector<Sprite>>> _animationSkin;
    engine::Subscription _spritesLoaded;
};

}  // namespace Root
