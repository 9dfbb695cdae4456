/*
 * Plays a named movie on the gameplay camera and puts camera and music back afterwards.
 * TryPrepareForPlay saves the culling mask and resolves the name to a clip; if that fails, NotPlay
 * finishes the event at once. Play changes the camera, the music and the player, then sets
 * _playing. The clip's end, an outside skip and destruction during playback all lead to Skip,
 * which uses that flag to decide whether there is anything to restore.
 */
#include "game/story/events/TimelineEventVIDEO.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/layer_mask.h"
#include "engine/data/data_file.h"
#include "engine/data/field_context.h"
#include "engine/data/reflected.h"
#include "engine/data/type_registry.h"
#include "engine/media/camera.h"
#include "engine/storage/files.h"
#include "engine/storage/paths.h"
#include "game/content/ROOT_AudioManager.h"
#include "game/content/ROOT_CameraManager.h"
#include "game/core/config/ROOT_ConfigManager.h"
#include "game/core/config/ROOT_MainConfig.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/core/util/CONSTANTS.h"
#include "game/core/util/FUNCTIONS.h"

namespace Root {

ENGINE_REGISTER(Root, TimelineEventVIDEO, Root::TimelineEvent)

namespace {

// What a movie descriptor of the built-in resources says.
struct VideoDescriptor : engine::Reflected {
    double length = 0;    // seconds, 0 or more
    int audioTracks = 1;  // 0 or more

