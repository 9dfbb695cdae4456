#include "game/match3/duel/pieces/M3_NodePiece.h"

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/media/sprite.h"

namespace Match3 {

ENGINE_REGISTER(Match3, M3_NodePiece, Common::ClickableNode)

void M3_NodePiece::fields(engine::Fields& f) { Common::ClickableNode::fields(f); }

std::shared_ptr<engine::Sprite> M3_NodePiece::TileSprite() { return nullptr; }

void M3_NodePiece::Init() {}

void M3_NodePiece::OnMatch3PointerDown() {}

void M3_NodePiece::OnMatch3PointerUp() {}

void M3_NodePiece::OnDestroyAction(M3_Character* /*character*/, engine::Vector2Int /*currentPieceIndex*/,
                                   int /*groupSize*/) {}

engine::RectTransform* M3_NodePiece::GetTargetToFly(M3_Character* /*character*/) { return nullptr; }

bool M3_NodePiece::TryExecuteDoubleClick(M3_Character* /*character*/) { return false; }

void M3_NodePiece::SetIndex(engine::Vector2Int cell) { Common::ClickableNode::SetIndex(cell); }

void M3_NodePiece::ResetPosition() {}

void M3_NodePiece::MovePieceTo(engine::Vector2 /*position*/) {}

bool M3_NodePiece::UpdateStateOfPiece() { return false; }

void M3_NodePiece::ToggleSelectedMark(bool /*on*/) {}

void M3_NodePiece::ToggleMovableHightlight(bool /*on*/) {}

void M3_NodePiece::HintPieceAsPossibleMove() {}

void M3_NodePiece::ReturnToPool() {}

void M3_NodePiece::OnClickcallbackDown() {}

void M3_NodePiece::OnClickcallbackUp() {}

void M3_NodePiece::OnMouseDown() {}

void M3_NodePiece::OnDestroyAnimationFinished() {}

void M3_NodePiece::OnDestroyAnimationEnd() {}

void M3_NodePiece::ResetTile() {}

void M3_NodePiece::awake() {}

void M3_NodePiece::onEnable() {}

void M3_NodePiece::DestroyBaseEffect(M3_Character* /*mover*/) {}

void M3_NodePiece::FlyToTarget(M3_Character* /*mover*/, engine::Vector2Int /*cell*/) {}

void M3_NodePiece::CacheComponents() {}

}  // namespace Match3
