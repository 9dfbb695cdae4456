/*
 * Keeps a clock for each animation entry and turns passing time into notices, events and bone
 * poses. Setting or adding an animation resolves it against the state's own data and makes an
 * entry, and promote is the one place where an entry becomes a track's current one. update steps
 * the current entries and hands leftover time to queued successors. Handlers run in the middle of
 * this and may change tracks, so replaced entries are parked in m_retired and isCurrent is asked
 * after each notice. apply moves no time; it poses what update last reached.
 */
#include "engine/anim/skeleton_state.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/log.h"

namespace engine {

namespace {

// A finite value >= 0; anything else is a caller's mistake, logged and refused.
bool acceptNonNegative(float value, const char* call) {
    if (std::isfinite(value) && value >= 0) return true;
    log::error(std::string(call) + ": " + std::to_string(value) + " is not a number >= 0; ignored.");
    return false;
}

// Raises the counter while in scope and lowers it again even when a handler throws, so m_busy
// cannot stay up after an exception.
struct Depth {
    explicit Depth(int& depth) : m_depth(depth) { ++m_depth; }
    ~Depth() { --m_depth; }
    Depth(const Depth&) = delete;
    Depth& operator=(const Depth&) = delete;
    int& m_depth;
};

// The value keyed at time: linear between keys, held before the first and after the last.
Vector2 sampled(const std::vector<SkeletonData::Key>& keys, float time) {
    // Finds the first key later than time, so keys must be sorted by time and not empty. With keys
    // at 1 s and 3 s, time 1.5 gives t = 0.5 / 2 = 0.25; time 1 exactly gives t = 0, the first
    // key's value.
    const auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                        [](float t, const SkeletonData::Key& key) { return t < key.time; });
    if (after == keys.begin()) return keys.front().value;
    if (after == keys.end()) return keys.back().value;
    const SkeletonData::Key& before = *(after - 1);
    const float span = after->time - before.time;
    const float t = span > 0 ? (time - before.time) / span : 1;
    return lerpUnclamped(before.value, after->value, t);
}

// Rotation and translation add to the bone and scale multiplies it, so tracks stack: a setup
// rotation of 10 with 5 and 20 keyed on two tracks ends at 35. Without apply's reset to the setup
// pose, the offsets would pile up from call to call.
void applyBones(const SkeletonData::Animation& animation, float time, Skeleton& skeleton) {
    std::vector<Skeleton::Bone>& bones = skeleton.bones();
    for (const SkeletonData::BoneTimeline& timeline : animation.bones) {
        Skeleton::Bone& bone = bones[static_cast<size_t>(timeline.bone)];
        if (!timeline.rotate.empty()) bone.rotation += sampled(timeline.rotate, time).x;
        if (!timeline.translate.empty()) bone.position += sampled(timeline.translate, time);
        if (!timeline.scale.empty()) bone.scale = scale(bone.scale, sampled(timeline.scale, time));
    }
}

// A slot shows the attachment of its last key at or before time; before its first key it is left alone.
void applySlots(const SkeletonData::Animation& animation, float time, Skeleton& skeleton) {
    for (const SkeletonData::SlotTimeline& timeline : animation.slots) {
        const auto& keys = timeline.attachments;
        const auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                            [](float t, const SkeletonData::AttachmentKey& key) { return t < key.time; });
        if (after == keys.begin()) continue;
        const std::string& slot = skeleton.data().slots()[static_cast<size_t>(timeline.slot)].name;
        const std::string& attachment = (after - 1)->attachment;
        // A key naming an attachment the skeleton lacks leaves the slot as it was; a key with no
        // name passes and clears the slot.
        if (!attachment.empty() && !skeleton.hasAttachment(slot, attachment)) continue;
        skeleton.findSlot(slot)->attachment = attachment;
    }
}

Rect merged(Rect a, Rect b) {
    const Vector2 min{std::min(a.x, b.x), std::min(a.y, b.y)};
    const Vector2 max{std::max(a.max().x, b.max().x), std::max(a.max().y, b.max().y)};
    return Rect::fromMinMax(min, max);
}

}  // namespace

TrackEntry::TrackEntry(Key, const SkeletonData::Animation& animation, int track, bool loop)
    : m_animation(&animation), m_track(track), m_loop(loop), m_animationEnd(animation.duration) {}

// With an end of 1 s and a track time of 2.25 s, a looping entry is at 0.25 and another is held at
// 1. A looping entry exactly at a loop's end reads 0. An end of 0 returns early, since fmod by 0
// gives NaN.
float TrackEntry::animationTime() const {
    const double end = m_animationEnd;
    if (end <= 0) return 0;
    if (m_loop) return static_cast<float>(std::fmod(m_trackTime, end));
    return static_cast<float>(std::min(m_trackTime, end));
}

