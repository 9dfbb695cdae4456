/*
 * Checks the controller that builds resource counters when the economy starts and then moves them
 * between the base, side and on-top containers. The loop, scene, events, config and manager come
 * from the CountersTest base; this fixture adds the controller and its containers. Looks and
 * templates have to be in place before startEconomy, because the counters are built from them at
 * that moment. After that, tests call the show and stop methods and read back a counter's parent,
 * its visibility and its number. On-top placements form a stack, and popping one restores what was
 * shown before it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/ui/canvas.h"
#include "game/core/util/ROOT_ResourcesIds.h"
#include "game/meta/ROOT_PremiumResourceCounter.h"
#include "game/meta/ROOT_ResourcesCountersController.h"
#include "game/meta/tests/CountersTestSupport.h"

namespace Root {
namespace {

using Ids = ROOT_ResourcesIds;

// The controller as the base scene holds it: its canvas with the base and side containers, the on-top
// parent and the basic counter template.
class CountersControllerTest : public testing_counters::CountersTest {
protected:
    void SetUp() override {
        // Runs first, because the scene and the loop used below belong to the base fixture.
        CountersTest::SetUp();
        engine::GameObject& object = UITestScene::AddRect("Counters", nullptr);
        // Inactive while the containers and the template are assigned, so the controller has them
        // all by the time it is activated.
        object.setActive(false);
        object.addComponent<engine::Canvas>();
        controller = object.addComponent<ROOT_ResourcesCountersController>();
        controller->baseContainer = container(object, "Base");
        controller->leftSideContainer = container(object, "Left");
        controller->rightSideContainer = container(object, "Right");
        controller->onTopContainersContainer = &UITestScene::AddRect("OnTop", &object);
        engine::GameObject& templates = UITestScene::AddRect("Templates", &object);
        // The template's parent stays inactive for the whole test, which keeps the template itself
        // from acting as a live counter; the controller works with copies of it.
        templates.setActive(false);
        controller->basicResourceCounterTemplate = MakeCounter("BasicCounter", &templates);
        object.setActive(true);
        loop.tick(0.05);
    }
    static ROOT_ResourcesCountersContainer* container(engine::GameObject& parent, const std::string& name) {
        return UITestScene::AddRect(name, &parent).addComponent<ROOT_ResourcesCountersContainer>();
    }
    // Gives null when the controller holds no premium counter, so a test can check for a counter
    // that was not built.
    ROOT_ResourceCounter* premium() const {
        ROOT_ResourceCounter* counter = nullptr;
        return controller->TryGetCounter(Ids::Premium, counter) ? counter : nullptr;
    }
    // Where a counter is shown is told by its parent object, since placing it in a container
    // reparents it.
    bool inBase(const ROOT_ResourceCounter& counter) const {
        return counter.gameObject().parent() == &controller->BaseContainer()->gameObject();
    }
    // The premium counter built on the economy's start.
    ROOT_ResourceCounter* build(std::uint32_t held = 5) {
        // Both looks must be added before the economy starts. Coins has a look but no proper id,
        // so every build also passes through the skipping path. The result is null if no premium
        // counter could be made.
        addLook("premium_currency");
        addLook("coins");
        startEconomy(held);
        return premium();
    }

    // Counts the matching lines, because a plain contains check could not tell a message logged
    // once from one logged on every call.
    static long linesWith(const engine::LogCapture& log, const std::string& text) {
        return std::ranges::count_if(log.lines(), [&text](const auto& line) { return line.text.find(text) != std::string::npos; });
    }

    using UITestScene = testing_support::UITestScene;
    ROOT_ResourcesCountersController* controller = nullptr;
};

TEST_F(CountersControllerTest, TheEconomysStartBuildsOneHiddenCounterPerProperId) {
    std::vector<std::string> raised;
    // Subscribed before build, since the event is raised while the economy starts. The list is
    // later compared as a whole, so a second raise would fail the test too.
    subscriptions.push_back(events->ResourceCountersControllerInitialised.subscribe([&] { raised.push_back("ready"); }));
    engine::LogCapture log;
    ROOT_ResourceCounter* counter = build(5);
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(controller->Counters().size(), 1u) << "coins have no id of their own";
    EXPECT_TRUE(log.contains("Resource with name:coins doesn't have a proper id set! Skipping..."));
    EXPECT_EQ(counter->name(), "premium_currency_counter");
    EXPECT_EQ(Shown(*counter), "5");
    EXPECT_TRUE(counter->Initialised());
    EXPECT_FALSE(counter->IsVisible());
    EXPECT_TRUE(inBase(*counter));
    EXPECT_EQ(raised, std::vector<std::string>{"ready"});
    IResourcesCountersController* connected = nullptr;
    ASSERT_TRUE(scene.ui->TryGetResourcesCountersController(connected));
    EXPECT_EQ(connected, controller);
    ASSERT_NE(controller->BaseOnTopContainer(), nullptr);
    EXPECT_EQ(controller->BaseOnTopContainer()->name(), "BaseOnTopContainer");
    // SetUp made this object a child of the controller, so finding it under the on-top canvas
    // shows that the controller moved it there.
    EXPECT_EQ(controller->OnTopContainersContainer()->parent(), scene.onTopCanvas);
}

// The number goes 5, then 5 + 3 = 8, then 8 - 8 = 0, each read after half a second of loop time.
// Showing and hiding also switch the controller's canvas on and off along with the counter.
TEST_F(CountersControllerTest, AShownCounterFollowsTheResourceChanges) {
    ROOT_ResourceCounter* counter = build(5);
    controller->ShowResourcesInBase({Ids::Premium});
    EXPECT_TRUE(counter->IsVisible());
    EXPECT_TRUE(controller->gameObject().getComponent<engine::Canvas>()->enabled());
    manager->EarnResource("premium_currency", 3);
    advance(0.5);
    EXPECT_EQ(Shown(*counter), "8");
    manager->SpendResource("premium_currency", 8);
    advance(0.5);
    EXPECT_EQ(Shown(*counter), "0");
    controller->Hide();
    EXPECT_FALSE(counter->IsVisible());
    EXPECT_FALSE(controller->gameObject().getComponent<engine::Canvas>()->enabled());
}

// A resource that asks for a counter of its own without one, or a name without any counter: said once,
// nothing shown, nothing broken.
TEST_F(CountersControllerTest, AResourceWithoutATemplateIsReportedOnceAndShowsNothing) {
    addLook("premium_currency", true);
    engine::LogCapture log;
    startEconomy(5);
    EXPECT_TRUE(controller->Counters().empty());
    // Lookups by name and by id are reported separately. Two calls use the name and still give one
    // line; the id is used in several calls and also gives one line, where it is printed as 2.
    controller->AnimateCounterFor("premium_currency");
    controller->AnimateCounterFor(Ids::Premium);
    EXPECT_EQ(controller->GetCounterPosition("premium_currency"), engine::Vector3{});
    controller->ShowResourcesInBase({Ids::Premium});
    controller->RefreshCounterFor(Ids::All);
    EXPECT_EQ(linesWith(log, "No resource counter for premium_currency! Nothing is shown for it."), 1);
    EXPECT_EQ(linesWith(log, "No resource counter for resource id 2! Nothing is shown for it."), 1);
}

// A look that brings a counter of its own: the premium currency's is copied from it, not from the basic one.
TEST_F(CountersControllerTest, ACounterTemplateOfItsOwnIsCopiedForItsResource) {
    engine::GameObject& templates = UITestScene::AddRect("OwnTemplates", nullptr);
    templates.setActive(false);
    auto look = [&](const std::string& name, const std::string& counterName) {
        auto data = std::make_shared<ROOT_ResourceUIData>();
        data->SetName(name);
        data->withCustomResourceCounter = true;
        data->resourceCounter = MakeCounter<ROOT_PremiumResourceCounter>(counterName, &templates);
        return data;
    };
    // Replaces the whole collection before the start, so these two looks are the only ones the
    // controller reads from it.
    config->resourcesUIDataCollection = std::make_shared<ROOT_ResourceUIDataCollection>();
    // The second look is named gems, but its counter answers for premium_currency. The mismatch is
    // logged and no second counter is added, so the size stays at 1.
    config->resourcesUIDataCollection->resourcesUIData = {look("premium_currency", "Gems"), look("gems", "Other")};
    engine::LogCapture log;
    startEconomy(9);
    // The pointer has the derived type, so finding a counter through it shows that the copy came
    // from the look's own template.
    ROOT_PremiumResourceCounter* counter = nullptr;
    ASSERT_TRUE(controller->TryGetCounter(Ids::Premium, counter));
    EXPECT_EQ(Shown(*counter), "9");
    EXPECT_EQ(controller->Counters().size(), 1u);
    EXPECT_TRUE(log.contains("Resource name in UIData and resource name from counter doesn't match! uiData:gems "
                             "counter:premium_currency"));
    // Nothing is earned here, yet the shown number goes from 9 to 10: the animation advances the
    // display by itself.
    controller->AnimateCounterFor("premium_currency");
    EXPECT_EQ(Shown(*counter), "10") << "the summary's pop counts one more";
}

TEST_F(CountersControllerTest, AMissingBasicTemplateIsAnErrorAndNoCounter) {
    controller->basicResourceCounterTemplate = nullptr;
    engine::LogCapture log;
    EXPECT_EQ(build(), nullptr);
    EXPECT_TRUE(log.contains("Basic resource counter template is not assigned!"));
}

// The premium counter shows when its id is in either the base set or the side set. Adding id 8 to
// All changes nothing, while id 4 alone does not cover it. That last case follows one where the
// counter was visible, so each call must also hide whatever its sets leave out.
TEST_F(CountersControllerTest, SetsPickTheCountersShown) {
    ROOT_ResourceCounter* counter = build();
    const std::pair<ROOT_ResourcesIdsBitMap, bool> cases[] = {
        {{}, false}, {Ids::All, true}, {ROOT_ResourcesIdsBitMap(Ids::All) + ROOT_ResourceId(8), true},
        {Ids::Premium, true}, {ROOT_ResourceId(4), false},
    };
    for (const auto& [set, shown] : cases) {
        controller->ShowResourcesInBase(set, {});
        EXPECT_EQ(counter->IsVisible(), shown) << set.Map();
        controller->ShowResourcesInBase({}, set);
        EXPECT_EQ(counter->IsVisible(), shown) << "side " << set.Map();
    }
}

// A push moves the counter to the on-top container. The pop puts back both its old parent and its
// old visibility, so a counter that was hidden before the push is hidden again afterwards.
TEST_F(CountersControllerTest, APushedPlacementPopsBackToWhatWasShown) {
    ROOT_ResourceCounter* counter = build();
    controller->ShowResourcesInBase({Ids::Premium});
    auto entry = controller->ShowResourcesOnTop(Ids::Premium);
    EXPECT_TRUE(controller->AnyPlacementInStack());
    EXPECT_EQ(counter->gameObject().parent(), &controller->BaseOnTopContainer()->gameObject());
    EXPECT_TRUE(counter->IsVisible());

    // Stopping by container pops only if the top entry uses that container. The entry here is in
    // the base on-top container, so naming the left one does nothing.
    controller->StopShowingResourcesIn(controller->LeftSideOnTopContainer());
    EXPECT_TRUE(controller->AnyPlacementInStack()) << "not the top entry's container";
    controller->StopShowingResourcesOnTop();
    EXPECT_FALSE(controller->AnyPlacementInStack());
    EXPECT_TRUE(inBase(*counter));
    EXPECT_TRUE(counter->IsVisible());

    controller->Hide();
    controller->ShowResourcesOnTop(Ids::Premium);
    controller->StopShowingResourcesOnTop();
    EXPECT_FALSE(counter->IsVisible()) << "hidden before the push, hidden after";
}

// The premium id fits both placements, Those(Premium) on the left and Those(All) on the right. The
// entry is searched in order, so the counter lands on the left.
TEST_F(CountersControllerTest, TheFirstMatchingPlacementWinsAndShowingInTheBaseClearsTheStack) {
    ROOT_ResourceCounter* counter = build();
    auto entry = ROOT_ResourcesCountersPlacements::Show()
                     .Those(Ids::Premium).In(controller->LeftSideOnTopContainer())
                     .Those(Ids::All).In(controller->RightSideOnTopContainer())
                     .Return();
    controller->ShowResourcesIn(entry);
    EXPECT_EQ(counter->gameObject().parent(), &controller->LeftSideOnTopContainer()->gameObject());
    controller->StopShowingResourcesOnTopLeftSide();
    EXPECT_TRUE(controller->AnyPlacementInStack()) << "an entry of two placements pops only as itself";
    // Showing in the base drops every pushed placement instead of popping them one by one, so
    // nothing is left to restore later.
    controller->ShowResourcesInBase({Ids::Premium});
    EXPECT_FALSE(controller->AnyPlacementInStack());
    EXPECT_TRUE(inBase(*counter));
    EXPECT_TRUE(counter->IsVisible());
    EXPECT_THROW(ROOT_ResourcesCountersPlacements::Show().Those(Ids::All).In(nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace Root
