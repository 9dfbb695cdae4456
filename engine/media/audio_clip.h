#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/object.h"

namespace engine {

// A sound by name and length. Headless only the length matters; the window round's mixer decodes the file
// at sourcePath() ("" for clips made in code).
class AudioClip : public Object {
public:
    AudioClip(std::string name, double length, std::string sourcePath = {});

    // Seconds; never negative.
    double length() const { return m_length; }
    const std::string& sourcePath() const { return m_sourcePath; }

private:
    double m_length;
    std::string m_sourcePath;
};

// What a WAV file's header says about its samples.
struct WavInfo {
    int channels = 0;
    int sampleRate = 0;      // frames per second
    int bitsPerSample = 0;
    std::uint64_t frames = 0;
    double length() const { return sampleRate > 0 ? static_cast<double>(frames) / sampleRate : 0; }
};

namespace detail {
// Reads the RIFF/WAVE header up to the data chunk; none, with the reason in *error, for anything else.
[[nodiscard]] std::optional<WavInfo> readWavInfo(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
}  // namespace detail

// Clips by name, as scene data and the game name them: "ui/click" is the shipped file audio/ui/click.wav.
class AudioClips {
public:
    // The cached clip, else reads the file's header. None, logged once per name, for a missing file, a name
    // reaching outside the audio folder, a format other than WAV or a broken header.
    static std::shared_ptr<AudioClip> load(std::string_view name);
    // Adds (or replaces) a clip under its name: clips made in code and in tests.
    static void add(std::shared_ptr<AudioClip> clip);
    // Forgets every clip and every failed name (tests).
    static void clear();
};

}  // namespace engine
