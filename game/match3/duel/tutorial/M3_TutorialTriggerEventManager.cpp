/*
 * Supplies the match-3 triggers that tutorials can wait for. The factory makes a trigger from its
 * name; once assigned, it listens to the hub and calls HandleAction when its event fits, until it
 * is unassigned.
 */
#include "game/match3/duel/tutorial/M3_TutorialTriggerEventManager.h"

#include "game/match3/base/M3_EventManager.h"
#include "game/match3/base/M3_Managers.h"

namespace Match3 {

using M3_TriggerKinds = M3_TutorialTriggerEventManager;

void M3_TriggerKinds::SpellEffectEnded::AssignEvent() {
    M3_EventManager* hub = M3_Managers::EventManager();
    // Assigning again replaces the earlier subscription, so one event is not handled twice.
    // Without a hub the trigger stays silent.
    _subscription =
        hub ? hub->SpellEffectEnded.subscribe(this, &SpellEffectEnded::OnSpellEffectEnded) : engine::Subscription();
}

void M3_TriggerKinds::SpellEffectEnded::UnAssignEvent() { _subscription.reset(); }

void M3_TriggerKinds::SpellEffectEnded::OnSpellEffectEnded() { HandleAction(); }

void M3_TriggerKinds::EnoughManaForSpell::AssignEvent() {
    M3_EventManager* hub = M3_Managers::EventManager();
    _subscription =
        hub ? hub->EnoughManaForSpell.subscribe(this, &EnoughManaForSpell::OnEnoughManaForSpell) : engine::Subscription();
}

void M3_TriggerKinds::EnoughManaForSpell::UnAssignEvent() { _subscription.reset(); }

void M3_TriggerKinds::EnoughManaForSpell::OnEnoughManaForSpell(const std::string& spellID,
                                                               const std::string& characterName) {
    const auto& params = Data().TriggerEventParams;
    // A parameter the tutorial leaves out matches anything: with only the spell given, that spell
    // counts for either character. A parameter that is present must be equal, case included.
    const auto mismatches = [&params](const char* key, const std::string& value) {
        const auto wanted = params.find(key);
        return wanted != params.end() && wanted->second != value;
    };
    if (mismatches(SPELL_ID_PARAM, spellID) || mismatches(CHARACTER_PARAM, characterName)) return;
    HandleAction();
}

std::unique_ptr<Root::ROOT_TutorialTriggerEvent> M3_TriggerKinds::GetTutorialTriggerEventByName(const std::string& name) {
    if (name == SPELL_EFFECT_ENDED) return std::make_unique<SpellEffectEnded>();
    if (name == ENOUGH_MANA_FOR_SPELL) return std::make_unique<EnoughManaForSpell>();
    // Names not known here fall through to the framework's own triggers.
    return ROOT_TutorialTriggerEventManager::GetTutorialTriggerEventByName(name);
}

}  // namespace Match3
