#include "game/timemanagement/flow/ui/TM_DebugPanel.h"

#include <string>
#include <utility>

#include "engine/core/ptr_field.h"
#include "engine/data/enums.h"
#include "engine/data/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/story/debug/ROOT_TimelineDebugPanel.h"
#include "game/story/timeline/ROOT_Timeline.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_DebugPanel, ::Mechanics::BaseDebugPanel)

namespace {

void SetText(engine::Text* label, const std::string& text) {
    if (label) label->setText(text);
}

}  // namespace

void TM_DebugPanel::fields(engine::Fields& f) {
    BaseDebugPanel::fields(f);
    f("lineText", lineText)("commentText", commentText)("timelineLabel", timelineLabel)(
        "reloadLineButton", reloadLineButton)("reloadLineDec3Button", reloadLineDec3Button)(
        "undoLineButton", undoLineButton)("undo3LinesButton", undo3LinesButton)("undoToBeginButton", undoToBeginButton)(
        "skipLineButton", skipLineButton)("skip3LinesButton", skip3LinesButton)("skipToEndButton", skipToEndButton);
}

void TM_DebugPanel::InitButtons() {
    using Panel = Root::ROOT_TimelineDebugPanel;
    SetText(lineText.get(), "");
    const std::pair<engine::Button*, void (*)()> bindings[] = {
        {reloadLineButton.get(), &Panel::Reload},       {reloadLineDec3Button.get(), &Panel::ReloadMinusThree},
        {undoToBeginButton.get(), &Panel::UndoToBegin}, {undo3LinesButton.get(), &Panel::UndoThreeLines},
        {undoLineButton.get(), &Panel::UndoLine},       {skipLineButton.get(), &Panel::SkipLine},
        {skip3LinesButton.get(), &Panel::SkipThreeLines}, {skipToEndButton.get(), &Panel::SkipToEnd},
    };
    for (const auto& [button, operation] : bindings) {
        if (!button) continue;
        buttons.emplace_back(button);
        button->onClick.addListener(operation);
    }
}

void TM_DebugPanel::OnShow() {
    const Root::ROOT_Timeline* timeline = Root::ROOT_Timeline::Current();
    if (!timelineLabel || !timeline) return;
    timelineLabel->setText("TimeManagement " + engine::enumToName(timeline->type));
}

void TM_DebugPanel::update() {
    const Root::ROOT_Timeline* timeline = Root::ROOT_Timeline::Current();
    if (!timeline) {
        SetButtonsState(false);
        return;
    }
    SetButtonsState(true);
    SetText(lineText.get(), "Row: " + std::to_string(timeline->CurrentEventIndex() + 1));
    SetText(commentText.get(), "");
    if (!timeline->Started()) SetText(commentText.get(), "NOT STARTED");
    if (timeline->IsFinished()) SetText(commentText.get(), "FINISHED");
}

}  // namespace TimeManagement
