/*
 * Turns bus events into one-shot sounds and runs the music as a set of cooperating routines. Event
 * handlers pick a marker or an animation name, look up a clip name through the sound
 * configurations or clip sets, and play the clip on the shared sound source. Music goes from
 * SetMusicList through ChangeMusic to PlayLocationMusic, which hands over to the endless
 * PlaylistSteps. Two music sources swap roles at the end of a cross-fade: outside a fade,
 * _fadeOutMusic is the current one and _fadeInMusic the spare. Init has to run first, because the
 * music routines use both pointers unchecked.
 */
#include "game/content/ROOT_AudioManager.h"

#include <algorithm>
#include <utility>

#include "engine/anim/skeleton_state.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/data/type_registry.h"
#include "engine/storage/prefs.h"
#include "game/content/ObjectSoundConfig.h"
#include "game/content/ROOT_AssetsManager.h"
#include "game/content/SoundConfig.h"
#include "game/core/config/ClipSet.h"
#include "game/core/config/ROOT_ConfigManager.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/data/modes/ILevelManager.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/services/ILevelLauncher.h"
#include "game/data/services/TimelinePlayer.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_AudioManager, engine::Component)

namespace {

// One set of readers for the whole process, created on first use, so it can be filled in before a
// manager exists. Until then the readers are null and Read answers none.
ROOT_AudioManager::EventSubjects& Subjects() {
    static ROOT_AudioManager::EventSubjects subjects;
    return subjects;
}

// A reader left empty reads as none.
template <class Result, class Subject>
Result Read(Result (*reader)(Subject*), Subject* subject) {
    // Result{} is a null object for the object readers and false for the yes/no ones, so an unset
    // reader silences the generic popup and summary sounds.
    return reader && subject ? reader(subject) : Result{};
}

const ILevelLauncher* LevelLauncher() { return Managers::Lookup<ILevelLauncher>(); }

}  // namespace

// Replaces the whole set: a reader left out of subjects becomes null, even if an earlier call had
// set it.
void ROOT_AudioManager::SetEventSubjects(const EventSubjects& subjects) { Subjects() = subjects; }

ROOT_AudioManager* Managers::AudioManager() {
    return Managers::Lookup<ROOT_AudioManager>();
}

// The index counts in the list taken before a source was added, so creating one does not shift the
// later ones. With two sources on the object, indexes 0 and 1 reuse them, and 2 and 3 each add a
// new one.
engine::AudioSource& ROOT_AudioManager::SourceAt(const std::vector<engine::AudioSource*>& found, size_t index) {
    if (index < found.size()) return *found[index];
    return *gameObject().addComponent<engine::AudioSource>();
}

void ROOT_AudioManager::Init() {
    // Set before InitSounds, whose volume setters return early while this is false.
    Initialized = true;
    const auto found = gameObject().getComponents<engine::AudioSource>();
    if (!music1) music1 = &SourceAt(found, 0);
    if (!ambient) ambient = &SourceAt(found, 1);
    if (!sound) sound = &SourceAt(found, 2);
    if (!music2) music2 = &SourceAt(found, 3);
    _mainAudioSources = {music1, music2, ambient, sound, _fadeInMusic, _fadeOutMusic};
    // The music sources are switched on and off with the music: neither may start its clip by itself.
    for (auto* source : {music1, music2, ambient, sound}) source->playOnAwake = false;
    // PlaylistSteps times the clips and starts the next one itself; a looping source would run on
    // past its turn.
    music1->loop = false;
    ambient->loop = true;
    sound->loop = false;
    // The roles have to be set before InitSounds, since SetMusicVolume writes to _fadeOutMusic.
    _fadeOutMusic = music1;
    _fadeInMusic = music2;
    InitSounds();
    SubscribeToEvents();
}

