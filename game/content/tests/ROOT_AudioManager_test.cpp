/*
 * Runs a ROOT_AudioManager through an engine loop and checks what its sources, volumes, playlist
 * and event sounds do. The first fixture leaves Init to the tests, so that sources and stored
 * volumes can be arranged before it, and then moves time on by ticking the loop. The event fixture
 * calls Init itself once its sound configuration and clips are in place; its tests raise events
 * and read back which clips were played. The animation fixture builds on it and adds clip sets.
 * Preferences, registered clips and the mechanics connector are reached through static calls, so
 * their contents can outlast a test.
 */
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
#include "game/content/tests/AudioTestSupport.h"
#include "game/core/config/ClipSet.h"
#include "game/core/config/ROOT_ConfigManager.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/modes/MechanicsModel.h"
#include "game/data/services/ILevelLauncher.h"
#include "game/data/tests/MechanicsTestSupport.h"
#include "game/data/tests/ServicesTestSupport.h"
#include "game/data/tests/StandInTimeline.h"

namespace Root {
namespace {

using Clip = ROOT_AudioManager::Clip;

Clip clip(const std::string& name, double length) { return std::make_shared<engine::AudioClip>(name, length); }

// A manager on its own object; frames last 0.25 s of real and game time.
class AudioManagerTest : public testing::Test {
protected:
    // The volumes must be in the store before Init, because Init is what reads them; the setters
    // would be ignored at that point.
    void initWithVolumes(float music, float sound) {
        engine::Prefs::instance().setFloat(ROOT_AudioManager::MUSIC_VOLUME_KEY, music);
        engine::Prefs::instance().setFloat(ROOT_AudioManager::SOUND_VOLUME_KEY, sound);
        audio.Init();
    }
    void frames(int count) {
        // A step of 0.25 is exact in binary floating point, so frame times add up without
        // rounding: 12 frames are exactly 3 s.
        for (int frame = 0; frame < count; ++frame) loop.tick(0.25);
    }
    // The current music source plays clip, as when a playlist has been running.
    void playOnCurrent(const Clip& playing) {
        audio.CurrentMusic()->setClip(playing);
        audio.CurrentMusic()->play();
    }

    // Members are built in this order and destroyed in reverse, so the scoped state is set up
    // before the loop and the object and outlives both.
    testing_support::ScopedGameState state{"audio-manager"};
    engine::Loop loop;
    engine::GameObject& object = engine::GameObject::create("AudioManager");
    ROOT_AudioManager& audio = *object.addComponent<ROOT_AudioManager>();
};

TEST_F(AudioManagerTest, SourcesAreTakenInSceneOrderAndMissingOnesCreated) {
    std::vector<engine::AudioSource*> placed;
    // The order of adding decides the roles: first music source, ambience, sound, second music
    // source.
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

// Two placed sources fill the first two roles, and the sound and second music sources are created.
// The final count of 4 shows that the placed ones are reused and nothing surplus is added.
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
    // With the store emptied, the 0.5 checked below can come only from the defaults that Init
    // applies.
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
        // The fallback of -1 is no valid volume, so it can't be mistaken for a stored 0.5.
        EXPECT_FLOAT_EQ(prefs.getFloat(key, -1), 0.5f) << key;
    }
}

// Before Init the manager reports a music volume of 1 and music as enabled. Calls made in that
// state change neither and write nothing to the store, so early callers can't overwrite a saved
// setting.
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
    // The fountain's source was created after Init, so the manager has to gather the scene's
    // sources again before a new sound volume can reach it.
    audio.UpdateAudioSources();
    audio.SetSoundVolume(0.3f);
    EXPECT_FLOAT_EQ(effect.volume(), 0.3f);
    EXPECT_FLOAT_EQ(audio.CurrentMusic()->volume(), 0.5f) << "the music sources are not scene sounds";
}

