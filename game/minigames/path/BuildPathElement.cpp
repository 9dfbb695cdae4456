/*
 * Turns a path tile in quarter turns and translates between directions, z angles and picture
 * indices. SetStableRotation is where currentDirection and the tile's angle are written together;
 * Rotate reads the shown angle, rounds it to a direction and goes through it. The static helpers
 * are pure mappings with a fallback for values outside their enum.
 */
#include "game/minigames/path/BuildPathElement.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/core/transform.h"
#include "engine/data/fields.h"
#include "engine/ui/text.h"

namespace Minigames {

void BuildPathElement::fields(engine::Fields& f) {
    f("Tr", Tr)("spriteName", spriteName)("CorrectDirections", CorrectDirections)(
        "currentDirection", currentDirection)("initialDirection", initialDirection)("RotationTolerance",
                                                                                    RotationTolerance);
}

bool BuildPathElement::IsDirection(Direction direction) {
    // An enum can hold a number outside its named values, so the range is checked on the integer.
    const int value = static_cast<int>(direction);
    return value >= 0 && value <= 3;
}

void BuildPathElement::SetStableRotation(Direction direction) {
    const bool known = IsDirection(direction);
    if (known) currentDirection = direction;
    engine::Transform* tile = Tr.get();
    if (!tile) return;
    tile->setLocalEulerAngles({0, 0, known ? GetStableAngle(direction) : 0.f});
    // The label hangs below the tile and turns with it, so it is set upright after the tile has
    // been turned.
    if (engine::Text* label = Label()) label->transform().setRotation(engine::Quaternion::identity());
}

void BuildPathElement::Rotate() {
    const engine::Transform* tile = Tr.get();
    // The angle the tile shows, so that a tile turned by the scene turns on from there.
    const float angle = tile ? tile->localEulerAngles().z : GetAngle(currentDirection);
    // Set at the whole angle of the direction read: repeated turns never drift off the quarter turns.
    SetStableRotation(GetDirection(angle - 90.f));
}

void BuildPathElement::SetTransform(engine::Transform* transform) { Tr = transform; }

engine::Text* BuildPathElement::Label() const {
    const engine::Transform* tile = Tr.get();
    return tile ? tile->gameObject().getComponentInChildren<engine::Text>(true) : nullptr;
}

Direction BuildPathElement::GetDirection(float angle) {
    // Rounding NaN or infinity to an integer has no defined result.
    if (!std::isfinite(angle)) return Direction::North;
    const long quarter = std::lround(angle / 90.f) % 4;
    // The remainder keeps its sign in C++: -90 gives -1, which becomes 3, East. 450 gives 5 % 4 =
    // 1, West.
    switch (quarter < 0 ? quarter + 4 : quarter) {
        case 1: return Direction::West;
        case 2: return Direction::South;
        case 3: return Direction::East;
        default: return Direction::North;
    }
}

float BuildPathElement::GetAngle(Direction direction) {
    switch (direction) {
        case Direction::West: return 90.f;
        case Direction::East: return -90.f;
        case Direction::South: return 180.f;
        default: return 0.f;
    }
}

float BuildPathElement::GetStableAngle(Direction direction) {
    switch (direction) {
        // The same facing as 90 in GetAngle, one full turn lower; the angles here are all zero or
        // negative.
        case Direction::West: return -270.f;
        case Direction::East: return -90.f;
        case Direction::South: return -180.f;
        default: return 0.f;
    }
}

Direction BuildPathElement::GetElementOppositeDirection(Direction direction) {
    switch (direction) {
        case Direction::West: return Direction::East;
        case Direction::East: return Direction::West;
        case Direction::South: return Direction::North;
        default: return Direction::South;
    }
}

int BuildPathElement::GetSpriteIndex(SpriteName spriteName) {
    switch (spriteName) {
        case SpriteName::Plain: return 1;
        case SpriteName::DeadEnd: return 4;
        case SpriteName::ThreeWay: return 2;
        case SpriteName::Turning: return 3;
        default: return 0;
    }
}

}  // namespace Minigames
