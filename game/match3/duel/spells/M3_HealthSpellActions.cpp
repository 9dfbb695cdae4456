// The spells that heal the caster or hurt the foe's health and meters.
#include <algorithm>
#include <cmath>
#include <limits>

#include "game/match3/duel/spells/M3_SpellActions.h"

namespace Match3 {

namespace {

constexpr int32_t M3HealthLowHealth = 15;   // at or below it healing comes first
constexpr float M3HealthMeterCooling = 10;  // a foe's meter above it spoils burning or freezing

// Rounds down, so 15.9 counts as 15 and still falls under the low health rule. Negative health
// counts as 0.
int32_t M3HealthWhole(float health) { return health <= 0 ? 0 : static_cast<int32_t>(std::floor(health)); }

int32_t M3HealthSaturated(int64_t value) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// Whether the amount would fill the foe's ice meter; a zero maximum never freezes.
bool M3HealthWouldFreeze(const M3_Character& foe, int32_t amount) {
    // The meter must be above the maximum less the amount: with 100 and 25, 75 is not enough and
    // 75.5 is. The subtraction is done in 64 bits so it can't wrap.
    return foe.IceMaxValue > 0 && foe.IceValue > static_cast<float>(int64_t{foe.IceMaxValue} - amount);
}

void M3HealthDamage(M3_Character& foe, int32_t amount, const std::vector<M3_SourceTag>& tags) {
    foe.TakeDamage(static_cast<float>(amount), tags, true);
}

}  // namespace

// Heal

void M3_HealSpellAction::InitArgs(const std::vector<std::string>& args) {
    // A percent mark makes the number a share of maximum health; otherwise it is plain points.
    _isPercent = HasPercent(args, 0);
    _amount = WholeArg(args, 0, "Was not able to parse args values for Heal Spell").value_or(_amount);
}

int32_t M3_HealSpellAction::HealAmount(const M3_Character& castingCharacter) const {
    // A negative flat amount is raised to 0, so the spell can't take health away.
    return _isPercent ? PercentOfMaxHp(castingCharacter, _amount) : std::max(_amount, 0);
}

void M3_HealSpellAction::InvokeMainAction(M3_Character& castingCharacter, SpendMana spendMana) {
    castingCharacter.Heal(HealAmount(castingCharacter));
    Spend(spendMana);
}

M3_SpellPriority M3_HealSpellAction::GetSpellPriority(const M3_Character& castingCharacter) const {
    const int32_t heal = HealAmount(castingCharacter);
    const int32_t maxHp = castingCharacter.MaxHp;
    // Nothing to heal towards: no division by a zero maximum.
    if (maxHp <= 0) return {0, heal};
    // Held to the maximum, so the priority below can't turn negative.
    const int32_t health = std::min(M3HealthWhole(castingCharacter.CurrentHp), maxHp);
    if (health <= M3HealthLowHealth) return {100, heal};
    // The share of health that is missing: 40 of 100 gives 60, and full health gives 0. Multiplied
    // in 64 bits before dividing.
    const int64_t priority = 100 - int64_t{health} * 100 / maxHp;
    // True when no part of the heal would be wasted. With 60 missing, a heal of 30 gets 130 as its
    // second value, while a heal of 70 gets only 70.
    const bool healsFully = int64_t{maxHp} - health >= heal;
    return {M3HealthSaturated(priority), M3HealthSaturated(int64_t{heal} + (healsFully ? 100 : 0))};
}

// Damage

void M3_DamageSpellAction::InitArgs(const std::vector<std::string>& args) {
    // With no arguments the present percent setting stays, along with the present amount.
    if (!args.empty()) _isPercent = HasPercent(args, 0);
    _amount = WholeArg(args, 0, "Was not able to parse args values for Damage Spell").value_or(_amount);
}

int32_t M3_DamageSpellAction::DamageAmount(const M3_Character& foe) const {
    return _isPercent ? PercentOfMaxHp(foe, _amount) : std::max(_amount, 0);
}

void M3_DamageSpellAction::InvokeMainAction(M3_Character& castingCharacter, SpendMana spendMana) {
    if (M3_Character* foe = castingCharacter.Opponent.get()) M3HealthDamage(*foe, DamageAmount(*foe), _sourceTags);
    Spend(spendMana);
}

M3_SpellPriority M3_DamageSpellAction::GetSpellPriority(const M3_Character& castingCharacter) const {
    const M3_Character* foe = castingCharacter.Opponent.get();
    if (!foe) return {};
    // A hit that would finish the foe is rated 100, any other 50. The second value is the raw
    // amount from the arguments, not the damage worked out from it.
    return {foe->CurrentHp <= static_cast<float>(DamageAmount(*foe)) ? 100 : 50, _amount};
}

// Freeze

void M3_FreezeSpellAction::InitArgs(const std::vector<std::string>& args) {
    // An unreadable value becomes 10 and a negative one 0.
    _freezeAmount = std::max(WholeArg(args, 0, "Was not able to parse args values for Freeze Spell").value_or(10), 0);
}

void M3_FreezeSpellAction::InvokeMainAction(M3_Character& castingCharacter, SpendMana spendMana) {
    if (M3_Character* foe = castingCharacter.Opponent.get()) foe->ApplyIceEffect(_freezeAmount);
    Spend(spendMana);
}

M3_SpellPriority M3_FreezeSpellAction::GetSpellPriority(const M3_Character& castingCharacter) const {
    const M3_Character* foe = castingCharacter.Opponent.get();
    // A meter without a maximum never freezes: nothing to gain.
    if (!foe || foe->IceMaxValue == 0) return {};
    // Tested before the fire meter, so a cast that would freeze the foe is rated 100 even when its
    // fire meter is high.
    if (M3HealthWouldFreeze(*foe, _freezeAmount)) return {100, 0};
    if (foe->FireValue > M3HealthMeterCooling) return {0, 0};
    // The fuller the ice meter, the higher the rating: an empty meter gives 30, a half full one
    // 65, a full one 100. The maximum can't be 0 here because of the return above.
    const float filled = std::clamp(foe->IceValue / static_cast<float>(foe->IceMaxValue), 0.f, 1.f);
    return {static_cast<int32_t>(filled * 70 + 30), 0};
}

// Replace health

void M3_ReplaceHPSpellAction::InitArgs(const std::vector<std::string>& args) {
    _percentage = WholeArg(args, 0, "Was not able to parse args values for ReplaceHP Spell").value_or(10);
}

void M3_ReplaceHPSpellAction::InvokeMainAction(M3_Character& castingCharacter, SpendMana spendMana) {
    if (M3_Character* foe = castingCharacter.Opponent.get()) {
        // Worked out once from the foe's maximum health, so the damage dealt and the healing asked
        // for are the same number.
        const int32_t amount = PercentOfMaxHp(*foe, _percentage);
        M3HealthDamage(*foe, amount, _sourceTags);
        castingCharacter.Heal(amount);
    }
    Spend(spendMana);
}

M3_SpellPriority M3_ReplaceHPSpellAction::GetSpellPriority(const M3_Character& castingCharacter) const {
    const M3_Character* foe = castingCharacter.Opponent.get();
    if (!foe) return {};
    // A finishing blow comes first, whatever the caster's own health; otherwise a wounded caster
    // gets 65 and an unhurt one 35.
    if (foe->CurrentHp <= static_cast<float>(PercentOfMaxHp(*foe, _percentage))) return {100, _percentage};
    const bool wounded = castingCharacter.CurrentHp < static_cast<float>(castingCharacter.MaxHp);
    return {wounded ? 65 : 35, _percentage};
}

// Burn

void M3_BurnDamageSpellAction::InitArgs(const std::vector<std::string>& args) {
    _percentage =
        WholeArg(args, 0, "Was not able to get damage amount from #arg in sheets for BurnDamage spell").value_or(10);
    // The two arguments fall back separately, the damage to 10 percent and the fire to 25. Only
    // the fire amount is raised to 0 here when negative.
    _fireAmount = std::max(
        WholeArg(args, 1, "Was not able to get fire amount from #arg in sheets for BurnDamage spell").value_or(25), 0);
}

void M3_BurnDamageSpellAction::InvokeMainAction(M3_Character& castingCharacter, SpendMana spendMana) {
    if (M3_Character* foe = castingCharacter.Opponent.get()) {
        // The direct damage lands first and the fire meter is filled after it.
        M3HealthDamage(*foe, PercentOfMaxHp(*foe, _percentage), _sourceTags);
        foe->ApplyFireEffect(_fireAmount);
    }
    Spend(spendMana);
}

M3_SpellPriority M3_BurnDamageSpellAction::GetSpellPriority(const M3_Character& castingCharacter) const {
    const M3_Character* foe = castingCharacter.Opponent.get();
    // A foe whose ice meter is above 10 gives an empty priority; at exactly 10 burning is still
    // rated 50.
    if (!foe || foe->IceValue > M3HealthMeterCooling) return {};
    return {50, _percentage};
}

// Frost

void M3_FrostDamageSpellAction::InitArgs(const std::vector<std::string>& args) {
    _percentage =
        WholeArg(args, 0, "Was not able to get damage amount from #arg in sheets for FrostDamage spell").value_or(10);
    _freezeAmount = std::max(
        WholeArg(args, 1, "Was not able to get freeze amount from #arg in sheets for FrostDamage spell").value_or(25),
        0);
}

// Like burning, but the second effect goes to the ice meter, after the damage.
void M3_FrostDamageSpellAction::InvokeMainAction(M3_Character& castingCharacter, SpendMana spendMana) {
    if (M3_Character* foe = castingCharacter.Opponent.get()) {
        M3HealthDamage(*foe, PercentOfMaxHp(*foe, _percentage), _sourceTags);
        foe->ApplyIceEffect(_freezeAmount);
    }
    Spend(spendMana);
}

M3_SpellPriority M3_FrostDamageSpellAction::GetSpellPriority(const M3_Character& castingCharacter) const {
    const M3_Character* foe = castingCharacter.Opponent.get();
    if (!foe) return {};
    // The order decides the result: a cast that would freeze gets 100 before the fire meter is
    // looked at. Otherwise a fire meter above 10 gives 0, and 50 is left for the rest.
    if (M3HealthWouldFreeze(*foe, _freezeAmount)) return {100, 0};
    if (foe->FireValue > M3HealthMeterCooling) return {0, 0};
    return {50, _percentage};
}

}  // namespace Match3
