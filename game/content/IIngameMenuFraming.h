#pragma once

namespace Root {

class AspectRatioSettings;

// What the camera manager tells the in-game menu when the framing changes: the extra HUD size, the
// offsets of the matching key aspect and the HUD's orientation. ROOT_IngameMenu implements it.
class IIngameMenuFraming {
public:
    virtual void ResizeHUDs(float additionalWidth, float additionalHeight) = 0;
    virtual void SetMenusUIOffsets(AspectRatioSettings* settings) = 0;
    virtual void SetMenusCutscenesOffsets(AspectRatioSettings* settings) = 0;
    virtual void ShowHudHorrizontalBottom(float size) = 0;
    virtual void ShowHudVerticalLeft(float size) = 0;

protected:
    ~IIngameMenuFraming() = default;
};

}  // namespace Root
