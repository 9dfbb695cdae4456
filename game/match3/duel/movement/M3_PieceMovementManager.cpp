#include "game/match3/duel/movement/M3_PieceMovementManager.h"

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/match3/base/M3_Managers.h"

namespace Match3 {

ENGINE_REGISTER(Match3, M3_PieceMovementManager, engine::Component)

M3_PieceMovementManager* M3_Managers::PieceMovementManager() { return Find<M3_PieceMovementManager>(); }

void M3_PieceMovementManager::fields(engine::Fields& f) {
    f("_debugStepByStepPieceMovement", _debugStepByStepPieceMovement)("_debugBoardStateLog", _debugBoardStateLog);
}

void M3_PieceMovementManager::Init(M3_GameplayCore* /*gameplayCore*/) { IsBoardMoving = false; }

M3_NodePiece* M3_PieceMovementManager::CurrentSelectedPiece() const { return nullptr; }
void M3_PieceMovementManager::OnPiecePointerDown(M3_NodePiece& /*piece*/) {}
void M3_PieceMovementManager::EmptyFollowMousePiece() {}
void M3_PieceMovementManager::FlipPiece(engine::Vector2Int /*first*/, engine::Vector2Int /*second*/,
                                        bool /*isPlayerMove*/) {}
void M3_PieceMovementManager::SelectPieceToSwap(M3_NodePiece& /*piece*/) {}
void M3_PieceMovementManager::DeselectClickSelectedPiece() {}
void M3_PieceMovementManager::SetFollowMousePiece(M3_NodePiece& /*piece*/) {}
void M3_PieceMovementManager::ResetFollowingMousePiece() {}
void M3_PieceMovementManager::ForceResetSelectedPiece() {}
void M3_PieceMovementManager::ResetPiece(M3_NodePiece& /*piece*/) {}
void M3_PieceMovementManager::AddPieceToMovementList(M3_NodePiece& /*piece*/) {}
bool M3_PieceMovementManager::IsInMovementList(const M3_NodePiece& /*piece*/) const { return false; }
void M3_PieceMovementManager::StartHintMovement(M3_NodePiece& /*piece*/, engine::Vector2 /*position*/) {}
void M3_PieceMovementManager::update() {}

}  // namespace Match3
