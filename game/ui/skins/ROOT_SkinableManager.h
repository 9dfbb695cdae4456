#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/core/skins/AnimationSkinType.h"
#include "game/core/skins/ImageSkin.h"
#include "game/core/util/Sprite.h"

namespace Root {

class ISkinableObject;
class ROOT_UIConfig;
class UILocationConfig;

// Beside the UI manager: answers for the sprite, colour or frames of an image or animation skin type
// from the location skin, then the game skin, then its own defaults, which it builds from the sprites
// and colours set in the scene when it is created.
class ROOT_SkinableManager : public engine::Component {
public:
    engine::Ptr<ROOT_UIConfig> gameSkin;  // set by the game skin when it initialises
    engine::Ptr<UILocationConfig> locationSkin;

    // Scene-set defaults.
    std::vector<Sprite> dotSprites;
    std::vector<Sprite> paymentSprites;
    std::vector<Sprite> stockerCounterSprites;
    std::optional<Sprite> exclamationMark;
    engine::Color exclamationMarkColor{1, 1, 1, 1};
    std::optional<Sprite> starOffSprite;
    engine::Color starOffColor{1, 1, 1, 1};
    std::optional<Sprite> starSilverSprite;
    std::optional<Sprite> hudStarSilverSprite;
    engine::Color starSilverColor{1, 1, 1, 1};
    std::optional<Sprite> starGoldSprite;
    std::optional<Sprite> hudStarGoldSprite;
    engine::Color starGoldColor{1, 1, 1, 1};
    std::optional<Sprite> starRainbowSprite;
    std::optional<Sprite> hudStarRainbowSprite;
    engine::Color starRainbowColor{1, 1, 1, 1};
    std::optional<Sprite> critterHudEasySprite;
    std::optional<Sprite> critterHudNormalSprite;
    std::optional<Sprite> critterHudHardSprite;
    std::optional<Sprite> critterPopupEasySprite;
    std::optional<Sprite> critterPopupNormalSprite;
    std::optional<Sprite> critterPopupHardSprite;
    std::optional<Sprite> diamondHudEasySprite;
    std::optional<Sprite> diamondHudNormalSprite;
    std::optional<Sprite> diamondHudHardSprite;
    std::optional<Sprite> diamondPopupEasySprite;
    std::optional<Sprite> diamondPopupNormalSprite;
    std::optional<Sprite> diamondPopupHardSprite;
    std::optional<Sprite> transparentSprite;  // an empty picture for item views
    std::vector<Sprite> objectiveProgressFrames;

    void fields(engine::Fields& f) override;

    // A copy of the sprite the resolution order finds; none when nothing has one.
    std::optional<Sprite> GetImage(ImageSkinType type) const;
    // changeSprite: a skin record supplied the sprite.
    std::optional<Sprite> GetImage(ImageSkinType type, bool& changeSprite) const;
    // Opaque white when nothing has a colour.
    engine::Color GetColor(ImageSkinType type) const;
    // changeColor: a skin record supplied the colour, or else the last skin asked has no record of the
    // type (or there is no skin at all).
    engine::Color GetColor(ImageSkinType type, bool& changeColor) const;
    // The stored list, not a copy; none when no skin or default has one.
    std::shared_ptr<std::vector<Sprite>> GetAnimationFrames(AnimationSkinType type) const;
    // Held for callers; nothing here walks the list.
    void AddSkinableObjectToControll(ISkinableObject* skinableObject);

protected:
    void awake() override { BuildDefaults(); }

private:
    void BuildDefaults();
    // The location skin, then the game skin; either may be none.
    std::array<ROOT_UIConfig*, 2> SkinsInOrder() const;
    // The location skin's record, else the game skin's, that has the flag set; none without one.
    std::shared_ptr<ImageSkin> SkinRecord(ImageSkinType type, bool ImageSkin::*flag) const;
    const ImageSkin* DefaultRecord(ImageSkinType type) const;

    std::map<ImageSkinType, ImageSkin> _images;
    std::map<AnimationSkinType, std::shared_ptr<std::vector<Sprite>>> _animations;
    std::vector<engine::Ptr<ISkinableObject>> _skinableObjects;
};

}  // namespace Root
