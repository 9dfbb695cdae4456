#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Button;
}

namespace Root {

// A panel of debug buttons with sub-panels; built once, when the debug manager exists.
class ROOT_DebugPanel : public engine::Component {
public:
    std::vector<engine::Ptr<engine::Button>> buttons;

    void fields(engine::Fields& f) override;

    // Once: the sub-panels, then the buttons.
    void Init();
    void AddSubPanel(ROOT_DebugPanel* panel);
    // Activates the panel, then its show hook.
    void Show();
    // Deactivates the panel, then its hide hook.
    void Hide();
    // Every button of the panel and of its sub-panels interactable or not.
    void SetButtonsState(bool isEnabled);
    bool Initialized() const { return _initialized; }
    const std::vector<engine::Ptr<ROOT_DebugPanel>>& SubPanels() const { return _subPanels; }

    // Each ignores a missing button. With a shortcut the action is also registered under the key with
    // the debug tools.
    void AddButton(engine::Button* button);
    void AddButtonWithListener(engine::Button* button, const std::function<void()>& action);
    void AddButtonWithListenerAndShortcut(engine::Button* button, const std::function<void()>& action,
                                          const std::string& key);

protected:
    virtual void OnShow() {}
    virtual void OnHide() {}
    virtual void InitPanels() {}
    virtual void InitButtons() = 0;

private:
    std::vector<engine::Ptr<ROOT_DebugPanel>> _subPanels;
    bool _initialized = false;
};

}  // namespace Root
