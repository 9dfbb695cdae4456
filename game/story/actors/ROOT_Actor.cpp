/*
 * Turns animation strings into what an actor shows: its skeleton, mirroring, skin, slot
 * attachments and the animation on track 0. Init must run first; it caches the skeleton component
 * and the mover, applies a stored attachment and starts the opening animation. Each string is
 * parsed into parameters, which choose the skeleton before the animation is looked up, because the
 * lookup searches the skeleton data currently shown. The actor's attachment list is shared state:
 * it selects animation variants as well as slot attachments. Animation starts and missing
 * animations go to the event manager, and after each frame the actor steps its path walker and
 * then its mover.
 */
#include "game/story/actors/ROOT_Actor.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/anim/skeleton_state.h"
#include "engine/base/text.h"
#include "engine/core/ptr_field.h"
#include "engine/core/transform.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/media/sprite_renderer.h"
#include "game/core/config/ClipSet.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/util/FUNCTIONS.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/story/actors/ROOT_ActorStateManager.h"
#include "game/story/actors/ROOT_Movement.h"
#include "game/story/actors/ROOT_PathWalker.h"
#include "game/story/actors/SpeechVisualizer.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_Actor, engine::Component)

namespace {

// Key under which the parsed string holds the animation's own name; the other keys read here (skl,
// flp, skn, slt, atc, dlp) are options beside it.
constexpr const char* kMainKey = "animation";
constexpr const char* kAmbient = "ambient";
// Param returns a reference, so its answer for an absent key has to be an object that outlives the
// call.
const std::string kNoParam;

// An absent key and a key with an empty value look the same here; use HasParam where presence
// matters. The reference can point into params, so params must outlive it.
const std::string& Param(const ROOT_Actor::Params& params, const std::string& key) {
    const auto found = params.find(key);
    return found == params.end() ? kNoParam : found->second;
}

bool HasParam(const ROOT_Actor::Params& params, const std::string& key) { return params.count(key) > 0; }

}  // namespace

void ROOT_Actor::fields(engine::Fields& f) {
    f("idleAnimationText", idleAnimationText)("defaultSkeleton", defaultSkeleton)("skeletonS", skeletonS)(
        "skeletonN", skeletonN)("skeletonE", skeletonE)("skeletonSit", skeletonSit)("skeletonBoat", skeletonBoat)(
        "skeletonAnimation", skeletonAnimation)("sitLegs", sitLegs);
}

// The order matters: the skeleton comes before the animation list, which is read from its data,
// and the stored attachment comes before PlayAnimation, because attachments decide which variant
// is picked. An actor with a skeleton component but no data stops early, registered with the
// launcher but without attachment, clips or mover set up.
void ROOT_Actor::Init(const std::string& initAnimationName, const std::string& initGenericName) {
    RegisterWithLauncher();
    if (!skeletonAnimation) skeletonAnimation = getComponent<engine::SkeletonAnimation>();
    _animations.clear();
    if (skeletonAnimation) {
        SetSkeleton(SkeletonType::Default, false);
        if (!skeletonAnimation->data()) {
            ROOT_DebugManager::ErrorPrompt("Actor: " + gameObject().name() + " has no skeleton data assigned");
            return;
        }
        for (const engine::SkeletonData::Animation& animation : skeletonAnimation->data()->animations()) {
            _animations.push_back(animation.name);
        }
        skeletonAnimation->state().clearTracks();
        ListenToAnimationStarts();
    }
    // Needed besides SetSkeleton, which returns before touching the legs when the default skeleton
    // is already shown unmirrored.
    if (sitLegs) sitLegs->setEnabled(false);
    TakeStoredAttachment(initGenericName);
    if (ClipSet* clips = getComponent<ClipSet>()) clips->Init();
    // An empty name means the idle animation. It loops at normal speed, and the final 0 keeps the
    // animation's own length.
    PlayAnimation(initAnimationName.empty() ? idleAnimationText : initAnimationName, true, false, 1, false, 0);
    _movement = getComponent<ROOT_Movement>();
}

void ROOT_Actor::RegisterWithLauncher() {
    // Hosted by the launcher, which outlives the actor; the check itself waits for the frame's end.
    if (ROOT_LevelLauncher* launcher = Managers::LevelLauncher()) {
        launcher->startRoutine(launcher->ActorNamesValidate(engine::Ptr<engine::Component>(this)));
    }
}