TEST_F(AudioManagerTest, ACrossFadeRampsBothSourcesLinearly) {
    initWithVolumes(0.8f, 0.5f);
    Clip old = clip("old", 100);
    playOnCurrent(old);
    // Both pointers are taken before the fade, because CurrentMusic and OtherMusic answer with
    // swapped sources once it is over.
    engine::AudioSource* outgoing = audio.CurrentMusic();
    engine::AudioSource* incoming = audio.OtherMusic();
    // The second argument is the fade's length in seconds. Half way, at 1.5 of 3 s, the outgoing
    // source is at 0.8 * (1 - 0.5) = 0.4 and the incoming one at 0.8 * 0.5 = 0.4.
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

// A cross-fade is skipped when the new list already holds the playing clip. That clip is entry 1
// of 2, so the following entry wraps round to 0, and it starts on the same source without a swap
// of roles. The index reads 1 again once that entry has started.
TEST_F(AudioManagerTest, AListHoldingThePlayingClipLetsItEndWithoutACrossFade) {
    audio.Init();
    Clip first = clip("first", 10);
    Clip playing = clip("playing", 1);
    playOnCurrent(playing);
    engine::AudioSource* current = audio.CurrentMusic();
    audio.SetMusicList({first, playing});
    EXPECT_FALSE(audio.IsCrossFading());
    EXPECT_EQ(audio.MusicIndex(), 1);
    // Five frames are 1.25 s, one frame more than the 1 s clip needs.
    frames(5);  // past the playing clip's end
    EXPECT_EQ(audio.CurrentMusic(), current);
    EXPECT_EQ(current->clip(), first) << "the entry after the playing one comes next";
    EXPECT_EQ(audio.MusicIndex(), 1);
}

// Fading to nothing still swaps the sources: the old one ends at volume 0, and the one that
// becomes current has no clip.
TEST_F(AudioManagerTest, AnEmptyListFadesTheMusicOutAndEnds) {
    audio.Init();
    playOnCurrent(clip("old", 100));
    engine::AudioSource* outgoing = audio.CurrentMusic();
    audio.SetMusicList({});
    EXPECT_TRUE(audio.IsCrossFading());
    // 13 frames are 3.25 s, enough for a fade of the default length to finish.
    frames(13);
    EXPECT_FALSE(audio.IsCrossFading());
    EXPECT_FLOAT_EQ(outgoing->volume(), 0);
    EXPECT_EQ(audio.CurrentMusic()->clip(), nullptr);
    EXPECT_EQ(audio.MusicIndex(), 0) << "an empty list is never indexed";
    frames(4);
    // A count of 0 shows that neither the fade nor the playlist has left a routine waiting on the
    // scheduler.
    EXPECT_EQ(loop.scheduler().runningCount(), 0u) << "the playlist has ended";
}

// With nothing playing there is nothing to fade, so a single frame is enough for the playlist's
// routine to finish.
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
    // A fade time of 0 leaves only the clip lengths to count: each clip lasts 0.5 s, or two
    // frames, so three frames go past the end of the first.
    audio.SetMusicList({a, b}, 0);
    frames(3);  // the fade-in clip has run out
    audio.ToggleMusic(false);
    // These 3 s would be enough to play both clips three times over, so a playlist that treated
    // silent entries as missing would have emptied its list by now.
    frames(12);
    EXPECT_EQ(audio.MusicList().size(), 2u) << "the theme's list stays whole";
    EXPECT_FALSE(audio.CurrentMusic()->isPlaying());
    // The index is read after the long wait, not right after the switch-off, so the test only
    // requires it to stay put from here on. The next four frames would otherwise cover two whole
    // clips.
    const int waitingAt = audio.MusicIndex();
    frames(4);
    EXPECT_EQ(audio.MusicIndex(), waitingAt) << "the playlist waits instead of stepping";
    audio.ToggleMusic(true);
    frames(1);
    EXPECT_TRUE(audio.CurrentMusic()->isPlaying());
}

