#pragma once

#include "engine/core/object.h"
#include "game/levels/modes/BaseDebugPanel.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace TimeManagement {

// The debug panel of the running timeline: its row, whether it has started or finished, and buttons that
// reload, rewind and skip its rows. Without a timeline its buttons are off.
class TM_DebugPanel : public ::Mechanics::BaseDebugPanel {
public:
    engine::Ptr<engine::Text> lineText;
    engine::Ptr<engine::Text> commentText;
    engine::Ptr<engine::Text> timelineLabel;
    engine::Ptr<engine::Button> reloadLineButton;
    engine::Ptr<engine::Button> reloadLineDec3Button;
    engine::Ptr<engine::Button> undoLineButton;
    engine::Ptr<engine::Button> undo3LinesButton;
    engine::Ptr<engine::Button> undoToBeginButton;
    engine::Ptr<engine::Button> skipLineButton;
    engine::Ptr<engine::Button> skip3LinesButton;
    engine::Ptr<engine::Button> skipToEndButton;

    void fields(engine::Fields& f) override;

    // Lists the buttons that are there and binds each to its timeline operation.
    void InitButtons() override;
    // Names the current timeline's kind on the label.
    void OnShow() override;

protected:
    void update() override;
};

}  // namespace TimeManagement
