/*
 * Plays the whole errand of an action operative by clicks and counted frames. A click on its home
 * place picks it and it waits, blinking; a click on the counter sends it to the guest, where it
 * works, gives the heart, stays through its post-work time and walks home to idle. The level holds
 * whether an operative is picked, and that decides if a click on the counter goes to it or to the
 * ordinary worker. The remaining tests break the errand off at different points, and the last one
 * builds an action place from scene text.
 */
#include <gtest/gtest.h>

// Before the station headers: the level manager names its framework base without "::".
#include "game/timemanagement/flow/level/TM_LevelManager.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_file.h"
#include "engine/media/audio_clip.h"
#include "engine/media/audio_source.h"
#include "game/content/ROOT_AudioManager.h"
#include "game/story/actors/ROOT_Actor.h"
#include "game/ui/input/ROOT_InputManager.h"
#include "game/timemanagement/simulation/operatives/TM_OperativeActionManager.h"
#include "game/timemanagement/flow/hub/TM_PlayerController.h"
#include "game/timemanagement/simulation/operatives/ActionOperative.h"
#include "game/timemanagement/simulation/operatives/TM_ActionOperativeTarget.h"
#include "game/timemanagement/simulation/operatives/TM_Operative.h"
#include "game/timemanagement/simulation/stations/TM_ServicePoint.h"
#include "game/timemanagement/flow/tests/CustomerTestSupport.h"

namespace TimeManagement {
namespace {

using Root::ActionButtonEventType;
using State = ActionOperative::State;

// An action operative at home on "Spawn" and a guest seated at the counter, whose service point and
// action place (adding hearts) the player clicks through the time-management click routing.
class ActionOperativeTest : public testing_support::CustomerScene {
protected:
    ActionOperativeTest() {
        input.ControlAllowed = true;
        home = Place<TM_ActionOperativeTarget>("AO_Home", "Spawn");
        graph.Graph().SetGuides(*home);
        // The action place and the service point below share the counter's object and node, so one
        // click on the counter could mean either; the pick settles which.
        seat = counter->gameObject().addComponent<TM_ActionOperativeTarget>();
        seat->operativeAction = OperativeAction::AddHeart;
        seat->node = counter->node;
        graph.Graph().SetGuides(*seat);
        auto* servicePoint = counter->gameObject().addComponent<TM_ServicePoint>();
        servicePoint->node = counter->node;
        graph.Graph().SetGuides(*servicePoint);
        // Short times keep the tests small: ten frames are enough to get through either phase.
        balance.values["actionOperativeWorkTime"] = 0.1f;
        balance.values["actionOperativePostWorkTime"] = 0.1f;

        engine::GameObject& object = engine::GameObject::create("Helper");
        mesh = object.addComponent<engine::SkeletonAnimation>();
        object.addComponent<Root::ROOT_Actor>()->skeletonAnimation = mesh;
        operative = object.addComponent<ActionOperative>();
        // A tick passes between adding the operative and setting its nodes. The worker and the
        // second operative further down are set up in the same order.
        loop.tick(Frame);
        operative->SetNodes(&graph["Spawn"], &graph["Spawn"]);
        operative->Init(home);
        level.actionOperatives[0] = operative;

        guest = &Customer("Counter");
        // The guest is seated by hand, so both the customer and the occupied flag have to be set
        // for the counter to be a valid goal.
        counter->Customer = guest;
        counter->IsOccupied = true;
        subscriptions.push_back(hub.UseCharacterComplete.subscribe([this](ActionOperative* who, bool success) {
            // Failed errands are dropped here, so an empty list means that no errand succeeded,
            // not that no event came.
            if (success) completed.push_back(who);
        }));
    }

    void Click(engine::GameObject& go) { controller.CallMouseEvent(&go, ActionButtonEventType::ButtonDown, 0); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Step(operative);
    }
    // The two clicks: the home place picks the operative, the counter sends it there.
    void SendToCounter() {
        // The order matters: a click on the counter without a pick before it goes to the worker.
        Click(home->gameObject());
        Click(counter->gameObject());
    }

