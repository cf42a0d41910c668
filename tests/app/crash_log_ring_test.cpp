// The last log lines a crash report holds.
#include "app/crash_log_ring.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

namespace vondra::app {
namespace {

using ::testing::ElementsAre;

// What writeTo() gives, line by line.
std::vector<std::string> written(const CrashLogRing& ring) {
  int fds[2];
  if (pipe(fds) != 0) return {"no pipe"};
  ring.writeTo(fds[1]);  // all of it fits in the pipe
  close(fds[1]);
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;)
    text.append(buffer, static_cast<std::size_t>(n));
  close(fds[0]);
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text.find('\n', at);
    if (end == std::string::npos) {
      lines.push_back("unterminated: " + text.substr(at));
      break;
    }
    lines.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return lines;
}

TEST(CrashLogRingTest, KeepsTheLastFiftyLinesOldestFirst) {
  auto ring = std::make_unique<CrashLogRing>();
  EXPECT_TRUE(written(*ring).empty());
  ring->push("one");
  ring->push("two");
  EXPECT_THAT(written(*ring), ElementsAre("one", "two"));
  for (int i = 3; i <= 120; ++i) ring->push("line " + std::to_string(i));
  const std::vector<std::string> lines = written(*ring);
  ASSERT_EQ(lines.size(), CrashLogRing::kLines);
  EXPECT_EQ(lines.front(), "line 71");
  EXPECT_EQ(lines.back(), "line 120");
}

TEST(CrashLogRingTest, MakesEachEntryOneShortLine) {
  auto ring = std::make_unique<CrashLogRing>();
  ring->push("a\nb\r\tc");
  ring->push("");
  // A cut never splits a character: "é" is two bytes and would straddle the limit.
  std::string longLine(CrashLogRing::kLineBytes - 4, 'x');
  longLine.append("\xC3\xA9yyy");
  ring->push(longLine);
  ring->push(std::string(CrashLogRing::kLineBytes, 'z'));  // exactly the limit: kept whole
  const std::vector<std::string> lines = written(*ring);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "a b  c");
  EXPECT_EQ(lines[1], "");
  std::string cut(CrashLogRing::kLineBytes - 4, 'x');
  cut.append("...");
  EXPECT_EQ(lines[2], cut);
  EXPECT_EQ(lines[3], std::string(CrashLogRing::kLineBytes, 'z'));
}

}  // namespace
}  // namespace vondra::app
