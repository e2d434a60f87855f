#pragma once
// The build's game identifier, set in the scene: the prefix of the boot scene's asset
// file names (the Local document is GameId + "UserDetails.xml").

#include <string>

#include "platform/core/behaviour.hpp"

class GameId : public engine::Behaviour {
 public:
  std::string gameid;  // from the scene

 protected:
  // Logs the identifier and stores it under "GameId".
  void awake() override;
};
