#pragma once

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

    void Init();
    void AddSubPanel(ROOT_DebugPanel* panel);
    // Activates the panel, then its show hook.
    void Show();
    // Every button of the panel and of its sub-panels interactable or not.
    void SetButtonsState(bool isEnabled);
    bool Initialized() const { return _initialized; }

protected:
    virtual void InitButtons() = 0;
    virtual void OnShow() {}

private:
    std::vector<engine::Ptr<ROOT_DebugPanel>> _subPanels;
    bool _initialized = false;
};

}  // namespace Root
