#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/object.h"
#include "game/match3/duel/turns/M3_TurnCountDownManager.h"

namespace Root {
class BalanceParameterModifier;
class ROOT_Actor;
}  // namespace Root

namespace Match3 {

class M3_CharacterStatsUI;
class M3_GameplayCore;
class M3_Spell;
struct CharacterMove;
enum class M3_NodeTypeEnum : int32_t;
enum class M3_SpellTypeEnum : int32_t;

// Stored and compared as these numbers.
enum class M3_CharacterType : int32_t { None = 0, PlayerOne = 1, PlayerTwo = 2, AI_minion = 3, AI_boss = 4 };
enum class M3_ManaType : int32_t { ManaChaos = 0, ManaSun = 1, ManaMoon = 2, ManaStar = 3 };
enum class M3_SourceTag : int32_t { Damage_Tile = 0, Ability = 1, Physical = 2, Magical = 3, Fire = 4, Ice = 5 };
// Names the three modifier stores; no operation takes it.
enum class M3_ModifierType : int32_t { ManaGain = 0, IncomingDamage = 1, OutgoingDamage = 2 };

// A balance modifier a character put on itself, with what caused it. The modifier is compared by identity.
struct TemporaryModifierData {
    std::shared_ptr<Root::BalanceParameterModifier> TemporaryModifier;
    std::string Source;

    friend bool operator==(const TemporaryModifierData& a, const TemporaryModifierData& b) {
        return a.TemporaryModifier == b.TemporaryModifier && a.Source == b.Source;
    }
};

// One duellist of a match-3 battle: health, the four manas, the fire and ice meters, coins and diamonds,
// spells and the modifiers spells and special runs put on it. The cascade and the pieces act on it for the
// side that scored; the gameplay core starts and ends its turns. Owned by the level that made it; everyone
// else holds an engine::Ptr.
class M3_Character : public engine::Object {
public:
    using TurnCountDown = M3_TurnCountDownManager::M3_TurnCountDown;
    // factor, tags, countdown
    using DamageModifier = std::tuple<float, std::vector<M3_SourceTag>, std::shared_ptr<TurnCountDown>>;
    using ManaGainModifier = std::tuple<float, std::vector<M3_ManaType>, std::shared_ptr<TurnCountDown>>;

    M3_CharacterType Type = M3_CharacterType::None;
    std::string CharacterName;  // the id up to its first "_"
    engine::Ptr<Root::ROOT_Actor> Actor;  // may be absent
    int32_t MaxHp = 100;
    float CurrentHp = 0;
    std::vector<std::shared_ptr<M3_Spell>> SpellsForThisCharacter;
    std::vector<std::shared_ptr<M3_Spell>> PassiveSpellsForThisCharacter;
    uint32_t ChaosMana = 0;
    uint32_t SunMana = 0;
    uint32_t MoonMana = 0;
    uint32_t StarMana = 0;
    float FireValue = 0;
    float IceValue = 0;
    uint32_t FireMaxValue = 100;
    uint32_t IceMaxValue = 100;
    int32_t CoinNumber = 0;
    int32_t DiamondNumber = 0;
    bool IsCurrentTurn = false;
    engine::Ptr<M3_Character> Opponent;
    std::function<void()> EndTurnCallback;  // ends this character's turn
    engine::Ptr<M3_CharacterStatsUI> CharacterStatsUI;

    M3_Character() = default;
    explicit M3_Character(std::string name) : engine::Object(std::move(name)) {}

    void Init(engine::Ptr<M3_CharacterStatsUI> statsUI, const std::string& characterName, int32_t cMaxHp,
              int32_t cCurHp,
              uint32_t fireMaxValue, uint32_t iceMaxValue, uint32_t maxChaosMana, uint32_t maxSunMana,
              uint32_t maxMoonMana, uint32_t maxStarMana, M3_Character* opponent, M3_GameplayCore* manager,
              std::vector<std::shared_ptr<M3_Spell>> spells, M3_CharacterType characterType,
              const std::vector<std::string>& aiManaGainPerTurn);

    bool IsAIcontrolled() const { return IsAIType(Type); }
    static bool IsAIType(M3_CharacterType type) {
        return type == M3_CharacterType::AI_minion || type == M3_CharacterType::AI_boss;
    }

    // Neither raises an event.
    void SetMaxHp(int32_t maxHp) { MaxHp = maxHp; }
    void SetCurrentHp(int32_t hp);

    void TakeDamage(float damageNumber, const std::vector<M3_SourceTag>& damageSources, bool withAnimation);
    void Heal(int32_t healPoints);

    void ApplyFireEffect(int32_t fireMeterAddAmount);
    void ApplyIceEffect(int32_t iceMeterAddAmount);
    // Adding to one meter empties the other; neither raises the state event.
    void AddFireValue(int32_t value);
    void AddIceValue(int32_t value);

    void IncreaseCoinNumber(int32_t coins);
    void DecreaseCoinNumber(int32_t coins);
    void IncreaseDiamondNumber(int32_t diamonds);

