// The store as a read-only start sees it: the database file with the commits of its
// write-ahead log laid over it. A log whose checksums hold but which claims more pages than the
// files can hold is damaged from that frame on: the image keeps the commits before it and never
// grows past what the files hold.
#include "platform/store/store_image.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>

#include "platform/store/sqlite_db.h"
#include "support/temp_dir.h"
#include "support/write_ahead_log.h"

namespace vondra::platform {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// What the image holds under `key`, or "" for nothing.
std::string valueIn(const std::string& image, const char* key) {
  sqlite::Database db(sqlite::Database::Image{image});
  sqlite::Statement query(db, "SELECT value FROM settings WHERE key = ?1");
  query.bind(1, std::string_view(key));
  return query.step() ? query.columnText(0) : std::string();
}

struct LogCase {
  const char* name;
  bool page;            // claims a page, else a commit size
  std::uint32_t claim;  // 0: the sound value is kept
  bool firstFrame;      // on the first frame, else on the last commit
};

const LogCase kLogCases[] = {
    {"Sound", true, 0, false},
    {"PageTwoToThe31Minus1", true, 0x7fffffffu, false},
    {"PageTwoToThe32Minus1", true, 0xffffffffu, false},
    {"PageTwoToThe18", true, 1u << 18, false},
    {"CommitOfTwoToThe32Minus1Pages", false, 0xffffffffu, false},
    {"CommitOfTwoToThe18Pages", false, 1u << 18, false},
    {"TheFirstFrameAlready", true, 0x7fffffffu, true},
};

class StoreImageTest : public ::testing::TestWithParam<LogCase> {};

void PrintTo(const LogCase& c, std::ostream* os) {
  *os << c.name;
}

TEST_P(StoreImageTest, KeepsTheCommitsBeforeAClaimTheFilesCannotHold) {
  const LogCase& c = GetParam();
  test::TempDir dir;
  const fs::path file = test::crashedStore(dir.path());
  test::WriteAheadLog log(fs::path(file) += "-wal");
  ASSERT_GE(log.frames(), 3u);
  const std::size_t frame = c.firstFrame ? 0 : log.lastCommit();
  if (c.claim != 0) {
    if (c.page)
      log.setPage(frame, c.claim);
    else
      log.setSizeAfterCommit(frame, c.claim);
    log.save();
  }

  std::string damage = "not cleared";
  const std::string image = storeImage(file, &damage);
  EXPECT_LE(image.size(), fs::file_size(file) + log.size()) << "the image outgrew the files";
  if (c.claim == 0) {
    EXPECT_EQ(damage, "");
    EXPECT_EQ(valueIn(image, "Score"), "4321");
    EXPECT_EQ(valueIn(image, "Vehicle1"), "Unlocked");
  } else if (c.firstFrame) {
    EXPECT_THAT(damage, HasSubstr("frame 1 of the write-ahead log claims"));
    EXPECT_EQ(image.size(), fs::file_size(file));  // the file alone
  } else {
    EXPECT_THAT(damage,
                HasSubstr("frame " + std::to_string(frame + 1) + " of the write-ahead log claims " +
                          (c.page ? "page " : "a size of ") + std::to_string(c.claim)));
    // The last commit is lost; the one before stands.
    EXPECT_EQ(valueIn(image, "Score"), "4321");
    EXPECT_EQ(valueIn(image, "Vehicle1"), "");
  }
}

INSTANTIATE_TEST_SUITE_P(Logs, StoreImageTest, ::testing::ValuesIn(kLogCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vondra::platform
