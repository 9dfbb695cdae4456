/*
 * Shows the prompt's text when the popup opens and hides it when the popup closes, each time after
 * the base class has done its own part.
 */
#include "game/ui/popups/ROOT_ContinuePopup.h"

#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/data/type_registry.h"
#include "engine/ui/text.h"
#include "game/ui/popups/PopupParts.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_ContinuePopup, Root::ROOT_Popup)

void ROOT_ContinuePopup::fields(engine::Fields& f) {
    ROOT_Popup::fields(f);
    f("text", text)("switchContinueGo", switchContinueGo);
}

void ROOT_ContinuePopup::Open() {
    ROOT_Popup::Open();
    // Hidden again on each opening, so a state left from earlier does not show.
    PopupParts::SetShown(switchContinueGo, false);
    PopupParts::SetShown(text, true);
}

void ROOT_ContinuePopup::Close() {
    ROOT_Popup::Close();
    PopupParts::SetShown(text, false);
}

}  // namespace Root
