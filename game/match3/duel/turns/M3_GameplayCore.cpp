/*
 * Runs the duel's turns and finds the swaps a side could make. SetPlayers ties the characters and
 * the turn manager's event to this object; OnStart then builds the board and begins the first
 * turn. SetCurrentPlayer starts TakeTurn, which looks for a possible move and shows a text;
 * SwitchTurn opens the turn when the text ends, and EndTurn passes it to the turn manager, whose
 * event leads back to SetCurrentPlayer. Between turns _isSwitchingTurn blocks input and early
 * ends. The move search works on a snapshot, so tried swaps leave the real board alone.
 */
#include "game/match3/duel/turns/M3_GameplayCore.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/anim/skeleton_animation.h"
#include "engine/data/type_registry.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/content/ROOT_AssetsManager.h"
#include "game/content/ROOT_LangManager.h"
#include "game/levels/hud/ROOT_Objective.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/match3/base/M3_EventManager.h"
#include "game/match3/base/M3_MainConfig.h"
#include "game/match3/base/M3_Managers.h"
#include "game/match3/duel/animation/M3_AnimationManager.h"
#include "game/match3/duel/board/M3_BoardManager.h"
#include "game/match3/duel/board/M3_Node.h"
#include "game/match3/duel/characters/M3_Character.h"
#include "game/match3/duel/hud/M3_CharacterStatsUI.h"
#include "game/match3/duel/hud/M3_IngameMenu.h"
#include "game/match3/duel/movement/M3_PieceMovementManager.h"
#include "game/match3/duel/pieces/M3_NodePiece.h"
#include "game/match3/duel/spells/M3_Spell.h"
#include "game/match3/duel/turns/M3_EndOfDuel.h"
#include "game/match3/duel/turns/M3_TurnManager.h"
#include "game/match3/duel/tutorial/M3_UIManager.h"
#include "game/story/actors/ROOT_Actor.h"
#include "game/ui/hints/ROOT_HintManager.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/menus/ROOT_IngameMenu.h"

