#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/enums.h"

namespace Root {

// The build's fixed values (scene, folder and file names, store keys, timeline argument ids, layout
// sizes, new-slot defaults, resource names) and the switches the main configuration copies in.
class CONSTANTS {
public:
    CONSTANTS() = delete;

    // The languages the game can be played in; the current one is LANGUAGE().
    enum class SupportedLanguages {
        en = 0, pl = 1, de = 2, es = 3, fr = 4, it = 5, nl = 6, pt = 7, ru = 8,
        sv = 9, id = 10, ja = 11, ko = 12, th = 13, vi = 14, zhHant = 15, zhHans = 16, tr = 17,
    };
    ENGINE_ENUM_MEMBER(SupportedLanguages, {"en", SupportedLanguages::en}, {"pl", SupportedLanguages::pl},
                       {"de", SupportedLanguages::de}, {"es", SupportedLanguages::es}, {"fr", SupportedLanguages::fr},
                       {"it", SupportedLanguages::it}, {"nl", SupportedLanguages::nl}, {"pt", SupportedLanguages::pt},
                       {"ru", SupportedLanguages::ru}, {"sv", SupportedLanguages::sv}, {"id", SupportedLanguages::id},
                       {"ja", SupportedLanguages::ja}, {"ko", SupportedLanguages::ko}, {"th", SupportedLanguages::th},
                       {"vi", SupportedLanguages::vi}, {"zhHant", SupportedLanguages::zhHant},
                       {"zhHans", SupportedLanguages::zhHans}, {"tr", SupportedLanguages::tr})

    // Every language in declaration order.
    static const std::vector<SupportedLanguages>& AllLanguages();
    // The code name stored under LANGUAGE_KEY and naming the language sheets: the enumeration name,
    // "zh-Hant" and "zh-Hans" for the two Chinese scripts.
    static std::string LanguageCodeName(SupportedLanguages language);

    // Switches mirrored from the registered main configuration: a read refreshes the stored value from
    // it, a write also sets it there. Before a configuration is registered the stored value answers.
    static bool IF_DEBUG_MODE();
    static void SetIF_DEBUG_MODE(bool value);
    static bool IF_ONLINE_MODE();
    static void SetIF_ONLINE_MODE(bool value);
    static bool IF_USE_SHEET_IMPORTER();
    static void SetIF_USE_SHEET_IMPORTER(bool value);

    // Plain copies taken once when the main configuration initialises.
    static inline bool IF_SHOW_SPLASHSCREEN = false;
    static inline bool IF_ENABLE_ACHIEVEMENTS = false;
    static inline bool IF_ENABLE_COLLECTIBLES = false;
    static inline std::string COLLECTIBLES_REQUIRED_LEVEL;
    static inline bool IF_ENABLE_SCENE_PREVIEW = false;
    static inline bool IF_SHOW_MISSING_TRANSLATION = false;
    static inline std::string MISSING_TRANSLATION_SIGN;
    static inline bool IF_SHOW_TRANSLATION = false;
    static inline std::string TRANSLATION_SIGN;
    static inline float LOADING_SCREEN_MIN_TIME = 0;  // seconds

    // Fixed build switches.
    static inline bool IF_LOAD_ASSETS_FROM_BUNDLES = false;  // a build flag; tests switch it
    static inline bool IF_FORCE_STREAMING_ASSETS = false;  // a build flag; tests switch it
    static constexpr bool IS_RUNNING_ON_SWITCH = false;
    static constexpr bool FLAG_TAP = true;
    static constexpr bool FLAG_PC = false;
    static constexpr bool FLAG_MOBILE = true;

    // Values taken at first use.
    static const std::vector<std::string>& SplashScreenImageFormats();
    static inline const std::string LANGUAGE_KEY = "LANGUAGE";
    static inline const std::string PRIVACY_POLICY_KEY = "PRIVACY_POLICY";
    static inline bool RUN_METHOD_FROM_DEBUG = false;  // raised by debug actions while they run
    // "log" in the writable data folder, fixed at first use: the CSV event log's folder.
    static const std::string& LOG_FILE_DIRECTORY();
    static const std::string& BUILD_CONFIG_FILE_DIRECTORY();
    static inline const std::string defaultSaveVersion = "0.0";
    static inline std::string LOG_FILE_NAME;  // set at start-up

