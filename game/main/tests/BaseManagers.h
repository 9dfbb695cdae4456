#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "game/content/ROOT_ScenesManager.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/main/ROOT_MainManager.h"
#include "game/core/states/StateManager.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/levels/tests/LevelTestSupport.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/menus/ROOT_ViewsManager.h"
#include "game/ui/tests/UITestScene.h"

namespace Root::testing_support {

// A main manager that does not boot on its first frame.
class IdleMainManager : public ROOT_MainManager {
protected:
    void start() override {}
};

// The base object's managers that content switching and the game states talk to: the event bus, the
// initialised UI (canvases, curtain, dims) and the views manager, the level launcher, the scenes manager
// and an idle main manager with a started state machine. "spawned_objects" opens as a scene of one object.
struct BaseManagers {
    BaseManagers() {
        engine::SceneManager::registerBuilder("spawned_objects", [](engine::Scene& scene) {
            engine::GameObject::create("Spawned", scene);
        });
        engine::GameObject& base = engine::GameObject::create("Base");
        events = base.addComponent<ROOT_EventManager>();
        ui = uiScene.ui;
        views = base.addComponent<ROOT_ViewsManager>();
        launcher = base.addComponent<ROOT_LevelLauncher>();
        base.addComponent<ROOT_ScenesManager>();
        object = &base;
        main = base.addComponent<IdleMainManager>();
        states = base.addComponent<StateManager>();
        main->SetStateManager(states);
        states->Init();
        ui->Init();
    }

    // From now on every content plays a gameplay of the example mode until the test ends the content:
    // the mode connects once the content is loaded and goes when the level ends, so that the game
    // states see no mode, as with a content of no mode.
    Example::FakeLevelManager& PlayContentsUntilEnded() {
        Example::FakeLevelManager& gameplay = Example::FakeLevelManager::Connect(*object);
        Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::NONE);
        subscriptions.push_back(events->ContentLoaded.subscribe([](const std::string&) {
            Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::EXAMPLE);
        }));
        subscriptions.push_back(events->LevelEnded.subscribe([](const std::string&) {
            Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::NONE);
        }));
        return gameplay;
    }

    // Starts loading "spawned_objects" on the main manager; the caller ticks it in.
    void LoadSpawnedObjects() { main->startRoutine(Managers::ScenesManager()->LoadSpawnedObjectsScene()); }

    // An inactive object of its own holding a new T, as the UI manager's menus are.
    template <class T>
    static T* AddMenu(const std::string& name) {
        engine::GameObject& menu = engine::GameObject::create(name);
        menu.setActive(false);
        return menu.addComponent<T>();
    }

    UITestScene uiScene;
    engine::GameObject* object = nullptr;
    ROOT_EventManager* events = nullptr;
    ROOT_UIManager* ui = nullptr;
    ROOT_ViewsManager* views = nullptr;
    ROOT_LevelLauncher* launcher = nullptr;
    IdleMainManager* main = nullptr;
    StateManager* states = nullptr;
    std::vector<engine::Subscription> subscriptions;
};

}  // namespace Root::testing_support
