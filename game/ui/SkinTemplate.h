#pragma once

#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/core/Sprite.h"
#include "game/ui/ButtonSkinType.h"

namespace Root {

class ROOT_UIConfig;

// A hidden control whose look fills skin records. So far a button image, copied into the button
// skins of the listed types.
class SkinTemplate : public engine::Component {
public:
    std::vector<ButtonSkinType> buttonSkinTypes;
    std::optional<Sprite> sprite;  // the image its control shows

    void fields(engine::Fields& f) override;

    // Hides its object and copies its look into the skin's records of its types, creating them.
    virtual void Init(ROOT_UIConfig& skin);
    // Copies its look again into the skin of its Init; nothing before Init or once that skin is gone.
    virtual void Refresh();

private:
    void CopyLook(ROOT_UIConfig& skin) const;

    engine::Ptr<ROOT_UIConfig> _skin;
};

}  // namespace Root
