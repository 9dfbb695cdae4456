/*
 * Tests the go-to minigame by pressing its buttons and stepping frames by hand, then checking
 * locks, arrivals and the finished state. The fixture builds a level with two workers and a
 * briefing, and the tests add targets, start the run and advance it. It is a template so that each
 * test runs for both MinigameGoTo and TM_MinigameGoTo, which have to behave alike. Targets,
 * buttons and places are matched by index, in the order in which AddTarget made them.
 */
#include "game/timemanagement/flow/minigames/MinigameGoTo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/timemanagement/flow/tests/OperativeTestSupport.h"

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "game/levels/hud/ROOT_ObjectivesUI.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/levels/modes/MinigameElement.h"
#include "game/levels/tests/MinigameTestSupport.h"
#include "game/meta/ROOT_Autoplay.h"
#include "game/timemanagement/flow/minigames/TM_MinigameGoTo.h"
#include "game/ui/menus/ROOT_IngameMenu.h"
#include "game/ui/tests/UITestScene.h"

namespace Minigames {
namespace {

using TimeManagement::TM_Operative;
using TimeManagement::TM_OperativeRole;
using TimeManagement::testing_support::ScriptedTarget;

// A level on the line A..D with a main worker and a helper, the in-game briefing with a progress bar,
// and a go-to minigame whose buttons the test adds.
template <class GoTo>
class GoToTest : public TimeManagement::testing_support::OperativeInLevelTest {
protected:
    // The members below are initialised before this body runs, so ui is ready for use here
    // although it is declared further down.
    GoToTest() {
        ui.ui->Init();
        auto* menu = Root::testing_support::UITestScene::AddRect("Ingame", ui.mainCanvas).addComponent<Root::ROOT_IngameMenu>();
        ui.ui->gamePlayMenu = menu;
        engine::GameObject& panel = Root::testing_support::UITestScene::AddRect("Briefing", &menu->gameObject());
        briefing = panel.addComponent<Root::ROOT_ObjectivesUI>();
        briefing->progressBar = Root::testing_support::UITestScene::AddRect("Bar", &panel).addComponent<engine::Image>();
        menu->ingameBriefing = briefing;
    }

    // A button on the minigame sending the worker of the role to a target on that node.
    typename GoTo::Target& AddTarget(const std::string& node, TM_OperativeRole role = TM_OperativeRole::Main) {
        ScriptedTarget& place = Target("Place" + node, node);
        // The place finishes its interaction by itself, so the tests need no further step to
        // release it.
        place.finishAtOnce = true;
        place.operativeRole = role;
        engine::GameObject& object = engine::GameObject::create("Button" + node);
        object.setParent(&go.gameObject());
        object.addComponent<Root::ROOT_ClickCallback>();
        typename GoTo::Target target;
        target.button = object.addComponent<Root::MinigameElementButton>();
        target.operativeTarget = &place;
        go.targets.push_back(target);
        places.push_back(&place);
        // The reference points into the vector and may dangle after the next AddTarget, so the
        // tests use it within the same statement.
        return go.targets.back();
    }
    void StartGoTo() {
        go.Init(Root::ROOT_Minigame::MinigameParameters{});
        // Init may already have started the run, and a second OnStart is avoided then.
        if (!go.IsActive) go.OnStart();
    }
    // Calls the handler directly, without a click going through the UI, so it works on a hidden
    // button too.
    void Press(size_t target) { go.OnButtonUp(go.targets[target].button.get()); }
    // Frames in which every worker takes its after-frame step.
    void Frames(int frames = 1) {
        // The tick comes first and the workers step after it, so a routine that waits for the next
        // frame sees a worker's step one frame later.
        for (int i = 0; i < frames; ++i) {
            loop.tick(kFrame);
            for (TM_Operative* worker : workers) worker->OnUpdate();
        }
    }
    bool ButtonShown(size_t target) const { return go.targets[target].button->gameObject().activeSelf(); }

