#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Image;
}

namespace Root {

class SkinableText;

// Restyles a menu button's six images and its label by a button type and a state name, from the image
// and text skins named after them.
class LevelMenuButtonSkin : public engine::Component {
public:
    engine::Ptr<engine::Image> background;
    engine::Ptr<engine::Image> frame;
    engine::Ptr<engine::Image> shadow;
    engine::Ptr<engine::Image> shine;
    engine::Ptr<engine::Image> highlight;
    engine::Ptr<engine::Image> icon;
    engine::Ptr<SkinableText> text;

    void fields(engine::Fields& f) override;

    // Every image by its element name, then the label by the text skin type + "Text" + state.
    void SetButtonState(const std::string& type, const std::string& state);
    // The image skin named buttonType + buttonElement + buttonState; the image shows exactly while it
    // has a sprite.
    void SetImageFromArray(const std::string& buttonType, const std::string& buttonElement,
                           const std::string& buttonState, engine::Image* img);
};

}  // namespace Root
