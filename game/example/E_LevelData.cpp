/*
 * Registers the level record with the engine's type registry and, under the key "E", with the
 * mechanics connector, both during static initialisation, and adds its one field to the saved
 * data.
 */
#include "game/example/E_LevelData.h"

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/data/modes/MechanicsConnector.h"

namespace Example {

void E_LevelData::fields(engine::Fields& f) {
    // Read-only: written to the slot, never read back.
    f.property("TestValue", [this] { return testValue; });
}

ENGINE_REGISTER(Example, E_LevelData, Mechanics::MechanicLevelData)

namespace {
[[maybe_unused]] const bool registeredAsLevelData =
    Mechanics::MechanicsConnector::RegisterLevelDataType<E_LevelData>("E");
}

}  // namespace Example
