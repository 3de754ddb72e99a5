#include "bot/autoplay.h"

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "core/game.h"
#include "core/input_door.h"
#include "core/key_dispatch.h"

namespace tq {

namespace {

int parseNumber(const std::string& s, int fallback = 0) {
  int value = 0;
  bool any = false, negative = false;
  for (char c : s) {
    if (c == '-' && !any) negative = true;
    if (c >= '0' && c <= '9') {
      value = value * 10 + (c - '0');
      any = true;
    } else if (any) {
      break;
    }
  }
  return any ? (negative ? -value : value) : fallback;
}

}  // namespace

std::string BotReport::json() const {
  // In the order the fields are declared, as the runner has always printed them.
  nlohmann::ordered_json chapterList = nlohmann::ordered_json::array();
  for (const ChapterReport& c : chapters) {
    chapterList.push_back({{"chapter", c.chapter},
                           {"timeMs", c.timeMs},
                           {"level", c.level},
                           {"fights", c.fights},
                           {"deaths", c.deaths},
                           {"retries", c.retries}});
  }
  return nlohmann::ordered_json{{"finished", finished},
                                {"stoppedBecause", stoppedBecause},
                                {"totalMs", totalMs},
                                {"keys", keys},
                                {"chapters", chapterList}}
      .dump();
}

Autoplay::Autoplay(Game& game, BotConfig config) : game_(game), cfg_(config), rng_(config.seed) {}

int64_t Autoplay::now() const { return game_.timers.now(); }
int64_t Autoplay::keyGap() const { return std::max<int64_t>(1, static_cast<int64_t>(12000.0 / cfg_.wpm)); }
void Autoplay::wait(int64_t ms) { door::Wait(game_, ms); }

void Autoplay::key(int code) {
  door::Key(game_, code);
  if (cfg_.afterInput) cfg_.afterInput();
}

void Autoplay::click(const std::string& name) {
  // The bot means its clicks: one that only resumed a paused game is made again.
  if (door::Click(game_, name) == InputOutcome::Resumed) door::Click(game_, name);
  if (cfg_.afterInput) cfg_.afterInput();
}

void Autoplay::noteChapter() {
  // Chapters are only for the report: the bot plays from the screen alone.
  const int chapter = game_.state.chapter;
  if (chapter == chapterSeen_ || chapter < 1) return;
  if (chapterSeen_ >= 1 && !report_.chapters.empty()) {
    report_.chapters.back().timeMs = now() - chapterStart_;
    report_.chapters.back().level = game_.state.level;
  }
  ChapterReport c;
  c.chapter = chapter;
  report_.chapters.push_back(c);
  if (cfg_.trustCoach) adviceDue_ = saveDue_ = true;
  chapterSeen_ = chapter;
  chapterStart_ = now();
}

BotReport Autoplay::playToEnd() {
  const int64_t start = now();
  while (step()) {
    if (now() - start > cfg_.timeLimitMs) {
      report_.stoppedBecause = "time limit";
      break;
    }
  }
  report_.totalMs = now() - start;
  if (!report_.chapters.empty()) {
    report_.chapters.back().timeMs = now() - chapterStart_;
    report_.chapters.back().level = game_.state.level;
  }
  return report_;
}

bool Autoplay::playFight() {
  const int64_t limit = now() + 30LL * 60 * 1000;
  while (now() < limit) {
    const Screen& s = game_.screen;
    if (s.Frame8.shown()) return true;
    if (s.Frame15.shown()) return false;
    if (s.Frame7.shown())
      fightKey();
    else
      wait(50);
  }
  return false;
}

bool Autoplay::step() {
  noteChapter();
  const Screen& s = game_.screen;
  if (s.Frame22.shown()) {
    report_.finished = true;
    return false;
  }
  if (!report_.stoppedBecause.empty()) return false;
  if (door::Resume(game_) == InputOutcome::Done) return true;
  if (handlePanels()) return true;
  if ((adviceDue_ || saveDue_) && !s.Frame7.shown() && !game_.state.inDialogue) {
    takeCoachsAdvice();
    return true;
  }
  if (s.Frame7.shown()) {
    if (!wasInFight_) noteFightStart();
    wasInFight_ = true;
    fightKey();
    return true;
  }
  wasInFight_ = false;
  walk();
  return true;
}

bool Autoplay::handlePanels() {
  Screen& s = game_.screen;
  if (const Element* n = s.find("Notice"); n && n->shown()) {
    click("Notice");
    return true;
  }
  if (s.Frame20.shown()) {
    if (s.Command19.shown())
      click("Command19");
    else
      wait(500);
    return true;
  }
  if (s.Frame2.shown() && !s.Frame3.shown()) {
    if (s.Command1.enabled)
      click("Command1");
    else
      wait(100);
    return true;
  }
  if (s.Frame15.shown()) {
    // A death before any chapter began (a fight set up by hand) belongs to no chapter's count.
    if (!report_.chapters.empty()) ++report_.chapters.back().deaths;
    if (++retriesHere_ > cfg_.maxRetriesPerFight) {
      report_.stoppedBecause = "lost the same fight too often";
      return true;
    }
    wait(1500);
    if (!report_.chapters.empty()) ++report_.chapters.back().retries;
    // Lost twice: back to the chapter's start, on the coach's setting for the pace shown since.
    if (cfg_.trustCoach && saved_ && retriesHere_ % 2 == 0 && loadChapterSave()) return true;
    click("Command13");
    return true;
  }
  if (s.Frame8.shown()) {
    if (!report_.chapters.empty()) ++report_.chapters.back().fights;
    retriesHere_ = 0;
    wait(800);
    key(vk::kSpace);
    return true;
  }
  if (s.Frame21.shown()) {
    // A new chapter, a new map: what the bot remembers of the old one's cells means nothing now.
    talkedAtLevel_.clear();
    formerPeople_.clear();
    wait(500);
    return true;
  }
  if (s.Frame3.shown()) {
    wait(400);
    if (s.Command4.shown())
      createHero();
    else if (s.Frame19.shown())
      chooseAbility();
    else
      spendLevelUp();
    return true;
  }
  if (s.Frame18.shown()) {
    wait(600);
    shop();
    return true;
  }
  // Panels the bot never opens on purpose: close them.
  for (auto [frame, button] : {std::pair{&s.Frame10, "Command11"}, std::pair{&s.Frame11, "Command10"},
                               std::pair{&s.Frame16, "Command15"}, std::pair{&s.Frame9, "Command7"}}) {
    if (frame->shown()) {
      click(button);
      return true;
    }
  }
  if (s.Frame5.shown() || game_.state.inDialogue) {
    // Read the line, then Space: the first completes a line still being typed, the next advances.
    wait(250);
    key(vk::kSpace);
    return true;
  }
  return false;
}

void Autoplay::noteFightStart() {
  const GameState& st = game_.state;
  FightSnapshot f;
  f.hero = CaptureSavedFields(st);
  f.cell = st.encounterCell;
  f.spellUsable = st.spellUsable;
  report_.fights.push_back(f);
}

void Autoplay::takeCoachsAdvice() {
  Screen& s = game_.screen;
  if (saveDue_) {
    saveDue_ = false;
    door::PointerMove(game_, "Label37");
    click("Label38");
    if (s.Frame10.shown()) {
      door::SelectRow(game_, "List1", 0);
      click("Command8");
      // A save that failed says so in a notice; an earlier chapter's save is no start to go back to.
      const Element* notice = s.find("Notice");
      saved_ = !(notice && notice->shown());
    }
    return;
  }
  adviceDue_ = false;
  door::PointerMove(game_, "Label37");
  click("Label46");
  if (!s.Frame16.shown()) return;
  if (const Element* apply = s.find("ApplySuggestion"); apply && apply->enabled) click("ApplySuggestion");
  click("Command15");
}

bool Autoplay::loadChapterSave() {
  Screen& s = game_.screen;
  click("Command12");
  if (!s.Frame11.shown()) return false;
  door::SelectRow(game_, "List2", 0);
  click("Command9");
  if (s.Frame11.shown()) {
    click("Command10");  // the save would not load: back to the death panel
    return false;
  }
  adviceDue_ = true;
  return true;
}

void Autoplay::createHero() {
  door::EnterText(game_, "Text1", "Botulin");
  door::Drag(game_, "Label3(2)", "Label4(0)");  // +3 strength
  door::Drag(game_, "Label3(1)", "Label4(1)");  // +2 endurance
  door::Drag(game_, "Label3(0)", "Label4(2)");  // +1 intelligence
  click("Image2(1)");
  wait(500);
  click("Command4");
}

void Autoplay::spendLevelUp() {
  // Alternate the big point between strength and endurance; intelligence takes the small one.
  const int level = parseNumber(game_.screen.Label6[8].caption, 1);
  const bool strengthFirst = level % 2 == 0;
  door::Drag(game_, "Label3(2)", strengthFirst ? "Label4(0)" : "Label4(1)");
  door::Drag(game_, "Label3(1)", strengthFirst ? "Label4(1)" : "Label4(0)");
  door::Drag(game_, "Label3(0)", "Label4(2)");
  wait(300);
  click("Command5");
}

void Autoplay::chooseAbility() {
  Screen& s = game_.screen;
  // Missile and fireball first (they strike from afar), then the passive ones.
  for (int row : {1, 2, 0, 7, 6, 5, 8, 9, 10, 3, 4}) {
    if (row >= static_cast<int>(s.List3.items.size())) continue;
    door::SelectRow(game_, "List3", row);
    if (s.Image12.visible) continue;  // owned already
    click("Command17");
    if (!s.Frame19.shown()) return;
  }
  report_.stoppedBecause = "no ability could be chosen";
}

void Autoplay::shop() {
  Screen& s = game_.screen;
  auto gold = [&] { return parseNumber(s.Label9.caption); };
  // The offer: buy it when it beats what that slot holds.
  door::PointerMove(game_, "Image11(2)");
  const std::string offer = s.Label50.caption;
  const int offerBonus = parseNumber(offer);
  int slot = -1;
  if (offer.find("ataku") != std::string::npos)
    slot = 0;
  else if (offer.find("pancerza") != std::string::npos)
    slot = 1;
  else if (offer.find("życia") != std::string::npos)
    slot = 2;
  else if (offer.find("zaklęć") != std::string::npos)
    slot = 3;
  if (slot >= 0 && s.Image11[2].enabled) {
    const int held = parseNumber(s.Image4[slot].toolTip);
    const int price = parseNumber(s.Label49[2].caption);
    if (offerBonus > held && price <= gold()) {
      wait(400);
      click("Image11(2)");
    }
  }
  bool spells = false;
  for (const std::string& name : s.List4.items)
    if (name == "Magiczny pocisk" || name == "Ognista kula" || name == "Paraliż" || name == "Błogosławieństwo")
      spells = true;
  for (int round = 0; round < 12; ++round) {
    const int lifeHeld = parseNumber(s.Label21[0].caption);
    const int manaHeld = parseNumber(s.Label21[1].caption);
    const int lifePrice = parseNumber(s.Label49[0].caption);
    const int manaPrice = parseNumber(s.Label49[1].caption);
    if (lifeHeld < 6 && lifePrice <= gold()) {
      wait(300);
      click("Image11(0)");
    } else if (spells && manaHeld < 4 && manaPrice <= gold()) {
      wait(300);
      click("Image11(1)");
    } else {
      break;
    }
  }
  wait(400);
  click("Command16");
}

}  // namespace tq