// Toggling off what an earlier Init stored keeps repeated calls balanced. With "hat" stored before
// and "hat" due again, the first toggle removes it and the second adds it back; without the first,
// the second would take it off.
void ROOT_Actor::TakeStoredAttachment(const std::string& genericName) {
    if (!_storedAttachment.empty()) ToggleAnimationAttachment(_storedAttachment);
    _storedAttachment.clear();
    ROOT_ActorStateManager* states = Managers::ActorStateManager();
    if (!states || !states->ActorContainsAnimationAttachment(genericName)) return;
    _storedAttachment = states->GetActorsAnimationAttachment(genericName);
    ToggleAnimationAttachment(_storedAttachment);
}

const std::string& ROOT_Actor::SkeletonName(SkeletonType type) const {
    switch (type) {
        case SkeletonType::S: return skeletonS;
        case SkeletonType::E: return skeletonE;
        case SkeletonType::N: return skeletonN;
        case SkeletonType::Sit: return skeletonSit;
        case SkeletonType::Boat: return skeletonBoat;
        default: return defaultSkeleton;
    }
}

// Null both without a skeleton component and without data, so one check of this result covers the
// two cases.
const engine::SkeletonData* ROOT_Actor::Data() const {
    return skeletonAnimation ? skeletonAnimation->data().get() : nullptr;
}

// A type with no skeleton name of its own borrows the default one; null comes back without loading
// when that is empty too.
std::shared_ptr<const engine::SkeletonData> ROOT_Actor::GetSkeletonDataAsset(SkeletonType type) const {
    const std::string& own = SkeletonName(type);
    const std::string& name = own.empty() ? defaultSkeleton : own;
    return name.empty() ? nullptr : engine::SkeletonDataAssets::load(name);
}

// Works backwards from the name of the data shown. Unnamed types are skipped, so a facing that
// borrowed the default skeleton is reported as Default, not as that facing.
ROOT_Actor::SkeletonType ROOT_Actor::GetCurrentSkeletonType() const {
    const engine::SkeletonData* data = Data();
    if (!data) return SkeletonType::Default;
    // The order settles ties: if S and E name the same skeleton, the answer is S.
    constexpr SkeletonType kOrder[] = {SkeletonType::Boat, SkeletonType::Sit, SkeletonType::S, SkeletonType::E,
                                       SkeletonType::N};
    for (SkeletonType type : kOrder) {
        const std::string& name = SkeletonName(type);
        if (!name.empty() && name == data->name()) return type;
    }
    return SkeletonType::Default;
}

// Mirroring is held in the sign of the object's x scale, and the skeleton in the component's data.
// A swap happens if either differs from the request; otherwise only the sitting state may change.
void ROOT_Actor::SetSkeleton(SkeletonType skel, bool flip) {
    if (!skeletonAnimation) return;
    engine::Transform& placement = transform();
    const engine::Vector3 scale = placement.localScale();
    const bool mirrorDiffers = flip != (scale.x < 0);
    // A facing without its own skeleton, or a default that was never named, keeps what is shown.
    std::shared_ptr<const engine::SkeletonData> data = GetSkeletonDataAsset(skel);
    if (!data) data = skeletonAnimation->data();
    const bool dataDiffers = data != skeletonAnimation->data();
    if (skel == GetCurrentSkeletonType() && !mirrorDiffers && !dataDiffers) return;
    // Set before the second early return, so that the legs follow the requested type even when it
    // resolves to the data already shown.
    _sitting = skel == SkeletonType::Sit;
    if (sitLegs) sitLegs->setEnabled(_sitting);
    if (!mirrorDiffers && !dataDiffers) return;
    // Only the sign of x changes, so the size survives repeated flips: -0.8 with flip false
    // becomes 0.8, and 0.8 with flip true becomes -0.8.
    placement.setLocalScale({flip ? -std::abs(scale.x) : std::abs(scale.x), scale.y, scale.z});
    skeletonAnimation->setData(std::move(data));
    ListenToAnimationStarts();
    skeletonAnimation->update(0);
}

