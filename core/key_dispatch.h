#pragma once

namespace tq {

struct Game;

/// Virtual-key codes the game reads.
namespace vk {
constexpr int kSpace = 32, kEnter = 13, kPause = 19, kLeft = 37, kUp = 38, kRight = 39, kDown = 40;
constexpr int kA = 65, kD = 68, kS = 83, kW = 87;
}  // namespace vk

/// The window's one key-down handler: victory panel, fight, map or dialogue, in that order.
void KeyDown(Game& game, int keyCode);
/// The map step of a direction key (0 for any other key).
int DirectionOfKey(int keyCode);

}  // namespace tq
