#include "game/story/events/TimelineEventTEXT.h"

#include "engine/data/type_registry.h"
#include "game/core/Managers.h"
#include "game/ui/ROOT_StoryTextPopup.h"
#include "game/ui/ROOT_UIManager.h"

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
