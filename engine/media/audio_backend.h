#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class AudioClip;

// Identifies one playing sound: a source's main voice or one of its one-shots. Never reused in a run.
using VoiceId = std::uint64_t;

// Where sounds are heard: the window round's mixer, or the headless recorder below. Sources call it when
// a voice starts, stops, pauses, resumes or changes volume; timing stays with the sources, so a back end
// only has to make noise. Volume is 0..1, already including mute.
class AudioBackend {
public:
    // Leaving while installed uninstalls it, so sources never call a dead back end.
    virtual ~AudioBackend();
    // Starts clip on a new voice; the clip's sourcePath() names the WAV file to decode.
    virtual void play(VoiceId voice, const AudioClip& clip, float volume, bool loop) = 0;
    // Ends a voice for good (also when a non-looping clip reaches its end).
    virtual void stop(VoiceId voice) = 0;
    virtual void pause(VoiceId voice) = 0;
    virtual void resume(VoiceId voice) = 0;
    virtual void setVolume(VoiceId voice, float volume) = 0;
};

// The headless back end, installed unless another is: nothing is heard; every call is logged at info
// level and recorded for tests.
class RecordingAudioBackend : public AudioBackend {
public:
    enum class Call { Play, Stop, Pause, Resume, Volume };
    struct Entry {
        Call call;
        VoiceId voice;
        std::string clip;  // the voice's clip name
        float volume = 0;  // Play and Volume
        bool loop = false; // Play
    };

    void play(VoiceId voice, const AudioClip& clip, float volume, bool loop) override;
    void stop(VoiceId voice) override;
    void pause(VoiceId voice) override;
    void resume(VoiceId voice) override;
    void setVolume(VoiceId voice, float volume) override;

    const std::vector<Entry>& entries() const { return m_entries; }
    // Entries of one kind, in order.
    std::vector<Entry> entries(Call call) const;
    // Forgets the entries; voices still playing keep their clip names.
    void clear() { m_entries.clear(); }

private:
    void record(Call call, VoiceId voice, float volume = 0, bool loop = false);
    std::string clipOf(VoiceId voice) const;

    std::vector<Entry> m_entries;
    std::unordered_map<VoiceId, std::string> m_clips;  // playing voices
};

// The installed back end. setBackend(nullptr) goes back to the built-in recorder.
class Audio {
public:
    static void setBackend(AudioBackend* backend);
    static AudioBackend& backend();
    // The built-in recorder (what tests read when no other back end is installed).
    static RecordingAudioBackend& recorder();
};

}  // namespace engine
