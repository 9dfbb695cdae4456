#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "engine/core/component.h"
#include "game/core/util/Difficulty.h"
#include "game/ui/manager/ILevelBriefingOpener.h"

// What the tests of the UI and the layers above it share about the UI's interfaces.
namespace Root::testing_support {

// Writes down every briefing asked for, in order: level, difficulty, skip intro, skip gameplay.
class BriefingRecorder : public engine::Component, public ILevelBriefingOpener {
public:
    using Asked = std::vector<std::tuple<std::string, Difficulty, bool, bool>>;

    void OpenLevelBriefing(const std::string& levelId, Difficulty difficulty, bool skipIntro,
                           bool skipGameplay) override {
        asked.emplace_back(levelId, difficulty, skipIntro, skipGameplay);
    }

    Asked asked;
};

}  // namespace Root::testing_support
