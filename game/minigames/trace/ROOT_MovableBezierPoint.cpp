/*
 * Turns a scene object and its two handle objects into the ROOT_BezierPoint that curve code
 * evaluates. ToBezierPoint reads the anchor from the object's own transform and the handles
 * through the two getters, which answer with a fixed vector while a handle is missing; the setters
 * then skip the write. SpawnPoints creates missing handles from the same fixed vectors and stores
 * them in the fields the getters read.
 */
#include "game/minigames/trace/ROOT_MovableBezierPoint.h"

#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/core/transform.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"

namespace Minigames {

ENGINE_REGISTER(Minigames, ROOT_MovableBezierPoint, engine::Component)

namespace {

constexpr engine::Vector3 FIRST_HANDLE_FALLBACK{0, -1, 0};
constexpr engine::Vector3 SECOND_HANDLE_FALLBACK{0, 1, 0};

}  // namespace

void ROOT_MovableBezierPoint::fields(engine::Fields& f) {
    f("controlPointFirst", controlPointFirst)("controlPointSecond", controlPointSecond)("smoothCurve", smoothCurve);
}

engine::Vector3 ROOT_MovableBezierPoint::FirstPointPos() const {
    return controlPointFirst ? controlPointFirst->transform().position() : FIRST_HANDLE_FALLBACK;
}

void ROOT_MovableBezierPoint::SetFirstPointPos(engine::Vector3 position) {
    if (controlPointFirst) controlPointFirst->transform().setPosition(position);
}

engine::Vector3 ROOT_MovableBezierPoint::SecondPointPos() const {
    return controlPointSecond ? controlPointSecond->transform().position() : SECOND_HANDLE_FALLBACK;
}

void ROOT_MovableBezierPoint::SetSecondPointPos(engine::Vector3 position) {
    if (controlPointSecond) controlPointSecond->transform().setPosition(position);
}

ROOT_BezierPoint ROOT_MovableBezierPoint::ToBezierPoint() const {
    // The writers run in this order so that a smooth point mirrors its first handle.
    ROOT_BezierPoint point;
    point.SetIsSmooth(smoothCurve);
    point.SetMiddlePoint(transform().position());
    point.SetSecondControlPoint(SecondPointPos());
    point.SetFirstControlPoint(FirstPointPos());
    return point;
}

void ROOT_MovableBezierPoint::SpawnPoints() {
    // An existing handle is kept untouched, so authored positions survive and a repeated call
    // creates nothing new.
    if (!controlPointFirst) controlPointFirst = &SpawnHandle(FIRST_CONTROL_POINT_NAME, FIRST_HANDLE_FALLBACK);
    if (!controlPointSecond) controlPointSecond = &SpawnHandle(SECOND_CONTROL_POINT_NAME, SECOND_HANDLE_FALLBACK);
}

engine::GameObject& ROOT_MovableBezierPoint::SpawnHandle(const char* handleName, engine::Vector3 at) {
    engine::GameObject& handle = engine::GameObject::create(handleName);
    // Placed while it has no parent yet, so the vector counts as a world position and not as an
    // offset from the anchor.
    handle.transform().setPosition(at);
    handle.setParent(&gameObject(), true);
    return handle;
}

}  // namespace Minigames
