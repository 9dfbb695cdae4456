#pragma once

#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/object.h"
#include "engine/data/reflected.h"
#include "game/levels/modes/MinigameElement.h"
#include "game/minigames/slider/SliderDirection.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Minigames {

// One cell of a slider grid, laid out in the scene: its object, whether it is a wall and where it is.
struct GridElement : engine::Reflected {
    engine::Ptr<engine::GameObject> parentObj;
    bool hasCollider = false;  // the cell is a wall
    TwoDColliderType colliderType = TwoDColliderType::Box;
    TwoDColliderType initialColliderType = TwoDColliderType::Box;
    engine::Vector3 ElementPosition;
    engine::Ptr<engine::Transform> Tr;  // its first child is the cell's number label

    GridElement() = default;
    explicit GridElement(engine::GameObject* cell) : parentObj(cell) {}

    void fields(engine::Fields& f) override;

    void SetParentObj(engine::GameObject* cell) { parentObj = cell; }
    void SetElementPosition(engine::Vector3 at) { ElementPosition = at; }
    engine::Vector3 GetElementPosition() const { return ElementPosition; }
    void SetTr(engine::Transform* transform) { Tr = transform; }
    // Enables or disables the 2D collider of the cell's object.
    void ShowCollider(bool show) const;
    // The transform whose first child is the number label: Tr, else the cell object's.
    engine::Transform* LabelHolder() const;
};

// The cells of a slider board, numbered column by column with Y cells each: index + 1 is the cell above,
// index + Y the cell to the right. Answers look-ups by index, by object and by position.
class GridBuilder : public Root::MinigameElement {
public:
    // How far a position may be from a cell's object and still be that cell's.
    static constexpr float PositionTolerance = 1e-3f;

    std::vector<GridElement> elements;
    // Authoring parameters; nothing reads them while playing.
    engine::Ptr<engine::GameObject> startingTemplate;
    engine::Ptr<engine::GameObject> objTemplate;
    int X = 0;  // columns
    int Y = 0;  // rows
    int scale = 1;
    float distanceBetweenElementsX = 1;
    float distanceBetweenElementsY = 1;
    engine::Vector3 position;

    void fields(engine::Fields& f) override;

    // None for an index outside the grid.
    const GridElement* GetGridElement(int index) const;
    std::optional<engine::Vector3> GetElementPosition(int index) const;
    // The first cell whose object is object; -1 when none.
    int GetElementIndexPosition(const engine::GameObject* object) const;
    // The first cell whose object stands at the position's x and y (within PositionTolerance); -1 when none.
    int GetElementIndexByPosition(engine::Vector3 at) const;
    // The objects of the wall cells, in index order.
    std::vector<engine::GameObject*> GetObjectsWithColliders() const;
    // Shows or hides every cell's number label.
    void SetNumbersActive(bool active) const;
    // The cell next to index on the side a piece moving in direction comes from; -1 outside the grid.
    int CellBefore(SliderDirection direction, int index) const;
};

}  // namespace Minigames
