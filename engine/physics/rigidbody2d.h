#pragma once

#include <cstdint>
#include <optional>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/data/enums.h"

class b2Body;

namespace engine {

namespace detail {
class PhysicsWorld;
}

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
ENGINE_ENUM(RigidbodyType2D, {"Dynamic", RigidbodyType2D::Dynamic}, {"Kinematic", RigidbodyType2D::Kinematic},
            {"Static", RigidbodyType2D::Static})

// A body that carries the colliders at and below its object. Its transform drives it: a kinematic body moves
// by setting the transform's position (or movePosition); a dynamic one falls and collides, and each physics
// step writes its place back to the transform (z kept). Contacts of kinematic bodies with static colliders
// are reported too.
class Rigidbody2D : public Component {
public:
    Rigidbody2D();
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return m_bodyType; }
    void setBodyType(RigidbodyType2D type);
    bool isKinematic() const { return m_bodyType == RigidbodyType2D::Kinematic; }

    // World position of the body; setting it moves the transform at once.
    Vector2 position() const;
    void setPosition(Vector2 position);
    // Degrees about z.
    float rotation() const;
    void setRotation(float degrees);
    // Units per second.
    Vector2 velocity() const;
    void setVelocity(Vector2 velocity);
    // Degrees per second.
    float angularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);
    // Multiplies the world's gravity; default 1.
    float gravityScale() const { return m_gravityScale; }
    void setGravityScale(float scale);
    // False takes the body and its colliders out of the simulation, contacts and queries.
    bool simulated() const { return m_simulated; }
    void setSimulated(bool simulated);
    bool freezeRotation() const { return m_freezeRotation; }
    void setFreezeRotation(bool freeze);

    // Moves the body to position over the next physics step, pushing what is in the way, and lands exactly there.
    void movePosition(Vector2 position);
    // Force in the world's axes at the centre of mass; dynamic bodies only.
    void addForce(Vector2 force);

    void fields(Fields& fields) override;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    friend class detail::PhysicsWorld;

    RigidbodyType2D m_bodyType = RigidbodyType2D::Dynamic;
    float m_gravityScale = 1;
    bool m_simulated = true;
    bool m_freezeRotation = false;
    // Kept while there is no body.
    Vector2 m_velocity;
    float m_angularVelocity = 0;  // degrees per second

    b2Body* m_body = nullptr;
    // The transform's pose last given to or taken from the body: a change means the game moved it.
    Vector2 m_syncedPosition;
    float m_syncedAngle = 0;
    // The transform's world stamp when that pose was taken: while it holds, the transform has not moved.
    std::uint64_t m_syncedStamp = 0;
    std::optional<Vector2> m_pendingMove;
    Vector2 m_velocityBeforeMove;
};

}  // namespace engine
