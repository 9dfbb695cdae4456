#include "engine/render/mixer_audio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>

#ifdef __linux__
#include <dlfcn.h>
#endif

#include "engine/base/log.h"
#include "engine/base/log_console.h"
#include "engine/media/audio_clip.h"

namespace engine {

namespace {

constexpr int sampleRate = 44100;
constexpr int bufferFrames = 1024;
constexpr int firstChannelCount = 32;
// No voice is ever 0: the id counter starts above it.
constexpr VoiceId noVoice = 0;

int mixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

#ifdef __linux__
using AlsaHandler = void (*)(const char* file, int line, const char* function, int err, const char* format, ...);
using SetAlsaHandler = int (*)(AlsaHandler handler);

void alsaDetail(const char* /*file*/, int /*line*/, const char* /*function*/, int /*err*/, const char* format, ...) {
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    log::detail(std::string("ALSA: ") + text);
}
#endif

// SDL's ALSA driver lets the ALSA library print its own lines while it opens a device, eight of them on
// a machine without a sound card. While in scope, those become detail lines (shown with --verbose); why
// the open failed is still logged, from SDL's error. Later lines, from the audio thread, print as ALSA's.
class QuietAlsaOpen {
public:
    QuietAlsaOpen() {
#ifdef __linux__
        // Only when SDL's driver has loaded the library: nothing is loaded for a quiet open.
        m_library = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
        if (!m_library) return;
        m_set = reinterpret_cast<SetAlsaHandler>(dlsym(m_library, "snd_lib_error_set_handler"));
        if (m_set) m_set(&alsaDetail);
#endif
    }
    ~QuietAlsaOpen() {
#ifdef __linux__
        if (m_set) m_set(nullptr);  // ALSA's own handler again
        if (m_library) dlclose(m_library);
#endif
    }
    QuietAlsaOpen(const QuietAlsaOpen&) = delete;
    QuietAlsaOpen& operator=(const QuietAlsaOpen&) = delete;

private:
#ifdef __linux__
    void* m_library = nullptr;
    SetAlsaHandler m_set = nullptr;
#endif
};

bool openDevice() {
    const QuietAlsaOpen quiet;
    return Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, 2, bufferFrames) == 0;
}

}  // namespace

MixerAudio::MixerAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log::warning(std::string("No sound: SDL audio could not start: ") + SDL_GetError());
        return;
    }
    if (!openDevice()) {
        log::warning(std::string("No sound: the audio device could not be opened: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    m_open = true;
    m_voiceOnChannel.assign(static_cast<size_t>(Mix_AllocateChannels(firstChannelCount)), noVoice);
}

MixerAudio::~MixerAudio() {
    if (!m_open) return;
    // Chunks may not be freed while a channel plays them.
    Mix_HaltChannel(-1);
    m_chunks.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudio::play(VoiceId voice, const AudioClip& clip, float volume, bool loop) {
    if (!m_open || clip.sourcePath().empty()) return;
    Mix_Chunk* sound = chunk(clip.sourcePath());
    if (!sound) return;
    const int channel = startOnFreeChannel(sound, loop);
    if (channel < 0) {
        log::warning("The sound " + clip.name() + " could not start: " + Mix_GetError());
        return;
    }
    Mix_Volume(channel, mixerVolume(volume));
    m_channels[voice] = channel;
    m_voiceOnChannel[static_cast<size_t>(channel)] = voice;
}

int MixerAudio::startOnFreeChannel(Mix_Chunk* sound, bool loop) {
    const int loops = loop ? -1 : 0;
    const int channel = Mix_PlayChannel(-1, sound, loops);
    if (channel >= 0) return channel;
    // Every channel busy: make room for more overlapping sounds.
    m_voiceOnChannel.resize(static_cast<size_t>(Mix_AllocateChannels(static_cast<int>(m_voiceOnChannel.size()) * 2)),
                            noVoice);
    return Mix_PlayChannel(-1, sound, loops);
}

Mix_Chunk* MixerAudio::chunk(const std::string& path) {
    if (auto known = m_chunks.find(path); known != m_chunks.end()) return known->second.get();
    // The file is closed here: the mixer leaks it when the decoding fails.
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    std::unique_ptr<Mix_Chunk, ChunkDeleter> loaded(file ? Mix_LoadWAV_RW(file, 0) : nullptr);
    if (file) SDL_RWclose(file);
    if (!loaded) log::error("The sound file " + path + " could not be decoded: " + Mix_GetError());
    return m_chunks.emplace(path, std::move(loaded)).first->second.get();
}

int MixerAudio::channelOf(VoiceId voice) const {
    const auto found = m_channels.find(voice);
    if (found == m_channels.end()) return -1;
    const int channel = found->second;
    return m_voiceOnChannel[static_cast<size_t>(channel)] == voice ? channel : -1;
}

void MixerAudio::stop(VoiceId voice) {
    const int channel = channelOf(voice);
    if (channel >= 0) Mix_HaltChannel(channel);
    m_channels.erase(voice);
}

void MixerAudio::pause(VoiceId voice) {
    if (const int channel = channelOf(voice); channel >= 0) Mix_Pause(channel);
}

void MixerAudio::resume(VoiceId voice) {
    if (const int channel = channelOf(voice); channel >= 0) Mix_Resume(channel);
}

void MixerAudio::setVolume(VoiceId voice, float volume) {
    if (const int channel = channelOf(voice); channel >= 0) Mix_Volume(channel, mixerVolume(volume));
}

bool MixerAudio::isSounding(VoiceId voice) const {
    const int channel = channelOf(voice);
    return channel >= 0 && Mix_Playing(channel) != 0;
}

bool MixerAudio::isPaused(VoiceId voice) const {
    const int channel = channelOf(voice);
    return channel >= 0 && Mix_Paused(channel) != 0;
}

}  // namespace engine
