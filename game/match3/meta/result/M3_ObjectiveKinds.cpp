/*
 * Turns events of the duel into objective score. A hub objective's Init runs the base Init and
 * then subscribes to one event of the hub; the handler filters by character, turn, kind or group
 * size and calls Score for what passes. The subscription is kept in the base's _subscription, so
 * counting lasts as long as that is held. The victory objective is not a hub objective and
 * subscribes to nothing here.
 */
#include "game/match3/meta/result/M3_ObjectiveKinds.h"

#include <stdexcept>

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/match3/base/M3_Managers.h"
#include "game/match3/duel/characters/M3_Character.h"

namespace Match3 {

ENGINE_REGISTER(Match3, M3_ObjectiveCastSpell, Match3::M3_HubObjective)
ENGINE_REGISTER(Match3, M3_ObjectiveCombo, Match3::M3_HubObjective)
ENGINE_REGISTER(Match3, M3_ObjectiveFire, Match3::M3_HubObjective)
ENGINE_REGISTER(Match3, M3_ObjectiveFreeze, Match3::M3_HubObjective)
ENGINE_REGISTER(Match3, M3_ObjectiveMatchTiles, Match3::M3_NodeObjective)
ENGINE_REGISTER(Match3, M3_ObjectiveMatchMoreThan3, Match3::M3_NodeObjective)
ENGINE_REGISTER(Match3, M3_ObjectiveVictory, Match3::M3_Objective)

namespace {

// The hub's event for the objective's handler; none without a hub (a test scene, a torn-down level).
template <class Objective, class... Args>
engine::Subscription M3_ObjectiveSubscribe(engine::Event<Args...> M3_EventManager::*event, Objective* objective,
                                 void (Objective::*handler)(Args...)) {
    // The hub is looked up only at this moment: an objective initialised before the hub exists
    // stays unsubscribed until its Init runs again.
    M3_EventManager* hub = M3_Managers::EventManager();
    return hub ? (hub->*event).subscribe(objective, handler) : engine::Subscription();
}

bool M3_ObjectiveIsComputer(const M3_Character* character) { return character && character->IsAIcontrolled(); }

}  // namespace

void M3_ObjectiveCastSpell::fields(engine::Fields& f) {
    M3_HubObjective::fields(f);
    f("_spellToCast", _spellToCast);
}

void M3_ObjectiveCastSpell::Init() {
    M3_HubObjective::Init();
    _subscription = M3_ObjectiveSubscribe(&M3_EventManager::SpellCasted, this, &M3_ObjectiveCastSpell::OnSpellCasted);
}

void M3_ObjectiveCastSpell::OnSpellCasted(M3_Character* character, M3_SpellTypeEnum type) {
    if (IsPlayerOne(character) && type == _spellToCast) Score();
}

void M3_ObjectiveCombo::fields(engine::Fields& f) {
    M3_HubObjective::fields(f);
    f("_minimumGroupsCountToScore", _minimumGroupsCountToScore);
}

void M3_ObjectiveCombo::Init() {
    M3_HubObjective::Init();
    _subscription = M3_ObjectiveSubscribe(&M3_EventManager::GroupsScoredByMove, this, &M3_ObjectiveCombo::OnGroupsScored);
}

void M3_ObjectiveCombo::OnGroupsScored(const std::map<M3_NodeTypeEnum, int>& groups) {
    // The map has one entry per kind, so this counts different kinds, not pieces: 3 of one kind
    // and 4 of another make 2. A move scores at most once here, however far it exceeds the
    // minimum. The cast keeps the comparison signed.
    if (IsPlayerOneTurn() && static_cast<int64_t>(groups.size()) >= _minimumGroupsCountToScore) Score();
}

void M3_ObjectiveFire::Init() {
    M3_HubObjective::Init();
    _subscription = M3_ObjectiveSubscribe(&M3_EventManager::FireMeterFull, this, &M3_ObjectiveFire::OnFireMeterFull);
}

void M3_ObjectiveFire::OnFireMeterFull(M3_Character* character) {
    // A full meter counts only on a character the computer controls; a null character does not
    // score.
    if (M3_ObjectiveIsComputer(character)) Score();
}

void M3_ObjectiveFreeze::Init() {
    M3_HubObjective::Init();
    _subscription = M3_ObjectiveSubscribe(&M3_EventManager::IceMeterFull, this, &M3_ObjectiveFreeze::OnIceMeterFull);
}

void M3_ObjectiveFreeze::OnIceMeterFull(M3_Character* character) {
    if (M3_ObjectiveIsComputer(character)) Score();
}

void M3_ObjectiveMatchTiles::Init() {
    // Leaves before the base Init and the subscription, so an objective without targets never
    // counts. M3_ObjectiveMatchMoreThan3 differs: there an empty list means any kind.
    if (targetNodes.empty()) {
        Root::ROOT_DebugManager::Error(EMPTY_TARGETS_ERROR);
        return;
    }
    M3_NodeObjective::Init();
    _subscription = M3_ObjectiveSubscribe(&M3_EventManager::NodeScored, this, &M3_ObjectiveMatchTiles::OnNodeScored);
}

void M3_ObjectiveMatchTiles::OnNodeScored(M3_Character* character, M3_NodeTypeEnum type) {
    if (IsPlayerOne(character) && IsTarget(type)) Score();
}

void M3_ObjectiveMatchMoreThan3::fields(engine::Fields& f) {
    M3_NodeObjective::fields(f);
    f("_groupLenghtToScore", _groupLenghtToScore);
}

void M3_ObjectiveMatchMoreThan3::Init() {
    M3_NodeObjective::Init();
    _subscription =
        M3_ObjectiveSubscribe(&M3_EventManager::GroupsScoredByMove, this, &M3_ObjectiveMatchMoreThan3::OnGroupsScored);
}

// Scores once for each kind that qualifies, so one move can score several times. With a length of
// 3, a target kind needs a count of 4, while with no targets set a count of 3 is enough.
void M3_ObjectiveMatchMoreThan3::OnGroupsScored(const std::map<M3_NodeTypeEnum, int>& groups) {
    if (!IsPlayerOneTurn()) return;
    const bool anyKind = targetNodes.empty();
    for (const auto& [kind, count] : groups) {
        // A target kind must run longer than the length; without targets any kind that long counts.
        const bool scores = anyKind ? count >= _groupLenghtToScore : IsTarget(kind) && count > _groupLenghtToScore;
        if (scores) Score();
    }
}

void M3_ObjectiveVictory::InitParameters(const std::string& /*parameters*/) {
    throw std::logic_error("M3_ObjectiveVictory.InitParameters is not implemented");
}

}  // namespace Match3
