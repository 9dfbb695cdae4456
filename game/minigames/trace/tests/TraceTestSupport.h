/*
 * Builds small trace scenes in code and drives their physics in fixed steps. AddSpline turns a
 * list of AuthoredPoint values into a spline object with one child object per point, AddPainter
 * puts together an object that can be pressed, and MarkedCount reads back how many curve points
 * are marked. PhysicsLoop adds its own physics system to the caller's loop, and Step or Steps then
 * moves the scene on.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/colliders2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody2d.h"
#include "game/minigames/trace/ROOT_MovableBezierPoint.h"
#include "game/minigames/trace/ROOT_TracePainter.h"
#include "game/minigames/trace/ROOT_TraceSpline.h"
#include "game/ui/input/ROOT_ClickCallback.h"

namespace Minigames::testing_support {

// An authored point: anchor and the two handles, world positions.
struct AuthoredPoint {
    engine::Vector3 anchor;
    engine::Vector3 first;
    engine::Vector3 second;
    bool smooth = true;
};

// A point on a straight line along x whose handles sit a third of the way to its neighbours.
inline AuthoredPoint OnLine(float x, float y = 0, bool smooth = true, float reach = 1) {
    // With the default reach of 1 the handles sit at a third when the points stand 3 apart:
    // OnLine(3) puts them at x = 2 and x = 4. Another spacing needs its own reach.
    return {{x, y, 0}, {x - reach, y, 0}, {x + reach, y, 0}, smooth};
}

inline ROOT_TraceSpline& AddSpline(const std::string& name, const std::vector<AuthoredPoint>& authored,
                                   engine::GameObject* parent = nullptr) {
    engine::GameObject& object = engine::GameObject::create(name, parent);
    auto& spline = *object.addComponent<ROOT_TraceSpline>();
    for (size_t i = 0; i < authored.size(); ++i) {
        engine::GameObject& pointObject = engine::GameObject::create("Point_" + std::to_string(i), &object);
        pointObject.transform().setPosition(authored[i].anchor);
        auto& point = *pointObject.addComponent<ROOT_MovableBezierPoint>();
        // Set before the handles, so both setters already run with the point's final value.
        point.smoothCurve = authored[i].smooth;
        point.SetFirstPointPos(authored[i].first);
        point.SetSecondPointPos(authored[i].second);
        spline.points.push_back(&point);
    }
    return spline;
}

// A draggable painter: a kinematic circle that the pointer can press.
inline ROOT_TracePainter& AddPainter(const std::string& name, engine::Vector3 at, float radius = 0.2f,
                                     engine::GameObject* parent = nullptr) {
    engine::GameObject& object = engine::GameObject::create(name, parent);
    object.transform().setPosition(at);
    object.addComponent<engine::CircleCollider2D>()->setRadius(radius);
    object.addComponent<engine::Rigidbody2D>();
    object.addComponent<Root::ROOT_ClickCallback>();
    return *object.addComponent<ROOT_TracePainter>();
}

inline int MarkedCount(const ROOT_TraceSpline& spline) {
    int marked = 0;
    // A spline without a curve list counts as 0, the same as one with no marked point.
    if (!spline.CurvePointList()) return 0;
    for (const auto& point : *spline.CurvePointList()) marked += point->IsMarked;
    return marked;
}

// A loop of one physics step per tick, without gravity.
class PhysicsLoop {
public:
    explicit PhysicsLoop(engine::Loop& loop) : m_loop(loop) {
        // Both settings are global and stay in place after this object is gone.
        engine::Time::setFixedDeltaTime(STEP);
        engine::Physics2D::setGravity({0, 0});
        m_loop.addSystem(m_physics);
    }
    // The system is a member, so it has to leave the loop before it is destroyed; the loop must
    // outlive this object.
    ~PhysicsLoop() { m_loop.removeSystem(m_physics); }
    PhysicsLoop(const PhysicsLoop&) = delete;
    PhysicsLoop& operator=(const PhysicsLoop&) = delete;

    // Also the fixed delta time, so a tick covers one physics step. 1/16 is exact in binary: 16
    // steps make one second with no rounding error.
    static constexpr double STEP = 0.0625;
    void Step() { m_loop.tick(STEP); }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) Step();
    }

private:
    engine::Loop& m_loop;
    engine::PhysicsSystem m_physics;
};

}  // namespace Minigames::testing_support
