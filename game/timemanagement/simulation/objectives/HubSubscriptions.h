#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "game/core/Managers.h"
#include "game/core/ROOT_EventManager.h"
#include "game/timemanagement/base/TM_EventManager.h"
#include "game/timemanagement/base/TM_Managers.h"

namespace TimeManagement {

// The handlers a listener added to the event hubs, removed again in one call. A hub destroyed in the
// meantime is skipped, so unsubscribing after the level's managers are gone is safe.
class HubSubscriptions {
public:
    template <class C, class... Args>
    void Add(engine::Object* hub, engine::Event<Args...>& event, C* target, void (C::*handler)(Args...)) {
        if (!hub) return;
        event.subscribe(target, handler);
        _entries.push_back({hub, [&event, target, handler] { event.unsubscribe(target, handler); }});
    }

    // On the mode's event hub, when there is one.
    template <class C, class... Args>
    void OnHub(C* target, engine::Event<Args...> TM_EventManager::* event, void (C::*handler)(Args...)) {
        TM_EventManager* hub = TM_Managers::EventManager();
        if (hub) Add(hub, hub->*event, target, handler);
    }
    // On the game event bus, when there is one.
    template <class C, class... Args>
    void OnBus(C* target, engine::Event<Args...> Root::ROOT_EventManager::* event, void (C::*handler)(Args...)) {
        Root::ROOT_EventManager* bus = Root::Managers::EventManager();
        if (bus) Add(bus, bus->*event, target, handler);
    }

    void RemoveAll() {
        std::vector<Entry> entries = std::move(_entries);
        _entries.clear();
        for (Entry& entry : entries) {
            if (entry.hub) entry.remove();
        }
    }

private:
    struct Entry {
        engine::Ptr<engine::Object> hub;
        std::function<void()> remove;
    };
    std::vector<Entry> _entries;
};

}  // namespace TimeManagement
