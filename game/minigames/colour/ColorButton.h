#pragma once

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "game/levels/modes/MinigameElement.h"

namespace Minigames {

// A colour button of the colour-order minigame; its highlight fades in once its colour is placed.
class ColorButton : public Root::MinigameElementButton {
public:
    engine::Ptr<engine::GameObject> placeHolder;  // the highlight, with a sprite

    void fields(engine::Fields& f) override;

    // For scene events: the highlight shown or hidden.
    void SpawnObject();
    void HideObject();
};

}  // namespace Minigames
