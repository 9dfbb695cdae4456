/*
 * Adds skinning, a selection frame, hover sounds and click routing to the toolkit's button. A
 * record passed to UISkin reaches the image parts through one table of member pointers, and the
 * label through its own UISkin. Pointer and selection events mostly run the toolkit's handler
 * first, then update the pressed flag, the frame or the sound. A click ends at the event manager
 * and the input manager, each skipped when absent.
 */
#include "game/ui/controls/Button.h"

#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/content/ROOT_AudioManager.h"
#include "game/core/config/UISoundMarker.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/ui/controls/Image.h"
#include "game/ui/controls/Text.h"
#include "game/ui/controls/Translator.h"
#include "game/ui/input/PlatfromButtonImage.h"
#include "game/ui/input/ROOT_InputManager.h"
#include "game/ui/skins/SkinParts.h"

namespace Root {

ENGINE_REGISTER(Root, Button, engine::Button)

const std::array<Button::Part, 6>& Button::ShownParts() {
    // Member pointers name fields, not objects, so one table serves every button and record. A new
    // part that should hide without a sprite needs only a row here.
    static const std::array<Part, 6> parts{{
        {&Button::background, &ButtonSkin::backgroundImageSettings},
        {&Button::frame, &ButtonSkin::frameSettings},
        {&Button::shadow, &ButtonSkin::shadowSettings},
        {&Button::shine, &ButtonSkin::shineSettings},
        {&Button::highlight, &ButtonSkin::highlightSettings},
        {&Button::icon, &ButtonSkin::iconSettings},
    }};
    return parts;
}

void Button::fields(engine::Fields& f) {
    engine::Button::fields(f);
    f("selectionFrame", selectionFrame)("background", background)("shadow", shadow)("frame", frame)(
        "highlight", highlight)("shine", shine)("icon", icon)("text", text)("platformButtonImage", platformButtonImage);
}

engine::RectTransform* Button::GetRectTransform() { return SkinParts::CachedRect(*this, _rectTransform); }

bool Button::IsFullyVisible() { return SkinParts::IsFullyVisible(GetRectTransform()); }

void Button::DisplaySelectionFrame(bool show) {
    if (Image* shown = selectionFrame.get()) shown->gameObject().setActive(show);
}

void Button::LockGameplayClick() {
    if (ROOT_InputManager* input = Managers::InputManager()) input->SetInputServedUI(&gameObject());
}

void Button::Translate() {
    Text* label = text.get();
    // A label that already has a translator keeps it, so repeated calls never stack a second one.
    if (label && !label->getComponent<Translator>()) label->gameObject().addComponent<Translator>();
}

void Button::UISkin(const ButtonSkin* skin) {
    if (!skin || !isAlive()) return;
    if (skin->backgroundImageSettings.changeColor) {
        colors = skin->backgroundColorBlock;
        // Assigning the colour block alone changes only the data; the refresh applies it to the
        // button's current state.
        refreshState(true);
    }
    // The frame's activity belongs to selection.
    if (Image* shown = selectionFrame.get()) SkinParts::ApplyPartSettings(*shown, skin->selectionFrameSettings);
    // Each row picks an image of this button and the matching settings of the record; an unset
    // image is passed on as null.
    for (const Part& part : ShownParts()) SkinParts::ApplyShownPart((this->*part.image).get(), skin->*part.settings);
    if (Text* label = text.get()) label->UISkin(&skin->buttonText);
}

void Button::start() {
    DisplaySelectionFrame(false);
    if (PlatfromButtonImage* glyph = platformButtonImage.get()) glyph->Init();
}

void Button::PlayHoverSound() {
    ROOT_AudioManager* audio = Managers::AudioManager();
    // Selection and pointer entry share this check, so a button that is not interactable stays
    // silent for both.
    if (interactable() && audio && audio->Initialized) audio->OnPlayUISound(UISoundMarker::ButtonHover, &gameObject());
}

void Button::onSelect(engine::BaseEventData& /*data*/) {
    // Controller focus has no pointer entry, so it asks for the hover sound itself.
    PlayHoverSound();
    DisplaySelectionFrame(true);
}

void Button::onPointerEnter(engine::PointerEventData& data) {
    engine::Button::onPointerEnter(data);
    PlayHoverSound();
}

void Button::onDeselect(engine::BaseEventData& data) {
    engine::Button::onDeselect(data);
    DisplaySelectionFrame(false);
}

void Button::onPointerExit(engine::PointerEventData& data) {
    engine::Button::onPointerExit(data);
    // Leaving ends the press even while the pointer is held. Coming back does not restore it,
    // since only a new onPointerDown sets the flag.
    _isDown = false;
}

void Button::onPointerDown(engine::PointerEventData& data) {
    engine::Button::onPointerDown(data);
    _isDown = true;
}

void Button::onPointerUp(engine::PointerEventData& data) {
    engine::Button::onPointerUp(data);
    _isDown = false;
}

void Button::onPointerClick(engine::PointerEventData& data) {
    engine::Button::onPointerClick(data);
    if (ROOT_EventManager* events = Managers::EventManager()) events->OnButtonClicked(this);
    // Runs even without an event manager, so the click is still reported as served by the UI.
    LockGameplayClick();
}

}  // namespace Root
