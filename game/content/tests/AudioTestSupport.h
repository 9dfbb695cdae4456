#pragma once

#include <string>
#include <vector>

#include "engine/media/audio_backend.h"
#include "game/core/config/AudioData.h"

namespace Root::testing_support {

// One marker's entry of a sound configuration, with a single clip.
template <class Marker>
AudioData<Marker> SoundEntry(Marker marker, const std::string& clipName) {
    AudioData<Marker> data;
    data.marker = marker;
    data.clip = {clipName};
    return data;
}

// The clips the engine's recorder saw start since the last call (one-shots and sources alike); forgets
// them.
inline std::vector<std::string> PlayedClips() {
    std::vector<std::string> names;
    for (const auto& entry : engine::Audio::recorder().entries(engine::RecordingAudioBackend::Call::Play)) {
        names.push_back(entry.clip);
    }
    engine::Audio::recorder().clear();
    return names;
}

}  // namespace Root::testing_support
