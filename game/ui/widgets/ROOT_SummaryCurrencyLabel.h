/*
 * A small component that writes a whole-number count into one text object and switches that
 * object's visibility separately from its value.
 */
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Text;
}  // namespace engine

namespace Root {

// The summary's premium-currency counter.
class ROOT_SummaryCurrencyLabel : public engine::Component {
public:
    engine::Ptr<engine::Text> currencyCount;

    void fields(engine::Fields& f) override;

    void SetCurrencyCount(int count);
    void ToggleVisible(bool visible);
};

}  // namespace Root
