/*
 * Turns the screen's aspect into a camera size and position and moves the cameras there. The four
 * public calculation calls store which view is wanted, RunCalculation fills _aspectSize and
 * _aspectPosition, MoveCamera adds the scene offset and zoom, and RawMoveCamera limits the target
 * and starts the routine that steps towards it. Each frame the aspect is compared with the stored
 * one, and a change reruns the stored calculation. Init has to come first: it takes the main
 * camera and its depth and lets the per-frame work begin.
 */
#include "game/content/ROOT_CameraManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/ptr_field.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/media/camera.h"
#include "engine/media/screen.h"
#include "engine/ui/canvas.h"
#include "game/content/IBubbleCanvas.h"
#include "game/content/IIngameMenuFraming.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/util/FUNCTIONS.h"
#include "game/data/services/ILevelLauncher.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_CameraManager, engine::Component)

namespace {

constexpr float kDefaultReferenceWidth = 2048;
constexpr float kDefaultReferenceHeight = 1536;
constexpr float kPixelsPerUnit = 100;
// The base view: a fixed size below aspect 2, a visible width of the reference 2048 pixels up to the
// aspect where that width's size reaches the floor, then the floor.
constexpr float kBaseViewSize = 5.12f;
// The three base ranges join without a jump: 2048 / 2 / 100 * 0.5 is 5.12, and 2048 / 2.1557894 /
// 100 * 0.5 is 4.75.
constexpr float kBaseViewFloorSize = 4.75f;
constexpr float kBaseViewWideAspect = 2;
constexpr float kBaseViewFloorAspect = 2.1557894f;
// Compared for exact equality: 2436 x 1125 gives this float, while 2340 x 1080 (about 2.1667) does
// not.
constexpr float kBonusLabelAspect = 2.1653333f;
constexpr float kHudBottomSize = 108;
constexpr float kHudLeftSize = 0;
constexpr float kNonInstantMoveTime = 1;
// The square of 0.00001 world units, so the distance can be compared without a square root.
constexpr float kAlignDistanceSquared = 1e-10f;

// A missing setting counts as 0, which KeepWindowInRange reads as "no limit at this end".
float valueOf(const ROOT_CameraManager::Settings& settings) { return settings ? settings->Value() : 0; }

float screenAspect() {
    return static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
}

// Upper and key become the neighbouring settings around the aspect among max, the keys (widest first)
// and min; an aspect at or above max's value leaves upper max and key min.
void pickNeighbours(float aspect, const ROOT_CameraManager::Settings& max,
                    const std::vector<ROOT_CameraManager::Settings>& keys, const ROOT_CameraManager::Settings& min,
                    AspectRatioSettings*& upper, AspectRatioSettings*& key) {
    // Max and min are dereferenced unchecked, so the caller must have ruled out null; only the
    // keys may have gaps.
    std::vector<AspectRatioSettings*> candidates{max.get()};
    for (const auto& setting : keys) {
        if (setting) candidates.push_back(setting.get());
    }
    candidates.push_back(min.get());
    upper = max.get();
    key = min.get();
    // Walks down while the aspect is strictly below the candidate. With the default gameplay
    // settings, 1.5 passes 2.056 and both 1.584 keys and stops at 4:3, so upper is the second
    // 1.584 key and key is the 4:3 setting. An unsorted list would stop the walk too early.
    for (size_t i = 0; i < candidates.size() && aspect < candidates[i]->Value(); ++i) {
        upper = candidates[i];
        if (i + 1 < candidates.size()) key = candidates[i + 1];
    }
}

void copyPlacement(const engine::Camera& from, engine::Camera* to) {
    if (!to) return;
    const engine::Vector3 position = from.transform().position();
    // A camera that is already in place is not written again, though this runs every frame. The
    // position includes the depth.
    if ((to->transform().position() - position).sqrMagnitude() >= kAlignDistanceSquared) {
        to->transform().setPosition(position);
    }
    to->orthographicSize = from.orthographicSize;
}

}  // namespace

