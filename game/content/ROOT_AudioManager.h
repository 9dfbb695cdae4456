#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/media/audio_clip.h"
#include "engine/media/audio_source.h"
#include "game/core/config/GameSoundMarker.h"
#include "game/core/config/MinigameSoundMarker.h"
#include "game/core/config/UISoundMarker.h"

namespace Root {

class SoundConfig;

// Owns the game's audio sources: two music sources cross-fading between playlists, a looping ambient
// source and a source for one-shots; keeps the music and sound volumes in the key-value store.
class ROOT_AudioManager : public engine::Component {
public:
    using Clip = std::shared_ptr<engine::AudioClip>;
    using ClipList = std::vector<Clip>;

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
    // the missing ones, then reads the volumes.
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
};

}  // namespace Root
