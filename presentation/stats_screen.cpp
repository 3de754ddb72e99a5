// The Statystyki screen: what the coach knows of the player's typing, drawn over the map while
// nothing else runs. The chart is drawn by the window from the coach's model; the rest is here.
#include "presentation/stats_screen.h"

#include <algorithm>
#include <cmath>

#include "coach/coach.h"
#include "core/game.h"
#include "presentation/menus.h"
#include "presentation/parchment.h"
#include "presentation/presentation_layout.h"

namespace tq {

namespace {

constexpr Rgb kUnused{200, 196, 186};

constexpr int kKeySize = 540;
constexpr int kKeyPitch = 600;
constexpr int kKeyboardTop = 4140;
constexpr int kStripHeight = 105;

constexpr Rgb kTrainingOn{150, 206, 120};
constexpr Rgb kMarkedKey{20, 60, 200};

Rgb blend(Rgb a, Rgb b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  auto mix = [t](uint8_t x, uint8_t y) { return static_cast<uint8_t>(std::lround(x + (y - x) * t)); };
  return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b)};
}

Element& panel(Game& game) { return *game.screen.find("StatsScreen"); }

// "12 345": groups of three digits the Polish way.
std::string thousands(int64_t n) {
  const std::string digits = std::to_string(n);
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0 && digits[i - 1] != '-') out += ' ';
    out += digits[i];
  }
  return out;
}

std::string percent(double value) { return std::to_string(static_cast<long>(std::lround(value))) + "%"; }

// Panels that own the screen while shown: nothing else may open over them.
bool anotherPanelOwnsTheScreen(const Game& game) {
  const Screen& s = game.screen;
  if (game.state.inCombat || game.state.inDialogue) return true;
  for (const Element* f : {&s.Frame3, &s.Frame5, &s.Frame7, &s.Frame8, &s.Frame9, &s.Frame10, &s.Frame11, &s.Frame15,
                           &s.Frame16, &s.Frame18, &s.Frame19, &s.Frame20, &s.Frame21, &s.Frame22})
    if (f->visible) return true;
  return false;
}

// The switch and the marks on the keys, from the player's training.
void fillTraining(Game& game) {
  Screen& s = game.screen;
  const TextCatalogue& t = game.texts;
  const LetterTraining& training = CoachOf(game).training;
  Element& toggle = *s.find("StatsTraining");
  // What the switch would train: it says so, on or off, when there is nothing to train yet.
  LetterTraining asIfOn = training;
  asIfOn.on = true;
  const std::string letters = TrainedLetters(asIfOn, CoachOf(game).model);
  std::string state;
  for (char c : letters) state += (state.empty() ? "" : " ") + std::string(1, c);
  if (letters.empty()) state = t.get("coach.training.tooLittle");
  if (!training.on) state = t.get("coach.training.off") + (letters.empty() ? " (" + state + ")" : std::string());
  toggle.caption = t.get("coach.training.switch") + ": " + state;
  toggle.sunken = training.on;
  toggle.back = training.on ? kTrainingOn : kParchment;
  // A marked key is pressed in, its letter in blue.
  for (int i = 0; i < kCoachLetters; ++i) {
    Element& key = *s.find("StatsKey(" + std::to_string(i) + ")");
    key.sunken = training.marked.find(static_cast<char>('A' + i)) != std::string::npos;
    key.fore = key.sunken ? kMarkedKey : kStatsKey.fore.value();
  }
}

void clickKey(Game& game, int index) {
  if (!StatsScreenOpen(game)) return;
  LetterTraining training = CoachOf(game).training;
  if (!ToggleMarkedLetter(training, static_cast<char>('A' + index))) return;
  SetLetterTraining(game, training);
  fillTraining(game);
}

void clickSwitch(Game& game) {
  if (!StatsScreenOpen(game)) return;
  LetterTraining training = CoachOf(game).training;
  training.on = !training.on;
  SetLetterTraining(game, training);
  fillTraining(game);
}

}  // namespace

Rgb SlipColour(const LetterTally& t) {
  if (t.presses == 0) return kUnused;
  const double rate = 100.0 * t.slips / t.presses / kRedSlipPercent;
  const Rgb green{92, 178, 76}, yellow{236, 204, 60}, red{214, 64, 48};
  return rate <= 0.5 ? blend(green, yellow, rate * 2) : blend(yellow, red, (rate - 0.5) * 2);
}

