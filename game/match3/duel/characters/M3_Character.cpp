/*
 * Keeps one duellist's state and changes it: health, fire and ice meters, mana, coins and timed
 * modifiers. Init must run first, since the maxima it stores bound the later changes.
 * SetThisCharacterTurn opens a turn: it burns, then may freeze, and only then lets a computer
 * play. Damage and mana gains pass through the modifiers stored by source, and countdowns take
 * these away again through callbacks. Most changes end by raising the state event; health that
 * reaches zero may also ask for the end of the duel.
 */
#include "game/match3/duel/characters/M3_Character.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/data/economy/ROOT_BalanceManager.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/match3/base/M3_Balance.h"
#include "game/match3/base/M3_EventManager.h"
#include "game/match3/base/M3_MainConfig.h"
#include "game/match3/base/M3_ManaStrings.h"
#include "game/match3/base/M3_Managers.h"
#include "game/match3/duel/animation/M3_AnimationManager.h"
#include "game/match3/duel/hud/M3_CharacterStatsUI.h"
#include "game/match3/duel/spells/M3_Spell.h"
#include "game/match3/duel/spells/M3_SpellsManager.h"
#include "game/match3/duel/turns/CharacterMove.h"
#include "game/match3/duel/turns/M3_EndOfDuel.h"
#include "game/match3/duel/turns/M3_GameplayCore.h"
#include "game/story/actors/ROOT_Actor.h"

