#pragma once

namespace Root {

// A panel of the debug canvas, prepared by the debug manager when the canvas connects.
class IDebugCanvasPanel {
public:
    virtual ~IDebugCanvasPanel() = default;
    // Builds the panel once and hides it.
    virtual void OnDebugCanvasConnected() = 0;
};

}  // namespace Root
