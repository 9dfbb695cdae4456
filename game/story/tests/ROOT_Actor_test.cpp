/*
 * Checks how an actor picks, plays and chains its animations, and how facing, skin, attachments
 * and seat follow from what it is told to play. The fixture joins a test actor, the skeleton
 * system that advances it with the loop, and an event bus whose messages are collected in lists. A
 * test usually calls Init, plays something, and reads the outcome from track 0, the skeleton, the
 * lists or the log. Attachments stored in the actor state manager reach the actor through the name
 * given as Init's second argument.
 */
#include <gtest/gtest.h>

#include <queue>
#include <string>
#include <vector>

#include "engine/anim/skeleton_state.h"
#include "engine/anim/skeleton_system.h"
#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/transform.h"
#include "engine/media/sprite.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/story/actors/Chair.h"
#include "game/story/actors/ROOT_Actor.h"
#include "game/story/actors/ROOT_ActorSelfInitializer.h"
#include "game/story/actors/ROOT_ActorStateManager.h"
#include "game/story/actors/SpeechVisualizer.h"
#include "game/story/tests/ActorTestSupport.h"

namespace Root {
namespace {

using SkeletonType = ROOT_Actor::SkeletonType;

// This actor has no skeleton data, so its registration does not depend on any. The key is the name
// of its game object, as both arguments of Init are empty.
TEST(Actor, AnInitialisedActorIsRegisteredWithTheLauncherByItsName) {
    engine::Loop loop;
    auto& launcher = *engine::GameObject::create("Game").addComponent<ROOT_LevelLauncher>();
    auto& actor = *engine::GameObject::create("Anna").addComponent<ROOT_Actor>();
    actor.Init("", "");
    loop.tick(1.0 / 60);
    EXPECT_EQ(launcher.allActors.at("Anna").get(), &actor);
}

// An initialised test actor, with what the bus heard of it.
class ActorTest : public testing::Test {
protected:
    ActorTest() {
        loop.addSystem(skeletons);
        subscriptions.push_back(bus.AnimationStarted.subscribe(
            [this](ROOT_Actor*, TrackEntry* entry) { started.push_back(entry->animationName()); }));
        subscriptions.push_back(bus.AnimationMissing.subscribe([this](ROOT_Actor*, const std::string& name) { missing.push_back(name); }));
    }

    // The skeleton system is declared after the loop and so is destroyed before it; the loop has
    // to let go of it first.
    ~ActorTest() override { loop.removeSystem(skeletons); }

    void Init(const std::string& animation = "") {
        actor.Init(animation, "anna");
        // Init starts an animation itself. Clearing afterwards leaves just what the test plays;
        // the list of missing animations is kept.
        started.clear();
    }
    // Null when nothing plays on track 0, as after ClearAnimation.
    engine::TrackEntry* Playing() const { return anna.skeleton.state().current(0); }
    // Frames of 0.25 s.
    void Tick(double seconds) {
        // A remainder is rounded up to a full frame: 0.3 seconds would run two frames.
        for (double passed = 0; passed < seconds; passed += 0.25) loop.tick(0.25);
    }

