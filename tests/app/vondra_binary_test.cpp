// Runs the real vondra program, as a player or the scenario tests would.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "platform/core/debug_log.h"
#include "platform/store/settings.h"
#include "support/temp_dir.h"

namespace vondra {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::StartsWith;

using test::TempDir;

// Wraps text in single quotes, inside which a POSIX shell expands nothing. A single quote can't be
// escaped there, so it becomes four characters that close the string, add an escaped quote and
// reopen it: it's turns into 'it'\''s'.
std::string shellQuoted(const std::string& text) {
  std::string out = "'";
  // Both arms are built as std::string because the conditional needs one common type for a
  // character and a four-character sequence.
  for (const char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// A file that can't be opened gives an empty string, not an error, so a caller can't tell a
// missing file from an empty one.
std::string readAll(const fs::path& file) {
  std::ifstream in(file);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The status keeps its -1 when there is no normal exit code to report, which no expected code can
// equal.
struct Outcome {
  int status = -1;
  std::string out;
  std::string err;
};

// The arguments reach the shell as they stand, so callers must quote the paths in them with
// shellQuoted. The captured output goes to fixed names inside dir, so a second run in the same
// directory overwrites the first. Standard input is /dev/null, so a read meets end of file instead
// of waiting on a terminal.
Outcome runVondra(const TempDir& dir, const std::string& arguments) {
  const fs::path out = dir.path() / "stdout.txt";
  const fs::path err = dir.path() / "stderr.txt";
  const std::string command = shellQuoted(VONDRA_BINARY) + " " + arguments + " >" +
                              shellQuoted(out.string()) + " 2>" + shellQuoted(err.string()) +
                              " </dev/null";
  // Blocks until the shell has finished, so both capture files are complete when they are read
  // below.
  const int raw = std::system(command.c_str());
  Outcome run;
  // system() returns a wait status, not the exit code: on Linux an exit with 2 arrives as 512 and
  // WEXITSTATUS takes the 2 back out. -1 means no shell could be started, so it must be ruled out
  // before the macros look at the value.
  run.status = raw != -1 && WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.out = readAll(out);
  run.err = readAll(err);
  return run;
}

TEST(VondraBinary, RunsFiveHeadlessFramesAndExitsZero) {
  TempDir dir;
  // Not created here, so finding settings.db in it afterwards shows that the program made the
  // directory as well as the file.
  const fs::path data = dir.path() / "data";
  const Outcome run =
      runVondra(dir, "--headless --frames 5 --data-dir " + shellQuoted(data.string()));
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_TRUE(fs::exists(data / "settings.db"));
}

TEST(VondraBinary, AnUnknownOptionExitsTwoWithTheUsage) {
  TempDir dir;
  const Outcome run = runVondra(dir, "--bogus");
  EXPECT_EQ(run.status, 2);
  EXPECT_THAT(run.err, StartsWith("vondra: unknown option \"--bogus\"\n"));
  EXPECT_THAT(run.err, HasSubstr("usage: vondra [options]"));
  EXPECT_EQ(run.out, "");
}

TEST(VondraBinary, AFailedScriptLineExitsOneAndSaysWhatWasFound) {
  TempDir dir;
  const fs::path script = dir.path() / "fail.scn";
  std::ofstream(script) << "scene 0\nframes 1\nexpect scene Nowhere\n";
  const Outcome run =
      runVondra(dir, "--headless --data-dir " + shellQuoted((dir.path() / "d").string()) +
                         " --script " + shellQuoted(script.string()));
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "line 3: expect scene Nowhere\n  found: scene \"Startup\"\n");
}

TEST(VondraBinary, ADataDirectoryInUseExitsThree) {
  TempDir dir;
  platform::DebugLog log;
  // Keeps the store open in this process while the program tries the same directory. It needs a
  // name: an unnamed result would be destroyed at the end of this line, and the directory would be
  // free again.
  const auto holder = platform::Settings::open(dir.path(), log);
  const Outcome run =
      runVondra(dir, "--headless --frames 1 --data-dir " + shellQuoted(dir.path().string()));
  EXPECT_EQ(run.status, 3);
  EXPECT_THAT(run.err, StartsWith("vondra: "));
}

// Without a window and without the log, the player still hears of trouble with saved progress.
struct StoreTrouble {
  // Also becomes the suffix of the test's name, so it must be unique and made of letters, digits
  // or underscores.
  const char* name;
  // A plain function pointer, so the lambdas in the table can't capture anything; the path is all
  // they get.
  void (*make)(const fs::path& file);
  std::string_view notice;
};

const StoreTrouble kStoreTroubles[] = {
    {"RandomBytes",
     [](const fs::path& file) {
       std::ofstream out(file, std::ios::binary);
       // The same bytes on every run, starting 0, 138, 25. SQLite files begin with the letter S,
       // so the first byte already rules this out as a database. The largest product, 19999 *
       // 7919, is about 158 million and fits an int.
       for (int i = 0; i < 20000; ++i) out.put(static_cast<char>(i * 7919 % 251));
     },
     platform::kNoticeProgressReset},
    {"NewerVersion",
     [](const fs::path& file) {
       // Unlike the case above this is a sound SQLite database; what sets it apart is the
       // user_version kept in its header. It is closed before the program runs, so no connection
       // from here is left on it.
       sqlite3* db = nullptr;
       sqlite3_open(file.c_str(), &db);
       sqlite3_exec(db, "CREATE TABLE settings(key, value); PRAGMA user_version = 7", nullptr,
                    nullptr, nullptr);
       sqlite3_close(db);
     },
     platform::kNoticeNewerVersion},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// StoreTrouble. Without it a failure would show the parameter as raw bytes.
void PrintTo(const StoreTrouble& c, std::ostream* os) {
  *os << c.name;
}

class VondraBinaryStoreTrouble : public ::testing::TestWithParam<StoreTrouble> {};

TEST_P(VondraBinaryStoreTrouble, AHeadlessRunSaysWhatBecameOfSavedProgress) {
  TempDir dir;
  const fs::path data = dir.path() / "data";
  // Must come before make, since neither an ofstream nor SQLite creates missing parent
  // directories.
  fs::create_directories(data);
  GetParam().make(data / "settings.db");
  const Outcome run =
      runVondra(dir, "--headless --frames 1 --data-dir " + shellQuoted(data.string()));
  // Trouble with the store doesn't fail the run: the exit code stays 0 and the notice goes to
  // standard output.
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_THAT(run.out, HasSubstr("vondra: " + std::string(GetParam().notice) + "\n"));
}

INSTANTIATE_TEST_SUITE_P(Cases, VondraBinaryStoreTrouble, ::testing::ValuesIn(kStoreTroubles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(VondraBinary, PlayedHeadlessInRealTimeItPrintsWhatHappens) {
  TempDir dir;
  const fs::path out = dir.path() / "stdout.txt";
  // Played until the player stops it with Ctrl+C, once it has shown its first scene (however
  // long a busy machine takes to get there; the loop only bounds a game that never starts).
  const std::string command =
      shellQuoted(VONDRA_BINARY) + " --headless --data-dir " + shellQuoted(dir.path().string()) +
      " >" + shellQuoted(out.string()) + " 2>/dev/null </dev/null & pid=$!; " +
      "for i in $(seq 3000); do grep -q '^scene: Startup' " + shellQuoted(out.string()) +
      " && break; sleep 0.1; done; kill -INT $pid; wait $pid";
  // The loop makes up to 3000 tries 0.1 s apart, about 300 s, and grep sees the scene line only
  // once the game has flushed it to the file. A non-interactive shell starts background jobs with
  // SIGINT ignored, so the game must install its own handler for the kill to stop it. As wait
  // comes last, the game's exit status becomes the shell's.
  const int raw = std::system(command.c_str());
  ASSERT_TRUE(raw != -1 && WIFEXITED(raw)) << raw;
  EXPECT_EQ(WEXITSTATUS(raw), 0) << "a stop asked for is a clean end";
  const std::string printed = readAll(out);
  EXPECT_THAT(printed, HasSubstr("scene: Startup"));
  EXPECT_THAT(printed, HasSubstr("Vondra\n")) << "the game's own log lines";
}

}  // namespace
}  // namespace vondra
