/*
 * Writes the fight history as CSV. The header row is always written first, then one row per fight
 * in the order forEachFight gives them.
 */
#include "coach/stats_export.h"

#include <cstdio>
#include <ctime>
#include <ostream>
#include <string>

#include "coach/history.h"

namespace tq {

namespace {

// "2024-01-31T14:22:33Z": when the fight ended, in UTC.
std::string isoTime(int64_t ms) {
  // Truncates milliseconds to whole seconds, and gmtime_r gives UTC.
  const std::time_t s = static_cast<std::time_t>(ms / 1000);
  std::tm tm{};
  gmtime_r(&s, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
  return buf;
}

std::string fixed(double v, int decimals) {
  char buf[64];
  // The precision comes from the argument: fixed(72.46, 1) gives "72.5".
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  return buf;
}

}  // namespace

bool WriteHistoryCsv(History& history, std::ostream& out) {
  out << "fight,ended_utc,chapter,level,difficulty,outcome,keys,right_keys,speed_wpm,accuracy_percent,duration_ms,"
         "enemies,enemy_speed\n";
  // A closed history gives a header-only file and still counts as written.
  if (!history.isOpen()) return true;
  const bool read = history.forEachFight([&out](const FightRecord& f) {
    out << f.id << ',' << isoTime(f.atMs) << ',' << f.chapter << ',' << f.level << ',' << f.difficulty << ','
        << (f.outcome == FightOutcome::Won ? "won" : "lost") << ',' << f.keys << ',' << f.rightKeys << ','
        << fixed(f.wpm, 1) << ',' << fixed(f.accuracy, 1) << ',' << f.durationMs << ',' << f.enemies << ','
        << fixed(f.enemySpeed, 1) << '\n';
  });
  // Fails if reading the history failed or the stream went bad.
  return read && out.good();
}

}  // namespace tq
