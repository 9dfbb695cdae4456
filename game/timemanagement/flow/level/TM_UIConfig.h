#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace TimeManagement {

// The mode's UI configuration: the preview picture of each minigame level.
class TM_UIConfig : public engine::Component {
public:
    struct MinigamePreview : engine::Reflected {
        std::string levelID;
        std::string imageName;

        void fields(engine::Fields& f) override;
    };

    std::optional<std::vector<MinigamePreview>> minigamePreviews = std::vector<MinigamePreview>{};

    // imageName + ".png" of the first preview of that level; "" when none.
    std::string GetMinigamePreviewName(const std::string& levelID) const;

    void fields(engine::Fields& f) override;

protected:
    // Becomes the mode's config manager's UIConfig.
    void start() override;
};

}  // namespace TimeManagement
