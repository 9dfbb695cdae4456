/*
 * Carries one board piece from its preparation to its return to the pool. Init copies the board's
 * spacing and size and wires the click actions; SetIndex turns a cell into a target position, and
 * UpdateStateOfPiece moves the rectangle there step by step. Presses go from the click callback to
 * the inherited pointer handlers or the tutorial's, and the subscriptions made in awake lead on to
 * the movement manager. Destruction enters through OnDestroyAction and ends with the object
 * deactivated. Init has to come before SetIndex, because cell positions are computed from the
 * values it copies.
 */
#include "game/match3/duel/pieces/M3_NodePiece.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/media/sprite.h"
#include "engine/media/sprite_renderer.h"
#include "engine/physics/colliders2d.h"
#include "engine/ui/rect_transform.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/levels/board/BoardBordersController.h"
#include "game/match3/base/M3_CONSTANTS.h"
#include "game/match3/base/M3_EventManager.h"
#include "game/match3/base/M3_MainConfig.h"
#include "game/match3/base/M3_Managers.h"
#include "game/match3/duel/board/M3_BoardManager.h"
#include "game/match3/duel/movement/M3_PieceMovementManager.h"
#include "game/ui/input/ROOT_ClickCallback.h"
#include "game/ui/input/ROOT_InputManager.h"
#include "game/ui/navigation/InputView.h"
#include "game/ui/navigation/SelectableObject.h"
#include "game/ui/skins/SkinableImage.h"