// Case does not matter, and unrecognised text selects the default skeleton.
void ROOT_Actor::SetSkeleton(const std::string& skeletonName, bool flip) {
    const std::string name = engine::toLower(skeletonName);
    if (name == "n") return SetSkeleton(SkeletonType::N, flip);
    if (name == "e") return SetSkeleton(SkeletonType::E, flip);
    if (name == "s") return SetSkeleton(SkeletonType::S, flip);
    // West has no skeleton type: it is the east one mirrored, whatever flip the caller passed.
    if (name == "w") return SetSkeleton(SkeletonType::E, true);
    if (name == "sit") return SetSkeleton(SkeletonType::Sit, flip);
    if (name == "boat") return SetSkeleton(SkeletonType::Boat, flip);
    SetSkeleton(SkeletonType::Default, flip);
}

// The mere presence of flp mirrors the skeleton; its value is not read. The result tells callers
// whether the string chose a skeleton, so that they can apply their own choice if it did not.
bool ROOT_Actor::SetSkeletonFromParams(const Params& params) {
    if (!HasParam(params, "skl")) return false;
    SetSkeleton(Param(params, "skl"), HasParam(params, "flp"));
    return true;
}

void ROOT_Actor::SetSkin(const std::string& skinName) {
    const engine::SkeletonData* data = Data();
    if (!data) return;
    // An unknown skin name selects the default skin instead of keeping the current one.
    const bool known = data->findSkin(skinName) != nullptr;
    skeletonAnimation->skeleton().setSkin(known ? std::string_view(skinName) : engine::SkeletonData::defaultSkinName);
}

void ROOT_Actor::ListenToAnimationStarts() {
    engine::AnimationState& state = skeletonAnimation->state();
    // Once per state, however often Init or a swap runs.
    _trackStarts = state.start.subscribe(this, &ROOT_Actor::HandleTrackStart);
}

void ROOT_Actor::HandleTrackStart(engine::TrackEntry& trackEntry) {
    OnAnimationStarted(trackEntry, trackEntry.animationName());
}

void ROOT_Actor::OnAnimationStarted(engine::TrackEntry& trackEntry, const std::string& /*animationName*/) {
    if (ROOT_EventManager* bus = Managers::EventManager()) bus->OnAnimationStarted(this, &trackEntry);
}

void ROOT_Actor::OnAnimationEnded(engine::TrackEntry& trackEntry, const std::string& /*animationName*/) {
    if (ROOT_EventManager* bus = Managers::EventManager()) bus->OnAnimationEnded(this, &trackEntry);
}

// Starts from the plain animation and moves to a longer name for each attachment that has a
// variant. With "bag" and "hat" attached, "walk" becomes "walk_bag" and then "walk_bag_hat" if
// both exist; if there is no "walk_bag", "walk_hat" is tried instead. The plain animation must
// exist, or the variants are not looked at.
const engine::SkeletonData::Animation* ROOT_Actor::GetAnimation(const std::string& name) const {
    const engine::SkeletonData* data = Data();
    if (!data) return nullptr;
    const engine::SkeletonData::Animation* found = data->findAnimation(name);
    if (!found) return nullptr;
    for (const std::string& attachment : _animationAttachments) {
        if (const auto* variant = data->findAnimation(found->name + "_" + attachment)) found = variant;
    }
    return found;
}

// Zero stands for a missing animation as well as for one without length.
float ROOT_Actor::GetAnimationDuration(const std::string& name) const {
    const engine::SkeletonData::Animation* animation = GetAnimation(name);
    return animation ? animation->duration : 0.0f;
}

std::string ROOT_Actor::CurrentAnimationName() const {
    return skeletonAnimation ? skeletonAnimation->currentAnimationName() : std::string();
}

void ROOT_Actor::SetCurrentAnimationTimescale(float timescale) {
    if (!skeletonAnimation) return;
    // Track 0 is the track all playback here uses; with no entry on it the call does nothing.
    if (engine::TrackEntry* entry = skeletonAnimation->state().current(0)) entry->setTimeScale(timescale);
}

