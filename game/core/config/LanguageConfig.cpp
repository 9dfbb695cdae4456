/*
 * Chooses the starting language from the device and the configured list, and looks up fonts by
 * language. The device language is used only if the platform is mobile, the switch is on, the name
 * is known and the game offers it; failing any of these, defaultLanguage stands.
 */
#include "game/core/config/LanguageConfig.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/base/app.h"
#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, LanguageConfig, engine::Component)

namespace {

using Language = LanguageConfig::Language;

// The platform's system language names the game knows.
std::optional<Language> languageOfSystem(std::string_view systemLanguage) {
    // Names must match exactly, including case: "ChineseSimplified" gives zhHans, while plain
    // "Chinese" is not in the table and gives no language.
    static const std::pair<std::string_view, Language> table[] = {
        {"Dutch", Language::nl},      {"English", Language::en},    {"French", Language::fr},
        {"German", Language::de},     {"Indonesian", Language::id}, {"Italian", Language::it},
        {"Japanese", Language::ja},   {"Korean", Language::ko},     {"Polish", Language::pl},
        {"Portuguese", Language::pt}, {"Russian", Language::ru},    {"Spanish", Language::es},
        {"Swedish", Language::sv},    {"Thai", Language::th},       {"Turkish", Language::tr},
        {"Vietnamese", Language::vi}, {"ChineseSimplified", Language::zhHans},
        {"ChineseTraditional", Language::zhHant},
    };
    for (const auto& [name, language] : table) {
        if (name == systemLanguage) return language;
    }
    return std::nullopt;
}

}  // namespace

void LanguageConfig::fields(engine::Fields& f) {
    f("langDocument", langDocument)("commonLangDocument", commonLangDocument)("supportedLanguages", supportedLanguages)(
        "useSystemLangOnMobile", useSystemLangOnMobile)("defaultLanguage", defaultLanguage)(
        "languageFonts", languageFonts);
}

Language LanguageConfig::DefaultLanguage() const {
    if (!useSystemLangOnMobile || !engine::app::platform().isMobile) return defaultLanguage;
    std::optional<Language> system = languageOfSystem(engine::app::platform().systemLanguage);
    if (!system) return defaultLanguage;
    // A known language is not enough: on a Polish phone with only en and de supported, pl is found
    // in the table but defaultLanguage is returned. defaultLanguage itself is not checked against
    // the list.
    const bool offered = std::find(supportedLanguages.begin(), supportedLanguages.end(), *system) != supportedLanguages.end();
    return offered ? *system : defaultLanguage;
}

std::string LanguageConfig::GetFontNameByLanguage(Language language) const {
    // With two items for one language the earlier one wins, even if its font name is empty.
    for (const LanguageFont& font : languageFonts) {
        if (font.language == language) return font.fontName;
    }
    return {};
}

}  // namespace Root
