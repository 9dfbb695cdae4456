/*
 * Puts the given text into the popup's header when it has one, then opens the popup.
 */
#include "game/ui/popups/ROOT_StoryTextPopup.h"

#include "engine/data/type_registry.h"
#include "engine/ui/text.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_StoryTextPopup, Root::ROOT_Popup)

void ROOT_StoryTextPopup::Open(const std::string& text) {
    if (engine::Text* headerText = Header()) headerText->setText(text);
    Open();
}

}  // namespace Root
