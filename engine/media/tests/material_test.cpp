/*
 * Checks the shared table that leads from a name to one material, and the shader values each
 * material keeps for itself. The table outlives a test, so the fixture empties it after each one;
 * otherwise a name asked for in one test would already have its entry in the next.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/media/material.h"

namespace engine {
namespace {

class MaterialsTest : public testing::Test {
protected:
    void TearDown() override { Materials::clear(); }
};

TEST_F(MaterialsTest, AFirstAskMakesOneSharedMaterialOnTheDefaultShader) {
    const std::shared_ptr<Material> made = Materials::find("UI/Greyscale");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->shader(), Material::defaultShader);
    EXPECT_EQ(made->name(), "UI/Greyscale");
    EXPECT_EQ(Materials::find("UI/Greyscale"), made);
    EXPECT_NE(Materials::find("UI/Other"), made);
    EXPECT_EQ(Materials::find(""), nullptr);
}

TEST_F(MaterialsTest, AnAddedMaterialReplacesTheEntryAndTakesItsName) {
    Materials::find("Glow");
    auto own = std::make_shared<Material>("Custom/Glow");
    // The find above has already made a "Glow" entry, so this add has to replace one, not fill a
    // gap.
    Materials::add("Glow", own);
    EXPECT_EQ(Materials::find("Glow"), own);
    EXPECT_EQ(own->name(), "Glow");
}

TEST_F(MaterialsTest, ShaderValuesReadZeroUntilSet) {
    Material material;
    EXPECT_EQ(material.getFloat("_Power"), 0);
    EXPECT_EQ(material.getInt("_ZTest"), 0);
    material.setFloat("_Power", 0.5f);
    material.setInt("_ZTest", 8);
    EXPECT_EQ(material.getFloat("_Power"), 0.5f);
    EXPECT_EQ(material.getInt("_ZTest"), 8);
    EXPECT_EQ(material.getFloat("_Other"), 0);
}

}  // namespace
}  // namespace engine