// Null entries are allowed in a list and are removed when their turn comes, not when the list is
// set. Twelve frames are 3 s, room for several turns of the 0.5 s clip, so both nulls have come up
// by the end. The index must then be 0, the one position left in range.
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
    // The arguments are the seconds and then the target. After three frames, 0.75 s, the 0.5 s
    // fade is over and the target of 2 has been held to 1. The fade acts on the source alone, so
    // the setting stays at 0.4.
    audio.FadeMusic(0.5f, 2);
    frames(3);
    EXPECT_FLOAT_EQ(audio.CurrentMusic()->volume(), 1);
    EXPECT_FLOAT_EQ(audio.MusicVolume(), 0.4f);
}

TEST_F(AudioManagerTest, PlaySoundOfAClipReturnsItsLength) {
    audio.Init();
    EXPECT_FLOAT_EQ(audio.PlaySound(clip("pop", 1.25)), 1.25f);
    EXPECT_EQ(audio.sound->oneShotCount(), 1);
    // An empty clip is accepted and reported as 0 seconds long, so callers may pass one without
    // checking first.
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
    // The entry holds the clip's name, not the clip, so a clip of that name has to be added to
    // AudioClips for the sound to be found.
    click.clip = {clipName};
    config.uiConfig = {click};
    // The entries are filled in first, so that InitFields works on the finished list.
    config.InitFields();
    return config;
}

// PlaySound returns the length of the clip it picked, so the lengths 1, 2 and 3 tell which
// configuration answered: global, location or object.
TEST_F(AudioManagerTest, ConfigurationsRegisterThemselvesAndALocationsGoesWithItsScene) {
    audio.Init();
    engine::AudioClips::add(clip("global_click", 1));
    engine::AudioClips::add(clip("location_click", 2));
    engine::AudioClips::add(clip("object_click", 3));
    clickConfig<SoundConfig>("global_click");
    auto& location = clickConfig<LocationSoundConfig>("location_click");
    clickConfig<ObjectSoundConfig>("object_click");

    EXPECT_FLOAT_EQ(audio.PlaySound(UISoundMarker::ButtonClick), 2) << "the location's configuration comes first";
    // The location's configuration goes with its object, and the frame that follows lets the
    // destruction take effect. The same marker then falls back to the global clip, although the
    // object's configuration was created last.
    engine::destroy(location.gameObject());
    frames(1);
    EXPECT_FLOAT_EQ(audio.PlaySound(UISoundMarker::ButtonClick), 1) << "an object's configuration registers nowhere";
    // The clip registry is shared, so names left in it would still be found by later tests.
    engine::AudioClips::clear();
}

}  // namespace
}  // namespace Root

namespace Root {
namespace {

using testing_support::PlayedClips;
using testing_support::SoundEntry;

// The bus, a launcher and a mode's level manager beside an initialised manager, whose global
// configuration gives each game event's marker a clip of its own.
class AudioEventsTest : public testing::Test {
protected:
    // The members already exist when this body runs. The configuration and clips are set up before
    // Init, and the recorder is cleared last, so that it starts each test with nothing from the
    // setup.
    AudioEventsTest() {
        auto& config = *engine::GameObject::create("SoundConfig").addComponent<SoundConfig>();
        config.gameConfig = {SoundEntry(GameSoundMarker::CustomerServe, "serve"),
                             SoundEntry(GameSoundMarker::SideObjectiveSuccess, "objective_success"),
                             SoundEntry(GameSoundMarker::SideObjectiveFail, "objective_fail"),
                             SoundEntry(GameSoundMarker::LevelFailed, "level_failed")};
        config.InitFields();
        // The last three names serve the animation tests. A clip called "jump" is left out, as no
        // test expects it to sound.
        for (const char* name : {"serve", "objective_success", "objective_fail", "level_failed", "ambience",
                                 "Bob_walk", "walk", "wave"}) {
            engine::AudioClips::add(clip(name, 1));
        }
        audio.Init();
        engine::Audio::recorder().clear();
    }
    // This body runs before the members are destroyed. The reset drops the mode that connectMode
    // made current, which would otherwise still be current for the next test.
    ~AudioEventsTest() override {
        engine::AudioClips::clear();
        Mechanics::MechanicsConnector::ResetForTests();
    }

