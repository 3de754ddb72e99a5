/*
 * Checks a game's fight state against a fixed series of rules, in order, and returns a message for
 * the first one broken; an empty string means every rule held. The rules cover life against its
 * maximum, stray V letters in the letter rows, repeated head letters, and timers running when the
 * state gives them no reason to.
 */
#include "bot/invariants.h"

#include <set>

#include "core/game.h"

namespace tq {

namespace {

// Works for a letter row of any length; returns the name of the first cell whose caption contains
// a V.
template <size_t N>
std::string noV(const std::array<Element, N>& row) {
  for (const Element& e : row)
    if (e.caption.find('V') != std::string::npos) return "letter V in " + e.name;
  return {};
}

}  // namespace

std::string CheckFightInvariants(const Game& game) {
  const GameState& st = game.state;
  const Screen& s = game.screen;
  const Timers& t = game.timers;

  // The ceiling includes the item bonus: maxLife 30 with a bonus of 5 allows life up to 35.
  if (st.life > st.maxLife + st.vitalityItemBonus)
    return "life " + std::to_string(st.life) + " above its maximum " +
           std::to_string(st.maxLife + st.vitalityItemBonus);

  for (const std::string& broken :
       {noV(s.Label20), noV(s.Label22), noV(s.Label23), noV(s.Label24), noV(s.Label25), noV(s.Label26), noV(s.Label27),
        noV(s.Label28), noV(s.Label29), noV(s.Label30), noV(s.Label31), noV(s.Label32), noV(s.Label33), noV(s.Label34)})
    if (!broken.empty()) return broken;

  // Whenever the hero can type, the thirteen head letters differ from one another.
  if (st.inCombat && s.Frame7.visible && !t.enabled(TimerId::Timer4)) {
    std::set<std::string> heads;
    for (const Element& h : s.Label20) {
      // Empty captions are skipped, so several blank heads never count as a repeat.
      if (h.caption.empty()) continue;
      if (!heads.insert(h.caption).second) return "head letter " + h.caption + " twice";
    }
  }

  // Timers that only a running fight may drive.
  if (!st.inCombat) {
    for (TimerId id : {TimerId::Timer4, TimerId::Timer5, TimerId::Timer6, TimerId::Timer7, TimerId::Timer8,
                       TimerId::Timer9, TimerId::Timer14, TimerId::Timer16_0, TimerId::Timer16_1, TimerId::Timer16_2})
      if (t.enabled(id)) return Timers::name(id) + " runs outside a fight";
  }
  if (t.enabled(TimerId::Timer5)) {
    bool anyAlive = s.Image6[0].visible || s.Image6[1].visible || s.Image6[2].visible;
    if (!anyAlive) return "Timer5 runs with no enemy alive";
  }
  // Builds each paralysis timer's id from Timer16_0, so the three ids must follow one another in
  // TimerId.
  for (int i = 0; i < 3; ++i)
    if (t.enabled(static_cast<TimerId>(static_cast<int>(TimerId::Timer16_0) + i)) && !s.Shape5[i].visible)
      return "Timer16(" + std::to_string(i) + ") runs with no paralysis shown";
  if (!st.inDialogue)
    for (TimerId id : {TimerId::Timer1, TimerId::Timer2, TimerId::Timer3})
      if (t.enabled(id)) return Timers::name(id) + " runs outside a conversation";
  if (t.enabled(TimerId::Timer18) && !s.Frame21.visible) return "Timer18 runs with no title card";
  return {};
}

}  // namespace tq
