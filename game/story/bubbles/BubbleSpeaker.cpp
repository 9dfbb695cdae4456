/*
 * Works out where a speaker's bubble belongs and keeps it there as the speaker moves. On a move
 * update() calls UpdateBubblePosition, which asks the virtual BubblePoint for a world position and
 * converts it with SceneBubblePoint. Bubble and speaker refer to each other, so StealBubble sets
 * both sides. TutorialPoint finds its point in its own way.
 */
#include "game/story/bubbles/BubbleSpeaker.h"

#include "engine/anim/tween.h"
#include "engine/core/ptr_field.h"
#include "engine/core/transform.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/story/bubbles/BubbleCanvasAccess.h"

namespace Root {

ENGINE_REGISTER(Root, BubbleSpeaker, engine::Component)
ENGINE_REGISTER(Root, TutorialPoint, Root::BubbleSpeaker)

void BubbleSpeaker::fields(engine::Fields& f) {
    f("tipPlace", tipPlace)("bubble", bubble)("_bubblePointName", _bubblePointName)(
        "bubblePointTransform", bubblePointTransform)("defaultBubblePointTransform", defaultBubblePointTransform);
}

void BubbleSpeaker::start() { Init(); }

void BubbleSpeaker::Init() {
    // Without such a child the anchors loaded through fields() stay as they are.
    if (engine::Transform* point = BubblePointChild()) {
        bubblePointTransform = point;
        defaultBubblePointTransform = point;
    }
    _initialized = true;
}

engine::Transform* BubbleSpeaker::BubblePointChild() const {
    engine::GameObject* child = gameObject().findChild(_bubblePointName);
    return child ? &child->transform() : nullptr;
}

bool BubbleSpeaker::HasBubblePointChild() const { return BubblePointChild() != nullptr; }

BubbleSpeaker* BubbleSpeaker::SeatSpeaker() const {
    const IBubbleSeat* seat = getComponent<IBubbleSeat>();
    return seat ? seat->SeatSpeaker() : nullptr;
}

// A spot takes precedence: if it is there but has no speaker, the result is Down and the seat is
// not asked.
Bubble::TipPlace BubbleSpeaker::BubbleTipPlace() const {
    const IBubbleSpot* spot = getComponent<IBubbleSpot>();
    const BubbleSpeaker* source = spot ? spot->SpotSpeaker() : SeatSpeaker();
    return source ? source->tipPlace : Bubble::TipPlace::Down;
}

engine::Vector3 BubbleSpeaker::BubblePoint() {
    // The point may be asked for before start() has run.
    if (!_initialized) Init();
    engine::Transform* anchor = bubblePointTransform.get();
    if (BubbleSpeaker* seat = SeatSpeaker()) {
        anchor = seat->bubblePointTransform.get();
        if (!anchor) ROOT_DebugManager::Warn("BubbleSpeaker " + gameObject().name() + " has no Bubble Point");
    }
    // The last resort is this object's own transform, even when it was the seat that lacked an
    // anchor.
    if (!anchor) anchor = &transform();
    _currentSpeakerTransform = anchor;
    return anchor->position();
}

void BubbleSpeaker::update() {
    const engine::Vector3 position = transform().position();
    // The limit is squared, so it stands for a move of 0.00001 units. The previous position is
    // refreshed on every update, bubble or not, so this measures the move since the last update
    // only.
    if (bubble && (position - _previousPosition).sqrMagnitude() >= 1e-10f) UpdateBubblePosition(true);
    _previousPosition = position;
}

void BubbleSpeaker::UpdateBubblePosition(bool withoutMoveTo) {
    Bubble* shown = bubble.get();
    if (!shown) return;
    const engine::Vector3 point = SceneBubblePoint(BubblePoint());
    if (withoutMoveTo) {
        shown->SetPositions(point, point);
        // The point may lie off screen or under another bubble: the canvas keeps them apart and inside.
        AlignSceneBubbles(false);
        return;
    }
    engine::Tween::moveLocal(shown->gameObject(), point, 1)
        .setName(TWEEN_MOVETO_NAME)
        .setEase(engine::Ease::OutExpo)
        .setIgnoreTimeScale();
}

void BubbleSpeaker::StealBubble(Bubble* bubbleSource) {
    // Assigned before the check, so a null source clears the current bubble and then leaves
    // without SetSpeaker.
    bubble = bubbleSource;
    if (!bubbleSource) {
        ROOT_DebugManager::Error("Bug #30596 bubble == null");
        return;
    }
    bubbleSource->SetSpeaker(this);
}

void BubbleSpeaker::HideBubble(BubbleSpeaker* bubbleSpeaker) {
    if (!bubbleSpeaker) return;
    Bubble* shown = bubbleSpeaker->bubble.get();
    if (shown && !shown->HeldByTutorial()) shown->Hide();
}

void TutorialPoint::start() { _bubblePointName = "TutorialPoint"; }

// Looks the child up by name on each call, which relies on start() having set that name, and falls
// back to the object itself. The inherited anchors and CurrentSpeakerTransform are not touched.
engine::Vector3 TutorialPoint::BubblePoint() {
    engine::GameObject* child = gameObject().findChild(_bubblePointName);
    return child ? child->transform().position() : transform().position();
}

}  // namespace Root
