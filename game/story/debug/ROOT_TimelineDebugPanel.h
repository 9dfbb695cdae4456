#pragma once

#include "engine/core/object.h"
#include "game/story/debug/TimelineDebugControls.h"
#include "game/ui/debug/ROOT_DebugPanel.h"

namespace Root {

// The level panel's timeline panel: steps the running timeline's rows back and forth and shows where it
// stands. The operations are shared with the modes' debug panels; each does nothing without a running
// timeline, and all but SkipToEnd also need the debug tools.
class ROOT_TimelineDebugPanel : public ROOT_DebugPanel, public TimelineDebugControls {
public:
    void fields(engine::Fields& f) override;

    // Plays the timeline's part again from where it stands.
    static void Reload();
    static void ReloadMinusThree();
    // Plays the timeline's part again from its first row.
    static void UndoToBegin();
    static void UndoThreeLines();
    static void UndoLine();
    static void SkipLine();
    static void SkipThreeLines();
    static void SkipToEnd();

protected:
    // Names the running timeline's type.
    void OnShow() override { ShowTimelineType(""); }
    void InitButtons() override { BindControls(*this, true); }
    void update() override { RefreshControls(*this); }
};

}  // namespace Root
