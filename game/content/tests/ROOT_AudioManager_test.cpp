#include "game/content/ROOT_AudioManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/storage/prefs.h"
#include "game/content/LocationSoundConfig.h"
#include "game/content/ObjectSoundConfig.h"
#include "game/core/tests/ScopedGameState.h"

namespace Root {
namespace {

using Clip = ROOT_AudioManager::Clip;

Clip clip(const std::string& name, double length) { return std::make_shared<engine::AudioClip>(name, length); }

// A manager on its own object; frames last 0.25 s of real and game time.
class AudioManagerTest : public testing::Test {
protected:
    void initWithVolumes(float music, float sound) {
        engine::Prefs::instance().setFloat(ROOT_AudioManager::MUSIC_VOLUME_KEY, music);
        engine::Prefs::instance().setFloat(ROOT_AudioManager::SOUND_VOLUME_KEY, sound);
        audio.Init();
    }
    void frames(int count) {
        for (int frame = 0; frame < count; ++frame) loop.tick(0.25);
    }
    // The current music source plays clip, as when a playlist has been running.
    void playOnCurrent(const Clip& playing) {
        audio.CurrentMusic()->setClip(playing);
        audio.CurrentMusic()->play();
    }

    testing_support::ScopedGameState state{"audio-manager"};
    engine::Loop loop;
    engine::GameObject& object = engine::GameObject::create("AudioManager");
    ROOT_AudioManager& audio = *object.addComponent<ROOT_AudioManager>();
};

TEST_F(AudioManagerTest, SourcesAreTakenInSceneOrderAndMissingOnesCreated) {
    std::vector<engine::AudioSource*> placed;
    for (int i = 0; i < 4; ++i) placed.push_back(object.addComponent<engine::AudioSource>());
    audio.Init();
    EXPECT_EQ(audio.music1, placed[0]);
    EXPECT_EQ(audio.ambient, placed[1]);
    EXPECT_EQ(audio.sound, placed[2]);
    EXPECT_EQ(audio.music2, placed[3]);
    EXPECT_TRUE(audio.ambient->loop) << "ambience loops";
    EXPECT_FALSE(audio.music1->loop);
    EXPECT_EQ(audio.CurrentMusic(), audio.music1);
    EXPECT_EQ(audio.OtherMusic(), audio.music2);
}

TEST_F(AudioManagerTest, FewerSourcesThanFourAreCompletedWithNewOnes) {
    auto* first = object.addComponent<engine::AudioSource>();
    auto* second = object.addComponent<engine::AudioSource>();
    audio.Init();
    EXPECT_EQ(audio.music1, first);
    EXPECT_EQ(audio.ambient, second);
    ASSERT_NE(audio.sound, nullptr);
    ASSERT_NE(audio.music2, nullptr);
    EXPECT_NE(audio.sound, audio.music2);
    EXPECT_EQ(object.getComponents<engine::AudioSource>().size(), 4u);
}

TEST_F(AudioManagerTest, AnEmptyStoreGivesHalfVolumesWrittenBack) {
    engine::Prefs::instance().deleteAll();
    audio.Init();
    auto& prefs = engine::Prefs::instance();
    EXPECT_FLOAT_EQ(audio.MusicVolume(), 0.5f);
    EXPECT_FLOAT_EQ(audio.SoundVolume(), 0.5f);
    EXPECT_FLOAT_EQ(audio.sound->volume(), 0.5f);
    EXPECT_FLOAT_EQ(audio.ambient->volume(), 0.5f);
    EXPECT_FLOAT_EQ(audio.CurrentMusic()->volume(), 0.5f);
    for (const char* key : {ROOT_AudioManager::MUSIC_VOLUME_KEY, ROOT_AudioManager::SOUND_VOLUME_KEY}) {
        EXPECT_TRUE(prefs.hasKey(key)) << key;
        EXPECT_FLOAT_EQ(prefs.getFloat(key, -1), 0.5f) << key;
    }
}

TEST_F(AudioManagerTest, SettersAndTogglesBeforeInitAreIgnored) {
    audio.SetMusicVolume(0.2f);
    audio.SetSoundVolume(0.2f);
    audio.ToggleAudio(false);
    EXPECT_FLOAT_EQ(audio.MusicVolume(), 1);
    EXPECT_TRUE(audio.musicEnabled);
    EXPECT_FALSE(engine::Prefs::instance().hasKey(ROOT_AudioManager::MUSIC_VOLUME_KEY));
}

TEST_F(AudioManagerTest, SoundVolumeReachesTheScenesOtherSources) {
    audio.Init();
    auto& effect = *engine::GameObject::create("Fountain").addComponent<engine::AudioSource>();
    audio.UpdateAudioSources();
    audio.SetSoundVolume(0.3f);
    EXPECT_FLOAT_EQ(effect.volume(), 0.3f);
    EXPECT_FLOAT_EQ(audio.CurrentMusic()->volume(), 0.5f) << "the music sources are not scene sounds";
}

TEST_F(AudioManagerTest, ACrossFadeRampsBothSourcesLinearly) {
    initWithVolumes(0.8f, 0.5f);
    Clip old = clip("old", 100);
    playOnCurrent(old);
    engine::AudioSource* outgoing = audio.CurrentMusic();
    engine::AudioSource* incoming = audio.OtherMusic();
    audio.SetMusicList({clip("next", 100)}, 3);
    EXPECT_TRUE(audio.IsCrossFading());

    frames(6);  // 1.5 s
    EXPECT_NEAR(outgoing->volume(), 0.4f, 1e-4f);
    EXPECT_NEAR(incoming->volume(), 0.4f, 1e-4f);

    frames(6);
    EXPECT_FALSE(audio.IsCrossFading());
    EXPECT_FLOAT_EQ(outgoing->volume(), 0);
    EXPECT_FLOAT_EQ(incoming->volume(), 0.8f);
    EXPECT_EQ(audio.CurrentMusic(), incoming) << "the sources swap roles";
    EXPECT_EQ(incoming->clip()->name(), "next");
}

TEST_F(AudioManagerTest, AListHoldingThePlayingClipLetsItEndWithoutACrossFade) {
    audio.Init();
    Clip first = clip("first", 10);
    Clip playing = clip("playing", 1);
    playOnCurrent(playing);
    engine::AudioSource* current = audio.CurrentMusic();
    audio.SetMusicList({first, playing});
    EXPECT_FALSE(audio.IsCrossFading());
    EXPECT_EQ(audio.MusicIndex(), 1);
    frames(5);  // past the playing clip's end
    EXPECT_EQ(audio.CurrentMusic(), current);
    EXPECT_EQ(current->clip(), first) << "the entry after the playing one comes next";
    EXPECT_EQ(audio.MusicIndex(), 1);
}

TEST_F(AudioManagerTest, AnEmptyListFadesTheMusicOutAndEnds) {
    audio.Init();
    playOnCurrent(clip("old", 100));
    engine::AudioSource* outgoing = audio.CurrentMusic();
    audio.SetMusicList({});
    EXPECT_TRUE(audio.IsCrossFading());
    frames(13);
    EXPECT_FALSE(audio.IsCrossFading());
    EXPECT_FLOAT_EQ(outgoing->volume(), 0);
    EXPECT_EQ(audio.CurrentMusic()->clip(), nullptr);
    EXPECT_EQ(audio.MusicIndex(), 0) << "an empty list is never indexed";
    frames(4);
    EXPECT_EQ(loop.scheduler().runningCount(), 0u) << "the playlist has ended";
}

TEST_F(AudioManagerTest, AnEmptyListOnSilenceEndsAtOnce) {
    audio.Init();
    audio.SetMusicList({});
    frames(1);
    EXPECT_FALSE(audio.IsCrossFading());
    EXPECT_EQ(loop.scheduler().runningCount(), 0u);
}

TEST_F(AudioManagerTest, WithMusicDisabledThePlaylistWaitsAndKeepsItsList) {
    audio.Init();
    Clip a = clip("a", 0.5);
    Clip b = clip("b", 0.5);
    audio.SetMusicList({a, b}, 0);
    frames(3);  // the fade-in clip has run out
    audio.ToggleMusic(false);
    frames(12);
    EXPECT_EQ(audio.MusicList().size(), 2u) << "the theme's list stays whole";
    EXPECT_FALSE(audio.CurrentMusic()->isPlaying());
    const int waitingAt = audio.MusicIndex();
    frames(4);
    EXPECT_EQ(audio.MusicIndex(), waitingAt) << "the playlist waits instead of stepping";
    audio.ToggleMusic(true);
    frames(1);
    EXPECT_TRUE(audio.CurrentMusic()->isPlaying());
}

TEST_F(AudioManagerTest, MissingEntriesAreDroppedAsTheyComeUp) {
    audio.Init();
    Clip a = clip("a", 0.5);
    audio.SetMusicList({a, nullptr, nullptr}, 0);
    frames(12);
    EXPECT_EQ(audio.MusicList(), ROOT_AudioManager::ClipList{a});
    EXPECT_EQ(audio.MusicIndex(), 0);
}

TEST_F(AudioManagerTest, FadeMusicClampsItsTargetAndLeavesTheVolumeSetting) {
    initWithVolumes(0.4f, 0.5f);
    playOnCurrent(clip("track", 100));
    audio.FadeMusic(0.5f, 2);
    frames(3);
    EXPECT_FLOAT_EQ(audio.CurrentMusic()->volume(), 1);
    EXPECT_FLOAT_EQ(audio.MusicVolume(), 0.4f);
}

TEST_F(AudioManagerTest, PlaySoundOfAClipReturnsItsLength) {
    audio.Init();
    EXPECT_FLOAT_EQ(audio.PlaySound(clip("pop", 1.25)), 1.25f);
    EXPECT_EQ(audio.sound->oneShotCount(), 1);
    EXPECT_FLOAT_EQ(audio.PlaySound(Clip{}), 0);
    audio.StopSound();
    EXPECT_EQ(audio.sound->oneShotCount(), 0);
}

}  // namespace
}  // namespace Root

