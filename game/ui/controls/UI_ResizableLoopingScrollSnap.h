#pragma once

#include "game/ui/controls/UI_LoopingScrollSnap.h"

namespace Root {

// The carousel that also scales each child's content by its distance from the centre: full size at
// the centre, shrinking by resizeSpeedFactor per child width away, down to nothing.
class UI_ResizableLoopingScrollSnap : public UI_LoopingScrollSnap {
public:
    bool resizeItemsOnMove = true;
    float currentItemScale = 1.5f;
    float resizeSpeedFactor = 0.7f;

    void fields(engine::Fields& f) override;

    // The scale of a child's content at that distance from the centre, in child widths.
    float ScaleAt(float distanceInWidths) const;

protected:
    void update() override;

private:
    void Resize();
};

}  // namespace Root
