#pragma once
// The game's sounds, synthesised in code. Each clip is
// named after the sound manager's child that plays it:
//   "backgroud" music (loops)      "police" siren            "slide" lane change
//   "jump" jump                    "roll" roll
//   "coin" coin ding               "rung" shake thump        "Getitem" pick-up
//   "Uiclick" button click         "PlayAgian" continue      "newhighscore" new best
//   "maxspeed" speed boost         "xe" train horn
// and "boostball", the hum of the speed-boost ball (loops; its pitch is raised in play).
// Each clip is normalised alone; its source plays it at volume(name), the mix's balance
// with headroom for the loudest sums.

#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.hpp"

namespace railrun {

struct GameSounds {
  std::vector<engine::ClipPtr> clips;
  // The clip named name, or nullptr.
  engine::ClipPtr find(std::string_view name) const;
  // The volume the clip named name plays at (1 for an unknown name).
  static float volume(std::string_view name);
  // The pitches the coin climbs through, one a coin, rising: each puts both notes of the
  // ding on notes of the music's key (C major), over an octave.
  static std::vector<float> coinPitches();
};

// Every clip, deferred: each is synthesised (deterministically) when its samples are
// first read, tens of milliseconds for all in an optimised build.
GameSounds makeGameSounds();

}  // namespace railrun