// Within an event the order of subscription holds: a summary's show sounds the popup before the finish.
void ROOT_AudioManager::SubscribeToEvents() {
    // Lets go of the handles of an earlier Init before new ones are stored, so they do not pile
    // up.
    _subscriptions.clear();
    ROOT_EventManager* events = Managers::EventManager();
    if (!events) return;
    _subscriptions.push_back(events->ButtonClick.subscribe(this, &ROOT_AudioManager::OnButtonClick));
    _subscriptions.push_back(events->PopupShow.subscribe(this, &ROOT_AudioManager::OnPopupShow));
    _subscriptions.push_back(events->PopupHide.subscribe(this, &ROOT_AudioManager::OnPopupHide));
    _subscriptions.push_back(events->AnimationStarted.subscribe(this, &ROOT_AudioManager::OnAnimationStarted));
    _subscriptions.push_back(events->AnimationMissing.subscribe(this, &ROOT_AudioManager::OnAnimationMissing));
    _subscriptions.push_back(events->ScoreAdded.subscribe(this, &ROOT_AudioManager::OnScoreAdded));
    _subscriptions.push_back(events->PopupShow.subscribe(this, &ROOT_AudioManager::OnSummaryPopupShow));
    _subscriptions.push_back(
        events->SideObjectiveComplete.subscribe(this, &ROOT_AudioManager::OnSideObjectiveComplete));
    _subscriptions.push_back(events->TimelineFinished.subscribe(this, &ROOT_AudioManager::OnTimelineFinished));
    _subscriptions.push_back(events->LevelFailed.subscribe(this, &ROOT_AudioManager::OnLevelFailed));
}

void ROOT_AudioManager::OnButtonClick(Button* button) {
    OnPlayUISound(UISoundMarker::ButtonClick, Read(Subjects().buttonObject, button));
}

void ROOT_AudioManager::OnPopupShow(ROOT_Popup* popup) { PlayGenericPopupSound(UISoundMarker::PopupShow, popup); }
void ROOT_AudioManager::OnPopupHide(ROOT_Popup* popup) { PlayGenericPopupSound(UISoundMarker::PopupHide, popup); }

void ROOT_AudioManager::PlayGenericPopupSound(UISoundMarker marker, ROOT_Popup* popup) {
    if (Read(Subjects().playsGenericPopupSound, popup)) OnPlayUISound(marker, Read(Subjects().popupObject, popup));
}

void ROOT_AudioManager::OnAnimationStarted(ROOT_Actor* actor, engine::TrackEntry* trackEntry) {
    if (trackEntry) OnPlayAnimationSound(trackEntry->animationName(), Read(Subjects().actorObject, actor));
}

// An animation the actor's skeleton lacks still gets its sound, by the same path as one that
// started.
void ROOT_AudioManager::OnAnimationMissing(ROOT_Actor* actor, const std::string& animationName) {
    OnPlayAnimationSound(animationName, Read(Subjects().actorObject, actor));
}

void ROOT_AudioManager::OnScoreAdded(std::uint32_t /*score*/) { OnPlayGameSound(GameSoundMarker::CustomerServe); }

void ROOT_AudioManager::OnSummaryPopupShow(ROOT_Popup* popup) {
    if (Read(Subjects().isSummaryPopup, popup)) OnPlayGameSound(GameSoundMarker::GameFinished);
}

void ROOT_AudioManager::OnSideObjectiveComplete(ROOT_Objective* /*objective*/, bool success) {
    const ILevelLauncher* launcher = LevelLauncher();
    // A restart may complete objectives as a side effect; those make no sound. Without a launcher
    // the sound still plays.
    if (launcher && launcher->IsRestarting()) return;
    const GameSoundMarker marker = success ? GameSoundMarker::SideObjectiveSuccess : GameSoundMarker::SideObjectiveFail;
    OnPlayGameSound(marker, &gameObject());
}

// Any timeline: the ambience a story set never outlasts its timeline.
void ROOT_AudioManager::OnTimelineFinished(TimelinePlayer* /*timeline*/, bool /*lastStepSkipped*/) {
    if (ambient) ambient->stop();
}

void ROOT_AudioManager::OnLevelFailed(const std::string& /*levelID*/) {
    OnPlayGameSound(GameSoundMarker::LevelFailed, &gameObject());
}

