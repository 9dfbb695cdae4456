/*
 * Shows a sprite in an icon image and switches its visibility through the CanvasGroup found in
 * awake, changing opacity and input together.
 */
#include "game/ui/widgets/AwardIcon.h"

#include "engine/core/ptr_field.h"
#include "engine/data/type_registry.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "game/ui/skins/SkinParts.h"

namespace Root {

ENGINE_REGISTER(Root, AwardIcon, engine::Component)

void AwardIcon::fields(engine::Fields& f) {
    engine::Component::fields(f);
    f("_iconImage", _iconImage);
}

void AwardIcon::awake() { _canvasGroup = getComponent<engine::CanvasGroup>(); }

void AwardIcon::Init(const Sprite& sprite) {
    if (engine::Image* icon = _iconImage.get()) icon->setSprite(SkinParts::EngineSprite(sprite));
}

void AwardIcon::SetActive(bool active) {
    if (active) {
        Show();
    } else {
        Hide();
    }
}

void AwardIcon::Show() { SetGroup(1, true); }

void AwardIcon::Hide() { SetGroup(0, false); }

void AwardIcon::SetGroup(float alpha, bool live) {
    engine::CanvasGroup* group = _canvasGroup.get();
    // Without a group, or before awake has found it, showing and hiding do nothing. The game
    // object's own active state is left alone in either case.
    if (!group) return;
    group->alpha = alpha;
    group->interactable = live;
    group->blocksRaycasts = live;
}

}  // namespace Root
