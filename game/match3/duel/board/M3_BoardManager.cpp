#include "game/match3/duel/board/M3_BoardManager.h"

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/match3/base/M3_Managers.h"
#include "game/match3/duel/board/M3_Node.h"

namespace Match3 {

ENGINE_REGISTER(Match3, M3_BoardManager, Mechanics::BoardManager)

M3_BoardManager* M3_Managers::BoardManager() { return Find<M3_BoardManager>(); }

void M3_BoardManager::fields(engine::Fields& f) { Mechanics::BoardManager::fields(f); }

void M3_BoardManager::Init(M3_GameplayCore* /*gameplayCore*/, const Root::BoardLevelDataSheet* levelDataSheet) {
    _m3LevelDataSheet = levelDataSheet;
}
void M3_BoardManager::UpdatePiecesSpawnProbability(const std::map<std::string, std::string>& /*settings*/,
                                                   const std::vector<M3_NodeTypeEnum>& /*tileKinds*/) {}
void M3_BoardManager::UpdatePiecesSpawnProbability(const Root::ROOT_LevelSettings& /*settings*/,
                                                   const std::vector<M3_NodeTypeEnum>& /*tileKinds*/) {}
void M3_BoardManager::InitBoard() { Mechanics::BoardManager::InitBoard(); }
void M3_BoardManager::InstantiateBoard() {}
M3_NodeTypeEnum M3_BoardManager::GetNextPiece() { return GetRandomPiece(); }
M3_NodeTypeEnum M3_BoardManager::GetRandomPiece() { return M3_NodeTypeEnum::Skull; }
int32_t M3_BoardManager::GetPieceSpawnProbabilityByType(M3_NodeTypeEnum /*type*/) const { return 0; }
void M3_BoardManager::VerifyBoard() {}
M3_NodePiece* M3_BoardManager::SpawnNewPiece(M3_NodeTypeEnum /*nodeType*/, M3_Node& /*nodeToAssign*/) {
    return nullptr;
}
M3_NodePiece* M3_BoardManager::SpawnNewPiece(M3_NodeTypeEnum /*nodeType*/, M3_Node& /*nodeToAssign*/,
                                             engine::Vector2Int /*spawnIndex*/) {
    return nullptr;
}
M3_NodeTypeEnum M3_BoardManager::GetValueAtPoint(engine::Vector2Int point) const {
    const M3_Node* node = GetMatch3NodeAtPoint(point);
    return node ? node->value : M3_NodeTypeEnum::None;
}
void M3_BoardManager::SetValueAtPoint(engine::Vector2Int point, M3_NodeTypeEnum value) {
    if (M3_Node* node = GetMatch3NodeAtPoint(point)) node->value = value;
}
void M3_BoardManager::SwapNodesValues(engine::Vector2Int /*one*/, engine::Vector2Int /*two*/) {}
void M3_BoardManager::ForceChangeValueAtPoint(engine::Vector2Int /*point*/, M3_NodeTypeEnum /*value*/) {}
M3_Node* M3_BoardManager::GetNodeAt(int x, int y) const { return GetMatch3NodeAtPoint({x, y}); }
M3_Node* M3_BoardManager::GetMatch3NodeAtPoint(engine::Vector2Int point) const {
    return static_cast<M3_Node*>(GetNodeAtPoint(point));
}
int M3_BoardManager::CountNumberOfNodesOfSelectedType(M3_NodeTypeEnum /*type*/) const { return 0; }
M3_CellSet M3_BoardManager::GetAllNodesOfType(M3_NodeTypeEnum /*type*/) const { return {}; }
engine::Vector2Int M3_BoardManager::FindNearestNodeByPredicate(engine::Vector2Int index,
                                                               const std::function<bool(const M3_Node&)>& /*predicate*/,
                                                               bool& success) const {
    success = false;
    return index;
}
bool M3_BoardManager::FillEmptyNodesDown() { return false; }
bool M3_BoardManager::CheckIfCanBeFilledVertically(engine::Vector2Int /*point*/) const { return true; }
void M3_BoardManager::ReassignNodePiece(engine::Vector2Int /*assignToPoint*/, engine::Vector2Int /*assignFromPoint*/) {}
engine::Routine M3_BoardManager::EmptyBoard(bool /*forceDestroy*/) { co_return; }
void M3_BoardManager::RefillBoard() {}
void M3_BoardManager::ResetBoard() {}
void M3_BoardManager::ClearBoard() {}
void M3_BoardManager::DrawBoardOutline() {}
void M3_BoardManager::DestroyPieceAnimate(engine::Vector2Int /*point*/, engine::RectTransform* /*target*/) {}
void M3_BoardManager::HighlightPotentialMoves() {}
void M3_BoardManager::HidePotentialMoves() { PotentialMoves.clear(); }
M3_CellSet M3_BoardManager::GetAllConnectedPiecesVer2() const {
    M3_CellSet connected;
    GetAllConnectedPiecesVer2(connected);
    return connected;
}
void M3_BoardManager::GetAllConnectedPiecesVer2(M3_CellSet& connected) const { connected.Clear(); }
bool M3_BoardManager::IsPartOfRun(engine::Vector2Int /*point*/) const { return false; }
void M3_BoardManager::DestroyPieceAtPoint(engine::Vector2Int /*point*/, int /*groupSize*/) {}
void M3_BoardManager::DestroyPieceLine(engine::Vector2Int /*point*/, bool /*horizontal*/) {}
void M3_BoardManager::DestroySurroundingPieces(engine::Vector2Int /*point*/, int /*radius*/) {}
std::unique_ptr<Mechanics::NodeData> M3_BoardManager::CreateNode() { return std::make_unique<M3_Node>(); }
void M3_BoardManager::DrawBorderLine(M3_Node& /*node*/, engine::Vector2 /*anchor*/, engine::Vector2 /*offset*/,
                                     bool /*turned*/) {}
void M3_BoardManager::DrawBorderCorner(M3_Node& /*node*/, engine::Vector2 /*anchor*/, engine::Vector2 /*offset*/) {}
M3_NodeTypeEnum M3_BoardManager::NewValue(const std::vector<M3_NodeTypeEnum>& /*tried*/) {
    return M3_NodeTypeEnum::Empty;
}
void M3_BoardManager::CheckSpawnableKinds() const {}
void M3_BoardManager::ReadPredeterminedSpawnValues(const std::string& /*text*/) {}
M3_NodeTypeEnum M3_BoardManager::SheetKindAt(int /*x*/, int /*y*/) { return M3_NodeTypeEnum::None; }

}  // namespace Match3
