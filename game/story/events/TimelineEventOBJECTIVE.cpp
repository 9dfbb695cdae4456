/*
 * Puts the level objective on the in-game menu's shared briefing panel, or hides it when the row
 * has no text. Init splits the row's argument into parameters once. Play looks the panel up
 * afresh, hands it to Show and finishes the event whether or not a panel was found.
 */
#include "game/story/events/TimelineEventOBJECTIVE.h"

#include <utility>

#include "engine/base/numbers.h"
#include "engine/base/text.h"
#include "engine/data/type_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/managers/Managers.h"
#include "game/levels/hud/ROOT_ObjectivesUI.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/menus/ROOT_IngameMenu.h"
#include "game/ui/popups/PopupParts.h"

namespace Root {

ENGINE_REGISTER(Root, TimelineEventOBJECTIVE, Root::TimelineEvent)

namespace {

// The in-game menu's shared briefing panel; none without the menu or the panel.
ROOT_ObjectivesUI* BriefingPanel() {
    const ROOT_UIManager* ui = Managers::UIManager();
    const ROOT_IngameMenu* menu = ui ? ui->GameplayMenu() : nullptr;
    const engine::Component* briefing = menu ? menu->ingameBriefing.get() : nullptr;
    return briefing ? briefing->getComponent<ROOT_ObjectivesUI>() : nullptr;
}

}  // namespace

void TimelineEventOBJECTIVE::Init(std::string txt, std::string arg) {
    _text = std::move(txt);
    _params = FUNCTIONS::GetTimelineParams(arg, "");
}

void TimelineEventOBJECTIVE::Play() {
    if (ROOT_ObjectivesUI* panel = BriefingPanel()) Show(*panel);
    Finish();
}

void TimelineEventOBJECTIVE::Show(ROOT_ObjectivesUI& panel) const {
    // Text made only of spaces counts as empty too, so it hides the objective instead of opening a
    // blank panel.
    if (engine::trim(_text).empty()) {
        panel.HideObjective();
        return;
    }
    PopupParts::SetLabel(panel.body, _text);
    panel.ShowObjective();
    panel.Open(true);
    const auto segments = _params.find(PROGRESS_FRAME_PARAMETER);
    // The panel is shared, so without the parameter the progress parts are hidden explicitly; they
    // could still be showing from an earlier objective.
    if (segments == _params.end()) {
        PopupParts::SetShown(panel.progressBar, false);
        PopupParts::SetShown(panel.iconBackgroundProgress, false);
        return;
    }
    // Progress goes back to zero before the frame is built: a value of "5" gives five segments
    // with none carried over from the last objective.
    panel.SetProgress(0.f);
    panel.HandleProgressFrame(engine::parseIntOr0(segments->second));
    PopupParts::SetShown(panel.iconBackgroundNoProgress, false);
}

}  // namespace Root
