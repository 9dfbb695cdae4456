#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
class RectTransform;
class Slider;
class Text;
}  // namespace engine

namespace Root {
class SkinableButton;
class SkinableText;
}  // namespace Root

namespace Match3 {

class M3_Character;
class M3_ManaSliderUI;
class M3_Spell;
class M3_SpellButtonUI;
enum class M3_FlyTarget;
enum class M3_ManaType : int32_t;

// One duellist's stats panel: name, health, the manas its spells need, fire and ice meters, coins and
// diamonds (the player's only), the turn indicator and a button per spell. Bound to its character when the
// players are prepared; follows every change of its state after that.
class M3_CharacterStatsUI : public engine::Component {
public:
    struct ManaSliderStorage {
        engine::Ptr<M3_ManaSliderUI> chaosSlider;
        engine::Ptr<M3_ManaSliderUI> sunSlider;
        engine::Ptr<M3_ManaSliderUI> moonSlider;
        engine::Ptr<M3_ManaSliderUI> starSlider;

        // None for a value outside the four manas.
        M3_ManaSliderUI* ForMana(M3_ManaType type) const;
    };

    // The child of the health bar whose text shows the health as a number.
    static constexpr const char* HEALTH_NUMBER_NAME = "HealthNumber";

    engine::Ptr<engine::Text> characterNameText;
    engine::Ptr<engine::Slider> characterHealthSlider;
    ManaSliderStorage manaSliders;
    engine::Ptr<engine::Text> coinNumber;
    engine::Ptr<engine::Text> diamondNumber;
    engine::Ptr<engine::Slider> fireSlider;
    engine::Ptr<engine::Slider> iceSlider;
    engine::Ptr<engine::RectTransform> manaParent;
    engine::Ptr<engine::RectTransform> spellsParent;
    engine::Ptr<engine::RectTransform> passiveSpellsParent;
    engine::Ptr<M3_SpellButtonUI> SpellButtonUITemplate;
    engine::Ptr<Root::SkinableButton> PassiveSpellButtonUITemplate;
    engine::Ptr<engine::Text> spellStatusesText;
    engine::Ptr<engine::GameObject> turnIndicator;

    void fields(engine::Fields& f) override;

    // Binds the panel to its character: name, health, the needed mana bars, meters, stores and buttons.
    void SetCharacterToRead(M3_Character* character, bool isOpponentAI);
    // Shows the bound character's state; nothing before the binding.
    void RefreshStatsValues();
    void OnTurnEnded(M3_Character* character);
    void UpdateSpellsButtonStatus();
    void ToggleTurnIndicator(bool isMyTurn);
    // Before a level: the buttons leave the controller's view and are destroyed; the panel is unbound.
    void Clear();
    void Init() {}

    // The status line: a name added once, followed by a blank, and taken out again.
    void AddStatus(const std::string& status);
    void RemoveStatus(const std::string& status);

    // Where a piece scored for this panel's character lands: the handle of its health or mana bar, or its
    // coin or diamond label; none when the panel has no such part.
    engine::RectTransform* FlyTarget(M3_FlyTarget part, M3_ManaType mana) const;

    // Health shown as a number: "1" for a sliver above 0, else rounded with halves to even.
    static std::string HealthNumberText(float health);

    engine::Text* CharacterNameText() const { return characterNameText.get(); }
    engine::Slider* CharacterHealthSlider() const { return characterHealthSlider.get(); }
    const ManaSliderStorage& ManaSliders() const { return manaSliders; }
    engine::Text* CoinNumber() const { return coinNumber.get(); }
    engine::Text* DiamondNumber() const { return diamondNumber.get(); }
    engine::RectTransform* SpellRect() const { return spellsParent.get(); }
    engine::RectTransform* PassiveSpellRect() const { return passiveSpellsParent.get(); }
    engine::GameObject* TurnIndicator() const { return turnIndicator.get(); }
    const std::vector<engine::Ptr<M3_SpellButtonUI>>& ActiveSpellButtons() const { return _activeSpellButtons; }
    const std::vector<engine::Ptr<Root::SkinableButton>>& PassiveSpellButtons() const { return _passiveSpellButtons; }
    M3_Character* CharacterReading() const { return _characterToRead.get(); }
    bool IsBound() const { return _characterToReadSet; }
    bool IsOpponentAI() const { return _isOpponentAI; }
    Root::SkinableText* HealthAmountDisplayText() const { return healthAmountDisplayText.get(); }

protected:
    // Subscribes to the hub and finds the health number.
    void start() override;

private:
    // Each mana bar's place as the panel was laid out, taken at the first binding.
    std::vector<std::pair<engine::Ptr<engine::RectTransform>, engine::Vector2>> _manaBarPlaces;
    void ClearSpellButtons();
    void FindHealthNumber();
    void BindHealth();
    void BindManaBars();
    void BindMeters();
    // Whether some spell of the character costs that mana.
    bool AnySpellCosts(M3_ManaType type) const;
    void CreateSpellButtons();
    // The shown mana bars close up from the top in the panel's order, so a hidden one leaves no gap.
    void StackManaBars();
    // More spell rows than the spells area holds at their own height are shrunk alike to fit it.
    void FitSpellRows();
    void CreateActiveSpellButton(const std::shared_ptr<M3_Spell>& spell, const std::string& name);
    void CreatePassiveSpellButton(const std::shared_ptr<M3_Spell>& spell, const std::string& name);
    void ShowHealth();
    void ShowManas();
    void ShowMeters();
    void ShowStores();

    std::vector<engine::Ptr<M3_SpellButtonUI>> _activeSpellButtons;
    std::vector<engine::Ptr<Root::SkinableButton>> _passiveSpellButtons;
    engine::Ptr<M3_Character> _characterToRead;
    bool _isOpponentAI = false;
    bool _characterToReadSet = false;
    engine::Ptr<Root::SkinableText> healthAmountDisplayText;
    std::vector<engine::Subscription> _subscriptions;
};

}  // namespace Match3
