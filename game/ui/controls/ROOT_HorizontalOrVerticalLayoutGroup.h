#pragma once

#include "engine/ui/layout_group.h"

namespace Root {

// One layout group for a row or, with isVertical, a column, so a screen can switch between the two.
class ROOT_HorizontalOrVerticalLayoutGroup : public engine::HorizontalOrVerticalLayoutGroup {
public:
    bool isVertical = false;

    void fields(engine::Fields& f) override;

    void calculateLayoutInputHorizontal() override;
    void calculateLayoutInputVertical() override;
    void setLayoutHorizontal() override;
    void setLayoutVertical() override;
};

}  // namespace Root
