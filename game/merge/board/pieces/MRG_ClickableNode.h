#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/base/math.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/levels/board/ClickableNode.h"

namespace engine {
class Sprite;
class SpriteRenderer;
class Text;
}  // namespace engine

namespace Merge {

class MRG_NodeData;

// Which of a view's two animation controllers a trigger or state runs on.
enum class AnimatorControllerEnum { BASE = 0, CUSTOM = 1 };

// The view of one merge piece, made from a template: turns the pointer into its node's pointer-down,
// pointer-up and double-tap events, moves the piece on the board and across the screen, shows the lock
// level, a working producer's hourglass and the bubble of a piece waiting beside the board, and plays
// the piece's animations.
class MRG_ClickableNode : public Common::ClickableNode {
public:
    static constexpr int64_t ClickDelay = 400;  // ms: two button-ups closer than this are a double tap

    engine::Ptr<engine::SpriteRenderer> spriteRenderer;
    bool IsMoveManagedByTutorial = false;    // a drop does not move the piece
    bool IsActionManagedByTutorial = false;  // pointer events go to the tutorial forms
    engine::Ptr<engine::SpriteRenderer> hourglassSprite;
    engine::Ptr<engine::SpriteRenderer> bubbleSprite;
    engine::Ptr<engine::Text> lockedObjectText;  // the lock level, or "R" under a rock; shown for a lock only
    std::string rockSprite;                      // sprite path the lock sprite wears under a rock
    float acceleration = 1;                      // added to the board speed once a frame
    float screenVelocity = 1;
    bool isActive = true;  // an inactive view ignores the pointer
    std::string animatorControllerBase;
    std::string animatorControllerCustom;

    engine::Event<> DoubleClick;
    engine::Event<> TutorialDoubleClick;

    static constexpr const char* START_SHINE = "StartShine";
    static constexpr const char* IDLE = "Idle";
    static constexpr const char* SPARK = "Spark";
    static constexpr const char* HINT_UNLOCKED = "Hint_unlocked";
    static constexpr const char* HINT_LOCKED = "Hint_locked";

    void fields(engine::Fields& f) override;

    // Setting the index also sets the node's.
    void SetIndex(engine::Vector2Int value) override;
    void ResetTutorialEvents() override;
    // The base's placement, the piece size as scale, and the click callback's two actions.
    void Init(engine::Vector2Int nodeIndex, engine::Vector2 anchoredPosition) override;

    MRG_NodeData* ParentNode() const { return _parentNode; }
    void SetParentNode(MRG_NodeData* node) { _parentNode = node; }
    int ClicksAmount() const { return _clicked; }
    void ResetClicksAmount() { _clicked = 0; }

    void OnButtonDown();
    void OnButtonUp();

    void SetHourglass();
    void ResetHourglass();
    void PutItemInBubble();
    void ReleaseItemFromBubble();
    // The lock sprite and its number show above 0; the text holds the level.
    void SetLockedLevelImage(int level);
    void SetLockText(const std::string& text);
    // Under a rock the lock sprite shows the rock's picture and no number, so rock and lock differ.
    void ShowRock();
    void SetSprite(std::shared_ptr<engine::Sprite> sprite);

    // Replaces the running board move. overrideVelocity above 0 and overrideAcceleration of 0 or more
    // replace the view's own; withDeactivation: inactive until it arrives.
    void MovePieceOnBoard(engine::Vector2 position, std::function<void()> callback, float overrideVelocity = 0,
                          float overrideAcceleration = -1, std::function<void()> onMove = {},
                          bool withDeactivation = false);
    // Replaces the running screen move; the target is a world x and y at the view's own z.
    void MovePieceOnScreen(engine::Vector2 position, std::function<void()> callback, float overrideVelocity = 0);
    void StopMoveOnBoardRoutine();
    void StopMoveOnScreenRoutine();
    bool IsMovingOnBoard() const { return _moveOnBoard.isRunning(); }
    bool IsMovingOnScreen() const { return _moveOnScreen.isRunning(); }

    void StartAnimateShine();
    void ResetAnimateShine();
    void PlayAnimationSpark();
    void PlayAnimationHint(bool isLocked);
    void PlayAnimationIdle();
    void OnSparkAnimationEnd();
    void SetTriggerToController(const std::string& trigger, AnimatorControllerEnum controller);
    void ResetTriggerToController(const std::string& trigger, AnimatorControllerEnum controller);
    void PlayAnimationToController(const std::string& state, AnimatorControllerEnum controller);

protected:
    void awake() override;
    void onDestroy() override;

private:
    engine::Routine MoveOnBoard(engine::Vector2 target, std::function<void()> callback, float speed, float acceleration,
                                std::function<void()> onMove, bool withDeactivation);
    engine::Routine MoveOnScreen(engine::Vector2 target, std::function<void()> callback, float speed);
    // The animator, switched to the controller when it is set and not in use; none without an animator.
    engine::Animator* AnimatorFor(AnimatorControllerEnum controller);
    float PieceSize() const;

    bool _isPointerDownPressed = false;
    MRG_NodeData* _parentNode = nullptr;
    engine::RoutineHandle _moveOnBoard;
    engine::RoutineHandle _moveOnScreen;
    int _clicked = 0;
    int64_t _clickTime = 0;
};

}  // namespace Merge