    void fields(engine::Fields& f) override { f("length", length)("audioTracks", audioTracks); }
};

engine::Camera* GameplayCamera() {
    const ROOT_CameraManager* cameras = Managers::CameraManager();
    return cameras ? cameras->GameplayCamera() : nullptr;
}

// An empty name never matches, even if the list holds an empty entry.
bool Listed(const std::vector<std::string>& clips, const std::string& name) {
    return !name.empty() && std::ranges::find(clips, name) != clips.end();
}

}  // namespace

// A clip that is already registered is returned without touching the disk. Otherwise the name
// "intro" leads to Movies/intro.json under the resources folder, and the clip built from it is
// registered, so the next call finds it.
std::shared_ptr<engine::VideoClip> TimelineEventVIDEO::LoadClip(const std::string& name) {
    if (std::shared_ptr<engine::VideoClip> known = engine::VideoClips::find(name)) return known;
    // The name becomes part of a file path, so it is checked before the path is built.
    if (!FUNCTIONS::IsSafePathPart(name, "a video name")) return nullptr;
    const std::filesystem::path file = engine::Paths::resources() / MoviesFolder / (name + ".json");
    const std::optional<std::string> text = engine::readText(file);
    // A missing file is not logged here; TryPrepareForPlay reports the null clip.
    if (!text) return nullptr;
    VideoDescriptor descriptor;
    engine::FieldContext ctx;
    ctx.where = file.string();
    if (!engine::readDataFile(*text, descriptor, ctx) || descriptor.length < 0 || descriptor.audioTracks < 0) {
        ROOT_DebugManager::Error("The video descriptor " + file.string() + " cannot be read.");
        return nullptr;
    }
    auto clip = std::make_shared<engine::VideoClip>(name, descriptor.length, descriptor.audioTracks);
    engine::VideoClips::add(clip);
    return clip;
}

void TimelineEventVIDEO::Init(const std::string& arg) {
    _arg = arg;
    if (_arg.empty()) ROOT_DebugManager::Error("Timeline Event VIDEO got empty arg. It should be name of video.");
}

bool TimelineEventVIDEO::TryPrepareForPlay() {
    // The mask has to be saved before Play narrows it to the UI layer, or Skip would have nothing
    // to go back to.
    if (const engine::Camera* camera = GameplayCamera()) _cullingMaskBeforeVideo = camera->cullingMask;
    const ROOT_ConfigManager* config = Managers::ConfigManager();
    const ROOT_MainConfig* mainConfig = config ? config->MainConfig() : nullptr;
    if (!mainConfig || mainConfig->VideoClips().empty()) {
        ROOT_DebugManager::Error("Couldn't find any VideoClips on Main Config.");
        return false;
    }
    // Loading from bundles waives the need for the name to be listed, but the check above still
    // demands that the list is not empty.
    const bool listed = CONSTANTS::IF_LOAD_ASSETS_FROM_BUNDLES || Listed(mainConfig->VideoClips(), _arg);
    _videoToPlay = listed ? LoadClip(_arg) : nullptr;
    if (!_videoToPlay) {
        ROOT_DebugManager::Error("Couldn't find video of name " + _arg + " in Video Clips on Main Config.");
        return false;
    }
    return true;
}

// The error was logged while preparing; the block goes on without the movie.
void TimelineEventVIDEO::NotPlay() { Finish(); }

// The player stays on the camera and is reused by later movies, which is why Play sets its options
// and clip anew each time.
engine::VideoPlayer* TimelineEventVIDEO::CameraPlayer() const {
    engine::Camera* camera = GameplayCamera();
    if (!camera) return nullptr;
    engine::GameObject& host = camera->gameObject();
    if (auto* player = host.getComponent<engine::VideoPlayer>()) return player;
    return host.addComponent<engine::VideoPlayer>();
}

void TimelineEventVIDEO::Play() {
    engine::Camera* camera = GameplayCamera();
    engine::VideoPlayer* player = CameraPlayer();
    // _playing is still false at this point, so Skip finishes the event without restoring
    // anything.
    if (!camera || !player) {
        Skip();
        return;
    }
    _videoPlayer = player;
    ROOT_AudioManager* audio = Managers::AudioManager();
    // Read before the fade to 0, since this is the level Skip fades back to.
    _musicVolumeBeforeVideo = audio ? audio->MusicVolume() : 1;
    camera->cullingMask = engine::LayerMask::getMask({"UI"});
    if (audio) audio->FadeMusic(MusicFadeSeconds, 0);
    player->setEnabled(true);
    player->playOnAwake = false;
    player->isLooping = false;
    player->renderMode = engine::VideoRenderMode::CameraFarPlane;
    player->setClip(_videoToPlay);
    _clipEnded = player->loopPointReached().subscribe(this, &TimelineEventVIDEO::OnClipEnd);
    // The movie's own audio follows the sound volume, not the music volume, which is being faded
    // out. Without an audio manager each track plays at 1.
    for (int track = 0; track < player->audioTrackCount(); ++track) {
        player->setDirectAudioVolume(track, audio ? audio->SoundVolume() : 1);
    }
    _playing = true;
    player->play();
}

void TimelineEventVIDEO::OnClipEnd(engine::VideoPlayer&) { Skip(); }

// Only what the movie changed is put back: an event skipped before it played leaves camera and music.
void TimelineEventVIDEO::Skip() {
    // The flag is copied and cleared first, so a second call, for instance from onDestroy, cannot
    // restore the camera and restart the music again.
    const bool played = _playing;
    _playing = false;
    if (played) {
        if (engine::Camera* camera = GameplayCamera()) camera->cullingMask = _cullingMaskBeforeVideo;
        if (ROOT_AudioManager* audio = Managers::AudioManager()) {
            audio->RestartMusic();
            // With music at 0.8 before the movie, this fades back to 0.8 over half a second.
            audio->FadeMusic(MusicFadeSeconds, _musicVolumeBeforeVideo);
        }
    }
    TimelineEvent::Skip();
    _clipEnded.reset();
    if (engine::VideoPlayer* player = _videoPlayer.get()) player->setEnabled(false);
}

// The camera and the music outlive this event, so destroying it in mid-movie must still give them
// back.
void TimelineEventVIDEO::onDestroy() {
    if (_playing) Skip();
}

}  // namespace Root
