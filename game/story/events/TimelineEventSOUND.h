#pragma once

#include <memory>
#include <string>

#include "engine/media/audio_clip.h"
#include "game/story/timeline/TimelineEvent.h"

namespace Root {

// A one-shot sound, an ambience ("amb") or silence of the ambience ("stp"), from the content's clip set;
// finishes at once.
class TimelineEventSOUND : public TimelineEvent {
public:
    // soundName: "name(amb)", "name(stp)" or a plain clip name.
    void Init(const std::string& soundName);
    // Stops the ambience (an ambience or a stop) or the sound source.
    void Skip() override;

    const std::shared_ptr<engine::AudioClip>& Clip() const { return _clip; }
    bool Ambient() const { return _ambient; }
    bool Stop() const { return _stop; }

protected:
    bool TryPrepareForPlay() override { return true; }
    void Play() override;
    void NotPlay() override {}

private:
    std::shared_ptr<engine::AudioClip> _clip;
    bool _ambient = false;
    bool _stop = false;
};

}  // namespace Root
