/*
 * Finds the sound children by name at start, then plays them on request, mostly through one shared
 * test of the stored sound setting. Music can also be paused whatever that setting is. Coins are
 * handled in two separate steps: one method plays the clip, the other only moves a class-wide
 * pitch.
 */
#include "shell/soundmanager.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "platform/audio/audio_source.hpp"
#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/core/world.hpp"
#include "platform/storage/settings.hpp"

Soundmanager::~Soundmanager() {
  // Another manager may have registered since, and its pointer must survive this one's
  // destruction.
  if (soundmanager == this) soundmanager = nullptr;
}

engine::AudioSource* Soundmanager::effect(const char* child) const {
  engine::GameObject* o = gameObject().findChild(child);
  engine::AudioSource* source = o ? o->getComponent<engine::AudioSource>() : nullptr;
  if (!source) engine::log().warning(fmt::format("Soundmanager: no sound child \"{}\" with an audio source", child));
  return source;
}

void Soundmanager::start() {
  soundmanager = this;
  backgrod = effect("backgroud");
  police = effect("police");
  slide = effect("slide");
  jump = effect("jump");
  roll = effect("roll");
  coin = effect("coin");
  rung = effect("rung");
  Getitem = effect("Getitem");
  UIclick = effect("Uiclick");
  PlayAgian = effect("PlayAgian");
  newhighscore = effect("newhighscore");
  itemmax = effect("maxspeed");
  xe = effect("xe");
  // Music stays paused until a later call starts it with sound on.
  if (backgrod) backgrod->pause();
}

// A setting that was never stored reads as 0, so sound is off.
bool Soundmanager::soundOn() const { return world().settings().getInt("setting", 0) == 1; }

void Soundmanager::playIfOn(engine::AudioSource* source, const char* child) const {
  // Testing the setting first means a missing sound is logged only while sound is on.
  if (!soundOn()) return;
  if (!source) {
    engine::log().warning(fmt::format("Soundmanager: sound \"{}\" is missing", child));
    return;
  }
  source->play();
}

void Soundmanager::PlayBackgroudSound() {
  if (!backgrod) return;
  const int setting = world().settings().getInt("setting", 0);
  // A stored value other than 0 or 1 leaves the music as it is.
  if (setting == 1) backgrod->play();
  if (setting == 0) backgrod->pause();
}

void Soundmanager::Pause() {
  if (backgrod) backgrod->pause();
}

void Soundmanager::Continued() { playIfOn(backgrod, "backgroud"); }
void Soundmanager::PlayXe() { playIfOn(xe, "xe"); }
void Soundmanager::PlayPoliceSound() { playIfOn(police, "police"); }
void Soundmanager::PlaySwipe() { playIfOn(slide, "slide"); }
void Soundmanager::PlayJump() { playIfOn(jump, "jump"); }
void Soundmanager::PlayRoll() { playIfOn(roll, "roll"); }
void Soundmanager::Getitemplay() { playIfOn(Getitem, "Getitem"); }
void Soundmanager::PlayAgain() { playIfOn(PlayAgian, "PlayAgian"); }
void Soundmanager::PlaynewHighscore() { playIfOn(newhighscore, "newhighscore"); }
void Soundmanager::PlayItemMax() { playIfOn(itemmax, "maxspeed"); }
void Soundmanager::Playruang() { playIfOn(rung, "rung"); }
void Soundmanager::OpenSoundClic() { playIfOn(UIclick, "Uiclick"); }

void Soundmanager::PlayOnCoin() {
  if (coin) coin->play();
}

void Soundmanager::PlayCoinSound() {
  if (!soundOn() || coinPitches.empty()) return;
  // The search needs coinPitches in rising order and finds the first pitch strictly above the last
  // one. With 0.75, 1.0 and 1.25, a last pitch of 0.75 gives 1.0, while 1.25 finds nothing higher
  // and wraps to 0.75.
  const auto next = std::upper_bound(coinPitches.begin(), coinPitches.end(), pitchsound.get());
  pitchsound = next == coinPitches.end() ? coinPitches.front() : *next;
}
