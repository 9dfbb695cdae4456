/*
 * Plays a one-shot clip, or changes or silences the ambience, through the audio manager's sources.
 * Init must run first, since it resolves the clip and the two flags. Play then takes one branch,
 * testing the ambience flag before the stop flag, and finishes without waiting for the sound to
 * end.
 */
#include "game/story/events/TimelineEventSOUND.h"

#include "engine/core/game_object.h"
#include "engine/data/type_registry.h"
#include "engine/media/audio_source.h"
#include "game/content/ROOT_AssetsManager.h"
#include "game/content/ROOT_AudioManager.h"
#include "game/core/config/ClipSet.h"
#include "game/core/managers/Managers.h"
#include "game/core/util/FUNCTIONS.h"

namespace Root {

ENGINE_REGISTER(Root, TimelineEventSOUND, Root::TimelineEvent)

namespace {

std::shared_ptr<engine::AudioClip> ContentClip(const engine::GameObject& content, const std::string& name) {
    // Without a clip set or an entry for the name the result is null and nothing is loaded.
    const ClipSet* clips = content.getComponentInChildren<ClipSet>();
    const std::string clipName = clips ? clips->GetAudio(name, "") : "";
    return clipName.empty() ? nullptr : engine::AudioClips::load(clipName);
}

}  // namespace

void TimelineEventSOUND::Init(const std::string& soundName) {
    const ROOT_AssetsManager* assets = Managers::AssetsManager();
    const engine::GameObject* content = assets ? assets->ContentObject() : nullptr;
    if (!content) return;
    // The main value is filed under "name": "rain(amb)" looks up the clip "rain" and sets only the
    // ambience flag.
    const FUNCTIONS::TimelineParams params = FUNCTIONS::GetTimelineParams(soundName, "name");
    const auto name = params.find("name");
    if (name != params.end()) _clip = ContentClip(*content, name->second);
    _ambient = params.contains("amb");
    _stop = params.contains("stp");
}

void TimelineEventSOUND::Play() {
    if (ROOT_AudioManager* audio = Managers::AudioManager()) {
        if (_ambient) {
            if (audio->ambient) {
                // A null clip still replaces the old one but is not started, so an ambience row
                // whose clip was not found leaves the source without a clip.
                audio->ambient->setClip(_clip);
                if (_clip) audio->ambient->play();
            }
        } else if (_stop) {
            if (audio->ambient) audio->ambient->stop();
        } else {
            audio->PlaySound(_clip);
        }
    }
    Finish();
}

void TimelineEventSOUND::Skip() {
    if (ROOT_AudioManager* audio = Managers::AudioManager()) {
        // Either flag selects the ambience source; only a row with neither stops the one-shot
        // source.
        engine::AudioSource* source = _ambient || _stop ? audio->ambient : audio->sound;
        if (source) source->stop();
    }
    TimelineEvent::Skip();
}

}  // namespace Root
