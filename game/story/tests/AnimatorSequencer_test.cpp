/*
 * Verifies that a sequencer fires a list of animator triggers one after another with a fixed delay
 * between them. Tests add animators and a sequencer, then RunFor ticks the loop and turns newly
 * recorded triggers into strings with their times, which are compared whole. The sequencer must be
 * configured before the first tick, because its first frame is the zero point of those times.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/instantiate.h"
#include "engine/core/scene_file.h"
#include "engine/core/loop.h"
#include "engine/core/time.h"
#include "game/story/debug/AnimatorSequencer.h"

namespace Root {
namespace {

// Ticks in exact binary steps and notes the time at which each animator's triggers arrive.
class AnimatorSequencerTest : public testing::Test {
protected:
    // 1/32 is 0.03125, which binary floating point holds exactly, so sums of steps carry no
    // rounding error and the times can be compared as text. A delay of 0.25 is eight steps.
    static constexpr double kStep = 1.0 / 32;

    // The time scale is static and would otherwise stay changed for later tests.
    ~AnimatorSequencerTest() override { engine::Time::setTimeScale(1); }

    engine::Animator& AddAnimator(const std::string& name) {
        // RunFor watches only the animators in this vector, so one created elsewhere has to be
        // added by hand.
        animators.push_back(engine::GameObject::create(name).addComponent<engine::Animator>());
        return *animators.back();
    }
    AnimatorSequencer& AddSequencer(const std::vector<std::pair<engine::Animator*, std::string>>& entries) {
        auto* sequencer = engine::GameObject::create("Sequencer").addComponent<AnimatorSequencer>();
        for (const auto& [animator, trigger] : entries) {
            // The reference is used up before the next emplace_back, which may move the entries.
            // The delay is not touched, so the sequencer's default applies unless a test sets it.
            AnimatorSequencer::AnimatorTrigger& entry = sequencer->animatorTriggers.emplace_back();
            entry.animator = animator;
            entry.trigger = trigger;
        }
        return *sequencer;
    }
    // "<trigger>@<seconds since the sequencer's first frame>" in the order they arrived.
    std::vector<std::string> RunFor(double seconds) {
        std::vector<std::string> fired;
        // Counts per animator how many triggers were already reported. It starts at zero on every
        // call, so a second RunFor also reports triggers recorded during an earlier one.
        std::vector<size_t> seen(animators.size(), 0);
        // The first tick moves the time on by one step and is the sequencer's first frame, so that
        // moment counts as 0.
        const double start = engine::Time::time() + kStep;
        for (double passed = 0; passed < seconds; passed += kStep) {
            loop.tick(kStep);
            // Within one tick the triggers are listed by animator, in the order the animators were
            // added.
            for (size_t i = 0; i < animators.size(); ++i) {
                const auto& recorded = animators[i]->recordedTriggers();
                for (; seen[i] < recorded.size(); ++seen[i]) {
                    fired.push_back(recorded[seen[i]] + "@" + std::to_string(engine::Time::time() - start));
                }
            }
        }
        return fired;
    }

    engine::Loop loop;
    std::vector<engine::Animator*> animators;
};

TEST_F(AnimatorSequencerTest, FiresEachTriggerADelayAfterTheOneBefore) {
    engine::Animator& door = AddAnimator("Door");
    engine::Animator& lamp = AddAnimator("Lamp");
    AddSequencer({{&door, "Open"}, {&lamp, "On"}, {&door, "Close"}});
    EXPECT_EQ(RunFor(1.5), (std::vector<std::string>{"Open@0.250000", "On@0.500000", "Close@0.750000"}));
}

// The empty entry still uses up its delay: Open comes at 0.5, the turn at 1.0 passes silently and
// Close follows at 1.5.
TEST_F(AnimatorSequencerTest, AnEntryWithoutAnAnimatorIsPassedOverInItsTurn) {
    engine::Animator& door = AddAnimator("Door");
    AnimatorSequencer& sequencer = AddSequencer({{&door, "Open"}, {nullptr, "Lost"}, {&door, "Close"}});
    sequencer.delay = 0.5f;
    EXPECT_EQ(RunFor(2), (std::vector<std::string>{"Open@0.500000", "Close@1.500000"}));
}

TEST_F(AnimatorSequencerTest, WaitsInGameTime) {
    engine::Animator& door = AddAnimator("Door");
    AddSequencer({{&door, "Open"}});
    engine::Time::setTimeScale(0);
    // At scale 0 a second of ticks adds no game time, so the delay makes no progress. Half a
    // second at scale 1 is then enough for the 0.25 delay.
    EXPECT_TRUE(RunFor(1).empty());
    engine::Time::setTimeScale(1);
    EXPECT_EQ(RunFor(0.5).size(), 1u);
}

TEST_F(AnimatorSequencerTest, ReadsItsDelayAndTriggersFromSceneData) {
    const auto prefab = engine::SceneFile::buildPrefab(R"({"objects": [{"name": "Sign", "components": [
        {"type": "engine.Animator"},
        {"type": "Root.AnimatorSequencer", "fields": {"delay": 0.125, "animatorTriggers": [
            {"animator": {"ref": "Sign", "component": "engine.Animator"}, "trigger": "Blink"},
            {"animator": {"ref": "Sign", "component": "engine.Animator"}, "trigger": "Glow"}]}}]}]})",
                                                       "sequencer test");
    ASSERT_NE(prefab, nullptr);
    engine::GameObject* sign = engine::instantiate(*prefab, nullptr);
    // The watched animator is the one on the copy. If the references in the data still led to the
    // prefab's animator, nothing would be recorded here.
    animators.push_back(sign->getComponent<engine::Animator>());
    EXPECT_EQ(RunFor(0.5), (std::vector<std::string>{"Blink@0.125000", "Glow@0.250000"}))
        << "the copy's own animator";
}

}  // namespace
}  // namespace Root
