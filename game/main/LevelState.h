#pragma once

#include "game/core/states/State.h"

namespace Root {

// The game state under which one content of the level launcher plays (a level or a game cutscene).
// Its transition decides where the game goes once the content is over or on escape.
class LevelState : public State {
public:
    engine::Routine Init() override;
    void Clear() override;
    void OnTransition() override;

    // Stores the empty restart name, then pushes the next story level above this state.
    engine::Routine StartNextLevel();

private:
    void OpenEscapeConfirmation();
    // The end of the content: back to a cutscene, on to the outro, credits, next level or the map.
    void OnContentEnded();
};

}  // namespace Root
