#include "game/meta/ROOT_SplashScreenSettings.h"

#include <gtest/gtest.h>

#include "engine/core/loop.h"
#include "engine/data/fields.h"

namespace Root {
namespace {

TEST(SplashScreenSettings, StartsHiddenWithTheDefaultTimings) {
    engine::Loop loop;
    auto& settings = *engine::GameObject::create("Splash").addComponent<ROOT_SplashScreenSettings>();
    EXPECT_EQ(settings.canvasGroup.alpha, 0);
    EXPECT_FLOAT_EQ(settings.fadeTime, 0.8f);
    EXPECT_FLOAT_EQ(settings.displayTime, 1.0f);
    EXPECT_EQ(engine::fieldNames(settings), (std::vector<std::string>{"fadeTime", "displayTime"}));
}

TEST(SplashScreenSettings, InitPlacesTheCanvasAndTheSlotTakesAndDropsASprite) {
    engine::Loop loop;
    auto& settings = *engine::GameObject::create("Splash").addComponent<ROOT_SplashScreenSettings>();
    EXPECT_FALSE(settings.canvas.inFrontOfMainCamera);
    settings.Init();
    EXPECT_TRUE(settings.canvas.inFrontOfMainCamera);

    settings.FillSpriteSlot("publisher_logo");
    EXPECT_EQ(settings.image.sprite, "publisher_logo");
    settings.FillSpriteSlot("");
    EXPECT_EQ(settings.image.sprite, "");

    settings.SetCanvasGroupAlpha(0.5f);
    EXPECT_EQ(settings.canvasGroup.alpha, 0.5f);
}

}  // namespace
}  // namespace Root