namespace Match3 {

namespace {

// The list used when a mana modifier names no mana; the source tags below serve damage modifiers
// in the same way.
constexpr M3_ManaType M3CharAllManas[] = {M3_ManaType::ManaChaos, M3_ManaType::ManaSun, M3_ManaType::ManaMoon,
                                          M3_ManaType::ManaStar};
constexpr M3_SourceTag M3CharAllSourceTags[] = {M3_SourceTag::Damage_Tile, M3_SourceTag::Ability,
                                                M3_SourceTag::Physical,    M3_SourceTag::Magical,
                                                M3_SourceTag::Fire,        M3_SourceTag::Ice};

void M3CharStateAffected() {
    if (M3_EventManager* events = M3_Managers::EventManager()) events->OnPlayerStateAffected();
}

// The animation queue, when the scene has one and the character an actor.
template <class Request>
void M3CharAnimate(const M3_Character& character, Request request) {
    M3_AnimationManager* animations = M3_Managers::AnimationManager();
    if (Root::ROOT_Actor* actor = character.Actor.get(); animations && actor) (animations->*request)(actor);
}

// The effect an ended modifier of that source showed on the character's actor.
void M3CharStopEffect(const M3_Character& character, const std::string& source) {
    M3_AnimationManager* animations = M3_Managers::AnimationManager();
    if (Root::ROOT_Actor* actor = character.Actor.get(); animations && actor) {
        animations->StopLongLastingEffect(actor, source);
    }
}

void M3CharEffectEnded(const M3_Character& character, const std::string& source) {
    M3CharStopEffect(character, source);
    if (M3_EventManager* events = M3_Managers::EventManager()) events->OnSpellEffectEnded();
}

// "<number>*<manaId>" per text, read as the spells' costs are; false when the list is empty or any text
// does not read, names an unknown mana or one named twice (each reported with its sheet, row and column).
bool M3CharParseManaGain(const std::vector<std::string>& texts, const std::string& rowKey,
                         std::map<M3_ManaType, uint32_t>& gains) {
    if (texts.empty()) return false;
    const M3_MainConfig* config = M3_MainConfig::Current();
    // The cell only says where a bad value came from. Without a current config, the sheet name of
    // a default one is used.
    const M3_SheetCell cell{config ? config->OppontntsWorksheet : M3_MainConfig().OppontntsWorksheet, rowKey,
                            "#aiManaGainPerTurn"};
    for (const std::string& text : texts) {
        // A text that does not read is reported here but does not stop the loop, so one pass
        // reports all of them.
        if (M3_ManaStrings::Read(text)) continue;
        Root::ROOT_DebugManager::SheetError(cell.sheet, "row " + cell.row + ", column " + cell.column +
                                                            ": not a <number>*<manaId> amount", text);
    }
    const std::vector<Root::ROOT_Resource> manas = M3_SpellsManager::TranslateManaStrings(texts);
    gains = M3_SpellsManager::ParseManasToDictionary(manas, cell);
    // A text that was dropped, or a mana that was unknown or repeated, leaves one of the sizes
    // short. Two texts for the same mana give 2 manas but 1 map entry, so the result is false.
    return manas.size() == texts.size() && gains.size() == manas.size();
}

// An empty list means no restriction, so it is replaced by the full one and the lookups need no
// special case.
template <class Tag>
std::vector<Tag> M3CharEveryTagWhenEmpty(std::vector<Tag> tags, std::initializer_list<Tag> every) {
    if (tags.empty()) tags.assign(every.begin(), every.end());
    return tags;
}

}  // namespace

void M3_Character::Init(engine::Ptr<M3_CharacterStatsUI> statsUI, const std::string& characterName, int32_t cMaxHp,
                        int32_t cCurHp, uint32_t fireMaxValue, uint32_t iceMaxValue, uint32_t maxChaosMana,
                        uint32_t maxSunMana, uint32_t maxMoonMana, uint32_t maxStarMana, M3_Character* opponent,
                        M3_GameplayCore* manager, std::vector<std::shared_ptr<M3_Spell>> spells,
                        M3_CharacterType characterType, const std::vector<std::string>& aiManaGainPerTurn) {
    CharacterStatsUI = std::move(statsUI);
    // The short name is the part before the first underscore: "Imp_2" gives "Imp", and a name
    // without one stays whole. It finds the actor and the balance modifiers, while the label and
    // errors use the full name.
    CharacterName = characterName.substr(0, characterName.find('_'));
    setName(characterName);
    // Reads the member because the parameter has just been moved from.
    if (engine::Text* label = CharacterStatsUI ? CharacterStatsUI->CharacterNameText() : nullptr) {
        label->setText(characterName);
    }
    const Root::ROOT_LevelLauncher* launcher = Root::Managers::LevelLauncher();
    if (launcher && !CharacterName.empty()) {
        const auto spawned = launcher->SpawnedActors.find(CharacterName);
        if (spawned != launcher->SpawnedActors.end() && spawned->second) {
            Actor = spawned->second->getComponent<Root::ROOT_Actor>();
        }
    }
    MaxHp = cMaxHp;
    FireMaxValue = fireMaxValue;
    IceMaxValue = iceMaxValue;
    _chaosMaxMana = maxChaosMana;
    _sunMaxMana = maxSunMana;
    _moonMaxMana = maxMoonMana;
    _starMaxMana = maxStarMana;
    // Needs MaxHp, which is set above: SetCurrentHp clamps to it, so the other order would clamp
    // to the old maximum.
    SetCurrentHp(cCurHp);
    Opponent = opponent;
    _match3Manager = manager;
    SpellsForThisCharacter = std::move(spells);
    Type = characterType;
    _isResourceNeeded = !IsAIcontrolled();
    _aiManaGainPerTurn.clear();
    // A minion lives on its mana gain per turn, so without a readable one it plays as a boss.
    if (Type == M3_CharacterType::AI_minion &&
        !M3CharParseManaGain(aiManaGainPerTurn, characterName, _aiManaGainPerTurn)) {
        Root::ROOT_DebugManager::Error("Was not able to parse #aiManaGainPerTurn for: " + characterName +
                                       ". Switching to #aiType = boss");
        // Parsing may have stored some of the gains before it failed.
        _aiManaGainPerTurn.clear();
        Type = M3_CharacterType::AI_boss;
    }
    PassiveSpellsForThisCharacter.clear();
    // The passive spells are also kept in a list of their own, sharing ownership with the full
    // list. Null spells are skipped.
    for (const std::shared_ptr<M3_Spell>& spell : SpellsForThisCharacter) {
        if (!spell) continue;
        spell->AttachCharacterToCast(this);
        if (spell->IsPassive) PassiveSpellsForThisCharacter.push_back(spell);
    }
}

void M3_Character::SetCurrentHp(int32_t hp) {
    // The inner max keeps the bounds in order, as std::clamp is undefined when the upper one is
    // below the lower. No event is raised here.
    CurrentHp = static_cast<float>(std::clamp(hp, 0, std::max(MaxHp, 0)));
}

// The character's incoming modifiers apply first, then the balance rule for its side. The
// attacker's outgoing modifiers are not applied here.
void M3_Character::TakeDamage(float damageNumber, const std::vector<M3_SourceTag>& damageSources,
                              bool withAnimation) {
    const float amount = ApplyDamageBuffs(damageNumber, damageSources, true);
    const float value =
        IsAIcontrolled() ? M3_Balance::EnemyDamageReceive(amount) : M3_Balance::PlayerDamageReceive(amount);
    if (withAnimation) M3CharAnimate(*this, &M3_AnimationManager::AnimateTakingDamage);
    if (CurrentHp - value > 0) {
        // The cap matters when the value is negative and the hit heals: at 95 of 100, a value of
        // -10 gives 100 and not 105.
        CurrentHp = std::min(CurrentHp - value, static_cast<float>(MaxHp));
        M3CharStateAffected();
        return;
    }
    // Taken before health is zeroed, since it tells the killing hit from one on a character
    // already at zero.
    const bool killed = CurrentHp > 0;
    CurrentHp = 0;
    M3CharStateAffected();
    // The player's death is found at the end of the opponent's turn; a dead computer ends the duel at once,
    // once: hits on the fallen add nothing.
    if (!killed || !IsAIcontrolled()) return;
    // The survivor is passed: the player if the core is known, else this character's opponent.
    M3_AskEndOfDuel(_match3Manager ? _match3Manager->Player() : Opponent.get(), {}, 1.5f);
}


void M3_Character::Heal(int32_t healPoints) {
    // Stays within 0 and the maximum: 95 of 100 healed by 10 gives 100.
    CurrentHp = std::clamp(CurrentHp + static_cast<float>(healPoints), 0.f, static_cast<float>(std::max(MaxHp, 0)));
    M3CharStateAffected();
}

// Fire and ice exclude each other, so a call clears the ice meter even if the fire meter is
// already full.
void M3_Character::AddFireValue(int32_t value) {
    IceValue = 0;
    // Leaving here on a full meter means the event comes only when the meter becomes full. At 90
    // of 100, adding 20 gives 100 and raises it; adding 20 more does nothing. A maximum of 0 also
    // ends here.
    if (FireValue >= static_cast<float>(FireMaxValue)) return;
    FireValue += static_cast<float>(value);
    if (FireValue >= static_cast<float>(FireMaxValue)) {
        FireValue = static_cast<float>(FireMaxValue);
        if (M3_EventManager* events = M3_Managers::EventManager()) events->OnFireMeterFull(this);
    }
    // A negative amount can lower the meter, but not below empty.
    FireValue = std::max(FireValue, 0.f);
}

// Mirrors AddFireValue. A full ice meter costs the character its next turn in
// SetThisCharacterTurn, which then empties it.
void M3_Character::AddIceValue(int32_t value) {
    FireValue = 0;
    if (IceValue >= static_cast<float>(IceMaxValue)) return;
    IceValue += static_cast<float>(value);
    if (IceValue >= static_cast<float>(IceMaxValue)) {
        IceValue = static_cast<float>(IceMaxValue);
        if (M3_EventManager* events = M3_Managers::EventManager()) events->OnIceMeterFull(this);
    }
    IceValue = std::max(IceValue, 0.f);
}

void M3_Character::ApplyFireEffect(int32_t fireMeterAddAmount) {
    AddFireValue(fireMeterAddAmount);
    // Tells CheckPlayerStatus to skip the next decay of this meter, so that a fresh hit does not
    // start fading at once.
    _gotFireDamage = true;
    M3CharStateAffected();
}

void M3_Character::ApplyIceEffect(int32_t iceMeterAddAmount) {
    AddIceValue(iceMeterAddAmount);
    _gotIceDamage = true;
    M3CharStateAffected();
}

void M3_Character::IncreaseCoinNumber(int32_t coins) {
    if (!IsAIcontrolled()) {
        CoinNumber += coins;
    } else if (M3_Character* opponent = Opponent.get()) {
        // A computer keeps no coins; it takes half from its opponent instead. The division drops
        // the fraction, so 5 coins cost 2.
        opponent->DecreaseCoinNumber(coins / 2);
    }
    M3CharStateAffected();
}

void M3_Character::DecreaseCoinNumber(int32_t coins) {
    CoinNumber = std::max(CoinNumber - coins, 0);
    M3CharStateAffected();
}

void M3_Character::IncreaseDiamondNumber(int32_t diamonds) {
    if (!IsAIcontrolled()) {
        DiamondNumber += diamonds;
    } else if (M3_Character* opponent = Opponent.get()) {
        opponent->DiamondNumber -= diamonds / 2;
    }
    M3CharStateAffected();
}

// The gain goes through the timed modifiers, then through the balance rule if the character is not
// run by the computer, and is last cut to the maximum. With ignoreModifiers both steps are
// skipped.
void M3_Character::IncreaseManaValue(M3_ManaType type, uint32_t value, bool ignoreModifiers) {
    uint32_t gain = value;
    if (!ignoreModifiers) {
        // Converting a negative float to an unsigned type is undefined, so a negative result
        // becomes 0.
        const float buffed = std::max(ApplyManaGainBuffs(static_cast<float>(value), type), 0.f);
        // As a float this limit rounds up to 2^32, so whatever passes the test fits the cast. The
        // cast drops the fraction: 3 mana at *1.5 is 4.5 and gives 4.
        gain = buffed >= 4294967295.f ? UINT32_MAX : static_cast<uint32_t>(buffed);
        if (_isResourceNeeded) gain = M3_Balance::PlayerManaGainModifier(gain);
    }
    const uint32_t maximum = GetMaxManaByManaType(type);
    const uint32_t current = GetManaCountByType(type);
    // Added in 64 bits: a huge gain must not wrap below the maximum.
    const uint32_t next = static_cast<uint32_t>(std::min<uint64_t>(uint64_t{current} + gain, maximum));
    switch (type) {
    case M3_ManaType::ManaChaos: ChaosMana = next; break;
    case M3_ManaType::ManaSun: SunMana = next; break;
    case M3_ManaType::ManaMoon: MoonMana = next; break;
    case M3_ManaType::ManaStar: StarMana = next; break;
    }
    M3CharStateAffected();
}

void M3_Character::DecreaseManaValue(M3_ManaType type, uint32_t value) {
    // The values are unsigned, so taking 5 from 3 must give 0 and not wrap to a huge number.
    const auto lose = [value](uint32_t& mana) { mana = value > mana ? 0 : mana - value; };
    switch (type) {
    case M3_ManaType::ManaChaos: lose(ChaosMana); break;
    case M3_ManaType::ManaSun: lose(SunMana); break;
    case M3_ManaType::ManaMoon: lose(MoonMana); break;
    case M3_ManaType::ManaStar: lose(StarMana); break;
    }
    M3CharStateAffected();
}

uint32_t M3_Character::GetManaCountByType(M3_ManaType type) const {
    switch (type) {
    case M3_ManaType::ManaChaos: return ChaosMana;
    case M3_ManaType::ManaSun: return SunMana;
    case M3_ManaType::ManaMoon: return MoonMana;
    case M3_ManaType::ManaStar: return StarMana;
    }
    // Reached only by a value outside the four cases.
    return 0;
}

uint32_t M3_Character::GetMaxManaByManaType(M3_ManaType type) const {
    switch (type) {
    case M3_ManaType::ManaChaos: return _chaosMaxMana;
    case M3_ManaType::ManaSun: return _sunMaxMana;
    case M3_ManaType::ManaMoon: return _moonMaxMana;
    case M3_ManaType::ManaStar: return _starMaxMana;
    }
    return 0;
}

bool M3_Character::CheckIfEnoughManaToCastSpell(uint32_t chaos, uint32_t sun, uint32_t moon, uint32_t star) const {
    return ChaosMana >= chaos && SunMana >= sun && MoonMana >= moon && StarMana >= star;
}

// The order matters: burning comes first because it can end the duel, then freezing, which can
// skip the turn. The start event and the computer's play follow only if neither stopped the turn.
void M3_Character::SetThisCharacterTurn(bool hisTurn) {
    if (M3_CharacterStatsUI* stats = CharacterStatsUI.get()) stats->ToggleTurnIndicator(hisTurn);
    IsCurrentTurn = hisTurn;
    if (!hisTurn) {
        M3CharAnimate(*this, &M3_AnimationManager::AnimateWaitingOpponent);
        return;
    }
    M3CharAnimate(*this, &M3_AnimationManager::AnimateThinkingTurn);
    // True means the character died of the fire, so nothing more of the turn may run.
    if (BurnAtTurnStart()) return;
    // A zero maximum would freeze every turn: such a meter never freezes.
    if (IceMaxValue > 0 && IceValue >= static_cast<float>(IceMaxValue)) {
        // Emptied before the turn is handed on, so that the character is not frozen again on its
        // next turn by the same ice.
        IceValue = 0;
        M3CharAnimate(*this, &M3_AnimationManager::AnimateBeingFrozen);
        if (EndTurnCallback) EndTurnCallback();
        return;
    }
    if (M3_EventManager* events = M3_Managers::EventManager()) events->OnTurnStart();
    if (Type == M3_CharacterType::AI_minion) {
        // Minions get their gains as written in the sheet, with no modifiers, and before they
        // choose a move, so the new mana can be spent in the same turn.
        for (const auto& [mana, amount] : _aiManaGainPerTurn) IncreaseManaValue(mana, amount, true);
        ProcessAIMinionTurn();
    } else if (Type == M3_CharacterType::AI_boss) {
        ProcessAIBossTurn();
    }
}

bool M3_Character::BurnAtTurnStart() {
    // An empty meter does not burn, and a maximum of zero would make the division below
    // meaningless.
    if (FireValue <= 0 || FireMaxValue == 0) return false;
    const uint32_t minimum = M3_Balance::MinFireMeterDamagePct();
    const uint32_t maximum = M3_Balance::MaxFireMeterDamagePct();
    // A maximum below the minimum burns the minimum, rather than a wrapped difference.
    const uint32_t range = maximum > minimum ? maximum - minimum : 0;
    // The burn grows in line with the meter and is rounded up. With limits of 5 and 15, a meter at
    // 45 of 100 gives 0.45 * 10 + 5 = 9.5, so 10.
    const float burn = std::ceil(FireValue / static_cast<float>(FireMaxValue) * static_cast<float>(range) +
                                 static_cast<float>(minimum));
    // The Fire tag lets incoming fire modifiers act on the burn. The usual damage animation is off
    // because the fire one follows.
    TakeDamage(burn, {M3_SourceTag::Fire}, false);
    M3CharAnimate(*this, &M3_AnimationManager::AnimateTakingFireDamage);
    if (CurrentHp > 0) return false;
    // A dead computer has reported itself; a dead player would otherwise play a whole turn, and could
    // even win it, before its death was found.
    if (!IsAIcontrolled()) M3_AskEndOfDuel(Opponent.get(), {}, 1.f);
    return true;
}

void M3_Character::CheckPlayerStatus() {
    const auto decay = [](float& meter, uint32_t maximum, uint32_t ratePct) {
        // The loss is a share of the maximum, not of the current value, in whole numbers: 15
        // percent of 50 is 7. The product is formed in 64 bits so that it cannot overflow.
        const uint64_t loss = uint64_t{maximum} * ratePct / 100;
        meter = std::max(meter - static_cast<float>(loss), 0.f);
    };
    // A meter fades only if nothing was applied to it since the last call. Clearing the flags
    // below makes a hit protect its meter for one call.
    if (!_gotFireDamage) {
        decay(FireValue, FireMaxValue, M3_Balance::FireMeterDecreaseRatePct());
    }
    if (!_gotIceDamage) {
        decay(IceValue, IceMaxValue, M3_Balance::IceMeterDecreaseRatePct());
    }
    _gotFireDamage = false;
    _gotIceDamage = false;
}

// The source is the key. A second effect from the same source changes the running countdown, and
// its modifier name and string are ignored.
void M3_Character::AddTemporaryEffect(const std::string& modifierName, const std::string& modifierString,
                                      int32_t effectDuration, const std::string& source) {
    for (const auto& [data, countDown] : _temporaryEffectTimer) {
        if (data.Source != source) continue;
        if (countDown) countDown->ForceChangeTimer(effectDuration, true);
        return;
    }
    TemporaryModifierData data;
    data.Source = source;
    if (Root::ROOT_BalanceManager* balance = Root::Managers::BalanceManager()) {
        data.TemporaryModifier = balance->AddTemporaryModifier(modifierString, modifierName, CharacterName);
    }
    _temporaryEffects.push_back(data);
    // The countdown can outlast the character, so the callback holds a checked pointer and its own
    // copy of the data, by which it finds the entries to remove.
    const engine::Ptr<M3_Character> self(this);
    const auto expire = [self, data] {
        M3_Character* character = self.get();
        if (!character) return;
        if (Root::ROOT_BalanceManager* balance = Root::Managers::BalanceManager()) {
            balance->RemoveTemporaryModifier(data.TemporaryModifier.get());
        }
        std::erase(character->_temporaryEffects, data);
        std::erase_if(character->_temporaryEffectTimer, [&](const auto& entry) { return entry.first == data; });
        M3CharEffectEnded(*character, data.Source);
    };
    std::shared_ptr<TurnCountDown> countDown;
    // Without a manager the countdown stays null; the entry is stored all the same, so the source
    // is still recognised later.
    if (M3_TurnCountDownManager* countDowns = M3_Managers::TurnCountDownManager()) {
        countDowns->AddTurnTimer(!IsAIcontrolled(), effectDuration, expire, countDown);
    }
    _temporaryEffectTimer.emplace_back(data, countDown);
}

namespace {

// Stores an entry under its source with a countdown that removes it, or lengthens the countdown of the
// entry already stored there.
template <class Entry>
void M3CharAddModifier(std::map<std::string, Entry>& store, M3_Character& owner, Entry entry, int32_t duration,
                       const std::string& source) {
    // As in AddTemporaryEffect, a repeated source changes only the time, and the value first
    // stored stays in force.
    if (const auto stored = store.find(source); stored != store.end()) {
        if (const auto& countDown = std::get<2>(stored->second)) countDown->ForceChangeTimer(duration, true);
        return;
    }
    const engine::Ptr<M3_Character> self(&owner);
    // The store is captured by reference and is a map inside the owner, so it may be touched only
    // after the check that the owner still exists.
    const auto expire = [self, &store, source] {
        if (!self) return;
        store.erase(source);
        M3CharEffectEnded(*self, source);
    };
    if (M3_TurnCountDownManager* countDowns = M3_Managers::TurnCountDownManager()) {
        // Writes the countdown into the entry, so it must come before the entry is moved into the
        // store.
        countDowns->AddTurnTimer(!owner.IsAIcontrolled(), duration, expire, std::get<2>(entry));
    }
    store.emplace(source, std::move(entry));
}

}  // namespace

void M3_Character::AddManaGainModifier(float value, std::vector<M3_ManaType> tags, int32_t effectDuration,
                                       const std::string& source) {
    ManaGainModifier entry{value, M3CharEveryTagWhenEmpty(std::move(tags), {M3CharAllManas[0], M3CharAllManas[1],
                                                                            M3CharAllManas[2], M3CharAllManas[3]}),
                           nullptr};
    M3CharAddModifier(_manaGainModifiers, *this, std::move(entry), effectDuration, source);
}

void M3_Character::AddDamageModifier(float value, std::vector<M3_SourceTag> tags, int32_t effectDuration,
                                     const std::string& source, bool isModifierForIncoming) {
    DamageModifier entry{value,
                         M3CharEveryTagWhenEmpty(std::move(tags),
                                                 {M3CharAllSourceTags[0], M3CharAllSourceTags[1],
                                                  M3CharAllSourceTags[2], M3CharAllSourceTags[3],
                                                  M3CharAllSourceTags[4], M3CharAllSourceTags[5]}),
                         nullptr};
    // The two directions have separate stores, so one source can hold a modifier in each.
    M3CharAddModifier(isModifierForIncoming ? _incomingDamageModifiers : _outgoingDamageModifiers, *this,
                      std::move(entry), effectDuration, source);
}

float M3_Character::ApplyManaGainBuffs(float value, M3_ManaType type) const {
    for (const auto& [source, entry] : _manaGainModifiers) {
        const std::vector<M3_ManaType>& manas = std::get<1>(entry);
        // Modifiers multiply one another: 10 mana under *1.5 and *2 becomes 30. An entry acts at
        // most once on a mana, however its list is written.
        if (std::find(manas.begin(), manas.end(), type) != manas.end()) value *= std::get<0>(entry);
    }
    return value;
}

float M3_Character::ApplyDamageBuffs(float damageAmount, const std::vector<M3_SourceTag>& tags,
                                     bool isIncomingDamage) const {
    const std::map<std::string, DamageModifier>& store =
        isIncomingDamage ? _incomingDamageModifiers : _outgoingDamageModifiers;
    for (const auto& [source, entry] : store) {
        for (const M3_SourceTag tag : std::get<1>(entry)) {
            // The factor applies for each tag the modifier shares with the damage: a factor of 2
            // tagged Fire and Magical turns 10 damage with both tags into 40.
            if (std::find(tags.begin(), tags.end(), tag) != tags.end()) damageAmount *= std::get<0>(entry);
        }
    }
    return damageAmount;
}

bool M3_Character::CheckIfDamageModifierActive(const std::string& source, bool isIncomingDamageBuff) const {
    return (isIncomingDamageBuff ? _incomingDamageModifiers : _outgoingDamageModifiers).contains(source);
}

// Looks through the temporary effects and all three modifier stores, as a source may have used any
// of them.
bool M3_Character::CheckIfCharacterHaveTemporaryEffectFromSource(const std::string& source) const {
    const bool temporary = std::any_of(_temporaryEffects.begin(), _temporaryEffects.end(),
                                       [&](const TemporaryModifierData& data) { return data.Source == source; });
    return temporary || _incomingDamageModifiers.contains(source) || _outgoingDamageModifiers.contains(source) ||
           _manaGainModifiers.contains(source);
}

void M3_Character::RemoveAllModifiers() {
    // Triggering a countdown can run its callback, which erases the entry from the store. The
    // countdowns are therefore copied out first, so no store is walked while it shrinks, and the
    // copies keep each countdown alive until it is done.
    std::vector<std::shared_ptr<TurnCountDown>> countDowns;
    for (const auto* store : {&_incomingDamageModifiers, &_outgoingDamageModifiers}) {
        for (const auto& [source, entry] : *store) countDowns.push_back(std::get<2>(entry));
    }
    for (const auto& [data, countDown] : _temporaryEffectTimer) countDowns.push_back(countDown);
    for (const std::shared_ptr<TurnCountDown>& countDown : countDowns) {
        if (countDown) countDown->ForceTriggerEarly();
    }
}

// Good for the character means taking less or dealing more, so the test is turned round for the
// incoming store. A factor of exactly 1 counts in neither.
int M3_Character::CountPositiveDamageBuffs() const {
    const auto count = [](const std::map<std::string, DamageModifier>& store, auto positive) {
        return static_cast<int>(std::count_if(store.begin(), store.end(),
                                              [&](const auto& entry) { return positive(std::get<0>(entry.second)); }));
    };
    return count(_incomingDamageModifiers, [](float factor) { return factor < 1; }) +
           count(_outgoingDamageModifiers, [](float factor) { return factor > 1; });
}

bool M3_Character::IsHaveModifiers() const {
    return !_incomingDamageModifiers.empty() || !_outgoingDamageModifiers.empty() || !_temporaryEffects.empty();
}

void M3_Character::DestroyTokens() {
    // Outside the character's own turn the call does nothing.
    if (!IsCurrentTurn) return;
    if (M3_GameplayCore* core = _match3Manager.get()) core->DestroyAllPieceType();
}

}  // namespace Match3
