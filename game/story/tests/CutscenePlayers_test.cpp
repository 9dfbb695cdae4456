/*
 * Checks how a cutscene reports its end, driving the skeleton system by hand with a loop that
 * moves in fixed quarter-second steps. Each test hands Play a lambda that counts calls, ticks past
 * the half-second clip, then looks at the count and at whether the animation object is still
 * active. Cutscenes with nothing to show have to report their end inside Play itself, without a
 * tick.
 */
#include <gtest/gtest.h>

#include "engine/anim/skeleton_animation.h"
#include "engine/anim/skeleton_data.h"
#include "engine/anim/skeleton_system.h"
#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/story/events/Cutscene.h"
#include "game/story/events/SkeletalCutscene.h"

namespace Root {
namespace {

// Durations are exact in binary.
constexpr const char* kIntroSkeleton = R"({"animations": [{"name": "intro", "duration": 0.5}]})";

class CutscenePlayersTest : public testing::Test {
protected:
    void SetUp() override {
        // The asset store is reached through static functions, so what is added here stays until
        // TearDown clears it. The name "intro" is the one WithAnimation puts into skeletonData.
        engine::SkeletonDataAssets::add("intro", engine::SkeletonData::parse(kIntroSkeleton, "intro"));
        loop.addSystem(skeletons);
    }
    void TearDown() override {
        // skeletons is declared after loop and so is destroyed before it; taking it out of the
        // loop comes first.
        loop.removeSystem(skeletons);
        engine::SkeletonDataAssets::clear();
    }

    // A cutscene playing "intro" of an animation object that starts hidden.
    SkeletalCutscene& WithAnimation() {
        engine::GameObject& shown = engine::GameObject::create("Animation");
        animation = shown.addComponent<engine::SkeletonAnimation>();
        animation->skeletonData = "intro";
        animation->animationName = "intro";
        animation->loop = true;  // the cutscene plays it once whatever the configuration says
        shown.setActive(false);
        SkeletalCutscene& cutscene = *engine::GameObject::create("Cutscene").addComponent<SkeletalCutscene>();
        cutscene.skeletonAnimation = animation;
        return cutscene;
    }
    void Tick(int frames = 1) {
        // With 0.25 s a frame, Tick(3) advances 0.75 s and so passes the end of the 0.5 s clip.
        for (int i = 0; i < frames; ++i) loop.tick(0.25);
    }

    testing_support::ScopedGameState state{"cutscenes"};
    engine::Loop loop;
    engine::SkeletonSystem skeletons;
    engine::SkeletonAnimation* animation = nullptr;
};

TEST_F(CutscenePlayersTest, TheBaseAndACutsceneWithoutAnimationEndInThePlayCall) {
    int baseEnds = 0;
    engine::GameObject::create("Base").addComponent<Cutscene>()->Play([&] { ++baseEnds; });
    EXPECT_EQ(baseEnds, 1);

    int skeletalEnds = 0;
    engine::GameObject::create("Empty").addComponent<SkeletalCutscene>()->Play([&] { ++skeletalEnds; });
    EXPECT_EQ(skeletalEnds, 1);
}

// Play is called without a callback, first with no animation and then with one. The animation must
// still be hidden at its end.
TEST_F(CutscenePlayersTest, AMissingEndStepDoesNothing) {
    SkeletalCutscene& empty = *engine::GameObject::create("Empty").addComponent<SkeletalCutscene>();
    empty.Play();
    empty.Finish();
    SkeletalCutscene& cutscene = WithAnimation();
    cutscene.Play();
    Tick(3);
    EXPECT_FALSE(animation->gameObject().activeSelf());
}

TEST_F(CutscenePlayersTest, TheAnimationShowsPlaysOnceAndHidesAtItsEnd) {
    SkeletalCutscene& cutscene = WithAnimation();
    int ends = 0;
    cutscene.Play([&] { ++ends; });
    EXPECT_TRUE(animation->gameObject().activeSelf());
    EXPECT_EQ(animation->currentAnimationName(), "intro");
    EXPECT_EQ(ends, 0);

    Tick(3);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(animation->gameObject().activeSelf());
    // Another full second would be enough for two more rounds of the clip. The component is
    // configured to loop, so a cutscene that kept that setting could count further ends here.
    Tick(4);
    EXPECT_EQ(ends, 1);
}

// Each play ends once, however often the cutscene was played before.
TEST_F(CutscenePlayersTest, ASecondPlayEndsOnceWithItsOwnEndStep) {
    SkeletalCutscene& cutscene = WithAnimation();
    int firstEnds = 0;
    int secondEnds = 0;
    cutscene.Play([&] { ++firstEnds; });
    Tick(3);
    // The second Play passes a different lambda. If the first were still attached, firstEnds would
    // reach 2.
    cutscene.Play([&] { ++secondEnds; });
    Tick(3);
    EXPECT_EQ(firstEnds, 1);
    EXPECT_EQ(secondEnds, 1);
}

TEST_F(CutscenePlayersTest, ADestroyedCutsceneIsNotCalledWhenItsAnimationCompletes) {
    SkeletalCutscene& cutscene = WithAnimation();
    int ends = 0;
    cutscene.Play([&] { ++ends; });
    // The cutscene goes while its clip is running, but the animation lives on another object and
    // plays on to its end.
    engine::destroy(cutscene.gameObject());
    Tick(3);
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(animation->gameObject().activeSelf()) << "nobody hides it";
}

}  // namespace
}  // namespace Root
