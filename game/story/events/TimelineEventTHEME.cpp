/*
 * Hands the row's theme name and fade time to the theme manager and tells the timeline that the
 * theme changed. Play does this only for a named theme, while Skip also acts on an empty name
 * before the base class completes the skip.
 */
#include "game/story/events/TimelineEventTHEME.h"

#include "engine/data/type_registry.h"
#include "game/content/ROOT_ThemeManager.h"
#include "game/core/managers/Managers.h"
#include "game/story/timeline/ROOT_Timeline.h"

namespace Root {

ENGINE_REGISTER(Root, TimelineEventTHEME, Root::TimelineEvent)

void TimelineEventTHEME::Init(const std::string& name, float duration) {
    _name = name;
    _duration = duration;
}

void TimelineEventTHEME::Play() {
    if (!_name.empty()) {
        if (ROOT_ThemeManager* themes = Managers::ThemeManager()) themes->SetTheme(_name, _duration);
        // The timeline is told even when there is no theme manager to make the switch.
        if (ROOT_Timeline* timeline = Timeline()) timeline->MarkThemeAsChanged();
    }
    Finish();
}

// A skipped story still ends on a theme: the named one, or the content's own.
void TimelineEventTHEME::Skip() {
    if (ROOT_ThemeManager* themes = Managers::ThemeManager()) {
        if (_name.empty()) {
            themes->SetCurrentTheme(-1);
        } else {
            themes->SetTheme(_name, _duration);
        }
    }
    if (ROOT_Timeline* timeline = Timeline()) timeline->MarkThemeAsChanged();
    TimelineEvent::Skip();
}

}  // namespace Root
