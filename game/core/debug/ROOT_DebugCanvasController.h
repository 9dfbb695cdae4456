#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Root {

// The debug canvas: it hands its debug screen and debug panels to the debug manager when it is created.
// The panels start hidden; the debug shortcuts show them.
class ROOT_DebugCanvasController : public engine::Component {
public:
    engine::Ptr<engine::GameObject> debugScreen;       // shown while timeline errors are listed
    engine::Ptr<engine::Text> debugText;               // the debug screen's text
    engine::Ptr<engine::GameObject> commonDebugPanel;  // the panel of the game-wide debug actions
    engine::Ptr<engine::GameObject> levelDebugPanel;   // the panel of the level's timeline actions

    void fields(engine::Fields& f) override;

    engine::GameObject* LevelDebugPanel() const { return levelDebugPanel.get(); }
    engine::GameObject* CommonDebugPanel() const { return commonDebugPanel.get(); }
    engine::GameObject* DebugScreen() const { return debugScreen.get(); }
    engine::Text* DebugText() const { return debugText.get(); }

protected:
    void awake() override;
};

}  // namespace Root
