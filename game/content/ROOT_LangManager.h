#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "game/core/managers/ILanguageChanges.h"
#include "game/data/services/ITranslations.h"

namespace Root {

// Translations of text ids into the current language: the lookup (flag choices, one placeholder, the
// display signs) and the switch to another language.
class ROOT_LangManager : public engine::Component, public ITranslations, public ILanguageChanges {
public:
    using Language = CONSTANTS::SupportedLanguages;

    static inline const std::string MARKER_PROFILE = "name";
    static inline const std::string MARKER_LEVEL_ORDER = "level_order";
    static inline const std::string MARKER_LEVEL_UNLOCK_BY = "unlock_by";
    static inline const std::string MARKER_CHARACTER_DISPLAY_NAME = "character_display_name";
    // Flag chains longer than this are cut (a chain that leads back to itself would never end).
    static constexpr int MaxFlagHops = 16;

    // The trimmed id's translation, the project's before the common ones, its flag choice followed and
    // its first placeholder filled; a missing id comes back trimmed (between missing signs when they
    // are on), a blank id as the empty text.
    std::string Item(const std::string& id) const override;

    // Reloads both sheets for the language now current, then raises LanguageChanged and clears the
    // reloading mark; a newer change stops this one, which then raises nothing.
    void ChangeLanguage(Language oldLanguage, Language newLanguage) override;
    void SetReloadingLanguage(bool reloading) override { isReloadingLanguage = reloading; }

    // Every occurrence of marker in source replaced; source as it is for an empty marker.
    static std::string ReplaceInText(const std::string& source, const std::string& marker,
                                     const std::string& newText);
    std::string ReplaceInTranslation(const std::string& id, const std::string& marker,
                                     const std::string& newText) const;

    // Where the subsystems above this one supply a placeholder's text (level_order, unlock_by); none
    // removes it.
    static void SetReplacementSource(const std::string& placeholderId, std::function<std::string()> source);

    std::map<std::string, std::string> translations;        // project texts by id
    std::map<std::string, std::string> commonTranslations;  // shared texts by id
    // True while a language change reloads the translations; start-up waits for it to end.
    bool isReloadingLanguage = false;

protected:
    // The word of a flag expression that its flag selects; errorLog in debug mode (else "") for an
    // unknown flag or a selected word that is not there.
    virtual std::string GetFlagValue(const std::vector<std::string>& words, const std::string& errorLog) const;
    virtual std::string GetReplacementById(const std::string& id) const;

private:
    const std::string* Find(const std::string& id) const;
    std::string FillPlaceholder(const std::string& translation) const;
    engine::Routine ChangeLanguageRoutine(Language oldLanguage, Language newLanguage);

    engine::RoutineHandle m_change;
};

}  // namespace Root
