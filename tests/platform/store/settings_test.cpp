/*
 * Checks the settings store through its public calls: typed reads and writes, dumps, the directory
 * lock, grouped writes and what happens when the disk refuses. Tables of cases feed the
 * parameterised tests; a case usually carries a function that acts on the store or its directory,
 * plus the results to expect. Log lines are collected in a DebugLog, so many tests can also assert
 * that nothing, or just one line, was reported. What reached the disk is checked by destroying the
 * store and opening the same directory again, in that order, since an open store keeps others out.
 */
#include "platform/store/settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <fstream>
#include <functional>
#include <optional>
#include <ostream>
#include <sstream>
#include <tuple>

#include "support/temp_dir.h"

namespace vondra::platform {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using Entries = std::vector<std::pair<std::string, std::string>>;

using test::TempDir;

// --- Typed values, on each kind of store ------------------------------------------------------

enum class Backend { kMemory, kDisk, kReopened };

// One script of writes and what reads must give afterwards. Both typed reads are checked for each
// script, so a value read as the wrong type has an expected result too: after setInt 42, getInt
// gives 42 and getString gives its fallback.
struct TypedCase {
  const char* name;
  std::string key;
  std::function<void(Settings&)> write;
  bool present;
  int asInt;           // getInt(key, kNoInt)
  std::string asText;  // getString(key, kNoText)
};

// The two fallbacks are values that no script writes, so getting one back proves that the store
// used the default and not a stored value.
constexpr int kNoInt = -12345;
const std::string kNoText = "<none>";
// The quotes, semicolon and comment mark would break or change a statement if a key were pasted
// into SQL text instead of being bound.
const std::string kAwkwardKey = "it's \"odd\"; DROP TABLE settings; --";
// The s suffix keeps the full length. Without it the conversion to std::string would stop at the
// \0 and the rest of the text would never be tested.
const std::string kAwkwardText = "nul\0inside, ř, 'quotes'"s;

// Must stay below the constants above: globals in one source file are initialised from top to
// bottom, and these entries copy the strings. EmptyText differs from NeverWritten in that the key
// exists and reads as "" instead of the fallback. DigitsStayText shows that "12" is not turned
// into a number: getInt gives kNoInt.
const TypedCase kTypedCases[] = {
    {"NeverWritten", "key", [](Settings&) {}, false, kNoInt, kNoText},
    {"Int", "key", [](Settings& s) { s.setInt("key", 42); }, true, 42, kNoText},
    {"IntMin", "key", [](Settings& s) { s.setInt("key", INT_MIN); }, true, INT_MIN, kNoText},
    {"IntMax", "key", [](Settings& s) { s.setInt("key", INT_MAX); }, true, INT_MAX, kNoText},
    {"Text", "key", [](Settings& s) { s.setString("key", "hello"); }, true, kNoInt, "hello"},
    {"DigitsStayText", "key", [](Settings& s) { s.setString("key", "12"); }, true, kNoInt, "12"},
    {"EmptyText", "key", [](Settings& s) { s.setString("key", ""); }, true, kNoInt, ""},
    {"IntReplacedByText", "key",
     [](Settings& s) {
       // The second write also changes the type, so the 5 must not linger beside the text: getInt
       // has to fall back to kNoInt.
       s.setInt("key", 5);
       s.setString("key", "five");
     },
     true, kNoInt, "five"},
    {"TextReplacedByInt", "key",
     [](Settings& s) {
       s.setString("key", "five");
       s.setInt("key", 5);
     },
     true, 5, kNoText},
    {"Overwritten", "key",
     [](Settings& s) {
       s.setInt("key", 1);
       s.setInt("key", 2);
     },
     true, 2, kNoText},
    {"Deleted", "key",
     [](Settings& s) {
       s.setInt("key", 5);
       s.deleteKey("key");
     },
     false, kNoInt, kNoText},
    {"WrittenAgainAfterDelete", "key",
     [](Settings& s) {
       // A deleted key can be written again, even with another type, and nothing of the old text
       // may show through.
       s.setString("key", "x");
       s.deleteKey("key");
       s.setInt("key", 3);
     },
     true, 3, kNoText},
    {"GoneAfterDeleteAll", "key",
     [](Settings& s) {
       s.setInt("key", 5);
       s.setString("other", "x");
       s.deleteAll();
     },
     false, kNoInt, kNoText},
    {"AwkwardKeyAndText", kAwkwardKey, [](Settings& s) { s.setString(kAwkwardKey, kAwkwardText); },
     true, kNoInt, kAwkwardText},
};

// GoogleTest finds PrintTo through the argument's namespace and uses it in failure messages;
// without it a struct like this would be shown as raw bytes.
void PrintTo(const TypedCase& c, std::ostream* os) {
  *os << c.name;
}
void PrintTo(Backend b, std::ostream* os) {
  *os << (b == Backend::kMemory ? "Memory" : b == Backend::kDisk ? "Disk" : "Reopened");
}

class SettingsTypedTest : public ::testing::TestWithParam<std::tuple<Backend, TypedCase>> {};

// Memory and Disk read from the same object that wrote, while Reopened reads through a second
// store and so sees only what reached the file.
TEST_P(SettingsTypedTest, ReadsGiveWhatWasWrittenWithItsType) {
  const auto& [backend, c] = GetParam();
  TempDir dir;
  DebugLog log;
  auto settings =
      backend == Backend::kMemory ? Settings::inMemory(log) : Settings::open(dir.path(), log);
  c.write(*settings);
  if (backend == Backend::kReopened) {
    // Assigning alone would not do: open() on the right-hand side runs before the old store is
    // destroyed, and would find the directory still locked.
    settings.reset();
    settings = Settings::open(dir.path(), log);
  }
  EXPECT_EQ(settings->persistent(), backend != Backend::kMemory);
  EXPECT_EQ(settings->hasKey(c.key), c.present);
  EXPECT_EQ(settings->getInt(c.key, kNoInt), c.asInt);
  EXPECT_EQ(settings->getString(c.key, kNoText), c.asText);
  // Without a default argument, a missing key reads as 0 or as empty text.
  if (!c.present) {
    EXPECT_EQ(settings->getInt(c.key), 0);
    EXPECT_EQ(settings->getString(c.key), "");
  }
  // Asking for a missing key, or for a value as the other type, is an ordinary outcome and must
  // not be logged.
  EXPECT_THAT(log.lines(), IsEmpty());
}

// Combine pairs 3 backends with 14 scripts, which makes 42 tests.
INSTANTIATE_TEST_SUITE_P(AllBackends, SettingsTypedTest,
                         ::testing::Combine(::testing::Values(Backend::kMemory, Backend::kDisk,
                                                              Backend::kReopened),
                                            ::testing::ValuesIn(kTypedCases)),
                         [](const auto& info) {
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names and wants them unique, so backend and case are joined as in
                           // "Reopened_IntMin".
                           std::ostringstream name;
                           PrintTo(std::get<0>(info.param), &name);
                           return name.str() + "_" + std::get<1>(info.param).name;
                         });

// --- The store as a whole ---------------------------------------------------------------------

TEST(SettingsTest, DumpGivesTextSortedByKeyBeforeAndAfterReopen) {
  TempDir dir;
  DebugLog log;
  auto settings = Settings::open(dir.path(), log);
  EXPECT_EQ(settings->file(), dir.path() / "settings.db");
  settings->setInt("k2", -3);
  settings->setString("b", "text");
  settings->setInt("k10", 10);
  settings->setString("B", "");
  settings->setInt("a", 0);
  // The order is by character code, neither numeric nor blind to case: "B" (66) comes before "a"
  // (97), and "k10" before "k2" because '1' sorts before '2'. Ints appear as decimal text, and an
  // empty string still has its entry.
  const Entries expected = {{"B", ""}, {"a", "0"}, {"b", "text"}, {"k10", "10"}, {"k2", "-3"}};
  EXPECT_EQ(settings->dump(), expected);
  settings.reset();
  EXPECT_EQ(Settings::open(dir.path(), log)->dump(), expected);
}

TEST(SettingsTest, DeleteAllEmptiesTheFileAndLaterWritesStillLand) {
  TempDir dir;
  DebugLog log;
  auto settings = Settings::open(dir.path(), log);
  for (int i = 0; i < 10; ++i) settings->setInt("k" + std::to_string(i), i);
  settings->setString("name", "Vondra");
  settings->deleteAll();
  EXPECT_THAT(settings->dump(), IsEmpty());
  // Written through the same store after the wipe. The reopened dump must hold this entry alone,
  // with none of the eleven earlier ones coming back.
  settings->setInt("after", 1);
  settings.reset();
  EXPECT_EQ(Settings::open(dir.path(), log)->dump(), (Entries{{"after", "1"}}));
}

TEST(SettingsTest, InMemoryStoreHasNoFile) {
  DebugLog log;
  auto settings = Settings::inMemory(log);
  EXPECT_FALSE(settings->persistent());
  EXPECT_TRUE(settings->file().empty());
}

// --- A second game on the same data directory ---------------------------------------------------

TEST(SettingsLockTest, SecondOpenIsRefusedUntilTheFirstCloses) {
  TempDir dir;
  DebugLog log;
  auto first = Settings::open(dir.path(), log);
  first->setInt("owner", 1);
  // A catch block is used because the message is checked as well as the type: it must name the
  // directory and the reason. ADD_FAILURE covers the path on which nothing is thrown.
  try {
    Settings::open(dir.path(), log, std::chrono::milliseconds(20));
    ADD_FAILURE() << "the second open succeeded";
  } catch (const SettingsLockedError& e) {
    EXPECT_THAT(e.what(), HasSubstr(dir.path().string()));
    EXPECT_THAT(e.what(), HasSubstr("another Vondra instance"));
  }
  // Destroying the first store gives up the lock; the next owner must then get in and see the
  // value the first one wrote.
  first.reset();
  auto second = Settings::open(dir.path(), log, std::chrono::milliseconds(20));
  EXPECT_TRUE(second->persistent());
  EXPECT_EQ(second->getInt("owner"), 1);
  EXPECT_THAT(log.lines(), IsEmpty());
}

// The data directory itself is locked, so nothing done to the files in it lets a second game
// in beside the running one.
struct SwapUnderTheGame {
  const char* name;
  // Runs while the first store is still open on this directory.
  std::function<void(const fs::path& dir)> apply;
};

// On POSIX systems a file can be deleted while it is open, and a new file of the same name is a
// different one. A lock held on such a file would no longer stop a newcomer, so each of these
// swaps would defeat it.
const SwapUnderTheGame kSwaps[] = {
    {"LockFileDeleted", [](const fs::path& dir) { fs::remove(dir / "settings.lock"); }},
    {"LockFileReplaced",
     [](const fs::path& dir) {
       // fs::remove returns false for a missing file instead of throwing, so the case works
       // whether or not the store made this file.
       fs::remove(dir / "settings.lock");
       std::ofstream(dir / "settings.lock") << "";
     }},
    {"DatabaseAndItsLogDeleted",
     [](const fs::path& dir) {
       // In write-ahead mode SQLite keeps recent commits in -wal and an index to them in -shm, so
       // all three go together.
       for (const char* name : {"settings.db", "settings.db-wal", "settings.db-shm"})
         fs::remove(dir / name);
     }},
};

void PrintTo(const SwapUnderTheGame& c, std::ostream* os) {
  *os << c.name;
}

class SettingsLockSwapTest : public ::testing::TestWithParam<SwapUnderTheGame> {};

TEST_P(SettingsLockSwapTest, SecondOpenIsStillRefused) {
  TempDir dir;
  DebugLog log;
  auto first = Settings::open(dir.path(), log);
  first->setInt("owner", 1);
  GetParam().apply(dir.path());
  EXPECT_THROW(Settings::open(dir.path(), log, std::chrono::milliseconds(20)), SettingsLockedError);
}

INSTANTIATE_TEST_SUITE_P(Cases, SettingsLockSwapTest, ::testing::ValuesIn(kSwaps),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsLockTest, ALeftoverLockFileOfAnEarlierBuildIsNoHindrance) {
  TempDir dir;
  // A directory of this name could not be opened for writing as a lock file. A persistent store
  // and an empty log show that it does not get in the way.
  fs::create_directories(dir.path() / "settings.lock");  // even one that is a directory
  DebugLog log;
  auto settings = Settings::open(dir.path(), log);
  EXPECT_TRUE(settings->persistent());
  EXPECT_THAT(log.lines(), IsEmpty());
}

// --- Several keys saved as one
// --------------------------------------------------------------------

TEST(SettingsTest, WriteTogetherSavesEveryChangeOfTheCallAndReadsSeeThemAtOnce) {
  TempDir dir;
  DebugLog log;
  auto settings = Settings::open(dir.path(), log);
  settings->setInt("Score", 100);
  settings->setString("gone", "x");
  // Reads inside the call see the changes made so far, before the group has ended: 100 - 30 reads
  // back as 70.
  settings->writeTogether([&] {
    settings->setInt("Score", settings->getInt("Score") - 30);
    EXPECT_EQ(settings->getInt("Score"), 70);
    settings->deleteKey("gone");
    settings->writeTogether([&] { settings->setString("Vehicle2", "Unlocked"); });  // joins
    settings->setString("Vehicle2", "Unlocked");  // the same value again
  });
  // Writing Vehicle2 twice leaves a single entry, and the deleted key is absent both from the live
  // store and after reopening.
  const Entries expected = {{"Score", "70"}, {"Vehicle2", "Unlocked"}};
  EXPECT_EQ(settings->dump(), expected);
  settings.reset();
  EXPECT_EQ(Settings::open(dir.path(), log)->dump(), expected);
  EXPECT_THAT(log.lines(), IsEmpty());
}

TEST(SettingsTest, WriteTogetherAfterDeleteAllLeavesOnlyWhatCameAfter) {
  TempDir dir;
  DebugLog log;
  auto settings = Settings::open(dir.path(), log);
  settings->setInt("old", 1);
  // The order inside a group counts. deleteAll removes "old", saved earlier, and also "before",
  // written in this same group; only what follows it survives.
  settings->writeTogether([&] {
    settings->setInt("before", 1);
    settings->deleteAll();
    settings->setInt("after", 2);
  });
  settings.reset();
  EXPECT_EQ(Settings::open(dir.path(), log)->dump(), (Entries{{"after", "2"}}));
}

// --- A data directory that cannot be used
// --------------------------------------------------------- Built from file types rather than
// permissions, which root (as in CI) would ignore.

struct UnusableDir {
  const char* name;
  std::function<fs::path(const fs::path& tmp)> make;  // returns the data dir to open
  int reason;                                         // errno the log line must name
};

// The temporary stream is destroyed at the end of the statement, so the file is written and closed
// before the function returns.
void touch(const fs::path& file) {
  std::ofstream(file) << "x";
}

// The first two put a plain file where a directory is needed, once as the parent and once as the
// data directory itself. In the third the directory is usable and only the database's name is
// taken.
const UnusableDir kUnusableDirs[] = {
    {"ParentIsAFile",
     [](const fs::path& tmp) {
       touch(tmp / "file");
       return tmp / "file" / "vondra";
     },
     ENOTDIR},
    {"DirIsAFile",
     [](const fs::path& tmp) {
       touch(tmp / "vondra");
       return tmp / "vondra";
     },
     ENOTDIR},
    {"DatabaseIsADirectory",
     [](const fs::path& tmp) {
       fs::create_directories(tmp / "vondra" / "settings.db");
       return tmp / "vondra";
     },
     EISDIR},
};

void PrintTo(const UnusableDir& c, std::ostream* os) {
  *os << c.name;
}

class SettingsUnusableDirTest : public ::testing::TestWithParam<UnusableDir> {};

TEST_P(SettingsUnusableDirTest, LogsOneLineAndKeepsValuesInMemory) {
  TempDir tmp;
  const fs::path dataDir = GetParam().make(tmp.path());
  DebugLog log;
  auto settings = Settings::open(dataDir, log);
  // An ASSERT, because the next lines index the first log line and must not run when there is
  // none.
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_THAT(log.lines()[0], HasSubstr(dataDir.string()));
  EXPECT_THAT(log.lines()[0], HasSubstr(std::strerror(GetParam().reason)));
  EXPECT_FALSE(settings->persistent());
  EXPECT_TRUE(settings->file().empty());
  EXPECT_EQ(settings->notices(), std::vector<std::string>{std::string(kNoticeCannotSave)});

  settings->setInt("laps", 3);
  settings->setString("car", "red");
  EXPECT_EQ(settings->getInt("laps"), 3);
  EXPECT_EQ(settings->getString("car"), "red");
  // Two writes later there is still one line: a store that cannot save must not report it again
  // for each change.
  EXPECT_EQ(log.lines().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, SettingsUnusableDirTest, ::testing::ValuesIn(kUnusableDirs),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Writes that fail at run time
// -------------------------------------------------------------------

// Caps the size of files this process may write, as a full disk would, until destroyed.
class FileSizeLimit {
 public:
  // Remembers the old limit and handler for the destructor. The limit holds for the whole process,
  // so it also covers any other regular file written meanwhile; keep the scope small.
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &old_);
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);  // get EFBIG instead of being killed
    rlimit limit = old_;
    // Only the soft limit is lowered. An ordinary user may raise it again up to the hard limit,
    // but could never raise a lowered hard limit.
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    // The limit is lifted before the handler comes back; the other way round, a write in between
    // could still raise the signal and kill the process.
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldHandler_);
  }

 private:
  rlimit old_{};
  void (*oldHandler_)(int) = nullptr;
};