// The name stays in missingAnimation for later reading; in this code a sequence step that is found
// clears it, while a successful PlayAnimation does not.
void ROOT_Actor::ReportMissingAnimation(const std::string& name) {
    missingAnimation = name;
    if (ROOT_EventManager* bus = Managers::EventManager()) bus->OnAnimationMissing(this, name);
    ROOT_DebugManager::Info("Missing animation - " + gameObject().name() + ": " + name);
}

// The skeleton and the animation's resolved name are settled first, then a repeat is filtered out,
// and only then are pose, attachments and track changed. The parameter for flipping is ignored:
// mirroring comes from the string's flp or from an earlier SetSkeleton.
void ROOT_Actor::PlayAnimation(const std::string& animationString, bool loop, bool /*flipSkeleton*/, float timescale,
                               bool forceAnimation, float alteredDuration) {
    if (!skeletonAnimation) return;
    _currentAnimation = animationString;
    const Params params = FUNCTIONS::GetTimelineParams(animationString, kMainKey);
    SetSkeletonFromParams(params);
    std::string name = Param(params, kMainKey);
    const engine::SkeletonData::Animation* animation = GetAnimation(name);
    // Takes the variant's name, so that the repeat check compares it with what is really on the
    // track, for example "walk_hat" and not "walk".
    if (animation) name = animation->name;
    if (HasParam(params, "skn")) SetSkin(Param(params, "skn"));
    // The same animation on the same skeleton type runs on without a restart, keeping its loop
    // setting and timescale. The type is compared because facings can share names: "walk" must be
    // set again after turning from S to E. forceAnimation skips this check.
    if (!forceAnimation && name == CurrentAnimationName() && GetCurrentSkeletonType() == _previousSkeletonType) return;

    skeletonAnimation->skeleton().setToSetupPose();
    _previousSkeletonType = GetCurrentSkeletonType();
    // walk_happy falls back to walk.
    if (!animation) animation = GetAnimation(name.substr(0, name.find('_')));
    // A name without an underscore is simply looked up whole a second time, so it ends here if it
    // is unknown.
    if (!animation) return ReportMissingAnimation(name);

    SetAttachmentsFor(params);
    engine::TrackEntry* entry = skeletonAnimation->state().setAnimation(0, *animation, loop);
    entry->setLoop(loop);
    entry->setMixDuration(0);
    float scale = timescale;
    if (alteredDuration != 0) {
        // Speeds the animation up or down to fill the requested time: 2 seconds stretched to 4 at
        // timescale 1 gives 0.5. An animation of zero length cannot be scaled, so its entry's end
        // is moved instead.
        if (animation->duration != 0) scale = animation->duration / alteredDuration * timescale;
        else entry->setAnimationEnd(alteredDuration);
    }
    entry->setTimeScale(scale);
    // A step of zero time brings the skeleton up to date now, without moving the animation on.
    skeletonAnimation->update(0);
}

// A skeleton named in the string wins over skelType and flipSkeleton. The call below parses the
// string again, but its skeleton is in place by then, so that second SetSkeleton changes nothing.
void ROOT_Actor::PlayAnimation(SkeletonType skelType, const std::string& animationString, bool loop, bool flipSkeleton,
                               float timescale, bool forceAnimation) {
    const Params params = FUNCTIONS::GetTimelineParams(animationString, kMainKey);
    if (!SetSkeletonFromParams(params)) SetSkeleton(skelType, flipSkeleton);
    PlayAnimation(animationString, loop, false, timescale, forceAnimation, 0);
}

// flip is written for every direction, so a value left from an earlier call cannot leak through. W
// gives E with flip set; the others clear it.
ROOT_Actor::SkeletonType ROOT_Actor::DirectionToSkeletonType(MovementDirection direction, bool& flip) {
    flip = direction == MovementDirection::W;
    switch (direction) {
        case MovementDirection::N: return SkeletonType::N;
        case MovementDirection::E:
        case MovementDirection::W: return SkeletonType::E;
        default: return SkeletonType::S;
    }
}

void ROOT_Actor::Idle() { PlayAnimation(SkeletonType::Default, kAmbient, true, false, 1, false); }

