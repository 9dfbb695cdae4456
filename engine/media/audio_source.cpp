/*
 * Keeps the position of each playing sound and tells the installed back end when voices start,
 * stop, pause or change volume. A source holds at most one main voice and a list of one-shots;
 * both kinds begin in startVoice() and are moved on by step(), which AudioSystem::animate()
 * reaches through advance(). The back end never reports that a sound has finished: step() decides
 * it by comparing the tracked time with the clip's length. The listener's volume is a single value
 * shared by all sources, and changing it makes the enabled ones resend their volumes.
 */
#include "engine/media/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/core/find.h"
#include "engine/core/instances.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"

namespace engine {

ENGINE_REGISTER(engine, AudioSource, Component)
ENGINE_REGISTER(engine, AudioListener, Component)

namespace {

// Counting starts at 1, so the 0 that a default Voice carries never names a real one.
VoiceId nextVoice() {
    static VoiceId last = 0;
    return ++last;
}

float& listenerVolume() {
    static float volume = 1;
    return volume;
}

// NaN and both infinities become 0, so a bad number silences the sound instead of playing it at
// full volume.
float clampVolume(float volume) { return std::isfinite(volume) ? mathf::clamp01(volume) : 0.0f; }

}  // namespace

void AudioSource::setClip(std::shared_ptr<AudioClip> clip) {
    // Clips are compared by pointer: setting the same object again lets it play on, while another
    // object of the same name stops the voice.
    if (clip == m_clip) return;
    if (m_main) {
        Audio::backend().stop(m_main->id);
        m_main.reset();
    }
    m_clip = std::move(clip);
}

void AudioSource::setVolume(float volume) {
    m_volume = clampVolume(volume);
    refreshVolume();
}

// Muted voices are not stopped. They run on at volume 0, so unmuting is heard at the position
// reached meanwhile.
void AudioSource::setMute(bool mute) {
    m_mute = mute;
    refreshVolume();
}

void AudioSource::refreshVolume() {
    AudioBackend& backend = Audio::backend();
    if (m_main) backend.setVolume(m_main->id, volumeOf(*m_main));
    for (const Voice& voice : m_oneShots) backend.setVolume(voice.id, volumeOf(voice));
}

float AudioSource::volumeOf(const Voice& voice) const {
    // A source at 0.5 playing a one-shot scaled by 0.5 under a listener volume of 0.8 sends 0.2.
    // The main voice has scale 1.
    return m_mute ? 0.0f : m_volume * voice.volumeScale * listenerVolume();
}

bool AudioSource::canPlay(const char* call) const {
    if (isActiveAndEnabled()) return true;
    log::warning(std::string("AudioSource::") + call + " on \"" + gameObject().path() +
                 "\": the source is disabled or its object inactive; nothing plays");
    return false;
}

AudioSource::Voice AudioSource::startVoice(std::shared_ptr<AudioClip> clip, float volumeScale, bool loops) {
    // The start frame lets step() recognise a voice begun in the current frame.
    Voice voice{nextVoice(), std::move(clip), 0, volumeScale, loops, Time::frameCount()};
    Audio::backend().play(voice.id, *voice.clip, volumeOf(voice), loops);
    return voice;
}

void AudioSource::play() {
    if (!canPlay("play")) return;
    if (!m_clip) {
        log::warning("AudioSource::play on \"" + gameObject().path() + "\": no clip; set one first");
        return;
    }
    // The restart gets a new id, so the old voice has to be ended before its id is overwritten.
    if (m_main) Audio::backend().stop(m_main->id);
    m_main = startVoice(m_clip, 1, loop);
    // Playing resumes the source; held one-shots sound again with it.
    if (m_paused) {
        // Only the one-shots need resuming, since the main voice was started afresh just above.
        for (const Voice& voice : m_oneShots) Audio::backend().resume(voice.id);
    }
    m_paused = false;
}

void AudioSource::playOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!canPlay("playOneShot")) return;
    if (!clip) {
        log::error("AudioSource::playOneShot on \"" + gameObject().path() + "\": no clip given; nothing plays");
        return;
    }
    m_oneShots.push_back(startVoice(std::move(clip), clampVolume(volumeScale), false));
}

void AudioSource::stop() {
    AudioBackend& backend = Audio::backend();
    if (m_main) backend.stop(m_main->id);
    for (const Voice& voice : m_oneShots) backend.stop(voice.id);
    m_main.reset();
    m_oneShots.clear();
    m_paused = false;
}

