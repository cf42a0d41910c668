#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <ostream>
#include <random>
#include <regex>

#include "platform/store/settings.h"
#include "support/temp_dir.h"

namespace vondra::platform {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using Entries = std::vector<std::pair<std::string, std::string>>;

using test::TempDir;

fs::path withSuffix(fs::path path, const char* suffix) {
  return path += suffix;
}

std::string readAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Same bytes on every run, so a failure can be looked at again.
void garble(const fs::path& file, std::uintmax_t offset, std::uintmax_t length) {
  std::mt19937 rng(1234);
  std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
  out.seekp(static_cast<std::streamoff>(offset));
  for (std::uintmax_t i = 0; i < length; ++i) out.put(static_cast<char>(rng()));
}

// Enough entries to spread over several pages, so damage in the middle hits real data.
void fillStore(const fs::path& dataDir) {
  DebugLog log;
  auto settings = Settings::open(dataDir, log);
  for (int i = 0; i < 200; ++i) {
    settings->setInt("k" + std::to_string(i), i);
    settings->setString("t" + std::to_string(i), std::string(100, static_cast<char>('a' + i % 26)));
  }
}

std::vector<fs::path> filesMovedAside(const fs::path& dataDir) {
  static const std::regex name(R"(settings\.db\.damaged-\d{8}T\d{6}(-\d+)?)");
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(dataDir))
    if (std::regex_match(entry.path().filename().string(), name)) found.push_back(entry.path());
  return found;
}

struct Damage {
  const char* name;
  std::function<void(const fs::path& file)> apply;
  bool movedAside;
};

const Damage kDamages[] = {
    {"TruncatedToHalf", [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) / 2); }, true},
    {"AllGarbage", [](const fs::path& f) { garble(f, 0, fs::file_size(f)); }, true},
    {"HeaderOverwritten", [](const fs::path& f) { garble(f, 0, 100); }, true},
    // Only a full check finds this one: reading the entries never visits the free list.
    {"FreeListPointsAtAPageInUse",
     [](const fs::path& f) {
       std::fstream out(f, std::ios::binary | std::ios::in | std::ios::out);
       out.seekp(32);  // the header's first free-list page and free page count
       const char freeList[8] = {0, 0, 0, 3, 0, 0, 0, 1};
       out.write(freeList, sizeof freeList);
     },
     true},
    {"InnerPageOverwritten", [](const fs::path& f) { garble(f, 3 * 4096, 4096); }, true},
    // The damaged file's write-ahead log holds its latest pages, so it goes aside with it. This
    // one is live, taken from a copy of the same store while open.
    {"AllGarbageWithItsLogBeside",
     [](const fs::path& f) {
       const fs::path copy = f.parent_path() / "copy";
       fs::create_directories(copy);
       fs::copy_file(f, copy / "settings.db");
       DebugLog log;
       auto settings = Settings::open(copy, log);
       settings->setInt("k0", -1);  // one commit: the log now holds pages of this very file
       fs::copy_file(copy / "settings.db-wal", withSuffix(f, "-wal"));
       garble(f, 0, fs::file_size(f));
     },
     true},
    {"ShortText", [](const fs::path& f) { std::ofstream(f, std::ios::trunc) << "not a db\n"; },
     true},
    {"OtherProgramsDatabase",
     [](const fs::path& f) {
       fs::remove(f);
       sqlite3* db = nullptr;
       sqlite3_open(f.c_str(), &db);
       sqlite3_exec(db, "CREATE TABLE scores(name, points); INSERT INTO scores VALUES('x', 1)",
                    nullptr, nullptr, nullptr);
       sqlite3_close(db);
     },
     true},
    // SQLite reads the missing end as zeros and would give wrong values without a word.
    {"CutShortByOneByte", [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) - 1); },
     true},
    {"CutShortByFourBytes", [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) - 4); },
     true},
    {"CutShortBySevenBytes", [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) - 7); },
     true},
    // Whole pages missing at the end, fewer than the header counts.
    {"LastPageMissing", [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) - 4096); },
     true},
    // SQLite reads an empty file as an empty database, so there is nothing to keep aside.
    {"ZeroLength", [](const fs::path& f) { fs::resize_file(f, 0); }, false},
};

void PrintTo(const Damage& d, std::ostream* os) {
  *os << d.name;
}

class SettingsDamageTest : public ::testing::TestWithParam<Damage> {};

TEST_P(SettingsDamageTest, OpensFreshAndKeepsTheDamagedFileAside) {
  TempDir dir;
  fillStore(dir.path());
  const fs::path file = dir.path() / "settings.db";
  ASSERT_GT(fs::file_size(file), 8 * 4096u);
  GetParam().apply(file);
  const std::string damagedBytes = readAll(file);
  const fs::path wal = withSuffix(file, "-wal");
  const std::optional<std::string> walBytes =
      fs::exists(wal) ? std::optional(readAll(wal)) : std::nullopt;

  DebugLog log;
  auto settings = Settings::open(dir.path(), log);
  ASSERT_TRUE(settings->persistent());
  EXPECT_THAT(settings->dump(), IsEmpty());
  const auto aside = filesMovedAside(dir.path());
  if (GetParam().movedAside) {
    EXPECT_EQ(settings->notices(), std::vector<std::string>{std::string(kNoticeProgressReset)});
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(readAll(aside[0]) == damagedBytes) << "the copy kept aside was changed";
    if (walBytes) {
      EXPECT_TRUE(readAll(withSuffix(aside[0], "-wal")) == *walBytes) << "its log was not kept";
    }
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_THAT(log.lines()[0], Not(HasSubstr("\n")));
    // Both names: the moved-aside one, and the original outside of it.
    std::string line = log.lines()[0];
    const auto at = line.find(aside[0].string());
    ASSERT_NE(at, std::string::npos) << line;
    EXPECT_THAT(line.erase(at, aside[0].string().size()), HasSubstr(file.string()));
  } else {
    EXPECT_THAT(aside, IsEmpty());
    EXPECT_THAT(log.lines(), IsEmpty());
    EXPECT_THAT(settings->notices(), IsEmpty());
  }

  settings->setInt("new", 1);
  settings.reset();
  DebugLog again;
  EXPECT_EQ(Settings::open(dir.path(), again)->dump(), (Entries{{"new", "1"}}));
  EXPECT_THAT(again.lines(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Cases, SettingsDamageTest, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsDamageTest, EachDamagedFileKeepsACopyOfItsOwn) {
  TempDir dir;
  const fs::path file = dir.path() / "settings.db";
  for (int round = 0; round < 2; ++round) {
    fillStore(dir.path());
    garble(file, 0, fs::file_size(file));
    DebugLog log;
    Settings::open(dir.path(), log);
    EXPECT_EQ(log.count("damaged"), 1u);
  }
  const auto aside = filesMovedAside(dir.path());
  ASSERT_EQ(aside.size(), 2u);
  EXPECT_NE(aside[0], aside[1]);
}

}  // namespace
}  // namespace vondra::platform
