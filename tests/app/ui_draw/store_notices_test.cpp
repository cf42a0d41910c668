// What the window shows the player about saved progress.
#include "app/ui_draw/store_notices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/store/settings.h"

namespace vondra::app {
namespace {

using platform::Vec2;

const Vec2 kScreen{1280.0f, 720.0f};
// Kept as std::string so they can be passed to update and compared with the drawn texts directly.
const std::string kReset(platform::kNoticeProgressReset);
const std::string kCannotSave(platform::kNoticeCannotSave);

// Returns the texts in the order they are drawn and checks the size and box of each on the way, so
// a test that calls this also checks legibility. It uses EXPECT because ASSERT needs a function
// that returns void.
std::vector<std::string> textsShown(const StoreNotices& notices) {
  std::vector<std::string> texts;
  for (const DrawCommand& command : notices.commands(kScreen)) {
    if (command.kind != DrawCommand::Kind::Text) continue;
    texts.push_back(command.text);
    // Readable and inside the window.
    EXPECT_GT(command.fontSize, 12.0f);
    EXPECT_GE(command.rect.x, 0.0f);
    EXPECT_GE(command.rect.y, 0.0f);
    EXPECT_LE(command.rect.x + command.rect.width, kScreen.x);
    EXPECT_LE(command.rect.y + command.rect.height, kScreen.y);
  }
  return texts;
}

TEST(StoreNoticesTest, EachNoticeShowsForAWhileFromWhenItAppears) {
  StoreNotices notices;
  notices.update({}, 0.0);
  EXPECT_TRUE(notices.commands(kScreen).empty());

  notices.update({kReset}, 1.0);
  EXPECT_EQ(textsShown(notices), std::vector<std::string>{kReset});
  notices.update({kReset, kCannotSave}, 5.0);
  EXPECT_EQ(textsShown(notices), (std::vector<std::string>{kReset, kCannotSave}));
  // Time is passed in by the caller, and each notice counts from the update that first listed it.
  // The first began at 1.0 and is gone exactly when its time is up; the second began at 5.0 and
  // has 4 seconds left.
  notices.update({kReset, kCannotSave}, 1.0 + kStoreNoticeSeconds);
  EXPECT_EQ(textsShown(notices), std::vector<std::string>{kCannotSave});
  // Both are still listed here, so staying in the list does not restart a notice's time.
  notices.update({kReset, kCannotSave}, 5.0 + kStoreNoticeSeconds);
  EXPECT_TRUE(notices.commands(kScreen).empty());
}

TEST(StoreNoticesTest, ANoticeThatComesBackShowsAgain) {
  StoreNotices notices;
  notices.update({kCannotSave}, 0.0);
  // Leaving the list ends the notice at once and forgets its start, so the one at 20.0 gets a full
  // showing.
  notices.update({}, 2.0);  // saving worked again
  EXPECT_TRUE(notices.commands(kScreen).empty());
  notices.update({kCannotSave}, 20.0);  // and failed again
  EXPECT_EQ(textsShown(notices), std::vector<std::string>{kCannotSave});
}

TEST(StoreNoticesTest, NoticesStackWithoutOverlapping) {
  StoreNotices notices;
  notices.update({kReset, kCannotSave}, 0.0);
  std::vector<ScreenRect> strips;
  for (const DrawCommand& command : notices.commands(kScreen))
    if (command.kind == DrawCommand::Kind::Quad) strips.push_back(command.rect);
  // Stops the test here on a wrong count, since the next line indexes both strips.
  ASSERT_EQ(strips.size(), 2u);
  EXPECT_GE(strips[1].y, strips[0].y + strips[0].height);
}

}  // namespace
}  // namespace vondra::app
