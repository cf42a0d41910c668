#include "startup/picture_location.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace vondra {
namespace {

TEST(StartupPictureLocation, IsTheFolderThenTheGameIdThenTheFileName) {
  EXPECT_EQ(startupPictureLocation("/opt/vondra/StreamingAssets", "Vondra", "UserSplash.jpg"),
            "file:///opt/vondra/StreamingAssets/VondraUserSplash.jpg");
  // An empty id leaves just the file name.
  EXPECT_EQ(startupPictureLocation("/a/StreamingAssets", "", "ConsentS1.jpg"),
            "file:///a/StreamingAssets/ConsentS1.jpg");
}

TEST(StartupPictureLocation, RefusesIdsThatLeaveTheFolder) {
  // "a..b" has no separator and is still refused, so two dots in a row count anywhere in an id,
  // while the single dot in "my.game" passes.
  for (const char* id : {"../secret", "a/b", "..", "x\\y", "/etc/passwd", "a..b"})
    EXPECT_EQ(startupPictureLocation("/a/StreamingAssets", id, "UserSplash.jpg"), std::nullopt)
        << id;
  for (const char* id : {"Vondra", "my.game", "game-2", ""}) EXPECT_TRUE(isPlainGameId(id)) << id;
}

// A relative folder is read from the working directory, not from the root behind "file:///".
TEST(StartupPictureLocation, ARelativeFolderIsTakenFromTheWorkingDirectory) {
  const std::string here = std::filesystem::current_path().generic_string();
  EXPECT_EQ(startupPictureLocation("game/StreamingAssets", "Vondra", "UserSplash.jpg"),
            "file://" + here + "/game/StreamingAssets/VondraUserSplash.jpg");
  EXPECT_EQ(startupPictureLocation("./game/../StreamingAssets", "", "ConsentS1.jpg"),
            "file://" + here + "/StreamingAssets/ConsentS1.jpg");
}

}  // namespace
}  // namespace vondra
