/*
 * Drives the difficulty panel: three presets and a custom scroll option, each shown as a
 * percentage, plus a suggestion line from the coach. Clicks keep exactly one of the four options
 * checked and enable the bar only for the custom option; "OK" turns the checked option into
 * difficultyFactor. Loading goes the other way, mapping a factor back to an option and a bar
 * value. The suggestion line is rewritten when the panel opens, when a suggestion is applied, and
 * when a sliced plan finishes while the panel is shown.
 */
#include "presentation/difficulty.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "coach/coach.h"
#include "core/game.h"
#include "presentation/menus.h"

namespace tq {

namespace {

// Index of the custom option among Option2[0..3]; indexes 0 to 2 are the entries of kPresets.
constexpr int kCustomOption = 3;
/// The presets: factor set by "OK", the scroll value and percentage that stand for it.
struct Preset {
  int16_t factor;
  int percent;
};
// A higher percentage means a lower factor. The custom formula gives 201, 151 and 101 at these
// percentages, so only the presets themselves produce exactly 200, 150 or 100.
constexpr std::array<Preset, 3> kPresets = {{{200, 75}, {150, 100}, {100, 125}}};

void showPercent(Game& game, int percent) { game.screen.Label48.caption = std::to_string(percent) + "%"; }

void checkOnly(Game& game, int index) {
  for (int i = 0; i < 4; ++i) game.screen.Option2[i].checked = i == index;
  // The bar belongs to "Własny:" alone.
  game.screen.HScroll1.enabled = index == kCustomOption;
}

}  // namespace

// Percent 100 gives 351 − 200 = 151; percent 175 gives 1, and anything higher would go to 0 or
// below, so it is held at 1.
int16_t CustomDifficultyFactor(int percent) { return static_cast<int16_t>(std::max(1, 351 - 2 * percent)); }

void Option2_Click(Game& game, int index) {
  // An out-of-range index is ignored, so kPresets is never read past its three entries.
  if (index < 0 || index > kCustomOption) return;
  checkOnly(game, index);
  // The custom option shows the bar's current value and a preset shows its fixed percentage; the
  // bar's value is left as it is.
  showPercent(game, index == kCustomOption ? game.screen.HScroll1.value : kPresets[index].percent);
}

void HScroll1_Change(Game& game) { showPercent(game, game.screen.HScroll1.value); }

void Command15_Click(Game& game) {
  Screen& s = game.screen;
  s.Frame16.hide();
  // The first checked preset wins and the custom option counts only when no preset is checked;
  // with nothing checked, the factor stays as it was.
  for (int i = 0; i < 3; ++i) {
    if (s.Option2[i].checked) {
      game.state.difficultyFactor = kPresets[i].factor;
      return;
    }
  }
  if (s.Option2[kCustomOption].checked) game.state.difficultyFactor = CustomDifficultyFactor(s.HScroll1.value);
}

void OpenDifficultyPanel(Game& game) {
  ShowDifficultySuggestion(game);
  game.screen.Frame16.show();
}

void ShowDifficultySuggestion(Game& game) {
  Element* line = game.screen.find("DifficultySuggestion");
  Element* apply = game.screen.find("ApplySuggestion");
  // If the layout lacks either element, nothing is written and UseHistory is not called.
  if (!line || !apply) return;
  UseHistory(game);
  const std::optional<Suggestion> suggestion = PlayerSuggestion(game);
  apply->enabled = suggestion.has_value();
  if (!suggestion) {
    int counted = 0;
    // Counts recent fights with a positive pace to show progress toward kSuggestionFights; the
    // shown count is capped at that number.
    for (const FightPoint& p : CoachOf(game).model.recent) counted += p.wpm > 0 ? 1 : 0;
    line->caption =
        game.texts.get("coach.suggestion") + " " +
        FillIn(game.texts.get("coach.suggestion.later"), "{n}", std::to_string(std::min(counted, kSuggestionFights)));
    return;
  }
  std::string head = FillIn(game.texts.get("coach.suggestion.pace"), "{wpm}",
                            std::to_string(static_cast<int>(std::lround(suggestion->pace.wpm))));
  // Accuracy is a fraction, scaled by 100 and rounded for display: 0.954 shows as 95.
  head = FillIn(head, "{accuracy}", std::to_string(static_cast<int>(std::lround(suggestion->pace.accuracy * 100))));
  if (suggestion->planning) {
    // Shown until the fights ahead have been played (StepDifficultyPlan writes the line again).
    apply->enabled = false;
    line->caption = head + " " + game.texts.get("coach.suggestion.planning");
    return;
  }
  const DifficultyChoice& choice = suggestion->choice;
  std::string text =
      choice.option == kCustomOption
          ? FillIn(game.texts.get("coach.suggestion.custom"), "{percent}", std::to_string(choice.percent))
          : game.screen.Option2[choice.option].caption + " (" + std::to_string(choice.percent) + "%)";
  if (!suggestion->wins) text += " " + game.texts.get("coach.suggestion.none");
  line->caption = head + " " + text;
}

bool StepDifficultyPlan(Game& game) {
  // While StepPlan still has fights to play, the line is left as it is; it is refreshed once, on
  // the call that finds the plan done.
  if (StepPlan(game)) return true;
  if (game.screen.Frame16.shown()) ShowDifficultySuggestion(game);
  return false;
}

void ApplyDifficultySuggestion(Game& game) {
  UseHistory(game);
  const std::optional<Suggestion> suggestion = PlayerSuggestionNow(game);
  if (!suggestion) return;
  const DifficultyChoice& choice = suggestion->choice;
  // For the custom option the bar is set before Option2_Click so that the label shows the
  // suggested percentage.
  if (choice.option == kCustomOption) game.screen.HScroll1.value = choice.percent;
  Option2_Click(game, choice.option);
  // The factor comes straight from the choice rather than from CustomDifficultyFactor of the bar,
  // and it takes effect without "OK".
  game.state.difficultyFactor = choice.factor;
  ShowDifficultySuggestion(game);
}

void SetDifficultyPanelFromFactor(Game& game) {
  Element& bar = game.screen.HScroll1;
  const int factor = game.state.difficultyFactor;
  int option = kCustomOption;
  // A factor that equals no preset leaves option at the custom index.
  for (int i = 0; i < 3; ++i)
    if (kPresets[i].factor == factor) option = i;
  checkOnly(game, option);
  if (option == kCustomOption) {
    // A factor from a file may lie beyond what the bar can say; the bar shows its nearest end.
    const int percent = static_cast<int>(std::floor((351.0 - factor) / 2.0));
    bar.value = std::clamp(percent, bar.minimum, bar.maximum);
  } else {
    bar.value = kPresets[option].percent;
  }
  showPercent(game, bar.value);
}

}  // namespace tq
