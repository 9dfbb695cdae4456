/*
 * Keeps the objects a controller can reach in step with the duel, by adding them to and removing
 * them from the input manager's current view. The group field records whether the cursor is on the
 * board or on a panel, and SwitchHudGroup moves it between them. The board's own set depends on
 * the hints: pieces of possible moves when they are on, the piece of each cell when they are off.
 * The selection saved when a panel's set goes in lets the cursor return to it later. Managers,
 * view and HUD are looked up afresh and may be absent, which skips the step.
 */
#include "game/match3/duel/hud/M3_IngameMenu.h"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/data/type_registry.h"
#include "game/core/debug/IDebugTools.h"
#include "game/core/managers/Managers.h"
#include "game/data/modes/IBoardManager.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/modes/MechanicsModel.h"
#include "game/levels/board/BoardBordersController.h"
#include "game/match3/base/M3_Managers.h"
#include "game/match3/duel/board/M3_BoardManager.h"
#include "game/match3/duel/board/M3_Node.h"
#include "game/match3/duel/hud/M3_CharacterStatsUI.h"
#include "game/match3/duel/hud/M3_HUD.h"
#include "game/match3/duel/hud/M3_SpellButtonUI.h"
#include "game/match3/duel/movement/M3_PieceMovementManager.h"
#include "game/match3/duel/pieces/M3_NodePiece.h"
#include "game/ui/hints/ROOT_HintManager.h"
#include "game/ui/input/ROOT_InputManager.h"
#include "game/ui/input/ROOT_PlayerUIController.h"
#include "game/ui/menus/ROOT_IngameMenu.h"
#include "game/ui/navigation/InputView.h"
#include "game/ui/navigation/SelectableObject.h"
#include "game/ui/skins/SkinableButton.h"

