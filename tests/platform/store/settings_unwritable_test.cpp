// Saved progress in a data directory the game cannot write to: read-only, a full disk, a store
// of a newer version. The player keeps what was saved and plays on with it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <ostream>
#include <stdexcept>

#include "platform/store/settings.h"
#include "support/temp_dir.h"
#include "support/write_ahead_log.h"

namespace vondra::platform {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using Entries = std::vector<std::pair<std::string, std::string>>;

using test::TempDir;

const std::vector<std::string> kCannotSave{std::string(kNoticeCannotSave)};

// Binary mode and stream iterators keep each byte, NULs and line ends included. A file that cannot
// be opened gives an empty string.
std::string readAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Takes write access to `dir` or its files away until destroyed. Root passes over file modes,
// so a root process (as in CI) meanwhile also works as an ordinary user.
class NoWriteAccess {
 public:
  // With dirWritable the directory gets 0777 and only its files are read-only, so new files can
  // still be made beside them. Otherwise it gets 0555, and nothing in it can be created, renamed
  // or deleted.
  NoWriteAccess(const fs::path& dir, bool dirWritable) : dir_(dir) {
    fs::permissions(dir.parent_path(), fs::perms(0755));  // the user must get through to it
    fs::permissions(dir, fs::perms(dirWritable ? 0777 : 0555));
    for (const auto& entry : fs::directory_iterator(dir))
      fs::permissions(entry.path(), fs::perms(0444));
    // Must come last: as the other user the process could no longer change the modes of root's
    // files. Only the effective id changes; the real id stays 0, which is what lets the destructor
    // switch back.
    if (::geteuid() == 0 && ::seteuid(kNobody) != 0) throw std::runtime_error("seteuid");
  }
  NoWriteAccess(const NoWriteAccess&) = delete;
  NoWriteAccess& operator=(const NoWriteAccess&) = delete;
  ~NoWriteAccess() {
    // The effective id may be the ordinary user's by now, so the real id tells whether there is
    // anything to undo. This has to precede the mode changes below, which need root's rights
    // again. A destructor cannot report failure by throwing, hence the abort.
    if (::getuid() == 0 && ::seteuid(0) != 0) std::abort();
    fs::permissions(dir_, fs::perms(0755));
    for (const auto& entry : fs::directory_iterator(dir_))
      fs::permissions(entry.path(), fs::perms(0644));
  }

 private:
  static constexpr uid_t kNobody = 65534;
  fs::path dir_;
};

// Caps the size of files this process may write, as a full disk would, until destroyed.
class DiskFull {
 public:
  DiskFull() {
    getrlimit(RLIMIT_FSIZE, &old_);
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);  // get EFBIG instead of being killed
    rlimit limit = old_;
    // At 0 even a write inside a file's present size fails, not just one that would make it grow.
    // The hard limit is left alone so that the destructor can raise this one again.
    limit.rlim_cur = 0;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  DiskFull(const DiskFull&) = delete;
  DiskFull& operator=(const DiskFull&) = delete;
  ~DiskFull() {
    // Limit first, handler second: with the default handler back and the limit still in force, a
    // write could kill the process.
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldHandler_);
  }

 private:
  rlimit old_{};
  void (*oldHandler_)(int) = nullptr;
};

enum class Left { Closed, ByACrash };
enum class Trouble { ReadOnlyDirectory, ReadOnlyFiles, DiskFull };

struct UnwritableCase {
  const char* name;
  Left left;
  Trouble trouble;
};

// Each trouble meets both a store that was closed and one left by a crash, 3 x 2 = 6 cases. After
// a crash the progress may be in the write-ahead log alone, so reading only the main file would
// miss it.
const UnwritableCase kUnwritableCases[] = {
    {"ReadOnlyDirectory", Left::Closed, Trouble::ReadOnlyDirectory},
    {"ReadOnlyDirectoryAfterACrash", Left::ByACrash, Trouble::ReadOnlyDirectory},
    {"ReadOnlyFiles", Left::Closed, Trouble::ReadOnlyFiles},
    {"ReadOnlyFilesAfterACrash", Left::ByACrash, Trouble::ReadOnlyFiles},
    {"DiskFull", Left::Closed, Trouble::DiskFull},
    {"DiskFullAfterACrash", Left::ByACrash, Trouble::DiskFull},
};

void PrintTo(const UnwritableCase& c, std::ostream* os) {
  *os << c.name;
}