void ROOT_AudioManager::InitSounds() {
    const auto& prefs = engine::Prefs::instance();
    // The setter stores the value back, so a missing key is written with the default 0.5.
    SetMusicVolume(prefs.getFloat(MUSIC_VOLUME_KEY, defaultVolume));
    SetSoundVolume(prefs.getFloat(SOUND_VOLUME_KEY, defaultVolume));
    soundEnabled = true;
    musicEnabled = true;
}

void ROOT_AudioManager::SetMusicVolume(float volume) {
    if (!Initialized) return;
    _musicVolume = volume;
    // During a cross-fade the new value is just stored: CrossFade reads _musicVolume at each step
    // for the incoming source, and CrossFadeFinish applies it in full.
    if (!_crossFading) _fadeOutMusic->setVolume(volume);
    engine::Prefs::instance().setFloat(MUSIC_VOLUME_KEY, volume);
}

void ROOT_AudioManager::SetSoundVolume(float volume) {
    if (!Initialized) return;
    _soundVolume = volume;
    sound->setVolume(volume);
    ambient->setVolume(volume);
    engine::Prefs::instance().setFloat(SOUND_VOLUME_KEY, volume);
    for (const auto& source : _additionalAudioSources) {
        // A handle reads null once its source is gone, for instance with its scene.
        if (auto* live = source.get()) live->setVolume(volume);
    }
}

void ROOT_AudioManager::SetSoundConfig(SoundConfig* config) { _soundConfig = config; }
void ROOT_AudioManager::SetLocationSoundConfig(SoundConfig* config) { _locationSoundConfig = config; }

void ROOT_AudioManager::UpdateAudioSources() {
    _additionalAudioSources.clear();
    for (auto* source : engine::AudioSource::findAll()) {
        // The manager's own sources are skipped: the music ones must not be given the sound
        // volume.
        if (std::ranges::find(_mainAudioSources, source) != _mainAudioSources.end()) continue;
        _additionalAudioSources.emplace_back(source);
        source->setVolume(_soundVolume);
    }
}

// Asks the object's own configuration, then the location's, then the global one, stopping at the
// first non-empty name. The warning about a missing global configuration therefore appears just
// when the first two had no answer. An empty name from the global one means silence and a length
// of 0.
template <class Marker>
float ROOT_AudioManager::PlayMarker(Marker marker, const engine::GameObject* object) {
    std::string name;
    if (object) {
        if (const auto* own = object->getComponent<ObjectSoundConfig>()) name = own->GetAudio(marker);
    }
    if (name.empty() && _locationSoundConfig) name = _locationSoundConfig->GetAudio(marker);
    if (name.empty()) {
        if (!_soundConfig) {
            ROOT_DebugManager::WarningPrompt("_soundConfig not set");
            return 0;
        }
        name = _soundConfig->GetAudio(marker);
    }
    if (name.empty()) return 0;
    return PlaySound(engine::AudioClips::load(name));
}

void ROOT_AudioManager::PlayUISoundOnManager(UISoundMarker marker) {
    // Passing the manager's own object lets an ObjectSoundConfig on it answer before the shared
    // configurations.
    if (ROOT_AudioManager* audio = Managers::AudioManager()) audio->PlaySound(marker, &audio->gameObject());
}

float ROOT_AudioManager::PlaySound(UISoundMarker marker, const engine::GameObject* object) {
    return PlayMarker(marker, object);
}
float ROOT_AudioManager::PlaySound(GameSoundMarker marker, const engine::GameObject* object) {
    return PlayMarker(marker, object);
}
float ROOT_AudioManager::PlaySound(MinigameSoundMarker marker, const engine::GameObject* object) {
    return PlayMarker(marker, object);
}

float ROOT_AudioManager::PlaySound(const Clip& clip) {
    // sound is null until Init, so an early call returns 0 instead of failing.
    if (!clip || !sound) return 0;
    sound->playOneShot(clip);
    return static_cast<float>(clip->length());
}

