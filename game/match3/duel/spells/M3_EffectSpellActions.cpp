// The spells that move mana or put modifiers on the duellists.
#include <algorithm>
#include <limits>

#include "game/match3/base/M3_Managers.h"
#include "game/match3/duel/board/M3_BoardManager.h"
#include "game/match3/duel/spells/M3_SpellActions.h"

namespace Match3 {

namespace {

// Kept in 64 bits so it can be compared with 64-bit priorities before they are narrowed.
constexpr int64_t M3EffectInt32Max = std::numeric_limits<int32_t>::max();

// A mana's maximum times the percentage / 100, whole, within 32 bits.
uint32_t M3EffectShareOfMax(const M3_Character& character, M3_ManaType mana, uint32_t percentage) {
    // Multiplied in 64 bits before dividing, so large values don't wrap. The fraction is dropped:
    // 10 percent of 25 gives 2.
    const uint64_t share = uint64_t{character.GetMaxManaByManaType(mana)} * percentage / 100;
    return static_cast<uint32_t>(std::min<uint64_t>(share, std::numeric_limits<uint32_t>::max()));
}

// Worth casting while the board holds skulls to strike with: 10 per skull, less 20, within 0..100.
int32_t M3EffectSkullPriority() {
    // Two skulls or fewer give 0, five give 30, twelve or more give 100. Without a board the count
    // is 0, and so is the priority.
    const M3_BoardManager* board = M3_Managers::BoardManager();
    const int64_t skulls = board ? board->CountNumberOfNodesOfSelectedType(M3_NodeTypeEnum::Skull) : 0;
    return static_cast<int32_t>(std::clamp<int64_t>(skulls * 10 - 20, 0, 100));
}

}  // namespace

// Destroy mana

void M3_DestroyManaSpellAction::InitArgs(const std::vector<std::string>& args) {
    // A percentage that can't be read becomes 10.
    _percentage = UnsignedArg(args, 0, "Was not able to parse args values for DestroyMana Spell").value_or(10);
}

void M3_DestroyManaSpellAction::InvokeMainAction(M3_Character& castingCharacter, SpendMana spendMana) {
    // The share is taken from the foe's maximum of each mana, not from what it holds at the
    // moment.
    if (M3_Character* foe = castingCharacter.Opponent.get()) {
        for (const M3_ManaType mana : _manaTypes)
            foe->DecreaseManaValue(mana, M3EffectShareOfMax(*foe, mana, _percentage));
    }
    Spend(spendMana);
}

M3_SpellPriority M3_DestroyManaSpellAction::GetSpellPriority(const M3_Character& castingCharacter) const {
    const M3_Character* foe = castingCharacter.Opponent.get();
    if (!foe) return {};
    int64_t priority = 0;
    // Divides before multiplying, so only full tens count: 29 of one mana and 10 of another give
    // 70 + 35 = 105, and 9 gives nothing.
    for (const M3_ManaType mana : _manaTypes) priority += int64_t{foe->GetManaCountByType(mana) / 10} * 35;
    return {static_cast<int32_t>(std::min(priority, M3EffectInt32Max)), 0};
}

// Increase mana

void M3_IncreaseManaSpellAction::InitArgs(const std::vector<std::string>& args) {
    // Arguments that can't be read leave the factor and the duration at their present values.
    _factor =
        DecimalArg(args, 0,
                   "Was not able to parse first args value(multiplyer, for example: '2.5') for IncreaseMana Spell")
            .value_or(_factor);
    _duration =
        DurationArg(args, 1, _duration,
                    "Was not able to parse second args value(duration, for example: '3') for IncreaseMana Spell");
}

void M3_IncreaseManaSpellAction::InvokeMainAction(M3_Character& castingCharacter, SpendMana spendMana) {
    // SpellID marks the source of the modifier; GetSpellPriority looks for the same mark, so the
    // two must stay in step.
    castingCharacter.AddManaGainModifier(_factor, _manaTypes, _duration, SpellID);
    Spend(spendMana);
}

M3_SpellPriority M3_IncreaseManaSpellAction::GetSpellPriority(const M3_Character& castingCharacter) const {
    // Rated 0 while the caster's earlier boost is still running, otherwise 50.
    return {castingCharacter.CheckIfCharacterHaveTemporaryEffectFromSource(SpellID) ? 0 : 50, 0};
}

// Defence

void M3_DefenseSpellAction::InitArgs(const std::vector<std::string>& args) {
    if (const std::optional<float> block =
            DecimalArg(args, 0, "Was not able to parse first arg value(should be 0 - 100) for Defence Spell")) {
        // Turns a block percentage into the factor left on damage: 30 gives 0.7, 100 or more gives
        // 0, and a negative value gives 1, which blocks nothing. An unreadable value leaves the
        // factor alone.
        _factor = *block < 0 ? 1.f : 1.f - std::min(*block, 100.f) / 100.f;
    }
    _duration = DurationArg(args, 1, 3, "Was not able to parse args second value(duration) for Defence Spell");
}

void M3_DefenseSpellAction::InvokeMainAction(M3_Character& castingCharacter, SpendMana spendMana) {
    // The last argument is true here and false for the damage spell. The priority check must pass
    // the same flag and SpellID to find this modifier again.
    castingCharacter.AddDamageModifier(_factor, _sourceTags, _duration, SpellID, true);
    Spend(spendMana);
}

M3_SpellPriority M3_DefenseSpellAction::GetSpellPriority(const M3_Character& castingCharacter) const {
    // While the earlier defence still holds, the skulls aren't counted and the priority is empty.
    if (castingCharacter.CheckIfDamageModifierActive(SpellID, true)) return {};
    return {M3EffectSkullPriority(), 0};
}

// Increase damage

void M3_IncreaseDamageSpellAction::InitArgs(const std::vector<std::string>& args) {
    if (const std::optional<float> raise =
            DecimalArg(args, 0, "Was not able to parse first arg valuefor IncreaseDamage Spell")) {
        // The argument is a raise in percent, so 25 gives a factor of 1.25.
        _factor = 1.f + *raise / 100.f;
    }
    _duration = DurationArg(args, 1, 3, "Was not able to parse args second value(duration) for IncreaseDamage Spell");
}

void M3_IncreaseDamageSpellAction::InvokeMainAction(M3_Character& castingCharacter, SpendMana spendMana) {
    castingCharacter.AddDamageModifier(_factor, _sourceTags, _duration, SpellID, false);
    Spend(spendMana);
}

M3_SpellPriority M3_IncreaseDamageSpellAction::GetSpellPriority(const M3_Character& castingCharacter) const {
    if (castingCharacter.CheckIfDamageModifierActive(SpellID, false)) return {};
    return {M3EffectSkullPriority(), 0};
}

// Replace mana

void M3_ReplaceManaSpellAction::InitArgs(const std::vector<std::string>& args) {
    const std::optional<int32_t> percentage =
        WholeArg(args, 0, "Was not able to parse amountToSteal from #args for ReplaceManaSpell");
    // Clamped while still signed: a negative number becomes 0, whereas converting it to unsigned
    // first would make it huge. An unreadable value counts as 40.
    _percentage = static_cast<uint32_t>(std::clamp(percentage.value_or(40), 0, 100));
}

void M3_ReplaceManaSpellAction::InvokeMainAction(M3_Character& castingCharacter, SpendMana spendMana) {
    if (M3_Character* foe = castingCharacter.Opponent.get()) {
        for (const M3_ManaType mana : _manaTypes) {
            // Limited to what the foe holds, so the caster doesn't gain mana the foe never had:
            // with 3 held and a share of 5, 3 are moved.
            const uint32_t amount =
                std::min(foe->GetManaCountByType(mana), M3EffectShareOfMax(*foe, mana, _percentage));
            foe->DecreaseManaValue(mana, amount);
            castingCharacter.IncreaseManaValue(mana, amount, false);
        }
    }
    Spend(spendMana);
}

// 60, times 100 for each listed mana the foe can give in full, else 0; in 64 bits, saturated.
M3_SpellPriority M3_ReplaceManaSpellAction::GetSpellPriority(const M3_Character& castingCharacter) const {
    const M3_Character* foe = castingCharacter.Opponent.get();
    if (!foe) return {};
    // One mana in full gives 6,000 and two give 600,000; four would pass the 32-bit limit and are
    // held at it. One mana that falls short turns the whole result to 0, and later ones can't
    // raise it again.
    int64_t priority = 60;
    for (const M3_ManaType mana : _manaTypes) {
        const uint32_t share = M3EffectShareOfMax(*foe, mana, _percentage);
        // The share is tested first because a zero share would otherwise be a division by zero.
        const bool full = share > 0 && foe->GetManaCountByType(mana) / share >= 1;
        // Capping at each step keeps the next multiplication by 100 well within 64 bits, however
        // long the list is.
        priority = full ? std::min(priority * 100, M3EffectInt32Max) : 0;
    }
    return {static_cast<int32_t>(priority), 0};
}

// Dispersion

void M3_DisperseSpellAction::InvokeMainAction(M3_Character& castingCharacter, SpendMana spendMana) {
    M3_Character* foe = castingCharacter.Opponent.get();
    // Nothing to take away: nothing spent.
    if (!foe || !foe->IsHaveModifiers()) return;
    // Reached only when the foe has modifiers; the return above skips Spend as well.
    foe->RemoveAllModifiers();
    Spend(spendMana);
}

M3_SpellPriority M3_DisperseSpellAction::GetSpellPriority(const M3_Character& castingCharacter) const {
    const M3_Character* foe = castingCharacter.Opponent.get();
    // Each positive damage buff on the foe adds 20, so three give 60. Without a foe the rating is
    // 0.
    return {foe ? foe->CountPositiveDamageBuffs() * 20 : 0, 0};
}

}  // namespace Match3
