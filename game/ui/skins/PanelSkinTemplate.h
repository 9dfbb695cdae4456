#pragma once

#include <vector>

#include "engine/core/object.h"
#include "game/core/skins/PanelSkinType.h"
#include "game/ui/skins/SkinTemplate.h"

namespace Root {

class Panel;

// Panel records from its panel: background and frame sprites and colours, and the label's look.
class PanelSkinTemplate : public SkinTemplate {
public:
    bool changeSprite = false;
    bool changeColor = false;
    bool changeText = false;
    std::vector<PanelSkinType> panelSkinTypes;

    void fields(engine::Fields& f) override;

protected:
    void WriteRecords(ROOT_UIConfig& skin) override;

private:
    engine::Ptr<Panel> _panel;
};

}  // namespace Root