// An animator takes precedence over a skeleton animation if the object has both. Either way the
// caller's queue is emptied; with neither component it is left as it was.
float ROOT_Actor::PlaySequence(std::queue<std::string>& animationNames, bool loopLastAnimation) {
    if (getComponent<engine::Animator>()) return PlayTriggerSequence(animationNames, loopLastAnimation);
    // The component is also looked up here because the cached pointer may still be unset before
    // Init.
    if (skeletonAnimation || getComponent<engine::SkeletonAnimation>()) {
        return PlaySkeletalSequence(animationNames, loopLastAnimation);
    }
    ROOT_DebugManager::WarningPrompt("Actor " + gameObject().name() +
                                     " has neither an animator nor a skeleton animation");
    return 0;
}

float ROOT_Actor::PlayTriggerSequence(std::queue<std::string>& animationNames, bool /*loopLastAnimation*/) {
    std::string last;
    // Only the last name reaches the animator; the earlier ones are dropped. The returned 0
    // therefore says nothing about how long the animation runs.
    for (; !animationNames.empty(); animationNames.pop()) last = animationNames.front();
    if (engine::Animator* animator = getComponent<engine::Animator>()) animator->setTrigger(last);
    return 0;
}

// The first playable step replaces what is on track 0 and the later ones queue behind it. The
// result is the sum of the animations' own lengths: steps of 1.5 and 2 seconds give 3.5, a looping
// last step counts once, and a step left out adds nothing.
float ROOT_Actor::PlaySkeletalSequence(std::queue<std::string>& animationNames, bool loopLastAnimation) {
    if (!skeletonAnimation) skeletonAnimation = getComponent<engine::SkeletonAnimation>();
    if (!skeletonAnimation) return 0;
    float duration = 0;
    bool first = true;
    skeletonAnimation->skeleton().setToSetupPose();
    for (; !animationNames.empty(); animationNames.pop()) {
        const Params params = FUNCTIONS::GetTimelineParams(animationNames.front(), kMainKey);
        if (!SetSkeletonFromParams(params)) SetSkeleton(SkeletonType::Default, false);
        if (HasParam(params, "skn")) SetSkin(Param(params, "skn"));
        const std::string& name = Param(params, kMainKey);
        const engine::SkeletonData::Animation* animation = GetAnimation(name);
        if (animation) {
            missingAnimation.clear();
        } else {
            // The ambient animation fills in for a missing step, yet the name reported is the one
            // that was asked for.
            animation = GetAnimation(kAmbient);
            ReportMissingAnimation(name);
        }
        // Neither the step nor its stand-in exists: the step is left out.
        if (!animation) continue;
        // The current name is popped only after the body, so a size of 1 marks the last step:
        // three names give 3, 2, 1. dlp on that step prevents the loop even if the caller asked
        // for it.
        const bool loop = !HasParam(params, "dlp") && loopLastAnimation && animationNames.size() == 1;
        engine::AnimationState& state = skeletonAnimation->state();
        if (first) {
            SetAttachmentsFor(params);
            state.setAnimation(0, *animation, loop);
            skeletonAnimation->update(0);
            first = false;
        } else {
            state.addAnimation(0, *animation, loop, 0);
        }
        duration += animation->duration;
    }
    return duration;
}

void ROOT_Actor::ClearAnimation() {
    if (!skeletonAnimation) return;
    SetSkeleton(SkeletonType::Default, false);
    skeletonAnimation->state().clearTracks();
}

void ROOT_Actor::SetAnimationAttachment(const std::string& attachment) {
    // Sorting keeps the variant lookup in GetAnimation independent of the order in which
    // attachments were added: "hat" then "bag" still tries "_bag" first.
    _animationAttachments.insert(_animationAttachments.begin(), attachment);
    std::sort(_animationAttachments.begin(), _animationAttachments.end());
}

void ROOT_Actor::ResetAnimationAttachment(const std::string& attachment) {
    // Removes every equal entry, so one reset undoes repeated additions of the same name.
    std::erase(_animationAttachments, attachment);
}

void ROOT_Actor::ToggleAnimationAttachment(const std::string& attachment) {
    const bool present = std::find(_animationAttachments.begin(), _animationAttachments.end(), attachment) !=
                         _animationAttachments.end();
    if (present) ResetAnimationAttachment(attachment);
    else SetAnimationAttachment(attachment);
}

