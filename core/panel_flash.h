#pragma once

namespace tq {

struct Game;
struct Element;

/// How long the frame of a panel stays lit, and dark, while it flashes, in ms.
constexpr int kPanelFlashMs = 120;
/// How many times the frame lights up.
constexpr int kPanelFlashes = 2;

/// A panel that holds the hero refused a map key: its frame lights up twice, so the player sees
/// why the hero does not move. A new refusal starts the flashing again.
void FlashPanel(Game& game, Element& panel);
/// The flashing's timer.
void InstallPanelFlash(Game& game);

}  // namespace tq
