#pragma once

#include <vector>

#include "engine/core/object.h"
#include "game/core/skins/SliderSkinType.h"
#include "game/ui/skins/SkinTemplate.h"

namespace Root {

class Slider;

// Slider records from its slider: the four images and, with changeSliderType, how the fill fills and
// which way the slider runs.
class SliderSkinTemplate : public SkinTemplate {
public:
    bool changeSliderType = false;
    std::vector<SliderSkinType> sliderSkinTypes;

    void fields(engine::Fields& f) override;

protected:
    void WriteRecords(ROOT_UIConfig& skin) override;

private:
    engine::Ptr<Slider> _slider;
};

}  // namespace Root
