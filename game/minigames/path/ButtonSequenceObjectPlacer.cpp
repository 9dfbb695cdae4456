/*
 * Draws positions in two separate ways from one generator. PlaceObjectsOnRandomSpots moves real
 * objects in world space: a spot is drawn inside the area, compared with the objects placed before
 * it, and finally clamped to the edges. GetPositionsToPlace moves nothing: it picks chunk numbers,
 * keeps them in chosenChunksNumbers and turns each into a point measured from the playfield's
 * centre. The constructor's grid serves the second way, while the first needs just the object
 * count, which sets the depth.
 */
#include "game/minigames/path/ButtonSequenceObjectPlacer.h"

#include <algorithm>
#include <cmath>

#include "engine/base/random.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider2d.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/core/debug/ROOT_DebugManager.h"

namespace Minigames {

namespace {

// The range a box of half-size extent may take inside [lo, hi]; the middle when it does not fit.
std::pair<float, float> FreeRange(float lo, float hi, float extent) {
    // Both ends are equal here, so a draw or a clamp lands on one point. In [0, 10] an extent of 2
    // leaves 2 to 8, while an extent of 6 needs 12 and gives 5 to 5.
    if (hi - lo < 2 * extent) return {(lo + hi) / 2, (lo + hi) / 2};
    return {lo + extent, hi - extent};
}

}  // namespace

ButtonSequenceObjectPlacer::ButtonSequenceObjectPlacer(int objectsToSpawnCount, engine::Image* playfield,
                                                       engine::Vector2 minDistanceFromBorder, engine::Random* random)
    : objectsToSpawnCount(std::max(objectsToSpawnCount, 0)), playfield(playfield), _random(random) {
    // The member is read through this-> because the parameter of the same name hides it and may be
    // negative, which would make the root NaN. Doubling the count gives spare chunks: 5 objects
    // give about 3.16, so 4 columns by 3 rows, 12 chunks for 5 picks.
    const double cells = std::sqrt(2.0 * this->objectsToSpawnCount);
    chunksDimensionsLengths = {static_cast<int>(std::ceil(cells)), static_cast<int>(std::floor(cells))};
    const engine::RectTransform* rect = playfield ? &playfield->rectTransform() : nullptr;
    // The border distance is taken off once per axis and the chunks are centred on 0, so half of
    // it stays free on each side: width 100 less 10 runs from -45 to 45.
    playfieldSize = rect ? engine::Vector3{rect->width() - minDistanceFromBorder.x,
                                           rect->height() - minDistanceFromBorder.y, 0}
                         : engine::Vector3{};
    // No objects make no chunks, and no chunk has a size.
    const auto [columns, rows] = chunksDimensionsLengths;
    chunkWidth = columns > 0 ? playfieldSize.x / static_cast<float>(columns) : 0.f;
    chunkHeight = rows > 0 ? playfieldSize.y / static_cast<float>(rows) : 0.f;
}

engine::Random& ButtonSequenceObjectPlacer::Rng() const { return _random ? *_random : engine::Random::shared(); }

engine::Vector3 ButtonSequenceObjectPlacer::RandomSpot(const engine::Bounds& area, const engine::Bounds& objectBounds,
                                                       float z) const {
    const auto [left, right] = FreeRange(area.min().x, area.max().x, objectBounds.extents.x);
    const auto [bottom, top] = FreeRange(area.min().y, area.max().y, objectBounds.extents.y);
    const float x = Rng().range(left, right);
    return {x, Rng().range(bottom, top), z};
}

void ButtonSequenceObjectPlacer::PlaceObjectsOnRandomSpots(
    const std::vector<engine::Ptr<engine::GameObject>>& objectsToPlace, const engine::Bounds& boundsArea,
    engine::Transform* parent, const std::vector<engine::Bounds>& objectsBound, bool ignoreSamePosition) {
    std::vector<engine::GameObject*> placed;
    for (size_t i = 0; i < objectsToPlace.size(); ++i) {
        engine::GameObject* object = objectsToPlace[i].get();
        if (!object) continue;
        const engine::Bounds bounds = i < objectsBound.size() ? objectsBound[i] : engine::Bounds{};
        // With a count of 5 the first object gets -5 and the fifth -1. A skipped null still uses
        // up its index.
        const float z = static_cast<float>(i) - static_cast<float>(objectsToSpawnCount);
        object->setParent(nullptr, true);
        object->transform().setPosition(RandomSpot(boundsArea, bounds, z));
        // The parent is set before the distance test, since that test compares local positions,
        // which are comparable once the objects share a parent.
        object->setParent(parent ? &parent->gameObject() : nullptr, true);
        if (!ignoreSamePosition) {
            // The last draw stays, close or not.
            for (int redraw = 0; redraw < MaxRedraws && CheckPositionInOtherObjects(*object, placed); ++redraw) {
                object->transform().setPosition(RandomSpot(boundsArea, bounds, z));
            }
        }
        if (engine::Collider2D* collider = object->getComponent<engine::Collider2D>()) collider->setEnabled(true);
        FixPositionInsideBounds(*object, bounds, boundsArea, z);
        placed.push_back(object);
    }
}

bool ButtonSequenceObjectPlacer::CheckPositionInOtherObjects(const engine::GameObject& object,
                                                             const std::vector<engine::GameObject*>& others) {
    const engine::Vector3 own = object.transform().localPosition();
    // Depth counts in the distance. For objects placed above under an unscaled, unrotated parent,
    // a gap of three places in the list is already 3 in z and never too close, while neighbours
    // need about 2.18 in the plane.
    return std::ranges::any_of(others, [&](const engine::GameObject* other) {
        return other && other != &object &&
               engine::distance(other->transform().localPosition(), own) < MinDistanceBetweenObjects;
    });
}

void ButtonSequenceObjectPlacer::FixPositionInsideBounds(engine::GameObject& object, const engine::Bounds& objectBounds,
                                                         const engine::Bounds& minigameBounds, float objectSortingOrder) {
    engine::Transform& transform = object.transform();
    const engine::Vector3 position = transform.position();
    const auto [left, right] = FreeRange(minigameBounds.min().x, minigameBounds.max().x, objectBounds.extents.x);
    const auto [bottom, top] = FreeRange(minigameBounds.min().y, minigameBounds.max().y, objectBounds.extents.y);
    transform.setPosition({std::clamp(position.x, left, right), std::clamp(position.y, bottom, top), objectSortingOrder});
}

std::vector<int> ButtonSequenceObjectPlacer::RandomizeChunksToPlaceOn() {
    const int chunks = chunksDimensionsLengths[0] * chunksDimensionsLengths[1];
    std::vector<int> numbers;
    for (int number = 1; number <= chunks; ++number) numbers.push_back(number);
    // A partial shuffle: the first picks are distinct and uniform.
    const size_t count = std::min(numbers.size(), static_cast<size_t>(objectsToSpawnCount));
    for (size_t i = 0; i < count; ++i) {
        // The upper end is exclusive, as the draw is used as an index. Drawing from i upwards
        // leaves the earlier picks alone, so no number comes twice.
        const int pick = Rng().range(static_cast<int>(i), static_cast<int>(numbers.size()));
        std::swap(numbers[i], numbers[static_cast<size_t>(pick)]);
    }
    numbers.resize(count);
    return numbers;
}

std::vector<engine::Vector2> ButtonSequenceObjectPlacer::GetPositionsToPlace() {
    chosenChunksNumbers = RandomizeChunksToPlaceOn();
    std::vector<engine::Vector2> positions;
    for (int number : chosenChunksNumbers) positions.push_back(SetRandomPositionToPlace(number));
    return positions;
}

std::pair<int, int> ButtonSequenceObjectPlacer::GetChunkPlace(int chunkNumber) const {
    // With 4 columns, chunk 6 is row 5 / 4 + 1 = 2 and column 5 % 4 + 1 = 2. The minimum of 1
    // keeps an empty grid from dividing by zero.
    const int columns = std::max(chunksDimensionsLengths[0], 1);
    return {(chunkNumber - 1) / columns + 1, (chunkNumber - 1) % columns + 1};
}

engine::Vector2 ButtonSequenceObjectPlacer::SetRandomPositionToPlace(int chunkNumber) {
    const auto [row, column] = GetChunkPlace(chunkNumber);
    // With a playfield width of 80 and 4 columns, column 2 starts at -40 + 20 = -20 and ends at 0.
    const float left = -playfieldSize.x / 2 + chunkWidth * static_cast<float>(column - 1);
    const float bottom = -playfieldSize.y / 2 + chunkHeight * static_cast<float>(row - 1);
    const float x = Rng().range(left, left + chunkWidth);
    return {x, Rng().range(bottom, bottom + chunkHeight)};
}

bool ButtonSequenceObjectPlacer::IsColliding(engine::GameObject& object, const std::vector<engine::GameObject*>& objects) {
    // The object is left active whatever the result, also when it has no collider and the answer
    // is false at once.
    object.setActive(true);
    const engine::Collider2D* own = object.getComponent<engine::Collider2D>();
    if (!own) return false;
    const bool colliding = std::ranges::any_of(objects, [&](const engine::GameObject* other) {
        const engine::Collider2D* collider = other && other != &object ? other->getComponent<engine::Collider2D>() : nullptr;
        return collider && collider->bounds().intersects(own->bounds());
    });
    if (colliding) Root::ROOT_DebugManager::Info("Colide");
    return colliding;
}

}  // namespace Minigames
