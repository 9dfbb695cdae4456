#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/skeleton.h"
#include "engine/anim/skeleton_data.h"
#include "engine/core/event.h"

namespace engine {

class AnimationState;

// One animation playing (or queued) on a track. Owned by its AnimationState: the pointer stays valid
// until the update after the entry ended or was dropped (so end handlers may still read it).
class TrackEntry {
    struct Key {
        explicit Key() = default;
    };

public:
    // Made by AnimationState only.
    TrackEntry(Key, const SkeletonData::Animation& animation, int track, bool loop);

    const SkeletonData::Animation& animation() const { return *m_animation; }
    const std::string& animationName() const { return m_animation->name; }
    float animationDuration() const { return m_animation->duration; }
    // The animation's name: how an entry prints.
    const std::string& toString() const { return m_animation->name; }
    int trackIndex() const { return m_track; }

    bool loop() const { return m_loop; }
    void setLoop(bool loop) { m_loop = loop; }
    // Kept for callers; poses are not blended here, so it changes no timing. Default 0.
    float mixDuration() const { return m_mixDuration; }
    void setMixDuration(float seconds);
    // Multiplies the state's time for this entry; >= 0, default 1.
    float timeScale() const { return m_timeScale; }
    void setTimeScale(float scale);
    // Where the animation ends (completes, and wraps when looping); default its duration, >= 0.
    float animationEnd() const { return m_animationEnd; }
    void setAnimationEnd(float seconds);
    // State seconds still to wait before it starts (an entry added to an empty track).
    float delay() const { return m_delay; }

    // Seconds played, loops included.
    float trackTime() const { return static_cast<float>(m_trackTime); }
    // Where in the animation the entry is: the track time wrapped by the end when looping, else held at it.
    float animationTime() const;
    // Reached its animation end at least once.
    bool isComplete() const { return m_trackTime >= m_animationEnd; }

    // Raised by this entry before the state's own events of the same name.
    Event<TrackEntry&> start;
    Event<TrackEntry&> complete;
    Event<TrackEntry&> end;
    Event<TrackEntry&, const SkeletonEvent&> event;

private:
    friend class AnimationState;

    const SkeletonData::Animation* m_animation;
    int m_track;
    bool m_loop;
    float m_mixDuration = 0;
    float m_timeScale = 1;
    float m_animationEnd;
    float m_delay = 0;
    double m_trackTime = 0;
    bool m_advanced = false;         // had its first update
    bool m_completeRaised = false;   // a non-looping entry completes once
    float m_queuedDelay = 0;         // for a queued entry: seconds after the previous entry's end
    double m_queuedAt = 0;           // the previous entry's track time when this one was queued
};

// Plays animations of one skeleton data on numbered tracks. Each track has a current entry and a queue:
// a queued entry starts when the one before it ends (for a looping one, the end of the loop it was in
// when the entry was added) plus its delay, carrying over the time left. Time advances by
// dt x timeScale() x the entry's time scale. Notices are raised synchronously, in time order; a handler
// may set, add or clear animations, which stops the replaced entry's notices for the rest of the update.
class AnimationState {
public:
    // No data: the empty skeleton's (every animation name is unknown).
    explicit AnimationState(std::shared_ptr<const SkeletonData> data);
    ~AnimationState();
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    const SkeletonData& data() const { return *m_data; }

    // Replaces the track's entry (it ends) and drops its queue; the new entry starts at once.
    // Unknown animation or a bad track: logged, nullptr.
    TrackEntry* setAnimation(int track, std::string_view animationName, bool loop);
    // The animation must be one of this state's data.
    TrackEntry* setAnimation(int track, const SkeletonData::Animation& animation, bool loop);
    // Queues after the track's last entry; on an empty track it starts at once and waits delay seconds.
    TrackEntry* addAnimation(int track, std::string_view animationName, bool loop, float delay);
    TrackEntry* addAnimation(int track, const SkeletonData::Animation& animation, bool loop, float delay);
    // The current entries end; queues are dropped.
    void clearTracks();
    void clearTrack(int track);
    // nullptr when the track plays nothing.
    TrackEntry* current(int track) const;

    // Advances every track by delta seconds (negative or not finite: 0). A fresh entry's first update,
    // even by 0, raises its events at time 0 (and completes it when its end is 0).
    void update(float delta);
    // Poses the skeleton from its setup bones: every started current entry, in track order, moves the bones
    // and sets the slots its animation keys at its animation time; the pose's box is the union of their
    // animations' boxes (the data's box when none).
    void apply(Skeleton& skeleton) const;

    // Multiplies every track's time; >= 0, default 1.
    float timeScale() const { return m_timeScale; }
    void setTimeScale(float scale);

    Event<TrackEntry&> start;
    Event<TrackEntry&> complete;
    Event<TrackEntry&> end;
    Event<TrackEntry&, const SkeletonEvent&> event;

    // Per track and update, loops wrapped beyond this skip their events and completes (a near-zero end),
    // and queued entries beyond this wait for the next update.
    static constexpr int maxLoopsPerUpdate = 1000;
    static constexpr int maxTracks = 64;

private:
    struct Track {
        std::unique_ptr<TrackEntry> current;
        std::deque<std::unique_ptr<TrackEntry>> queue;
    };

    const SkeletonData::Animation* ownAnimation(const SkeletonData::Animation& animation, const char* call) const;
    const SkeletonData::Animation* namedAnimation(std::string_view name, const char* call) const;
    // Grows the track list to reach index; a bad index: logged, false.
    bool reachTrack(int index, const char* call);
    TrackEntry* play(int index, const SkeletonData::Animation* animation, bool loop);
    TrackEntry* queue(int index, const SkeletonData::Animation* animation, bool loop, float delay, const char* call);
    // Makes the entry current: the one before ends, then the new one starts.
    TrackEntry* promote(int index, std::unique_ptr<TrackEntry> entry);
    void dropQueue(Track& track);
    void endEntry(std::unique_ptr<TrackEntry> entry);
    void retire(std::unique_ptr<TrackEntry> entry);

    void updateTrack(int index, double delta);
    // The previous entry's track time at which the queued entry takes over.
    static double switchTime(const TrackEntry& previous, const TrackEntry& queued);
    // Plays the entry forward, raising its events and completes; false when a handler replaced it.
    bool advance(TrackEntry& entry, double step);
    bool advanceLooping(TrackEntry& entry, double from, double to, bool first);
    bool raiseEvent(TrackEntry& entry, const SkeletonEvent& key);
    // Raises the entry's event, then the state's; true while the entry is still current.
    bool notify(TrackEntry& entry, Event<TrackEntry&> TrackEntry::*entryEvent, Event<TrackEntry&> AnimationState::*stateEvent);
    bool isCurrent(const TrackEntry& entry) const;

    std::shared_ptr<const SkeletonData> m_data;
    std::vector<Track> m_tracks;
    std::vector<std::unique_ptr<TrackEntry>> m_retired;
    float m_timeScale = 1;
    int m_busy = 0;  // inside update or a notice: retired entries must stay
};

}  // namespace engine
