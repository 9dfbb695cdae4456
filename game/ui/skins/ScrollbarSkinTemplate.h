#pragma once

#include <vector>

#include "engine/core/object.h"
#include "game/core/skins/ScrollbarSkinType.h"
#include "game/ui/skins/SkinTemplate.h"

namespace Root {

class Scrollbar;

// Scroll bar records from its scroll bar: track and handle.
class ScrollbarSkinTemplate : public SkinTemplate {
public:
    std::vector<ScrollbarSkinType> scrollbarSkinTypes;

    void fields(engine::Fields& f) override;

protected:
    void WriteRecords(ROOT_UIConfig& skin) override;

private:
    engine::Ptr<Scrollbar> _scrollbar;
};

}  // namespace Root
