#include "character/abilities.h"

#include "character/character_install.h"
#include "character/character_layout.h"
#include "character/character_sheet.h"
#include "character/point_tokens.h"
#include "core/game.h"
#include "core/random.h"

namespace tq {

std::string AbilityDescription(const Game& game, int index) {
  if (index == 10) return game.texts.get("character.ability.10.joke") + game.texts.get("character.ability.10.bonus");
  return game.texts.get("character.ability." + std::to_string(index));
}

bool AbilityNeedsLevel10(int index) { return index == 5 || index == 6 || index == 8 || index == 9 || index == 10; }

void OpenAbilityPanel(Game& game) {
  Screen& s = game.screen;
  s.List3.items.assign(game.state.abilityNames.begin(), game.state.abilityNames.end());
  s.Frame19.show();
  s.Command5.enabled = false;
  // The marker keeps its last state between openings; it always belongs to the selected row,
  // so a row picked in a game played before a load cannot pass for owned.
  if (s.List3.selected >= 0 && s.List3.selected < kAbilityCount)
    s.Image12.visible = game.state.abilities[s.List3.selected];
  else if (game.state.abilities[0])
    s.Image12.show();
}

void ShowListedAbility(Game& game) {
  Screen& s = game.screen;
  const int row = s.List3.selected;
  if (row < 0 || row >= kAbilityCount) return;
  s.Image12.visible = game.state.abilities[row];
  s.Label51.caption = AbilityDescription(game, row);
}

void ChooseAbility(Game& game) {
  Screen& s = game.screen;
  GameState& st = game.state;
  if (!s.Frame19.shown()) return;
  const int row = s.List3.selected;
  if (row < 0 || row >= kAbilityCount) return;
  if (s.Image12.visible) {
    s.Label51.caption = game.texts.get("character.ability.owned");
    return;
  }
  if (st.level < 10 && AbilityNeedsLevel10(row)) {
    s.Label51.caption = game.texts.get("character.ability.requirements");
    return;
  }
  s.Image12.show();
  s.Command5.enabled = true;
  s.Frame19.hide();
  st.abilities[row] = true;
  s.List4.items.push_back(st.abilityNames[row]);
  if (row >= 1 && row <= 4) st.spellUsable[row - 1] = true;

  // The one-time boosts also raise the open level-up panel's value, which its "Gotowe" reads back.
  auto raise = [&](int attributeRow) {
    Element& value = s.Label4[attributeRow];
    value.caption = std::to_string(CaptionNumber(value.caption) + 10);
  };
  if (row == 8) {
    st.strength = clampToInt16(st.strength + 10);
    raise(0);
  } else if (row == 9) {
    st.endurance = clampToInt16(st.endurance + 10);
    st.maxLife = clampToInt16(3 * st.endurance);
    raise(1);
  } else if (row == 10) {
    st.intelligence = clampToInt16(st.intelligence + 10);
    st.maxMana = st.intelligence;
    raise(2);
  }
  if (row >= 8) RefreshCharacterSheet(game);
}

void ClearAbilities(Game& game) {
  Screen& s = game.screen;
  game.state.abilities.fill(false);
  game.state.spellUsable.fill(false);
  s.List4.items.clear();
  s.List4.selected = -1;
  s.List3.selected = -1;
  s.Image12.hide();
  s.Label51.caption.clear();
}

void OwnedListMouseMove(Game& game) {
  Element& list = game.screen.List4;
  // A disabled list lets the pointer through to its frame, which gives the list the keyboard
  // back; an enabled one keeps it while the pointer moves, and lets go a second later.
  if (!list.enabled) {
    list.enabled = true;
    return;
  }
  game.timers.restart(TimerId::Timer15);
}

void OwnedListTimer(Game& game) {
  game.screen.List4.enabled = false;
  game.timers.stop(TimerId::Timer15);
}

void LayOutAbilities(Game& game) {
  ApplyLayout(game.screen, game.texts, kAbilitiesLayout);
  game.events.onClick("List3", [](Game& g, int) { ShowListedAbility(g); });
  game.events.onClick("Command17", [](Game& g, int) { ChooseAbility(g); });
  game.events.onMouseMove("List4", [](Game& g, int) { OwnedListMouseMove(g); });
  game.timers.setHandler(TimerId::Timer15, OwnedListTimer);
}

}  // namespace tq