    // A game mode is current, with this fixture's level manager.
    void connectMode() {
        // Init comes first because the model is dereferenced straight away on the next line. The
        // mode is made current last, when its level manager is already set.
        Mechanics::MechanicsConnector::Init();
        Mechanics::MechanicsConnector::GetMechanicsModel(Mechanics::MechanicsEnum::EXAMPLE)->SetLevelManager(&levelManager);
        Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::EXAMPLE);
    }
    testing_support::ScopedGameState state{"audio-events"};
    engine::Loop loop;
    ROOT_EventManager& bus = *engine::GameObject::create("EventManager").addComponent<ROOT_EventManager>();
    testing_services::FakeLevelLauncher& launcher =
        *engine::GameObject::create("LevelLauncher").addComponent<testing_services::FakeLevelLauncher>();
    Mechanics::testing_support::LevelManagerStandIn& levelManager =
        *engine::GameObject::create("LevelManager").addComponent<Mechanics::testing_support::LevelManagerStandIn>();
    ROOT_AudioManager& audio = *engine::GameObject::create("AudioManager").addComponent<ROOT_AudioManager>();
};

using Names = std::vector<std::string>;

TEST_F(AudioEventsTest, TheAmbienceAnIntroSetStopsWhenItsTimelineFinishes) {
    auto& intro = *engine::GameObject::create("Timeline").addComponent<testing_services::StandInTimeline>();
    intro.type = TimelinePlayer::TimelineType::Intro;
    audio.ambient->setClip(engine::AudioClips::load("ambience"));
    audio.ambient->play();
    // Without this check the test would also pass if the ambience had never started.
    ASSERT_TRUE(audio.ambient->isPlaying());

    bus.OnTimelineFinished(&intro, false);
    EXPECT_FALSE(audio.ambient->isPlaying()) << "the ambience must not play on into the gameplay";
}

// What an event sounds depends on the mode being current and on a minigame having interrupted it.
struct GameSoundCase {
    const char* event;
    // A plain function pointer can only take lambdas that capture nothing, so the bus is passed in
    // as an argument.
    void (*raise)(ROOT_EventManager& bus);
    const char* clip;
};

TEST_F(AudioEventsTest, GameEventsSoundOnlyWhileAModeRunsUninterrupted) {
    const GameSoundCase cases[] = {
        {"score added", [](ROOT_EventManager& bus) { bus.OnScoreAdded(10); }, "serve"},
        {"side objective won", [](ROOT_EventManager& bus) { bus.OnSideObjectiveComplete(nullptr, true); }, "objective_success"},
        {"side objective lost", [](ROOT_EventManager& bus) { bus.OnSideObjectiveComplete(nullptr, false); }, "objective_fail"},
        {"level failed", [](ROOT_EventManager& bus) { bus.OnLevelFailed("1_1"); }, "level_failed"},
    };
    // PlayedClips also empties the record as it reads it: the clip heard in the running mode is no
    // longer listed in the check after it. Each call therefore covers just the events raised since
    // the previous one.
    for (const GameSoundCase& c : cases) {
        // The previous pass left a mode current and the interruption flag set, so both are put
        // back before the silent case is checked.
        Mechanics::MechanicsConnector::ResetForTests();
        levelManager.minigameInterrupted = false;
        c.raise(bus);
        EXPECT_EQ(PlayedClips(), Names{}) << c.event << " without a mode";

        connectMode();
        c.raise(bus);
        EXPECT_EQ(PlayedClips(), Names{c.clip}) << c.event << " in a running mode";

        levelManager.minigameInterrupted = true;
        c.raise(bus);
        EXPECT_EQ(PlayedClips(), Names{}) << c.event << " while a minigame interrupts";
    }
}

// The mode is connected and not interrupted, so the silence can come only from the restart. Both
// outcomes are raised because each has a clip of its own.
TEST_F(AudioEventsTest, ASideObjectiveCompletedDuringARestartIsSilent) {
    connectMode();
    launcher.restarting = true;
    bus.OnSideObjectiveComplete(nullptr, true);
    bus.OnSideObjectiveComplete(nullptr, false);
    EXPECT_EQ(PlayedClips(), Names{});
}

TEST_F(AudioEventsTest, TheManagersSubscriptionsEndWithIt) {
    engine::destroy(audio.gameObject());
    loop.tick(0.25);
    // The mode is connected after the manager has gone, so that a handler still subscribed would
    // have every condition it needs to sound.
    connectMode();
    bus.OnScoreAdded(10);
    bus.OnLevelFailed("1_1");
    EXPECT_EQ(PlayedClips(), Names{});
    // The counts reach 0 only if the manager was the last subscriber, so a new listener in this
    // fixture would change them.
    EXPECT_EQ(bus.ScoreAdded.count(), 0u);
    EXPECT_EQ(bus.TimelineFinished.count(), 0u);
}

// An actor named after its template Bob, with the global animation clips "walk" and "wave".
class AnimationSoundTest : public AudioEventsTest {
protected:
    // The base fixture has already registered the clips and created the launcher, and
    // configManager exists before this body runs. Gameplay is switched on here because animation
    // sounds are silent without it.
    AnimationSoundTest() {
        auto& global = *engine::GameObject::create("Config").addComponent<ClipSet>();
        global.clips = {"walk", "wave"};
        global.Init();
        configManager.SetAnimationSoundConfig(&global);
        launcher.gameplayPlaying = true;
    }

