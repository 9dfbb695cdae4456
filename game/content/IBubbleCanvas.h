#pragma once

namespace Root {

// The canvas of speech bubbles as the layers below the story see it. BubbleCanvas implements it.
class IBubbleCanvas {
public:
    virtual void HideAllBubbles() = 0;
    // Destroys every bubble's object and forgets them.
    virtual void DestroyAllBubbles() = 0;
    // Re-positions the bubbles after the camera moved.
    virtual void AlignBubbles(bool instant) = 0;

protected:
    ~IBubbleCanvas() = default;
};

}  // namespace Root
