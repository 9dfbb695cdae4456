#pragma once

#include "engine/core/object.h"
#include "engine/ui/slider.h"
#include "game/core/skins/SliderSkin.h"

namespace engine {
class RectTransform;
}

namespace Root {

class Image;

// The game's slider: the toolkit's slider with background, foreground, handle and fill images that a
// slider record restyles, the fill's way of filling included.
class Slider : public engine::Slider {
public:
    engine::Ptr<Image> background;
    engine::Ptr<Image> foreground;
    engine::Ptr<Image> handle;
    engine::Ptr<Image> fill;

    void fields(engine::Fields& f) override;

    // The slider's layout rectangle, looked up once; none without one.
    engine::RectTransform* GetRectTransform();
    // Every corner of its rectangle in view of the gameplay camera; false without a rectangle.
    bool IsFullyVisible();
    // The four images, then with changeSliderType how the fill fills (and with overrideFillDirection
    // which way the slider runs).
    virtual void UISkin(const SliderSkin* skin);

private:
    engine::Ptr<engine::RectTransform> _rectTransform;
};

}  // namespace Root
