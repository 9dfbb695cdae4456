#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/event.h"
#include "game/match3/base/M3_EventManager.h"
#include "game/match3/duel/spells/M3_SpellTypeEnum.h"
#include "game/match3/meta/result/M3_Objective.h"

namespace Match3 {

// Each active or passive cast of _spellToCast by the player.
class M3_ObjectiveCastSpell : public M3_HubObjective {
public:
    M3_SpellTypeEnum _spellToCast{};

    void fields(engine::Fields& f) override;
    void Init() override;
    void OnSpellCasted(M3_Character* character, M3_SpellTypeEnum type);
};

// Each move of the player whose first wave of runs holds at least _minimumGroupsCountToScore piece kinds.
class M3_ObjectiveCombo : public M3_HubObjective {
public:
    int _minimumGroupsCountToScore = 2;

    void fields(engine::Fields& f) override;
    void Init() override;
    void OnGroupsScored(const std::map<M3_NodeTypeEnum, int>& groups);
};

// Each time the opponent's fire meter fills.
class M3_ObjectiveFire : public M3_HubObjective {
public:
    void Init() override;
    void OnFireMeterFull(M3_Character* character);
};

// Each time the opponent's ice meter fills.
class M3_ObjectiveFreeze : public M3_HubObjective {
public:
    void Init() override;
    void OnIceMeterFull(M3_Character* character);
};

// Each piece of a target kind the player destroys; without targets it is an error and counts nothing.
class M3_ObjectiveMatchTiles : public M3_NodeObjective {
public:
    static constexpr const char* EMPTY_TARGETS_ERROR =
        "Tried to initialize MatchTiles objective, but TargetNodes list is empty";

    void Init() override;
    void OnNodeScored(M3_Character* character, M3_NodeTypeEnum type);
};

// Each piece kind of a player's move's first wave with a long enough run: longer than
// _groupLenghtToScore for a target kind, or at least that long for any kind without targets.
class M3_ObjectiveMatchMoreThan3 : public M3_NodeObjective {
public:
    int _groupLenghtToScore = 4;

    void fields(engine::Fields& f) override;
    void Init() override;
    void OnGroupsScored(const std::map<M3_NodeTypeEnum, int>& groups);
};

// Never scores by itself; it cannot be configured from a parameter text.
class M3_ObjectiveVictory : public M3_Objective {
public:
    M3_ObjectiveVictory() { goalAmount = 1; }

    // Throws std::logic_error: not implemented.
    void InitParameters(const std::string& parameters) override;
};

}  // namespace Match3