namespace Match3 {

ENGINE_REGISTER(Match3, M3_GameplayCore, ::Mechanics::BaseGameplayCore)

M3_GameplayCore* M3_Managers::GameplayCore() { return Find<M3_GameplayCore>(); }

namespace {

// Rebuilds of a board that still offers no move after its reshuffles, before the turn is handed over.
constexpr int M3CoreMaxBoardRebuilds = 20;

bool M3CoreHintsEnabled() {
    const Root::ROOT_HintManager* hints = Root::Managers::HintManager();
    return hints && hints->HintsEnabled();
}

bool M3CoreBoardMoving() {
    const M3_PieceMovementManager* movement = M3_Managers::PieceMovementManager();
    return movement && movement->IsBoardMoving;
}

std::string M3CoreTranslate(const std::string& id) {
    const Root::ROOT_LangManager* lang = Root::Managers::LangManager();
    return lang ? lang->Item(id) : id;
}

Root::ROOT_IngameMenu* M3CoreIngameMenu() {
    Root::ROOT_UIManager* ui = Root::Managers::UIManager();
    return ui ? ui->GameplayMenu() : nullptr;
}

// The mode's own part of the in-game menu: controller groups and the spell buttons.
M3_IngameMenu* M3CoreModeMenu() { return M3_Managers::Find<M3_IngameMenu>(); }

// Cells a possible swap may not take part in.
bool M3CoreIsFixed(M3_NodeTypeEnum value) {
    // None is also what the snapshot returns outside the grid, so this test drops neighbours
    // beyond the edge as well. Empty is not listed, so an empty cell can still be one side of a
    // tried swap.
    return value == M3_NodeTypeEnum::None || value == M3_NodeTypeEnum::Abyss || value == M3_NodeTypeEnum::Growth;
}

// A move's swap, made by the piece movement as a press would.
void M3CoreFlipOnBoard(engine::Vector2Int from, engine::Vector2Int to) {
    if (M3_PieceMovementManager* movement = M3_Managers::PieceMovementManager()) movement->FlipPiece(from, to, true);
}

Root::ROOT_Actor* M3CoreActorOf(const M3_Character* character) {
    return character ? character->Actor.get() : nullptr;
}

void M3CoreToggleTurnIndicator(const M3_Character* character, bool isMyTurn) {
    if (M3_CharacterStatsUI* stats = character ? character->CharacterStatsUI.get() : nullptr) {
        stats->ToggleTurnIndicator(isMyTurn);
    }
}

const engine::GameObject* M3CoreTurnIndicator(const M3_Character* character) {
    const M3_CharacterStatsUI* stats = character ? character->CharacterStatsUI.get() : nullptr;
    return stats ? stats->TurnIndicator() : nullptr;
}

engine::Vector2Int M3CoreMinus(engine::Vector2Int a, engine::Vector2Int b) { return {a.x - b.x, a.y - b.y}; }

}  // namespace

M3_GameplayCore::M3_GameplayCore() = default;
M3_GameplayCore::~M3_GameplayCore() = default;

bool M3_GameplayCore::IsPlayerTurn() const {
    const M3_Character* current = CurrentCharacter();
    return !current || !current->IsAIcontrolled();
}

// The computer's turn blocks input outright. Otherwise input waits while the duel is ending, while
// the turn is still being switched, and while pieces move. With no current character only these
// last three count.
bool M3_GameplayCore::BlockPlayerGameplayInput() const {
    const M3_Character* current = CurrentCharacter();
    if (current && current->IsAIcontrolled()) return true;
    return M3_IsEndOfDuelInProgress() || _isSwitchingTurn || M3CoreBoardMoving();
}

void M3_GameplayCore::Init(const MinigameParameters& parameters) {
    BaseGameplayCore::Init(parameters);
    _boardManager = M3_Managers::BoardManager();
    const Root::ROOT_AssetsManager* assets = Root::Managers::AssetsManager();
    _levelObject = assets ? assets->ContentObject() : nullptr;
    // A level without content has no side objective, not the previous level's.
    currentSideObjective = _levelObject ? _levelObject->getComponentInChildren<Root::ROOT_Objective>(true) : nullptr;
    if (M3_AnimationManager* animations = M3_Managers::AnimationManager()) animations->Init();
}

void M3_GameplayCore::SetGameDifficulty(float difficulty) {
    const M3_MainConfig* config = M3_MainConfig::Current();
    const float minimum = static_cast<float>(config ? config->MinGameDifficulty() : 0);
    const float maximum = static_cast<float>(config ? config->MaxGameDifficulty() : 100);
    // std::clamp needs its lower bound not to exceed the upper one, so a config with the two
    // crossed falls back to the minimum: 20 and 10 give 20 for every difficulty. Without a config
    // the range is 0 to 100, so 130 becomes 100.
    GameDifficulty = std::clamp(difficulty, minimum, std::max(minimum, maximum));
}

void M3_GameplayCore::SetPlayers(M3_Character* player, M3_Character* opponent) {
    playerOneMatch3Character = player;
    playerTwoMatch3Character = opponent;
    for (M3_Character* character : {player, opponent}) {
        // The callback holds a plain this, so the characters must not call it once this object is
        // gone. EndRefusedComputerMove ends a turn through the same callback.
        if (character) character->EndTurnCallback = [this] { EndTurn(); };
    }
    _match3TurnManager = std::make_unique<M3_TurnManager>(player, opponent);
    // The subscription belongs to the turn manager made just above, so a second SetPlayers has to
    // subscribe again. This event is the way each following turn reaches SetCurrentPlayer.
    _setCurrentCharacter = _match3TurnManager->setCurrentCharacterEvent.subscribe(
        [this](M3_Character* character) { SetCurrentPlayer(character); });
    if (M3_AnimationManager* animations = M3_Managers::AnimationManager()) {
        animations->SetAnimationManagerForActors(M3CoreActorOf(player), M3CoreActorOf(opponent));
    }
}

void M3_GameplayCore::HideActorNameTags() {
    const Root::ROOT_LevelLauncher* launcher = Root::Managers::LevelLauncher();
    if (!launcher) return;
    for (const auto& [name, object] : launcher->SpawnedActors) {
        const Root::ROOT_Actor* actor = object ? object->getComponent<Root::ROOT_Actor>() : nullptr;
        engine::SkeletonAnimation* skeleton = actor ? actor->skeletonAnimation.get() : nullptr;
        // The slot is looked up first because spawned actors may have skeletons without a "tag"
        // slot, and those are left as they are.
        if (skeleton && skeleton->skeleton().findSlot("tag")) skeleton->skeleton().clearAttachment("tag");
    }
}

void M3_GameplayCore::OnStart() {
    HideActorNameTags();
    if (M3_BoardManager* board = Board()) board->InstantiateBoard();
    if (M3_IngameMenu* menu = M3CoreModeMenu()) menu->SetSelectableGroupOnGameplayStart();
    // The first turn has no turn before it, so AI() stands in as the previous side: TakeTurn
    // copies it into _currentOpponent, and SwitchTurn then switches that side off before the
    // player begins. The board must already exist here, since TakeTurn searches it for moves.
    _currentMatch3CharacterTurn = AI();
    for (M3_Character* side : {Player(), AI()}) CastPassiveSpells(side);
    SetCurrentPlayer(Player());
    if (M3_PieceMovementManager* movement = M3_Managers::PieceMovementManager()) movement->Init(this);
    const Root::ROOT_LevelLauncher* launcher = Root::Managers::LevelLauncher();
    if (currentSideObjective && !(launcher && launcher->IsCutsceneStandalone())) currentSideObjective->Init();
}

// Once per battle, before the first turn. A copy: a spell may change its caster's spells.
void M3_GameplayCore::CastPassiveSpells(M3_Character* character) {
    if (!character) return;
    const std::vector<std::shared_ptr<M3_Spell>> passives = character->PassiveSpellsForThisCharacter;
    for (const std::shared_ptr<M3_Spell>& spell : passives) spell->CastSpell();
}

void M3_GameplayCore::SetCurrentPlayer(M3_Character* character) {
    if (!character) return;
    // Only one turn routine may run. An older one still waiting on a shuffle would go on beside
    // the new one and show a start text of its own, which would call SwitchTurn a second time.
    stopRoutine(_takeTurn);
    _takeTurn = startRoutine(TakeTurn(character));
}

engine::Routine M3_GameplayCore::TakeTurn(engine::Ptr<M3_Character> character) {
    // Read before the new character overwrites it: this is the side SwitchTurn later switches off.
    _currentOpponent = _currentMatch3CharacterTurn;
    _isSwitchingTurn = true;
    _currentMatch3CharacterTurn = character;
    for (M3_Character* side : {Player(), AI()}) M3CoreToggleTurnIndicator(side, false);
    const M3_MainConfig* config = M3_MainConfig::Current();
    const int maxShuffles = config ? config->MaxBoardShufflesAllowed() : 3;
    // The search runs before each shuffle and once more after the last. With a limit of 3,
    // shuffles 0, 1 and 2 each reset the board, and a fourth search without a move goes on to the
    // rebuilds. A board that has a move at once is not shuffled at all.
    for (int shuffles = 0; FindAllPossibleMoves().empty(); ++shuffles) {
        if (shuffles >= maxShuffles) {
            Root::ROOT_DebugManager::Error("Issue with Reseting board! No potential moves found!");
            if (!RebuildUntilAMoveExists()) {
                HandOverUnplayedTurn(character.get());
                co_return;
            }
            break;
        }
        co_await ResetShuffle();
        co_await engine::NextFrame{};
    }
    co_await engine::NextFrame{};
    // The character may have gone during the frames waited above, so the pointer is tested again
    // before use.
    if (M3_Character* current = character.get()) ShowStartTurnAnimation(current);
}

// The duel must not stall on a board without moves: it is rebuilt at once, a bounded number of times.
bool M3_GameplayCore::RebuildUntilAMoveExists() {
    M3_BoardManager* board = Board();
    for (int rebuild = 0; board && rebuild < M3CoreMaxBoardRebuilds; ++rebuild) {
        // Unlike ResetShuffle this does not wait between tries, so all the rebuilds happen within
        // one frame. The search after each takes a fresh snapshot, as the earlier one describes
        // the replaced board.
        board->ResetBoard();
        if (!FindAllPossibleMoves().empty()) return true;
    }
    return false;
}

// Not even rebuilding gives a move: the turn goes to the other side unplayed, so neither side waits forever.
void M3_GameplayCore::HandOverUnplayedTurn(M3_Character* character) {
    Root::ROOT_DebugManager::Error("No potential moves after rebuilding the board: the turn is handed over");
    // EndTurn returns early while a turn is being switched, so it can't be used from here. The
    // flag is cleared and the turn counted by hand, and the turn manager is told directly; the
    // status check and the OnTurnEnded event are left out because nothing was played.
    _isSwitchingTurn = false;
    ++_turnsEnded;
    if (_match3TurnManager && character) _match3TurnManager->CurrentCharacterEndTurnHandler(character);
}

void M3_GameplayCore::WatchComputerMove(M3_Character* mover) {
    // The number of ended turns is taken now, at the time of the move, and serves as the mark of
    // this turn.
    if (mover) startRoutine(EndRefusedComputerMove(mover, _turnsEnded));
}

// A kept move ends the turn through its cascade; a refused one swaps back and would leave the computer
// waiting for a press that never comes.
engine::Routine M3_GameplayCore::EndRefusedComputerMove(engine::Ptr<M3_Character> mover, uint64_t turn) {
    // The wait of one frame comes first so that the move has time to set the board moving; a test
    // made at once could see a still board and take the move for a refused one.
    co_await engine::NextFrame{};
    co_await engine::WaitWhile{[] { return M3CoreBoardMoving(); }};
    // If the count was 4 when the move was made and is 5 now, the move has ended its turn and
    // nothing is left to do. The count is needed besides the character, because the same side may
    // be on turn again by the time the board rests.
    if (!mover || _turnsEnded != turn || CurrentCharacter() != mover.get()) co_return;
    const M3_Character* opponent = mover->Opponent.get();
    if (opponent && opponent->CurrentHp <= 0) co_return;  // the level's finish takes over
    Root::ROOT_DebugManager::Warn("The computer's move was refused: its turn ends");
    if (mover->EndTurnCallback) mover->EndTurnCallback();
}

void M3_GameplayCore::ShowStartTurnAnimation(M3_Character* character) {
    Root::ROOT_IngameMenu* menu = M3CoreIngameMenu();
    // Without the menu nothing would end the text: the turn passes at once.
    if (!menu) {
        SwitchTurn();
        return;
    }
    Root::GameplayTextInfoData data;
    data.Text = M3CoreTranslate(character->Type == M3_CharacterType::PlayerOne ? "ui_your_turn " : "ui_enemys_turn");
    data.CallbackType = Root::GameplayTextInfoCallback::FlyToPosition;
    if (const engine::GameObject* indicator = M3CoreTurnIndicator(character)) {
        data.PositionToFly = indicator->transform().position();
    }
    // The text ends some time after this call, so the callback tests its pointer to this object
    // instead of relying on it still being there.
    data.GameplayTextInfoAnimationEndCallback = [self = engine::Ptr<M3_GameplayCore>(this)] {
        if (self) self->SwitchTurn();
    };
    menu->ShowGameplayTextInfo(std::move(data));
}

void M3_GameplayCore::SwitchTurn() {
    // Cleared before anything else, since EndTurn ignores calls while it is set.
    // SetThisCharacterTurn(true) comes last, after the event, the UI and the hints, so a character
    // that acts on it at once finds the turn fully open.
    _isSwitchingTurn = false;
    M3_Character* current = CurrentCharacter();
    // Switching off comes before switching on. If one character has two turns in a row, both
    // pointers name it, and this order leaves it on.
    if (M3_Character* previous = _currentOpponent.get()) previous->SetThisCharacterTurn(false);
    if (M3_EventManager* events = M3_Managers::EventManager()) events->OnTurnStarted(current);
    UpdatePlayersUIs();
    if (current && !current->IsAIcontrolled() && M3CoreHintsEnabled()) {
        if (M3_BoardManager* board = Board()) board->HighlightPotentialMoves();
        if (M3_IngameMenu* menu = M3CoreModeMenu()) menu->ResetBoardSelectableGroup();
    }
    if (current) current->SetThisCharacterTurn(true);
}

void M3_GameplayCore::UpdatePlayersUIs() {
    M3_UIManager* ui = M3_Managers::UIManager();
    if (!ui) return;
    ui->UpdateInteractableUIForCharacter(_currentOpponent.get());
    ui->UpdateInteractableUIForCharacter(CurrentCharacter());
}

engine::Routine M3_GameplayCore::ResetShuffle() {
    // Emptying the board takes time, during which the board may be destroyed; the local pointer is
    // therefore tested again before the refill.
    const engine::Ptr<M3_BoardManager> board = _boardManager;
    if (!board) co_return;
    co_await board->EmptyBoard(false);
    if (board) board->RefillBoard();
}

M3_BoardManager* M3_GameplayCore::Board() const { return _boardManager.get(); }

M3_BoardSnapshot& M3_GameplayCore::SnapshotOfBoard() {
    // Without a board the grid becomes 0 by 0, so the search yields an empty list. Otherwise
    // Resize sets each cell to None and the loops copy the current kinds over it.
    const M3_BoardManager* board = Board();
    if (!board) {
        _snapshot.Resize(0, 0);
        return _snapshot;
    }
    _snapshot.Resize(board->BoardSizeHorizontally(), board->BoardSizeVertically());
    for (int y = 0; y < _snapshot.Height(); ++y) {
        for (int x = 0; x < _snapshot.Width(); ++x) _snapshot.Set({x, y}, board->GetValueAtPoint({x, y}));
    }
    return _snapshot;
}

const std::vector<CharacterMove>& M3_GameplayCore::FindAllPossibleMoves() {
    return FindAllPossibleMoves(SnapshotOfBoard());
}

// Returns the reused member list, so the reference shows new contents after the next search and a
// caller that needs the moves longer must copy them. The board passed in is changed during the
// search but each tried swap is undone.
const std::vector<CharacterMove>& M3_GameplayCore::FindAllPossibleMoves(M3_BoardSnapshot& board) {
    _possibleMoves.clear();
    _connections.Resize(board.Width(), board.Height());
    std::optional<CharacterMove> first;
    std::optional<CharacterMove> second;
    for (int y = 0; y < board.Height(); ++y) {
        for (int x = 0; x < board.Width(); ++x) {
            const engine::Vector2Int p{x, y};
            if (M3CoreIsFixed(board.Get(p))) continue;
            // Looking only to x + 1 and y - 1 tries each neighbouring pair once: a 3 by 3 board
            // has 6 pairs along rows and 6 along columns, 12 in all. Neighbours outside read as
            // None and are skipped.
            for (const engine::Vector2Int q : {engine::Vector2Int{x + 1, y}, engine::Vector2Int{x, y - 1}}) {
                if (M3CoreIsFixed(board.Get(q))) continue;
                TryGetPotentialSwapActions(board, p, q, first, second);
                if (first) _possibleMoves.push_back(std::move(*first));
                if (second) _possibleMoves.push_back(std::move(*second));
            }
        }
    }
    return _possibleMoves;
}

// Tries one swap and reports up to two moves, one for each of the two pieces that would then sit
// in a run or act as a special. Both outputs are emptied first, so values from the previous pair
// can't be pushed again.
void M3_GameplayCore::TryGetPotentialSwapActions(M3_BoardSnapshot& board, engine::Vector2Int point1,
                                                 engine::Vector2Int point2, std::optional<CharacterMove>& firstMove,
                                                 std::optional<CharacterMove>& secondMove) {
    firstMove.reset();
    secondMove.reset();
    board.Swap(point1, point2);
    // One scan: the connections start as the runs, so whether a cell is in a run is read before the
    // specials' areas join them.
    _connections.Clear();
    board.CollectRuns(_connections);
    const bool runThroughOne = _connections.Contains(point1);
    const bool runThroughTwo = _connections.Contains(point2);
    const bool specialOne = CheckForSpecialTile(board, point1, _connections);
    const bool specialTwo = CheckForSpecialTile(board, point2, _connections);
    // Captures two cells only, so the action fits the function's own storage and allocates nothing.
    const auto flip = [](engine::Vector2Int from, engine::Vector2Int to) {
        return [from, to] { M3CoreFlipOnBoard(from, to); };
    };
    if (specialOne || runThroughOne) {
        // The board is still swapped here, so the kind at point1 is that of the piece that came
        // from point2. With point1 {2, 3} and point2 {3, 3}, this move names piece {3, 3} and
        // direction {-1, 0}. The count covers the connected cells of the whole board, so both
        // moves of a pair carry the same number.
        firstMove.emplace(flip(point1, point2), board.Get(point1), _connections.Count(), point2,
                          M3CoreMinus(point1, point2));
    }
    if (runThroughTwo || specialTwo) {
        secondMove.emplace(flip(point2, point1), board.Get(point2), _connections.Count(), point1,
                           M3CoreMinus(point2, point1));
    }
    // Swapping the same two cells again restores the grid for the next pair.
    board.Swap(point1, point2);
}

// Adds the cells a special at this point would clear and tells whether there is one. A special
// makes a swap valid without any run. Cells already marked by a run or by the other special are
// not counted twice.
bool M3_GameplayCore::CheckForSpecialTile(const M3_BoardSnapshot& board, engine::Vector2Int point,
                                          M3_CellMarks& connections) const {
    switch (board.Get(point)) {
    case M3_NodeTypeEnum::DestroyHorizontalLine:
        for (int x = 0; x < board.Width(); ++x) connections.Add({x, point.y});
        return true;
    case M3_NodeTypeEnum::DestroyVerticalLine:
        for (int y = 0; y < board.Height(); ++y) connections.Add({point.x, y});
        return true;
    case M3_NodeTypeEnum::Destroy8:
        AddSurroundingPointsToConnected(board, point, 1, connections);
        return true;
    case M3_NodeTypeEnum::Destroy24:
        AddSurroundingPointsToConnected(board, point, 2, connections);
        return true;
    default:
        return false;
    }
}

void M3_GameplayCore::AddSurroundingPointsToConnected(const M3_BoardSnapshot& board, engine::Vector2Int point,
                                                      int radius, M3_CellMarks& connections) const {
    // The area is cut at the edges, because marking does no bounds check of its own. Radius 1
    // covers 9 cells with the centre, but only 4 in a corner; radius 2 covers up to 25.
    for (int x = std::max(0, point.x - radius); x <= std::min(board.Width() - 1, point.x + radius); ++x) {
        for (int y = std::max(0, point.y - radius); y <= std::min(board.Height() - 1, point.y + radius); ++y) {
            connections.Add({x, y});
        }
    }
}

// Keeps one pending action until a kind is chosen or the selection is cancelled. Calling this
// again before then replaces the earlier action, which is not run.
void M3_GameplayCore::SwitchIntoNodeSelectionMode(std::function<void(M3_NodeTypeEnum)> action) {
    InSelectionMode = true;
    _spellActionToActivateOnPieceSelected = std::move(action);
}

void M3_GameplayCore::SelectBoardPieceType(M3_NodeTypeEnum kind) {
    InSelectionMode = false;
    // Taken out first: the action may start a new selection.
    std::function<void(M3_NodeTypeEnum)> action = std::move(_spellActionToActivateOnPieceSelected);
    // A moved-from std::function has no specified content, so it is emptied explicitly. This must
    // come before the action runs, or a selection started by the action would be wiped out.
    _spellActionToActivateOnPieceSelected = nullptr;
    if (kind != M3_NodeTypeEnum::Empty && action) action(kind);
}

void M3_GameplayCore::CancelSelectionMode() {
    InSelectionMode = false;
    _spellActionToActivateOnPieceSelected = nullptr;
}

void M3_GameplayCore::update() {
    if (!InSelectionMode || !engine::Input::getMouseButtonDown(0)) return;
    const engine::EventSystem* events = engine::EventSystem::current();
    const engine::GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
    // A press on a piece leaves the mode on, so that SelectBoardPieceType can still deliver the
    // choice; a press on anything else, or on nothing, drops the pending action.
    if (!selected || !selected->getComponent<M3_NodePiece>()) CancelSelectionMode();
}

void M3_GameplayCore::SwithTokenTypesOnBoard(M3_NodeTypeEnum typeFrom, M3_NodeTypeEnum typeTo) {
    M3_BoardManager* board = Board();
    if (!board) return;
    for (int y = 0; y < board->BoardSizeVertically(); ++y) {
        for (int x = 0; x < board->BoardSizeHorizontally(); ++x) {
            if (board->GetValueAtPoint({x, y}) == typeFrom) board->ForceChangeValueAtPoint({x, y}, typeTo);
        }
    }
}

void M3_GameplayCore::EndTurn() {
    M3_Character* current = CurrentCharacter();
    // A turn that has not begun cannot end: a late second end would take the next side's turn away.
    if (!current || _isSwitchingTurn) return;
    // Counted before the handler passes the turn on, so a routine watching a computer move can
    // tell that this turn is over.
    ++_turnsEnded;
    current->CheckPlayerStatus();
    if (M3_EventManager* events = M3_Managers::EventManager()) events->OnTurnEnded(current);
    // Comes last because it may start the next turn through SetCurrentPlayer; the status check and
    // the OnTurnEnded event must still concern the side that has just played.
    if (_match3TurnManager) _match3TurnManager->CurrentCharacterEndTurnHandler(current);
}

void M3_GameplayCore::DestroyAllPieceType() {
    M3_BoardManager* board = Board();
    if (!board) return;
    // Asked once before the scan, so that every cell is compared with the same kind.
    const M3_NodeTypeEnum kind = board->GetNextPiece();
    for (int y = 0; y < board->BoardSizeVertically(); ++y) {
        for (int x = 0; x < board->BoardSizeHorizontally(); ++x) {
            M3_Node* node = board->GetNodeAt(x, y);
            if (!node || node->value != kind) continue;
            bool removed = false;
            // A piece already marked as removed is not acted on a second time, though its cell is
            // still emptied and refilled below.
            if (M3_NodePiece* piece = node->GetPiece(removed); piece && !removed) {
                piece->gameObject().setActive(false);
                TakeActionAccordingToNode(kind, {x, y}, node, 0);
            }
            board->SpawnNewPiece(M3_NodeTypeEnum::Empty, *node);
            // Each refill pass moves pieces down before the scan goes on.
            board->FillEmptyNodesDown();
        }
    }
}

}  // namespace Match3
