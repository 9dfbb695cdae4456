#pragma once

#include <functional>
#include <map>
#include <queue>
#include <string>

#include "engine/base/math.h"
#include "engine/core/object.h"
#include "game/story/timeline/TimelineEvent.h"

namespace engine {
class GameObject;
}

namespace Root {

class Bubble;
class ROOT_Actor;
class ROOT_Movement;
class ROOT_PathTarget;
class ROOT_PathWalker;

// A character walks through its places, plays its emotes, then says its line (or shows a picture) in a
// story bubble that closes by itself or when the player dismisses it. DESPAWN derives from it.
class TimelineEventACT : public TimelineEvent {
public:
    // One place to walk to: a path target (walked to on the graph; position unused) or a grid place
    // (grid x, grid y and a depth offset).
    struct ActTarget {
        engine::Vector3 position;
        engine::Ptr<ROOT_PathTarget> pathTarget;
    };
    using TextParams = std::map<std::string, std::string>;

    // The actor's scene object, found when the event is prepared.
    engine::Ptr<engine::GameObject> Actor;

    void Init(const std::string& actorName, std::queue<ActTarget> places, const std::string& text,
              std::queue<std::string> emotes, float duration, std::queue<std::string> movementAnimations,
              const std::string& globalMovementAnimation, const std::string& textModifier);

    void Skip() override;
    void OnUpdate() override;

    // The old "key:value@key:value" form of a text modifier; pieces that are not one pair are dropped.
    static TextParams GetTextParams(const std::string& textModifier);
    // World position of a grid place on the loaded location's grid; the place itself without a grid.
    static engine::Vector3 GridToWorld(engine::Vector3 gridPlace);

    const std::string& ActorName() const { return actorName; }
    const std::queue<ActTarget>& Places() const { return places; }
    const std::string& Text() const { return _text; }
    const std::queue<std::string>& Emotes() const { return _emotes; }
    float Duration() const { return _duration; }
    const std::queue<std::string>& MovementAnimations() const { return _movementAnimations; }
    const std::string& GlobalMovementAnimation() const { return _globalMovementAnimation; }
    const std::string& TextModifier() const { return _textModifier; }
    // The bubble shown; none before it shows or once it is gone.
    Bubble* ShownBubble() const { return _bubble.get(); }

protected:
    bool TryPrepareForPlay() override;
    void Play() override;
    // A failed preparation has logged why; the block goes on without this event.
    void NotPlay() override;

    // Where the registry stands on the actor's name.
    enum class Lookup { Missing, Gone, Found };
    Lookup LookUpActor(engine::GameObject*& object) const;
    // Walks through the queued targets, then runs onArrival.
    void StartWalk(std::function<void()> onArrival);
    // False when the name was empty at creation: the event then only finishes.
    bool HasActorName() const { return !actorName.empty(); }

private:
    void WalkStep(std::function<void()> onArrival);
    // Walks to a path target on the graph; false when the walker stands on no node and was put on it.
    bool WalkOnGraph(const ActTarget& target, std::function<void()> onArrival);
    void MoveStraight(std::function<void()> onArrival);
    // The last enabled walker on the actor; one is added when asked and there is none.
    ROOT_PathWalker* EnabledWalker(bool addWhenNone) const;
    // A skip: every remaining target is passed, the actor stands at the last one.
    void PlaceAtLastTarget();
    void SitOnCurrentSeat();
    void StartEmotes();
    void ShowBubble();
    bool ReachedDuration() const { return _timer >= _duration; }
    void Close();

    std::string actorName;
    std::queue<ActTarget> places;
    std::string _text;
    std::queue<std::string> _movementAnimations;
    std::string _globalMovementAnimation;
    std::queue<std::string> _emotes;
    float _duration = -1;  // seconds; -1 when the row gave none
    bool _autoCloseBubble = false;
    engine::Ptr<ROOT_Actor> _actor;
    float _emotesDuration = 0;  // seconds the emote sequence takes
    float _timer = 0;           // seconds since the emotes started
    bool _animationsStarted = false;
    bool _animationsFinished = false;
    bool _hasText = false;
    bool _hasVisuals = false;
    std::string _currentMovementAnimation;
    std::string _textModifier;
    TextParams _textParams;
    engine::Vector3 _currentTargetPosition;
    bool _stayAtPosition = false;
    engine::Ptr<Bubble> _bubble;
    ActTarget _currentActTarget;
    engine::Ptr<ROOT_Movement> _movement;
};

}  // namespace Root
