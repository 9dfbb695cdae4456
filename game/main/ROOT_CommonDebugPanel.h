#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/core/debug/IDebugCanvasPanel.h"

namespace engine {
class Button;
class GameObject;
class InputField;
class Text;
}  // namespace engine

namespace Root {

class ROOT_ChangeResourcesDebugPopup;
class ROOT_LevelDebugPanel;

// The game-wide developer panel: a row of buttons that toggle its child panels, and the commands of time
// scale, menus, cutscenes, level completion, debug play, resources, autoplay, log, sheets, tutorials and
// achievements. Its buttons work only while debug actions are available.
class ROOT_CommonDebugPanel : public engine::Component, public IDebugCanvasPanel {
public:
    engine::Ptr<engine::GameObject> debugUIButtonTemplate;  // a button with a child text "button_text"
    engine::Ptr<ROOT_LevelDebugPanel> timelineDebugPanel;
    engine::Ptr<engine::Button> timelineDebugPanelButton;

    float mobilePanelHeight = 60;
    float mobileSpacing = 20;
    bool mobileAddTopPadding = true;
    float defaultPanelHeight = 60;
    float defaultSpacing = 20;
    bool defaultAddTopPadding = true;

    engine::Color panelOnColor{0, 1, 0, 1};
    engine::Color panelOffColor{1, 1, 1, 1};

    engine::Ptr<engine::Button> timescaleZeroButton;
    engine::Ptr<engine::Button> timescaleHalfButton;
    engine::Ptr<engine::Button> timescaleOneButton;
    engine::Ptr<engine::Button> timescaleDoubbleButton;
    engine::Ptr<engine::Button> mainMenuButton;
    engine::Ptr<engine::Button> mapMenuButton;
    engine::Ptr<engine::Button> journalButton;
    engine::Ptr<engine::Button> introButton;
    engine::Ptr<engine::Button> outroButton;
    engine::Ptr<engine::Button> creditsButton;
    engine::Ptr<engine::Button> toggleOnlineButton;
    engine::Ptr<engine::Button> openLogButton;
    engine::Ptr<engine::Button> completeLevelsButton;
    engine::Ptr<engine::InputField> targetLevelName;
    engine::Ptr<engine::Button> debugPlayButton;
    engine::Ptr<engine::Button> autoplayButton;
    engine::Ptr<engine::InputField> autoplayLevelsTarget;
    engine::Ptr<engine::InputField> autoplayGameSpeed;
    engine::Ptr<engine::InputField> autoplayRepeatLevels;
    engine::Ptr<engine::Button> testPushNotification;
    engine::Ptr<engine::Button> disableAllTutorials;
    engine::Ptr<engine::Button> toggleAddResourcePanelButton;
    engine::Ptr<engine::Button> addBunchOfResources;
    engine::Ptr<engine::Button> resetAllAchievementsButton;
    engine::Ptr<engine::Button> resetSpecificAchievementButton;
    engine::Ptr<engine::InputField> achievementIDInputField;
    engine::Ptr<engine::GameObject> outputPanel;
    engine::Ptr<engine::Text> outputText;
    engine::Ptr<ROOT_ChangeResourcesDebugPopup> changeResourcesDebugPopup;

    void fields(engine::Fields& f) override;

    // Init, then Hide.
    void OnDebugCanvasConnected() override;
    // Once, when the debug canvas connects: the row of panel buttons, the layout, the commands.
    virtual void Init();
    void Show();
    virtual void Hide();
    void Toggle();
    // Deactivates the debug popup opened last; a given popup is remembered and the action run.
    void OpenDebugPopup(engine::GameObject* popup, const std::function<void()>& action);
    void DeactivateOpenedDebugPopup();
    // Shows the text in the output area for time seconds, after the one showing now.
    engine::Routine ShowOutputTextRoutine(std::string text, float time);
    // Wires the action, keeps the button for enabling, then runs init when given.
    void AddButtonWithListener(engine::Button* button, std::function<void()> action,
                               const std::function<void()>& init = nullptr);
    // A click shows or hides the panel and colours the button with panelOnColor or panelOffColor.
    void SetupPanelButton(engine::Button& button, engine::GameObject& panel);
    void AdjustSpacingAndScale(float panelHeight, float spacing, bool addTopPadding);
    virtual void AddBunchOfResources();
    // Completes the levels up to levelId (all with unlockAll) and reloads the map when anything changed.
    virtual void UnlockLevels(const std::string& levelId, bool unlockAll);
    // UnlockLevels of the debug tools, only while Return or keypad Enter is held.
    void ReturnTargetLevelName(const std::string& levelId);
    // The reset-specific-achievement command with the input field's text.
    void ResetSpecificAchievement();

    ROOT_ChangeResourcesDebugPopup* ChangeResourcesDebugPopup() const { return changeResourcesDebugPopup.get(); }
    const std::vector<engine::Ptr<engine::Button>>& Buttons() const { return _buttons; }
    engine::GameObject* DebugPanelsButtons() const { return _debugPanelsButtons.get(); }

protected:
    virtual void OnShow() {}
    virtual void OnHide();
    // Every button interactable exactly when debug actions are available.
    void update() override;

private:
    void InitDebugPanelsButtons();
    engine::Button* CreatePanelButton(const std::string& label, engine::GameObject& panel);
    void InitCommands();
    void InitOnlineToggle();
    void ShowOutputText(const std::string& text);

    engine::Ptr<engine::GameObject> _debugPanelsButtons;
    engine::Ptr<engine::GameObject> _openedDebugPopup;
    std::vector<engine::Ptr<engine::Button>> _buttons;
    bool _initialized = false;
};

}  // namespace Root
