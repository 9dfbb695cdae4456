/*
 * Declares, binds and refreshes the row-stepping controls that a debug panel inherits beside its
 * ROOT_DebugPanel base. As this class is no panel itself, the panel comes in as an argument.
 * BindControls ties the buttons to the static operations of ROOT_TimelineDebugPanel, and
 * RefreshControls polls the running timeline for the texts and the button state.
 */
#include "game/story/debug/TimelineDebugControls.h"

#include "engine/core/ptr_field.h"
#include "engine/data/enums.h"
#include "engine/data/fields.h"
#include "engine/ui/text.h"
#include "game/story/debug/ROOT_TimelineDebugPanel.h"
#include "game/story/timeline/ROOT_Timeline.h"

namespace Root {

namespace {

// A panel may leave out a text; its pointer is then null and the call does nothing.
void SetText(const engine::Ptr<engine::Text>& text, const std::string& value) {
    if (engine::Text* label = text.get()) label->setText(value);
}

}  // namespace

void TimelineDebugControls::DeclareControls(engine::Fields& f) {
    f("lineText", lineText)("commentText", commentText)("timelineLabel", timelineLabel);
    f("reloadLineButton", reloadLineButton)("reloadLineDec3Button", reloadLineDec3Button);
    f("undoLineButton", undoLineButton)("undo3LinesButton", undo3LinesButton)("undoToBeginButton", undoToBeginButton);
    f("skipLineButton", skipLineButton)("skip3LinesButton", skip3LinesButton)("skipToEndButton", skipToEndButton);
}

void TimelineDebugControls::BindControls(ROOT_DebugPanel& panel, bool shortcuts) {
    using Panel = ROOT_TimelineDebugPanel;
    // The operation is a plain function pointer, so only static functions fit here.
    struct Binding {
        engine::Button* button;
        void (*operation)();
        const char* key;
    };
    const Binding bindings[] = {
        {reloadLineButton.get(), &Panel::Reload, "R"},
        {reloadLineDec3Button.get(), &Panel::ReloadMinusThree, "E"},
        {undoToBeginButton.get(), &Panel::UndoToBegin, ""},
        {undo3LinesButton.get(), &Panel::UndoThreeLines, "Comma"},
        {undoLineButton.get(), &Panel::UndoLine, "LeftArrow"},
        {skipLineButton.get(), &Panel::SkipLine, "RightArrow"},
        {skip3LinesButton.get(), &Panel::SkipThreeLines, "Period"},
        {skipToEndButton.get(), &Panel::SkipToEnd, ""},
    };
    SetText(lineText, "");
    for (const Binding& binding : bindings) {
        // An empty key means no shortcut: UndoToBegin and SkipToEnd get a plain listener even when
        // shortcuts is true.
        if (shortcuts && *binding.key) {
            panel.AddButtonWithListenerAndShortcut(binding.button, binding.operation, binding.key);
        } else {
            panel.AddButtonWithListener(binding.button, binding.operation);
        }
    }
}

void TimelineDebugControls::ShowTimelineType(const std::string& prefix) {
    const ROOT_Timeline* timeline = ROOT_Timeline::Current();
    // Without a timeline the label keeps what it showed before.
    if (timeline) SetText(timelineLabel, prefix + engine::enumToName(timeline->type));
}

void TimelineDebugControls::RefreshControls(ROOT_DebugPanel& panel) {
    const ROOT_Timeline* timeline = ROOT_Timeline::Current();
    panel.SetButtonsState(timeline != nullptr);
    // The row and comment texts also keep their last values when no timeline runs.
    if (!timeline) return;
    // The index counts from zero, so index 4 is shown as "Row: 5".
    SetText(lineText, "Row: " + std::to_string(timeline->CurrentEventIndex() + 1));
    // Finished wins, also for a timeline that never reported its start.
    const char* comment = timeline->IsFinished() ? "FINISHED" : !timeline->Started() ? "NOT STARTED" : "";
    SetText(commentText, comment);
}

}  // namespace Root
