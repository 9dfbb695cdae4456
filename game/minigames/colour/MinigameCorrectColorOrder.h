#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/levels/modes/ROOT_Minigame.h"
#include "game/minigames/colour/ElementColor.h"

namespace engine {
class Sprite;
}

namespace Root {
class MinigameElementButton;
}

namespace Minigames {

// Code breaking: a hidden code of colours; the player fills a row of slots from the colour buttons, and a
// full row marks each slot (right place, elsewhere in the code, not in the code) and itself (right or
// wrong). A right row wins; a wrong one opens the next row below, or in a second column; when the tries
// are used up the board starts over.
class MinigameCorrectColorOrder : public Root::ROOT_Minigame {
public:
    std::vector<engine::Ptr<Root::MinigameElementButton>> colorButtons;
    // The first row: one slot (a sprite) per colour of the code, then the row's result mark.
    engine::Ptr<engine::GameObject> row;
    // The first row's position marks, one per colour of the code.
    engine::Ptr<engine::GameObject> correctPointsRow;
    float maxRowCountPerColumn = 0;   // rows after which the next starts a second column
    float distanceToRightColumn = 0;  // x offset of the second column, world units
    float distanceBetweenRows = 0;    // y step between rows, world units
    std::shared_ptr<engine::Sprite> correctPointSprite;
    std::shared_ptr<engine::Sprite> questionPointSprite;
    std::shared_ptr<engine::Sprite> incorrectPointSprite;
    float timeToFade = 0.7f;          // seconds of the button highlights' fades
    int ammountOfCorrectColors = 4;   // the code length, and the slots of a row
    int ammountOfTries = 0;           // rows before the board starts over
    std::vector<ElementColor> correctColors;  // the code, in order
    std::vector<ElementColor> elementColors;  // the colours on offer

    // Play state.
    std::vector<ElementColor> chosenColors;  // placed in the current row
    std::vector<engine::Ptr<engine::GameObject>> rowsToDelete;  // rows and mark rows made during play
    engine::Ptr<engine::GameObject> currentRow;
    engine::Ptr<engine::GameObject> currentCorrectPointsRow;
    int currentRowColumn = 0;  // the next slot
    int currentTry = 0;        // rows evaluated
    ElementColor currentColorElement;
    bool currentColorActive = false;  // a picked colour waits to be placed
    std::vector<engine::Ptr<engine::GameObject>> chosenPlaceHolders;  // highlights shown
    bool toRestart = false;   // the highlights fade out once the running fade ends
    bool blockInput = false;  // the autoplay runs

    void fields(engine::Fields& f) override;

    void OnStart() override;
    void OnButtonUp(Root::MinigameElement* button) override;
    engine::Routine OnMinigameRestart() override;
    void OnMinigameFinish(bool interrupted) override;
    engine::Routine AutoPlayToFinish() override;

    // A pick and, when a colour waits and the row has room, its placement in the next slot.
    void HandleButtonInput(Root::MinigameElement* button);
    // The colour whose button is that object; none when it is no colour's button.
    ElementColor* GetElement(const engine::GameObject* transform);
    Root::MinigameElementButton* GetButtonByColorType(const std::string& colorType);
    // Marks each position of the current row; true when every colour is in its place.
    bool CheckIfWin();
    engine::GameObject* CreateNewRow();
    engine::GameObject* CreateNewCorrectPointsRow();
    // Every highlight shown fades out.
    void RestartPlaceHolders();
    // The rows made during play go; the first rows are emptied and current again.
    void RestartResultRows();
    static void RefreshRow(engine::GameObject& row);
    static void SetAlphaInstantly(engine::GameObject* object, float alpha);
    // Fades the object's sprite to alpha over duration real seconds; a new fade of the object replaces
    // its running one.
    void FadeTo(engine::GameObject* object, float alpha, float duration);

private:
    // Why the authored board cannot be played; empty when it can.
    std::string SetUpError() const;
    void ThereIsNoCorrectColors();
    void ShowPlaceHolder(engine::GameObject* placeHolder);
    void EvaluateRow();
    // The row's part of a restart; the base restart is left to the callers that restart the run.
    void ClearBoard();
    engine::GameObject* CopyRow(engine::GameObject* current, const engine::GameObject* first);
    engine::Routine SetAlpha(engine::Ptr<engine::GameObject> object, float alpha, float duration);
    bool AnyFadeRunning() const;

    std::vector<std::pair<engine::Ptr<engine::GameObject>, engine::RoutineHandle>> _fades;
};

}  // namespace Minigames
