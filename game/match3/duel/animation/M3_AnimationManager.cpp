/*
 * Plays the duellists' animations on track 0 of their skeletons. Init copies the animation table
 * and empties everything, so the actors are prepared after it. Requests find an actor's record by
 * its object name and either queue a pointer into the table, change the waiting loop or play at
 * once; update then moves each queue on when the current entry allows it. Hooks on the playing
 * entry start and remove the effects that depend on its end. Queues, waiting loops and hooks share
 * pointers into the table, so they are dropped before the table is replaced.
 */
#include "game/match3/duel/animation/M3_AnimationManager.h"

#include <memory>
#include <utility>

#include "engine/anim/skeleton_animation.h"
#include "engine/anim/skeleton_state.h"
#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/core/instantiate.h"
#include "engine/core/transform.h"
#include "engine/data/type_registry.h"
#include "game/content/ROOT_AudioManager.h"
#include "game/core/managers/Managers.h"
#include "game/data/modes/IIngameMenu.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/modes/MechanicsModel.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/match3/base/M3_MainConfig.h"
#include "game/match3/base/M3_Managers.h"
#include "game/meta/ROOT_FlyingCanvas.h"
#include "game/story/actors/ROOT_Actor.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/widgets/ROOT_HUD.h"

namespace Match3 {

ENGINE_REGISTER(Match3, M3_AnimationManager, engine::Component)

M3_AnimationManager* M3_Managers::AnimationManager() { return Find<M3_AnimationManager>(); }

namespace {

using M3AnimRecord = M3_AnimationConfig::CharacterAnimations;

// What track 0 of the actor's skeleton plays; none without a skeleton.
engine::TrackEntry* M3AnimCurrentEntry(const Root::ROOT_Actor& actor) {
    const engine::SkeletonAnimation* skeleton = actor.skeletonAnimation.get();
    return skeleton ? skeleton->state().current(0) : nullptr;
}

// The queue steps only while a match-3 level's gameplay runs.
bool M3AnimGameplayRuns() {
    // While this is false the queues stand still but still accept requests, which play once
    // gameplay runs again. Animations played directly, such as defeat, do not pass through this
    // check.
    const Root::ROOT_LevelLauncher* launcher = Root::Managers::LevelLauncher();
    return launcher && launcher->GameplayIsActive() &&
           Mechanics::MechanicsConnector::IsThisMechanicConnected(Mechanics::MechanicsEnum::MATCH_3);
}

// Where effects are shown: the current HUD's rectangle.
engine::GameObject* M3AnimEffectParent() {
    // Each link of the chain may be absent; the answer is then null and the effect goes under the
    // manager's own object.
    const Mechanics::MechanicsModel* model = Mechanics::MechanicsConnector::CurrentMechanicsModel();
    const Mechanics::IIngameMenu* menu = model ? model->IngameMenu() : nullptr;
    Root::ROOT_HUD* hud = menu ? menu->currentHUD() : nullptr;
    return hud ? &hud->gameObject() : nullptr;
}

// The offset applies to x and y only; z replaces the actor's own depth.
engine::Vector3 M3AnimAt(const Root::ROOT_Actor& actor, engine::Vector2 offset, float z) {
    const engine::Vector3 at = actor.transform().position();
    return {at.x + offset.x, at.y + offset.y, z};
}

}  // namespace

void M3_AnimationManager::Init() {
    // Queues point into the table: a new table starts from nothing.
    Clear();
    const M3_MainConfig* config = M3_MainConfig::Current();
    if (const M3_AnimationConfig* table = config ? config->AnimationConfig() : nullptr) {
        // Queues, waiting loops and running effects keep addresses of elements in this list, so
        // nothing may add to it or reorder it while they are in use.
        _characterAnimationsList = table->CharactersAnimationsList();
    }
}

void M3_AnimationManager::SetAnimationManagerForActors(Root::ROOT_Actor* characterOne, Root::ROOT_Actor* characterTwo) {
    Clear();
    for (Root::ROOT_Actor* actor : {characterOne, characterTwo}) {
        if (!actor) continue;
        // Keyed by instance, not by name: two fighters of the same character share one record but
        // keep separate queues.
        const int id = actor->instanceId();
        _actorsQueuesToPlayDictionary[id] = ActorQueue{actor, {}};
        _actorsWaitingAnimations[id] = &_idleAnimation;
        _activeLongLastingEffects[id].clear();
    }
}

void M3_AnimationManager::Clear() {
    // The hooks capture this manager and pointers into the table, so their subscriptions are given
    // up here together with the queues.
    _endHooks.clear();
    _actorsQueuesToPlayDictionary.clear();
    _actorsWaitingAnimations.clear();
    _waitingTriedOn.clear();
    for (auto& [actor, effects] : _activeLongLastingEffects) {
        for (auto& [data, effect] : effects) engine::destroy(effect);
    }
    _activeLongLastingEffects.clear();
    for (const auto& effect : _activeAdditionalEffects) engine::destroy(effect);
    _activeAdditionalEffects.clear();
}

// Matches on the object's name, so renaming the object cuts the actor off from its animations. The
// pointer returned is good until Init replaces the list.
const M3AnimRecord* M3_AnimationManager::RecordOf(const Root::ROOT_Actor* actor) const {
    if (!actor) return nullptr;
    for (const CharacterAnimations& record : _characterAnimationsList) {
        if (record.CharacterID() == actor->gameObject().name()) return &record;
    }
    return nullptr;
}

bool M3_AnimationManager::TryGetCharacterAnimationNames(const Root::ROOT_Actor* actor,
                                                        const CharacterAnimations*& characterAnimations) const {
    characterAnimations = RecordOf(actor);
    return characterAnimations != nullptr;
}

M3_AnimationManager::ActorQueue* M3_AnimationManager::QueueOf(const Root::ROOT_Actor* actor) {
    if (!actor) return nullptr;
    // A lookup with [] would insert an entry and so bring back the queue of an actor that is
    // already defeated or victorious.
    const auto found = _actorsQueuesToPlayDictionary.find(actor->instanceId());
    return found == _actorsQueuesToPlayDictionary.end() ? nullptr : &found->second;
}

void M3_AnimationManager::AddAnimationToQueue(Root::ROOT_Actor* actorToAnimate, const M3_AnimationData& animationData,
                                              bool doNotDuplicate) {
    ActorQueue* queue = QueueOf(actorToAnimate);
    if (!queue) return;
    // Only the last request is compared. With "hit" and then "act" queued, another "hit" is
    // accepted; with "hit" last, it is dropped.
    if (doNotDuplicate) {
        const std::string& last = queue->animations.empty() ? actorToAnimate->CurrentAnimationName()
                                                            : queue->animations.back()->NameOfAnimation();
        if (last == animationData.NameOfAnimation()) return;
    }
    // The address is stored, not a copy, so the data must live until it has been played and its
    // effects are over. Records of the table do.
    queue->animations.push_back(&animationData);
}

// The member pointer lets one function serve every fixed animation of a record; record->*pick is a
// reference into the table, so its address may be queued.
void M3_AnimationManager::QueueFromRecord(Root::ROOT_Actor* actor, M3_AnimationData CharacterAnimations::*pick,
                                          bool doNotDuplicate) {
    if (const CharacterAnimations* record = RecordOf(actor)) AddAnimationToQueue(actor, record->*pick, doNotDuplicate);
}

void M3_AnimationManager::AnimateTakingAction(Root::ROOT_Actor* actor, const std::string& actionID) {
    const CharacterAnimations* record = RecordOf(actor);
    if (!record) return;
    const M3_AnimationData* own = actionID.empty() ? nullptr : record->actionSpecificAnimations.Find(actionID);
    // Duplicates are let through: a character that acts twice in a row shows the animation twice.
    AddAnimationToQueue(actor, own ? *own : record->defaultActionAnimation, false);
}

void M3_AnimationManager::AnimateMoveDamagePiece(Root::ROOT_Actor* actor) {
    QueueFromRecord(actor, &CharacterAnimations::moveDamagePieceOnBoard, false);
}

// Repeated hits merge. Three calls while another one-shot plays and the queue is empty leave one
// entry: the first is queued, and the next two match it.
void M3_AnimationManager::AnimateTakingDamage(Root::ROOT_Actor* actor) {
    QueueFromRecord(actor, &CharacterAnimations::takingDamage, true);
}

void M3_AnimationManager::AnimateTakingFireDamage(Root::ROOT_Actor* actor) {
    QueueFromRecord(actor, &CharacterAnimations::takingFireDamage, true);
}

void M3_AnimationManager::AnimateBeingFrozen(Root::ROOT_Actor* actor) {
    QueueFromRecord(actor, &CharacterAnimations::beingFrozen, true);
}

void M3_AnimationManager::AnimateThinkingTurn(Root::ROOT_Actor* actor) {
    SetWaitingAnimation(actor, &CharacterAnimations::takingTurn);
}

void M3_AnimationManager::AnimateWaitingOpponent(Root::ROOT_Actor* actor) {
    SetWaitingAnimation(actor, &CharacterAnimations::waitingOpponentsTurn);
}

void M3_AnimationManager::SetWaitingAnimation(Root::ROOT_Actor* actor, M3_AnimationData CharacterAnimations::*pick) {
    const CharacterAnimations* record = RecordOf(actor);
    if (!record) return;
    const M3_AnimationData& waiting = record->*pick;
    const int id = actor->instanceId();
    // Stored even when nothing changes on screen now; StepActor picks it up once the queue has run
    // dry.
    _actorsWaitingAnimations[id] = &waiting;
    // A running loop of another name gives way at once; a one-shot plays to its end first.
    const engine::TrackEntry* current = M3AnimCurrentEntry(*actor);
    // A loop that already has the wanted name is left alone, so it does not jump back to its
    // start. Without a current entry the start is left to StepActor.
    if (current && current->loop() && actor->CurrentAnimationName() != waiting.NameOfAnimation()) {
        PlayLoop(*actor, waiting);
    }
}

void M3_AnimationManager::PlayLoop(Root::ROOT_Actor& actor, const M3_AnimationData& animation) {
    actor.PlayAnimation(animation.NameOfAnimation(), true, false, 1, false);
    // Notes the entry found after the attempt, whether or not the loop started. If it could not
    // start, this is still the old entry or null, and StepActor sees from that not to try again
    // every frame.
    _waitingTriedOn[actor.instanceId()] = M3AnimCurrentEntry(actor);
}

void M3_AnimationManager::PlayAnimation(Root::ROOT_Actor* actorToPlay, const M3_AnimationData& animation) {
    if (actorToPlay) PlayOneShot(*actorToPlay, animation);
}

engine::TrackEntry* M3_AnimationManager::PlayOneShot(Root::ROOT_Actor& actor, const M3_AnimationData& animation) {
    // The sound comes before the attempt to animate, so it is heard even when the animation cannot
    // play.
    if (animation.AudioClip()) {
        if (Root::ROOT_AudioManager* audio = Root::Managers::AudioManager()) audio->PlaySound(animation.AudioClip());
    }
    // Comparing the entry before and after the call is how a failed start is noticed; the call's
    // own result is not used.
    const engine::TrackEntry* before = M3AnimCurrentEntry(actor);
    actor.PlayAnimation(animation.NameOfAnimation(), false, false, 1, true, animation.OverriddenDuration());
    engine::TrackEntry* played = M3AnimCurrentEntry(actor);
    // Nothing new plays (no skeleton, no such animation): the one-shot is over at once.
    if (played == before) played = nullptr;
    // A one-shot makes the last attempt at the waiting loop out of date, so the loop may be tried
    // again after it.
    _waitingTriedOn.erase(actor.instanceId());
    // The hook may run long after this call, when the actor could be gone, so it holds a Ptr, and
    // AnimateLongLastingEffect ignores a null actor.
    const engine::Ptr<Root::ROOT_Actor> actorRef(&actor);
    if (animation.LonglastingEffect()) {
        WhenEnds(played, [this, actorRef, data = &animation] { AnimateLongLastingEffect(actorRef.get(), *data); });
    }
    if (const engine::GameObject* side = animation.AdditionalEffectTemplate()) {
        if (engine::GameObject* effect = SpawnEffect(*side, actor, animation.AdditionalEffectSpawnOffset())) {
            _activeAdditionalEffects.emplace_back(effect);
            // With no entry to wait for, the hook runs inside this call, so the effect is
            // destroyed right after it was created.
            WhenEnds(played, [this, effectRef = engine::Ptr<engine::GameObject>(effect)] {
                // Also sweeps out handles that have become empty by other means, so the list holds
                // only effects that still exist.
                std::erase_if(_activeAdditionalEffects, [&](const auto& e) { return !e || e == effectRef; });
                engine::destroy(effectRef);
            });
        }
    }
    if (animation.FlyingEffectTemplate()) FlyEffect(animation, actor, played);
    return played;
}

void M3_AnimationManager::WhenEnds(engine::TrackEntry* entry, std::function<void()> action, bool onlyWhenComplete) {
    // The action may thus run before this function returns; callers must have their state ready by
    // then, as PlayOneShot does by listing the effect first.
    if (!entry || entry->isComplete()) {
        action();
        return;
    }
    // Both subscriptions copy the lambda, but the copies share this one function, so whichever
    // event comes first uses it up for the other.
    auto once = std::make_shared<std::function<void()>>(std::move(action));
    auto fire = [once](engine::TrackEntry&) {
        if (!*once) return;
        // The function is moved out and the shared one emptied before the call, so an action that
        // sets off the other event finds nothing left to run. The explicit null is needed because
        // a moved-from std::function is in an unspecified state.
        const std::function<void()> run = std::move(*once);
        *once = nullptr;
        run();
    };
    _endHooks.push_back(entry->complete.subscribe(fire));
    // An entry replaced before it completes raises only this event; without it, the effects of an
    // interrupted animation would stay on screen.
    if (!onlyWhenComplete) _endHooks.push_back(entry->end.subscribe(fire));
}

engine::GameObject* M3_AnimationManager::SpawnEffect(const engine::GameObject& effectTemplate,
                                                     const Root::ROOT_Actor& actor, engine::Vector2 offset) {
    engine::GameObject* parent = M3AnimEffectParent();
    engine::GameObject* effect = engine::instantiate(effectTemplate, parent ? parent : &gameObject());
    // Effects lie at depth 0 whatever the actor's depth is, unlike flights, which keep it.
    if (effect) effect->transform().setPosition(M3AnimAt(actor, offset, 0));
    return effect;
}

void M3_AnimationManager::FlyEffect(const M3_AnimationData& animation, const Root::ROOT_Actor& actor,
                                    const engine::TrackEntry* entry) {
    const Root::ROOT_UIManager* ui = Root::Managers::UIManager();
    Root::ROOT_FlyingCanvas* canvas = ui ? ui->FlyingCanvas() : nullptr;
    // Without a canvas only the flight is skipped; the animation and its other effects go on.
    if (!canvas) return;
    const float depth = actor.transform().position().z;
    const engine::Vector3 from = M3AnimAt(actor, animation.FlyingEffectSpawnOffset(), depth);
    // Example: an actor at x = -4 with a spawn offset of 1 starts at -3; with a hit offset of 0.5
    // the target is 0.5 + 3 = 3.5. When the effect does not move to the enemy, it stays at its
    // start and the hit offset is unused.
    const engine::Vector2 hit = animation.FlyingEffectHitOffset();
    // Towards the enemy: the point mirrored across the vertical axis, shifted by the hit offset.
    const engine::Vector3 to =
        animation.IsMoveToEnemy() ? engine::Vector3{hit.x - from.x, from.y + hit.y, depth} : from;
    float seconds = animation.FlyingEffectDuration();
    // A duration of 0 means as long as the animation: a length of 1.5 at time scale 2 gives 0.75
    // seconds. The check on the scale avoids dividing by zero, and without an entry the time stays
    // 0.
    if (seconds == 0 && entry && entry->timeScale() > 0) seconds = entry->animationEnd() / entry->timeScale();
    Root::ROOT_FlyingCanvas::FlightOptions options;
    options.flyingTime = seconds;
    canvas->FlyItem(*animation.FlyingEffectTemplate(), Root::FlyingObjectType::Spell, from, to, std::move(options));
}

void M3_AnimationManager::AnimateBeingDefeated(Root::ROOT_Actor* actor) {
    const CharacterAnimations* record = RecordOf(actor);
    if (!record) return;
    // Dropping the queue first discards what was waiting and keeps update from putting the waiting
    // loop over the defeat.
    _actorsQueuesToPlayDictionary.erase(actor->instanceId());
    // The staying pose follows only a defeat that played to its end, so whatever replaced the
    // defeat is not overridden. If the defeat cannot play at all, the pose is tried at once.
    WhenEnds(
        PlayOneShot(*actor, record->defeated),
        [this, actorRef = engine::Ptr<Root::ROOT_Actor>(actor), staying = &record->stayingDefeated] {
            if (Root::ROOT_Actor* still = actorRef.get()) PlayAnimation(still, *staying);
        },
        true);
}

void M3_AnimationManager::AnimateBeingVictorious(Root::ROOT_Actor* actor) {
    const CharacterAnimations* record = RecordOf(actor);
    if (!record) return;
    _actorsQueuesToPlayDictionary.erase(actor->instanceId());
    // Nothing is hooked to the end here, and without a queue update leaves the actor alone, so no
    // waiting loop follows the victory.
    PlayAnimation(actor, record->victorious);
}

void M3_AnimationManager::AnimateLongLastingEffect(Root::ROOT_Actor* actor, const M3_AnimationData& animationData) {
    const engine::GameObject* effectTemplate = animationData.LonglastingEffect();
    if (!actor || !effectTemplate) return;
    auto& running = _activeLongLastingEffects[actor->instanceId()];
    // Effects are keyed by the address of their data. Checking count first avoids inserting an
    // empty handle, and an entry whose effect has since been destroyed counts as not running and
    // is filled again.
    if (running.count(&animationData) && running[&animationData]) return;
    if (engine::GameObject* effect =
            SpawnEffect(*effectTemplate, *actor, animationData.LongLastingEffectSpawnOffset())) {
        running[&animationData] = effect;
    }
}

void M3_AnimationManager::StopLongLastingEffect(Root::ROOT_Actor* actor, const std::string& actionID) {
    const CharacterAnimations* record = RecordOf(actor);
    if (!record) return;
    // Must choose exactly as AnimateTakingAction does, since the resulting address is the key.
    // Actions without an animation of their own share the default one and so a single effect:
    // stopping any of them stops it.
    const M3_AnimationData* own = actionID.empty() ? nullptr : record->actionSpecificAnimations.Find(actionID);
    const M3_AnimationData* data = own ? own : &record->defaultActionAnimation;
    const auto effects = _activeLongLastingEffects.find(actor->instanceId());
    if (effects == _activeLongLastingEffects.end()) return;
    const auto found = effects->second.find(data);
    if (found == effects->second.end()) return;
    engine::destroy(found->second);
    effects->second.erase(found);
}

void M3_AnimationManager::update() {
    if (!M3AnimGameplayRuns()) return;
    // A step may end an animation whose hook changes the queues: walk a snapshot of the ids.
    std::vector<int> ids;
    for (const auto& [id, queue] : _actorsQueuesToPlayDictionary) ids.push_back(id);
    for (const int id : ids) {
        // Looked up again for each id, because an earlier step may have erased this actor's queue.
        const auto found = _actorsQueuesToPlayDictionary.find(id);
        if (found != _actorsQueuesToPlayDictionary.end()) StepActor(found->second);
    }
}

void M3_AnimationManager::StepActor(ActorQueue& queue) {
    Root::ROOT_Actor* actor = queue.actor.get();
    // An actor without a record is not stepped at all, so it does not get the idle loop either.
    if (!actor || !RecordOf(actor)) return;
    const engine::TrackEntry* current = M3AnimCurrentEntry(*actor);
    // A loop is never over by itself, even after a full round; it gives way only to a queued
    // animation. A one-shot halfway through makes both flags false, and the queue waits.
    const bool oneShotOver = !current || (!current->loop() && current->isComplete());
    const bool loopWithNext = current && current->loop() && !queue.animations.empty();
    if (!oneShotOver && !loopWithNext) return;
    if (!queue.animations.empty()) {
        const M3_AnimationData* next = queue.animations.front();
        // Taken off before it plays, so that a hook set off by the change finds the queue without
        // it. The queue is not touched after the call, since a hook may have removed it.
        queue.animations.pop_front();
        PlayAnimation(actor, *next);
        return;
    }
    const auto tried = _waitingTriedOn.find(actor->instanceId());
    // Example without a skeleton: the first frame tries the loop and notes null; on the next frame
    // the current entry is null again, so nothing is tried until a one-shot clears the note.
    if (tried != _waitingTriedOn.end() && tried->second == current) return;
    // The lookup finds an entry because preparing an actor fills this map together with the
    // queues, and Clear empties both.
    PlayLoop(*actor, *_actorsWaitingAnimations[actor->instanceId()]);
}

}  // namespace Match3
