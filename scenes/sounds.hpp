#pragma once
// The game's sounds, synthesised in code. Each clip is
// named after the sound manager's child that plays it:
//   "backgroud" music (loops)      "police" siren            "slide" swipe
//   "coin" coin ding               "rung" shake thump        "Getitem" pick-up
//   "Uiclick" button click         "PlayAgian" continue      "newhighscore" new best
//   "maxspeed" speed boost         "xe" train horn
// and "boostball", the hum of the speed-boost ball (loops; its pitch is raised in play).
// Loudness is baked into the clips: play them at volume 1.

#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.hpp"

namespace railrun {

struct GameSounds {
  std::vector<engine::ClipPtr> clips;
  // The clip named name, or nullptr.
  engine::ClipPtr find(std::string_view name) const;
};

// Every clip, deferred: each is synthesised (deterministically) when its samples are
// first read, tens of milliseconds for all in an optimised build.
GameSounds makeGameSounds();

}  // namespace railrun
