/*
 * Drives a video player through a real loop and checks its clock, end notices, logging and track
 * volumes. The fixture ticks the loop, the loop runs the video system, and the system advances the
 * player, whose end event bumps a counter that the tests read. Frames are a quarter of a second,
 * which doubles hold exactly, so positions can be compared without drift.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/base/log.h"
#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/time.h"
#include "engine/media/video.h"

namespace engine::test {
namespace {

// A player on a fresh loop; frames of 0.25 s game and real time unless told.
class VideoPlayerTest : public testing::Test {
protected:
    VideoPlayerTest() {
        VideoClips::clear();
        loop.addSystem(videos);
        GameObject& object = GameObject::create("Camera");
        player = object.addComponent<VideoPlayer>();
        counting = player->loopPointReached().subscribe([this](VideoPlayer&) { ++ends; });
    }
    ~VideoPlayerTest() override {
        // The system is declared after the loop and so is destroyed before it; it must leave the
        // loop first.
        loop.removeSystem(videos);
        VideoClips::clear();
    }

    // Only the real step can be varied; the game step stays at 0.25.
    void frames(int count, double realDt = 0.25) {
        for (int i = 0; i < count; ++i) loop.tick(0.25, realDt);
    }
    void useClip(double length, int tracks = 1) { player->setClip(std::make_shared<VideoClip>("Movies/1", length, tracks)); }

    Loop loop;
    VideoSystem videos;
    VideoPlayer* player = nullptr;
    int ends = 0;
    Subscription counting;
};

TEST_F(VideoPlayerTest, DefaultsSuitAMovieOnACamera) {
    EXPECT_TRUE(player->enabled());
    EXPECT_FALSE(player->playOnAwake);
    EXPECT_FALSE(player->isLooping);
    EXPECT_EQ(player->renderMode, VideoRenderMode::CameraFarPlane);
    EXPECT_DOUBLE_EQ(player->length(), 0);
}

TEST_F(VideoPlayerTest, TheEndNoticeComesOnceAfterTheLengthInRealTime) {
    useClip(1.0);
    player->play();
    Time::setTimeScale(0);  // real time drives videos
    // Three frames reach 0.75 of the 1.0 second, and the fourth lands exactly on the end, which
    // already counts as reached.
    frames(3);
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(player->isPlaying());
    frames(1);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(player->isPlaying());
    frames(8);
    // The time scale is global, so it is put back before the test ends.
    Time::setTimeScale(1);
    EXPECT_EQ(ends, 1);
}

TEST_F(VideoPlayerTest, ALoopingVideoRaisesTheNoticeAtEveryLoopPoint) {
    useClip(0.5);
    player->isLooping = true;
    player->play();
    // Five frames make 1.25 s: the 0.5 s clip wraps at 0.5 and 1.0, leaving 0.25.
    frames(5);
    EXPECT_EQ(ends, 2);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_DOUBLE_EQ(player->time(), 0.25);
}

TEST_F(VideoPlayerTest, StopRewindsAndPauseHolds) {
    useClip(2.0);
    player->play();
    frames(2);
    player->pause();
    frames(2);
    EXPECT_DOUBLE_EQ(player->time(), 0.5);
    player->play();
    frames(1);
    EXPECT_DOUBLE_EQ(player->time(), 0.75);
    player->stop();
    EXPECT_FALSE(player->isPlaying());
    EXPECT_DOUBLE_EQ(player->time(), 0);
    // Ten frames are 2.5 s, enough to pass the 2 s length if the clip were still running.
    frames(10);
    EXPECT_EQ(ends, 0);
}

// The first play lacks a clip, the second has one but a disabled player; each refusal gives one
// warning.
TEST_F(VideoPlayerTest, PlayWithoutAClipOrWhenDisabledIsRefused) {
    LogCapture log;
    player->play();
    useClip(1.0);
    player->setEnabled(false);
    player->play();
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(log.count(LogLevel::Warning), 2u);
}

TEST_F(VideoPlayerTest, PlayAndStopAreLogged) {
    useClip(1.0);
    LogCapture log;
    player->play();
    player->stop();
    EXPECT_TRUE(log.contains("play \"Movies/1\""));
    EXPECT_TRUE(log.contains("stop \"Movies/1\""));
}

TEST_F(VideoPlayerTest, EachAudioTrackHasItsOwnDirectVolume) {
    useClip(1.0, 2);
    EXPECT_EQ(player->audioTrackCount(), 2);
    player->setDirectAudioVolume(1, 0.25f);
    // A volume above the range is cut to 1.
    player->setDirectAudioVolume(0, 3);
    EXPECT_FLOAT_EQ(player->directAudioVolume(0), 1);
    EXPECT_FLOAT_EQ(player->directAudioVolume(1), 0.25f);
    LogCapture log;
    player->setDirectAudioVolume(2, 0.5f);
    EXPECT_FLOAT_EQ(player->directAudioVolume(-1), 0);
    // One error comes from writing track 2, the other from reading track -1.
    EXPECT_EQ(log.count(LogLevel::Error), 2u);
}

// The counter subscribed in the fixture, before the destroyer. The player pointer must not be used
// once the frames have run.
TEST_F(VideoPlayerTest, AHandlerMayDestroyThePlayerAtItsEnd) {
    useClip(0.25);
    const Subscription destroyer =
        player->loopPointReached().subscribe([](VideoPlayer& ended) { destroy(ended.gameObject()); });
    player->play();
    frames(3);
    EXPECT_EQ(ends, 1);
}

TEST_F(VideoPlayerTest, ClipsAreFoundByName) {
    VideoClips::add(std::make_shared<VideoClip>("Movies/2", 3.0));
    ASSERT_NE(VideoClips::find("Movies/2"), nullptr);
    EXPECT_DOUBLE_EQ(VideoClips::find("Movies/2")->length(), 3.0);
    EXPECT_EQ(VideoClips::find("Movies/3"), nullptr);
}

}  // namespace
}  // namespace engine::test
