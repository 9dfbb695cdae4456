#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace Root {
class SkinableButton;
class SkinablePanel;
class SkinableSlider;
}  // namespace Root

namespace Match3 {

class M3_ManaCostUI;
class M3_Spell;
enum class M3_ManaType : int32_t;

// One active spell on a stats panel: its name, what it costs, a button usable only while its caster has
// the mana, and a hint that describes it.
class M3_SpellButtonUI : public engine::Component {
public:
    static constexpr const char* ERROR_NO_ACTION = "No spell action was connected to the button! Exception: ";

    engine::Ptr<engine::Text> spellNameText;
    engine::Ptr<Root::SkinableButton> button;
    engine::Ptr<Root::SkinableButton> hintButton;
    engine::Ptr<Root::SkinablePanel> hintDescriptionPanel;
    engine::Ptr<engine::RectTransform> manaCostsParent;
    engine::Ptr<M3_ManaCostUI> manaCostTemplate;

    void fields(engine::Fields& f) override;

    void Init(std::shared_ptr<M3_Spell> spellToShow);
    // Casts the spell unless the player's input is blocked (a computer turn, a turn switch, moving pieces,
    // the end of the duel).
    void InvokeButtonAction();
    virtual void UpdateButtonState();
    virtual void CreateSpellCost(const std::map<M3_ManaType, uint32_t>& manaCosts);
    // Usable: its skin, a white icon and the hub told; else the greyed skin.
    void ToggleButtonInteractable(bool interactable);
    void ToggleHintDescription();

    engine::Text* SpellNameText() const { return spellNameText.get(); }
    Root::SkinableButton* Button() const { return button.get(); }
    Root::SkinableButton* HintButton() const { return hintButton.get(); }
    M3_Spell* VisualizedSpell() const { return _visualizedSpell.get(); }

protected:
    std::shared_ptr<M3_Spell> _visualizedSpell;
};

// A computer minion's spell: no button and no costs, only a bar filling towards the spell's whole cost.
class M3_SpellButtonUI_minion : public M3_SpellButtonUI {
public:
    engine::Ptr<Root::SkinableSlider> _abilityReadinessSlider;

    void fields(engine::Fields& f) override;

    // The bar fills from the caster's manas, each counted up to its cost; the button is left as it is.
    void UpdateButtonState() override;
    // The bar shows (its maximum the whole cost) only when some single cost is above 1.
    void CreateSpellCost(const std::map<M3_ManaType, uint32_t>& manaCosts) override;
};

}  // namespace Match3
