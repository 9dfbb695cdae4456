#pragma once

#include <functional>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Camera;
class CanvasScaler;
}  // namespace engine

namespace Root {

class IBubbleCanvas;
class IIngameMenuFraming;
class ROOT_CameraConfig;
class MinigamePopup;

// Frames the cameras for the screen's aspect. So far the camera configurations it frames with: the
// game-wide one and those of the locations.
class ROOT_CameraManager : public engine::Component {
public:
    engine::Ptr<ROOT_CameraConfig> globalCameraConfig;  // the "config" scene's
    engine::Ptr<engine::Camera> uiCamera;
    engine::Ptr<engine::Camera> gameplayCamera;
    engine::Ptr<engine::Camera> onTopCamera;
    engine::Ptr<engine::Camera> inGamePopupsCamera;
    engine::Ptr<engine::Camera> minigamePopupCamera1024x768;
    engine::Ptr<engine::Camera> toolsCamera;
    engine::Ptr<engine::CanvasScaler> mainCanvasScaler;  // its reference resolution is the art's

    // The in-game menu told of HUD changes and the bubbles realigned after moves; the UI manager sets
    // them when it is created. Either may be none.
    void SetFramingClients(IIngameMenuFraming* /*ingameMenu*/, IBubbleCanvas* /*bubbleCanvas*/) {}

    // The UI camera; the engine's main camera (with a warning) when none is set.
    engine::Camera* UICamera() const;
    engine::Camera* GameplayCamera() const { return gameplayCamera.get(); }
    engine::Camera* OnTopCamera() const { return onTopCamera.get(); }
    engine::Camera* InGamePopupsCamera() const { return inGamePopupsCamera.get(); }
    engine::Camera* MinigamePopupCamera1024X768() const { return minigamePopupCamera1024x768.get(); }
    engine::Camera* ToolsCamera() const { return toolsCamera.get(); }

    // Called once at start-up by the UI manager.
    virtual void Init() {}
    // Choose the framing of menus, gameplay, cutscenes or the base view and apply it.
    void InitMenuCalculation(bool /*instant*/, std::function<void()> callback) { if (callback) callback(); }
    void InitInGameCalculation(bool /*instant*/, std::function<void()> callback) { if (callback) callback(); }
    void InitCutsceneCalculation(bool /*instant*/, std::function<void()> callback, bool /*reset*/) {
        if (callback) callback();
    }
    void InitBaseCalculation(bool /*instant*/, std::function<void()> callback) { if (callback) callback(); }
    // Recomputes and applies the framing (unless unchanged and not forced).
    virtual void ApplyNewLocalConfig(bool /*forced*/) {}
    void MoveSceneCamera(engine::Vector2 /*position*/, float /*scale*/, float /*time*/, std::function<void()> callback) {
        if (callback) callback();
    }
    float CurrentAspect() const { return 0; }

    // Adds a location's configuration unless it is already listed.
    void AddLocationCameraConfig(ROOT_CameraConfig* cameraConfig);
    // The listed location configurations still alive, first added first.
    std::vector<ROOT_CameraConfig*> LocationCameraConfigs() const;

private:
    std::vector<engine::Ptr<ROOT_CameraConfig>> _locationCameraConfigs;
};

}  // namespace Root
