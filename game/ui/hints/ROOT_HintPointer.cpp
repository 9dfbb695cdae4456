/*
 * Places the pointer once per Show, not every frame, so it does not follow a target that moves
 * later. DisplayHint stores the target that Show reads, and Hide drops it.
 */
#include "game/ui/hints/ROOT_HintPointer.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/data/type_registry.h"
#include "game/core/managers/Managers.h"
#include "game/ui/hints/HintPoint.h"
#include "game/ui/hints/ROOT_HintManager.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_HintPointer, engine::Component)

std::pair<engine::Vector3, engine::Vector3> ROOT_HintPointer::OffsetAndRotationVectors() const {
    return {{0, 0.25f, 0}, {0, 0, 0}};
}

// With show false or a null target only the stored target changes; a pointer already on screen
// stays where it is.
void ROOT_HintPointer::DisplayHint(engine::Component* hintTarget, bool show) {
    CurrentHintTarget = hintTarget;
    if (hintTarget && show) Show();
}

void ROOT_HintPointer::Show() {
    gameObject().setActive(true);
    const engine::Component* target = CurrentHintTarget.get();
    if (!target) return;
    const ROOT_HintManager* hints = Managers::HintManager();
    HintPoint* point = nullptr;
    if (hints && hints->TryGetHintPoint(target, point)) {
        transform().setPosition(point->transform().position());
        // A hint point gives only a position, so a rotation left from an earlier target is reset.
        transform().setRotation(engine::Quaternion::identity());
        return;
    }
    const auto [offset, rotation] = OffsetAndRotationVectors();
    // With the base offset, a target at (2, 1, 0) puts the pointer at (2, 1.25, 0).
    transform().setPosition(target->transform().position() + offset);
    transform().setRotation(engine::Quaternion::euler(rotation));
}

void ROOT_HintPointer::Hide() {
    gameObject().setActive(false);
    CurrentHintTarget = nullptr;
}

bool ROOT_HintPointer::IsActive() const { return gameObject().activeSelf(); }

}  // namespace Root