    static std::string MainSceneName() { return "main"; }
    static std::string SplashScreenSceneName() { return "splash"; }
    static std::string SpawnedObjectsSceneName() { return "spawned_objects"; }
    static std::string RESOURCES_PATH();
    static std::string ASSET_BUNDLES_PATH_PC();
    static std::string ASSET_BUNDLES_PATH_ANDROID();
    static std::string ASSET_BUNDLES_PATH_IOS();
    static std::string ASSET_BUNDLES_PATH() { return ASSET_BUNDLES_PATH_ANDROID(); }
    static std::string ASSET_BUNDLES_DIR() { return ASSET_BUNDLES_DIR_ANDROID; }

    // The current language; en until the language manager sets one. Setting it marks the translations
    // as reloading, stores the code name under LANGUAGE_KEY and starts the translations' language change.
    static SupportedLanguages LANGUAGE();
    static void SetLANGUAGE(SupportedLanguages language);
    // True when the publishing manager requires no privacy policy, or the policy has been accepted
    // (1 under PRIVACY_POLICY_KEY). Setting stores 1 or 0.
    static bool PRIVACY_POLICY_ACCEPTED();
    static void SetPRIVACY_POLICY_ACCEPTED(bool accepted);

    // Folders, files and scenes.
    static inline const std::string ASSET_BUNDLES_DIR_PC = "WindowsAssetBundles";
    static inline const std::string ASSET_BUNDLES_DIR_ANDROID = "AndroidAssetBundles";
    static inline const std::string ASSET_BUNDLES_DIR_IOS = "iOSAssetBundles";
    static inline const std::string TIMELINE_EVENT_AWARD_IMAGE_PATH = "TimelineRewards";
    static inline const std::string SETTINGS_PATH = "Settings";
    static inline const std::string ASSET_BUNDLES_SETTINGS = "AssetBundlesSettings";
    static inline const std::string BUILD_INFO_SETTINGS = "BuildInfo";
    static inline const std::string MINIGAME_PREVIEW_FILE_EXTENSION = ".png";
    static inline const std::string BUILD_CONFIG_FILE_NAME = "build_config.json";
    static inline const std::string ASSET_BUNDLE_PREFIX = "ab_";
    static inline const std::string ASSET_BUNDLE_THEME_PREFIX = "ab_theme_";
    static inline const std::string ASSET_BUNDLE_SCENE_PREFIX = "ab_scene_";
    static inline const std::string ASSET_BUNDLE_LANGUAGE_PREFIX = "ab_language_";
    static inline const std::string ASSET_BUNDLE_FONT_PREFIX = "ab_font_";
    static inline const std::string ASSET_BUNDLE_CHARACTER_NAME = "ab_character";

    // Key-value store keys.
    static inline const std::string SAVED_RATE_US_COUNT = "RatePopupShownCount";
    static inline const std::string MUSIC_VOLUME_KEY = "MUSIC_VOLUME_KEY";
    static inline const std::string SOUND_VOLUME_KEY = "SOUND_VOLUME_KEY";
    static inline const std::string FULLSCREEN_KEY = "FULLSCREEN_KEY";
    static inline const std::string FIRST_LAUNCH_KEY = "FIRST_LAUNCH_KEY";
    static inline const std::string CONTINUE_AFTER_RESTART_KEY = "CONTINUE_AFTER_RESTART";
    static inline const std::string CONTINUE_SCENE_NAME_KEY = "CONTINUE_SCENE_NAME";
    static inline const std::string VIEWER_ACTORS_KEY = "VIEWER_ACTORS";
    static inline const std::string VIEWER_SKELETONS_KEY = "VIEWER_SKELETONS";

    // Timeline sheets.
    static constexpr char TIMELINE_SHEET_SEPARATOR = '@';
    static constexpr bool IF_SHOW_TIMELINE_WARNINGS = false;
    static inline const std::string SKELETON_ID = "skl";
    static inline const std::string SKIN_ID = "skn";
    static inline const std::string SPEED_ID = "spd";
    static inline const std::string BUBBLE_ID = "bbl";
    static inline const std::string BUBBLE_TIP_ID = "btp";
    static inline const std::string SLOT_ID = "slt";
    static inline const std::string ATTACHMENT_ID = "atc";
    static inline const std::string FLIP_ID = "flp";
    static inline const std::string DONT_LOOP_ID = "dlp";
    static inline const std::string AMBIENT_ID = "amb";
    static inline const std::string STOP_ID = "stp";
    static inline const std::string POPUP_ID = "pop";
    static inline const std::string DIRECTION_ID = "dir";
    static inline const std::string AUTOCLOSE_BUBBLE_ID = "acb";
    static inline const std::string PROGRESS_FRAME_ID = "pgf";
    static inline const std::string SPEECH_VISUALS_ID = "vsl";
    static inline const std::string ROTATION_ID = "rot";
    static inline const std::string DONT_USE_BUBBLE_TIP_ID = "dtp";
    static inline const std::string ARROW_POINT_ID = "apt";

