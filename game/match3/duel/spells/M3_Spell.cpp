/*
 * Ties a spell's sheet row, its effect object and its caster together for casting. Init must run
 * first and a caster must be attached, since casting without a caster or an effect is refused.
 * CastSpell then checks the mana, hands the effect a callback that pays the cost, and announces
 * the cast. ManaCost is the shared state: the affordability check, the payment and the cost
 * queries all read it.
 */
#include "game/match3/duel/spells/M3_Spell.h"

#include <utility>

#include "game/core/debug/ROOT_DebugManager.h"
#include "game/match3/base/M3_EventManager.h"
#include "game/match3/base/M3_Managers.h"
#include "game/match3/base/M3_SheetData.h"
#include "game/match3/duel/animation/M3_AnimationManager.h"
#include "game/story/actors/ROOT_Actor.h"

namespace Match3 {

namespace {

constexpr M3_ManaType M3SpellCostOrder[] = {M3_ManaType::ManaChaos, M3_ManaType::ManaSun, M3_ManaType::ManaMoon,
                                            M3_ManaType::ManaStar};

// Looks up with find, so a type absent from the map costs 0 and the map gains no entry.
uint32_t M3SpellCostOf(const M3_ManaCost& cost, M3_ManaType type) {
    const auto found = cost.find(type);
    return found == cost.end() ? 0 : found->second;
}

void M3SpellSpendCost(M3_Character& caster, const M3_ManaCost& cost) {
    for (const auto& [type, amount] : cost) caster.DecreaseManaValue(type, amount);
}

}  // namespace

void M3_Spell::Init(M3_SpellTypeEnum type, const M3_SpellsSheetData& row, std::shared_ptr<M3_SpellAction> action,
                    const M3_ManaCost& manaCost, const std::string& sheetName) {
    ID = row.id;
    NameOfSpell = row.name;
    SpellType = type;
    IsPassive = row.passive;
    _spellAction = std::move(action);
    // The id, passive flag and sheet name go in before the action's Init, because its argument
    // readers use them to skip passive durations and to report bad rows. A null action is
    // accepted; the spell then keeps its id and cost, but CastSpell returns false.
    if (_spellAction) {
        _spellAction->SpellID = ID;
        _spellAction->IsPassiveSpell = IsPassive;
        _spellAction->SheetName = sheetName;
        _spellAction->Init(row.args, row.tags);
    }
    // Zeroing first drops any earlier cost and covers types the row leaves out: a cost of only
    // ManaSun 5 ends as chaos 0, sun 5, moon 0, star 0.
    InitManaCost();
    SetCurrentManaCost(manaCost);
}

void M3_Spell::InitManaCost() {
    ManaCost.clear();
    for (const M3_ManaType type : M3SpellCostOrder) ManaCost[type] = 0;
}

void M3_Spell::SetCurrentManaCost(const M3_ManaCost& manaCost) {
    for (const auto& [type, amount] : manaCost) ManaCost[type] = amount;
}

bool M3_Spell::CastSpell() {
    M3_Character* caster = CharacterToCast.get();
    if (!caster || !_spellAction) {
        Root::ROOT_DebugManager::Error("Spell " + ID + " cannot be cast: it has no caster or no effect");
        return false;
    }
    if (IsPassive) {
        _spellAction->InvokeMainAction(*caster, nullptr);
    } else {
        if (!IsEnoughManaToCast()) return false;
        // The cost as it stands now, spent at most once, even when the effect waits for a picked piece.
        auto spent = std::make_shared<bool>(false);
        // Copying a std::function copies its captures, so the flag sits behind a shared_ptr; a
        // plain bool would let each copy charge the caster again.
        M3_SpellAction::SpendMana spend = [casterPtr = CharacterToCast, cost = ManaCost, spent] {
            if (*spent || !casterPtr) return;
            *spent = true;
            M3SpellSpendCost(*casterPtr, cost);
        };
        _spellAction->InvokeMainAction(*caster, std::move(spend));
        M3_AnimationManager* animations = M3_Managers::AnimationManager();
        if (Root::ROOT_Actor* actor = caster->Actor.get(); animations && actor)
            animations->AnimateTakingAction(actor, ID);
    }
    // Sent for passive and active casts alike. When the player still has to pick a piece, this
    // runs before the effect and before the mana is spent.
    if (M3_EventManager* events = M3_Managers::EventManager()) events->OnSpellCasted(caster, SpellType);
    return true;
}

// Charges the current cost directly, outside the once-only flag of CastSpell, so it adds to
// whatever a cast spends.
void M3_Spell::SpendManaOnSpellUsage() {
    if (M3_Character* caster = CharacterToCast.get()) M3SpellSpendCost(*caster, ManaCost);
}

M3_SpellPriority M3_Spell::GetSpellPriorityForAI() const {
    const M3_Character* caster = CharacterToCast.get();
    return caster && _spellAction ? _spellAction->GetSpellPriority(*caster) : M3_SpellPriority{};
}

float M3_Spell::GetCostForMana(M3_ManaType type) const { return static_cast<float>(M3SpellCostOf(ManaCost, type)); }

// The four amounts are passed by position as chaos, sun, moon, star; they share one type, so a
// swapped pair would still compile.
bool M3_Spell::IsEnoughManaToCast() const {
    const M3_Character* caster = CharacterToCast.get();
    return caster && caster->CheckIfEnoughManaToCastSpell(M3SpellCostOf(ManaCost, M3_ManaType::ManaChaos),
                                                          M3SpellCostOf(ManaCost, M3_ManaType::ManaSun),
                                                          M3SpellCostOf(ManaCost, M3_ManaType::ManaMoon),
                                                          M3SpellCostOf(ManaCost, M3_ManaType::ManaStar));
}

bool M3_Spell::PlayerCanCast() const {
    const M3_Character* caster = CharacterToCast.get();
    return caster && !caster->IsAIcontrolled() && IsEnoughManaToCast();
}

bool M3_Spell::IsChangingBoardState() const { return _spellAction && _spellAction->IsChangingBoardState(); }

}  // namespace Match3
