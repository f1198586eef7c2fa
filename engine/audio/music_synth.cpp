#include "engine/audio/music_synth.h"

#include <array>

#include "engine/audio/note_score.h"

namespace zd {
namespace {

using enum Instrument;

// A chord by its MIDI notes, low to high.
using Chord = std::array<int, 3>;

// Drums of one 4/4 bar starting at `bar`: kicks on the given beats, snares on 2 and 4, hats on
// every eighth.
void drums(NoteScore& score, int bar, std::initializer_list<double> kicks, float level) {
  const double at = bar * 4.0;
  for (double k : kicks) score.notes.push_back({at + k, 0.25, 36, Kick, level});
  for (double s : {1.0, 3.0}) score.notes.push_back({at + s, 0.25, 38, Snare, 0.7f * level});
  for (int e = 0; e < 8; ++e) score.notes.push_back({at + e * 0.5, 0.1, 42, Hat, (e % 2 ? 0.5f : 0.3f) * level});
}

NoteScore lobbyMusic() {
  // C, Am, F, G, twice; the second time the tune climbs higher.
  const std::array<Chord, 4> chords{{{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}}};
  NoteScore score{92.0, 32.0, true, {}};
  for (int bar = 0; bar < 8; ++bar) {
    const Chord& chord = chords[bar % 4];
    const double at = bar * 4.0;
    for (int pitch : chord) score.notes.push_back({at, 3.8, pitch, Pad, 0.25f});
    score.notes.push_back({at, 1.8, chord[0] - 24, Bass, 0.6f});
    score.notes.push_back({at + 2.0, 1.8, chord[0] - 12, Bass, 0.45f});
    // A tune over the chord's tones, an octave up, one eighth at a time.
    const int lift = bar < 4 ? 12 : 24;
    constexpr std::array<int, 8> kTune{0, 1, 2, 1, 2, 0, 1, 2};
    for (int e = 0; e < 8; ++e) {
      if (bar % 2 == 1 && e >= 6) break;  // every other bar breathes at its end
      score.notes.push_back({at + e * 0.5, 0.4, chord[kTune[e]] + lift, Pluck, e % 2 ? 0.35f : 0.5f});
    }
    for (int e = 1; e < 8; e += 2) score.notes.push_back({at + e * 0.5, 0.1, 42, Hat, 0.2f});
    score.notes.push_back({at, 0.25, 36, Kick, 0.35f});
  }
  return score;
}

NoteScore battleMusic() {
  // Am, F, C, G, then Am, F, G, E: the turn back to Am pulls the loop round.
  const std::array<Chord, 8> chords{
      {{57, 60, 64}, {53, 57, 60}, {48, 52, 55}, {55, 59, 62}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}, {52, 56, 59}}};
  NoteScore score{138.0, 32.0, true, {}};
  for (int bar = 0; bar < 8; ++bar) {
    const Chord& chord = chords[bar];
    const double at = bar * 4.0;
    drums(score, bar, {0.0, 1.0, 2.0, 2.5, 3.0}, 0.8f);
    // Bass on every eighth, jumping an octave on the off-beats.
    for (int e = 0; e < 8; ++e) score.notes.push_back({at + e * 0.5, 0.4, chord[0] - 24 + (e % 2) * 12, Bass, 0.55f});
    // Brass stabs on the chord: on the one and the and of two.
    for (double stab : {0.0, 1.5}) {
      for (int pitch : chord) score.notes.push_back({at + stab, 0.35, pitch, Brass, 0.22f});
    }
    // A running lead of sixteenths over the chord's tones in the second half.
    if (bar >= 4) {
      constexpr std::array<int, 8> kRun{0, 1, 2, 1, 2, 1, 0, 2};
      for (int s = 0; s < 16; ++s)
        score.notes.push_back({at + s * 0.25, 0.2, chord[kRun[s % 8]] + 12, Pluck, s % 4 == 0 ? 0.45f : 0.3f});
    }
  }
  return score;
}

NoteScore waveStart() {
  NoteScore score{120.0, 3.0, false, {}};
  for (int s = 0; s < 6; ++s) score.notes.push_back({s * 0.25, 0.2, 38, Snare, 0.3f + 0.1f * s});
  const std::array<int, 4> call{67, 72, 76, 79};  // G4 C5 E5 G5
  for (int i = 0; i < 3; ++i) score.notes.push_back({0.5 + i * 0.33, 0.3, call[i], Brass, 0.7f});
  score.notes.push_back({1.5, 1.5, call[3], Brass, 0.8f});
  score.notes.push_back({1.5, 1.5, call[3] - 12, Brass, 0.5f});
  score.notes.push_back({1.5, 0.5, 36, Kick, 1.0f});
  score.notes.push_back({1.5, 0.5, 38, Snare, 0.8f});
  return score;
}

NoteScore boss() {
  NoteScore score{80.0, 4.0, false, {}};
  score.notes.push_back({0.0, 1.0, 48, Brass, 0.8f});   // C3
  score.notes.push_back({0.0, 1.0, 36, Bass, 0.9f});
  score.notes.push_back({1.0, 3.0, 42, Brass, 0.9f});   // F#2: a tritone down
  score.notes.push_back({1.0, 3.0, 30, Bass, 0.9f});
  for (int pitch : {54, 57, 60}) score.notes.push_back({1.0, 3.0, pitch, Pad, 0.3f});  // a diminished chord
  for (double k : {0.0, 1.0, 1.5, 2.0, 2.25, 2.5}) score.notes.push_back({k, 0.5, 36, Kick, 1.0f});
  score.notes.push_back({1.0, 1.0, 36, Rumble, 0.6f});
  return score;
}

NoteScore buildingDown() {
  NoteScore score{120.0, 3.0, false, {}};
  score.notes.push_back({0.0, 1.0, 36, Rumble, 1.0f});
  score.notes.push_back({0.0, 0.5, 36, Kick, 1.0f});
  score.notes.push_back({0.0, 0.3, 38, Snare, 0.8f});
  const std::array<int, 4> fall{64, 63, 60, 57};  // E4 Eb4 C4 A3
  for (int i = 0; i < 4; ++i) score.notes.push_back({0.25 + i * 0.4, i == 3 ? 1.2 : 0.35, fall[i], Brass, 0.5f});
  return score;
}

NoteScore victory() {
  NoteScore score{132.0, 6.0, false, {}};
  const std::array<int, 3> climb{60, 64, 67};  // C5 E5 G5
  for (int i = 0; i < 3; ++i) {
    score.notes.push_back({i * 0.5, 0.45, climb[i] + 12, Brass, 0.7f});
    score.notes.push_back({i * 0.5, 0.2, 38, Snare, 0.4f});
  }
  score.notes.push_back({1.5, 4.0, 84, Brass, 0.8f});  // C6, held
  for (int pitch : {60, 64, 67, 72}) score.notes.push_back({1.5, 4.0, pitch, Pad, 0.35f});
  score.notes.push_back({1.5, 4.0, 36, Bass, 0.7f});
  score.notes.push_back({1.5, 0.5, 36, Kick, 1.0f});
  score.notes.push_back({1.5, 0.3, 38, Snare, 0.7f});
  return score;
}

NoteScore defeat() {
  NoteScore score{70.0, 5.0, false, {}};
  const std::array<int, 4> fall{67, 66, 65, 64};  // G4 F#4 F4 E4
  for (int i = 0; i < 3; ++i) score.notes.push_back({i * 0.75, 0.7, fall[i], Brass, 0.6f});
  score.notes.push_back({2.25, 2.75, fall[3], Brass, 0.6f});
  for (int pitch : {57, 60, 64}) score.notes.push_back({2.25, 2.75, pitch, Pad, 0.35f});  // A minor
  score.notes.push_back({2.25, 2.75, 33, Bass, 0.8f});
  score.notes.push_back({2.25, 0.5, 36, Kick, 0.8f});
  return score;
}

}  // namespace

std::optional<AudioClip> synthesiseMusic(std::string_view name) {
  if (name == "lobby-music") return renderScore(name, lobbyMusic(), 0.7f);
  if (name == "battle-music") return renderScore(name, battleMusic(), 0.7f);
  if (name == "wave-start") return renderScore(name, waveStart(), 0.8f);
  if (name == "boss") return renderScore(name, boss(), 0.8f);
  if (name == "building-down") return renderScore(name, buildingDown(), 0.8f);
  if (name == "victory") return renderScore(name, victory(), 0.8f);
  if (name == "defeat") return renderScore(name, defeat(), 0.8f);
  return std::nullopt;
}

}  // namespace zd
