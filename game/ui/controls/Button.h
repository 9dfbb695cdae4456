#pragma once

#include <array>
#include <string_view>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "game/core/skins/ButtonSkin.h"

namespace engine {
class RectTransform;
}

namespace Root {

class Image;
class PlatfromButtonImage;
class Text;

// The game's button: the toolkit's button with image parts and a label that a button record restyles,
// a selection frame for the controller cursor, the click notice on the event bus, and the lock that
// keeps a UI click from reaching gameplay.
class Button : public engine::Button {
public:
    static constexpr std::string_view SELF_NAME = "button_self";
    static constexpr std::string_view SHADOW_NAME = "button_shadow";
    static constexpr std::string_view TEXT_NAME = "button_text";
    static constexpr std::string_view ICON_NAME = "button_icon";

    // An image part and the settings of a button record it takes.
    struct Part {
        engine::Ptr<Image> Button::*image;
        ButtonSkin::ButtonImageSettings ButtonSkin::*settings;
    };
    // The parts whose object shows exactly while they have a sprite, in the order a record styles them.
    static const std::array<Part, 6>& ShownParts();

    engine::Ptr<Image> selectionFrame;
    engine::Ptr<Image> background;
    engine::Ptr<Image> shadow;
    engine::Ptr<Image> frame;
    engine::Ptr<Image> highlight;
    engine::Ptr<Image> shine;
    engine::Ptr<Image> icon;
    engine::Ptr<Text> text;
    engine::Ptr<PlatfromButtonImage> platformButtonImage;  // the controller glyph, when the button shows one

    void fields(engine::Fields& f) override;

    // Between a pointer going down on it and going up or leaving.
    bool IsDown() const { return _isDown; }
    // The button's layout rectangle, looked up once; none without one.
    engine::RectTransform* GetRectTransform();
    // Every corner of its rectangle in view of the gameplay camera; false without a rectangle.
    bool IsFullyVisible();
    void DisplaySelectionFrame(bool show);

    // Tells the input manager that this object served the input.
    virtual void LockGameplayClick();
    // Gives the label a translator when it has none.
    virtual void Translate();
    // The colour block (when the background's colour changes), then each part and the label. Nothing
    // for none or once destroyed.
    virtual void UISkin(const ButtonSkin* skin);

    // The selection frame instead of the toolkit's selected state.
    void onSelect(engine::BaseEventData& data) override;
    void onPointerEnter(engine::PointerEventData& data) override;
    void onDeselect(engine::BaseEventData& data) override;
    void onPointerExit(engine::PointerEventData& data) override;
    void onPointerDown(engine::PointerEventData& data) override;
    void onPointerUp(engine::PointerEventData& data) override;
    // The click's listeners, then the bus's ButtonClick, then the gameplay lock.
    void onPointerClick(engine::PointerEventData& data) override;

protected:
    // Hides the selection frame.
    void start() override;

private:
    // The hover sound of an interactable button, once the audio manager is up.
    void PlayHoverSound();
    bool _isDown = false;
    engine::Ptr<engine::RectTransform> _rectTransform;
};

}  // namespace Root
