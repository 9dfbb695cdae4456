#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "game/core/config/AspectRatioSettings.h"

namespace Root {

// The game-wide camera framing: for gameplay, cutscenes and menus, the widest and narrowest key
// screen ratios (and for the first two the key ratios between), whose camera sizes and positions the
// camera manager interpolates for the screen's ratio; plus the HUD layout borders.
class ROOT_CameraConfig : public engine::Component {
public:
    using Settings = std::shared_ptr<AspectRatioSettings>;

    ROOT_CameraConfig();

    bool useUpperLimit = false;  // keep the camera's top edge at or under upperLimit
    float upperLimit = 8.5f;     // world height
    Settings maxGameplayAspect;
    std::vector<Settings> keyGameplayAspects;  // widest first once sorted
    Settings minGameplayAspect;
    float hudOrientationBorderX = 16;  // up to this ratio (inclusive) the HUD lies along the bottom
    float hudOrientationBorderY = 10.1f;
    float hudAdditionalWidthBorderX = 16.1f;  // from this ratio on the HUD gets additional width
    float hudAdditionalWidthBorderY = 10;
    Settings maxCutsceneAspect;
    std::vector<Settings> keyCutsceneAspects;  // widest first once sorted
    Settings minCutsceneAspect;
    Settings maxMenuAspect;
    Settings minMenuAspect;

    void fields(engine::Fields& f) override;

    // On screens wider than the widest gameplay ratio: shift camera and HUD instead of widening the HUD.
    bool UseShiftingHorizontallyCameraAndHUD() const { return _useShiftingHorizontallyCameraAndHUD; }
    void SetUseShiftingHorizontallyCameraAndHUD(bool value) { _useShiftingHorizontallyCameraAndHUD = value; }
    float HudOrientationBorderAspect() const { return hudOrientationBorderX / hudOrientationBorderY; }
    float HudAdditionalWidthBorderAspect() const { return hudAdditionalWidthBorderX / hudAdditionalWidthBorderY; }

    // Whether the editor shows the location-only fields.
    virtual bool AdditionalFieldsVisible() const { return false; }
    // Sorts the key ratios and becomes the camera manager's global configuration.
    virtual void Init();
    // Once per object: sorts both key arrays in place by ratio, widest first (missing entries last).
    void SortSettings();

private:
    bool _sorted = false;
    bool _useShiftingHorizontallyCameraAndHUD = false;
};

}  // namespace Root
