/*
 * Builds and serves the lookup tables behind the interface's look. Init installs the skin, indexes
 * the reward and resource looks by id, empties the skin records and then lets the scene's skin
 * templates fill them through the Get...Skin methods with forceCreate. Readers use the same
 * methods without forcing, so they get none for a type that no template has filled. When a
 * language's sprites have loaded, the stored templates are refreshed without a new search of the
 * scene.
 */
#include "game/ui/manager/ROOT_UIConfig.h"

#include <algorithm>

#include "engine/base/text.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/core/config/ROOT_ConfigManager.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/skins/ROOT_SkinableManager.h"
#include "game/ui/skins/SkinTemplate.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_UIConfig, engine::Component)

namespace {

// Trimming makes an id of spaces alone count as bad. The null test has to come first, since the id
// is read through the pointer.
template <class Look>
bool isBadLook(const std::shared_ptr<Look>& look) {
    return !look || engine::trim(look->id).empty();
}

// Removes the looks that are none or have a blank id; true when there were any.
template <class Look>
bool removeBadLooks(std::vector<std::shared_ptr<Look>>& looks) {
    return std::erase_if(looks, isBadLook<Look>) > 0;
}

// Tests for an empty id, not a blank one: an id of spaces is filtered by the preparation methods,
// but is accepted when added directly. With two looks of id "coin", try_emplace keeps the first
// and ignores the second.
template <class Look>
void addLook(std::map<std::string, std::shared_ptr<Look>>& map, const std::shared_ptr<Look>& look) {
    if (!look || look->id.empty()) return;
    map.try_emplace(look->id, look);
}

template <class Look>
bool tryGetLook(const std::map<std::string, std::shared_ptr<Look>>& map, const std::string& id,
                std::shared_ptr<Look>& look) {
    const auto found = map.find(id);
    if (found == map.end()) return false;
    look = found->second;
    return true;
}

}  // namespace

void ROOT_UIConfig::fields(engine::Fields& f) {
    f("clockType", clockType)("levelButtonsDefaultScale", levelButtonsDefaultScale)(
        "defaultLocationMarkerScale", defaultLocationMarkerScale)("selectedLocationMarkerScale",
                                                                  selectedLocationMarkerScale)(
        "currentLocationMarkerScale", currentLocationMarkerScale)("lockedLocationMarkerScale",
                                                                  lockedLocationMarkerScale)(
        "unlockedLocationMarkerScale", unlockedLocationMarkerScale)("boosterDefaultLockSprite",
                                                                    boosterDefaultLockSprite)(
        "boosterShopGameplayIcon", boosterShopGameplayIcon)("payoutSpritesFlying", payoutSpritesFlying)(
        "levelRewardUIs", levelRewardUIs)("resourcesUIDataCollection", resourcesUIDataCollection)(
        "loadingData", loadingData)("animationIdle", animationIdle)("animationAmbient", animationAmbient)(
        "animationWalk", animationWalk);
}

engine::GameObject* ROOT_UIConfig::LoadingScreenTemplate() const {
    return loadingData ? loadingData->loadingScreenTemplate.get() : nullptr;
}

const std::vector<std::shared_ptr<ROOT_ResourceUIData>>& ROOT_UIConfig::AllResourceUIData() const {
    // The method returns a reference, so the empty answer has to be an object that outlives the
    // call.
    static const std::vector<std::shared_ptr<ROOT_ResourceUIData>> none;
    return resourcesUIDataCollection ? resourcesUIDataCollection->resourcesUIData : none;
}

bool ROOT_UIConfig::TryGetLevelRewardUIData(const std::string& rewardId,
                                            std::shared_ptr<LevelRewardUIData>& rewardUIData) const {
    return tryGetLook(_rewardNameToUIData, rewardId, rewardUIData);
}

bool ROOT_UIConfig::TryGetResourceUIData(const std::string& resourceName,
                                         std::shared_ptr<ROOT_ResourceUIData>& data) const {
    return tryGetLook(resourcesUIData, resourceName, data);
}

void ROOT_UIConfig::AddLevelRewardUIData(const std::shared_ptr<LevelRewardUIData>& rewardUIData) {
    addLook(_rewardNameToUIData, rewardUIData);
}

void ROOT_UIConfig::AddResourceUIData(const std::shared_ptr<ROOT_ResourceUIData>& resourceUIData) {
    addLook(resourcesUIData, resourceUIData);
}

// The returned record is the one the map holds, not a copy: what a skin template writes into it is
// what later readers of that type see. The getters below work the same way on their own maps.
std::shared_ptr<ButtonSkin> ROOT_UIConfig::GetButtonSkin(ButtonSkinType type, bool forceCreate) {
    return GetSkin(_buttonSkin, type, forceCreate);
}
std::shared_ptr<TextSkin> ROOT_UIConfig::GetTextSkin(TextSkinType type, bool forceCreate) {
    return GetSkin(_textSkin, type, forceCreate);
}
std::shared_ptr<ImageSkin> ROOT_UIConfig::GetImageSkin(ImageSkinType type, bool forceCreate) {
    return GetSkin(_imageSkin, type, forceCreate);
}
std::shared_ptr<PanelSkin> ROOT_UIConfig::GetPanelSkin(PanelSkinType type, bool forceCreate) {
    return GetSkin(_panelSkin, type, forceCreate);
}
std::shared_ptr<SliderSkin> ROOT_UIConfig::GetSliderSkin(SliderSkinType type, bool forceCreate) {
    return GetSkin(_sliderSkin, type, forceCreate);
}
std::shared_ptr<ScrollbarSkin> ROOT_UIConfig::GetScrollbarSkin(ScrollbarSkinType type, bool forceCreate) {
    return GetSkin(_scrollbarSkin, type, forceCreate);
}
std::shared_ptr<CheckboxSkin> ROOT_UIConfig::GetCheckboxSkin(CheckboxSkinType type, bool forceCreate) {
    return GetSkin(_checkboxSkin, type, forceCreate);
}
std::shared_ptr<std::vector<Sprite>> ROOT_UIConfig::GetAnimationSkin(AnimationSkinType type, bool forceCreate) {
    // A forced animation record starts as an empty list of frames, so a caller can get a record
    // that has nothing to play.
    return GetSkin(_animationSkin, type, forceCreate);
}

