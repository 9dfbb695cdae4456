#include "game/story/events/SheetFade.h"

#include "game/core/Managers.h"

namespace Root::SheetFade {

void Play(TimelineEvent& te, float duration, float defaultDuration, void (ROOT_UIManager::*fade)(float)) {
    if (duration < 0) duration = defaultDuration;
    if (ROOT_UIManager* ui = Managers::UIManager()) (ui->*fade)(duration);
    if (duration <= 0) {
        te.Finish();
        return;
    }
    te.invokeAfter(duration, [&te] { te.Finish(); });
}

void Instant(void (ROOT_UIManager::*fade)(float)) {
    ROOT_UIManager* ui = Managers::UIManager();
    if (ui && fade) (ui->*fade)(0);
}

}  // namespace Root::SheetFade
