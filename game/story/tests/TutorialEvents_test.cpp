/*
 * Checks how tutorial questions and hints are made from rows, shown, answered, skipped and
 * finished. The fixture builds a small UI scene on top of the input scene, and a test builds a
 * timeline from rows and mostly plays the event directly; one test lets the timeline run its
 * blocks frame by frame. A question leads to a bubble, and its answer sets the level's tutorial
 * switch and may move the timeline's current index past the tutorial rows. A hint leads to an
 * arrow, a bubble or a popup and registers itself as the input's blocker until a press or a skip
 * ends it. Bubbles, blocker and time scale are shared, so looped cases take down what they showed
 * before the next one starts.
 */
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/destroy.h"
#include "engine/core/find.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/storage/paths.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/managers/ROOT_TimeManager.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/sheets/ROOT_TimelineSheet.h"
#include "game/data/tests/MechanicsTestSupport.h"
#include "game/data/tests/ServicesTestSupport.h"
#include "game/meta/ROOT_Autoplay.h"
#include "game/story/bubbles/Bubble.h"
#include "game/story/bubbles/BubbleCanvas.h"
#include "game/story/bubbles/BubbleSpeaker.h"
#include "game/story/events/TimelineEventTUTORIAL.h"
#include "game/story/events/TimelineEventTUTORIALHINT.h"
#include "game/story/tests/TimelineTestSupport.h"
#include "game/story/timeline/ROOT_Timeline.h"
#include "game/ui/hints/ROOT_HintManager.h"
#include "game/ui/manager/ROOT_CanvasesReferences.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/popups/ROOT_Popup.h"
#include "game/ui/tests/InputTestSupport.h"

namespace Root {
namespace {

using Texts = std::vector<std::string>;
using testing_support::Row;

// The current mode's level manager: only its tutorial switch.
class TutorialLevelManager : public engine::Component, public Mechanics::testing_support::NullLevelManager {
public:
    bool ShowTutorial() const override { return showTutorial; }
    void SetShowTutorial(bool value) override { showTutorial = value; }

    bool showTutorial = false;
};

// A hint of a mode that shows it while another tutorial step waits, and hands the input back to it after.
class StackedHint : public TimelineEventTUTORIALHINT {
public:
    // Fills the saved pair by hand, so a test can stack two hints without a mode that does it.
    // Finishing the hint makes this pair the blocker again.
    void SavePrevious(TimelineEvent* te, engine::GameObject* go) {
        _prevBlockerTE = te;
        _prevBlockerGO = go;
    }
};

// The input scene with what tutorial events reach: the bubble canvas on the UI manager with the
// click-to-continue tutorial popup, the time manager, the hint manager's arrow template, the autoplay,
// translations, a view and a main camera (the screen's centre is world (0, 0), 108 pixels a unit).
class TutorialEventsTest : public testing_support::InputSceneTest {
protected:
    static constexpr float PixelsPerUnit = 108;

    TutorialEventsTest() {
        engine::Paths::setShipped(std::filesystem::path(GAME_SOURCE_DIR) / "assets");
        // The counter is static and would go on from the previous test.
        BubbleCanvas::bubbleNumber = 0;
        engine::GameObject& root = AddRect("MainCanvas", nullptr);
        root.addComponent<engine::Canvas>();
        engine::GameObject& canvasObject = AddRect("BubbleCanvas", &root);
        // Kept inactive until the template path is set and both the canvas references and the UI
        // manager's popup are in place; it is switched on further down.
        canvasObject.setActive(false);
        canvas = canvasObject.addComponent<BubbleCanvas>();
        canvas->bubbleTemplatePath = "UI/Bubble";
        auto* references = engine::GameObject::create("Canvases").addComponent<ROOT_CanvasesReferences>();
        references->bubbleCanvas = canvas;
        ui = engine::GameObject::create("UIManager").addComponent<ROOT_UIManager>();
        popup = AddRect("ClickToContinueTutorialPopup", &root).addComponent<ROOT_Popup>();
        ui->clickToContinueTutorialPopup = popup;
        canvasObject.setActive(true);

        time = base->addComponent<ROOT_TimeManager>();
        autoplay = base->addComponent<ROOT_Autoplay>();
        translations = base->addComponent<testing_services::FakeTranslations>();
        // The first key is the standard question, used when a row brings no text of its own; the
        // other two are texts that rows name by key.
        translations->texts = {{"tutorial_if_show_question", "Show me how?"},
                               {"tut_cook", "Cook it!"},
                               {"tut_tap", "Tap the oven"}};
        auto* hints = base->addComponent<ROOT_HintManager>();
        engine::GameObject& arrow = engine::GameObject::create("HintPointer");
        // The template itself stays hidden, whereas the arrow of a playing hint is expected to be
        // active.
        arrow.setActive(false);
        hints->hintPointerTemplate = &arrow;

        AddInputManager()->Init();
        input->SetView(AddView("Screen"));
        AddMainCamera();
        // One frame runs before the test body, so the scene has been updated once when the first
        // event plays.
        step();
    }
    // A hint with text stops game time, and the time scale and the shipped path are global. A test
    // that ends with a hint still open must not leave either to the next one.
    ~TutorialEventsTest() override {
        engine::Time::setTimeScale(1);
        engine::Paths::reset();
    }

