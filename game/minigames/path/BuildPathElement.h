#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/data/enums.h"
#include "engine/data/reflected.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace Minigames {

// Where a path tile faces. West and East, South and North are opposites.
enum class Direction { West = 0, East = 1, South = 2, North = 3 };
ENGINE_ENUM(Direction, {"West", Direction::West}, {"East", Direction::East}, {"South", Direction::South},
            {"North", Direction::North})

// The path piece a tile shows.
enum class SpriteName { Empty = 0, Plain = 1, DeadEnd = 2, ThreeWay = 3, Turning = 4 };
ENGINE_ENUM(SpriteName, {"Empty", SpriteName::Empty}, {"Plain", SpriteName::Plain}, {"DeadEnd", SpriteName::DeadEnd},
            {"ThreeWay", SpriteName::ThreeWay}, {"Turning", SpriteName::Turning})

// One tile of the build-path board: the scene transform carrying its button, and the directions in which it
// is in place.
class BuildPathElement : public engine::Reflected {
public:
    engine::Ptr<engine::Transform> Tr;  // the tile; a text label may sit below it
    SpriteName spriteName = SpriteName::Empty;
    std::vector<Direction> CorrectDirections;
    Direction currentDirection = Direction::West;
    Direction initialDirection = Direction::West;  // after the random start; a restart returns here
    float RotationTolerance = 0;                   // kept for scene data; not used

    void fields(engine::Fields& f) override;

    // Faces the direction at its whole angle; a value outside the four leaves the direction and turns the
    // tile to 0. The label below stands upright either way.
    void SetStableRotation(Direction direction);
    // A quarter turn clockwise on screen (the angle goes down by 90 degrees).
    void Rotate();
    void RestartElement() { SetStableRotation(initialDirection); }
    void SetTransform(engine::Transform* transform);
    // The text label below the tile; none without one.
    engine::Text* Label() const;

    // The direction of a z angle in degrees, rounded to the nearest quarter turn: 0 North, 90 West,
    // 180 South, 270 (or -90) East.
    static Direction GetDirection(float angle);
    // West 90, East -90, South 180, North 0; anything else 0.
    static float GetAngle(Direction direction);
    // The angle SetStableRotation writes: West -270, East -90, South -180, North 0.
    static float GetStableAngle(Direction direction);
    // Anything outside the four reads as North, whose opposite is South.
    static Direction GetElementOppositeDirection(Direction direction);
    // The picture index of a piece: Plain 1, DeadEnd 4, ThreeWay 2, Turning 3, else 0.
    static int GetSpriteIndex(SpriteName spriteName);
    static bool IsDirection(Direction direction);
};

}  // namespace Minigames
