#pragma once

#include "engine/core/object.h"
#include "game/levels/modes/BaseDebugPanel.h"
#include "game/story/debug/TimelineDebugControls.h"

namespace TimeManagement {

// The debug panel of the running timeline: its row, whether it has started or finished, and buttons that
// reload, rewind and skip its rows. Without a timeline its buttons are off. Its keys are the level panel's.
class TM_DebugPanel : public ::Mechanics::BaseDebugPanel, public Root::TimelineDebugControls {
public:
    void fields(engine::Fields& f) override;

    // Lists the buttons that are there and binds each to its timeline operation.
    void InitButtons() override { BindControls(*this, false); }
    // Names the current timeline's kind on the label.
    void OnShow() override { ShowTimelineType("TimeManagement "); }

protected:
    void update() override { RefreshControls(*this); }
};

}  // namespace TimeManagement
