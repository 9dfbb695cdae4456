#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/levels/modes/BaseGameplayCore.h"
#include "game/match3/base/M3_NodeTypeEnum.h"
#include "game/match3/duel/turns/CharacterMove.h"
#include "game/match3/duel/turns/M3_BoardSnapshot.h"

namespace Match3 {

class M3_BoardManager;
class M3_Character;
class M3_Node;
class M3_TurnManager;

// The duel's main gameplay: it holds the two characters and whose turn it is, starts the board, makes sure
// each turn begins with a possible move (reshuffling when none is), announces the turn, hands it to the
// character, lists the possible swaps for hints and the opponent, and runs the mode in which a spell lets
// the player pick a piece kind.
class M3_GameplayCore : public ::Mechanics::BaseGameplayCore {
public:
    float GameDifficulty = 50.f;  // the opponent's difficulty
    bool InSelectionMode = false;

    M3_GameplayCore();
    ~M3_GameplayCore() override;

    M3_Character* Player() const { return playerOneMatch3Character.get(); }
    M3_Character* AI() const { return playerTwoMatch3Character.get(); }
    M3_Character* CurrentCharacter() const { return _currentMatch3CharacterTurn.get(); }
    M3_TurnManager* TurnManager() const { return _match3TurnManager.get(); }
    bool IsSwitchingTurn() const { return _isSwitchingTurn; }

    // The current character is not computer-controlled.
    bool IsPlayerTurn() const;
    // The computer's turn, the end of the level, a turn change or a moving board.
    bool BlockPlayerGameplayInput() const;

    using BaseGameplayCore::Init;
    // Keeps the board, prepares the animation queue and finds the level's side objective.
    void Init(const MinigameParameters& parameters) override;
    // Clamped to the configured bounds.
    void SetGameDifficulty(float difficulty);
    // Both get EndTurn as their end-of-turn callback; a new turn manager routes the turns.
    void SetPlayers(M3_Character* player, M3_Character* opponent);
    // Fills the board and gives the first turn to the player.
    void OnStart() override;
    // The story's actors beside the board stand for the duellists, whose names the stats panels show: the
    // name tags of their templates (the parts they play elsewhere) are taken off.
    static void HideActorNameTags();

    engine::Routine TakeTurn(engine::Ptr<M3_Character> character);
    void SetCurrentPlayer(M3_Character* character);
    void ShowStartTurnAnimation(M3_Character* character);
    // The start-of-turn text has ended: the turn passes to the current character.
    void SwitchTurn();
    void UpdatePlayersUIs();
    engine::Routine ResetShuffle();

    // Every swap that makes a run through one of its cells or moves a special piece, in scan order; the
    // same swap may appear once for each of its pieces. The list is reused by the next call.
    const std::vector<CharacterMove>& FindAllPossibleMoves();
    // The same on given kinds (the board's copy, or a test's).
    const std::vector<CharacterMove>& FindAllPossibleMoves(M3_BoardSnapshot& board);
    void TryGetPotentialSwapActions(M3_BoardSnapshot& board, engine::Vector2Int point1, engine::Vector2Int point2,
                                    std::optional<CharacterMove>& firstMove, std::optional<CharacterMove>& secondMove);
    // A special piece at the point adds its area to the connections.
    bool CheckForSpecialTile(const M3_BoardSnapshot& board, engine::Vector2Int point, M3_CellMarks& connections) const;
    void AddSurroundingPointsToConnected(const M3_BoardSnapshot& board, engine::Vector2Int point, int radius,
                                         M3_CellMarks& connections) const;

    // A spell waits for the player to press a piece; its kind goes to the action.
    void SwitchIntoNodeSelectionMode(std::function<void(M3_NodeTypeEnum)> action);
    void SelectBoardPieceType(M3_NodeTypeEnum kind);
    void CancelSelectionMode();

    void SwithTokenTypesOnBoard(M3_NodeTypeEnum typeFrom, M3_NodeTypeEnum typeTo);
    // The destroyed piece's effect for the side whose turn it is.
    void TakeActionAccordingToNode(M3_NodeTypeEnum value, engine::Vector2Int currentPieceIndex, M3_Node* node,
                                   int groupSize);
    // The end of the current character's turn: its status check, TurnEnded, then the turn manager.
    void EndTurn();
    // After a computer's board move: when the move is refused and swapped back, its turn ends.
    void WatchComputerMove(M3_Character* mover);
    // Turns ended so far (each once).
    uint64_t TurnsEnded() const { return _turnsEnded; }
    // Destroys every piece of the board's next kind.
    void DestroyAllPieceType();

    // The mode keeps no score.
    void AddScore(uint32_t, engine::GameObject*, bool, bool) override {}
    void AdjustScore(uint32_t) override {}

protected:
    void update() override;

private:
    M3_BoardManager* Board() const;
    void CastPassiveSpells(M3_Character* character);
    bool RebuildUntilAMoveExists();
    void HandOverUnplayedTurn(M3_Character* character);
    engine::Routine EndRefusedComputerMove(engine::Ptr<M3_Character> mover, uint64_t turn);
    // Copies the board's kinds into the reused snapshot.
    M3_BoardSnapshot& SnapshotOfBoard();

    engine::Ptr<M3_Character> playerOneMatch3Character;
    engine::Ptr<M3_Character> playerTwoMatch3Character;
    std::unique_ptr<M3_TurnManager> _match3TurnManager;
    engine::Subscription _setCurrentCharacter;
    engine::Ptr<M3_Character> _currentMatch3CharacterTurn;
    engine::Ptr<M3_Character> _currentOpponent;
    bool _isSwitchingTurn = false;
    engine::Ptr<M3_BoardManager> _boardManager;
    std::function<void(M3_NodeTypeEnum)> _spellActionToActivateOnPieceSelected;
    engine::RoutineHandle _takeTurn;
    uint64_t _turnsEnded = 0;

    // Reused by every search of possible moves.
    std::vector<CharacterMove> _possibleMoves;
    M3_BoardSnapshot _snapshot;
    M3_CellMarks _connections;
};

}  // namespace Match3