TEST(SettingsTest, FailedWritesAreLoggedOnceKeptInMemoryAndSavedWhenWritingWorksAgain) {
  TempDir dir;
  DebugLog log;
  auto settings = Settings::open(dir.path(), log);
  settings->setInt("before", 1);
  // Appending with += gives "settings.db-wal"; the / operator would make "-wal" a name inside a
  // directory.
  fs::path wal = settings->file();
  wal += "-wal";
  {
    // The cap is the larger of the two current sizes. With a 4096-byte database and an 8000-byte
    // log it would be 8000: the log cannot take another commit, while what is already there stays
    // readable.
    FileSizeLimit full(std::max(fs::file_size(settings->file()), fs::file_size(wal)));
    settings->setInt("during", 2);
    settings->setString("text", "x");
    settings->deleteKey("before");
    // Three changes failed, yet the failure is logged once. The dump must already show all three,
    // including the deletion of "before", which is still in the file.
    EXPECT_EQ(log.count("cannot save"), 1u);
    EXPECT_EQ(settings->dump(), (Entries{{"during", "2"}, {"text", "x"}}));
  }
  // The first write that works must carry the held-back changes with it. After reopening, "during"
  // and "text" are there and "before" is gone, so deletions are caught up too.
  settings->setInt("after", 3);
  EXPECT_EQ(log.lines().size(), 2u);  // the failure and the recovery
  settings.reset();
  EXPECT_EQ(Settings::open(dir.path(), log)->dump(),
            (Entries{{"after", "3"}, {"during", "2"}, {"text", "x"}}));
}