void ROOT_AudioManager::OnPlayGameSound(GameSoundMarker marker, const engine::GameObject* object) {
    if (!Mechanics::MechanicsConnector::IsMechanicConnected()) return;
    const Mechanics::ILevelManager* levelManager = Mechanics::MechanicsConnector::CurrentLevelManager();
    // No level manager counts as not interrupted, so the sound goes on.
    if (levelManager && levelManager->MinigameInterrupted()) return;
    PlaySound(marker, object);
}

void ROOT_AudioManager::OnPlayAnimationSound(const std::string& animationName, const engine::GameObject* actor) {
    const ILevelLauncher* launcher = LevelLauncher();
    if (!actor || !launcher || !launcher->IsPlayingGameplay()) return;
    const TimelinePlayer* timeline = launcher->CurrentTimeline();
    if (timeline && timeline->IsCutscene()) return;
    const std::string& name = actor->name();
    // The template name is the object name up to its first underscore: "Cook_2" gives "Cook".
    // Without an underscore find returns npos and substr keeps the whole name.
    const std::string clip = AnimationClip(animationName, name.substr(0, name.find('_')), *actor);
    if (!clip.empty()) PlaySound(engine::AudioClips::load(clip));
}

std::string ROOT_AudioManager::AnimationClip(const std::string& animationName, const std::string& templateName,
                                             const engine::GameObject& actor) {
    const ROOT_AssetsManager* assets = Managers::AssetsManager();
    const engine::GameObject* content = assets ? assets->ContentObject() : nullptr;
    const ROOT_ConfigManager* config = Managers::ConfigManager();
    const ClipSet* own = actor.getComponent<ClipSet>();
    const ClipSet* contentClips = content ? content->getComponentInChildren<ClipSet>() : nullptr;
    const ClipSet* global = config ? config->AnimationSoundConfig() : nullptr;
    // From the most specific set to the most general; a set that is absent or has no clip for this
    // pair passes the question on.
    for (const ClipSet* clips : {own, contentClips, global}) {
        if (!clips) continue;
        std::string clip = clips->GetAudio(animationName, templateName);
        if (!clip.empty()) return clip;
    }
    // The global set also answers for the bare animation, whatever the template.
    return global ? global->GetAudio(animationName, "") : "";
}

void ROOT_AudioManager::StopSound() {
    if (sound) sound->stop();
}

void ROOT_AudioManager::ToggleMusic(bool play) {
    if (!Initialized) return;
    const bool wasEnabled = musicEnabled;
    musicEnabled = play;
    if (!_crossFading) _fadeOutMusic->setEnabled(play);
    // Only a change from off to on restarts the clip; switching on music that is already on leaves
    // it playing undisturbed. The old flag is therefore read before it is overwritten.
    if (!wasEnabled && play) RestartMusic();
    if (auto* profile = Managers::PlayerProfile()) profile->SetPlayMusic(play);
}

void ROOT_AudioManager::ToggleSound(bool play) {
    if (!Initialized) return;
    soundEnabled = play;
    sound->setEnabled(play);
    ambient->setEnabled(play);
    if (auto* profile = Managers::PlayerProfile()) profile->SetPlaySound(play);
}

void ROOT_AudioManager::ToggleAudio(bool toggle) {
    ToggleMusic(toggle);
    ToggleSound(toggle);
}

void ROOT_AudioManager::RestartMusic() {
    if (!_fadeOutMusic || !_fadeOutMusic->clip()) return;
    _fadeOutMusic->stop();
    _fadeOutMusic->play();
}

// No clip gives 0, and a position past the end is cut to 0, so a wait on the result is never
// negative. A 90 second clip at 30 gives 60.
double ROOT_AudioManager::Remaining(const engine::AudioSource& source) {
    return source.clip() ? std::max(0.0, source.clip()->length() - source.time()) : 0;
}

