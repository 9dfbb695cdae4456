#pragma once

#include <memory>
#include <string>

#include "engine/core/event.h"
#include "game/guidance/ROOT_TutorialTriggerEventManager.h"

namespace Match3 {

// The match-3 mode's tutorial trigger names: a temporary spell effect ending, and a character gathering
// enough mana for a spell.
class M3_TutorialTriggerEventManager : public Root::ROOT_TutorialTriggerEventManager {
public:
    static constexpr const char* SPELL_EFFECT_ENDED = "SpellEffectEnded";
    static constexpr const char* ENOUGH_MANA_FOR_SPELL = "EnoughManaForSpell";
    static constexpr const char* SPELL_ID_PARAM = "spellId";
    static constexpr const char* CHARACTER_PARAM = "character";

    // Fires each time a temporary effect of either character ends.
    class SpellEffectEnded : public Root::ROOT_TutorialTriggerEvent {
    public:
        void AssignEvent() override;
        void UnAssignEvent() override;
        void OnSpellEffectEnded();

    private:
        engine::Subscription _subscription;
    };

    // Fires when a spell becomes affordable; "spellId" and "character", when given, must match exactly.
    class EnoughManaForSpell : public Root::ROOT_TutorialTriggerEvent {
    public:
        void AssignEvent() override;
        void UnAssignEvent() override;
        void OnEnoughManaForSpell(const std::string& spellID, const std::string& characterName);

    private:
        engine::Subscription _subscription;
    };

    // A new trigger for either name (exact); the framework's for any other name.
    std::unique_ptr<Root::ROOT_TutorialTriggerEvent> GetTutorialTriggerEventByName(const std::string& name) override;
};

}  // namespace Match3