    Root::ROOT_InputManager& input = *engine::GameObject::create("Input").addComponent<Root::ROOT_InputManager>();
    TM_LevelManager& level = *engine::GameObject::create("Level").addComponent<TM_LevelManager>();
    TM_OperativeActionManager& actions =
        *engine::GameObject::create("Actions").addComponent<TM_OperativeActionManager>();
    TM_PlayerController controller;
    TM_ActionOperativeTarget* home = nullptr;
    TM_ActionOperativeTarget* seat = nullptr;
    // Filled in by the constructor body, as are the pointers around it, once the home place it
    // belongs to exists.
    engine::Ptr<ActionOperative> operative;
    engine::SkeletonAnimation* mesh = nullptr;
    TM_Customer* guest = nullptr;
    std::vector<ActionOperative*> completed;
    std::vector<engine::Subscription> subscriptions;
};

TEST_F(ActionOperativeTest, TheFirstClickPicksItAndTheSecondSendsItToTheSeatedGuest) {
    TM_Operative& worker = *engine::GameObject::create("Worker").addComponent<TM_Operative>();
    loop.tick(Frame);
    worker.SetNodes(&graph["Exit"], &graph["Exit"]);
    // With a worker registered, a wrongly routed press would show up as its target instead of
    // vanishing.
    level.operatives[0] = &worker;

    Click(home->gameObject());
    EXPECT_EQ(operative->CurrentState(), State::Waiting);
    EXPECT_TRUE(operative->IsBlinking());
    EXPECT_TRUE(level.ActionOperativeTargeted);

    Click(counter->gameObject());
    EXPECT_EQ(operative->CurrentState(), State::Moving);
    EXPECT_FALSE(operative->IsBlinking());
    EXPECT_FALSE(level.ActionOperativeTargeted) << "the press used the pick";
    EXPECT_EQ(operative->GetCurrentTarget(), seat);
    EXPECT_EQ(worker.InitTarget(), nullptr) << "the press went to the action operative, not the worker";

    // Long enough for the whole errand, which takes about 23 frames in the next test, so the
    // second press meets a free seat and no pick.
    Frames(30);
    Click(counter->gameObject());
    EXPECT_EQ(worker.InitTarget(), counter->getComponent<TM_ServicePoint>())
        << "without a pick the press sends the worker";
}

TEST_F(ActionOperativeTest, ActingAtTheGuestRefillsOrAddsAHeartThenWalksHome) {
    struct Case {
        float satisfaction;
        float expected;
    };
    // At 2.1 the started heart is filled up to 3, while 2.5 gains a whole one and becomes 3.5, as
    // 3 becomes 4. At 5 the scale is full and the value stays.
    for (const Case& c : {Case{2.1f, 3}, Case{2.5f, 3.5f}, Case{3, 4}, Case{5, 5}}) {
        SCOPED_TRACE(c.satisfaction);
        // The cases share one operative and guest, so the list is emptied here and each round has
        // to end with the operative idle at home, ready to be picked again.
        completed.clear();
        guest->SetSatisfaction(c.satisfaction);
        SendToCounter();
        Frames(1);
        EXPECT_TRUE(seat->IsBusy()) << "arrived and acting";
        EXPECT_FLOAT_EQ(guest->satisfaction, c.satisfaction) << "not before the work time";
        Frames(10);
        EXPECT_FLOAT_EQ(guest->satisfaction, c.expected);
        // One success per errand, also for the guest at 5 whose satisfaction did not change.
        EXPECT_EQ(completed, std::vector<ActionOperative*>{operative.get()});
        // The heart is given before the post-work time, and the seat is released after it; the
        // last two frames are for the walk home.
        Frames(10);
        EXPECT_FALSE(seat->IsBusy());
        Frames(2);
        EXPECT_EQ(operative->Current(), &graph["Spawn"]);
        EXPECT_EQ(operative->CurrentState(), State::Idle);
    }
}

TEST_F(ActionOperativeTest, WithNoWorkTimeTheHeartComesOnArrival) {
    // Changed after Init and still effective, so the work time is read from the balance later than
    // that, not stored when the operative is set up.
    balance.values["actionOperativeWorkTime"] = 0;
    guest->SetSatisfaction(2.1f);
    SendToCounter();
    Frames(1);
    EXPECT_FLOAT_EQ(guest->satisfaction, 3);
}

TEST_F(ActionOperativeTest, AFrozenGuestHoldsTheWorkBack) {
    guest->SetSatisfaction(2.1f);
    SendToCounter();
    Frames(1);
    guest->Freeze();
    // Twice the frames that normally finish the work. The errand is held, not dropped: after
    // Resume ten frames are enough again.
    Frames(20);
    EXPECT_FLOAT_EQ(guest->satisfaction, 2.1f);
    guest->Resume();
    Frames(10);
    EXPECT_FLOAT_EQ(guest->satisfaction, 3);
}

TEST_F(ActionOperativeTest, AGuestWhoLeavesDuringTheWorkGetsNothingTheSoundStopsAndTheOperativeGoesHome) {
    Root::ROOT_AudioManager& audio = *engine::GameObject::create("Audio").addComponent<Root::ROOT_AudioManager>();
    audio.Init();
    seat->onActionAudioClip = std::make_shared<engine::AudioClip>("bell", 10);
    guest->SetSatisfaction(2.1f);
    SendToCounter();
    // One frame to arrive and one into the work, well before the heart is due.
    Frames(2);
    ASSERT_NE(audio.sound, nullptr);
    EXPECT_TRUE(audio.sound->isPlaying()) << "the action's sound";
    // Just the counter's link is cut; the guest object lives on, so its unchanged satisfaction can
    // still be read below.
    counter->Customer = nullptr;
    Frames(3);
    EXPECT_FALSE(audio.sound->isPlaying());
    EXPECT_FALSE(seat->IsBusy());
    // Breaking off reports no success, and the operative goes home without the usual work and
    // post-work waits.
    EXPECT_TRUE(completed.empty());
    EXPECT_FLOAT_EQ(guest->satisfaction, 2.1f);
    Frames(2);
    EXPECT_EQ(operative->Current(), &graph["Spawn"]);
}

TEST_F(ActionOperativeTest, ASecondClickAnywhereButAFreeSeatCancelsThePick) {
    engine::GameObject& floor = engine::GameObject::create("Floor");
    // Clicking home again takes the pick back, and an object without any place on it does the
    // same. Both leave the operative idle, so the second round starts from a new pick.
    for (engine::GameObject* second : {&home->gameObject(), &floor}) {
        SCOPED_TRACE(second->name());
        Click(home->gameObject());
        Click(*second);
        EXPECT_FALSE(level.ActionOperativeTargeted);
        EXPECT_EQ(operative->CurrentState(), State::Idle);
        EXPECT_FALSE(operative->IsBlinking());
    }
}

TEST_F(ActionOperativeTest, WhilePickedItsMeshPulsesAndIsPlainAgainOnceThePickEnds) {
    Click(home->gameObject());
    float highest = 0;
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        // The fill rises and falls, so one frame could catch it near zero; the peak over 30 frames
        // shows that it pulses and how far.
        highest = std::max(highest, mesh->getFloat("_FillPhase"));
    }
    EXPECT_GT(highest, 0.4f);
    EXPECT_LE(highest, 0.5f) << "at most the blink strength";
    Click(engine::GameObject::create("Floor"));
    Frames(2);
    // Compared exactly, since the fill is set back to 0 and must leave no remainder of the pulse.
    EXPECT_EQ(mesh->getFloat("_FillPhase"), 0);
}

TEST_F(ActionOperativeTest, ABusySeatIsNotOfferedToAPickedOperative) {
    ActionOperative& other = *engine::GameObject::create("Helper2").addComponent<ActionOperative>();
    loop.tick(Frame);
    TM_ActionOperativeTarget& otherHome = *Place<TM_ActionOperativeTarget>("AO_Home2", "Exit");
    // The place and the operative carry the same role, apart from the first pair's, so a click on
    // this home picks this operative and not the other.
    otherHome.operativeRole = TM_OperativeRole::Helper1;
    graph.Graph().SetGuides(otherHome);
    other.role = TM_OperativeRole::Helper1;
    other.SetNodes(&graph["Exit"], &graph["Exit"]);
    other.Init(&otherHome);
    level.actionOperatives[1] = &other;

    SendToCounter();
    Frames(1);
    ASSERT_TRUE(seat->IsBusy());
    Click(otherHome.gameObject());
    ASSERT_EQ(other.CurrentState(), State::Waiting);
    Click(counter->gameObject());
    EXPECT_EQ(other.CurrentState(), State::Idle) << "the press cancelled its pick";
    // An operative has a target while moving and none once it is acting, so a target here would
    // mean that the press had sent it off again.
    EXPECT_EQ(operative->GetCurrentTarget(), nullptr) << "the seat's own operative is not sent again";
    EXPECT_TRUE(seat->IsBusy());
}

TEST_F(ActionOperativeTest, ClickingHomeWhileItIsAwayDoesNotCallItBack) {
    SendToCounter();
    Frames(1);
    ASSERT_TRUE(seat->IsBusy());
    Click(home->gameObject());
    EXPECT_FALSE(level.ActionOperativeTargeted);
    EXPECT_NE(operative->CurrentState(), State::Waiting);
    // The refused click must not disturb the work either: the operative still stands on the
    // counter's node.
    EXPECT_EQ(operative->Current(), &graph["Counter"]) << "still acting at the guest";
}

TEST(ActionOperativePlace, ASceneFileAuthorsTheRoleActionAndAnimationsByName) {
    const char* text = R"({ "objects": [ { "name": "Sofa", "components": [
        { "type": "TimeManagement.TM_ActionOperativeTarget",
          "fields": { "operativeRole": "Helper1", "operativeAction": "AddHeart", "waitingAnimation": "wave",
                      "usePostWorkAction": false } } ] } ] })";
    // Starts before the build, so that errors logged while reading the fields are counted.
    engine::LogCapture log;
    std::unique_ptr<engine::GameObject> sofa = engine::SceneFile::buildPrefab(text, "sofa.json");
    ASSERT_NE(sofa, nullptr);
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0u);
    const auto* place = sofa->getComponent<TM_ActionOperativeTarget>();
    ASSERT_NE(place, nullptr);
    // The text gives enum values by name, and reading them back as values shows that the names
    // were resolved.
    EXPECT_EQ(place->OperativeRole(), TM_OperativeRole::Helper1);
    EXPECT_EQ(place->GetOperativeAction(), OperativeAction::AddHeart);
    EXPECT_EQ(place->waitingAnimation, "wave");
    EXPECT_EQ(place->workAnimation, "work") << "unset fields keep their defaults";
    EXPECT_FALSE(place->usePostWorkAction);
}

}  // namespace
}  // namespace TimeManagement
