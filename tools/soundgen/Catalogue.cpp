/*
 * Describes all the game's sound as data: a master bank with the mixing buses, and banks for
 * music, ambience and effects with their events, clips and samples. Nothing is synthesised here;
 * each sample is stored as a name and a function that makes it. Clips find their sample by that
 * name, so both must be added to the same bank under the same spelling. Plan() assembles the
 * banks, and GuidList() then walks them to print an id for every path. Both read the same bus
 * table, which keeps the bus ids in step with the master bank.
 */
#include "Catalogue.h"

#include <cstdio>
#include <set>

#include "Effects.h"
#include "Music.h"

namespace catalogue {

namespace {

using audio::BankClip;
using audio::BankCondition;
using audio::BankEvent;

// Bus order is what the game relies on: 0 master, 2 music, 4 and 10 effects.
const char* const kBuses[][2] = {
    {"bus:/", ""},
    {"bus:/SFX/Ambience", "bus:/SFX"},
    {"bus:/Music", "bus:/"},
    {"bus:/SFX/Voice", "bus:/SFX"},
    {"bus:/SFX", "bus:/"},
    {"bus:/SFX/Player", "bus:/SFX"},
    {"bus:/SFX/Enemies", "bus:/SFX"},
    {"bus:/SFX/World", "bus:/SFX"},
    {"bus:/SFX/Player/Footsteps", "bus:/SFX/Player"},
    {"bus:/SFX/Logos", "bus:/SFX"},
    {"bus:/UI", "bus:/"},
};

// Each of these steers the music event: through a track's conditions, the drum layer's curve or
// the pause modifier. A name used there has to be listed here too, or the event would not declare
// it.
const char* const kMusicParameters[] = {"GameState",         "PauseState",       "LevelStates",
                                        "LargeBattleSelection", "SmallBattleSelect", "OutOfCombatSelect",
                                        "LargeBattleWaves",  "GoodEvil"};
constexpr const char* kProximity = "Enemy Proximity";

// Events declare a parameter by this full path, while conditions, curves and modifiers use the
// bare name.
std::string ParameterPath(const std::string& name) { return "parameter:/" + name; }

// Parameters are floats, so a whole number is matched by a band of half a unit to each side: value
// 2 gives 1.5 to 2.5. Neighbouring values thus meet without a gap.
BankCondition Exactly(const std::string& parameter, int value) {
  return {parameter, static_cast<float>(value) - 0.5f, static_cast<float>(value) + 0.5f};
}

// The curve is left at its default; callers that need one set it on the returned clip before
// adding that clip to an event.
BankClip Clip(const std::string& sample, bool loop, float gain, std::vector<BankCondition> conditions = {}) {
  BankClip clip;
  clip.sample = sample;
  clip.loop = loop;
  clip.gain = gain;
  clip.conditions = std::move(conditions);
  return clip;
}

// The bus path has to be one of those in kBuses. Crossfade keeps its default unless the caller
// sets it, as the music and the footsteps do.
BankEvent Event(const std::string& path, bool oneShot, const std::string& bus, float fadeOut = 0.3f) {
  BankEvent event;
  event.path = path;
  event.oneShot = oneShot;
  event.busPath = bus;
  event.fadeOut = fadeOut;
  return event;
}

// A sample made by `make` and one clip playing it, in one go.
void AddSimple(BankPlan& bank, BankEvent event, const std::string& sample, bool loop, float gain,
               std::function<synth::Buffer()> make) {
  // The clip goes in first because the bank stores a copy of the event, which later changes to
  // this one would not reach.
  event.clips.push_back(Clip(sample, loop, gain));
  bank.data.events.push_back(event);
  bank.samples.push_back({sample, std::move(make)});
}

// One piece of music with the parameter ranges it is meant for; MusicBank turns each into a
// looping clip and a sample of the same name.
struct Track {
  std::string name;
  music::Piece piece;
  std::vector<BankCondition> when;
};

// The seed is the piece's own number, different for every track below, and eight bars is the usual
// length; only the splash music asks for four.
music::Piece PieceOf(music::Mood mood, int root, bool minor, float bpm, std::vector<int> chords, music::Lead lead,
                     uint32_t seed, int bars = 8) {
  music::Piece p;
  p.mood = mood;
  p.root = root;
  p.minor = minor;
  p.bpm = bpm;
  p.progression = std::move(chords);
  p.lead = lead;
  p.seed = seed;
  p.bars = bars;
  return p;
}

std::vector<Track> Tracks() {
  using music::Lead;
  using music::Mood;
  // Covers GameState 2 and 3. The values 0, 1, 4 and 5 are left to the splash, menu, winning and
  // credits tracks.
  const BankCondition inLevel{"GameState", 1.5f, 3.5f};
  // The condition sets are kept apart so that no two tracks fit the same state. The two winning
  // tracks split GoodEvil at 0.5, and the huge outer bounds leave no value outside both.
  std::vector<Track> tracks = {
      {"music_splash", PieceOf(Mood::Dawn, 50, false, 60, {0, 3, 5, 4}, Lead::Bell, 11, 4), {Exactly("GameState", 0)}},
      {"music_menu", PieceOf(Mood::Calm, 55, false, 88, {0, 4, 5, 3}, Lead::Flute, 12), {Exactly("GameState", 1)}},
      {"music_explore", PieceOf(Mood::Bright, 53, false, 92, {0, 3, 1, 4}, Lead::Pluck, 13),
       {inLevel, Exactly("LevelStates", 0)}},
      {"music_win", PieceOf(Mood::Triumph, 55, false, 112, {0, 3, 4, 0}, Lead::Brass, 14),
       {Exactly("GameState", 4), {"GoodEvil", -1e9f, 0.5f}}},
      {"music_win_dark", PieceOf(Mood::Triumph, 55, true, 104, {0, 5, 3, 4}, Lead::Strings, 15),
       {Exactly("GameState", 4), {"GoodEvil", 0.5f, 1e9f}}},
      {"music_credits", PieceOf(Mood::Calm, 53, false, 84, {0, 5, 3, 4}, Lead::Bell, 16), {Exactly("GameState", 5)}},
  };
  // The position in this array is the OutOfCombatSelect value that picks the piece, so reordering
  // changes what the game plays for a given number.
  const music::Piece calm[4] = {
      PieceOf(Mood::Calm, 50, false, 84, {0, 5, 3, 4}, Lead::Flute, 21),
      PieceOf(Mood::Calm, 57, true, 80, {0, 5, 2, 6}, Lead::Bell, 22),
      PieceOf(Mood::Bright, 55, false, 96, {0, 3, 0, 4}, Lead::Pluck, 23),
      PieceOf(Mood::Dark, 52, true, 76, {0, 3, 5, 4}, Lead::Flute, 24),
  };
  // For i = 2 this gives music_calm2, tied to LevelStates 0.5 to 1.5 and OutOfCombatSelect 1.5 to
  // 2.5.
  for (int i = 0; i < 4; ++i) {
    tracks.push_back({"music_calm" + std::to_string(i), calm[i],
                      {inLevel, Exactly("LevelStates", 1), Exactly("OutOfCombatSelect", i)}});
  }
  // Chosen by SmallBattleSelect in the same way, under LevelStates 2.
  const music::Piece small[4] = {
      PieceOf(Mood::Battle, 57, true, 128, {0, 5, 3, 4}, Lead::Strings, 31),
      PieceOf(Mood::Battle, 52, true, 132, {0, 6, 5, 4}, Lead::Brass, 32),
      PieceOf(Mood::Battle, 50, true, 124, {0, 3, 0, 4}, Lead::Strings, 33),
      PieceOf(Mood::Battle, 55, true, 136, {0, 5, 6, 4}, Lead::Brass, 34),
  };
  for (int i = 0; i < 4; ++i) {
    tracks.push_back({"music_battle" + std::to_string(i), small[i],
                      {inLevel, Exactly("LevelStates", 2), Exactly("SmallBattleSelect", i)}});
  }
  // Seven roots share four progressions, which wrap around: music_large5 takes root 48, the second
  // progression, strings and seed 46.
  const int roots[7] = {52, 57, 50, 55, 53, 48, 54};
  const std::vector<int> chords[4] = {{0, 5, 3, 4}, {0, 6, 5, 4}, {0, 3, 6, 4}, {0, 5, 2, 4}};
  for (int i = 0; i < 7; ++i) {
    // Every large battle piece keeps 140 bpm and the default eight bars, because one drum loop of
    // that tempo and length is laid over all of them.
    const Lead lead = i % 2 ? Lead::Strings : Lead::Brass;
    tracks.push_back({"music_large" + std::to_string(i),
                      PieceOf(Mood::Epic, roots[i], true, 140, chords[i % 4], lead, 41 + i),
                      {inLevel, Exactly("LevelStates", 3), Exactly("LargeBattleSelection", i)}});
  }
  return tracks;
}

// All music lives in a single looping event, so the game changes tracks by setting parameters
// instead of starting and stopping events.
BankPlan MusicBank() {
  BankPlan bank{"Music.bank", {}, {}};
  BankEvent event = Event("event:/Music/Music", false, "bus:/Music", 1.5f);
  event.crossfade = 1.2f;
  // Every parameter starts at 0, which matches the splash track until the game sets something
  // else.
  for (const char* name : kMusicParameters) event.parameters.push_back({ParameterPath(name), 0.0f});
  for (const Track& track : Tracks()) {
    event.clips.push_back(Clip(track.name, true, 0.55f, track.when));
    // The lambda needs its own copy: the list returned by Tracks() is gone after the loop, and the
    // function is stored for later use.
    const music::Piece piece = track.piece;
    bank.samples.push_back({track.name, [piece] { return music::Compose(piece); }});
  }
  // More drums with every wave of a large battle.
  BankClip drums = Clip("music_large_drums", true, 0.5f, {{"GameState", 1.5f, 3.5f}, Exactly("LevelStates", 3)});
  // The layer is silent at wave value 0 and reaches its full level at 2.
  drums.curve = {"LargeBattleWaves", 0.0f, 0.0f, 2.0f, 1.0f};
  event.clips.push_back(drums);
  bank.samples.push_back({"music_large_drums", [] { return music::DrumLayer(140, 8, 49); }});
  // Paused: the music steps back behind a closed door.
  event.modifiers.push_back({"PauseState", 0.5f, 1.5f, 0.55f, 700.0f});
  // Added last, since the bank keeps the event as it stands at this point, with its clips,
  // parameters and pause modifier.
  bank.data.events.push_back(event);
  return bank;
}

BankPlan AmbienceBank() {
  BankPlan bank{"Ambience.bank", {}, {}};
  AddSimple(bank, Event("event:/Ambience/Forest", false, "bus:/SFX/Ambience", 1.0f), "forest", true, 0.6f,
            [] { return effects::ForestAmbience(101); });
  return bank;
}

// Declares the parameter and sets the curve together, since the curve has nothing to follow
// without it. The level is full at 500 and falls to farGain at 4500. The clip must not yet be in
// the event, because the event would hold a copy without the curve.
void AddProximity(BankEvent& event, BankClip& clip, float farGain) {
  event.parameters.push_back({ParameterPath(kProximity), 0.0f});
  clip.curve = {kProximity, 500.0f, 1.0f, 4500.0f, farGain};
}

void AddCharacterSounds(BankPlan& bank) {
  BankEvent footsteps = Event("event:/Player/Footsteps", false, "bus:/SFX/Player/Footsteps", 0.1f);
  // Both surfaces loop in one event and the parameter chooses between them, so stepping from grass
  // (0) to dirt (1) blends over 0.15 seconds without a restart.
  footsteps.crossfade = 0.15f;
  footsteps.parameters.push_back({ParameterPath("SurfaceMaterial"), 0.0f});
  footsteps.clips.push_back(Clip("steps_grass", true, 0.45f, {Exactly("SurfaceMaterial", 0)}));
  footsteps.clips.push_back(Clip("steps_dirt", true, 0.5f, {Exactly("SurfaceMaterial", 1)}));
  bank.data.events.push_back(footsteps);
  bank.samples.push_back({"steps_grass", [] { return effects::Footsteps(false, 201); }});
  bank.samples.push_back({"steps_dirt", [] { return effects::Footsteps(true, 202); }});

  // One row per creature sound whose level depends on distance.
  struct Proximate {
    const char* path;
    bool oneShot;
    const char* sample;
    float gain, farGain;
    std::function<synth::Buffer()> make;
  };
  // The steps fade to nothing at the far end, while attack and death keep a fifth of their level
  // there.
  const Proximate basmu[] = {
      {"event:/Enemies/Basmu/BasmuSteps", false, "basmu_steps", 0.5f, 0.0f, [] { return effects::CreatureSteps(211); }},
      {"event:/Enemies/Basmu/BasmuAttack", true, "basmu_attack", 0.8f, 0.2f, [] { return effects::CreatureAttack(212); }},
      {"event:/Enemies/Basmu/BasmuDeath", true, "basmu_death", 0.8f, 0.2f, [] { return effects::CreatureDeath(213); }},
  };
  for (const Proximate& p : basmu) {
    BankEvent event = Event(p.path, p.oneShot, "bus:/SFX/Enemies", 0.2f);
    // A one-shot plays its clip once; the steps are not one and therefore loop.
    BankClip clip = Clip(p.sample, !p.oneShot, p.gain);
    // Has to come before the clip is added to the event below.
    AddProximity(event, clip, p.farGain);
    event.clips.push_back(clip);
    bank.data.events.push_back(event);
    bank.samples.push_back({p.sample, p.make});
  }
  AddSimple(bank, Event("event:/Enemies/Baccu/BaccuFlight", false, "bus:/SFX/Enemies", 0.2f), "baccu_flight", true,
            0.3f, [] { return effects::WingBuzz(221); });
  // Not a one-shot, yet it ends by itself: the clip does not loop.
  AddSimple(bank, Event("event:/Player/PlayerDeath", false, "bus:/SFX/Player", 0.5f), "player_death", false, 0.8f,
            [] { return effects::PlayerDeath(231); });
}

void AddOneShots(BankPlan& bank) {
  // There is no sample name in a row, because it is derived from the path.
  struct OneShot {
    const char* path;
    const char* bus;
    float gain;
    std::function<synth::Buffer()> make;
  };
  // Opposite sounds share one generator with a flag: PauseChime(true) for pausing and
  // PauseChime(false) for resuming, and likewise for the barrier.
  const OneShot shots[] = {
      {"event:/UI/Hover", "bus:/UI", 0.5f, [] { return effects::Hover(301); }},
      {"event:/UI/StartGame", "bus:/UI", 0.8f, [] { return effects::StartGame(302); }},
      {"event:/UI/PauseGame", "bus:/UI", 0.7f, [] { return effects::PauseChime(true, 303); }},
      {"event:/UI/UnpauseGame", "bus:/UI", 0.7f, [] { return effects::PauseChime(false, 304); }},
      {"event:/World/BarrierUp", "bus:/SFX/World", 0.8f, [] { return effects::Barrier(true, 311); }},
      {"event:/World/BarrierDown", "bus:/SFX/World", 0.8f, [] { return effects::Barrier(false, 312); }},
      {"event:/World/WaveComplete", "bus:/SFX/World", 0.7f, [] { return effects::WaveComplete(313); }},
      {"event:/World/KodamaRescued", "bus:/SFX/World", 0.8f, [] { return effects::SpiritRescued(314); }},
      {"event:/World/FoundKodama", "bus:/SFX/World", 0.8f, [] { return effects::SpiritFound(315); }},
      {"event:/World/WinningZoomOut", "bus:/SFX/World", 0.8f, [] { return effects::WinningZoomOut(316); }},
      {"event:/Projectiles/RangedHit", "bus:/SFX/Player", 0.7f, [] { return effects::ProjectileHit(321); }},
      {"event:/Projectiles/BaccuSpitHit", "bus:/SFX/Enemies", 0.7f, [] { return effects::SpitHit(322); }},
      {"event:/Projectiles/RangedFizzle", "bus:/SFX/Player", 0.5f, [] { return effects::Fizzle(323); }},
      {"event:/Enemies/Baccu/BaccuSpit", "bus:/SFX/Enemies", 0.7f, [] { return effects::Spit(331); }},
      {"event:/Enemies/Baccu/BaccuDeath", "bus:/SFX/Enemies", 0.8f, [] { return effects::FlierDeath(332); }},
      {"event:/Enemies/Baccu/BaccuDamage", "bus:/SFX/Enemies", 0.7f, [] { return effects::FlierDamage(333); }},
      {"event:/Enemies/Basmu/BasmuHurt", "bus:/SFX/Enemies", 0.8f, [] { return effects::CreatureHurt(334); }},
      {"event:/Player/SwordHit", "bus:/SFX/Player", 0.8f, [] { return effects::SwordHit(341); }},
      {"event:/Player/PlayerDamage", "bus:/SFX/Player", 0.8f, [] { return effects::PlayerDamage(342); }},
      {"event:/Player/DashBase", "bus:/SFX/Player", 0.7f, [] { return effects::DashWhoosh(343); }},
      {"event:/Player/RangedThrow", "bus:/SFX/Player", 0.6f, [] { return effects::Throw(344); }},
      {"event:/Player/DashEmpty", "bus:/SFX/Player", 0.6f, [] { return effects::DashEmpty(345); }},
      {"event:/Logos/Logo1", "bus:/SFX/Logos", 0.8f, [] { return effects::Logo(1, 351); }},
      {"event:/Logos/Logo2", "bus:/SFX/Logos", 0.8f, [] { return effects::Logo(2, 352); }},
      {"event:/Logos/Logo3", "bus:/SFX/Logos", 0.8f, [] { return effects::Logo(3, 353); }},
      {"event:/Voice/ElderKodama", "bus:/SFX/Voice", 0.9f, [] { return effects::ElderVoice(361); }},
  };
  for (const OneShot& shot : shots) {
    const std::string path = shot.path;
    // Takes what follows the last slash: "event:/Player/SwordHit" gives "sfx_SwordHit". Two rows
    // ending in the same word would therefore claim the same sample name, even in different
    // folders.
    const std::string sample = "sfx_" + path.substr(path.rfind('/') + 1);
    AddSimple(bank, Event(path, true, shot.bus, 0.3f), sample, false, shot.gain, shot.make);
  }
}

// A stable GUID from the path, so the list never changes between builds.
std::string GuidOf(const std::string& path) {
  // Two independent 64-bit hashes supply the 128 bits. Changing a constant here would change every
  // id.
  uint64_t h1 = 1469598103934665603ull, h2 = 1099511628211ull;
  // Reading bytes as unsigned gives the same result whether or not the platform's char is signed,
  // and overflow simply wraps.
  for (unsigned char c : path) {
    h1 = (h1 ^ c) * 1099511628211ull;
    h2 = (h2 + c) * 6364136223846793005ull + 1442695040888963407ull;
  }
  // The text takes 38 characters and a terminating zero. The first hash fills the groups of 8, 4
  // and 4 digits, the second those of 4 and 12.
  char text[40];
  std::snprintf(text, sizeof(text), "{%08x-%04x-%04x-%04x-%012llx}", static_cast<unsigned>(h1 >> 32),
                static_cast<unsigned>((h1 >> 16) & 0xffff), static_cast<unsigned>(h1 & 0xffff),
                static_cast<unsigned>(h2 >> 48), static_cast<unsigned long long>(h2 & 0xffffffffffffull));
  return text;
}

}  // namespace

std::vector<BankPlan> Plan() {
  BankPlan master{"Master.bank", {}, {}};
  // Buses are added in table order, so a row's index becomes the bus index, each at level 1.
  for (const auto& bus : kBuses) master.data.buses.push_back({bus[0], bus[1], 1.0f});
  BankPlan sfx{"SFX.bank", {}, {}};
  AddCharacterSounds(sfx);
  AddOneShots(sfx);
  return {master, MusicBank(), AmbienceBank(), sfx};
}

// Lists banks, buses, events and parameters in that order, one "{guid} path" per line.
std::string GuidList(const std::vector<BankPlan>& banks) {
  std::string text;
  auto line = [&](const std::string& path) { text += GuidOf(path) + " " + path + "\n"; };
  // The extension is cut off, so "Master.bank" is listed as "bank:/Master".
  for (const BankPlan& bank : banks) line("bank:/" + bank.fileName.substr(0, bank.fileName.rfind('.')));
  for (const auto& bus : kBuses) line(bus[0]);
  // Several events can declare the same parameter, as the three Basmu sounds do with the
  // proximity. The set lists it once and puts the names in a fixed, sorted order.
  std::set<std::string> parameters;
  for (const BankPlan& bank : banks) {
    for (const BankEvent& event : bank.data.events) {
      line(event.path);
      for (const audio::BankParameter& p : event.parameters) parameters.insert(p.path);
    }
  }
  for (const std::string& p : parameters) line(p);
  return text;
}

}  // namespace catalogue
