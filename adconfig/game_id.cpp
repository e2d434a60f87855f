/*
 * Copies the scene's identifier into the stored settings on waking, after logging it.
 */
#include "adconfig/game_id.hpp"

#include "adconfig/ad_context.hpp"
#include "adconfig/utils_orb_sdk.hpp"
#include "platform/core/log.hpp"
#include "platform/storage/settings.hpp"

void GameId::awake() {
  UtilsOrbSdk::Log(gameid);
  adSettings().setString("GameId", gameid);
}
