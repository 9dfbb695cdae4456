/*
 * Tests the bubble itself, from its size, fill, fades and callbacks to its tip and movement, and
 * then the speaker it follows. ShowBubble() gives a bubble that is activated but has not had a
 * frame yet; tests use MakeBubble() where they need to act before activation or do without it.
 * What happens is then steered by the frames a test runs, and times are pinned by checking just
 * before and just after an event. The speaker tests at the end tie speaker and bubble together by
 * hand, as no canvas does it for them here.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <string>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/story/bubbles/Bubble.h"
#include "game/story/bubbles/BubbleSpeaker.h"
#include "game/story/tests/BubbleTestSupport.h"

namespace Root {
namespace {

using testing_support::BubbleTest;
using Type = Bubble::BubbleType;
using Tip = Bubble::TipType;

TEST_F(BubbleTest, ASimpleTextBubbleIs333WideAfterItsFirstFrameWhateverItsText) {
    for (const std::string text : {"Hi", "A much longer line of text that would not fit in one line of the balloon"}) {
        SCOPED_TRACE(text);
        Bubble& bubble = ShowBubble(Type::Simple, text);
        // The width is settled during the first frame, so the size is read only after it. The text
        // gets 300 of the 333, which leaves 33 for the margins.
        Tick();
        EXPECT_FLOAT_EQ(bubble.Size().x, 333);
        EXPECT_FLOAT_EQ(bubble.textRT->width(), 300);
    }
}

TEST_F(BubbleTest, TheFillMasksFollowTheMood) {
    struct Case {
        float mood;
        float tipFill;
        float rectangleFill;
    };
    // The tip takes the first tenth of the range, the rectangle the rest.
    for (const Case c : {Case{0.25f, 0.5f, 0}, Case{5, 1, 1}, Case{3, 1, 0.5f / 0.9f}, Case{0, 0, 0}}) {
        SCOPED_TRACE(c.mood);
        Bubble& bubble = ShowBubble(Type::Fill);
        bubble.SetMood(c.mood);
        bubble.UpdateMasksSize();
        const float tipHeight = bubble.tipSimpleRT->height();
        const float rectangleHeight = bubble.rectangularRT->height();
        const auto* tipMask = bubble.tipSimpleRT->gameObject().child(0);
        EXPECT_FLOAT_EQ(dynamic_cast<engine::RectTransform&>(tipMask->transform()).height(),
                        std::nearbyint(c.tipFill * tipHeight));
        // The rectangle's mask is rounded to a whole unit, raised by 11 and capped at the
        // rectangle's height. An empty fill therefore still leaves up to 11 units, and a full one
        // does not stick out.
        EXPECT_FLOAT_EQ(bubble.rectangularMaskRT->height(),
                        std::min(rectangleHeight, std::nearbyint(c.rectangleFill * rectangleHeight) + 11));
    }
}

TEST_F(BubbleTest, TheHiddenCallbackFiresOnceWhenHidingStarts) {
    Bubble& bubble = ShowBubble(Type::Simple);
    Tick();
    bubble.Hide();
    // No frame has run since Hide(), so the callback is made inside that call and not at the end
    // of the fade.
    EXPECT_EQ(hiddenCalls, 1);
    EXPECT_TRUE(bubble.IsHiding());
    TickFor(0.5);
    // The fade has ended and removed the bubble; the removal does not call again.
    EXPECT_EQ(hiddenCalls, 1);
    EXPECT_FALSE(bubble.IsActive());
    EXPECT_FALSE(bubble.IsHiding());
    EXPECT_FALSE(bubble.gameObject().activeSelf());
}

TEST_F(BubbleTest, ABubbleDeactivatedWithoutHidingCallsItsHiddenCallbackThen) {
    Bubble& bubble = ShowBubble(Type::Simple);
    Tick();
    // No hiding came first, so Deactivate() makes the call itself. The second Deactivate() finds
    // it already made.
    bubble.Deactivate();
    EXPECT_EQ(hiddenCalls, 1);
    bubble.Deactivate();
    EXPECT_EQ(hiddenCalls, 1);
}

TEST_F(BubbleTest, AHidingBubbleCannotBeShownAgainAndFreesItselfWhenTheFadeEnds) {
    Bubble& bubble = ShowBubble(Type::Simple);
    Tick();
    bubble.Hide();
    // Show() must not start a fade-in against the running fade-out, so only the fade to 0 may
    // exist afterwards.
    bubble.Show();
    EXPECT_TRUE(engine::Tween::isTweening(bubble.gameObject(), "alphaTo0"));
    EXPECT_FALSE(engine::Tween::isTweening(bubble.gameObject(), "alphaTo1"));
    // These two waits pin the length of the fade: after 0.3 s the bubble is still hiding, and by
    // 0.4 s it is gone.
    TickFor(0.3);
    EXPECT_TRUE(bubble.IsHiding());
    TickFor(0.1);
    EXPECT_FALSE(bubble.IsHiding());
    EXPECT_FALSE(bubble.IsActive());
}

TEST_F(BubbleTest, TheOpenCallbackComesAfterTheShowAndOneGlideOfRealTimeUnlessTheBubbleHidesFirst) {
    struct Case {
        const char* name;
        void (Bubble::*interruption)();
        int calls;
    };
    // Adding at the end of a deque leaves references to its elements valid. A vector could move
    // its elements as it grows, and the callbacks of earlier bubbles would then refer to freed
    // memory.
    std::deque<int> counts;
    for (const Case c : {Case{"shown", nullptr, 1}, Case{"paused", &Bubble::Pause, 0},
                         Case{"deactivated", &Bubble::Deactivate, 0}}) {
        SCOPED_TRACE(c.name);
        Bubble& bubble = MakeBubble();
        // Kept for the whole test: the bubbles of earlier cases still hold their callbacks.
        int& opened = counts.emplace_back(0);
        bubble.InitBubble(false);
        bubble.AddCallbacks([&opened] { ++opened; }, nullptr);
        bubble.SetText("Hi");
        bubble.SetType(Type::Simple);
        engine::Time::setTimeScale(0);  // real time still runs
        bubble.Activate();
        TickFor(1.3);
        EXPECT_EQ(opened, 0);
        // After 1.3 s the callback is still due and 0.1 s later it has come, so the interruption
        // lands shortly before it. Pausing and deactivating must both cancel the call; the case
        // without an interruption shows that it would have come.
        if (c.interruption) (bubble.*c.interruption)();
        TickFor(0.1);
        EXPECT_EQ(opened, c.calls);
    }
}

TEST_F(BubbleTest, ShowingFadesInToFullOpacity) {
    Bubble& bubble = ShowBubble(Type::Simple);
    // Activation starts the fade at 0, and no frame has moved it yet. The text's own colour has to
    // reach full opacity together with the bubble.
    EXPECT_FLOAT_EQ(bubble.Alpha(), 0);
    TickFor(0.4);
    EXPECT_FLOAT_EQ(bubble.Alpha(), 1);
    EXPECT_FLOAT_EQ(bubble.textT->color.a, 1);
}

TEST_F(BubbleTest, SizeStepsLeaveTheScaleAloneWhileTheBalloonHasNoSize) {
    Bubble& bubble = MakeBubble();
    bubble.InitBubble(false);
    bubble.SetSize({0, 0});
    bubble.RefreshScaleMinMax();
    // A step scales the balloon by the wanted length over its full length. With a full length of 0
    // there is no such ratio, so the scale has to stay at 1.
    bubble.SetWidth(5);
    bubble.SetHeight(5);
    const engine::Vector3 scale = bubble.bubbleRT->localScale();
    EXPECT_FLOAT_EQ(scale.x, 1);
    EXPECT_FLOAT_EQ(scale.y, 1);
}

TEST_F(BubbleTest, SizeStepsKeepAMirroredBalloonMirrored) {
    Bubble& bubble = MakeBubble();
    bubble.InitBubble(false);
    bubble.SetText("Hi");
    bubble.FlipH();
    bubble.SetType(Type::Simple);
    bubble.Activate();
    TickFor(0.4);
    EXPECT_FLOAT_EQ(bubble.bubbleRT->localScale().x, -1);
    // The text is mirrored again inside the mirrored balloon, so it reads normally.
    EXPECT_FLOAT_EQ(bubble.textRT->localScale().x, -1);
    bubble.RefreshScaleMinMax();
    // Half the width gives a scale of 0.5, and the mirrored balloon keeps its sign, hence -0.5. A
    // step that wrote the bare ratio would turn the balloon round.
    bubble.SetWidth(bubble.Size().x / 2);
    EXPECT_FLOAT_EQ(bubble.bubbleRT->localScale().x, -0.5f);
    // Preparing the bubble for another text undoes both the mirroring and the half width, so a
    // reused bubble starts at scale 1.
    bubble.RefreshTextContainer();
    EXPECT_FLOAT_EQ(bubble.bubbleRT->localScale().x, 1);
}

TEST_F(BubbleTest, AMindBubbleAlwaysGetsTheMindTip) {
    Bubble& bubble = ShowBubble(Type::Mind, "Hmm", Tip::Simple);
    // The simple tip was asked for, but the bubble's type wins and the mind tip is reported.
    EXPECT_EQ(bubble.GetTipType(), Tip::Mind);
    ASSERT_NE(bubble.TipRT(), nullptr);
    EXPECT_NE(bubble.TipRT(), bubble.tipSimpleRT.get());
    EXPECT_FALSE(bubble.tipSimpleRT->gameObject().activeSelf());
    // The mind tip is made of two images, the small one as the first child and the big one as the
    // second. Their order matters, as each has a sprite of its own.
    const auto* small = bubble.TipRT()->gameObject().child(0)->getComponent<engine::Image>();
    const auto* big = bubble.TipRT()->gameObject().child(1)->getComponent<engine::Image>();
    EXPECT_EQ(small->sprite(), bubble.mindTipSmall);
    EXPECT_EQ(big->sprite(), bubble.mindTipBig);
}

TEST_F(BubbleTest, TheTipSitsOnItsSideOrInTheMiddle) {
    struct Case {
        Tip tip;
        Bubble::TipPlace place;
        float x;
    };
    // A simple tip stands 3 units to its side of the middle, while a centred one stays at 0 even
    // when its place is Left.
    for (const Case c : {Case{Tip::Simple, Bubble::TipPlace::Left, -3}, Case{Tip::Simple, Bubble::TipPlace::Right, 3},
                         Case{Tip::SimpleCentered, Bubble::TipPlace::Down, 0},
                         Case{Tip::SimpleCentered, Bubble::TipPlace::Left, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.place));
        Bubble& bubble = ShowBubble(Type::Simple, "Hi", c.tip);
        Tick();
        bubble.UpdateTipPlace(c.place);
        // The speaker is 500 units to the right, yet none of these tips moves towards it; their x
        // comes from the kind of tip and its place.
        bubble.SetPositions({0, 0, 0}, {500, 0, 0});
        EXPECT_FLOAT_EQ(bubble.TipRT()->localPosition().x, c.x);
    }
}

TEST_F(BubbleTest, ATipTowardsAFarSpeakerStopsShortOfTheEdge) {
    Bubble& bubble = ShowBubble(Type::Simple);
    Tick();
    const float half = bubble.bubbleRT->width() / 2;
    for (const float side : {1.f, -1.f}) {
        // The tip follows the speaker's x only as far as half the balloon's width less the margin,
        // on either side. In a balloon 333 wide the half is 166.5, so 1000 is cut back, while the
        // 40 below is within reach and used as it is.
        bubble.SetPositions({0, 0, 0}, {side * 1000, 0, 0});
        EXPECT_FLOAT_EQ(bubble.TipRT()->localPosition().x, side * (half - bubble.mindTipMinMarginX));
    }
    bubble.SetPositions({0, 0, 0}, {40, 0, 0});
    EXPECT_FLOAT_EQ(bubble.TipRT()->localPosition().x, 40);
}

TEST_F(BubbleTest, TheBubbleGlidesToItsTargetAndJumpsThereWhileHidden) {
    Bubble& bubble = ShowBubble(Type::Simple);
    Tick();
    bubble.SetPositions({100, 50, 0}, {100, 50, 0});
    Tick();
    EXPECT_TRUE(engine::Tween::isTweening(bubble.gameObject(), "moveUpdate"));
    // After one frame the bubble is still on its way. The glide is given plenty of time below and
    // is compared with a tolerance, since it need not land on the exact value.
    EXPECT_LT(bubble.transform().localPosition().x, 100);
    TickFor(5);
    EXPECT_TRUE(Bubble::AlmostEqual(bubble.transform().localPosition(), {100, 50, 0}, 0.1f));

    bubble.Deactivate();
    bubble.positionOffset = {0, 10, 0};
    // A bubble that is not on show is placed inside this call, without a frame. The offset is
    // added to the target: (-20, 0) and (0, 10) make (-20, 10).
    bubble.SetPositions({-20, 0, 0}, {-20, 0, 0});
    EXPECT_TRUE(Bubble::AlmostEqual(bubble.transform().localPosition(), {-20, 10, 0}, 0.001f));
}

TEST_F(BubbleTest, PausingFreezesTheAnimationsUntilResumed) {
    Bubble& bubble = ShowBubble(Type::Simple);
    Tick();
    bubble.Hide();
    bubble.Pause();  // ignored while hiding
    EXPECT_TRUE(bubble.gameObject().activeSelf());

    Bubble& other = ShowBubble(Type::Simple);
    other.Pause();
    EXPECT_FALSE(other.gameObject().activeSelf());
    // No frame has run and the fade began at 0, so it is Pause() that brings the opacity to 1. A
    // paused bubble thus comes back fully visible instead of half faded.
    EXPECT_FLOAT_EQ(other.Alpha(), 1);
    other.Resume();
    EXPECT_TRUE(other.gameObject().activeSelf());
    // Resuming must leave the size animation running, so the balloon goes on growing once its
    // object is active again.
    EXPECT_TRUE(engine::Tween::isTweening(other.gameObject(), "scaleYToMax"));
}

TEST_F(BubbleTest, EveryShowTellsWhetherTheBubbleIsACheckoutOne) {
    Bubble& bubble = MakeBubble();
    // The same bubble is set up three times, so a flag left over from the show before would be
    // caught in both directions.
    for (const bool checkout : {true, false, true}) {
        bubble.InitBubble(checkout);
        EXPECT_EQ(bubble.IsOnCheckout(), checkout);
    }
}

TEST(BubbleType, IsReadFromItsNameOrNumber) {
    struct Case {
        const char* text;
        Bubble::BubbleType expected;
    };
    // A name must match exactly, including its capitals, and a number must be the whole text and a
    // known value: 9 is one, while 10 and -1 are not. Anything else gives the fallback passed in,
    // here Fill.
    for (const Case c : {Case{"Hearts", Type::Hearts}, Case{"1", Type::Hearts}, Case{"Mind", Type::Mind},
                         Case{"9", Type::None}, Case{"hearts", Type::Fill}, Case{"", Type::Fill},
                         Case{"10", Type::Fill}, Case{"-1", Type::Fill}, Case{"2x", Type::Fill}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Bubble::GetBubbleTypeFromString(c.text, Type::Fill), c.expected);
    }
}

TEST(BubbleAlmostEqual, ComparesEveryAxisWithinThePrecision) {
    // The x values differ by 0.005, within the precision of 0.01. Below, z alone is off by 0.02,
    // which is enough to fail.
    EXPECT_TRUE(Bubble::AlmostEqual({1, 2, 3}, {1.005f, 2, 3}, 0.01f));
    EXPECT_FALSE(Bubble::AlmostEqual({1, 2, 3}, {1, 2, 3.02f}, 0.01f));
}

// Adds nothing to BubbleTest; it gives the speaker tests a suite name of their own.
class BubbleSpeakerTest : public BubbleTest {};

// A customer at its seat: its bubbles show at the seat's speaker.
class FakeSeated : public engine::Component, public IBubbleSeat {
public:
    BubbleSpeaker* SeatSpeaker() const override { return seat; }
    // Null stands for a customer that is not at a seat, and its own speaker then counts again.
    BubbleSpeaker* seat = nullptr;
};

TEST_F(BubbleSpeakerTest, ASeatedSpeakersBubbleShowsAtTheSeatsPointWithTheSeatsTipSide) {
    engine::GameObject& table = engine::GameObject::create("Table");
    table.transform().setPosition({50, 0, 0});
    engine::GameObject::create("BubblePoint", &table).transform().setLocalPosition({0, 5, 0});
    auto& seat = *table.addComponent<BubbleSpeaker>();
    seat.tipPlace = Bubble::TipPlace::Left;
    engine::GameObject& customer = engine::GameObject::create("Customer");
    auto& speaker = *customer.addComponent<BubbleSpeaker>();
    auto& seated = *customer.addComponent<FakeSeated>();
    seated.seat = &seat;
    Tick();

    // The point is the seat's child: the table's (50, 0) plus the child's (0, 5), not the
    // customer's own position.
    EXPECT_FLOAT_EQ(speaker.BubblePoint().x, 50);
    EXPECT_FLOAT_EQ(speaker.BubblePoint().y, 5);
    Bubble& bubble = ShowBubble(Type::Hearts);
    bubble.SetSpeaker(&speaker);
    EXPECT_EQ(bubble.tipPlace, Bubble::TipPlace::Left);
    seated.seat = nullptr;
    // The tip side is read from the speaker when it is set, so SetSpeaker() is called again once
    // the customer has left the seat. The speaker's own side, Down, and its own position then
    // apply.
    bubble.SetSpeaker(&speaker);
    EXPECT_EQ(bubble.tipPlace, Bubble::TipPlace::Down);
    EXPECT_FLOAT_EQ(speaker.BubblePoint().x, 0);
}

TEST_F(BubbleSpeakerTest, APointIsTheBubblePointChildElseTheSpeakerItself) {
    engine::GameObject& actor = engine::GameObject::create("Anna");
    actor.transform().setPosition({5, 6, 0});
    auto& speaker = *actor.addComponent<BubbleSpeaker>();
    EXPECT_FALSE(speaker.HasBubblePointChild());
    EXPECT_FLOAT_EQ(speaker.BubblePoint().x, 5);

    engine::GameObject& point = engine::GameObject::create("BubblePoint", &actor);
    point.transform().setLocalPosition({0, 2, 0});
    // Init() runs after the child has been made, so that it can find it. The point is then the
    // actor's height of 6 plus the child's 2, which is 8.
    speaker.Init();
    EXPECT_TRUE(speaker.HasBubblePointChild());
    EXPECT_FLOAT_EQ(speaker.BubblePoint().y, 8);
    EXPECT_EQ(speaker.CurrentSpeakerTransform(), &point.transform());
}

TEST_F(BubbleSpeakerTest, ATutorialPointWithoutItsChildReportsItsOwnPosition) {
    engine::GameObject& spot = engine::GameObject::create("Spot");
    spot.transform().setPosition({3, 4, 0});
    auto& point = *spot.addComponent<TutorialPoint>();
    Tick();
    EXPECT_FLOAT_EQ(point.BubblePoint().x, 3);
    // This child is made after the first reading and no Init() follows, yet the next reading uses
    // it: 3 + 1 = 4.
    engine::GameObject& child = engine::GameObject::create("TutorialPoint", &spot);
    child.transform().setLocalPosition({1, 0, 0});
    EXPECT_FLOAT_EQ(point.BubblePoint().x, 4);
}

TEST_F(BubbleSpeakerTest, ABubbleFollowsItsMovingSpeaker) {
    engine::GameObject& actor = engine::GameObject::create("Anna");
    auto& speaker = *actor.addComponent<BubbleSpeaker>();
    Bubble& bubble = ShowBubble(Type::Simple);
    bubble.SetSpeaker(&speaker);
    speaker.bubble = &bubble;
    Tick();
    actor.transform().setPosition({30, 0, 0});
    // The speaker passes its new position on during the frame. The fixture has no UI manager to
    // map points, so 30 in the world stays 30 for the bubble.
    Tick();
    EXPECT_FLOAT_EQ(bubble.TargetLocalPosition().x, 30);
    EXPECT_FLOAT_EQ(bubble.CharacterLocalPosition().x, 30);
    EXPECT_EQ(bubble.tipPlace, Bubble::TipPlace::Down);

    // Deactivating cuts the link at both ends, so neither a speaker nor a bubble keeps pointing at
    // a partner that has moved on.
    bubble.Deactivate();
    EXPECT_EQ(speaker.bubble.get(), nullptr);
    EXPECT_EQ(bubble.Speaker(), nullptr);
}

TEST_F(BubbleSpeakerTest, StealingTakesTheBubbleOverAndStealingNothingEmptiesTheSpeaker) {
    auto& first = *engine::GameObject::create("First").addComponent<BubbleSpeaker>();
    auto& second = *engine::GameObject::create("Second").addComponent<BubbleSpeaker>();
    Bubble& bubble = ShowBubble(Type::Compound);
    bubble.SetSpeaker(&first);
    first.bubble = &bubble;
    // Stealing sets both ends for the new speaker, but the old one is not told and goes on holding
    // the bubble.
    second.StealBubble(&bubble);
    EXPECT_EQ(bubble.Speaker(), &second);
    EXPECT_EQ(second.bubble.get(), &bubble);
    EXPECT_EQ(first.bubble.get(), &bubble);  // left as it was
    // The capture has to exist before the call whose message it is meant to catch.
    engine::LogCapture log;
    second.StealBubble(nullptr);
    EXPECT_EQ(second.bubble.get(), nullptr);
    EXPECT_TRUE(log.contains("Bug #30596 bubble == null"));
}

TEST_F(BubbleSpeakerTest, HidingThroughASpeakerNeedsBothTheSpeakerAndItsBubble) {
    // A missing speaker, and below it a speaker without a bubble, must both be passed over
    // quietly.
    BubbleSpeaker::HideBubble(nullptr);
    auto& speaker = *engine::GameObject::create("Anna").addComponent<BubbleSpeaker>();
    BubbleSpeaker::HideBubble(&speaker);
    Bubble& bubble = ShowBubble(Type::Simple);
    // Only the speaker's end of the link is set here, which is enough, because HideBubble() goes
    // from the speaker to the bubble.
    speaker.bubble = &bubble;
    BubbleSpeaker::HideBubble(&speaker);
    EXPECT_TRUE(bubble.IsHiding());
}

}  // namespace
}  // namespace Root
