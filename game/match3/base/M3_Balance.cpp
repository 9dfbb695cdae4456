/*
 * Looks each balance value up by its string key through the game's balance manager, handing over a
 * fallback to use in its place. For the token and meter values that fallback is worked out first,
 * from the loaded main configuration or else from a compiled-in constant; the mana token gains use
 * a literal, and the last three functions use the caller's own amount. Nothing is cached here, so
 * both the manager and the configuration are asked again on every call that needs them.
 */
#include "game/match3/base/M3_Balance.h"

#include <string>

#include "game/core/managers/Managers.h"
#include "game/data/economy/ROOT_BalanceManager.h"
#include "game/match3/base/M3_MainConfig.h"

namespace Match3::M3_Balance {

namespace {

// T is deduced from the getter and from the constant alike, so the two must have exactly the same
// type; pairing an int32_t getter with a uint32_t constant does not compile. The configuration may
// be null, and then the getter is not called at all.
template <class T>
T M3BalanceDefault(T (M3_MainConfig::*getter)() const, T builtIn) {
    const M3_MainConfig* config = M3_MainConfig::Current();
    return config ? (config->*getter)() : builtIn;
}

// Without a balance manager the default comes back untouched, so these values can be read before
// the manager exists.
float M3BalanceFloat(const std::string& key, float defaultValue) {
    const Root::ROOT_BalanceManager* balance = Root::Managers::BalanceManager();
    return balance ? balance->GetValueFloat(key, defaultValue) : defaultValue;
}

uint32_t M3BalanceUnsigned(const std::string& key, uint32_t defaultValue) {
    const Root::ROOT_BalanceManager* balance = Root::Managers::BalanceManager();
    return balance ? balance->GetValueUnsignedInt(key, defaultValue) : defaultValue;
}

}  // namespace

float DamageTokenDamageAmount() {
    // The cast stands outside M3BalanceDefault because that template yields the getter's own type,
    // while the lookup takes a float.
    return M3BalanceFloat(
        "damageTokenDamageAmount",
        static_cast<float>(M3BalanceDefault(&M3_MainConfig::DefaultTileDamage, M3_MainConfig::DEFAULT_TILE_DAMAGE)));
}

uint32_t FireTokenDamage() {
    return M3BalanceUnsigned("fireTokenDamage",
                             M3BalanceDefault(&M3_MainConfig::DefualtFireDamage, M3_MainConfig::DEFAULT_FIRE_DAMAGE));
}

uint32_t FireTokenFireAmount() {
    return M3BalanceUnsigned("fireTokenFireAmount",
                             M3BalanceDefault(&M3_MainConfig::DefaultFireTokenFireMeterAddAmount,
                                              M3_MainConfig::DEFAULT_FIRE_TOKEN_FIRE_METER_ADD_AMOUNT));
}

uint32_t IceTokenDamage() {
    return M3BalanceUnsigned("iceTokenDamage", M3BalanceDefault(&M3_MainConfig::DefualtIceTokenDamage,
                                                                M3_MainConfig::DEFAULT_ICE_TOKEN_DAMAGE));
}

uint32_t IceTokenFreezeAmount() {
    return M3BalanceUnsigned("iceTokenFreezeAmount", M3BalanceDefault(&M3_MainConfig::DefaultIceTokenFreezeAmount,
                                                                      M3_MainConfig::DEFAULT_ICE_TOKEN_FREEZE_AMOUNT));
}

// The fallback here is a plain 1, so the main configuration has no say in mana gains. A kind that
// is not one of the four manas gives 0 without any lookup.
uint32_t ManaTokenGain(M3_NodeTypeEnum manaPiece) {
    switch (manaPiece) {
        case M3_NodeTypeEnum::ChaosMana:
            return M3BalanceUnsigned("chaosManaTokenGain", 1);
        case M3_NodeTypeEnum::SunMana:
            return M3BalanceUnsigned("sunManaTokenGain", 1);
        case M3_NodeTypeEnum::MoonMana:
            return M3BalanceUnsigned("moonManaTokenGain", 1);
        case M3_NodeTypeEnum::StarMana:
            return M3BalanceUnsigned("starManaTokenGain", 1);
        default:
            return 0;
    }
}

// Minimum and maximum are separate lookups, so one may come from the balance while the other falls
// back to the configuration.
uint32_t MinFireMeterDamagePct() {
    return M3BalanceUnsigned("minFireMeterDamagePct", M3BalanceDefault(&M3_MainConfig::DefaultFireMeterMinDamage,
                                                                       M3_MainConfig::DEFAULT_FIRE_METER_MIN_DAMAGE));
}

uint32_t MaxFireMeterDamagePct() {
    return M3BalanceUnsigned("maxFireMeterDamagePct", M3BalanceDefault(&M3_MainConfig::DefaultFireMeterMaxDamage,
                                                                       M3_MainConfig::DEFAULT_FIRE_METER_MAX_DAMAGE));
}

uint32_t FireMeterDecreaseRatePct() {
    return M3BalanceUnsigned("fireMeterDecreaseRatePct",
                             M3BalanceDefault(&M3_MainConfig::DefaultFireDecreaseValueMultiplier,
                                              M3_MainConfig::DEFAULT_METER_DECREASE_PCT));
}

// Fire and ice have their own keys and getters but share one built-in constant, so changing that
// constant moves both rates while no configuration is loaded.
uint32_t IceMeterDecreaseRatePct() {
    return M3BalanceUnsigned(
        "iceMeterDecreaseRatePct",
        M3BalanceDefault(&M3_MainConfig::DefaultIceDecreaseValueMultiplier, M3_MainConfig::DEFAULT_METER_DECREASE_PCT));
}

float PlayerDamageReceive(float incoming) { return M3BalanceFloat("m3_playerDamageReceive", incoming); }

float EnemyDamageReceive(float incoming) { return M3BalanceFloat("m3_enemyDamageReceive", incoming); }

uint32_t PlayerManaGainModifier(uint32_t gain) { return M3BalanceUnsigned("m3_playerManaGainModifier", gain); }

}  // namespace Match3::M3_Balance