namespace Match3 {

ENGINE_REGISTER(Match3, M3_IngameMenu, ::Mechanics::BaseIngameMenu)

namespace {

using Root::SelectableObject;

// Reaches the borders through the match-3 mechanics model rather than the duel's own managers; a
// null at any link of model, board or borders leaves the layout as it is.
void MenuSwitchBoardLayout(Root::BoardType type) {
    const ::Mechanics::MechanicsModel* model =
        ::Mechanics::MechanicsConnector::PeekMechanicsModel(::Mechanics::MechanicsEnum::MATCH_3);
    const ::Mechanics::IBoardManager* board = model ? model->BoardManager() : nullptr;
    if (Root::BoardBordersController* borders = board ? board->BoardBordersController() : nullptr) {
        borders->SetCurrentBoard(type);
    }
}

Root::InputView* MenuView() {
    const Root::ROOT_InputManager* input = Root::Managers::InputManager();
    return input ? input->CurrentView() : nullptr;
}

// A missing hint manager counts as hints off, so callers then fall back to offering the whole
// board.
bool MenuHintsOn() {
    const Root::ROOT_HintManager* hints = Root::Managers::HintManager();
    return hints && hints->HintsEnabled();
}

SelectableObject* MenuSelectableOf(const engine::Component* component) {
    return component ? component->getComponent<SelectableObject>() : nullptr;
}

// Takes null and already listed objects without effect, so callers can pass lookup results
// straight in and repeat a call without creating duplicate slots.
void MenuAdd(Root::InputView& view, SelectableObject* selectable) {
    if (selectable && !view.HasSelectableObject(selectable)) view.AddSlotToView(selectable);
}

void MenuRemove(Root::InputView& view, SelectableObject* selectable) {
    if (selectable && view.HasSelectableObject(selectable)) view.RemoveSlotFromView(selectable);
}

// What a controller reaches on a panel: with the player's whole set, every spell's hint and button and
// every passive spell; otherwise only the spells' hints.
std::vector<SelectableObject*> MenuPanelSelectables(const M3_CharacterStatsUI* panel, bool wholeSet) {
    std::vector<SelectableObject*> found;
    if (!panel) return found;
    for (const engine::Ptr<M3_SpellButtonUI>& spell : panel->ActiveSpellButtons()) {
        if (!spell) continue;
        found.push_back(MenuSelectableOf(spell->HintButton()));
        if (wholeSet) found.push_back(MenuSelectableOf(spell->Button()));
    }
    if (wholeSet) {
        for (const engine::Ptr<Root::SkinableButton>& passive : panel->PassiveSpellButtons()) {
            found.push_back(MenuSelectableOf(passive.get()));
        }
    }
    // The lookups above push null for a button that is missing or has no selectable, so the nulls
    // are dropped in one pass here and callers get usable pointers only.
    std::erase(found, nullptr);
    return found;
}

M3_NodePiece* MenuPieceOf(const SelectableObject* selectable) {
    return selectable ? selectable->getComponent<M3_NodePiece>() : nullptr;
}

// Matches by identity, not by cell or type: the very piece must be listed in PotentialMoves. Null
// is never a move, which lets the caller pass an empty node's piece.
bool MenuIsPotentialMove(const M3_BoardManager& board, const M3_NodePiece* piece) {
    return piece && std::any_of(board.PotentialMoves.begin(), board.PotentialMoves.end(),
                                [piece](const engine::Ptr<M3_NodePiece>& move) { return move.get() == piece; });
}

// Skips moves whose piece is gone or has no selectable, so the result may be a later entry than
// the first; null when none qualifies.
SelectableObject* MenuFirstPotentialMove(const M3_BoardManager& board) {
    for (const engine::Ptr<M3_NodePiece>& move : board.PotentialMoves) {
        if (SelectableObject* selectable = MenuSelectableOf(move.get())) return selectable;
    }
    return nullptr;
}

// From the piece's cell, the nearest piece that belongs to a possible move; else the first possible move.
SelectableObject* MenuNearestPotentialMove(const M3_BoardManager& board, const M3_NodePiece& from) {
    bool found = false;
    // The search reports success through the last argument, and the returned cell is used only
    // when that flag is set.
    const engine::Vector2Int cell = board.FindNearestNodeByPredicate(
        from.Index(), [&board](const M3_Node& node) { return MenuIsPotentialMove(board, node.GetPiece()); }, found);
    const M3_Node* node = found ? board.GetMatch3NodeAtPoint(cell) : nullptr;
    // A cell found without a selectable piece falls through to the list's first move, just like a
    // failed search.
    if (SelectableObject* selectable = MenuSelectableOf(node ? node->GetPiece() : nullptr)) return selectable;
    return MenuFirstPotentialMove(board);
}

void MenuSelect(SelectableObject* selectable) {
    if (Root::ROOT_InputManager* input = Root::Managers::InputManager()) input->SetSelectableObject(selectable);
}

}  // namespace

// The base set-up runs first so that the refresh sees its result, and the initialized flag is
// raised last, once both steps are done.
void M3_IngameMenu::Init() {
    BaseIngameMenu::Init();
    if (Root::InputView* view = MenuView()) view->RefreshView();
    _initialized = true;
}

void M3_IngameMenu::StartGameplay(bool instant) {
    BaseIngameMenu::StartGameplay(instant);
    if (Root::ROOT_IngameMenu* menu = FrameworkMenu()) menu->SetVisibleHUD(true);
    if (M3_HUD* hud = GameHUD()) hud->SetButtonsReachable(true);
    // The start of the gameplay also ends a reload begun by the debug tools; without such tools,
    // or with no reload running, nothing is touched.
    Root::IDebugTools* tools = Root::Managers::Lookup<Root::IDebugTools>();
    if (tools && tools->IsReloading()) tools->SetIsReloading(false);
}

void M3_IngameMenu::ConnectCurrentHud(Root::ROOT_HUD* newCurrentHUD) {
    // A null pointer fails the cast as well, so passing none does not disconnect the current HUD.
    if (auto* hud = dynamic_cast<M3_HUD*>(newCurrentHUD)) SetCurrentHUD(hud);
}

M3_HUD* M3_IngameMenu::GameHUD() const { return dynamic_cast<M3_HUD*>(currentHUD()); }

void M3_IngameMenu::ShowHudVerticalLeft() {
    BaseIngameMenu::ShowHudVerticalLeft();
    MenuSwitchBoardLayout(Root::BoardType::VERTICAL);
}

void M3_IngameMenu::ShowHudHorizontalBottom() {
    BaseIngameMenu::ShowHudHorizontalBottom();
    MenuSwitchBoardLayout(Root::BoardType::HORIZONTAL);
}

void M3_IngameMenu::Clear() {
    const M3_HUD* hud = GameHUD();
    if (!hud) return;
    for (M3_CharacterStatsUI* panel : {hud->CharacterStatsUI(), hud->OpponentStatsIU()}) {
        if (panel) panel->Clear();
    }
}

void M3_IngameMenu::UpdateInteractableUIForCharacter(M3_Character* character) {
    const M3_HUD* hud = GameHUD();
    // The condition groups as (hud && character), so the character is dereferenced only when both
    // exist. A character that neither panel reads is ignored.
    if (M3_CharacterStatsUI* panel = hud && character ? hud->PanelReading(*character) : nullptr) {
        panel->UpdateSpellsButtonStatus();
    }
}

// Both panel sets are taken out before the board's goes in, and the group is set directly instead
// of through SwitchHudGroup, so the cursor itself is not moved here.
void M3_IngameMenu::SetSelectableGroupOnGameplayStart() {
    ToggleLeftHudSelectableGroup(false);
    ToggleRightSelectableGroup(false);
    AddSelectableBoardItemsToView();
    _selectableGroup = SelectableGroup::BOARD;
}

// Removing before adding is what drops outdated pieces, since adding alone never takes a slot
// away: if the moves change from pieces A and B to B and C, A has to leave the view.
void M3_IngameMenu::ResetBoardSelectableGroup() {
    RemoveSelectableBoardItemsToView();
    AddSelectableBoardItemsToView();
    if (M3_PieceMovementManager* movement = M3_Managers::PieceMovementManager()) movement->DeselectClickSelectedPiece();
    // The cursor is moved only while it is on the board with hints on, so a player browsing a
    // spell panel is not pulled away from it.
    if (_selectableGroup == SelectableGroup::BOARD && MenuHintsOn()) HiglightFirstAvaiableBoardNode();
}

void M3_IngameMenu::AddSelectableBoardItemsToView() {
    Root::InputView* view = MenuView();
    const M3_BoardManager* board = M3_Managers::BoardManager();
    if (!view || !board) return;
    // With hints on, only pieces of possible moves become slots, and the cells are not walked at
    // all.
    if (MenuHintsOn()) {
        for (const engine::Ptr<M3_NodePiece>& move : board->PotentialMoves) MenuAdd(*view, MenuSelectableOf(move.get()));
        return;
    }
    for (int x = 0; x < board->BoardSizeHorizontally(); ++x) {
        for (int y = 0; y < board->BoardSizeVertically(); ++y) {
            const M3_Node* node = board->GetMatch3NodeAtPoint({x, y});
            // An empty cell yields a null piece, then a null selectable, which MenuAdd ignores.
            MenuAdd(*view, MenuSelectableOf(node ? node->GetPiece() : nullptr));
        }
    }
}

// Recognises board entries by their M3_NodePiece component, not by the current moves, so pieces
// that no longer belong to a move are removed too. HUD buttons lack that component and stay.
void M3_IngameMenu::RemoveSelectableBoardItemsToView() {
    Root::InputView* view = MenuView();
    if (!view) return;
    // Gathered first and removed afterwards, so the view's list is not altered while it is being
    // walked.
    std::vector<SelectableObject*> pieces;
    for (const engine::Ptr<SelectableObject>& entry : view->SelectableObjects()) {
        if (MenuPieceOf(entry.get())) pieces.push_back(entry.get());
    }
    for (SelectableObject* piece : pieces) view->RemoveSlotFromView(piece);
}

// With several active controllers the last one holding a selection wins. When none holds one, the
// earlier remembered object is kept.
void M3_IngameMenu::RememberBoardSelection() {
    const Root::ROOT_InputManager* input = Root::Managers::InputManager();
    if (!input) return;
    for (const Root::ROOT_PlayerUIController* controller : input->GetActiveControllers()) {
        if (SelectableObject* selected = controller ? controller->CurSelectedObject() : nullptr) {
            lastSelectableBoardObject = selected;
        }
    }
}

void M3_IngameMenu::ToggleLeftHudSelectableGroup(bool toggle) {
    const M3_HUD* hud = GameHUD();
    // The selection is read before the view changes: SwitchHudGroup removes the board's pieces
    // right after this call. Switching a group off leaves the remembered object alone.
    if (toggle) RememberBoardSelection();
    Root::InputView* view = MenuView();
    if (!view || !hud) return;
    for (SelectableObject* selectable : MenuPanelSelectables(hud->CharacterStatsUI(), true)) {
        toggle ? MenuAdd(*view, selectable) : MenuRemove(*view, selectable);
    }
}

void M3_IngameMenu::ToggleRightSelectableGroup(bool toggle) {
    const M3_HUD* hud = GameHUD();
    if (toggle) RememberBoardSelection();
    Root::InputView* view = MenuView();
    if (!view || !hud) return;
    // The opponent's spells can be read but not cast from here, hence the reduced set with the
    // hint buttons alone.
    for (SelectableObject* selectable : MenuPanelSelectables(hud->OpponentStatsIU(), false)) {
        toggle ? MenuAdd(*view, selectable) : MenuRemove(*view, selectable);
    }
}

// Passive spells count here because the left group offers them. The right-hand check leaves them
// out, as the opponent's passives are not put in the view.
bool M3_IngameMenu::HasAnySelectableOnLeftHud() const {
    const M3_HUD* hud = GameHUD();
    const M3_CharacterStatsUI* panel = hud ? hud->CharacterStatsUI() : nullptr;
    return panel && (!panel->ActiveSpellButtons().empty() || !panel->PassiveSpellButtons().empty());
}

bool M3_IngameMenu::HasAnySelectableOnRightHud() const {
    const M3_HUD* hud = GameHUD();
    const M3_CharacterStatsUI* panel = hud ? hud->OpponentStatsIU() : nullptr;
    return panel && !panel->ActiveSpellButtons().empty();
}

void M3_IngameMenu::OnLeftShouder1Down() {
    // With nothing to reach on the panel the press is ignored, so the cursor cannot be sent to an
    // empty group.
    if (HasAnySelectableOnLeftHud()) SwitchHudGroup(SelectableGroup::LEFT_HUD);
}

void M3_IngameMenu::OnRightShouder1Down() {
    if (HasAnySelectableOnRightHud()) SwitchHudGroup(SelectableGroup::RIGHT_HUD);
}

// Pressing a shoulder button for the group already active leads back to the board. From BOARD,
// LEFT_HUD puts the player's set in and the board's pieces out; a second LEFT_HUD does the
// reverse. From LEFT_HUD, RIGHT_HUD swaps the panels and the board stays out. A piece picked by
// click is released first in each case.
void M3_IngameMenu::SwitchHudGroup(SelectableGroup group) {
    if (M3_PieceMovementManager* movement = M3_Managers::PieceMovementManager()) movement->DeselectClickSelectedPiece();
    const bool left = group == SelectableGroup::LEFT_HUD;
    const bool leaving = _selectableGroup == group;
    left ? ToggleRightSelectableGroup(false) : ToggleLeftHudSelectableGroup(false);
    left ? ToggleLeftHudSelectableGroup(!leaving) : ToggleRightSelectableGroup(!leaving);
    leaving ? AddSelectableBoardItemsToView() : RemoveSelectableBoardItemsToView();
    _selectableGroup = leaving ? SelectableGroup::BOARD : group;
    if (leaving) {
        // Runs after the board's pieces are back in the view, because the remembered object is
        // accepted only if the view holds it.
        HiglightFirstAvaiableBoardNode();
        return;
    }
    // The view holds the new panel's set by now, so its default object is asked for last.
    if (const Root::InputView* view = MenuView()) MenuSelect(view->GetDefaultSelectableObject());
}

void M3_IngameMenu::HiglightFirstAvaiableBoardNode() {
    const Root::InputView* view = MenuView();
    // The remembered object is reused only while it still exists and is in the view; one that has
    // left falls through to a fresh choice below.
    if (SelectableObject* last = lastSelectableBoardObject.get(); last && view && view->HasSelectableObject(last)) {
        MenuSelect(last);
        return;
    }
    const M3_BoardManager* board = M3_Managers::BoardManager();
    if (!board) return;
    // Without hints the cursor goes to the piece at cell (0, 0), and an empty or missing cell
    // passes null on as the selection.
    if (!MenuHintsOn()) {
        const M3_Node* node = board->GetMatch3NodeAtPoint({0, 0});
        MenuSelect(MenuSelectableOf(node ? node->GetPiece() : nullptr));
        return;
    }
    const Root::ROOT_InputManager* input = Root::Managers::InputManager();
    const std::vector<Root::ROOT_PlayerUIController*> controllers =
        input ? input->GetActiveControllers() : std::vector<Root::ROOT_PlayerUIController*>{};
    for (Root::ROOT_PlayerUIController* controller : controllers) {
        if (!controller) continue;
        const M3_NodePiece* piece = MenuPieceOf(controller->CurSelectedObject());
        // A controller standing on a piece goes to the nearest possible move; one on a HUD button,
        // or on nothing, has no cell to measure from and takes the first move.
        SelectableObject* target = piece ? MenuNearestPotentialMove(*board, *piece) : MenuFirstPotentialMove(*board);
        if (target) controller->SetSelectableObject(target);
        // Ends the loop after the first non-null controller, even when no target was found, so the
        // others keep their selection.
        return;
    }
}

}  // namespace Match3
