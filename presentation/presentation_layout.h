#pragma once

// The menus', options', intro's, ending's and Statystyki screen's elements as the window first
// opens: where they lie, their faces and colours and their fixed captions. Each part's install
// routine applies its table with ApplyLayout; what depends on another element or on a text's
// length is set in code after it.

#include "core/layout.h"
#include "presentation/parchment.h"

namespace tq {

// Shared looks.
/// The gold of the titles and the loudness bars.
inline constexpr Rgb kGold{236, 196, 64};
// clang-format off
/// A parchment panel with its dark edge.
inline constexpr ElementStyle kParchmentPanel{.back = kParchment, .border = true, .borderColor = kFrameEdge};
/// Ink on the parchment, no background of its own.
inline constexpr ElementStyle kInkLabel{.fontSize = 9, .fore = kInk, .transparent = true};
/// A push button.
inline constexpr ElementStyle kButton{.fontSize = 10};
/// An entry of the menu that slides out of the handle.
inline constexpr ElementStyle kMenuEntry{.like = &kInkLabel, .left = 10560, .width = 1320, .height = 345, .bold = true, .align = Align::Center, .back = kParchment, .transparent = false, .border = true, .visible = false};
/// A sound switch's caption.
inline constexpr ElementStyle kSwitchCaption{.like = &kInkLabel, .top = 8160, .width = 780, .height = 270, .fontSize = 8, .align = Align::Center, .fore = Rgb{240, 230, 200}};

// The start menu and, over the status area while no game runs, the backdrop's title strip. The
// buttons lie above the loading caption and bar (3030..3690); the Statystyki screen's button takes
// the place between "Wczytaj grę" and "Wyjście".
/// Frame2, the start menu, and Frame14, the backdrop.
inline constexpr ElementStyle kStartScreenLayout[] = {
    {.element = "Frame2", .like = &kParchmentPanel, .left = 3120, .top = 1800, .width = 5640, .height = 4110},
    {.element = "StartMenuTitle", .like = &kInkLabel, .left = 240, .top = 240, .width = 5160, .height = 540, .captionKey = "start.greeting", .fontSize = 16, .bold = true, .align = Align::Center, .fore = kFrameEdge},
    // Nothing can start before the sounds and music are loaded.
    {.element = "Command1", .like = &kButton, .left = 1620, .top = 1020, .width = 2400, .height = 420, .caption = "Nowa gra", .fontSize = 11, .enabled = false},
    {.element = "Command2", .like = &kButton, .left = 1620, .top = 1530, .width = 2400, .height = 420, .caption = "Wczytaj grę", .fontSize = 11, .enabled = false},
    {.element = "Command3", .like = &kButton, .left = 1620, .top = 2550, .width = 2400, .height = 420, .caption = "Wyjście", .fontSize = 11, .enabled = false},
    {.element = "Label45", .left = 240, .top = 3030, .width = 5160, .height = 300, .caption = "Wczytywanie muzyki i dźwięków", .align = Align::Center, .transparent = true},
    {.element = "ProgressBar1", .left = 240, .top = 3390, .width = 5160, .height = 300, .minimum = 0, .maximum = 100, .value = 0},
    {.element = "Frame14", .back = Rgb{32, 24, 56}},
    {.element = "BackdropTitle", .like = &kInkLabel, .left = 0, .top = 180, .height = 660, .caption = "Tapquest RPG", .fontSize = 24, .bold = true, .align = Align::Center, .fore = kGold},
    {.element = "BackdropMotto", .like = &kInkLabel, .left = 0, .top = 870, .height = 360, .captionKey = "backdrop.motto", .fontSize = 10, .align = Align::Center, .fore = Rgb{200, 190, 230}},
};

// The menu's handle, its entries and the sound switches' captions.
/// The corner menu and the sound switches.
inline constexpr ElementStyle kMenuLayout[] = {
    {.element = "Label37", .like = &kInkLabel, .left = 11400, .top = 7320, .width = 375, .height = 1095, .caption = " M   E   N   U", .fontSize = 10, .bold = true, .wordWrap = true, .align = Align::Center, .fore = kGold, .back = Rgb{70, 44, 24}, .transparent = false, .border = true},
    {.element = "Label40", .like = &kMenuEntry, .top = 5520, .caption = "Wyjdz z gry"},
    {.element = "Label46", .like = &kMenuEntry, .top = 6000, .caption = "ustaw poz.t."},
    {.element = "Label39", .like = &kMenuEntry, .top = 6480, .caption = "wczytaj gre"},
    {.element = "Label38", .like = &kMenuEntry, .top = 6840, .caption = "Zapisz gre"},
    {.element = "Label43", .like = &kSwitchCaption, .left = 8040, .caption = "Dźwięki"},
    {.element = "Label44", .like = &kSwitchCaption, .left = 9000, .caption = "Muzyka"},
    // The rings around the switches' captions: both switches start on (start-up turns sound and
    // music on after this).
    {.element = "Shape4(0)", .borderColor = Rgb{0, 192, 0}, .fill = FillStyle::Transparent},
    {.element = "Shape4(1)", .borderColor = Rgb{0, 192, 0}, .fill = FillStyle::Transparent},
};

// The choice of difficulty, the coach's suggestion under its note and its button beside "OK".
/// Frame16, the choice of difficulty.
inline constexpr ElementStyle kDifficultyLayout[] = {
    {.element = "Frame16", .like = &kParchmentPanel, .left = 3540, .top = 1800, .width = 4800, .height = 3600},
    {.element = "Label47(0)", .like = &kInkLabel, .left = 240, .top = 150, .width = 4320, .height = 360, .caption = "Wybierz poziom trudności:", .fontSize = 11, .bold = true},
    {.element = "Option2(0)", .like = &kInkLabel, .left = 360, .top = 660, .width = 2520, .height = 330, .caption = "Początkujący", .fontSize = 10, .checked = false},
    {.element = "Option2(1)", .like = &kInkLabel, .left = 360, .top = 1050, .width = 2520, .height = 330, .caption = "Zaawansowany", .fontSize = 10, .checked = true},
    {.element = "Option2(2)", .like = &kInkLabel, .left = 360, .top = 1440, .width = 2520, .height = 330, .caption = "Wymiatacz", .fontSize = 10, .checked = false},
    {.element = "Option2(3)", .like = &kInkLabel, .left = 360, .top = 1830, .width = 1320, .height = 330, .caption = "Własny:", .fontSize = 10, .checked = false},
    {.element = "HScroll1", .left = 1740, .top = 1875, .width = 2820, .height = 270, .minimum = 25, .maximum = 150, .largeChange = 10, .value = 100, .enabled = false},
    {.element = "Label48", .like = &kInkLabel, .left = 3000, .top = 720, .width = 1560, .height = 720, .caption = "100%", .fontSize = 20, .bold = true, .align = Align::Center},
    {.element = "Label47(1)", .like = &kInkLabel, .left = 120, .top = 2340, .width = 4560, .height = 480, .caption = "Gdzie: 75% - łatwy, 100% - zaawansowany, 125% - wymiatacz.", .fontSize = 7, .wordWrap = true, .align = Align::Center},
    {.element = "DifficultySuggestion", .like = &kInkLabel, .left = 240, .top = 2550, .width = 4320, .height = 360, .caption = "", .fontSize = 7, .bold = true, .wordWrap = true, .align = Align::Center},
    {.element = "ApplySuggestion", .like = &kButton, .left = 3240, .top = 2970, .width = 1320, .height = 390, .captionKey = "coach.apply", .fontSize = 9, .enabled = false},
    {.element = "Command15", .like = &kButton, .left = 1800, .top = 2940, .width = 1200, .height = 420, .caption = "OK", .fontSize = 11},
};

// The question before leaving: the way out is there, but it takes a sharp eye.
/// Frame9, the question before leaving.
inline constexpr ElementStyle kQuitQuestionLayout[] = {
    {.element = "Frame9", .like = &kParchmentPanel, .left = 3240, .top = 1980, .width = 5400, .height = 3240},
    {.element = "Label41(0)", .like = &kInkLabel, .left = 240, .top = 200, .width = 4920, .height = 1800, .captionKey = "quit.plea", .fontSize = 10, .wordWrap = true, .align = Align::Center},
    {.element = "Command7", .like = &kButton, .left = 1080, .top = 2160, .width = 2400, .height = 840, .caption = "ZOSTAJĘ", .fontSize = 18, .bold = true},
    {.element = "Command6", .like = &kButton, .left = 3600, .top = 2760, .width = 720, .height = 240, .caption = "Wychodzę", .fontSize = 5},
};

/// The ending's scrolling texts.
inline constexpr ElementStyle kEndingText{.like = &kInkLabel, .left = 120, .top = 3600, .width = 3135, .height = 0, .fontSize = 8, .wordWrap = true, .align = Align::Center, .fore = Rgb{40, 16, 0}};

// The ending. The texts start at top 3600, the panel's lower edge, so both scroll in from below;
// they keep to a column on the left, the right one holds the closing word and the button, so
// nothing scrolls behind "Zamknij". Each text's height follows its length and is set in code.
/// Frame22, the ending.
inline constexpr ElementStyle kEndingLayout[] = {
    {.element = "Frame22", .left = 3540, .top = 1800, .width = 4800, .height = 3600, .back = Rgb{255, 140, 0}, .border = true, .borderColor = Rgb{150, 70, 0}},
    {.element = "Label57", .like = &kEndingText, .captionKey = "ending.congratulation", .bold = true},
    {.element = "Label58", .like = &kEndingText, .caption = ""},
    {.element = "EndingMark", .like = &kInkLabel, .left = 3375, .top = 360, .width = 1305, .height = 1800, .captionKey = "ending.mark", .fontSize = 14, .bold = true, .wordWrap = true, .align = Align::Center, .fore = Rgb{120, 40, 0}},
    {.element = "Command18", .like = &kButton, .left = 3427, .top = 3060, .width = 1200, .height = 420, .caption = "Zamknij", .visible = false},
};

// The Statystyki screen over the map: the chart of the last fights, the totals, the slips and the
// keyboard of letters, whose keys SetStatsKeyboard places. Its way in from the start menu and the
// corner menu's entry, above the others.
/// The Statystyki screen and its ways in.
inline constexpr ElementStyle kStatsScreenLayout[] = {
    {.element = "StatsScreen", .like = &kParchmentPanel, .left = 450, .top = 240, .width = 11000, .height = 6840, .visible = false},
    {.element = "StatsTitle", .like = &kInkLabel, .left = 240, .top = 150, .width = 10520, .height = 480, .captionKey = "coach.stats.title", .fontSize = 14, .bold = true, .align = Align::Center, .fore = kFrameEdge},
    {.element = "StatsChartTitle", .like = &kInkLabel, .left = 240, .top = 720, .width = 6600, .height = 300, .bold = true},
    {.element = "StatsChart", .left = 240, .top = 1050, .width = 6600, .height = 2850, .fontSize = 7, .fore = kInk, .back = Rgb{250, 244, 226}},
    {.element = "StatsTotals", .like = &kInkLabel, .left = 7080, .top = 720, .width = 3720, .height = 1320, .wordWrap = true},
    {.element = "StatsSlips", .like = &kInkLabel, .left = 7080, .top = 2160, .width = 3720, .height = 1740, .wordWrap = true},
    {.element = "StatsLegend", .like = &kInkLabel, .left = 600, .top = 5880, .width = 9800, .height = 420, .captionKey = "coach.stats.legend", .fontSize = 7, .wordWrap = true, .align = Align::Center},
    {.element = "StatsClose", .like = &kButton, .left = 4900, .top = 6360, .width = 1200, .height = 390, .captionKey = "coach.stats.close"},
    // The training switch, left of "Zamknij"; its caption says what it trains.
    {.element = "StatsTraining", .like = &kInkLabel, .left = 240, .top = 6360, .width = 4440, .height = 390, .captionKey = "coach.training.switch", .bold = true, .align = Align::Center, .back = kParchment, .transparent = false, .border = true},
    {.element = "StartStats", .left = 1620, .top = 2040, .width = 2400, .height = 420, .captionKey = "coach.stats.button", .fontSize = 11},
    {.element = "StatsEntry", .left = 10560, .top = 5040, .width = 1320, .height = 345, .captionKey = "coach.stats.entry", .bold = true, .align = Align::Center, .back = kParchment, .border = true, .visible = false},
};
/// A key of the Statystyki screen's keyboard: its letter over the strip of its time.
inline constexpr ElementStyle kStatsKey{.fontSize = 12, .bold = true, .mono = true, .fore = Rgb{24, 16, 8}, .border = true};
/// The strip under a key, coloured by the letter's time.
inline constexpr ElementStyle kStatsKeyTime{.borderColor = Rgb{24, 16, 8}};
// clang-format on

}  // namespace tq
