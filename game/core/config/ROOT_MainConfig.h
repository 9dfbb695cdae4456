#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/data/fields.h"
#include "game/core/config/HowToPlayPanel.h"
#include "game/core/config/PreviouslyGameData.h"
#include "game/core/util/SecretText.h"

namespace Root {

// The main configuration of the "config" scene: the main spreadsheet and its sheet names, level rules,
// debug and feature switches (copied into CONSTANTS by Init), loading, hint and score presentation values.
// Every field is set in the scene data; the defaults are those of a new component.
class ROOT_MainConfig : public engine::Component {
public:
    std::string mainSpreadSheetId;  // folder of the main spreadsheet's sheet files
    bool onlineMode = false;
    bool useSheetImporter = false;
    bool useAccessToken = false;
    // Set only by the scene data; never printed, written or copied (see SecretText).
    SecretText accessToken;
    std::string lastLevel;     // levels after this id are not available; empty: all are
    int levelsWithoutMap = 0;  // levels numbered up to this are played without the map
    bool playFirstLevelAfterIntro = false;
    std::string mainSpreadSheetName = "MainSpreadSheet";
    std::string cutscenesSpreadSheetName = "Cutscenes";
    std::string storyLevelsSheetName = "StoryLevels";
    std::string resourcesSheetName = "Resources";
    std::string navbarsSheetName = "Navbars";
    std::string balanceSheetName = "Balance";
    std::string masterValuesSheetName = "MasterValues";
    std::string spreadsheetsSheetName = "Spreadsheets";
    std::string locationsSheetName = "Locations";
    std::string tutorialsSheetName = "Tutorials";
    std::string GameplaySpreadSheetName = "GameplayDocument";
    std::string StorySpreadSheetName = "StoryDocument";
    std::string cutscenesSceneName = "00_cutscenes";
    bool debugMode = false;
    bool debugMultiOrders = false;
    bool showSplashScreen = true;
    bool enableAchievements = true;
    bool enableCollectibles = true;
    std::string collectiblesRequiredLevel;
    bool enableScenePreview = true;
    bool showMissingTranslationSign = true;
    std::string missingTranslationSign = "#";
    bool showTranslationSign = false;
    std::string translationSign = "%";
    float outroDelay = 3;            // seconds
    float loadingScreenMinTime = 3;  // seconds
    std::vector<std::string> projectLoadingScreenHints;
    std::vector<HowToPlayPanel::HowToPlayHint> howToPlayHints;
    bool useController = false;
    bool disableHintsAfterCertainLevel = false;
    std::string lastLevelWithHints;
    std::vector<std::string> videoClips;  // clip names until the engine has video clips
    std::shared_ptr<PreviouslyGameData> previouslyOnGame;
    bool DisallowCombo = false;
    float inRowComboLabelExtraOffset = 20;
    float bonusScoreShowDelay = 0.2f;  // seconds
    bool _isUnlockByOverridesPreviousLevel = false;
    // Set at the end of Init; loggers that may run before the debug manager exists test it.
    bool Initialised = false;

    void fields(engine::Fields& f) override;

    // Registers this configuration with the main manager and copies its switches into CONSTANTS.
    // Without a main manager the game is not running from its base scene: that scene is opened instead.
    virtual void Init();

    const std::string& MainSpreadSheetId() const { return mainSpreadSheetId; }
    bool UseSheetImporter() const { return useSheetImporter; }
    void SetUseSheetImporter(bool value) { useSheetImporter = value; }
    bool UseAccessToken() const { return useAccessToken; }
    const std::string& AccessToken() const { return accessToken.Value(); }
    const std::string& LastLevel() const { return lastLevel; }
    int LevelsWithoutMap() const { return levelsWithoutMap; }
    bool PlayFirstLevelAfterIntro() const { return playFirstLevelAfterIntro; }
    const std::string& MainSpreadSheetName() const { return mainSpreadSheetName; }
    const std::string& CutscenesSpreadSheetName() const { return cutscenesSpreadSheetName; }
    const std::string& StoryLevelsSheetName() const { return storyLevelsSheetName; }
    const std::string& ResourcesSheetName() const { return resourcesSheetName; }
    const std::string& NavbarsSheetName() const { return navbarsSheetName; }
    const std::string& BalanceSheetName() const { return balanceSheetName; }
    const std::string& MasterValuesSheetName() const { return masterValuesSheetName; }
    const std::string& SpreadsheetsSheetName() const { return spreadsheetsSheetName; }
    const std::string& LocationsSheetName() const { return locationsSheetName; }
    const std::string& TutorialsSheetName() const { return tutorialsSheetName; }
    const std::string& CutscenesSceneName() const { return cutscenesSceneName; }
    bool DebugMultiOrders() const { return debugMultiOrders; }
    float OutroDelay() const { return outroDelay; }
    bool DisableHintsAfterCertainLevel() const { return disableHintsAfterCertainLevel; }
    const std::string& LastLevelWithHints() const { return lastLevelWithHints; }
    const std::vector<std::string>& VideoClips() const { return videoClips; }
    PreviouslyGameData* PreviouslyOnGame() const { return previouslyOnGame.get(); }
    float InRowComboExtraOffset() const { return inRowComboLabelExtraOffset; }
    float BonusScoreShowDelay() const { return bonusScoreShowDelay; }
    bool IsUnlockByOverridesPreviousLevel() const { return _isUnlockByOverridesPreviousLevel; }

    // Some episode / chapter of the main manager's level hierarchy has exactly this id (case counts);
    // false while there is no hierarchy.
    // Defined beside the level hierarchy (game/data), which sits above the configuration.
    bool EpisodeExists(const std::string& episodeID) const;
    static bool ChapterExists(const std::string& chapterID);

private:
    void CopySwitchesToConstants() const;
};

}  // namespace Root
