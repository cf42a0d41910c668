/*
 * Feeds a table of fill amounts through one Image and checks that each reads back within 0 to 1,
 * with NaN becoming 0.
 */
#include "platform/ui/image.h"

#include <gtest/gtest.h>

#include <limits>

namespace vondra::platform {
namespace {

TEST(ImageFill, StaysBetweenZeroAndOne) {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  constexpr float kInf = std::numeric_limits<float>::infinity();
  struct Case {
    float given;
    float kept;
  };
  const Case cases[] = {{0.25f, 0.25f},
                        {0.0f, 0.0f},
                        {1.0f, 1.0f},
                        {-0.5f, 0.0f},
                        {1.5f, 1.0f},
                        {kNaN, 0.0f},
                        {kInf, 1.0f},
                        {-kInf, 0.0f},
                        {1e-7f, 1e-7f},
                        {-0.0f, 0.0f},
                        {0.1f + 0.2f, 0.1f + 0.2f}};
  Image image;
  EXPECT_EQ(image.fillAmount(), 1.0f);  // a new picture shows whole
  for (const Case& c : cases) {
    image.setFillAmount(c.given);
    // The comparison is exact, so 1e-7f and 0.1f + 0.2f must come back unrounded. It also counts
    // -0.0 and 0.0 as equal, so the sign of zero goes unchecked.
    EXPECT_EQ(image.fillAmount(), c.kept) << "given " << c.given;
  }
}

}  // namespace
}  // namespace vondra::platform
