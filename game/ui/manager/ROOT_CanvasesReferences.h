#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Root {

class IBubbleCanvas;
class ROOT_FixedSizeCanvas;
class ROOT_FlyingCanvas;
class ScoreLabelCanvas;

// The base scene's thirteen canvases, set in the scene data and only read at run time. The plain UI
// canvases are referenced by their objects, each carrying an engine canvas (the main one also its
// scaler). Canvases of classes above the UI are held by a lower type; their typed getters are defined
// beside those classes. Two getters share their class's name, so those classes are written Root::X here.
class ROOT_CanvasesReferences : public engine::Component {
public:
    engine::Ptr<engine::GameObject> mainCanvas;            // menus and screens
    engine::Ptr<engine::GameObject> popupsCanvas;          // popups and the settings popup
    engine::Ptr<engine::GameObject> spotlightsCanvas;      // tutorial spotlights
    engine::Ptr<ROOT_FixedSizeCanvas> fixedSizeCanvas;     // fixed-size frame of the debug tools
    engine::Ptr<engine::GameObject> toolsCanvas;           // debug tools
    engine::Ptr<IBubbleCanvas> bubbleCanvas;               // speech and order bubbles
    engine::Ptr<engine::Component> flyingCanvas;           // flying reward and resource icons
    engine::Ptr<engine::Component> flyingCanvasOnTop;      // flying icons above popups
    engine::Ptr<engine::Component> scoreLabelCanvas;       // floating score labels
    engine::Ptr<engine::GameObject> cursorCanvas;          // controller cursor
    engine::Ptr<engine::GameObject> controllerHintCanvas;  // controller button hints
    engine::Ptr<engine::GameObject> onTopCanvas;           // elements above everything else
    engine::Ptr<IBubbleCanvas> uiTutorialBubbleCanvas;     // bubbles of UI tutorials

    engine::GameObject* MainCanvas() const { return mainCanvas.get(); }
    engine::GameObject* PopupsCanvas() const { return popupsCanvas.get(); }
    engine::GameObject* SpotlightsCanvas() const { return spotlightsCanvas.get(); }
    ROOT_FixedSizeCanvas* FixedSizeCanvas() const { return fixedSizeCanvas.get(); }
    engine::GameObject* ToolsCanvas() const { return toolsCanvas.get(); }
    IBubbleCanvas* BubbleCanvas() const { return bubbleCanvas.get(); }
    // Defined beside ROOT_FlyingCanvas and ScoreLabelCanvas.
    ROOT_FlyingCanvas* FlyingCanvas() const;
    ROOT_FlyingCanvas* FlyingCanvasOnTop() const;
    Root::ScoreLabelCanvas* ScoreLabelCanvas() const;
    engine::GameObject* CursorCanvas() const { return cursorCanvas.get(); }
    engine::GameObject* ControllerHintCanvas() const { return controllerHintCanvas.get(); }
    engine::GameObject* OnTopCanvas() const { return onTopCanvas.get(); }
    IBubbleCanvas* UITutorialBubbleCanvas() const { return uiTutorialBubbleCanvas.get(); }

    void fields(engine::Fields& f) override;
};

}  // namespace Root
