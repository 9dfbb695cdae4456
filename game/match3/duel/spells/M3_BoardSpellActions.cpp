// The spells that change the board.
#include <array>

#include "game/core/debug/ROOT_DebugManager.h"
#include "game/match3/base/M3_Managers.h"
#include "game/match3/base/M3_TilesFactory.h"
#include "game/match3/duel/board/M3_BoardManager.h"
#include "game/match3/duel/spells/M3_SpellActions.h"
#include "game/match3/duel/turns/M3_GameplayCore.h"

namespace Match3 {

namespace {

// The kinds the computer may switch from, in the order it counts them.
constexpr std::array<M3_NodeTypeEnum, 7> M3SpellSwitchableKinds{
    M3_NodeTypeEnum::SunMana, M3_NodeTypeEnum::MoonMana, M3_NodeTypeEnum::StarMana, M3_NodeTypeEnum::ChaosMana,
    M3_NodeTypeEnum::Skull,   M3_NodeTypeEnum::Fire,     M3_NodeTypeEnum::Ice,
};

}  // namespace

// Destroy tokens

void M3_DestroyTokenSpellAction::InvokeMainAction(M3_Character& castingCharacter, SpendMana spendMana) {
    castingCharacter.DestroyTokens();
    Spend(spendMana);
}

// Has no rating of its own: it logs that and returns an empty priority.
M3_SpellPriority M3_DestroyTokenSpellAction::GetSpellPriority(const M3_Character& /*castingCharacter*/) const {
    Root::ROOT_DebugManager::Info("Spell priority for AI is not implemented");
    return {};
}

// Switch a kind

void M3_SwitchTokenType::InitTags(const std::vector<std::string>& tags) {
    // Only the first tag is read. A missing or unknown tag is reported and leaves the target kind
    // as it was.
    if (tags.empty()) {
        ReportRow("#tags", "No nodeType is selected in #args for SwitchTokenOnType ability", "");
        return;
    }
    if (const std::optional<M3_NodeTypeEnum> kind = M3_TilesFactory::TryGetObjectTypeEnum(tags.front())) {
        _nodeTypeToChangeTo = *kind;
        return;
    }
    ReportRow("#tags", "Was not able to parse node type from #args value for SwitchTokenOnType ability", tags.front());
}

// Picking the target kind itself, or having no target kind, returns before Spend, so such a cast
// costs no mana.
void M3_SwitchTokenType::InvokeSpellWithNodeSelected(M3_NodeTypeEnum nodeType, SpendMana spendMana) {
    // Without a target the pieces would become no kind at all.
    if (nodeType == _nodeTypeToChangeTo || _nodeTypeToChangeTo == M3_NodeTypeEnum::None) return;
    if (M3_GameplayCore* core = M3_Managers::GameplayCore())
        core->SwithTokenTypesOnBoard(nodeType, _nodeTypeToChangeTo);
    Spend(spendMana);
}

// Picks the kind with the most pieces on the board, leaving out the target kind, since switching
// it to itself would do nothing.
void M3_SwitchTokenType::AISelectNode(const M3_Character& /*castingCharacter*/, const InvokeWithNode& invokeSpell) {
    const M3_BoardManager* board = M3_Managers::BoardManager();
    M3_NodeTypeEnum chosen = M3_NodeTypeEnum::None;
    // Starting below zero lets a kind with no pieces be chosen, so the choice never stays None,
    // even without a board.
    int most = -1;
    for (const M3_NodeTypeEnum kind : M3SpellSwitchableKinds) {
        if (kind == _nodeTypeToChangeTo) continue;
        const int count = board ? board->CountNumberOfNodesOfSelectedType(kind) : 0;
        // Only a smaller count is passed over, so on a tie the later kind in the list wins: with 7
        // skulls and 7 fires, fire is chosen. Reordering the list changes the computer's choice.
        if (count < most) continue;
        most = count;
        chosen = kind;
    }
    invokeSpell(chosen);
}

// A fixed rating that doesn't look at the board.
M3_SpellPriority M3_SwitchTokenType::GetSpellPriority(const M3_Character& /*castingCharacter*/) const {
    return {30, 0};
}

// Reset the board

void M3_ResetBoardSpellAction::InvokeMainAction(M3_Character& /*castingCharacter*/, SpendMana spendMana) {
    if (M3_BoardManager* board = M3_Managers::BoardManager()) board->ResetBoard();
    Spend(spendMana);
}

M3_SpellPriority M3_ResetBoardSpellAction::GetSpellPriority(const M3_Character& /*castingCharacter*/) const {
    return {30, 0};
}

}  // namespace Match3
