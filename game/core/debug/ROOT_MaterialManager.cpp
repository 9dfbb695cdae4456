/*
 * Builds flat-colour material descriptions on demand and hands out shared pointers to them. Each
 * colour method owns one static slot and passes it with its colour to a common helper, which fills
 * the slot on the first call and returns the same object afterwards.
 */
#include "game/core/debug/ROOT_MaterialManager.h"

#include "game/core/managers/Managers.h"
#include <memory>

#include "engine/data/type_registry.h"

namespace Root {

namespace {

using Material = ROOT_MaterialManager::Material;

// The platform's built-in unlit coloured shader.
constexpr const char* internalColoredShader = "UnlitColored";

std::unique_ptr<Material> InitMaterial(engine::Color color) {
    auto material = std::make_unique<Material>();
    material->shader = internalColoredShader;
    material->hiddenAndNotSaved = true;
    // Blending One and Zero makes the drawn colour replace what is there: red over white gives 1 *
    // red + 0 * white = red. With culling off, depth writes off and a depth test that always
    // passes, shapes show from both sides and over nearer geometry.
    material->intProperties = {
        {"_SrcBlend", Material::BlendOne},  {"_DstBlend", Material::BlendZero}, {"_Cull", Material::CullOff},
        {"_ZWrite", 0},                     {"_ZTest", Material::CompareAlways},
    };
    material->color = color;
    return material;
}

// The colour counts only while the slot is empty. The slot keeps ownership, so callers must not
// delete the result, and a change made through the pointer reaches every user of that colour.
Material* cached(std::unique_ptr<Material>& slot, engine::Color color) {
    if (!slot) slot = InitMaterial(color);
    return slot.get();
}

}  // namespace

Material* ROOT_MaterialManager::BLACK() {
    static std::unique_ptr<Material> _black;
    return cached(_black, {0, 0, 0, 1});
}

Material* ROOT_MaterialManager::GREY() {
    static std::unique_ptr<Material> _grey;
    return cached(_grey, {0.5f, 0.5f, 0.5f, 1});
}

Material* ROOT_MaterialManager::WHITE() {
    static std::unique_ptr<Material> _white;
    return cached(_white, {1, 1, 1, 1});
}

Material* ROOT_MaterialManager::RED() {
    static std::unique_ptr<Material> _red;
    return cached(_red, {1, 0, 0, 1});
}

Material* ROOT_MaterialManager::GREEN() {
    static std::unique_ptr<Material> _green;
    return cached(_green, {0, 1, 0, 1});
}

Material* ROOT_MaterialManager::BLUE() {
    static std::unique_ptr<Material> _blue;
    return cached(_blue, {0, 0, 1, 1});
}

ENGINE_REGISTER(Root, ROOT_MaterialManager, engine::Component)

ROOT_MaterialManager* Managers::MaterialManager() {
    return Managers::Lookup<ROOT_MaterialManager>();
}

}  // namespace Root
