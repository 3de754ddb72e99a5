// The merchant's prices and offer, buying, and the equipment display it fills.
#include "character/merchant.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/equipment.h"
#include "tests/character/hero_fixture.h"

namespace tq::test {

namespace {

/// Opens a shop at `level` with the given draws: life price, mana price, equipment price, the
/// kind draws, then the bonus.
struct Shop : HeroGame {
  Shop(int16_t level, const std::vector<double>& draws, int16_t gold = 0) {
    createHero();
    game.state.level = level;
    game.state.gold = gold;
    game.state.encounterCell = 36;
    game.state.map.setTile(36, 14);
    for (double d : draws) game.rnd.script(d);
    OpenMerchant(game);
    EXPECT_EQ(game.rnd.scriptedLeft(), 0u);
  }
  const std::string& price(int i) { return game.screen.Label49[i].caption; }
};

}  // namespace

TEST(Merchant, PricesAndBonus) {
  // The draws, then the prices of the life potion, the mana potion and the item, and the item's
  // bonus; nullptr where a case does not look.
  struct Case {
    int16_t level;
    std::vector<double> draws;
    const char *life, *mana, *item, *bonus;
  };
  const Case cases[] = {
      {1, {0.0, 0.0, 0.0, 0.1, 0.0}, "5", "5", "10", "2"},
      {1, {0.9999, 0.9999, 0.9999, 0.1, 0.9999}, "15", "15", "109", "3"},  // Int(99.99) × 1 + 10
      // Halves go to the even neighbour: 0.05 × 10 + 5 = 5.5 gives 6, 0.15 × 10 + 5 = 6.5 gives 6,
      // and a bonus of 2.5 gives 2.
      {1, {0.05, 0.15, 0.5, 0.1, 0.5}, "6", "6", "60", "2"},
      {10, {0.0, 0.0, 0.0, 0.1, 0.0}, "5", nullptr, "100", "20"},
      {10, {0.9999, 0.9999, 0.9999, 0.1, 0.9999}, "105", "105", "1090", "30"},
      // 42 + 5, 7 + 5, Int(12.3) × 10 + 100, and 22.5 to the even 22.
      {10, {0.42, 0.07, 0.123, 0.1, 0.25}, "47", "12", "220", "22"},
      // The bonus is at least one and at most fifty.
      {0, {0.0, 0.0, 0.0, 0.1, 0.0}, nullptr, nullptr, nullptr, "1"},
      {30, {0.0, 0.0, 0.0, 0.1, 0.0}, nullptr, nullptr, nullptr, "50"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + ", draw " + std::to_string(c.draws[0]));
    Shop shop(c.level, c.draws);
    for (int i = 0; const char* price : {c.life, c.mana, c.item}) {
      if (price) {
        EXPECT_EQ(shop.price(i), price);
      }
      ++i;
    }
    EXPECT_EQ(shop.game.screen.Image11[2].tag, c.bonus);
  }
}

TEST(Merchant, KindDrawSkipsTheEndsAndShowsThatItem) {
  // round(0.03 × 13) = 0 and round(0.99 × 13) = 13 are drawn again; round(0.5 × 13) = 6 is kind 5.
  Shop t(1, {0.0, 0.0, 0.0, 0.03, 0.99, 0.5, 0.0});
  EXPECT_EQ(t.game.screen.Label50.tag, "5");
  EXPECT_EQ(t.game.screen.Image11[2].picture, "item/5");
  EXPECT_TRUE(t.game.screen.Image11[2].enabled);
  EXPECT_TRUE(t.game.screen.Frame18.visible);
  EXPECT_TRUE(t.game.screen.Label50.caption.empty());
  Shop first(1, {0.0, 0.0, 0.0, 0.04, 0.0});  // round(0.52) = 1: kind 0
  EXPECT_EQ(first.game.screen.Label50.tag, "0");
  Shop last(1, {0.0, 0.0, 0.0, 0.96, 0.0});  // round(12.48) = 12: kind 11
  EXPECT_EQ(last.game.screen.Label50.tag, "11");
}

TEST(Merchant, HoverTexts) {
  Shop t(3, {0.0, 0.0, 0.0, 0.55, 0.5});  // kind 6, a vitality item; bonus round(7.5) = 8
  auto hover = [&](const char* name) {
    t.game.events.mouseMove(t.game, name);
    return t.game.screen.Label50.caption;
  };
  EXPECT_EQ(hover("Image11(0)"), "Odnawia 50% życia.");
  EXPECT_EQ(hover("Image11(1)"), "Odnawia 50% many.");
  EXPECT_EQ(hover("Image11(2)"), "Dodaje 8 do życia i 4 do many.");
}

TEST(Merchant, BuyingWithJustEnoughGoldAndNotEnough) {
  Shop t(1, {0.3, 0.6, 0.2, 0.1, 0.0}, 8);  // prices 8, 11, 30
  GameState& st = t.game.state;
  t.click("Image11(1)");
  EXPECT_EQ(st.manaPotions, 0);
  EXPECT_EQ(st.gold, 8);
  EXPECT_EQ(t.mediaCount("zakup.wav", "play"), 0);
  t.click("Image11(0)");
  EXPECT_EQ(st.lifePotions, 1);
  EXPECT_EQ(st.gold, 0);
  EXPECT_EQ(t.mediaCount("zakup.wav", "play"), 1);
  EXPECT_EQ(t.game.screen.Label21[0].caption, "1");
  EXPECT_EQ(t.game.screen.Label9.caption, "0");
}

TEST(Merchant, PotionsAgainAndAgainTheOfferOnce) {
  Shop t(2, {0.0, 0.0, 0.0, 0.1, 0.0}, 100);  // potions 5 each, a weapon (kind 0) for 20, bonus 4
  GameState& st = t.game.state;
  for (int i = 0; i < 3; ++i) t.click("Image11(1)");
  EXPECT_EQ(st.manaPotions, 3);
  EXPECT_EQ(t.game.screen.Label21[1].caption, "3");
  t.click("Image11(2)");
  t.click("Image11(2)");
  EXPECT_FALSE(t.game.screen.Image11[2].enabled);
  EXPECT_EQ(st.weaponBonus, 4);
  EXPECT_EQ(st.weaponKind, 0);
  EXPECT_EQ(st.gold, 100 - 15 - 20);
  EXPECT_EQ(t.game.screen.Image4[0].picture, "item/0");
  EXPECT_EQ(t.game.screen.Image4[0].toolTip, "+4 ataku");
  t.game.events.mouseMove(t.game, "Image11(2)");  // a sold offer says nothing more
  EXPECT_TRUE(t.game.screen.Label50.caption.empty());
}

TEST(Merchant, VitalityItemTooltipAndSheetRefresh) {
  Shop t(3, {0.0, 0.0, 0.0, 0.55, 0.35}, 100);  // kind 6, bonus round(7.05) = 7, price 30
  GameState& st = t.game.state;
  st.experience = 100;  // the refresh after the purchase runs the level check
  t.click("Image11(2)");
  EXPECT_EQ(st.vitalityItemBonus, 7);
  EXPECT_EQ(st.vitalityItemKind, 6);
  EXPECT_EQ(t.game.screen.Image4[2].toolTip, "+7 życia, +3 many");
  EXPECT_EQ(t.game.screen.Image4[2].picture, "item/6");
  EXPECT_EQ(st.level, 4);
  EXPECT_TRUE(t.game.screen.Frame3.visible);
  EXPECT_EQ(st.gold, 70);
}

TEST(Merchant, SecondWeaponReplacesTheFirstEvenIfWeaker) {
  Shop t(10, {0.0, 0.0, 0.0, 0.1, 0.9}, 1000);  // weapon kind 0, bonus 29, price 100
  t.click("Image11(2)");
  EXPECT_EQ(t.game.state.weaponBonus, 29);
  t.click("Command16");
  t.game.state.level = 1;
  t.game.rnd.script({0.0, 0.0, 0.0, 0.2, 0.0});  // kind round(2.6) - 1 = 2, bonus 2, price 10
  OpenMerchant(t.game);
  t.click("Image11(2)");
  EXPECT_EQ(t.game.state.weaponBonus, 2);
  EXPECT_EQ(t.game.state.weaponKind, 2);
  EXPECT_EQ(t.game.screen.Image4[0].picture, "item/2");
  EXPECT_EQ(t.game.screen.Image4[0].toolTip, "+2 ataku");
}

TEST(Merchant, PricesBeyondTheLargestPurseCannotBeBought) {
  Shop t(400, {0.0, 0.0, 0.9999, 0.1, 0.0}, 32767);  // offer 99 × 400 + 4000 = 43600
  EXPECT_EQ(t.price(2), "43600");
  t.click("Image11(2)");
  EXPECT_EQ(t.game.state.gold, 32767);
  EXPECT_EQ(t.game.state.weaponBonus, 0);
  EXPECT_TRUE(t.game.screen.Image11[2].enabled);
}

TEST(Merchant, LeavingTurnsTheMerchantIntoGrass) {
  Shop t(1, {0.0, 0.0, 0.0, 0.1, 0.0});
  t.click("Command16");
  EXPECT_FALSE(t.game.screen.Frame18.visible);
  EXPECT_EQ(t.game.state.map.code[36], 11);
  EXPECT_EQ(t.game.state.map.picture[36], 11);
}

TEST(Equipment, TextsOfEverySlot) {
  EXPECT_EQ(BonusText(1, 10), "+10 ataku");
  EXPECT_EQ(BonusText(5, 3), "+3 pancerza");
  EXPECT_EQ(BonusText(7, 7), "+7 życia, +3 many");
  EXPECT_EQ(BonusText(8, 1), "+1 życia, +0 many");
  EXPECT_EQ(BonusText(11, 15), "+15 siły zaklęć");
  EXPECT_EQ(HoverText(2, 10), "Dodaje 10 do ataku.");
  EXPECT_EQ(HoverText(3, 6), "Dodaje 6 do pancerza.");
  EXPECT_EQ(HoverText(6, 7), "Dodaje 7 do życia i 3 do many.");
  EXPECT_EQ(HoverText(9, 21), "Dodaje 21 do siły zaklęć.");
}

TEST(Equipment, DisplayFollowsTheFields) {
  HeroGame t;
  GameState& st = t.game.state;
  const Screen& s = t.game.screen;
  for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(s.Image4[slot].picture, "item/empty" + std::to_string(slot));
  st.armourBonus = 5;
  st.armourKind = 4;
  st.spellItemBonus = 0;  // a kind without a bonus is an empty place
  st.spellItemKind = 10;
  st.weaponBonus = 3;
  st.weaponKind = 77;  // a damaged value never picks a picture outside the store
  ShowEquipment(t.game);
  EXPECT_EQ(s.Image4[1].picture, "item/4");
  EXPECT_EQ(s.Image4[1].toolTip, "+5 pancerza");
  EXPECT_EQ(s.Image4[3].picture, "item/empty3");
  EXPECT_TRUE(s.Image4[3].toolTip.empty());
  EXPECT_EQ(s.Image4[0].picture, "item/empty0");
  EquipItem(t.game, 11, 15);
  EXPECT_EQ(st.spellItemBonus, 15);
  EXPECT_EQ(st.spellItemKind, 11);
  EXPECT_EQ(s.Image4[3].toolTip, "+15 siły zaklęć");
  EquipItem(t.game, 12, 9);  // not an item
  EquipItem(t.game, -1, 9);
  EXPECT_EQ(st.spellItemBonus, 15);
}

}  // namespace tq::test
