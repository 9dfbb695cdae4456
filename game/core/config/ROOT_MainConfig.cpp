/*
 * Binds the configuration's fields to their scene data keys and hands the loaded values to the
 * rest of the game. Init first registers this object through IMainManagerServices, then copies the
 * switches into the CONSTANTS statics, then starts the debug manager if there is one, and sets
 * Initialised last. The copy is a snapshot: a switch changed later reaches CONSTANTS only when
 * Init runs again.
 */
#include "game/core/config/ROOT_MainConfig.h"

#include "engine/core/scene_manager.h"
#include "engine/data/type_registry.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/IMainManagerServices.h"
#include "game/core/managers/Managers.h"
#include "game/core/util/CONSTANTS.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_MainConfig, engine::Component)

void ROOT_MainConfig::fields(engine::Fields& f) {
    // Every data member is bound here except Initialised, which is run state and not
    // configuration. The keys repeat the members' exact spelling, including the capitals of
    // GameplaySpreadSheetName and the leading underscore of the last one, so renaming a member
    // must not change its key while scene data still uses it.
    f("mainSpreadSheetId", mainSpreadSheetId)("onlineMode", onlineMode)("useSheetImporter", useSheetImporter)(
        "useAccessToken", useAccessToken)("accessToken", accessToken)("lastLevel", lastLevel)(
        "levelsWithoutMap", levelsWithoutMap)("playFirstLevelAfterIntro", playFirstLevelAfterIntro)(
        "mainSpreadSheetName", mainSpreadSheetName)("cutscenesSpreadSheetName", cutscenesSpreadSheetName)(
        "storyLevelsSheetName", storyLevelsSheetName)("resourcesSheetName", resourcesSheetName)(
        "navbarsSheetName", navbarsSheetName)("balanceSheetName", balanceSheetName)(
        "masterValuesSheetName", masterValuesSheetName)("spreadsheetsSheetName", spreadsheetsSheetName)(
        "locationsSheetName", locationsSheetName)("tutorialsSheetName", tutorialsSheetName)(
        "GameplaySpreadSheetName", GameplaySpreadSheetName)("StorySpreadSheetName", StorySpreadSheetName)(
        "cutscenesSceneName", cutscenesSceneName)("debugMode", debugMode)("debugMultiOrders", debugMultiOrders)(
        "showSplashScreen", showSplashScreen)("enableAchievements", enableAchievements)(
        "enableCollectibles", enableCollectibles)("collectiblesRequiredLevel", collectiblesRequiredLevel)(
        "enableScenePreview", enableScenePreview)("showMissingTranslationSign", showMissingTranslationSign)(
        "missingTranslationSign", missingTranslationSign)("showTranslationSign", showTranslationSign)(
        "translationSign", translationSign)("outroDelay", outroDelay)("loadingScreenMinTime", loadingScreenMinTime)(
        "projectLoadingScreenHints", projectLoadingScreenHints)("howToPlayHints", howToPlayHints)(
        "useController", useController)("disableHintsAfterCertainLevel", disableHintsAfterCertainLevel)(
        "lastLevelWithHints", lastLevelWithHints)("videoClips", videoClips)("previouslyOnGame", previouslyOnGame)(
        "DisallowCombo", DisallowCombo)("inRowComboLabelExtraOffset", inRowComboLabelExtraOffset)(
        "bonusScoreShowDelay", bonusScoreShowDelay)(
        "_isUnlockByOverridesPreviousLevel", _isUnlockByOverridesPreviousLevel);
}

void ROOT_MainConfig::Init() {
    // This test comes before any other step, so on this path nothing is registered, CONSTANTS
    // keeps its values and Initialised is left as it was.
    if (!Managers::MainManagerServices()) {
        engine::SceneManager::loadScene(0);
        return;
    }
    IMainManagerServices::SetConfig(this);
    CopySwitchesToConstants();
    // The debug tools need the debug flags just copied.
    if (ROOT_DebugManager* debug = Managers::DebugManager()) debug->Init();
    // This is reached without a debug manager too, so the flag tells that the switches are copied,
    // not that debug tools exist.
    Initialised = true;
}

void ROOT_MainConfig::CopySwitchesToConstants() const {
    CONSTANTS::IF_ENABLE_ACHIEVEMENTS = enableAchievements;
    CONSTANTS::IF_ENABLE_COLLECTIBLES = enableCollectibles;
    CONSTANTS::IF_ENABLE_SCENE_PREVIEW = enableScenePreview;
    CONSTANTS::COLLECTIBLES_REQUIRED_LEVEL = collectiblesRequiredLevel;
    CONSTANTS::IF_SHOW_SPLASHSCREEN = showSplashScreen;
    CONSTANTS::IF_SHOW_TRANSLATION = showTranslationSign;
    CONSTANTS::IF_SHOW_MISSING_TRANSLATION = showMissingTranslationSign;
    // Both signs are copied even when their show flags are off; code that reads a sign has to test
    // the matching flag itself.
    CONSTANTS::MISSING_TRANSLATION_SIGN = missingTranslationSign;
    CONSTANTS::TRANSLATION_SIGN = translationSign;
    // These two modes go through setters, while the other switches are plain assignments.
    CONSTANTS::SetIF_DEBUG_MODE(debugMode);
    CONSTANTS::SetIF_ONLINE_MODE(onlineMode);
    CONSTANTS::LOADING_SCREEN_MIN_TIME = loadingScreenMinTime;
}

}  // namespace Root
