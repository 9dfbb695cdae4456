/*
 * Drives the debug autoplay frame by frame over a main gameplay and one nested minigame, counting
 * how often the nested one is told to play itself. The fixture installs everything before a test
 * body runs; the test then starts the nested minigame with Init and ticks the loop.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "game/levels/modes/MinigameAutoplay.h"
#include "game/levels/tests/MinigameTestSupport.h"
#include "game/meta/ROOT_Autoplay.h"

namespace Root {
namespace {

using testing_support::MinigameScene;

// Counts the autoplays started on it; each one ends its run on the next frame.
class CountingMinigame : public testing_support::MinigameGears {
public:
    int autoplays = 0;
    engine::Routine AutoPlayToFinish() override {
        // Counted at the call itself, before the base's routine is handed back.
        ++autoplays;
        return ROOT_Minigame::AutoPlayToFinish();
    }
};

// The debug autoplay switched on and its minigame part installed, over a level whose main gameplay is a
// minigame without a popup.
class MinigameAutoplayTest : public testing::Test {
protected:
    MinigameAutoplayTest() {
        autoplay.ToggleAutoplay();
        MinigameAutoplay::Install();
        main.minigameWithoutPopup = true;
        main.IsActive = true;
        mg.levelManager->mainGameplay = &main;
        mg.levelManager->current = &main;
    }
    // The installed part is held statically, so an empty one replaces it before the next test.
    ~MinigameAutoplayTest() override { ROOT_Autoplay::SetMinigameAutoplay({}); }

    void tick() { mg.loop.tick(0.25); }

    MinigameScene mg;
    ROOT_Autoplay& autoplay = *engine::GameObject::create("Autoplay").addComponent<ROOT_Autoplay>();
    testing_support::MinigameGears& main = mg.AddMinigame("Main");
    CountingMinigame& nested = mg.AddMinigame<CountingMinigame>("Nested");
};

TEST_F(MinigameAutoplayTest, ANestedMinigamePlaysItselfOnceARunAndTheMainGameplayNever) {
    tick();
    EXPECT_EQ(MinigameAutoplay::RunningMinigame(), nullptr) << "the main gameplay is no popup minigame";

    nested.Init(ROOT_Minigame::MinigameParameters{});
    ASSERT_EQ(mg.levelManager->CurrGameplay(), &nested);
    tick();
    EXPECT_EQ(nested.autoplays, 1);
    // Two more frames let the run end, and would raise the count to 2 if the same run were started
    // again.
    tick();
    tick();
    EXPECT_EQ(nested.autoplays, 1) << "once a run";
    EXPECT_FALSE(nested.IsActive) << "its autoplay ended it";
    EXPECT_EQ(mg.levelManager->CurrGameplay(), &main);

    nested.Init(ROOT_Minigame::MinigameParameters{});
    tick();
    EXPECT_EQ(nested.autoplays, 2) << "a later run plays itself again";
}

TEST_F(MinigameAutoplayTest, NothingPlaysWhileTheAutoplayIsOff) {
    // The fixture has already toggled once, so this second toggle switches the autoplay off while
    // its minigame part stays installed.
    autoplay.ToggleAutoplay();
    nested.Init(ROOT_Minigame::MinigameParameters{});
    tick();
    EXPECT_EQ(nested.autoplays, 0);
    EXPECT_TRUE(nested.IsActive);
}

}  // namespace
}  // namespace Root
