#include "game/story/debug/ROOT_TimelineDebugPanel.h"

#include <string>

#include "engine/core/ptr_field.h"
#include "engine/data/enums.h"
#include "engine/data/type_registry.h"
#include "engine/ui/text.h"
#include "game/core/debug/IDebugTools.h"
#include "game/core/managers/Managers.h"
#include "game/story/timeline/ROOT_Timeline.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_TimelineDebugPanel, Root::ROOT_DebugPanel)

namespace {

void SetText(const engine::Ptr<engine::Text>& text, const std::string& value) {
    if (engine::Text* label = text.get()) label->setText(value);
}



// Runs the operation with the current timeline and the debug tools; nothing without either.
template <class Operation>
void WithTools(Operation operation) {
    ROOT_Timeline* timeline = ROOT_Timeline::Current();
    IDebugTools* tools = Managers::Lookup<IDebugTools>();
    if (timeline && tools) operation(*tools, *timeline);
}

void ReloadBack(int rows, bool restart) {
    WithTools([rows, restart](IDebugTools& tools, ROOT_Timeline& timeline) { tools.Reload(&timeline, rows, restart, false); });
}

void Rewind(int rows) {
    WithTools([rows](IDebugTools& tools, ROOT_Timeline& timeline) { tools.Rewind(&timeline, rows); });
}

void Skip(int rows) {
    WithTools([rows](IDebugTools& tools, ROOT_Timeline& timeline) { tools.Skip(&timeline, rows); });
}

}  // namespace

void ROOT_TimelineDebugPanel::fields(engine::Fields& f) {
    ROOT_DebugPanel::fields(f);
    f("lineText", lineText)("commentText", commentText)("timelineLabel", timelineLabel);
    f("reloadLineButton", reloadLineButton)("reloadLineDec3Button", reloadLineDec3Button);
    f("undoLineButton", undoLineButton)("undo3LinesButton", undo3LinesButton)("undoToBeginButton", undoToBeginButton);
    f("skipLineButton", skipLineButton)("skip3LinesButton", skip3LinesButton)("skipToEndButton", skipToEndButton);
}

void ROOT_TimelineDebugPanel::InitButtons() {
    SetText(lineText, "");
    AddButtonWithListenerAndShortcut(reloadLineButton.get(), &Reload, "R");
    AddButtonWithListenerAndShortcut(reloadLineDec3Button.get(), &ReloadMinusThree, "E");
    AddButtonWithListener(undoToBeginButton.get(), &UndoToBegin);
    AddButtonWithListenerAndShortcut(undo3LinesButton.get(), &UndoThreeLines, "Comma");
    AddButtonWithListenerAndShortcut(undoLineButton.get(), &UndoLine, "LeftArrow");
    AddButtonWithListenerAndShortcut(skipLineButton.get(), &SkipLine, "RightArrow");
    AddButtonWithListenerAndShortcut(skip3LinesButton.get(), &SkipThreeLines, "Period");
    AddButtonWithListener(skipToEndButton.get(), &SkipToEnd);
}

void ROOT_TimelineDebugPanel::OnShow() {
    if (const ROOT_Timeline* timeline = ROOT_Timeline::Current()) SetText(timelineLabel, engine::enumToName(timeline->type));
}

void ROOT_TimelineDebugPanel::update() {
    const ROOT_Timeline* timeline = ROOT_Timeline::Current();
    SetButtonsState(timeline != nullptr);
    if (!timeline) return;
    SetText(lineText, "Row: " + std::to_string(timeline->CurrentEventIndex() + 1));
    const char* comment = !timeline->Started() ? "NOT STARTED" : timeline->IsFinished() ? "FINISHED" : "";
    SetText(commentText, comment);
}

void ROOT_TimelineDebugPanel::Reload() { ReloadBack(0, false); }

void ROOT_TimelineDebugPanel::ReloadMinusThree() { ReloadBack(3, false); }

void ROOT_TimelineDebugPanel::UndoToBegin() { ReloadBack(0, true); }

void ROOT_TimelineDebugPanel::UndoThreeLines() { Rewind(3); }

void ROOT_TimelineDebugPanel::UndoLine() { Rewind(1); }

void ROOT_TimelineDebugPanel::SkipLine() { Skip(1); }

void ROOT_TimelineDebugPanel::SkipThreeLines() { Skip(3); }

void ROOT_TimelineDebugPanel::SkipToEnd() {
    if (ROOT_Timeline* timeline = ROOT_Timeline::Current()) timeline->SkipToEnd();
}

}  // namespace Root
