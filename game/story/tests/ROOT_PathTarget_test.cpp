/*
 * Runs the blink of a path target frame by frame on a small scene and reads the colour and fill
 * value it leaves on a sprite and a skeleton mesh. The fixture builds one object with a child
 * sprite, and the blink tests share its loop, so the blink advances only when a test ticks. Two
 * plain tests need no fixture: one fills the level launcher's target list, the other checks the
 * easing curve at fixed points.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/media/sprite_renderer.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/story/actors/ROOT_PathTarget.h"

namespace Root {
namespace {

class PathTargetBlinkTest : public ::testing::Test {
protected:
    static constexpr double Frame = 1.0 / 30;
    static constexpr engine::Color Tint{0.2f, 0.4f, 0.6f, 0.5f};

    testing_support::ScopedGameState state{"path-target"};
    engine::Loop loop;
    engine::GameObject& object = engine::GameObject::create("Stove");
    ROOT_PathTarget& target = *object.addComponent<ROOT_PathTarget>();
    engine::SpriteRenderer& sprite = *engine::GameObject::create("Sprite", &object).addComponent<engine::SpriteRenderer>();
    engine::SkeletonAnimation& mesh = *object.addComponent<engine::SkeletonAnimation>();

    // The tint goes on before the first tick, so it is the colour in place when a test starts a
    // blink.
    PathTargetBlinkTest() {
        sprite.color = Tint;
        loop.tick(Frame);
    }
    void Tick(int frames) {
        for (int i = 0; i < frames; ++i) loop.tick(Frame);
    }
};

TEST_F(PathTargetBlinkTest, ABlinkDarkensToHalfGreyAndBack) {
    target.StartBlinking();
    float darkest = 1;
    float lightestAfterDark = 0;
    for (int i = 0; i < 20; ++i) {
        loop.tick(Frame);
        // The tint has three different channels, so equal red and green show that the blink
        // replaces the colour with a grey and does not scale the tint.
        EXPECT_EQ(sprite.color.r, sprite.color.g);
        EXPECT_EQ(sprite.color.a, Tint.a) << "the sprite keeps its alpha";
        // The mesh gets the complement of the grey: at the darkest grey of 0.5 the fill is 0.5, at
        // white it is 0.
        EXPECT_NEAR(mesh.getFloat("_FillPhase"), 1 - sprite.color.r, 1e-5f);
        darkest = std::min(darkest, sprite.color.r);
        // Brightness counts only after the dark point, otherwise the light start of the cycle
        // would satisfy the check below. The 20 frames of 1/30 s cover about 0.67 s.
        if (darkest < 0.51f) lightestAfterDark = std::max(lightestAfterDark, sprite.color.r);
    }
    EXPECT_NEAR(darkest, 0.5f, 1e-3f);
    EXPECT_GT(lightestAfterDark, 0.99f) << "a cycle lasts two thirds of a second";
}

TEST_F(PathTargetBlinkTest, StoppingRestoresTheLooksOnce) {
    const struct {
        const char* name;
        bool restartBeforeItsStep;
    } cases[] = {{"started twice", false}, {"stopped and started again before its step", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        target.StartBlinking();
        Tick(4);
        // No tick runs between this stop and the next start, so the stopped blink gets no frame in
        // which to restore the tint by itself.
        if (c.restartBeforeItsStep) target.StopBlinking();
        target.StartBlinking();
        Tick(4);
        EXPECT_TRUE(target.IsBlinking());
        EXPECT_NE(sprite.color, Tint);
        target.StopBlinking();
        Tick(1);
        EXPECT_EQ(sprite.color, Tint) << "the colour from before the blink";
        EXPECT_EQ(mesh.getFloat("_FillPhase"), 0);
        Tick(3);
        EXPECT_EQ(sprite.color, Tint) << "no second blink left running";
    }
}

TEST_F(PathTargetBlinkTest, AForcedListBlinksOnlyItsSprites) {
    engine::SpriteRenderer& other = *engine::GameObject::create("Other", &object).addComponent<engine::SpriteRenderer>();
    target.forceSpriteToBlink = true;
    target.forceSpriteRendererToBlink = {&other};
    target.StartBlinking();
    Tick(5);
    // This sprite is also a child of the blinking object, yet it stays out because the forced list
    // replaces the usual choice.
    EXPECT_EQ(sprite.color, Tint);
    EXPECT_LT(other.color.r, 1);
}

TEST(PathTarget, TheLevelLauncherListsTheContentsActiveTargets) {
    testing_support::ScopedGameState state{"path-target-launcher"};
    engine::Loop loop;
    auto& launcher = *engine::GameObject::create("Game").addComponent<ROOT_LevelLauncher>();
    auto& door = *engine::GameObject::create("Door").addComponent<ROOT_PathTarget>();
    engine::GameObject& hidden = engine::GameObject::create("Hidden");
    hidden.addComponent<ROOT_PathTarget>();
    hidden.setActive(false);
    launcher.Clear(true);
    ASSERT_EQ(launcher.PathTargets.size(), 1u);
    EXPECT_EQ(launcher.PathTargets[0].get(), &door);
}

TEST(PathTarget, HermiteEasesInAndOut) {
    const struct {
        float t;
        float h;
    } cases[] = {{0, 0}, {0.25f, 0.15625f}, {0.5f, 0.5f}, {1, 1}};
    // The values fit 3t² - 2t³: for t = 0.25 that is 0.1875 - 0.03125 = 0.15625.
    for (const auto& c : cases) EXPECT_FLOAT_EQ(ROOT_PathTarget::Hermite(c.t), c.h) << c.t;
}

}  // namespace
}  // namespace Root
