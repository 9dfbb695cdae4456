/*
 * Binds the console's button sprites to their serialized names, while the lookup answers nullopt
 * whatever those slots hold.
 */
#include "game/ui/input/NintendoSwitchImageGetter.h"

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, NintendoSwitchImageGetter, PlatformImageGetter)

void NintendoSwitchImageGetter::fields(engine::Fields& f) {
    f("left", left)("up", up)("right", right)("down", down)("X", X)("Y", Y)("A", A)("B", B)("leftSingle", leftSingle)(
        "upSingle", upSingle)("rightSingle", rightSingle)("downSingle", downSingle)("settings", settings)(
        "rightBumper", rightBumper)("leftBumper", leftBumper);
}

// The answer does not depend on the button, and PlatfromButtonImage hides its object when it gets
// no sprite.
std::optional<Sprite> NintendoSwitchImageGetter::GetSprite(PlatformControllerButton) const { return std::nullopt; }

}  // namespace Root
