/*
 * Jumps the carousel to a child at once by shifting the content horizontally until the child sits
 * on the centre.
 */
#include "game/ui/widgets/UI_ResizableCarouselSnap.h"

#include "engine/core/game_object.h"
#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, UI_ResizableCarouselSnap, Root::UI_ResizableLoopingScrollSnap)

void UI_ResizableCarouselSnap::SetScreenInstant(engine::GameObject* child) {
    SetScreen(child);
    // Before Init the centre may not have been read yet.
    if (const engine::GameObject* centre = _center.get()) centerPosition = centre->transform().position().x;
    engine::GameObject* content = Content();
    if (!child || !content) return;
    engine::Vector3 position = content->transform().position();
    // With the child at 500, the centre at 200 and the content at 0, the content moves to -300.
    position.x -= child->transform().position().x - centerPosition;
    content->transform().setPosition(position);
}

}  // namespace Root