void ROOT_CameraManager::fields(engine::Fields& f) {
    f("uiCamera", uiCamera)("gameplayCamera", gameplayCamera)("onTopCamera", onTopCamera)(
        "inGamePopupsCamera", inGamePopupsCamera)("minigamePopupCamera1024x768", minigamePopupCamera1024x768)(
        "toolsCamera", toolsCamera)("mainCanvasScaler", mainCanvasScaler);
}

// Both pointers are replaced together, so passing none for one of them drops the client set
// before.
void ROOT_CameraManager::SetFramingClients(IIngameMenuFraming* ingameMenu, IBubbleCanvas* bubbleCanvas) {
    _ingameMenu = ingameMenu;
    _bubbleCanvas = bubbleCanvas;
}

engine::Camera* ROOT_CameraManager::UICamera() const {
    if (engine::Camera* camera = uiCamera.get()) return camera;
    ROOT_DebugManager::Warn("UICamera is not assigned in the manager - main camera is returned");
    return engine::Camera::main();
}

float ROOT_CameraManager::ReferenceWidth() const {
    const engine::CanvasScaler* scaler = mainCanvasScaler.get();
    return scaler ? scaler->referenceResolution.x : kDefaultReferenceWidth;
}

float ROOT_CameraManager::ReferenceHeight() const {
    const engine::CanvasScaler* scaler = mainCanvasScaler.get();
    return scaler ? scaler->referenceResolution.y : kDefaultReferenceHeight;
}

// Not const, because the lookup takes the list by pointer and may remove destroyed entries. The
// answer can differ from call to call, so the calculations ask for it anew.
ROOT_CameraConfig* ROOT_CameraManager::CameraConfig() {
    if (ROOT_CameraConfig* location = FUNCTIONS::FindActiveListElement(&_locationCameraConfigs, true)) return location;
    return globalCameraConfig.get();
}

// Only lists the configuration; size and position follow it from the next calculation on. Adding
// it again keeps its old place and so its precedence.
void ROOT_CameraManager::AddLocationCameraConfig(ROOT_CameraConfig* cameraConfig) {
    if (!cameraConfig) return;
    const bool listed = std::any_of(_locationCameraConfigs.begin(), _locationCameraConfigs.end(),
                                    [cameraConfig](const auto& known) { return known.get() == cameraConfig; });
    if (!listed) _locationCameraConfigs.emplace_back(cameraConfig);
}

std::vector<ROOT_CameraConfig*> ROOT_CameraManager::LocationCameraConfigs() const {
    std::vector<ROOT_CameraConfig*> alive;
    for (const auto& config : _locationCameraConfigs) {
        if (ROOT_CameraConfig* live = config.get()) alive.push_back(live);
    }
    return alive;
}

void ROOT_CameraManager::Init() {
    _mainCamera = engine::Camera::main();
    // Has to be read before the first framing below, since RawCameraPosition puts this depth into
    // each position it sets.
    _cameraPositionZ = _mainCamera ? _mainCamera->transform().position().z : 0;
    InitBaseCalculation(true, nullptr);
    // The base calculation moves the main camera and the UI camera only, so the gameplay camera is
    // set directly. If there is none, the call falls back to the main camera.
    RawCameraSize(_aspectSize, gameplayCamera.get());
    RawCameraPosition(_aspectPosition, gameplayCamera.get());
    if (engine::Camera* tools = toolsCamera.get()) tools->targetDisplay = 0;
    // Set last: until then UpdateFraming returns at once, so no frame works with half-prepared
    // state.
    _initialized = true;
}

// The chosen view stays stored after the call, so a later change of the screen's aspect recomputes
// this same view. The three calls below work alike.
void ROOT_CameraManager::InitMenuCalculation(bool instant, std::function<void()> callback) {
    _calculationAction = Calculation::Menu;
    InitCalculation(instant, std::move(callback), true);
}

void ROOT_CameraManager::InitInGameCalculation(bool instant, std::function<void()> callback) {
    _calculationAction = Calculation::InGame;
    InitCalculation(instant, std::move(callback), true);
}

// With reset false, the story's current offset and zoom survive the change to the cutscene
// framing.
void ROOT_CameraManager::InitCutsceneCalculation(bool instant, std::function<void()> callback, bool reset) {
    _calculationAction = Calculation::Cutscene;
    InitCalculation(instant, std::move(callback), reset);
}

