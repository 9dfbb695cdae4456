#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/data/economy/ROOT_BalanceManager.h"
#include "game/story/bubbles/BubbleSpeaker.h"
#include "game/timemanagement/flow/hub/TM_ConfigManager.h"
#include "game/timemanagement/base/TM_EventManager.h"
#include "game/timemanagement/flow/level/TM_GameplayCore.h"
#include "game/timemanagement/flow/level/TM_MainConfig.h"

namespace TimeManagement::testing_support {

// Balance values set by the test; one value per name for every object.
class CoreBalance : public Root::ROOT_BalanceManager {
public:
    std::map<std::string, float> values;

    float GetValueFloat(const std::string& name, float defaultValue) const override {
        const auto found = values.find(name);
        return found == values.end() ? defaultValue : found->second;
    }
    float GetValueForObject(const std::string& name, const std::string& /*objectName*/,
                            const Root::BalanceParameterModifier* /*modifier*/) const override {
        return GetValueFloat(name, 0);
    }
};

// A core whose items are worth what the test says, without a level's orders sheet,
// and with the story levels sheet the test gives.
class PricedCore : public TM_GameplayCore {
public:
    int pointsPerItem = 10;
    const Root::ROOT_StoryLevelsSheet* storyLevels = nullptr;

protected:
    int GetPointsForItem(const Item& /*item*/) const override { return pointsPerItem; }
    const Root::ROOT_StoryLevelsSheet* StoryLevelsSheet() const override { return storyLevels; }
};

// The mode's event hub, a balance and a gameplay core with its own speaker; every hub event the core
// raises is written down.
class CoreScene : public ::testing::Test {
protected:
    Root::testing_support::ScopedGameState state{"tm-core"};
    engine::Loop loop;

    CoreScene() {
        balance = engine::GameObject::create("Balance").addComponent<CoreBalance>();
        hub = engine::GameObject::create("TM_EventManager").addComponent<TM_EventManager>();
        engine::GameObject& coreObject = engine::GameObject::create("Core");
        coreObject.addComponent<Root::BubbleSpeaker>();
        core = coreObject.addComponent<PricedCore>();
        subscriptions.push_back(hub->StarReached.subscribe([this](unsigned stars) { starsRaised.push_back(stars); }));
        subscriptions.push_back(hub->BonusEarned.subscribe([this](BonusType type, int seriesSize, unsigned score) {
            bonuses.push_back({type, seriesSize, score});
        }));
        subscriptions.push_back(hub->InteractionSeries.subscribe(
            [this](OperativeInteractionType type, int count) { series.emplace_back(type, count); }));
        subscriptions.push_back(hub->CritterFound.subscribe([this](const std::string& level) { crittersFound.push_back(level); }));
        subscriptions.push_back(hub->CritterShowed.subscribe([this](Critter*) { ++critterShows; }));
    }

    struct Bonus {
        BonusType type;
        int seriesSize;
        unsigned score;
        bool operator==(const Bonus&) const = default;
    };

    // The mode's main configuration; levelsWithoutCombos absent forbids every bonus.
    TM_MainConfig& MainConfig(std::optional<std::vector<std::string>> levelsWithoutCombos) {
        engine::GameObject& object = engine::GameObject::create("TM_Config");
        TM_ConfigManager* config = object.addComponent<TM_ConfigManager>();
        config->MainConfig = object.addComponent<TM_MainConfig>();
        config->MainConfig->_levelsWithoutCombos = std::move(levelsWithoutCombos);
        return *config->MainConfig;
    }

    CoreBalance* balance = nullptr;
    TM_EventManager* hub = nullptr;
    PricedCore* core = nullptr;
    std::vector<unsigned> starsRaised;
    std::vector<Bonus> bonuses;
    std::vector<std::pair<OperativeInteractionType, int>> series;
    std::vector<std::string> crittersFound;
    int critterShows = 0;
    std::vector<engine::Subscription> subscriptions;
};

}  // namespace TimeManagement::testing_support
