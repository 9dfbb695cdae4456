/*
 * Looks a key up in the registered translations, and hands it back exactly as given when none are
 * registered.
 */
#include "game/data/services/ITranslations.h"

#include "game/core/managers/Managers.h"

namespace Root {

std::string ITranslations::Translate(const std::string& key) {
    const ITranslations* translations = Managers::Lookup<ITranslations>();
    return translations ? translations->Item(key) : key;
}

}  // namespace Root
