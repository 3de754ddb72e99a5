#pragma once

#include <string>

namespace tq {

struct Game;

constexpr int kTokenStartTop = 2520;                   ///< top of the tokens' start row
constexpr int kTokenStartLeft[3] = {840, 1400, 1920};  ///< lefts of "+1", "+2", "+3" there

/// The attribute row (0 strength, 1 endurance, 2 intelligence) token `token` sits on, or -1.
int TokenRow(const Game& game, int token);
/// A dragged token (`source` "Label3(j)") dropped on attribute row `row`; refused when the row
/// already holds a token or the drop is not on a row.
void DropToken(Game& game, const std::string& source, int row);
/// Adds each placed token's value to its row's Label4 and reads the three attributes back.
void AddTokens(Game& game);
/// Puts the three tokens back to their start places.
void ResetTokens(Game& game);
/// The whole number a label shows ("12"); 0 when it shows none.
int CaptionNumber(const std::string& caption);

}  // namespace tq
