/*
 * Fills one enemy slot. It records the picture index, copies that picture from the Image5 gallery
 * into the slot's Image6 element, writes the six stats into GameState, starts the enemy at full
 * health and shows it.
 */
#include "combat/enemies/enemy_roster.h"

#include "core/game.h"

namespace tq {

void FillEnemySlot(Game& game, int slot, int picture, const EnemyStats& e) {
  GameState& st = game.state;
  Element& pic = game.screen.Image6[slot];
  st.enemyPicture[slot] = static_cast<int16_t>(picture);
  pic.picture = game.screen.Image5[picture].picture;
  st.enemyDamage[slot] = e.damage;
  st.enemySpeed[slot] = e.speed;
  st.enemyMagicResist[slot] = e.magicResist;
  st.enemyMaxHealth[slot] = e.health;
  st.enemyArmour[slot] = e.armour;
  st.enemyReward[slot] = e.experience;
  // This must come after the maximum is written, because health is copied from it.
  st.enemyHealth[slot] = st.enemyMaxHealth[slot];
  pic.show();
}

}  // namespace tq
