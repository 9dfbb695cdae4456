#pragma once

#include <cstdint>

#include "game/match3/base/M3_NodeTypeEnum.h"

namespace Match3 {

// The balance values the duel reads: the balance parameter when the mode's balance has it (with the
// level's and temporary modifiers), else the main configuration's default, else the built-in default
// while no configuration is loaded. Unsigned reads truncate toward zero.
namespace M3_Balance {

float DamageTokenDamageAmount();  // "damageTokenDamageAmount", per skull piece
uint32_t FireTokenDamage();       // "fireTokenDamage", per fire piece
uint32_t FireTokenFireAmount();   // "fireTokenFireAmount", fire meter per fire piece
uint32_t IceTokenDamage();        // "iceTokenDamage", per ice piece
uint32_t IceTokenFreezeAmount();  // "iceTokenFreezeAmount", ice meter per ice piece
// "chaosManaTokenGain", "sunManaTokenGain", "moonManaTokenGain", "starManaTokenGain" (default 1) for the
// four mana kinds; 0 for any other kind.
uint32_t ManaTokenGain(M3_NodeTypeEnum manaPiece);
uint32_t MinFireMeterDamagePct();     // "minFireMeterDamagePct"
uint32_t MaxFireMeterDamagePct();     // "maxFireMeterDamagePct"
uint32_t FireMeterDecreaseRatePct();  // "fireMeterDecreaseRatePct"
uint32_t IceMeterDecreaseRatePct();   // "iceMeterDecreaseRatePct"
// The damage the player's character ("m3_playerDamageReceive") or a computer character
// ("m3_enemyDamageReceive") takes of an incoming amount.
float PlayerDamageReceive(float incoming);
float EnemyDamageReceive(float incoming);
// "m3_playerManaGainModifier": the mana the player's character gains of a computed gain.
uint32_t PlayerManaGainModifier(uint32_t gain);

}  // namespace M3_Balance

}  // namespace Match3
