/*
 * Builds tutorials of many kinds, fires them through the real manager, and checks what is lit,
 * blocked, shown and saved. The usual path is a row from Row, a tutorial from Build, a call to
 * Fire, and then a click that should finish it. Build wires each tutorial's request and target
 * hooks back to the manager, which works on the fixture's blocker, spotlight and profile. Targets,
 * speakers and popups are found by name, so the names given to objects decide what a tutorial
 * finds. A tutorial still shown, or an id already in the seen list, changes what later steps of
 * the same test get.
 */
#include "game/guidance/ROOT_TutorialKinds.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/time.h"
#include "engine/data/json.h"
#include "engine/storage/prefs.h"
#include "engine/media/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/content/IBubbleCanvas.h"
#include "game/content/ROOT_CameraManager.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/managers/ROOT_TimeManager.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/sheets/TutorialsSheet.h"
#include "game/guidance/ROOT_SpotLight.h"
#include "game/guidance/ROOT_TutorialManager.h"
#include "game/guidance/ROOT_TutorialTriggerEventManager.h"
#include "game/guidance/TutorialDynamicObject.h"
#include "game/guidance/tests/FixedTutorialCondition.h"
#include "game/ui/input/ROOT_ClickCallback.h"
#include "game/ui/input/ROOT_InputBlocker.h"
#include "game/ui/input/ROOT_InputManager.h"
#include "game/ui/manager/ROOT_CanvasesReferences.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/menus/ROOT_MapMenu.h"
#include "game/ui/popups/ROOT_Popup.h"

namespace Root {
namespace {

using Texts = std::vector<std::string>;
using Objects = std::vector<engine::GameObject*>;

// The tutorial bubble canvas: each bubble is a new object at its speaker, hidden when removed.
class FakeBubbleCanvas : public engine::Component, public IBubbleCanvas {
public:
    void HideAllBubbles() override {}
    void DestroyAllBubbles() override {}
    void AlignBubbles(bool /*onLateUpdate*/) override {}
    // There is no animation here and the finish callback is dropped, so nothing that waits for it
    // runs in these tests.
    engine::GameObject* ShowTutorialBubble(engine::GameObject& speaker, const std::string& text,
                                           std::function<void()> /*onAnimationFinish*/) override {
        // The bubble is created with no parent given, so the parent a test finds on it later was
        // set by the code under test.
        engine::GameObject& bubble = engine::GameObject::create("Bubble_" + speaker.name());
        bubble.transform().setPosition(speaker.transform().position());
        texts.push_back(text);
        return &bubble;
    }
    // The object is only deactivated, not destroyed.
    void RemoveTutorialBubble(engine::GameObject& bubble) override { bubble.setActive(false); }

    // Grows in the order of showing and is never cleared here, so comparing the whole list also
    // proves that no extra bubble was shown.
    Texts texts;
};

// The framework's tutorial manager over a level's UI: the bus, the game time, a profile with a slot, the
// input blocker with its own button, the tutorial bubble canvas, the click-to-continue popup and the
// spotlight with one search light of 200.
class TutorialKindsTest : public testing::Test {
protected:
    // The members declared below are built before this body runs, so the managers, the blocker and
    // the bubble canvas already exist and only have to be joined up here.
    TutorialKindsTest() {
        Managers::SetPlayerProfile(profile);
        engine::GameObject& canvases = engine::GameObject::create("Canvases");
        canvases.addComponent<ROOT_CanvasesReferences>()->uiTutorialBubbleCanvas = &bubbles;
        ui = managers.addComponent<ROOT_UIManager>();
        ui->clickToContinueTutorialPopup = &continuePopup;
        managers.addComponent<ROOT_InputManager>()->inputBlocker = &blocker;
        // The button is put under the blocker before Init runs. ClickAnywhere later presses
        // whatever the blocker returns from Button().
        engine::GameObject::create("Button", &blocker.gameObject()).addComponent<engine::Button>();
        blocker.Init();
        tutorials.Init();
        spotLight = UiObject("TutorialSpotlight", &spotlights).addComponent<ROOT_SpotLight>();
        // The downcast is valid because UiObject creates its objects with a RectTransform as their
        // transform. Light relies on the same thing for the search lights it returns.
        spotLight->searchLight = static_cast<engine::RectTransform*>(&UiObject("SearchLight", &spotLight->gameObject()).transform());
        spotLight->Init(200, true);
        // Starts switched off, so a test that finds it active after Fire knows that the tutorial
        // switched it on.
        spotLight->SetActive(false);
        tutorials.SetSpotLightObject(spotLight);
        loop.tick(0.25);
    }

