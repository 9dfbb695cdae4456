#pragma once

#include <vector>

#include "engine/core/object.h"
#include "game/core/skins/CheckboxSkinType.h"
#include "game/ui/skins/SkinTemplate.h"

namespace Root {

class Checkbox;

// Checkbox records from its checkbox: box, frame and check mark.
class CheckboxSkinTemplate : public SkinTemplate {
public:
    std::vector<CheckboxSkinType> checkboxSkinTypes;

    void fields(engine::Fields& f) override;

protected:
    void WriteRecords(ROOT_UIConfig& skin) override;

private:
    engine::Ptr<Checkbox> _checkbox;
};

}  // namespace Root
