/*
 * Checks audio in three layers: WAV headers parsed from bytes in memory, clips loaded by name from
 * a shipped folder, and sources advanced frame by frame. Sources talk to a recording back end, so
 * expectations are read from its list of play, stop, pause, resume and volume calls rather than
 * heard. The clip cache, the shipped path, the back end and the listener volume are global, which
 * is why the fixtures reset them around each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/time.h"
#include "engine/media/audio_backend.h"
#include "engine/media/audio_clip.h"
#include "engine/media/audio_source.h"
#include "engine/media/tests/media_test_support.h"
#include "engine/storage/paths.h"

namespace engine::test {
namespace {

using Call = RecordingAudioBackend::Call;

// --- WAV headers --------------------------------------------------------------------------------------

struct WavCase {
    const char* what;
    std::string bytes;
    std::optional<double> length;  // none: refused
    // A piece of the error text expected from a refused file; it is not looked at when a length is
    // given.
    const char* reason = "";
};

std::vector<WavCase> wavCases() {
    // The arguments are format, channels, sample rate, bytes per frame and bits per sample. At
    // 8000 frames of 2 bytes a second, 1600 data bytes last 0.1 s and 800 last 0.05 s.
    const std::string fmtMono = chunk("fmt ", fmtBody(1, 1, 8000, 2, 16));
    // A length is the data bytes divided by sample rate times frame size: the float row has 16000
    // bytes at 4000 x 4 a second, so 1 s. The LIST body has three bytes, so the reader must also
    // step over a padding byte to find the fmt chunk. An oversized length is tolerated for the
    // data chunk only; the last row shows the same in a fmt chunk being refused.
    return {
        {"mono PCM", pcmWav(1, 8000, 4000), 0.5},
        {"stereo PCM counts frames, not samples", pcmWav(2, 8000, 8000), 1.0},
        {"float samples", riff(chunk("fmt ", fmtBody(3, 1, 4000, 4, 32)) + chunk("data", std::string(4000 * 4, '\0'))), 1.0},
        {"chunks before fmt are skipped, odd ones padded",
         riff(chunk("LIST", "abc") + fmtMono + chunk("data", std::string(1600, '\0'))), 0.1},
        {"a data size beyond the file counts the bytes present",
         riff(fmtMono + "data" + le(0xFFFFFFFF, 4) + std::string(800, '\0')), 0.05},
        {"empty data", riff(fmtMono + chunk("data", "")), 0.0},
        {"empty file", "", std::nullopt, "not a RIFF/WAVE"},
        {"another RIFF kind", "RIFF" + le(4, 4) + "AVI ", std::nullopt, "not a RIFF/WAVE"},
        {"an Ogg file", "OggS" + std::string(40, '\0'), std::nullopt, "not a RIFF/WAVE"},
        {"no fmt chunk", riff(chunk("data", std::string(8, '\0'))), std::nullopt, "before any fmt"},
        {"no data chunk", riff(fmtMono), std::nullopt, "no data chunk"},
        {"nothing after the header", riff(""), std::nullopt, "no fmt chunk"},
        {"short fmt", riff(chunk("fmt ", std::string(10, '\1'))), std::nullopt, "shorter than 16"},
        {"compressed samples", riff(chunk("fmt ", fmtBody(2, 1, 8000, 2, 4)) + chunk("data", "xx")), std::nullopt,
         "neither PCM nor float"},
        {"no channels", riff(chunk("fmt ", fmtBody(1, 0, 8000, 2, 16)) + chunk("data", "xx")), std::nullopt, "no channels"},
        {"no sample rate", riff(chunk("fmt ", fmtBody(1, 1, 0, 2, 16)) + chunk("data", "xx")), std::nullopt,
         "no sample rate"},
        {"zero-byte frames", riff(chunk("fmt ", fmtBody(1, 1, 8000, 0, 16)) + chunk("data", "xx")), std::nullopt,
         "0 bytes"},
        {"a chunk running past the end", riff("fmt " + le(1000, 4) + std::string(16, '\0')), std::nullopt,
         "past the end"},
    };
}

TEST(WavHeader, LengthComesFromTheDataChunkOrTheFileIsRefused) {
    for (const WavCase& c : wavCases()) {
        SCOPED_TRACE(c.what);
        std::string error;
        const std::optional<WavInfo> info = detail::readWavInfo(bytesOf(c.bytes), &error);
        // Stops here on a mismatch, because the branches below read either the info or the reason
        // on the strength of it.
        ASSERT_EQ(info.has_value(), c.length.has_value()) << error;
        if (info) {
            EXPECT_DOUBLE_EQ(info->length(), *c.length);
        } else {
            EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        }
    }
}

TEST(WavHeader, EveryTruncationOfAGoodFileIsRefusedWithoutCrashing) {
    const std::string whole = pcmWav(1, 8000, 0);
    // The prefixes run from the empty file up to nine bytes less than the whole. With zero frames
    // there are no sample bytes at the end, so each cut falls within the headers.
    for (size_t size = 0; size < whole.size() - 8; ++size) {
        SCOPED_TRACE(size);
        EXPECT_FALSE(detail::readWavInfo(bytesOf(whole.substr(0, size))).has_value());
    }
}

// --- Clip loading -------------------------------------------------------------------------------------

class ClipLoading : public testing::Test {
protected:
    // The cache outlives a test, and a clip left in it would be returned without a look at this
    // folder. The folder member is already built when this body runs, so its path can be used.
    ClipLoading() {
        AudioClips::clear();
        Paths::setShipped(folder.path());
    }
    // Runs before the members are destroyed, so the shipped path stops pointing at the folder
    // before the folder goes away.
    ~ClipLoading() override {
        AudioClips::clear();
        Paths::reset();
    }

    TempFolder folder;
    LogCapture log;
};

TEST_F(ClipLoading, ReadsTheShippedWavOnceAndKeepsIt) {
    // 250 frames at 1000 a second make the 0.25 s expected below.
    writeFile(folder / "audio/ui/click.wav", pcmWav(1, 1000, 250));
    const auto clip = AudioClips::load("ui/click");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "ui/click");
    EXPECT_DOUBLE_EQ(clip->length(), 0.25);
    EXPECT_EQ(clip->sourcePath(), (folder / "audio/ui/click.wav").string());
    // With the file gone, the next loads can succeed only from the cache, and they must return the
    // very same clip.
    std::filesystem::remove(folder / "audio/ui/click.wav");
    EXPECT_EQ(AudioClips::load("ui/click"), clip);
    // The extension is dropped whatever its case, so this name leads to the same cache entry as
    // the bare one.
    EXPECT_EQ(AudioClips::load("ui/click.WAV"), clip) << "the extension may be given";
}

TEST_F(ClipLoading, BadNamesAndBadFilesGiveNoClipAndOneLogLine) {
    writeFile(folder / "audio/broken.wav", "RIFF....WAVEjunk");
    writeFile(folder / "audio/theme.ogg", "OggS");
    // A valid WAV one level above the audio folder: \"../secret\" would load it if names were
    // allowed to climb out.
    writeFile(folder / "secret.wav", pcmWav(1, 1000, 10));
    const struct {
        const char* name;
        const char* reason;
    } cases[] = {
        {"broken", "no fmt chunk"},
        {"theme.ogg", "only WAV"},
        {"../secret", "secret"},
        {"/etc/passwd", "passwd"},
        {"missing", "missing"},
        {"", "\"\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared per name, so the count below covers just this name's two loads.
        log.clear();
        EXPECT_EQ(AudioClips::load(c.name), nullptr);
        // The second failure must stay silent; a clip asked for again and again would otherwise
        // flood the log. The count of one error covers both calls.
        EXPECT_EQ(AudioClips::load(c.name), nullptr);
        EXPECT_EQ(log.count(LogLevel::Error), 1u);
        EXPECT_TRUE(log.contains(c.reason));
    }
}

TEST(ShippedClips, TheDemoClickIsAShortWav) {
    AudioClips::clear();
    Paths::setShipped(std::filesystem::path(GAME_SOURCE_DIR) / "assets");
    const auto click = AudioClips::load("click");
    // The globals are put back before the first assertion, since a failing ASSERT leaves the
    // function at once and would skip the cleanup.
    Paths::reset();
    AudioClips::clear();
    ASSERT_NE(click, nullptr);
    EXPECT_DOUBLE_EQ(click->length(), 0.08);
}

// --- Sources ------------------------------------------------------------------------------------------

// Sources on a fresh loop with the recording back end; frames of 0.25 s game and real time.
class AudioSourceTest : public testing::Test {
protected:
    AudioSourceTest() {
        // With no back end installed the calls go to the shared recorder, which still holds the
        // entries of earlier tests until it is cleared.
        Audio::setBackend(nullptr);
        recorder().clear();
        AudioListener::setVolume(1);
        loop.addSystem(audio);
    }
    // The audio system is declared after the loop and so destroyed before it; taking it out first
    // keeps the loop from holding a system that is gone.
    ~AudioSourceTest() override { loop.removeSystem(audio); }

    static RecordingAudioBackend& recorder() { return Audio::recorder(); }
    static std::shared_ptr<AudioClip> clip(std::string name, double length) {
        return std::make_shared<AudioClip>(std::move(name), length);
    }
    AudioSource& makeSource(std::shared_ptr<AudioClip> withClip = nullptr, bool playOnAwake = false) {
        GameObject& object = GameObject::create("Speaker");
        // The object stays inactive until the source is set up, because play-on-awake is decided
        // when the source becomes enabled and needs both the flag and the clip by then.
        object.setActive(false);
        AudioSource& source = *object.addComponent<AudioSource>();
        source.playOnAwake = playOnAwake;
        source.setClip(std::move(withClip));
        object.setActive(true);
        return source;
    }
    // Game time moves 0.25 s a frame in any case; only the real time, which sources count by, can
    // be varied.
    void frames(int count, double realDt = 0.25) {
        for (int i = 0; i < count; ++i) loop.tick(0.25, realDt);
    }

    Loop loop;
    AudioSystem audio;
};

// The time goes 0.25, 0.5 and then reaches 0.75, the clip's length. Reaching the end exactly is
// enough to stop, and the time falls back to 0.
TEST_F(AudioSourceTest, AClipWithoutLoopStopsAtItsEnd) {
    AudioSource& source = makeSource(clip("door", 0.75));
    source.play();
    EXPECT_TRUE(source.isPlaying());
    frames(2);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_DOUBLE_EQ(source.time(), 0.5);
    frames(1);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_DOUBLE_EQ(source.time(), 0);
    const auto plays = recorder().entries(Call::Play);
    const auto stops = recorder().entries(Call::Stop);
    ASSERT_EQ(plays.size(), 1u);
    ASSERT_EQ(stops.size(), 1u);
    // The stop must name the voice that play handed out, since several voices may play the same
    // clip.
    EXPECT_EQ(stops[0].voice, plays[0].voice);
    EXPECT_EQ(stops[0].clip, "door");
}

TEST_F(AudioSourceTest, ALoopingClipWrapsAndPlaysOn) {
    AudioSource& source = makeSource(clip("music", 1.0));
    source.loop = true;
    source.play();
    // Five frames make 1.25 s, which wraps to 0.25 in a clip of 1 s.
    frames(5);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_DOUBLE_EQ(source.time(), 0.25);
    EXPECT_TRUE(recorder().entries(Call::Play).front().loop);
    // Wrapping is left to the back end, which was told to loop at the start, so no voice is
    // stopped or started at the seam.
    EXPECT_TRUE(recorder().entries(Call::Stop).empty());
}

TEST_F(AudioSourceTest, LoopTurnedOnWhilePlayingRestartsTheVoiceAsALoop) {
    AudioSource& source = makeSource(clip("music", 0.5));
    source.play();
    // The voice was started without looping and would run out at 0.5 s, so the source has to start
    // a second one that loops. After 0.75 s in all, the time has wrapped to 0.25.
    source.loop = true;
    frames(3);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_DOUBLE_EQ(source.time(), 0.25);
    const auto plays = recorder().entries(Call::Play);
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_TRUE(plays[1].loop);
    EXPECT_NE(plays[1].voice, plays[0].voice);
}

TEST_F(AudioSourceTest, TimeIsRealTimeAndGoesOnAtTimeScaleZero) {
    AudioSource& source = makeSource(clip("music", 10));
    Time::setTimeScale(0);
    source.play();
    // Two frames of 0.5 s real time give 1.0, although game time stands still at scale zero.
    frames(2, 0.5);
    // The time scale is global and this fixture does not restore it, so it is put back before
    // anything is checked.
    Time::setTimeScale(1);
    EXPECT_DOUBLE_EQ(source.time(), 1.0);
}

TEST_F(AudioSourceTest, ASourcePlayedDuringAFrameStartsCountingOnTheNext) {
    AudioSource& source = makeSource(clip("music", 10));
    frames(1);
    source.play();  // as if from a routine: the frame's real time was spent before it started
    EXPECT_DOUBLE_EQ(source.time(), 0);
    frames(1);
    EXPECT_DOUBLE_EQ(source.time(), 0.25);
}

// The first coin runs from 0 to 0.5 s and the second from 0.25 to 0.75 s, so both sound together
// until the second frame ends the first and the third frame ends the other.
TEST_F(AudioSourceTest, OneShotsOverlapEachOtherAndTheClip) {
    AudioSource& source = makeSource(clip("music", 10));
    source.play();
    source.playOneShot(clip("coin", 0.5));
    frames(1);
    source.playOneShot(clip("coin", 0.5), 0.5f);
    EXPECT_EQ(source.oneShotCount(), 2);
    frames(1);
    EXPECT_EQ(source.oneShotCount(), 1) << "the first coin ended";
    frames(1);
    EXPECT_EQ(source.oneShotCount(), 0);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_DOUBLE_EQ(source.time(), 0.75) << "one-shots leave the clip's time alone";
    const auto plays = recorder().entries(Call::Play);
    ASSERT_EQ(plays.size(), 3u);
    EXPECT_FLOAT_EQ(plays[2].volume, 0.5f);
    // Both stops belong to the coins; the music voice is still running.
    EXPECT_EQ(recorder().entries(Call::Stop).size(), 2u);
}

TEST_F(AudioSourceTest, AOneShotAloneCountsAsPlaying) {
    AudioSource& source = makeSource();
    source.playOneShot(clip("coin", 0.25));
    EXPECT_TRUE(source.isPlaying());
    // The time follows the source's own clip, so a one-shot makes the source count as playing
    // without moving it.
    EXPECT_DOUBLE_EQ(source.time(), 0);
    frames(1);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsEverythingAndUnPauseGoesOn) {
    AudioSource& source = makeSource(clip("music", 10));
    source.play();
    source.playOneShot(clip("coin", 0.5));
    frames(1);
    source.pause();
    EXPECT_FALSE(source.isPlaying());
    // One second passes, enough to finish the coin twice over if pausing held only the clip.
    frames(4);
    EXPECT_DOUBLE_EQ(source.time(), 0.25);
    EXPECT_EQ(source.oneShotCount(), 1);
    source.unPause();
    // The coin had played 0.25 of its 0.5 s before the pause, so this one frame ends it.
    frames(1);
    EXPECT_DOUBLE_EQ(source.time(), 0.5);
    EXPECT_EQ(source.oneShotCount(), 0);
    // One call for the clip's voice and one for the coin's; the resumes match them.
    EXPECT_EQ(recorder().entries(Call::Pause).size(), 2u);
    EXPECT_EQ(recorder().entries(Call::Resume).size(), 2u);
}

TEST_F(AudioSourceTest, PlayRestartsFromTheStartEvenWhenPaused) {
    AudioSource& source = makeSource(clip("music", 10));
    source.play();
    frames(2);
    source.pause();
    // Play does not resume a paused clip: it ends the held voice and starts a new one from 0,
    // hence two plays and one stop.
    source.play();
    EXPECT_TRUE(source.isPlaying());
    EXPECT_DOUBLE_EQ(source.time(), 0);
    EXPECT_EQ(recorder().entries(Call::Play).size(), 2u);
    EXPECT_EQ(recorder().entries(Call::Stop).size(), 1u) << "the first voice ends";
}

TEST_F(AudioSourceTest, StopEndsTheClipAndEveryOneShot) {
    AudioSource& source = makeSource(clip("music", 10));
    source.play();
    source.playOneShot(clip("coin", 1));
    source.playOneShot(clip("coin", 1));
    frames(1);
    source.stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_DOUBLE_EQ(source.time(), 0);
    EXPECT_EQ(source.oneShotCount(), 0);
    // One stop for the clip and one for each coin; a voice left out would go on sounding with no
    // source tracking it.
    EXPECT_EQ(recorder().entries(Call::Stop).size(), 3u);
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsOnEnableAndDisablingStops) {
    AudioSource& source = makeSource(clip("ambience", 10), true);
    EXPECT_TRUE(source.isPlaying());
    source.gameObject().setActive(false);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(recorder().entries(Call::Stop).size(), 1u);
    // Each enabling starts the clip again, not just the first one.
    source.gameObject().setActive(true);
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioSourceTest, ADisabledSourceOrOneWithoutAClipRefusesToPlay) {
    LogCapture log;
    AudioSource& empty = makeSource();
    empty.play();
    AudioSource& off = makeSource(clip("music", 1));
    off.setEnabled(false);
    off.play();
    off.playOneShot(clip("coin", 1));
    EXPECT_FALSE(empty.isPlaying());
    EXPECT_FALSE(off.isPlaying());
    EXPECT_TRUE(recorder().entries(Call::Play).empty());
    // One warning per refused call: play without a clip, play while disabled and a one-shot while
    // disabled.
    EXPECT_EQ(log.count(LogLevel::Warning), 3u);
}

TEST_F(AudioSourceTest, ChangingTheClipStopsTheOldOne) {
    AudioSource& source = makeSource(clip("a", 10));
    source.play();
    // Setting a clip stops the playing one but does not start its successor. Nothing plays when
    // the clip is cleared next, so the stop count stays at one.
    source.setClip(clip("b", 10));
    EXPECT_FALSE(source.isPlaying());
    source.clearClip();
    EXPECT_EQ(source.clip(), nullptr);
    EXPECT_EQ(recorder().entries(Call::Stop).size(), 1u);
}

TEST_F(AudioSourceTest, VolumeIsClampedAndMuteAndTheListenerScaleEveryVoice) {
    AudioSource& source = makeSource(clip("music", 10));
    source.setVolume(1.5f);
    EXPECT_FLOAT_EQ(source.volume(), 1);
    source.setVolume(-1);
    EXPECT_FLOAT_EQ(source.volume(), 0);
    source.setVolume(0.8f);
    source.play();
    source.playOneShot(clip("coin", 1), 0.5f);
    // Drops the entries made by starting the voices, so that the list holds only what the two
    // changes below send.
    recorder().clear();
    AudioListener::setVolume(0.5f);
    source.setMute(true);
    const auto volumes = recorder().entries(Call::Volume);
    ASSERT_EQ(volumes.size(), 4u);
    // Each change is sent to both voices, clip first. The clip gets 0.8 x 0.5 = 0.4 and the coin,
    // with its own 0.5, gets 0.8 x 0.5 x 0.5 = 0.2; muting then sends 0 to both.
    EXPECT_FLOAT_EQ(volumes[0].volume, 0.4f);
    EXPECT_FLOAT_EQ(volumes[1].volume, 0.2f);
    EXPECT_FLOAT_EQ(volumes[2].volume, 0);
    EXPECT_FLOAT_EQ(volumes[3].volume, 0);
    AudioListener::setVolume(1);
}

TEST_F(AudioSourceTest, SetTimeIsClampedToTheClip) {
    AudioSource& source = makeSource(clip("music", 2));
    // Seeking before play is ignored rather than remembered, so play still begins at 0.
    source.setTime(1);
    EXPECT_DOUBLE_EQ(source.time(), 0) << "nothing plays yet";
    source.play();
    // Out-of-range times land on the nearest end: 5 becomes the length 2, and -1 becomes 0.
    source.setTime(5);
    EXPECT_DOUBLE_EQ(source.time(), 2);
    source.setTime(-1);
    EXPECT_DOUBLE_EQ(source.time(), 0);
}

TEST_F(AudioSourceTest, FindAllIncludesInactiveAndDisabledSources) {
    AudioSource& active = makeSource();
    AudioSource& hidden = makeSource();
    hidden.gameObject().setActive(false);
    AudioSource& disabled = makeSource();
    disabled.setEnabled(false);
    EXPECT_EQ(AudioSource::findAll(), (std::vector<AudioSource*>{&active, &hidden, &disabled}));
    // An inactive object and a disabled component each take a source off this list, while findAll
    // keeps both, in the order they were created.
    EXPECT_EQ(AudioSource::enabledSources(), (std::vector<AudioSource*>{&active}));
}

TEST_F(AudioSourceTest, AnInstalledBackEndGetsTheCallsInsteadOfTheRecorder) {
    auto mine = std::make_unique<RecordingAudioBackend>();
    Audio::setBackend(mine.get());
    AudioSource& source = makeSource(clip("music", 1));
    source.play();
    EXPECT_EQ(mine->entries(Call::Play).size(), 1u);
    EXPECT_TRUE(recorder().entries().empty());
    mine.reset();  // leaving uninstalls it
    // The voice began on the back end that has just been destroyed; the stop must reach the
    // recorder instead of a dangling pointer.
    source.stop();
    EXPECT_EQ(recorder().entries(Call::Stop).size(), 1u);
}

TEST_F(AudioSourceTest, PlaysAndStopsAreLoggedAtInfoLevel) {
    LogCapture log;
    AudioSource& source = makeSource(clip("door", 1));
    source.play();
    source.stop();
    EXPECT_TRUE(log.contains("play \"door\""));
    EXPECT_TRUE(log.contains("stop \"door\""));
    // Exactly two lines also shows that creating the source and setting its clip log nothing at
    // this level.
    EXPECT_EQ(log.count(LogLevel::Info), 2u);
}

}  // namespace
}  // namespace engine::test
