#include "headless/runner.h"

#include <charconv>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "bot/autoplay.h"
#include "coach/coach.h"
#include "core/input_door.h"
#include "core/key_dispatch.h"
#include "core/pause.h"
#include "core/startup.h"
#include "core/state_fields.h"
#include "headless/stats_json.h"
#include "presentation/sound.h"
#include "world/map_elements.h"

namespace tq {

using json = nlohmann::ordered_json;

namespace {

std::string trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return {};
  size_t e = s.find_last_not_of(" \t\r\n");
  return s.substr(b, e - b + 1);
}

// Splits off the first word; `rest` gets what follows it, trimmed.
std::string firstWord(const std::string& s, std::string& rest) {
  size_t sp = s.find_first_of(" \t");
  if (sp == std::string::npos) {
    rest.clear();
    return s;
  }
  rest = trim(s.substr(sp + 1));
  return s.substr(0, sp);
}

bool parseInt(const std::string& s, long long& out) {
  if (s.empty()) return false;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

long long needInt(const std::string& s, const char* what) {
  long long v = 0;
  if (!parseInt(s, v)) throw RunnerError(std::string("expected a whole number for ") + what + ": '" + s + "'");
  return v;
}

bool parseBool(const std::string& s, bool& out) {
  if (s == "True" || s == "true" || s == "-1" || s == "1") return out = true, true;
  if (s == "False" || s == "false" || s == "0") return out = false, true;
  return false;
}

json rgb(const Rgb& c) { return json::array({c.r, c.g, c.b}); }

json fieldValue(const FieldRef& f, int i) {
  switch (f.type) {
    case FieldRef::Type::I16:
      return static_cast<const int16_t*>(f.ptr)[i];
    case FieldRef::Type::I32:
      return static_cast<const int32_t*>(f.ptr)[i];
    case FieldRef::Type::F32:
      return static_cast<const float*>(f.ptr)[i];
    case FieldRef::Type::Bool:
      return static_cast<const bool*>(f.ptr)[i];
    case FieldRef::Type::Str:
      return static_cast<const std::string*>(f.ptr)[i];
  }
  return nullptr;
}

std::string outOfRange(const FieldRef& f, const std::string& v) {
  std::ostringstream m;
  m << f.name << " takes " << f.lo << ".." << f.hi << ", not " << v;
  return m.str();
}

void setField(const FieldRef& f, int i, const std::string& v) {
  long long n = 0;
  switch (f.type) {
    case FieldRef::Type::I16:
      n = needInt(v, f.name.c_str());
      if (n < f.lo || n > f.hi) throw RunnerError(outOfRange(f, v));
      static_cast<int16_t*>(f.ptr)[i] = static_cast<int16_t>(n);
      return;
    case FieldRef::Type::I32:
      n = needInt(v, f.name.c_str());
      if (n < f.lo || n > f.hi) throw RunnerError(outOfRange(f, v));
      static_cast<int32_t*>(f.ptr)[i] = static_cast<int32_t>(n);
      return;
    case FieldRef::Type::F32: {
      std::istringstream in(v);
      float x = 0;
      if (!(in >> x) || !in.eof()) throw RunnerError("expected a number: '" + v + "'");
      // Written as a comparison that NaN fails.
      if (!(x >= f.lo && x <= f.hi)) throw RunnerError(outOfRange(f, v));
      static_cast<float*>(f.ptr)[i] = x;
      return;
    }
    case FieldRef::Type::Bool: {
      bool b = false;
      if (!parseBool(v, b)) throw RunnerError("expected True or False: '" + v + "'");
      static_cast<bool*>(f.ptr)[i] = b;
      return;
    }
    case FieldRef::Type::Str:
      static_cast<std::string*>(f.ptr)[i] = v;
      return;
  }
}

Element& needElement(Game& g, const std::string& name) {
  Element* e = g.screen.find(name);
  if (!e) throw RunnerError("no such element: '" + name + "'");
  return *e;
}

int needCell(const std::string& s) {
  long long c = needInt(s, "a map cell");
  if (c < 0 || c >= kMapCells) throw RunnerError("map cell out of 0..659: " + s);
  return static_cast<int>(c);
}

}  // namespace

int Runner::parseKey(const std::string& arg) {
  static const std::pair<const char*, int> kNames[] = {{"Left", 37},  {"Up", 38},    {"Right", 39}, {"Down", 40},
                                                       {"Space", 32}, {"Enter", 13}, {"Pause", 19}, {"Escape", 27}};
  for (auto& [n, code] : kNames)
    if (arg == n) return code;
  if (arg.size() == 1 && arg[0] >= 'A' && arg[0] <= 'Z') return arg[0];
  long long v = 0;
  if (parseInt(arg, v) && v >= 0 && v <= 255) return static_cast<int>(v);
  return -1;
}

std::string Runner::dumpState() {
  json j = json::object();
  for (const FieldRef& f : StateFields(game_.state)) {
    if (f.count < 0) {
      j[f.name] = fieldValue(f, 0);
    } else {
      json a = json::array();
      for (int i = 0; i < f.count; ++i) a.push_back(fieldValue(f, i));
      j[f.name] = std::move(a);
    }
  }
  j["map"] = game_.state.map.code;
  j["fog"] = game_.state.map.fog;
  j["time"] = game_.timers.now();
  json timers = json::object();
  for (int i = 0; i < kRosterTimerCount; ++i) {
    auto id = static_cast<TimerId>(i);
    timers[Timers::name(id)] = game_.timers.enabled(id);
  }
  j["timers"] = std::move(timers);
  return j.dump();
}

std::string Runner::dumpElement(const std::string& name) {
  // The map's tiles and covers are drawn from the grid, not kept as elements: made on demand.
  const std::optional<Element> onMap = MapElement(game_.state.map, name);
  const Element& e = onMap ? *onMap : needElement(game_, name);
  json j = {{"name", e.name},       {"visible", e.visible}, {"enabled", e.enabled}, {"left", e.left},
            {"top", e.top},         {"width", e.width},     {"height", e.height},   {"caption", e.caption},
            {"picture", e.picture}, {"tag", e.tag},         {"toolTip", e.toolTip}, {"sunken", e.sunken},
            {"back", rgb(e.back)},  {"fore", rgb(e.fore)}};
  switch (e.kind) {
    case ElementKind::ListBox:
      j["items"] = e.items;
      j["selected"] = e.selected;
      break;
    case ElementKind::TextBox:
      j["text"] = e.text;
      break;
    case ElementKind::ScrollBar:
    case ElementKind::ProgressBar:
      j["value"] = e.value;
      break;
    case ElementKind::Option:
      j["value"] = e.checked;
      break;
    default:
      break;
  }
  return j.dump();
}

void Runner::execute(const std::string& rawLine) {
  const std::string line = trim(rawLine);
  if (line.empty() || line[0] == '#') return;
  std::string rest;
  const std::string cmd = firstWord(line, rest);
  Game& g = game_;

  if (cmd == "key") {
    int code = parseKey(rest);
    if (code < 0) throw RunnerError("unknown key: '" + rest + "'");
    door::Key(g, code);
  } else if (cmd == "type") {
    if (rest.empty()) throw RunnerError("type needs letters");
    for (char c : rest) {
      if (c < 'A' || c > 'Z') throw RunnerError(std::string("type takes capital letters A..Z, not '") + c + "'");
    }
    for (char c : rest) door::Key(g, c);
  } else if (cmd == "click") {
    needElement(g, rest);
    door::Click(g, rest);
  } else if (cmd == "autoplay" || cmd == "autofight") {
    std::string afterWpm, minutesText;
    std::string wpmText = firstWord(rest, afterWpm);
    std::string accText = firstWord(afterWpm, minutesText);
    BotConfig cfg;
    std::istringstream w(wpmText), a(accText);
    if (!(w >> cfg.wpm) || !w.eof() || cfg.wpm < 1 || cfg.wpm > 1000)
      throw RunnerError(cmd + " needs a speed of 1..1000 words per minute: '" + wpmText + "'");
    if (!(a >> cfg.accuracy) || !a.eof() || cfg.accuracy < 0.5 || cfg.accuracy > 1)
      throw RunnerError(cmd + " needs an accuracy of 0.5..1: '" + accText + "'");
    if (!minutesText.empty()) {
      std::istringstream m(minutesText);
      double minutes = 0;
      if (cmd != "autoplay" || !(m >> minutes) || !m.eof() || minutes <= 0)
        throw RunnerError("autoplay takes a positive number of minutes: '" + minutesText + "'");
      cfg.timeLimitMs = static_cast<int64_t>(minutes * 60000);
    }
    Autoplay bot(g, cfg);
    if (cmd == "autoplay") {
      out_ << bot.playToEnd().json() << std::endl;
    } else {
      if (!g.screen.Frame7.shown()) throw RunnerError("autofight needs a fight on screen");
      const bool won = bot.playFight();
      out_ << json{{"won", won}, {"time", g.timers.now()}, {"keys", bot.report().keys}}.dump() << std::endl;
    }
  } else if (cmd == "pause") {
    door::FocusLost(g);
  } else if (cmd == "resume") {
    Resume(g);
  } else if (cmd == "move") {
    needElement(g, rest);
    door::PointerMove(g, rest);
  } else if (cmd == "select") {
    std::string rowText;
    std::string name = firstWord(rest, rowText);
    Element& e = needElement(g, name);
    if (e.kind != ElementKind::ListBox) throw RunnerError("not a list: " + name);
    long long row = needInt(rowText, "a row");
    if (row < 0 || row >= static_cast<long long>(e.items.size()) ||
        door::SelectRow(g, name, static_cast<int>(row)) == InputOutcome::OutOfRange)
      throw RunnerError("row " + rowText + " is not in " + name);
  } else if (cmd == "drag") {
    std::string target;
    std::string source = firstWord(rest, target);
    needElement(g, source);
    needElement(g, target);
    door::Drag(g, source, target);
  } else if (cmd == "text") {
    std::string value;
    std::string name = firstWord(rest, value);
    Element& e = needElement(g, name);
    if (e.kind != ElementKind::TextBox) throw RunnerError("not a text entry: " + name);
    // Everything after the name is the text, blanks inside kept.
    size_t at = rawLine.find(name);
    std::string raw = rawLine.substr(at + name.size());
    if (!raw.empty() && (raw[0] == ' ' || raw[0] == '\t')) raw.erase(0, 1);
    while (!raw.empty() && (raw.back() == '\r' || raw.back() == '\n')) raw.pop_back();
    door::EnterText(g, name, raw);
  } else if (cmd == "scroll") {
    std::string valueText;
    std::string name = firstWord(rest, valueText);
    Element& e = needElement(g, name);
    if (e.kind != ElementKind::ScrollBar) throw RunnerError("not a scroll bar: " + name);
    long long v = needInt(valueText, "a scroll value");
    if (v < e.minimum || v > e.maximum || door::Scroll(g, name, static_cast<int>(v)) == InputOutcome::OutOfRange)
      throw RunnerError("scroll value out of range: " + valueText);
  } else if (cmd == "wheel") {
    std::string notchesText;
    std::string name = firstWord(rest, notchesText);
    needElement(g, name);
    long long notches = needInt(notchesText, "a number of wheel notches");
    if (notches < -100 || notches > 100) throw RunnerError("too many wheel notches: " + notchesText);
    door::Wheel(g, name, static_cast<int>(notches));
  } else if (cmd == "volume") {
    std::string percentText;
    std::string which = firstWord(rest, percentText);
    if (which != "effects" && which != "music") throw RunnerError("volume needs effects or music: " + which);
    long long percent = needInt(percentText, "a volume in percent");
    if (percent < 0 || percent > 100) throw RunnerError("volume out of 0..100: " + percentText);
    SetVolume(g, which == "music" ? VolumeKind::Music : VolumeKind::Effects, static_cast<int>(percent));
  } else if (cmd == "wait") {
    long long ms = needInt(rest, "wait");
    if (ms < 0 || ms > kMaxWaitMs)
      throw RunnerError("wait takes 0.." + std::to_string(kMaxWaitMs) + " ms (a day), not " + rest);
    g.advanceBy(ms);
  } else if (cmd == "set") {
    std::string value;
    std::string field = firstWord(rest, value);
    auto [base, index] = SplitElementName(field);
    for (const FieldRef& f : StateFields(g.state)) {
      if (f.name != base) continue;
      if (f.count < 0 && index >= 0) throw RunnerError(base + " is not an array");
      if (f.count >= 0 && (index < 0 || index >= f.count))
        throw RunnerError("index out of range for " + base + ": " + field);
      setField(f, index < 0 ? 0 : index, value);
      return;
    }
    throw RunnerError("no such field: '" + base + "'");
  } else if (cmd == "cell") {
    std::string codeText;
    int cell = needCell(firstWord(rest, codeText));
    long long code = needInt(codeText, "a tile code");
    if (code < 0 || code >= kTileCodeCount) throw RunnerError("tile code out of 0..22: " + codeText);
    g.state.map.setTile(cell, static_cast<int16_t>(code));
  } else if (cmd == "fog") {
    std::string valueText;
    int cell = needCell(firstWord(rest, valueText));
    bool b = false;
    if (!parseBool(valueText, b)) throw RunnerError("fog takes True or False");
    g.state.map.fog[cell] = b;
  } else if (cmd == "dump") {
    out_ << (rest.empty() ? dumpState() : dumpElement(rest)) << std::endl;
  } else if (cmd == "stats") {
    if (!rest.empty()) throw RunnerError("stats takes no argument");
    UseHistory(g);
    out_ << StatsJson(g) << std::endl;
  } else if (cmd == "media") {
    json a = json::array();
    for (auto& [file, c] : media_.take()) a.push_back(json::array({file, c}));
    out_ << a.dump() << std::endl;
  } else {
    throw RunnerError("unknown command: '" + cmd + "'");
  }
}

int Runner::run(std::istream& in, std::ostream& err) {
  std::string line;
  int lineNo = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    try {
      execute(line);
    } catch (const std::exception& e) {
      err << "line " << lineNo << ": " << e.what() << std::endl;
      return 2;
    }
    if (game_.session.quitRequested) break;
  }
  return 0;
}

