#pragma once

#include <string>

#include "game/content/ROOT_LangManager.h"
#include "game/core/Managers.h"

namespace Root {

// The key's translation in the current language; the key itself without a language manager.
inline std::string Translated(const std::string& key) {
    const ROOT_LangManager* lang = Managers::LangManager();
    return lang ? lang->Item(key) : key;
}

}  // namespace Root
