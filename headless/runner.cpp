/*
 * Runs runner scripts against a game without a window. RunHeadless prepares the folder and builds
 * a game on LoggingMedia whose clock is the game's virtual timer. It then starts the game, opens
 * the history, fits the bot simulator and hands standard input or a script file to a Runner.
 * Runner::run feeds each line to execute, which looks the first word up in the command table and
 * passes it the remaining arguments. The first failing line ends the run with status 2.
 */
#include "headless/runner.h"

#include <fstream>
#include <iostream>

#include "bot/fight_simulator.h"
#include "coach/coach.h"
#include "core/startup.h"
#include "headless/command_args.h"
#include "headless/runner_commands.h"
#include "headless/runner_dumps.h"

namespace tq {

Element& NeedElement(Game& game, const std::string& name) {
  Element* e = game.screen.find(name);
  if (!e) throw RunnerError("no such element: '" + name + "'");
  return *e;
}

int Runner::parseKey(const std::string& arg) {
  // Named keys map to fixed codes; a single capital letter maps to its own character code, and a
  // decimal 0..255 is taken as it is.
  static const std::pair<const char*, int> kNames[] = {{"Left", 37},  {"Up", 38},    {"Right", 39}, {"Down", 40},
                                                       {"Space", 32}, {"Enter", 13}, {"Pause", 19}, {"Escape", 27}};
  for (auto& [n, code] : kNames)
    if (arg == n) return code;
  if (arg.size() == 1 && arg[0] >= 'A' && arg[0] <= 'Z') return arg[0];
  long long v = 0;
  // The whole-number check comes first, so "256", "-1" and "12x" all give -1.
  if (CommandArgs::wholeNumber(arg, v) && v >= 0 && v <= 255) return static_cast<int>(v);
  return -1;
}

std::string Runner::dumpState() { return DumpState(game_); }

std::string Runner::dumpElement(const std::string& name) { return DumpElement(game_, name); }

void Runner::execute(const std::string& line) {
  CommandArgs args(line);
  if (args.blank()) return;
  const std::string name = args.word();
  const RunnerCommand* command = FindRunnerCommand(name);
  if (!command) throw RunnerError("unknown command: '" + name + "'");
  RunnerContext context{game_, media_, out_};
  command->run(context, args);
}

int Runner::run(std::istream& in, std::ostream& err) {
  std::string line;
  int lineNo = 0;
  // Lines are counted from 1, blank and comment lines included, so the message points at the
  // script's own line.
  while (std::getline(in, line)) {
    ++lineNo;
    try {
      execute(line);
    } catch (const std::exception& e) {
      err << "line " << lineNo << ": " << e.what() << std::endl;
      return 2;
    }
    // Checked after each line, so a command that asks to quit ends the run with status 0 and
    // leaves later lines unread.
    if (game_.session.quitRequested) break;
  }
  return 0;
}

int RunHeadless(const CommandLine& options) {
  const std::string dir = options.dir.value_or(".");
  // A folder that does not exist yet is made, as the window makes its default one.
  if (std::string why; !PrepareGameFolder(dir, &why)) {
    std::cerr << "tapquest: cannot use the game folder " << dir << ": " << why << "\n";
    return 2;
  }
  LoggingMedia media;
  Game game(media, GameFiles::standard(dir));
  // The clock reads game.timers, so it is set once game exists; media and game both live until
  // this function returns.
  media.setClock([&game] { return game.timers.now(); });
  // Without --seed the clock supplies the seed.
  StartUp(game, options.seed ? *options.seed : ClockSeed());
  OpenHistory(game);
  game.simulator = std::make_shared<BotFightSimulator>(game.files);
  Runner runner(game, media, std::cout);
  if (options.script.empty()) return runner.run(std::cin, std::cerr);
  // A named script is read instead of standard input; a file that cannot be opened gives status 2
  // before any line runs.
  std::ifstream in(options.script);
  if (!in) {
    std::cerr << "tapquest: cannot read script " << options.script << "\n";
    return 2;
  }
  return runner.run(in, std::cerr);
}

}  // namespace tq