    Root::testing_support::UITestScene ui;
    Root::ROOT_ObjectivesUI* briefing = nullptr;
    GoTo& go = *engine::GameObject::create("GoTo").addComponent<GoTo>();
    TM_Operative& anna = Hired("Anna", TM_OperativeRole::Main);
    TM_Operative& ben = Hired("Ben", TM_OperativeRole::Helper1);
    std::vector<TM_Operative*> workers{&anna, &ben};
    std::vector<ScriptedTarget*> places;
};

using Kinds = testing::Types<MinigameGoTo, TimeManagement::TM_MinigameGoTo>;
TYPED_TEST_SUITE(GoToTest, Kinds);

// The registered name has to differ between the two types, while everything else in the test is
// the same for both.
TYPED_TEST(GoToTest, NamedAfterItsClassAndPlayedWithoutThePopup) {
    const std::string expected = std::is_same_v<TypeParam, MinigameGoTo> ? "MinigameGoTo" : "TM_MinigameGoTo";
    EXPECT_EQ(this->go.Name(), expected);
    EXPECT_TRUE(this->go.minigameWithoutPopup);
    EXPECT_EQ(this->go.MovementAnimation(), "walk@spd:2");
    // A fraction shows that the speed is written in its shortest form: 2 without a decimal point,
    // 1.5 with one digit after it.
    this->go.movementSpeed = 1.5f;
    EXPECT_EQ(this->go.MovementAnimation(), "walk@spd:1.5");
}

// Both targets use the main worker, so the second press meets the lock taken by the first.
TYPED_TEST(GoToTest, ABusyWorkerIgnoresAPressUntilItsTargetIsDone) {
    this->AddTarget("B");
    this->AddTarget("C");
    this->StartGoTo();
    this->Press(0);
    EXPECT_TRUE(this->anna.targetLock);
    // Walking to the first: the second button does nothing.
    this->Press(1);
    this->Frames(3);
    EXPECT_EQ(this->places[0]->arrivals, 1);
    EXPECT_EQ(this->places[1]->arrivals, 0);
    EXPECT_FALSE(this->ButtonShown(0));
    EXPECT_TRUE(this->ButtonShown(1));
    EXPECT_FALSE(this->anna.targetLock);
    // One of two targets is done, and 1 >= 2 keeps the run open.
    EXPECT_FALSE(this->go.finished);

    // The same press that was ignored before now works, as the lock has been released.
    this->Press(1);
    this->Frames(3);
    EXPECT_EQ(this->places[1]->arrivals, 1);
    ASSERT_EQ(this->go.reachedTargets.size(), 2u);
    EXPECT_EQ(this->go.reachedTargets[1].operativeTarget.get(), this->places[1]);
    EXPECT_TRUE(this->go.finished);
    EXPECT_FALSE(this->go.Interrupted());
}

// The lock is held per worker: the second press goes through because it asks for the helper.
TYPED_TEST(GoToTest, WorkersOfDifferentRolesWalkAtTheSameTime) {
    this->AddTarget("B");
    this->AddTarget("C", TM_OperativeRole::Helper1);
    this->StartGoTo();
    this->Press(0);
    this->Press(1);
    EXPECT_TRUE(this->anna.targetLock);
    EXPECT_TRUE(this->ben.targetLock);
    this->Frames(3);
    EXPECT_TRUE(this->go.finished);
}

TYPED_TEST(GoToTest, TheBriefingShowsTheShareOfTargetsReachedInArrivalOrder) {
    this->go.displayProgress = true;
    for (const char* node : {"A", "B", "C", "D"}) this->AddTarget(node);
    this->StartGoTo();
    std::vector<float> shown;
    // Pressed out of index order, so arrival order and list order differ: the nodes are reached as
    // C, A, D, B.
    for (size_t target : {2u, 0u, 3u, 1u}) {
        this->Press(target);
        this->Frames(4);
        shown.push_back(this->briefing->progressBar->fillAmount());
    }
    // Exact comparison works because quarters have an exact float value: 1/4, 2/4, 3/4 and 4/4.
    EXPECT_EQ(shown, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.f}));
    // The first entry is the target at index 2, which shows that the list follows arrival and not
    // the order of targets.
    EXPECT_EQ(this->go.reachedTargets[0].operativeTarget.get(), this->places[2]);
}

TYPED_TEST(GoToTest, SkippingFinishesAtOnceWithoutMovingAWorker) {
    this->AddTarget("D");
    this->StartGoTo();
    this->go.startRoutine(this->go.OnMinigameSkip());
    // Checked before any frame has passed, so the skip must finish within the startRoutine call
    // itself.
    EXPECT_TRUE(this->go.finished);
    EXPECT_FALSE(this->go.Interrupted());
    EXPECT_TRUE(this->go.reachedTargets.empty());
    EXPECT_FALSE(this->anna.targetLock);
    // These frames would let a worker arrive if the skip had sent one after all.
    this->Frames(3);
    EXPECT_EQ(this->places[0]->arrivals, 0);
}

