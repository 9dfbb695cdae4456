/*
 * Exercises the bubble canvas in a small scene: requests go in through ShowBubble or the story and
 * tutorial calls, and the tests look at the pool, the speaker list and the placement that come
 * out. The fixture builds the event bus, the canvas and a frame loop afresh for each test, and
 * popups and screen changes reach the canvas as events on that bus. Calls that take effect at once
 * are checked without a tick, while delayed alignment and sizing need loop.tick. Pool reuse,
 * bubble numbering and pausing depend on earlier calls, so the order of steps within a test
 * matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/media/screen.h"
#include "engine/storage/paths.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/data/services/ITutorials.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/story/bubbles/Bubble.h"
#include "game/story/bubbles/BubbleCanvas.h"
#include "game/story/bubbles/BubbleSpeaker.h"
#include "game/story/tests/BubbleTestSupport.h"
#include "game/ui/manager/ROOT_CanvasesReferences.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/popups/ROOT_Popup.h"
#include "game/ui/tests/UITestScene.h"

namespace Root {
namespace {

// A quarter second per frame, so a handful of ticks outlasts an animation.
constexpr double kFrame = 0.25;

// Stands for the tutorial manager: says whether a tutorial runs.
class FakeTutorials : public engine::Component, public ITutorials {
public:
    // Switched by a test in mid-sequence; the canvas is not handed this object and has to find it
    // in the scene.
    bool during = false;
    void ResetTutorials() override {}
    bool DuringTutorial() const override { return during; }
};

engine::GameObject& AddRect(const std::string& name, engine::GameObject* parent) {
    return engine::GameObject::create(name, parent, std::make_unique<engine::RectTransform>());
}

// A screen-size overlay canvas with the bubble canvas stretched over it, pooling the shipped bubble, and the
// event bus; speakers stand in screen pixels, so a speaker's canvas point is its offset from the centre.
class BubbleCanvasTest : public ::testing::Test {
protected:
    BubbleCanvasTest() {
        // The counter is static and would otherwise carry on from the previous test, breaking the
        // checks on names such as Bubble_1.
        BubbleCanvas::bubbleNumber = 0;
        events = engine::GameObject::create("EventManager").addComponent<ROOT_EventManager>();
        canvas = &testing_support::AddShippedBubbleCanvas();
        loop.tick(kFrame);
    }

    BubbleSpeaker* SpeakerAt(float x, float y, const std::string& name = "Speaker") {
        engine::GameObject& object = engine::GameObject::create(name);
        // World positions are screen pixels, so adding the centre makes x and y the point expected
        // in canvas space: SpeakerAt(0, 0) stands at the canvas origin.
        object.transform().setPosition({centre.x + x, centre.y + y, 0});
        return object.addComponent<BubbleSpeaker>();
    }

    // Shows a bubble through the general request. The defaults ask for a pooled Simple bubble with
    // a Simple tip, so two plain calls can share one object once the first is hidden.
    Bubble* Show(BubbleSpeaker* speaker, Bubble::BubbleType type = Bubble::BubbleType::Simple,
                 Bubble::TipType tip = Bubble::TipType::Simple, bool fromPool = true) {
        ROOT_BubbleShowData data;
        data.BubbleSpeaker = speaker;
        data.Argument = std::string("Hello");
        data.Type = type;
        data.TipType = tip;
        data.TryToTakeFromPool = fromPool;
        return canvas->ShowBubble(data);
    }

    // Creates the popup without opening it; the tests raise the opened and closed events
    // themselves.
    ROOT_Popup* MakePopup(const std::string& name, bool pausing) {
        engine::GameObject& object = AddRect(name, nullptr);
        auto* popup = object.addComponent<ROOT_Popup>();
        popup->pauseGame = pausing;
        return popup;
    }

    // Declared before the loop, so it is constructed first and destroyed last.
    testing_support::ScopedGameState state{"bubble-canvas"};
    testing_support::UILoop loop;
    const engine::Vector2 centre{engine::Screen::defaultWidth / 2.0f, engine::Screen::defaultHeight / 2.0f};
    ROOT_EventManager* events = nullptr;
    BubbleCanvas* canvas = nullptr;
};

TEST_F(BubbleCanvasTest, TheCanvasAreaIsItsRectangleAroundItsPlace) {
    const engine::Rect area = canvas->CanvasRect();
    EXPECT_FLOAT_EQ(area.x, -centre.x);
    EXPECT_FLOAT_EQ(area.y, -centre.y);
    EXPECT_FLOAT_EQ(area.width, engine::Screen::defaultWidth);
    EXPECT_FLOAT_EQ(area.height, engine::Screen::defaultHeight);
}

TEST_F(BubbleCanvasTest, ASpeakersPointIsConvertedIntoTheCanvas) {
    // The depth of 7 is dropped: the result is flattened onto the canvas plane.
    const engine::Vector3 local = canvas->GetLocalPointByWorldPoint({centre.x + 120, centre.y - 40, 7});
    EXPECT_FLOAT_EQ(local.x, 120);
    EXPECT_FLOAT_EQ(local.y, -40);
    EXPECT_FLOAT_EQ(local.z, 0);
}

TEST_F(BubbleCanvasTest, TheFirstPooledBubbleIsBubble1AndAReusedOneGetsTheNextNumber) {
    Bubble* first = Show(SpeakerAt(0, 0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject().name(), "Bubble_1");
    canvas->HideAllBubbles();

    // Hiding gave the bubble back to the pool, so this request gets the same object. It is renamed
    // with a fresh number, since numbers count showings and not objects.
    Bubble* reused = Show(SpeakerAt(100, 0, "Other"));
    EXPECT_EQ(reused, first);
    EXPECT_EQ(reused->gameObject().name(), "Bubble_2");
    EXPECT_EQ(canvas->Bubbles().size(), 1u);
}

TEST_F(BubbleCanvasTest, ASceneTemplateIsTakenBeforeTheResource) {
    engine::GameObject& templates = engine::GameObject::create("Templates");
    // The inactive parent keeps the template itself out of the running scene; the copy must come
    // out under the canvas instead.
    templates.setActive(false);
    engine::GameObject& plain = AddRect("PlainBubble", &templates);
    // An unusual width marks the template, so the bubble shown can be recognised as its copy.
    plain.addComponent<Bubble>()->textRectWidth = 123;
    canvas->bubbleTemplate = &plain;

    Bubble* bubble = Show(SpeakerAt(0, 0));
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->textRectWidth, 123);
    EXPECT_EQ(bubble->transform().parent(), &canvas->transform());
}

TEST_F(BubbleCanvasTest, WithoutATemplateNoBubbleIsShown) {
    // With no scene template set either, there is nothing left to copy. The failed request must
    // not use up a bubble number.
    canvas->bubbleTemplatePath.clear();
    EXPECT_EQ(Show(SpeakerAt(0, 0)), nullptr);
    EXPECT_TRUE(canvas->Bubbles().empty());
    EXPECT_EQ(BubbleCanvas::bubbleNumber, 0);
}

TEST_F(BubbleCanvasTest, OnlyAFreeBubbleOfTheSameTypeAndTipIsReused) {
    struct Case {
        const char* name;
        Bubble::BubbleType type;
        Bubble::TipType tip;
        bool fromPool;
        bool reused;
    };
    const std::vector<Case> cases = {
        {"same type and tip", Bubble::BubbleType::Simple, Bubble::TipType::Simple, true, true},
        {"pool not asked for", Bubble::BubbleType::Simple, Bubble::TipType::Simple, false, false},
        {"another tip", Bubble::BubbleType::Simple, Bubble::TipType::Jagged, true, false},
        {"another type", Bubble::BubbleType::Thought, Bubble::TipType::Simple, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the pool for each case, so the one bubble freed below is the sole candidate for
        // reuse.
        canvas->DestroyAllBubbles();
        Bubble* free = Show(SpeakerAt(0, 0));
        ASSERT_NE(free, nullptr);
        // Frees the bubble without destroying it; a bubble still active would not be eligible
        // whatever its type.
        free->Deactivate();
        Bubble* next = Show(SpeakerAt(0, 0, "Next"), c.type, c.tip, c.fromPool);
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(next == free, c.reused);
    }
}

// The pool grows when its bubbles are all in use, even though type and tip match.
TEST_F(BubbleCanvasTest, AShownBubbleIsNotTakenAgain) {
    Bubble* first = Show(SpeakerAt(-300, 0, "Left"));
    Bubble* second = Show(SpeakerAt(300, 0, "Right"));
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(canvas->Bubbles().size(), 2u);
}

TEST_F(BubbleCanvasTest, AMindBubbleAlwaysGetsTheMindTip) {
    // Asks for a Simple tip on purpose: the Mind type overrides the tip in the request.
    Bubble* bubble = Show(SpeakerAt(0, 0), Bubble::BubbleType::Mind, Bubble::TipType::Simple);
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->GetTipType(), Bubble::TipType::Mind);
}

TEST_F(BubbleCanvasTest, ASecondRequestForTheSameSpeakerRemovesTheFirstBubble) {
    BubbleSpeaker* speaker = SpeakerAt(0, 0);
    int firstHidden = 0;
    ROOT_BubbleShowData first;
    first.BubbleSpeaker = speaker;
    first.Argument = std::string("First");
    // Counts the calls, since the replaced bubble must report its end exactly once.
    first.OnBubbleHiddenCallback = [&firstHidden] { ++firstHidden; };
    canvas->ShowBubble(first);
    Bubble* second = Show(speaker);

    EXPECT_EQ(firstHidden, 1);
    EXPECT_EQ(speaker->bubble.get(), second);
    // Counts active bubbles and not the size of the pool, because a replaced bubble may stay there
    // for reuse. The speaker must also be listed once despite two requests.
    const auto shown = std::count_if(canvas->Bubbles().begin(), canvas->Bubbles().end(),
                                     [](const engine::Ptr<Bubble>& bubble) { return bubble->IsActive(); });
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(canvas->BubbleSpeakers().size(), 1u);
}

TEST_F(BubbleCanvasTest, ARequestForADeadSpeakerIsDropped) {
    BubbleSpeaker* speaker = SpeakerAt(0, 0);
    ROOT_BubbleShowData data;
    data.BubbleSpeaker = speaker;
    data.Argument = std::string("Too late");
    // The request still refers to the speaker when it dies. A dead speaker cancels the request,
    // unlike one that was never set, which shows a bubble at the canvas origin.
    engine::destroy(speaker->gameObject());

    EXPECT_EQ(canvas->ShowBubble(data), nullptr);
    EXPECT_TRUE(canvas->Bubbles().empty());
    EXPECT_EQ(BubbleCanvas::bubbleNumber, 0);
}

TEST_F(BubbleCanvasTest, ARequestWithoutSpeakerSitsAtTheCanvasOrigin) {
    // The speaker is left unset, so there is no point to convert and no entry for the speaker
    // list.
    ROOT_BubbleShowData data;
    data.Argument = std::string("Nobody");
    Bubble* bubble = canvas->ShowBubble(data);
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->Speaker(), nullptr);
    EXPECT_FLOAT_EQ(bubble->transform().localPosition().x, 0);
    EXPECT_FLOAT_EQ(bubble->transform().localPosition().y, 0);
    EXPECT_TRUE(canvas->BubbleSpeakers().empty());
}

TEST_F(BubbleCanvasTest, DeadSpeakersArePrunedFromTheList) {
    BubbleSpeaker* gone = SpeakerAt(-300, 0, "Gone");
    Show(gone);
    Show(SpeakerAt(300, 0, "Staying"));
    engine::destroy(gone->gameObject());
    loop.tick(kFrame);

    // The list is read after this call, by which time the destroyed speaker must be gone and the
    // living one kept, although its bubble is now hidden.
    canvas->HideAllBubbles();
    ASSERT_EQ(canvas->BubbleSpeakers().size(), 1u);
    EXPECT_EQ(canvas->BubbleSpeakers()[0]->gameObject().name(), "Staying");
}

TEST_F(BubbleCanvasTest, HideAllBubblesDeactivatesThemAndKeepsThemForReuse) {
    BubbleSpeaker* left = SpeakerAt(-300, 0, "Left");
    Show(left);
    Show(SpeakerAt(300, 0, "Right"));
    canvas->HideAllBubbles();

    // The link from the speaker is cut as well; otherwise it would still point at a bubble that
    // may next be given to someone else.
    EXPECT_EQ(left->bubble.get(), nullptr);
    ASSERT_EQ(canvas->Bubbles().size(), 2u);
    for (const engine::Ptr<Bubble>& bubble : canvas->Bubbles()) {
        EXPECT_FALSE(bubble->IsActive());
        EXPECT_FALSE(bubble->gameObject().activeSelf());
    }
}

TEST_F(BubbleCanvasTest, ShowAllBubblesActivatesEveryPooledBubbleAgain) {
    Show(SpeakerAt(-300, 0, "Left"));
    Show(SpeakerAt(300, 0, "Right"));
    canvas->HideAllBubbles();
    // Works on the pool and not on the speakers, whose links to their bubbles were cut by hiding.
    canvas->ShowAllBubbles();
    for (const engine::Ptr<Bubble>& bubble : canvas->Bubbles()) {
        EXPECT_TRUE(bubble->IsActive());
        EXPECT_TRUE(bubble->gameObject().activeSelf());
    }
}

TEST_F(BubbleCanvasTest, RefreshBubblesPutsEachSpeakersBubbleAtItsPointAtOnce) {
    BubbleSpeaker* speaker = SpeakerAt(0, 0);
    Bubble* bubble = Show(speaker);
    ASSERT_NE(bubble, nullptr);
    // A precondition: the canvas under test has to be the main one before the refresh is judged.
    ASSERT_EQ(BubbleCanvas::Main(), canvas);
    speaker->transform().setPosition({centre.x + 250, centre.y + 30, 0});
    // No tick follows, so the new place must be there as soon as the call returns.
    canvas->RefreshBubbles();
    EXPECT_FLOAT_EQ(bubble->CharacterLocalPosition().x, 250);
    EXPECT_FLOAT_EQ(bubble->CharacterLocalPosition().y, 30);
}

TEST_F(BubbleCanvasTest, DestroyAllBubblesEmptiesThePool) {
    Bubble* bubble = Show(SpeakerAt(0, 0));
    // A tracking handle, which turns false once its object is destroyed; the raw pointer could not
    // be tested for that.
    const engine::Ptr<Bubble> handle = bubble;
    canvas->DestroyAllBubbles();

    EXPECT_TRUE(canvas->Bubbles().empty());
    EXPECT_FALSE(handle);
    // Destroying the bubbles leaves their speakers listed and the number counter running, so the
    // next bubble is Bubble_2.
    EXPECT_EQ(canvas->BubbleSpeakers().size(), 1u);
    EXPECT_EQ(Show(SpeakerAt(0, 0, "Next"))->gameObject().name(), "Bubble_2");
}

TEST_F(BubbleCanvasTest, PausingTwiceThenResumingOnceLeavesBubblesRunning) {
    Bubble* bubble = Show(SpeakerAt(0, 0));
    canvas->PauseBubbles();
    EXPECT_FALSE(bubble->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(bubble->Alpha(), 0);
    // Pausing is a flag here and not a count: one resume undoes both pauses. Nested popups are
    // counted separately, as the popup test below shows.
    canvas->PauseBubbles();
    canvas->ResumeBubbles();

    EXPECT_FALSE(canvas->BubblesPaused());
    EXPECT_TRUE(bubble->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(bubble->Alpha(), 1);
}

TEST_F(BubbleCanvasTest, GamePausingPopupsPauseTheBubblesUntilTheLastCloses) {
    ROOT_Popup* first = MakePopup("First", true);
    ROOT_Popup* second = MakePopup("Second", true);
    ROOT_Popup* plain = MakePopup("Plain", false);
    struct Step {
        const char* name;
        ROOT_Popup* popup;
        bool open;
        bool paused;
    };
    // The steps share one canvas and build on each other. With two pausing popups open, closing
    // one keeps the pause and closing the last lifts it; the plain popup changes nothing, whether
    // it opens before the pause or closes during it.
    const std::vector<Step> steps = {
        {"a popup that does not pause opens", plain, true, false},
        {"the first pausing popup opens", first, true, true},
        {"a second one opens", second, true, true},
        {"the second closes", second, false, true},
        {"the popup that does not pause closes", plain, false, true},
        {"the first closes", first, false, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        if (step.open) events->OnPopupOpened(step.popup);
        else events->OnPopupClosed(step.popup);
        EXPECT_EQ(canvas->BubblesPaused(), step.paused);
    }
}

TEST_F(BubbleCanvasTest, PopupsNeitherPauseNorResumeBubblesDuringATutorial) {
    auto* tutorials = engine::GameObject::create("Tutorials").addComponent<FakeTutorials>();
    ROOT_Popup* popup = MakePopup("Pausing", true);
    // First half: an opening during a tutorial is ignored, so the bubbles keep running.
    tutorials->during = true;
    events->OnPopupOpened(popup);
    EXPECT_FALSE(canvas->BubblesPaused());

    tutorials->during = false;
    // Closes the popup again outside the tutorial before it is reopened, so the next opening
    // starts from a state with no popup open.
    events->OnPopupClosed(popup);
    events->OnPopupOpened(popup);
    EXPECT_TRUE(canvas->BubblesPaused());
    // Second half: a closing during a tutorial is ignored too, and the pause made before it stays.
    tutorials->during = true;
    events->OnPopupClosed(popup);
    EXPECT_TRUE(canvas->BubblesPaused());
}

TEST_F(BubbleCanvasTest, AStoryBubbleMakesTheLauncherWaitForThePlayersTap) {
    // The launcher is not passed to the canvas, yet the story call has to find it and raise its
    // StoryBubble flag.
    auto* launcher = engine::GameObject::create("Game").addComponent<ROOT_LevelLauncher>();
    Bubble* bubble = canvas->ShowStoryBubble(SpeakerAt(0, 0), std::string("Hi"), Bubble::BubbleType::Thought,
                                             Bubble::TipType::Jagged, false, false);
    ASSERT_NE(bubble, nullptr);
    EXPECT_TRUE(launcher->StoryBubble);
    EXPECT_EQ(bubble->Type(), Bubble::BubbleType::Thought);
    EXPECT_EQ(bubble->GetTipType(), Bubble::TipType::Jagged);
}

TEST_F(BubbleCanvasTest, TheTutorialAnswersAreForgottenAfterTheFirst) {
    std::vector<std::string> answers;
    canvas->ShowTutorialQuestion(std::string("Again?"), [&answers] { answers.push_back("yes"); },
                                 [&answers] { answers.push_back("no"); }, SpeakerAt(0, 0),
                                 Bubble::BubbleType::TutorialQuestion);
    // The first answer runs its callback and drops both, so the yes and the second no find nothing
    // to call and the list holds a single entry.
    canvas->TutorialNo();
    canvas->TutorialYes();
    canvas->TutorialNo();
    EXPECT_EQ(answers, std::vector<std::string>{"no"});
}

TEST_F(BubbleCanvasTest, ATutorialBubbleIsShownForTheSpeakerOnAnObject) {
    BubbleSpeaker* speaker = SpeakerAt(0, 0, "Guide");
    // Called through the interface, which takes a game object and leaves finding the BubbleSpeaker
    // on it to the canvas.
    IBubbleCanvas& lower = *canvas;
    engine::GameObject* bubble = lower.ShowTutorialBubble(speaker->gameObject(), "tut_text", nullptr);
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(speaker->bubble.get(), bubble->getComponent<Bubble>());
    EXPECT_EQ(bubble->getComponent<Bubble>()->Type(), Bubble::BubbleType::SimpleNoTip);

    // An object without a speaker component gets no bubble, in contrast to a request whose speaker
    // is simply unset.
    engine::GameObject& mute = engine::GameObject::create("NoSpeaker");
    EXPECT_EQ(lower.ShowTutorialBubble(mute, "tut_text", nullptr), nullptr);
}

// A worker moving on to its next visit hides its speaker's bubble; the tutorial's text on that speaker stays.
TEST_F(BubbleCanvasTest, TheGamesHideOfASpeakersBubbleLeavesATutorialsBubbleUntilTheTutorialRemovesIt) {
    BubbleSpeaker* speaker = SpeakerAt(0, 0, "Waiter");
    IBubbleCanvas& lower = *canvas;
    engine::GameObject* shown = lower.ShowTutorialBubble(speaker->gameObject(), "tut_text", nullptr);
    ASSERT_NE(shown, nullptr);
    Bubble& tutorial = *shown->getComponent<Bubble>();
    // The game's own hide must pass over a bubble that belongs to the tutorial: it neither
    // deactivates nor starts hiding.
    BubbleSpeaker::HideBubble(speaker);
    EXPECT_TRUE(tutorial.IsActive());
    EXPECT_FALSE(tutorial.IsHiding());

    // The tutorial's removal takes the bubble down at once, with no tick in between.
    lower.RemoveTutorialBubble(*shown);
    EXPECT_FALSE(tutorial.IsActive());
    // Type and tip must match the pooled bubble for it to be reused. That reuse is the point: a
    // tutorial mark left on the object would make the hide below pass over an ordinary bubble.
    Bubble* own = Show(speaker, Bubble::BubbleType::SimpleNoTip);
    ASSERT_EQ(own, &tutorial) << "the pooled bubble is taken again";
    BubbleSpeaker::HideBubble(speaker);
    EXPECT_TRUE(own->IsHiding()) << "no longer the tutorial's";
}

TEST_F(BubbleCanvasTest, ABubbleNearTheLeftEdgeIsKeptInsideWhileItsTipPointsAtTheSpeaker) {
    // Only 10 pixels inside the left edge, so a bubble centred on the speaker would stick out.
    Bubble* bubble = Show(SpeakerAt(-centre.x + 10, 0));
    ASSERT_NE(bubble, nullptr);
    canvas->AlignBubbles(false);
    // The target includes a fixed offset that must come off first. What remains is a centre half a
    // width from the left edge, so the balloon touches the edge while the character point keeps
    // its real place.
    EXPECT_FLOAT_EQ(bubble->TargetLocalPosition().x - bubble->positionOffset.x, -centre.x + bubble->Size().x / 2);
    EXPECT_FLOAT_EQ(bubble->CharacterLocalPosition().x, -centre.x + 10);
}

// The bubble is placed while it is still small and gets its text's size on its first frame; then, and
// whenever its speaker walks, the whole balloon is kept inside the screen, also for a speaker beyond the edge.
TEST_F(BubbleCanvasTest, ABubbleStaysOnScreenOnceItHasItsSizeAndWhileItsSpeakerWalksOut) {
    BubbleSpeaker* speaker = SpeakerAt(centre.x - 20, 0);
    Bubble* bubble = Show(speaker);
    ASSERT_NE(bubble, nullptr);
    // The width before the first frame, kept to prove that the balloon really grows and that its
    // first placement has to be corrected.
    const float small = bubble->Size().x;
    loop.tick(kFrame);
    ASSERT_GT(bubble->Size().x, small) << "the first frame sizes the balloon for its text";
    // Reads the bubble anew on each call, so the same check serves after the size and the speaker
    // have changed.
    const auto rightEdge = [&] { return bubble->TargetLocalPosition().x - bubble->positionOffset.x + bubble->Size().x / 2; };
    EXPECT_FLOAT_EQ(rightEdge(), centre.x);
    for (int i = 0; i < 8; ++i) loop.tick(kFrame);  // past the show animation, which realigns as it grows
    // In canvas space this is 3 * centre.x + 300 - centre.x = 2 * centre.x + 300, far beyond the
    // right edge at centre.x. A plain tick must realign the bubble, as nothing asks for it here.
    speaker->transform().setPosition({3 * centre.x + 300, centre.y, 0});
    loop.tick(kFrame);
    EXPECT_FLOAT_EQ(rightEdge(), centre.x);
    EXPECT_FLOAT_EQ(bubble->CharacterLocalPosition().x, 2 * centre.x + 300) << "the tip still points at the speaker";
}

TEST_F(BubbleCanvasTest, ABubbleNotMovingWithItsSpeakerIsAlignedFromItsOwnPlace) {
    Bubble* bubble = Show(SpeakerAt(0, 0), Bubble::BubbleType::Compound);
    ASSERT_NE(bubble, nullptr);
    EXPECT_FALSE(bubble->MoveWithBubbleSpeaker());
    // Moves the bubble itself away from its speaker at the origin, so the result shows which of
    // the two the alignment starts from.
    bubble->transform().setLocalPosition({200, 50, 0});
    canvas->AlignBubbles(false);
    EXPECT_FLOAT_EQ(bubble->CharacterLocalPosition().x, 200);
    EXPECT_FLOAT_EQ(bubble->CharacterLocalPosition().y, 50);
}

TEST_F(BubbleCanvasTest, AnAlignmentAskedForDuringAFrameRunsAfterIt) {
    Bubble* bubble = Show(SpeakerAt(0, 0));
    ASSERT_NE(bubble, nullptr);
    bubble->transform().setLocalPosition({200, 50, 0});
    // Needed to make the change visible: a bubble moving with its speaker would be aligned from
    // the speaker's point, which is still 0.
    bubble->SetMoveWithBubbleSpeaker(false);
    // With true the work is put off: the character point is still the old 0 right after the call
    // and changes during the next tick.
    canvas->AlignBubbles(true);
    EXPECT_FLOAT_EQ(bubble->CharacterLocalPosition().x, 0);
    loop.tick(kFrame);
    EXPECT_NE(bubble->CharacterLocalPosition().x, 0);
}

TEST_F(BubbleCanvasTest, AfterAScreenSizeChangeTheAreaIsRecomputedATenthOfASecondLater) {
    auto& rect = static_cast<engine::RectTransform&>(canvas->transform());
    // The canvas is stretched over its parent, so a size delta of -200 makes it 200 narrower than
    // the screen.
    rect.setSizeDelta({-200, 0});
    events->OnScreenSizeChanged();
    // Two steps of 0.0625 s straddle the delay: after the first the old width still holds, and
    // after the second 0.125 s have passed, more than a tenth.
    loop.tick(0.0625);
    EXPECT_FLOAT_EQ(canvas->CanvasRect().width, engine::Screen::defaultWidth);
    loop.tick(0.0625);
    EXPECT_FLOAT_EQ(canvas->CanvasRect().width, engine::Screen::defaultWidth - 200);
}

}  // namespace
}  // namespace Root
