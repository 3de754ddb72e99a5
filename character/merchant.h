#pragma once

namespace tq {

struct Game;

/// Draws prices and an offer and shows the merchant panel.
void OpenMerchant(Game& game);
/// Image11_MouseMove: the description of the good under the pointer.
void DescribeGood(Game& game, int index);
/// Image11_Click: buys good 0 (life potion), 1 (mana potion) or 2 (the offer) if gold allows.
void BuyGood(Game& game, int index);
/// Command16_Click: leaves the shop; the merchant's cell becomes grass for good.
void LeaveMerchant(Game& game);

}  // namespace tq
