/*
 * Translates a key through the registered translations, or returns the key itself when none are
 * registered.
 */
#include "game/data/ITranslations.h"

#include "game/core/Managers.h"

namespace Root {

std::string ITranslations::Translate(const std::string& key) {
    const ITranslations* translations = Managers::Lookup<ITranslations>();
    return translations ? translations->Item(key) : key;
}

}  // namespace Root
