#include "game/match3/duel/hud/M3_SpellButtonUI.h"

#include <utility>

#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/match3/duel/hud/M3_ManaSliderUI.h"
#include "game/ui/skins/SkinableButton.h"
#include "game/ui/skins/SkinablePanel.h"
#include "game/ui/skins/SkinableSlider.h"

namespace Match3 {

ENGINE_REGISTER(Match3, M3_SpellButtonUI, engine::Component)
ENGINE_REGISTER(Match3, M3_SpellButtonUI_minion, M3_SpellButtonUI)

void M3_SpellButtonUI::fields(engine::Fields& f) {
    engine::Component::fields(f);
    f("spellNameText", spellNameText)("button", button)("hintButton", hintButton)(
        "hintDescriptionPanel", hintDescriptionPanel)("manaCostsParent", manaCostsParent)(
        "manaCostTemplate", manaCostTemplate);
}

void M3_SpellButtonUI::Init(std::shared_ptr<M3_Spell> spellToShow) { _visualizedSpell = std::move(spellToShow); }

void M3_SpellButtonUI::InvokeButtonAction() {}

void M3_SpellButtonUI::UpdateButtonState() {}

void M3_SpellButtonUI::CreateSpellCost(const std::map<M3_ManaType, uint32_t>& /*manaCosts*/) {}

void M3_SpellButtonUI::ToggleButtonInteractable(bool /*interactable*/) {}

void M3_SpellButtonUI::ToggleHintDescription() {
    if (Root::SkinablePanel* panel = hintDescriptionPanel.get()) panel->gameObject().setActive(!panel->gameObject().activeSelf());
}

void M3_SpellButtonUI_minion::fields(engine::Fields& f) {
    M3_SpellButtonUI::fields(f);
    f("_abilityReadinessSlider", _abilityReadinessSlider);
}

void M3_SpellButtonUI_minion::UpdateButtonState() {}

void M3_SpellButtonUI_minion::CreateSpellCost(const std::map<M3_ManaType, uint32_t>& /*manaCosts*/) {}

}  // namespace Match3
