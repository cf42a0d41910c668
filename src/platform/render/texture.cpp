/*
 * Decodes pictures into a texture and reads or writes its pixels as bytes. An access within bounds
 * first calls paintNow, which allocates the buffer and runs waiting paints, so the caller works on
 * top of them. A successful write raises the revision, the renderer's cue to upload again.
 */
#include "platform/render/texture.h"

#include <stb/stb_image.h>

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace vondra::platform {

namespace {
std::uint8_t toByte(float channel) {
  if (!(channel > 0.0f)) return 0;  // negatives and NaN
  if (channel >= 1.0f) return 255;
  // Adding a half rounds to the nearest byte: 0.5 gives 127.5, stored as 128.
  return static_cast<std::uint8_t>(channel * 255.0f + 0.5f);
}

struct StbPixels {
  stbi_uc* data = nullptr;
  ~StbPixels() { stbi_image_free(data); }
};
}  // namespace

// Sizes of at least 1 keep the byte count above zero, so an empty pixels_ means the buffer is not
// yet allocated.
Texture::Texture(int width, int height, Format format, bool mipmaps)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      format_(format),
      mipmaps_(mipmaps) {}

std::shared_ptr<Texture> Texture::create(int width, int height, Format format, bool mipmaps) {
  return std::shared_ptr<Texture>(new Texture(width, height, format, mipmaps));
}

bool Texture::loadImage(std::span<const std::uint8_t> bytes, std::string* error) {
  auto fail = [error](std::string why) {
    if (error != nullptr) *error = std::move(why);
    return false;
  };
  // Waiting paints run now; left in the queue, they would later draw over the loaded picture.
  paintNow();
  if (bytes.empty()) return fail("no image data");
  if (bytes.size() > static_cast<std::size_t>(INT_MAX)) return fail("image data too large");
  int width = 0;
  int height = 0;
  int fileChannels = 0;
  StbPixels decoded;
  // Passing channels() makes stb convert to this texture's format, whatever the file holds.
  decoded.data = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width,
                                       &height, &fileChannels, channels());
  if (decoded.data == nullptr) {
    const char* reason = stbi_failure_reason();
    return fail(reason != nullptr ? reason : "cannot decode the image");
  }
  const std::size_t size = static_cast<std::size_t>(width) * height * channels();
  pixels_.assign(decoded.data, decoded.data + size);
  width_ = width;
  height_ = height;
  ++revision_;
  return true;
}

std::size_t Texture::offsetOf(int x, int y) const {
  // In an RGB24 texture 4 wide, pixel (1, 2) starts at (2 * 4 + 1) * 3 = 27.
  return (static_cast<std::size_t>(y) * width_ + x) * channels();
}

void Texture::setPixel(int x, int y, const Color& color) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  paintNow();
  std::uint8_t* p = pixels_.data() + offsetOf(x, y);
  for (int c = 0; c < channels(); ++c) p[c] = toByte(color[c]);
  ++revision_;
}

Color Texture::getPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color{0.0f};
  paintNow();
  const std::uint8_t* p = pixels_.data() + offsetOf(x, y);
  // Alpha starts at 1 because an RGB24 texture has none to read.
  Color color{0.0f, 0.0f, 0.0f, 1.0f};
  for (int c = 0; c < channels(); ++c) color[c] = p[c] / 255.0f;
  return color;
}

void Texture::fill(const Color& color) {
  pendingPaint_.clear();  // painted over whole
  paintNow();
  const int n = channels();
  std::uint8_t bytes[4];
  for (int c = 0; c < n; ++c) bytes[c] = toByte(color[c]);
  for (std::size_t i = 0; i < pixels_.size(); i += n)
    std::copy(bytes, bytes + n, pixels_.begin() + static_cast<std::ptrdiff_t>(i));
  ++revision_;
}

}  // namespace vondra::platform