    void IncreaseManaValue(M3_ManaType type, uint32_t value, bool ignoreModifiers);
    void DecreaseManaValue(M3_ManaType type, uint32_t value);
    // 0 for a value outside the four manas.
    uint32_t GetManaCountByType(M3_ManaType type) const;
    uint32_t GetMaxManaByManaType(M3_ManaType type) const;
    bool CheckIfEnoughManaToCastSpell(uint32_t chaos, uint32_t sun, uint32_t moon, uint32_t star) const;

    // Turn start (burn, freeze, then play) or end (waiting).
    virtual void SetThisCharacterTurn(bool hisTurn);
    // The end-of-turn meter decay.
    void CheckPlayerStatus();

    void AddTemporaryEffect(const std::string& modifierName, const std::string& modifierString, int32_t effectDuration,
                            const std::string& source);
    // An empty tag list means every mana.
    void AddManaGainModifier(float value, std::vector<M3_ManaType> tags, int32_t effectDuration,
                             const std::string& source);
    // An empty tag list means every source tag.
    void AddDamageModifier(float value, std::vector<M3_SourceTag> tags, int32_t effectDuration,
                           const std::string& source, bool isModifierForIncoming);
    float ApplyManaGainBuffs(float value, M3_ManaType type) const;
    float ApplyDamageBuffs(float damageAmount, const std::vector<M3_SourceTag>& tags, bool isIncomingDamage) const;
    bool CheckIfDamageModifierActive(const std::string& source, bool isIncomingDamageBuff) const;
    bool CheckIfCharacterHaveTemporaryEffectFromSource(const std::string& source) const;
    // Fires the countdowns of every damage modifier and temporary effect at once; mana gain stays.
    void RemoveAllModifiers();
    int CountPositiveDamageBuffs() const;
    bool IsHaveModifiers() const;

    // Only on its own turn: every piece of the board's next kind is destroyed.
    void DestroyTokens();

    void MakeAIMove(const CharacterMove& move);
    // A computer turn from its start to its board move or its end.
    void ProcessAIMinionTurn();
    void ProcessAIBossTurn();
    // The boss casts its best spell again and again, at most four times its spell count; playerDefeated
    // when a cast leaves the player without health (the level's finish then takes over).
    void CastAvailableSpellsAI(bool& playerDefeated);
    // The affordable active spell rated highest with noise, none when the best rates below 1.
    std::shared_ptr<M3_Spell> FindBestSpellToUse() const;
    // The value of the position the taken moves reach; at a maximizing level the best next move too. The
    // board is not touched: each move is rated once per call and the taken ones are masked, not copied.
    float AlphaBeta(const std::vector<CharacterMove>& potentialMoves, const std::vector<CharacterMove>& movesTaken,
                    float alpha, float beta, int depth, bool maximizingPlayer,
                    std::optional<CharacterMove>& nextBestMove) const;
    // The moves' ratings with alternating signs, the first added; all from this character's side.
    float EvaluationOfTakenMoves(const std::vector<CharacterMove>& movesTaken) const;
    float GetPriorityFromPieces(M3_NodeTypeEnum matchedNodesType, int32_t ammountMatched) const;
    float GetPriorityForNodeType(M3_NodeTypeEnum type) const;
    // What the character's spells still lack of this mana, a tenth of each cost it cannot pay.
    float GetManaPriorityFromSpells(M3_ManaType mana) const;
    float GetPriorityForTheSpell(M3_SpellTypeEnum type) const;
    // Invokes a move drawn from the whole list; without one the turn ends.
    void MakeARandomMove(const std::vector<CharacterMove>& potentialMoves);

    const std::map<M3_ManaType, uint32_t>& AiManaGainPerTurn() const { return _aiManaGainPerTurn; }
    const std::map<std::string, DamageModifier>& IncomingDamageModifiers() const { return _incomingDamageModifiers; }
    const std::map<std::string, DamageModifier>& OutgoingDamageModifiers() const { return _outgoingDamageModifiers; }
    const std::map<std::string, ManaGainModifier>& ManaGainModifiers() const { return _manaGainModifiers; }
    const std::vector<TemporaryModifierData>& TemporaryEffects() const { return _temporaryEffects; }
    M3_GameplayCore* GameplayCore() const { return _match3Manager.get(); }

private:
    // The fire meter's damage at the start of the turn; true when it leaves the character dead, which
    // ends the duel instead of the turn being played.
    bool BurnAtTurnStart();

    bool _isResourceNeeded = true;
    uint32_t _chaosMaxMana = 0;
    uint32_t _sunMaxMana = 0;
    uint32_t _moonMaxMana = 0;
    uint32_t _starMaxMana = 0;
    std::map<M3_ManaType, uint32_t> _aiManaGainPerTurn;
    // Keyed by source text: at most one entry per source.
    std::map<std::string, DamageModifier> _outgoingDamageModifiers;
    std::map<std::string, DamageModifier> _incomingDamageModifiers;
    std::map<std::string, ManaGainModifier> _manaGainModifiers;
    engine::Ptr<M3_GameplayCore> _match3Manager;
    bool _gotFireDamage = false;
    bool _gotIceDamage = false;
    std::vector<TemporaryModifierData> _temporaryEffects;
    std::vector<std::pair<TemporaryModifierData, std::shared_ptr<TurnCountDown>>> _temporaryEffectTimer;
};

}  // namespace Match3
