#pragma once

#include <array>
#include <utility>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
class Image;
class Random;
class Transform;
}  // namespace engine

namespace Minigames {

// Scatters the objects of a button sequence at random spots of the minigame's area, apart from each other
// and inside its edges. The playfield is cut into chunks for placing one object per chunk.
class ButtonSequenceObjectPlacer {
public:
    // Closer than this (local positions, three axes) counts as the same spot.
    static constexpr float MinDistanceBetweenObjects = 2.4f;
    static constexpr int MaxRedraws = 102;

    ButtonSequenceObjectPlacer(int objectsToSpawnCount, engine::Image* playfield, engine::Vector2 minDistanceFromBorder,
                               engine::Random* random = nullptr);

    int objectsToSpawnCount = 0;
    std::array<int, 2> chunksDimensionsLengths{};  // columns, rows
    engine::Ptr<engine::Image> playfield;
    engine::Vector3 playfieldSize;  // the playfield less the border distance
    float chunkHeight = 0;
    float chunkWidth = 0;
    std::vector<int> chosenChunksNumbers;

    // Places each object at a random spot of boundsArea (z = index - count) under parent; unless
    // ignoreSamePosition, one that lands too close to an earlier one is drawn again. Then its collider is
    // enabled and it is kept inside the area.
    void PlaceObjectsOnRandomSpots(const std::vector<engine::Ptr<engine::GameObject>>& objectsToPlace,
                                   const engine::Bounds& boundsArea,
                                   engine::Transform* parent, const std::vector<engine::Bounds>& objectsBound,
                                   bool ignoreSamePosition);
    // Some other object lies closer than MinDistanceBetweenObjects.
    static bool CheckPositionInOtherObjects(const engine::GameObject& object,
                                            const std::vector<engine::GameObject*>& others);
    // Moves the object so that its bounds lie inside the minigame's area, then sets its world z.
    static void FixPositionInsideBounds(engine::GameObject& object, const engine::Bounds& objectBounds,
                                        const engine::Bounds& minigameBounds, float objectSortingOrder);

    // Chunk placement: distinct chunk numbers from 1 to columns x rows, one random point in each.
    std::vector<int> RandomizeChunksToPlaceOn();
    std::vector<engine::Vector2> GetPositionsToPlace();
    engine::Vector2 SetRandomPositionToPlace(int chunkNumber);
    // The 1-based (row, column) of a chunk number, columns counted first.
    std::pair<int, int> GetChunkPlace(int chunkNumber) const;
    // The object's collider box overlaps (or touches) another's; logs "Colide" then.
    static bool IsColliding(engine::GameObject& object, const std::vector<engine::GameObject*>& objects);

private:
    engine::Random& Rng() const;
    engine::Vector3 RandomSpot(const engine::Bounds& area, const engine::Bounds& objectBounds, float z) const;

    engine::Random* _random = nullptr;
};

}  // namespace Minigames
