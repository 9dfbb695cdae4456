#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/data/json.h"
#include "engine/storage/prefs.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/data/economy/ROOT_ResourcesManager.h"
#include "game/data/economy/ROOT_ResourcesSource.h"
#include "game/data/profile/ROOT_PlayerProfile.h"

namespace Root::testing_resources {

inline ROOT_TagsSet Tags(std::set<std::string> tags) { return std::make_shared<std::set<std::string>>(std::move(tags)); }

// A base object with the event bus and the resources manager, a profile on the store of the test's own
// data folder, and the events the manager raises recorded.
class ResourcesTest : public testing::Test {
protected:
    using Change = std::pair<std::string, int>;

    void SetUp() override {
        base = &engine::GameObject::create("Base");
        events = base->addComponent<ROOT_EventManager>();
        manager = base->addComponent<ROOT_ResourcesManager>();
        subscriptions.push_back(events->ResourceChangedName.subscribe([this](const std::string& name, int change) {
            changes.emplace_back(name, change);
        }));
    }
    // Where the game keeps its store: inside the test's data folder.
    static std::filesystem::path prefsPath() { return engine::Prefs::instance().path(); }

    // A new profile (reading what the store holds) and the manager initialised on it with the source.
    void start(std::shared_ptr<ROOT_ResourcesSource> source) {
        Managers::SetPlayerProfile(std::make_shared<ROOT_PlayerProfile>());
        manager->AddResourcesSource(std::move(source));
        manager->Init();
    }

    uint32_t value(const std::string& codeName) {
        ROOT_Resources::ResourcePtr resource;
        return manager->Resources()->TryGetFromName(codeName, resource) ? resource->value : 0;
    }

    // The amount the store holds for the selected slot, read through a connection of its own once the
    // saves handed to the store's writer have run, so only what a save committed counts; none when the slot
    // holds no such resource.
    std::optional<uint32_t> savedValue(const std::string& codeName) const {
        engine::Prefs::instance().waitForSaves();
        const std::string text = engine::Prefs::open(prefsPath())->getString("PlayerProfile0");
        std::optional<engine::Json> slot = engine::parseJson(text);
        if (!slot || !slot->contains("resources")) return std::nullopt;
        engine::Json& resources = (*slot)["resources"]["_resources"];
        if (!resources.contains(codeName)) return std::nullopt;
        return resources[codeName]["value"].get<uint32_t>();
    }

    testing_support::ScopedGameState state{"resources"};
    engine::Loop loop;
    engine::GameObject* base = nullptr;
    ROOT_EventManager* events = nullptr;
    ROOT_ResourcesManager* manager = nullptr;
    std::vector<Change> changes;
    std::vector<engine::Subscription> subscriptions;
};

}  // namespace Root::testing_resources
