#pragma once

#include "game/ui/controls/UI_ResizableLoopingScrollSnap.h"

namespace engine {
class GameObject;
}

namespace Root {

// The character carousel: the resizing snap over an endless list, which can also centre a child at once.
class UI_ResizableCarouselSnap : public UI_ResizableLoopingScrollSnap {
public:
    // The child becomes the target and the content stands with it in the centre now; the centre-changed
    // handler hears of it on the next frame.
    void SetScreenInstant(engine::GameObject* child);
};

}  // namespace Root
