/*
 * Answers questions about a slider board from a flat list of cells, where an index stands for a
 * place in the grid. Look-ups by index go through the range check in GetGridElement, while
 * look-ups by object or position scan the list and return the first match. Failures come back as
 * null, an empty optional or -1, which callers have to test before using the result.
 */
#include "game/minigames/slider/GridBuilder.h"

#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/core/transform.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/physics/collider2d.h"

namespace Minigames {

ENGINE_REGISTER(Minigames, GridBuilder, Root::MinigameElement)

void GridElement::fields(engine::Fields& f) {
    f("parentObj", parentObj)("hasCollider", hasCollider)("colliderType", colliderType)(
        "initialColliderType", initialColliderType)("ElementPosition", ElementPosition)("Tr", Tr);
}

void GridElement::ShowCollider(bool show) const {
    engine::GameObject* cell = parentObj.get();
    if (engine::Collider2D* collider = cell ? cell->getComponent<engine::Collider2D>() : nullptr) {
        collider->setEnabled(show);
    }
}

engine::Transform* GridElement::LabelHolder() const {
    if (engine::Transform* transform = Tr.get()) return transform;
    engine::GameObject* cell = parentObj.get();
    return cell ? &cell->transform() : nullptr;
}

void GridBuilder::fields(engine::Fields& f) {
    Root::MinigameElement::fields(f);
    f("elements", elements)("startingTemplate", startingTemplate)("objTemplate", objTemplate)("X", X)("Y", Y)(
        "scale", scale)("distanceBetweenElementsX", distanceBetweenElementsX)(
        "distanceBetweenElementsY", distanceBetweenElementsY)("position", position);
}

const GridElement* GridBuilder::GetGridElement(int index) const {
    if (index < 0 || index >= static_cast<int>(elements.size())) return nullptr;
    // Points into elements, so it must not be kept across a change to that vector.
    return &elements[static_cast<size_t>(index)];
}

std::optional<engine::Vector3> GridBuilder::GetElementPosition(int index) const {
    const GridElement* element = GetGridElement(index);
    if (!element) return std::nullopt;
    // The optional separates a missing cell from one that really lies at the origin.
    return element->ElementPosition;
}

int GridBuilder::GetElementIndexPosition(const engine::GameObject* object) const {
    // Without this check a null object would match the first cell whose parentObj is empty.
    if (!object) return -1;
    for (size_t i = 0; i < elements.size(); ++i) {
        if (elements[i].parentObj.get() == object) return static_cast<int>(i);
    }
    return -1;
}

int GridBuilder::GetElementIndexByPosition(engine::Vector3 at) const {
    for (size_t i = 0; i < elements.size(); ++i) {
        const engine::GameObject* cell = elements[i].parentObj.get();
        // Compares with where the cell's object stands now, whereas GetElementPosition returns the
        // stored ElementPosition; the two differ if the object has moved.
        if (cell && SameXY(cell->transform().position(), at, PositionTolerance)) return static_cast<int>(i);
    }
    return -1;
}

std::vector<engine::GameObject*> GridBuilder::GetObjectsWithColliders() const {
    std::vector<engine::GameObject*> walls;
    for (const GridElement& element : elements) {
        if (element.hasCollider && element.parentObj) walls.push_back(element.parentObj.get());
    }
    return walls;
}

void GridBuilder::SetNumbersActive(bool active) const {
    for (const GridElement& element : elements) {
        const engine::Transform* holder = element.LabelHolder();
        // The child count is tested first because a cell may have no label.
        if (holder && holder->gameObject().childCount() > 0) holder->gameObject().child(0)->setActive(active);
    }
}

// Steps against the direction of movement. With Y = 4 and index 5, Up gives 4, Down 6, Left 9 and
// Right 1, provided the grid has those cells; from index 1, Right gives -3, which becomes -1.
int GridBuilder::CellBefore(SliderDirection direction, int index) const {
    int before = -1;
    switch (direction) {
        case SliderDirection::Up: before = index - 1; break;
        case SliderDirection::Down: before = index + 1; break;
        case SliderDirection::Left: before = index + Y; break;
        case SliderDirection::Right: before = index - Y; break;
    }
    return GetGridElement(before) ? before : -1;
}

}  // namespace Minigames