    testing_support::ScopedGameState state{"actor"};
    engine::Loop loop;
    engine::SkeletonSystem skeletons;
    ROOT_EventManager& bus = *engine::GameObject::create("EventManager").addComponent<ROOT_EventManager>();
    testing_support::TestActor anna;
    ROOT_Actor& actor = anna.actor;
    std::vector<std::string> started;
    std::vector<std::string> missing;
    // Declared last and so destroyed first: the handlers write to the two lists above, which must
    // exist as long as a handler can be called.
    std::vector<engine::Subscription> subscriptions;
};

TEST_F(ActorTest, InitShowsTheDefaultSkeletonPlayingTheIdleOrTheGivenAnimation) {
    // An empty animation name stands for "ambient", played in a loop. The legs are shown with the
    // sitting skeleton and are off here.
    actor.Init("", "");
    EXPECT_EQ(anna.Shown(), "anna");
    EXPECT_EQ(actor.CurrentAnimationName(), "ambient");
    EXPECT_TRUE(Playing()->loop());
    EXPECT_EQ(started, std::vector<std::string>{"ambient"});
    EXPECT_FALSE(anna.legs.enabled());

    actor.Init("talk", "");
    EXPECT_EQ(actor.CurrentAnimationName(), "talk");
    EXPECT_EQ(actor.CurrentAnimation(), "talk");
}

TEST_F(ActorTest, ASecondInitStartsOverInsteadOfDoublingAnimationsAndHandlers) {
    // Stored before Init, which picks the hat up by the name "anna".
    Managers::ActorStateManager()->AddActorsAttachment("anna", "hat");
    actor.Init("", "anna");
    const std::vector<std::string> animations = actor.Animations();
    // If the second Init built on the first, the animations would be listed twice, the hat toggled
    // off and each start reported twice. The checks below cover these one by one.
    actor.Init("", "anna");
    EXPECT_EQ(actor.Animations(), animations);
    EXPECT_EQ(actor.Animations().size(), 8u);
    // The stored attachment is not toggled off again.
    EXPECT_EQ(actor.AnimationAttachments(), std::vector<std::string>{"hat"});
    started.clear();
    actor.PlayAnimation("talk", false);
    EXPECT_EQ(started, std::vector<std::string>{"talk"});
}

TEST_F(ActorTest, AnActorWithoutSkeletonDataIsNotSetUp) {
    // Without a default skeleton Init stops after its log entry, and not even "ambient" is set.
    actor.defaultSkeleton.clear();
    engine::LogCapture log;
    actor.Init("", "");
    EXPECT_TRUE(log.contains("Actor: Anna has no skeleton data assigned"));
    EXPECT_TRUE(actor.CurrentAnimationName().empty());
}

TEST_F(ActorTest, SkeletonParametersPickTheFacingAndItsMirroring) {
    struct Case {
        std::string animation;
        std::string shown;
        bool mirrored;
        bool sitting;
    };
    // West has no data of its own: it shows the eastern skeleton mirrored, the same as e with flp.
    // The case of the letter does not matter, and an unknown facing such as "side" shows the
    // default one. The bracketed part is cut from the name, which leaves "walk" in each case.
    const std::vector<Case> cases = {
        {"walk(skl=w)", "anna_e", true, false},
        {"walk(skl=e, flp)", "anna_e", true, false},
        {"walk(skl=E)", "anna_e", false, false},
        {"walk(skl=n)", "anna_n", false, false},
        {"walk(skl=s)", "anna_s", false, false},
        {"walk(skl=sit)", "anna_sit", false, true},
        // No boat skeleton: the default one shows.
        {"walk(skl=boat)", "anna", false, false},
        {"walk(skl=side)", "anna", false, false},
        {"walk", "anna", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.animation);
        // Returns to the default skeleton, so a case does not pass on the facing of the one
        // before.
        Init();
        actor.PlayAnimation(c.animation, true);
        EXPECT_EQ(anna.Shown(), c.shown);
        EXPECT_EQ(anna.Mirrored(), c.mirrored);
        EXPECT_EQ(actor.IsSitting(), c.sitting);
        EXPECT_EQ(anna.legs.enabled(), c.sitting);
        EXPECT_EQ(actor.CurrentAnimationName(), "walk");
    }
}

TEST_F(ActorTest, TheCurrentSkeletonTypeIsTheFacingWhoseDataShows) {
    Init();
    EXPECT_EQ(actor.GetCurrentSkeletonType(), SkeletonType::Default);
    for (SkeletonType type : {SkeletonType::S, SkeletonType::E, SkeletonType::N, SkeletonType::Sit}) {
        actor.SetSkeleton(type, false);
        EXPECT_EQ(actor.GetCurrentSkeletonType(), type);
    }
    // The type is read back from the data on show and not from the last request: there is no boat
    // data, so the default skeleton shows and is the answer.
    actor.SetSkeleton(SkeletonType::Boat, false);
    EXPECT_EQ(actor.GetCurrentSkeletonType(), SkeletonType::Default);
}

TEST_F(ActorTest, ShowingTheCurrentSkeletonAgainChangesNothingNotEvenTheLegs) {
    Init();
    actor.SetSkeleton(SkeletonType::Sit, false);
    ASSERT_TRUE(anna.legs.enabled());
    // Switching the legs off by hand serves as a marker: they stay off when the same skeleton with
    // the same mirroring is asked for, and come back on with a real change.
    anna.legs.setEnabled(false);
    actor.SetSkeleton(SkeletonType::Sit, false);
    EXPECT_FALSE(anna.legs.enabled());
    // Mirroring alone does count as a change.
    actor.SetSkeleton(SkeletonType::Sit, true);
    EXPECT_TRUE(anna.legs.enabled());
    EXPECT_TRUE(anna.Mirrored());
}

TEST_F(ActorTest, DirectionsGiveTheirSkeletonTypeAndWestIsEastMirrored) {
    struct Case {
        MovementDirection direction;
        SkeletonType type;
        bool flip;
    };
    // The value 7 lies outside the four directions and gets the southern skeleton, not mirrored.
    const std::vector<Case> cases = {
        {MovementDirection::N, SkeletonType::N, false},
        {MovementDirection::E, SkeletonType::E, false},
        {MovementDirection::S, SkeletonType::S, false},
        {MovementDirection::W, SkeletonType::E, true},
        {static_cast<MovementDirection>(7), SkeletonType::S, false},
    };
    for (const Case& c : cases) {
        // The call writes flip. Starting from the opposite value shows that it is also set to
        // false and not just left alone.
        bool flip = !c.flip;
        EXPECT_EQ(ROOT_Actor::DirectionToSkeletonType(c.direction, flip), c.type);
        EXPECT_EQ(flip, c.flip);
    }
}

TEST_F(ActorTest, TheRunningAnimationKeepsItsTimeUnlessForced) {
    Init("walk");
    Tick(0.25);
    // The same entry, still at 0.25, shows that the animation ran on instead of starting again; no
    // start is reported either.
    engine::TrackEntry* running = Playing();
    actor.PlayAnimation("walk", true);
    EXPECT_EQ(Playing(), running);
    EXPECT_EQ(Playing()->trackTime(), 0.25f);
    EXPECT_TRUE(started.empty());

    // The fifth argument forces a restart: the time goes back to 0 and the bus reports a start.
    actor.PlayAnimation("walk", true, false, 1, true);
    EXPECT_EQ(Playing()->trackTime(), 0.0f);
    EXPECT_EQ(started, std::vector<std::string>{"walk"});
}

TEST_F(ActorTest, AMissingVariantFallsBackToItsBaseAndAMissingBaseKeepsTheOldAnimation) {
    Init("talk");
    // The part after the underscore names the variant. There is no walk_happy, so walk plays and
    // nothing counts as missing. For jump_high the base is absent too, so walk runs on, and the
    // full name is kept, sent over the bus and logged.
    actor.PlayAnimation("walk_happy", true);
    EXPECT_EQ(actor.CurrentAnimationName(), "walk");
    EXPECT_TRUE(actor.missingAnimation.empty());
    EXPECT_TRUE(missing.empty());

    engine::LogCapture log;
    actor.PlayAnimation("jump_high", true);
    EXPECT_EQ(actor.CurrentAnimationName(), "walk");
    EXPECT_EQ(actor.missingAnimation, "jump_high");
    EXPECT_EQ(missing, std::vector<std::string>{"jump_high"});
    EXPECT_TRUE(log.contains("Missing animation - Anna: jump_high"));
}

TEST_F(ActorTest, AnAlteredDurationStretchesTheAnimation) {
    struct Case {
        std::string animation;
        float timescale;
        float alteredDuration;
        float entryTimeScale;
        float animationEnd;
    };
    // walk lasts 2 seconds, and the entry's scale is timescale * length / altered duration: 1 * 2
    // / 4 = 0.5, and 2 * 2 / 4 = 1. An altered duration of 0 means none, so 1.5 stays 1.5.
    const std::vector<Case> cases = {
        {"walk", 1, 4, 0.5f, 2},
        {"walk", 2, 4, 1, 2},
        {"walk", 1.5f, 0, 1.5f, 2},
        // An animation without length ends at the altered duration instead.
        {"still", 1, 4, 1, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.animation + " " + std::to_string(c.alteredDuration));
        Init();
        actor.PlayAnimation(c.animation, false, false, c.timescale, true, c.alteredDuration);
        EXPECT_EQ(Playing()->timeScale(), c.entryTimeScale);
        EXPECT_EQ(Playing()->animationEnd(), c.animationEnd);
        EXPECT_EQ(Playing()->mixDuration(), 0.0f);
    }
}

TEST_F(ActorTest, ASkinTheSkeletonLacksSetsTheDefaultSkin) {
    Init();
    actor.PlayAnimation("talk(skn=red)", true);
    EXPECT_EQ(anna.skeleton.skeleton().skin()->name, "red");
    // The skeleton has no "blue", so the skin goes back to the default instead of staying red.
    actor.SetSkin("blue");
    EXPECT_EQ(anna.skeleton.skeleton().skin()->name, "default");
}

TEST_F(ActorTest, AnimationsTakeTheVariantOfTheActorsAttachments) {
    Init();
    EXPECT_EQ(actor.GetAnimation("walk")->name, "walk");
    actor.SetAnimationAttachment("hat");
    actor.SetAnimationAttachment("bag");
    // The attachments are kept sorted, whatever order they were set in, and that order forms the
    // variant's name, walk_bag_hat.
    EXPECT_EQ(actor.AnimationAttachments(), (std::vector<std::string>{"bag", "hat"}));
    EXPECT_EQ(actor.GetAnimation("walk")->name, "walk_bag_hat");
    // With both attachments set, run gets the variant for the hat alone. An unknown animation
    // gives null and a duration of 0.
    EXPECT_EQ(actor.GetAnimation("run")->name, "run_hat");
    EXPECT_EQ(actor.GetAnimation("fly"), nullptr);
    EXPECT_EQ(actor.GetAnimationDuration("fly"), 0.0f);

    actor.ToggleAnimationAttachment("bag");
    // Just the hat is left, and walk has no variant for it alone, so the plain walk is taken.
    EXPECT_EQ(actor.GetAnimation("walk")->name, "walk");
    actor.ToggleAnimationAttachment("bag");
    actor.ResetAnimationAttachment("hat");
    EXPECT_EQ(actor.AnimationAttachments(), std::vector<std::string>{"bag"});
    EXPECT_EQ(actor.GetAnimation("walk")->name, "walk_bag");
}

TEST_F(ActorTest, PlayingShowsTheActorsAttachmentsWithTheirOutlines) {
    Init();
    actor.SetAnimationAttachment("hat");
    actor.PlayAnimation("talk", true, false, 1, true);
    // The attachment goes into the slot of its own name, and the slot with _outline added gets the
    // matching outline.
    EXPECT_EQ(anna.skeleton.skeleton().findSlot("hat")->attachment, "hat");
    EXPECT_EQ(anna.skeleton.skeleton().findSlot("hat_outline")->attachment, "hat_outline");
}

TEST_F(ActorTest, SlotAndAttachmentParametersSetTheSlotAndSlotAloneReturnsToTheSetup) {
    Init();
    const engine::Skeleton& skeleton = anna.skeleton.skeleton();
    // slt names the slot and atc what goes into it; the outline slot follows with the same names
    // plus _outline.
    actor.PlayAnimation("talk(slt=hand, atc=cup)", true);
    EXPECT_EQ(skeleton.findSlot("hand")->attachment, "cup");
    EXPECT_EQ(skeleton.findSlot("hand_outline")->attachment, "cup_outline");

    // With slt alone the slot goes back to the attachment of its setup, here "hand".
    actor.PlayAnimation("walk(slt=hand)", true);
    EXPECT_EQ(skeleton.findSlot("hand")->attachment, "hand");
    EXPECT_EQ(skeleton.findSlot("hand_outline")->attachment, "hand_outline");

    engine::LogCapture log;
    // An attachment the slot does not offer is logged and leaves the slot as it was; the animation
    // plays nonetheless.
    actor.PlayAnimation("talk(slt=hand, atc=sword)", true);
    EXPECT_EQ(skeleton.findSlot("hand")->attachment, "hand");
    EXPECT_TRUE(log.contains("Anna has no attachment sword in slot hand"));
    EXPECT_EQ(actor.CurrentAnimationName(), "talk");
}

TEST_F(ActorTest, ASequencePlaysItsStepsInTurnAndReturnsTheirSummedDuration) {
    Init();
    std::queue<std::string> steps({"walk", "talk(dlp)"});
    // 2 seconds of walk plus 0.5 of talk. The queue is passed by reference and emptied by the
    // call.
    EXPECT_EQ(actor.PlaySequence(steps, true), 2.5f);
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(actor.CurrentAnimationName(), "walk");
    EXPECT_FALSE(Playing()->loop());
    Tick(2);
    EXPECT_EQ(actor.CurrentAnimationName(), "talk");
    // Looping was asked for, but dlp on the last step prevents it.
    EXPECT_FALSE(Playing()->loop());
    EXPECT_EQ(started, (std::vector<std::string>{"walk", "talk"}));
}

TEST_F(ActorTest, TheLastStepOfASequenceLoopsWhenAsked) {
    Init();
    std::queue<std::string> steps({"talk", "walk"});
    actor.PlaySequence(steps, true);
    // talk is not the last step, so it plays once and gives way to walk after its 0.5 seconds; the
    // loop applies to the last step.
    Tick(0.5);
    EXPECT_EQ(actor.CurrentAnimationName(), "walk");
    EXPECT_TRUE(Playing()->loop());
}

TEST_F(ActorTest, AMissingSequenceStepIsPlayedAsAmbientOrLeftOutWithoutOne) {
    Init();
    std::queue<std::string> steps({"fly", "talk"});
    // ambient takes the place of the missing fly with its 1 second, and talk adds 0.5.
    EXPECT_EQ(actor.PlaySequence(steps, false), 1.5f);
    EXPECT_EQ(actor.CurrentAnimationName(), "ambient");
    // A later step that is found clears the name again.
    EXPECT_TRUE(actor.missingAnimation.empty());
    EXPECT_EQ(missing, std::vector<std::string>{"fly"});

    // This skeleton has no "ambient" to stand in, so fly is left out and only the 0.5 seconds of
    // talk remain.
    testing_support::AddSkeleton("bare", testing_support::kBareSkeleton);
    actor.defaultSkeleton = "bare";
    Init("walk");
    std::queue<std::string> bare({"fly", "talk"});
    EXPECT_EQ(actor.PlaySequence(bare, false), 0.5f);
    EXPECT_EQ(actor.CurrentAnimationName(), "talk");
}

TEST_F(ActorTest, ASequenceWithoutAnyAnimationComponentOnlyWarns) {
    auto& mute = *engine::GameObject::create("Mute").addComponent<ROOT_Actor>();
    std::queue<std::string> steps({"walk"});
    engine::LogCapture log;
    EXPECT_EQ(mute.PlaySequence(steps, true), 0.0f);
    EXPECT_TRUE(log.contains("Actor Mute has neither an animator nor a skeleton animation"));
}

TEST_F(ActorTest, ClearingShowsTheDefaultSkeletonWithNothingPlaying) {
    Init();
    // Starts from a mirrored facing, so that both the skeleton and the mirroring have something to
    // return from.
    actor.PlayAnimation("walk(skl=w)", true);
    actor.ClearAnimation();
    EXPECT_EQ(anna.Shown(), "anna");
    EXPECT_FALSE(anna.Mirrored());
    EXPECT_EQ(Playing(), nullptr);
}

TEST_F(ActorTest, PausingFreezesTheAnimationAndResumingContinuesIt) {
    Init("walk");
    actor.OnPause();
    Tick(0.25);
    EXPECT_EQ(Playing()->trackTime(), 0.0f);
    actor.OnResume();
    Tick(0.25);
    EXPECT_EQ(Playing()->trackTime(), 0.25f);
}

TEST_F(ActorTest, AChairSeatsTheActorNearerTheViewerWithItsLegsAtTheSeatsDepth) {
    Init();
    // The chair stands at depth 4 and the actor ends up at 3.95, which is 0.05 nearer to the
    // viewer. The legs keep their x and y of 1 and take just the depth of the chair.
    auto& chair = *engine::GameObject::create("Chair").addComponent<Chair>();
    chair.transform().setPosition({2, 3, 4});
    anna.legs.transform().setPosition({1, 1, 0});
    actor.PlayAnimation("ambient(skl=sit)", true);
    chair.Sit(actor);
    const engine::Vector3 seated = actor.transform().position();
    EXPECT_EQ(seated.x, 2);
    EXPECT_EQ(seated.y, 3);
    EXPECT_FLOAT_EQ(seated.z, 3.95f);
    EXPECT_EQ(anna.legs.transform().position(), (engine::Vector3{1, 1, 4}));
    EXPECT_TRUE(actor.IsSitting());
}

TEST_F(ActorTest, SpeechPicturesAreFoundByName) {
    // Asked before the actor has a visualizer, this gives null, the same answer as for a name that
    // is not listed.
    EXPECT_EQ(actor.GetSpeechVisualsSprite("heart"), nullptr);
    auto& visualizer = *anna.object.addComponent<SpeechVisualizer>();
    auto heart = std::make_shared<engine::Sprite>(nullptr, engine::Rect{}, engine::Vector2{}, 100.0f);
    visualizer.speechVisuals.resize(2);
    visualizer.speechVisuals[0].name = "coin";
    visualizer.speechVisuals[1].name = "heart";
    visualizer.speechVisuals[1].sprite = heart;
    EXPECT_EQ(actor.GetSpeechVisualsSprite("heart"), heart);
    EXPECT_EQ(actor.GetSpeechVisualsSprite("star"), nullptr);
}

TEST_F(ActorTest, ASelfInitialiserSetsItsActorUpOnItsFirstFrame) {
    // The test does not call Init; the component does so in the first frame, and "ambient" plays.
    anna.object.addComponent<ROOT_ActorSelfInitializer>();
    Tick(0.25);
    EXPECT_EQ(actor.CurrentAnimationName(), "ambient");
}

TEST(ActorStateManager, KeepsOneAttachmentPerActorName) {
    testing_support::ScopedGameState state{"actor-states"};
    ROOT_ActorStateManager& states = *Managers::ActorStateManager();
    states.AddActorsAttachment("anna", "hat");
    // An actor's name has one entry, so the bag replaces the hat. For an unknown name the answer
    // is an empty string, not an error.
    states.AddActorsAttachment("anna", "bag");
    EXPECT_TRUE(states.ActorContainsAnimationAttachment("anna"));
    EXPECT_EQ(states.GetActorsAnimationAttachment("anna"), "bag");
    EXPECT_EQ(states.GetActorsAnimationAttachment("bob"), "");
    states.RemoveActorsAttachment("anna");
    EXPECT_FALSE(states.ActorContainsAnimationAttachment("anna"));

    // Removing an entry that is already gone does no more than log.
    engine::LogCapture log;
    states.RemoveActorsAttachment("anna");
    EXPECT_TRUE(log.contains("Actor - anna is not assigned to actorsAttachments"));
}

}  // namespace
}  // namespace Root