Rgb TimeColour(const LetterTally& t) {
  if (t.timed == 0) return kUnused;
  return blend({176, 214, 255}, {40, 28, 120}, (t.meanMs() - kFastKeyMs) / (kSlowKeyMs - kFastKeyMs));
}

int ChartSpeedCeiling(const CoachModel& model) {
  double best = 0;
  for (const FightPoint& p : model.recent) best = std::max(best, p.wpm);
  return std::max(30, static_cast<int>(std::ceil(best / 10)) * 10);
}

std::string TypedTime(int64_t ms) {
  const int64_t s = ms / 1000;
  if (s >= 3600) return std::to_string(s / 3600) + " godz. " + std::to_string(s / 60 % 60) + " min";
  if (s >= 60) return std::to_string(s / 60) + " min " + std::to_string(s % 60) + " s";
  return std::to_string(s) + " s";
}

bool StatsScreenOpen(const Game& game) {
  const Element* p = game.screen.find("StatsScreen");
  return p && p->visible;
}

bool OpenStatsScreen(Game& game) {
  Screen& s = game.screen;
  if (StatsScreenOpen(game) || anotherPanelOwnsTheScreen(game)) return false;
  CloseMenu(game);
  // Opened from the start menu, the screen takes its place and gives it back on closing.
  Element& p = panel(game);
  p.tag = s.Frame2.visible ? "start" : "";
  s.Frame2.hide();
  ReloadCoachModel(game);
  FillStatsScreen(game);
  p.show();
  return true;
}

void CloseStatsScreen(Game& game) {
  Element& p = panel(game);
  if (!p.visible) return;
  p.hide();
  if (p.tag == "start") game.screen.Frame2.show();
  p.tag.clear();
}

void FillStatsScreen(Game& game) {
  Screen& s = game.screen;
  const CoachModel& m = CoachOf(game).model;
  const TextCatalogue& t = game.texts;

  s.find("StatsTotals")->caption = FillIn(
      FillIn(FillIn(FillIn(t.get("coach.stats.totals"), "{fights}", thousands(m.fights)), "{keys}", thousands(m.keys)),
             "{time}", TypedTime(m.typedMs)),
      "{best}", std::to_string(static_cast<long>(std::lround(m.bestWpm))));

  std::string slips = t.get("coach.stats.slips");
  const auto top = m.topSlips(5);
  if (top.empty()) slips += "\n" + t.get("coach.stats.noSlips");
  for (size_t i = 0; i < top.size(); ++i) {
    const std::string pressed = top[i].pressed ? std::string(1, top[i].pressed) : t.get("coach.otherKey");
    slips += "\n" + std::to_string(i + 1) + ". " +
             FillIn(FillIn(FillIn(t.get("coach.stats.slip"), "{pressed}", pressed), "{expected}",
                           std::string(1, top[i].expected)),
                    "{count}", thousands(top[i].count));
  }
  s.find("StatsSlips")->caption = slips;

  s.find("StatsChartTitle")->caption =
      FillIn(t.get("coach.stats.chart"), "{n}", std::to_string(std::min(m.recent.size(), kRecentFights)));
  Element& chart = *s.find("StatsChart");
  chart.value = ChartSpeedCeiling(m);
  chart.caption = m.recent.empty() ? t.get("coach.stats.noFights") : "";

  for (int i = 0; i < kCoachLetters; ++i) {
    const LetterTally& tally = m.letters[i];
    Element& key = *s.find("StatsKey(" + std::to_string(i) + ")");
    key.back = SlipColour(tally);
    s.find("StatsKeyTime(" + std::to_string(i) + ")")->back = TimeColour(tally);
    key.toolTip =
        tally.presses == 0
            ? std::string(1, static_cast<char>('A' + i)) + ": " + t.get("coach.stats.keyUnused")
            : FillIn(FillIn(FillIn(FillIn(t.get("coach.stats.key"), "{letter}", std::string(1, 'A' + i)), "{presses}",
                                   thousands(tally.presses)),
                            "{slips}", percent(100.0 * tally.slips / tally.presses)),
                     "{ms}", tally.timed ? std::to_string(static_cast<long>(std::lround(tally.meanMs()))) : "–");
  }
  fillTraining(game);
}

