#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/input/controllers.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input.h"
#include "engine/media/camera.h"
#include "engine/physics/colliders2d.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/core/config/ROOT_MainConfig.h"
#include "game/core/managers/IMainManagerServices.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/ui/input/ROOT_ClickCallback.h"
#include "game/ui/input/ROOT_InputBlocker.h"
#include "game/ui/input/ROOT_InputManager.h"
#include "game/ui/input/ROOT_PlayerUIController.h"
#include "game/ui/navigation/InputView.h"
#include "game/ui/navigation/SelectableObject.h"

namespace Root::testing_support {

// A controller that counts the frames it interprets.
class CountingController : public ROOT_PlayerUIController {
public:
    void InterpretInput(ROOT_InputData& inputData) override {
        ++interpreted;
        ROOT_PlayerUIController::InterpretInput(inputData);
    }
    int interpreted = 0;
};

// An input manager whose players have counting controllers.
class CountingInputManager : public ROOT_InputManager {
public:
    CountingController* Counting(int playerId) const {
        return static_cast<CountingController*>(CurrentPlayerControllers().at(static_cast<size_t>(playerId)));
    }

protected:
    std::unique_ptr<ROOT_PlayerUIController> CreatePlayerController() override {
        return std::make_unique<CountingController>();
    }
};

// A frame loop whose input comes from a script, with the shipped controller mapping, the event bus and
// an input manager on a base object. Each step() is one frame of 0.25 s.
class InputSceneTest : public testing::Test {
protected:
    InputSceneTest() {
        engine::Input::reset();
        engine::Controllers::reset();
        engine::Controllers::loadMapping(GAME_SOURCE_DIR "/assets/input/mapping.json");
        engine::Input::setBackend(&script);
        loop.addSystem(inputSystem);
        Mechanics::MechanicsConnector::ResetForTests();
        base = &engine::GameObject::create("Base");
        events = base->addComponent<ROOT_EventManager>();
    }
    ~InputSceneTest() override {
        loop.removeSystem(inputSystem);
        engine::Input::reset();
        engine::Controllers::reset();
        Mechanics::MechanicsConnector::ResetForTests();
    }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) loop.tick(0.25);
    }

    // The input manager, initialised: its blockers, the mapping's players, one controller.
    template <class Manager = ROOT_InputManager>
    Manager* AddInputManager() {
        auto* manager = base->addComponent<Manager>();
        input = manager;
        return manager;
    }

    // A view on an object of its own, with one selectable child per name, collected by Init.
    static InputView* AddView(const std::string& name, const std::vector<std::string>& selectables = {}) {
        engine::GameObject& object = engine::GameObject::create(name);
        auto* view = object.addComponent<InputView>();
        for (const std::string& selectable : selectables) {
            engine::GameObject::create(selectable, &object).addComponent<SelectableObject>();
        }
        view->Init();
        return view;
    }
    static SelectableObject* Slot(const InputView& view, size_t index) { return view.SelectableObjects()[index].get(); }

    void UseController(bool use) {
        if (!config) config = base->addComponent<ROOT_MainConfig>();
        config->useController = use;
        IMainManagerServices::SetConfig(config);
    }

    // A clickable object: a 1 x 1 box at the position whose click callback records "<name> <phase>".
    ROOT_ClickCallback* AddClickable(const std::string& name, engine::Vector3 position,
                                     engine::GameObject* parent = nullptr) {
        engine::GameObject& object = engine::GameObject::create(name, parent);
        object.transform().setPosition(position);
        object.addComponent<engine::BoxCollider2D>();
        auto* callback = object.addComponent<ROOT_ClickCallback>();
        const std::pair<ActionButtonEventType, const char*> phases[] = {
            {ActionButtonEventType::ButtonDown, "down"}, {ActionButtonEventType::ButtonHold, "hold"},
            {ActionButtonEventType::ButtonUp, "up"}};
        for (const auto& [phase, phaseName] : phases) {
            callback->AddAction(phase, [this, text = name + " " + phaseName] { clicks.push_back(text); });
        }
        return callback;
    }

    // The input manager's general blocker, initialised: an object of its own with a full-screen button child.
    ROOT_InputBlocker* AddGeneralBlocker() {
        engine::GameObject& object = engine::GameObject::create("InputBlocker");
        engine::GameObject::create("Catcher", &object, std::make_unique<engine::RectTransform>())
            .addComponent<engine::Button>();
        auto* blocker = object.addComponent<ROOT_InputBlocker>();
        input->inputBlocker = blocker;
        blocker->Init();
        return blocker;
    }

    // An orthographic main camera at the origin: the screen's centre is world (0, 0), 108 pixels a unit.
    static engine::Camera* AddMainCamera() {
        engine::GameObject& object = engine::GameObject::create("MainCamera");
        object.setTag("MainCamera");
        object.transform().setPosition({0, 0, -10});
        return object.addComponent<engine::Camera>();
    }

    ScopedGameState scoped{"input"};
    engine::ScriptedInput script;
    engine::Loop loop;
    engine::InputSystem inputSystem;
    engine::GameObject* base = nullptr;
    ROOT_EventManager* events = nullptr;
    ROOT_InputManager* input = nullptr;
    ROOT_MainConfig* config = nullptr;
    std::vector<std::string> clicks;
};

}  // namespace Root::testing_support
