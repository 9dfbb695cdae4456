/*
 * Passes whole mana amounts to the widgets of a stats panel and of a spell's price, turning them
 * into floats for a bar and into text for a count. Either widget may be left unassigned, and the
 * other is still updated.
 */
#include "game/match3/duel/hud/M3_ManaSliderUI.h"

#include <string>
#include <utility>

#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/ui/skins/SkinableImage.h"

namespace Match3 {

ENGINE_REGISTER(Match3, M3_ManaSliderUI, engine::Component)
ENGINE_REGISTER(Match3, M3_ManaCostUI, engine::Component)

void M3_ManaSliderUI::fields(engine::Fields& f) {
    engine::Component::fields(f);
    f("manaSlider", manaSlider)("manaCount", manaCount);
}

void M3_ManaSliderUI::SetMaxValue(uint32_t maxValue) {
    if (engine::Slider* bar = manaSlider.get()) bar->setMaxValue(static_cast<float>(maxValue));
}

// The text prints the value as given, without comparing it to the maximum: 12 against a maximum of
// 10 still reads 12.
void M3_ManaSliderUI::UpdateSliderValue(uint32_t value) {
    SetValue(value);
    if (engine::Text* count = manaCount.get()) count->setText(std::to_string(value));
}

void M3_ManaSliderUI::SetValue(uint32_t value) {
    if (engine::Slider* bar = manaSlider.get()) bar->setValue(static_cast<float>(value));
}

void M3_ManaCostUI::fields(engine::Fields& f) {
    engine::Component::fields(f);
    f("manaImage", manaImage)("costText", costText);
}

// A null sprite is handed on to the image as it is, while the price text is written regardless.
void M3_ManaCostUI::Init(std::shared_ptr<engine::Sprite> manaSprite, uint32_t manaCost) {
    if (Root::SkinableImage* image = manaImage.get()) image->setSprite(std::move(manaSprite));
    if (engine::Text* text = costText.get()) text->setText(std::to_string(manaCost));
}

}  // namespace Match3
