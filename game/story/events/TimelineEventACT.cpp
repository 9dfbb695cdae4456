/*
 * Takes one actor through a walk, its emotes and a bubble. WalkStep uses up the queue of places,
 * passing itself on as the arrival callback of each move until none is left; then the actor sits
 * and StartEmotes starts the clock. From there OnUpdate drives the event, showing the bubble once
 * the emotes' time has passed and finishing on the duration or when the story bubble is gone. Init
 * comes first, and TryPrepareForPlay must have succeeded before Play, which uses _actor unchecked.
 * Skip does its own lookup and goes straight to the end state.
 */
#include "game/story/events/TimelineEventACT.h"

#include <array>
#include <string_view>
#include <utility>

#include "engine/base/numbers.h"
#include "engine/base/text.h"
#include "engine/core/find.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/data/type_registry.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/core/util/FUNCTIONS.h"
#include "game/data/services/ITranslations.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/story/actors/Chair.h"
#include "game/story/actors/ROOT_Actor.h"
#include "game/story/actors/ROOT_Movement.h"
#include "game/story/actors/ROOT_MovementGraphNode.h"
#include "game/story/actors/ROOT_MovementGrid.h"
#include "game/story/actors/ROOT_PathTarget.h"
#include "game/story/actors/ROOT_PathWalker.h"
#include "game/story/bubbles/Bubble.h"
#include "game/story/bubbles/BubbleCanvas.h"
#include "game/story/bubbles/BubbleSpeaker.h"
#include "game/story/events/TimelineEventSPAWN.h"

