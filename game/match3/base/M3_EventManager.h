#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "game/match3/base/M3_NodeTypeEnum.h"

namespace Match3 {

class M3_Character;
enum class M3_SpellTypeEnum : int32_t;

// The notice board of a duel: the characters, the cascade, the pieces, spells, the gameplay core and
// the level finish raise what happened; stats panels, objectives, countdowns, growth and tutorials
// listen. Handlers run in subscription order; a raise without handlers does nothing.
class M3_EventManager : public engine::Component {
public:
    engine::Event<> PlayerStateAffected;               // health, manas, meters, coins or diamonds changed
    engine::Event<M3_Character*> TurnEnded;            // whose turn ended
    engine::Event<M3_Character*> TurnStarted;          // whose turn begins
    engine::Event<bool> Match3LevelFinish;             // true when the player has won
    engine::Event<> TurnStart;                         // a turn begins in earnest (after burn, not when frozen)
    engine::Event<M3_Character*> MatchForCharacter;    // a matched piece destroyed, with whose turn it is
    engine::Event<const std::string&, const std::string&> EnoughManaForSpell;  // spell id, character name
    engine::Event<> SpellEffectEnded;
    engine::Event<M3_Character*, M3_NodeTypeEnum> NodeScored;  // credited character, destroyed piece's kind
    engine::Event<const std::map<M3_NodeTypeEnum, int>&> GroupsScoredByMove;  // once per move
    engine::Event<M3_Character*, M3_SpellTypeEnum> SpellCasted;
    engine::Event<M3_Character*> IceMeterFull;
    engine::Event<M3_Character*> FireMeterFull;
    engine::Event<> ConfigSpreadSheetsLoaded;

    void OnPlayerStateAffected() { PlayerStateAffected.raise(); }
    void OnTurnEnded(M3_Character* character) { TurnEnded.raise(character); }
    void OnTurnStarted(M3_Character* character) { TurnStarted.raise(character); }
    void OnMatch3LevelFinish(bool success) { Match3LevelFinish.raise(success); }
    void OnTurnStart() { TurnStart.raise(); }
    void OnMatchForCharacter(M3_Character* character) { MatchForCharacter.raise(character); }
    void OnEnoughManaForSpell(const std::string& spellID, const std::string& characterName) {
        EnoughManaForSpell.raise(spellID, characterName);
    }
    void OnSpellEffectEnded() { SpellEffectEnded.raise(); }
    void OnNodeScored(M3_Character* characterToScore, M3_NodeTypeEnum nodeType) {
        NodeScored.raise(characterToScore, nodeType);
    }
    void OnGroupsScoredMove(const std::map<M3_NodeTypeEnum, int>& groups) { GroupsScoredByMove.raise(groups); }
    void OnSpellCasted(M3_Character* castedCharacter, M3_SpellTypeEnum spell) {
        SpellCasted.raise(castedCharacter, spell);
    }
    void OnIceMeterFull(M3_Character* character) { IceMeterFull.raise(character); }
    void OnFireMeterFull(M3_Character* character) { FireMeterFull.raise(character); }
    void OnConfigSpreadSheetsLoaded() { ConfigSpreadSheetsLoaded.raise(); }
};

}  // namespace Match3
