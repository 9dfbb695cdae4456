#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/levels/modes/ROOT_Minigame.h"

namespace engine {
class Transform;
}

namespace Root {
class MinigameElementButton;
}

namespace Minigames {

// Tiles start turned by random whole steps; a tap turns one a step (its half decides the direction), a
// drag turns it by whole steps after the pointer. Solved when every tile stands upright again.
class MinigameRotatePuzzle : public Root::ROOT_Minigame {
public:
    std::vector<engine::Ptr<Root::MinigameElementButton>> elementButtons;
    float rotationIncrement = 30;  // degrees of one step; must be above 0
    float rotationTime = 1;        // seconds of one tapped step
    int allowedRotationRepetitions = 2;  // tiles that may start at the same step
    bool allowRotation = true;
    float rotationTolerance = 1;  // degrees off upright that still count as solved
    int rotationSign = 1;         // direction of the next tapped step
    bool wasDragged = false;
    engine::Vector3 touchVector;  // pointer relative to the held tile at the last turn, z 0
    engine::Ptr<Root::MinigameElementButton> activeButton;

    void fields(engine::Fields& f) override;

    void OnStart() override;
    void OnButtonDown(Root::MinigameElement* button) override;
    void OnButtonUp(Root::MinigameElement* button) override;
    void OnButtonHold(Root::MinigameElement* button) override;
    // Taps every tile the short way round until the board is solved.
    engine::Routine AutoPlayToFinish() override;

    void SetInitRotation();
    void RandomizeRotation(engine::Transform& tr, std::vector<int>& randomizedPositionsCount,
                           std::vector<int>& availablePositions);
    static void SetRotation(engine::Transform& tr, float rotationAgle);
    engine::Routine RotateButton(engine::Ptr<Root::MinigameElementButton> button);
    void CheckWin();
    static engine::Vector3 GetXYVector(engine::Vector3 vector);

    // Degrees from the tile's z angle to the nearest upright, read either way round.
    static float DistanceFromUpright(const engine::Transform& tr);
    // The step is a positive number of degrees; anything else is reported and ends the run at once.
    bool StepPlayable() const;

private:
    static engine::Vector3 PointerOf(const Root::MinigameElementButton& button);
    static void TurnZ(engine::Transform& tr, float degrees);
};

}  // namespace Minigames