void AudioSource::pause() {
    // With nothing to hold, the flag stays false, so a source cannot become paused while it is
    // silent.
    if (m_paused || (!m_main && m_oneShots.empty())) return;
    AudioBackend& backend = Audio::backend();
    if (m_main) backend.pause(m_main->id);
    for (const Voice& voice : m_oneShots) backend.pause(voice.id);
    m_paused = true;
}

void AudioSource::unPause() {
    if (!m_paused) return;
    AudioBackend& backend = Audio::backend();
    if (m_main) backend.resume(m_main->id);
    for (const Voice& voice : m_oneShots) backend.resume(voice.id);
    m_paused = false;
}

bool AudioSource::isPlaying() const { return !m_paused && (m_main || !m_oneShots.empty()); }

void AudioSource::setTime(double seconds) {
    if (!m_main || !std::isfinite(seconds)) return;
    // Moves the tracked position only; AudioBackend has no call for seeking. A position at the
    // very end makes the next step() stop or wrap the clip.
    m_main->time = std::clamp(seconds, 0.0, m_main->clip->length());
}

bool AudioSource::step(Voice& voice, double seconds, bool isMain) {
    // The elapsed time was spent before this voice began, so counting it would cut the start
    // short.
    if (voice.startFrame == Time::frameCount()) return true;
    voice.time += seconds;
    const double length = voice.clip->length();
    if (voice.time < length) return true;
    // Reads the source's loop as it is now, not voice.loops, so clearing it lets the current round
    // finish. An empty clip ends even when looping, because fmod by 0 gives no usable position.
    if (!isMain || !loop || length <= 0) {
        Audio::backend().stop(voice.id);
        return false;
    }
    // One long frame may span several rounds: with a 2 second clip, 6.5 wraps to 0.5.
    voice.time = std::fmod(voice.time, length);
    if (!voice.loops) {
        // Looping was turned on while it played: the back end was told to play it once.
        Audio::backend().stop(voice.id);
        // startVoice() returns a voice at time 0 with a new id, so the wrapped position is saved
        // and put back.
        const double at = voice.time;
        voice = startVoice(voice.clip, voice.volumeScale, true);
        voice.time = at;
    }
    return true;
}

void AudioSource::advance(double seconds) {
    if (m_paused) return;
    // step() has already told the back end about an ended voice, so dropping it here is enough.
    if (m_main && !step(*m_main, seconds, true)) m_main.reset();
    std::erase_if(m_oneShots, [&](Voice& voice) { return !step(voice, seconds, false); });
}

std::vector<AudioSource*> AudioSource::findAll() { return findObjectsOfType<AudioSource>(true); }

const std::vector<AudioSource*>& AudioSource::enabledSources() { return detail::instancesOf<AudioSource>(); }

void AudioSource::onEnable() {
    // Testing the clip first spares a source without one the warning that play() would log.
    if (playOnAwake && m_clip) play();
}

void AudioSource::onDisable() {
    // Also clears the paused state, so a source enabled again starts from the beginning instead of
    // resuming.
    stop();
}

void AudioSource::fields(Fields& f) {
    f.property(
        "clip", [this] { return m_clip ? m_clip->name() : std::string(); },
        [this](const std::string& name) { setClip(name.empty() ? nullptr : AudioClips::load(name)); });
    f("loop", loop)("playOnAwake", playOnAwake);
    f.property("volume", [this] { return m_volume; }, [this](float volume) { setVolume(volume); });
    f.property("mute", [this] { return m_mute; }, [this](bool mute) { setMute(mute); });
}

float AudioListener::volume() { return listenerVolume(); }

void AudioListener::setVolume(float volume) {
    listenerVolume() = clampVolume(volume);
    // Disabled sources can be left out: onDisable() ended their voices, and startVoice() reads the
    // new value when they next play.
    for (AudioSource* source : detail::instancesOf<AudioSource>()) source->refreshVolume();
}

void AudioSystem::animate() {
    // Read once per pass, so all sources move on by the same amount.
    const double seconds = m_clock.advance();
    // A copy: nothing here should change the list, but a back end may call back into the game.
    const std::vector<AudioSource*> sources = detail::instancesOf<AudioSource>();
    for (AudioSource* source : sources) source->advance(seconds);
}

}  // namespace engine
