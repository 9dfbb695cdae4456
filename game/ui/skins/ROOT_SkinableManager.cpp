/*
 * Resolves skin types to sprites, colours and animation frames. Each lookup walks the skins given
 * by SkinsInOrder and falls back to the maps that BuildDefaults fills on awake, so before then
 * there are no defaults to find. Sprites and colours are resolved separately, by the record flag
 * that belongs to each, and one type may take them from different skins. The overloads with a flag
 * also tell the caller whether to apply the result.
 */
#include "game/ui/skins/ROOT_SkinableManager.h"

#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/ui/manager/ROOT_UIConfig.h"
#include "game/ui/skins/ISkinableObject.h"
#include "game/ui/skins/UILocationConfig.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_SkinableManager, engine::Component)

void ROOT_SkinableManager::fields(engine::Fields& f) {
    f("gameSkin", gameSkin)("locationSkin", locationSkin)("dotSprites", dotSprites)("paymentSprites", paymentSprites)(
        "stockerCounterSprites", stockerCounterSprites)("exclamationMark", exclamationMark)(
        "exclamationMarkColor", exclamationMarkColor)("starOffSprite", starOffSprite)("starOffColor", starOffColor)(
        "starSilverSprite", starSilverSprite)("hudStarSilverSprite", hudStarSilverSprite)(
        "starSilverColor", starSilverColor)("starGoldSprite", starGoldSprite)("hudStarGoldSprite", hudStarGoldSprite)(
        "starGoldColor", starGoldColor)("starRainbowSprite", starRainbowSprite)(
        "hudStarRainbowSprite", hudStarRainbowSprite)("starRainbowColor", starRainbowColor)(
        "critterHudEasySprite", critterHudEasySprite)("critterHudNormalSprite", critterHudNormalSprite)(
        "critterHudHardSprite", critterHudHardSprite)("critterPopupEasySprite", critterPopupEasySprite)(
        "critterPopupNormalSprite", critterPopupNormalSprite)("critterPopupHardSprite", critterPopupHardSprite)(
        "diamondHudEasySprite", diamondHudEasySprite)("diamondHudNormalSprite", diamondHudNormalSprite)(
        "diamondHudHardSprite", diamondHudHardSprite)("diamondPopupEasySprite", diamondPopupEasySprite)(
        "diamondPopupNormalSprite", diamondPopupNormalSprite)("diamondPopupHardSprite", diamondPopupHardSprite)(
        "transparentSprite", transparentSprite)("objectiveProgressFrames", objectiveProgressFrames);
}

// Copies the scene fields into the maps, so a field changed afterwards does not reach the lookups
// until this runs again.
void ROOT_SkinableManager::BuildDefaults() {
    using T = ImageSkinType;
    const engine::Color white{1, 1, 1, 1};
    // The change flags of a default record are not set here, and the lookups do not test them:
    // DefaultRecord hands the record over whatever they say.
    const auto add = [this](T type, const std::optional<Sprite>& sprite, engine::Color color) {
        ImageSkin& record = _images[type];
        record.sprite = sprite;
        record.color = color;
    };
    add(T::IconExclamationMark, exclamationMark, exclamationMarkColor);
    add(T::MiscSlotBackground, starOffSprite, starOffColor);
    // Popup and HUD stars of one difficulty have their own sprites but share a colour.
    add(T::PopupStarEasy, starSilverSprite, starSilverColor);
    add(T::HudStarEasy, hudStarSilverSprite, starSilverColor);
    add(T::PopupStarNormal, starGoldSprite, starGoldColor);
    add(T::HudStarNormal, hudStarGoldSprite, starGoldColor);
    add(T::PopupStarHard, starRainbowSprite, starRainbowColor);
    add(T::HudStarHard, hudStarRainbowSprite, starRainbowColor);
    // Crowns and critters have no colour field in the scene, so they get plain white.
    add(T::PopupCrownEasy, diamondPopupEasySprite, white);
    add(T::PopupCrownNormal, diamondPopupNormalSprite, white);
    add(T::PopupCrownHard, diamondPopupHardSprite, white);
    add(T::PopupCritterEasy, critterPopupEasySprite, white);
    add(T::PopupCritterNormal, critterPopupNormalSprite, white);
    add(T::PopupCritterHard, critterPopupHardSprite, white);
    add(T::HudCrownEasy, diamondHudEasySprite, white);
    add(T::HudCrownNormal, diamondHudNormalSprite, white);
    add(T::HudCrownHard, diamondHudHardSprite, white);
    add(T::HudCritterEasy, critterHudEasySprite, white);
    add(T::HudCritterNormal, critterHudNormalSprite, white);
    add(T::HudCritterHard, critterHudHardSprite, white);

    using A = AnimationSkinType;
    // The frames are copied once into a shared list; callers of GetAnimationFrames then share that
    // list with the map and with each other.
    _animations[A::cash] = std::make_shared<std::vector<Sprite>>(paymentSprites);
    _animations[A::dot] = std::make_shared<std::vector<Sprite>>(dotSprites);
    _animations[A::objectivesProgressFrames] = std::make_shared<std::vector<Sprite>>(objectiveProgressFrames);
    _animations[A::stockerCounterStates] = std::make_shared<std::vector<Sprite>>(stockerCounterSprites);
}

