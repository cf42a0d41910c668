#pragma once

#include <string>
#include <string_view>
#include <vector>

struct ImFont;
struct ImFontAtlas;

namespace vondra::app {

// The sizes, in window pixels, the interface font is rasterised at. A text is drawn from the
// nearest size at or above its own, so it is scaled down (sharp) rather than up (blurred).
inline const std::vector<float> kBakedFontSizes{14.0f, 22.0f, 34.0f, 52.0f, 80.0f};
// The index in `sizes` (rising) to draw `wanted` px from: the smallest not below it, else the
// largest.
std::size_t bakedSizeFor(const std::vector<float>& sizes, float wanted);

inline constexpr const char* kInterfaceFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// The interface font at every baked size: DejaVu Sans when the system has it, else the
// built-in font of the UI library.
class UiFonts;
// How wide a text is at a size, measured with the baked font that size is drawn from.
float textWidthIn(const UiFonts& fonts, std::string_view text, float fontSize);

class UiFonts {
 public:
  // Adds the fonts to `atlas` (before its texture is built). `framebufferScale` is how many
  // framebuffer pixels a window pixel covers, so text stays sharp on high-density screens.
  void build(ImFontAtlas& atlas, float framebufferScale, const std::string& fontPath);
  ImFont* fontFor(float pixelSize) const;
  bool usesFontFile() const { return usesFontFile_; }

 private:
  std::vector<ImFont*> fonts_;  // one per baked size
  bool usesFontFile_ = false;
};

}  // namespace vondra::app
