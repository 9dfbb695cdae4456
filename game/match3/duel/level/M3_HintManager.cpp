/*
 * Applies a switch of the hints to the duel in progress: it first rebuilds what the controller can
 * reach on the board, then shows or hides the highlighted moves if the board is still and it is
 * the player's turn.
 */
#include "game/match3/duel/level/M3_HintManager.h"

#include "engine/data/type_registry.h"
#include "game/core/managers/Managers.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/match3/base/M3_Managers.h"
#include "game/match3/duel/board/M3_BoardManager.h"
#include "game/match3/duel/hud/M3_IngameMenu.h"
#include "game/match3/duel/movement/M3_PieceMovementManager.h"
#include "game/match3/duel/turns/M3_GameplayCore.h"
#include "game/ui/hints/ROOT_HintManager.h"

namespace Match3 {

ENGINE_REGISTER(Match3, M3_HintManager, ::Mechanics::BaseHintManager)

void M3_HintManager::OnHintsToggled() {
    const Root::ROOT_LevelLauncher* launcher = Root::Managers::LevelLauncher();
    if (!launcher || !launcher->IsPlayingGameplay()) return;
    // Done before the turn check below, so the controller's reach follows the switch even during
    // the computer's turn.
    if (M3_IngameMenu* menu = M3_Managers::Find<M3_IngameMenu>()) menu->ResetBoardSelectableGroup();
    const M3_PieceMovementManager* movement = M3_Managers::PieceMovementManager();
    const M3_GameplayCore* core = M3_Managers::GameplayCore();
    // The turn switch highlights the moves itself.
    if ((movement && movement->IsBoardMoving) || (core && !core->IsPlayerTurn())) return;
    M3_BoardManager* board = M3_Managers::BoardManager();
    if (!board) return;
    const Root::ROOT_HintManager* hints = Root::Managers::HintManager();
    // A missing hint manager counts as hints switched off.
    if (!hints || !hints->HintsEnabled()) {
        board->HidePotentialMoves();
        return;
    }
    board->HighlightPotentialMoves();
}

}  // namespace Match3