void TrackEntry::setMixDuration(float seconds) {
    if (acceptNonNegative(seconds, "TrackEntry::setMixDuration")) m_mixDuration = seconds;
}

void TrackEntry::setTimeScale(float scale) {
    if (acceptNonNegative(scale, "TrackEntry::setTimeScale")) m_timeScale = scale;
}

void TrackEntry::setAnimationEnd(float seconds) {
    if (acceptNonNegative(seconds, "TrackEntry::setAnimationEnd")) m_animationEnd = seconds;
}

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data)
    : m_data(data ? std::move(data) : SkeletonData::empty()) {}

AnimationState::~AnimationState() = default;

void AnimationState::setTimeScale(float scale) {
    if (acceptNonNegative(scale, "AnimationState::setTimeScale")) m_timeScale = scale;
}

TrackEntry* AnimationState::setAnimation(int track, std::string_view animationName, bool loop) {
    return play(track, namedAnimation(animationName, "AnimationState::setAnimation"), loop);
}

TrackEntry* AnimationState::setAnimation(int track, const SkeletonData::Animation& animation, bool loop) {
    return play(track, ownAnimation(animation, "AnimationState::setAnimation"), loop);
}

TrackEntry* AnimationState::addAnimation(int track, std::string_view animationName, bool loop, float delay) {
    constexpr const char* call = "AnimationState::addAnimation";
    return queue(track, namedAnimation(animationName, call), loop, delay, call);
}

TrackEntry* AnimationState::addAnimation(int track, const SkeletonData::Animation& animation, bool loop, float delay) {
    constexpr const char* call = "AnimationState::addAnimation";
    return queue(track, ownAnimation(animation, call), loop, delay, call);
}

void AnimationState::clearTracks() {
    for (size_t i = 0; i < m_tracks.size(); ++i) clearTrack(static_cast<int>(i));
}

void AnimationState::clearTrack(int track) {
    if (track < 0 || static_cast<size_t>(track) >= m_tracks.size()) return;
    // The queue goes first and the current entry is moved out before its end notice, so a handler
    // finds the track empty and whatever it sets there stays.
    dropQueue(m_tracks[static_cast<size_t>(track)]);
    if (auto old = std::move(m_tracks[static_cast<size_t>(track)].current)) endEntry(std::move(old));
}

TrackEntry* AnimationState::current(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= m_tracks.size()) return nullptr;
    return m_tracks[static_cast<size_t>(track)].current.get();
}

void AnimationState::update(float delta) {
    // A bad delta becomes 0 instead of ending the call, as a fresh entry still has to raise its
    // events at time 0.
    if (!std::isfinite(delta) || delta < 0) delta = 0;
    // A handler may call update again; freeing retired entries then could destroy the one whose
    // notice is still running, so only the outermost call frees them.
    if (m_busy == 0) m_retired.clear();
    const Depth busy(m_busy);
    const double scaled = static_cast<double>(delta) * m_timeScale;
    for (size_t i = 0; i < m_tracks.size(); ++i) updateTrack(static_cast<int>(i), scaled);
}

void AnimationState::apply(Skeleton& skeleton) const {
    bool any = false;
    Rect box;
    skeleton.setBonesToSetupPose();
    // Timelines index the bones and slots of this state's data only.
    const bool sameData = &skeleton.data() == m_data.get();
    for (const Track& track : m_tracks) {
        const TrackEntry* entry = track.current.get();
        if (!entry || entry->m_delay > 0) continue;
        box = any ? merged(box, entry->animation().bounds) : entry->animation().bounds;
        any = true;
        if (!sameData) continue;
        applyBones(entry->animation(), entry->animationTime(), skeleton);
        applySlots(entry->animation(), entry->animationTime(), skeleton);
    }
    skeleton.setPoseBounds(any ? box : skeleton.data().defaultBounds());
}

const SkeletonData::Animation* AnimationState::ownAnimation(const SkeletonData::Animation& animation,
                                                            const char* call) const {
    // Compares addresses, not names: an entry keeps a pointer into m_data, and an equal copy from
    // elsewhere could die before the entry does.
    for (const SkeletonData::Animation& own : m_data->animations()) {
        if (&own == &animation) return &own;
    }
    log::error(std::string(call) + ": animation \"" + animation.name + "\" is not from skeleton \"" + m_data->name() +
               "\"; pass its name instead.");
    return nullptr;
}

const SkeletonData::Animation* AnimationState::namedAnimation(std::string_view name, const char* call) const {
    const SkeletonData::Animation* found = m_data->findAnimation(name);
    if (!found) {
        log::error(std::string(call) + ": skeleton \"" + m_data->name() + "\" has no animation \"" + std::string(name) +
                   "\".");
    }
    return found;
}

