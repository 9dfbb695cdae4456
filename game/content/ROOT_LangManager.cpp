#include "game/content/ROOT_LangManager.h"

#include "engine/base/text.h"
#include "engine/data/type_registry.h"
#include "game/core/Managers.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_LangManager, engine::Component)

std::string ROOT_LangManager::Item(const std::string& id) const {
    const std::string key = engine::trim(id);
    for (const auto* texts : {&translations, &commonTranslations}) {
        if (const auto found = texts->find(key); found != texts->end()) return found->second;
    }
    return key;
}

ROOT_LangManager* Managers::LangManager() {
    return Managers::Lookup<ROOT_LangManager>();
}

}  // namespace Root
