/*
 * Implements the parts of CONSTANTS that need run-time work: mirrored switches, folder paths, the
 * current language and the privacy policy answer. Mirrored switches pass through two helpers that
 * keep a static copy in step with the registered configuration. Language and policy acceptance are
 * written to the engine's preferences, while the language getter answers from memory alone.
 * Managers are looked up on each call and may be absent, in which case the stored values answer.
 */
#include "game/core/util/CONSTANTS.h"

#include "engine/storage/paths.h"
#include "engine/storage/prefs.h"
#include "game/core/config/ROOT_ConfigManager.h"
#include "game/core/config/ROOT_MainConfig.h"
#include "game/core/managers/ILanguageChanges.h"
#include "game/core/managers/IMainManagerServices.h"
#include "game/core/managers/IPublishingManager.h"
#include "game/core/managers/Managers.h"

namespace Root {

namespace {

// The mirrored switch: refreshed from the registered configuration's field on read, written through.
bool readMirrored(bool& stored, bool ROOT_MainConfig::*field) {
    // The field pointer lets one helper serve all three switches. With a stored false and a
    // configuration holding true, the read returns true and leaves true in the copy, which is what
    // later reads give if no configuration is found.
    if (ROOT_MainConfig* config = IMainManagerServices::Config()) stored = config->*field;
    return stored;
}

void writeMirrored(bool& stored, bool ROOT_MainConfig::*field, bool value) {
    stored = value;
    if (ROOT_MainConfig* config = IMainManagerServices::Config()) config->*field = value;
}

std::string dataFolderJoined(std::string_view name) {
    return engine::Paths::join(engine::Paths::data().string(), name);
}

}  // namespace

const std::vector<CONSTANTS::SupportedLanguages>& CONSTANTS::AllLanguages() {
    // Built once from the enumeration's name table, so a language missing from ENGINE_ENUM_MEMBER
    // would be missing here too.
    static const std::vector<SupportedLanguages> languages = [] {
        std::vector<SupportedLanguages> all;
        for (const auto& entry : engineEnumTable(SupportedLanguages{}).entries()) all.push_back(entry.value);
        return all;
    }();
    return languages;
}

std::string CONSTANTS::LanguageCodeName(SupportedLanguages language) {
    // Only the two Chinese scripts need their own case, since a hyphen cannot appear in an
    // enumerator name.
    switch (language) {
    case SupportedLanguages::zhHant: return "zh-Hant";
    case SupportedLanguages::zhHans: return "zh-Hans";
    default: return engine::enumToName(language);
    }
}

bool CONSTANTS::IF_DEBUG_MODE() { return readMirrored(_debugMode, &ROOT_MainConfig::debugMode); }
void CONSTANTS::SetIF_DEBUG_MODE(bool value) { writeMirrored(_debugMode, &ROOT_MainConfig::debugMode, value); }
bool CONSTANTS::IF_ONLINE_MODE() { return readMirrored(_onlineMode, &ROOT_MainConfig::onlineMode); }
void CONSTANTS::SetIF_ONLINE_MODE(bool value) { writeMirrored(_onlineMode, &ROOT_MainConfig::onlineMode, value); }
bool CONSTANTS::IF_USE_SHEET_IMPORTER() {
    return readMirrored(_useSheetImporter, &ROOT_MainConfig::useSheetImporter);
}
void CONSTANTS::SetIF_USE_SHEET_IMPORTER(bool value) {
    writeMirrored(_useSheetImporter, &ROOT_MainConfig::useSheetImporter, value);
}

const std::vector<std::string>& CONSTANTS::SplashScreenImageFormats() {
    static const std::vector<std::string> formats{".png", ".jpg"};
    return formats;
}

const std::string& CONSTANTS::LOG_FILE_DIRECTORY() {
    // An empty string means not yet worked out; ResetForTests empties it so the next call joins
    // the path again. The returned reference is to the shared static, so its text changes with a
    // reset.
    if (_logFileDirectory.empty()) _logFileDirectory = dataFolderJoined("log");
    return _logFileDirectory;
}

const std::string& CONSTANTS::BUILD_CONFIG_FILE_DIRECTORY() {
    // Unlike the log folder, this path is kept for the rest of the process once it has been asked
    // for, and ResetForTests does not affect it.
    static const std::string folder = dataFolderJoined("config");
    return folder;
}

std::string CONSTANTS::RESOURCES_PATH() {
    return engine::Paths::join(engine::Paths::appData().string(), "Resources");
}

std::string CONSTANTS::ASSET_BUNDLES_PATH_PC() {
    return engine::Paths::join(engine::Paths::shipped().string(), ASSET_BUNDLES_DIR_PC);
}

std::string CONSTANTS::ASSET_BUNDLES_PATH_ANDROID() {
    return engine::Paths::join(engine::Paths::shipped().string(), ASSET_BUNDLES_DIR_ANDROID);
}

std::string CONSTANTS::ASSET_BUNDLES_PATH_IOS() { return dataFolderJoined(ASSET_BUNDLES_DIR_IOS); }

CONSTANTS::SupportedLanguages CONSTANTS::LANGUAGE() { return _language; }

void CONSTANTS::SetLANGUAGE(SupportedLanguages language) {
    ILanguageChanges* changes = Managers::Lookup<ILanguageChanges>();
    // The reloading mark goes up before the language changes, so code that checks it never sees
    // the new language without it.
    if (changes) changes->SetReloadingLanguage(true);
    // Taken before the overwrite because ChangeLanguage needs both the old and the new language.
    // By the time it runs, LANGUAGE() and the stored code name already give the new one.
    const SupportedLanguages oldLanguage = _language;
    _language = language;
    engine::Prefs::instance().setString(LANGUAGE_KEY, LanguageCodeName(language));
    if (changes) changes->ChangeLanguage(oldLanguage, language);
}

bool CONSTANTS::PRIVACY_POLICY_ACCEPTED() {
    // Without a publishing manager only the stored acceptance counts.
    ROOT_ConfigManager* configs = Managers::ConfigManager();
    IPublishingManager* publishing = configs ? configs->PublishingManager() : nullptr;
    if (publishing && !publishing->IfRequirePrivacyPolicy()) return true;
    // Only a stored 1 counts as accepted; a key that was never written reads as the default 0, so
    // the answer is false.
    return engine::Prefs::instance().getInt(PRIVACY_POLICY_KEY, 0) == 1;
}

void CONSTANTS::SetPRIVACY_POLICY_ACCEPTED(bool accepted) {
    engine::Prefs::instance().setInt(PRIVACY_POLICY_KEY, accepted ? 1 : 0);
}

void CONSTANTS::ResetForTests() {
    _debugMode = false;
    _onlineMode = false;
    _useSheetImporter = false;
    // Resets the in-memory language only; the code name that SetLANGUAGE stored in the preferences
    // stays, and so does the policy acceptance.
    _language = SupportedLanguages::en;
    IF_SHOW_SPLASHSCREEN = false;
    IF_ENABLE_ACHIEVEMENTS = false;
    IF_ENABLE_COLLECTIBLES = false;
    COLLECTIBLES_REQUIRED_LEVEL.clear();
    IF_ENABLE_SCENE_PREVIEW = false;
    IF_SHOW_MISSING_TRANSLATION = false;
    MISSING_TRANSLATION_SIGN.clear();
    IF_SHOW_TRANSLATION = false;
    TRANSLATION_SIGN.clear();
    LOADING_SCREEN_MIN_TIME = 0;
    RUN_METHOD_FROM_DEBUG = false;
    _logFileDirectory.clear();
}

}  // namespace Root
