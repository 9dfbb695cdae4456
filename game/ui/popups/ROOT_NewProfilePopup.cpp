#include "game/ui/popups/ROOT_NewProfilePopup.h"

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_NewProfilePopup, Root::ROOT_Popup)

void ROOT_NewProfilePopup::fields(engine::Fields& f) {
    ROOT_Popup::fields(f);
    f("editingFirstProfile", editingFirstProfile);
}

}  // namespace Root