    static engine::GameObject& AddRect(const std::string& name, engine::GameObject* parent) {
        return engine::GameObject::create(name, parent, std::make_unique<engine::RectTransform>());
    }
    static BubbleSpeaker* AddSpeaker(const std::string& name) {
        return engine::GameObject::create(name).addComponent<BubbleSpeaker>();
    }
    // A screen point of a world point on the plane z = 0.
    static engine::Vector2 ScreenOf(engine::Vector2 world) {
        // The screen's centre is pixel (960, 540). World (4, 2) gives 960 + 4 * 108 = 1392 and 540
        // + 2 * 108 = 756.
        return {960 + world.x * PixelsPerUnit, 540 + world.y * PixelsPerUnit};
    }

    // The current mode with a level manager whose tutorial switch starts as given.
    TutorialLevelManager* ConnectMode(bool showTutorial) {
        // Each call adds another level manager to the base object and puts it in place of the
        // model's earlier one, so a looped test has to use the pointer from its latest call.
        auto* levelManager = base->addComponent<TutorialLevelManager>();
        levelManager->showTutorial = showTutorial;
        Mechanics::MechanicsConnector::GetMechanicsModel(Mechanics::MechanicsEnum::EXAMPLE)->SetLevelManager(levelManager);
        Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::EXAMPLE);
        return levelManager;
    }

    // A timeline built from the rows; its events are made but nothing plays until a test starts one.
    ROOT_Timeline& Build(const std::vector<TimelineSheetData>& rows) { return timelines.Build(rows); }
    // The index is checked by at(), which throws when it is past the end. The type check can't be
    // an ASSERT, because those return without a value and this function returns a reference.
    template <class Kind>
    Kind& Event(const ROOT_Timeline& timeline, size_t index) {
        Kind* te = dynamic_cast<Kind*>(timeline.Events().at(index).get());
        EXPECT_NE(te, nullptr) << "event " << index;
        return *te;
    }
    // A TUTORIAL that skips five rows, followed by those rows and one more.
    TimelineEventTUTORIAL& Question(const std::string& text = "") {
        // Seven rows in all, with indices 0 to 6, so an index moved on by 5 still names a row.
        std::vector<TimelineSheetData> rows{Row("TUTORIAL", {}, {}, {"5"}, text)};
        for (int i = 0; i < 6; ++i) rows.push_back(Row("BREAK"));
        timeline = &Build(rows);
        return Event<TimelineEventTUTORIAL>(*timeline, 0);
    }
    TimelineEventTUTORIALHINT& Hint(const std::string& hinted, const std::string& text = "",
                                    const std::string& arg = "") {
        // The member is replaced on each call; a test that needs the timeline of an earlier hint
        // has to keep it itself.
        timeline = &Build({Row("TUTORIAL_HINT", {}, {hinted}, {arg}, text)});
        return Event<TimelineEventTUTORIALHINT>(*timeline, 0);
    }
    static engine::GameObject& AddObject(const std::string& name, engine::Vector3 position) {
        engine::GameObject& object = engine::GameObject::create(name);
        object.transform().setPosition(position);
        return object;
    }

