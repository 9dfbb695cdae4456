#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/event.h"
#include "game/core/debug/IDebugCanvasPanel.h"
#include "game/ui/debug/ROOT_DebugPanel.h"

namespace engine {
class GameObject;
class InputField;
class Text;
}  // namespace engine

namespace Root {

// The debug panel of a level: jumps between its intro, gameplay and outro, finish, restart, next level,
// overlays and pause; the timeline panel shows during cutscenes and the current mode's panel during
// gameplay. Its buttons work only while a content plays and debug actions are available.
class ROOT_LevelDebugPanel : public ROOT_DebugPanel, public IDebugCanvasPanel {
public:
    engine::Ptr<engine::Text> contentID;
    engine::Ptr<engine::GameObject> buttonsPanel;
    engine::Ptr<ROOT_DebugPanel> timelineControl;

    engine::Ptr<engine::Button> startIntroButton;
    engine::Ptr<engine::Button> startGameplayButton;
    engine::Ptr<engine::Button> startOutroButton;
    engine::Ptr<engine::Button> completeLevelButton;
    engine::Ptr<engine::Button> restartLevelButton;
    engine::Ptr<engine::Button> skipToNextLevelButton;
    engine::Ptr<engine::Button> toggleAnimationViewerButton;
    engine::Ptr<engine::Button> toggleFrameButton;
    engine::Ptr<engine::Button> toggleAspectCommonFrameButton;
    engine::Ptr<engine::Button> gridButton;
    engine::Ptr<engine::Button> continueAfterRestartButton;
    engine::Ptr<engine::Button> playPauseButton;
    engine::Ptr<engine::Text> playPauseText;
    engine::Ptr<engine::InputField> targetLevelText;
    engine::Ptr<engine::Button> targetLevelButton;

    std::string playText = "Play";
    engine::Color playColor{0, 1, 0, 1};
    std::string pauseText = "Pause";
    engine::Color pauseColor{1, 1, 0, 1};

    float mobileBuildSpacing = 20;
    float mobileBuildPanelHeight = 200;
    float defaultPanelHeight = 60;
    float defaultSpacing = 20;

    void fields(engine::Fields& f) override;

    // Init, every sub-panel hidden, the panel deactivated.
    void OnDebugCanvasConnected() override;
    // Sub-panels hidden, then the current mode's debug panel shown.
    void ShowGameplayDebugPanel(const std::string& levelID);
    // Sub-panels hidden, then the timeline panel shown.
    void ShowCutsceneDebugPanel(const std::string& levelID);
    void HideAllPanels(const std::string& levelID);
    void AdjustSpacingAndScale(float panelHeight, float spacing);
    // Green "ON" or red "OFF" after the stored continue-after-restart switch.
    void UpdateContinueAfterRestartButton();

protected:
    void InitPanels() override;
    void InitButtons() override;
    // Asks the current mode's debug manager to show its panel.
    void OnShow() override;
    void update() override;

private:
    void UpdatePlayPauseButton();
    // Asks the current mode's debug manager to show its panel, once one has nested in.
    void ShowModeDebugPanel() const;

    std::vector<engine::Subscription> _subscriptions;
};

}  // namespace Root
