#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace vondra::platform {
class Material;
class Texture;
}  // namespace vondra::platform

namespace vondra {

// On a car model: wears the body and mirror colours the paint garage stored for car `carIndex`
// ("carBodyClr" and "carMirrorClr" followed by the index), looked up in the two palettes. A
// car with nothing stored, or with an index outside its palette, wears its own colours; a bad
// index is logged once and the stored value is left alone. Checked when the car is shown and
// every frame after, so a colour picked in the garage shows at once.
class CarPaint : public platform::Component {
  VONDRA_COMPONENT(CarPaint)
 public:
  int carIndex = 0;
  std::shared_ptr<platform::Material> body;
  std::shared_ptr<platform::Material> mirror;
  std::vector<platform::Color> car_clrs;
  std::vector<platform::Color> mirror_clrs;
  platform::Color def_color{1.0f};
  platform::Color def_mirror{1.0f};
  // Looks that cover the paint (mud, soap): while the body wears one, it shows that look in its
  // own colours instead of tinted by the paint.
  std::vector<std::shared_ptr<platform::Texture>> coveringLooks;

  void onEnable() override;
  void onUpdate() override;

 private:
  void apply();
  // The palette entry stored under `prefix` + carIndex, or `fallback`.
  platform::Color stored(const std::string& prefix, const std::vector<platform::Color>& palette,
                         const platform::Color& fallback, std::optional<int>& loggedBad);

  // The last bad index written to the log for each part, so a frame does not repeat it.
  std::optional<int> loggedBadBody_;
  std::optional<int> loggedBadMirror_;
};

}  // namespace vondra
