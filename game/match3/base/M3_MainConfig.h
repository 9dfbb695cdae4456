#pragma once

#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
}

namespace Match3 {

class M3_AnimationConfig;

// The mode's main configuration, set in the scene: the worksheet names of the mode's spreadsheet and the
// duel's defaults (a balance parameter of the same meaning replaces a default, see M3_Balance). It hands
// itself to the config manager on its first frame; readers fetch it when they use it.
class M3_MainConfig : public engine::Component {
public:
    std::string TilesWorksheet = "Tiles";
    std::string SpellsWorksheet = "Spells";
    std::string CharactersWorksheet = "Characters";
    std::string OppontntsWorksheet = "Opponents";
    std::string InventoryItemsSheetName = "InventoryItems";
    std::string ObjectivesWorksheet = "Objectives";
    std::string LevelSettingsWorksheet = "LevelSettings";

    // The defaults of the values a balance parameter may replace, also used while no config is loaded.
    static constexpr int32_t DEFAULT_TILE_DAMAGE = 5;
    static constexpr uint32_t DEFAULT_FIRE_DAMAGE = 5;
    static constexpr uint32_t DEFAULT_FIRE_TOKEN_FIRE_METER_ADD_AMOUNT = 5;
    static constexpr uint32_t DEFAULT_ICE_TOKEN_DAMAGE = 5;
    static constexpr uint32_t DEFAULT_ICE_TOKEN_FREEZE_AMOUNT = 5;
    static constexpr uint32_t DEFAULT_METER_DECREASE_PCT = 33;
    static constexpr uint32_t DEFAULT_FIRE_METER_MIN_DAMAGE = 5;
    static constexpr uint32_t DEFAULT_FIRE_METER_MAX_DAMAGE = 20;

    engine::Ptr<engine::GameObject> _borderLineTemplate;    // the board's outline lines
    engine::Ptr<engine::GameObject> _borderCornerTemplate;  // the board's outline corners
    float defaultGameDifficulty = 50.0f;                    // when a level's difficulty cannot be read
    int32_t maxGameDifficulty = 100;
    int32_t minGameDifficulty = 0;
    int32_t defaultTileDamage = DEFAULT_TILE_DAMAGE;   // per skull piece
    uint32_t defaultFireDamage = DEFAULT_FIRE_DAMAGE;  // per fire piece
    uint32_t defaultFireTokenFireMeterAddAmount =
        DEFAULT_FIRE_TOKEN_FIRE_METER_ADD_AMOUNT;                            // fire meter per fire piece
    uint32_t defaultIceTokenDamage = DEFAULT_ICE_TOKEN_DAMAGE;               // per ice piece
    uint32_t defaultIceTokenFreezeAmount = DEFAULT_ICE_TOKEN_FREEZE_AMOUNT;  // ice meter per ice piece
    int32_t defaultSpellDamage = 30;  // the opponent's estimate of a lethal spell
    uint32_t defaultIceDecreaseValueMultiplier = DEFAULT_METER_DECREASE_PCT;  // ice meter decay, percent of its maximum
    uint32_t defaultFireDecreaseValueMultiplier =
        DEFAULT_METER_DECREASE_PCT;                                      // fire meter decay, percent of its maximum
    uint32_t defaultFireMeterMinDamage = DEFAULT_FIRE_METER_MIN_DAMAGE;  // burn at turn start, percent
    uint32_t defaultFireMeterMaxDamage = DEFAULT_FIRE_METER_MAX_DAMAGE;  // burn at turn start, percent
    float speedOfPieceFollowingMouse = 30.0f;                            // a dragged piece moves frame time times this
    int32_t maxBoardShufflesAllowed = 3;                                 // reshuffles when no move is possible
    float nonMovableTilesScale = 0.8f;           // copied into each piece when it is initialised
    std::string destroyTileTrigger = "Destroy";  // animator trigger of a destroyed piece
    std::string resetTileTrigger = "Reset";      // animator trigger of a reset piece
    engine::Ptr<M3_AnimationConfig> animationConfig;

    engine::GameObject* DefaultBorderLinePf() const { return _borderLineTemplate.get(); }
    engine::GameObject* DefaultBorderCornerPf() const { return _borderCornerTemplate.get(); }
    float DefaultGameDifficulty() const { return defaultGameDifficulty; }
    int32_t MaxGameDifficulty() const { return maxGameDifficulty; }
    int32_t MinGameDifficulty() const { return minGameDifficulty; }
    int32_t DefaultTileDamage() const { return defaultTileDamage; }
    uint32_t DefualtFireDamage() const { return defaultFireDamage; }
    uint32_t DefaultFireTokenFireMeterAddAmount() const { return defaultFireTokenFireMeterAddAmount; }
    uint32_t DefualtIceTokenDamage() const { return defaultIceTokenDamage; }
    uint32_t DefaultIceTokenFreezeAmount() const { return defaultIceTokenFreezeAmount; }
    int32_t DefaultSpellDamage() const { return defaultSpellDamage; }
    uint32_t DefaultIceDecreaseValueMultiplier() const { return defaultIceDecreaseValueMultiplier; }
    uint32_t DefaultFireDecreaseValueMultiplier() const { return defaultFireDecreaseValueMultiplier; }
    uint32_t DefaultFireMeterMinDamage() const { return defaultFireMeterMinDamage; }
    uint32_t DefaultFireMeterMaxDamage() const { return defaultFireMeterMaxDamage; }
    float SpeedOfPieceFollowingMouse() const { return speedOfPieceFollowingMouse; }
    int32_t MaxBoardShufflesAllowed() const { return maxBoardShufflesAllowed; }
    float NonMovableTilesScale() const { return nonMovableTilesScale; }
    const std::string& DestroyTrigger() const { return destroyTileTrigger; }
    const std::string& ResetTileTrigger() const { return resetTileTrigger; }
    M3_AnimationConfig* AnimationConfig() const { return animationConfig.get(); }

    // The config manager's MainConfig, or null while there is none.
    static const M3_MainConfig* Current();

    void fields(engine::Fields& f) override;

protected:
    // Becomes the config manager's MainConfig.
    void start() override;
};

}  // namespace Match3