bool AnimationState::reachTrack(int index, const char* call) {
    if (index < 0 || index >= maxTracks) {
        log::error(std::string(call) + ": track " + std::to_string(index) + " is outside 0.." +
                   std::to_string(maxTracks - 1) + ".");
        return false;
    }
    // Growing may move the Track objects, so a Track reference taken before this call is no longer
    // good; entries live on the heap and keep their addresses.
    if (static_cast<size_t>(index) >= m_tracks.size()) m_tracks.resize(static_cast<size_t>(index) + 1);
    return true;
}

TrackEntry* AnimationState::play(int index, const SkeletonData::Animation* animation, bool loop) {
    if (!animation || !reachTrack(index, "AnimationState::setAnimation")) return nullptr;
    // Dropped before promote, so that an animation added by the old entry's end handler is queued
    // behind the new entry and kept.
    dropQueue(m_tracks[static_cast<size_t>(index)]);
    return promote(index, std::make_unique<TrackEntry>(TrackEntry::Key{}, *animation, index, loop));
}

TrackEntry* AnimationState::queue(int index, const SkeletonData::Animation* animation, bool loop, float delay,
                                  const char* call) {
    if (!animation || !reachTrack(index, call)) return nullptr;
    if (!std::isfinite(delay)) {
        log::error(std::string(call) + ": the delay is not finite; 0 used.");
        delay = 0;
    }
    auto entry = std::make_unique<TrackEntry>(TrackEntry::Key{}, *animation, index, loop);
    Track& track = m_tracks[static_cast<size_t>(index)];
    if (!track.current) {
        // On an empty track the entry becomes current and raises start now, while its delay still
        // runs; a negative delay has nothing to overlap.
        entry->m_delay = std::max(delay, 0.0f);
        return promote(index, std::move(entry));
    }
    entry->m_queuedDelay = delay;
    // Directly behind the current entry, the takeover is measured from where that entry is now.
    // Behind another queued entry the predecessor has not begun, hence 0.
    entry->m_queuedAt = track.queue.empty() ? track.current->m_trackTime : 0;
    track.queue.push_back(std::move(entry));
    return track.queue.back().get();
}

TrackEntry* AnimationState::promote(int index, std::unique_ptr<TrackEntry> entry) {
    TrackEntry& added = *entry;
    // The new entry is in place before the old one's end is raised. An end handler may replace it
    // in turn; then its start is skipped and the returned pointer names a retired entry.
    std::unique_ptr<TrackEntry> old = std::exchange(m_tracks[static_cast<size_t>(index)].current, std::move(entry));
    if (old) endEntry(std::move(old));
    if (isCurrent(added)) notify(added, &TrackEntry::start, &AnimationState::start);
    return &added;
}

void AnimationState::dropQueue(Track& track) {
    // Dropped entries raise no notice, but are retired and not deleted, since callers of
    // addAnimation may hold their pointers.
    std::deque<std::unique_ptr<TrackEntry>> dropped = std::move(track.queue);
    track.queue.clear();
    for (auto& entry : dropped) retire(std::move(entry));
}

void AnimationState::endEntry(std::unique_ptr<TrackEntry> entry) {
    TrackEntry& ended = *entry;
    retire(std::move(entry));
    notify(ended, &TrackEntry::end, &AnimationState::end);
}

void AnimationState::retire(std::unique_ptr<TrackEntry> entry) { m_retired.push_back(std::move(entry)); }

void AnimationState::updateTrack(int index, double delta) {
    double time = delta;
    // Each round plays one entry; the next round runs only when a queued entry took over.
    for (int round = 0; round < maxLoopsPerUpdate; ++round) {
        TrackEntry* entry = current(index);
        if (!entry) return;
        if (entry->m_delay > 0) {
            if (time < entry->m_delay) {
                entry->m_delay -= static_cast<float>(time);
                return;
            }
            time -= entry->m_delay;
            entry->m_delay = 0;
        }
        // Kept for the whole round, because a handler in advance may change the scale and the
        // leftover must be worked out at the rate this step used.
        const double scale = entry->m_timeScale;
        double step = time * scale;
        std::deque<std::unique_ptr<TrackEntry>>& waiting = m_tracks[static_cast<size_t>(index)].queue;
        TrackEntry* next = waiting.empty() ? nullptr : waiting.front().get();
        const double switchAt = next ? switchTime(*entry, *next) : 0;
        const bool due = next && entry->m_trackTime + step >= switchAt;
        // Stops the entry at the takeover. At track time 0.75 with scale 2, 0.25 s of time and a
        // switch at 1, the step shrinks from 0.5 to 0.25 and 0.25 - 0.25 / 2 = 0.125 s passes to
        // the next entry.
        if (due) step = std::max(0.0, switchAt - entry->m_trackTime);
        if (!advance(*entry, step) || !due) return;
        time = scale > 0 ? std::max(0.0, time - step / scale) : 0;
        // Looked up again, since a handler may have grown m_tracks; the front is compared with
        // next because the queue may have changed too.
        Track& track = m_tracks[static_cast<size_t>(index)];
        if (track.queue.empty() || track.queue.front().get() != next) return;
        std::unique_ptr<TrackEntry> taken = std::move(track.queue.front());
        track.queue.pop_front();
        promote(index, std::move(taken));
    }
}

