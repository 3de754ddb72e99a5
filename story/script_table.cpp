/*
 * Finds the script of the character on a (chapter, cell) by a linear search of a fixed nine-entry
 * table. A pair that is not listed gives nullptr, which the dialogue code takes as no one to talk
 * to.
 */
#include "story/script_table.h"

#include <array>

#include "story/scripts.h"

namespace tq {

namespace {
struct ScriptEntry {
  int chapter;
  int cell;
  ScriptFn script;
};

// Who stands where. Chapter 4 has no one to talk to.
constexpr std::array<ScriptEntry, 9> kScripts{{
    {1, 100, FirstGuideScript},
    {1, 39, SecondGuideScript},
    {1, 611, ArivendScript},
    {1, 592, CongerScript},
    {1, 64, BorderGuardScript},
    {2, 152, TomicendScript},
    {2, 625, PespnusCavesScript},
    {3, 594, PespnusForestScript},
    {3, 285, MusyjinScript},
}};
}  // namespace

ScriptFn FindScript(int chapter, int cell) {
  for (const ScriptEntry& e : kScripts)
    if (e.chapter == chapter && e.cell == cell) return e.script;
  return nullptr;
}

}  // namespace tq
