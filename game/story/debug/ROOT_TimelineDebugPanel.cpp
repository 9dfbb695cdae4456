/*
 * Turns button presses into operations on the running timeline. Row steps and reloads pass through
 * small helpers to WithTools, which hands the timeline to the debug tools, while skipping to the
 * end calls the timeline directly. The timeline is looked up anew at each press, so none is held
 * between presses.
 */
#include "game/story/debug/ROOT_TimelineDebugPanel.h"

#include "engine/data/type_registry.h"
#include "game/core/debug/IDebugTools.h"
#include "game/core/managers/Managers.h"
#include "game/story/timeline/ROOT_Timeline.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_TimelineDebugPanel, Root::ROOT_DebugPanel)

namespace {

// Runs the operation with the current timeline and the debug tools; nothing without either.
template <class Operation>
void WithTools(Operation operation) {
    ROOT_Timeline* timeline = ROOT_Timeline::Current();
    IDebugTools* tools = Managers::Lookup<IDebugTools>();
    if (timeline && tools) operation(*tools, *timeline);
}

// Reload passes 0 rows, ReloadMinusThree 3, and UndoToBegin 0 with restart set.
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
    // The controls' base has no fields() of its own, so its members are declared only through this
    // call.
    DeclareControls(f);
}

void ROOT_TimelineDebugPanel::Reload() { ReloadBack(0, false); }

void ROOT_TimelineDebugPanel::ReloadMinusThree() { ReloadBack(3, false); }

void ROOT_TimelineDebugPanel::UndoToBegin() { ReloadBack(0, true); }

void ROOT_TimelineDebugPanel::UndoThreeLines() { Rewind(3); }

void ROOT_TimelineDebugPanel::UndoLine() { Rewind(1); }

void ROOT_TimelineDebugPanel::SkipLine() { Skip(1); }

void ROOT_TimelineDebugPanel::SkipThreeLines() { Skip(3); }

void ROOT_TimelineDebugPanel::SkipToEnd() {
    // Goes round WithTools, so it also works when Lookup finds no debug tools.
    if (ROOT_Timeline* timeline = ROOT_Timeline::Current()) timeline->SkipToEnd();
}

}  // namespace Root
