#pragma once

#include <map>
#include <memory>
#include <queue>
#include <string>
#include <vector>

#include "engine/anim/skeleton_data.h"
#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "game/content/IPreloadableActor.h"
#include "game/story/actors/MovementDirection.h"

namespace engine {
class SkeletonAnimation;
class SpriteRenderer;
class Sprite;
class TrackEntry;
}  // namespace engine

namespace Root {

class ROOT_Movement;
class ROOT_PathWalker;

// A character in a scene: shows the skeleton of its facing (W is E mirrored), plays animations named
// with parameters ("walk(skl=e, flp, skn=red)"), swaps skins and attachments, plays queued sequences,
// shows sitting legs on a seat, and drives its walker and mover after every frame.
class ROOT_Actor : public engine::Component, public IPreloadableActor {
public:
    using SkeletonType = Root::SkeletonType;
    using Params = std::map<std::string, std::string>;

    // Played by Init when no initial animation is given.
    std::string idleAnimationText = "ambient";
    // Skeleton data names under assets/skeletons, one per facing and pose. defaultSkeleton serves the
    // Default type and every facing whose own name is empty.
    std::string defaultSkeleton;
    std::string skeletonS;
    std::string skeletonN;
    std::string skeletonE;
    std::string skeletonSit;
    std::string skeletonBoat;
    // On the same object when not set.
    engine::Ptr<engine::SkeletonAnimation> skeletonAnimation;
    // The last animation name that could not be found.
    std::string missingAnimation;
    // Optional legs drawn in front of a seat while the sitting skeleton shows.
    engine::Ptr<engine::SpriteRenderer> sitLegs;

    void fields(engine::Fields& f) override;

    // Sets the actor up and plays initAnimationName (idleAnimationText when empty); initGenericName picks
    // the attachment the actor state manager keeps for it. A second Init starts over from scratch.
    void Init(const std::string& initAnimationName, const std::string& initGenericName) override;

    // Shows the skeleton of the type, mirrored when flip; nothing when it shows already.
    void SetSkeleton(SkeletonType skel, bool flip) override;
    // "n", "e", "s", "w" (E mirrored), "sit", "boat", any case; anything else is Default.
    void SetSkeleton(const std::string& skeletonName, bool flip);
    // The data named for the type; Default, other values and empty names give the default skeleton.
    std::shared_ptr<const engine::SkeletonData> GetSkeletonDataAsset(SkeletonType type) const;
    // The type whose data is in use, tested Boat, Sit, S, E, N; Default when none matches.
    SkeletonType GetCurrentSkeletonType() const;
    // A skin the skeleton lacks sets "default".
    void SetSkin(const std::string& skinName);

    // Plays the animation string on track 0; a running animation of the same name and skeleton type is
    // not restarted unless forced. alteredDuration (seconds, 0 = as authored) stretches it to that length.
    void PlayAnimation(const std::string& animationString, bool loop, bool flipSkeleton = false, float timescale = 1,
                       bool forceAnimation = false, float alteredDuration = 0);
    // Shows the skeleton of skelType first, unless the string names one with "skl".
    void PlayAnimation(SkeletonType skelType, const std::string& animationString, bool loop, bool flipSkeleton = false,
                       float timescale = 1, bool forceAnimation = false);
    // N, E, S as themselves; W is E with flip; anything else S.
    static SkeletonType DirectionToSkeletonType(MovementDirection direction, bool& flip);
    virtual void Idle();

    // Plays the strings one after another (the last looping when asked, unless it has "dlp"); returns the
    // seconds the steps take. Empties the queue.
    float PlaySequence(std::queue<std::string>& animationNames, bool loopLastAnimation);
    float PlayTriggerSequence(std::queue<std::string>& animationNames, bool loopLastAnimation);
    float PlaySkeletalSequence(std::queue<std::string>& animationNames, bool loopLastAnimation);

    // Default skeleton, every track cleared.
    void ClearAnimation();
    // The animation of the name, in its variant for the actor's attachments ("walk_bag_hat"); null when
    // the name itself is missing.
    const engine::SkeletonData::Animation* GetAnimation(const std::string& name) const;
    // Seconds; 0 when missing.
    float GetAnimationDuration(const std::string& name) const;
    // What track 0 plays now; empty when nothing does.
    std::string CurrentAnimationName() const;
    void SetCurrentAnimationTimescale(float timescale);
    // The last full string given to PlayAnimation, parameters included.
    const std::string& CurrentAnimation() const { return _currentAnimation; }
    // Names of the skeleton's animations, as of the last Init.
    const std::vector<std::string>& Animations() const { return _animations; }

    // The actor's own attachments (slot and attachment of the same name), kept sorted.
    void SetAnimationAttachment(const std::string& attachment);
    void ResetAnimationAttachment(const std::string& attachment);
    void ToggleAnimationAttachment(const std::string& attachment);
    const std::vector<std::string>& AnimationAttachments() const { return _animationAttachments; }
    // "slt" and "atc" of parsed parameters; "slt" alone returns the slots to their setup attachments.
    void SetAttachmentsFromParams(const Params& params);
    // Shows every one of the actor's attachments (and its "_outline") the skeleton has.
    void SetAttachments();

    // Shows the legs at the seat's depth.
    void EnableSitLegs(engine::Vector3 seatPosition);
    bool IsSitting() const { return _sitting; }
    // The picture of that name of the speech visualizer on the object; none without one.
    std::shared_ptr<engine::Sprite> GetSpeechVisualsSprite(const std::string& name) const;

    void SetPathWalker(ROOT_PathWalker* walker);
    ROOT_PathWalker* PathWalker() const;
    ROOT_Movement* Movement() const;
    // After every frame: the walker's step, then the mover's.
    void OnLateUpdate();
    // Freezes and continues the animation.
    void OnPause();
    void OnResume();

    // Raise the bus's AnimationStarted and AnimationEnded for this actor.
    void OnAnimationStarted(engine::TrackEntry& trackEntry, const std::string& animationName);
    void OnAnimationEnded(engine::TrackEntry& trackEntry, const std::string& animationName);

private:
    const std::string& SkeletonName(SkeletonType type) const;
    // The data the component shows now; none without a component.
    const engine::SkeletonData* Data() const;
    // Sets the "skl" skeleton ("flp" mirrors); false when the parameters name none.
    bool SetSkeletonFromParams(const Params& params);
    void ListenToAnimationStarts();
    void HandleTrackStart(engine::TrackEntry& trackEntry);
    void ReportMissingAnimation(const std::string& name);
    void SetAttachmentsFor(const Params& params);
    void SetOutline(const std::string& slot, const std::string& attachment);
    void RegisterWithLauncher();
    // Undoes the attachment an earlier Init took from the actor state manager, then takes the current one.
    void TakeStoredAttachment(const std::string& genericName);

    std::string _currentAnimation;
    SkeletonType _previousSkeletonType = SkeletonType::Default;
    std::vector<std::string> _animations;
    std::vector<std::string> _animationAttachments;
    std::string _storedAttachment;
    engine::Ptr<ROOT_Movement> _movement;
    engine::Ptr<ROOT_PathWalker> _pathWalker;
    bool _sitting = false;
    engine::Subscription _trackStarts;
};

}  // namespace Root
