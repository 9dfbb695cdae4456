/*
 * Fills one duellist's panel from a character and keeps it in step with the duel.
 * SetCharacterToRead stores the character first, then sets ranges, shows or hides parts and copies
 * a button per spell; the bind steps and the show steps read _characterToRead unchecked, so they
 * rely on that order. After binding, hub events lead to RefreshStatsValues, which pushes current
 * values into the parts already set up. Clear unbinds the panel again, and rebinding drops the
 * former buttons by itself. Parts left unassigned are skipped, so a panel may lack some of them.
 */
#include "game/match3/duel/hud/M3_CharacterStatsUI.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/core/instantiate.h"
#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/match3/base/M3_EventManager.h"
#include "game/match3/base/M3_Managers.h"
#include "game/match3/duel/characters/M3_Character.h"
#include "game/match3/duel/hud/M3_HUD.h"
#include "game/match3/duel/hud/M3_ManaSliderUI.h"
#include "game/match3/duel/hud/M3_SpellButtonUI.h"
#include "game/match3/duel/hud/M3_SpellTexts.h"
#include "game/match3/duel/pieces/M3_NodePiece.h"
#include "game/match3/duel/spells/M3_Spell.h"
#include "game/core/managers/Managers.h"
#include "game/data/services/ITranslations.h"
#include "game/ui/input/ROOT_InputManager.h"
#include "game/ui/navigation/InputView.h"
#include "game/ui/navigation/SelectableObject.h"
#include "game/ui/skins/SkinableButton.h"
#include "game/ui/skins/SkinableText.h"

