/*
 * Checks what a bubble and its speaker ask of the canvas that holds them, and what they take from
 * it. The fixture puts a fake on the canvas object and names it in ROOT_CanvasesReferences, so
 * requests to the UI manager's bubble canvas end up in the fake's counters. Tests about alignment
 * note a counter after the set-up and compare later values with it, because showing a bubble can
 * ask for alignments of its own.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/content/IBubbleCanvas.h"
#include "game/story/bubbles/Bubble.h"
#include "game/story/bubbles/BubbleComponentTutorialQuestion.h"
#include "game/story/bubbles/BubbleSpeaker.h"
#include "game/story/bubbles/IBubbleHost.h"
#include "game/story/tests/BubbleTestSupport.h"
#include "game/ui/manager/ROOT_CanvasesReferences.h"
#include "game/ui/manager/ROOT_UIManager.h"

namespace Root {
namespace {

// The canvas as bubbles see it: counts realignments and answers, and maps world points at half scale.
class FakeBubbleCanvas : public engine::Component, public IBubbleCanvas, public IBubbleHost {
public:
    void HideAllBubbles() override {}
    void DestroyAllBubbles() override {}
    // Instant requests go to lateAlignments and all others to alignments, so a test can tell which
    // of the two kinds was asked for.
    void AlignBubbles(bool instant) override { ++(instant ? lateAlignments : alignments); }
    engine::Vector3 GetLocalPointByWorldPoint(engine::Vector3 worldPoint) const override {
        return {worldPoint.x / 2, worldPoint.y / 2, 0};
    }
    void TutorialYes() override { ++yes; }
    void TutorialNo() override { ++no; }

    int alignments = 0;
    int lateAlignments = 0;
    int yes = 0;
    int no = 0;
};

// A UI manager whose bubble canvas is the fake, lying at depth 7.
class BubbleOnCanvasTest : public testing_support::BubbleTest {
protected:
    BubbleOnCanvasTest() {
        fake = canvas->addComponent<FakeBubbleCanvas>();
        canvas->transform().setLocalPosition({0, 0, 7});
        auto* references = engine::GameObject::create("Canvases").addComponent<ROOT_CanvasesReferences>();
        references->bubbleCanvas = fake;
        engine::GameObject::create("UIManager").addComponent<ROOT_UIManager>();
    }

    FakeBubbleCanvas* fake = nullptr;
};

// The fake halves the actor's (40, 20) to (20, 10). The depth is the canvas's own 7, neither the
// actor's 3 nor the 0 that the fake returns.
TEST_F(BubbleOnCanvasTest, ASpeakerPlacesItsBubbleAtItsPointAsTheCanvasSeesIt) {
    engine::GameObject& actor = engine::GameObject::create("Anna");
    actor.transform().setPosition({40, 20, 3});
    auto& speaker = *actor.addComponent<BubbleSpeaker>();
    Bubble& bubble = ShowBubble(Bubble::BubbleType::Simple);
    bubble.SetSpeaker(&speaker);
    // The link has two ends and both are tied here: the bubble knows its speaker, and the speaker
    // holds the bubble it has to move.
    speaker.bubble = &bubble;
    speaker.UpdateBubblePosition(true);
    EXPECT_FLOAT_EQ(bubble.TargetLocalPosition().x, 20);
    EXPECT_FLOAT_EQ(bubble.TargetLocalPosition().y, 10);
    EXPECT_FLOAT_EQ(bubble.TargetLocalPosition().z, 7);
}

TEST_F(BubbleOnCanvasTest, HeightStepsAndHidingRealignTheCanvasAtOnce) {
    Bubble& bubble = ShowBubble(Bubble::BubbleType::Simple);
    Tick();
    const int before = fake->alignments;
    const int lateBefore = fake->lateAlignments;
    bubble.RefreshScaleMinMax();
    // A height step realigns once even when the height it sets is the current one. The width step
    // below adds nothing to the count.
    bubble.SetHeight(bubble.Size().y);
    EXPECT_EQ(fake->alignments, before + 1);
    bubble.SetWidth(bubble.Size().x);
    EXPECT_EQ(fake->alignments, before + 1);
    bubble.Hide();
    // Hiding may realign more than once, so only a lower bound is checked. None of these requests
    // may be an instant one.
    EXPECT_GE(fake->alignments, before + 2);
    EXPECT_EQ(fake->lateAlignments, lateBefore);
}

// The canvas clamps a bubble by its size: one that grew to its text, or whose speaker walked, is placed again.
TEST_F(BubbleOnCanvasTest, ABubbleThatGrowsOrFollowsAMovingSpeakerIsRealigned) {
    engine::GameObject& actor = engine::GameObject::create("Anna");
    auto& speaker = *actor.addComponent<BubbleSpeaker>();
    // A short text is shown as wide as it is; the first frame widens the bubble to its text width.
    Bubble& bubble = ShowBubble(Bubble::BubbleType::Simple, "Hi");
    bubble.SetSpeaker(&speaker);
    speaker.bubble = &bubble;
    Tick();
    EXPECT_EQ(fake->lateAlignments, 1) << "the first frame gave the bubble its size";
    TickFor(1);
    EXPECT_EQ(fake->lateAlignments, 1) << "an unchanged size asks for nothing";
    // Read after a second of rest, so the one extra alignment can only come from the actor's walk.
    // That walk asks for an ordinary alignment, while the change of size asked for an instant one.
    const int before = fake->alignments;
    actor.transform().setPosition({900, 0, 0});
    Tick();
    EXPECT_EQ(fake->alignments, before + 1);
}

TEST_F(BubbleOnCanvasTest, YesAnswersAndNoAnswersOnlyTheirOwnQuestion) {
    Bubble& bubble = ShowBubble(Bubble::BubbleType::TutorialQuestion, "Ready?");
    auto& question = *dynamic_cast<BubbleComponentTutorialQuestion*>(bubble.GetBubbleComponent());
    // Both counters are read after each press, so a button wired to the wrong answer, or to both,
    // would show up.
    question.tutorialButtonNo->press();
    EXPECT_EQ(fake->no, 1);
    EXPECT_EQ(fake->yes, 0);
    question.tutorialButtonYes->press();
    EXPECT_EQ(fake->yes, 1);
    EXPECT_EQ(fake->no, 1);
}

TEST_F(BubbleOnCanvasTest, AQuestionShowsThePlainTipOrNone) {
    struct Case {
        Bubble::BubbleType type;
        bool plainTip;
    };
    for (const Case c : {Case{Bubble::BubbleType::TutorialQuestion, true},
                         Case{Bubble::BubbleType::TutorialQuestionNoTip, false}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // The jagged tip asked for here is not shown by either question type. In the first case
        // the simple tip is active while TipRT() is not, so the two are different objects there.
        Bubble& bubble = ShowBubble(c.type, "Ready?", Bubble::TipType::Jagged);
        EXPECT_FALSE(bubble.TipRT()->gameObject().activeSelf());
        EXPECT_EQ(bubble.tipSimpleRT->gameObject().activeSelf(), c.plainTip);
        // The balloon has to be taller than its text alone.
        EXPECT_GT(bubble.Size().y, bubble.textT->preferredHeight());
    }
}

}  // namespace
}  // namespace Root
