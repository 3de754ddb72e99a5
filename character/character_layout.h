#pragma once

// The character subsystem's elements as the window first opens: the creation panel, the status
// area's equipment, potions, sheet and owned abilities, the level-up choice and the merchant. Each
// concept applies its table with ApplyLayout from its LayOut routine; what follows the game
// (captions from the state, the creation form's reset) is set in code after it.

#include "character/character_install.h"
#include "core/layout.h"

namespace tq {

// clang-format off
/// A panel of the character subsystem: light wood with a dark edge.
inline constexpr ElementStyle kWoodPanel{.back = Rgb{232, 216, 180}, .border = true, .borderColor = Rgb{96, 62, 34}};
/// A frame of the status area below the map, its caption small and pale.
inline constexpr ElementStyle kStatusFrame{.fontSize = 7, .fore = kStatusCaption, .back = kStatusBack, .border = true, .borderColor = Rgb{120, 96, 64}};
/// A status value: golden, bold, over the wood.
inline constexpr ElementStyle kStatusNumber{.fontSize = 9, .bold = true, .fore = kStatusValue, .transparent = true};
/// A status caption beside its value.
inline constexpr ElementStyle kStatusLabel{.height = 255, .fontSize = 9, .fore = kStatusCaption, .transparent = true};
/// A push button of the character panels.
inline constexpr ElementStyle kBoldButton{.fontSize = 10, .bold = true};
// clang-format on

/// The creation panel's dark brown for titles and captions.
inline constexpr Rgb kTitleColour{60, 36, 16};
// clang-format off
/// A heading of the creation panel.
inline constexpr ElementStyle kCreationHeading{.left = 180, .width = 3440, .height = 330, .bold = true, .fore = kTitleColour, .transparent = true};
/// The caption of an attribute's row, right-aligned against its value.
inline constexpr ElementStyle kAttributeCaption{.left = 30, .width = 1270, .height = 345, .fontSize = 8, .align = Align::Right, .fore = kTitleColour, .transparent = true};
/// An attribute's value, where the tokens are dropped.
inline constexpr ElementStyle kAttributeValue{.left = 1320, .width = 330, .height = 345, .fontSize = 10, .bold = true, .align = Align::Center, .back = Rgb{250, 244, 226}, .sunken = true};
/// A point token to drag onto an attribute.
inline constexpr ElementStyle kPointToken{.width = 420, .height = 345, .fontSize = 10, .bold = true, .align = Align::Center, .fore = Rgb{96, 40, 8}, .back = Rgb{236, 196, 64}, .border = true, .draggable = true};

/// Frame3, the creation panel (turned into the level-up form later on). The attributes' rows lie
/// 600 apart from 3120.
inline constexpr ElementStyle kCharacterPanelLayout[] = {
    {.element = "Frame3", .like = &kWoodPanel, .width = 3800, .height = 5600, .visible = false},
    {.element = "Label2(0)", .like = &kCreationHeading, .top = 150, .fontSize = 11, .align = Align::Center},
    {.element = "Label2(1)", .like = &kCreationHeading, .left = 360, .top = 1080, .fontSize = 9},
    {.element = "Label2(2)", .like = &kCreationHeading, .left = 360, .top = 2190, .caption = "Rozdziel punkty (przeciągnij):", .fontSize = 9},
    {.element = "Text1", .left = 360, .top = 600, .width = 3080, .height = 345, .fontSize = 10},
    {.element = "Label36", .left = 360, .top = 960, .width = 3080, .height = 360, .fontSize = 11, .bold = true, .align = Align::Center, .fore = Rgb{150, 40, 24}, .transparent = true},
    {.element = "Label2(3)", .like = &kAttributeCaption, .top = 3120, .caption = "Siła:"},
    {.element = "Label4(0)", .like = &kAttributeValue, .top = 3120},
    {.element = "Label2(4)", .like = &kAttributeCaption, .top = 3720, .caption = "Wytrzymałość:"},
    {.element = "Label4(1)", .like = &kAttributeValue, .top = 3720},
    {.element = "Label2(5)", .like = &kAttributeCaption, .top = 4320, .caption = "Inteligencja:"},
    {.element = "Label4(2)", .like = &kAttributeValue, .top = 4320},
    {.element = "Label3(0)", .like = &kPointToken, .caption = "+1"},
    {.element = "Label3(1)", .like = &kPointToken, .caption = "+2"},
    {.element = "Label3(2)", .like = &kPointToken, .caption = "+3"},
    {.element = "Command4", .like = &kBoldButton, .left = 1200, .top = 5010, .width = 1400, .height = 420, .caption = "Gotowe"},
    {.element = "Command5", .like = &kBoldButton, .left = 1200, .top = 5010, .width = 1400, .height = 420, .caption = "Gotowe"},
    {.element = "Image2(0)", .picture = "portrait/0"},
    {.element = "Image2(1)", .picture = "portrait/1"},
    {.element = "Image2(2)", .picture = "portrait/2"},
    {.element = "Image2(3)", .picture = "portrait/3"},
    // A gold frame behind the chosen portrait.
    {.element = "PortraitMark", .back = Rgb{236, 196, 64}, .borderColor = Rgb{150, 100, 10}},
};

/// Frame19, the choice of an ability over the whole level-up panel but its title (the choice comes
/// before the points), and Frame13, the owned abilities in the status area.
inline constexpr ElementStyle kAbilitiesLayout[] = {
    {.element = "Frame19", .left = 30, .top = 480, .width = 3740, .height = 4950, .back = Rgb{244, 232, 204}, .border = true, .borderColor = Rgb{96, 62, 34}},
    {.element = "Label52", .left = 120, .top = 120, .width = 3500, .height = 330, .caption = "Wybierz umiejętność specjalną:", .fontSize = 9, .bold = true, .align = Align::Center, .fore = Rgb{150, 40, 24}, .transparent = true},
    {.element = "List3", .left = 150, .top = 510, .width = 3440, .height = 2460, .fontSize = 8},
    {.element = "Label51", .left = 150, .top = 3030, .width = 3000, .height = 1350, .fontSize = 8, .wordWrap = true, .fore = Rgb{40, 28, 16}, .transparent = true},
    {.element = "Image12", .left = 3210, .top = 3060, .width = 375, .height = 375, .picture = "marker/owned", .toolTip = "Już posiadasz tę umiejętność", .visible = false},
    {.element = "Command17", .like = &kBoldButton, .left = 1270, .top = 4440, .width = 1200, .height = 390, .caption = "OK"},
    {.element = "Frame13", .like = &kStatusFrame, .left = 4170, .top = 7230, .width = 3720, .height = 1380},
    // It never keeps the keyboard until the pointer comes over its frame.
    {.element = "List4", .left = 120, .top = 270, .width = 3480, .height = 1020, .fontSize = 8, .enabled = false},
};

/// The status area's equipment places (Frame4) and potions with their counters (Frame12).
inline constexpr ElementStyle kEquipmentLayout[] = {
    {.element = "Frame4", .like = &kStatusFrame, .left = kEquipmentLeft, .top = 7230, .width = 2040, .height = 870},
    {.element = "Image4(0)", .left = 150, .top = 330, .width = 375, .height = 375, .sunken = true},
    {.element = "Image4(1)", .left = 600, .top = 330, .width = 375, .height = 375, .sunken = true},
    {.element = "Image4(2)", .left = 1050, .top = 330, .width = 375, .height = 375, .sunken = true},
    {.element = "Image4(3)", .left = 1500, .top = 330, .width = 375, .height = 375, .sunken = true},
    {.element = "Frame12", .left = kEquipmentLeft, .top = 8160, .width = 2040, .height = 450, .back = kStatusBack, .border = true, .borderColor = Rgb{120, 96, 64}},
    {.element = "LifePotionPicture", .left = 150, .top = 38, .width = 375, .height = 375, .picture = "potion/life"},
    {.element = "Label21(0)", .like = &kStatusNumber, .left = 600, .top = 75, .width = 420, .height = 300, .fontSize = 10},
    {.element = "ManaPotionPicture", .left = 1170, .top = 38, .width = 375, .height = 375, .picture = "potion/mana"},
    {.element = "Label21(1)", .like = &kStatusNumber, .left = 1620, .top = 75, .width = 420, .height = 300, .fontSize = 10},
};

/// The status sheet: attributes and maxima on the left; level, experience and gold to the right
/// of the abilities, above the sound switches. Rows are 270 apart; each caption is our own
/// element, drawn with the sheet so the start backdrop Frame14 covers it before a game runs.
inline constexpr ElementStyle kCharacterSheetLayout[] = {
    {.element = "SheetCaptionStrength", .like = &kStatusLabel, .left = 90, .top = 7245, .width = 1380, .caption = "Siła:"},
    {.element = "Label6(0)", .like = &kStatusNumber, .left = 1470, .top = 7245, .width = 520, .height = 255, .caption = "0"},
    {.element = "SheetCaptionEndurance", .like = &kStatusLabel, .left = 90, .top = 7515, .width = 1380, .caption = "Wytrzymałość:"},
    {.element = "Label6(1)", .like = &kStatusNumber, .left = 1470, .top = 7515, .width = 520, .height = 255, .caption = "0"},
    {.element = "SheetCaptionIntelligence", .like = &kStatusLabel, .left = 90, .top = 7785, .width = 1380, .caption = "Inteligencja:"},
    {.element = "Label6(2)", .like = &kStatusNumber, .left = 1470, .top = 7785, .width = 520, .height = 255, .caption = "0"},
    {.element = "SheetCaptionLife", .like = &kStatusLabel, .left = 90, .top = 8055, .width = 1380, .caption = "PŻ:"},
    {.element = "Label6(6)", .like = &kStatusNumber, .left = 1470, .top = 8055, .width = 520, .height = 255, .caption = "0"},
    {.element = "SheetCaptionMana", .like = &kStatusLabel, .left = 90, .top = 8325, .width = 1380, .caption = "Mana:"},
    {.element = "Label6(7)", .like = &kStatusNumber, .left = 1470, .top = 8325, .width = 520, .height = 255, .caption = "0"},
    {.element = "SheetCaptionLevel", .like = &kStatusLabel, .left = 8010, .top = 7260, .width = 840, .caption = "Poziom:"},
    {.element = "Label6(8)", .like = &kStatusNumber, .left = 8850, .top = 7260, .width = 1000, .height = 255, .caption = "0"},
    {.element = "SheetCaptionExperience", .like = &kStatusLabel, .left = 8010, .top = 7530, .width = 840, .caption = "PD:"},
    {.element = "Label6(9)", .like = &kStatusNumber, .left = 8850, .top = 7530, .width = 1000, .height = 255, .caption = "0"},
    {.element = "SheetCaptionNextLevel", .like = &kStatusLabel, .left = 8010, .top = 7800, .width = 840, .caption = "Nast.:"},
    {.element = "Label6(10)", .like = &kStatusNumber, .left = 8850, .top = 7800, .width = 1000, .height = 255, .caption = "0"},
    {.element = "SheetCaptionGold", .like = &kStatusLabel, .left = 9930, .top = 7260, .width = 700, .caption = "Złoto:"},
    {.element = "Label9", .like = &kStatusNumber, .left = 10630, .top = 7260, .width = 640, .height = 255, .caption = "0"},
};

/// A good in the merchant's shop, at twice its size, so every pixel stays square and crisp.
inline constexpr ElementStyle kMerchantGood{.width = 750, .height = 750, .sunken = true};
/// A good's price.
inline constexpr ElementStyle kMerchantPrice{.top = 2250, .width = 1050, .height = 300, .fontSize = 10, .bold = true, .align = Align::Center, .fore = Rgb{150, 100, 10}, .transparent = true};
/// Frame18, the merchant's shop, centred over the map: three goods, each with its price below.
inline constexpr ElementStyle kMerchantLayout[] = {
    {.element = "Frame18", .like = &kWoodPanel, .left = (11880 - 5400) / 2, .top = (7200 - 3840) / 2, .width = 5400, .height = 3840},
    {.element = "Label47(2)", .left = 240, .top = 210, .width = 4920, .height = 560, .captionKey = "character.merchant.greeting", .fontSize = 10, .bold = true, .wordWrap = true, .align = Align::Center, .fore = kTitleColour, .transparent = true},
    {.element = "Label47(3)", .left = 240, .top = 810, .width = 4920, .height = 480, .captionKey = "character.merchant.hint", .fontSize = 8, .wordWrap = true, .align = Align::Center, .fore = Rgb{96, 70, 40}, .transparent = true},
    {.element = "Image11(0)", .like = &kMerchantGood, .left = 825, .top = 1440, .picture = "potion/life"},
    {.element = "Image11(1)", .like = &kMerchantGood, .left = 2325, .top = 1440, .picture = "potion/mana"},
    {.element = "Image11(2)", .like = &kMerchantGood, .left = 3825, .top = 1440},
    {.element = "Label49(0)", .like = &kMerchantPrice, .left = 675},
    {.element = "Label49(1)", .like = &kMerchantPrice, .left = 2175},
    {.element = "Label49(2)", .like = &kMerchantPrice, .left = 3675},
    {.element = "Label50", .left = 240, .top = 2670, .width = 4920, .height = 420, .fontSize = 9, .align = Align::Center, .fore = Rgb{40, 28, 16}, .transparent = true},
    {.element = "Command16", .like = &kBoldButton, .left = 2100, .top = 3210, .width = 1200, .height = 420, .caption = "OK"},
};
// clang-format on

}  // namespace tq
