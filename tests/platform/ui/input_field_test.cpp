/*
 * Checks the character limit first in limitCharacters alone, then through an InputField living in
 * a loaded scene. The field stores the cut text and hands that same text to its handlers: change
 * handlers run from setText, end-edit handlers wait for endEdit.
 */
#include "platform/ui/input_field.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.h"

namespace vondra::platform {
namespace {

TEST(InputFieldLimit, CutsLongerTextToTheLimitInCharacters) {
  struct Case {
    int limit;
    const char* given;
    const char* kept;
  };
  // A limit of 0 or below means no limit, so 0 and -1 return the text whole. Characters are
  // counted, not bytes: "żó" is four bytes but two characters, and "a€b" is five bytes but three.
  const Case cases[] = {
      {0, "abcdef", "abcdef"},
      {3, "abcdef", "abc"},
      {3, "abc", "abc"},
      {3, "ab", "ab"},
      {-1, "abcdef", "abcdef"},
      {1, "", ""},
      {2, "żółw", "żó"},  // two-byte characters are
                          // never split
      {3, "a€b€", "a€b"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(limitCharacters(c.given, c.limit), c.kept) << c.given << " limit " << c.limit;
}

TEST(InputField, HandlersSeeTheCutTextAndEndEditRunsItsOwn) {
  DebugLog log;
  Engine engine(log);
  InputField* field = nullptr;
  std::vector<std::string> changed;
  std::vector<std::string> ended;
  engine.loadSceneNow("Test", [&](Scene& s) {
    field = &s.createObject("Name").addComponent<InputField>();
    field->characterLimit = 4;
    field->onValueChanged([&](const std::string& text) { changed.push_back(text); });
    field->onEndEdit([&](const std::string& text) { ended.push_back(text); });
  });
  engine.frame(1.0f / 60);

  field->setText("Driver");
  EXPECT_EQ(field->text(), "Driv");
  field->setText("Drivers");  // the same once cut: no change
  EXPECT_EQ(changed, std::vector<std::string>{"Driv"});
  EXPECT_TRUE(ended.empty());
  field->endEdit();
  EXPECT_EQ(ended, std::vector<std::string>{"Driv"});
}

}  // namespace
}  // namespace vondra::platform
