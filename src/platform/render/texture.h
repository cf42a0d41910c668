#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace vondra::platform {

// Pixels in memory, rows from the top, 8 bits a channel. The renderer uploads a texture again
// whenever its revision has moved on.
class Texture {
 public:
  enum class Format { RGB24, RGBA32 };

  // A texture of the given size, every pixel black (and transparent for RGBA32). Sizes below 1
  // are taken as 1.
  static std::shared_ptr<Texture> create(int width, int height, Format format, bool mipmaps);

  int width() const { return width_; }
  int height() const { return height_; }
  Format format() const { return format_; }
  bool mipmaps() const { return mipmaps_; }
  int channels() const { return format_ == Format::RGB24 ? 3 : 4; }
  const std::vector<std::uint8_t>& pixels() const {
    paintNow();
    return pixels_;
  }
  std::uint64_t revision() const {
    paintNow();
    return revision_;
  }

  // Paints the texture with `paint` when its pixels are first read or written, not now, after
  // any painting already waiting: a run that never draws (headless) never pays for textures it
  // would only upload.
  void paintLater(std::function<void(Texture&)> paint) {
    pendingPaint_.push_back(std::move(paint));
  }

  // Decodes a JPEG or PNG picture. On success the texture takes the picture's own size and
  // keeps its format (an RGB24 texture drops the alpha channel). On failure it is left as it
  // was and `error` (when given) says why.
  bool loadImage(std::span<const std::uint8_t> bytes, std::string* error);

  // Colours are 0..1 per channel; outside values are clamped. Pixels outside the texture are
  // ignored on write and read as transparent black.
  void setPixel(int x, int y, const Color& color);
  Color getPixel(int x, int y) const;
  void fill(const Color& color);

 private:
  Texture(int width, int height, Format format, bool mipmaps);
  std::size_t offsetOf(int x, int y) const;
  // The pixels are made (black) when first needed, and painted: a texture nothing reads costs
  // no memory.
  void paintNow() const {
    if (pixels_.empty()) pixels_.assign(byteCount(), 0);
    if (pendingPaint_.empty()) return;
    auto paints = std::move(pendingPaint_);
    pendingPaint_.clear();
    for (auto& paint : paints) paint(const_cast<Texture&>(*this));
  }
  std::size_t byteCount() const {
    return static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) *
           static_cast<std::size_t>(channels());
  }

  int width_;
  int height_;
  Format format_;
  bool mipmaps_;
  mutable std::vector<std::uint8_t> pixels_;
  std::uint64_t revision_ = 1;
  mutable std::vector<std::function<void(Texture&)>> pendingPaint_;
};

}  // namespace vondra::platform
