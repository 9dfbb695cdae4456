/*
 * Ties one spell to its button: Init fills in name, icon, description and price and binds the
 * clicks, a click casts the spell, and UpdateButtonState enables the button according to the
 * caster's mana. The minion kind shows a bar of gathered mana instead of enabling a button and
 * listing prices. Both read the spell stored by Init, so Init comes before any update.
 */
#include "game/match3/duel/hud/M3_SpellButtonUI.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/core/instantiate.h"
#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/data/services/ITranslations.h"
#include "game/match3/base/M3_EventManager.h"
#include "game/match3/base/M3_Managers.h"
#include "game/match3/duel/board/M3_TilesManager.h"
#include "game/match3/duel/characters/M3_Character.h"
#include "game/match3/duel/hud/M3_ManaSliderUI.h"
#include "game/match3/duel/hud/M3_SpellTexts.h"
#include "game/match3/duel/spells/M3_Spell.h"
#include "game/match3/duel/turns/M3_GameplayCore.h"
#include "game/ui/controls/Image.h"
#include "game/ui/controls/Text.h"
#include "game/ui/skins/SkinableButton.h"
#include "game/ui/skins/SkinablePanel.h"
#include "game/ui/skins/SkinableSlider.h"

namespace Match3 {

ENGINE_REGISTER(Match3, M3_SpellButtonUI, engine::Component)
ENGINE_REGISTER(Match3, M3_SpellButtonUI_minion, M3_SpellButtonUI)

namespace {

constexpr engine::Color SpellButtonUsableIcon{1, 1, 1, 1};
constexpr engine::Color SpellButtonUnusableIcon{0.5f, 0.5f, 0.5f, 1};

uint32_t SpellButtonCostSum(const std::map<M3_ManaType, uint32_t>& costs) {
    uint32_t sum = 0;
    for (const auto& [type, cost] : costs) sum += cost;
    return sum;
}

}  // namespace

void M3_SpellButtonUI::fields(engine::Fields& f) {
    engine::Component::fields(f);
    f("spellNameText", spellNameText)("button", button)("hintButton", hintButton)(
        "hintDescriptionPanel", hintDescriptionPanel)("manaCostsParent", manaCostsParent)(
        "manaCostTemplate", manaCostTemplate);
}

void M3_SpellButtonUI::Init(std::shared_ptr<M3_Spell> spellToShow) {
    _visualizedSpell = std::move(spellToShow);
    const M3_Spell* spell = _visualizedSpell.get();
    // A null spell is still stored, which makes later clicks do nothing and UpdateButtonState
    // disable the button.
    if (!spell) return;
    if (engine::Text* name = spellNameText.get()) name->setText(Root::ITranslations::Translate(spell->NameOfSpell));
    ShowSpellSourceIcon(*spell, button.get());
    if (Root::SkinablePanel* panel = hintDescriptionPanel.get()) {
        // The description starts hidden, and the hint button is wired only when there is a panel
        // for it to toggle.
        panel->gameObject().setActive(false);
        ShowSpellDescription(*panel, spell->ID);
        if (Root::SkinableButton* hint = hintButton.get()) {
            hint->onClick.addListener(this, &M3_SpellButtonUI::ToggleHintDescription);
            hint->SetSkin(Root::ButtonSkinType::HintButton);
        }
    }
    const M3_Character* caster = spell->CharacterToCast.get();
    Root::SkinableButton* own = button.get();
    // Only a caster not controlled by the AI gets a cast listener, so clicking an AI character's
    // button does nothing; a spell without a caster gets none either.
    if (own && caster && !caster->IsAIcontrolled()) own->onClick.addListener(this, &M3_SpellButtonUI::InvokeButtonAction);
    if (own && caster && caster->Type == M3_CharacterType::AI_minion) own->gameObject().setActive(false);
    CreateSpellCost(spell->ManaCost);
    // Starts disabled whatever the mana is; a later UpdateButtonState enables it.
    ToggleButtonInteractable(false);
}

void M3_SpellButtonUI::InvokeButtonAction() {
    const M3_GameplayCore* core = M3_Managers::GameplayCore();
    // The input block is checked at the moment of the click, because a button can still look
    // usable while the player's input is held back. Without a gameplay core there is no block.
    if (!_visualizedSpell || (core && core->BlockPlayerGameplayInput())) return;
    // A refused cast and an exception both end in the log, so neither escapes into the button's
    // click handling.
    try {
        if (!_visualizedSpell->CastSpell()) engine::log::error(std::string(ERROR_NO_ACTION) + "the spell could not be cast");
    } catch (const std::exception& failure) {
        engine::log::error(std::string(ERROR_NO_ACTION) + failure.what());
    }
}

void M3_SpellButtonUI::UpdateButtonState() {
    ToggleButtonInteractable(_visualizedSpell && _visualizedSpell->IsEnoughManaToCast());
}

void M3_SpellButtonUI::CreateSpellCost(const std::map<M3_ManaType, uint32_t>& manaCosts) {
    const M3_ManaCostUI* pattern = manaCostTemplate.get();
    engine::RectTransform* parent = manaCostsParent.get();
    if (!pattern || !parent) return;
    const M3_TilesManager* tiles = M3_Managers::TilesManager();
    for (const auto& [type, cost] : manaCosts) {
        // A mana listed at zero gets no entry: costs of 3, 0 and 1 make two copies of the
        // template.
        if (cost == 0) continue;
        engine::GameObject* copy = engine::instantiate(pattern->gameObject(), &parent->gameObject());
        M3_ManaCostUI* entry = copy ? copy->getComponent<M3_ManaCostUI>() : nullptr;
        // Without a tiles manager the entry still shows its amount, with a null picture.
        if (entry) entry->Init(tiles ? tiles->GetManaImageByType(type) : nullptr, cost);
    }
}

void M3_SpellButtonUI::ToggleButtonInteractable(bool interactable) {
    Root::SkinableButton* own = button.get();
    if (!own) return;
    own->setInteractable(interactable);
    own->SetSkin(interactable ? Root::ButtonSkinType::UseSpellButton : Root::ButtonSkinType::CantUseSpellButton);
    if (Root::Image* icon = own->icon.get()) icon->color = interactable ? SpellButtonUsableIcon : SpellButtonUnusableIcon;
    // Only an enabled button announces that its spell can be paid for. The announcement is made on
    // each call with true, not just on a change, so listeners must accept repeats.
    if (!interactable || !_visualizedSpell) return;
    M3_EventManager* hub = M3_Managers::EventManager();
    const M3_Character* caster = _visualizedSpell->CharacterToCast.get();
    if (hub) hub->OnEnoughManaForSpell(_visualizedSpell->ID, caster ? caster->CharacterName : std::string());
}

void M3_SpellButtonUI::ToggleHintDescription() {
    if (Root::SkinablePanel* panel = hintDescriptionPanel.get()) {
        panel->gameObject().setActive(!panel->gameObject().activeSelf());
    }
}

void M3_SpellButtonUI_minion::fields(engine::Fields& f) {
    M3_SpellButtonUI::fields(f);
    f("_abilityReadinessSlider", _abilityReadinessSlider);
}

void M3_SpellButtonUI_minion::UpdateButtonState() {
    Root::SkinableSlider* bar = _abilityReadinessSlider.get();
    const M3_Character* caster = _visualizedSpell ? _visualizedSpell->CharacterToCast.get() : nullptr;
    // CreateSpellCost hides the bar when it has nothing useful to show, and a hidden bar is not
    // updated.
    if (!bar || !bar->gameObject().activeSelf() || !caster) return;
    uint32_t ready = 0;
    // Each mana counts up to its own cost, so a surplus of one cannot stand in for another: costs
    // 3 and 2 with 5 and 1 in hand give 3 + 1 = 4 out of 5.
    for (const auto& [type, cost] : _visualizedSpell->ManaCost) ready += std::min(cost, caster->GetManaCountByType(type));
    bar->setValue(static_cast<float>(ready));
}

void M3_SpellButtonUI_minion::CreateSpellCost(const std::map<M3_ManaType, uint32_t>& manaCosts) {
    Root::SkinableSlider* bar = _abilityReadinessSlider.get();
    if (!bar) return;
    // The bar appears only if some single mana costs more than 1: costs of 1 and 1 keep it hidden,
    // one cost of 2 shows it. An empty price hides it as well.
    const bool shown = std::any_of(manaCosts.begin(), manaCosts.end(), [](const auto& entry) { return entry.second > 1; });
    bar->gameObject().setActive(shown);
    if (!shown) return;
    bar->Refresh();
    // The maximum is the sum of all costs, the same scale UpdateButtonState counts in, so the bar
    // is full exactly when each cost is covered.
    bar->setMaxValue(static_cast<float>(SpellButtonCostSum(manaCosts)));
}

}  // namespace Match3
