#pragma once

#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/core/util/Sprite.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Root {

// One star of the level summary: its vertically filled icon over the star's empty slot, the diamond
// marker and the score threshold it stands for. CanAnimate says the star was earned and may play its
// full fill.
class SummaryStar : public engine::Component {
public:
    engine::Ptr<engine::Image> icon;
    engine::Ptr<engine::GameObject> diamondMarker;
    engine::Ptr<engine::Image> diamondMarkerIcon;
    engine::Ptr<engine::GameObject> _threshold;
    engine::Ptr<engine::Text> tresholdText;

    void fields(engine::Fields& f) override;

    engine::GameObject* DiamonMarker() const { return diamondMarker.get(); }
    engine::Image* DiamonMarkerIcon() const { return diamondMarkerIcon.get(); }
    engine::Text* TresholdText() const { return tresholdText.get(); }
    bool CanAnimate() const { return _canAnimate; }
    void SetCanAnimate(bool canAnimate) { _canAnimate = canAnimate; }

    // Shown, its icon an empty vertically filled image, then ResetUI.
    void Init();
    // The icon full, or empty so that only the slot under it shows.
    void SetFilled(bool filled);
    // Not animating; marker and threshold hidden.
    void ResetUI();
    void ToggleAnimationAbility(bool canAnimate) { _canAnimate = canAnimate; }
    void ToggleDiamonMarker(bool enable);
    void ToggleThreshold(bool enable);
    void SetThresholdText(const std::string& text);
    void SetStarSprite(const std::optional<Sprite>& sprite);
    engine::Image* GetIcon() const { return icon.get(); }

private:
    bool _canAnimate = false;
};

}  // namespace Root