void ROOT_CameraManager::InitBaseCalculation(bool instant, std::function<void()> callback) {
    _calculationAction = Calculation::Base;
    InitCalculation(instant, std::move(callback), true);
}

// Computes the view in every case but does not always move. In a non-instant call during gameplay
// the camera stays and the callback runs at once; the new _aspectSize and _aspectPosition are
// kept, and the next MoveCamera goes to them.
void ROOT_CameraManager::InitCalculation(bool instant, std::function<void()> callback, bool reset) {
    if (reset) {
        _sceneScale = 1;
        _scenePosition = {};
    }
    _currentAspect = screenAspect();
    RunCalculation();
    if (instant) {
        MoveCamera(0, std::move(callback));
    } else if (!IsPlayingGameplay()) {
        MoveCamera(kNonInstantMoveTime, std::move(callback));
    } else if (callback) {
        callback();
    }
}

// Only fills in the framing values and informs the menu; the caller has to move the camera
// afterwards.
void ROOT_CameraManager::RunCalculation() {
    switch (_calculationAction) {
    case Calculation::Base: CalculateBaseView(); return;
    case Calculation::Menu: CalculateMenuView(); return;
    case Calculation::InGame: CalculateInGameView(); return;
    case Calculation::Cutscene: CalculateCutsceneView(); return;
    }
}

void ROOT_CameraManager::CalculateBaseView() {
    _aspectScale = 1;
    _aspectPosition = {};
    if (_currentAspect < kBaseViewWideAspect) {
        _aspectSize = kBaseViewSize;
    } else if (_currentAspect < kBaseViewFloorAspect) {
        // Half the visible height in world units when 2048 pixels fill the width: at aspect 2.1
        // that is 2048 / 2.1 / 100 * 0.5, about 4.88. The constant is used even if the canvas
        // scaler has another reference width.
        _aspectSize = kDefaultReferenceWidth / _currentAspect / kPixelsPerUnit * 0.5f;
    } else {
        _aspectSize = kBaseViewFloorSize;
    }
}

void ROOT_CameraManager::CalculateMenuView() {
    const ROOT_CameraConfig* config = CameraConfig();
    // Without a configuration the previous size and position stay in force; the in-game and
    // cutscene views do the same.
    if (!config) return;
    // No keys lie between the two ends, so one straight line joins them. By default a 16:9 screen
    // lies 0.655 of the way from 5:4 to 2960:1440, which gives a size of about 5.89.
    CalculateViewFromKeyAspects(config->maxMenuAspect, config->minMenuAspect, {}, false);
}

void ROOT_CameraManager::CalculateInGameView() {
    const ROOT_CameraConfig* config = CameraConfig();
    if (!config) return;
    CalculateViewFromKeyAspects(config->maxGameplayAspect, config->minGameplayAspect, config->keyGameplayAspects,
                                false);
    IIngameMenuFraming* menu = _ingameMenu.get();
    if (!menu) return;
    // The default border is 16/10.1, about 1.584: a 4:3 screen gets the bottom HUD, a 16:10 one
    // (1.6) the left HUD.
    if (_currentAspect <= config->HudOrientationBorderAspect()) {
        menu->ShowHudHorrizontalBottom(kHudBottomSize);
    } else {
        menu->ShowHudVerticalLeft(kHudLeftSize);
    }
}

void ROOT_CameraManager::CalculateCutsceneView() {
    const ROOT_CameraConfig* config = CameraConfig();
    if (!config) return;
    CalculateViewFromKeyAspects(config->maxCutsceneAspect, config->minCutsceneAspect, config->keyCutsceneAspects,
                                true);
}

