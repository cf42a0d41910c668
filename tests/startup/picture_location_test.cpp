#include "startup/picture_location.h"

#include <gtest/gtest.h>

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
  for (const char* id : {"../secret", "a/b", "..", "x\\y", "/etc/passwd", "a..b"})
    EXPECT_EQ(startupPictureLocation("/a/StreamingAssets", id, "UserSplash.jpg"), std::nullopt)
        << id;
  for (const char* id : {"Vondra", "my.game", "game-2", ""}) EXPECT_TRUE(isPlainGameId(id)) << id;
}

}  // namespace
}  // namespace vondra
