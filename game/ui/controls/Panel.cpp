/*
 * Restyles a panel's background, frame and label from one record, with the same helper that
 * buttons use for their parts.
 */
#include "game/ui/controls/Panel.h"

#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/ui/controls/Image.h"
#include "game/ui/controls/Text.h"
#include "game/ui/skins/SkinParts.h"

namespace Root {

ENGINE_REGISTER(Root, Panel, engine::Component)

void Panel::fields(engine::Fields& f) { f("background", background)("frame", frame)("text", text); }

void Panel::UISkin(const PanelSkin* skin) {
    if (!skin || !isAlive()) return;
    SkinParts::ApplyShownPart(background.get(), skin->backgroundImageSettings);
    SkinParts::ApplyShownPart(frame.get(), skin->frameSettings);
    // The label takes the record's buttonText settings, and a panel without a label skips this
    // step.
    if (Text* label = text.get()) label->UISkin(&skin->buttonText);
}

}  // namespace Root