KeyboardRows ArrangedKeyboard(KeyboardRows rows) {
  // Each letter once, where it first comes; a key that repeats one is left empty.
  bool placed[kCoachLetters] = {};
  for (std::string& row : rows)
    for (char& c : row) {
      const int i = CoachLetterIndex(c);
      if (i < 0 || placed[i])
        c = ' ';
      else
        placed[i] = true;
    }
  // A keymap that gives few letters of its own is not one to draw: the usual keyboard then.
  if (std::count(std::begin(placed), std::end(placed), true) < kCoachLetters / 2) return kStandardKeyboard;
  // A layout with no key for a letter still shows it: after the last row's keys.
  for (int i = 0; i < kCoachLetters; ++i)
    if (!placed[i]) rows[2] += static_cast<char>('A' + i);
  return rows;
}

void SetStatsKeyboard(Game& game, const KeyboardRows& layout) {
  const KeyboardRows rows = ArrangedKeyboard(layout);
  Screen& s = game.screen;
  const int width = panel(game).width;
  for (int row = 0; row < 3; ++row) {
    const int count = static_cast<int>(rows[row].size());
    // Each row starts a little further right, as on a keyboard.
    const int left = (width - 10 * kKeyPitch) / 2 + row * kKeyPitch / 3 + (row == 2 ? kKeyPitch / 3 : 0);
    for (int k = 0; k < count; ++k) {
      const int i = CoachLetterIndex(rows[row][k]);
      if (i < 0) continue;
      const int x = left + k * kKeyPitch, y = kKeyboardTop + row * kKeyPitch;
      s.find("StatsKey(" + std::to_string(i) + ")")->move(x, y, kKeySize, kKeySize - kStripHeight);
      s.find("StatsKeyTime(" + std::to_string(i) + ")")->move(x, y + kKeySize - kStripHeight, kKeySize, kStripHeight);
    }
  }
}

void InstallStatsScreen(Game& game) {
  Screen& s = game.screen;
  Element& p = s.addExtra("StatsScreen", nullptr, ElementKind::Frame);
  for (const char* name : {"StatsTitle", "StatsChartTitle"}) s.addExtra(name, &p, ElementKind::Label);
  Element& chart = s.addExtra("StatsChart", &p, ElementKind::Chart);
  for (const char* name : {"StatsTotals", "StatsSlips"}) s.addExtra(name, &p, ElementKind::Label);
  for (int i = 0; i < kCoachLetters; ++i) {
    Element& key = s.addExtra("StatsKey(" + std::to_string(i) + ")", &p, ElementKind::Label);
    ApplyStyle(key, game.texts, kStatsKey);
    key.caption = std::string(1, static_cast<char>('A' + i));
    ApplyStyle(s.addExtra("StatsKeyTime(" + std::to_string(i) + ")", &p, ElementKind::Shape), game.texts,
               kStatsKeyTime);
  }
  s.addExtra("StatsLegend", &p, ElementKind::Label);
  s.addExtra("StatsTraining", &p, ElementKind::Label);
  s.addExtra("StatsClose", &p, ElementKind::Button);
  // The start menu's way in, where its table leaves room before "Wyjście".
  s.addExtra("StartStats", &s.Frame2, ElementKind::Button);
  s.addExtra("StatsEntry", nullptr, ElementKind::Label, &s.Label38);
  ApplyLayout(s, game.texts, kStatsScreenLayout);
  chart.toolTip = game.texts.get("coach.stats.chartTip");
  s.find("StatsTraining")->toolTip = game.texts.get("coach.training.tip");
  SetStatsKeyboard(game, kStandardKeyboard);

  auto live = [](const char* name, void (*handler)(Game&)) {
    return std::pair<const char*, void (*)(Game&)>{name, handler};
  };
  for (const auto& entryAndHandler : {live("StartStats", [](Game& g) { OpenStatsScreen(g); }),
                                      live("StatsEntry",
                                           [](Game& g) {
                                             CloseMenu(g);
                                             OpenStatsScreen(g);
                                           }),
                                      live("StatsClose", CloseStatsScreen)}) {
    // Named copies: a lambda cannot capture a structured binding in every compiler we build with.
    const std::string n = entryAndHandler.first;
    void (*handler)(Game&) = entryAndHandler.second;
    game.events.onClick(n, [n, handler](Game& g, int) {
      const Element* e = g.screen.find(n);
      if (e && e->shown() && e->enabled) handler(g);
    });
  }
  game.events.onMouseMove("StatsEntry", [](Game& g, int) { HoldMenu(g); });
  // A click on a key, or on the strip under it, marks its letter for practice or unmarks it.
  game.events.onClick("StatsKey", clickKey);
  game.events.onClick("StatsKeyTime", clickKey);
  game.events.onClick("StatsTraining", [](Game& g, int) { clickSwitch(g); });
}

}  // namespace tq
