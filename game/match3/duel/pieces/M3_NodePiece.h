#pragma once

#include <functional>
#include <memory>

#include "engine/base/math.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "game/levels/board/ClickableNode.h"
#include "game/match3/base/M3_NodeTypeEnum.h"
#include "game/match3/duel/characters/M3_Character.h"

namespace engine {
class Animator;
class BoxCollider2D;
class RectTransform;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace Root {
class SkinableImage;
}

namespace Match3 {

// The part of a duellist's stats panel that a destroyed piece's picture flies to.
enum class M3_FlyTarget { HealthBarHandle, CoinLabel, DiamondLabel, ManaSliderHandle };

// The piece shown in one cell of the duel's board, and the base of every piece kind: it knows its kind,
// its cell and the place it travels to, moves there one smoothed step a frame, passes presses on to the
// piece movement (or the tutorial), shows its selected mark, movable highlight and hint, and, when
// destroyed, scores itself and lets its kind act on the duellists.
class M3_NodePiece : public Common::ClickableNode {
public:
    static constexpr float SmoothTime = 0.1F;     // seconds of the smoothed travel to the target
    static constexpr float SnapDistance = 0.05F;  // closer than this to the target, the piece lands on it

    engine::Vector2 _position;         // the anchored position the piece travels to
    bool _isPieceMoving = false;       // the last movement step still moved it
    float _distanceBetweenPieces = 0;  // the board's spacing d, copied at Init
    float _sizeOfPiece = 0;            // the board's piece size s, copied at Init
    engine::Ptr<engine::BoxCollider2D> _tileCollider;
    engine::Ptr<engine::Animator> _hintAnimator;  // on the child "Hint"
    engine::Ptr<Root::SkinableImage> _selectedMarkImage;
    engine::Ptr<Root::SkinableImage> movableTileHighlight;
    engine::Ptr<engine::SpriteRenderer> _tileSpriteRenderer;
    bool isMoveManagedByTutorial = false;  // presses go to the tutorial's events instead
    bool _isComponentsCashed = false;
    engine::Vector2 velocity;  // the smoothing's state
    bool _hiddenAboveBoard = false;

    // Where a part of a duellist's stats panel is: the panels answer (the mana only for a mana slider);
    // unset, nothing flies.
    using FlyTargetResolver = std::function<engine::RectTransform*(const M3_Character&, M3_FlyTarget, M3_ManaType)>;
    static FlyTargetResolver FlyTargetOnPanel;

    void fields(engine::Fields& f) override;

    bool IsMoving() const { return _isPieceMoving; }
    engine::BoxCollider2D* TileCollider() const { return _tileCollider.get(); }
    // The sprite shown; none without a renderer.
    std::shared_ptr<engine::Sprite> TileSprite();

    // The piece's kind; None for the base.
    virtual M3_NodeTypeEnum Value() const { return M3_NodeTypeEnum::None; }
    using Common::ClickableNode::Init;
    // Prepares a pooled piece: components, the board's spacing and size as scale, the click actions.
    virtual void Init();
    virtual void OnMatch3PointerDown();
    virtual void OnMatch3PointerUp();
    // Destroyed on the board: scores itself for the mover (whose turn it is) and acts; groupSize is the
    // size of its run in a move's first scan, else 0.
    virtual void OnDestroyAction(M3_Character* character, engine::Vector2Int currentPieceIndex, int groupSize);
    // Where its picture flies once destroyed; none for kinds that do not fly.
    virtual engine::RectTransform* GetTargetToFly(M3_Character* character);
    // A second click on a selected piece: special pieces fire themselves and answer true.
    virtual bool TryExecuteDoubleClick(M3_Character* character);

    // The cell becomes the piece's, and its position the target; the object is named "Node[x][y]".
    void SetIndex(engine::Vector2Int cell) override;
    // The target becomes the position of the piece's own cell.
    void ResetPosition();
    void SetMovementPosition(engine::Vector2 position) { _position = position; }
    // One smoothed step towards the position.
    void MovePieceTo(engine::Vector2 position);
    // One step towards the target; false once the piece has landed on it.
    bool UpdateStateOfPiece();
    // A piece starting above the board stays unseen until it lies wholly within the board, so nothing is
    // drawn over what stands above the board; started on the board, it shows at once.
    void HideUntilInsideBoard(bool hide);
    bool IsHiddenAboveBoard() const { return _hiddenAboveBoard; }

    void ToggleSelectedMark(bool on);
    void ToggleMovableHightlight(bool on);
    void HintPieceAsPossibleMove();
    // Deactivates the piece: back in its pool.
    void ReturnToPool();

    void OnClickcallbackDown();
    void OnClickcallbackUp();
    void OnMouseDown() override;

    // Called by the piece's animations.
    void OnDestroyAnimationFinished();
    void OnDestroyAnimationEnd();
    void ResetTile();

protected:
    void awake() override;
    void onEnable() override;

    // What every scoring kind does first: out of the controller's view, the destroy animation, NodeScored.
    void DestroyBaseEffect(M3_Character* mover);
    // The destroyed picture flies from the cell to the kind's target, when it has one.
    void FlyToTarget(M3_Character* mover, engine::Vector2Int cell);
    // The part of the character's panel; none without a character or a panel.
    static engine::RectTransform* PanelTarget(const M3_Character* character, M3_FlyTarget part,
                                              M3_ManaType mana = M3_ManaType::ManaChaos);
    // A special piece's second click: its cell is destroyed through the board, which marks it first, so
    // the piece fires its area and scores once (firing itself directly, its own area would hit it again).
    bool FireByDoubleClick();
    // The anchored position of a cell with the piece's spacing and size.
    engine::Vector2 CellPosition(engine::Vector2Int cell) const;

private:
    void CacheComponents();

    engine::Subscription _pointerDown;
    engine::Subscription _pointerUp;
};

}  // namespace Match3