// Slot "head" with attachment "cap" looks for "cap_outline" in "head_outline", and a skeleton
// without that pair is left alone silently. skeletonAnimation is used unchecked, so callers must
// have tested Data() first, as both do here.
void ROOT_Actor::SetOutline(const std::string& slot, const std::string& attachment) {
    engine::Skeleton& skeleton = skeletonAnimation->skeleton();
    const std::string outlineSlot = slot + "_outline";
    const std::string outline = attachment + "_outline";
    if (skeleton.findSlot(outlineSlot) && skeleton.hasAttachment(outlineSlot, outline)) {
        skeleton.setAttachment(outlineSlot, outline);
    }
}

void ROOT_Actor::SetAttachmentsFromParams(const Params& params) {
    if (!Data() || !HasParam(params, "slt")) return;
    engine::Skeleton& skeleton = skeletonAnimation->skeleton();
    const std::string& slot = Param(params, "slt");
    // slt without atc returns all slots to the setup pose, not just the one named.
    if (!HasParam(params, "atc")) {
        skeleton.setSlotsToSetupPose();
        return;
    }
    const std::string& attachment = Param(params, "atc");
    if (!skeleton.findSlot(slot) || !skeleton.hasAttachment(slot, attachment)) {
        ROOT_DebugManager::TimelineWarning("Actor " + gameObject().name() + " has no attachment " + attachment +
                                           " in slot " + slot);
        return;
    }
    skeleton.setAttachment(slot, attachment);
    SetOutline(slot, attachment);
}

// Each name serves as both slot and attachment: "hat" goes into slot "hat". The outline is tried
// separately, so it can appear even if the skeleton has no such main slot.
void ROOT_Actor::SetAttachments() {
    if (!Data()) return;
    engine::Skeleton& skeleton = skeletonAnimation->skeleton();
    for (const std::string& attachment : _animationAttachments) {
        if (skeleton.findSlot(attachment) && skeleton.hasAttachment(attachment, attachment)) {
            skeleton.setAttachment(attachment, attachment);
        }
        SetOutline(attachment, attachment);
    }
}

// The string's parameters go first because slt alone resets every slot, which would wipe the
// actor's own attachments if they were already set. If both name the same slot, the actor's list
// wins.
void ROOT_Actor::SetAttachmentsFor(const Params& params) {
    SetAttachmentsFromParams(params);
    SetAttachments();
}

// Moves the legs to the seat's depth and keeps their x and y. The renderer is not switched on
// here; SetSkeleton does that for the Sit type.
void ROOT_Actor::EnableSitLegs(engine::Vector3 seatPosition) {
    if (!sitLegs) return;
    _sitting = true;
    engine::Transform& legs = sitLegs->transform();
    const engine::Vector3 at = legs.position();
    legs.setPosition({at.x, at.y, seatPosition.z});
}

std::shared_ptr<engine::Sprite> ROOT_Actor::GetSpeechVisualsSprite(const std::string& name) const {
    const SpeechVisualizer* visualizer = getComponent<SpeechVisualizer>();
    return visualizer ? visualizer->GetSpeechVisualSprite(name) : nullptr;
}

void ROOT_Actor::SetPathWalker(ROOT_PathWalker* walker) { _pathWalker = walker; }

ROOT_PathWalker* ROOT_Actor::PathWalker() const { return _pathWalker.get(); }

ROOT_Movement* ROOT_Actor::Movement() const { return _movement.get(); }

// Without a walker the mover still runs each frame, but an inactive walker holds back the mover as
// well. The walker steps first, so the mover acts on this frame's step.
void ROOT_Actor::OnLateUpdate() {
    if (!_movement) return;
    if (_pathWalker && !_pathWalker->IsActive()) return;
    if (_pathWalker) _pathWalker->StepOncePerFrame();
    // The step's arrival may have despawned the actor, its mover with it.
    if (ROOT_Movement* movement = _movement.get()) movement->OnUpdate();
}

// The tracks are not cleared, so resuming only has to enable the component again.
void ROOT_Actor::OnPause() {
    if (skeletonAnimation) skeletonAnimation->setEnabled(false);
}

void ROOT_Actor::OnResume() {
    if (skeletonAnimation) skeletonAnimation->setEnabled(true);
}

}  // namespace Root