void ROOT_UIConfig::Init() {
    // The order matters: the skin records are emptied before the templates run, because emptying
    // them afterwards would discard what the templates had just written. The looks are prepared
    // before the templates too, so they can already be looked up while a template initialises.
    InstallSkin();
    PrepareUIData();
    ResetSkins();
    InitTemplates();
    if (ROOT_EventManager* events = Managers::EventManager()) {
        // A second Init must not refresh twice per language: the new subscription replaces the old.
        _spritesLoaded = events->LanguageSpritesLoaded.subscribe(this, &ROOT_UIConfig::RefreshTemplates);
    }
}

void ROOT_UIConfig::InstallSkin() {
    if (ROOT_SkinableManager* skins = SkinManagerForSkin()) skins->gameSkin = this;
}

ROOT_SkinableManager* ROOT_UIConfig::SkinManagerForSkin() const {
    const ROOT_UIManager* ui = Managers::UIManager();
    if (!ui) {
        ROOT_DebugManager::Warn(gameObject().name() +
                                ": no UI manager to hold the skin; controls keep their own look.");
        return nullptr;
    }
    auto* skins = ui->getComponent<ROOT_SkinableManager>();
    if (!skins) {
        ROOT_DebugManager::Warn(gameObject().name() +
                                ": no skin manager beside the UI manager; controls keep their own look.");
    }
    return skins;
}

void ROOT_UIConfig::PrepareUIData() {
    // Neither step empties its map. On a repeated call an id that is already known keeps its
    // earlier look, and just the new ids are added.
    PrepareLevelRewardUIData();
    PrepareResourceUIData();
}

void ROOT_UIConfig::PrepareLevelRewardUIData() {
    if (removeBadLooks(levelRewardUIs)) {
        ROOT_DebugManager::Error(
            "There are not properly set(empty or without id) LevelRewardUIDatas connected to UIConfig! Fix them! "
            "They will be currently skipped.");
    }
    for (const auto& look : levelRewardUIs) AddLevelRewardUIData(look);
}

void ROOT_UIConfig::PrepareResourceUIData() {
    if (!resourcesUIDataCollection) {
        ROOT_DebugManager::Error("resourcesUIDataCollection is not added to UIConfig!");
        return;
    }
    // A reference to the collection's own list, so bad entries are removed from the collection
    // itself and AllResourceUIData no longer returns them.
    auto& looks = resourcesUIDataCollection->resourcesUIData;
    if (looks.empty()) {
        ROOT_DebugManager::Warn("There are no resources in resourcesUIDataCollection");
        return;
    }
    if (removeBadLooks(looks)) {
        ROOT_DebugManager::Error(
            "There are not properly set(empty or without name) ROOT_ResourceUIDatas connected to UIConfig! Fix "
            "them! They will be currently skipped.");
    }
    for (const auto& look : looks) AddResourceUIData(look);
}

void ROOT_UIConfig::ResetSkins() {
    // Clearing drops the maps' share of the records. A holder of an older record keeps it alive,
    // but it is no longer the one that templates fill or getters return.
    _buttonSkin.clear();
    _textSkin.clear();
    _imageSkin.clear();
    _panelSkin.clear();
    _sliderSkin.clear();
    _scrollbarSkin.clear();
    _checkboxSkin.clear();
    _animationSkin.clear();
}

void ROOT_UIConfig::InitTemplates() {
    skinTemplates.clear();
    // The handles are gathered first and initialised in a second pass, in the order found. Where
    // two templates write the same skin type they share one record, so the later one has the last
    // word.
    for (SkinTemplate* found : engine::findObjectsOfType<SkinTemplate>()) skinTemplates.emplace_back(found);
    for (const auto& stored : skinTemplates) {
        if (SkinTemplate* skinTemplate = stored.get()) skinTemplate->Init(*this);
    }
}

void ROOT_UIConfig::RefreshTemplates() {
    for (const auto& stored : skinTemplates) {
        // The handles were stored at Init, so a template may have gone since then; those that
        // resolve to none are skipped.
        if (SkinTemplate* skinTemplate = stored.get()) skinTemplate->Refresh();
    }
}

// Passed below as the setter of the UI configuration step. That step is set by the initialiser of
// a constant at namespace scope, so it happens during static initialisation without a call from
// elsewhere.
void ROOT_ConfigManager::SetUIConfig(Root::ROOT_UIConfig* value) { _uiConfig = value; }

namespace {
using Configs = ROOT_ConfigManager;
// The configuration manager finds this component at its place in the start-up order.
const bool configStepSet =
    Configs::SetFindingStep<ROOT_UIConfig, &Configs::SetUIConfig>(Configs::ConfigStep::UI);
}  // namespace

}  // namespace Root
