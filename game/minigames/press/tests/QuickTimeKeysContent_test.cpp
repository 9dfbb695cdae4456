#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/data/json.h"
#include "game/core/skins/ButtonSkinType.h"
#include "game/data/tests/DemoAssets.h"
#include "game/minigames/press/MinigameQTE.h"

namespace Minigames {
namespace {

using Root::testing_sheets::demoAssets;
using Root::testing_sheets::demoJson;

// Every object of the scene's tree, depth first.
void forEachObject(const engine::Json& objects, const std::function<void(const engine::Json&)>& visit) {
    for (const engine::Json& object : objects) {
        visit(object);
        forEachObject(object.value("children", engine::Json::array()), visit);
    }
}

const engine::Json* componentOf(const engine::Json& object, const std::string& type) {
    for (const engine::Json& component : object["components"]) {
        if (component.value("type", "") == type) return &component;
    }
    return nullptr;
}

// The background sprite the shipped game skin gives buttons of the type; empty without a record.
std::string skinFace(Root::ButtonSkinType type) {
    std::string face;
    forEachObject(demoJson("scenes/config.json")["objects"], [&](const engine::Json& object) {
        const engine::Json* skin = componentOf(object, "Root.ButtonSkinTemplate");
        if (!skin) return;
        const engine::Json types = (*skin)["fields"].value("buttonSkinTypes", engine::Json::array());
        if (std::find(types.begin(), types.end(), static_cast<int>(type)) == types.end()) return;
        for (const engine::Json& child : object["children"]) {
            if (const engine::Json* image = componentOf(child, "Root.Image")) face = (*image)["fields"].value("sprite", "");
        }
    });
    return face;
}

// The key to press now must not look like the others: the two skins the quick-time run switches its
// keys between have faces of their own, shipped as pictures.
TEST(QuickTimeKeysContent, TheKeyToPressAndTheOthersHaveDifferentShippedFaces) {
    const MinigameQTE qte;
    const std::string right = skinFace(qte.rightButtonSkin);
    const std::string wrong = skinFace(qte.wrongButtonSkin);
    ASSERT_FALSE(right.empty());
    ASSERT_FALSE(wrong.empty());
    EXPECT_NE(right, wrong);
    for (const std::string& face : {right, wrong}) {
        EXPECT_TRUE(std::filesystem::exists(demoAssets() / "resources" / (face + ".png"))) << face;
    }
}

// The workshop's quick-time keys take the skin's face on their own image and keep their digit on a
// child, so switching the face never hides which key it is.
TEST(QuickTimeKeysContent, TheWorkshopKeysWearTheSkinsFaceUnderTheirDigit) {
    int keys = 0;
    forEachObject(demoJson("resources/Level/4_7.json")["objects"], [&](const engine::Json& object) {
        const engine::Json* button = componentOf(object, "Root.SkinableButton");
        if (!button) return;
        ++keys;
        const std::string name = object.value("name", "");
        SCOPED_TRACE(name);
        const engine::Json background = (*button)["fields"].value("background", engine::Json::object());
        EXPECT_EQ(background.value("ref", ""), "4_7/QteGame/Keys/" + name);
        EXPECT_TRUE(componentOf(object, "Root.Image"));
        std::vector<std::string> digits;
        for (const engine::Json& child : object["children"]) {
            if (const engine::Json* image = componentOf(child, "engine.Image")) {
                digits.push_back((*image)["fields"].value("sprite", ""));
            }
        }
        EXPECT_EQ(digits, std::vector<std::string>{"Minigames/press/digit" + name.substr(name.size() - 1)});
    });
    EXPECT_EQ(keys, 4);
}

}  // namespace
}  // namespace Minigames
