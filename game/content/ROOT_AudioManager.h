#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/media/audio_clip.h"
#include "engine/media/audio_source.h"
#include "game/core/config/GameSoundMarker.h"
#include "game/core/config/MinigameSoundMarker.h"
#include "game/core/config/UISoundMarker.h"

namespace engine {
class TrackEntry;
}

namespace Root {

class Button;
class ROOT_Actor;
class ROOT_Objective;
class ROOT_Popup;
class SoundConfig;
class TimelinePlayer;

// Owns the game's audio sources: two music sources cross-fading between playlists, a looping ambient
// source and a source for one-shots; keeps the music and sound volumes in the key-value store, and plays
// the UI and game sounds of the bus's events.
class ROOT_AudioManager : public engine::Component {
public:
    using Clip = std::shared_ptr<engine::AudioClip>;
    using ClipList = std::vector<Clip>;

    // What the manager reads of the subjects of the events it sounds. Buttons, popups and actors are
    // classes of the libraries above this one, so the top library, which knows them all, fills these
    // in; a reader left empty reads as none (no object, no generic popup sound, not the summary).
    struct EventSubjects {
        engine::GameObject* (*buttonObject)(Button* button) = nullptr;
        engine::GameObject* (*popupObject)(ROOT_Popup* popup) = nullptr;
        bool (*playsGenericPopupSound)(ROOT_Popup* popup) = nullptr;
        bool (*isSummaryPopup)(ROOT_Popup* popup) = nullptr;
        engine::GameObject* (*actorObject)(ROOT_Actor* actor) = nullptr;
    };
    static void SetEventSubjects(const EventSubjects& subjects);

    static constexpr const char* MUSIC_VOLUME_KEY = "MUSIC_VOLUME_KEY";
    static constexpr const char* SOUND_VOLUME_KEY = "SOUND_VOLUME_KEY";
    static constexpr float defaultVolume = 0.5f;

    engine::AudioSource* music1 = nullptr;
    engine::AudioSource* music2 = nullptr;
    engine::AudioSource* ambient = nullptr;
    engine::AudioSource* sound = nullptr;

    bool musicEnabled = true;
    bool soundEnabled = true;
    // Used when a caller passes a negative duration.
    float crossFadeMusicDuration = 3;
    // Used when music starts from silence.
    float fadeInMusicDuration = 2;
    // Setters and toggles do nothing before Init.
    bool Initialized = false;

    // Takes the sources already on this object (music1, ambient, sound, music2 in that order), creating
    // the missing ones, reads the volumes, then subscribes to the bus's events for as long as it lives.
    virtual void Init();
    // Volumes from the store (written back), music and sound enabled.
    virtual void InitSounds();

    float MusicVolume() const { return _musicVolume; }
    void SetMusicVolume(float volume);
    float SoundVolume() const { return _soundVolume; }
    void SetSoundVolume(float volume);

    // Plays a marker's clip from the object's own, the location's or the global configuration, first found;
    // returns its length, 0 when none.
    float PlaySound(UISoundMarker marker, const engine::GameObject* object = nullptr);
    float PlaySound(GameSoundMarker marker, const engine::GameObject* object = nullptr);
    float PlaySound(MinigameSoundMarker marker, const engine::GameObject* object = nullptr);
    // Once on the sound source, over whatever plays; its length, 0 for no clip.
    float PlaySound(const Clip& clip);
    void OnPlayUISound(UISoundMarker marker, const engine::GameObject* object = nullptr) { PlaySound(marker, object); }
    // Only while a game mode is current and its level manager has no minigame interrupted.
    void OnPlayGameSound(GameSoundMarker marker, const engine::GameObject* object = nullptr);
    // The clip of an actor's animation, from the actor's own, the content's or the global clip set; only
    // while a level's gameplay plays and no cutscene timeline is current.
    void OnPlayAnimationSound(const std::string& animationName, const engine::GameObject* actor);
    // The UI sound at the audio manager's own object; nothing without an audio manager.
    static void PlayUISoundOnManager(UISoundMarker marker);
    void StopSound();

