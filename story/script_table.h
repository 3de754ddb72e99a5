#pragma once

namespace tq {

struct Game;

/// One character's script: runs the step `dialogueStep` (sets the line, performs its effects).
using ScriptFn = void (*)(Game&);

/// The script of the character standing on `cell` in `chapter`, or nullptr when there is none.
ScriptFn FindScript(int chapter, int cell);

}  // namespace tq