namespace Match3 {

ENGINE_REGISTER(Match3, M3_CharacterStatsUI, engine::Component)

namespace {

// A null component is ignored, so callers pass unassigned fields straight in. The state is
// compared first, so setActive runs on a real change only and a refresh that alters nothing does
// not toggle objects.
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

Root::InputView* StatsView() {
    const Root::ROOT_InputManager* input = Root::Managers::InputManager();
    return input ? input->CurrentView() : nullptr;
}

// Takes a button out of the controller's view if it is there; a button without a SelectableObject,
// or one the view does not hold, is left alone.
void StatsLeaveView(Root::InputView& view, const engine::Component* button) {
    Root::SelectableObject* selectable = button ? button->getComponent<Root::SelectableObject>() : nullptr;
    if (selectable && view.HasSelectableObject(selectable)) view.RemoveSlotFromView(selectable);
}

void StatsDestroyChildren(const engine::RectTransform* area) {
    if (!area) return;
    const engine::GameObject& parent = area->gameObject();
    // Counting down from the last child keeps the remaining indices valid even if a destroyed
    // child leaves its parent at once.
    for (int i = parent.childCount() - 1; i >= 0; --i) {
        if (engine::GameObject* child = parent.child(i)) engine::destroy(*child);
    }
}

// A button of the panel, copied from its template and named after its spell.
engine::GameObject* StatsCopyInto(const engine::Component* pattern, engine::RectTransform* area, const std::string& name) {
    if (!pattern || !area) return nullptr;
    engine::GameObject* copy = engine::instantiate(pattern->gameObject(), &area->gameObject());
    if (copy) {
        copy->setName(name);
        // The copy is switched on explicitly, so the template itself may stay hidden in the panel.
        copy->setActive(true);
    }
    return copy;
}

// The text becomes the suffix of the button names built in CreateSpellButtons. A value outside the
// enum falls through the switch and reads "None" too.
std::string StatsTypeName(M3_CharacterType type) {
    switch (type) {
        case M3_CharacterType::None: return "None";
        case M3_CharacterType::PlayerOne: return "PlayerOne";
        case M3_CharacterType::PlayerTwo: return "PlayerTwo";
        case M3_CharacterType::AI_minion: return "AI_minion";
        case M3_CharacterType::AI_boss: return "AI_boss";
    }
    return "None";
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

// The four mana sliders are listed flat beside the other keys although their members sit inside
// manaSliders. healthAmountDisplayText has no key here because FindHealthNumber looks it up by
// child name at run time.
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
    // Without a hub the panel still binds, but nothing here refreshes it: later changes show only
    // when someone calls RefreshStatsValues directly.
    if (M3_EventManager* hub = M3_Managers::EventManager()) {
        _subscriptions.push_back(hub->PlayerStateAffected.subscribe(this, &M3_CharacterStatsUI::RefreshStatsValues));
        _subscriptions.push_back(hub->TurnEnded.subscribe(this, &M3_CharacterStatsUI::OnTurnEnded));
    }
    // The button lists start empty with the panel: a binding before this frame keeps its buttons.
    FindHealthNumber();
}

// Called from both start and SetCharacterToRead, since either may come first. A found text ends
// later calls at once; a failed search leaves the field null, so the next call tries again.
void M3_CharacterStatsUI::FindHealthNumber() {
    if (healthAmountDisplayText) return;
    const engine::Slider* health = characterHealthSlider.get();
    const engine::GameObject* number = health ? health->gameObject().findChild(HEALTH_NUMBER_NAME) : nullptr;
    if (number) healthAmountDisplayText = number->getComponent<Root::SkinableText>();
}

std::string M3_CharacterStatsUI::HealthNumberText(float health) {
    // Plain rounding would show 0.4 as "0" while the character still has health, so anything
    // between 0 and 1 gives "1". Exactly 0 falls through and gives "0"; 2.5 gives "2" and 3.5
    // gives "4".
    if (health > 0 && health < 1) return "1";
    // nearbyint rounds halves to even under the default rounding mode.
    return std::to_string(static_cast<long long>(std::nearbyint(health)));
}

void M3_CharacterStatsUI::SetCharacterToRead(M3_Character* character, bool isOpponentAI) {
    // A null character leaves the former binding and its buttons as they are; unbinding is the job
    // of Clear.
    if (!character) return;
    // Bound again without a clear (a restarted level): the last binding's buttons go first.
    ClearSpellButtons();
    // The level may bind the panel before its first frame.
    FindHealthNumber();
    // Both members must be set before the steps below: the bind methods and CreateSpellButtons
    // dereference _characterToRead, and the store labels depend on _isOpponentAI.
    _characterToRead = character;
    _isOpponentAI = isOpponentAI;
    StatsSetText(characterNameText.get(), Root::ITranslations::Translate(character->CharacterName));
    BindHealth();
    BindManaBars();
    BindMeters();
    StatsSetActive(coinNumber.get(), !_isOpponentAI);
    StatsSetActive(diamondNumber.get(), !_isOpponentAI);
    // The labels start from "0" whatever the character holds; its real counts arrive with
    // ShowStores on the next refresh.
    StatsSetText(coinNumber.get(), "0");
    StatsSetText(diamondNumber.get(), "0");
    CreateSpellButtons();
    // Raised last, so on a first binding, or one after Clear, a refresh that comes in while the
    // panel is half built returns without doing anything.
    _characterToReadSet = true;
}

void M3_CharacterStatsUI::BindHealth() {
    const M3_Character& character = *_characterToRead;
    if (engine::Slider* health = characterHealthSlider.get()) {
        // The maximum goes in before the value, so the value is judged against this character's
        // range and not the one left by the last binding.
        health->setMaxValue(static_cast<float>(character.MaxHp));
        health->setValue(character.CurrentHp);
    }
    StatsSetText(healthAmountDisplayText.get(), std::to_string(static_cast<long long>(character.CurrentHp)));
}

// Decides which mana bars are visible and gives those their range and first value. A minion has
// the whole mana area hidden, so its single bars are not touched at all.
void M3_CharacterStatsUI::BindManaBars() {
    const M3_Character& character = *_characterToRead;
    const bool minion = character.Type == M3_CharacterType::AI_minion;
    StatsSetActive(manaParent.get(), !minion);
    if (minion) return;
    for (const M3_ManaType type : StatsManaOrder) {
        M3_ManaSliderUI* bar = manaSliders.ForMana(type);
        if (!bar) continue;
        // A bar is needed only if a spell of this character costs that mana; a character with no
        // such spell hides the bar even if it holds some of the mana.
        const bool needed = AnySpellCosts(type);
        StatsSetActive(bar, needed);
        if (!needed) continue;
        bar->SetMaxValue(character.GetMaxManaByManaType(type));
        bar->UpdateSliderValue(character.GetManaCountByType(type));
    }
    // Must follow the loop, because the stacking reads which bars are active.
    StackManaBars();
}

void M3_CharacterStatsUI::StackManaBars() {
    // The places are recorded once, before any bar has been moved. Taken again later they would be
    // wrong: a hidden bar keeps its old place while a lower one may have moved up into the same
    // spot, so two entries would share one place.
    if (_manaBarPlaces.empty()) {
        for (const M3_ManaType type : StatsManaOrder) {
            M3_ManaSliderUI* bar = manaSliders.ForMana(type);
            engine::RectTransform* rect = bar ? bar->getComponent<engine::RectTransform>() : nullptr;
            if (rect) _manaBarPlaces.emplace_back(rect, rect->anchoredPosition());
        }
        // Top first, as the panel shows them.
        std::stable_sort(_manaBarPlaces.begin(), _manaBarPlaces.end(),
                         [](const auto& one, const auto& two) { return one.second.y > two.second.y; });
    }
    // Each shown bar takes the next free place from the top. With places at heights 90, 60, 30 and
    // 0 and the second bar hidden, the other three land at 90, 60 and 30. The index grows at most
    // once per entry, so it stays within the list.
    size_t next = 0;
    for (const auto& [rect, place] : _manaBarPlaces) {
        if (!rect || !rect->gameObject().activeSelf()) continue;
        rect->setAnchoredPosition(_manaBarPlaces[next++].second);
    }
}

// Sets range and value of the fire and ice sliders, then hides both. They stay hidden until a
// refresh, where ShowMeters decides by value whether they appear.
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

bool M3_CharacterStatsUI::AnySpellCosts(M3_ManaType type) const {
    const std::vector<std::shared_ptr<M3_Spell>>& spells = _characterToRead->SpellsForThisCharacter;
    return std::any_of(spells.begin(), spells.end(), [type](const std::shared_ptr<M3_Spell>& spell) {
        // A null spell gets an empty iterator that must not be compared; the check of spell at the
        // start of the return keeps it from being used. A mana listed at a cost of 0 counts as not
        // needed.
        const auto cost = spell ? spell->ManaCost.find(type) : std::map<M3_ManaType, uint32_t>::const_iterator{};
        return spell && cost != spell->ManaCost.end() && cost->second > 0;
    });
}

// Buttons are made in the order of the character's spell list, split by IsPassive between the two
// areas. The name joins spell ID and character type, so an ID of "heal" on a boss gives
// "heal_AI_boss".
void M3_CharacterStatsUI::CreateSpellButtons() {
    const M3_Character& character = *_characterToRead;
    for (const std::shared_ptr<M3_Spell>& spell : character.SpellsForThisCharacter) {
        if (!spell) continue;
        const std::string name = spell->ID + "_" + StatsTypeName(character.Type);
        spell->IsPassive ? CreatePassiveSpellButton(spell, name) : CreateActiveSpellButton(spell, name);
    }
    // Runs after the loop, since the scale depends on the final number of active buttons.
    FitSpellRows();
}

// Only the active spell buttons are fitted; the passive ones keep the size of their template. The
// row height is read from the template, not from the copies.
void M3_CharacterStatsUI::FitSpellRows() {
    const engine::RectTransform* area = spellsParent.get();
    const engine::RectTransform* pattern =
        SpellButtonUITemplate ? SpellButtonUITemplate->getComponent<engine::RectTransform>() : nullptr;
    const auto rows = static_cast<float>(_activeSpellButtons.size());
    if (!area || !pattern || rows == 0) return;
    const engine::VerticalLayoutGroup* layout = area->getComponent<engine::VerticalLayoutGroup>();
    const float gaps = (layout ? layout->spacing() : 0) * (rows - 1);
    const float height = pattern->sizeDelta().y;
    // Rows that fit keep their own size, so few spells are not stretched. The height check also
    // rules out a division by zero below.
    if (height <= 0 || rows * height + gaps <= area->rect().height) return;
    // The gaps keep their full size and only the rows shrink. Five rows of 100 with gaps of 10
    // need 540; in an area of 440 the scale is (440 - 40) / 500 = 0.8, so the rows take 400 and
    // the gaps 40. If the gaps alone exceed the area, the scale stops at 0 instead of going
    // negative.
    const float scale = std::max(0.F, area->rect().height - gaps) / (rows * height);
    for (const engine::Ptr<M3_SpellButtonUI>& button : _activeSpellButtons) {
        engine::RectTransform* rect = button ? button->getComponent<engine::RectTransform>() : nullptr;
        if (!rect) continue;
        rect->setSizeDelta({rect->sizeDelta().x, height * scale});
        rect->transform().setLocalScale({scale, scale, 1});
    }
}

void M3_CharacterStatsUI::CreateActiveSpellButton(const std::shared_ptr<M3_Spell>& spell, const std::string& name) {
    const M3_SpellButtonUI* pattern = SpellButtonUITemplate.get();
    engine::GameObject* copy = StatsCopyInto(pattern, spellsParent.get(), name);
    auto* made = copy ? copy->getComponent<M3_SpellButtonUI>() : nullptr;
    if (!made) return;
    // Listing the button is what lets later refreshes, FitSpellRows and ClearSpellButtons' view
    // cleanup reach it.
    _activeSpellButtons.emplace_back(made);
    made->Init(spell);
}

void M3_CharacterStatsUI::CreatePassiveSpellButton(const std::shared_ptr<M3_Spell>& spell, const std::string& name) {
    const Root::SkinableButton* pattern = PassiveSpellButtonUITemplate.get();
    engine::GameObject* copy = StatsCopyInto(pattern, passiveSpellsParent.get(), name);
    auto* made = copy ? copy->getComponent<Root::SkinableButton>() : nullptr;
    if (!made) return;
    _passiveSpellButtons.emplace_back(made);
    // The listener captures the HUD and the spell, not this panel. The HUD pointer is tested at
    // the click, and M3_HUD::Current() stands in when it is empty. The captured shared pointer
    // keeps the spell alive as long as the listener exists.
    engine::Ptr<M3_HUD> hud = getComponentInParent<M3_HUD>(true);
    made->onClick.addListener([hud, spell] {
        M3_HUD* shown = hud ? hud.get() : M3_HUD::Current();
        if (shown) shown->ShowPassiveSpellDescription(spell);
    });
    ShowSpellSourceIcon(*spell, made);
}

void M3_CharacterStatsUI::RefreshStatsValues() {
    // This guard is what allows the show steps below to read the character without checks; call
    // them only from behind it.
    if (!_characterToReadSet || !_characterToRead) return;
    ShowHealth();
    ShowManas();
    ShowMeters();
    ShowStores();
    UpdateSpellsButtonStatus();
}

// Bar and number treat fractions differently: the bar drops them, the number goes through
// HealthNumberText. At 12.7 the bar stands at 12 and the text reads "13"; at 0.4 the bar is at 0
// and the text reads "1".
void M3_CharacterStatsUI::ShowHealth() {
    const float hp = _characterToRead->CurrentHp;
    if (engine::Slider* health = characterHealthSlider.get()) health->setValue(std::trunc(hp));
    StatsSetText(healthAmountDisplayText.get(), HealthNumberText(hp));
}

// Only values are renewed here; ranges and visibility date from BindManaBars. Hidden bars receive
// their value as well.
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
        // A meter appears only above 1: a value of exactly 1 still hides it, 2 shows it.
        StatsSetActive(slider, value > 1);
    }
}

