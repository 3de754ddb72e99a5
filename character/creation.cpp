#include "character/creation.h"

#include "character/abilities.h"
#include "character/character_install.h"
#include "character/character_layout.h"
#include "character/character_sheet.h"
#include "character/equipment.h"
#include "character/hero_name.h"
#include "character/point_tokens.h"
#include "core/game.h"
#include "core/notice.h"
#include "presentation/sound.h"
#include "world/map_file.h"

namespace tq {

namespace {

constexpr int kPortraitTop = 1440;
constexpr int kPortraitLefts[4] = {265, 1100, 1935, 2770};
constexpr int kPortraitWidth = 615, kPortraitHeight = 735;
constexpr int kPortraitHeadingTop = 1080;
constexpr Rgb kLevelUpTitleColour{255, 128, 0};

// A gold frame behind the chosen portrait makes the selection plain to see.
void MarkPortrait(Game& game, int index) {
  Element* mark = game.screen.find("PortraitMark");
  if (!mark) return;
  const Element& p = game.screen.Image2[index];
  mark->move(p.left - 60, p.top - 60, p.width + 120, p.height + 120);
  mark->show();
}

int ChosenPortrait(const GameState& st) {
  // A loaded file may hold anything; the four portraits are all there is.
  if (!(st.portraitIndex >= 0 && st.portraitIndex <= 3)) return 0;
  return static_cast<int>(st.portraitIndex);
}

void RelabelForLevelUp(Game& game, const std::string& name) {
  Screen& s = game.screen;
  s.Label2[0].caption = "Zdobyłeś poziom!";
  s.Label2[0].fore = kLevelUpTitleColour;
  s.Label2[1].top = 600;
  s.Label2[1].caption = "Twoja postać:";
  s.Label36.caption = name;
  s.Label36.show();
  s.Text1.hide();
  if (Element* mark = s.find("PortraitMark")) mark->hide();
  if (s.focus == &s.Text1) s.focus = nullptr;
}

// The panel as the window first shows it; a second new game in one session starts from here too.
void ResetToCreationForm(Game& game) {
  Screen& s = game.screen;
  s.Label2[0].caption = "Podaj imię swojego herosa:";
  s.Label2[0].fore = kTitleColour;
  s.Label2[1].top = kPortraitHeadingTop;
  s.Label2[1].caption = "Wybierz portret:";
  s.Label36.hide();
  s.Text1.show();
  s.Text1.text = kDefaultHeroName;
  game.state.portraitIndex = 0;
  for (int i = 0; i < 4; ++i) {
    s.Image2[i].move(kPortraitLefts[i], kPortraitTop, kPortraitWidth, kPortraitHeight);
    s.Image2[i].show();
    // The portrait a hero gets without a click carries the selection mark from the start.
    s.Image2[i].sunken = i == 0;
  }
  MarkPortrait(game, 0);
  ResetTokens(game);
  for (Element& value : s.Label4) value.caption = "5";
  s.Command4.show();
  s.Command4.enabled = true;
  s.Command5.hide();
  s.Frame19.hide();
}

// A new hero owns nothing of a game loaded or played before: no gold, potions, equipment,
// abilities or story progress.
void StartFresh(Game& game) {
  GameState& st = game.state;
  st.gold = 0;
  // Life and mana are filled when a fight starts; the last game's must not outgrow the new hero.
  st.life = 0;
  st.mana = 0;
  st.spellWeaponBonus = 0;
  ClearEquipmentAndPotions(game);
  ClearAbilities(game);
  st.storyFlags.fill(false);
}

}  // namespace

void ShowCharacterPanel(Game& game) {
  ResetToCreationForm(game);
  // Whatever game ran before is over: its map takes no keys while the new hero is made.
  game.session.mapLoaded = false;
  game.screen.Frame3.show();
  game.screen.focus = &game.screen.Text1;
}

void ShowChosenPortrait(Game& game) {
  Screen& s = game.screen;
  const int chosen = ChosenPortrait(game.state);
  s.Image7.picture = "portrait/" + std::to_string(chosen);
  for (int i = 0; i < 4; ++i) s.Image2[i].visible = i == chosen;
  s.Image2[chosen].move(1200, 1440);
}

void TurnPanelIntoLevelUpForm(Game& game) {
  RelabelForLevelUp(game, game.state.heroName);
  ShowChosenPortrait(game);
  game.screen.Command4.hide();
  game.screen.Command5.show();
}

void ChoosePortrait(Game& game, int index) {
  Screen& s = game.screen;
  if (!s.Command4.visible || index < 0 || index > 3) return;
  for (Element& p : s.Image2) p.sunken = false;
  s.Image2[index].sunken = true;
  game.state.portraitIndex = static_cast<float>(index);
  MarkPortrait(game, index);
}

void CreateHero(Game& game) {
  Screen& s = game.screen;
  GameState& st = game.state;
  if (!s.Command4.shown() || !s.Command4.enabled) return;
  // Without a readable first map there is no game to start: refuse before anything changes,
  // so the player can mend the file and press the button again.
  if (!ReadMapFile(game.files.find("rozdzial1.rpg", "maps"))) {
    std::string line = game.texts.get("world.map_refused");
    if (size_t at = line.find("{file}"); at != std::string::npos) line.replace(at, 6, "rozdzial1.rpg");
    ShowNotice(game, line.empty() ? "rozdzial1.rpg" : line);
    return;
  }
  const std::string name = HeroNameFromEntry(s.Text1.text);

  s.Frame14.hide();
  s.Frame3.hide();
  st.chapter = 1;
  StartFresh(game);
  RelabelForLevelUp(game, name);
  AddTokens(game);
  PlayMapMusic(game);
  ShowChosenPortrait(game);
  st.heroName = name;
  st.experience = 0;
  st.level = 1;
  st.nextLevelExperience = 100;
  st.maxLife = clampToInt16(3 * st.endurance);
  st.maxMana = st.intelligence;
  RefreshCharacterSheet(game);
  st.playerCell = 34;
  LoadChapter1(game);
  s.Command4.hide();
  s.Command5.show();
}

void LayOutCharacterPanel(Game& game) {
  Screen& s = game.screen;
  s.addExtra("PortraitMark", &s.Frame3, ElementKind::Shape, &s.Text1);
  ApplyLayout(s, game.texts, kCharacterPanelLayout);
  ResetToCreationForm(game);

  game.events.onClick("Image2", [](Game& g, int index) { ChoosePortrait(g, index); });
  game.events.onClick("Command4", [](Game& g, int) { CreateHero(g); });
  game.events.onClick("Command5", [](Game& g, int) { AcceptLevelUp(g); });
  game.events.onChange("Text1", [](Game& g, int) {
    // Forbidden characters never reach the entry; blanks are trimmed only when the hero is made.
    std::string clean = StripForbiddenNameCharacters(g.screen.Text1.text);
    if (clean != g.screen.Text1.text) g.screen.Text1.text = clean;
  });
  auto drop = [](int rowOffset) {
    return [rowOffset](Game& g, int index, const std::string& source) {
      if (!g.screen.Frame3.shown()) return;
      DropToken(g, source, index - rowOffset);
    };
  };
  game.events.onDragDrop("Label2", drop(3));
  game.events.onDragDrop("Label4", drop(0));
}

}  // namespace tq
