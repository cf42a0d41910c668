// What the window shows the player about saved progress.
#include "app/ui_draw/store_notices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ui_draw/page_layout_check.h"
#include "platform/store/settings.h"

namespace vondra::app {
namespace {

using platform::Vec2;

// Feeds StoreNotices lists of current notices with hand-picked times and checks the draw commands
// it returns: which texts show, for how long, and where their strips lie. Time enters only through
// the second argument of update, so no test waits. Each test calls update first and then reads
// commands, with a font's measure only where line breaking matters.
const Vec2 kScreen{1280.0f, 720.0f};
const std::string kReset(platform::kNoticeProgressReset);
const std::string kCannotSave(platform::kNoticeCannotSave);

// Returns the texts in drawing order, so callers compare order as well as content. The checks
// inside are EXPECT because a fatal ASSERT needs a function that returns void.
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
  // Passing a notice again does not restart its time: kReset still counts from 1.0, kCannotSave
  // from 5.0.
  notices.update({kReset, kCannotSave}, 5.0);
  EXPECT_EQ(textsShown(notices), (std::vector<std::string>{kReset, kCannotSave}));
  // kReset is now exactly kStoreNoticeSeconds old and already gone, so the limit itself counts as
  // expired; kCannotSave is 4 seconds younger and stays.
  notices.update({kReset, kCannotSave}, 1.0 + kStoreNoticeSeconds);
  EXPECT_EQ(textsShown(notices), std::vector<std::string>{kCannotSave});
  // Both are still reported, yet an expired notice stays hidden as long as it remains in the list.
  notices.update({kReset, kCannotSave}, 5.0 + kStoreNoticeSeconds);
  EXPECT_TRUE(notices.commands(kScreen).empty());
}

TEST(StoreNoticesTest, ANoticeThatComesBackShowsAgain) {
  StoreNotices notices;
  notices.update({kCannotSave}, 0.0);
  // Leaving the list hides a notice at once, without waiting for its time to run out.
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
  // Fatal, because the next line indexes both strips. Strips may touch: one at y 10 with height 30
  // allows the next from y 40.
  ASSERT_EQ(strips.size(), 2u);
  EXPECT_GE(strips[1].y, strips[0].y + strips[0].height);
}

// The notice after a crash names its report, a path that can be too long for one line even
// shrunk: it gets two lines at its full size rather than one squeezed one, and the strips still
// stack.
TEST(StoreNoticesTest, ANoticeTooLongForOneLineGetsTwo) {
  // The function from width() refers back to this object, so the font must outlive every use of
  // it.
  const layout_check::InterfaceFont font;
  const std::string crash =
      "Vondra closed unexpectedly last time; a report was saved in "
      "/home/alexandra-marie/.local/share/games/vondra-saves/crash-20261224-213512-2.txt";
  StoreNotices notices;
  // The short notice goes first so that its height can serve as the one-line reference below.
  notices.update({kCannotSave, crash}, 0.0);
  std::vector<DrawCommand> strips;
  std::vector<DrawCommand> texts;
  for (const DrawCommand& command : notices.commands(kScreen, font.width()))
    (command.kind == DrawCommand::Kind::Text ? texts : strips).push_back(command);
  ASSERT_EQ(texts.size(), 2u);
  const float oneLine = texts[0].rect.height;
  for (const DrawCommand& text : texts) {
    const TextLayout layout =
        layoutText(text.rect, text.text, text.fontSize, text.alignment, font.width());
    EXPECT_TRUE(layout.fits) << text.text;
    // Fitting alone would also pass for shrunk text, so the size must come back unchanged.
    EXPECT_EQ(layout.fontSize, text.fontSize) << text.text;  // not shrunk
    EXPECT_LE(text.rect.y + text.rect.height, kScreen.y);
  }
  EXPECT_EQ(
      layoutText(texts[0].rect, texts[0].text, texts[0].fontSize, texts[0].alignment, font.width())
          .lines.size(),
      1u);
  EXPECT_EQ(
      layoutText(texts[1].rect, texts[1].text, texts[1].fontSize, texts[1].alignment, font.width())
          .lines.size(),
      2u);
  // With a one-line height of 30, for example, the second box must be taller than 42.
  EXPECT_GT(texts[1].rect.height, oneLine * 1.4f);
  EXPECT_GE(texts[1].rect.y, texts[0].rect.y + texts[0].rect.height);
  // Without a measure (no font) every strip is one line, as before.
  for (const DrawCommand& command : notices.commands(kScreen))
    EXPECT_EQ(command.rect.height, oneLine);
}

}  // namespace
}  // namespace vondra::app
