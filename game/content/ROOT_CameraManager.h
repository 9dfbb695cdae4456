#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/content/MinigamePopupType.h"
#include "game/content/ROOT_CameraConfig.h"
#include "game/core/util/Extensions.h"

namespace engine {
class Camera;
class CanvasScaler;
}  // namespace engine

namespace Root {

class IBubbleCanvas;
class IIngameMenuFraming;

// Owns the game's orthographic cameras and frames the 2D scene for the screen's aspect: it interpolates
// camera size and position between the key aspects of the active camera configuration, tells the in-game
// menu how much HUD room it gets, runs the story's camera moves and keeps a window inside the supported
// aspect range. The art is laid out for the main canvas's reference width at 100 pixels per unit.
class ROOT_CameraManager : public engine::Component {
public:
    using Settings = ROOT_CameraConfig::Settings;

    engine::Ptr<ROOT_CameraConfig> globalCameraConfig;  // the "config" scene's
    engine::Ptr<engine::Camera> uiCamera;
    engine::Ptr<engine::Camera> gameplayCamera;
    engine::Ptr<engine::Camera> onTopCamera;
    engine::Ptr<engine::Camera> inGamePopupsCamera;
    engine::Ptr<engine::Camera> minigamePopupCamera1024x768;
    engine::Ptr<engine::Camera> toolsCamera;
    engine::Ptr<engine::CanvasScaler> mainCanvasScaler;  // its reference resolution is the art's

    void fields(engine::Fields& f) override;

    // The in-game menu told of HUD changes and the bubbles realigned after moves; the UI manager sets
    // them when it is created. Either may be none.
    void SetFramingClients(IIngameMenuFraming* ingameMenu, IBubbleCanvas* bubbleCanvas);

    // The UI camera; the engine's main camera (with a warning) when none is set.
    engine::Camera* UICamera() const;
    engine::Camera* GameplayCamera() const { return gameplayCamera.get(); }
    engine::Camera* OnTopCamera() const { return onTopCamera.get(); }
    engine::Camera* InGamePopupsCamera() const { return inGamePopupsCamera.get(); }
    engine::Camera* MinigamePopupCamera1024X768() const { return minigamePopupCamera1024x768.get(); }
    engine::Camera* ToolsCamera() const { return toolsCamera.get(); }
    // The engine's main camera as taken at Init.
    engine::Camera* MainCamera() const { return _mainCamera.get(); }

    // The main canvas's reference resolution in pixels (2048 x 1536 without a scaler).
    float ReferenceWidth() const;
    float ReferenceHeight() const;
    float ReferencedAspect() const { return ReferenceWidth() / ReferenceHeight(); }

    ROOT_CameraConfig* GlobalCameraConfig() const { return globalCameraConfig.get(); }
    // The active configuration: the earliest-added location configuration whose object is active
    // (destroyed ones are dropped on the way), else the global one.
    ROOT_CameraConfig* CameraConfig();
    // Adds a location's configuration unless it is already listed.
    void AddLocationCameraConfig(ROOT_CameraConfig* cameraConfig);
    // The listed location configurations still alive, first added first.
    std::vector<ROOT_CameraConfig*> LocationCameraConfigs() const;

    // Called once at start-up by the UI manager: takes the main camera and applies the base view.
    virtual void Init();
    // Choose the framing of menus, gameplay, cutscenes or the base view and apply it: at once when
    // instant, else over a second unless a level's gameplay plays (then the camera stays). The callback
    // runs when the camera is there.
    void InitMenuCalculation(bool instant, std::function<void()> callback);
    void InitInGameCalculation(bool instant, std::function<void()> callback);
    void InitCutsceneCalculation(bool instant, std::function<void()> callback, bool reset);
    void InitBaseCalculation(bool instant, std::function<void()> callback);
    // Recomputes and applies the framing; unless forced, only when the active configuration or the
    // screen's aspect changed since the last time. Raises ScreenSizeChange.
    virtual void ApplyNewLocalConfig(bool forced);

    // The story's offset and zoom on top of the framing; time in game seconds.
    void MoveSceneCamera(engine::Vector2 position, float scale, float time, std::function<void()> callback);
    // Moves to the framing with the scene offset and zoom; a negative time counts as 0.
    void MoveCamera(float time, std::function<void()> callback);
    // Moves the main camera there over time game seconds (0: in this frame), replacing a move in
    // progress and keeping its callbacks; the view's top edge stays under the configuration's upper limit.
    void RawMoveCamera(engine::Vector2 position, float size, float time, std::function<void()> callback);
    // Places the camera (the main one when none is given) and the UI camera, keeping the main camera's depth.
    virtual void RawCameraPosition(engine::Vector2 position, engine::Camera* camera = nullptr);
    // Sets the main camera's and the UI camera's orthographic size.
    virtual void RawCameraSize(float size);
    virtual void RawCameraSize(float size, engine::Camera* camera);

