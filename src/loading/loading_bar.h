#pragma once

#include <string_view>

namespace vondra::platform {
class Image;
class Text;
}  // namespace vondra::platform

namespace vondra {

// What a loading bar's percentage reads once the bar is full.
inline constexpr std::string_view kFullLoadingBarText = "98 %";

// One frame of a loading bar: raises the fill of `bar` by `step` (single precision, as the bar
// stores it), sets `a` to the whole percentage and shows it on `percentage` when there is one.
// True when the bar now stands exactly full.
bool raiseLoadingBar(platform::Image& bar, float step, int& a, platform::Text* percentage);

}  // namespace vondra
