/*
 * Checks the six colour materials as shared objects. One test walks a table of accessors and
 * compares pointer and colour; the other reads the grey material's blend, cull and depth settings.
 */
#include "game/core/debug/ROOT_MaterialManager.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace Root {
namespace {

using Material = ROOT_MaterialManager::Material;

TEST(MaterialManager, EachColourHasOneSharedMaterial) {
    const std::pair<Material* (*)(), engine::Color> cases[] = {
        {&ROOT_MaterialManager::BLACK, {0, 0, 0, 1}}, {&ROOT_MaterialManager::GREY, {0.5f, 0.5f, 0.5f, 1}},
        {&ROOT_MaterialManager::WHITE, {1, 1, 1, 1}}, {&ROOT_MaterialManager::RED, {1, 0, 0, 1}},
        {&ROOT_MaterialManager::GREEN, {0, 1, 0, 1}}, {&ROOT_MaterialManager::BLUE, {0, 0, 1, 1}},
    };
    std::set<Material*> distinct;
    for (const auto& [property, color] : cases) {
        Material* material = property();
        ASSERT_NE(material, nullptr);
        EXPECT_EQ(property(), material) << "asked twice, the same material";
        EXPECT_EQ(material->color, color);
        distinct.insert(material);
    }
    // An accessor that recoloured one common material on request would pass the checks in the
    // loop; six different pointers rule that out.
    EXPECT_EQ(distinct.size(), 6u);
}

TEST(MaterialManager, MaterialsAreOpaqueUnlitAndAlwaysDrawn) {
    const Material& grey = *ROOT_MaterialManager::GREY();
    const std::map<std::string, int> expected{
        {"_SrcBlend", Material::BlendOne}, {"_DstBlend", Material::BlendZero}, {"_Cull", Material::CullOff},
        {"_ZWrite", 0},                    {"_ZTest", Material::CompareAlways},
    };
    // Compares the whole map, so an extra property fails as well as a missing or changed one.
    EXPECT_EQ(grey.intProperties, expected);
    EXPECT_TRUE(grey.hiddenAndNotSaved);
    EXPECT_EQ(grey.shader, ROOT_MaterialManager::RED()->shader);
}

}  // namespace
}  // namespace Root