// Picks two settings around the screen's aspect and interpolates between them: key is the narrower
// one, where f is 0, and upper the wider one, where f is 1. Beyond the ends the framing is held or
// scaled instead. If an end is missing, nothing changes and the menu is not told.
void ROOT_CameraManager::CalculateViewFromKeyAspects(const Settings& max, const Settings& min,
                                                     const std::vector<Settings>& keys, bool isCutsceneAspects) {
    const ROOT_CameraConfig* config = CameraConfig();
    if (!config || !max || !min) return;
    const float aspect = _currentAspect;
    const bool shifting = config->UseShiftingHorizontallyCameraAndHUD();
    AspectRatioSettings* key = min.get();
    AspectRatioSettings* upper = max.get();
    AspectRatioSettings narrow;  // the screen's own aspect, below the narrowest key
    engine::Vector2 shift;
    int additionalWidth = 0;
    int additionalHeight = 0;

    if (shifting && aspect >= max->Value()) {
        // Equal neighbours make f 0, so the widest setting's framing is held and only the shift
        // reacts to more width. With a reference height of 1536 and a maximum of 2.0556, an aspect
        // of 2.1667 leaves about 170.7 extra pixels: 171 for the HUD and a shift of about -0.853.
        key = upper = max.get();
        if (aspect > max->Value()) {
            shift.x = GetAspectSizeCompensationShift(ReferenceHeight(), false, max->Value(), additionalWidth);
        }
    } else if (aspect >= min->Value()) {
        pickNeighbours(aspect, max, keys, min, upper, key);
        const float border = config->HudAdditionalWidthBorderAspect();
        if (!shifting && aspect >= border) {
            // Holds the widest setting's framing on still wider screens. Key would otherwise
            // remain min, and f would grow past 1 and extrapolate.
            if (aspect >= max->Value()) key = max.get();
            // The width comes from the narrower neighbour, and only if that one reaches the border
            // too. By default a 16:9 gameplay screen has the 1.584 key below the 1.61 border and
            // gets 0.
            additionalWidth = key->Value() >= border ? static_cast<int>(key->AdditionalHudWidth()) : 0;
        }
    } else {
        // Grows the size as the aspect falls, so the narrowest setting's visible width is kept.
        // With 4:3 and size 7.1, a 5:4 screen gets 7.1 * 1.3333 / 1.25, about 7.57, and half the
        // width stays at about 9.47.
        narrow = AspectRatioSettings(static_cast<float>(engine::Screen::width()),
                                     static_cast<float>(engine::Screen::height()),
                                     min->Value() / aspect * min->cameraSize, min->cameraPosition);
        key = &narrow;
        upper = min.get();
        shift.y = GetAspectSizeCompensationShift(ReferenceWidth(), true, min->Value(), additionalHeight);
    }

    // The equality test avoids a division by zero when both neighbours share a ratio. For 16:9
    // with the default gameplay settings, f is about 0.411 between 1.584 (size 6.6) and 2.056
    // (size 5.1), so the size becomes about 5.98.
    const float f = key->Value() == upper->Value() ? 0 : (aspect - key->Value()) / (upper->Value() - key->Value());
    _aspectSize = key->cameraSize + f * (upper->cameraSize - key->cameraSize);
    _aspectPosition = shift + key->cameraPosition + (upper->cameraPosition - key->cameraPosition) * f;

    if (IIngameMenuFraming* menu = _ingameMenu.get()) {
        // Sent even when both values are 0, so that room granted for an earlier aspect is taken
        // back.
        menu->ResizeHUDs(static_cast<float>(additionalWidth), static_cast<float>(additionalHeight));
    }
    // Passes the ratio and not the pointer, because key may point to the local narrow, which ends
    // with this call.
    TellHudOffsets(key->Value(), isCutsceneAspects);
}

AspectRatioSettings* ROOT_CameraManager::MatchingAspect(float value, const Settings& min, const Settings& max,
                                                        const std::vector<Settings>& keys) {
    // Exact comparison works here because the value was read from a setting's own Value(). If
    // several settings share it, the first in this order wins.
    if (min && min->Value() == value) return min.get();
    if (max && max->Value() == value) return max.get();
    for (const Settings& key : keys) {
        if (key && key->Value() == value) return key.get();
    }
    return nullptr;
}

