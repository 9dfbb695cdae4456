#pragma once

#include "engine/core/component.h"
#include "engine/data/enums.h"
#include "engine/ui/layout_interfaces.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// Sizes its own rectangle to the minimum or preferred size of the layout elements on its object (a text,
// a layout group), width first, then height. Unconstrained leaves that axis alone.
class ContentSizeFitter : public Component, public ILayoutSelfController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    ENGINE_ENUM_MEMBER(FitMode, {"Unconstrained", FitMode::Unconstrained}, {"MinSize", FitMode::MinSize},
                       {"PreferredSize", FitMode::PreferredSize})

    FitMode horizontalFit() const { return m_horizontalFit; }
    void setHorizontalFit(FitMode mode);
    FitMode verticalFit() const { return m_verticalFit; }
    void setVerticalFit(FitMode mode);

    void setLayoutHorizontal() override { fit(RectTransform::Axis::Horizontal); }
    void setLayoutVertical() override { fit(RectTransform::Axis::Vertical); }
    // Marks this rectangle's layout for the next rebuild.
    void setDirty();

    void fields(Fields& fields) override;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void fit(RectTransform::Axis axis);

    FitMode m_horizontalFit = FitMode::Unconstrained;
    FitMode m_verticalFit = FitMode::Unconstrained;
};

}  // namespace engine
