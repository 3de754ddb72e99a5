#pragma once

#include <iosfwd>
#include <span>
#include <string>

#include "core/game.h"
#include "core/logging_media.h"
#include "headless/command_args.h"

namespace tq {

/// What a runner command works on: the started game, its logging media and the output for dumps.
struct RunnerContext {
  Game& game;           ///< the started game the commands drive
  LoggingMedia& media;  ///< its media, whose commands the `media` command prints
  std::ostream& out;    ///< where dumps and prints go
};

/// One command of the runner (docs/headless.md): its word, its arguments and what it does.
struct RunnerCommand {
  const char* name;       ///< the command word, `select`
  const char* arguments;  ///< its arguments as the documentation writes them, `NAME ROW`; [] optional
  void (*run)(RunnerContext& context, CommandArgs& args);  ///< reads its arguments and carries it out
};

/// Every command of the runner, in the documentation's order.
std::span<const RunnerCommand> RunnerCommands();
/// The command with the word `name`; null if there is none.
const RunnerCommand* FindRunnerCommand(const std::string& name);

}  // namespace tq