void ROOT_CameraManager::TellHudOffsets(float keyValue, bool isCutsceneAspects) {
    IIngameMenuFraming* menu = _ingameMenu.get();
    const ROOT_CameraConfig* config = CameraConfig();
    if (!menu || !config) return;
    // The lookup can find nothing, for instance on a screen below the narrowest ratio; the menu
    // then receives null.
    if (isCutsceneAspects) {
        menu->SetMenusCutscenesOffsets(
            MatchingAspect(keyValue, config->minCutsceneAspect, config->maxCutsceneAspect, config->keyCutsceneAspects));
    } else {
        menu->SetMenusUIOffsets(
            MatchingAspect(keyValue, config->minGameplayAspect, config->maxGameplayAspect, config->keyGameplayAspects));
    }
}

float ROOT_CameraManager::GetAspectSizeCompensationShift(float referenceDimension, bool dimensionIsWidth,
                                                         float referenceAspect, int& additionalHudSize) const {
    // The art's visible pixels on the screen minus those at the reference aspect. For 2048 pixels
    // of width, 5:4 against 4:3 gives 1638.4 - 1536 = 102.4, hence 103 HUD pixels and a shift of
    // -0.512, which uses the unrounded difference.
    const float difference = dimensionIsWidth
                                 ? referenceDimension / _currentAspect - referenceDimension / referenceAspect
                                 : referenceDimension * _currentAspect - referenceDimension * referenceAspect;
    additionalHudSize = engine::mathf::ceilToInt(difference);
    return GetCompensationShift(difference);
}

void ROOT_CameraManager::ApplyNewLocalConfig(bool forced) {
    ROOT_CameraConfig* config = CameraConfig();
    // Both the configuration and the aspect must be unchanged to skip the work; forced reapplies
    // even then.
    if (!forced && config == _lastAppliedCameraConfig.get() && screenAspect() == _currentAspect) return;
    _currentAspect = screenAspect();
    RunCalculation();
    RawCameraSize(_aspectSize, gameplayCamera.get());
    RawCameraPosition(_aspectPosition, gameplayCamera.get());
    // Hands on the time left, so a running move still ends when it was due but at the new target,
    // and its waiting callbacks are kept. With no move under way the time is 0.
    MoveCamera(_cameraTargetTime, nullptr);
    _lastAppliedCameraConfig = config;
    // Raised last, so listeners already see the new aspect and framing values.
    if (ROOT_EventManager* events = Managers::EventManager()) events->OnScreenSizeChanged();
}

void ROOT_CameraManager::update() { UpdateFraming(engine::Screen::width(), engine::Screen::height()); }

void ROOT_CameraManager::UpdateFraming(int screenWidth, int screenHeight) {
    // Also keeps the division below from meeting a zero height.
    if (!_initialized || screenWidth <= 0 || screenHeight <= 0) return;
    float aspect = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
    if (!engine::Screen::fullScreen()) aspect = KeepWindowInRange(screenWidth, screenHeight, aspect);
    // Only a changed aspect leads here; a newly active configuration alone does not cause a
    // reframing.
    if (aspect != _currentAspect) ApplyNewLocalConfig(false);
    AlignSecondaryCameras();
}

float ROOT_CameraManager::KeepWindowInRange(int screenWidth, int screenHeight, float aspect) {
    // The resize request goes out only when the size differs from the last frame's, so a window
    // that does not follow it is not asked again every frame.
    const bool sizeChanged = screenWidth != _lastScreenWidth || screenHeight != _lastScreenHeight;
    _lastScreenWidth = screenWidth;
    _lastScreenHeight = screenHeight;
    const ROOT_CameraConfig* config = CameraConfig();
    if (!config) return aspect;
    const float max = valueOf(config->maxGameplayAspect);
    const float min = valueOf(config->minGameplayAspect);
    if (max > 0 && aspect > max) {
        // The height is kept and the width cut: 2400 x 1000 with a maximum of 2.0556 becomes 2055
        // x 1000. Too narrow a window keeps its width and loses height instead.
        if (sizeChanged) engine::Screen::requestWindowSize(static_cast<int>(max * screenHeight), screenHeight);
        aspect = max;
    }
    if (min > 0 && aspect < min) {
        if (sizeChanged) engine::Screen::requestWindowSize(screenWidth, static_cast<int>(screenWidth / min));
        aspect = min;
    }
    return aspect;
}

