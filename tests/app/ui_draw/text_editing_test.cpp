/*
 * Checks how typed text reaches an input field through TextEditing, which holds at most one
 * focused field at a time. The fixture's two fields report their changes and end-edits into one
 * shared list, so the order of entries shows what ran and when. Editing starts with begin and ends
 * with finish, with begin on another field, or with finishIfUnusable once the field is hidden or
 * destroyed.
 */
#if defined(VONDRA_HAS_WINDOW)

#include "app/ui_draw/text_editing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/input_field.h"

namespace vondra::app {
namespace {

using platform::GameObject;

class TextEditingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.loadSceneNow("Test", [&](platform::Scene& s) {
      GameObject& canvas = s.createObject("Canvas");
      canvas.addComponent<platform::Canvas>();
      // Creation order fixes the indexes: fields[0] is Name and fields[1] is Town.
      for (const char* n : {"Name", "Town"}) {
        auto& field = s.createObject(n, &canvas).addComponent<platform::InputField>();
        field.onValueChanged([this, n](const std::string& t) {
          events.push_back(std::string(n) + " changed to " + t);
        });
        field.onEndEdit([this, n](const std::string& t) {
          events.push_back(std::string(n) + " done with " + t);
        });
        fields.push_back(&field);
      }
    });
  }

  platform::DebugLog log;
  platform::Engine engine{log};
  std::vector<platform::InputField*> fields;
  std::vector<std::string> events;
  TextEditing editing;
};

TEST_F(TextEditingTest, TypingGoesThroughTheFieldsLimitAndHandlers) {
  // The limit counts characters, not bytes: "Adé" is three characters in four bytes and is
  // accepted whole.
  fields[0]->characterLimit = 3;
  editing.begin(*fields[0]);
  editing.type("A");
  editing.type("d\xC3\xA9");  // "dé"
  editing.type("x");          // over the limit: cut away, so nothing changes
  editing.backspace();        // the two bytes of "é" go together
  editing.finish();
  EXPECT_EQ(events, (std::vector<std::string>{"Name changed to A", "Name changed to Ad\xC3\xA9",
                                              "Name changed to Ad", "Name done with Ad"}));
  EXPECT_FALSE(editing.active());
  editing.finish();  // nothing focused: no second end-edit
  EXPECT_EQ(events.size(), 4u);
}

TEST_F(TextEditingTest, FocusingAnotherFieldFinishesTheFirst) {
  editing.begin(*fields[0]);
  editing.type("Ada");
  editing.begin(*fields[1]);
  editing.type("Rome");
  // Name's end-edit comes before Town's first change, and Town has none because it is still
  // focused.
  EXPECT_EQ(events, (std::vector<std::string>{"Name changed to Ada", "Name done with Ada",
                                              "Town changed to Rome"}));
  EXPECT_EQ(editing.field(), fields[1]);
}

TEST_F(TextEditingTest, AHiddenFieldIsFinishedAndADestroyedOneDropped) {
  editing.begin(*fields[0]);
  // A field that is still shown keeps its focus, so this can be called repeatedly while editing.
  editing.finishIfUnusable();
  EXPECT_TRUE(editing.active());
  fields[0]->gameObject().setActive(false);
  editing.finishIfUnusable();
  EXPECT_FALSE(editing.active());
  // Hiding counts as an ordinary end of editing, so the handler runs, here with the empty text
  // since nothing was typed.
  EXPECT_EQ(events, (std::vector<std::string>{"Name done with "}));

  editing.begin(*fields[1]);
  engine.destroy(fields[1]->gameObject());
  engine.frame(1.0f / 60);
  editing.finishIfUnusable();
  editing.type("x");
  EXPECT_FALSE(editing.active());
  // The destroyed field adds no end-edit, and typing with no field left is ignored, so the count
  // stays at 1.
  EXPECT_EQ(events.size(), 1u);
}

TEST(WithoutLastCharacter, RemovesWholeCharacters) {
  EXPECT_EQ(withoutLastCharacter(""), "");
  EXPECT_EQ(withoutLastCharacter("ab"), "a");
  // The euro sign is three bytes in UTF-8; removing just the last one would leave a broken
  // sequence behind the "a".
  EXPECT_EQ(withoutLastCharacter("a\xE2\x82\xAC"), "a");    // "a€"
  EXPECT_EQ(withoutLastCharacter("\xF0\x9F\x9A\x97"), "");  // one four-byte character
}

}  // namespace
}  // namespace vondra::app

#endif
