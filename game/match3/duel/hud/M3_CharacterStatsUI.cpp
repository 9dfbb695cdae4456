#include "game/match3/duel/hud/M3_CharacterStatsUI.h"

#include <cmath>

#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/match3/base/M3_EventManager.h"
#include "game/match3/base/M3_Managers.h"
#include "game/match3/duel/characters/M3_Character.h"
#include "game/match3/duel/hud/M3_ManaSliderUI.h"
#include "game/match3/duel/hud/M3_SpellButtonUI.h"
#include "game/match3/duel/pieces/M3_NodePiece.h"
#include "game/data/services/ITranslations.h"
#include "game/ui/skins/SkinableButton.h"
#include "game/ui/skins/SkinableText.h"

namespace Match3 {

ENGINE_REGISTER(Match3, M3_CharacterStatsUI, engine::Component)

namespace {

void StatsSetActive(engine::Component* component, bool active) {
    if (component && component->gameObject().activeSelf() != active) component->gameObject().setActive(active);
}

void StatsSetText(engine::Text* text, const std::string& value) {
    if (text) text->setText(value);
}

// The bar's rectangle a piece lands on: its handle, else the bar itself.
engine::RectTransform* StatsBarTarget(const engine::Slider* slider) {
    if (!slider) return nullptr;
    if (engine::RectTransform* handle = slider->handleRect.get()) return handle;
    return slider->getComponent<engine::RectTransform>();
}

engine::RectTransform* StatsLabelTarget(const engine::Text* text) {
    return text ? text->getComponent<engine::RectTransform>() : nullptr;
}

// The panel's mana bars in the order they are set up.
constexpr M3_ManaType StatsManaOrder[] = {M3_ManaType::ManaChaos, M3_ManaType::ManaMoon, M3_ManaType::ManaStar,
                                          M3_ManaType::ManaSun};

}  // namespace

M3_ManaSliderUI* M3_CharacterStatsUI::ManaSliderStorage::ForMana(M3_ManaType type) const {
    switch (type) {
        case M3_ManaType::ManaChaos: return chaosSlider.get();
        case M3_ManaType::ManaSun: return sunSlider.get();
        case M3_ManaType::ManaMoon: return moonSlider.get();
        case M3_ManaType::ManaStar: return starSlider.get();
    }
    return nullptr;
}

void M3_CharacterStatsUI::fields(engine::Fields& f) {
    engine::Component::fields(f);
    f("characterNameText", characterNameText)("characterHealthSlider", characterHealthSlider)(
        "chaosSlider", manaSliders.chaosSlider)("sunSlider", manaSliders.sunSlider)("moonSlider", manaSliders.moonSlider)(
        "starSlider", manaSliders.starSlider)("coinNumber", coinNumber)("diamondNumber", diamondNumber)(
        "fireSlider", fireSlider)("iceSlider", iceSlider)("manaParent", manaParent)("spellsParent", spellsParent)(
        "passiveSpellsParent", passiveSpellsParent)("SpellButtonUITemplate", SpellButtonUITemplate)(
        "PassiveSpellButtonUITemplate", PassiveSpellButtonUITemplate)("spellStatusesText", spellStatusesText)(
        "turnIndicator", turnIndicator);
}

void M3_CharacterStatsUI::start() {
    if (M3_EventManager* hub = M3_Managers::EventManager()) {
        _subscriptions.push_back(hub->PlayerStateAffected.subscribe(this, &M3_CharacterStatsUI::RefreshStatsValues));
        _subscriptions.push_back(hub->TurnEnded.subscribe(this, &M3_CharacterStatsUI::OnTurnEnded));
    }
    _activeSpellButtons.clear();
    _passiveSpellButtons.clear();
    const engine::Slider* health = characterHealthSlider.get();
    const engine::GameObject* number = health ? health->gameObject().findChild(HEALTH_NUMBER_NAME) : nullptr;
    if (number) healthAmountDisplayText = number->getComponent<Root::SkinableText>();
}

std::string M3_CharacterStatsUI::HealthNumberText(float health) {
    if (health > 0 && health < 1) return "1";
    // nearbyint rounds halves to even under the default rounding mode.
    return std::to_string(static_cast<long long>(std::nearbyint(health)));
}

void M3_CharacterStatsUI::SetCharacterToRead(M3_Character* character, bool isOpponentAI) {
    if (!character) return;
    _characterToRead = character;
    _isOpponentAI = isOpponentAI;
    StatsSetText(characterNameText.get(), Root::ITranslations::Translate(character->CharacterName));
    BindHealth();
    BindManaBars();
    BindMeters();
    StatsSetActive(coinNumber.get(), !_isOpponentAI);
    StatsSetActive(diamondNumber.get(), !_isOpponentAI);
    StatsSetText(coinNumber.get(), "0");
    StatsSetText(diamondNumber.get(), "0");
    CreateSpellButtons();
    _characterToReadSet = true;
}

void M3_CharacterStatsUI::BindHealth() {
    const M3_Character& character = *_characterToRead;
    if (engine::Slider* health = characterHealthSlider.get()) {
        health->setMaxValue(static_cast<float>(character.MaxHp));
        health->setValue(character.CurrentHp);
    }
    StatsSetText(healthAmountDisplayText.get(), std::to_string(static_cast<long long>(character.CurrentHp)));
}

void M3_CharacterStatsUI::BindManaBars() {
    const M3_Character& character = *_characterToRead;
    const bool minion = character.Type == M3_CharacterType::AI_minion;
    StatsSetActive(manaParent.get(), !minion);
    if (minion) return;
    for (const M3_ManaType type : StatsManaOrder) {
        M3_ManaSliderUI* bar = manaSliders.ForMana(type);
        if (!bar) continue;
        const bool needed = AnySpellCosts(type);
        StatsSetActive(bar, needed);
        if (!needed) continue;
        bar->SetMaxValue(character.GetMaxManaByManaType(type));
        bar->UpdateSliderValue(character.GetManaCountByType(type));
    }
}

void M3_CharacterStatsUI::BindMeters() {
    const M3_Character& character = *_characterToRead;
    for (auto [slider, max, value] : {std::tuple{fireSlider.get(), character.FireMaxValue, character.FireValue},
                                      std::tuple{iceSlider.get(), character.IceMaxValue, character.IceValue}}) {
        if (!slider) continue;
        slider->setMaxValue(static_cast<float>(max));
        slider->setValue(value);
        StatsSetActive(slider, false);
    }
}

bool M3_CharacterStatsUI::AnySpellCosts(M3_ManaType /*type*/) const { return false; }

void M3_CharacterStatsUI::CreateSpellButtons() {}

void M3_CharacterStatsUI::RefreshStatsValues() {
    if (!_characterToReadSet || !_characterToRead) return;
    ShowHealth();
    ShowManas();
    ShowMeters();
    ShowStores();
    UpdateSpellsButtonStatus();
}

void M3_CharacterStatsUI::ShowHealth() {
    const float hp = _characterToRead->CurrentHp;
    if (engine::Slider* health = characterHealthSlider.get()) health->setValue(std::trunc(hp));
    StatsSetText(healthAmountDisplayText.get(), HealthNumberText(hp));
}

void M3_CharacterStatsUI::ShowManas() {
    for (const M3_ManaType type : StatsManaOrder) {
        if (M3_ManaSliderUI* bar = manaSliders.ForMana(type)) bar->UpdateSliderValue(_characterToRead->GetManaCountByType(type));
    }
}

void M3_CharacterStatsUI::ShowMeters() {
    const M3_Character& character = *_characterToRead;
    for (auto [slider, value] : {std::pair{fireSlider.get(), character.FireValue},
                                 std::pair{iceSlider.get(), character.IceValue}}) {
        if (!slider) continue;
        slider->setValue(value);
        StatsSetActive(slider, value > 1);
    }
}

void M3_CharacterStatsUI::ShowStores() {
    if (_isOpponentAI) return;
    StatsSetText(coinNumber.get(), std::to_string(_characterToRead->CoinNumber));
    StatsSetText(diamondNumber.get(), std::to_string(_characterToRead->DiamondNumber));
}

void M3_CharacterStatsUI::OnTurnEnded(M3_Character* /*character*/) { RefreshStatsValues(); }

void M3_CharacterStatsUI::UpdateSpellsButtonStatus() {
    for (const engine::Ptr<M3_SpellButtonUI>& button : _activeSpellButtons) {
        if (button) button->UpdateButtonState();
    }
}

void M3_CharacterStatsUI::ToggleTurnIndicator(bool isMyTurn) {
    if (engine::GameObject* indicator = turnIndicator.get()) indicator->setActive(isMyTurn);
}

void M3_CharacterStatsUI::Clear() {
    _activeSpellButtons.clear();
    _passiveSpellButtons.clear();
    _characterToRead = nullptr;
    _characterToReadSet = false;
    StatsSetText(spellStatusesText.get(), "");
}

void M3_CharacterStatsUI::AddStatus(const std::string& status) {
    engine::Text* text = spellStatusesText.get();
    if (!text || text->text().find(status) != std::string::npos) return;
    text->setText(text->text() + status + " ");
}

void M3_CharacterStatsUI::RemoveStatus(const std::string& status) {
    engine::Text* text = spellStatusesText.get();
    if (!text) return;
    std::string line = text->text();
    const size_t at = line.find(status + " ");
    if (at == std::string::npos) return;
    line.erase(at, status.size() + 1);
    text->setText(line);
}

engine::RectTransform* M3_CharacterStatsUI::FlyTarget(M3_FlyTarget part, M3_ManaType mana) const {
    switch (part) {
        case M3_FlyTarget::HealthBarHandle: return StatsBarTarget(characterHealthSlider.get());
        case M3_FlyTarget::CoinLabel: return StatsLabelTarget(coinNumber.get());
        case M3_FlyTarget::DiamondLabel: return StatsLabelTarget(diamondNumber.get());
        case M3_FlyTarget::ManaSliderHandle: {
            const M3_ManaSliderUI* bar = manaSliders.ForMana(mana);
            return StatsBarTarget(bar ? bar->Slider() : nullptr);
        }
    }
    return nullptr;
}

}  // namespace Match3
