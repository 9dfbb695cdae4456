#pragma once

#include <limits>
#include <span>
#include <vector>

#include "engine/base/math.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

// What a ray or a swept circle met.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    // Where the shape was met; for a circle cast, the touching point on the shape.
    Vector2 point;
    // The shape's surface normal there, facing the cast.
    Vector2 normal;
    // The ray's point (or swept circle's centre) at the hit.
    Vector2 centroid;
    // Along the cast, world units; 0 when it starts inside.
    float distance = 0;

    explicit operator bool() const { return collider != nullptr; }
    Rigidbody2D* rigidbody() const;
};

// World-wide 2D queries against enabled colliders on active objects, filtered by a layer mask. The world follows
// the transforms before each query. Several hits come in a fixed order: overlaps in collider creation order,
// casts nearest first (ties in creation order). The span forms fill the caller's buffer with the first hits of
// that order and return how many they wrote.
class Physics2D {
public:
    static constexpr int allLayers = -1;
    // Every layer but 2, the conventional "ignore raycasts" layer.
    static constexpr int defaultRaycastLayers = ~(1 << 2);
    static constexpr float infinity = std::numeric_limits<float>::infinity();

    // Units per second squared; default (0, -9.81).
    static Vector2 gravity();
    static void setGravity(Vector2 gravity);
    // Whether queries see triggers; default true.
    static bool queriesHitTriggers();
    static void setQueriesHitTriggers(bool hit);

    static Collider2D* overlapPoint(Vector2 point, int layerMask = defaultRaycastLayers);
    static std::vector<Collider2D*> overlapPointAll(Vector2 point, int layerMask = defaultRaycastLayers);
    static int overlapPoint(Vector2 point, std::span<Collider2D*> results, int layerMask = defaultRaycastLayers);

    // Touching counts as overlapping.
    static Collider2D* overlapCircle(Vector2 centre, float radius, int layerMask = defaultRaycastLayers);
    static std::vector<Collider2D*> overlapCircleAll(Vector2 centre, float radius, int layerMask = defaultRaycastLayers);
    static int overlapCircle(Vector2 centre, float radius, std::span<Collider2D*> results,
                             int layerMask = defaultRaycastLayers);

    // A box of size turned by angle degrees about its centre.
    static Collider2D* overlapBox(Vector2 centre, Vector2 size, float angle, int layerMask = defaultRaycastLayers);
    static std::vector<Collider2D*> overlapBoxAll(Vector2 centre, Vector2 size, float angle,
                                                  int layerMask = defaultRaycastLayers);
    static int overlapBox(Vector2 centre, Vector2 size, float angle, std::span<Collider2D*> results,
                          int layerMask = defaultRaycastLayers);

    // The first collider along the ray within distance (unlimited by default). A ray starting inside a
    // collider hits it at distance 0.
    static RaycastHit2D raycast(Vector2 origin, Vector2 direction, float distance = infinity,
                                int layerMask = defaultRaycastLayers);
    static std::vector<RaycastHit2D> raycastAll(Vector2 origin, Vector2 direction, float distance = infinity,
                                                int layerMask = defaultRaycastLayers);
    static int raycast(Vector2 origin, Vector2 direction, std::span<RaycastHit2D> results, float distance = infinity,
                       int layerMask = defaultRaycastLayers);

    // A circle swept along direction. An infinite radius meets every collider at distance 0, in creation order.
    static RaycastHit2D circleCast(Vector2 origin, float radius, Vector2 direction, float distance = infinity,
                                   int layerMask = defaultRaycastLayers);
    static std::vector<RaycastHit2D> circleCastAll(Vector2 origin, float radius, Vector2 direction,
                                                   float distance = infinity, int layerMask = defaultRaycastLayers);
    static int circleCast(Vector2 origin, float radius, Vector2 direction, std::span<RaycastHit2D> results,
                          float distance = infinity, int layerMask = defaultRaycastLayers);

    // A 3D ray (from a camera) through the colliders, each lying flat at its object's z: the front-most one, the
    // nearest along the ray. Distances are along the 3D ray.
    static RaycastHit2D getRayIntersection(Vector3 origin, Vector3 direction, float distance = infinity,
                                           int layerMask = defaultRaycastLayers);
    static std::vector<RaycastHit2D> getRayIntersectionAll(Vector3 origin, Vector3 direction, float distance = infinity,
                                                           int layerMask = defaultRaycastLayers);
    static int getRayIntersection(Vector3 origin, Vector3 direction, std::span<RaycastHit2D> results,
                                  float distance = infinity, int layerMask = defaultRaycastLayers);

    // Brings every body and collider up to its transform now (queries and steps do it themselves).
    static void syncTransforms();
};

}  // namespace engine
