#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "game/core/managers/IMainManagerServices.h"
#include "game/core/managers/IManager.h"

namespace testing_support {

// Stands in for the main manager in tests below it: records what it is asked and does nothing else.
class MainManagerStandIn : public engine::Component, public Root::IMainManagerServices {
public:
    std::string ConfigSceneName() const override { return DefaultConfigSceneName(); }
    void AddManagerToInit(Root::IManager* manager) override { queued.push_back(manager); }
    const Root::ROOT_LevelsHierarchy* LevelsHierarchy() const override { return hierarchy; }
    void OnTransition() override { ++transitions; }
    void LoadMap() override { ++mapLoads; }
    void EscapeContent() override { ++escapes; }
    engine::Component& RoutineHost() override { return *this; }

    const Root::ROOT_LevelsHierarchy* hierarchy = nullptr;
    std::vector<Root::IManager*> queued;
    int transitions = 0;
    int mapLoads = 0;
    int escapes = 0;
};

// A main manager whose mystery-location levels the test names.
class MysteryMainManager : public MainManagerStandIn {
public:
    bool IsLevelML(const std::string& levelId) const override { return mysteryLevels.contains(levelId); }
    std::set<std::string> mysteryLevels;
};

}  // namespace testing_support
