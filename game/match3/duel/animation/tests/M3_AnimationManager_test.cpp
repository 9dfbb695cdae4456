/*
 * Steps a duel's animation queue frame by frame against a real skeleton system and checks which
 * animation the actor shows and how many effect objects exist. The fixture builds the managers,
 * the config chain and one record. A test first edits that record, then calls Prepare, then queues
 * animations through the manager, and finally reads the outcome with Frames and Effects. The order
 * matters because Prepare is where the queue takes the table. The current mechanic is shared
 * beyond a single fixture, so the destructor puts it back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/skeleton_system.h"
#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/match3/base/M3_AnimationConfig.h"
#include "game/match3/base/M3_ConfigManager.h"
#include "game/match3/base/M3_MainConfig.h"
#include "game/match3/duel/animation/M3_AnimationManager.h"
#include "game/story/tests/ActorTestSupport.h"

namespace Match3 {
namespace {

using Mechanics::MechanicsConnector;
using Mechanics::MechanicsEnum;
using Names = std::vector<std::string>;

// A duel's animation queue for Anna (the test actor, skeleton animations of 0 to 2 s) during a match-3
// gameplay, stepped in frames of 0.25 s.
class AnimationManagerTest : public testing::Test {
protected:
    AnimationManagerTest() {
        loop.addSystem(skeletons);
        launcher->SetGameplayIsActive(true);
        MechanicsConnector::GetMechanicsModel(MechanicsEnum::MATCH_3);
        MechanicsConnector::GetMechanicsModel(MechanicsEnum::MERGE);
        MechanicsConnector::SetCurrentMechanic(MechanicsEnum::MATCH_3);
        // The table hangs behind the main config, which hangs behind the config manager. Both
        // links have to be in place before Prepare runs.
        configManager->MainConfig = mainConfig;
        mainConfig->animationConfig = table;
        // This local reference hides the fixture's member of the same name. It stays valid because
        // no second record is added to the list.
        M3_AnimationConfig::CharacterAnimations& anna = table->characterAnimationsList.emplace_back("Anna");
        // Some names serve two purposes: "talk" is both damage and defeat, "run" both the default
        // action and victory, "walk_bag" both the named action and lying defeated. A test that
        // mixes such a pair cannot tell them apart by name.
        anna.takingTurn.nameOfAnimation = "walk";
        anna.waitingOpponentsTurn.nameOfAnimation = "ambient";
        anna.defaultActionAnimation.nameOfAnimation = "run";
        anna.takingDamage.nameOfAnimation = "talk";
        anna.takingFireDamage.nameOfAnimation = "run_hat";
        anna.defeated.nameOfAnimation = "talk";
        anna.stayingDefeated.nameOfAnimation = "walk_bag";
        anna.victorious.nameOfAnimation = "run";
        anna.actionSpecificAnimations.Find("actionAnimation1")->nameOfAnimation = "walk_bag";
        effect.setActive(false);
        actor.Init("", "");  // the ambient loop
    }
    ~AnimationManagerTest() override {
        // Members are destroyed in reverse order, so the skeleton system goes before the loop. It
        // has to leave the loop here, while both still exist.
        loop.removeSystem(skeletons);
        // The mechanic is set through a static call and would otherwise carry over into the next
        // test.
        MechanicsConnector::SetCurrentMechanic(MechanicsEnum::NONE);
    }

    M3_AnimationConfig::CharacterAnimations& Anna() { return table->characterAnimationsList.back(); }
    // The queue takes the table as it is now and prepares Anna, waiting in her ambient loop.
    void Prepare(Root::ROOT_Actor* prepared = nullptr) {
        animations->Init();
        animations->SetAnimationManagerForActors(prepared ? prepared : &actor, nullptr);
        animations->AnimateWaitingOpponent(prepared ? prepared : &actor);
    }
    // The animations played over that many frames, each once in a row.
    Names Frames(int frames) {
        // The name is read after each tick, so the first entry is what shows at the end of the
        // first frame. Equal neighbours merge: two "talk" animations back to back look like one.
        Names played;
        for (int frame = 0; frame < frames; ++frame) {
            loop.tick(0.25);
            const std::string name = actor.CurrentAnimationName();
            if (played.empty() || played.back() != name) played.push_back(name);
        }
        return played;
    }
    // Counts direct children of the managers' object. The table and the effect template are
    // objects of their own, so only effects placed under the manager add to it.
    int Effects() const { return managers.childCount(); }

    Root::testing_support::ScopedGameState state{"m3-animation"};
    engine::Loop loop;
    engine::SkeletonSystem skeletons;
    engine::LogCapture log;
    // The component pointers below are initialised from this object, so it has to stay declared
    // above them.
    engine::GameObject& managers = engine::GameObject::create("M3Managers");
    Root::ROOT_LevelLauncher* launcher = managers.addComponent<Root::ROOT_LevelLauncher>();
    M3_ConfigManager* configManager = managers.addComponent<M3_ConfigManager>();
    M3_MainConfig* mainConfig = managers.addComponent<M3_MainConfig>();
    M3_AnimationConfig* table = engine::GameObject::create("Table").addComponent<M3_AnimationConfig>();
    M3_AnimationManager* animations = managers.addComponent<M3_AnimationManager>();
    Root::testing_support::TestActor anna;
    Root::ROOT_Actor& actor = anna.actor;
    engine::GameObject& effect = engine::GameObject::create("Effect");
};

TEST_F(AnimationManagerTest, OneShotsPlayInTurnFromTheWaitingLoopAndTheLoopComesBack) {
    Prepare();
    animations->AnimateThinkingTurn(&actor);
    EXPECT_EQ(actor.CurrentAnimationName(), "walk") << "a loop gives way to the new waiting loop at once";
    animations->AnimateTakingAction(&actor, "actionAnimation1");
    // An unknown action name falls back to the default action, here "run". The one-shots then take
    // 2.5 s, or 10 frames, and the 14 frames stepped below leave time for the waiting loop to
    // show.
    animations->AnimateTakingAction(&actor, "no such action");
    animations->AnimateTakingDamage(&actor);
    // walk_bag 1 s, run 1 s, talk 0.5 s, then the waiting loop.
    EXPECT_EQ(Frames(14), (Names{"walk_bag", "run", "talk", "walk"}));
}

TEST_F(AnimationManagerTest, HitsInARowQueueTheirAnimationOnceUnlessSomethingCameBetween) {
    Prepare();
    animations->AnimateTakingDamage(&actor);
    animations->AnimateTakingDamage(&actor);
    // The fire hit separates the damage hits: the second "talk" in a row is dropped, while the one
    // after "run_hat" is queued again.
    animations->AnimateTakingFireDamage(&actor);
    animations->AnimateTakingDamage(&actor);
    EXPECT_EQ(Frames(12), (Names{"talk", "run_hat", "talk", "ambient"}));
    animations->AnimateTakingDamage(&actor);
    EXPECT_EQ(Frames(1), (Names{"talk"}));
    // One frame has used 0.25 s of the 0.5 s of "talk", so it is still on screen when this hit
    // arrives.
    animations->AnimateTakingDamage(&actor);
    EXPECT_EQ(Frames(4), (Names{"talk", "ambient"})) << "the one playing counts on an empty queue";
}

TEST_F(AnimationManagerTest, AWaitingLoopChangedDuringAOneShotStartsWhenItEnds) {
    Prepare();
    animations->AnimateTakingAction(&actor, "");
    EXPECT_EQ(Frames(1), (Names{"run"}));
    // The new loop is only remembered here. "run" has 0.75 s left, and the five frames below cover
    // 1.25 s, enough to see the change.
    animations->AnimateThinkingTurn(&actor);
    EXPECT_EQ(actor.CurrentAnimationName(), "run");
    EXPECT_EQ(Frames(5), (Names{"run", "walk"}));
}

TEST_F(AnimationManagerTest, AnActorWithoutARecordOrNotPreparedIsNeverAnimated) {
    // Records are found by characterID, so after this rename the actor has none. The "ambient"
    // seen below is the loop the constructor started.
    Anna().characterID = "Someone else";
    Prepare();
    animations->AnimateTakingDamage(&actor);
    animations->AnimateThinkingTurn(&actor);
    animations->AnimateBeingDefeated(&actor);
    EXPECT_EQ(Frames(4), (Names{"ambient"}));

    Anna().characterID = "Anna";
    // Now the record matches again but no actor is handed over, which shows that a record alone is
    // not enough.
    animations->Init();
    animations->SetAnimationManagerForActors(nullptr, nullptr);
    animations->AnimateTakingDamage(&actor);
    EXPECT_EQ(Frames(4), (Names{"ambient"}));
}

TEST_F(AnimationManagerTest, TheQueueWaitsOutsideAMatch3Gameplay) {
    Prepare();
    animations->AnimateTakingDamage(&actor);
    // Active gameplay and the match-3 mechanic are both required, so each is taken away in turn.
    // The hit queued above is held, not dropped, and plays as soon as both are back.
    launcher->SetGameplayIsActive(false);
    EXPECT_EQ(Frames(2), (Names{"ambient"}));
    launcher->SetGameplayIsActive(true);
    MechanicsConnector::SetCurrentMechanic(MechanicsEnum::MERGE);
    EXPECT_EQ(Frames(2), (Names{"ambient"}));
    MechanicsConnector::SetCurrentMechanic(MechanicsEnum::MATCH_3);
    EXPECT_EQ(Frames(1), (Names{"talk"}));
}

TEST_F(AnimationManagerTest, ADefeatedActorLiesDownAfterItsDefeatAndTakesNoMoreAnimations) {
    Prepare();
    animations->AnimateBeingDefeated(&actor);
    EXPECT_EQ(actor.CurrentAnimationName(), "talk");
    // Neither call has an effect after the defeat: eight frames, or 2 s, show only the defeat and
    // the lying down.
    animations->AnimateTakingDamage(&actor);
    animations->AnimateThinkingTurn(&actor);
    EXPECT_EQ(Frames(8), (Names{"talk", "walk_bag"}));
    animations->AnimateBeingVictorious(&actor);
    EXPECT_EQ(actor.CurrentAnimationName(), "run") << "played at once, queue or none";
}

TEST_F(AnimationManagerTest, ASideEffectLastsAsLongAsItsAnimation) {
    Anna().takingDamage.additionalEffectTemplate = &effect;
    Prepare();
    animations->AnimateTakingDamage(&actor);
    // "talk" lasts 0.5 s. After one frame the effect is there, and after three frames, at 0.75 s,
    // it is gone.
    Frames(1);
    EXPECT_EQ(Effects(), 1) << "under the manager without a HUD";
    Frames(2);
    EXPECT_EQ(Effects(), 0);
}

TEST_F(AnimationManagerTest, ALongLastingEffectStartsWhenItsAnimationEndsOnceAndStopsWithItsAction) {
    Anna().actionSpecificAnimations.Find("actionAnimation1")->longlastingEffect = &effect;
    Prepare();
    animations->AnimateTakingAction(&actor, "actionAnimation1");
    // "walk_bag" lasts 1 s, so 0.5 s is too early for the effect and 1.5 s in total is late
    // enough.
    Frames(2);
    EXPECT_EQ(Effects(), 0) << "walk_bag still plays";
    Frames(4);
    EXPECT_EQ(Effects(), 1);
    const M3_AnimationConfig::CharacterAnimations* record = nullptr;
    ASSERT_TRUE(animations->TryGetCharacterAnimationNames(&actor, record));
    animations->AnimateLongLastingEffect(&actor, *record->actionSpecificAnimations.Find("actionAnimation1"));
    EXPECT_EQ(Effects(), 1) << "once per animation";
    // The empty name stands for the default action, whose effect was not started.
    animations->StopLongLastingEffect(&actor, "");
    loop.tick(0.25);
    EXPECT_EQ(Effects(), 1) << "another action's effect is not running";
    animations->StopLongLastingEffect(&actor, "actionAnimation1");
    loop.tick(0.25);
    EXPECT_EQ(Effects(), 0);
}

// Headless content without the art: the hooks still run, so whatever waits on them goes on.
TEST_F(AnimationManagerTest, AnAnimationThatCannotPlayEndsAtOnce) {
    Anna().defaultActionAnimation.nameOfAnimation = "missing";
    Anna().defaultActionAnimation.longlastingEffect = &effect;
    Anna().defaultActionAnimation.additionalEffectTemplate = &effect;
    Prepare();
    animations->AnimateTakingAction(&actor, "");
    animations->AnimateTakingDamage(&actor);
    // Both effects use the same template, so a side effect that stayed behind would make the count
    // 2.
    loop.tick(0.25);
    EXPECT_EQ(Effects(), 1) << "the side effect came and went, the long-lasting one stays";
    EXPECT_EQ(Frames(1), (Names{"talk"})) << "the next one-shot follows on the next frame";
}

TEST_F(AnimationManagerTest, AnActorWithoutASkeletonDrainsItsQueueWithItsHooks) {
    // The object carries the record's name, which is how an actor without a skeleton still gets
    // its animations and their effects.
    Root::ROOT_Actor& bare = *engine::GameObject::create("Anna").addComponent<Root::ROOT_Actor>();
    Anna().takingDamage.longlastingEffect = &effect;
    Prepare(&bare);
    animations->AnimateTakingDamage(&bare);
    loop.tick(0.25);
    EXPECT_EQ(Effects(), 1);
    // No expectation follows: the test passes if the last frame runs through without a skeleton to
    // play on.
    animations->AnimateBeingDefeated(&bare);  // and its lying down, with nothing to play them on
    loop.tick(0.25);
}

TEST_F(AnimationManagerTest, ClearingDestroysEveryEffectAndForgetsTheActors) {
    Anna().takingDamage.longlastingEffect = &effect;
    // An animation that cannot play ends at once, so the long-lasting effect is already there
    // after a single frame.
    Anna().takingDamage.nameOfAnimation = "missing";
    Prepare();
    animations->AnimateTakingDamage(&actor);
    loop.tick(0.25);
    ASSERT_EQ(Effects(), 1);
    animations->Clear();
    // The actor is no longer known after Clear, so this hit is not queued and the ambient loop
    // goes on.
    animations->AnimateTakingFireDamage(&actor);
    EXPECT_EQ(Frames(2), (Names{"ambient"}));
    EXPECT_EQ(Effects(), 0);
}

}  // namespace
}  // namespace Match3
