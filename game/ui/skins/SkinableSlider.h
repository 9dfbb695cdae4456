#pragma once

#include <vector>

#include "engine/core/event.h"
#include "game/core/skins/SliderSkin.h"
#include "game/ui/controls/Slider.h"
#include "game/ui/skins/SkinableControl.h"

namespace Root {

class SkinableSlider;
using SkinableSliderBase = SkinableControl<SkinableSlider, Slider, SliderSkin, SliderSkinType,
                                           &ROOT_UIConfig::GetSliderSkin, WithoutGameRecord::CacheEmpty>;

// A slider that takes its look from the slider skin of its type; one enabled before the UI is
// initialised also takes the game record when it is.
class SkinableSlider : public SkinableSliderBase {
public:
    SliderSkinType skinType = SliderSkinType::none;
    static constexpr auto TypeField = &SkinableSlider::skinType;
    static constexpr const char* TypeFieldName = "skinType";

protected:
    void onEnable() override;
    std::vector<engine::Subscription> _subscriptions;  // one per enable before the interface is up
};

}  // namespace Root
