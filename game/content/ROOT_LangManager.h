#pragma once

#include "engine/core/component.h"

namespace Root {

// Translations of text keys into the current language.
class ROOT_LangManager : public engine::Component {};

}  // namespace Root
