#pragma once

#include <SDL_mixer.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/media/audio_backend.h"

namespace engine {

// Sound through SDL2_mixer: each voice plays its clip's WAV file on a mixer channel. Decoded files are kept
// for the run. When no audio device opens (logged) it stays silent; the sources keep their own timing.
class MixerAudio : public AudioBackend {
public:
    MixerAudio();
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    bool isOpen() const { return m_open; }

    void play(VoiceId voice, const AudioClip& clip, float volume, bool loop) override;
    void stop(VoiceId voice) override;
    void pause(VoiceId voice) override;
    void resume(VoiceId voice) override;
    void setVolume(VoiceId voice, float volume) override;

    // The voice is on a channel and that channel is still playing it.
    bool isSounding(VoiceId voice) const;
    bool isPaused(VoiceId voice) const;

private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    };

    // The channel still carrying the voice: a finished channel may have been given to another voice since.
    int channelOf(VoiceId voice) const;
    Mix_Chunk* chunk(const std::string& path);
    int startOnFreeChannel(Mix_Chunk* chunk, bool loop);

    bool m_open = false;
    std::unordered_map<std::string, std::unique_ptr<Mix_Chunk, ChunkDeleter>> m_chunks;
    std::unordered_map<VoiceId, int> m_channels;
    std::vector<VoiceId> m_voiceOnChannel;  // by channel: the voice started there last
};

}  // namespace engine
