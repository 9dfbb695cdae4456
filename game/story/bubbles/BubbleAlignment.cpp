#include "game/story/bubbles/BubbleAlignment.h"

#include <algorithm>

namespace Root::BubbleAlignment {
namespace {

using engine::Rect;

float Left(const Rect& r) { return r.x; }
float Right(const Rect& r) { return r.x + r.width; }
float CenterX(const Rect& r) { return r.x + r.width / 2; }
void SetLeft(Rect& r, float x) { r.x = x; }
void SetRight(Rect& r, float x) { r.x = x - r.width; }

bool Pinned(const AlignedBubble& b) { return b.moved || !b.canBePushed; }

// Splits the pair at c: `tested` goes to the side of c its centre is on, `other` to the opposite one.
void PushApart(Rect& tested, Rect& other, float c) {
    if (CenterX(tested) < c) {
        SetRight(tested, c);
        SetLeft(other, c);
        return;
    }
    SetLeft(tested, c);
    SetRight(other, c);
}

// The first bubble after i overlapping it, or -1.
int FirstLaterOverlap(const std::vector<AlignedBubble>& bubbles, int i, Rect& area) {
    for (int j = i + 1; j < static_cast<int>(bubbles.size()); ++j) {
        if (Intersects(bubbles[i].rect, bubbles[j].rect, area)) return j;
    }
    return -1;
}

// The nearest bubble before a overlapping it, or -1.
int LastEarlierOverlap(const std::vector<AlignedBubble>& bubbles, int a, Rect& area) {
    for (int i = a - 1; i >= 0; --i) {
        if (Intersects(bubbles[a].rect, bubbles[i].rect, area)) return i;
    }
    return -1;
}

// Later bubbles settle against earlier ones, pushing both apart when both are free.
void PushLaterAgainstEarlier(std::vector<AlignedBubble>& bubbles, const Rect& canvas) {
    for (int a = static_cast<int>(bubbles.size()) - 1; a >= 0; --a) {
        AlignedBubble& later = bubbles[a];
        if (Pinned(later)) continue;
        Rect area;
        const int i = LastEarlierOverlap(bubbles, a, area);
        if (i < 0) continue;
        AlignedBubble& earlier = bubbles[i];
        if (Pinned(earlier)) {
            ConstrictRect(later, earlier.rect);
        } else {
            PushApart(earlier.rect, later.rect, CenterX(area));
            FitToCanvas(earlier, canvas);
        }
        FitToCanvas(later, canvas);
        later.moved = true;
        earlier.moved = true;
    }
}

// A placed bubble moves the first free later one it overlaps out of its way.
void MoveFreeLaterOutOfPlaced(std::vector<AlignedBubble>& bubbles, const Rect& canvas) {
    for (int i = 0; i < static_cast<int>(bubbles.size()); ++i) {
        if (!Pinned(bubbles[i])) continue;
        Rect area;
        const int j = FirstLaterOverlap(bubbles, i, area);
        if (j < 0) continue;
        AlignedBubble& later = bubbles[j];
        if (!Pinned(later)) {
            ConstrictRect(later, bubbles[i].rect);
            FitToCanvas(later, canvas);
        }
        later.moved = true;
    }
}

// A still free bubble steps out of the first placed later one it overlaps, and stays there.
void MoveFreeOutOfPlacedLater(std::vector<AlignedBubble>& bubbles, const Rect& canvas) {
    for (int i = 0; i < static_cast<int>(bubbles.size()); ++i) {
        AlignedBubble& bubble = bubbles[i];
        if (Pinned(bubble)) continue;
        Rect area;
        const int j = FirstLaterOverlap(bubbles, i, area);
        if (j < 0) continue;
        if (Pinned(bubbles[j])) {
            ConstrictRect(bubble, bubbles[j].rect);
            FitToCanvas(bubble, canvas);
        }
        bubble.moved = true;
        bubble.canBePushed = false;
    }
}

// Last resort for what still overlaps: split the pair, or put the later one beside a fixed earlier one.
void SeparateRemaining(std::vector<AlignedBubble>& bubbles, const Rect& canvas) {
    for (int i = 0; i < static_cast<int>(bubbles.size()); ++i) {
        AlignedBubble& bubble = bubbles[i];
        Rect area;
        const int j = FirstLaterOverlap(bubbles, i, area);
        if (j < 0) continue;
        AlignedBubble& later = bubbles[j];
        if (bubble.canBePushed) {
            PushApart(later.rect, bubble.rect, CenterX(area));
        } else {
            if (CenterX(bubble.rect) > CenterX(later.rect)) {
                SetRight(later.rect, Left(bubble.rect));
            } else {
                SetLeft(later.rect, Right(bubble.rect));
            }
            later.canBePushed = false;
        }
        FitToCanvas(bubble, canvas);
    }
}

}  // namespace

engine::Rect GetLocalRectByLocalPoint(engine::Vector2 size, engine::Vector3 point) {
    return {point.x - size.x / 2, point.y - size.y / 2, size.x, size.y};
}

bool Intersects(const Rect& r1, const Rect& r2, Rect& area) {
    if (!r1.overlaps(r2)) {
        area = {};
        return false;
    }
    const engine::Vector2 low{std::max(r1.x, r2.x), std::max(r1.y, r2.y)};
    const engine::Vector2 high{std::min(Right(r1), Right(r2)), std::min(r1.y + r1.height, r2.y + r2.height)};
    area = {low.x, low.y, std::max(0.0f, high.x - low.x), std::max(0.0f, high.y - low.y)};
    return true;
}

void FitToCanvas(AlignedBubble& bubble, const Rect& canvas) {
    Rect& r = bubble.rect;
    if (Left(r) < Left(canvas)) {
        SetLeft(r, Left(canvas));
        bubble.canBePushed = false;
    } else if (Right(r) > Right(canvas)) {
        SetRight(r, Right(canvas));
        bubble.canBePushed = false;
    }
    // Vertically the rectangle is tested as if raised by half its height.
    const float h = r.height;
    const float bottom = canvas.y;
    const float top = canvas.y + canvas.height;
    if (r.y + h / 2 < bottom) {
        r.y = bottom - h / 2;
    } else if (r.y + 1.5f * h > top) {
        r.y = top - 1.5f * h;
    }
}

void ConstrictRect(AlignedBubble& bubble, const Rect& other) {
    Rect& r = bubble.rect;
    const float characterX = bubble.characterPosition.x;
    if (Left(r) <= Right(other) && Right(r) <= Right(other)) {
        if (CenterX(r) <= Left(other)) {
            SetRight(r, Left(other));
        } else {
            SetRight(r, characterX);
        }
        return;
    }
    if (CenterX(r) < Right(other)) {
        SetLeft(r, characterX);
    } else {
        SetLeft(r, Right(other));
    }
}

void Align(std::vector<AlignedBubble>& bubbles, const Rect& canvas) {
    for (AlignedBubble& bubble : bubbles) FitToCanvas(bubble, canvas);
    PushLaterAgainstEarlier(bubbles, canvas);
    MoveFreeLaterOutOfPlaced(bubbles, canvas);
    MoveFreeOutOfPlacedLater(bubbles, canvas);
    SeparateRemaining(bubbles, canvas);
}

}  // namespace Root::BubbleAlignment