// The progress of an earlier run in `dataDir`, as a normal exit or a crash leaves it (the
// latter with its write-ahead log and index beside it).
void savedProgress(const fs::path& dataDir, Left left) {
  // The crash case runs in a sibling directory, so that its files can be copied out from under a
  // store that is still open.
  const fs::path running = dataDir.parent_path() / "running";
  DebugLog log;
  auto settings = Settings::open(left == Left::Closed ? dataDir : running, log);
  settings->setInt("Score", 4321);
  settings->setString("Vehicle1", "Unlocked");
  // Returning destroys the store, which is the normal exit.
  if (left == Left::Closed) return;
  fs::create_directories(dataDir);
  // The copy must be made before settings goes out of scope. A normal close moves the log into the
  // database and removes -wal and -shm, and then there would be no crash to imitate.
  for (const char* name : {"settings.db", "settings.db-wal", "settings.db-shm"})
    fs::copy_file(running / name, dataDir / name);
}

class SettingsUnwritableTest : public ::testing::TestWithParam<UnwritableCase> {};

TEST_P(SettingsUnwritableTest, ReadsWhatIsSavedPlaysOnAndSavesOnceWritingWorks) {
  TempDir tmp;
  const fs::path dataDir = tmp.path() / "data";
  savedProgress(dataDir, GetParam().left);
  DebugLog log;
  std::unique_ptr<Settings> settings;
  {
    // Just one of the two is filled. Both end with this block while settings lives on, so the
    // trouble passes under a running store.
    std::optional<NoWriteAccess> readOnly;
    std::optional<DiskFull> full;
    if (GetParam().trouble == Trouble::DiskFull)
      full.emplace();
    else
      readOnly.emplace(dataDir, GetParam().trouble == Trouble::ReadOnlyFiles);

    settings = Settings::open(dataDir, log);
    EXPECT_EQ(settings->getInt("Score"), 4321) << ::testing::PrintToString(log.lines());
    EXPECT_EQ(settings->getString("Vehicle1"), "Unlocked");
    EXPECT_FALSE(settings->persistent());
    EXPECT_EQ(settings->notices(), kCannotSave);
    // Stops the test here if the count is wrong, as the next lines index the first entry. The
    // whole log is printed, since it tells why opening went wrong.
    ASSERT_EQ(log.lines().size(), 1u) << ::testing::PrintToString(log.lines());
    EXPECT_THAT(log.lines()[0], HasSubstr("cannot save"));
    EXPECT_THAT(log.lines()[0], HasSubstr(dataDir.string()));

    settings->setInt("Score", 5000);
    settings->setString("during", "x");
    EXPECT_EQ(settings->getInt("Score"), 5000);
    EXPECT_EQ(log.lines().size(), 1u);  // still one line for the run of failures
  }
  // The first write after the trouble has passed. It must bring along the 5000 and "during" from
  // the block above, while Vehicle1 keeps the value saved in the earlier run.
  settings->setString("after", "y");
  EXPECT_TRUE(settings->persistent());
  EXPECT_THAT(settings->notices(), IsEmpty());
  // The recovery line is looked for at the end of the log, after the line about the failure.
  EXPECT_THAT(log.lines().back(),
              HasSubstr("saving to " + (dataDir / "settings.db").string() + " works again"));
  settings.reset();
  DebugLog again;
  EXPECT_EQ(
      Settings::open(dataDir, again)->dump(),
      (Entries{{"Score", "5000"}, {"Vehicle1", "Unlocked"}, {"after", "y"}, {"during", "x"}}));
  EXPECT_THAT(again.lines(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Cases, SettingsUnwritableTest, ::testing::ValuesIn(kUnwritableCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsUnwritableTest, ChangesThatCouldNotBeSavedAreSavedWhenTheGameCloses) {
  TempDir tmp;
  const fs::path dataDir = tmp.path() / "data";
  savedProgress(dataDir, Left::Closed);
  DebugLog log;
  auto settings = Settings::open(dataDir, log);
  {
    DiskFull full;
    settings->setInt("Score", 1);
  }
  // No write follows the end of DiskFull, so closing is the last chance to save. Were the pending
  // change dropped, the reopened store would give 4321 instead of 1.
  settings.reset();
  EXPECT_EQ(Settings::open(dataDir, log)->getInt("Score"), 1);
}

TEST(SettingsUnwritableTest, AReadOnlyDirectoryIsStillLockedAgainstASecondGame) {
  TempDir tmp;
  const fs::path dataDir = tmp.path() / "data";
  savedProgress(dataDir, Left::Closed);
  // Declared before the store and after tmp: locals are destroyed in reverse, so the store closes
  // first, then the modes are restored, and the temporary directory goes last.
  NoWriteAccess readOnly(dataDir, false);
  DebugLog log;
  auto first = Settings::open(dataDir, log);
  EXPECT_THROW(Settings::open(dataDir, log, std::chrono::milliseconds(20)), SettingsLockedError);
}

// A log whose checksums hold but which names a page no file holds: the game starts on what was
// committed before it, says so, and neither aborts nor takes gigabytes for it.
TEST(SettingsUnwritableTest, ALogClaimingPagesTheFilesCannotHoldIsReadUpToTheCommitBefore) {
  for (bool readOnly : {true, false}) {
    SCOPED_TRACE(readOnly ? "read-only directory" : "writable directory");
    TempDir tmp;
    const fs::path dataDir = tmp.path() / "data";
    test::crashedStore(dataDir);
    test::WriteAheadLog log(dataDir / "settings.db-wal");
    log.setPage(log.lastCommit(), 0x7fffffffu);
    log.save();
    std::optional<NoWriteAccess> noWrite;
    if (readOnly) noWrite.emplace(dataDir, false);
    DebugLog lines;
    auto settings = Settings::open(dataDir, lines);
    if (readOnly) {
      EXPECT_EQ(settings->getInt("Score"), 4321) << ::testing::PrintToString(lines.lines());
      EXPECT_EQ(settings->getString("Vehicle1", "none"), "none");
      EXPECT_EQ(lines.count("claims page 2147483647"), 1u)
          << ::testing::PrintToString(lines.lines());
    } else {
      // SQLite reads the log itself here; whatever it makes of the frame, the game starts.
      EXPECT_TRUE(settings->persistent()) << ::testing::PrintToString(lines.lines());
      EXPECT_EQ(settings->getInt("Score"), 4321);
    }
  }
}

// An immutable directory refuses to create the write-ahead log with EPERM; SQLite then tries
// the log read-only and reports that retry's "No such file or directory". The log names the
// first cause.
TEST(SettingsUnwritableTest, ARefusedLogIsReportedByItsFirstCause) {
  TempDir tmp;
  const fs::path dataDir = tmp.path() / "data";
  savedProgress(dataDir, Left::Closed);
  ASSERT_FALSE(fs::exists(dataDir / "settings.db-wal"));
  const std::string command =
      std::string(VONDRA_TEST_BIN_DIR "/refused_log_child ") + dataDir.string() + " 2>&1";
  FILE* child = ::popen(command.c_str(), "r");
  ASSERT_NE(child, nullptr);
  std::string out;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, child) != nullptr) out += buffer;
  const int status = ::pclose(child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << "\n" << out;
  EXPECT_THAT(out, HasSubstr("cannot save in the data directory"));
  EXPECT_THAT(out, HasSubstr("(settings.db-wal: " + std::string(std::strerror(EPERM)) + ")"));
  EXPECT_THAT(out, Not(HasSubstr(std::strerror(ENOENT))));
}

// --- A store of a newer version ---------------------------------------------------------------

void newerStore(const fs::path& file) {
  fs::create_directories(file.parent_path());
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  // user_version is a number SQLite keeps in the file for the application's own use. The journal
  // mode is left at SQLite's default, so after the close settings.db stands alone in the
  // directory, which the entry count in the test relies on.
  sqlite3_exec(db,
               "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, value NOT NULL, kind) "
               "WITHOUT ROWID;"
               "INSERT INTO settings VALUES('Score', 4321, 'coins');"
               "PRAGMA user_version = 2",
               nullptr, nullptr, nullptr);
  sqlite3_close(db);
}

TEST(SettingsNewerVersionTest, IsLeftAsItIsAndPlayedWithInMemory) {
  TempDir tmp;
  const fs::path file = tmp.path() / "settings.db";
  newerStore(file);
  const std::string bytes = readAll(file);
  // The second run must read 4321 again although the first one set 5000, which shows that the
  // change stayed in memory even when the store was closed.
  for (int run = 0; run < 2; ++run) {
    DebugLog log;
    auto settings = Settings::open(tmp.path(), log);
    EXPECT_EQ(settings->getInt("Score"), 4321);
    EXPECT_FALSE(settings->persistent());
    EXPECT_EQ(settings->notices(), std::vector<std::string>{std::string(kNoticeNewerVersion)});
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_THAT(log.lines()[0], HasSubstr("newer version"));
    EXPECT_THAT(log.lines()[0], HasSubstr(file.string()));
    settings->setInt("Score", 5000);
    settings->setString("Vehicle1", "Unlocked");
    EXPECT_EQ(settings->getInt("Score"), 5000);
    EXPECT_EQ(log.lines().size(), 1u);
  }
  // Compared inside EXPECT_TRUE so that a mismatch prints the message and not the whole binary
  // file.
  EXPECT_TRUE(readAll(file) == bytes) << "the newer version's store was changed";
  // Counts whatever is in the directory, so a leftover log, index, lock file or backup copy would
  // fail the test as well.
  std::size_t entries = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(tmp.path())) ++entries;
  EXPECT_EQ(entries, 1u) << "nothing beside it: no copy moved aside, no fresh store";
}

}  // namespace
}  // namespace vondra::platform
