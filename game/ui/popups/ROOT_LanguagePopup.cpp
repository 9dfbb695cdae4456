#include "game/ui/popups/ROOT_LanguagePopup.h"

#include "engine/data/type_registry.h"
#include "game/content/ROOT_LangManager.h"
#include "game/core/managers/Managers.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_LanguagePopup, Root::ROOT_Popup)

void ROOT_LanguagePopup::Open() {
    const ROOT_LangManager* lang = Managers::LangManager();
    if (lang && lang->isReloadingLanguage) return;
    ROOT_Popup::Open();
}

}  // namespace Root
