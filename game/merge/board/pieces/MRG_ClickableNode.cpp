/*
 * Turns raw button presses on a merge piece's view into pointer-down, pointer-up and double-tap
 * events, and slides the view over the board or the screen with per-frame routines. Init binds the
 * click callback to OnButtonDown and OnButtonUp, which pass events to the tutorial forms while
 * IsActionManagedByTutorial is set. Board and screen moves each have a handle, and starting a move
 * first stops the previous one of its kind. Lock, rock, hourglass and bubble are child objects
 * switched on and off. The owning node is a raw pointer that may be null, so it is tested before
 * each use.
 */
#include "game/merge/board/pieces/MRG_ClickableNode.h"

#include <utility>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/media/sprite.h"
#include "engine/media/sprite_renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/merge/base/MRG_EventManager.h"
#include "game/merge/base/MRG_Managers.h"
#include "game/merge/board/grid/MRG_BoardManager.h"
#include "game/merge/board/pieces/MRG_NodeData.h"
#include "game/merge/board/pieces/MRG_PieceClock.h"
#include "game/ui/input/ROOT_ClickCallback.h"

namespace Merge {

ENGINE_REGISTER(Merge, MRG_ClickableNode, Common::ClickableNode)

namespace {

// Switches the sprite's whole game object, not just its renderer, so whatever else sits on that
// object goes with it. A view without this part passes null and nothing happens.
void Show(engine::SpriteRenderer* sprite, bool shown) {
    if (sprite) sprite->gameObject().setActive(shown);
}

void Show(engine::Text* text, bool shown) {
    if (text) text->gameObject().setActive(shown);
}

}  // namespace

void MRG_ClickableNode::fields(engine::Fields& f) {
    Common::ClickableNode::fields(f);
    f("spriteRenderer", spriteRenderer)("hourglassSprite", hourglassSprite)("bubbleSprite", bubbleSprite)(
        "lockedObjectText", lockedObjectText)("rockSprite", rockSprite)("acceleration", acceleration)("screenVelocity", screenVelocity)(
        "animatorControllerBase", animatorControllerBase)("animatorControllerCustom", animatorControllerCustom);
}

// Hides the hourglass and bubble whatever state the template was saved in. While no node is
// attached, the second call only hides the sprite and leaves the board out of it.
void MRG_ClickableNode::awake() {
    ResetHourglass();
    ReleaseItemFromBubble();
}

// Both routines stop first so that neither moves the view nor calls back during teardown. The
// board is then told to forget the node's bubble, while _parentNode can still be read.
void MRG_ClickableNode::onDestroy() {
    StopMoveOnBoardRoutine();
    StopMoveOnScreenRoutine();
    if (_parentNode) {
        if (MRG_BoardManager* board = MRG_Managers::BoardManager()) board->RemoveItemFromBubble(*_parentNode);
    }
    Common::ClickableNode::onDestroy();
}

// Keeps view and node on the same cell: code that moves the view's index, such as a drag, moves
// the node's Index with it.
void MRG_ClickableNode::SetIndex(engine::Vector2Int value) {
    Common::ClickableNode::SetIndex(value);
    if (_parentNode) _parentNode->Index = value;
}

void MRG_ClickableNode::ResetTutorialEvents() {
    Common::ClickableNode::ResetTutorialEvents();
    TutorialDoubleClick.clear();
}

// Falls back to 1, an unscaled piece, when any link from the board manager to the current board
// data is absent.
float MRG_ClickableNode::PieceSize() const {
    const MRG_BoardManager* board = MRG_Managers::BoardManager();
    const Root::BoardBordersController* borders = board ? board->BoardBordersController() : nullptr;
    const Root::BoardPlaceholderData* data = borders ? borders->CurrentBoardData() : nullptr;
    return data ? data->SizeOfPiece : 1.0F;
}

void MRG_ClickableNode::Init(engine::Vector2Int nodeIndex, engine::Vector2 anchoredPosition) {
    Common::ClickableNode::Init(nodeIndex, anchoredPosition);
    const float size = PieceSize();
    // Set before the early return below, so a view without a click callback still gets its scale.
    transform().setLocalScale({size, size, 1});
    Root::ROOT_ClickCallback* click = ClickCallback();
    if (!click) return;
    // Init can run again on the same view, as when another node takes it over; without clearing,
    // one press would then run the handlers twice.
    click->ClearAllActions();
    click->AddAction(Root::ActionButtonEventType::ButtonDown, Root::ClickAction([this] { OnButtonDown(); }));
    click->AddAction(Root::ActionButtonEventType::ButtonUp, Root::ClickAction([this] { OnButtonUp(); }));
}

void MRG_ClickableNode::OnButtonDown() {
    if (!isActive) return;
    // Set before the handlers run. A button-up counts only after a button-down that this view
    // accepted, so a release that began while the view was inactive is ignored.
    _isPointerDownPressed = true;
    if (IsActionManagedByTutorial)
        OnTutorialPointerDown();
    else
        OnPointerDown();
}

// Delivers the pointer-up first and counts taps afterwards, so the second tap of a pair raises
// both pointer-up and a double tap. With releases at 1000 and 1300 ms the gap is 300, below 400:
// the counters clear and the double tap is raised. With releases at 1000 and 1500 the gap is 500,
// so the second release becomes the first of a new pair.
void MRG_ClickableNode::OnButtonUp() {
    if (!isActive || !_isPointerDownPressed) return;
    _isPointerDownPressed = false;
    if (IsActionManagedByTutorial)
        OnTutorialPointerUp();
    else
        OnPointerUp();
    // The handlers may have destroyed this view; its counters still live until the frame ends.
    const int64_t now = MRG_PieceClock::NowMilliseconds();
    ++_clicked;
    if (_clicked == 1) _clickTime = now;
    const int64_t sinceFirst = now - _clickTime;
    if (_clicked > 1 && sinceFirst < ClickDelay) {
        _clicked = 0;
        _clickTime = 0;
        // The flag is read again here, so a pointer-up handler that switched it also decides where
        // the double tap goes.
        if (IsActionManagedByTutorial)
            TutorialDoubleClick.raise();
        else
            DoubleClick.raise();
        return;
    }
    // A gap of exactly 400 ms meets neither test and leaves the count at 2; the next release makes
    // it 3 and starts a new pair here.
    if (_clicked > 2 || sinceFirst > ClickDelay) {
        _clicked = 1;
        _clickTime = now;
    }
}

void MRG_ClickableNode::SetHourglass() { Show(hourglassSprite.get(), true); }

void MRG_ClickableNode::ResetHourglass() { Show(hourglassSprite.get(), false); }

// The bubble shows even without a node, but the board records only a node, so the node must be
// attached first for the board to know of it.
void MRG_ClickableNode::PutItemInBubble() {
    Show(bubbleSprite.get(), true);
    if (!_parentNode) return;
    if (MRG_BoardManager* board = MRG_Managers::BoardManager()) board->AddItemToBubble(*_parentNode);
}

void MRG_ClickableNode::ReleaseItemFromBubble() {
    Show(bubbleSprite.get(), false);
    if (!_parentNode) return;
    if (MRG_BoardManager* board = MRG_Managers::BoardManager()) board->RemoveItemFromBubble(*_parentNode);
}

// The text is written even when hidden. Level 3 shows the sprite with "3"; 0 or a negative level
// hides both.
void MRG_ClickableNode::SetLockedLevelImage(int level) {
    Show(LockedObjectSprite(), level > 0);
    Show(lockedObjectText.get(), level > 0);
    SetLockText(std::to_string(level));
}

// Call it after SetLockedLevelImage, which at level 0 would hide the lock sprite again. When the
// path is empty or no sprite is found, the lock sprite keeps its current picture but is still
// shown.
void MRG_ClickableNode::ShowRock() {
    engine::SpriteRenderer* lock = LockedObjectSprite();
    if (!lock) return;
    if (std::shared_ptr<engine::Sprite> rock = rockSprite.empty() ? nullptr : engine::Sprites::find(rockSprite)) {
        lock->setSprite(std::move(rock));
    }
    Show(lock, true);
    Show(lockedObjectText.get(), false);
}

void MRG_ClickableNode::SetLockText(const std::string& text) {
    if (engine::Text* label = lockedObjectText.get()) label->setText(text);
}

void MRG_ClickableNode::SetSprite(std::shared_ptr<engine::Sprite> sprite) {
    if (engine::SpriteRenderer* renderer = spriteRenderer.get()) renderer->setSprite(std::move(sprite));
}

void MRG_ClickableNode::MovePieceOnBoard(engine::Vector2 position, std::function<void()> callback,
                                         float overrideVelocity, float overrideAcceleration,
                                         std::function<void()> onMove, bool withDeactivation) {
    // A move cut short here does not reach its end, so its callback is not run.
    StopMoveOnBoardRoutine();
    // The two defaults differ because an acceleration of 0 is a real choice, constant speed, while
    // a speed of 0 means "use the view's own".
    const float speed = overrideVelocity > 0 ? overrideVelocity : boardVelocity;
    const float step = overrideAcceleration >= 0 ? overrideAcceleration : acceleration;
    _moveOnBoard =
        startRoutine(MoveOnBoard(position, std::move(callback), speed, step, std::move(onMove), withDeactivation));
}

// Arguments are taken by value because the routine lives on after its caller returns. At speed
// 100, acceleration 1 and frames of 0.02 s the piece covers 2 units, then 2.02, then 2.04.
engine::Routine MRG_ClickableNode::MoveOnBoard(engine::Vector2 target, std::function<void()> callback, float speed,
                                               float acceleration, std::function<void()> onMove,
                                               bool withDeactivation) {
    if (withDeactivation) isActive = false;
    engine::RectTransform* own = Rect();
    // Both must be missing: speed 0 with acceleration 1 stands still for one frame and then gets
    // going. After the instant placement the loop is skipped, but the callback and the end event
    // still follow.
    if (own && speed <= 0 && acceleration <= 0) {
        // A template without a speed would never arrive: the piece lands at once.
        Root::ROOT_DebugManager::Info("Piece " + gameObject().name() + " has no board speed, placed at once");
        own->setAnchoredPosition(target);
    }
    // The exact comparison relies on moveTowards landing on the target itself once the step covers
    // the rest of the way.
    while (own && !(own->anchoredPosition() == target)) {
        const auto delta = static_cast<float>(engine::Time::deltaTime());
        own->setAnchoredPosition(engine::moveTowards(own->anchoredPosition(), target, speed * delta));
        if (onMove) onMove();
        // Once a frame, not scaled by time: a long frame does not speed the piece up more.
        speed += acceleration;
        co_await engine::NextFrame{};
    }
    if (callback) callback();
    // Read after the callback, since a node destroyed meanwhile clears this pointer in its
    // destructor.
    if (_parentNode) {
        if (MRG_EventManager* events = MRG_Managers::EventManager()) events->OnItemEndMoveOnBoard(_parentNode);
    }
    // Comes last, so the view ignores the pointer until the callback and the event listeners are
    // done.
    if (withDeactivation) isActive = true;
}

void MRG_ClickableNode::MovePieceOnScreen(engine::Vector2 position, std::function<void()> callback,
                                          float overrideVelocity) {
    StopMoveOnScreenRoutine();
    const float speed = overrideVelocity > 0 ? overrideVelocity : screenVelocity;
    _moveOnScreen = startRoutine(MoveOnScreen(position, std::move(callback), speed));
}

// Works in world positions, where the board move uses anchored ones.
engine::Routine MRG_ClickableNode::MoveOnScreen(engine::Vector2 target, std::function<void()> callback, float speed) {
    while (true) {
        const engine::Vector3 at = transform().position();
        const engine::Vector3 goal{target.x, target.y, at.z};
        // The limit is on the squared distance: 1e-10 stands for a distance of 0.00001.
        if ((goal - at).sqrMagnitude() < 1e-10F) break;
        // While the mouse holds the piece the routine only waits. The position is read afresh each
        // frame, so the move goes on from wherever the piece is let go.
        if (!IsMovingByMouse) {
            const auto delta = static_cast<float>(engine::Time::deltaTime());
            transform().setPosition(engine::moveTowards(at, goal, speed * delta));
        }
        co_await engine::NextFrame{};
    }
    if (callback) callback();
}

void MRG_ClickableNode::StopMoveOnBoardRoutine() { stopRoutine(_moveOnBoard); }

void MRG_ClickableNode::StopMoveOnScreenRoutine() { stopRoutine(_moveOnScreen); }

void MRG_ClickableNode::StartAnimateShine() { SetTriggerToController(START_SHINE, AnimatorControllerEnum::BASE); }

void MRG_ClickableNode::ResetAnimateShine() { ResetTriggerToController(START_SHINE, AnimatorControllerEnum::BASE); }

void MRG_ClickableNode::PlayAnimationSpark() { PlayAnimationToController(SPARK, AnimatorControllerEnum::BASE); }

void MRG_ClickableNode::PlayAnimationHint(bool isLocked) {
    SetTriggerToController(isLocked ? HINT_LOCKED : HINT_UNLOCKED, AnimatorControllerEnum::BASE);
}

void MRG_ClickableNode::PlayAnimationIdle() { PlayAnimationToController(IDLE, AnimatorControllerEnum::BASE); }

// Restores the scale that Init set, whatever scale the animation left behind.
void MRG_ClickableNode::OnSparkAnimationEnd() {
    const float size = PieceSize();
    transform().setLocalScale({size, size, 1});
}

engine::Animator* MRG_ClickableNode::AnimatorFor(AnimatorControllerEnum controller) {
    engine::Animator* own = animator.get();
    if (!own) return nullptr;
    const std::string& wanted =
        controller == AnimatorControllerEnum::CUSTOM ? animatorControllerCustom : animatorControllerBase;
    // The controller is set only when its name differs, so repeated triggers do not set it anew.
    // An empty name keeps the one in use.
    if (!wanted.empty() && own->controllerName() != wanted) own->setController(wanted);
    return own;
}

// May switch the controller first: a BASE trigger after a CUSTOM one brings the base controller
// back.
void MRG_ClickableNode::SetTriggerToController(const std::string& trigger, AnimatorControllerEnum controller) {
    if (engine::Animator* own = AnimatorFor(controller)) own->setTrigger(trigger);
}

void MRG_ClickableNode::ResetTriggerToController(const std::string& trigger, AnimatorControllerEnum controller) {
    if (engine::Animator* own = AnimatorFor(controller)) own->resetTrigger(trigger);
}

void MRG_ClickableNode::PlayAnimationToController(const std::string& state, AnimatorControllerEnum controller) {
    if (engine::Animator* own = AnimatorFor(controller)) own->play(state);
}

}  // namespace Merge
