#pragma once

#include "engine/core/object.h"
#include "engine/ui/scrollbar.h"
#include "game/core/skins/ScrollbarSkin.h"

namespace Root {

class Image;

// The game's scroll bar: the toolkit's scroll bar with a track and a handle that a scroll bar record
// restyles.
class Scrollbar : public engine::Scrollbar {
public:
    engine::Ptr<Image> background;
    engine::Ptr<Image> handle;

    void fields(engine::Fields& f) override;

    virtual void UISkin(const ScrollbarSkin* skin);
};

}  // namespace Root