    static engine::GameObject& UiObject(const std::string& name, engine::GameObject* parent) {
        return engine::GameObject::create(name, parent, std::make_unique<engine::RectTransform>());
    }
    // Makes an object with no parent given, and does not check whether the name is taken. Several
    // tests call it twice with one name on purpose, to see which of the two a tutorial picks.
    static engine::GameObject& Target(const std::string& name, engine::Vector3 position) {
        engine::GameObject& target = engine::GameObject::create(name);
        target.transform().setPosition(position);
        return target;
    }
    // A row of that kind with those targets, speakers ("Guide" says "tut_key") and actions.
    static TutorialData Row(const std::string& id, const Texts& targets, const Texts& actions = {},
                            const Texts& speakers = {}) {
        // Radius, offsets, Parameter and Conditions keep their defaults, and tests set them on the
        // returned row before Build. Row("tut_two", {"Door", "Window"}) gives two spotlight
        // entries and no bubbles.
        TutorialData data{id, actions};
        for (const std::string& target : targets) data.ObjectsToSpotlight.push_back({target});
        for (const std::string& speaker : speakers) data.Bubbles.push_back({speaker, "tut_key"});
        return data;
    }
    // Built as the manager builds a sheet's row: its activation goes through the manager, its targets
    // through the manager's default hooks.
    std::shared_ptr<ROOT_Tutorial> Build(const std::string& kind, TutorialData data) {
        // An unknown id gives null, and the result is used right below, so the kind must be one of
        // the ids the manager knows.
        std::shared_ptr<ROOT_Tutorial> tutorial = tutorials.GetTutorialInstanceByID(kind);
        data.TypeID = kind;
        // The tutorial passes itself by reference and shared_from_this turns that into a shared
        // pointer, which works only because the tutorial is already held by one. The lambda
        // captures the fixture, so the tutorial must not fire after the fixture is gone.
        tutorial->Init(
            std::move(data), [this](ROOT_Tutorial& asking) { tutorials.OnActivateTutorialEvent(asking.shared_from_this()); },
            tutorials.ObjectActionHandler(), tutorials.ObjectClearHandler());
        return tutorial;
    }
    // Its trigger fired; true when it became the current tutorial.
    bool Fire(ROOT_Tutorial& tutorial) {
        // HandleAction only asks for activation; the frame after it gives the manager time to act.
        // Rows made here carry no delay, so one frame is enough. The result is false when a
        // condition fails, but also for a kind that finishes at once, so such tests call
        // HandleAction and tick themselves and look at the seen list.
        tutorial.HandleAction();
        loop.tick(0.25);
        return tutorials.CurrentTutorial() == &tutorial;
    }
    // Presses the blocker's own button, which stands for a click that lands beside any target let
    // through.
    void ClickAnywhere() { blocker.Button()->press(); }
    bool Seen(const std::string& id) const {
        const Texts& seen = profile->SeenTutorials();
        return std::find(seen.begin(), seen.end(), id) != seen.end();
    }
    // The checked at() throws for a search light that was never made, so a wrong index fails the
    // test instead of reading past the end.
    engine::RectTransform& Light(size_t index) const {
        return static_cast<engine::RectTransform&>(spotLight->AvailableSearchLights.at(index)->transform());
    }

