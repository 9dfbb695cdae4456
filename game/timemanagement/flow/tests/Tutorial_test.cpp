/*
 * Checks the mode's tutorial manager and the conditions a tutorial can depend on. The first
 * fixture puts a recording framework manager, an input blocker, the order board and the hub beside
 * the manager, which after its first frame answers for tutorial kinds, triggers and clickable
 * objects. A spotlighted gameplay object goes to the blocker as its only exception, and clicking
 * it finishes the step, while a plain object goes on to the framework. The second fixture
 * publishes a player profile and asks the kinds of condition for their answers, first without
 * services and then with them.
 */
#include "game/timemanagement/flow/tutorial/TM_TutorialManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "game/core/config/ROOT_ConfigManager.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/data/profile/LevelData.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/guidance/ROOT_StoryAchievement.h"
#include "game/guidance/ROOT_TutorialManager.h"
#include "game/guidance/StoryAchievementsConfig.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/ui/widgets/ROOT_LocationMarker.h"
#include "game/story/bubbles/Bubble.h"
#include "game/story/bubbles/BubbleSpeaker.h"
#include "game/timemanagement/base/TM_EventManager.h"
#include "game/timemanagement/flow/level/Critter.h"
#include "game/timemanagement/simulation/customers/TM_OrderManager.h"
#include "game/timemanagement/flow/tutorial/TM_TutorialCondition.h"
#include "game/timemanagement/flow/tutorial/TM_Tutorials.h"
#include "game/timemanagement/simulation/customers/TM_Customer.h"
#include "game/timemanagement/simulation/customers/TM_Order.h"
#include "game/timemanagement/simulation/stations/Item.h"
#include "game/timemanagement/simulation/targets/TM_OrderTarget.h"
#include "game/ui/menus/Menu.h"
#include "game/ui/input/ROOT_InputBlocker.h"
#include "game/ui/input/ROOT_InputManager.h"
#include "game/ui/menus/ROOT_MainMapView.h"
#include "game/ui/popups/ROOT_Popup.h"
#include "game/ui/manager/ROOT_UIManager.h"

namespace TimeManagement {
namespace {

using Objects = std::vector<engine::GameObject*>;
using Texts = std::vector<std::string>;

// The framework's tutorial manager, recording what reaches its default handling.
class SpyTutorialManager : public Root::ROOT_TutorialManager {
public:
    // The overrides record and do not call the base, so an object in these lists proves that the
    // mode left it to the framework.
    void HandleObjectAction(Root::ROOT_Tutorial&, engine::GameObject* object) override { actions.push_back(object); }
    void HandleObjectClear(Root::ROOT_Tutorial&, engine::GameObject* object) override { clears.push_back(object); }

    Objects actions;
    Objects clears;
};

// A level with the framework's tutorial manager, the input manager and its hidden gameplay blocker, the
// order board, the hub and the mode's tutorial manager after its first frame.
class TutorialTest : public testing::Test {
protected:
    TutorialTest() {
        ::Mechanics::MechanicsConnector::ResetForTests();
        managers.addComponent<Root::ROOT_InputManager>()->inputBlocker = &blocker;
        // Hidden at the start, so a test that finds it blocking knows that its own step showed it.
        blocker.gameObject().setActive(false);
        // The manager fills the mode's slot and makes its trigger manager on its first frame, so
        // tests may rely on them only after this tick.
        loop.tick(0.25);
    }
    ~TutorialTest() override {
        ::Mechanics::MechanicsConnector::ResetForTests();
        // The flag is static and outlives the fixture; a test that ends with it set would leave it
        // set for the next one.
        TM_TutorialSpecificEvents::IsEventRunning = false;
    }

    template <class T>
    T& Make(const std::string& name) {
        return *engine::GameObject::create(name).addComponent<T>();
    }
    // A listed customer with its own order bubble.
    TM_Customer& Customer(const std::string& name) {
        TM_Customer& customer = Make<TM_Customer>(name);
        customer.gameObject().addComponent<Root::BubbleSpeaker>()->bubble = &Make<Root::Bubble>("Bubble" + name);
        orders.customers.emplace_back(&customer);
        return customer;
    }
    static engine::GameObject* BubbleObject(TM_Customer& customer) { return &customer.Bubble()->gameObject(); }