    // Screen width / height as last applied.
    float CurrentAspect() const { return _currentAspect; }
    engine::Vector2 ScenePosition() const { return _scenePosition; }
    float SceneScale() const { return _sceneScale; }
    bool IsMoving() const { return _isMoving; }

    // The per-frame step for a screen of that size (update runs it with the screen's): keeps a window
    // inside the gameplay aspect range, reframes when the aspect changed and aligns the secondary cameras
    // with the gameplay camera. A frame without height (a minimised window) is skipped.
    void UpdateFraming(int screenWidth, int screenHeight);

    // The camera's view rectangle shrunk by margin on every side: (left, right, bottom, top).
    Extensions::Vector4 GetCameraBoundaries(const engine::Camera& camera, float margin) const;
    // Keeps the object inside that rectangle but for outsidePercent (0..1) of its sprite.
    void ClampToBoundaries(engine::Transform& object, const engine::Camera& camera, float margin,
                           float outsidePercent) const;
    // Left, right, bottom and top of the camera's view at the current aspect.
    std::array<float, 4> GetCameraConstraints(const engine::Camera& camera) const;
    // The score labels' canvas offset at the one aspect that needs it (2.1653333); 0 elsewhere.
    float GetMinBonusLabelCanvasOffset();
    // The camera that draws a minigame popup of that type: the 1024x768 one (seeing all layers) or none.
    engine::Camera* GetMinigamePopupCamera(MinigamePopupType popupType) const;
    // The camera shift that keeps the art's reference dimension in view when the screen is wider
    // (dimensionIsWidth false: extra width) or narrower (true: extra height) than referenceAspect;
    // additionalHudSize gets the extra pixels, rounded up.
    float GetAspectSizeCompensationShift(float referenceDimension, bool dimensionIsWidth, float referenceAspect,
                                         int& additionalHudSize) const;
    // Half the pixel difference in world units, towards negative.
    static float GetCompensationShift(float pixelDimensionDifference) { return pixelDimensionDifference / -100 * 0.5f; }

protected:
    void update() override;

private:
    enum class Calculation { Base, Menu, InGame, Cutscene };

    void InitCalculation(bool instant, std::function<void()> callback, bool reset);
    void RunCalculation();
    void CalculateBaseView();
    void CalculateMenuView();
    void CalculateInGameView();
    void CalculateCutsceneView();
    void CalculateViewFromKeyAspects(const Settings& max, const Settings& min, const std::vector<Settings>& keys,
                                     bool isCutsceneAspects);
    // The configuration's setting of that aspect value: min, then max, then the keys; none when none matches.
    static AspectRatioSettings* MatchingAspect(float value, const Settings& min, const Settings& max,
                                               const std::vector<Settings>& keys);
    void TellHudOffsets(float keyValue, bool isCutsceneAspects);
    // The aspect the frame works with: a window outside the gameplay range is asked to come back in
    // (once per size) and the range's end is used meanwhile.
    float KeepWindowInRange(int screenWidth, int screenHeight, float aspect);
    void AlignSecondaryCameras();
    engine::Routine MoveRoutine();
    void FinishMove();
    bool IsPlayingGameplay() const;

    engine::Ptr<IIngameMenuFraming> _ingameMenu;
    engine::Ptr<IBubbleCanvas> _bubbleCanvas;
    engine::Ptr<engine::Camera> _mainCamera;
    float _cameraPositionZ = 0;

    std::vector<engine::Ptr<ROOT_CameraConfig>> _locationCameraConfigs;
    engine::Ptr<ROOT_CameraConfig> _lastAppliedCameraConfig;

    Calculation _calculationAction = Calculation::Base;
    float _aspectSize = 0;
    engine::Vector2 _aspectPosition;
    float _aspectScale = 1;
    float _currentAspect = 0;
    engine::Vector2 _scenePosition;
    float _sceneScale = 1;
    bool _initialized = false;
    int _lastScreenWidth = 0;  // the window size the range was last checked for
    int _lastScreenHeight = 0;

    engine::Vector2 _cameraTargetPosition;
    float _cameraTargetSize = 0;
    float _cameraTargetTime = 0;  // game seconds left
    std::vector<std::function<void()>> _pendingCallbacks;
    engine::RoutineHandle _moveRoutine;
    bool _isMoving = false;
};

}  // namespace Root
