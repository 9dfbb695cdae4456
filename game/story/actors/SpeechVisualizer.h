#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace engine {
class Sprite;
}

namespace Root {

// Pictures an actor can show in a speech bubble, by name.
class SpeechVisualizer : public engine::Component {
public:
    struct SpeechVisuals {
        std::string name;
        std::shared_ptr<engine::Sprite> sprite;

        const std::string& Name() const { return name; }
    };

    std::vector<SpeechVisuals> speechVisuals;

    void fields(engine::Fields& f) override;

    // The first picture of that name; none when there is no such entry.
    std::shared_ptr<engine::Sprite> GetSpeechVisualSprite(const std::string& speechVisualName) const;
};

}  // namespace Root