// Wraps at the end: with three clips, 2 is followed by 0. An empty list returns the index
// unchanged, which avoids a modulo by zero.
int ROOT_AudioManager::NextIndex(int index) const {
    const int size = static_cast<int>(_musicList.size());
    return size == 0 ? index : (index + 1) % size;
}

void ROOT_AudioManager::SetMusicList(ClipList list, float duration) {
    if (duration < 0) duration = crossFadeMusicDuration;
    _newMusicList = std::move(list);
    // Drops a change still waiting for a cross-fade, so of several calls during one fade the last
    // list wins.
    stopRoutine(_changeMusic);
    _changeMusic = startRoutine(ChangeMusic(duration));
}

// _musicList is left alone until the fade ends, because the running playlist still reads it. The
// old playlist is stopped before the new one starts; otherwise both would set clips on
// _fadeOutMusic.
engine::Routine ROOT_AudioManager::ChangeMusic(float duration) {
    co_await engine::WaitWhile{[this] { return _crossFading; }};
    _musicList = _newMusicList;
    stopRoutine(_playlist);
    _playlist = startRoutine(PlayLocationMusic(duration));
}

// Three cases: nothing is playing, so the first clip fades in; the playing clip is also in the new
// list, so it plays out without a fade; or the list is foreign to it, so a cross-fade leads to its
// first clip, or to silence if it is empty.
engine::Routine ROOT_AudioManager::PlayLocationMusic(float duration) {
    if (!_fadeOutMusic->isPlaying()) {
        if (_musicList.empty()) co_return;
        _fadeOutMusic->clearClip();
        Clip first = _musicList.front();
        _fadeInMusic->setClip(first);
        // It fades in from silence: it never starts at the volume the last playlist left on it.
        _fadeInMusic->setVolume(0);
        _fadeInMusic->play();
        // Uses fadeInMusicDuration instead of the passed duration, as there is no music to fade
        // out.
        StartCrossFade(fadeInMusicDuration);
        co_await engine::WaitRealSeconds{first->length()};
        co_await PlaylistSteps();
        co_return;
    }
    // Compares clip objects, not names. With list A, B, C and B at 20 of 60 seconds, the wait is
    // 40 seconds and C follows.
    const auto playing = std::ranges::find(_musicList, _fadeOutMusic->clip());
    if (playing != _musicList.end()) {
        const int index = static_cast<int>(playing - _musicList.begin());
        _musicIndex = index;
        co_await engine::WaitRealSeconds{Remaining(*_fadeOutMusic)};
        _musicIndex = NextIndex(index);
        co_await PlaylistSteps();
        co_return;
    }
    _musicIndex = 0;
    if (_musicList.empty()) {
        _fadeInMusic->stop();
        _fadeInMusic->clearClip();
    } else {
        _fadeInMusic->setClip(_musicList.front());
        _fadeInMusic->play();
    }
    StartCrossFade(duration);
    co_await _crossFade;
    // The fade has swapped the sources, so _fadeOutMusic is now the new clip, already partly
    // played: after a 3 second fade, a 60 second clip has about 57 left. An empty list leaves no
    // clip, and PlaylistSteps ends at once.
    if (_fadeOutMusic->clip()) co_await engine::WaitRealSeconds{Remaining(*_fadeOutMusic)};
    _musicIndex = NextIndex(_musicIndex);
    co_await PlaylistSteps();
}

// Plays the list round and round until it is empty or the routine is stopped. musicEnabled is
// checked between clips, not during one.
engine::Routine ROOT_AudioManager::PlaylistSteps() {
    while (!_musicList.empty()) {
        const int size = static_cast<int>(_musicList.size());
        if (_musicIndex < size) _fadeOutMusic->setClip(_musicList[_musicIndex]);
        if (!_fadeOutMusic->clip()) {
            // An empty slot is removed, so the index already points at its successor; the modulo
            // wraps it when the last slot went. From A, none, B at index 1 the list becomes A, B
            // and B is next.
            if (_musicIndex < size) _musicList.erase(_musicList.begin() + _musicIndex);
            if (!_musicList.empty()) _musicIndex %= static_cast<int>(_musicList.size());
            co_await engine::NextFrame{};
            continue;
        }
        if (!musicEnabled) {
            // Keeps the list and its place; the step comes back once music is switched on again.
            co_await engine::WaitUntil{[this] { return musicEnabled; }};
            continue;
        }
        // Moved on before the wait, so while a clip started here plays, MusicIndex() names the
        // next one. A single clip stays at 0 and repeats.
        _musicIndex = NextIndex(_musicIndex);
        _fadeOutMusic->play();
        co_await engine::WaitRealSeconds{_fadeOutMusic->clip()->length()};
    }
}

