/*
 * Checks the geometry that places speech balloons: centring a rectangle on a character, measuring
 * an overlap, clamping to the canvas and moving one balloon clear of another. The first tests call
 * these steps singly on hand-made rectangles; the later ones run Align over a list, where the
 * steps act on each other's results. Align and FitToCanvas change the bubbles in place, so results
 * are read back from the same objects. A rectangle's x and y are its lower left corner, with y
 * growing upwards.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/story/bubbles/BubbleAlignment.h"

namespace Root {
namespace {

using engine::Rect;

// Spans -500 to 500 across and -300 to 300 upwards around the origin; the clamped positions
// expected below follow from these edges.
const Rect kCanvas{-500, -300, 1000, 600};

// A bubble of 100 x 50 whose character stands at x, y.
AlignedBubble BubbleAt(float x, float y = 0) {
    const engine::Vector3 character{x, y, 0};
    return {BubbleAlignment::GetLocalRectByLocalPoint({100, 50}, character), character};
}

void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
    EXPECT_FLOAT_EQ(actual.width, expected.width);
    EXPECT_FLOAT_EQ(actual.height, expected.height);
}

TEST(BubbleAlignment, ARectIsCentredOnItsPoint) {
    // Half the size is taken off the point: 10 - 50 = -40 and 20 - 20 = 0. The depth of 5 plays no
    // part.
    ExpectRect(BubbleAlignment::GetLocalRectByLocalPoint({100, 40}, {10, 20, 5}), {-40, 0, 100, 40});
}

TEST(BubbleAlignment, IntersectsOnlyWhereRectanglesShareArea) {
    struct Case {
        const char* name;
        Rect other;
        bool overlaps;
        Rect area;
    };
    const Rect r{0, 0, 100, 50};
    // In the corner case the overlap runs from 80 to 100 across and from 40 to 50 upwards, hence
    // 20 x 10. A shared edge has no area and counts as a miss.
    const std::vector<Case> cases = {
        {"overlapping corner", {80, 40, 100, 50}, true, {80, 40, 20, 10}},
        {"inside", {10, 10, 20, 20}, true, {10, 10, 20, 20}},
        {"touching the right edge", {100, 0, 50, 50}, false, {}},
        {"touching the top edge", {0, 50, 100, 50}, false, {}},
        {"apart", {300, 300, 10, 10}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts with junk values, so a miss has to reset the output to an empty rectangle and may
        // not leave it untouched.
        Rect area{1, 2, 3, 4};
        EXPECT_EQ(BubbleAlignment::Intersects(r, c.other, area), c.overlaps);
        ExpectRect(area, c.area);
    }
}

TEST(BubbleAlignment, FitToCanvasClampsAndOnlySidewaysClampsPin) {
    struct Case {
        const char* name;
        Rect rect;
        Rect fitted;
        bool pushable;
    };
    // The vertical limits depend on the height: a bubble 50 high may hang half below the canvas
    // (-300 - 25 = -325), while at the top one and a half heights must fit (300 - 75 = 225). A
    // vertical clamp leaves the bubble pushable; a sideways one pins it.
    const std::vector<Case> cases = {
        {"inside", {0, 0, 100, 50}, {0, 0, 100, 50}, true},
        {"past the left edge", {-550, 0, 100, 50}, {-500, 0, 100, 50}, false},
        {"past the right edge", {450, 0, 100, 50}, {400, 0, 100, 50}, false},
        {"half below the bottom", {0, -330, 100, 50}, {0, -325, 100, 50}, true},
        {"reaching the top with its raised half", {0, 230, 100, 50}, {0, 225, 100, 50}, true},
        {"just under the top with its raised half", {0, 225, 100, 50}, {0, 225, 100, 50}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AlignedBubble bubble{c.rect, {}};
        BubbleAlignment::FitToCanvas(bubble, kCanvas);
        ExpectRect(bubble.rect, c.fitted);
        EXPECT_EQ(bubble.canBePushed, c.pushable);
    }
}

TEST(BubbleAlignment, ConstrictRectMovesOnlySideways) {
    struct Case {
        const char* name;
        Rect rect;
        float characterX;
        float left;
    };
    const Rect other{0, 0, 100, 50};
    // The rectangle's centre is compared with the other's span of 0 to 100. Centre -30 lies before
    // it, so the right edge goes to 0; centre 110 lies behind it, so the left edge goes to 100.
    // With the centre inside the span the character decides: 60 - 60 = 0 puts the right edge on
    // it, and 95 puts the left edge on it.
    const std::vector<Case> cases = {
        {"centre left of the other: just left of it", {-80, 10, 100, 50}, -30, -100},
        {"inside the other: right edge on the character", {20, 10, 60, 50}, 60, 0},
        {"reaching past the other's right: left edge on the character", {40, 10, 100, 50}, 95, 95},
        {"centre right of the other: just right of it", {60, 10, 100, 50}, 110, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AlignedBubble bubble{c.rect, {c.characterX, 0, 0}};
        BubbleAlignment::ConstrictRect(bubble, other);
        ExpectRect(bubble.rect, {c.left, c.rect.y, c.rect.width, c.rect.height});
    }
}

TEST(BubbleAlignment, TwoBubblesOverlappingBy20MeetAtTheCentreOfTheOverlap) {
    // The rectangles cover -50 to 50 and 30 to 130, so they overlap from 30 to 50. Both give way
    // by 10 to meet at 40, while the character positions stay as they were.
    std::vector<AlignedBubble> bubbles = {BubbleAt(0), BubbleAt(80)};
    BubbleAlignment::Align(bubbles, kCanvas);
    ExpectRect(bubbles[0].rect, {-60, -25, 100, 50});
    ExpectRect(bubbles[1].rect, {40, -25, 100, 50});
    EXPECT_FLOAT_EQ(bubbles[0].characterPosition.x, 0);
    EXPECT_FLOAT_EQ(bubbles[1].characterPosition.x, 80);
}

TEST(BubbleAlignment, BubblesAreKeptInsideTheCanvas) {
    // Unclamped, the first would start at -530, the second would end at 540 and the third would
    // have its bottom at -345.
    std::vector<AlignedBubble> bubbles = {BubbleAt(-480, 0), BubbleAt(490, 0), BubbleAt(0, -320)};
    BubbleAlignment::Align(bubbles, kCanvas);
    ExpectRect(bubbles[0].rect, {-500, -25, 100, 50});
    ExpectRect(bubbles[1].rect, {400, -25, 100, 50});
    ExpectRect(bubbles[2].rect, {-50, -325, 100, 50});
    // The tip keeps pointing at the character.
    EXPECT_FLOAT_EQ(bubbles[0].characterPosition.x, -480);
}

TEST(BubbleAlignment, ALaterBubbleIsPutBesideOneClampedToTheEdge) {
    // The first is pinned at -500 to -400 and cannot share the shift, so the second takes all of
    // it and goes from -460 to -400.
    std::vector<AlignedBubble> bubbles = {BubbleAt(-480), BubbleAt(-410)};
    BubbleAlignment::Align(bubbles, kCanvas);
    ExpectRect(bubbles[0].rect, {-500, -25, 100, 50});
    ExpectRect(bubbles[1].rect, {-400, -25, 100, 50});
}

TEST(BubbleAlignment, AFreeBubbleStepsAsideForALaterOneClampedToTheEdge) {
    // Clamping moves the second from 430 to 400, into the first one's 330 to 430. The first gives
    // up the whole 30 and then counts as pinned too, although it touches no canvas edge.
    std::vector<AlignedBubble> bubbles = {BubbleAt(380), BubbleAt(480)};
    BubbleAlignment::Align(bubbles, kCanvas);
    ExpectRect(bubbles[0].rect, {300, -25, 100, 50});
    ExpectRect(bubbles[1].rect, {400, -25, 100, 50});
    EXPECT_FALSE(bubbles[0].canBePushed);
}

TEST(BubbleAlignment, ABubblePushedIntoAThirdOneMovesThatOneOutOfItsWay) {
    // Once the first two meet at 40, the second covers 40 to 140 and reaches 5 into the third,
    // which starts at 135. The third yields all 5; moving the second back would make it overlap
    // the first again.
    std::vector<AlignedBubble> bubbles = {BubbleAt(0), BubbleAt(80), BubbleAt(185)};
    BubbleAlignment::Align(bubbles, kCanvas);
    ExpectRect(bubbles[0].rect, {-60, -25, 100, 50});
    ExpectRect(bubbles[1].rect, {40, -25, 100, 50});
    ExpectRect(bubbles[2].rect, {140, -25, 100, 50});
}

TEST(BubbleAlignment, BubblesApartStayOverTheirCharacters) {
    std::vector<AlignedBubble> bubbles = {BubbleAt(-200), BubbleAt(0), BubbleAt(200)};
    BubbleAlignment::Align(bubbles, kCanvas);
    for (const AlignedBubble& bubble : bubbles) {
        EXPECT_FLOAT_EQ(bubble.rect.center().x, bubble.characterPosition.x);
        EXPECT_TRUE(bubble.canBePushed);
    }
}

}  // namespace
}  // namespace Root
