/*
 * Runs timeline rows that set a level up and checks what each leaves on the actors, the level
 * manager and the timeline. A row is built and initialised through Row(), then either played or
 * skipped, and the tests read the components that appear on the spawned actors. Some errors are
 * already logged while a row is initialised, others only when it plays, so the place of a check
 * before or after TryPlaying() matters. Rows that fail are still expected to finish.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "game/story/actors/ROOT_Actor.h"
#include "game/story/actors/ROOT_PathTarget.h"
#include "game/story/actors/ROOT_PathWalker.h"
#include "game/timemanagement/flow/tests/OrderTestSupport.h"
#include "game/timemanagement/flow/timeline/TimelineEventCLICKABLEACTOR.h"
#include "game/timemanagement/flow/timeline/TimelineEventINITAO.h"
#include "game/timemanagement/flow/timeline/TimelineEventINITPC.h"
#include "game/timemanagement/flow/timeline/TimelineEventINITSC.h"
#include "game/timemanagement/flow/timeline/TimelineEventTRYREACHTARGET.h"
#include "game/timemanagement/simulation/customers/Follower.h"
#include "game/timemanagement/simulation/customers/TM_Customer.h"
#include "game/timemanagement/simulation/customers/TM_StoryCustomer.h"
#include "game/timemanagement/simulation/operatives/ActionOperative.h"
#include "game/timemanagement/simulation/operatives/TM_ActionOperativeTarget.h"
#include "game/timemanagement/simulation/operatives/TM_ClickableActor.h"
#include "game/timemanagement/simulation/operatives/TM_Operative.h"
#include "game/timemanagement/simulation/targets/SpawnPoint.h"
#include "game/timemanagement/simulation/targets/TM_CustomerTarget.h"

namespace TimeManagement {
namespace {

using Texts = std::vector<std::string>;

// Templates of the workers "Max" and "Ivy" with their spawn markers, the object "Operatives", the story
// character "Ann" and the cat "Cat" already in the level, a seat for a story customer with two follower
// places, an action worker's home and two places for a walk, all known to the launcher.
class SetupEventsTest : public order_testing::OrderScene {
protected:
    // Max, Ivy, Kid, Tom and Sue get only a template here, while Ann, Cat and Ava are already
    // spawned actors. Names such as "Dog", "Ghost", "Attic", "Nowhere" and "Roof" are left out of
    // the scene because tests depend on them not being found; adding one here would break those
    // tests.
    SetupEventsTest() {
        operativesParent = &engine::GameObject::create("Operatives");
        for (const char* name : {"Max", "Ivy", "Kid", "Tom", "Sue"}) ActorTemplate(name);
        Spawn("Max", "N4");
        Spawn("Ivy", "N5");
        Spawn("Ava", "N7");
        ann = &SpawnedActor("Ann");
        cat = &SpawnedActor("Cat");
        ava = &SpawnedActor("Ava");
        seat = &Place<TM_CustomerTarget>("Seat", "N6", 2);
        home = &Place<TM_ActionOperativeTarget>("Home", "N8");
        for (const char* name : {"Door", "Garden"}) walkPlaces.push_back(&graph.Target(name, "N9"));
        // The places are registered before Start(), so whatever Start() sets going already finds
        // them in the launcher.
        launcher.PathTargets = {seat, home, walkPlaces[0], walkPlaces[1]};
        Start();
    }

    // The marker is tied to its actor by object name alone: "Max" needs an object called
    // "Spawn_Max". The test with "Zed" expects that same name in the error text.
    void Spawn(const std::string& actor, const std::string& node) {
        engine::GameObject::create("Spawn_" + actor).addComponent<SpawnPoint>()->spawn = &graph[node];
    }
    // Creates the event and initialises it but does not play it. Tests can therefore look at what
    // Init() resolved or logged before they call TryPlaying() or Skip().
    template <class Kind, class... Args>
    Kind& Row(Args&&... args) {
        Kind& te = Event<Kind>();
        te.Init(std::forward<Args>(args)...);
        return te;
    }
    // Gives nullptr in three cases: the actor has no entry, its entry holds no object, or its
    // object carries no operative. A null result alone does not tell which of them applied.
    TM_Operative* OperativeOf(const std::string& actor) const {
        const auto found = launcher.SpawnedActors.find(actor);
        return found == launcher.SpawnedActors.end() || !found->second ? nullptr
                                                                       : found->second->getComponent<TM_Operative>();
    }

    engine::GameObject* operativesParent = nullptr;
    engine::GameObject* ann = nullptr;
    engine::GameObject* cat = nullptr;
    engine::GameObject* ava = nullptr;
    TM_CustomerTarget* seat = nullptr;
    TM_ActionOperativeTarget* home = nullptr;
    std::vector<Root::ROOT_PathTarget*> walkPlaces;
};

TEST_F(SetupEventsTest, AWorkerTakesTheFirstFreeSlotAtItsSpawnUnderOperatives) {
    // The actor is looked up as "Max" further down, so the part in brackets does not belong to the
    // actor's name. The row with this suffix expects ignoreIdleAnimation to be set, the plain
    // "Ivy" row expects it unset.
    TimelineEventINITPC& max = Row<TimelineEventINITPC>("Max(igi)");
    TimelineEventINITPC& ivy = Row<TimelineEventINITPC>("Ivy");
    // The order of playing decides the roles: Max plays first and becomes Main, Ivy then gets
    // Helper1. Swapping the two calls would swap the expected roles in the table.
    max.TryPlaying();
    ivy.TryPlaying();
    EXPECT_TRUE(max.Finished() && ivy.Finished());
    const struct {
        const char* actor;
        TM_OperativeRole role;
        const char* node;
        bool ignoresIdle;
    } cases[] = {
        {"Max", TM_OperativeRole::Main, "N4", true},
        {"Ivy", TM_OperativeRole::Helper1, "N5", false},
    };
    for (const auto& c : cases) {
        TM_Operative* operative = OperativeOf(c.actor);
        ASSERT_NE(operative, nullptr) << c.actor;
        EXPECT_EQ(operative->role, c.role) << c.actor;
        // The role's numeric value is also the index of the slot, so role and slot have to agree
        // for each worker.
        EXPECT_EQ(levelManager.operatives[static_cast<size_t>(c.role)].get(), operative) << c.actor;
        EXPECT_EQ(operative->Previous(), &graph[c.node]) << c.actor;
        EXPECT_EQ(operative->ignoreIdleAnimation, c.ignoresIdle) << c.actor;
        EXPECT_EQ(operative->gameObject().parent(), operativesParent) << c.actor;
    }
    EXPECT_TRUE(debug.TimelineErrorLog().empty());
}

TEST_F(SetupEventsTest, AFifthWorkerFindsNoSlot) {
    // Fills slots 0 to 3 directly, without rows, so that the row for Max meets a full set at once.
    // The row must still finish, otherwise a level with too many workers would stall its timeline.
    for (int i = 0; i < 4; ++i) {
        levelManager.operatives[static_cast<size_t>(i)] =
            engine::GameObject::create("Worker" + std::to_string(i)).addComponent<TM_Operative>();
    }
    TimelineEventINITPC& max = Row<TimelineEventINITPC>("Max");
    max.TryPlaying();
    EXPECT_TRUE(max.Finished());
    EXPECT_EQ(OperativeOf("Max"), nullptr);
    EXPECT_TRUE(
        TimelineErrorContains("Could not spawn another operative, because all 4 operatives are already spawned"));
}

TEST_F(SetupEventsTest, AnActorThatAlreadyWorksIsIdledWithoutANewSlot) {
    // This operative is added by hand and entered in no slot. The slots being empty at the end
    // therefore shows that the row reused the component instead of registering another.
    TM_Operative& existing = *SpawnedActor("Max").addComponent<TM_Operative>();
    TimelineEventINITPC& max = Row<TimelineEventINITPC>("Max");
    max.TryPlaying();
    EXPECT_TRUE(max.Finished());
    EXPECT_EQ(OperativeOf("Max"), &existing);
    for (const auto& slot : levelManager.operatives) EXPECT_FALSE(slot);
}

TEST_F(SetupEventsTest, AWorkerWithoutItsSpawnMarkerIsNotMade) {
    // Zed gets a template, so the spawn marker is the only thing he lacks compared with Max. Both
    // the missing marker and the failed set-up are expected in the log.
    ActorTemplate("Zed");
    TimelineEventINITPC& zed = Row<TimelineEventINITPC>("Zed");
    zed.TryPlaying();
    EXPECT_TRUE(zed.Finished());
    EXPECT_EQ(OperativeOf("Zed"), nullptr);
    EXPECT_TRUE(TimelineErrorContains("Spawn_Zed"));
    EXPECT_TRUE(TimelineErrorContains("Operative was not initialized!"));
}

TEST_F(SetupEventsTest, AnActionWorkerStartsAtItsSpawnWithItsHome) {
    TimelineEventINITAO& row = Row<TimelineEventINITAO>("Ava", "Home");
    // The home is resolved during initialisation, which is why it can be checked before the row
    // plays.
    EXPECT_EQ(row.Target(), home);
    row.TryPlaying();
    EXPECT_TRUE(row.Finished());
    ActionOperative* operative = ava->getComponent<ActionOperative>();
    ASSERT_NE(operative, nullptr);
    EXPECT_EQ(levelManager.actionOperatives[0].get(), operative);
    EXPECT_EQ(operative->Previous(), &graph["N7"]);
    EXPECT_EQ(ava->parent(), operativesParent);

    // This second row fails twice, at different times: the unknown place is reported on
    // initialisation, the repeated actor on playing. Ava keeps one component and the next slot
    // stays empty.
    TimelineEventINITAO& again = Row<TimelineEventINITAO>("Ava", "Nowhere");
    EXPECT_TRUE(TimelineErrorContains("Place not found!"));
    again.TryPlaying();
    EXPECT_TRUE(TimelineErrorContains("Ava is already an action operative!"));
    EXPECT_EQ(ava->getComponents<ActionOperative>().size(), 1u);
    EXPECT_FALSE(levelManager.actionOperatives[1]);
}

TEST_F(SetupEventsTest, AStoryCustomerTakesItsSeatWithTheFollowersThereIsRoomFor) {
    TM_Customer& plain = *ann->addComponent<TM_Customer>();
    // The first name is the customer, the rest are its followers in order. With three followers
    // and two follower places, all three end up in the list, but only the first two stand at the
    // seat's node.
    TimelineEventINITSC& row = Row<TimelineEventINITSC>(Texts{"Ann", "Kid", "Tom", "Sue"}, "Seat");
    row.TryPlaying();
    EXPECT_TRUE(row.Finished());
    EXPECT_FALSE(plain.isAlive()) << "the plain customer gives way";
    TM_StoryCustomer* story = ann->getComponent<TM_StoryCustomer>();
    ASSERT_NE(story, nullptr);
    EXPECT_EQ(story->Previous(), &graph["N6"]);
    ASSERT_EQ(story->followers.size(), 3u);
    EXPECT_EQ(story->followers[0]->Previous(), &graph["N6"]);
    EXPECT_EQ(story->followers[1]->Previous(), &graph["N6"]);
    EXPECT_EQ(story->followers[2]->Previous(), nullptr) << "no follower place left for the third";
    ASSERT_EQ(tmTimeline.SpawnedCustomers().size(), 1u);
    EXPECT_EQ(tmTimeline.SpawnedCustomers()[0].get(), story);
}

TEST_F(SetupEventsTest, AStoryCustomerRowReportsARepeatAndAMissingPlace) {
    // The same row is played twice for Ann: the first makes the story customer, the second has to
    // report the repeat and leave a single component.
    Row<TimelineEventINITSC>(Texts{"Ann"}, "Seat").TryPlaying();
    Row<TimelineEventINITSC>(Texts{"Ann"}, "Seat").TryPlaying();
    EXPECT_TRUE(TimelineErrorContains("Actor already is a story customer: "));
    EXPECT_EQ(ann->getComponents<TM_StoryCustomer>().size(), 1u);
    TimelineEventINITSC& lost = Row<TimelineEventINITSC>(Texts{"Cat"}, "Attic");
    lost.TryPlaying();
    EXPECT_TRUE(lost.Finished());
    EXPECT_TRUE(TimelineErrorContains("Place not found!"));
    EXPECT_EQ(cat->getComponent<TM_StoryCustomer>(), nullptr);
    // Ghost has neither a template nor an object in this scene, so the row has nobody to turn into
    // a customer, yet it must not hold up the timeline.
    TimelineEventINITSC& nobody = Row<TimelineEventINITSC>(Texts{"Ghost"}, "Seat");
    nobody.TryPlaying();
    EXPECT_TRUE(nobody.Finished()) << "no object for the customer";
}

TEST_F(SetupEventsTest, AClickableActorIsMadeAndListedWhenItsRowPlays) {
    TimelineEventCLICKABLEACTOR& row = Row<TimelineEventCLICKABLEACTOR>("Cat", "Door", true);
    EXPECT_EQ(cat->getComponent<TM_ClickableActor>(), nullptr) << "only when the row plays";
    row.TryPlaying();
    EXPECT_TRUE(row.Finished());
    TM_ClickableActor* clickable = cat->getComponent<TM_ClickableActor>();
    ASSERT_NE(clickable, nullptr);
    ASSERT_EQ(tmTimeline.ClickableActors().size(), 1u);
    EXPECT_EQ(tmTimeline.ClickableActors()[0].get(), clickable);
    // This row is never played, so the error for the unspawned actor comes from initialisation.
    Row<TimelineEventCLICKABLEACTOR>("Dog", "Door", false);
    EXPECT_TRUE(TimelineErrorContains("Trying to set clickable actor, but actor is not spawned."));
}

TEST_F(SetupEventsTest, AWalkRowHandsTheRouteToTheClickableActorAndDoesNotWait) {
    // Has to play before the walk row does, because the walk hands its route to the clickable
    // component that this row creates.
    Row<TimelineEventCLICKABLEACTOR>("Cat", "Door", false).TryPlaying();
    // Cat is the walker and the other names accompany it. Unknown names are treated differently in
    // the two lists: "Dog" is dropped, leaving Ann as the one associated actor, while "Roof" keeps
    // its position in the route as an empty entry, so the three targets keep their indexes.
    TimelineEventTRYREACHTARGET& row = Row<TimelineEventTRYREACHTARGET>(Texts{"Cat", "Ann", "Dog"}, "",
                                                                        Texts{"Door", "Roof", "Garden"});
    EXPECT_TRUE(TimelineErrorContains("Target not found"));
    EXPECT_TRUE(TimelineErrorContains("Trying to call TRY REACH TARGET on actor, but actor is not spawned."));
    row.TryPlaying();
    EXPECT_TRUE(row.Finished());
    const TM_ClickableActor& clickable = *cat->getComponent<TM_ClickableActor>();
    EXPECT_EQ(clickable.WalkAnimationName, "walk");
    ASSERT_EQ(clickable.Targets.size(), 3u);
    EXPECT_EQ(clickable.Targets[0].get(), walkPlaces[0]);
    EXPECT_FALSE(clickable.Targets[1]) << "a place not found stays as an empty entry";
    EXPECT_EQ(clickable.Targets[2].get(), walkPlaces[1]);
    ASSERT_EQ(clickable.AssociatedActors.size(), 1u);
    EXPECT_EQ(&clickable.AssociatedActors[0]->gameObject(), ann);
}

TEST_F(SetupEventsTest, AWalkRowWithoutAClickableActorReportsAndFinishes) {
    // Cat is spawned, but no clickable row has played in this test, so there is no component to
    // receive the route.
    TimelineEventTRYREACHTARGET& row = Row<TimelineEventTRYREACHTARGET>(Texts{"Cat"}, "run", Texts{"Door"});
    EXPECT_EQ(row.AnimationName(), "run");
    row.TryPlaying();
    EXPECT_TRUE(row.Finished());
    EXPECT_FALSE(debug.TimelineErrorLog().empty());
}

TEST_F(SetupEventsTest, SkippingPlaysEverySetUpRowButTheWalk) {
    // The clickable row is skipped first, so Cat has its component by the time the walk is
    // skipped. The empty route checked below is then due to the skipping and not to a missing
    // clickable actor.
    Row<TimelineEventCLICKABLEACTOR>("Cat", "Door", false).Skip();
    Row<TimelineEventINITPC>("Max").Skip();
    Row<TimelineEventINITAO>("Ava", "Home").Skip();
    Row<TimelineEventINITSC>(Texts{"Ann"}, "Seat").Skip();
    TimelineEventTRYREACHTARGET& walk = Row<TimelineEventTRYREACHTARGET>(Texts{"Cat"}, "", Texts{"Door"});
    walk.Skip();
    // Goes through the events on the timeline object, the skipped walk included: it finishes even
    // though it has no effect.
    for (const auto& te : tmObject.getComponents<Root::TimelineEvent>()) EXPECT_TRUE(te->Finished());
    const TM_ClickableActor* clickable = cat->getComponent<TM_ClickableActor>();
    ASSERT_NE(clickable, nullptr);
    EXPECT_TRUE(clickable->Targets.empty()) << "a skipped walk hands over no route";
    EXPECT_NE(OperativeOf("Max"), nullptr);
    EXPECT_NE(ava->getComponent<ActionOperative>(), nullptr);
    EXPECT_NE(ann->getComponent<TM_StoryCustomer>(), nullptr);
}

}  // namespace
}  // namespace TimeManagement
