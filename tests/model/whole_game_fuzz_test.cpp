// The whole game under random play: from random moments of real games (the autoplay player run
// to a random minute of a random seed), random sequences of everything a player can do - keys of
// every kind, clicks on what is shown, hovers, token drags, list rows, text, the difficulty bar,
// waits, saves and loads into random slots, the pause - all through the headless runner. After
// every step the invariants below must hold: nothing the player did is lost, no timer of a closed
// mode runs, one mode owns the screen, and a save and a load give back the same game.
//
// A failure prints the runner script that reproduces it. TAPQUEST_MODEL_SEQUENCES and
// TAPQUEST_MODEL_STEPS set a longer run (see docs/performance.md).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <random>
#include <set>
#include <sstream>

#include "bot/invariants.h"
#include "combat/player/combat_actions.h"
#include "core/pause.h"
#include "headless/runner.h"
#include "save/load_game.h"
#include "save/save_file.h"
#include "save/save_game.h"
#include "tests/support/test_game.h"
#include "world/tile_codes.h"

namespace tq {

namespace {

int EnvOr(const char* name, int fallback) {
  const char* v = std::getenv(name);
  return v ? std::max(1, std::atoi(v)) : fallback;
}

constexpr TimerId kFightTimers[] = {TimerId::Timer4,    TimerId::Timer5,   TimerId::Timer6,  TimerId::Timer7,
                                    TimerId::Timer8,    TimerId::Timer9,   TimerId::Timer14, TimerId::Timer16_0,
                                    TimerId::Timer16_1, TimerId::Timer16_2};
constexpr int kMusicElements[] = {7, 8, 9, 10, 11};
constexpr int kOutro = 21;

// The panels that own the screen when shown; with none of them the map must be live.
bool AnyPanelShown(const Screen& s) {
  for (const Element* f : {&s.Frame2, &s.Frame3, &s.Frame5, &s.Frame7, &s.Frame8, &s.Frame9, &s.Frame10, &s.Frame11,
                           &s.Frame14, &s.Frame15, &s.Frame16, &s.Frame18, &s.Frame20, &s.Frame21, &s.Frame22})
    if (f->shown()) return true;
  return false;
}

// A level-up waits on the character panel (its level-up form, with "Gotowe").
bool LevelUpShown(const Screen& s) { return s.Frame3.shown() && s.Command5.shown() && !s.Frame14.shown(); }

int AttributeSum(const GameState& st) { return st.strength + st.endurance + st.intelligence; }

// What the fuzzer saw before a step, to judge what the step did.
struct Before {
  std::array<int16_t, kMapCells> map{};
  int16_t chapter;
  int attributes;
  int abilities;
  bool inCombat, victoryShown, shopShown, levelUpShown, loadShown, dialogue, creation, ending, commandFiveLive, paused;
  std::string shopOffer;
  bool offerEnabled;
};

std::string ShopOffer(const Screen& s) {
  return s.Label49[0].caption + "/" + s.Label49[1].caption + "/" + s.Label49[2].caption + "/" + s.Label50.tag + "/" +
         s.Image11[2].tag;
}

Before Look(const Game& g) {
  const GameState& st = g.state;
  const Screen& s = g.screen;
  Before b;
  b.map = st.map.code;
  b.chapter = st.chapter;
  b.attributes = AttributeSum(st);
  b.abilities = static_cast<int>(std::count(st.abilities.begin(), st.abilities.end(), true));
  b.inCombat = st.inCombat;
  b.victoryShown = s.Frame8.shown();
  b.shopShown = s.Frame18.shown();
  b.levelUpShown = LevelUpShown(s);
  b.loadShown = s.Frame11.shown();
  b.dialogue = st.inDialogue;
  b.creation = s.Frame3.shown() && s.Command4.shown();
  b.ending = s.Frame22.shown();
  b.commandFiveLive = s.Command5.shown() && s.Command5.enabled;
  b.paused = Paused(g);
  b.shopOffer = ShopOffer(s);
  b.offerEnabled = s.Image11[2].enabled;
  return b;
}

/// The fuzzer's own record of the game it plays, apart from the game's.
struct Model {
  int merchantCell = -1;           ///< the merchant whose shop is open
  int levelsAccepted = 0;          ///< levels whose points the player has taken with "Gotowe" (or loaded)
  int16_t weaponAtFightStart = 0;  ///< weapon bonus when the running fight began
  bool fightTracked = false;

