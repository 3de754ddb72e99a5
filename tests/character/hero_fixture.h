#pragma once

#include <string>

#include "character/creation.h"
#include "core/game.h"
#include "tests/support/test_game.h"
#include "tests/world/map_fixture.h"

namespace tq::test {

/// A started game whose working directory holds a fenced chapter 1 map.
struct HeroGame : TestGame {
  HeroGame() {
    WriteFile(dir / "rozdzial1.rpg", MapText(FencedMeadow(), 33));
    game.advanceBy(200);  // the media are loaded behind the start menu
  }

  /// The character panel as the intro leaves it.
  void openCreation() { ShowCharacterPanel(game); }
  void drag(const std::string& token, const std::string& target) { game.events.dragDrop(game, target, token); }
  void click(const std::string& name) { game.events.click(game, name); }

  /// A hero made with "+1" on strength, "+2" on endurance, "+3" on intelligence: 6 / 7 / 8.
  void createHero(const std::string& name = "Jan") {
    openCreation();
    game.screen.Text1.text = name;
    drag("Label3(0)", "Label4(0)");
    drag("Label3(1)", "Label4(1)");
    drag("Label3(2)", "Label4(2)");
    click("Command4");
  }

  /// How often `file` got `command` since the start.
  int mediaCount(const std::string& file, const std::string& command) const {
    int n = 0;
    for (const auto& [f, c] : media.log())
      if (f == file && c == command) ++n;
    return n;
  }
  /// How often either surface tune was started or resumed.
  int surfaceMusic() const { return mediaCount("ziemia1.mid", "play") + mediaCount("ziemia2.mid", "play"); }
};

}  // namespace tq::test
