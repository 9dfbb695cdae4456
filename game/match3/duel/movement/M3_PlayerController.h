#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/levels/board/BoardPlayerController.h"

namespace Root {
class ROOT_InputData;
class ROOT_PlayerUIController;
class SelectableObject;
}  // namespace Root

namespace Match3 {

// The duel's board controller: presses reach the pieces through the board input, refused while the
// gameplay core blocks it; with a piece selected, a held stick swaps it with the nearest piece that way,
// at once and then repeating faster and faster.
class M3_PlayerController : public Mechanics::BoardPlayerController {
public:
    // Seconds before a held stick repeats, the shortest wait, and the frame times each repeat takes off.
    static constexpr float DESTINATION_REPEAT_TIME = 0.4f;
    static constexpr float REPEAT_TIME_BOOST = 5.0f;
    static constexpr float MIN_REPEAT_TIME = 0.09f;

    M3_PlayerController() : BoardPlayerController(typeid(M3_PlayerController)) {}

    // Whether this frame acts on the held direction; when it does, the controller moves its selection
    // among the selectables (the board's pieces are added to them).
    bool HandleDirection(Root::ROOT_PlayerUIController& controller, Root::ROOT_InputData& inputData,
                         std::vector<Root::SelectableObject*>& selectables);

    float CurrRepeatTime() const { return _currRepeatTime; }
    float NextRepeatTime() const { return _nextRepeatTime; }

    // The base's hooks, open to the mode's tests and tutorial.
    bool IsInputBlocked() override;
    bool TryCustomHandleDirection(Root::ROOT_PlayerUIController& controller, Root::ROOT_InputData& inputData) override;

private:
    // Once the board is still after a controller swap, the player's piece is selected again.
    static engine::Routine OnFlipEnd(engine::Ptr<Root::SelectableObject> selected);

    float _currRepeatTime = 0;
    float _nextRepeatTime = DESTINATION_REPEAT_TIME;
    engine::Ptr<Root::SelectableObject> _currentSelectedObject;
};

}  // namespace Match3
