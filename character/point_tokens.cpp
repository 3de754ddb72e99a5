/*
 * Lets three bonus tokens be dragged onto the attribute rows and added in. DropToken moves a token
 * to exactly 360 right of a row's Label4 at the same top, the one spot TokenRow recognises.
 * AddTokens adds each placed token's caption number into that label and reads the three labels
 * back into strength, endurance and intelligence. ResetTokens sends the tokens back to their start
 * row.
 */
#include "character/point_tokens.h"

#include <charconv>

#include "core/game.h"
#include "core/random.h"

namespace tq {

int CaptionNumber(const std::string& caption) {
  size_t from = caption.find_first_not_of(' ');
  if (from == std::string::npos) return 0;
  // from_chars accepts a minus sign but not a plus, so a plus sign is stepped over here.
  if (caption[from] == '+') ++from;
  int v = 0;
  // from_chars stops at the first non-digit and leaves v at 0 when no digit follows, so "  +12x"
  // gives 12 and "abc" gives 0.
  std::from_chars(caption.data() + from, caption.data() + caption.size(), v);
  return v;
}

int TokenRow(const Game& game, int token) {
  const Screen& s = game.screen;
  const Element& t = s.Label3[token];
  for (int row = 0; row < 3; ++row)
    if (t.left == s.Label4[row].left + 360 && t.top == s.Label4[row].top) return row;
  return -1;
}

void DropToken(Game& game, const std::string& source, int row) {
  auto [base, token] = SplitElementName(source);
  if (base != "Label3" || token < 0 || token > 2) return;
  if (row < 0 || row > 2) return;
  for (int j = 0; j < 3; ++j)
    if (TokenRow(game, j) == row) return;  // one token per row; the dragged one stays put
  Screen& s = game.screen;
  s.Label3[token].move(s.Label4[row].left + 360, s.Label4[row].top);
}

void AddTokens(Game& game) {
  Screen& s = game.screen;
  for (int row = 0; row < 3; ++row)
    for (int j = 0; j < 3; ++j)
      if (TokenRow(game, j) == row) {
        // A token's value is its caption without the sign: "+2" gives 2.
        int value = CaptionNumber(s.Label3[j].caption.substr(1));
        s.Label4[row].caption = std::to_string(value + CaptionNumber(s.Label4[row].caption));
      }
  GameState& st = game.state;
  st.strength = clampToInt16(CaptionNumber(s.Label4[0].caption));
  st.endurance = clampToInt16(CaptionNumber(s.Label4[1].caption));
  st.intelligence = clampToInt16(CaptionNumber(s.Label4[2].caption));
}

void ResetTokens(Game& game) {
  for (int j = 0; j < 3; ++j) game.screen.Label3[j].move(kTokenStartLeft[j], kTokenStartTop);
}

}  // namespace tq
