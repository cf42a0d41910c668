/*
 * Rasterises the interface font once per baked size into an atlas, then serves drawing and width
 * measuring from the same size choice, so measured and drawn text agree; build() has to run before
 * a lookup finds a font.
 */
#include "app/ui_draw/ui_fonts.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <filesystem>
#include <system_error>

namespace vondra::app {

// For the baked sizes, 20 gives index 1 (22 px) and 100 gives index 4 (80 px). An empty list also
// gives 0, so callers must check for emptiness before indexing.
std::size_t bakedSizeFor(const std::vector<float>& sizes, float wanted) {
  for (std::size_t i = 0; i < sizes.size(); ++i)
    if (sizes[i] >= wanted) return i;
  return sizes.empty() ? 0 : sizes.size() - 1;
}

namespace {
// Latin text with its accents, the common punctuation, the euro sign and arrows.
const ImWchar kGlyphRanges[] = {0x0020, 0x00FF, 0x2010, 0x2027, 0x20AC, 0x20AC, 0x2190, 0x2193, 0};
}  // namespace

void UiFonts::build(ImFontAtlas& atlas, float framebufferScale, const std::string& fontPath) {
  fonts_.clear();
  std::error_code error;
  usesFontFile_ = !fontPath.empty() && std::filesystem::is_regular_file(fontPath, error);
  const float scale = std::max(framebufferScale, 1.0f);
  for (float size : kBakedFontSizes) {
    ImFontConfig config;
    config.SizePixels = size * scale;
    config.OversampleH = size < 30.0f ? 2 : 1;  // small text gains from it; large text is big
    config.OversampleV = 1;
    ImFont* font = nullptr;
    if (usesFontFile_)
      font = atlas.AddFontFromFileTTF(fontPath.c_str(), size * scale, &config, kGlyphRanges);
    if (font == nullptr) {
      // Once the file fails to load, the remaining sizes go straight to the built-in font.
      usesFontFile_ = false;
      font = atlas.AddFontDefault(&config);
    }
    // One push per size keeps the indices in step with kBakedFontSizes, which fontFor() relies on.
    fonts_.push_back(font);
  }
}

float textWidthIn(const UiFonts& fonts, std::string_view text, float fontSize) {
  ImFont* font = fonts.fontFor(fontSize);
  if (font == nullptr || text.empty()) return 0.0f;
  return font->CalcTextSizeA(fontSize, FLT_MAX, 0.0f, text.data(), text.data() + text.size()).x;
}

ImFont* UiFonts::fontFor(float pixelSize) const {
  if (fonts_.empty()) return nullptr;
  return fonts_[bakedSizeFor(kBakedFontSizes, pixelSize)];
}

}  // namespace vondra::app