TEST(SettingsTest, AWriteTogetherThatCannotBeSavedIsKeptAndSavedWholeLater) {
  TempDir dir;
  DebugLog log;
  auto settings = Settings::open(dir.path(), log);
  settings->setInt("Score", 100);
  fs::path wal = settings->file();
  wal += "-wal";
  {
    FileSizeLimit full(std::max(fs::file_size(settings->file()), fs::file_size(wal)));
    // The group runs to its end although it cannot be saved, and counts as one failure. Both its
    // changes must be on disk later: Score as 30 and not the saved 100, together with Vehicle1.
    settings->writeTogether([&] {
      settings->setInt("Score", 30);
      settings->setString("Vehicle1", "Unlocked");
    });
    EXPECT_EQ(log.count("cannot save"), 1u);
    EXPECT_EQ(settings->notices(), std::vector<std::string>{std::string(kNoticeCannotSave)});
  }
  settings->setInt("after", 1);
  // The notice lasts only as long as the trouble; the successful write above clears it.
  EXPECT_THAT(settings->notices(), IsEmpty());
  settings.reset();
  EXPECT_EQ(Settings::open(dir.path(), log)->dump(),
            (Entries{{"Score", "30"}, {"Vehicle1", "Unlocked"}, {"after", "1"}}));
}