// GetColor unpacks this pair by position, so a change of order must be made there too.
std::array<ROOT_UIConfig*, 2> ROOT_SkinableManager::SkinsInOrder() const {
    return {locationSkin.get(), gameSkin.get()};
}

// The flag is a member pointer, so one walk serves both sprites and colours. If the location
// record sets just changeColor and the game record sets changeSprite, the colour comes from the
// location and the sprite from the game skin.
std::shared_ptr<ImageSkin> ROOT_SkinableManager::SkinRecord(ImageSkinType type, bool ImageSkin::*flag) const {
    for (ROOT_UIConfig* skin : SkinsInOrder()) {
        if (!skin) continue;
        // Passing false asks for an existing record without creating one, so a lookup does not
        // fill the skin with blanks.
        auto record = skin->GetImageSkin(type, false);
        // A record with the flag clear does not end the search; the next skin is still asked.
        if (record && (*record).*flag) return record;
    }
    return nullptr;
}

// Points into the map, so the result must not outlive the manager.
const ImageSkin* ROOT_SkinableManager::DefaultRecord(ImageSkinType type) const {
    const auto found = _images.find(type);
    return found == _images.end() ? nullptr : &found->second;
}

std::optional<Sprite> ROOT_SkinableManager::GetImage(ImageSkinType type) const {
    bool changeSprite = false;
    return GetImage(type, changeSprite);
}

std::optional<Sprite> ROOT_SkinableManager::GetImage(ImageSkinType type, bool& changeSprite) const {
    const auto record = SkinRecord(type, &ImageSkin::changeSprite);
    // False when the sprite comes from the defaults, even though one is returned.
    changeSprite = record != nullptr;
    // A flagged record without a sprite still wins: the result is none with changeSprite true, and
    // the default is not tried.
    if (record) return record->sprite;
    const ImageSkin* fallback = DefaultRecord(type);
    return fallback ? fallback->sprite : std::nullopt;
}

engine::Color ROOT_SkinableManager::GetColor(ImageSkinType type) const {
    bool changeColor = false;
    return GetColor(type, changeColor);
}

engine::Color ROOT_SkinableManager::GetColor(ImageSkinType type, bool& changeColor) const {
    if (const auto record = SkinRecord(type, &ImageSkin::changeColor)) {
        changeColor = true;
        return record->color;
    }
    const auto [location, game] = SkinsInOrder();
    // The game skin comes last in the order, so the location skin counts here just when there is
    // no game skin.
    ROOT_UIConfig* lastAsked = game ? game : location;
    // With no flagged record, a game skin that has a record of the type gives false and the
    // default colour. If the game skin has no record, the flag is true, even when the location
    // skin holds an unflagged one.
    changeColor = !lastAsked || !lastAsked->GetImageSkin(type, false);
    const ImageSkin* fallback = DefaultRecord(type);
    return fallback ? fallback->color : engine::Color{1, 1, 1, 1};
}

std::shared_ptr<std::vector<Sprite>> ROOT_SkinableManager::GetAnimationFrames(AnimationSkinType type) const {
    for (ROOT_UIConfig* skin : SkinsInOrder()) {
        if (!skin) continue;
        // Frames have no change flag: the first list found wins, even an empty one.
        if (auto frames = skin->GetAnimationSkin(type, false)) return frames;
    }
    const auto found = _animations.find(type);
    return found == _animations.end() ? nullptr : found->second;
}

void ROOT_SkinableManager::AddSkinableObjectToControll(ISkinableObject* skinableObject) {
    // Duplicates are not checked for, so an object added twice is held twice.
    _skinableObjects.emplace_back(skinableObject);
}

}  // namespace Root
