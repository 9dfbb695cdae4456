/*
 * Registers a scene-data component whose awake replaces RotationTolerance with the z angle its
 * object has at that moment, in world degrees.
 */
#include "game/minigames/path/RotateEncreaser.h"

#include "engine/core/transform.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"

namespace Minigames {

ENGINE_REGISTER(Minigames, RotateEncreaser, engine::Component)

void RotateEncreaser::fields(engine::Fields& f) {
    f("correctPositions", correctPositions)("RotationTolerance", RotationTolerance);
}

void RotateEncreaser::awake() { RotationTolerance = transform().eulerAngles().z; }

}  // namespace Minigames
