/*
 * Exercises MixerAudio on SDL's silent dummy driver and asks isSounding and isPaused what became
 * of each voice. The fixture's constructor chooses the driver and writes a real WAV file before a
 * test opens its MixerAudio; clips refer to that file by path. Voices are known by the ids the
 * tests pass in.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <fstream>
#include <vector>

#include "engine/base/log.h"
#include "engine/media/audio_clip.h"
#include "engine/render/mixer_audio.h"
#include "engine/render/tests/picture.h"

namespace engine::test {
namespace {

// Lowest byte first, as WAV headers need on any machine: 8000 is 0x1F40 and goes out in four bytes
// as 40 1F 00 00.
void putLittleEndian(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>(value >> (8 * i) & 0xFF));
}

// Mono 8-bit PCM of `seconds` of a square wave.
void writeWav(const std::filesystem::path& path, double seconds) {
    constexpr std::uint32_t rate = 8000;
    const auto frames = static_cast<std::uint32_t>(seconds * rate);
    std::ofstream out(path, std::ios::binary);
    out << "RIFF";
    // Counts what follows this field: 4 bytes of WAVE, 24 of format chunk, 8 of data header, then
    // the samples. One frame is one byte, so 5 seconds give 40000 frames and 40036 here.
    putLittleEndian(out, 36 + frames, 4);
    out << "WAVEfmt ";
    putLittleEndian(out, 16, 4);
    putLittleEndian(out, 1, 2);  // PCM
    putLittleEndian(out, 1, 2);  // mono
    putLittleEndian(out, rate, 4);
    // Bytes per second, equal to the sample rate because a frame is one byte.
    putLittleEndian(out, rate, 4);
    putLittleEndian(out, 1, 2);
    putLittleEndian(out, 8, 2);
    out << "data";
    putLittleEndian(out, frames, 4);
    // 8-bit samples are unsigned around 128, so 56 and 200 lie 72 to either side. Switching every
    // 20 samples makes 200 Hz.
    for (std::uint32_t i = 0; i < frames; ++i) out.put(static_cast<char>(i / 20 % 2 ? 200 : 56));
}

// The dummy audio driver: a device that is always there and plays in silence.
class MixerAudioTest : public testing::Test {
protected:
    MixerAudioTest() {
        // Must be set before a MixerAudio opens the device, which is when SDL picks its driver.
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        writeWav(m_wav.path(), 5);
    }
    ~MixerAudioTest() override { SDL_ResetHint(SDL_HINT_AUDIODRIVER); }

    AudioClip clip() const { return AudioClip("beep", 5, m_wav.path().string()); }

private:
    TempFile m_wav{".wav"};
};

TEST_F(MixerAudioTest, VoicesPlayPauseResumeAndStopOnTheirOwnChannels) {
    MixerAudio audio;
    ASSERT_TRUE(audio.isOpen());
    audio.play(1, clip(), 1, true);
    audio.play(2, clip(), 0.5f, true);
    EXPECT_TRUE(audio.isSounding(1));
    EXPECT_TRUE(audio.isSounding(2)) << "sounds overlap";

    audio.pause(1);
    EXPECT_TRUE(audio.isPaused(1));
    EXPECT_FALSE(audio.isPaused(2));
    audio.resume(1);
    EXPECT_FALSE(audio.isPaused(1));

    audio.stop(1);
    EXPECT_FALSE(audio.isSounding(1));
    EXPECT_TRUE(audio.isSounding(2));
}

TEST_F(MixerAudioTest, MoreOverlappingSoundsThanChannelsAllPlay) {
    MixerAudio audio;
    ASSERT_TRUE(audio.isOpen());
    for (VoiceId voice = 1; voice <= 40; ++voice) audio.play(voice, clip(), 1, true);
    // Checked only after all have started, so a voice whose channel was taken by a later one would
    // show up.
    for (VoiceId voice = 1; voice <= 40; ++voice) EXPECT_TRUE(audio.isSounding(voice)) << voice;
}

TEST_F(MixerAudioTest, AFinishedVoicesChannelGoesToANewVoiceWithoutTheOldOneTouchingIt) {
    MixerAudio audio;
    ASSERT_TRUE(audio.isOpen());
    audio.play(1, clip(), 1, true);
    audio.stop(1);
    audio.play(2, clip(), 1, true);
    // Voice 2 may now hold the channel voice 1 had, so late calls for voice 1 must not reach it.
    audio.stop(1);  // a second stop of the old voice
    audio.pause(1);
    EXPECT_TRUE(audio.isSounding(2));
    EXPECT_FALSE(audio.isPaused(2));
}

TEST_F(MixerAudioTest, AFileThatCannotBeDecodedIsLoggedAndStaysSilent) {
    TempFile broken(".wav");
    std::ofstream(broken.path()) << "not a sound";
    MixerAudio audio;
    ASSERT_TRUE(audio.isOpen());
    LogCapture log;
    audio.play(1, AudioClip("broken", 1, broken.path().string()), 1, false);
    audio.play(2, AudioClip("made in code", 1), 1, false);
    EXPECT_TRUE(log.contains(broken.path().string()));
    EXPECT_EQ(log.lines().size(), 1u) << "a clip without a file is silent without a word";
    EXPECT_FALSE(audio.isSounding(1));
    EXPECT_FALSE(audio.isSounding(2));
    audio.stop(7);  // never played
}

}  // namespace
}  // namespace engine::test