void M3_CharacterStatsUI::ShowStores() {
    // An AI opponent's store labels were hidden at binding, so there is nothing to write.
    if (_isOpponentAI) return;
    StatsSetText(coinNumber.get(), std::to_string(_characterToRead->CoinNumber));
    StatsSetText(diamondNumber.get(), std::to_string(_characterToRead->DiamondNumber));
}

// Which character ended its turn does not matter: the panel refreshes its own character after
// either side's turn.
void M3_CharacterStatsUI::OnTurnEnded(M3_Character* /*character*/) { RefreshStatsValues(); }

void M3_CharacterStatsUI::UpdateSpellsButtonStatus() {
    for (const engine::Ptr<M3_SpellButtonUI>& button : _activeSpellButtons) {
        if (button) button->UpdateButtonState();
    }
}

void M3_CharacterStatsUI::ToggleTurnIndicator(bool isMyTurn) {
    if (engine::GameObject* indicator = turnIndicator.get()) indicator->setActive(isMyTurn);
}

// The hub subscriptions and the recorded mana bar places outlive this call. Events that arrive
// while the panel is unbound are stopped by the guard in RefreshStatsValues.
void M3_CharacterStatsUI::Clear() {
    ClearSpellButtons();
    _characterToRead = nullptr;
    _characterToReadSet = false;
    StatsSetText(spellStatusesText.get(), "");
}

