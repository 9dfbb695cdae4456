#pragma once

namespace Root {

// The debug operations on the level's current timeline that the modes' debug panels bind their buttons
// to: reload, rewind and skip by rows (the timeline's blocks). Each does nothing without a current timeline;
// all but SkipToEnd also need the debug tools.
class ROOT_TimelineDebugPanel {
public:
    ROOT_TimelineDebugPanel() = delete;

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
};

}  // namespace Root