    void SetSoundConfig(SoundConfig* config);
    void SetLocationSoundConfig(SoundConfig* config);

    // Cross-fades to a new playlist over duration seconds (negative: crossFadeMusicDuration), once no
    // cross-fade runs any more.
    void SetMusicList(ClipList list, float duration = -1);
    // Tweens the current music to volume (0..1) over time seconds; MusicVolume itself stays.
    void FadeMusic(float time, float volume);
    // Plays the current music source again from the start.
    void RestartMusic();

    void ToggleMusic(bool play);
    void ToggleSound(bool play);
    void ToggleAudio(bool toggle);

    // Gives every other audio source of the loaded scenes the sound volume.
    void UpdateAudioSources();

    // The source the music plays on; the other one takes the next playlist during a cross-fade.
    engine::AudioSource* CurrentMusic() const { return _fadeOutMusic; }
    engine::AudioSource* OtherMusic() const { return _fadeInMusic; }
    bool IsCrossFading() const { return _crossFading; }
    const ClipList& MusicList() const { return _musicList; }
    int MusicIndex() const { return _musicIndex; }

private:
    template <class Marker>
    float PlayMarker(Marker marker, const engine::GameObject* object);
    // The clip name of an actor template's animation; "" when no clip set has one.
    static std::string AnimationClip(const std::string& animationName, const std::string& templateName,
                                     const engine::GameObject& actor);

    void SubscribeToEvents();
    void OnButtonClick(Button* button);
    void OnPopupShow(ROOT_Popup* popup);
    void OnPopupHide(ROOT_Popup* popup);
    void PlayGenericPopupSound(UISoundMarker marker, ROOT_Popup* popup);
    void OnAnimationStarted(ROOT_Actor* actor, engine::TrackEntry* trackEntry);
    void OnAnimationMissing(ROOT_Actor* actor, const std::string& animationName);
    void OnScoreAdded(std::uint32_t score);
    void OnSummaryPopupShow(ROOT_Popup* popup);
    void OnSideObjectiveComplete(ROOT_Objective* objective, bool success);
    void OnTimelineFinished(TimelinePlayer* timeline, bool lastStepSkipped);
    void OnLevelFailed(const std::string& levelID);
    engine::AudioSource& SourceAt(const std::vector<engine::AudioSource*>& found, size_t index);

    engine::Routine ChangeMusic(float duration);
    engine::Routine PlayLocationMusic(float duration);
    engine::Routine PlaylistSteps();
    engine::Routine CrossFade(float duration);
    void StartCrossFade(float duration);
    void CrossFadeFinish();
    engine::Routine MusicTween(float from, float to, float time);
    // Real seconds until the source's clip ends.
    static double Remaining(const engine::AudioSource& source);
    int NextIndex(int index) const;

    engine::AudioSource* _fadeOutMusic = nullptr;
    engine::AudioSource* _fadeInMusic = nullptr;
    float _musicVolume = 1;
    float _soundVolume = 1;
    bool _crossFading = false;
    ClipList _musicList;
    ClipList _newMusicList;
    int _musicIndex = 0;
    engine::RoutineHandle _changeMusic;
    engine::RoutineHandle _crossFade;
    engine::RoutineHandle _playlist;
    engine::RoutineHandle _musicTween;
    // A location configuration goes with its scene; the handles then read none.
    engine::Ptr<SoundConfig> _soundConfig;
    engine::Ptr<SoundConfig> _locationSoundConfig;
    std::vector<engine::AudioSource*> _mainAudioSources;
    std::vector<engine::Ptr<engine::AudioSource>> _additionalAudioSources;
    std::vector<engine::Subscription> _subscriptions;
};

}  // namespace Root
