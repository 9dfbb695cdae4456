#include "game/ui/UISkins.h"

#include "engine/core/object.h"
#include "game/core/UILocationConfig.h"

namespace Root {

namespace {
engine::Ptr<ROOT_UIConfig>& gameSkin() {
    static engine::Ptr<ROOT_UIConfig> skin;
    return skin;
}
engine::Ptr<UILocationConfig>& locationSkin() {
    static engine::Ptr<UILocationConfig> skin;
    return skin;
}
}  // namespace

ROOT_UIConfig* UISkins::GameSkin() { return gameSkin().get(); }
void UISkins::SetGameSkin(ROOT_UIConfig* skin) { gameSkin() = skin; }
UILocationConfig* UISkins::LocationSkin() { return locationSkin().get(); }
void UISkins::SetLocationSkin(UILocationConfig* skin) { locationSkin() = skin; }
ROOT_UIConfig* UISkins::LocationSkinConfig() { return LocationSkin(); }

}  // namespace Root
