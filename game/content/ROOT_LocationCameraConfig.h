#pragma once

#include "engine/base/math.h"
#include "game/content/ROOT_CameraConfig.h"

namespace Root {

// A location scene's camera framing: takes the game-wide ranges it does not override (the very
// objects, not copies) and registers with the camera manager each time it is enabled.
class ROOT_LocationCameraConfig : public ROOT_CameraConfig {
public:
    bool overrideGlobalMenuAspect = false;
    bool overrideGlobalCutsceneAspect = false;  // the cutscene ends only: the key cutscene ratios stay this location's
    bool overrideGlobalGameplayAspect = false;

    void fields(engine::Fields& f) override;

    bool AdditionalFieldsVisible() const override { return true; }
    void Init() override;

    // The camera positions of the narrowest and widest cutscene ratio as they were at the last Init.
    engine::Vector2 LastMinCutsceneAspectCamPos() const { return lastMinCutsceneAspectCamPos; }
    engine::Vector2 LastMaxCutsceneAspectCamPos() const { return lastMaxCutsceneAspectCamPos; }

protected:
    void onEnable() override { Init(); }

private:
    void TakeGlobalSettings(const ROOT_CameraConfig& global);

    engine::Vector2 lastMinCutsceneAspectCamPos;
    engine::Vector2 lastMaxCutsceneAspectCamPos;
};

}  // namespace Root
