// The runner's table of commands is the one docs/headless.md describes: every command there with
// the arguments the table gives it.
#include "headless/runner_commands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace tq {

namespace {

std::string readDoc() {
  std::ifstream in(std::filesystem::path(TQ_TEST_SOURCE_DIR) / ".." / "docs" / "headless.md");
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// `usage` as the documentation's table writes it: code spans, | escaped.
std::string inDoc(const std::string& usage) {
  std::string s = "`" + usage + "`";
  for (size_t at = s.find('|'); at != std::string::npos; at = s.find('|', at + 2)) s.insert(at, "\\");
  return s;
}

}  // namespace

TEST(RunnerCommands, EveryCommandIsDocumentedWithItsArguments) {
  const std::string doc = readDoc();
  ASSERT_FALSE(doc.empty());
  std::set<std::string> names;
  for (const RunnerCommand& c : RunnerCommands()) {
    EXPECT_TRUE(names.insert(c.name).second) << "twice: " << c.name;
    EXPECT_EQ(FindRunnerCommand(c.name), &c);
    const std::string args = c.arguments;
    const std::string usage = args.empty() ? c.name : std::string(c.name) + " " + args;
    if (args.size() > 2 && args.front() == '[' && args.back() == ']') {
      // An optional argument alone is written as two rows, without it and with it.
      EXPECT_NE(doc.find(inDoc(c.name)), std::string::npos) << c.name;
      EXPECT_NE(doc.find(inDoc(std::string(c.name) + " " + args.substr(1, args.size() - 2))), std::string::npos)
          << usage;
    } else {
      EXPECT_NE(doc.find(inDoc(usage)), std::string::npos) << usage;
    }
  }
  EXPECT_EQ(FindRunnerCommand("frobnicate"), nullptr);
  EXPECT_EQ(FindRunnerCommand(""), nullptr);
}

}  // namespace tq
