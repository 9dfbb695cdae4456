#pragma once

#include "game/core/util/CONSTANTS.h"

namespace Root {

// What the language setter needs of the translations, which live above this library: the reload mark
// and the start of the reload for the new language. ROOT_LangManager implements it.
class ILanguageChanges {
public:
    virtual void SetReloadingLanguage(bool reloading) = 0;
    virtual void ChangeLanguage(CONSTANTS::SupportedLanguages oldLanguage,
                                CONSTANTS::SupportedLanguages newLanguage) = 0;

protected:
    ~ILanguageChanges() = default;
};

}  // namespace Root
