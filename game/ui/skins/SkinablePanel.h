#pragma once

#include "game/core/skins/PanelSkin.h"
#include "game/ui/controls/Panel.h"
#include "game/ui/skins/SkinableControl.h"

namespace Root {

class SkinablePanel;
using SkinablePanelBase = SkinableControl<SkinablePanel, Panel, PanelSkin, PanelSkinType, &ROOT_UIConfig::GetPanelSkin,
                                          WithoutGameRecord::Forget>;

// A panel that takes its look from the panel skin of its type.
class SkinablePanel : public SkinablePanelBase {
public:
    PanelSkinType skinType = PanelSkinType::None;
    static constexpr auto TypeField = &SkinablePanel::skinType;
    static constexpr const char* TypeFieldName = "skinType";
};

}  // namespace Root