// Runs every frame, so these three cameras cannot hold a placement of their own while a gameplay
// camera exists. The UI camera is not among them; RawCameraPosition and RawCameraSize carry it
// along.
void ROOT_CameraManager::AlignSecondaryCameras() {
    const engine::Camera* gameplay = gameplayCamera.get();
    if (!gameplay) return;
    copyPlacement(*gameplay, onTopCamera.get());
    copyPlacement(*gameplay, inGamePopupsCamera.get());
    copyPlacement(*gameplay, toolsCamera.get());
}

void ROOT_CameraManager::MoveSceneCamera(engine::Vector2 position, float scale, float time,
                                         std::function<void()> callback) {
    // Offset and zoom are stored, not just applied, so later reframings include them until a
    // calculation with reset clears them.
    _scenePosition = position;
    _sceneScale = scale;
    MoveCamera(time, std::move(callback));
}

void ROOT_CameraManager::MoveCamera(float time, std::function<void()> callback) {
    // The scene offset is added in world units and is not affected by the zoom. The zoom
    // multiplies the size: a scale of 0.5 turns 5.1 into 2.55 and so shows half as much.
    const engine::Vector2 position = _aspectPosition * _aspectScale + _scenePosition;
    const float size = _aspectSize * (_aspectScale * _sceneScale);
    RawMoveCamera(position, size, std::max(time, 0.0f), std::move(callback));
}

void ROOT_CameraManager::RawMoveCamera(engine::Vector2 position, float size, float time,
                                       std::function<void()> callback) {
    // Callbacks of a replaced move stay in the list and run when the move that replaced it ends.
    if (callback) _pendingCallbacks.push_back(std::move(callback));
    _cameraTargetPosition = position;
    _cameraTargetSize = size;
    _cameraTargetTime = time;
    const ROOT_CameraConfig* config = CameraConfig();
    // The orthographic size is half the view's height, so y + size is the top edge. With a limit
    // of 8.5, y = 4 and size 5.1 reach 9.1, and y is lowered to 3.4; the size is kept.
    if (config && config->useUpperLimit && position.y + size > config->upperLimit) {
        _cameraTargetPosition.y = config->upperLimit - size;
    }
    // The old routine has to stop first, or two routines would drive the same target and count
    // down the same time.
    stopRoutine(_moveRoutine);
    _moveRoutine = startRoutine(MoveRoutine());
}

// Makes one step per frame from wherever the camera is now, and finishes once the time left fits
// into the current frame. A time of 0 therefore finishes on the first pass.
engine::Routine ROOT_CameraManager::MoveRoutine() {
    _isMoving = true;
    for (bool stepped = false;; stepped = true) {
        // The bubbles follow the step of the frame before.
        if (stepped) {
            if (IBubbleCanvas* bubbles = _bubbleCanvas.get()) bubbles->AlignBubbles(false);
        }
        const float dt = static_cast<float>(engine::Time::deltaTime());
        if (dt >= _cameraTargetTime) break;
        // The fraction of the remaining way, which gives an even speed: with 1 second left and
        // frames of 0.25, the steps are 1/4 of the way, then 1/3 of the rest, then 1/2. The check
        // above ensures that the divisor is greater than dt.
        const float t = engine::mathf::clamp01(dt / _cameraTargetTime);
        const engine::Camera* camera = MainCamera();
        const engine::Vector2 from = camera ? camera->transform().position().xy() : _cameraTargetPosition;
        const float fromSize = camera ? camera->orthographicSize : _cameraTargetSize;
        RawCameraPosition(engine::lerpUnclamped(from, _cameraTargetPosition, t));
        RawCameraSize(engine::mathf::lerpUnclamped(fromSize, _cameraTargetSize, t));
        _cameraTargetTime -= dt;
        co_await engine::NextFrame();
    }
    FinishMove();
}

void ROOT_CameraManager::FinishMove() {
    _cameraTargetTime = 0;
    // Sets the exact target, so rounding in the steps leaves no remainder.
    RawCameraPosition(_cameraTargetPosition);
    RawCameraSize(_cameraTargetSize);
    // A callback may start the next move, which collects callbacks of its own.
    std::vector<std::function<void()>> callbacks = std::exchange(_pendingCallbacks, {});
    // Cleared before the callbacks run, so a move started by one of them is not marked as ended
    // afterwards.
    _isMoving = false;
    for (const auto& callback : callbacks) callback();
}