// A looping entry with end 2, followed by one queued at 5, switches at (floor(5 / 2) + 1) x 2 = 6.
// One that doesn't loop switches at its end, or at once when it was already past it. A negative
// delay pulls the switch forward, though not before at: -0.5 makes 6 into 5.5.
double AnimationState::switchTime(const TrackEntry& previous, const TrackEntry& queued) {
    const double end = previous.m_animationEnd;
    const double at = queued.m_queuedAt;
    double base = std::max(end, at);
    if (previous.m_loop) base = end > 0 ? end * (std::floor(at / end) + 1) : at;
    return std::max(base + queued.m_queuedDelay, at);
}

bool AnimationState::advance(TrackEntry& entry, double step) {
    const bool first = !entry.m_advanced;
    entry.m_advanced = true;
    const double from = entry.m_trackTime;
    const double to = from + step;
    // Set first: handlers read the time the update reaches.
    entry.m_trackTime = to;
    if (entry.m_loop) return advanceLooping(entry, from, to, first);
    const double end = entry.m_animationEnd;
    for (const SkeletonEvent& key : entry.animation().events) {
        if (key.time > end) break;
        // The window is open at from and closed at to, so an event on the edge of two updates
        // fires once. Time 0 is never later than from, so the first update has to raise it
        // separately.
        const bool inWindow = key.time == 0 ? first : key.time > from && key.time <= to;
        if (inWindow && !raiseEvent(entry, key)) return false;
    }
    if (entry.m_completeRaised || to < end) return true;
    entry.m_completeRaised = true;
    return notify(entry, &TrackEntry::complete, &AnimationState::complete);
}

// Pass k covers track times [k x end, (k + 1) x end]. An event at time 0 belongs to its pass's start: it
// fires once the playhead is past that start (for the first pass: on the first update), so an entry
// replaced exactly at a loop's end never shows the next loop's first events.
bool AnimationState::advanceLooping(TrackEntry& entry, double from, double to, bool first) {
    const double end = entry.m_animationEnd;
    const std::vector<SkeletonEvent>& events = entry.animation().events;
    if (end <= 0) {
        if (!first && to <= from) return true;
        for (const SkeletonEvent& key : events) {
            if (key.time <= 0 && !raiseEvent(entry, key)) return false;
        }
        return notify(entry, &TrackEntry::complete, &AnimationState::complete);
    }
    const double lastPass = std::floor(to / end);
    // From 0.75 to 2.5 with end 1 scans passes 0 to 2: an event at 0.5 fires at 1.5 and 2.5, and
    // complete at 1 and 2. The cap skips the oldest passes when the end is tiny.
    const double firstPass = std::max(std::floor(from / end), lastPass - maxLoopsPerUpdate);
    for (double pass = firstPass; pass <= lastPass; ++pass) {
        const double base = pass * end;
        for (const SkeletonEvent& key : events) {
            if (key.time > end) break;
            const double at = base + key.time;
            bool inWindow = at > from && at <= to;
            // An update ending at exactly 2 x end leaves this event to the next one, which starts
            // from there.
            if (key.time == 0) inWindow = pass == 0 ? first : at >= from && at < to;
            if (inWindow && !raiseEvent(entry, key)) return false;
        }
        const double boundary = base + end;
        if (boundary > from && boundary <= to && !notify(entry, &TrackEntry::complete, &AnimationState::complete)) {
            return false;
        }
    }
    return true;
}

bool AnimationState::raiseEvent(TrackEntry& entry, const SkeletonEvent& key) {
    const Depth busy(m_busy);
    entry.event.raise(entry, key);
    // The state's listeners hear the event even if the entry's own handler has just replaced the
    // entry; the caller learns of that from the result.
    event.raise(entry, key);
    return isCurrent(entry);
}

bool AnimationState::notify(TrackEntry& entry, Event<TrackEntry&> TrackEntry::*entryEvent,
                            Event<TrackEntry&> AnimationState::*stateEvent) {
    // Needed outside update as well: setAnimation and clearTrack raise notices, and a handler
    // calling update must not free the entry being passed.
    const Depth busy(m_busy);
    (entry.*entryEvent).raise(entry);
    (this->*stateEvent).raise(entry);
    return isCurrent(entry);
}

bool AnimationState::isCurrent(const TrackEntry& entry) const { return current(entry.m_track) == &entry; }

}  // namespace engine
