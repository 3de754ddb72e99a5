/*
 * Carries out each runner command as a function that reads its arguments from CommandArgs. It acts
 * on the game through the door input functions, the state fields, the map, the media log or the
 * bot. Every function gets a RunnerContext and the CommandArgs positioned just after the command
 * word. Each checks names, element kinds and ranges first and throws RunnerError, so most bad
 * arguments fail before the game sees any input. kCommands ties each name and argument pattern to
 * its function; FindRunnerCommand looks names up in it, and RunnerCommands exposes it whole.
 */
#include "headless/runner_commands.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>

#include "bot/autoplay.h"
#include "coach/coach.h"
#include "core/input_door.h"
#include "core/state_fields.h"
#include "headless/runner.h"
#include "headless/runner_dumps.h"
#include "headless/stats_json.h"

namespace tq {

namespace {

using json = nlohmann::ordered_json;

// The element `name` when it is of `kind`; `notThatKind` + the name when it is another.
Element& needElement(Game& g, const std::string& name, ElementKind kind, const char* notThatKind) {
  Element& e = NeedElement(g, name);
  // The prefix is joined to the name, so the message reads like "not a list: Foo".
  if (e.kind != kind) throw RunnerError(notThatKind + name);
  return e;
}

void runKey(RunnerContext& c, CommandArgs& a) {
  // The whole rest of the line is the key name, so "Space" is found but "Space X" is an unknown
  // key.
  const std::string name = a.rest();
  const int code = Runner::parseKey(name);
  if (code < 0) throw RunnerError("unknown key: '" + name + "'");
  door::Key(c.game, code);
}

void runType(RunnerContext& c, CommandArgs& a) {
  const std::string letters = a.rest();
  if (letters.empty()) throw RunnerError("type needs letters");
  // All letters are checked before the first is sent, so one bad letter leaves the game untouched.
  for (char ch : letters)
    if (ch < 'A' || ch > 'Z') throw RunnerError(std::string("type takes capital letters A..Z, not '") + ch + "'");
  for (char ch : letters) door::Key(c.game, ch);
}

void runClick(RunnerContext& c, CommandArgs& a) {
  const std::string name = a.rest();
  // Called only to throw for an unknown name before the click is sent.
  NeedElement(c.game, name);
  door::Click(c.game, name);
}

void runMove(RunnerContext& c, CommandArgs& a) {
  const std::string name = a.rest();
  NeedElement(c.game, name);
  door::PointerMove(c.game, name);
}

void runSelect(RunnerContext& c, CommandArgs& a) {
  const std::string list = a.word();
  const Element& e = needElement(c.game, list, ElementKind::ListBox, "not a list: ");
  // With last() the row is everything after the list's name, so "select L 1 2" fails as "expected
  // a whole number for a row: '1 2'".
  const long long row = a.last().integer("a row");
  // The row is checked against the items before the cast to int, so a huge number never reaches
  // SelectRow, which may still refuse it.
  if (row < 0 || row >= static_cast<long long>(e.items.size()) ||
      door::SelectRow(c.game, list, static_cast<int>(row)) == InputOutcome::OutOfRange)
    throw RunnerError("row " + a.text() + " is not in " + list);
}

void runDrag(RunnerContext& c, CommandArgs& a) {
  const std::string source = a.word();
  NeedElement(c.game, source);
  // The source is one word but the target takes the rest, so only the target may contain blanks.
  const std::string target = a.rest();
  NeedElement(c.game, target);
  door::Drag(c.game, source, target);
}

void runText(RunnerContext& c, CommandArgs& a) {
  const std::string entry = a.word();
  needElement(c.game, entry, ElementKind::TextBox, "not a text entry: ");
  // Everything after the name is the text, blanks inside kept.
  door::EnterText(c.game, entry, a.rawRest());
}

void runScroll(RunnerContext& c, CommandArgs& a) {
  const std::string bar = a.word();
  const Element& e = needElement(c.game, bar, ElementKind::ScrollBar, "not a scroll bar: ");
  const long long v = a.last().integer("a scroll value");
  // As with select, the bar's minimum and maximum are tested before the value is narrowed to int.
  if (v < e.minimum || v > e.maximum || door::Scroll(c.game, bar, static_cast<int>(v)) == InputOutcome::OutOfRange)
    throw RunnerError("scroll value out of range: " + a.text());
}

void runWheel(RunnerContext& c, CommandArgs& a) {
  const std::string name = a.word();
  NeedElement(c.game, name);
  // Notches outside -100..100 are refused with the number quoted in the message.
  const long long notches = a.last().integer("a number of wheel notches", -100, 100, "too many wheel notches: {}");
  door::Wheel(c.game, name, static_cast<int>(notches));
}

void runVolume(RunnerContext& c, CommandArgs& a) {
  const std::string which = a.word();
  // Only the two exact lower-case words are accepted.
  if (which != "effects" && which != "music") throw RunnerError("volume needs effects or music: " + which);
  const long long percent = a.last().integer("a volume in percent", 0, 100, "volume out of 0..100: {}");
  door::Volume(c.game, which == "music" ? VolumeKind::Music : VolumeKind::Effects, static_cast<int>(percent));
}

void runWait(RunnerContext& c, CommandArgs& a) {
  // Built on each call so the message's limit always follows kMaxWaitMs.
  const std::string tooFar = "wait takes 0.." + std::to_string(kMaxWaitMs) + " ms (a day), not {}";
  door::Wait(c.game, a.last().integer("wait", 0, kMaxWaitMs, tooFar));
}

// The value of field `f` (element `i` of an array) from the rest of the line, within its range.
void setField(const FieldRef& f, int i, CommandArgs& a) {
  // The message shows f.lo and f.hi as stored; integer fields are checked against them cast to
  // long long, which drops any fraction toward zero.
  std::ostringstream range;
  range << f.name << " takes " << f.lo << ".." << f.hi << ", not {}";
  const auto lo = static_cast<long long>(f.lo), hi = static_cast<long long>(f.hi);
  switch (f.type) {
    case FieldRef::Type::I16:
      // The value is range-checked before it is narrowed to int16_t, so it fits whenever the
      // field's range does.
      static_cast<int16_t*>(f.ptr)[i] = static_cast<int16_t>(a.last().integer(f.name, lo, hi, range.str()));
      return;
    case FieldRef::Type::I32:
      static_cast<int32_t*>(f.ptr)[i] = static_cast<int32_t>(a.last().integer(f.name, lo, hi, range.str()));
      return;
    case FieldRef::Type::F32:
      static_cast<float*>(f.ptr)[i] = a.last().decimal<float>(f.lo, f.hi, "expected a number: '{}'", range.str());
      return;
    case FieldRef::Type::Bool:
      static_cast<bool*>(f.ptr)[i] = a.last().truth("expected True or False: '{}'");
      return;
    case FieldRef::Type::Str:
      // A string field takes the rest of the line, blanks inside kept and the ends trimmed.
      static_cast<std::string*>(f.ptr)[i] = a.rest();
      return;
  }
}

void runSet(RunnerContext& c, CommandArgs& a) {
  const std::string field = a.word();
  // index is negative when the name carries no array element.
  auto [base, index] = SplitElementName(field);
  for (const FieldRef& f : StateFields(c.game.state)) {
    if (f.name != base) continue;
    // A plain field (count < 0) refuses an index, and an array field needs one in 0..count-1, so
    // naming an array without an element is refused.
    if (f.count < 0 && index >= 0) throw RunnerError(base + " is not an array");
    if (f.count >= 0 && (index < 0 || index >= f.count))
      throw RunnerError("index out of range for " + base.append(": ").append(field));
    // Plain fields write element 0 of their pointer.
    setField(f, index < 0 ? 0 : index, a);
    return;
  }
  throw RunnerError("no such field: '" + base + "'");
}

int mapCell(CommandArgs& a) {
  // Reads one word, not the rest, so the cell's second argument can follow.
  return static_cast<int>(a.integer("a map cell", 0, kMapCells - 1, "map cell out of 0..659: {}"));
}

void runCell(RunnerContext& c, CommandArgs& a) {
  const int cell = mapCell(a);
  const long long code = a.last().integer("a tile code", 0, kTileCodeCount - 1, "tile code out of 0..22: {}");
  c.game.state.map.setTile(cell, static_cast<int16_t>(code));
}

void runFog(RunnerContext& c, CommandArgs& a) {
  const int cell = mapCell(a);
  // The message has no {}, so say() returns it unchanged.
  c.game.state.map.fog[cell] = a.last().truth("fog takes True or False");
}

void runDump(RunnerContext& c, CommandArgs& a) {
  const std::string name = a.rest();
  // With no name the whole state is dumped; endl flushes, so each dump appears at once.
  c.out << (name.empty() ? DumpState(c.game) : DumpElement(c.game, name)) << std::endl;
}

void runMedia(RunnerContext& c, CommandArgs&) {
  json sent = json::array();
  // Each logged pair becomes a two-element JSON array, and all of them go out on one line.
  for (auto& [file, command] : c.media.take()) sent.push_back(json::array({file, command}));
  c.out << sent.dump() << std::endl;
}

// The bot's typing speed and accuracy, the first two arguments of `autoplay` and `autofight`.
BotConfig botPace(const std::string& command, CommandArgs& a) {
  BotConfig cfg;
  const std::string speed = command + " needs a speed of 1..1000 words per minute: '{}'";
  // One message serves both a non-number and an out-of-range value; the speed and the accuracy are
  // one word each.
  cfg.wpm = a.decimal<double>(1, 1000, speed, speed);
  const std::string accuracy = command + " needs an accuracy of 0.5..1: '{}'";
  cfg.accuracy = a.decimal<double>(0.5, 1, accuracy, accuracy);
  return cfg;
}

const char* const kPositiveMinutes = "autoplay takes a positive number of minutes: '{}'";

void runAutoplay(RunnerContext& c, CommandArgs& a) {
  BotConfig cfg = botPace("autoplay", a);
  // The last word "coach": a player who trusts the coach's suggested difficulty.
  std::string rest = a.rest();
  // "coach" must stand alone or after a blank: for "2.5 coach" the rest has 9 characters, and
  // cutting 5 leaves "2.5 ", whose blank CommandArgs trims. A word like "5coach" is not taken as
  // coach.
  if (rest == "coach" || (rest.size() > 6 && rest.ends_with(" coach"))) {
    cfg.trustCoach = true;
    rest.resize(rest.size() - 5);
  }
  CommandArgs minutesArg(rest);
  if (!minutesArg.empty()) {
    // Any number above 0: the least is the smallest a double holds.
    const double minutes =
        minutesArg.last().decimal<double>(std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::max(),
                                          kPositiveMinutes, kPositiveMinutes);
    // Minutes become milliseconds: 2.5 gives 150000, and any fraction of a millisecond is cut off.
    cfg.timeLimitMs = static_cast<int64_t>(minutes * 60000);
  }
  Autoplay bot(c.game, cfg);
  c.out << bot.playToEnd().json() << std::endl;
}

void runAutofight(RunnerContext& c, CommandArgs& a) {
  BotConfig cfg = botPace("autofight", a);
  // Anything left after the speed and accuracy is refused.
  if (!a.empty()) throw RunnerError(CommandArgs::say(kPositiveMinutes, a.rest()));
  Autoplay bot(c.game, cfg);
  // Frame7 being shown is what this command takes as a fight on screen.
  if (!c.game.screen.Frame7.shown()) throw RunnerError("autofight needs a fight on screen");
  const bool won = bot.playFight();
  // One JSON line: whether the bot won, the game time after the fight and the bot's key count.
  c.out << json{{"won", won}, {"time", c.game.timers.now()}, {"keys", bot.report().keys}}.dump() << std::endl;
}

void runStats(RunnerContext& c, CommandArgs& a) {
  if (!a.empty()) throw RunnerError("stats takes no argument");
  // The history is brought into use before the coach's figures are read, as runTraining also does.
  UseHistory(c.game);
  c.out << StatsJson(c.game) << std::endl;
}

// The player's letter training, as the Statystyki screen sets it: the switch, or the letters to
// mark (which turns it on).
void runTraining(RunnerContext& c, CommandArgs& a) {
  const std::string arg = a.rest();
  UseHistory(c.game);
  // A copy: a change reaches the game only through SetLetterTraining.
  LetterTraining training = CoachOf(c.game).training;
  if (arg == "on" || arg == "off") {
    // on or off keeps the marked letters; a set of letters replaces them and switches training on.
    training.on = arg == "on";
  } else if (ValidTrainingLetters(arg)) {
    training = {true, arg};
  } else {
    throw RunnerError("training takes on, off or 1..5 different capital letters without V: '" + arg + "'");
  }
  SetLetterTraining(c.game, training);
}

// The player's pause, as the Pause key or leaving the window; words after it are not read.
void runPause(RunnerContext& c, CommandArgs&) { door::FocusLost(c.game); }
void runResume(RunnerContext& c, CommandArgs&) { door::Resume(c.game); }

// The second field of each entry spells the command's arguments; the names are all different, so
// lookup by name is unambiguous.
constexpr RunnerCommand kCommands[] = {
    {"key", "CODE", runKey},
    {"type", "LETTERS", runType},
    {"click", "NAME", runClick},
    {"move", "NAME", runMove},
    {"select", "NAME ROW", runSelect},
    {"drag", "NAME TARGET", runDrag},
    {"text", "NAME REST-OF-LINE", runText},
    {"scroll", "NAME VALUE", runScroll},
    {"wheel", "NAME NOTCHES", runWheel},
    {"volume", "effects|music PERCENT", runVolume},
    {"wait", "MS", runWait},
    {"set", "FIELD VALUE", runSet},
    {"cell", "I CODE", runCell},
    {"fog", "I True|False", runFog},
    {"dump", "[NAME]", runDump},
    {"media", "", runMedia},
    {"autoplay", "WPM ACCURACY [MINUTES] [coach]", runAutoplay},
    {"autofight", "WPM ACCURACY", runAutofight},
    {"stats", "", runStats},
    {"training", "on|off|LETTERS", runTraining},
    {"pause", "", runPause},
    {"resume", "", runResume},
};

}  // namespace

// The span views the static table, so it stays valid for the whole program.
std::span<const RunnerCommand> RunnerCommands() { return kCommands; }

const RunnerCommand* FindRunnerCommand(const std::string& name) {
  // An exact, case-sensitive match; an unknown name gives nullptr, which execute turns into
  // "unknown command".
  auto it = std::find_if(std::begin(kCommands), std::end(kCommands),
                         [&name](const RunnerCommand& c) { return name == c.name; });
  return it == std::end(kCommands) ? nullptr : &*it;
}

}  // namespace tq