// The UI camera follows whichever camera is placed, so a call meant for the gameplay camera moves
// it too.
void ROOT_CameraManager::RawCameraPosition(engine::Vector2 position, engine::Camera* camera) {
    const engine::Vector3 placed = position.toVector3(_cameraPositionZ);
    if (!camera) camera = MainCamera();
    if (camera) camera->transform().setPosition(placed);
    if (engine::Camera* ui = uiCamera.get()) ui->transform().setPosition(placed);
}

void ROOT_CameraManager::RawCameraSize(float size) { RawCameraSize(size, nullptr); }

void ROOT_CameraManager::RawCameraSize(float size, engine::Camera* camera) {
    if (!camera) camera = MainCamera();
    if (camera) camera->orthographicSize = size;
    if (engine::Camera* ui = uiCamera.get()) ui->orthographicSize = size;
}

Extensions::Vector4 ROOT_CameraManager::GetCameraBoundaries(const engine::Camera& camera, float margin) const {
    // A camera that draws into a texture has that texture's proportions, not the screen's.
    const float aspect = camera.rendersToTarget()
                             ? static_cast<float>(camera.targetWidth) / static_cast<float>(camera.targetHeight)
                             : _currentAspect;
    const float s = camera.orthographicSize;
    const engine::Vector2 p = camera.transform().position().xy();
    // At the origin with size 5, aspect 2 and margin 1 this gives (-9, 9, -4, 4).
    return {p.x - (aspect * s - margin), p.x + aspect * s - margin, p.y - (s - margin), p.y + s - margin};
}

void ROOT_CameraManager::ClampToBoundaries(engine::Transform& object, const engine::Camera& camera, float margin,
                                           float outsidePercent) const {
    Extensions::ClampToBoundaries(object, GetCameraBoundaries(camera, margin), outsidePercent);
}

// Takes the stored screen aspect for any camera, also one that renders to a target, and applies no
// margin.
std::array<float, 4> ROOT_CameraManager::GetCameraConstraints(const engine::Camera& camera) const {
    const float s = camera.orthographicSize;
    const engine::Vector2 p = camera.transform().position().xy();
    return {p.x - s * _currentAspect, p.x + s * _currentAspect, p.y - s, p.y + s};
}

float ROOT_CameraManager::GetMinBonusLabelCanvasOffset() {
    const ROOT_CameraConfig* config = CameraConfig();
    if (!config || _currentAspect != kBonusLabelAspect) return 0;
    const Settings& max = config->maxGameplayAspect;
    const Settings& min = config->minGameplayAspect;
    if (valueOf(max) == kBonusLabelAspect) return max->minBonusLabelCanvasOffset;
    if (valueOf(min) == kBonusLabelAspect) return min->minBonusLabelCanvasOffset;
    const bool keyMatches = std::any_of(config->keyGameplayAspects.begin(), config->keyGameplayAspects.end(),
                                        [](const Settings& key) { return valueOf(key) == kBonusLabelAspect; });
    return keyMatches && max ? max->minBonusLabelCanvasOffset : 0;
}

engine::Camera* ROOT_CameraManager::GetMinigamePopupCamera(MinigamePopupType popupType) const {
    if (popupType != MinigamePopupType::Popup1024x768) return nullptr;
    engine::Camera* camera = minigamePopupCamera1024x768.get();
    // Set at each request, so a mask changed in the meantime does not hide the popup's layers.
    if (camera) camera->cullingMask = engine::Camera::allLayers;
    return camera;
}

// Without a level launcher this is false, so non-instant calculations do move the camera.
bool ROOT_CameraManager::IsPlayingGameplay() const {
    const ILevelLauncher* launcher = Managers::Lookup<ILevelLauncher>();
    return launcher && launcher->IsPlayingGameplay();
}

// The result can be null, which ROOT_CameraConfig::Init checks for.
ROOT_CameraManager* Managers::CameraManager() {
    return Managers::Lookup<ROOT_CameraManager>();
}

}  // namespace Root
