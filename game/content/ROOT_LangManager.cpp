/*
 * Turns a text id into the text shown on screen. Item looks the id up, follows flag expressions
 * from id to id until it meets a plain text, then fills that text's first placeholder, which may
 * send it through Item again for the default profile name. Placeholder texts come from the player
 * profile, from translations or from callbacks that other subsystems register in one table shared
 * by the whole program. ChangeLanguage runs the reload as a routine and tells listeners only once
 * the sheets are in.
 */
#include "game/content/ROOT_LangManager.h"

#include <regex>
#include <string_view>
#include <utility>

#include "engine/base/text.h"
#include "engine/data/type_registry.h"
#include "game/core/managers/IMainManagerServices.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/util/FUNCTIONS.h"
#include "game/data/profile/ROOT_PlayerProfile.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_LangManager, engine::Component)

namespace {

const std::string FlagPrefix = "FLAG_";

// The table is created on first use, so a source can be registered before any manager exists;
// SetReplacementSource is static for the same reason.
std::map<std::string, std::function<std::string()>>& replacementSources() {
    static std::map<std::string, std::function<std::string()>> sources;
    return sources;
}

std::string Signed(const std::string& text, bool show, const std::string& sign) {
    return show ? sign + text + sign : text;
}

// The error text a flag expression would report; chosen before the flag is looked at.
std::string FlagErrorText(const std::vector<std::string>& words) {
    // The bounds test comes first, so a short expression counts as a mismatch instead of reading
    // past the end.
    const auto wordIs = [&](size_t index, std::string_view word) { return index < words.size() && words[index] == word; };
    if (!wordIs(1, "?") || !wordIs(3, ":")) return "ERROR: INVALID FLAG PARSING FORMAT";
    // "FLAG_X ? a : b" splits into five words, and with both ids present only the flag name can
    // still be wrong.
    return words.size() == 5 ? "ERROR: UNKNOWN FLAG" : "ERROR: INVALID LENGTH WHILE PARSING FLAG";
}

std::string ErrorOrEmpty(const std::string& error) { return CONSTANTS::IF_DEBUG_MODE() ? error : std::string(); }

// A missing id as shown; a blank one stays empty.
std::string Missing(const std::string& id) {
    return id.empty() ? id : Signed(id, CONSTANTS::IF_SHOW_MISSING_TRANSLATION, CONSTANTS::MISSING_TRANSLATION_SIGN);
}

}  // namespace

// The result points into one of the maps and is valid only while that entry stays there.
const std::string* ROOT_LangManager::Find(const std::string& id) const {
    for (const auto* texts : {&translations, &commonTranslations}) {
        if (const auto found = texts->find(id); found != texts->end()) return &found->second;
    }
    return nullptr;
}

std::string ROOT_LangManager::Item(const std::string& id) const {
    std::string key = engine::trim(id);
    // Each pass resolves one key, and hops counts the flag texts already followed: sixteen are
    // followed, a seventeenth is cut.
    for (int hops = 0; !key.empty(); ++hops) {
        const std::string* translation = Find(key);
        if (!translation) return Missing(key);
        if (!engine::startsWith(*translation, FlagPrefix)) {
            return Signed(FillPlaceholder(*translation), CONSTANTS::IF_SHOW_TRANSLATION, CONSTANTS::TRANSLATION_SIGN);
        }
        // A chain that leads back to itself would never end; its cut is shown like the other flag errors.
        if (hops == MaxFlagHops) return Missing(ErrorOrEmpty("ERROR: FLAG CHAIN TOO LONG"));
        const std::vector<std::string> words = engine::split(*translation, ' ');
        // With FLAG_PC true, "FLAG_PC ? hint_pc : hint_touch" makes hint_pc the next key. An error
        // text also becomes the next key and, having no translation, is shown as a missing id;
        // outside debug mode it is empty and ends the loop.
        key = engine::trim(GetFlagValue(words, FlagErrorText(words)));
    }
    return key;
}