    // Layout, timing and sound.
    static constexpr int RAYCAST_ACCESSOR_LAYER_INDEX = 12;
    static constexpr int PIXEL_PER_UNIT = 100;
    static constexpr int BASE_SCENE_SIZE_X = 2048;
    static constexpr int BASE_SCENE_SIZE_Y = 1024;
    static constexpr int MIN_SCENE_SIZE_X = 1885;
    static constexpr int MIN_SCENE_SIZE_Y = 950;
    static constexpr int HUD_VERTICAL_SIZE_X = 106;
    static constexpr int MAX_HUD_HORRIZONTAL_SIZE_Y = 160;
    static constexpr int MIN_HUD_HORRIZONTAL_SIZE_Y = 108;
    static constexpr int REFERENCE_RESOLUTION_SIZE_X = 2048;
    static constexpr int REFERENCE_RESOLUTION_SIZE_Y = 1152;
    static constexpr float MIN_SUPPORTED_ASPECT = 1.25f;
    static constexpr float CUTSCENE_ZOOM_TIME = 1.0f;  // seconds
    static constexpr float FADE_TIME = 0.1f;           // seconds
    static constexpr float FADE_DURATION = 0.5f;       // seconds
    static constexpr float DEFAULT_MUSIC_VOLUME = 0.5f;
    static constexpr float DEFAULT_SOUND_VOLUME = 0.5f;
    static inline const std::string MASTERVALUES_PARAMETER_SEPARATOR = "%";
    static constexpr char CSV_SEPARATOR = ';';

    // Game values and the defaults of a new save slot.
    static inline const std::string DEFAULT_PLAYER_NAME = "New Player";
    static inline const std::string defaultPlayerName = "New Player";
    static inline const std::string defaultCharacterId;
    static constexpr float defaultSoundVolume = 0.5f;
    static constexpr float defaultMusicVolume = 0.5f;
    static constexpr bool defaultShowHints = true;
    static constexpr bool defaultShowNotifications = true;
    static constexpr bool defaultPlayMusic = true;
    static constexpr bool defaultPlaySound = true;
    static constexpr bool defaultShowTutorials = true;
    static constexpr int defaultDifficulty = 1;
    static constexpr int EASY_DIFFICULTY = 0;
    static constexpr int MEDIUM_DIFFICULTY = 1;
    static constexpr int HARD_DIFFICULTY = 2;
    static constexpr int DEFAULT_AMMOUNT_OF_STARS_PER_LEVEL = 3;
    static constexpr int DEFAULT_PREMIUM_CURRENCY_REWARD = 1;
    static inline const std::string GAME_INTRO_NAME = "Intro";
    static inline const std::string GAME_OUTRO_NAME = "Outro";
    static inline const std::string GAME_CREDITS_NAME = "Credits";
    static inline const std::string GAME_EVENT_STORY_NAME = "EventStory";
    static constexpr int CUTSCENE_SKIPPED = 1;
    static constexpr int CUTSCENE_WATCHED = 2;
    static inline const std::string PREMIUM_CURRENCY_RESOURCE_NAME = "premium_currency";
    static inline const std::string CROWNS_RESOURCE_NAME = "crowns";
    static inline const std::string STAR_ID = "Star";
    static inline const std::string OBJECTIVE_ID = "Objective";
    static inline const std::string STAR_DIAMOND_ID = "StarDiamond";
    static inline const std::string SUMMARY_STAR_ID = "SummaryStar";
    static constexpr std::int32_t COLLECTIBLES_MAX_VALUE = 2147483647;
    static inline const std::string ALL_RESOURCES_TAG_NAME = "all_resources";
    static inline const std::string ADDITIONAL_CURRENCY_TAG_NAME = "additional_currency";

    // Puts every switch and the language back to their start values, and lets the log folder follow
    // the data folder again (tests).
    static void ResetForTests();

private:
    static inline bool _debugMode = false;
    static inline bool _onlineMode = false;
    static inline bool _useSheetImporter = false;
    static inline SupportedLanguages _language = SupportedLanguages::en;
    static inline std::string _logFileDirectory;  // empty until first used
};

}  // namespace Root
