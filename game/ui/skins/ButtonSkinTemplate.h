#pragma once

#include <vector>

#include "engine/core/object.h"
#include "game/core/skins/ButtonSkinType.h"
#include "game/ui/skins/SkinTemplate.h"

namespace Root {

class Button;

// Button records from its button: the parts' sprites, colours and materials and the label's look, each
// group when asked for.
class ButtonSkinTemplate : public SkinTemplate {
public:
    bool changeSprite = false;
    bool changeColor = false;
    bool changeText = false;
    bool changeMaterial = false;
    std::vector<ButtonSkinType> buttonSkinTypes;

    void fields(engine::Fields& f) override;

protected:
    void WriteRecords(ROOT_UIConfig& skin) override;

private:
    engine::Ptr<Button> _button;  // the button on the template's object unless set
};

}  // namespace Root
