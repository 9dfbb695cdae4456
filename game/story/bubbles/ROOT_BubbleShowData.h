#pragma once

#include <functional>
#include <memory>
#include <string>
#include <variant>

#include "engine/base/math.h"
#include "engine/core/object.h"
#include "game/core/config/UISoundMarker.h"
#include "game/story/bubbles/Bubble.h"

namespace engine {
class GameObject;
class Sprite;
}  // namespace engine

namespace Root {

class BubbleSpeaker;

// What a bubble shows: nothing, a text, one picture, a row of pictures, or a copy of a scene object.
using BubbleArgument = std::variant<std::monostate, std::string, std::shared_ptr<engine::Sprite>, BubbleSprites,
                                    engine::Ptr<engine::GameObject>>;

// A request to the bubble canvas: what to show, for which speaker and how.
struct ROOT_BubbleShowData {
    // Without one the bubble sits at the canvas's origin; one destroyed before the request drops it.
    engine::Ptr<Root::BubbleSpeaker> BubbleSpeaker;
    BubbleArgument Argument;
    UISoundMarker SoundMarker = UISoundMarker::BubbleShown;
    Bubble::BubbleType Type = Bubble::BubbleType::Simple;
    Bubble::TipType TipType = Bubble::TipType::Simple;
    bool FlipHorizontally = false;
    bool FlipVertically = false;
    std::function<void()> OpenAnimationFinishCallback;
    // Reuse a free bubble of the same type and tip.
    bool TryToTakeFromPool = true;
    bool IsCheckoutBubble = false;
    // From the bubble's anchor, canvas units.
    engine::Vector3 BubblePositionOffset{};
    std::function<void()> OnBubbleHiddenCallback;
};

}  // namespace Root
