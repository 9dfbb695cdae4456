#pragma once

#include "engine/core/object.h"
#include "engine/ui/toggle.h"
#include "game/core/skins/CheckboxSkin.h"

namespace engine {
class RectTransform;
}

namespace Root {

class Image;

// The game's checkbox: the toolkit's toggle with a box, a check mark and a frame that a checkbox record
// restyles.
class Checkbox : public engine::Toggle {
public:
    engine::Ptr<Image> background;
    engine::Ptr<Image> checkmark;
    engine::Ptr<Image> frame;

    void fields(engine::Fields& f) override;

    // The checkbox's layout rectangle, looked up once; none without one.
    engine::RectTransform* GetRectTransform();
    // Every corner of its rectangle in view of the gameplay camera; false without a rectangle.
    bool IsFullyVisible();
    // Each part with its image record.
    virtual void UISkin(const CheckboxSkin* skin);

private:
    engine::Ptr<engine::RectTransform> _rectTransform;
};

}  // namespace Root
