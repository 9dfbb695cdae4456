#pragma once

#include <functional>
#include <string>

namespace engine {
class GameObject;
}

namespace Root {

// The canvas of speech bubbles as the layers below the story see it. BubbleCanvas implements it.
class IBubbleCanvas {
public:
    virtual void HideAllBubbles() = 0;
    // Destroys every bubble's object and forgets them.
    virtual void DestroyAllBubbles() = 0;
    // Lines the bubbles up without overlaps: now, or with onLateUpdate once after the current frame.
    virtual void AlignBubbles(bool onLateUpdate) = 0;
    // A tutorial's bubble without a tip, with the text, for the bubble speaker on `speaker`; the bubble's
    // object, or none when the object has no speaker. onAnimationFinish runs once the bubble has opened.
    virtual engine::GameObject* ShowTutorialBubble(engine::GameObject& /*speaker*/, const std::string& /*text*/,
                                                   std::function<void()> /*onAnimationFinish*/) {
        return nullptr;
    }
    // Takes a bubble ShowTutorialBubble gave off the screen.
    virtual void RemoveTutorialBubble(engine::GameObject& /*bubble*/) {}

protected:
    ~IBubbleCanvas() = default;
};

}  // namespace Root