std::string ROOT_LangManager::GetFlagValue(const std::vector<std::string>& words, const std::string& errorLog) const {
    // Which word each known flag selects: the first id when the flag is true, else the second.
    static const std::map<std::string, bool, std::less<>> flags{
        {"FLAG_TAP", CONSTANTS::FLAG_TAP},       {"FLAG_PC", CONSTANTS::FLAG_PC},
        {"FLAG_MOBILE", CONSTANTS::FLAG_MOBILE}, {"FLAG_PREMIUM_MOBILE", CONSTANTS::FLAG_MOBILE},
        {"FLAG_F2P_MOBILE", false},
    };
    const auto flag = words.empty() ? flags.end() : flags.find(words.front());
    if (flag == flags.end()) return ErrorOrEmpty(errorLog);
    // Word 0 is the flag, 2 and 4 are the ids. Only the selected word has to exist, so a missing
    // second id goes unnoticed while the flag is true.
    const size_t selected = flag->second ? 2 : 4;
    return selected < words.size() ? words[selected] : ErrorOrEmpty(errorLog);
}

std::string ROOT_LangManager::FillPlaceholder(const std::string& translation) const {
    static const std::regex placeholder(R"(\[(\w+)\])", std::regex::icase);
    std::smatch match;
    // Only the first placeholder found is filled, but at all its occurrences: "[name], [name]" is
    // filled twice, while in "[name] [unlock_by]" the second stays as written.
    if (!std::regex_search(translation, match, placeholder)) return translation;
    return ReplaceInText(translation, match[0].str(), GetReplacementById(match[1].str()));
}

std::string ROOT_LangManager::GetReplacementById(const std::string& id) const {
    if (id == MARKER_PROFILE) {
        const ROOT_PlayerProfile* profile = Managers::PlayerProfile();
        return profile ? FUNCTIONS::EscapeRichText(profile->CurrentName()) : std::string();
    }
    // This enters Item again with a fresh hop count, so the text of that id must not lead back to
    // this placeholder.
    if (id == MARKER_CHARACTER_DISPLAY_NAME) return Item("ui_default_profile_name");
    const auto& sources = replacementSources();
    if (const auto source = sources.find(id); source != sources.end()) return source->second();
    // An id without a source loses its brackets: "[foo]" is shown as "foo".
    return id;
}

void ROOT_LangManager::SetReplacementSource(const std::string& placeholderId, std::function<std::string()> source) {
    auto& sources = replacementSources();
    // An empty function is never stored, because calling it in GetReplacementById would throw.
    if (!source) {
        sources.erase(placeholderId);
        return;
    }
    sources[placeholderId] = std::move(source);
}

std::string ROOT_LangManager::ReplaceInText(const std::string& source, const std::string& marker,
                                            const std::string& newText) {
    // An empty marker is found at every position without moving start forward, so the loop below
    // would not end.
    if (marker.empty()) return source;
    std::string result;
    size_t start = 0;
    for (size_t at = source.find(marker); at != std::string::npos; at = source.find(marker, start)) {
        result.append(source, start, at - start).append(newText);
        // The search goes on behind the marker in the source, so a marker inside newText is not
        // replaced again.
        start = at + marker.size();
    }
    return result.append(source, start);
}

std::string ROOT_LangManager::ReplaceInTranslation(const std::string& id, const std::string& marker,
                                                   const std::string& newText) const {
    return ReplaceInText(Item(id), marker, newText);
}

void ROOT_LangManager::ChangeLanguage(Language oldLanguage, Language newLanguage) {
    // The older routine is stopped first, so two reloads never run side by side.
    stopRoutine(m_change);
    m_change = startRoutine(ChangeLanguageRoutine(oldLanguage, newLanguage));
}

engine::Routine ROOT_LangManager::ChangeLanguageRoutine(Language oldLanguage, Language newLanguage) {
    if (IMainManagerServices* services = Managers::MainManagerServices()) co_await services->ReloadLanguageSheets();
    if (ROOT_EventManager* events = Managers::EventManager()) events->OnLanguageChanged(oldLanguage, newLanguage);
    // Cleared after the listeners have run. A stopped routine does not get here, so the mark stays
    // set until the newer change finishes.
    isReloadingLanguage = false;
}

ROOT_LangManager* Managers::LangManager() {
    return Managers::Lookup<ROOT_LangManager>();
}

}  // namespace Root
