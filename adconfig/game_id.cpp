/*
 * Publishes the scene's identifier through the settings, where loadPanelPicture reads it.
 */
#include "adconfig/game_id.hpp"

#include "adconfig/ad_context.hpp"
#include "platform/core/log.hpp"
#include "platform/storage/settings.hpp"

void GameId::awake() {
  engine::log().info(gameid);
  adSettings().setString("GameId", gameid);
}
