#include "core/game.h"
#include "core/subsystems.h"
#include "world/movement.h"
#include "world/tile_codes.h"

namespace tq {

void InstallWorld(Game& game) {
  Screen& s = game.screen;
  // The hidden stores: one tile picture per code, and the hero on grass and on dirt.
  for (int i = 0; i < kTileCodeCount; ++i) {
    s.Option1[i].picture = TilePictureKey(i);
    s.Option1[i].move(0, 0, 375, 375);
  }
  s.Image17[0].picture = kHeroOnGrass;
  s.Image17[1].picture = kHeroOnDirt;
  for (Element& e : s.Image17) e.move(0, 0, 375, 375);

  // The sprite shows the hero on grass from the start and appears when a map is read.
  s.Image3.picture = s.Image17[0].picture;
  s.Image3.move(360, 360, 375, 375);
  s.Image3.hide();

  game.timers.setHandler(TimerId::Timer11, [](Game& g) { MonsterAnimationTick(g); });
}

}  // namespace tq