    ITutorialBlockingEvent* BlockingEvent() const {
        // Both outputs start as null, so the ignored result is not needed: without a blocker null
        // is returned.
        ITutorialBlockingEvent* te = nullptr;
        engine::GameObject* object = nullptr;
        input->TryGetTutorialBlockingEvent(te, object);
        return te;
    }
    engine::GameObject* BlockingObject() const {
        ITutorialBlockingEvent* te = nullptr;
        engine::GameObject* object = nullptr;
        input->TryGetTutorialBlockingEvent(te, object);
        return object;
    }
    // A bubble that fades out is still active, so hiding has to be checked as well. Null counts as
    // not showing.
    static bool Showing(const Bubble* bubble) { return bubble && bubble->IsActive() && !bubble->IsHiding(); }
    // Closing hands the popup to its animation; the UI manager forgets it at once.
    bool PopupOpen() const { return ui->IsPopupOpened("ClickToContinueTutorialPopup"); }

    // Destroyed after the destructor's body but before the base class, so the timelines go while
    // the input scene still exists.
    testing_support::TimelineRows timelines;
    ROOT_Timeline* timeline = nullptr;
    BubbleCanvas* canvas = nullptr;
    ROOT_UIManager* ui = nullptr;
    ROOT_Popup* popup = nullptr;
    ROOT_TimeManager* time = nullptr;
    ROOT_Autoplay* autoplay = nullptr;
    testing_services::FakeTranslations* translations = nullptr;
};

// The events are only made here, not played. A text key is already translated at this point, and
// the suffix (dtp) is cut from the speaker's name and selects the bubble type without a tip. Bad
// input does not stop the event from being made: an unknown speaker becomes null and an unreadable
// count becomes 0, which skips nothing.
TEST_F(TutorialEventsTest, ATutorialRowMakesTheQuestionWithItsRowsToSkipSpeakerAndText) {
    BubbleSpeaker* host = AddSpeaker("Host");
    const struct {
        const char* label;
        TimelineSheetData row;
        int skipLines;
        const char* text;
        BubbleSpeaker* speaker;
        Bubble::BubbleType type;
    } cases[] = {
        {"plain", Row("TUTORIAL", {}, {}, {"5"}), 5, "", nullptr, Bubble::BubbleType::TutorialQuestion},
        {"own question", Row("TUTORIAL", {"Host"}, {}, {"3"}, "tut_cook"), 3, "Cook it!", host,
         Bubble::BubbleType::TutorialQuestion},
        {"speaker without tip", Row("TUTORIAL", {"Host(dtp)"}, {}, {"2"}), 2, "", host,
         Bubble::BubbleType::TutorialQuestionNoTip},
        {"unknown speaker", Row("TUTORIAL", {"Nobody"}, {}, {"2"}), 2, "", nullptr,
         Bubble::BubbleType::TutorialQuestion},
        {"unreadable count", Row("TUTORIAL", {}, {}, {"many"}), 0, "", nullptr, Bubble::BubbleType::TutorialQuestion},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        TimelineEventTUTORIAL& te = Event<TimelineEventTUTORIAL>(Build({c.row}), 0);
        EXPECT_EQ(te.SkipLines(), c.skipLines);
        EXPECT_EQ(te.Text(), c.text);
        EXPECT_EQ(te.Speaker(), c.speaker);
        EXPECT_EQ(te.BubbleType(), c.type);
    }
}

// The options in brackets are split from the object's name: Oven(rot=90) gives the name Oven and a
// rotation of 90, and a rotation that is not a number gives 0. A row without a place still makes a
// hint, with an empty name.
TEST_F(TutorialEventsTest, ATutorialHintRowMakesTheHintWithItsObjectArrowSpeakerAndText) {
    BubbleSpeaker* host = AddSpeaker("Host");
    const struct {
        const char* label;
        TimelineSheetData row;
        const char* hinted;
        float rotation;
        const char* text;
        BubbleSpeaker* speaker;
        Bubble::BubbleType type;
    } cases[] = {
        {"plain", Row("TUTORIAL_HINT", {}, {"Oven"}), "Oven", 0, "", nullptr, Bubble::BubbleType::Simple},
        {"turned arrow", Row("TUTORIAL_HINT", {"Host"}, {"Oven(rot=90)"}, {}, "tut_tap"), "Oven", 90, "Tap the oven",
         host, Bubble::BubbleType::Simple},
        {"unreadable turn", Row("TUTORIAL_HINT", {}, {"Oven(rot=left)"}), "Oven", 0, "", nullptr,
         Bubble::BubbleType::Simple},
        {"speaker without tip", Row("TUTORIAL_HINT", {"Host(dtp)"}, {"Oven"}), "Oven", 0, "", host,
         Bubble::BubbleType::SimpleNoTip},
        {"no place", Row("TUTORIAL_HINT"), "", 0, "", nullptr, Bubble::BubbleType::Simple},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        TimelineEventTUTORIALHINT& te = Event<TimelineEventTUTORIALHINT>(Build({c.row}), 0);
        EXPECT_EQ(te.HintedObjectName(), c.hinted);
        EXPECT_FLOAT_EQ(te.ArrowRotation(), c.rotation);
        EXPECT_EQ(te.HintText(), c.text);
        EXPECT_EQ(te.Speaker(), c.speaker);
        EXPECT_EQ(te.BubbleType(), c.type);
        // The timeline passes this value to the input manager just before it starts the event.
        EXPECT_TRUE(te.IsTutorialEvent());
    }
}

TEST_F(TutorialEventsTest, TheAnswerSetsTheLevelsTutorialSwitchAndNoSkipsTheTutorialRows) {
    const struct {
        const char* label;
        bool mode;
        bool yes;
        int rowsOn;
        bool showTutorial;
    } cases[] = {
        {"no", true, false, 5, false},
        {"yes", true, true, 0, true},
        // Without a mode no level shows a tutorial, whatever the answer.
        {"yes without a mode", false, true, 5, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Drops the mode connected by the case before, otherwise the case without a mode would
        // still find one.
        Mechanics::MechanicsConnector::ResetForTests();
        // The switch starts as the opposite of the answer, so the check below can succeed only if
        // the answer wrote it.
        TutorialLevelManager* levelManager = c.mode ? ConnectMode(!c.yes) : nullptr;
        TimelineEventTUTORIAL& te = Question();
        te.TryPlaying();
        Bubble* bubble = te.QuestionBubble();
        ASSERT_TRUE(Showing(bubble));
        EXPECT_FALSE(te.Finished());

        c.yes ? canvas->TutorialYes() : canvas->TutorialNo();
        EXPECT_TRUE(te.Finished());
        // The index starts at 0 and the event is played without the timeline driving it, so 5 can
        // only come from the answer.
        EXPECT_EQ(timeline->CurrentEventIndex(), c.rowsOn);
        EXPECT_FALSE(Showing(bubble));
        if (levelManager) {
            EXPECT_EQ(levelManager->showTutorial, c.showTutorial);
        }
    }
}

// Unlike the direct calls above, this goes through Play and the block logic, and so shows that the
// index moved by an answer also decides which block comes next.
TEST_F(TutorialEventsTest, PlayedByTheTimelineAnsweringNoJumpsOverTheTutorialsRows) {
    std::vector<int> startedRows;
    // The lambda holds a reference to the list, which is declared first and therefore outlives the
    // subscription.
    const engine::Subscription timelineEventStarted = events->TimelineEventStarted.subscribe([&startedRows](TimelineEvent* te) { startedRows.push_back(te->SourceRow()); });
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        startedRows.clear();
        ConnectMode(false);
        // Each row its own block. The count takes in the question's own row: the tutorial is rows 0 to 4.
        std::vector<TimelineSheetData> rows{Row("TUTORIAL", {}, {}, {"5"})};
        for (int i = 0; i < 6; ++i) rows.push_back(Row("STEP"));
        ROOT_Timeline& played = Build(rows);
        played.Play(false);
        // Enough frames for the question to start. It then has to keep its block waiting, because
        // nobody has answered.
        step(2);
        auto& question = Event<TimelineEventTUTORIAL>(played, 0);
        ASSERT_FALSE(question.Finished());

        yes ? canvas->TutorialYes() : canvas->TutorialNo();
        // A block takes at least two frames, one to start its event and one to move on after it
        // has finished. Six remaining blocks need 12 or more, so 30 leaves room.
        step(30);
        // With no, 0 + 5 makes row 5 the next one and rows 1 to 4 never start. With yes the rows
        // run through in order.
        EXPECT_EQ(startedRows, yes ? (std::vector<int>{0, 1, 2, 3, 4, 5, 6}) : (std::vector<int>{0, 5, 6}));
    }
}

TEST_F(TutorialEventsTest, TheQuestionIsTheRowsTranslatedTextOrElseTheStandardOne) {
    for (const auto& [key, shown] : {std::pair{"", "Show me how?"}, std::pair{"tut_cook", "Cook it!"}}) {
        SCOPED_TRACE(key);
        TimelineEventTUTORIAL& te = Question(key);
        te.TryPlaying();
        ASSERT_NE(te.QuestionBubble(), nullptr);
        ASSERT_NE(te.QuestionBubble()->textT.get(), nullptr);
        EXPECT_EQ(te.QuestionBubble()->textT->text(), shown);
        // Answering closes the question, so the next case starts without an open bubble.
        canvas->TutorialYes();
    }
}

TEST_F(TutorialEventsTest, WithNobodyToAnswerTheQuestionIsNotAskedAndTheTutorialRowsAreSkipped) {
    const struct {
        const char* label;
        bool autoplayOn;
        bool canvasGone;
    } cases[] = {
        {"the game plays itself", true, false},
        // Nothing could ever answer, so waiting would hold the story for ever.
        {"no bubble canvas", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The switch starts on, so finding it off afterwards shows that a question nobody can
        // answer is treated like a no.
        TutorialLevelManager* levelManager = ConnectMode(true);
        // Toggled only when the state differs. The second case thus turns autoplay off again, and
        // the missing canvas is the one reason left.
        if (c.autoplayOn != autoplay->IsOn()) autoplay->ToggleAutoplay();
        // The canvas is not rebuilt, so this has to be the last case.
        if (c.canvasGone) engine::destroy(canvas->gameObject());
        TimelineEventTUTORIAL& te = Question();
        te.TryPlaying();
        EXPECT_TRUE(te.Finished());
        EXPECT_EQ(te.QuestionBubble(), nullptr);
        EXPECT_EQ(timeline->CurrentEventIndex(), 5);
        EXPECT_FALSE(levelManager->showTutorial);
    }
}

// Skipping gives no answer, so the level's present switch decides: off moves the index on by 5, on
// leaves it at 0 and the tutorial rows still play.
TEST_F(TutorialEventsTest, SkippingAnUnansweredQuestionSkipsTheTutorialUnlessTheLevelAlreadyShowsIt) {
    for (const auto& [showTutorial, rowsOn] : {std::pair{false, 5}, std::pair{true, 0}}) {
        SCOPED_TRACE(showTutorial);
        ConnectMode(showTutorial);
        TimelineEventTUTORIAL& te = Question();
        te.TryPlaying();
        Bubble* bubble = te.QuestionBubble();
        te.Skip();
        EXPECT_TRUE(te.Finished());
        EXPECT_FALSE(Showing(bubble));
        EXPECT_EQ(timeline->CurrentEventIndex(), rowsOn);

        // The question's buttons may still be pressed while the bubble fades.
        canvas->TutorialNo();
        EXPECT_EQ(timeline->CurrentEventIndex(), rowsOn) << "a late answer skips nothing more";
    }
}

// PlayEmpty is what the timeline calls when an event's condition does not hold. The event must
// still count as started and finished, or its block would never be left.
TEST_F(TutorialEventsTest, AQuestionWhoseConditionFailsAsksNothingAndSkipsNothing) {
    ConnectMode(false);
    TimelineEventTUTORIAL& te = Question();
    te.PlayEmpty();
    EXPECT_TRUE(te.Started());
    EXPECT_TRUE(te.Finished());
    EXPECT_EQ(te.QuestionBubble(), nullptr);
    EXPECT_EQ(timeline->CurrentEventIndex(), 0);
}

// The object that may be pressed and the place the arrow points at are separate. With apt=Door the
// arrow goes to (-3, 2), yet the oven stays the object to press; with pointerOnly the arrow stays
// at the oven, but no object is set and the popup opens.
TEST_F(TutorialEventsTest, AHintPointsTheArrowAtItsObjectInFrontAndHoldsTheInput) {
    engine::GameObject& oven = AddObject("Oven", {2, -1, 4});
    engine::GameObject& door = AddObject("Door", {-3, 2, 0});
    const struct {
        const char* label;
        const char* hinted;
        const char* arg;
        engine::GameObject* clickable;
        bool popupOpen;
        engine::Vector2 arrowAt;
        float turn;
    } cases[] = {
        {"on its object", "Oven", "", &oven, false, {2, -1}, 0},
        // Pointer only: a tap anywhere ends it, yet the arrow still shows the way.
        {"pointer only", "Oven", "pointerOnly", nullptr, true, {2, -1}, 0},
        {"turned", "Oven(rot=90)", "", &oven, false, {2, -1}, 90},
        {"at another target", "Oven(apt=Door)", "", &oven, false, {-3, 2}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        TimelineEventTUTORIALHINT& te = Hint(c.hinted, "", c.arg);
        te.TryPlaying();
        EXPECT_FALSE(te.Finished());
        EXPECT_EQ(BlockingEvent(), &te);
        EXPECT_EQ(BlockingObject(), c.clickable);
        EXPECT_EQ(PopupOpen(), c.popupOpen);
        const engine::GameObject* arrow = te.ArrowObject();
        ASSERT_NE(arrow, nullptr);
        EXPECT_TRUE(arrow->activeInHierarchy());
        const engine::Vector3 at = arrow->transform().position();
        EXPECT_FLOAT_EQ(at.x, c.arrowAt.x);
        EXPECT_FLOAT_EQ(at.y, c.arrowAt.y);
        // The arrow's depth does not follow its target: it is the same for the oven at z = 4 and
        // the door at z = 0.
        EXPECT_FLOAT_EQ(at.z, -9);
        EXPECT_NEAR(arrow->transform().eulerAngles().z, c.turn, 1e-3);
        // Ends the hint, so its arrow and its hold on the input are gone before the next case
        // plays.
        te.Skip();
    }
    (void)door;
}

// No object is called Missing. Instead of failing, the hint falls back to the same wait as a
// pointer-only one, because a press on an absent object could never come.
TEST_F(TutorialEventsTest, AHintWithoutAnObjectHasNoArrowAndWaitsForATapAnywhere) {
    TimelineEventTUTORIALHINT& te = Hint("Missing");
    te.TryPlaying();
    EXPECT_EQ(te.ArrowObject(), nullptr);
    EXPECT_EQ(BlockingEvent(), &te);
    EXPECT_EQ(BlockingObject(), nullptr);
    EXPECT_TRUE(PopupOpen());
}

// The arrow and the hold on the input do not depend on the text; the bubble and the stopped time
// do. Game time therefore runs on at scale 1 under a hint that has an arrow alone.
TEST_F(TutorialEventsTest, OnlyAHintWithTextShowsItsBubbleAndStopsGameTime) {
    AddObject("Oven", {0, 0, 0});
    BubbleSpeaker* host = AddSpeaker("Host");
    for (const auto& [key, bubbleShown] : {std::pair{"", false}, std::pair{"tut_tap", true}}) {
        SCOPED_TRACE(key);
        timeline = &Build({Row("TUTORIAL_HINT", {"Host"}, {"Oven"}, {}, key)});
        auto& te = Event<TimelineEventTUTORIALHINT>(*timeline, 0);
        te.TryPlaying();
        EXPECT_NE(te.ArrowObject(), nullptr);
        EXPECT_EQ(BlockingEvent(), &te);
        EXPECT_EQ(Showing(te.HintBubble()), bubbleShown);
        EXPECT_EQ(engine::Time::timeScale(), bubbleShown ? 0.0f : 1.0f);
        if (bubbleShown) {
            EXPECT_EQ(te.HintBubble()->textT->text(), "Tap the oven");
            // The speaker refers to the same bubble that the event holds, not to one of its own.
            EXPECT_EQ(host->bubble.get(), te.HintBubble());
        }
        te.Skip();
    }
}

TEST_F(TutorialEventsTest, FinishingAHintTakesDownWhatItShowedAndHandsTheInputBack) {
    AddObject("Oven", {1, 1, 0});
    timeline = &Build({Row("TUTORIAL_HINT", {}, {"Oven"}, {"pointerOnly"}, "tut_tap")});
    auto& te = Event<TimelineEventTUTORIALHINT>(*timeline, 0);
    te.TryPlaying();
    // This pointer reads as false once the arrow's object is destroyed, which is what the check
    // after Skip relies on. The bubble is only hidden, so it is asked through a plain pointer.
    const engine::Ptr<engine::GameObject> arrow = te.ArrowObject();
    Bubble* bubble = te.HintBubble();
    ASSERT_TRUE(arrow);
    ASSERT_TRUE(Showing(bubble));

    te.Skip();
    EXPECT_TRUE(te.Finished());
    EXPECT_FALSE(arrow);
    EXPECT_FALSE(Showing(bubble));
    EXPECT_FALSE(PopupOpen());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    // Skipped before any press: the input must not stay held by a finished event.
    EXPECT_EQ(BlockingEvent(), nullptr);
    EXPECT_FALSE(input->TutorialBlockActive());
}

TEST_F(TutorialEventsTest, FinishingAHintRestoresTheBlockerItWasShownOver) {
    engine::GameObject& oven = AddObject("Oven", {1, 1, 0});
    engine::GameObject& waiting = engine::GameObject::create("Waiting");
    auto* earlier = waiting.addComponent<StackedHint>();
    auto* hint = engine::GameObject::create("Hint").addComponent<StackedHint>();
    // These hints are not made from rows, so the object's name has to be passed in by hand.
    hint->Init("", "Oven", "", "");
    hint->SavePrevious(earlier, &oven);
    hint->TryPlaying();
    EXPECT_EQ(BlockingEvent(), hint);

    hint->Skip();
    // The event and its object come back together; the event alone would leave the earlier hint
    // without the object it waits for.
    EXPECT_EQ(BlockingEvent(), earlier);
    EXPECT_EQ(BlockingObject(), &oven);

    // The saved pair is restored once only.
    input->SetTutorialBlocker(hint, nullptr);
    // Finishing a second time finds no saved pair any more and clears the blocker instead of
    // bringing the earlier hint back.
    hint->Finish();
    EXPECT_EQ(BlockingEvent(), nullptr);
}

// Covers both kinds of hint with a press on the object and a press away from it. The clicks show
// what got through to the scene: a pointer-only hint swallows the tap, while one tied to its
// object lets the ending press pass.
TEST_F(TutorialEventsTest, APressEndsTheHintAnywhereWithoutAnObjectAndOnlyOnItsObjectOtherwise) {
    AddClickable("Oven", {0, 0, 0});
    const engine::Vector2 onOven = ScreenOf({0, 0});
    const engine::Vector2 elsewhere = ScreenOf({4, 2});
    const struct {
        const char* label;
        const char* arg;
        engine::Vector2 press;
        bool ends;
        Texts clicks;
    } cases[] = {
        {"pointer only, a tap elsewhere", "pointerOnly", elsewhere, true, {}},
        // The tap that ends it reaches nothing, not even with its release.
        {"pointer only, a tap on the object", "pointerOnly", onOven, true, {}},
        {"on its object, a tap elsewhere", "", elsewhere, false, {}},
        // The press that ends the hint still presses the object.
        {"on its object, a tap on it", "", onOven, true, {"Oven down", "Oven up"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        clicks.clear();
        TimelineEventTUTORIALHINT& te = Hint("Oven", "", c.arg);
        te.TryPlaying();
        script.click(c.press);
        // Two frames cover both halves of the click, as the expected Oven down and Oven up show.
        step(2);
        EXPECT_EQ(te.Finished(), c.ends);
        EXPECT_EQ(BlockingEvent() == nullptr, c.ends);
        EXPECT_EQ(clicks, c.clicks);
        // A hint that the press did not end would otherwise keep holding the input in the next
        // case.
        if (!te.Finished()) te.Skip();
    }
}

// With gameplay active the press must still reach the hint. The missing object makes it wait for a
// tap anywhere, so the place of the click does not matter.
TEST_F(TutorialEventsTest, APressEndsTheHintAlsoDuringAModesGameplay) {
    auto* launcher = base->addComponent<testing_services::FakeLevelLauncher>();
    launcher->gameplayActive = true;
    ConnectMode(true);
    TimelineEventTUTORIALHINT& te = Hint("Missing");
    te.TryPlaying();
    script.click(ScreenOf({1, 1}));
    step(2);
    EXPECT_TRUE(te.Finished());
    EXPECT_EQ(BlockingEvent(), nullptr);
}

}  // namespace
}  // namespace Root
