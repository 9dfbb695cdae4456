#pragma once

#include "engine/core/component.h"
#include "engine/ui/layout_interfaces.h"

namespace engine {

// Sizes set by hand for a layout group's child; -1 leaves a size to the object's other elements.
// Its priority (1) beats texts and images (0).
class LayoutElement : public Component, public ILayoutElement, public ILayoutIgnorer {
public:
    // Left out by the parent's group, which neither counts nor places it.
    bool ignoreLayout() const override { return m_ignoreLayout; }
    void setIgnoreLayout(bool ignore);

    float minWidth() const override { return m_minWidth; }
    void setMinWidth(float value);
    float minHeight() const override { return m_minHeight; }
    void setMinHeight(float value);
    float preferredWidth() const override { return m_preferredWidth; }
    void setPreferredWidth(float value);
    float preferredHeight() const override { return m_preferredHeight; }
    void setPreferredHeight(float value);
    float flexibleWidth() const override { return m_flexibleWidth; }
    void setFlexibleWidth(float value);
    float flexibleHeight() const override { return m_flexibleHeight; }
    void setFlexibleHeight(float value);
    int layoutPriority() const override { return m_layoutPriority; }
    void setLayoutPriority(int priority);

    void fields(Fields& fields) override;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    bool m_ignoreLayout = false;
    float m_minWidth = -1;
    float m_minHeight = -1;
    float m_preferredWidth = -1;
    float m_preferredHeight = -1;
    float m_flexibleWidth = -1;
    float m_flexibleHeight = -1;
    int m_layoutPriority = 1;
};

}  // namespace engine