  void restart(const Game& g) {
    // A shop the real game left open belongs to the merchant it met last.
    merchantCell = g.screen.Frame18.shown() ? g.state.encounterCell : -1;
    levelsAccepted = g.state.level - (LevelUpShown(g.screen) ? 1 : 0);
    fightTracked = false;
  }
};

class WholeGame {
 public:
  WholeGame(uint64_t seed, std::mt19937_64& rng) : tg_(seed), rng_(rng), runner_(tg_.game, tg_.media, out_) {}

  Game& game() { return tg_.game; }
  const std::string& script() const { return script_; }

  /// Runs one runner line and checks every invariant; returns the first broken rule.
  std::string step(const std::string& line) {
    Game& g = tg_.game;
    script_ += line + "\n";
    const Before b = Look(g);
    std::string stateBefore;
    const bool inert = inertClick(line);
    if (inert) stateBefore = runner_.dumpState();
    try {
      runner_.execute(line);
    } catch (const std::exception& e) {
      return std::string("the runner refused a player's command: ") + e.what();
    }
    out_.str("");
    if (inert && runner_.dumpState() != stateBefore) return "a hidden or disabled element's handler ran: " + line;
    return judge(b, line);
  }

  /// Saves into a scratch slot and loads it into a second game: every saved field must come back,
  /// and a level-up that waited must wait again; or the save is refused.
  std::string saveRoundTrip() {
    Game& g = tg_.game;
    // Experience handed out by a sequence's set-up waits for the next level check: until then the
    // game holds what no play can make, and a load would run that check.
    if (g.state.experience >= g.state.nextLevelExperience && !LevelUpShown(g.screen)) return {};
    if (SaveSlot(g, 5) != SaveResult::Saved) return {};
    SlotContents file = ReadSaveFile(g.files.saveSlot(5));
    if (file.status != SlotStatus::Valid) return "a save the game wrote does not read back";
    TestGame other(7);
    other.game.advanceBy(5000);
    ApplySave(other.game, *file.data);
    const std::string wrote = FormatSave(CaptureSave(g.state)), read = FormatSave(CaptureSave(other.game.state));
    if (wrote != read) {
      size_t line =
          1 + std::count(wrote.begin(),
                         wrote.begin() + (std::mismatch(wrote.begin(), wrote.end(), read.begin(), read.end()).first -
                                          wrote.begin()),
                         '\n');
      return "a loaded save differs from the game that wrote it, from line " + std::to_string(line);
    }
    if (g.state.level > model_.levelsAccepted && !LevelUpShown(other.game.screen))
      return "a save during a level-up loses that level's points";
    return {};
  }

  /// Runs a line of the sequence's set-up, unjudged: the game a sequence starts from.
  void prepare(const std::string& line) {
    script_ += line + "\n";
    runner_.execute(line);
    out_.str("");
  }
  /// Starts the model from the game as it stands.
  void begin() { model_.restart(tg_.game); }

  std::string randomLine();

 private:
  bool inertClick(const std::string& line) {
    if (line.rfind("click ", 0) != 0) return false;
    const Element* e = tg_.game.screen.find(line.substr(6));
    return e && (!e->shown() || !e->enabled) && !Paused(tg_.game);
  }

  std::string judge(const Before& b, const std::string& line);

