#pragma once

#include <string>

namespace Root {

// Translations of text keys into the current language, which the data needs for default names.
// ROOT_LangManager implements it.
class ITranslations {
public:
    // The trimmed key's translation; a key without one comes back trimmed.
    virtual std::string Item(const std::string& id) const = 0;

    // Item of the registered translations; the key itself while there are none.
    static std::string Translate(const std::string& key);

protected:
    ~ITranslations() = default;
};

}  // namespace Root
