#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "game/core/config/AudioData.h"
#include "game/core/config/GameSoundMarker.h"
#include "game/core/config/MinigameSoundMarker.h"
#include "game/core/config/UISoundMarker.h"

namespace Root {

class ROOT_AudioManager;

// The sounds of the game, of a location or of one object, by marker, as clip names; "" is none. The
// game's own registers as the audio manager's global configuration when created.
class SoundConfig : public engine::Component {
public:
    using UISoundData = AudioData<UISoundMarker>;
    using GameSoundData = AudioData<GameSoundMarker>;
    using MinigameSoundData = AudioData<MinigameSoundMarker>;

    std::vector<UISoundData> uiConfig;
    std::vector<GameSoundData> gameConfig;
    std::vector<MinigameSoundData> minigameConfig;

    void fields(engine::Fields& f) override;

    // Registers with the audio manager; without one it logs and stays unregistered.
    virtual void SetConfigToManager();
    void InitFields() { TranslateConfig(); }
    // Fills the marker maps; the first entry of a marker wins.
    void TranslateConfig();

    std::string GetAudio(UISoundMarker marker) const { return GetUISound(marker); }
    std::string GetAudio(GameSoundMarker marker) const;
    std::string GetAudio(MinigameSoundMarker marker) const { return GetMinigameAudio(marker); }
    // None for a marker without clips, its only clip, or one drawn uniformly from its list.
    std::string GetUISound(UISoundMarker marker) const;
    std::string GetMinigameAudio(MinigameSoundMarker marker) const;

protected:
    void awake() override;
    // The audio manager, or none after the log line that tells it is not there yet.
    static ROOT_AudioManager* AudioManagerOrLog();

private:
    std::map<UISoundMarker, std::vector<std::string>> _uiConfig;
    std::map<GameSoundMarker, std::vector<std::string>> _gameConfig;
    std::map<MinigameSoundMarker, std::vector<std::string>> _minigameConfig;
};

}  // namespace Root
