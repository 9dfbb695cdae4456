/*
 * Keeps a registry of video clips and runs the clock of each player without decoding a picture.
 * Once a frame the system reads the elapsed real time and passes it to the enabled players; each
 * adds it to its position and either wraps, or stops at the end, then raises its event. A player
 * is playing, paused or neither, never both, and the position survives only a pause. The clip
 * decides the length and the number of track volumes, so changing it resets both.
 */
#include "engine/media/video.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/core/instances.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"

namespace engine {

ENGINE_REGISTER(engine, VideoPlayer, Component)

namespace {

// The map is created on first use, so it exists however early a caller asks for it. The
// transparent comparison lets find() search by string_view without building a string.
std::map<std::string, std::shared_ptr<VideoClip>, std::less<>>& clips() {
    static std::map<std::string, std::shared_ptr<VideoClip>, std::less<>> byName;
    return byName;
}

}  // namespace

// Negative lengths and track counts become 0.
VideoClip::VideoClip(std::string name, double length, int audioTrackCount)
    : Object(std::move(name)), m_length(std::max(length, 0.0)), m_audioTrackCount(std::max(audioTrackCount, 0)) {}

void VideoClips::add(std::shared_ptr<VideoClip> clip) {
    if (!clip) {
        log::error("VideoClips::add: no clip given; nothing added");
        return;
    }
    // The move only takes effect in the assignment itself, after name() has supplied the key.
    clips()[clip->name()] = std::move(clip);
}

std::shared_ptr<VideoClip> VideoClips::find(std::string_view name) {
    const auto found = clips().find(name);
    return found == clips().end() ? nullptr : found->second;
}

void VideoClips::clear() { clips().clear(); }

void VideoPlayer::setClip(std::shared_ptr<VideoClip> clip) {
    // Setting the same clip again changes nothing: playback goes on and the track volumes stay.
    if (clip == m_clip) return;
    // Must come before the swap, so that the log line of stop() names the old clip.
    if (m_playing || m_paused) stop();
    m_clip = std::move(clip);
    m_trackVolumes.assign(m_clip ? static_cast<size_t>(m_clip->audioTrackCount()) : 0, 1.0f);
}

double VideoPlayer::length() const { return m_clip ? m_clip->length() : 0; }

void VideoPlayer::report(const char* what) const {
    log::info(std::string("VideoPlayer on \"") + gameObject().path() + "\": " + what + " \"" +
              (m_clip ? m_clip->name() : std::string()) + "\"");
}

void VideoPlayer::play() {
    const char* refusal = !isActiveAndEnabled() ? "the player is disabled or its object inactive"
                          : !m_clip            ? "no clip; set one first"
                                               : nullptr;
    if (refusal) {
        log::warning("VideoPlayer::play on \"" + gameObject().path() + "\": " + refusal + "; nothing plays");
        return;
    }
    if (m_playing) return;
    // Only a paused clip resumes where it was. After a natural end the position equals the length,
    // so it has to go back to 0 here.
    if (!m_paused) m_time = 0;
    m_playing = true;
    m_paused = false;
    // Lets advance() skip the rest of this frame, so the clip isn't charged for time that passed
    // before it started.
    m_startFrame = Time::frameCount();
    report("play");
}

void VideoPlayer::pause() {
    if (!m_playing) return;
    m_playing = false;
    m_paused = true;
    report("pause");
}

void VideoPlayer::stop() {
    // Read before the flags are cleared: a player that was idle is rewound without a log line.
    const bool wasRunning = m_playing || m_paused;
    m_playing = false;
    m_paused = false;
    m_time = 0;
    if (wasRunning) report("stop");
}

void VideoPlayer::advance(double seconds) {
    if (!m_playing || m_startFrame == Time::frameCount()) return;
    m_time += seconds;
    const double end = length();
    if (m_time < end) return;
    if (isLooping && end > 0) {
        // Keeps the overshoot: 0.6 s into a 0.5 s clip continues at 0.1. A clip of length 0 takes
        // the other branch even when looping, as fmod by 0 gives no number.
        m_time = std::fmod(m_time, end);
    } else {
        // Cleared before the event, so a handler that calls play() starts again from 0 instead of
        // being ignored as already playing.
        m_playing = false;
        m_time = end;
        report("end of");
    }
    // Last: a handler may play, stop or destroy the player.
    m_loopPointReached.raise(*this);
}

// Counts the volumes, which setClip() sizes from the clip, so an index that passes validTrack()
// always has an entry.
int VideoPlayer::audioTrackCount() const { return static_cast<int>(m_trackVolumes.size()); }

bool VideoPlayer::validTrack(int track, const char* call) const {
    if (track >= 0 && track < audioTrackCount()) return true;
    log::error(std::string("VideoPlayer::") + call + " on \"" + gameObject().path() + "\": no audio track " +
               std::to_string(track) + " (the clip has " + std::to_string(audioTrackCount()) + ")");
    return false;
}

float VideoPlayer::directAudioVolume(int track) const {
    return validTrack(track, "directAudioVolume") ? m_trackVolumes[static_cast<size_t>(track)] : 0.0f;
}

void VideoPlayer::setDirectAudioVolume(int track, float volume) {
    if (!validTrack(track, "setDirectAudioVolume")) return;
    // A volume of 3 becomes 1; NaN and both infinities become 0, so infinity is silence, not full
    // volume.
    m_trackVolumes[static_cast<size_t>(track)] = std::isfinite(volume) ? mathf::clamp01(volume) : 0.0f;
}

const std::vector<VideoPlayer*>& VideoPlayer::enabledPlayers() { return detail::instancesOf<VideoPlayer>(); }

void VideoPlayer::onEnable() {
    // Applies at every enabling, not just the first. Disabling has stopped the clip, so it starts
    // from 0 again.
    if (playOnAwake && m_clip) play();
}

void VideoPlayer::onDisable() {
    stop();
}

void VideoPlayer::fields(Fields& f) {
    f("playOnAwake", playOnAwake)("isLooping", isLooping)("renderMode", renderMode);
    // The clip is stored by name and looked up on reading, so it must be registered by then. An
    // unknown name is logged and leaves the player without a clip; an empty one clears it quietly.
    f.property(
        "clip", [this] { return m_clip ? m_clip->name() : std::string(); },
        [this](const std::string& name) {
            std::shared_ptr<VideoClip> found = VideoClips::find(name);
            if (!found && !name.empty()) log::error("VideoPlayer on \"" + gameObject().path() + "\": no video clip \"" + name + "\"");
            setClip(std::move(found));
        });
}

void VideoSystem::animate() {
    const double seconds = m_clock.advance();
    // A copy, because handlers can change the live list during the walk. Its pointers may go
    // stale, so each is compared with the live list before it is used. Players enabled meanwhile
    // wait for the next frame.
    const std::vector<VideoPlayer*> players = detail::instancesOf<VideoPlayer>();
    for (VideoPlayer* player : players) {
        // A handler of an earlier player's end may have disabled or destroyed this one.
        if (std::find(detail::instancesOf<VideoPlayer>().begin(), detail::instancesOf<VideoPlayer>().end(), player) != detail::instancesOf<VideoPlayer>().end()) player->advance(seconds);
    }
}

}  // namespace engine
