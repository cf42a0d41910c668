/*
 * Checks loading a local file through FileDownload, using a temporary folder made afresh for each
 * test. A download is started against the engine, then a frame has to pass before it reports being
 * done, whether it succeeded or failed. Only then do most checks read its error or bytes.
 */
#include "platform/io/file_download.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "platform/core/engine.h"

namespace vondra::platform {
namespace {

namespace fs = std::filesystem;

class FileDownloadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the six X characters in place, so it needs a writable string, and the
    // finished name is read back from it.
    std::string pattern = (fs::temp_directory_path() / "vondra-download-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    dir = pattern;
    // The length of 7 is needed because the third byte is zero; built from the literal alone, the
    // string would end after two bytes.
    std::ofstream(dir / "picture.jpg", std::ios::binary) << std::string("\xff\xd8\x00jpeg", 7);
    engine.loadSceneNow("Test", [](Scene&) {});
    engine.frame(1.0f / 60);
  }
  void TearDown() override { fs::remove_all(dir); }

  DebugLog log;
  Engine engine{log};
  fs::path dir;
};

TEST_F(FileDownloadTest, ReadsAFileButIsDoneOnlyFromTheNextFrame) {
  const std::vector<std::uint8_t> expected{0xff, 0xd8, 0x00, 'j', 'p', 'e', 'g'};
  // A file URL and a plain path must give the same result.
  for (const std::string& location :
       {"file://" + (dir / "picture.jpg").string(), (dir / "picture.jpg").string()}) {
    auto download = FileDownload::start(engine, location);
    EXPECT_FALSE(download->isDone()) << location;
    engine.frame(1.0f / 60);
    EXPECT_TRUE(download->isDone()) << location;
    EXPECT_EQ(download->error(), "") << location;
    EXPECT_EQ(download->bytes(), expected) << location;
  }
}

TEST_F(FileDownloadTest, AMissingFileFailsWithAReason) {
  const std::string missing = (dir / "nothing.jpg").string();
  auto download = FileDownload::start(engine, "file://" + missing);
  EXPECT_FALSE(download->isDone());
  engine.frame(1.0f / 60);
  EXPECT_TRUE(download->isDone());
  EXPECT_EQ(download->error(), "no such file: " + missing);
  EXPECT_TRUE(download->bytes().empty());
  // The reason can be read straight after start(), before a frame has passed; only isDone() waits.
  EXPECT_EQ(FileDownload::start(engine, dir.string())->error(), "not a file: " + dir.string());
}

TEST_F(FileDownloadTest, OnlyLocalFilesAreRead) {
  // A file URL that names another host or has no path is refused, just like web addresses and the
  // empty string.
  for (const char* location :
       {"http://example.com/a.jpg", "https://example.com/a.jpg", "HTTPS://example.com/a.jpg",
        "ftp://example.com/a.jpg", "file://otherhost/etc/hostname", "file://", "data:,abc", ""}) {
    auto download = FileDownload::start(engine, location);
    engine.frame(1.0f / 60);
    EXPECT_TRUE(download->isDone()) << location;
    EXPECT_EQ(download->error(), "unsupported location") << location;
  }
}

}  // namespace
}  // namespace vondra::platform
