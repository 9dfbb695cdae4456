#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/core/Difficulty.h"
#include "game/levels/ExternalPanel.h"

namespace Root {

// Shows the briefing popup before a level.
class ROOT_BriefingManager : public engine::Component {
public:
    // Called by the registry once per found component, on its first request.
    virtual void Init() {}
    // Opens the level's briefing; its play button runs onClickCallback, its back onBackCallback (may be none).
    virtual void OpenBriefingForLevel(const std::string& /*levelID*/, Difficulty /*difficulty*/,
                                      std::function<void()> /*onClickCallback*/,
                                      std::function<void()> /*onBackCallback*/) {}

    // The extra panels shown with the current briefing.
    const std::vector<engine::Ptr<ExternalPanel>>& CurrentExternalPanels() const { return _currentExternalPanels; }
    void SetCurrentExternalPanels(std::vector<engine::Ptr<ExternalPanel>> panels) {
        _currentExternalPanels = std::move(panels);
    }

private:
    std::vector<engine::Ptr<ExternalPanel>> _currentExternalPanels;
};

}  // namespace Root