namespace Root {
namespace {

// A configuration of one click clip on its own object; it registers as it is created.
template <class Config>
Config& clickConfig(const std::string& clipName) {
    auto& config = *engine::GameObject::create(clipName).addComponent<Config>();
    SoundConfig::UISoundData click;
    click.marker = UISoundMarker::ButtonClick;
    click.clip = {clipName};
    config.uiConfig = {click};
    config.InitFields();
    return config;
}

TEST_F(AudioManagerTest, ConfigurationsRegisterThemselvesAndALocationsGoesWithItsScene) {
    audio.Init();
    engine::AudioClips::add(clip("global_click", 1));
    engine::AudioClips::add(clip("location_click", 2));
    engine::AudioClips::add(clip("object_click", 3));
    clickConfig<SoundConfig>("global_click");
    auto& location = clickConfig<LocationSoundConfig>("location_click");
    clickConfig<ObjectSoundConfig>("object_click");

    EXPECT_FLOAT_EQ(audio.PlaySound(UISoundMarker::ButtonClick), 2) << "the location's configuration comes first";
    engine::destroy(location.gameObject());
    frames(1);
    EXPECT_FLOAT_EQ(audio.PlaySound(UISoundMarker::ButtonClick), 1) << "an object's configuration registers nowhere";
    engine::AudioClips::clear();
}

}  // namespace
}  // namespace Root
