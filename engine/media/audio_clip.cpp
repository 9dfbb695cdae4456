/*
 * Turns clip names into shared AudioClip objects, taking the length from the WAV header and
 * leaving the samples undecoded. AudioClips::load() reduces a name to a key, looks it up in one
 * map, and on a miss sends the file's bytes through readClip() and detail::readWavInfo(). A step
 * that fails writes its reason into the error string handed down to it, and load() logs that
 * string. add() and clear() work on the same map, which has no lock, so calls must not overlap
 * across threads.
 */
#include "engine/media/audio_clip.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/storage/files.h"
#include "engine/storage/paths.h"

namespace engine {
namespace {

constexpr std::uint16_t formatPcm = 1;
constexpr std::uint16_t formatFloat = 3;
constexpr std::uint16_t formatExtensible = 0xFFFE;

// Builds the number from its last byte down to its first, so the hex bytes 44 AC 00 00 give
// 0xAC44, which is 44100. The caller must have checked that at + count lies inside bytes; count
// may be at most 4.
std::uint32_t littleEndian(std::span<const std::uint8_t> bytes, size_t at, size_t count) {
    std::uint32_t value = 0;
    for (size_t i = count; i-- > 0;) value = value << 8 | bytes[at + i];
    return value;
}

bool tagIs(std::span<const std::uint8_t> bytes, size_t at, std::string_view tag) {
    return std::equal(tag.begin(), tag.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
}

// No value, with the reason given to the caller.
template <class T = WavInfo>
std::optional<T> fail(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return std::nullopt;
}

struct Format {
    std::uint16_t tag = 0;
    int channels = 0;
    int sampleRate = 0;
    int blockAlign = 0;
    int bitsPerSample = 0;
};

std::optional<Format> readFormat(std::span<const std::uint8_t> chunk, std::string* error) {
    if (chunk.size() < 16) return fail<Format>(error, "the fmt chunk is shorter than 16 bytes");
    const Format format{static_cast<std::uint16_t>(littleEndian(chunk, 0, 2)), static_cast<int>(littleEndian(chunk, 2, 2)),
                        static_cast<int>(littleEndian(chunk, 4, 4)), static_cast<int>(littleEndian(chunk, 12, 2)),
                        static_cast<int>(littleEndian(chunk, 14, 2))};
    if (format.tag != formatPcm && format.tag != formatFloat && format.tag != formatExtensible) {
        return fail<Format>(error, "sample format " + std::to_string(format.tag) + " is neither PCM nor float");
    }
    if (format.channels == 0) return fail<Format>(error, "no channels");
    // The field is unsigned in the file, so a value of 2^31 or more turns negative in the cast and
    // is refused here along with 0.
    if (format.sampleRate <= 0) return fail<Format>(error, "no sample rate");
    // readWavInfo() divides by this, so 0 must not get through.
    if (format.blockAlign == 0) return fail<Format>(error, "a frame of 0 bytes");
    return format;
}

// Failed names hold none, so a bad file is read and reported once.
std::map<std::string, std::shared_ptr<AudioClip>, std::less<>>& cache() {
    static std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips;
    return clips;
}

// The clip's name: the given one without a ".wav" ending (any case). Shipped clips are WAV; a name with
// another extension is refused.
std::optional<std::string> clipName(std::string_view name, std::string* error) {
    // Whatever follows the last dot counts as the extension: "ui/click.WAV" becomes "ui/click",
    // while "step1.5" has the extension ".5" and is refused.
    const std::string extension = std::filesystem::path(name).extension().string();
    if (extension.empty()) return std::string(name);
    if (equalsIgnoreCase(extension, ".wav")) return std::string(name.substr(0, name.size() - extension.size()));
    *error = "only WAV clips are read, not \"" + extension + "\"";
    return std::nullopt;
}

std::shared_ptr<AudioClip> readClip(const std::string& name, std::string* error) {
    const std::optional<std::filesystem::path> path = resolveInside(Paths::shipped() / "audio", name + ".wav", error);
    if (!path) return nullptr;
    const std::optional<std::vector<std::uint8_t>> bytes = readBytes(*path, error);
    if (!bytes) return nullptr;
    const std::optional<WavInfo> info = detail::readWavInfo(*bytes, error);
    if (!info) return nullptr;
    return std::make_shared<AudioClip>(name, info->length(), path->string());
}

}  // namespace

AudioClip::AudioClip(std::string name, double length, std::string sourcePath)
    : Object(std::move(name)), m_length(std::max(length, 0.0)), m_sourcePath(std::move(sourcePath)) {}

namespace detail {

std::optional<WavInfo> readWavInfo(std::span<const std::uint8_t> bytes, std::string* error) {
    if (bytes.size() < 12 || !tagIs(bytes, 0, "RIFF") || !tagIs(bytes, 8, "WAVE")) {
        return fail(error, "not a RIFF/WAVE file");
    }
    std::optional<Format> format;
    // Fewer than 8 bytes left cannot hold a chunk header and end the walk. The condition also
    // keeps available from wrapping below zero.
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const size_t size = littleEndian(bytes, at + 4, 4);
        const size_t body = at + 8;
        const size_t available = bytes.size() - body;
        if (tagIs(bytes, at, "data")) {
            if (!format) return fail(error, "the data chunk comes before any fmt chunk");
            // Writers that stream leave the size unset or too large: trust only the bytes present.
            const size_t dataBytes = std::min(size, available);
            // The division drops a partial last frame. With 4-byte frames at 44100 per second,
            // 176402 data bytes give 44100 frames, a length of 1 second.
            return WavInfo{format->channels, format->sampleRate, format->bitsPerSample,
                           dataBytes / static_cast<size_t>(format->blockAlign)};
        }
        // Tested after the data case, which tolerates an oversized length; from here on it keeps
        // subspan() inside the file.
        if (size > available) return fail(error, "a chunk runs past the end of the file");
        if (tagIs(bytes, at, "fmt ")) {
            format = readFormat(bytes.subspan(body, size), error);
            if (!format) return std::nullopt;
        }
        // A 17-byte chunk at 12 has its body at 20 and the next header at 38. Even an empty chunk
        // moves the position on by 8, so the walk ends.
        at = body + size + (size & 1);  // chunks are padded to an even length
    }
    return fail(error, format ? "no data chunk" : "no fmt chunk");
}

}  // namespace detail

std::shared_ptr<AudioClip> AudioClips::load(std::string_view name) {
    std::string error;
    const std::optional<std::string> key = clipName(name, &error);
    auto& clips = cache();
    // "ui/click" and "ui/click.wav" share one entry. A refused name has no key, so its failure is
    // kept under the name as given.
    if (const auto found = clips.find(key.value_or(std::string(name))); found != clips.end()) return found->second;
    std::shared_ptr<AudioClip> clip = key ? readClip(*key, &error) : nullptr;
    if (!clip) log::error("AudioClips::load(\"" + std::string(name) + "\"): " + error + "; no clip");
    // A null clip is stored too; the lookup above then returns it without reading or logging again
    // until add() replaces it or clear() runs.
    clips.emplace(key.value_or(std::string(name)), clip);
    return clip;
}

void AudioClips::add(std::shared_ptr<AudioClip> clip) {
    if (!clip) {
        log::error("AudioClips::add: no clip given; nothing added");
        return;
    }
    // std::move is only a cast here, so name() still reads a live clip before the assignment
    // empties the pointer.
    cache()[clip->name()] = std::move(clip);
}

// Sources share ownership of their clips, so one that is playing keeps its clip after this.
void AudioClips::clear() { cache().clear(); }

}  // namespace engine
