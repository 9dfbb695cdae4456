/*
 * Tests what fills a balloon: the row of hearts for a mood, the cycling pictures of a thought and
 * the compound sign that merges two items. A test builds a bubble through the shared fixture,
 * reaches its content by casting GetBubbleComponent to the kind its type calls for, and then
 * changes the mood, adds items or lets time pass with TickFor. The component has to be fetched
 * after SetType, as the type decides which one it is. Pictures are compared by texture pointer, so
 * a match means the very same texture and not an equal one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/game_object.h"
#include "engine/media/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/story/bubbles/Bubble.h"
#include "game/story/bubbles/BubbleComponentCompound.h"
#include "game/story/bubbles/BubbleComponentHearts.h"
#include "game/story/bubbles/BubbleComponentThought.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/tests/MechanicsTestSupport.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/story/tests/BubbleTestSupport.h"

namespace Example {
namespace {

// A mode's level manager that says whether its minigame runs.
class MinigameLevelManager : public engine::Component, public Mechanics::testing_support::NullLevelManager {
public:
    bool MinigameIsActive() const override { return minigameIsActive; }
    bool minigameIsActive = false;
};

}  // namespace
}  // namespace Example

namespace Root {
namespace {

using testing_support::BubbleTest;
using Type = Bubble::BubbleType;

// Makes a new texture on each call, so two pictures of equal size still differ when compared.
std::shared_ptr<engine::Sprite> Picture(int width, int height) {
    return engine::Sprite::fromTexture(std::make_shared<engine::Texture2D>(width, height));
}

class HeartsTest : public BubbleTest {
protected:
    // Mood bubbles carry no text. Each call shows another bubble, so a test can hold an earlier
    // one beside it for comparison.
    BubbleComponentHearts& ShowHearts(float mood) {
        Bubble& bubble = ShowBubble(Type::Hearts, "", Bubble::TipType::Simple, mood);
        return *dynamic_cast<BubbleComponentHearts*>(bubble.GetBubbleComponent());
    }

    static bool Shaking(const BubbleHeartContainer& heart) {
        // Asks for the shake by its name, so another tween on the same object would not be
        // mistaken for it.
        return engine::Tween::isTweening(heart.backgroundTransform->gameObject(),
                                         BubbleComponentHearts::TWEEN_SHAKE_NAME);
    }
};

TEST_F(HeartsTest, TheMoodShowsItsHeartsRoundedUpWithTheLastOneFilledToItsFraction) {
    struct Case {
        float mood;
        int shown;
        float lastFill;  // of the last shown heart's height
        bool shakes;
    };
    // The count is the mood rounded up: 3.05 shows four hearts, the last filled to 0.05, which is
    // low enough to shake, while 0.2 is not. A whole mood of 3 shows three with the last filled to
    // 1, not a fourth empty one.
    for (const Case c : {Case{2.5f, 3, 0.5f, false}, Case{3.05f, 4, 0.05f, true}, Case{3, 3, 1, false},
                         Case{3.01f, 4, 0.01f, true}, Case{1.2f, 2, 0.2f, false}}) {
        SCOPED_TRACE(c.mood);
        BubbleComponentHearts& hearts = ShowHearts(c.mood);
        ASSERT_EQ(hearts.ShownHearts(), c.shown);
        for (int i = 0; i < static_cast<int>(hearts.heartContainers.size()); ++i) {
            const BubbleHeartContainer& heart = *hearts.heartContainers[i];
            // The last shown heart keeps its mask and filling background even when it is full, as
            // for a mood of 3.
            const bool last = i == c.shown - 1;
            EXPECT_EQ(heart.gameObject().activeSelf(), i < c.shown) << i;
            // Hidden hearts may keep any picture or mask, so nothing more is checked on them.
            if (i >= c.shown) continue;
            EXPECT_EQ(heart.backgroundRawImage()->texture(), last ? hearts.heartFillingBg : hearts.heartFilled) << i;
            // A full heart hides its mask; the last one shows the filling heart cut to its fraction.
            EXPECT_EQ(heart.maskRectTransform()->gameObject().activeSelf(), last) << i;
            EXPECT_EQ(Shaking(heart), last && c.shakes) << i;
            if (last) {
                // Compared with a tolerance because the fraction comes from float arithmetic:
                // 3.05f less 3 is not exactly 0.05f.
                EXPECT_NEAR(heart.maskRectTransform()->height(), c.lastFill * heart.heartRectTransform()->height(), 1e-3);
            }
        }
    }
}

TEST_F(HeartsTest, NoHeartShowsForAMoodOfZeroOrLess) {
    // The count stops at zero for a negative mood as well, and the hearts are hidden, not removed.
    for (const float mood : {0.f, -0.5f}) {
        SCOPED_TRACE(mood);
        BubbleComponentHearts& hearts = ShowHearts(mood);
        EXPECT_EQ(hearts.ShownHearts(), 0);
        for (const auto& heart : hearts.heartContainers) EXPECT_FALSE(heart->gameObject().activeSelf());
        // Only a mood of exactly zero leaves the (hidden) first heart shaking.
        EXPECT_EQ(Shaking(*hearts.heartContainers[0]), mood == 0);
    }
}

// Read through the class without any bubble, because the two values are static and hold for all
// heart rows.
TEST_F(HeartsTest, TheThresholdsAreSharedValues) {
    EXPECT_FLOAT_EQ(BubbleComponentHearts::heartMinThreshold, 0.1f);
    EXPECT_FLOAT_EQ(BubbleComponentHearts::heartMaxThreshold, 0.24f);
}

TEST_F(HeartsTest, AShakeKeepsRunningWhileTheMoodStaysLowAndStopsWhenItRises) {
    // A mood of 3.08 fills the fourth heart, index 3, to 0.08, which makes it shake.
    BubbleComponentHearts& hearts = ShowHearts(3.08f);
    const BubbleHeartContainer& last = *hearts.heartContainers[3];
    // Taken before time is ticked on, as the place that the wobble has to return to.
    const engine::Vector3 rest = last.backgroundTransform->localPosition();
    TickFor(0.2);
    ASSERT_FALSE(Bubble::AlmostEqual(last.backgroundTransform->localPosition(), rest, 0.1f));
    // The mood arrives again mid-wobble: a restarted shake would wobble around the displaced place.
    hearts.GetBubble()->SetMood(3.06f);
    EXPECT_TRUE(Shaking(last));
    // Half a second after the start the undisturbed wobble passes its rest place again. A shake
    // restarted at 0.2 s would be elsewhere or centred on the wrong point.
    TickFor(0.3);
    EXPECT_TRUE(Bubble::AlmostEqual(last.backgroundTransform->localPosition(), rest, 0.05f));
    // At 0.5 the fourth heart is still shown but no longer low, so the shake has to end although
    // the number of hearts is the same.
    hearts.GetBubble()->SetMood(3.5f);
    EXPECT_FALSE(Shaking(last));
}

TEST_F(HeartsTest, TheRowIsLaidOutAgainOnlyWhenTheNumberOfHeartsChanges) {
    BubbleComponentHearts& hearts = ShowHearts(2.5f);
    engine::RectTransform& first = *hearts.heartContainers[0]->rectTransform();
    const engine::Vector2 laidOut = first.anchoredPosition();
    // Moved by hand: only a new layout puts it back.
    const engine::Vector2 moved = laidOut + engine::Vector2{7, 0};
    first.setAnchoredPosition(moved);

    // Still three hearts, so the moved one must stay put, yet the filling of the last has to drop
    // to 0.2 all the same.
    hearts.GetBubble()->SetMood(2.2f);
    EXPECT_EQ(first.anchoredPosition(), moved);
    const BubbleHeartContainer& last = *hearts.heartContainers[2];
    EXPECT_NEAR(last.maskRectTransform()->height(), 0.2f * last.heartRectTransform()->height(), 1e-3);

    // Rounds up to two hearts, and the changed count brings a new layout that overrides the
    // hand-made offset.
    hearts.GetBubble()->SetMood(1.5f);
    EXPECT_EQ(hearts.ShownHearts(), 2);
    EXPECT_NE(first.anchoredPosition(), moved);
}

TEST_F(HeartsTest, AMoodChangeDrawsTheSameHeartsAsAFreshBubble) {
    // What a shown heart shows: picture, mask shown and its height, shaking; a hidden one shows nothing.
    struct HeartLook {
        bool active;
        std::shared_ptr<engine::Texture2D> picture;
        bool masked;
        float maskHeight;
        bool shakes;
        bool operator==(const HeartLook&) const = default;
    };
    const auto look = [](const BubbleComponentHearts& hearts) {
        std::vector<HeartLook> looks;
        for (const auto& heart : hearts.heartContainers) {
            const engine::RectTransform& mask = *heart->maskRectTransform();
            if (!heart->gameObject().activeSelf()) {
                // Hidden hearts are reduced to one neutral entry, so leftovers of an earlier mood
                // do not count as a difference. A hidden mask's height is likewise recorded as 0.
                looks.push_back({false, nullptr, false, 0, false});
                continue;
            }
            const bool masked = mask.gameObject().activeSelf();
            looks.push_back({true, heart->backgroundRawImage()->texture(), masked, masked ? mask.height() : 0,
                             Shaking(*heart)});
        }
        return looks;
    };
    struct Case {
        float from;
        float to;
    };
    // Within one heart, up and down across hearts, into the shaking range and out of it, down to nothing.
    for (const Case c : {Case{2.5f, 2.2f}, Case{2.5f, 3.2f}, Case{3.08f, 2.95f}, Case{3.5f, 3.05f},
                         Case{3.05f, 3.5f}, Case{1.2f, 0}, Case{0, 1.5f}}) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        BubbleComponentHearts& moved = ShowHearts(c.from);
        // The bubble that was changed and the one shown fresh must end up alike; any state the
        // update forgets, such as a running shake or an old mask height, shows up as a mismatch.
        moved.GetBubble()->SetMood(c.to);
        const BubbleComponentHearts& fresh = ShowHearts(c.to);
        EXPECT_TRUE(look(moved) == look(fresh));
        EXPECT_EQ(moved.ShownHearts(), fresh.ShownHearts());
        // The balloon size has to follow too: fewer hearts must not leave it at the width of the
        // earlier row.
        EXPECT_EQ(moved.GetBubble()->Size(), fresh.GetBubble()->Size());
    }
}

TEST_F(HeartsTest, ARowWiderThanTheBalloonWidensIt) {
    BubbleComponentHearts& hearts = ShowHearts(5);
    const float row = hearts.heartsLayoutRT->width();
    // Without this a row that was never laid out, with width 0, would pass the comparison below.
    EXPECT_GT(row, 0);
    EXPECT_GE(hearts.GetBubble()->Size().x, row);
}

TEST_F(HeartsTest, AlphaReachesEveryHeartPicture) {
    BubbleComponentHearts& hearts = ShowHearts(2.5f);
    hearts.GetBubble()->SetAlpha(0.4f);
    // Runs over hidden hearts as well, so a heart that appears later already has the right alpha.
    for (const auto& heart : hearts.heartContainers) {
        EXPECT_FLOAT_EQ(heart->backgroundRawImage()->color.a, 0.4f);
        EXPECT_FLOAT_EQ(heart->heartRawImage()->color.a, 0.4f);
    }
}

TEST_F(BubbleTest, AThoughtCyclesItsPicturesOnGameTime) {
    Bubble& bubble = MakeBubble();
    const BubbleSprites pictures{Picture(10, 10), Picture(20, 20), Picture(30, 30)};
    bubble.InitBubble(false);
    // The sprites are in place before the component is initialised, and the first one is visible
    // right after activation, without a tick.
    bubble.SetSprites(pictures);
    bubble.SetTipType(Bubble::TipType::SimpleCentered);
    bubble.SetType(Type::Thought);
    auto& thought = *dynamic_cast<BubbleComponentThought*>(bubble.GetBubbleComponent());
    thought.Init();
    bubble.Activate();
    const auto shown = [&thought] { return thought.iconRI->texture(); };
    EXPECT_EQ(shown(), pictures[0]->texture());
    struct Step {
        double seconds;
        int picture;
    };
    // Added up, the checks fall at 0.5, 0.65, 1.25 and 1.85 s. The first change comes between 0.5
    // and 0.65 s, and after the third picture the cycle returns to the first.
    for (const Step step : {Step{0.5, 0}, Step{0.15, 1}, Step{0.6, 2}, Step{0.6, 0}}) {
        TickFor(step.seconds);
        EXPECT_EQ(shown(), pictures[step.picture]->texture()) << step.picture;
    }
    // With game time stopped, two seconds of frames must not turn the picture.
    engine::Time::setTimeScale(0);
    TickFor(2);
    EXPECT_EQ(shown(), pictures[0]->texture());
}

TEST_F(BubbleTest, AThoughtHoldsItsPictureWhileAMinigameRuns) {
    engine::GameObject::create("Game").addComponent<ROOT_LevelLauncher>();
    auto& levelManager = *engine::GameObject::create("Level").addComponent<Example::MinigameLevelManager>();
    Mechanics::MechanicsModel model(Mechanics::MechanicsEnum::EXAMPLE);
    model.SetLevelManager(&levelManager);
    // The connector keeps a pointer to a model that lives on this test's stack, which is why it is
    // cleared again at the end.
    Mechanics::MechanicsConnector::SetCurrentMechanicsModel(&model);
    levelManager.minigameIsActive = true;

    Bubble& bubble = MakeBubble();
    const BubbleSprites pictures{Picture(10, 10), Picture(20, 20)};
    bubble.InitBubble(false);
    bubble.SetSprites(pictures);
    bubble.SetType(Type::Thought);
    auto& thought = *dynamic_cast<BubbleComponentThought*>(bubble.GetBubbleComponent());
    thought.Init();
    bubble.Activate();
    // Long enough for a picture change, as the previous test shows, but the running minigame holds
    // the first picture.
    TickFor(1);
    EXPECT_EQ(thought.iconRI->texture(), pictures[0]->texture());
    levelManager.minigameIsActive = false;
    // The first frame after counts the time since the last counted one.
    TickFor(0.1);
    EXPECT_EQ(thought.iconRI->texture(), pictures[1]->texture());
    // Must happen before the local model goes out of scope; otherwise the connector would point at
    // a dead object in later tests.
    Mechanics::MechanicsConnector::SetCurrentMechanicsModel(nullptr);
}

class CompoundTest : public BubbleTest {
protected:
    // Shows a compound bubble with one picture on the left and lets 0.4 s pass, so the times in
    // the tests below count from a bubble that is already up.
    BubbleComponentCompound& ShowCompound() {
        Bubble& bubble = MakeBubble();
        bubble.InitBubble(false);
        bubble.SetSprites({Picture(40, 40)});
        bubble.SetMoveWithBubbleSpeaker(false);
        bubble.SetType(Type::Compound);
        auto& compound = *dynamic_cast<BubbleComponentCompound*>(bubble.GetBubbleComponent());
        compound.Init();
        bubble.Activate();
        TickFor(0.4);
        return compound;
    }
};

TEST_F(CompoundTest, AnItemSlidesOntoTheLeftOneWhichThenShowsTheCombination) {
    BubbleComponentCompound& compound = ShowCompound();
    const auto added = Picture(40, 40);
    const auto combined = Picture(60, 60);
    // The item appears on the right at once and fully opaque. The combination waits in UpdatedItem
    // until the slide is over; then the left side takes it, the right side is emptied and nothing
    // is left pending.
    compound.AddCompoundItem(added, combined, false);
    EXPECT_EQ(compound.rightItemRI->texture(), added->texture());
    EXPECT_FLOAT_EQ(compound.rightItemRI->color.a, 1);
    TickFor(0.6);
    EXPECT_EQ(compound.leftItemRI->texture(), combined->texture());
    EXPECT_EQ(compound.rightItemRI->texture(), nullptr);
    EXPECT_EQ(compound.UpdatedItem(), nullptr);
    // The left item takes on the new picture's size, scaled by the bubble's icon scale: 60 in
    // place of the former 40.
    EXPECT_FLOAT_EQ(compound.leftItemRT->width(), 60 * compound.GetBubble()->iconsScale);
}

TEST_F(CompoundTest, ASecondItemDuringASlideShowsTheFirstCombinationAtOnce) {
    BubbleComponentCompound& compound = ShowCompound();
    const auto first = Picture(50, 50);
    const auto second = Picture(70, 70);
    compound.AddCompoundItem(Picture(40, 40), first, false);
    // Stops in the middle of the slide, which takes no longer than 0.6 s according to the test
    // above.
    TickFor(0.2);
    // The interrupted slide is settled first, so its combination is not lost: the left side jumps
    // to it while the second one becomes pending and needs its own slide.
    compound.AddCompoundItem(Picture(40, 40), second, false);
    EXPECT_EQ(compound.leftItemRI->texture(), first->texture());
    EXPECT_EQ(compound.UpdatedItem(), second);
    TickFor(0.6);
    EXPECT_EQ(compound.leftItemRI->texture(), second->texture());
}

TEST_F(CompoundTest, ClosingAfterTheCombinationEmptiesTheSignAtOnceAndHidesAfterTheSlide) {
    BubbleComponentCompound& compound = ShowCompound();
    // Makes sure there is a sign to begin with, or the check for an empty one would prove nothing.
    const std::string sign = compound.signT->text();
    EXPECT_FALSE(sign.empty());
    // The last argument asks for closing. The sign goes at once, but hiding starts some time after
    // the slide: not yet at 0.6 s, and under way by 0.95 s.
    compound.AddCompoundItem(Picture(40, 40), Picture(50, 50), true);
    EXPECT_EQ(compound.signT->text(), "");
    TickFor(0.6);  // the slide has ended
    EXPECT_FALSE(compound.GetBubble()->IsHiding());
    TickFor(0.35);
    EXPECT_TRUE(compound.GetBubble()->IsHiding());
}

TEST_F(CompoundTest, AnItemWithoutItsCombinationOnlyChangesTheSign) {
    BubbleComponentCompound& compound = ShowCompound();
    // Without a combination there is nothing to slide towards, so the given item is not shown and
    // nothing is pending. The closing flag still empties the sign.
    compound.AddCompoundItem(Picture(40, 40), nullptr, true);
    EXPECT_EQ(compound.signT->text(), "");
    EXPECT_EQ(compound.rightItemRI->texture(), nullptr);
    EXPECT_EQ(compound.UpdatedItem(), nullptr);
}

}  // namespace
}  // namespace Root
