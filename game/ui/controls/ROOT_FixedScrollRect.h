#pragma once

#include "engine/ui/scroll_rect.h"

namespace Root {

// A scroll view whose scrollbar handles keep one fixed size, whatever the share of the content shown.
class ROOT_FixedScrollRect : public engine::ScrollRect {
public:
    float handleSize = 0.025f;

    void fields(engine::Fields& f) override;

protected:
    void lateUpdate() override;
    void onPostLayout() override { FixHandleSizes(); }

private:
    void FixHandleSizes() const;
};

}  // namespace Root
