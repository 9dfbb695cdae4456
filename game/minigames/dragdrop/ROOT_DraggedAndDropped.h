#pragma once

#include "engine/ui/ui_event.h"
#include "game/levels/modes/MinigameElement.h"

namespace Minigames {

// An element the player drags onto its slot in a drag-and-drop minigame; its event lists tell the scene
// what happened to it.
class ROOT_DraggedAndDropped : public Root::MinigameElementButton {
public:
    engine::UIEvent<> onDroppedOnProper;
    engine::UIEvent<> onDroppedOnWrong;
    engine::UIEvent<> onDroppedNotOnProper;
    engine::UIEvent<> onPickedUp;
    engine::UIEvent<> onReset;

    void fields(engine::Fields& f) override;

    void OnDroppedOnProper() { onDroppedOnProper.invoke(); }
    void OnDroppedOnWrong() { onDroppedOnWrong.invoke(); }
    void OnDroppedNotOnProper() { onDroppedNotOnProper.invoke(); }
    void OnPickedUp() { onPickedUp.invoke(); }
    void OnReset() { onReset.invoke(); }
};

}  // namespace Minigames
