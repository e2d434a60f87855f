#pragma once
// The game's pictures drawn in code and kept in the sprite store by name: the eight
// pick-ups, the screens' symbols, the heroes and the boards, and the kit's rounded card
// and button (nine-slices). Painted once per process, at the first call.

#include <string>

#include "platform/graphics/color.hpp"
#include "scenes/characters.hpp"

namespace railrun::icons {

// Pick-ups.
inline constexpr const char* kMagnet = "icon_magnet";
inline constexpr const char* kSneakers = "icon_sneakers";
inline constexpr const char* kWings = "icon_wings";
inline constexpr const char* kJetpack = "icon_jetpack";
inline constexpr const char* kKey = "icon_key";
inline constexpr const char* kBox = "icon_box";
inline constexpr const char* kBoard = "icon_board";
inline constexpr const char* kDoubleCoins = "icon_double_coins";
// The screens' symbols: white where a tint colours them.
inline constexpr const char* kCoin = "icon_coin";
inline constexpr const char* kSoundOn = "icon_sound_on";
inline constexpr const char* kSoundOff = "icon_sound_off";
inline constexpr const char* kPause = "icon_pause";
inline constexpr const char* kClose = "icon_close";
inline constexpr const char* kSettings = "icon_settings";
// In colour: a video to watch, and the front of a train for the game's sister apps.
inline constexpr const char* kVideo = "icon_video";
inline constexpr const char* kTrain = "icon_train";

// The kit's nine-slices: white, tinted by their images. A card's face is inset within its
// picture by kCardInset (shares of the corner) to leave room for its shadow.
inline constexpr const char* kCard = "kit_card";
inline constexpr const char* kButton = "kit_button";
inline constexpr float kSliceBorder = 24;      // sprite pixels of each corner
inline constexpr float kCardCornerRadius = 14;  // of the face, in those pixels
inline constexpr float kButtonLip = 8;          // the darker band along a button's bottom

// Paints and stores every picture above, once.
void registerAll();
// The picture of a hero in its colours, and of a board in its colour: stored on first
// use under a name of their own, which is returned.
std::string figure(const CharacterLook& look);
std::string board(const char* name, engine::Color color);

}  // namespace railrun::icons
