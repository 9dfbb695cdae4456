/*
 * Routes audio calls to the installed backend, or to a built-in recorder when none is installed.
 * The recorder plays nothing: it keeps an entry for each call and logs them, apart from volume
 * changes. Since only play() is given a clip, it remembers the clip name per voice for the calls
 * that follow.
 */
#include "engine/media/audio_backend.h"

#include <algorithm>
#include <cstdio>

#include "engine/base/log_console.h"
#include "engine/media/audio_clip.h"

namespace engine {
namespace {

// Returns a reference so that callers can assign through it. The pointer does not own the backend.
AudioBackend*& installed() {
    static AudioBackend* backend = nullptr;
    return backend;
}

std::string twoDecimals(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    return text;
}

const char* verb(RecordingAudioBackend::Call call) {
    switch (call) {
        case RecordingAudioBackend::Call::Play: return "play";
        case RecordingAudioBackend::Call::Stop: return "stop";
        case RecordingAudioBackend::Call::Pause: return "pause";
        case RecordingAudioBackend::Call::Resume: return "resume";
        case RecordingAudioBackend::Call::Volume: return "volume";
    }
    return "?";
}

}  // namespace

// Destroying the installed backend brings back the recorder; destroying another one changes
// nothing.
AudioBackend::~AudioBackend() {
    if (installed() == this) installed() = nullptr;
}

void RecordingAudioBackend::play(VoiceId voice, const AudioClip& clip, float volume, bool loop) {
    m_clips[voice] = clip.name();
    m_entries.push_back({Call::Play, voice, clip.name(), volume, loop});
    log::detail("Audio: play \"" + clip.name() + "\" on voice " + std::to_string(voice) + (loop ? " (loop)" : "") +
               " at volume " + twoDecimals(volume));
}

void RecordingAudioBackend::stop(VoiceId voice) {
    // Recorded before the erase, because record() looks up the clip name by voice.
    record(Call::Stop, voice);
    m_clips.erase(voice);
}
void RecordingAudioBackend::pause(VoiceId voice) { record(Call::Pause, voice); }
void RecordingAudioBackend::resume(VoiceId voice) { record(Call::Resume, voice); }
void RecordingAudioBackend::setVolume(VoiceId voice, float volume) { record(Call::Volume, voice, volume); }

std::vector<RecordingAudioBackend::Entry> RecordingAudioBackend::entries(Call call) const {
    std::vector<Entry> matching;
    std::copy_if(m_entries.begin(), m_entries.end(), std::back_inserter(matching),
                 [call](const Entry& entry) { return entry.call == call; });
    return matching;
}

void RecordingAudioBackend::record(Call call, VoiceId voice, float volume, bool loop) {
    const std::string clip = clipOf(voice);
    // Stored before the early return below, so entries() includes volume changes that are not
    // logged.
    m_entries.push_back({call, voice, clip, volume, loop});
    // Volume changes follow every fade; only starts and ends are worth a log line.
    if (call == Call::Volume) return;
    log::detail(std::string("Audio: ") + verb(call) + " \"" + clip + "\" on voice " + std::to_string(voice));
}

// Gives an empty name for a voice that has not played or was stopped.
std::string RecordingAudioBackend::clipOf(VoiceId voice) const {
    const auto found = m_clips.find(voice);
    return found == m_clips.end() ? std::string() : found->second;
}

// Passing null returns to the recorder.
void Audio::setBackend(AudioBackend* backend) { installed() = backend; }

AudioBackend& Audio::backend() {
    AudioBackend* backend = installed();
    return backend ? *backend : recorder();
}

// Created on first use and shared from then on, so its entries add up across the whole run.
RecordingAudioBackend& Audio::recorder() {
    static RecordingAudioBackend instance;
    return instance;
}

}  // namespace engine
