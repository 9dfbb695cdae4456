#pragma once

#include <map>
#include <string>

#include "engine/core/component.h"
#include "game/data/ITranslations.h"

namespace Root {

// Translations of text keys into the current language. So far the lookup of a key.
class ROOT_LangManager : public engine::Component, public ITranslations {
public:
    // The trimmed key's translation, the project's before the common ones; a key without one comes back
    // trimmed, a blank key as the empty text.
    std::string Item(const std::string& id) const override;

    std::map<std::string, std::string> translations;        // project texts by key
    std::map<std::string, std::string> commonTranslations;  // shared texts by key
    // True while a language change reloads the translations; start-up waits for it to end.
    bool isReloadingLanguage = false;
};

}  // namespace Root
