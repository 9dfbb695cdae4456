/*
 * Checks the splash settings on a real object: the hidden start, the default timings, the canvas
 * setup and the picture slot. SplashObject assembles the object in its member initializers, and
 * the tests call the settings directly and read the result from the canvas, group and slot. No
 * frame is ticked, so the effects checked here are immediate.
 */
#include "game/meta/ROOT_SplashScreenSettings.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/media/camera.h"
#include "engine/media/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Root {
namespace {

// A splash object as the splash scene has it: a canvas with a fading group and a picture slot.
struct SplashObject {
    // The order of the members is the order of construction. The group has to exist before the
    // settings are added, because they look for it when they wake, and Settings reads canvas and
    // slot, so settings comes last.
    engine::Loop loop;
    engine::GameObject& object = engine::GameObject::create("Splash", nullptr, std::make_unique<engine::RectTransform>());
    engine::Canvas* canvas = object.addComponent<engine::Canvas>();
    engine::CanvasGroup* group = object.addComponent<engine::CanvasGroup>();
    engine::Image* slot =
        engine::GameObject::create("Picture", &object, std::make_unique<engine::RectTransform>()).addComponent<engine::Image>();
    ROOT_SplashScreenSettings* settings = Settings();

    ROOT_SplashScreenSettings* Settings() {
        auto* added = object.addComponent<ROOT_SplashScreenSettings>();
        // These two are assigned after the component has woken, which is early enough because
        // awake uses the group alone. The group is left unset on purpose, so that the lookup is
        // tested.
        added->canvas = canvas;
        added->spriteSlot = slot;
        return added;
    }
};

TEST(SplashScreenSettings, StartsHiddenWithTheDefaultTimingsAndFindsItsGroup) {
    SplashObject splash;
    EXPECT_EQ(splash.settings->canvasGroup.get(), splash.group) << "found on the object";
    EXPECT_EQ(splash.group->alpha, 0);
    EXPECT_FLOAT_EQ(splash.settings->FadeTime(), 0.8f);
    EXPECT_FLOAT_EQ(splash.settings->DisplayTime(), 1.0f);
}

TEST(SplashScreenSettings, InitRendersTheCanvasByTheMainCameraAndTheSlotTakesAndDropsAPicture) {
    SplashObject splash;
    engine::Camera* camera = engine::GameObject::create("MainCamera").addComponent<engine::Camera>();
    // The tag makes this the main camera. It has to be set before Init, which stores the camera
    // found at that moment in the canvas.
    camera->gameObject().setTag("MainCamera");
    splash.settings->Init();
    EXPECT_EQ(splash.canvas->renderMode, engine::Canvas::RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(splash.canvas->worldCamera.get(), splash.settings->Camera());

    // The slot is filled by name, so the sprite must be registered before FillSpriteSlot looks it
    // up.
    engine::Sprites::add("publisher_logo", engine::Sprite::fromTexture(std::make_shared<engine::Texture2D>(4, 4)));
    splash.settings->FillSpriteSlot("publisher_logo");
    EXPECT_EQ(splash.settings->SpriteName(), "publisher_logo");
    ASSERT_NE(splash.slot->sprite(), nullptr);
    EXPECT_TRUE(splash.slot->enabled());
    // An empty name both drops the sprite and disables the image.
    splash.settings->FillSpriteSlot("");
    EXPECT_EQ(splash.slot->sprite(), nullptr);
    EXPECT_FALSE(splash.slot->enabled()) << "an empty slot draws nothing";

    splash.settings->SetSplashAlpha(0.5f);
    EXPECT_EQ(splash.group->alpha, 0.5f);
    // The sprite registry is shared by the whole process, so the logo is taken out again for later
    // tests.
    engine::Sprites::clear();
}

}  // namespace
}  // namespace Root
