#pragma once
// The game's sound effects and music. Each effect is a child object of the sound
// manager with one audio source (scene data), found by name when it starts. Every
// effect respects the stored sound setting: 1 plays, anything else is silent.

#include <vector>

#include "platform/core/behaviour.hpp"
#include "platform/core/class_state.hpp"

namespace engine {
class AudioSource;
}

class Soundmanager : public engine::Behaviour {
 public:
  static inline engine::ClassWide<Soundmanager*> soundmanager{"Soundmanager.soundmanager", nullptr};
  static inline engine::ClassWide<engine::AudioSource*> xe{"Soundmanager.xe", nullptr};
  // Pitch of the latest coin sound: climbs through coinPitches, one a coin, from 0.75.
  static inline engine::ClassWide<float> pitchsound{"Soundmanager.pitchsound", 0.75f};

  // The coin's pitches, rising (scene data): each coin takes the next one above the
  // last, the highest wraps to the lowest. None: the coin keeps its pitch.
  std::vector<float> coinPitches;

  engine::AudioSource* backgrod = nullptr;
  engine::AudioSource* police = nullptr;
  engine::AudioSource* slide = nullptr;
  engine::AudioSource* jump = nullptr;
  engine::AudioSource* roll = nullptr;
  engine::AudioSource* coin = nullptr;
  engine::AudioSource* rung = nullptr;
  engine::AudioSource* Getitem = nullptr;
  engine::AudioSource* UIclick = nullptr;
  engine::AudioSource* PlayAgian = nullptr;
  engine::AudioSource* newhighscore = nullptr;
  engine::AudioSource* itemmax = nullptr;
  engine::AudioSource* Audiocoin = nullptr;  // set in the scene; not played by code
  int countcall = 0;

  Soundmanager() = default;
  Soundmanager(const Soundmanager&) = default;
  ~Soundmanager() override;

  // Music: plays with sound on, pauses with sound off.
  void PlayBackgroudSound();
  // Pauses the music whatever the setting (the pause screen).
  void Pause();
  void Continued();
  void PlayXe();
  void PlayPoliceSound();
  // The lane change's sound; a jump and a roll have their own.
  void PlaySwipe();
  void PlayJump();
  void PlayRoll();
  void Getitemplay();
  void PlayAgain();
  void PlaynewHighscore();
  void PlayItemMax();
  void Playruang();
  void OpenSoundClic();
  // The coin clip, without the setting test.
  void PlayOnCoin();
  // Advances the coin pitch; the coin sound itself is played by the coin emitters.
  void PlayCoinSound();

 protected:
  void start() override;

 private:
  bool soundOn() const;
  void playIfOn(engine::AudioSource* source, const char* child) const;
  engine::AudioSource* effect(const char* child) const;
};