void ROOT_AudioManager::StartCrossFade(float duration) {
    stopRoutine(_crossFade);
    _crossFade = startRoutine(CrossFade(duration));
}

engine::Routine ROOT_AudioManager::CrossFade(float duration) {
    // The tween writes the volume of _fadeOutMusic too and would fight the fade.
    stopRoutine(_musicTween);
    _crossFading = true;
    _fadeInMusic->setVolume(0);
    _fadeOutMusic->setVolume(_musicVolume);
    _fadeInMusic->setEnabled(musicEnabled);
    _fadeOutMusic->setEnabled(musicEnabled);
    double remaining = duration;
    while (remaining > 0) {
        co_await engine::NextFrame{};
        const double dt = engine::Time::unscaledDeltaTime();
        // Taking dt over the remaining time makes the ramp linear. For volume 0.5 over 3 seconds
        // in 1 second frames, t is 1/3, 1/2, 1 and the outgoing volume goes 0.33, 0.17, 0. The
        // clamp covers a frame longer than what remains; a duration of 0 skips the loop.
        const float t = static_cast<float>(std::clamp(dt / remaining, 0.0, 1.0));
        const float out = _fadeOutMusic->volume();
        const float in = _fadeInMusic->volume();
        _fadeOutMusic->setVolume(out - out * t);
        _fadeInMusic->setVolume(in + (_musicVolume - in) * t);
        remaining -= dt;
    }
    CrossFadeFinish();
}

// Also called by FadeMusic to end a fade early. Enabling the incoming source here applies a
// ToggleMusic made during the fade. Clearing _crossFading comes last, as ChangeMusic waits on it
// and needs the roles already swapped.
void ROOT_AudioManager::CrossFadeFinish() {
    _fadeInMusic->setVolume(_musicVolume);
    _fadeInMusic->setEnabled(musicEnabled);
    _fadeOutMusic->setVolume(0);
    std::swap(_fadeOutMusic, _fadeInMusic);
    _crossFading = false;
}

// Completes a running cross-fade at once, so the tween works on the source that stays current. The
// target is an absolute volume, not a share of MusicVolume: with that at 0.5, a target of 1 is
// louder than normal. The next cross-fade starts from _musicVolume again.
void ROOT_AudioManager::FadeMusic(float time, float volume) {
    stopRoutine(_musicTween);
    if (_crossFading) {
        stopRoutine(_crossFade);
        CrossFadeFinish();
    }
    _fadeInMusic->setVolume(0);
    _fadeInMusic->clearClip();
    _musicTween = startRoutine(MusicTween(_fadeOutMusic->volume(), std::clamp(volume, 0.0f, 1.0f), time));
}

// Linear over unscaled time: from 0.5 to 0.1 in 2 seconds, the volume is 0.4 after half a second.
// A time of 0 or less skips the loop, and with it the division, and jumps to the target.
engine::Routine ROOT_AudioManager::MusicTween(float from, float to, float time) {
    double elapsed = 0;
    while (elapsed < time) {
        _fadeOutMusic->setVolume(from + (to - from) * static_cast<float>(elapsed / time));
        co_await engine::NextFrame{};
        elapsed += engine::Time::unscaledDeltaTime();
    }
    // The last step of the loop stops short of the end, so the exact target is set here.
    _fadeOutMusic->setVolume(to);
}

}  // namespace Root
