#pragma once
// The three characters' colours, shared by their figures in the scene and their flat
// pictures on the screens, so that a player meets the same person everywhere.

#include "platform/graphics/color.hpp"

namespace railrun {

struct CharacterLook {
  const char* name;  // the character's object name ("nvchinh", "nvgirl", "nvgau")
  engine::Color skin, top, bottom, shoes;
  engine::Color accent;  // what tells them apart: the boy's cap, the girl's bow and skirt
  float bulk;            // body width factor
};

inline constexpr engine::Color kCharacterHair = engine::Color::hex(0x3d2b1f);

inline constexpr CharacterLook kCharacters[3] = {
    {"nvchinh", engine::Color::hex(0xf1c27d), engine::Color::hex(0xd7263d), engine::Color::hex(0x1b4965),
     engine::Color::hex(0xf4f4f4), engine::Color::hex(0x2e86ab), 1.0f},
    {"nvgirl", engine::Color::hex(0xf1c27d), engine::Color::hex(0xf6ae2d), engine::Color::hex(0x2c3e50),
     engine::Color::hex(0xff4d6d), engine::Color::hex(0x8e44ad), 0.92f},
    {"nvgau", engine::Color::hex(0x8b5a2b), engine::Color::hex(0x8b5a2b), engine::Color::hex(0x7a4e25),
     engine::Color::hex(0x22252b), engine::Color::hex(0xd2a679), 1.15f},
};

}  // namespace railrun
