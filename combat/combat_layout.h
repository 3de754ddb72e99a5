#pragma once

// The fight's elements as the window first opens: the combat screen's pictures and bars, the
// victory and death panels. The letter cells are laid out in code from their rows' places.

#include "core/layout.h"

namespace tq {

// clang-format off
/// A letter cell of an action's row, hidden until a fight arms it; MarkUntyped colours it.
inline constexpr ElementStyle kLetterCell{.fontSize = 9, .bold = true, .mono = true, .align = Align::Center, .fore = Rgb{0, 0, 0}, .border = true, .visible = false};
/// A bar or shade of the combat screen: a solid shape, hidden until a fight shows it.
inline constexpr ElementStyle kCombatShape{.fill = FillStyle::Solid, .visible = false};
// clang-format on
/// A bar's black outline.
inline constexpr Rgb kBarOutline{0, 0, 0};

/// A shape of the combat screen at (left, top), `width` × `height`, filled and edged as given.
constexpr ElementStyle CombatShape(const char* element, int left, int top, int width, int height, Rgb fill, Rgb edge,
                                   bool visible = false) {
  return {.element = element,
          .like = &kCombatShape,
          .left = left,
          .top = top,
          .width = width,
          .height = height,
          .back = fill,
          .borderColor = edge,
          .visible = visible};
}

/// Where the enemy slots' columns begin: each picture stands above its attack bar.
inline constexpr int kEnemyColumn[3] = {120, 1920, 3720};
/// Full length of a health bar and full height of the mana bar, in twips.
inline constexpr int kHealthWidth = 855, kManaHeight = 735;

// clang-format off
/// An enemy's picture; 1080 × 900 twips shows the 36 × 30 pixel art at twice its size.
inline constexpr ElementStyle kEnemyPicture{.top = 420, .width = 1080, .height = 900, .visible = false};
/// The paralysis shade hatches the picture dark grey so the enemy still shows through.
inline constexpr ElementStyle kParalysisShade{.like = &kCombatShape, .top = 420, .width = 1080, .height = 900, .back = Rgb{64, 64, 64}, .borderColor = Rgb{64, 64, 64}, .fill = FillStyle::DiagonalHatch};

/// Frame7, the combat screen, but its letter cells.
inline constexpr ElementStyle kCombatScreenLayout[] = {
    {.element = "Frame7", .back = Rgb{0, 192, 0}, .border = true, .borderColor = Rgb{40, 28, 16}},
    // The enemies: picture, "killed" marker and paralysis shade in one place, the attack bar with
    // its red progress below, the health bar above.
    {.element = "Image6(0)", .like = &kEnemyPicture, .left = kEnemyColumn[0], .toolTip = ""},
    {.element = "Image6(1)", .like = &kEnemyPicture, .left = kEnemyColumn[1], .toolTip = ""},
    {.element = "Image6(2)", .like = &kEnemyPicture, .left = kEnemyColumn[2], .toolTip = ""},
    {.element = "Image8(0)", .like = &kEnemyPicture, .left = kEnemyColumn[0], .picture = "marker/killed"},
    {.element = "Image8(1)", .like = &kEnemyPicture, .left = kEnemyColumn[1], .picture = "marker/killed"},
    {.element = "Image8(2)", .like = &kEnemyPicture, .left = kEnemyColumn[2], .picture = "marker/killed"},
    {.element = "Shape5(0)", .like = &kParalysisShade, .left = kEnemyColumn[0]},
    {.element = "Shape5(1)", .like = &kParalysisShade, .left = kEnemyColumn[1]},
    {.element = "Shape5(2)", .like = &kParalysisShade, .left = kEnemyColumn[2]},
    CombatShape("Shape1(0)", kEnemyColumn[0], 1320, 1095, 135, {0, 128, 0}, kBarOutline),
    CombatShape("Shape1(1)", kEnemyColumn[1], 1320, 1095, 135, {0, 128, 0}, kBarOutline),
    CombatShape("Shape1(2)", kEnemyColumn[2], 1320, 1095, 135, {0, 128, 0}, kBarOutline),
    CombatShape("Shape2(0)", kEnemyColumn[0], 1320, 1, 135, {255, 0, 0}, {160, 0, 0}),
    CombatShape("Shape2(1)", kEnemyColumn[1], 1320, 1, 135, {255, 0, 0}, {160, 0, 0}),
    CombatShape("Shape2(2)", kEnemyColumn[2], 1320, 1, 135, {255, 0, 0}, {160, 0, 0}),
    CombatShape("Shape1(3)", 240, 240, kHealthWidth, 135, {40, 0, 0}, kBarOutline),
    CombatShape("Shape1(4)", 2040, 240, kHealthWidth, 135, {40, 0, 0}, kBarOutline),
    CombatShape("Shape1(5)", 3840, 240, kHealthWidth, 135, {40, 0, 0}, kBarOutline),
    CombatShape("Shape3(0)", 240, 240, kHealthWidth, 135, {240, 200, 40}, {150, 110, 20}),
    CombatShape("Shape3(1)", 2040, 240, kHealthWidth, 135, {240, 200, 40}, {150, 110, 20}),
    CombatShape("Shape3(2)", 3840, 240, kHealthWidth, 135, {240, 200, 40}, {150, 110, 20}),
    // The hero: life bar under the portrait, mana bar beside it.
    CombatShape("Shape1(6)", 2040, 3480, kHealthWidth, 135, {40, 0, 0}, kBarOutline, true),
    CombatShape("Shape3(3)", 2040, 3480, kHealthWidth, 135, {230, 30, 30}, {140, 0, 0}, true),
    CombatShape("Shape1(7)", 2760, 2760, 100, kManaHeight, {0, 0, 48}, kBarOutline, true),
    CombatShape("Shape3(4)", 2760, 2760, 100, kManaHeight, {60, 100, 255}, {20, 40, 160}, true),
    {.element = "Image7", .left = 2160, .top = 2760, .width = 615, .height = 735, .visible = true},
    // The tombstone is drawn at twice its 20 × 24 pixels, standing on the hero's picture.
    {.element = "Image8(3)", .left = 2168, .top = 2775, .width = 600, .height = 720, .picture = "marker/defeated", .visible = false},
    // The flash covers a figure from 120 twips above and left of it; it waits off the screen.
    {.element = "Image9", .left = -1000, .top = 0, .width = 960, .height = 960, .visible = true},
    {.element = "Image14(0)", .left = 240, .top = 3600, .width = 375, .height = 255, .visible = false},
    {.element = "Image14(1)", .left = 1800, .top = 3960, .width = 375, .height = 255, .visible = false},
    // The letters being trained, above the health bars; shown only while the fight trains some.
    {.element = "TrainingLine", .left = 120, .top = 15, .width = 4770, .height = 210, .caption = "", .fontSize = 7, .bold = true, .align = Align::Center, .fore = Rgb{16, 40, 16}, .transparent = true, .visible = false},
};
// clang-format on

/// The victory panel's colour, which its result lines share.
inline constexpr Rgb kVictoryBack{248, 236, 200};
// clang-format off
/// A result line of the victory panel.
inline constexpr ElementStyle kVictoryLine{.left = 120, .width = 4770, .height = 420, .fontSize = 12, .bold = true, .align = Align::Center, .fore = Rgb{70, 44, 24}, .back = kVictoryBack};
// clang-format on
/// The death panel's colour, which its title shares.
inline constexpr Rgb kDeathBack{60, 20, 20};
// clang-format off
/// A button of the death panel.
inline constexpr ElementStyle kDeathButton{.left = 600, .width = 2610, .height = 375, .fontSize = 10};

/// Frame8, the victory panel (as wide as the grown combat screen, so the longest result line
/// fits), and Frame15, the death panel.
inline constexpr ElementStyle kEndOfFightLayout[] = {
    {.element = "Frame8", .left = 3350, .top = 3000, .width = 5010, .height = 1260, .back = kVictoryBack, .border = true, .borderColor = Rgb{96, 62, 34}},
    {.element = "Label19(0)", .like = &kVictoryLine, .top = 180, .caption = "Zdobyłeś xxx doświadczenia!"},
    {.element = "Label35(0)", .like = &kVictoryLine, .top = 660, .caption = "Znalazłeś xxx złota!"},
    {.element = "Frame15", .left = 3950, .top = 2500, .width = 3810, .height = 2500, .back = kDeathBack, .border = true, .borderColor = Rgb{20, 0, 0}},
    {.element = "Label19(1)", .left = 120, .top = 240, .width = 3570, .height = 480, .caption = "Twój bohater nie żyje!", .fontSize = 14, .bold = true, .align = Align::Center, .fore = Rgb{240, 210, 190}, .back = kDeathBack},
    {.element = "Command13", .like = &kDeathButton, .top = 960, .caption = "Powtórz walkę"},
    {.element = "Command12", .like = &kDeathButton, .top = 1420, .caption = "Wczytaj grę"},
    {.element = "Command14", .like = &kDeathButton, .top = 1880, .caption = "Wyjdź z gry"},
};
// clang-format on

}  // namespace tq
