#include "game/match3/duel/board/M3_TilesManager.h"

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/match3/base/M3_Managers.h"

namespace Match3 {

ENGINE_REGISTER(Match3, M3_TilesManager, engine::Component)

M3_TilesManager* M3_Managers::TilesManager() { return Find<M3_TilesManager>(); }

void M3_TilesManager::fields(engine::Fields& /*f*/) {}

void M3_TilesManager::Init(engine::Transform* /*parent*/) { _nodePiecePool.clear(); }

M3_NodePiece* M3_TilesManager::GetPieceByType(M3_NodeTypeEnum /*type*/) { return nullptr; }

M3_NodePiece* M3_TilesManager::GetPieceTemplateByType(M3_NodeTypeEnum /*type*/) const { return nullptr; }

engine::Sprite* M3_TilesManager::GetManaImageByType(M3_ManaType /*manaType*/) const { return nullptr; }

M3_NodePiece* M3_TilesManager::CreateInstance(const M3_NodePiece& /*pieceTemplate*/) { return nullptr; }

}  // namespace Match3
