#pragma once

#include <string>

#include "engine/core/object.h"

namespace engine {
class Button;
class Fields;
class Text;
}  // namespace engine

namespace Root {

class ROOT_DebugPanel;

// The texts and buttons of a panel that steps the running timeline's rows, and how they are kept: the level
// panel's timeline panel and a mode's own debug panel carry the same ones under the same field names.
class TimelineDebugControls {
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

protected:
    void DeclareControls(engine::Fields& f);
    // Each button there is on the panel with its timeline operation; with `shortcuts`, also under its key.
    void BindControls(ROOT_DebugPanel& panel, bool shortcuts);
    // The label names the running timeline's type after the prefix.
    void ShowTimelineType(const std::string& prefix);
    // Buttons off without a running timeline; otherwise the row and whether it has started or finished.
    void RefreshControls(ROOT_DebugPanel& panel);
};

}  // namespace Root
