/*
 * Runs LocalAnalytics against a log file in a fresh temporary directory made for each test and
 * removed after it. Events go in through recordEvent and are checked on two sides: the in-memory
 * list, which keeps the text as given, and the file, read back line by line. The cases cover
 * appending across instances, a failed write and an empty path.
 */
#include "platform/analytics/local_analytics.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace vondra::platform {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::MatchesRegex;

class LocalAnalyticsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "vondra-analytics-XXXXXX").string();
    // mkdtemp overwrites the trailing X characters in place, so it needs a writable buffer and
    // pattern holds the real directory name afterwards.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    dir = pattern;
  }
  void TearDown() override { fs::remove_all(dir); }
  std::vector<std::string> fileLines(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  fs::path dir;
};

constexpr const char* kTime = "[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}Z";

TEST_F(LocalAnalyticsTest, AppendsOneTimedLinePerEvent) {
  const fs::path file = dir / "analytics.log";
  std::ofstream(file) << "earlier\tkept\n";
  {
    LocalAnalytics analytics(file);
    analytics.recordEvent("Mode_started_Wash Mode");
    // A line break or tab inside an event becomes a space in the file, since the tab separates
    // time from text and each event takes one line.
    analytics.recordEvent("Two\nlines\tand tab");
    EXPECT_THAT(analytics.events(), ElementsAre("Mode_started_Wash Mode", "Two\nlines\tand tab"));
    EXPECT_TRUE(analytics.recorded("Mode_started_Wash Mode"));
    // A lookup needs the whole event text; a prefix does not count.
    EXPECT_FALSE(analytics.recorded("Mode_started_"));
  }
  LocalAnalytics later(file);  // a new run appends too
  later.recordEvent("Play");
  const std::string time = kTime;
  EXPECT_THAT(
      fileLines(file),
      ElementsAre("earlier\tkept", MatchesRegex(time + "\tMode_started_Wash Mode"),
                  MatchesRegex(time + "\tTwo lines and tab"), MatchesRegex(time + "\tPlay")));
}

TEST_F(LocalAnalyticsTest, ThrowsWhenTheFileCannotBeWritten) {
  // A regular file as the parent directory fails for every user, root included.
  std::ofstream(dir / "not-a-directory") << "x";
  const fs::path file = dir / "not-a-directory" / "analytics.log";
  LocalAnalytics analytics(file);
  try {
    analytics.recordEvent("Play");
    FAIL() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_THAT(e.what(), HasSubstr(file.string()));
  }
  // The write failed, so the event must not be kept in memory either.
  EXPECT_FALSE(analytics.recorded("Play"));
}

TEST_F(LocalAnalyticsTest, WithoutAFileRecordsInMemoryOnly) {
  LocalAnalytics analytics{fs::path()};
  analytics.recordEvent("Play");
  EXPECT_TRUE(analytics.recorded("Play"));
  EXPECT_TRUE(fs::is_empty(dir));
}

}  // namespace
}  // namespace vondra::platform
