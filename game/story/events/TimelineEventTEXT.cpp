/*
 * Play fetches the story text popup through the UI manager each time and finishes even without
 * one; an empty text closes it only if it is open, while any other text goes straight to Open.
 */
#include "game/story/events/TimelineEventTEXT.h"

#include "engine/data/type_registry.h"
#include "game/core/managers/Managers.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/popups/ROOT_StoryTextPopup.h"

namespace Root {

ENGINE_REGISTER(Root, TimelineEventTEXT, Root::TimelineEvent)

void TimelineEventTEXT::Play() {
    const ROOT_UIManager* ui = Managers::UIManager();
    if (ROOT_StoryTextPopup* popup = ui ? ui->StoryTextPopup() : nullptr) {
        if (_text.empty()) {
            if (popup->IsOpen()) popup->Close();
        } else {
            popup->Open(_text);
        }
    }
    Finish();
}

}  // namespace Root
