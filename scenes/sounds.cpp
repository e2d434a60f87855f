#include "scenes/sounds.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/audio/synth.hpp"

namespace railrun {
namespace {

using engine::ClipPtr;
using engine::synth::Envelope;
using engine::synth::Mix;
using engine::synth::noteHz;
using engine::synth::Tone;
using engine::synth::Wave;

// The tone with a percussive envelope: its attack, then a fall to silence by the hold's end.
Tone struck(Tone t) {
  // The clamp keeps the decay from going negative when a tone is shorter than its attack. With an
  // attack of 0.0005 and 0.025 seconds, the decay is 0.0245. Sustain and release are zero, so a
  // struck tone takes up exactly its own seconds and leaves no tail.
  const float attack = std::min(t.envelope.attack, t.seconds);
  t.envelope = {attack, t.seconds - attack, 0.0f, 0.0f};
  return t;
}

// ---- music -----------------------------------------------------------------
// Eight bars at 144 beats a minute in C major (C G Am F C G F G): four-on-the-floor
// drums, a plucked octave bass, off-beat chord stabs over a soft pad, and a square
// lead with an echo. Tails run over the loop point into the start.

constexpr double kBeat = 60.0 / 144.0;
// Sets both the loop length (8 * 4 * 60 / 144 = 13.33 seconds) and how many entries music reads
// from musicBars, so the table needs at least this many bars.
constexpr int kBars = 8;

// The music counts these times in beats; newHighScore reuses the struct with plain seconds.
struct Note {
  double beat;   // within the bar
  double beats;  // length
  int midi;
};

// One bar of four beats. The chord is used twice: as written by the stabs and an octave lower by
// the pad.
struct Bar {
  int bassRoot;
  std::array<int, 3> chord;
  std::vector<Note> lead;
};

// Every lead phrase fills its four beats without a gap. The chords are inverted so that no voice
// moves more than four semitones from one bar to the next: C to G goes 60, 64, 67 to 59, 62, 67.
std::vector<Bar> musicBars() {
  const std::vector<Note> c{{0, .5, 79}, {.5, .5, 76}, {1, .5, 79}, {1.5, 1, 84}, {2.5, .5, 83}, {3, 1, 79}};
  const std::vector<Note> g{{0, .5, 83}, {.5, .5, 79}, {1, .5, 83}, {1.5, 1, 86}, {2.5, .5, 84}, {3, 1, 83}};
  const std::vector<Note> am{{0, .5, 84}, {.5, .5, 81}, {1, .5, 84}, {1.5, 1, 88}, {2.5, .5, 86}, {3, .5, 84}, {3.5, .5, 83}};
  const std::vector<Note> f{{0, 1.5, 81}, {1.5, .5, 79}, {2, .5, 77}, {2.5, .5, 76}, {3, 1, 74}};
  const std::vector<Note> f2{{0, .5, 81}, {.5, .5, 84}, {1, 1, 89}, {2, .5, 88}, {2.5, .5, 86}, {3, 1, 84}};
  const std::vector<Note> g2{{0, .5, 83}, {.5, .5, 84}, {1, 1.5, 86}, {2.5, .5, 79}, {3, .5, 83}, {3.5, .5, 86}};
  const std::array<int, 3> cMajor{60, 64, 67}, gMajor{59, 62, 67}, aMinor{57, 60, 64}, fMajor{57, 60, 65};
  return {{36, cMajor, c},  {43, gMajor, g}, {45, aMinor, am}, {41, fMajor, f},
          {36, cMajor, c},  {43, gMajor, g}, {41, fMajor, f2}, {43, gMajor, g2}};
}

void kick(Mix& m, double at) {
  // A fast drop in pitch, then the low tone rings out.
  m.add({.wave = Wave::Sine, .frequency = 160, .endFrequency = 50, .seconds = 0.045f, .volume = 0.9f,
         .envelope = {0.001f, 0.0f, 1.0f, 0.2f}},
        at);
  m.add(struck({.wave = Wave::Noise, .seconds = 0.005f, .volume = 0.25f, .lowPassHz = 5000}), at);
  // The beater's knock: what a phone's speaker plays of the kick.
  m.add(struck({.wave = Wave::Square, .frequency = 320, .endFrequency = 140, .seconds = 0.03f, .volume = 0.22f,
                .lowPassHz = 2500}),
        at);
}

// The volume scales the noise and the tuned body alike, so quieter hits, as in the fill, keep the
// same balance.
void snare(Mix& m, double at, float volume = 1.0f) {
  m.add(struck({.wave = Wave::Noise, .seconds = 0.16f, .volume = 0.4f * volume, .lowPassHz = 9000, .highPassHz = 1200}), at);
  m.add(struck({.wave = Wave::Triangle, .frequency = 200, .endFrequency = 160, .seconds = 0.08f, .volume = 0.3f * volume}), at);
}

void hat(Mix& m, double at, float volume) {
  m.add(struck({.wave = Wave::Noise, .seconds = 0.035f, .volume = volume, .highPassHz = 7000}), at);
}

void bass(Mix& m, double at, int midi) {
  const float seconds = static_cast<float>(kBeat * 0.5 * 0.8);
  const Envelope pluck{0.003f, 0.12f, 0.6f, 0.03f};
  // The saw's harmonics carry the line where the fundamental is not reproduced.
  m.add({.wave = Wave::Saw, .frequency = noteHz(midi), .seconds = seconds, .volume = 0.35f, .envelope = pluck,
         .lowPassHz = 2400, .lowPassEndHz = 900},
        at);
  m.add({.wave = Wave::Sine, .frequency = noteHz(midi), .seconds = seconds, .volume = 0.25f, .envelope = pluck}, at);
}

// Hold and release come to 0.19 seconds, less than half a beat, so a stab on the off-beat is gone
// before the next kick.
void chordStab(Mix& m, double at, const std::array<int, 3>& chord) {
  for (int midi : chord)
    m.add({.wave = Wave::Square, .frequency = noteHz(midi), .seconds = 0.14f, .volume = 0.07f,
           .envelope = {0.002f, 0.12f, 0.3f, 0.05f}, .lowPassHz = 3000},
          at);
}

// Held for 1.567 seconds with a release of 0.25, a pad ends 0.15 seconds into the next bar. That
// equals the attack, so neighbouring chords cross-fade.
void pad(Mix& m, double at, const std::array<int, 3>& chord) {
  for (int midi : chord)
    m.add({.wave = Wave::Saw, .frequency = noteHz(midi - 12), .seconds = static_cast<float>(4 * kBeat - 0.1),
           .volume = 0.035f, .envelope = {0.15f, 0.3f, 0.8f, 0.25f}, .lowPassHz = 900},
          at);
}

// The note sounds for 85 percent of its written length, which keeps repeated pitches apart. The
// echo is the same tone at a lower volume, and its delay of 0.31 seconds puts it between the
// half-beat notes.
void lead(Mix& m, double at, const Note& n) {
  Tone t{.wave = Wave::Square, .frequency = noteHz(n.midi), .seconds = static_cast<float>(n.beats * kBeat * 0.85),
         .volume = 0.16f, .envelope = {0.005f, 0.1f, 0.7f, 0.06f}, .duty = 0.25f, .vibratoHz = 5.5f,
         .vibratoSemitones = 0.12f, .lowPassHz = 4500};
  m.add(t, at);
  t.volume = 0.06f;  // the echo, three quarters of a beat later
  m.add(t, at + 0.75 * kBeat);
}

void music(Mix& m) {
  const std::vector<Bar> bars = musicBars();
  // Semitones above the bar's root, one per half beat: root, octave and fifth. In a C bar, root
  // 36, this plays 36, 36, 48, 36, 43, 36, 48, 43.
  const std::array<int, 8> bassSteps{0, 0, 12, 0, 7, 0, 12, 7};
  for (int b = 0; b < kBars; ++b) {
    const Bar& bar = bars[b];
    const double start = b * 4 * kBeat;
    pad(m, start, bar.chord);
    for (int beat = 0; beat < 4; ++beat) {
      const double at = start + beat * kBeat;
      kick(m, at);
      // Beats count from zero, so the snare falls on the second and fourth.
      if (beat % 2 == 1) snare(m, at);
      hat(m, at, 0.06f);
      hat(m, at + kBeat / 2, 0.12f);
      chordStab(m, at + kBeat / 2, bar.chord);
    }
    for (int step = 0; step < 8; ++step) bass(m, start + step * kBeat / 2, bar.bassRoot + bassSteps[step]);
    for (const Note& n : bar.lead) lead(m, start + n.beat * kBeat, n);
  }
  // A fill into the loop point.
  const double lastBar = (kBars - 1) * 4 * kBeat;
  // These hits follow the regular snare on beat 3 of the last bar and grow towards the downbeat.
  // The last one starts at 13.23 seconds and lasts 0.16, so it crosses the loop point at 13.33.
  snare(m, lastBar + 3.5 * kBeat, 0.7f);
  snare(m, lastBar + 3.75 * kBeat, 0.8f);
}

// ---- effects ---------------------------------------------------------------

// The music's key, C major, as steps above C.
constexpr std::array<int, 7> kMusicScale{0, 2, 4, 5, 7, 9, 11};

// std::find, not std::ranges::find: the browser build's library has no ranges algorithms.
bool inMusicsKey(int midi) {
  return std::find(kMusicScale.begin(), kMusicScale.end(), midi % 12) != kMusicScale.end();
}

// The ding's short note (C6), then its long one a fourth above (F6): the coin climbs
// through the notes of the key where both are in it.
constexpr int kCoinNote = 84;
constexpr int kCoinInterval = 5;

void coin(Mix& m) {
  m.add({.wave = Wave::Square, .frequency = noteHz(kCoinNote), .seconds = 0.06f, .volume = 0.35f,
         .envelope = {0.001f, 0.0f, 1.0f, 0.01f}, .lowPassHz = 7000},
        0.0);
  const int high = kCoinNote + kCoinInterval;
  m.add(struck({.wave = Wave::Square, .frequency = noteHz(high), .seconds = 0.26f, .volume = 0.35f, .lowPassHz = 7000}),
        0.06);
  m.add(struck({.wave = Wave::Sine, .frequency = noteHz(high + 12), .seconds = 0.2f, .volume = 0.12f}), 0.06);
}

// ---- moves: short, each its own, at full level within a few milliseconds ------

// Lane change: a swish of air past the ear.
void swipe(Mix& m) {
  m.add(struck({.wave = Wave::Noise, .seconds = 0.12f, .volume = 0.6f, .envelope = {0.002f}, .lowPassHz = 7000,
                .lowPassEndHz = 2000, .highPassHz = 900}),
        0.0);
  m.add(struck({.wave = Wave::Noise, .seconds = 0.07f, .volume = 0.3f, .envelope = {0.002f}, .lowPassHz = 3000,
                .highPassHz = 400}),
        0.0);
}

// Jump: a springy rising tone over the puff of the push-off.
void hop(Mix& m) {
  m.add(struck({.wave = Wave::Triangle, .frequency = 380, .endFrequency = 1100, .seconds = 0.12f, .volume = 0.5f,
                .envelope = {0.002f}}),
        0.0);
  m.add(struck({.wave = Wave::Square, .frequency = 380, .endFrequency = 1100, .seconds = 0.1f, .volume = 0.12f,
                .envelope = {0.002f}, .duty = 0.25f, .lowPassHz = 3500}),
        0.0);
  m.add(struck({.wave = Wave::Noise, .seconds = 0.04f, .volume = 0.25f, .envelope = {0.001f}, .highPassHz = 2500}), 0.0);
}

// Roll: a falling swoop under a rush that darkens, the body going down.
void duck(Mix& m) {
  m.add(struck({.wave = Wave::Saw, .frequency = 340, .endFrequency = 110, .seconds = 0.16f, .volume = 0.3f,
                .envelope = {0.002f}, .lowPassHz = 2500, .lowPassEndHz = 600}),
        0.0);
  m.add(struck({.wave = Wave::Sine, .frequency = 240, .endFrequency = 90, .seconds = 0.16f, .volume = 0.35f,
                .envelope = {0.002f}}),
        0.0);
  m.add(struck({.wave = Wave::Noise, .seconds = 0.18f, .volume = 0.45f, .envelope = {0.003f}, .lowPassHz = 4000,
                .lowPassEndHz = 500, .highPassHz = 250}),
        0.0);
}

void siren(Mix& m) {
  // The slow, wide vibrato is the wail itself: 1.4 Hz over 1.5 seconds gives about two swings.
  // Both layers need the same pitch, vibrato and envelope to move as one voice.
  const Envelope wail{0.08f, 0.0f, 1.0f, 0.25f};
  m.add({.wave = Wave::Sine, .frequency = 900, .seconds = 1.5f, .volume = 0.3f, .envelope = wail,
         .vibratoHz = 1.4f, .vibratoSemitones = 6},
        0.0);
  m.add({.wave = Wave::Square, .frequency = 900, .seconds = 1.5f, .volume = 0.25f, .envelope = wail,
         .vibratoHz = 1.4f, .vibratoSemitones = 6, .lowPassHz = 3000},
        0.0);
}

void thump(Mix& m) {
  m.add(struck({.wave = Wave::Sine, .frequency = 110, .endFrequency = 38, .seconds = 0.38f, .volume = 0.6f}), 0.0);
  m.add(struck({.wave = Wave::Triangle, .frequency = 70, .endFrequency = 40, .seconds = 0.3f, .volume = 0.3f}), 0.0);
  m.add(struck({.wave = Wave::Noise, .seconds = 0.25f, .volume = 0.45f, .lowPassHz = 900, .lowPassEndHz = 150}), 0.0);
  // The crunch of the hit and the body's harmonics, for speakers without a bass.
  m.add(struck({.wave = Wave::Saw, .frequency = 220, .endFrequency = 90, .seconds = 0.25f, .volume = 0.45f,
                .lowPassHz = 3000, .lowPassEndHz = 700}),
        0.0);
  m.add(struck({.wave = Wave::Noise, .seconds = 0.12f, .volume = 0.5f, .lowPassHz = 3500, .highPassHz = 400}), 0.0);
}

void pickUp(Mix& m) {
  const std::array<int, 4> arpeggio{84, 88, 91, 96};
  for (std::size_t i = 0; i < arpeggio.size(); ++i) {
    const double at = 0.055 * static_cast<double>(i);
    // Only the last note is held. The others last 0.05 seconds at a spacing of 0.055, so their
    // releases blur into the next note.
    const float seconds = i + 1 == arpeggio.size() ? 0.2f : 0.05f;
    m.add({.wave = Wave::Square, .frequency = noteHz(arpeggio[i]), .seconds = seconds, .volume = 0.25f,
           .envelope = {0.002f, 0.08f, 0.5f, 0.06f}, .duty = 0.25f, .lowPassHz = 6000},
          at);
    m.add(struck({.wave = Wave::Sine, .frequency = noteHz(arpeggio[i] + 12), .seconds = 0.15f, .volume = 0.1f}), at);
  }
  m.add({.wave = Wave::Sine, .frequency = 1500, .endFrequency = 3000, .seconds = 0.25f, .volume = 0.05f,
         .envelope = {0.05f, 0.2f, 0.0f, 0.0f}},
        0.1);
}

void click(Mix& m) {
  // Sets its own attack because struck keeps that value; the rest of the envelope is replaced.
  m.add(struck({.wave = Wave::Sine, .frequency = 1600, .endFrequency = 900, .seconds = 0.025f, .volume = 0.6f,
                .envelope = {0.0005f}}),
        0.0);
  m.add(struck({.wave = Wave::Noise, .seconds = 0.008f, .volume = 0.25f, .highPassHz = 4000}), 0.0);
}

void continueRun(Mix& m) {
  m.add({.wave = Wave::Sine, .frequency = 300, .endFrequency = 1200, .seconds = 0.3f, .volume = 0.2f,
         .envelope = {0.2f, 0.0f, 1.0f, 0.05f}},
        0.0);
  const std::array<int, 4> chord{72, 76, 79, 84};
  // A quick strum whose notes stop together: each starts 0.03 later and is 0.03 shorter, so every
  // hold ends at 0.73 seconds, as in 0.28 + 0.45 and 0.37 + 0.36.
  for (std::size_t i = 0; i < chord.size(); ++i)
    m.add({.wave = Wave::Square, .frequency = noteHz(chord[i]), .seconds = 0.45f - 0.03f * static_cast<float>(i),
           .volume = 0.12f, .envelope = {0.005f, 0.2f, 0.5f, 0.25f}, .lowPassHz = 4000},
          0.28 + 0.03 * static_cast<double>(i));
  m.add(struck({.wave = Wave::Sine, .frequency = noteHz(96), .seconds = 0.5f, .volume = 0.08f}), 0.3);
}

void newHighScore(Mix& m) {
  const std::array<Note, 6> fanfare{{{0, .1, 79}, {.11, .1, 84}, {.22, .1, 88}, {.33, .3, 91}, {.66, .12, 88}, {.8, .6, 91}}};
  // Times are in seconds here. The 0.2 threshold gives vibrato to the two long notes, at 0.33 and
  // 0.8, which are also where the kicks land.
  for (const Note& n : fanfare)
    m.add({.wave = Wave::Square, .frequency = noteHz(n.midi), .seconds = static_cast<float>(n.beats), .volume = 0.22f,
           .envelope = {0.004f, 0.08f, 0.7f, 0.12f}, .vibratoHz = 6, .vibratoSemitones = n.beats > 0.2 ? 0.2f : 0.0f,
           .lowPassHz = 5000},
          n.beat);
  for (int midi : {72, 76, 79})
    m.add({.wave = Wave::Saw, .frequency = noteHz(midi), .seconds = 1.0f, .volume = 0.06f,
           .envelope = {0.02f, 0.3f, 0.7f, 0.3f}, .lowPassHz = 2000},
          0.33);
  m.add(struck({.wave = Wave::Sine, .frequency = noteHz(48), .seconds = 1.2f, .volume = 0.25f}), 0.33);
  for (double at : {0.33, 0.8}) kick(m, at);
}

void speedBoost(Mix& m) {
  const Envelope rise{0.02f, 0.0f, 1.0f, 0.15f};
  // Two saws 0.7 percent apart beat against each other, and faster as they climb: the gap grows
  // from 0.77 Hz at the start to 6.2 Hz at the end.
  for (float detune : {1.0f, 1.007f})
    m.add({.wave = Wave::Saw, .frequency = 110 * detune, .endFrequency = 880 * detune, .seconds = 0.6f, .volume = 0.3f,
           .envelope = rise, .lowPassHz = 500, .lowPassEndHz = 6000},
          0.0);
  m.add({.wave = Wave::Noise, .seconds = 0.6f, .volume = 0.25f, .envelope = rise, .lowPassHz = 400, .lowPassEndHz = 8000},
        0.0);
  for (int midi : {91, 98})
    m.add(struck({.wave = Wave::Square, .frequency = noteHz(midi), .seconds = 0.3f, .volume = 0.12f, .lowPassHz = 6000}),
          0.6);
}

void trainHorn(Mix& m) {
  const std::array<int, 4> chord{61, 64, 69, 73};
  struct Blast {
    double at;
    float seconds;
  };
  for (Blast b : {Blast{0.0, 0.3f}, Blast{0.42, 0.9f}})
    for (int midi : chord)
      // The long blast drops a little in pitch as the train passes.
      m.add({.wave = Wave::Saw, .frequency = noteHz(midi), .endFrequency = noteHz(midi) * (b.seconds > 0.5f ? 0.94f : 1.0f),
             .seconds = b.seconds, .volume = 0.1f, .envelope = {0.04f, 0.0f, 1.0f, 0.15f}, .vibratoHz = 4,
             .vibratoSemitones = 0.05f, .lowPassHz = 1600},
            b.at);
  // A low rumble under both blasts. Its 1.3 seconds plus the 0.3 release fill the clip's 1.6
  // exactly, so a longer rumble needs a longer clip.
  m.add({.wave = Wave::Noise, .seconds = 1.3f, .volume = 0.5f, .envelope = {0.2f, 0.0f, 1.0f, 0.3f}, .lowPassHz = 180},
        0.0);
}

void boostBall(Mix& m) {
  // Whole cycles of every partial in one second, so the loop has no seam.
  const Envelope steady{0.0f, 0.0f, 1.0f, 0.0f};
  m.add({.wave = Wave::Sine, .frequency = 110, .seconds = 1.0f, .volume = 0.4f, .envelope = steady}, 0.0);
  m.add({.wave = Wave::Sine, .frequency = 112, .seconds = 1.0f, .volume = 0.3f, .envelope = steady}, 0.0);
  m.add({.wave = Wave::Triangle, .frequency = 220, .seconds = 1.0f, .volume = 0.15f, .envelope = steady}, 0.0);
  m.add({.wave = Wave::Sine, .frequency = 330, .seconds = 1.0f, .volume = 0.08f, .envelope = steady}, 0.0);
  // Upper harmonics, for speakers without a bass.
  m.add({.wave = Wave::Sine, .frequency = 440, .seconds = 1.0f, .volume = 0.12f, .envelope = steady}, 0.0);
  m.add({.wave = Wave::Sine, .frequency = 550, .seconds = 1.0f, .volume = 0.08f, .envelope = steady}, 0.0);
  m.add({.wave = Wave::Sine, .frequency = 660, .seconds = 1.0f, .volume = 0.06f, .envelope = steady}, 0.0);
}

}  // namespace

// A linear search by exact, case-sensitive name that skips null entries; the first match wins.
engine::ClipPtr GameSounds::find(std::string_view name) const {
  for (const ClipPtr& c : clips)
    if (c && c->name() == name) return c;
  return nullptr;
}

float GameSounds::volume(std::string_view name) {
  struct Level {
    std::string_view name;
    float volume;
  };
  // The music sits under the effects, the siren a few dB over it; the loudest sums (a
  // stumble with its siren, a run of coins in a boost) stay below full scale.
  static constexpr std::array<Level, 14> kLevels{{
      {"backgroud", 0.55f}, {"police", 0.25f}, {"slide", 0.65f}, {"jump", 0.6f}, {"roll", 0.55f}, {"coin", 0.4f},
      {"rung", 0.5f}, {"Getitem", 0.6f}, {"Uiclick", 0.6f}, {"PlayAgian", 0.6f}, {"newhighscore", 0.6f},
      {"maxspeed", 0.35f}, {"xe", 0.5f}, {"boostball", 0.4f},
  }};
  for (const Level& l : kLevels)
    if (l.name == name) return l.volume;
  return 1.0f;
}

std::vector<float> GameSounds::coinPitches() {
  // From a fourth under the ding to a fifth over it: an octave of coins, G5 to G6.
  std::vector<float> pitches;
  for (int note = kCoinNote - 5; note <= kCoinNote + 7; ++note)
    if (inMusicsKey(note) && inMusicsKey(note + kCoinInterval))
      pitches.push_back(std::exp2(static_cast<float>(note - kCoinNote) / 12.0f));
  return pitches;
}

GameSounds makeGameSounds() {
  using engine::synth::deferredMix;
  return {{
      deferredMix("backgroud", kBars * 4 * kBeat, 0.55f, music, true, 11),
      deferredMix("police", 1.8, 0.5f, siren),
      deferredMix("slide", 0.14, 0.6f, swipe),
      deferredMix("jump", 0.14, 0.6f, hop),
      deferredMix("roll", 0.2, 0.6f, duck),
      deferredMix("coin", 0.34, 0.55f, coin),
      deferredMix("rung", 0.45, 0.85f, thump),
      deferredMix("Getitem", 0.5, 0.6f, pickUp),
      deferredMix("Uiclick", 0.04, 0.5f, click),
      deferredMix("PlayAgian", 1.1, 0.7f, continueRun),
      deferredMix("newhighscore", 1.7, 0.7f, newHighScore),
      deferredMix("maxspeed", 1.0, 0.7f, speedBoost),
      deferredMix("xe", 1.6, 0.6f, trainHorn),
      deferredMix("boostball", 1.0, 0.35f, boostBall, true),
  }};
}

}  // namespace railrun
