#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/core/object.h"
#include "engine/ui/ui_event.h"
#include "game/levels/modes/ROOT_Minigame.h"
#include "game/minigames/slider/SliderDirection.h"

namespace engine {
class GameObject;
}

namespace Minigames {

class GridBuilder;
class SliderScript;

// An ice-slide puzzle on a grid: each direction pad sends the piece sliding until the cell before the first
// wall or obstacle in its way, or onto the target, which wins. A slide with nothing in its way loses the
// piece, and the board restarts once it is gone.
class MinigameSlider : public Root::ROOT_Minigame {
public:
    static constexpr int crushesCanTake = 3;
    static constexpr float AutoPlaySpeed = 10;

    engine::Ptr<engine::GameObject> slider;  // the piece, with its SliderScript
    engine::Ptr<engine::GameObject> TargetTemplate;
    engine::Ptr<engine::GameObject> CrushableObsticleTemplate;  // carries a CrushableObject
    int PlayerSpawnPositionIndex = 0;
    int TargetPositionIndex = 0;
    std::vector<int> CrushableObsticlePositionIndexes;
    std::vector<int> invisibleWallsIndexes;
    bool enableWalls = false;
    float speed = 5;
    engine::UIEvent<engine::GameObject*> onSliderMove;       // the piece
    engine::UIEvent<engine::GameObject*> onSliderBump;       // the piece
    engine::UIEvent<engine::GameObject*> onCrushableCrush;   // the obstacle
    engine::Ptr<engine::GameObject> player;  // the slide sound plays with it

    // Run-time state.
    engine::Ptr<GridBuilder> _grid;
    std::vector<engine::Ptr<engine::GameObject>> CrushableObsticles;  // wall cells, then crushables
    engine::Ptr<SliderScript> sliderScript;
    engine::Ptr<engine::GameObject> target;
    engine::Ptr<engine::GameObject> tmpObjectToCrush;
    int positionIndex = 0;
    int currentPositionIndex = 0;
    engine::Vector3 destination;  // a direction while the piece is lost
    SliderDirection _sliderDirection = SliderDirection::Up;
    bool minigameStarted = false;
    bool blockInput = false;
    bool onSuccesInitialized = false;

    void fields(engine::Fields& f) override;

    // Sets the board up afresh: the markers and crushables of an earlier start go.
    void OnStart() override;
    // Glides the piece straight onto the target.
    engine::Routine AutoPlayToFinish() override;
    // The piece back on the start cell; nothing during the autoplay.
    engine::Routine OnMinigameRestart() override;
    void OnRightMiniGame() override;
    void OnLeftMiniGame() override;
    void OnUpMiniGame() override;
    void OnDownMiniGame() override;

    void OnDirectionEvent(SliderDirection sliderDirection);
    void SetPositionToTargetAndMove();
    void ShowWalls(bool show);
    void SetCrushableObjects();
    void FillObsticlesDictionary(const std::vector<engine::GameObject*>& objects);
    static engine::Vector2 GetVectorDirection(SliderDirection direction) { return DirectionVector(direction); }

    // Scene events.
    void CrushActiveObject();
    void ResetAllCrushableObjects();
    using ROOT_Minigame::Finish;
    void Finish();
    void SetPositionAndLose(engine::Vector2 direction);
    static engine::Vector2 GetXY(engine::Vector3 vector) { return {vector.x, vector.y}; }

protected:
    void update() override;

private:
    void PadPressed(SliderDirection direction);
    // The first thing the ray from the piece meets, skipping the piece's own colliders; none for nothing.
    engine::GameObject* FirstHit(SliderDirection direction) const;
    bool IsTarget(const engine::GameObject& hit) const;
    bool IsObstacle(const engine::GameObject* hit) const;
    // Slides to the cell before the obstacle; false when there is no such cell or the piece is there.
    bool SlideAgainst(engine::GameObject& obstacle, SliderDirection direction);
    void PlacePieceOnStart();
    void ClearPreviousStart();
    void Win();
    engine::Routine EndUnplayable();

    std::vector<engine::Ptr<engine::GameObject>> _spawnedCrushables;
};

}  // namespace Minigames
