/*
 * Turns the configured sound lists into maps from marker to clip names and answers lookups from
 * them. Waking registers the object with the audio manager and then fills the maps; later changes
 * to the lists do not reach lookups by themselves.
 */
#include "game/content/SoundConfig.h"

#include "engine/base/random.h"
#include "engine/data/type_registry.h"
#include "game/content/ROOT_AudioManager.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"

namespace Root {

ENGINE_REGISTER(Root, SoundConfig, engine::Component)

namespace {

template <class Marker>
void addFirstOfEachMarker(const std::vector<AudioData<Marker>>& entries,
                          std::map<Marker, std::vector<std::string>>& clips) {
    // try_emplace leaves an existing key alone, so the first entry of a marker stays. With A to x
    // and then A to y, looking up A gives x.
    for (const AudioData<Marker>& entry : entries) clips.try_emplace(entry.marker, entry.clip);
}

template <class Marker>
std::string pickClip(const std::map<Marker, std::vector<std::string>>& clips, Marker marker) {
    auto found = clips.find(marker);
    // An unknown marker and one with an empty list give the same empty string.
    if (found == clips.end() || found->second.empty()) return {};
    const std::vector<std::string>& list = found->second;
    // A single clip is returned without drawing, so it does not advance the shared random
    // sequence.
    if (list.size() == 1) return list.front();
    // Relies on the upper bound being exclusive: three clips need an index of 0, 1 or 2.
    return list[static_cast<size_t>(engine::Random::shared().range(0, static_cast<int>(list.size())))];
}

}  // namespace

void SoundConfig::fields(engine::Fields& f) {
    f("uiConfig", uiConfig)("gameConfig", gameConfig)("minigameConfig", minigameConfig);
}

void SoundConfig::awake() {
    // The manager receives the pointer before the maps are filled; a lookup made in between would
    // find no clips.
    SetConfigToManager();
    TranslateConfig();
}

void SoundConfig::SetConfigToManager() {
    if (ROOT_AudioManager* audio = AudioManagerOrLog()) audio->SetSoundConfig(this);
}

ROOT_AudioManager* SoundConfig::AudioManagerOrLog() {
    ROOT_AudioManager* audio = Managers::AudioManager();
    if (!audio) ROOT_DebugManager::Info("AudioManager is not enabled yet, if its while started from Editor it's acceptable");
    return audio;
}

void SoundConfig::TranslateConfig() {
    // The maps are not cleared first, so a repeated call adds markers that are new and keeps the
    // clips of those already known.
    addFirstOfEachMarker(uiConfig, _uiConfig);
    addFirstOfEachMarker(gameConfig, _gameConfig);
    addFirstOfEachMarker(minigameConfig, _minigameConfig);
}

std::string SoundConfig::GetAudio(GameSoundMarker marker) const { return pickClip(_gameConfig, marker); }
std::string SoundConfig::GetUISound(UISoundMarker marker) const { return pickClip(_uiConfig, marker); }
std::string SoundConfig::GetMinigameAudio(MinigameSoundMarker marker) const {
    return pickClip(_minigameConfig, marker);
}

}  // namespace Root
