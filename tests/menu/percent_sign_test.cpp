/*
 * Checks that the percent sign is enabled only while the figure beside it carries no sign of its
 * own, by rewriting the figure and running one frame per case.
 */
#include "scenes/widgets/percent_sign.h"

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/ui/text.h"

namespace vondra::scenes {
namespace {

TEST(PercentSign, ShowsBesideABareFigureOnlyAndFollowsItsChanges) {
  platform::DebugLog log;
  platform::Engine engine{log};
  platform::Text* figure = nullptr;
  platform::Text* sign = nullptr;
  engine.loadSceneNow("Test", [&](platform::Scene& s) {
    figure = &s.createObject("Percentage").addComponent<platform::Text>();
    platform::GameObject& signObject = s.createObject("PercentSign");
    sign = &signObject.addComponent<platform::Text>();
    sign->text = "%";
    signObject.addComponent<PercentSign>().figure = figure;
  });
  // The cases share one scene, so order counts: "98 %" must switch the sign off and "3" must
  // switch it on again.
  const struct {
    const char* figure;
    bool signShown;
  } cases[] = {{"0", true}, {"57", true}, {"98 %", false}, {"3", true}};
  for (const auto& c : cases) {
    figure->text = c.figure;
    engine.frame(1.0f / 60.0f);
    EXPECT_EQ(sign->enabled(), c.signShown) << c.figure;
  }
}

}  // namespace
}  // namespace vondra::scenes