    Root::testing_support::ScopedGameState state{"tm-tutorial"};
    engine::Loop loop;
    engine::GameObject& managers = engine::GameObject::create("Managers");
    SpyTutorialManager& framework = *managers.addComponent<SpyTutorialManager>();
    Root::ROOT_InputBlocker& blocker = Make<Root::ROOT_InputBlocker>("InputBlocker");
    TM_OrderManager& orders = Make<TM_OrderManager>("Orders");
    TM_EventManager& hub = Make<TM_EventManager>("Hub");
    TM_TutorialManager& manager = Make<TM_TutorialManager>("TutorialManager");
    // The fixture holds the strong reference to this tutorial, so resetting the pointer in a test
    // discards it for good.
    std::shared_ptr<Root::ROOT_Tutorial> tutorial = manager.GetTutorialInstanceByID("tut_ShowElementOnOrder");
};

TEST_F(TutorialTest, OnItsFirstFrameTheManagerFillsTheModesSlotAndMakesItsTriggerManager) {
    const ::Mechanics::MechanicsModel* model =
        ::Mechanics::MechanicsConnector::PeekMechanicsModel(::Mechanics::MechanicsEnum::TIME_MANAGEMENT);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->TutorialManager(), &manager);
    ASSERT_NE(manager.TutorialTriggerEventManager, nullptr);
    EXPECT_EQ(manager.TriggerEventManager(), manager.TutorialTriggerEventManager.get());
    EXPECT_NE(manager.TriggerEventManager()->GetTutorialTriggerEventByName("OrderShown"), nullptr);
}

TEST_F(TutorialTest, OnlyTheExactShowElementOnOrderIdMakesTheModesKind) {
    EXPECT_NE(dynamic_cast<TutorialShowElementOnOrder*>(tutorial.get()), nullptr);
    EXPECT_EQ(tutorial->ID(), "tut_ShowElementOnOrder");
    for (const char* id : {"tut_showelementonorder", "TUT_SHOWELEMENTONORDER", "tut_ShowElementOnOrder ", "",
                           "tut_Minigame", "tut_ShowUIElement"}) {
        // The match is exact, so another case, a trailing space or a different tutorial's id gives
        // null.
        EXPECT_EQ(manager.GetTutorialInstanceByID(id), nullptr) << '"' << id << '"';
    }
}

TEST_F(TutorialTest, AGameplayObjectBecomesTheOnlyClickableOneAndItsClickFinishesTheStep) {
    struct Made {
        engine::GameObject* object;
        engine::GameObject* exception;  // none: the framework's default handling takes it
    };
    struct Case {
        const char* name;
        std::function<Made()> make;
    };
    // Each row builds its objects only when its turn comes, after the blocker and the records were
    // reset.
    const Case cases[] = {
        {"item", [&] { engine::GameObject* i = &Make<Item>("Burger").gameObject(); return Made{i, i}; }},
        {"order target", [&] { engine::GameObject* t = &Make<TM_OrderTarget>("Table").gameObject(); return Made{t, t}; }},
        {"critter", [&] { engine::GameObject* c = &Make<Critter>("Mouse").gameObject(); return Made{c, c}; }},
        {"bubble of a seated customer",
         [&] {
             // For a bubble the click belongs to the seat: the customer's order target is let
             // through and not the bubble that is spotlighted.
             TM_Customer& guest = Customer("Seated");
             guest.OrderTarget = &Make<TM_OrderTarget>("Seat");
             return Made{BubbleObject(guest), &guest.OrderTarget->gameObject()};
         }},
        {"bubble of a customer without an order target",
         [&] {
             // With no seat to lead to, the bubble itself is let through.
             engine::GameObject* bubble = BubbleObject(Customer("Standing"));
             return Made{bubble, bubble};
         }},
        {"bubble of a customer no longer listed",
         [&] {
             // The customer still has a seat, but the search goes through the board's list; once
             // off it, the bubble counts as an object of its own.
             TM_Customer& gone = Customer("Gone");
             gone.OrderTarget = &Make<TM_OrderTarget>("OldSeat");
             orders.customers.clear();
             return Made{BubbleObject(gone), BubbleObject(gone)};
         }},
        {"plain object", [&] { return Made{&engine::GameObject::create("Sign"), nullptr}; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        blocker.Hide();
        framework.actions.clear();
        framework.clears.clear();
        tutorial->PreparedForActivation = true;  // shown
        const Made made = c.make();

        // The clear follows at once and must leave the blocker as it is, because the click below
        // still needs the exception.
        manager.ObjectActionHandler()(tutorial.get(), made.object);
        manager.ObjectClearHandler()(tutorial.get(), made.object);
        if (!made.exception) {
            EXPECT_FALSE(blocker.Blocking());
            EXPECT_EQ(framework.actions, Objects{made.object});
            EXPECT_EQ(framework.clears, Objects{made.object});
            continue;
        }
        EXPECT_TRUE(blocker.Blocking());
        EXPECT_EQ(blocker.ExceptionObject(), made.exception);
        EXPECT_TRUE(framework.actions.empty());
        EXPECT_TRUE(framework.clears.empty()) << "a blocker exception needs no undoing";
        // Stands for the player's click on the exception. It finishes the step, which clears
        // PreparedForActivation and releases the blocker.
        blocker.CallExceptionAction();
        EXPECT_FALSE(tutorial->PreparedForActivation) << "the step finished";
        EXPECT_FALSE(blocker.Blocking()) << "the finished step frees the input";
    }
}

TEST_F(TutorialTest, TheBubbleLeadsToTheOrderTargetOfTheFirstCustomerShowingIt) {
    TM_Customer& first = Customer("First");
    TM_Customer& second = Customer("Second");
    second.OrderTarget = &Make<TM_OrderTarget>("Seat");
    // Both customers now show one bubble. The search ends at First, listed earlier and without a
    // seat, so the result is null although Second has one.
    second.getComponent<Root::BubbleSpeaker>()->bubble = first.Bubble();
    EXPECT_EQ(TM_TutorialManager::GetBubbleOrderTarget(first.Bubble()), nullptr) << "the first has no seat";
    EXPECT_EQ(TM_TutorialManager::GetBubbleOrderTarget(nullptr), nullptr);

    first.OrderTarget = &Make<TM_OrderTarget>("Bench");
    EXPECT_EQ(TM_TutorialManager::GetBubbleOrderTarget(first.Bubble()), first.OrderTarget.get());
}

TEST_F(TutorialTest, AClickAfterItsTutorialWasDiscardedFinishesNothing) {
    Item& burger = Make<Item>("Burger");
    // The blocker keeps the click action, but that action does not keep the tutorial alive.
    manager.HandleObjectAction(tutorial.get(), &burger.gameObject());
    tutorial.reset();
    blocker.CallExceptionAction();
    // Still blocking, since freeing the input is part of finishing a step, and there is no step
    // left to finish.
    EXPECT_TRUE(blocker.Blocking());
}

TEST_F(TutorialTest, AHandedOverObjectStandsForItsNameUntilItIsDestroyed) {
    auto& show = dynamic_cast<TutorialShowElementOnOrder&>(*tutorial);
    engine::GameObject& named = engine::GameObject::create("Burger");
    engine::GameObject& firstBubble = engine::GameObject::create("FirstBubble");
    engine::GameObject& secondBubble = engine::GameObject::create("SecondBubble");

    EXPECT_EQ(show.GetObjectToSelect("Burger"), &named) << "nothing handed over: found by name";
    show.AssignObjectAndHandle({"Burger", &firstBubble});
    EXPECT_EQ(show.GetObjectToSelect("Burger"), &firstBubble);
    show.AssignObjectAndHandle({"Burger", &secondBubble});
    EXPECT_EQ(show.GetObjectToSelect("Burger"), &secondBubble) << "a later handover replaces it";

    // The lookup falls back in two stages: first the bubble goes, and the object with that name is
    // found again; then that object goes too, and the result is null and not a stale pointer.
    engine::destroy(secondBubble);
    EXPECT_EQ(show.GetObjectToSelect("Burger"), &named) << "a destroyed one is forgotten";
    engine::destroy(named);
    EXPECT_EQ(show.GetObjectToSelect("Burger"), nullptr);
    EXPECT_EQ(show.GetObjectToSelect("Fries"), nullptr);
}

TEST_F(TutorialTest, ShowElementOnOrderTakesTheBubbleItsOrderShownTriggerFinds) {
    Root::TutorialData row{"tut_ShowElementOnOrder", {}};
    row.ObjectsToSpotlight = {{"Burger"}};
    TM_Customer& guest = Customer("Guest");
    // The order needs no customer here: the bubble comes with the event, and the trigger checks
    // AllItems for the Burger.
    TM_Order order;
    order.AllItems.emplace_back(&Make<Item>("Burger"));
    engine::GameObject& named = engine::GameObject::create("Burger");  // the item hides outside a level

    // The plain kind runs with the same row and a trigger of its own, as the counterpart that
    // takes no object.
    TM_Tutorial plain("tut_Plain");
    for (Root::ROOT_Tutorial* each : {tutorial.get(), static_cast<Root::ROOT_Tutorial*>(&plain)}) {
        // Asking for activation prepares it, as the framework's manager does.
        each->Init(row, [](Root::ROOT_Tutorial& asking) { asking.PreparedForActivation = true; }, {}, {});
        // The trigger has to be set before it can be initialised, and initialised before it is
        // assigned, because the initialisation is what gives it the callbacks it fires.
        each->SetTriggerEvent(manager.TriggerEventManager()->GetTutorialTriggerEventByName("OrderShown"));
        each->InitTriggerEvent();
        each->TriggerEvent()->AssignEvent();
    }
    EXPECT_TRUE(tutorial->TriggerEvent()->AssignAction());
    EXPECT_FALSE(plain.TriggerEvent()->AssignAction());

    // One event reaches both triggers. Both tutorials get prepared, but only the mode's kind now
    // answers "Burger" with the guest's bubble.
    hub.OnOrderShown(&order, guest.Bubble());
    EXPECT_TRUE(tutorial->PreparedForActivation);
    EXPECT_TRUE(plain.PreparedForActivation);
    EXPECT_EQ(tutorial->GetObjectToSelect("Burger"), BubbleObject(guest));
    EXPECT_EQ(plain.GetObjectToSelect("Burger"), &named) << "the plain form hands nothing over";
}

TEST_F(TutorialTest, TheEpisodeEventIsRegisteredAndLetsItsTutorialActivateAtOnceOnlyTheFirstTime) {
    framework.Init();
    ASSERT_TRUE(framework.HasSpecificEvent("playEpisode1_tut2a"));

    // The routine runs as soon as it is started and ends before any tick, so the event causes no
    // wait.
    engine::RoutineHandle run = framework.startRoutine(framework.RunSpecificEvent("playEpisode1_tut2a"));
    EXPECT_FALSE(run.isRunning()) << "the event ends itself at once";
    EXPECT_FALSE(TM_TutorialSpecificEvents::IsEventRunning);
    EXPECT_FALSE(framework.HasSpecificEvent("playEpisode1_tut2a")) << "it runs only once";
}

TEST_F(TutorialTest, AnEventThatWaitsHoldsItsTutorialBackForThatGameTime) {
    framework.AddSpecificEvent("tut_wait", [] {
        // The flag goes up first, so that the routine sees a running event; WaitAndActivate then
        // takes it down again after 1 second of game time.
        TM_TutorialSpecificEvents::IsEventRunning = true;
        TM_TutorialSpecificEvents::WaitAndActivate(1);
    });
    engine::RoutineHandle run = framework.startRoutine(framework.RunSpecificEvent("tut_wait"));
    loop.tick(0.5);
    EXPECT_TRUE(run.isRunning());
    EXPECT_TRUE(TM_TutorialSpecificEvents::IsEventRunning);
    loop.tick(0.5);
    // Time is now 0.5 + 0.5 + 0.25 = 1.25, past the wait of 1; the extra frame gives the waiting
    // routine a chance to notice.
    loop.tick(0.25);
    EXPECT_FALSE(TM_TutorialSpecificEvents::IsEventRunning);
    EXPECT_FALSE(run.isRunning());
}

TEST_F(TutorialTest, TwoEventsOfOneTutorialRunTogetherOnceInTheOrderAdded) {
    Texts ran;
    framework.AddSpecificEvent("tut_two", [&ran] { ran.push_back("first"); });
    framework.AddSpecificEvent("tut_two", [&ran] { ran.push_back("second"); });
    framework.AddSpecificEvent("tut_other", [&ran] { ran.push_back("other"); });

    framework.startRoutine(framework.RunSpecificEvent("tut_two"));
    EXPECT_EQ(ran, (Texts{"first", "second"}));
    // The first run used up the events of this id, so the second finds none and adds nothing.
    framework.startRoutine(framework.RunSpecificEvent("tut_two"));
    EXPECT_EQ(ran, (Texts{"first", "second"})) << "they run only once";
    EXPECT_TRUE(framework.HasSpecificEvent("tut_other")) << "another tutorial's event waits for its own";
}

TEST_F(TutorialTest, ADiscardedTutorialIsNoLongerTheRunningOne) {
    // The framework keeps no strong hold on the running tutorial, so after the reset below it
    // reports none and not a dead pointer.
    framework.SetCurrentTutorial(tutorial);
    EXPECT_EQ(framework.CurrentTutorial(), tutorial.get());
    tutorial.reset();
    EXPECT_EQ(framework.CurrentTutorial(), nullptr);
    EXPECT_FALSE(framework.DuringTutorial());
    framework.ForceFinishCurrentTutorial();
    EXPECT_TRUE(framework.FinishedTutorialsOnLevel().empty());
}

TEST_F(TutorialTest, ForceFinishingClosesTheRunningTutorialUnseenAndFreesTheInput) {
    framework.ForceFinishCurrentTutorial();
    EXPECT_TRUE(framework.FinishedTutorialsOnLevel().empty()) << "nothing runs";

    framework.SetCurrentTutorial(tutorial);
    // Makes the blocker block, so that the last check can show that the forced finish releases it.
    manager.HandleObjectAction(tutorial.get(), &Make<Item>("Burger").gameObject());
    ASSERT_TRUE(framework.DuringTutorial());
    framework.ForceFinishCurrentTutorial();
    EXPECT_EQ(framework.CurrentTutorial(), nullptr);
    // A forced finish is not a completed one: neither the seen flag nor the list of finished
    // tutorials changes.
    EXPECT_FALSE(tutorial->_seen) << "it plays again on a later visit";
    EXPECT_TRUE(framework.FinishedTutorialsOnLevel().empty());
    EXPECT_FALSE(blocker.Blocking());
}

// Conditions read the player profile: level "1_1" completed with two stars, one collectible bought.
class TutorialConditionTest : public testing::Test {
protected:
    TutorialConditionTest() {
        Root::ROOT_LevelData played;
        played.completed = true;
        // Entries from 0 up are earned stars and -1 is an unearned one, which makes two stars
        // here.
        played.stars = {1, 0, -1};
        slot->levelsDatas["1_1"] = std::make_shared<Root::LevelData>(played, nullptr);
        slot->purchasedCollectibles = {"Vase"};
        // The profile shares the slot object, so what a test later changes through slot is seen by
        // the condition through the profile.
        profile->slots = {slot};
        Root::Managers::SetPlayerProfile(profile);
    }

    static TM_TutorialCondition Condition(TM_TutorialCondition::ConditionType type, const std::string& argument,
                                          bool value) {
        TM_TutorialCondition condition;
        condition.SetConditionType(type);
        condition.SetArgument(argument);
        condition.SetValue(value);
        return condition;
    }

    Root::testing_support::ScopedGameState state{"tm-tutorial-condition"};
    engine::Loop loop;
    std::shared_ptr<Root::ROOT_PlayerProfile> profile = std::make_shared<Root::ROOT_PlayerProfile>();
    std::shared_ptr<Root::ROOT_Slot> slot = std::make_shared<Root::ROOT_Slot>();
};

TEST_F(TutorialConditionTest, EachKindAnswersFromTheProfileAndUnknownKindsAreFalseWithoutALine) {
    using Type = TM_TutorialCondition::ConditionType;
    struct Case {
        Type type;
        const char* argument;
        bool value;
        bool result;
        const char* logged;  // the error line, or none
    };
    // Without services many kinds find nothing, and the expected value decides: PopupOpen "Shop"
    // gives false against true, and PopupOpen "" gives true against false. Other kinds do not
    // compare like this. LevelComplete "9_9" is false even with false expected, since the slot has
    // no entry for that level, and CurrentMenu without a current menu is false in the same way.
    // The last row casts a bare number to stand for a kind the condition does not know.
    const Case cases[] = {
        {Type::LevelComplete, "1_1", true, true, nullptr},
        {Type::LevelComplete, "1_1", false, false, nullptr},
        {Type::LevelComplete, "9_9", false, false, nullptr},
        {Type::LevelComplete, "", true, true, nullptr},
        {Type::LevelComplete, "[all]", true, true, nullptr},
        {Type::CollectiblePurchased, "Vase", true, true, nullptr},
        {Type::CollectiblePurchased, "Lamp", false, true, nullptr},
        {Type::CollectiblePurchased, "", true, true, nullptr},
        {Type::SourceContent, "", true, false, "TODO"},
        {Type::CurrentContent, "", false, false, "TODO"},
        {Type::StoryAchievementSeen, "Date", true, false, "TODO: error"},  // no story achievements
        {Type::PopupOpen, "", false, true, nullptr},  // no UI manager: no popup can be open
        {Type::PopupOpen, "Shop", true, false, nullptr},
        {Type::CurrentMenu, "MapMenu", false, false, nullptr},  // no current menu
        {Type::LocationMarkerEnabled, "Diner", false, true, nullptr},  // no map shown
        {Type::LocationMarkerEnabled, "Diner", true, false, nullptr},
        {Type::ConfigParameterSet, "debugMode", true, false, nullptr},  // no main configuration
        {Type::UITutorialSeen, "", true, false, nullptr},
        {Type::LevelCompletedTwoTimes, "1_1", false, true, nullptr},
        {Type::LevelCompletedThreeTimes, "1_1", true, false, nullptr},
        {Type::CurrentDifficulty, "1", true, false, nullptr},  // no current level
        {Type::BoosterNotSelected, "", true, false, nullptr},
        {Type::BoosterUsed, "", false, false, nullptr},
        {Type::BoosterNotUsed, "", true, false, nullptr},
        {static_cast<Type>(19), "", false, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.type) << " \"" << c.argument << "\" " << c.value);
        engine::LogCapture log;
        EXPECT_EQ(Condition(c.type, c.argument, c.value).Check(), c.result);
        // Rows without a text must log no error at all, so a kind that answers false quietly is
        // told apart from one that reports why.
        if (c.logged) EXPECT_TRUE(log.contains(c.logged));
        else EXPECT_EQ(log.count(engine::LogLevel::Error), 0u);
    }
}

// Besides the profile: the UI manager with the popup "Shop" open and the menu "MapMenu" shown, the launcher
// playing "1_1", the map with its markers, and the story achievements "Date" (seen) and "Kiss".
TEST_F(TutorialConditionTest, WithTheirServicesPresentTheKindsCompareWhatTheyFindWithTheExpectedValue) {
    using Type = TM_TutorialCondition::ConditionType;
    using State = Root::ROOT_LocationMarker::LocationMarkerState;
    // One object carries the UI manager, the launcher and, further down, the configuration
    // manager, so that the kinds find what the previous test left out.
    engine::GameObject& services = engine::GameObject::create("Services");
    Root::ROOT_UIManager& ui = *services.addComponent<Root::ROOT_UIManager>();
    ui.RegisterPopupOpen(engine::GameObject::create("Shop").addComponent<Root::ROOT_Popup>());
    ui.ShowMenu(engine::GameObject::create("MapMenu").addComponent<Root::Menu>());
    services.addComponent<Root::ROOT_LevelLauncher>()->SetLevelID("1_1");
    // Level 1_2 gets an entry of its own, so its false answers come from not being the level in
    // play and not from a missing entry, as with 9_9.
    slot->levelsDatas["1_2"] = std::make_shared<Root::LevelData>(Root::ROOT_LevelData{}, nullptr);
    engine::GameObject::create("Map").addComponent<Root::ROOT_MainMapView>();
    // Current and Selected count as enabled, Unlocked does not; a location without a marker counts
    // as not enabled either.
    for (const auto& [location, shown] : {std::pair{"Diner", State::Current}, std::pair{"Beach", State::Selected},
                                          std::pair{"Park", State::Unlocked}}) {
        engine::GameObject::create(location).addComponent<Root::ROOT_LocationMarker>()->SetState(shown);
    }
    engine::GameObject& achievements = engine::GameObject::create("StoryAchievements");
    for (const char* title : {"Date", "Kiss"}) {
        auto* achievement = achievements.addComponent<Root::ROOT_StoryAchievement>();
        achievement->title = title;
        achievement->Init();
    }
    // The configuration is initialised after both achievements are on the object, and its first
    // entry is then Date, whose type key is put among the seen ones below.
    auto* story = achievements.addComponent<Root::StoryAchievementsConfig>();
    story->Init();
    services.addComponent<Root::ROOT_ConfigManager>()->SetStoryAchievementsConfig(story);
    slot->seenAchievements = {story->storyAchievements.front()->Type()};

    struct Case {
        Type type;
        const char* argument;
        bool value;
        bool result;
    };
    // The answer is whether the finding equals the expected value: Bag is not open, which gives
    // false against true and true against false. CurrentLevel departs from this, as 1_1 is true
    // even with false expected.
    const Case cases[] = {
        {Type::PopupOpen, "", true, true},
        {Type::PopupOpen, "", false, false},
        {Type::PopupOpen, "Shop", true, true},
        {Type::PopupOpen, "Bag", true, false},
        {Type::PopupOpen, "Bag", false, true},
        {Type::CurrentMenu, "MapMenu", true, true},
        {Type::CurrentMenu, "MainMenu", true, false},
        {Type::CurrentMenu, "MainMenu", false, true},
        {Type::PreviouslyPlayedLevel, "1_1", true, true},
        {Type::PreviouslyPlayedLevel, "1_2", true, false},
        {Type::PreviouslyPlayedLevel, "1_2", false, true},
        {Type::CurrentLevel, "1_1", false, true},  // the expected value is not consulted
        {Type::CurrentLevel, "1_2", true, false},
        {Type::CurrentLevel, "9_9", true, false},
        {Type::LocationMarkerEnabled, "Diner", true, true},
        {Type::LocationMarkerEnabled, "Beach", true, true},
        {Type::LocationMarkerEnabled, "Park", true, false},
        {Type::LocationMarkerEnabled, "Park", false, true},
        {Type::LocationMarkerEnabled, "Nowhere", true, false},
        {Type::StoryAchievementSeen, "Date", true, true},
        {Type::StoryAchievementSeen, "Kiss", true, false},
        {Type::StoryAchievementSeen, "Kiss", false, true},
        {Type::StoryAchievementSeen, "Nobody", false, true},  // no such title: is any story key seen
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.type) << " \"" << c.argument << "\" " << c.value);
        engine::LogCapture log;
        EXPECT_EQ(Condition(c.type, c.argument, c.value).Check(), c.result);
        EXPECT_EQ(log.count(engine::LogLevel::Error), 0u);
    }
    // For a title with no achievement the condition asks whether a story key was seen at all.
    // Date's key did not count as one above, but this key does, and so the answer for Nobody turns
    // over.
    slot->seenAchievements.insert("StoryAchievement_Picnic");
    EXPECT_TRUE(Condition(Type::StoryAchievementSeen, "Nobody", true).Check()) << "a story key is seen";
}

TEST_F(TutorialConditionTest, ATutorialCountsAsSeenWhenFinishedOnThisLevelOrSeenInTheProfile) {
    using Type = TM_TutorialCondition::ConditionType;
    // The condition is not handed this manager; it finds it by itself, so it must exist before the
    // first check.
    SpyTutorialManager& tutorials = *engine::GameObject::create("Tutorials").addComponent<SpyTutorialManager>();
    tutorials.FinishedTutorialsOnLevel().push_back("tut_here");
    profile->SetSeenTutorials({"tut_before"});
    // An empty id passes as well; and since false is expected here and the answer is still true,
    // this kind does not compare with the expected value.
    for (const char* id : {"tut_here", "tut_before", ""}) {
        EXPECT_TRUE(Condition(Type::UITutorialSeen, id, false).Check()) << id;
    }
    EXPECT_FALSE(Condition(Type::UITutorialSeen, "tut_never", true).Check());
}

}  // namespace
}  // namespace TimeManagement
