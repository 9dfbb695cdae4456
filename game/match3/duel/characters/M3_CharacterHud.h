/*
 * Bundles six display handles so that one object can be passed around in place of six. They are
 * handed in together through the constructor and come back as raw pointers through const getters,
 * with no setter to change one later. A caller has to test each pointer before using it.
 */
#pragma once

#include <utility>

#include "engine/core/object.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace Match3 {

// The displays one duellist's stats are shown on; the stats panel does the showing. Any of them may be
// absent.
class M3_CharacterHud {
public:
    M3_CharacterHud() = default;
    // The two counters at the end of the text arguments and the two meter sliders share their
    // types, so swapping coins with diamonds, or fire with ice, still compiles and shows the wrong
    // stat.
    M3_CharacterHud(engine::Ptr<engine::Text> characterNameText, engine::Ptr<engine::Slider> characterHealthSlider,
                    engine::Ptr<engine::Text> coinNumber, engine::Ptr<engine::Text> diamondNumber,
                    engine::Ptr<engine::Slider> fireSlider, engine::Ptr<engine::Slider> iceSlider)
        : _characterNameText(std::move(characterNameText)),
          _characterHealthSlider(std::move(characterHealthSlider)),
          _coinNumber(std::move(coinNumber)),
          _diamondNumber(std::move(diamondNumber)),
          _fireSlider(std::move(fireSlider)),
          _iceSlider(std::move(iceSlider)) {}

    engine::Text* CharacterNameText() const { return _characterNameText.get(); }
    engine::Slider* CharacterHealthSlider() const { return _characterHealthSlider.get(); }
    engine::Text* CoinNumber() const { return _coinNumber.get(); }
    engine::Text* DiamondNumber() const { return _diamondNumber.get(); }
    engine::Slider* FireSlider() const { return _fireSlider.get(); }
    engine::Slider* IceSlider() const { return _iceSlider.get(); }

private:
    engine::Ptr<engine::Text> _characterNameText;
    engine::Ptr<engine::Slider> _characterHealthSlider;
    engine::Ptr<engine::Text> _coinNumber;
    engine::Ptr<engine::Text> _diamondNumber;
    engine::Ptr<engine::Slider> _fireSlider;
    engine::Ptr<engine::Slider> _iceSlider;
};

}  // namespace Match3
