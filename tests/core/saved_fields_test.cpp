// The table of saved fields: every row is a runner field at its own member, the runner lists the
// record in its declaration order, and capture and restore move exactly the saved values.
#include "core/saved_fields.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "core/state_fields.h"

namespace tq {
namespace {

TEST(SavedFields, EachRowIsOneRunnerFieldAndTheRunnerKeepsTheRecordsOrder) {
  GameState st;
  const std::vector<FieldRef> fields = StateFields(st);
  auto find = [&](const std::string& name, const void* at) {
    int found = 0;
    for (const FieldRef& f : fields)
      if (f.name == name) found += f.ptr == at ? 1 : 100;
    return found;
  };
#define TQ_SAVED(field, type, fileRule, runnerRange) EXPECT_EQ(find(#field, &st.field), 1) << #field;
#include "core/saved_fields.inc"
#undef TQ_SAVED
  for (size_t i = 1; i < fields.size(); ++i)
    EXPECT_LT(fields[i - 1].ptr, fields[i].ptr) << fields[i - 1].name << " before " << fields[i].name;
  // 27 values, 101 story flags, 11 abilities: the save's lines before the map.
  EXPECT_EQ(kSavedFieldLines, 139);
}

TEST(SavedFields, RestoreThenCaptureGivesBackTheValuesAndLeavesTheRestAlone) {
  GameState from;
  int n = 1;
  // A different value in every saved field.
  auto fill = [&n](auto& v) {
    using T = std::decay_t<decltype(v)>;
    if constexpr (std::is_same_v<T, std::string>) {
      v = "Bohater " + std::to_string(n++);
    } else if constexpr (std::is_same_v<T, bool>) {
      v = n++ % 2 == 1;
    } else if constexpr (std::is_arithmetic_v<T>) {
      v = static_cast<T>(n++);
    } else {
      for (size_t i = 0; i < v.size(); ++i) v[i] = (i + n) % 3 == 0;
      ++n;
    }
  };
#define TQ_SAVED(field, type, fileRule, runnerRange) fill(from.field);
#include "core/saved_fields.inc"
#undef TQ_SAVED
  const SavedFields saved = CaptureSavedFields(from);
  GameState to;
  to.life = 17;
  to.abilityNames[0] = "Nauka";
  to.map.code[5] = 9;
  RestoreSavedFields(saved, to);
  EXPECT_EQ(CaptureSavedFields(to), saved);
  EXPECT_EQ(to.heroName, from.heroName);
  EXPECT_EQ(to.experience, from.experience);
  EXPECT_EQ(to.storyFlags, from.storyFlags);
  EXPECT_EQ(to.life, 17);
  EXPECT_EQ(to.abilityNames[0], "Nauka");
  EXPECT_EQ(to.map.code[5], 9);
}

}  // namespace
}  // namespace tq
