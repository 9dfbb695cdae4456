#include "game/content/ROOT_AssetsManager.h"

#include "engine/base/text.h"
#include "engine/data/type_registry.h"
#include "engine/media/resources.h"
#include "game/core/Managers.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_AssetsManager, engine::Component)

// Contract bodies: the built-in resources road only; the bundle road comes with the full manager.
engine::Routine ROOT_AssetsManager::GetLanguageSpritesRoutine(std::string languageName,
                                                              std::function<void(Sprites)> languageSpritesSetter) {
    languageSpritesSetter(engine::Resources::loadAll<engine::Sprite>("Localization/" + engine::toLower(languageName)));
    co_return;
}

engine::Routine ROOT_AssetsManager::GetLanguageFontRoutine(CONSTANTS::SupportedLanguages,
                                                           std::function<void(FontPtr)> languageFontSetter) {
    languageFontSetter(nullptr);
    co_return;
}

void ROOT_AssetsManager::UnloadLanguageAssetBundle() { engine::Resources::unloadUnused(); }
void ROOT_AssetsManager::UnloadFontAssetBundle() { engine::Resources::unloadUnused(); }

ROOT_AssetsManager* Managers::AssetsManager() {
    return Managers::Lookup<ROOT_AssetsManager>();
}

}  // namespace Root
