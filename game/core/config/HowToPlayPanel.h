#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/data/fields.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Root {

// The how-to-play panel of the settings popup: one copy of the hint template per hint the main
// configuration lists, in its order.
class HowToPlayPanel : public engine::Component {
public:
    // One hint of the panel: its text and picture (a sprite name).
    struct HowToPlayHint : engine::Reflected {
        std::string Text;
        std::string Sprite;

        void fields(engine::Fields& f) override { f("Text", Text)("Sprite", Sprite); }
    };

    engine::Ptr<engine::GameObject> _hintTemplate;
    engine::Ptr<engine::GameObject> _hintsParent;

    void fields(engine::Fields& f) override;

    // Spawns the hints, then hides the panel.
    void Init();

private:
    void SpawnHints();
    void SpawnHint(const HowToPlayHint& hint);
};

}  // namespace Root
