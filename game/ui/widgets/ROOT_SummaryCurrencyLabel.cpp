/*
 * Turns a currency amount into text for one label and shows or hides that label, both through the
 * shared popup helpers.
 */
#include "game/ui/widgets/ROOT_SummaryCurrencyLabel.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/data/type_registry.h"
#include "engine/ui/text.h"
#include "game/ui/popups/PopupParts.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_SummaryCurrencyLabel, engine::Component)

void ROOT_SummaryCurrencyLabel::fields(engine::Fields& f) { f("currencyCount", currencyCount); }

// std::to_string adds no grouping: 12500 appears as 12500.
void ROOT_SummaryCurrencyLabel::SetCurrencyCount(int count) { PopupParts::SetLabel(currencyCount, std::to_string(count)); }

void ROOT_SummaryCurrencyLabel::ToggleVisible(bool visible) { PopupParts::SetShown(currencyCount, visible); }

}  // namespace Root