  TestGame tg_;
  std::mt19937_64& rng_;
  std::ostringstream out_;
  Runner runner_;
  Model model_;
  std::string script_;
};

std::string WholeGame::judge(const Before& b, const std::string& line) {
  Game& g = tg_.game;
  const GameState& st = g.state;
  const Screen& s = g.screen;
  const Timers& t = g.timers;

  // The autoplay player's stretch is the real game a sequence starts from: like a load, the
  // model starts again from what it finds.
  const bool loaded = (line == "click Command9" && b.loadShown && !s.Frame11.shown()) || line.rfind("autoplay", 0) == 0;
  const bool created = line == "click Command4" && b.creation && !s.Command4.shown();
  const bool newChapter = st.chapter != b.chapter;
  if (loaded || created) model_.restart(g);

  // Fight timers and the fight's screen.
  for (TimerId id : kFightTimers)
    if (t.enabled(id) && !(st.inCombat && s.Frame7.shown())) return Timers::name(id) + " runs with no fight on screen";
  const bool defeatUnderLoad = st.inCombat && s.Image8[3].visible && s.Frame11.shown();
  if (st.inCombat != (s.Frame7.shown() || s.Frame22.shown() || defeatUnderLoad))
    return st.inCombat ? "inCombat with no fight on screen" : "a fight on screen without inCombat";
  for (TimerId id : {TimerId::Timer1, TimerId::Timer2, TimerId::Timer3})
    if (t.enabled(id) && !(st.inDialogue && s.Frame5.shown())) return Timers::name(id) + " runs with no conversation";
  if (t.enabled(TimerId::Timer19) && !s.Frame22.shown()) return "the credits scroll with no ending shown";
  if (t.enabled(TimerId::Timer17) && !s.Frame20.shown()) return "the intro runs with no intro shown";
  if (t.enabled(TimerId::Timer18) && !s.Frame21.shown()) return "a chapter change runs with no title card";
  if (std::string fight = CheckFightInvariants(g); !fight.empty()) return fight;

  // One mode owns the screen: with no panel up, the hero walks a live map.
  if (!AnyPanelShown(s) && !(g.session.mapLoaded && s.Image3.visible)) return "no mode owns the screen";
  if (!st.musicOn)
    for (int e : kMusicElements)
      if (tg_.media.playing(e)) return "a tune plays with the music off";
  if (tg_.media.playing(kOutro) && !s.Frame22.shown()) return "the ending's track plays with no ending";

  // The blessing: while it lasts the hero is never weaker, and it lasts one fight.
  if (!st.inCombat && st.spellWeaponBonus != 0) return "the blessing's bonus outlives its fight";
  if (st.inCombat && !b.inCombat && !loaded) {
    model_.weaponAtFightStart = st.weaponBonus;
    model_.fightTracked = true;
  }
  if (model_.fightTracked && !loaded && st.weaponBonus < model_.weaponAtFightStart)
    return "the weapon bonus fell below its value before the fight";
  if (!st.inCombat) model_.fightTracked = false;
  if (b.victoryShown && !s.Frame8.shown() && !st.inCombat && st.abilities[4] && !st.spellUsable[3])
    return "a won fight did not give the blessing back";

  // Levels: each waits on the panel until "Gotowe" takes its points; none is passed over.
  if (line == "click Command5" && b.commandFiveLive && b.levelUpShown && !b.paused) ++model_.levelsAccepted;
  if (!loaded && !created) {
    const int waiting = st.level - model_.levelsAccepted;
    if (waiting != (LevelUpShown(s) ? 1 : 0))
      return "levels waiting: " + std::to_string(waiting) + ", level-up panels shown: " + (LevelUpShown(s) ? "1" : "0");
    const bool attributeStep = line == "click Command5" || line == "click Command17" || b.dialogue;
    if (AttributeSum(st) != b.attributes && !attributeStep) return "attributes changed outside a level-up or a boost";
    const int abilities = static_cast<int>(std::count(st.abilities.begin(), st.abilities.end(), true));
    if (abilities != b.abilities && line != "click Command17") return "an ability came or went outside the choice";
  }

  // The merchant: one offer per visit, sold once; leaving turns exactly his cell to grass.
  if (!b.shopShown && s.Frame18.shown()) {
    model_.merchantCell = -1;
    for (int d : {-1, 1, -kMapColumns, kMapColumns}) {
      const int c = StepTarget(st.playerCell, d);
      if (c >= 0 && b.map[c] == tile::kMerchant && line.find(' ') != std::string::npos) model_.merchantCell = c;
    }
  }
  if (b.shopShown && s.Frame18.shown() && (ShopOffer(s) != b.shopOffer || (!b.offerEnabled && s.Image11[2].enabled)))
    return "an open shop changed its offer";
  if (loaded || created || newChapter || b.ending || s.Frame22.shown() || b.dialogue) return {};
  std::vector<int> changed;
  for (int c = 0; c < kMapCells; ++c)
    if (st.map.code[c] != b.map[c]) changed.push_back(c);
  const bool leftShop = b.shopShown && !s.Frame18.shown();
  if (leftShop && model_.merchantCell >= 0) {
    const int m = model_.merchantCell;
    if (changed != std::vector<int>{m} || st.map.code[m] != tile::kGrass)
      return "leaving the shop did not turn exactly the merchant's cell to grass";
    return {};
  }
  if (b.victoryShown && !s.Frame8.shown()) {
    if (changed.size() > 1) return "a victory changed more than its monster's cell";
    if (changed.size() == 1 && !IsMonsterTile(b.map[changed[0]])) return "a victory changed a cell with no monster";
    return {};
  }
  if (!changed.empty()) return "cell " + std::to_string(changed[0]) + " changed on '" + line + "'";
  return {};
}

// Keys of every kind: the walking keys, Space and Enter, letters, digits, the keypad, F-keys,
// punctuation and Pause.
constexpr int kKeys[] = {37,  38,  39,  40,  65,  87,  68,  83,  32,  13,  27,  8,   9,   48,  53,  57,  96,  101,
                         105, 106, 107, 109, 110, 111, 112, 116, 123, 186, 187, 188, 189, 190, 191, 192, 219, 222};

std::string WholeGame::randomLine() {
  Game& g = tg_.game;
  Screen& s = g.screen;
  auto pick = [&](int n) { return static_cast<int>(std::uniform_int_distribution<int>(0, n - 1)(rng_)); };
  auto chance = [&](int percent) { return pick(100) < percent; };

  // In a fight a player types the rows on screen: whole actions, the spells more often, or
  // single letters.
  if (s.Frame7.shown() && g.state.inCombat && chance(60)) {
    if (chance(10) && !s.Frame15.shown() && !s.Frame8.shown()) return "autofight 90 0.9";
    const int n = chance(30) ? 10 + pick(2) : 1 + pick(kActionCount);
    std::string row = HeadCell(s, n).shown() ? HeadCell(s, n).caption : "";
    for (const Element& e : ExtraRow(s, n))
      if (e.shown()) row += e.caption;
    if (chance(30) && !row.empty()) row = row.substr(0, 1 + pick(static_cast<int>(row.size())));
    if (!row.empty() && std::all_of(row.begin(), row.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
      return "type " + row;
  }
  switch (pick(20)) {
    case 0:
    case 1:
    case 2:
    case 3:
      return "key " + std::to_string(kKeys[pick(8)]);
    case 4:
      return "key " + std::to_string(kKeys[pick(static_cast<int>(std::size(kKeys)))]);
    case 5:
    case 6:
      return "type " + std::string(1, static_cast<char>('A' + pick(26)));
    case 7:
    case 8:
    case 9: {
      // A click on something shown and enabled, now and then on something that is not.
      std::vector<const Element*> live, dead;
      for (const Element* e : s.all()) {
        if (!g.events.hasClick(e->name)) continue;
        (e->shown() && e->enabled ? live : dead).push_back(e);
      }
      auto& from = !live.empty() && !chance(10) ? live : dead;
      if (from.empty()) return "wait 10";
      return "click " + from[pick(static_cast<int>(from.size()))]->name;
    }
    case 10: {
      static const char* kHovers[] = {"Label37", "Label37",    "Form1",      "Frame13", "List4",
                                      "Label38", "Image11(0)", "Image11(2)", "Label39"};
      return "move " + std::string(kHovers[pick(static_cast<int>(std::size(kHovers)))]);
    }
    case 11:
      return "drag Label3(" + std::to_string(pick(3)) + ") Label4(" + std::to_string(pick(3)) + ")";
    case 12: {
      for (Element* list : {&s.List1, &s.List2, &s.List3, &s.List4})
        if (list->shown() && !list->items.empty() && chance(70))
          return "select " + list->name + " " + std::to_string(pick(static_cast<int>(list->items.size())));
      return "wait 50";
    }
    case 13: {
      static const char* kNames[] = {"Zbyszko", "", "  ", "\"Ala\"", "Ąę \x1b[1m", "Bardzo długie imię bohatera"};
      return "text Text1 " + std::string(kNames[pick(static_cast<int>(std::size(kNames)))]);
    }
    case 14:
      return "scroll HScroll1 " +
             std::to_string(s.HScroll1.minimum + pick(s.HScroll1.maximum - s.HScroll1.minimum + 1));
    case 15:
    case 16:
      return "wait " + std::to_string(chance(3) ? 60000 : chance(10) ? 6000 : pick(1200));
    case 17: {
      // Save or load through the corner menu, into a random slot.
      const bool save = chance(50);
      if (!s.Frame10.shown() && !s.Frame11.shown())
        return chance(50) ? "move Label37" : (save ? "click Label38" : "click Label39");
      Element& list = s.Frame10.shown() ? s.List1 : s.List2;
      if (list.selected < 0 || chance(30)) return "select " + list.name + " " + std::to_string(pick(kSaveSlots));
      return s.Frame10.shown() ? "click Command8" : "click Command9";
    }
    case 18:
      return chance(50) ? "pause" : "resume";
    default:
      return "move Label37";
  }
}

}  // namespace

// Random sequences from random moments of real games; every invariant after every step.
TEST(WholeGame, InvariantsHoldUnderRandomPlay) {
  const int sequences = EnvOr("TAPQUEST_MODEL_SEQUENCES", 300);
  const int steps = EnvOr("TAPQUEST_MODEL_STEPS", 200);
  std::mt19937_64 rng(EnvOr("TAPQUEST_MODEL_SEED", 1));
  long long total = 0;
  std::map<std::string, long long> found;
  for (int n = 0; n < sequences; ++n) {
    const uint64_t seed = rng() % 100000;
    WholeGame w(seed, rng);
    // A real game up to a random minute: the start menu, the intro, creation, then play.
    const int minute = static_cast<int>(rng() % 36);
    w.prepare("wait 5000");
    if (minute > 0) w.prepare("autoplay 60 0.95 " + std::to_string(minute));
    // Now and then a hero of other choices: a spell he did not pick, or experience for a few
    // levels at once.
    if (w.game().session.mapLoaded && rng() % 2 == 0) {
      const int spell = 1 + static_cast<int>(rng() % 4);
      w.prepare("set abilities(" + std::to_string(spell) + ") True");
      w.prepare("set spellUsable(" + std::to_string(spell - 1) + ") True");
    }
    if (w.game().session.mapLoaded && rng() % 3 == 0)
      w.prepare("set experience " + std::to_string(w.game().state.experience + static_cast<int>(rng() % 3000)));
    w.begin();
    std::string failure;
    for (int i = 0; i < steps && failure.empty(); ++i, ++total) {
      failure = w.step(w.randomLine());
      if (failure.empty() && i % 10 == 9) failure = w.saveRoundTrip();
    }
    if (failure.empty()) continue;
    // TAPQUEST_MODEL_SURVEY=1 goes on after a failure and lists each broken rule once, with the
    // number of steps it took to find it.
    if (const char* focus = std::getenv("TAPQUEST_MODEL_FOCUS"); focus && failure.find(focus) == std::string::npos)
      continue;
    if (std::getenv("TAPQUEST_MODEL_SURVEY")) {
      if (found.emplace(failure, total).second) std::printf("found after %lld steps: %s\n", total, failure.c_str());
      continue;
    }
    FAIL() << failure << "\nafter " << total << " steps; reproduce with\n  tapquest --headless --seed " << seed
           << " <<'EOF'\n"
           << w.script() << "EOF";
  }
  EXPECT_TRUE(found.empty()) << found.size() << " rules broken";
  std::printf("%lld random steps over %d sequences\n", total, sequences);
}

}  // namespace tq