namespace Match3 {

ENGINE_REGISTER(Match3, M3_NodePiece, Common::ClickableNode)
ENGINE_METHOD(M3_NodePiece, OnDestroyAnimationFinished)
ENGINE_METHOD(M3_NodePiece, OnDestroyAnimationEnd)
ENGINE_METHOD(M3_NodePiece, ResetTile)

M3_NodePiece::FlyTargetResolver M3_NodePiece::FlyTargetOnPanel;

namespace {

// The board area the pieces are laid out in; none while any link is missing.
const Root::BoardPlaceholderData* M3PieceBoardArea() {
    const M3_BoardManager* board = M3_Managers::BoardManager();
    const Root::BoardBordersController* borders = board ? board->BoardBordersController() : nullptr;
    return borders ? borders->CurrentBoardData() : nullptr;
}

void M3PieceShow(Root::SkinableImage* image, bool shown) {
    if (image) image->gameObject().setActive(shown);
}

// An animator that will call the piece back: one with a controller to run.
engine::Animator* M3PieceLiveAnimator(engine::Animator* animator) {
    return animator && animator->controller() ? animator : nullptr;
}

// The config's getter is passed as a member pointer and read at each use. The fallback applies
// only while no config is current, not when a configured name is empty.
std::string M3PieceTrigger(const std::string& (M3_MainConfig::*trigger)() const, const char* fallback) {
    const M3_MainConfig* config = M3_MainConfig::Current();
    return config ? (config->*trigger)() : std::string(fallback);
}

}  // namespace

void M3_NodePiece::fields(engine::Fields& f) {
    Common::ClickableNode::fields(f);
    f("_tileCollider", _tileCollider)("_hintAnimator", _hintAnimator)("_selectedMarkImage", _selectedMarkImage)(
        "movableTileHighlight", movableTileHighlight)("_tileSpriteRenderer", _tileSpriteRenderer);
}

void M3_NodePiece::awake() {
    CacheComponents();
    // Both handlers are virtual, so the member pointers reach a kind's own override; a growth
    // piece ignores presses that way.
    _pointerUp = PointerUp.subscribe(this, &M3_NodePiece::OnMatch3PointerUp);
    _pointerDown = PointerDown.subscribe(this, &M3_NodePiece::OnMatch3PointerDown);
}

// A pooled piece is switched off and on again, so a highlight left over from its last use is
// cleared here.
void M3_NodePiece::onEnable() { ToggleMovableHightlight(false); }

void M3_NodePiece::CacheComponents() {
    if (_isComponentsCashed) return;
    // Set before the lookups, so a missing component is warned about once and not on each later
    // Init. References that are already filled in are kept.
    _isComponentsCashed = true;
    if (!animator) animator = getComponent<engine::Animator>();
    if (!rect) rect = getComponent<engine::RectTransform>();
    if (!_tileSpriteRenderer) _tileSpriteRenderer = getComponent<engine::SpriteRenderer>();
    if (!_tileCollider) _tileCollider = getComponent<engine::BoxCollider2D>();
    if (!_hintAnimator) {
        if (engine::GameObject* hint = gameObject().findChild("Hint"))
            _hintAnimator = hint->getComponent<engine::Animator>();
    }
    if (!animator) Root::ROOT_DebugManager::Warn("nodePiece is missing animator!");
    if (!rect) Root::ROOT_DebugManager::Warn("Rect of the tile is missing!");
    if (!_tileSpriteRenderer) Root::ROOT_DebugManager::Warn("Sprite renderer of the tile is missing!");
    if (!_tileCollider) Root::ROOT_DebugManager::Warn("Tile collider of the tile is missing!");
    if (!_hintAnimator) Root::ROOT_DebugManager::Warn("Animator for hints on node piece is missing!");
}

std::shared_ptr<engine::Sprite> M3_NodePiece::TileSprite() {
    if (!_tileSpriteRenderer) _tileSpriteRenderer = getComponent<engine::SpriteRenderer>();
    return _tileSpriteRenderer ? _tileSpriteRenderer->sprite() : nullptr;
}

void M3_NodePiece::Init() {
    CacheComponents();
    // Without a board area the old spacing, size and scale stay. On a new piece the first two are
    // 0, which would put every cell at the origin.
    if (const Root::BoardPlaceholderData* area = M3PieceBoardArea()) {
        _distanceBetweenPieces = area->DistanceBetweenPieces;
        _sizeOfPiece = area->SizeOfPiece;
        transform().setLocalScale({_sizeOfPiece, _sizeOfPiece, 1});
    }
    ToggleSelectedMark(false);
    Root::ROOT_ClickCallback* click = ClickCallback();
    if (!click) return;
    // Init can run again on the same piece; without this the actions would pile up and one press
    // would be handled twice.
    click->ClearAllActions();
    click->AddAction(Root::ActionButtonEventType::ButtonDown, Root::ClickAction([this] { OnClickcallbackDown(); }));
    click->AddAction(Root::ActionButtonEventType::ButtonUp, Root::ClickAction([this] { OnClickcallbackUp(); }));
}

void M3_NodePiece::OnMatch3PointerDown() {
    if (M3_PieceMovementManager* movement = M3_Managers::PieceMovementManager()) movement->OnPiecePointerDown(*this);
}

void M3_NodePiece::OnMatch3PointerUp() {
    if (M3_PieceMovementManager* movement = M3_Managers::PieceMovementManager()) movement->EmptyFollowMousePiece();
}

void M3_NodePiece::OnClickcallbackDown() {
    const M3_PieceMovementManager* movement = M3_Managers::PieceMovementManager();
    // Only the press is dropped while the board moves. OnClickcallbackUp has no such check, so a
    // piece picked up earlier can still be let go.
    if (movement && movement->IsBoardMoving) return;
    if (isMoveManagedByTutorial) {
        OnTutorialPointerDown();
    } else {
        OnPointerDown();
    }
}

void M3_NodePiece::OnClickcallbackUp() {
    if (isMoveManagedByTutorial) {
        OnTutorialPointerUp();
    } else {
        OnPointerUp();
    }
}

void M3_NodePiece::OnMouseDown() {
    const Root::ROOT_InputManager* input = Root::Managers::InputManager();
    // A missing input manager lets the press through; only a manager that refuses it stops it
    // here.
    if (input && !input->IsObjectInputValid(Root::InputMode::Down)) return;
    Common::ClickableNode::OnMouseDown();
}

void M3_NodePiece::OnDestroyAction(M3_Character* character, engine::Vector2Int /*currentPieceIndex*/,
                                   int /*groupSize*/) {
    DestroyBaseEffect(character);
}

void M3_NodePiece::DestroyBaseEffect(M3_Character* mover) {
    const Root::ROOT_InputManager* input = Root::Managers::InputManager();
    if (Root::InputView* view = input ? input->CurrentView() : nullptr) {
        view->RemoveSlotFromView(getComponent<Root::SelectableObject>());
    }
    if (engine::Animator* live = M3PieceLiveAnimator(animator.get())) {
        live->setTrigger(M3PieceTrigger(&M3_MainConfig::DestroyTrigger, "Destroy"));
    } else {
        // Nothing would end the destroy animation: the piece leaves at once (its picture can still fly).
        OnDestroyAnimationEnd();
    }
    // Reported last, when a piece without a running animator is already deactivated, so listeners
    // must not count on the piece being active.
    if (M3_EventManager* hub = M3_Managers::EventManager()) hub->OnNodeScored(mover, Value());
}

engine::RectTransform* M3_NodePiece::GetTargetToFly(M3_Character* /*character*/) { return nullptr; }

// A kind opts in by overriding GetTargetToFly: the base's null ends the call here, before the
// board is asked to animate anything.
void M3_NodePiece::FlyToTarget(M3_Character* mover, engine::Vector2Int cell) {
    engine::RectTransform* target = GetTargetToFly(mover);
    if (!target) return;
    if (M3_BoardManager* board = M3_Managers::BoardManager()) board->DestroyPieceAnimate(cell, target);
}

engine::RectTransform* M3_NodePiece::PanelTarget(const M3_Character* character, M3_FlyTarget part, M3_ManaType mana) {
    if (!character || !FlyTargetOnPanel) return nullptr;
    return FlyTargetOnPanel(*character, part, mana);
}

bool M3_NodePiece::TryExecuteDoubleClick(M3_Character* /*character*/) { return false; }

// True means the board was asked to destroy the cell, false that there is no board.
bool M3_NodePiece::FireByDoubleClick() {
    M3_BoardManager* board = M3_Managers::BoardManager();
    if (!board) return false;
    board->DestroyPieceAtPoint(Index(), 0);
    return true;
}

// Rows count downwards while the anchored y grows upwards, hence the minus signs. With d = 10 and
// s = 20, cell {2, 1} lies at x = 10 + 40 = 50 and y = -10 - 20 = -30.
engine::Vector2 M3_NodePiece::CellPosition(engine::Vector2Int cell) const {
    return {_distanceBetweenPieces + _sizeOfPiece * static_cast<float>(cell.x),
            -_distanceBetweenPieces - _sizeOfPiece * static_cast<float>(cell.y)};
}

void M3_NodePiece::SetIndex(engine::Vector2Int cell) {
    Common::ClickableNode::SetIndex(cell);
    _position = CellPosition(cell);
    gameObject().setName("Node[" + std::to_string(cell.x) + "][" + std::to_string(cell.y) + "]");
    // Only an empty piece jumps to its cell at once; the other kinds stay where they are and
    // travel there through UpdateStateOfPiece.
    if (Value() != M3_NodeTypeEnum::Empty) return;
    if (engine::RectTransform* own = Rect()) own->setAnchoredPosition(_position);
}

void M3_NodePiece::ResetPosition() { _position = CellPosition(Index()); }

void M3_NodePiece::MovePieceTo(engine::Vector2 position) {
    engine::RectTransform* own = Rect();
    if (!own) return;
    const auto delta = static_cast<float>(engine::Time::deltaTime());
    // smoothDamp reads and updates velocity, so the speed carries over between frames; a fresh
    // value each time would restart the travel from rest.
    own->setAnchoredPosition(engine::mathf::smoothDamp(own->anchoredPosition(), position, velocity, SmoothTime, delta));
}

// The distance is tested before the step, so the call that brings the piece within SnapDistance
// still returns true. The next call puts it exactly on the target and returns false.
bool M3_NodePiece::UpdateStateOfPiece() {
    engine::RectTransform* own = Rect();
    // A piece without a rectangle cannot travel: it counts as arrived, so no cascade waits on it.
    if (!own || engine::distance(own->anchoredPosition(), _position) <= SnapDistance) {
        if (own) own->setAnchoredPosition(_position);
        _isPieceMoving = false;
        // Landing shows the piece in any case, which also covers one without a rectangle, whose
        // height cannot be tested below.
        if (_hiddenAboveBoard) HideUntilInsideBoard(false);
        return false;
    }
    MovePieceTo(_position);
    _isPieceMoving = true;
    // The board's top edge is at 0: the top row's centre lies d below it.
    if (_hiddenAboveBoard && own->anchoredPosition().y <= -_distanceBetweenPieces + SnapDistance) {
        // With d = 10 the limit is -10 + 0.05 = -9.95: at y = -9.9 the piece stays hidden, at y =
        // -9.96 it appears, even if it is still on its way to a lower row.
        HideUntilInsideBoard(false);
    }
    return true;
}

void M3_NodePiece::HideUntilInsideBoard(bool hide) {
    _hiddenAboveBoard = hide;
    if (!_tileSpriteRenderer) _tileSpriteRenderer = getComponent<engine::SpriteRenderer>();
    // Only the renderer is switched off. The object stays active, so the piece can keep travelling
    // until it is shown.
    if (engine::SpriteRenderer* sprite = _tileSpriteRenderer.get()) sprite->setEnabled(!hide);
}

void M3_NodePiece::ToggleSelectedMark(bool on) { M3PieceShow(_selectedMarkImage.get(), on); }

void M3_NodePiece::ToggleMovableHightlight(bool on) { M3PieceShow(movableTileHighlight.get(), on); }

void M3_NodePiece::HintPieceAsPossibleMove() {
    if (engine::Animator* hint = _hintAnimator.get()) hint->setTrigger(M3_CONSTANTS::HINT_ACTIVATION_TRIGGER);
}

void M3_NodePiece::ReturnToPool() { gameObject().setActive(false); }

void M3_NodePiece::OnDestroyAnimationFinished() { ReturnToPool(); }

// Both animation callbacks end the same way; DestroyBaseEffect also calls this one directly when
// no animator can run.
void M3_NodePiece::OnDestroyAnimationEnd() { ReturnToPool(); }

void M3_NodePiece::ResetTile() {
    if (engine::Animator* own = animator.get())
        own->setTrigger(M3PieceTrigger(&M3_MainConfig::ResetTileTrigger, "Reset"));
}

}  // namespace Match3
