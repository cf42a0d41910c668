#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "app/render/gl_api.h"
#include "platform/render/texture.h"

namespace vondra::app {

// The GPU copies of the scene's textures: made on first use, sent again whenever a texture's
// revision moves on (so a swap of pixels shows the same frame), and freed once the texture is
// gone.
class TextureCache {
 public:
  struct Entry {
    std::weak_ptr<platform::Texture> source;
    GLuint id = 0;
    std::uint64_t revision = 0;
    int width = 0;
    int height = 0;
    platform::Texture::Format format = platform::Texture::Format::RGBA32;
    bool seeThrough = false;  // some pixel is less than half opaque
  };

  void createWhite();
  // Brings every texture of the frame up to date and frees the copies of dead ones.
  void prepare(const std::vector<std::shared_ptr<platform::Texture>>& textures);
  // After prepare(): the copy of `texture`, or null for none.
  const Entry* find(const platform::Texture* texture) const;
  const Entry* refresh(const std::shared_ptr<platform::Texture>& texture);
  GLuint white() const { return white_; }
  void release();

 private:
  void upload(Entry& entry, const platform::Texture& texture);

  std::unordered_map<const platform::Texture*, Entry> entries_;
  GLuint white_ = 0;
};

}  // namespace vondra::app
