/*
 * Calls the curtain method given at construction on the UI manager, then finishes the event when
 * the duration is over.
 */
#include "game/story/events/SheetFade.h"

#include "engine/data/type_registry.h"
#include "game/core/managers/Managers.h"

namespace Root {

ENGINE_REGISTER_ABSTRACT(Root, SheetFade, Root::TimelineEvent)

void SheetFade::Play() {
    // Only a negative duration takes the default; 0 stays 0.
    const float duration = _duration < 0 ? DefaultDuration : _duration;
    if (ROOT_UIManager* ui = Managers::UIManager()) (ui->*_curtain)(duration);
    if (duration <= 0) {
        Finish();
        return;
    }
    invokeAfter(duration, [this] { Finish(); });
}

void SheetFade::FadeAtOnce() const {
    if (ROOT_UIManager* ui = Managers::UIManager()) (ui->*_curtain)(0);
}

}  // namespace Root
