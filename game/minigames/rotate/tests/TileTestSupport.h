#pragma once

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/levels/modes/MinigameElement.h"
#include "game/levels/tests/MinigameTestSupport.h"
#include "game/ui/input/ROOT_ClickCallback.h"

namespace Minigames::testing_support {

constexpr double FrameSeconds = 0.05;

// A minigame of tiles in the shared popup: each tile a child object with a button and a click receiver,
// side by side two units apart, in the minigame's list of buttons.
template <class Minigame>
class TileScene : public Root::testing_support::MinigameScene {
public:
    explicit TileScene(int tiles) : minigame(AddMinigame<Minigame>("Tiles")) {
        for (int i = 0; i < tiles; ++i) {
            engine::GameObject& tile = engine::GameObject::create("Tile" + std::to_string(i));
            tile.setParent(&minigame.gameObject());
            tile.transform().setPosition({2.f * static_cast<float>(i), 0, 0});
            tile.addComponent<Root::ROOT_ClickCallback>();
            buttons.push_back(tile.addComponent<Root::MinigameElementButton>());
            minigame.elementButtons.emplace_back(buttons.back());
        }
    }

    // One frame as the level manager ticks the current gameplay.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            loop.tick(FrameSeconds);
            if (!minigame.finished) minigame.OnUpdate(static_cast<float>(FrameSeconds));
        }
    }
    void StepSeconds(double seconds) { Step(static_cast<int>(seconds / FrameSeconds + 0.5)); }
    // The pointer event as the tile's click receiver reports it.
    void PointAt(Root::MinigameElementButton& tile, engine::Vector3 position) {
        tile.ClickCallback()->eventPosition = position;
    }

    Minigame& minigame;
    std::vector<Root::MinigameElementButton*> buttons;
};

}  // namespace Minigames::testing_support
