#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/media/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "game/content/ROOT_CameraManager.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/tests/MechanicsTestSupport.h"
#include "game/levels/modes/ROOT_Minigame.h"
#include "game/levels/modes/ROOT_MinigameReward.h"
#include "game/ui/popups/MinigamePopup.h"
#include "game/ui/tests/UITestScene.h"

namespace Example {

// The example mode's level manager as far as minigames use it: the gameplay ticked now, which nests
// a newly started run inside itself.
class MinigameLevelManager : public engine::Component, public Mechanics::testing_support::NullLevelManager {
public:
    Root::ROOT_Minigame* MainGameplay() const override { return mainGameplay.get(); }
    Root::ROOT_Minigame* CurrGameplay() const override { return current.get(); }
    void SetCurrentGameplay(Root::ROOT_Minigame* gameplay) override { current = gameplay; }
    void NestGameplay(Root::ROOT_Minigame* nested) override {
        if (current && current.get() != nested) current->NestGameplay(nested);
    }

    engine::Ptr<Root::ROOT_Minigame> mainGameplay;
    engine::Ptr<Root::ROOT_Minigame> current;
};

}  // namespace Example

namespace Root::testing_support {

// A minigame kind as the minigames layer writes one.
class MinigameGears : public ROOT_Minigame {
public:
    int buttonUps = 0;
    void OnButtonUp(MinigameElement*) override { ++buttonUps; }
    void SetTutorial(Root::MinigameTutorialData tutorial) { _minigameTutorialData = std::move(tutorial); }
};

// The base scene's camera of the minigame popup, 1024 x 768 pixels over 10.24 x 7.68 units, known to the
// camera manager.
inline engine::Camera& AddPopupCamera(ROOT_CameraManager& cameras) {
    engine::Camera& camera = *engine::GameObject::create("MinigameCamera").addComponent<engine::Camera>();
    camera.orthographicSize = 3.84f;
    camera.targetWidth = 1024;
    camera.targetHeight = 768;
    cameras.minigamePopupCamera1024x768 = &camera;
    return camera;
}

// The base scene's UI with the shared minigame popup (frame, stars, slider, every pad and one close
// button), the event bus, and the example mode connected with its level manager.
class MinigameScene {
public:
    MinigameScene() {
        ui->Init();
        popup = scene.AddPopup<MinigamePopup>("MinigamePopup", [](MinigamePopup& p) {
            engine::GameObject& root = p.gameObject();
            p.frameObjects = {UITestScene::AddRect("Frame", &root).addComponent<engine::Image>()};
            p.starsObjects = {&UITestScene::AddRect("Stars", &root)};
            p.progressSlider = UITestScene::AddRect("Progress", &root).addComponent<engine::Slider>();
            for (auto* button : {&p.upButton, &p.downButton, &p.leftButton, &p.rightButton, &p.rotateRightButton,
                                 &p.rotateLeftButton, &p.PlayButton, &p.RestartButton, &p.HintButton}) {
                *button = UITestScene::AddRect("Pad", &root).addComponent<engine::Button>();
            }
            p.closeButtons = {UITestScene::AddRect("Close", &root).addComponent<engine::Button>()};
        });
        ui->minigamePopup1024x768 = popup;
        Mechanics::MechanicsConnector::ResetForTests();
        Mechanics::MechanicsConnector::GetMechanicsModel(Mode)->SetLevelManager(levelManager);
        Mechanics::MechanicsConnector::SetCurrentMechanic(Mode);
        loop.tick(0.25);  // the popup's first frame wires its close buttons
    }
    ~MinigameScene() { Mechanics::MechanicsConnector::ResetForTests(); }
    MinigameScene(const MinigameScene&) = delete;
    MinigameScene& operator=(const MinigameScene&) = delete;

    template <class T = MinigameGears>
    T& AddMinigame(const std::string& name) {
        return *engine::GameObject::create(name).addComponent<T>();
    }
    template <class T>
    T& AddReward(int star1, int star2, int star3, int scorePerStar) {
        T& reward = *engine::GameObject::create("Launcher").addComponent<T>();
        reward.minigameStar1Threshold = star1;
        reward.minigameStar2Threshold = star2;
        reward.minigameStar3Threshold = star3;
        reward.scorePerStar = scorePerStar;
        return reward;
    }
    // The launcher's order: the reward's numbers first, then the run.
    static void Start(ROOT_Minigame& minigame, ROOT_MinigameReward* reward, ROOT_Minigame::MinigameParameters parameters = {}) {
        if (reward) reward->ConnectMinigame(minigame);
        parameters.minigameReward = reward;
        minigame.Init(parameters);
        minigame.OnStart();
    }
    // Listeners code added to each of the popup's buttons, pads first, the close button last.
    std::vector<size_t> ListenerCounts() const {
        std::vector<size_t> counts;
        for (const auto* button : {&popup->upButton, &popup->downButton, &popup->leftButton, &popup->rightButton,
                                   &popup->rotateRightButton, &popup->rotateLeftButton, &popup->PlayButton,
                                   &popup->RestartButton}) {
            counts.push_back((*button)->onClick.listenerCount());
        }
        counts.push_back(popup->closeButtons.front()->onClick.listenerCount());
        return counts;
    }

    static constexpr Mechanics::MechanicsEnum Mode = Mechanics::MechanicsEnum::EXAMPLE;
    ScopedGameState state{"minigame"};
    UILoop loop;
    ROOT_EventManager* events = engine::GameObject::create("Events").addComponent<ROOT_EventManager>();
    UITestScene scene;
    ROOT_UIManager* ui = scene.ui;
    MinigamePopup* popup = nullptr;
    Example::MinigameLevelManager* levelManager =
        engine::GameObject::create("LevelManager").addComponent<Example::MinigameLevelManager>();
};

}  // namespace Root::testing_support
