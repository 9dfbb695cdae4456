#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/levels/hud/ScoreAnimationData.h"
#include "game/levels/modes/BaseLevelManager.h"

namespace Root {
class ROOT_LevelSettings;
}

namespace Match3 {

class M3_Character;
class M3_CharacterStatsUI;
class M3_ConfigSpreadSheet;
class M3_GameplayCore;
class M3_LevelDataSheet;
class M3_Spell;
struct M3_CharactersSheetData;
struct M3_OpponentsSheetData;
enum class M3_CharacterType : int32_t;
enum class M3_ManaType : int32_t;

// The match-3 mode's level manager: loads a level's settings and board layout, prepares the board, the
// player's character and the opponent from their sheet rows with the level's difficulty, shows and hides
// the board, and tells the level launcher when the player has won. A level whose settings, layout or
// character rows are missing is reported and left to the map instead of played.
class M3_LevelManager : public ::Mechanics::BaseLevelManager {
public:
    static constexpr const char* EXTRACT_FIRST_NUMBER_GROUP_REGEX_PATTERN = "\\d+";
    static constexpr float FADE_IN_SECONDS = 0.5f;

    // The level's settings, object name to value; none before the first level's sheets.
    std::unique_ptr<Root::ROOT_LevelSettings> BoardLevelSettings;
    // Which score animations of a level button are running.
    static inline Common::CurrentGrindingLevelScoreAnimationData CurrentGrindingLevelScoreAnimationData;

    M3_LevelManager();
    ~M3_LevelManager() override;

    float OutroDelay() const override { return 0; }
    bool IsLevelCompleted() const override { return _playerWon; }
    Root::ROOT_Minigame* MainGameplay() const override;
    // The scene's gameplay core, inactive ones included (its object is activated); none while the level
    // cannot be played.
    M3_GameplayCore* M3_MainGameplay() const;
    // A layout was read for the level. A layout without a board still runs the gameplay state, where the
    // level is reported and left: a skipped gameplay would count as won.
    bool GameplaySheetValid() const override;
    // The layout, or none.
    M3_LevelDataSheet* Match3LevelDataSheet() const;
    // The mode's configuration spreadsheet, or none.
    M3_ConfigSpreadSheet* ConfigSpreadSheet() const;

    engine::Routine LoadLevelSheets(std::string levelID, std::string gameplayDocId, std::string levelName,
                                    bool asStoryLevel) override;
    void Init(const Root::StoryLevelSheetData& storyLevel) override;
    void Init(const Root::ROOT_LevelSheetData& level) override;
    // Clears the previous duel, builds the board and both characters and hands them to the gameplay core.
    void PrepareGameplay() override;
    std::shared_ptr<Root::LevelRewardData> CollectRewards() override { return RewardData(); }
    std::vector<std::string> AllUsedScenes() override { return {}; }
    std::vector<std::string> AllUsedThemes() override { return {}; }
    std::vector<std::string> AllUsedActors() override { return {}; }
    void OnLevelFailed() override {}
    void Reset() override {}
    // The animation queue and a pending end of the duel go with the gameplay.
    void ClearAfterGameplay() override;
    void ClearCurrentGameplay() override;
    void Clear() override;
    engine::Routine ReloadData() override;

    // Handler of the hub's Match3LevelFinish: records the result and lets the launcher move on.
    void OnLevelFinish(bool success);

    // The spell of that id from the spells manager; none without it.
    std::shared_ptr<M3_Spell> GetSpellById(const std::string& id) const;
    // As M3_MainManager::GetManaTypeEnum.
    static std::optional<M3_ManaType> GetManaTypeEnum(std::string_view type);
    // The first run of decimal digits; the whole text when there is none.
    static std::string ExtractFirstNumberGroupFromString(const std::string& targetStr);
    // The gameplay core's difficulty from the level setting's first number; the config's default when
    // it does not read.
    void SetGameDifficulty(const std::string& gameDifficultyStr);

    // This level's duellists; none before PrepareGameplay.
    M3_Character* PlayerCharacter() const { return _playerOneMatch3Character.get(); }
    M3_Character* OpponentCharacter() const { return _playerTwoMatch3Character.get(); }
    // What keeps the current level from being played ("" when nothing does); set by PrepareGameplay.
    const std::string& UnplayableReason() const { return _unplayableReason; }

protected:
    void StartMechanicGameplay() override;
    void SkipMechanicGameplay() override { _playerWon = true; }
    void FinishMechanicGameplay() override;
    // The framework's start, then OnLevelFinish on the hub.
    void start() override;

private:
    void InitGameplayCore();
    // Every problem of the level's data in one text, each naming its sheet, row and column; "" when sound.
    std::string CheckLevelData() const;
    void PrepareBoard(M3_GameplayCore& core);
    void PrepareMatchPlayers(M3_GameplayCore& core);
    static void InitCharacter(M3_Character& character, M3_CharacterStatsUI* panel, const M3_CharactersSheetData& row,
                              M3_Character& foe, M3_GameplayCore& core, std::vector<std::shared_ptr<M3_Spell>> spells,
                              M3_CharacterType type, const std::vector<std::string>& manaGainPerTurn);
    // "#Spell1" to "#Spell4" in order, each that the spells manager knows.
    std::vector<std::shared_ptr<M3_Spell>> OpponentSpells(const M3_OpponentsSheetData& row) const;
    // A minion needs mana per turn; without it the opponent is a boss, with an error.
    static M3_CharacterType OpponentType(const M3_OpponentsSheetData& row);
    // The characters and opponents sheets' keys the level's settings name.
    std::string PlayerRowKey() const;
    std::string OpponentRowKey() const;
    static std::string DataProblem(const std::string& sheet, const std::string& error, const std::string& value = "");
    void PrepareGameplayParameters();
    // The level cannot be played: reported, then left to the map on the next frame.
    void LeaveUnplayableLevel(std::string reason);
    engine::Routine LeaveToMapRoutine();
    void CancelEndOfDuel() const;

    bool _playerWon = false;
    std::unique_ptr<M3_Character> _playerOneMatch3Character;
    std::unique_ptr<M3_Character> _playerTwoMatch3Character;
    mutable engine::Ptr<M3_GameplayCore> _mainGameplay;
    engine::Subscription _levelFinish;
    std::string _unplayableReason;
    std::string _levelColumn;  // "#" + the level number with its flags: the settings' column
};

}  // namespace Match3
