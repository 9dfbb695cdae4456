/*
 * Picks extra objects by chance and hides them again. GetRandomObjects walks the configured list
 * in order and writes each taken name into the caller's list, so a taken name is closed to later
 * entries and to later calls given the same list. The returned pointers point into randomObjects,
 * so resizing that vector invalidates them.
 */
#include "game/guidance/RandomObjectSpawner.h"

#include <algorithm>

#include "engine/base/random.h"
#include "engine/core/game_object.h"
#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, RandomObjectSpawner, engine::Component)

void RandomObjectSpawner::RandomObject::fields(engine::Fields& f) {
    f("name", name)("sceneObject", sceneObject)("chance", chance);
}

void RandomObjectSpawner::fields(engine::Fields& f) { f("randomObjects", randomObjects); }

std::vector<RandomObjectSpawner::RandomObject*> RandomObjectSpawner::GetRandomObjects(
    std::vector<std::string>& forbiddenObjects) {
    std::vector<RandomObject*> taken;
    for (RandomObject& object : randomObjects) {
        if (std::ranges::find(forbiddenObjects, object.name) != forbiddenObjects.end()) continue;
        object.chance = std::clamp(object.chance, 0.0f, 1.0f);
        const float draw = engine::Random::shared().value();
        // A chance of exactly 1 passes whatever the draw; below that the draw must be smaller, so
        // 0.25 takes 0.2 but skips 0.25.
        if (object.chance != 1.0f && draw >= object.chance) continue;
        taken.push_back(&object);
        forbiddenObjects.push_back(object.name);
    }
    return taken;
}

std::vector<RandomObjectSpawner::RandomObject*> RandomObjectSpawner::GetAllObjects() {
    std::vector<RandomObject*> all;
    for (RandomObject& object : randomObjects) all.push_back(&object);
    return all;
}

void RandomObjectSpawner::HideAll() {
    for (RandomObject& object : randomObjects) {
        if (engine::GameObject* shown = object.sceneObject.get()) shown->setActive(false);
    }
}

}  // namespace Root