// --- Where the data directory is
// ----------------------------------------------------------------------

class EnvGuard {
 public:
  // Copies the value, because the pointer from getenv may stop being valid once the variable is
  // changed.
  explicit EnvGuard(const char* name) : name_(name) {
    if (const char* value = std::getenv(name)) old_ = value;
  }
  // An empty optional means the variable was not set, and then it is unset again rather than left
  // as an empty string.
  ~EnvGuard() { set(old_ ? old_->c_str() : nullptr); }
  void set(const char* value) {
    if (value)
      setenv(name_, value, 1);
    else
      unsetenv(name_);
  }

 private:
  // Only the pointer is kept, so the name must outlive the guard, as a string literal does.
  const char* name_;
  std::optional<std::string> old_;
};

struct DataDirCase {
  const char* name;
  const char* xdg;  // nullptr: unset
  const char* expected;
};

// XDG_DATA_HOME counts only when it is an absolute path. Unset, empty or relative ("data"), it
// gives way to .local/share under HOME; "vondra" is appended either way.
const DataDirCase kDataDirCases[] = {
    {"XdgDataHome", "/xdg/data", "/xdg/data/vondra"},
    {"UnsetXdgMeansHome", nullptr, "/home/player/.local/share/vondra"},
    {"EmptyXdgMeansHome", "", "/home/player/.local/share/vondra"},
    {"RelativeXdgIsIgnored", "data", "/home/player/.local/share/vondra"},
};

void PrintTo(const DataDirCase& c, std::ostream* os) {
  *os << c.name;
}

class SettingsDataDirTest : public ::testing::TestWithParam<DataDirCase> {};

TEST_P(SettingsDataDirTest, FollowsTheEnvironment) {
  EnvGuard xdg("XDG_DATA_HOME");
  EnvGuard home("HOME");
  xdg.set(GetParam().xdg);
  // HOME is set in each case so that the result does not depend on the account running the test.
  // Both guards put the old values back when the test ends.
  home.set("/home/player");
  EXPECT_EQ(defaultDataDir(), fs::path(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, SettingsDataDirTest, ::testing::ValuesIn(kDataDirCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vondra::platform
