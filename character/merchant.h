#pragma once

namespace tq {

struct Game;

/// Draws prices and an offer and shows the merchant panel.
void OpenMerchant(Game& game);

}  // namespace tq
