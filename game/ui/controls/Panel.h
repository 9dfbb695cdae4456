#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/core/skins/PanelSkin.h"

namespace Root {

class Image;
class Text;

// A piece of a screen with a background, a frame and a label that a panel record restyles.
class Panel : public engine::Component {
public:
    engine::Ptr<Image> background;
    engine::Ptr<Image> frame;
    engine::Ptr<Text> text;

    void fields(engine::Fields& f) override;

    // Background and frame as button parts (shown exactly while they have a sprite), then the label.
    // Nothing for none or once destroyed.
    virtual void UISkin(const PanelSkin* skin);
};

}  // namespace Root
