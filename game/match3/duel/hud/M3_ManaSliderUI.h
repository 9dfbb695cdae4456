#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Slider;
class Sprite;
class Text;
}  // namespace engine

namespace Root {
class SkinableImage;
}

namespace Match3 {

enum class M3_ManaType : int32_t;

// One mana's bar on a stats panel, with its count.
class M3_ManaSliderUI : public engine::Component {
public:
    engine::Ptr<engine::Slider> manaSlider;
    engine::Ptr<engine::Text> manaCount;

    void fields(engine::Fields& f) override;

    void SetMaxValue(uint32_t maxValue);
    // The bar and the count.
    void UpdateSliderValue(uint32_t value);
    // The bar alone.
    void SetValue(uint32_t value);
    void Init(M3_ManaType /*manaType*/, const std::shared_ptr<engine::Sprite>& /*manaSprite*/) {}

    engine::Slider* Slider() const { return manaSlider.get(); }
    engine::Text* Count() const { return manaCount.get(); }
};

// One mana's price under a spell button: the mana's picture and the amount.
class M3_ManaCostUI : public engine::Component {
public:
    engine::Ptr<Root::SkinableImage> manaImage;
    engine::Ptr<engine::Text> costText;

    void fields(engine::Fields& f) override;

    void Init(std::shared_ptr<engine::Sprite> manaSprite, uint32_t manaCost);
};

}  // namespace Match3
