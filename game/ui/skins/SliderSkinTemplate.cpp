/*
 * Copies the look of one slider into the skin records of the listed slider types. The images are
 * read first; the direction and fill settings follow only when asked for.
 */
#include "game/ui/skins/SliderSkinTemplate.h"

#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/ui/controls/Image.h"
#include "game/ui/controls/Slider.h"
#include "game/ui/manager/ROOT_UIConfig.h"
#include "game/ui/skins/SkinParts.h"

namespace Root {

ENGINE_REGISTER(Root, SliderSkinTemplate, SkinTemplate)

void SliderSkinTemplate::fields(engine::Fields& f) {
    f("changeSliderType", changeSliderType)("sliderSkinTypes", sliderSkinTypes)("_slider", _slider);
}

void SliderSkinTemplate::WriteRecords(ROOT_UIConfig& skin) {
    const Slider* slider = OwnControl(_slider);
    if (!slider) return;
    ForEachRecord(skin, &ROOT_UIConfig::GetSliderSkin, sliderSkinTypes, [&](SliderSkin& record) {
        SkinParts::ReadImageRecord(slider->background.get(), record.background);
        SkinParts::ReadImageRecord(slider->foreground.get(), record.foreground);
        SkinParts::ReadImageRecord(slider->handle.get(), record.handle);
        const Image* fill = slider->fill.get();
        SkinParts::ReadImageRecord(fill, record.fill);
        // Leaves the callback for this record only, not WriteRecords; the images read above stay
        // in the record.
        if (!changeSliderType) return;
        record.changeSliderType = true;
        record.sliderDirection = slider->direction();
        // A slider without a fill image still passes on its direction, while the record's three
        // fill settings stay as they were.
        if (!fill) return;
        record.fillMethod = fill->fillMethod;
        record.fillOrigin = fill->fillOrigin;
        record.clockwise = fill->fillClockwise;
    });
}

}  // namespace Root
