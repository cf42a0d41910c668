#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/render/texture.h"

namespace vondra::app {

// The interface's pictures as OpenGL textures. A texture is uploaded the first time it is
// drawn and again whenever its revision has moved on; one whose pixels nobody holds any more
// is freed. Needs the window's GL context current for every call.
class UiTextureCache {
 public:
  UiTextureCache() = default;
  UiTextureCache(const UiTextureCache&) = delete;
  UiTextureCache& operator=(const UiTextureCache&) = delete;

  // Loads the optional mipmap builder of the context; without it pictures are filtered
  // linearly only.
  void initialize();
  // The GL name of the texture holding `texture`'s current pixels; 0 for none.
  unsigned int textureFor(const std::shared_ptr<platform::Texture>& texture);
  void releaseUnused();
  void clear();
  std::size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    std::weak_ptr<platform::Texture> source;
    unsigned int name = 0;
    std::uint64_t revision = 0;
  };
  void upload(const platform::Texture& texture, unsigned int name);

  std::unordered_map<const platform::Texture*, Entry> entries_;
  void (*generateMipmap_)(unsigned int target) = nullptr;
};

}  // namespace vondra::app
