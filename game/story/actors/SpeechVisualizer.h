#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/data/reflected.h"

namespace engine {
class Sprite;
}

namespace Root {

// Pictures an actor can show in a speech bubble, by name.
class SpeechVisualizer : public engine::Component {
public:
    // One named picture.
    struct SpeechVisuals : engine::Reflected {
        std::string name;
        std::shared_ptr<engine::Sprite> sprite;

        const std::string& Name() const { return name; }
        void fields(engine::Fields& f) override;
    };

    std::vector<SpeechVisuals> speechVisuals;

    void fields(engine::Fields& f) override;

    // The first picture of that name; none when there is no such entry.
    std::shared_ptr<engine::Sprite> GetSpeechVisualSprite(const std::string& speechVisualName) const;
};

}  // namespace Root