TYPED_TEST(GoToTest, ANestedMinigameHoldsTheArrivalUntilItFinishes) {
    auto& nested = *engine::GameObject::create("Nested").addComponent<Root::testing_support::MinigameGears>();
    nested.minigameWithoutPopup = true;
    // Hidden to begin with, since the arrival starts it and then waits for as long as its object
    // is active.
    nested.gameObject().setActive(false);
    this->AddTarget("B").minigamePopup = &nested;
    this->AddTarget("C", TM_OperativeRole::Helper1);
    this->StartGoTo();
    this->Press(0);
    this->Press(1);
    this->Frames(4);
    EXPECT_TRUE(nested.IsActive);
    // Both targets are reached but only the helper's is done, so the count stands at 1 of 2 and
    // the run stays open.
    EXPECT_EQ(this->go.reachedTargets.size(), 2u);
    EXPECT_EQ(this->places[0]->arrivals, 1);
    EXPECT_EQ(this->places[1]->arrivals, 1);
    EXPECT_TRUE(this->anna.targetLock);
    EXPECT_FALSE(this->ben.targetLock);
    EXPECT_FALSE(this->go.finished);

    nested.OnMinigameFinish(false);
    // The waiting arrival looks at the nested object once per frame, so it needs frames after the
    // finish before it unlocks the worker.
    this->Frames(2);
    EXPECT_FALSE(this->anna.targetLock);
    EXPECT_TRUE(this->go.finished);
}

// The target has no bubbleText, so the minigame shows no line of its own. The launcher's flag is
// set by hand to stand for a bubble from elsewhere.
TYPED_TEST(GoToTest, AnyStoryBubbleHoldsTheArrivalAndNoLineMeansNoBubble) {
    auto& launcher = *engine::GameObject::create("Launcher").addComponent<Root::ROOT_LevelLauncher>();
    this->AddTarget("B");
    this->StartGoTo();
    launcher.StoryBubble = true;
    this->Press(0);
    this->Frames(4);
    // The hidden button proves that the worker has arrived, so the lock checked next is held by
    // the bubble and not by the walk.
    EXPECT_FALSE(this->ButtonShown(0));
    EXPECT_TRUE(this->anna.targetLock);
    launcher.StoryBubble = false;
    this->Frames(2);
    EXPECT_TRUE(this->go.finished);
}

TYPED_TEST(GoToTest, TargetsGivenByNameAreFoundInTheSceneAtTheStart) {
    // Clears the direct reference so that the lookup by name has something to do.
    this->AddTarget("B").operativeTarget = nullptr;
    this->go.targets[0].operativeTargetName = "PlaceB";
    // Has neither a button nor a place in the scene, so it can only be reported and is never
    // reached.
    typename TypeParam::Target missing;
    missing.operativeTargetName = "Nowhere";
    this->go.targets.push_back(missing);
    // Has to exist before the start, because the missing name is logged during Init.
    engine::LogCapture log;
    this->StartGoTo();
    EXPECT_EQ(this->go.targets[0].operativeTarget.get(), this->places[0]);
    EXPECT_EQ(this->go.targets[1].operativeTarget.get(), nullptr);
    EXPECT_TRUE(log.contains("GoTo - no operative target named Nowhere"));
    this->Press(0);
    this->Frames(3);
    EXPECT_EQ(this->places[0]->arrivals, 1);
}

// B and D share the main worker while C goes to the helper, so the player has to repeat its press
// for D until the first walk is over.
TYPED_TEST(GoToTest, AutoplayReachesEveryTarget) {
    this->AddTarget("B");
    this->AddTarget("D");
    this->AddTarget("C", TM_OperativeRole::Helper1);
    this->StartGoTo();
    // Shows that nothing moves by itself before the player routine is started by hand.
    this->Frames(2);
    EXPECT_TRUE(this->go.reachedTargets.empty()) << "no autoplay without the debug autoplay or a start";
    this->go.startRoutine(this->go.AutoPlayToFinish());
    this->Frames(12);
    EXPECT_EQ(this->go.reachedTargets.size(), 3u);
    EXPECT_TRUE(this->go.finished);
}

TYPED_TEST(GoToTest, UnderTheDebugAutoplayEachRunPlaysItself) {
    auto* autoplay = engine::GameObject::create("Autoplay").addComponent<Root::ROOT_Autoplay>();
    // Switched on before the start, since OnStart is where the run asks whether to play itself.
    autoplay->ToggleAutoplay();
    this->AddTarget("B");
    this->AddTarget("C");
    this->StartGoTo();
    // No press and no player routine is started by the test, so both arrivals must come from
    // OnStart.
    this->Frames(6);
    EXPECT_TRUE(this->go.finished);
    EXPECT_EQ(this->places[0]->arrivals, 1);
    EXPECT_EQ(this->places[1]->arrivals, 1);
}

}  // namespace
}  // namespace Minigames