namespace Root {

ENGINE_REGISTER(Root, TimelineEventACT, Root::TimelineEvent)

namespace {

// Nearer than this counts as standing on the target.
constexpr float kArrivedSqrDistance = 9.9999994e-11f;

// The order must match Bubble::TipType, because TipTypeFrom casts an index in this list to the
// enum.
constexpr std::array<std::string_view, 7> kTipNames{"Simple", "SimpleLong", "SimpleCentered", "Mind",
                                                     "Jagged", "Tilt", "None"};

// An empty queue gives an empty string, so there may be fewer movement animations than places.
std::string PopFront(std::queue<std::string>& words) {
    if (words.empty()) return "";
    std::string word = std::move(words.front());
    words.pop();
    return word;
}

std::string ParamOf(const TimelineEventACT::TextParams& params, const std::string& key) {
    const auto found = params.find(key);
    return found == params.end() ? std::string() : found->second;
}

// A tip named (same case) or numbered; Simple for anything else.
Bubble::TipType TipTypeFrom(const std::string& text) {
    for (size_t i = 0; i < kTipNames.size(); ++i) {
        if (kTipNames[i] == text) return static_cast<Bubble::TipType>(i);
    }
    // Here "3" gives the same tip as "Mind", while "7", "-1" and text that is no number give
    // Simple.
    const std::optional<int> number = engine::parseInt(text);
    if (!number || *number < 0 || *number >= static_cast<int>(kTipNames.size())) return Bubble::TipType::Simple;
    return static_cast<Bubble::TipType>(*number);
}

bool HoldsAny(const std::string& text, std::string_view letters) {
    return text.find_first_of(letters) != std::string::npos;
}

// Whether some bubble of the canvas is still open (not on its way out).
bool CanvasHoldsBubbles() {
    const BubbleCanvas* canvas = BubbleCanvas::Main();
    if (!canvas) return false;
    for (const engine::Ptr<Bubble>& bubble : canvas->Bubbles()) {
        if (bubble && bubble->IsActive() && !bubble->IsHiding()) return true;
    }
    return false;
}

// A target tied to a graph node stands for the node's position, not its own.
engine::Vector3 NodePosition(const ROOT_PathTarget& target) {
    const ROOT_MovementGraphNode* node = target.node.get();
    return node ? node->transform().position() : target.transform().position();
}

}  // namespace

void TimelineEventACT::Init(const std::string& name, std::queue<ActTarget> targets, const std::string& text,
                            std::queue<std::string> emotes, float duration, std::queue<std::string> movementAnimations,
                            const std::string& globalMovementAnimation, const std::string& textModifier) {
    if (name.empty()) {
        ROOT_DebugManager::TimelineError("Actor name for ACT event cannot be empty", "", this);
        // Nothing is stored, so on a new event the name stays empty and HasActorName keeps it from
        // playing.
        return;
    }
    actorName = name;
    places = std::move(targets);
    _text = text;
    _emotes = std::move(emotes);
    _duration = duration;
    _movementAnimations = std::move(movementAnimations);
    _globalMovementAnimation = globalMovementAnimation;
    _textModifier = textModifier;
    // Noted now because walking empties the queue; Skip reads it to decide whether to move the
    // actor at all.
    _stayAtPosition = places.empty();
    _hasText = !_text.empty();
    _textParams = FUNCTIONS::GetTimelineParams(_textModifier, "");
    // The other keys are read in ShowBubble: "acb" lets the bubble close by itself, "bbl" and
    // "btp" pick its type and tip, and "dir" holds direction letters.
    _hasVisuals = _textParams.contains("vsl");
}

TimelineEventACT::TextParams TimelineEventACT::GetTextParams(const std::string& textModifier) {
    TextParams params;
    for (const std::string& piece : engine::split(textModifier, '@')) {
        const std::vector<std::string> parts = engine::split(piece, ':');
        // From "a:1@b@c:2:3" only a with the value 1 is kept. A repeated key keeps its last value.
        if (parts.size() == 2) params[parts[0]] = parts[1];
    }
    return params;
}

engine::Vector3 TimelineEventACT::GridToWorld(engine::Vector3 gridPlace) {
    return TimelineEventSPAWN::GridPlaceToWorld(engine::findObjectOfType<ROOT_MovementGrid>(), gridPlace);
}

TimelineEventACT::Lookup TimelineEventACT::LookUpActor(engine::GameObject*& object) const {
    object = nullptr;
    const ROOT_LevelLauncher* launcher = Managers::LevelLauncher();
    if (!launcher) return Lookup::Missing;
    const auto found = launcher->SpawnedActors.find(actorName);
    if (found == launcher->SpawnedActors.end()) return Lookup::Missing;
    object = found->second.get();
    // Gone means that the name is still registered but its object pointer is null; Missing means
    // no entry, or no launcher to ask.
    return object ? Lookup::Found : Lookup::Gone;
}

bool TimelineEventACT::TryPrepareForPlay() {
    if (!HasActorName()) return false;
    engine::GameObject* object = nullptr;
    switch (LookUpActor(object)) {
        case Lookup::Missing: ROOT_DebugManager::TimelineError("Actor not spawned", actorName, this); return false;
        case Lookup::Gone: ROOT_DebugManager::TimelineError("Actor is not in the scene", actorName, this); return false;
        case Lookup::Found: break;
    }
    ROOT_Actor* actor = object->getComponent<ROOT_Actor>();
    if (!actor) {
        ROOT_DebugManager::TimelineError("Actor hasn't actor component", actorName, this);
        Actor = nullptr;
        return false;
    }
    Actor = object;
    _actor = actor;
    return true;
}

void TimelineEventACT::NotPlay() {
    if (!Finished()) Finish();
}

void TimelineEventACT::Play() {
    _actor->missingAnimation.clear();
    // With no places queued the callback runs inside this call, and the emotes start where the
    // actor stands.
    StartWalk([this] {
        SitOnCurrentSeat();
        StartEmotes();
    });
}

void TimelineEventACT::StartWalk(std::function<void()> onArrival) { WalkStep(std::move(onArrival)); }

void TimelineEventACT::WalkStep(std::function<void()> onArrival) {
    if (!Actor) return;
    if (places.empty()) {
        onArrival();
        return;
    }
    // Kept in a member because the last target is needed after the walk, when SitOnCurrentSeat
    // looks for its seat.
    _currentActTarget = std::move(places.front());
    places.pop();
    // Taken from the queue even when the global animation wins, so that the names stay in step
    // with the places.
    std::string perTarget = PopFront(_movementAnimations);
    _currentMovementAnimation = _globalMovementAnimation.empty() ? std::move(perTarget) : _globalMovementAnimation;
    _currentTargetPosition = GridToWorld(_currentActTarget.position);
    if (_currentActTarget.pathTarget) {
        if (WalkOnGraph(_currentActTarget, onArrival)) return;
    } else if (ROOT_PathWalker* walker = EnabledWalker(false)) {
        // A grid place lies off the graph, so the walker's nodes are cleared; otherwise a later
        // graph walk would start from a node the actor has left.
        walker->SetNodes(nullptr, nullptr);
    }
    MoveStraight(std::move(onArrival));
}

bool TimelineEventACT::WalkOnGraph(const ActTarget& target, std::function<void()> onArrival) {
    ROOT_PathWalker* walker = EnabledWalker(true);
    ROOT_PathTarget& pathTarget = *target.pathTarget.get();
    if (walker->Current()) {
        // A walk that fails leaves the actor where the walker put it; the event goes on from there.
        const engine::Ptr<TimelineEventACT> self(this);
        // The callback reaches the event through a Ptr, so a walk that ends after the event is
        // gone does nothing here.
        auto next = [self, onArrival] {
            if (TimelineEventACT* event = self.get()) event->WalkStep(onArrival);
        };
        walker->WalkTo(&pathTarget, next, next, true, _currentMovementAnimation);
        // Outside a mode's gameplay nothing else steps story actors along the graph.
        _walker = walker;
        _movement = walker->Movement();
        return true;
    }
    ROOT_MovementGraphNode* node = pathTarget.node.get();
    // The walker now has a node, so a following path target can be walked to on the graph.
    walker->SetNodes(node, node);
    // Replaces the grid position that WalkStep worked out, so that MoveStraight, which runs next,
    // heads for the node.
    _currentTargetPosition = NodePosition(pathTarget);
    return false;
}

void TimelineEventACT::MoveStraight(std::function<void()> onArrival) {
    engine::Transform& transform = Actor->transform();
    // The limit applies to the squared distance, so it is about 0.00001 units in length. A place
    // already reached is passed without a movement, and the next one is taken.
    if ((_currentTargetPosition - transform.position()).sqrMagnitude() < kArrivedSqrDistance) {
        WalkStep(std::move(onArrival));
        return;
    }
    ROOT_Movement* movement = Actor->getComponent<ROOT_Movement>();
    if (!movement) {
        // Without a mover the actor could never arrive and the block would wait for ever.
        transform.setPosition(_currentTargetPosition);
        WalkStep(std::move(onArrival));
        return;
    }
    // OnUpdate steps the mover stored here; without this the straight walk would get no steps from
    // this event.
    _movement = movement;
    movement->Stop();
    const engine::Ptr<TimelineEventACT> self(this);
    movement->GoTo(
        _currentTargetPosition,
        [self, onArrival] {
            if (TimelineEventACT* event = self.get()) event->WalkStep(onArrival);
        },
        true, _currentMovementAnimation);
}

ROOT_PathWalker* TimelineEventACT::EnabledWalker(bool addWhenNone) const {
    const std::vector<ROOT_PathWalker*> walkers = Actor->getComponents<ROOT_PathWalker>();
    for (auto walker = walkers.rbegin(); walker != walkers.rend(); ++walker) {
        if ((*walker)->enabled()) return *walker;
    }
    return addWhenNone ? Actor->addComponent<ROOT_PathWalker>() : nullptr;
}

// Only the last target's seat counts after a walk over several places. A grid place has no path
// target and so no seat.
void TimelineEventACT::SitOnCurrentSeat() {
    const ROOT_PathTarget* target = _currentActTarget.pathTarget.get();
    Chair* seat = target ? target->seat.get() : nullptr;
    if (seat && _actor) seat->Sit(*_actor.get());
}

void TimelineEventACT::StartEmotes() {
    if (!_actor) return;
    if (_emotes.empty()) {
        _actor->Idle();
    } else {
        _emotesDuration = _actor->PlaySequence(_emotes, !_hasText);
    }
    // A row without a duration lasts as long as its emotes: 2 seconds of emotes give 2. Without
    // emotes the value is 0.
    if (_duration < 0) _duration = _emotesDuration;
    _animationsStarted = true;
    // An event with text stays open even at zero, because OnUpdate has yet to show its bubble.
    if (_duration <= 0 && !_hasText) Finish();
}

void TimelineEventACT::OnUpdate() {
    ROOT_PathWalker* walker = _walker.get();
    // Walker and mover are stepped before the check on _animationsStarted, since that flag is set
    // only after arrival. Below the check, the walk would get no steps from here and the emotes
    // would wait on it.
    if (walker && walker->IsActive()) walker->StepOncePerFrame();
    if (ROOT_Movement* movement = _movement.get()) movement->OnUpdate();
    if (!Started() || !_animationsStarted || Finished()) return;
    // _animationsFinished is set once the bubble stage is reached, which keeps the bubble from
    // being shown again on each update.
    if (!_animationsFinished && _timer >= _emotesDuration) ShowBubble();
    if (_hasText) {
        // The duration counts from the start of the emotes, not of the bubble: with 2 seconds of
        // emotes and a duration of 5, the bubble is up for about 3.
        if (_autoCloseBubble && ReachedDuration()) {
            Close();
            return;
        }
        const ROOT_LevelLauncher* launcher = Managers::LevelLauncher();
        // Without "acb" the duration plays no part: the event ends when the launcher's flag is
        // down. No launcher counts as down.
        if (_animationsFinished && !(launcher && launcher->StoryBubble)) {
            Finish();
            return;
        }
    } else if (ReachedDuration()) {
        Close();
        return;
    }
    _timer += static_cast<float>(engine::Time::deltaTime());
}

void TimelineEventACT::ShowBubble() {
    BubbleArgument content;
    // A picture takes precedence over text, and with neither there is no bubble.
    if (_hasVisuals) {
        content = _actor ? _actor->GetSpeechVisualsSprite(ParamOf(_textParams, "vsl")) : nullptr;
    } else if (_hasText) {
        content = ITranslations::Translate(_text);
    } else {
        return;
    }
    // Set before the speaker and canvas are checked, so when one is absent the event moves on
    // instead of trying again at the next update.
    _animationsFinished = true;
    _autoCloseBubble = _textParams.contains("acb");
    const Bubble::BubbleType type = Bubble::GetBubbleTypeFromString(ParamOf(_textParams, "bbl"), Bubble::BubbleType::Simple);
    const Bubble::TipType tip = TipTypeFrom(ParamOf(_textParams, "btp"));
    const std::string direction = ParamOf(_textParams, "dir");
    BubbleSpeaker* speaker = Actor ? Actor->getComponent<BubbleSpeaker>() : nullptr;
    BubbleCanvas* canvas = BubbleCanvas::Main();
    if (!speaker || !canvas) return;
    speaker->bubblePointTransform = speaker->defaultBubblePointTransform;
    // The letters count in either case and may be combined: "nw" sets both flags, "E" neither.
    _bubble = canvas->ShowStoryBubble(speaker, std::move(content), type, tip, HoldsAny(direction, "Ww"),
                                      HoldsAny(direction, "Nn"));
}

void TimelineEventACT::Close() {
    if (Bubble* bubble = _bubble.get()) {
        bubble->Hide();
        // Worked out after Hide, as bubbles on their way out do not count; the flag stays up only
        // while another one is open.
        if (ROOT_LevelLauncher* launcher = Managers::LevelLauncher()) launcher->StoryBubble = CanvasHoldsBubbles();
    }
    Finish();
}

void TimelineEventACT::Skip() {
    // A skipped event does not pass through Play, so it is marked as started here before it
    // finishes.
    SetStarted(true);
    if (!HasActorName()) {
        Finish();
        return;
    }
    engine::GameObject* object = nullptr;
    if (LookUpActor(object) != Lookup::Found) {
        ROOT_DebugManager::TimelineError("Actor is not in the scene", actorName, this);
        Finish();
        return;
    }
    ROOT_Actor* actor = object->getComponent<ROOT_Actor>();
    if (!actor) {
        ROOT_DebugManager::TimelineError("Actor hasn't actor component", actorName, this);
        Actor = nullptr;
        Finish();
        return;
    }
    Actor = object;
    _actor = actor;
    // Without places the actor stays put; PlaceAtLastTarget would otherwise move it to the
    // position of a default target.
    if (!_stayAtPosition) PlaceAtLastTarget();
    // Only the first emote is used, and "ambient" stands in when there is none or its name is
    // empty.
    const std::string emote = _emotes.empty() || _emotes.front().empty() ? "ambient" : _emotes.front();
    actor->PlayAnimation(emote, true);
    // Must follow PlaceAtLastTarget, which sets the target whose seat is used.
    SitOnCurrentSeat();
    Finish();
}

void TimelineEventACT::PlaceAtLastTarget() {
    // Of three places left, only the third remains in _currentActTarget; the others are dropped
    // without a move.
    while (!places.empty()) {
        _currentActTarget = std::move(places.front());
        places.pop();
    }
    engine::Vector3 end;
    if (ROOT_PathTarget* target = _currentActTarget.pathTarget.get()) {
        ROOT_MovementGraphNode* node = target->node.get();
        // Node and position are set together, so that the next graph walk starts from where the
        // actor stands.
        EnabledWalker(true)->SetNodes(node, node);
        end = NodePosition(*target);
    } else {
        if (ROOT_PathWalker* walker = EnabledWalker(false)) walker->SetNodes(nullptr, nullptr);
        end = GridToWorld(_currentActTarget.position);
    }
    // Stopped before the actor is placed, since a movement still under way could carry it off
    // again.
    if (ROOT_Movement* movement = Actor->getComponent<ROOT_Movement>()) movement->Stop();
    Actor->transform().setPosition(end);
}

}  // namespace Root
