#pragma once

#include <array>
#include <string>

#include "core/element.h"

namespace tq {

struct Game;
struct CoachModel;
struct LetterTally;

/// The letter keys in three rows, top row first, as the keyboard that types them lies. The
/// window reads each key by its place, so these are the places of the letters it types.
using KeyboardRows = std::array<std::string, 3>;
inline const KeyboardRows kStandardKeyboard = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};

/// Slips, in percent of a letter's presses, at which its key is drawn fully red.
constexpr double kRedSlipPercent = 20;
/// Mean times at which a key's time strip is at its lightest and at its darkest.
constexpr double kFastKeyMs = 150, kSlowKeyMs = 600;

/// A key's colour for its slip rate: green without slips, yellow at half of kRedSlipPercent,
/// red from it on; grey for a letter never pressed.
Rgb SlipColour(const LetterTally& t);
/// A key's time strip: light for a quick letter, dark for a slow one; grey when never timed.
Rgb TimeColour(const LetterTally& t);
/// The top of the chart's speed axis: the best recent speed rounded up to ten, at least 30.
int ChartSpeedCeiling(const CoachModel& model);
/// "1 godz. 12 min" / "3 min 5 s" / "12 s" for a time typed.
std::string TypedTime(int64_t ms);

/// Whether the Statystyki screen is open.
bool StatsScreenOpen(const Game& game);
/// Opens the Statystyki screen with the history read afresh, unless a fight, a conversation or
/// another panel owns the screen. Returns whether it opened.
bool OpenStatsScreen(Game& game);
/// Closes it; back to the start menu when it was opened from there.
void CloseStatsScreen(Game& game);
/// Fills the screen's lines, keys and chart from the coach's model (the window draws the chart).
void FillStatsScreen(Game& game);
/// The keys as the screen draws them for the rows a keymap gives: each letter once, where it first
/// comes; letters the layout has no key for after the last row; the usual keyboard for a keymap
/// that gives fewer than half the letters.
KeyboardRows ArrangedKeyboard(KeyboardRows rows);
/// Lays out the screen with its keys in `rows` (the window gives its keyboard's, from the
/// player's layout), arranged as above.
void SetStatsKeyboard(Game& game, const KeyboardRows& rows);
/// Adds the screen, the start menu's button and the corner menu's entry (start-up).
void InstallStatsScreen(Game& game);

}  // namespace tq
