#pragma once

#include "engine/core/object.h"
#include "game/ui/debug/ROOT_DebugPanel.h"

namespace engine {
class Text;
}

namespace Root {

// The level panel's timeline panel: steps the running timeline's rows back and forth and shows where it
// stands. The operations are shared with the modes' debug panels; each does nothing without a running
// timeline, and all but SkipToEnd also need the debug tools.
class ROOT_TimelineDebugPanel : public ROOT_DebugPanel {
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
    void OnShow() override;
    void InitButtons() override;
    // Buttons off without a running timeline; otherwise the row and whether it has started or finished.
    void update() override;
};

}  // namespace Root
