/*
 * Lists the ratio settings' fields for the engine and for printing; publicFields is the part that
 * both share.
 */
#include "game/core/config/AspectRatioSettings.h"

#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, AspectRatioSettings, engine::Reflected)

void AspectRatioSettings::publicFields(engine::Fields& f) {
    // This order is also the order of ToString's text, so moving a field changes what is printed.
    f("aspectX", aspectX)("aspectY", aspectY)("cameraSize", cameraSize)("cameraPosition", cameraPosition)(
        "objectivesUIOffset", objectivesUIOffset)("boosterUIOffset", boosterUIOffset)("minBonusLabelCanvasOffset",
                                                                                      minBonusLabelCanvasOffset);
}

void AspectRatioSettings::fields(engine::Fields& f) {
    publicFields(f);
    f("additionalHudWidth", additionalHudWidth);
}

std::string AspectRatioSettings::ToString() {
    // The text lists the public fields only, so it prints a view without the private one.
    struct PublicView : engine::Reflected {
        // Keeps a reference, so the view must not outlive the settings. Being local to a member
        // function, it may call the private publicFields.
        explicit PublicView(AspectRatioSettings& s) : settings(s) {}
        void fields(engine::Fields& f) override { settings.publicFields(f); }
        AspectRatioSettings& settings;
    };
    PublicView view(*this);
    return engine::printFields(view);
}

}  // namespace Root