void M3_CharacterStatsUI::ClearSpellButtons() {
    // The buttons leave the view before they are destroyed, otherwise the view would go on holding
    // slots of destroyed objects. Without a current view this part is skipped and the buttons are
    // destroyed all the same.
    if (Root::InputView* view = StatsView()) {
        for (const engine::Ptr<M3_SpellButtonUI>& spell : _activeSpellButtons) {
            if (!spell) continue;
            StatsLeaveView(*view, spell->Button());
            StatsLeaveView(*view, spell->HintButton());
        }
        for (const engine::Ptr<Root::SkinableButton>& passive : _passiveSpellButtons) StatsLeaveView(*view, passive.get());
    }
    // Whatever lies under the two areas is destroyed, not just the listed buttons, so nothing
    // lasting may be placed there.
    StatsDestroyChildren(spellsParent.get());
    StatsDestroyChildren(passiveSpellsParent.get());
    _activeSpellButtons.clear();
    _passiveSpellButtons.clear();
}

void M3_CharacterStatsUI::AddStatus(const std::string& status) {
    engine::Text* text = spellStatusesText.get();
    if (!text || text->text().find(status) != std::string::npos) return;
    // The trailing blank is the separator RemoveStatus searches for: adding "Burn" and then
    // "Frost" gives "Burn Frost ".
    text->setText(text->text() + status + " ");
}

void M3_CharacterStatsUI::RemoveStatus(const std::string& status) {
    engine::Text* text = spellStatusesText.get();
    if (!text) return;
    std::string line = text->text();
    const size_t at = line.find(status + " ");
    if (at == std::string::npos) return;
    // Takes the name and its blank together: removing "Burn" from "Burn Frost " erases five
    // characters and leaves "Frost ".
    line.erase(at, status.size() + 1);
    text->setText(line);
}

// The mana argument counts only for ManaSliderHandle. Visibility is not checked, so a hidden bar
// or label still yields its rectangle.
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