    ROOT_ConfigManager& configManager = *engine::GameObject::create("ConfigManager").addComponent<ROOT_ConfigManager>();
    engine::GameObject& actor = engine::GameObject::create("Bob_2");
};

// The lookup tries the actor's own set with the template name in front, then the global set with
// the bare name. For "Bob_2" and "walk" that is "Bob_walk", then "walk". "wave" has no "Bob_wave"
// in the own set and falls back, and "jump" is in neither set, so nothing plays.
TEST_F(AnimationSoundTest, TheActorsOwnClipComesBeforeTheGlobalOne) {
    audio.OnPlayAnimationSound("walk", &actor);
    EXPECT_EQ(PlayedClips(), Names{"walk"}) << "the global set by the bare animation name";

    // The set is added after the actor has already made a sound, and the next call still finds it,
    // so a first lookup without a set must not be remembered.
    auto& own = *actor.addComponent<ClipSet>();
    own.clips = {"Bob_walk"};
    own.Init();
    audio.OnPlayAnimationSound("walk", &actor);
    EXPECT_EQ(PlayedClips(), Names{"Bob_walk"}) << "the template name is the name's part before the first \"_\"";
    audio.OnPlayAnimationSound("wave", &actor);
    EXPECT_EQ(PlayedClips(), Names{"wave"});
    audio.OnPlayAnimationSound("jump", &actor);
    EXPECT_EQ(PlayedClips(), Names{});
}

// Each step changes one condition. Gameplay is on at first, so the outro timeline alone causes the
// silence; the same timeline turned to Gameplay lets the sound through; then only the launcher's
// flag is switched off.
TEST_F(AnimationSoundTest, AnimationsAreSilentOutsideGameplayAndInCutscenes) {
    auto& outro = *engine::GameObject::create("Timeline").addComponent<testing_services::StandInTimeline>();
    outro.type = TimelinePlayer::TimelineType::Outro;
    launcher.timeline = &outro;
    audio.OnPlayAnimationSound("walk", &actor);
    EXPECT_EQ(PlayedClips(), Names{}) << "a cutscene timeline is current";

    outro.type = TimelinePlayer::TimelineType::Gameplay;
    audio.OnPlayAnimationSound("walk", &actor);
    EXPECT_EQ(PlayedClips(), Names{"walk"});

    launcher.gameplayPlaying = false;
    audio.OnPlayAnimationSound("walk", &actor);
    EXPECT_EQ(PlayedClips(), Names{}) << "no gameplay plays";
}

}  // namespace
}  // namespace Root
