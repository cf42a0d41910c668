// What the running game prepares for a crash report.
#include "app/crash_context.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/case_name.h"

namespace vondra::app {
namespace {

namespace fs = std::filesystem;

// HOME set for one test and put back after it.
class HomeIs {
 public:
  // Checks what a crash context keeps ready while the game runs: log lines with the home directory
  // shortened, the data directory as an absolute path, and the latest scene. HomeIs fixes HOME
  // before the scrub test builds and arms its context, and loggedLines reads the context's log
  // back through a pipe. The other tests follow the armed state from before arm() to after
  // disarm(), and through an arm() that is refused.
  explicit HomeIs(const char* home) {
    // The old value is copied before setenv, which may invalidate the pointer that getenv
    // returned.
    if (const char* old = getenv("HOME")) old_ = old;
    setenv("HOME", home, 1);
  }
  ~HomeIs() {
    if (old_)
      setenv("HOME", old_->c_str(), 1);
    else
      unsetenv("HOME");
  }

 private:
  std::optional<std::string> old_;
};

// All the output is written before any is read, so it must fit in the pipe's buffer. The write end
// is closed first, or the read loop would never see the end of the data. Text after the last
// newline is dropped.
std::vector<std::string> loggedLines(const CrashContext& context) {
  int fds[2];
  if (pipe(fds) != 0) return {"no pipe"};
  context.log().writeTo(fds[1]);
  close(fds[1]);
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;)
    text.append(buffer, static_cast<std::size_t>(n));
  close(fds[0]);
  std::vector<std::string> lines;
  for (std::size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos; at = end + 1)
    lines.push_back(text.substr(at, end - at));
  return lines;
}

struct ScrubCase {
  const char* name;
  const char* line;
  const char* kept;
};

class CrashContextScrub : public ::testing::TestWithParam<ScrubCase> {};

TEST_P(CrashContextScrub, WritesTheHomeDirectoryAsATilde) {
  // HOME ends in a slash here, yet "/home/al/a" must become "~/a" and a bare "/home/al" must
  // become "~".
  HomeIs home("/home/al/");
  auto context = std::make_unique<CrashContext>();
  ASSERT_TRUE(context->arm("/tmp/vondra-data"));
  context->noteLogLine(GetParam().line);
  EXPECT_THAT(loggedLines(*context), ::testing::ElementsAre(GetParam().kept));
}

// The home directory counts only where the path name ends: a slash, a quote or the end of the line
// may follow it, but "/home/alice" stays whole.
INSTANTIATE_TEST_SUITE_P(
    Lines, CrashContextScrub,
    ::testing::Values(
        ScrubCase{"no_home", "settings: saving to /tmp/x works again",
                  "settings: saving to /tmp/x works again"},
        ScrubCase{"a_path", "filenotfoundno such file: /home/al/vondra/splash.png",
                  "filenotfoundno such file: ~/vondra/splash.png"},
        ScrubCase{"twice", "/home/al/a and /home/al", "~/a and ~"},
        ScrubCase{"quoted", "cannot open \"/home/al\": denied", "cannot open \"~\": denied"},
        ScrubCase{"another_home", "/home/alice/x is not his", "/home/alice/x is not his"},
        ScrubCase{"both", "/home/alice and /home/al/x", "/home/alice and ~/x"}),
    [](const auto& info) { return test::caseName(info.param.name); });

TEST(CrashContextTest, KeepsTheDataDirectoryAbsoluteAndTheLatestScene) {
  auto context = std::make_unique<CrashContext>();
  EXPECT_FALSE(context->armed());
  ASSERT_TRUE(context->arm("relative/./data/"));
  EXPECT_TRUE(context->armed());
  EXPECT_EQ(std::string(context->directory()),
            (fs::current_path() / "relative/data").lexically_normal().string());

  // Eight bytes more than the longest scene kept, so a cut seen below is the context's and not
  // this buffer's.
  char buffer[CrashContext::kSceneBytes + 8];
  const auto scene = [&] {
    FixedText text(buffer, sizeof buffer);
    context->addScene(text);
    return std::string(text.view());
  };
  EXPECT_EQ(scene(), "");
  context->noteScene("MainMenu");
  EXPECT_EQ(scene(), "MainMenu");
  context->noteScene("VondraWash");
  context->noteScene("VondraWash");
  EXPECT_EQ(scene(), "VondraWash");
  context->noteScene(std::string(300, 's'));
  EXPECT_EQ(scene(), std::string(CrashContext::kSceneBytes, 's'));

  context->disarm();
  EXPECT_FALSE(context->armed());
}

TEST(CrashContextTest, ADirectoryTooLongToKeepIsNotArmed) {
  auto context = std::make_unique<CrashContext>();
  // The slash and PATH_MAX letters make a path one character longer than PATH_MAX.
  EXPECT_FALSE(context->arm("/" + std::string(PATH_MAX, 'd')));
  EXPECT_FALSE(context->armed());
}

}  // namespace
}  // namespace vondra::app