    // Has to stay the first member: members are destroyed in reverse order, so this scope opens
    // before the loop, the profile and the objects are made and closes after the other members are
    // gone.
    testing_support::ScopedGameState state{"tutorial-kinds"};
    engine::Loop loop;
    std::shared_ptr<ROOT_PlayerProfile> profile = std::make_shared<ROOT_PlayerProfile>();
    FakeBubbleCanvas& bubbles = *engine::GameObject::create("TutorialBubbles").addComponent<FakeBubbleCanvas>();
    // Must stay above the manager components, because members are initialised in order of
    // declaration and each of those is added to this object.
    engine::GameObject& managers = engine::GameObject::create("Managers");
    ROOT_EventManager& events = *managers.addComponent<ROOT_EventManager>();
    ROOT_TimeManager& time = *managers.addComponent<ROOT_TimeManager>();
    ROOT_TutorialManager& tutorials = *managers.addComponent<ROOT_TutorialManager>();
    ROOT_UIManager* ui = nullptr;
    ROOT_InputBlocker& blocker = *engine::GameObject::create("InputBlocker").addComponent<ROOT_InputBlocker>();
    ROOT_Popup& continuePopup = *engine::GameObject::create("ClickToContinue").addComponent<ROOT_Popup>();
    engine::GameObject& spotlights = UiObject("Spotlights", nullptr);
    ROOT_SpotLight* spotLight = nullptr;
};

TEST_F(TutorialKindsTest, TheManagerMakesEachFrameworkKindByItsExactId) {
    const std::vector<std::pair<const char*, std::type_index>> kinds = {
        {"tut_ShowOnPopup", typeid(ROOT_TutorialShowOnPopup)},
        {"tut_ShowUIElement", typeid(TutorialShowUIElement)},
        {"tut_PointOnElement", typeid(TutorialPointOnElement)},
        {"tut_PointOnExactElement", typeid(TutorialPointOnExactElement)},
        {"tut_Minigame", typeid(TutorialMinigame)},
        {"tut_ShowMarker", typeid(TutorialLocationMarker)},
        {"tut_ShowSceneObject", typeid(TutorialShowSceneObject)},
        {"tut_ClosePopup", typeid(ROOT_ClosePopupTriggerAction)},
        {"tut_TutorialDummy", typeid(TutorialDummy)},
        {"tut_TutorialButtonBlock", typeid(TutorialButtonBlocker)},
        {"tut_ShowPopup", typeid(ROOT_TutorialShowPopup)},
    };
    for (const auto& [id, kind] : kinds) {
        const std::shared_ptr<ROOT_Tutorial> made = tutorials.GetTutorialInstanceByID(id);
        ASSERT_NE(made, nullptr) << id;
        // typeid of the dereferenced pointer gives the type of the object really made, so a base
        // class or a subclass of the expected kind fails here too.
        EXPECT_EQ(std::type_index(typeid(*made)), kind) << id;
    }
    // The whole text has to match: a change of case, trailing parentheses, an empty id and an id
    // that is not in the list above each give null. A sheet may write the kind with parentheses,
    // as the row in the last test does, so these are dealt with before this lookup.
    for (const char* id : {"tut_showpopup", "tut_ShowPopup()", "", "tut_ShowElementOnOrder"}) {
        EXPECT_EQ(tutorials.GetTutorialInstanceByID(id), nullptr) << '"' << id << '"';
    }
}

TEST_F(TutorialKindsTest, WithoutTargetsItShowsItsBubblesAndTheContinuePopupThereAndAnyClickFinishesIt) {
    Target("Guide", {40, 60, 0});
    // Nobody is not in the scene. That speaker is logged and skipped while Guide still gets its
    // bubble, hence one text and one bubble for two speakers.
    const auto tutorial = Build("tut_PointOnElement", Row("tut_hello", {}, {}, {"Guide", "Nobody"}));
    // The capture must begin before Fire, the step in which the missing speaker is reported.
    engine::LogCapture log;
    ASSERT_TRUE(Fire(*tutorial));

    EXPECT_EQ(bubbles.texts, Texts{"tut_key"});
    EXPECT_TRUE(log.contains("Couldn't find bubble with id - Nobody"));
    ASSERT_EQ(tutorial->TutorialBubbles().size(), 1u);
    EXPECT_EQ(tutorial->TutorialBubbles()[0]->parent(), &spotlights) << "drawn with the spotlight";
    EXPECT_TRUE(ui->IsPopupOpened("ClickToContinue"));
    // With no target to stand at, the popup goes to the place of the bubble, which is Guide's
    // position.
    EXPECT_EQ(continuePopup.transform().position(), (engine::Vector3{40, 60, 0}));
    EXPECT_TRUE(blocker.Blocking());
    // No exception object means that no target's clicks are let through, so the blocker itself has
    // to receive the click that finishes the tutorial.
    EXPECT_EQ(blocker.ExceptionObject(), nullptr);

    ClickAnywhere();
    EXPECT_TRUE(Seen("tut_hello"));
    EXPECT_EQ(tutorials.CurrentTutorial(), nullptr);
    EXPECT_FALSE(blocker.Blocking());
    EXPECT_FALSE(ui->IsPopupOpened("ClickToContinue"));
    EXPECT_TRUE(tutorial->TutorialBubbles().empty());
    // A second click with the tutorial closed would reach a listener left on the blocker. The seen
    // list staying at one entry is read as the proof that there is none.
    ClickAnywhere();
    EXPECT_EQ(profile->SeenTutorials().size(), 1u) << "the click is unhooked once it finished";
}

TEST_F(TutorialKindsTest, EachTargetGetsTheNextSearchLightAtItsOffsetSizedByItsRadius) {
    Target("Door", {100, 50, 0});
    Target("Window", {300, 80, 0});
    TutorialData row = Row("tut_two", {"Door", "Window"});
    row.ObjectsToSpotlight[0].SpotlightXOffset = 10;
    row.ObjectsToSpotlight[0].SpotlightYOffset = -5;
    row.ObjectsToSpotlight[1].SpotlightsRadius = 150;
    const auto two = Build("tut_PointOnElement", row);
    ASSERT_TRUE(Fire(*two));

    EXPECT_TRUE(spotLight->Active());
    // The fixture gave the spotlight a single search light, so the second one was added when
    // Window needed it.
    ASSERT_EQ(spotLight->AvailableSearchLights.size(), 2u);
    // The offset is added to the target's position: 100 + 10 and 50 - 5.
    EXPECT_EQ(Light(0).position(), (engine::Vector3{110, 45, 0}));
    EXPECT_EQ(Light(0).sizeDelta(), (engine::Vector2{300, 300})) << "a radius of 0 is 300";
    EXPECT_EQ(Light(1).position(), (engine::Vector3{300, 80, 0}));
    // The radius is used as the full width and height, not doubled: 150 gives 150 by 150.
    EXPECT_EQ(Light(1).sizeDelta(), (engine::Vector2{150, 150}));
    ClickAnywhere();
    EXPECT_FALSE(spotLight->Active());
    // The lights are switched off at close but stay in the list, which is what lets the next
    // tutorial use them again.
    EXPECT_FALSE(Light(1).gameObject().activeSelf());

    Target("Chair", {0, 0, 0});
    // Two ids are needed because a tutorial already seen does not ask to activate again. The first
    // run grows the list from 2 lights to 3, and the second finds 3 and adds none.
    for (const char* id : {"tut_three", "tut_three_again"}) {
        const auto three = Build("tut_PointOnElement", Row(id, {"Door", "Window", "Chair"}));
        ASSERT_TRUE(Fire(*three));
        EXPECT_EQ(spotLight->AvailableSearchLights.size(), 3u) << id << ": a third light once, then reused";
        ClickAnywhere();
    }
}

// An overlay canvas's world is the screen: its element is lit where it is drawn, not where the gameplay
// camera would show that point; a scene object is lit where the gameplay camera shows it.
TEST_F(TutorialKindsTest, AnOverlayCanvasElementIsLitWhereItIsDrawnASceneObjectWhereTheCameraShowsIt) {
    engine::GameObject& cameraObject = engine::GameObject::create("GameplayCamera");
    cameraObject.transform().setPosition({0, 0, -10});
    auto* cameras = engine::GameObject::create("Cameras").addComponent<ROOT_CameraManager>();
    cameras->gameplayCamera = cameraObject.addComponent<engine::Camera>();
    engine::GameObject& hud = UiObject("Hud", nullptr);
    // The canvas mode is left at its default, and the test counts on that being an overlay.
    hud.addComponent<engine::Canvas>();
    engine::GameObject& bubble = UiObject("OrderBubble", &hud);
    // Under an overlay canvas this position is already in screen terms, so it must reach the
    // search light without passing through the camera placed above.
    bubble.transform().setPosition({500, 400, 0});
    Target("Table", {1, 2, 0});
    const auto lit = Build("tut_PointOnElement", Row("tut_lit", {"OrderBubble", "Table"}));
    ASSERT_TRUE(Fire(*lit));

    const engine::Vector3 drawn = bubble.transform().position();
    EXPECT_EQ(Light(0).position(), (engine::Vector3{drawn.x, drawn.y, 0}));
    // The expected point has the table's x and y but a z of -9, one unit from the camera at -10,
    // and not the table's own z of 0. Only x and y of the result are used, and the light itself
    // lies at z 0.
    const engine::Vector3 shown = cameras->gameplayCamera->worldToScreenPoint({1, 2, -9});
    EXPECT_EQ(Light(1).position(), (engine::Vector3{shown.x, shown.y, 0}));
    ClickAnywhere();
}

TEST_F(TutorialKindsTest, APlainTargetMakesAnyClickFinishAButtonOrClickCallbackBecomesTheOneWayThrough) {
    engine::GameObject& button = Target("Play", {0, 0, 0});
    button.addComponent<engine::Button>();
    engine::GameObject& piece = Target("Piece", {0, 0, 0});
    ROOT_ClickCallback& callback = *piece.addComponent<ROOT_ClickCallback>();
    Target("Sign", {0, 0, 0});
    engine::Button* play = button.getComponent<engine::Button>();
    struct Case {
        const char* target;
        std::function<bool()> letThrough;  // the blocker lets the target's clicks through
        std::function<void()> click;
    };
    // Play is let through as a button and Piece by its click callback, while Sign has neither, so
    // a click on the blocker ends it. Sign comes last, so its check also shows that the exceptions
    // made for the first two were taken away when they closed.
    const Case cases[] = {
        {"Play", [&] { return blocker.IsExceptionButton(play); }, [&] { play->press(); }},
        {"Piece", [&] { return blocker.GetCallbackByCaller(&callback) == &callback; },
         [&] { callback.Click(ActionButtonEventType::ButtonUp, {}); }},
        {"Sign", [&] { return !blocker.IsExceptionButton(play) && !blocker.GetCallbackByCaller(&callback); },
         [&] { ClickAnywhere(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        // Each target gets its own id, since the seen list is kept from one case to the next and a
        // seen id would not activate.
        const std::string id = std::string("tut_") + c.target;
        const auto tutorial = Build("tut_PointOnElement", Row(id, {c.target}));
        ASSERT_TRUE(Fire(*tutorial));
        EXPECT_TRUE(blocker.Blocking());
        EXPECT_TRUE(c.letThrough());
        c.click();
        EXPECT_TRUE(Seen(id));
        EXPECT_FALSE(blocker.Blocking());
    }
    EXPECT_EQ(button.getComponent<engine::Button>()->onClick.listenerCount(), 0u) << "unhooked at close";
    {
        // Checks the destructor's part in unhooking. The tutorial is already closed when
        // HookButton adds a listener, so no later close will remove it. It must go when the last
        // shared pointer does, at the end of this block, which also means that the manager may not
        // keep the finished tutorial.
        const auto dropped = Build("tut_PointOnElement", Row("tut_dropped", {"Play"}));
        ASSERT_TRUE(Fire(*dropped));
        tutorials.ForceFinishCurrentTutorial();
        dropped->HookButton(*play);
    }
    EXPECT_EQ(play->onClick.listenerCount(), 0u) << "a tutorial let go of leaves no listener behind";
    EXPECT_TRUE(callback.GetActions(ActionButtonEventType::ButtonUp).empty());
}

TEST_F(TutorialKindsTest, WithNoPointerTheTargetsAreHookedButNoSearchLightMoves) {
    Target("Door", {100, 50, 0});
    // Read before the tutorial fires, to compare with afterwards. Door stands at (100, 50, 0), so
    // a light sent to it would be seen to move.
    const engine::Vector3 resting = Light(0).position();
    const auto tutorial = Build("tut_PointOnElement", Row("tut_quiet", {"Door"}, {ROOT_Tutorial::NO_POINTER}));
    ASSERT_TRUE(Fire(*tutorial));
    // The action holds back only the light. The target is still looked up and recorded, and the
    // click still finishes the tutorial.
    EXPECT_EQ(tutorial->ObjectsToSelect().size(), 1u);
    EXPECT_FALSE(spotLight->Active());
    EXPECT_EQ(Light(0).position(), resting);
    ClickAnywhere();
    EXPECT_TRUE(Seen("tut_quiet"));
}

TEST_F(TutorialKindsTest, WithSkipClickTheTargetIsLitButAnyClickFinishesAndNothingIsUnhooked) {
    engine::GameObject& play = Target("Play", {0, 0, 0});
    play.addComponent<engine::Button>();
    Objects cleared;
    auto tutorial = tutorials.GetTutorialInstanceByID("tut_PointOnElement");
    // Init is called directly because Build always passes the manager's clear hook. A recorder
    // takes its place here to show whether any target is handed over for unhooking.
    tutorial->Init(
        Row("tut_skip", {"Play"}, {ROOT_Tutorial::SKIP_CLICK}),
        [this](ROOT_Tutorial& asking) { tutorials.OnActivateTutorialEvent(asking.shared_from_this()); },
        tutorials.ObjectActionHandler(), [&cleared](ROOT_Tutorial&, engine::GameObject* object) { cleared.push_back(object); });
    ASSERT_TRUE(Fire(*tutorial));
    EXPECT_TRUE(spotLight->Active());
    EXPECT_EQ(blocker.ExceptionObject(), nullptr) << "the blocker takes every click";
    // Play has a button, which would normally be hooked and let through. With this action it gets
    // no listener.
    EXPECT_EQ(play.getComponent<engine::Button>()->onClick.listenerCount(), 0u);
    ClickAnywhere();
    EXPECT_TRUE(Seen("tut_skip"));
    // Nothing was hooked, so the clear hook must not run at close, not even for the target that
    // was lit.
    EXPECT_TRUE(cleared.empty());
}

TEST_F(TutorialKindsTest, WhenNoTargetIsFoundAClickAnywhereStillLetsThePlayerGoOn) {
    const auto tutorial = Build("tut_PointOnElement", Row("tut_lost", {"Gone", "AlsoGone"}));
    engine::LogCapture log;
    ASSERT_TRUE(Fire(*tutorial));
    EXPECT_TRUE(log.contains("Couldn't find object on the scene by the name - Gone"));
    EXPECT_TRUE(tutorial->ObjectsToSelect().empty());
    // The blocker goes up even though there is no target to press. If a click on it did not finish
    // the tutorial, the player would be left with blocked input.
    EXPECT_TRUE(blocker.Blocking());
    ClickAnywhere();
    EXPECT_TRUE(Seen("tut_lost"));
    EXPECT_FALSE(blocker.Blocking());
}

TEST_F(TutorialKindsTest, WithoutASpotlightTargetsAreStillHookedAndTheTutorialFinishes) {
    // Takes away the spotlight set by the constructor. Targets must still be found and recorded,
    // so a null spotlight may skip only the lighting.
    tutorials.SetSpotLightObject(nullptr);
    Target("Door", {100, 50, 0});
    const auto tutorial = Build("tut_PointOnElement", Row("tut_dark", {"Door"}));
    ASSERT_TRUE(Fire(*tutorial));
    EXPECT_EQ(tutorial->ObjectsToSelect().size(), 1u);
    ClickAnywhere();
    EXPECT_TRUE(Seen("tut_dark"));
}

TEST_F(TutorialKindsTest, ASeenOrPreparedTutorialOrOneWhoseConditionFailsDoesNotAskToActivate) {
    struct Case {
        const char* name;
        bool seen;
        bool prepared;
        bool condition;
        bool asks;
    };
    const Case cases[] = {
        {"ready", false, false, true, true},
        {"seen", true, false, true, false},
        {"already prepared", false, true, true, false},
        {"condition false", false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one id, so the seen list is set afresh for each of them.
        profile->SetSeenTutorials(c.seen ? Texts{"tut_ask"} : Texts{});
        int asked = 0;
        // A plain ROOT_Tutorial whose activation callback only counts, so the answer is the
        // tutorial's own and the manager has no part in it.
        auto tutorial = std::make_shared<ROOT_Tutorial>();
        TutorialData row = Row("tut_ask", {});
        // The first condition always holds and the second follows the case. In the last case one
        // true and one false give no request, so every condition has to hold, not just one.
        row.Conditions = {std::make_shared<testing_support::FixedTutorialCondition>(true),
                          std::make_shared<testing_support::FixedTutorialCondition>(c.condition)};
        tutorial->Init(row, [&asked](ROOT_Tutorial&) { ++asked; }, {}, {});
        // Stands for a request that is already waiting to activate; a second trigger must not ask
        // again.
        tutorial->PreparedForActivation = c.prepared;
        tutorial->HandleAction();
        EXPECT_EQ(asked, c.asks ? 1 : 0);
    }
}

TEST_F(TutorialKindsTest, ShowUIElementRecordsEachTargetOnceAndActivatesWhenItsConditionHolds) {
    engine::GameObject& door = Target("Door", {0, 0, 0});
    auto condition = std::make_shared<testing_support::FixedTutorialCondition>(false);
    TutorialData row = Row("tut_ui", {"Door"});
    // The row holds the same condition object as the test, so changing its value further down
    // changes what the tutorial sees without building it again.
    row.Conditions = {condition};
    const auto tutorial = Build("tut_ShowUIElement", row);
    EXPECT_FALSE(Fire(*tutorial));
    // After the rename a new search for Door can no longer find the first object. It can be in the
    // list at the end only if the first attempt recorded it, although that attempt was refused.
    door.setName("Renamed");
    Target("Door", {0, 0, 0});  // a second object of the name: the first stays recorded
    EXPECT_FALSE(Fire(*tutorial));

    condition->value = true;
    ASSERT_TRUE(Fire(*tutorial));
    ASSERT_EQ(tutorial->ObjectsToSelect().size(), 1u);
    EXPECT_EQ(tutorial->ObjectsToSelect()[0].get(), &door);
}

// A gameplay trigger hands a customer's order bubble over under the row's first name ("Tray"): the kinds
// that point at named elements still light the element, and take the bubble only when there is none.
TEST_F(TutorialKindsTest, AnObjectHandedOverUnderAnElementsNameStandsInOnlyWhenTheElementIsMissing) {
    struct Case {
        const char* kind;
        // Goes into the row's Parameter. The exact-element kind looks inside the object of that
        // name, so it needs HUD, while the other kind is given an empty one.
        const char* area;
    };
    const Case cases[] = {{"tut_ShowUIElement", ""}, {"tut_PointOnExactElement", "HUD"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Target("Tray", {0, 0, 0}).setActive(false);  // the other HUD's, not shown
        engine::GameObject& hud = Target("HUD", {0, 0, 0});
        engine::GameObject& tray = engine::GameObject::create("Tray", &hud);
        engine::GameObject& bubble = Target("Bubble_3", {0, 0, 0});
        // Builds a new tutorial at each call with the tray shown or hidden. The seen list is
        // emptied first because the id is the same each time.
        const auto handedOver = [&](bool trayShown) {
            profile->SetSeenTutorials({});
            tray.setActive(trayShown);
            TutorialData row = Row("tut_tray", {"Tray"});
            row.Parameter = c.area;
            const auto tutorial = Build(c.kind, row);
            tutorial->SetTriggerEvent(ROOT_TutorialTriggerEventManager().GetTutorialTriggerEventByName("LocationMarkerStateShown"));
            tutorial->InitTriggerEvent();
            // Calling the assign action by hand plays the part of the gameplay trigger, which
            // hands over the bubble under the name Tray. The trigger has to be set and initialised
            // first.
            tutorial->TriggerEvent()->AssignAction()(AssignableObject{"Tray", &bubble});
            return tutorial;
        };

        const auto shown = handedOver(true);
        ASSERT_TRUE(Fire(*shown));
        ASSERT_EQ(shown->ObjectsToSelect().size(), 1u);
        EXPECT_EQ(shown->ObjectsToSelect()[0].get(), &tray);
        ClickAnywhere();

        // A tray that exists but is inactive counts as missing, so now the object handed over is
        // taken.
        const auto hidden = handedOver(false);
        ASSERT_TRUE(Fire(*hidden));
        ASSERT_EQ(hidden->ObjectsToSelect().size(), 1u);
        EXPECT_EQ(hidden->ObjectsToSelect()[0].get(), &bubble);
        ClickAnywhere();
        hud.setActive(false);  // the next case finds its own
    }
}

TEST_F(TutorialKindsTest, ButtonBlockIsSeenAtActivationAndStaysUntilForcedToFinish) {
    const auto tutorial = Build("tut_TutorialButtonBlock", Row("tut_block", {}));
    ASSERT_TRUE(Fire(*tutorial));
    // This kind is saved when it activates and not when it closes. A forced finish leaves other
    // tutorials unseen, so the id would be lost if saving waited for the close.
    EXPECT_TRUE(Seen("tut_block"));
    EXPECT_TRUE(blocker.Blocking());
    ClickAnywhere();
    EXPECT_EQ(tutorials.CurrentTutorial(), tutorial.get()) << "a click does not end it";
    tutorials.ForceFinishCurrentTutorial();
    EXPECT_FALSE(blocker.Blocking());
}

TEST_F(TutorialKindsTest, ShowPopupOpensItsPopupAndFinishesWhenAnyPopupCloses) {
    ROOT_Popup& shop = *engine::GameObject::create("Shop").addComponent<ROOT_Popup>();
    // The row names the popup by its text, so the UI manager has to know the popup before the
    // tutorial opens it.
    ui->AddPopup(&shop);
    TutorialData row = Row("tut_shop", {}, {ROOT_Tutorial::BLOCK_TIMELINE});
    row.Parameter = "Shop";
    const auto tutorial = Build("tut_ShowPopup", row);
    ASSERT_TRUE(Fire(*tutorial));
    EXPECT_TRUE(shop.IsOpen());
    // The blocker stays down, so it does not take the clicks meant for the popup.
    EXPECT_FALSE(blocker.Blocking());
    EXPECT_EQ(engine::Time::timeScale(), 0) << "blockTimeline holds game time";

    // The event is raised for a popup other than the one this tutorial opened, and that is enough
    // to finish it.
    events.OnPopupClosed(&continuePopup);
    EXPECT_TRUE(Seen("tut_shop"));
    EXPECT_GT(engine::Time::timeScale(), 0);
    // Emptied so that a listener still attached would show itself by adding the id again at the
    // next close.
    profile->SetSeenTutorials({});
    events.OnPopupClosed(&shop);
    EXPECT_TRUE(profile->SeenTutorials().empty()) << "no longer listening";
}

TEST_F(TutorialKindsTest, ADummyFinishesAtOnceAndBlockMovementLeavesTheBlockerUp) {
    const auto tutorial = Build("tut_TutorialDummy", Row("tut_dummy", {}, {ROOT_Tutorial::BLOCK_MOVEMENT}));
    // Fire would return false here, because the tutorial is already finished and no longer current
    // when its frame ends.
    tutorial->HandleAction();
    loop.tick(0.25);
    EXPECT_TRUE(Seen("tut_dummy"));
    EXPECT_EQ(tutorials.CurrentTutorial(), nullptr);
    // With this action the finish does not lower the blocker, so it stays up with no current
    // tutorial.
    EXPECT_TRUE(blocker.Blocking());
}

TEST_F(TutorialKindsTest, ShowOnPopupLooksInsideItsPopupOnlyAndClosePopupGoesBackFromIt) {
    ROOT_Popup& shop = *engine::GameObject::create("Shop").addComponent<ROOT_Popup>();
    ui->AddPopup(&shop);
    engine::GameObject& inside = engine::GameObject::create("Buy", &shop.gameObject());
    // Lies outside the popup, so it must not be found, although a search of the whole scene would
    // find it.
    engine::GameObject::create("Sell");
    TutorialData row = Row("tut_popup", {"Buy"});
    row.Parameter = "Shop";
    const auto onPopup = Build("tut_ShowOnPopup", row);
    EXPECT_EQ(onPopup->GetObjectToSelect("Buy"), &inside);
    EXPECT_EQ(onPopup->GetObjectToSelect("Sell"), nullptr);

    // A missing popup is reported while the tutorial is built, before any trigger, so the capture
    // starts ahead of Build.
    engine::LogCapture log;
    row.Parameter = "Bag";
    Build("tut_ShowOnPopup", row);
    EXPECT_TRUE(log.contains("Could not find popup with name - Bag"));

    // The popup has to be open first, or the closed state checked below would prove nothing.
    shop.Open();
    row.Parameter = "Shop";
    const auto close = Build("tut_ClosePopup", row);
    close->HandleAction();
    loop.tick(0.25);
    EXPECT_FALSE(ui->IsPopupOpened("Shop"));
    // Both tutorials share the id from the row, but the first was never fired, so the entry comes
    // from the closing one.
    EXPECT_TRUE(Seen("tut_popup"));
}

TEST_F(TutorialKindsTest, ARefreshResubscribesAnUnseenTutorialAndDropsItsPreparedMark) {
    int fired = 0;
    auto tutorial = std::make_shared<ROOT_Tutorial>();
    tutorial->SetTriggerEvent(ROOT_TutorialTriggerEventManager().GetTutorialTriggerEventByName("MapLoaded"));
    tutorial->Init(Row("tut_map", {}), [&fired](ROOT_Tutorial&) { ++fired; }, {}, {});
    // Placed straight into the manager's list, since Refresh works on the tutorials it finds
    // there.
    tutorials._tutorials = {tutorial};
    // Set by hand so that the effect of Refresh shows. A tutorial still marked would ignore its
    // trigger, as an earlier test checks, and the count would stay at 0.
    tutorial->PreparedForActivation = true;
    tutorials.Refresh();  // as a level start does: the built tutorials listen to their triggers
    // The repeat is the point: if Refresh added a subscription without dropping the one before, a
    // single raise would count 2.
    tutorials.Refresh();  // as a level start does: the built tutorials listen to their triggers
    EXPECT_FALSE(tutorial->PreparedForActivation);
    events.MainMapLoaded.raise();
    EXPECT_EQ(fired, 1) << "subscribed once";

    profile->AddSeenTutorial("tut_map");
    tutorial->FinishCurrentEvent();
    tutorials.Refresh();  // as a level start does: the built tutorials listen to their triggers
    events.MainMapLoaded.raise();
    EXPECT_EQ(fired, 1) << "seen: not subscribed again";
}

TEST_F(TutorialKindsTest, HandedOverAndSearchedForObjectsStandForTheirNames) {
    engine::GameObject& named = Target("Marker", {0, 0, 0});
    engine::GameObject& button = Target("LocationButton", {0, 0, 0});
    auto marker = std::dynamic_pointer_cast<TutorialLocationMarker>(
        Build("tut_ShowMarker", Row("tut_marker", {"Marker"})));
    // Before any object is handed over, the name is looked up in the scene.
    EXPECT_EQ(marker->GetObjectToSelect("Marker"), &named) << "nothing handed over yet";
    auto markerTrigger = ROOT_TutorialTriggerEventManager().GetTutorialTriggerEventByName("LocationMarkerStateShown");
    marker->SetTriggerEvent(std::move(markerTrigger));
    marker->InitTriggerEvent();
    // From here on the handed-over button answers to Marker, although the scene still has an
    // object of that name. This kind prefers what it was given, unlike the two element kinds
    // tested above.
    marker->TriggerEvent()->AssignAction()(AssignableObject{"Marker", &button});
    EXPECT_EQ(marker->GetObjectToSelect("Marker"), &button);
    EXPECT_EQ(marker->GetObjectToSelect("LocationButton"), &button) << "other names: the scene";

    engine::GameObject& area = Target("Shelf", {0, 0, 0});
    engine::GameObject& inside = engine::GameObject::create("Jar", &area);
    // A second Jar outside the shelf, so finding the right one depends on the area and not on the
    // name alone.
    Target("Jar", {0, 0, 0});
    TutorialData row = Row("tut_exact", {"Jar"});
    row.Parameter = "Shelf";
    const auto exact = Build("tut_PointOnExactElement", row);
    EXPECT_EQ(exact->GetObjectToSelect("Jar"), &inside) << "found inside the area, not elsewhere";
    ASSERT_TRUE(Fire(*exact));
    ASSERT_EQ(exact->ObjectsToSelect().size(), 1u);
    EXPECT_EQ(exact->ObjectsToSelect()[0].get(), &inside);
    ClickAnywhere();

    engine::LogCapture log;
    // This kind needs a target and refuses to activate without one, while tut_PointOnElement with
    // no targets still shows and waits for any click.
    const auto empty = Build("tut_PointOnExactElement", Row("tut_exact_none", {}));
    EXPECT_FALSE(Fire(*empty)) << "nothing to point at: no activation";
    EXPECT_TRUE(log.contains("Trying to point on exact element but there is no object to select! TUTORIAL with ID - tut_exact_none"));
}

TEST_F(TutorialKindsTest, ShowSceneObjectShowsItsPreparedObjectUntilAnyClick) {
    ROOT_MapMenu& map = *engine::GameObject::create("MapMenu").addComponent<ROOT_MapMenu>();
    ui->mapMenu = &map;
    // The container must be set before Build, because the object to show is looked up there as the
    // tutorial is built.
    map.tutorialObjectsContainer = &engine::GameObject::create("TutorialObjects");
    engine::GameObject& sign = engine::GameObject::create("Sign", map.tutorialObjectsContainer.get());
    // Prepared objects wait inactive, so the lookup has to find inactive children too.
    sign.setActive(false);
    const auto tutorial = Build("tut_ShowSceneObject", Row("tut_sign", {"Sign"}));
    ASSERT_TRUE(Fire(*tutorial));
    EXPECT_TRUE(sign.activeSelf());
    EXPECT_TRUE(blocker.Blocking());
    ClickAnywhere();
    EXPECT_FALSE(sign.activeSelf());
    EXPECT_TRUE(Seen("tut_sign"));

    engine::GameObject& hint = engine::GameObject::create("Hint", map.tutorialObjectsContainer.get());
    // Changes how the object is treated: activation leaves it hidden and closing starts its
    // hiding, instead of switching the object on and off.
    TutorialDynamicObject& dynamic = *hint.addComponent<TutorialDynamicObject>();
    hint.setActive(false);
    const auto flying = Build("tut_ShowSceneObject", Row("tut_hint", {"Hint"}));
    ASSERT_TRUE(Fire(*flying));
    EXPECT_FALSE(hint.activeSelf()) << "a dynamic object shows itself with its message";
    dynamic.Show("tut_key");
    ClickAnywhere();
    EXPECT_TRUE(dynamic.IsHiding()) << "it flies away";

    engine::LogCapture log;
    // Only built and not fired, as the missing object is already reported at this point.
    Build("tut_ShowSceneObject", Row("tut_nothing", {"Poster"}));
    EXPECT_TRUE(log.contains("Tutorial tut_nothing couldn't find object to show specified as object to select in sheets: "
                             "Poster. It should be direct child of TutorialObjects"));
}

// A sheet's row on the second slot: the popup shows, 0.5 s of game time later the tutorial shows with its
// button lit, and the player's press on that button finishes it and saves it in that slot's store entry.
TEST_F(TutorialKindsTest, AShowOnPopupRowActivatesHalfASecondAfterItsPopupAndItsButtonFinishesIt) {
    profile->AddSlot("Second");
    // Slots are counted from 0, so 1 selects the slot just added beside the one the profile
    // started with. The same index appears in the name of the stored entry read at the end.
    profile->selectedSlot = 1;
    ROOT_Popup& shop = *engine::GameObject::create("Shop").addComponent<ROOT_Popup>();
    ui->AddPopup(&shop);
    engine::Button& buy = *UiObject("Buy", &shop.gameObject()).addComponent<engine::Button>();
    engine::Json values = engine::Json::array();
    // The first row names the columns and each later row fills them by position, so both lists
    // need the same order and length. The delay is a parameter inside the trigger's text, not a
    // column of its own.
    values.push_back(Texts{"#uniqueId", "#parameter", "#tutorialId", "#triggerEvent", "#objectToSelect",
                           "#bubbleSpeakerId", "#conditions"});
    values.push_back(Texts{"tut_shop", "Shop", "tut_ShowOnPopup()", "PopupShown(param=Shop,delay=0.5)", "Buy", "", ""});
    engine::Json file;
    file["values"] = values;
    // Clears the manager's tutorials first, so that the count below is of this sheet's row alone.
    tutorials.ResetTutorials();
    tutorials.InitTutorials(TutorialsSheet(file.dump(), "Tutorials"), nullptr);
    ASSERT_EQ(tutorials._tutorials.size(), 1u);
    tutorials.Refresh();  // as a level start does: the built tutorials listen to their triggers

    shop.Open();
    shop.OnOpenAnimationFinish();  // no animator here: the popup counts as shown at once
    loop.tick(0.25);
    EXPECT_EQ(tutorials.CurrentTutorial(), nullptr) << "0.25 s of 0.5 s";
    // The two frames add up to 0.55 s, which passes the delay of 0.5 s.
    loop.tick(0.3);
    ASSERT_NE(tutorials.CurrentTutorial(), nullptr);
    EXPECT_EQ(tutorials.CurrentTutorial()->ID(), "tut_shop");
    EXPECT_TRUE(blocker.Blocking());

    // The target is a button, so only its own press counts, and a click on the blocker must leave
    // the tutorial open.
    ClickAnywhere();
    EXPECT_NE(tutorials.CurrentTutorial(), nullptr) << "a press beside the button is swallowed";
    buy.press();
    EXPECT_EQ(tutorials.CurrentTutorial(), nullptr);
    EXPECT_FALSE(blocker.Blocking());
    EXPECT_EQ(profile->SelectedSlot()->seenUITutorials, Texts{"tut_shop"});
    EXPECT_TRUE(profile->slots[0]->seenUITutorials.empty());
    // Read back from the store and not from the profile object, which shows that finishing also
    // wrote the slot out.
    const std::string stored = engine::Prefs::instance().getString("PlayerProfile1");
    EXPECT_NE(stored.find("\"tut_shop\""), std::string::npos) << stored;
}

}  // namespace
}  // namespace Root