int RunHeadless(int argc, char** argv) {
  uint64_t seed = ClockSeed();
  std::string dir = ".";
  std::string script;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--headless") continue;
    if (a == "--seed" && i + 1 < argc) {
      long long v = 0;
      if (!parseInt(argv[++i], v) || v < 0) {
        std::cerr << "tapquest: --seed needs a whole number of 0 or more\n";
        return 2;
      }
      seed = static_cast<uint64_t>(v);
    } else if (a == "--dir" && i + 1 < argc) {
      dir = argv[++i];
    } else if (!a.empty() && a[0] == '-') {
      std::cerr << "tapquest: unknown option for --headless: " << a << "\n";
      return 2;
    } else {
      script = a;
    }
  }
  // A folder that does not exist yet is made, as the window makes its default one.
  if (std::string why; !PrepareGameFolder(dir, &why)) {
    std::cerr << "tapquest: cannot use the game folder " << dir << ": " << why << "\n";
    return 2;
  }
  LoggingMedia media;
  Game game(media, GameFiles::standard(dir));
  media.setClock([&game] { return game.timers.now(); });
  StartUp(game, seed);
  OpenHistory(game);
  Runner runner(game, media, std::cout);
  if (script.empty()) return runner.run(std::cin, std::cerr);
  std::ifstream in(script);
  if (!in) {
    std::cerr << "tapquest: cannot read script " << script << "\n";
    return 2;
  }
  return runner.run(in, std::cerr);
}

}  // namespace tq
