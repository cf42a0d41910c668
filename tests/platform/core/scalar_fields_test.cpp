// The scalar fields scripts read: a member, a class-wide value and a private one behind an
// accessor, each with its kind and in the order registered, each read as it is now.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.h"

namespace vondra::platform {
namespace {

class Gauge : public Component {
  VONDRA_COMPONENT(Gauge)
 public:
  static inline int shared = 0;
  static inline bool over = false;
  float speed = 0.0f;
  void fill(float amount) { level_ = amount; }

 private:
  float level() const { return level_; }
  bool full() const { return level_ >= 1.0f; }
  float level_ = 0.0f;
};

const TypeInfo& Gauge::staticType() {
  using G = Gauge;
  static const TypeInfo type = TypeBuilder<G>("Gauge")
                                   .classWide("shared", shared)
                                   .scalar("speed", &G::speed)
                                   .scalarRead("level", &G::level)
                                   .classWide("over", over)
                                   .scalarRead("full", &G::full)
                                   .build();
  return type;
}

TEST(ScalarFields, EachKindReadsItsValueAsItIsNowInTheOrderRegistered) {
  Gauge gauge;
  Gauge::shared = 3;
  Gauge::over = true;
  gauge.speed = 2.5f;
  gauge.fill(1.0f);
  using Kind = ScalarFieldInfo::Kind;
  struct Case {
    std::string name;
    Kind kind;
    double value;
  };
  const std::vector<Case> cases = {{"shared", Kind::Int, 3.0},
                                   {"speed", Kind::Float, 2.5},
                                   {"level", Kind::Float, 1.0},
                                   {"over", Kind::Bool, 1.0},
                                   {"full", Kind::Bool, 1.0}};
  const TypeInfo& type = Gauge::staticType();
  ASSERT_EQ(type.scalars.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    EXPECT_EQ(type.scalars[i].name, cases[i].name);
    EXPECT_EQ(type.scalars[i].kind, cases[i].kind);
    EXPECT_EQ(type.scalars[i].get(gauge), cases[i].value);
  }
  // Class-wide values are read where they live, not copied when registered.
  Gauge::shared = 7;
  Gauge::over = false;
  gauge.fill(0.5f);
  EXPECT_EQ(type.findScalar("shared")->get(gauge), 7.0);
  EXPECT_EQ(type.findScalar("over")->get(gauge), 0.0);
  EXPECT_EQ(type.findScalar("full")->get(gauge), 0.0);
  Gauge::shared = 0;
}

}  // namespace
}  // namespace vondra::platform
