/*
 * Keeps one OpenGL texture per platform texture, keyed by address, plus a single white pixel.
 * prepare() first sweeps out entries whose weak source has expired, then has refresh() create or
 * update those of the frame, while find() only reads the map. The weak reference shows that a
 * texture has ended without prolonging its life. Calls that make, fill or delete textures need the
 * OpenGL context current.
 */
#include "app/render/texture_cache.h"

namespace vondra::app {

namespace {

// Looks at each fourth byte from index 3, the alpha: 127 counts as see-through, 128 does not.
bool hasSeeThroughPixels(const platform::Texture& texture) {
  if (texture.format() != platform::Texture::Format::RGBA32) return false;
  const std::vector<std::uint8_t>& pixels = texture.pixels();
  for (std::size_t i = 3; i < pixels.size(); i += 4)
    if (pixels[i] < 128) return true;
  return false;
}

}  // namespace

void TextureCache::createWhite() {
  if (white_ != 0) return;
  const std::uint8_t pixel[4] = {255, 255, 255, 255};
  glGenTextures(1, &white_);
  glBindTexture(GL_TEXTURE_2D, white_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

void TextureCache::prepare(const std::vector<std::shared_ptr<platform::Texture>>& textures) {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.source.expired()) {
      glDeleteTextures(1, &it->second.id);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
  for (const auto& texture : textures) refresh(texture);
}

// The returned pointer survives growth of the map and ends when prepare() erases the entry or
// release() clears them.
const TextureCache::Entry* TextureCache::refresh(
    const std::shared_ptr<platform::Texture>& texture) {
  if (texture == nullptr) return nullptr;
  Entry& entry = entries_[texture.get()];
  // A dead texture's address may come back for a new one.
  if (entry.source.lock() != texture) {
    entry.source = texture;
    entry.revision = 0;
  }
  // A new entry has no id and uploads whatever its revision; after that the revision decides.
  if (entry.id == 0 || entry.revision != texture->revision()) upload(entry, *texture);
  return &entry;
}

const TextureCache::Entry* TextureCache::find(const platform::Texture* texture) const {
  if (texture == nullptr) return nullptr;
  auto it = entries_.find(texture);
  return it != entries_.end() ? &it->second : nullptr;
}

void TextureCache::upload(Entry& entry, const platform::Texture& texture) {
  const bool rgb = texture.format() == platform::Texture::Format::RGB24;
  const GLenum layout = rgb ? GL_RGB : GL_RGBA;
  // Storage of the same size and format is refilled in place; otherwise it is allocated anew under
  // the same id.
  const bool sameShape = entry.id != 0 && entry.width == texture.width() &&
                         entry.height == texture.height() && entry.format == texture.format();
  if (entry.id == 0) glGenTextures(1, &entry.id);
  glBindTexture(GL_TEXTURE_2D, entry.id);
  // RGB rows are packed: 3 pixels take 9 bytes, but the default alignment of 4 would step 12 and
  // skew the picture.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // Rows go up as they are (top row first); the shaders read v downwards to match.
  if (sameShape)
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture.width(), texture.height(), layout,
                    GL_UNSIGNED_BYTE, texture.pixels().data());
  else
    glTexImage2D(GL_TEXTURE_2D, 0, rgb ? GL_RGB8 : GL_RGBA8, texture.width(), texture.height(), 0,
                 layout, GL_UNSIGNED_BYTE, texture.pixels().data());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  if (texture.mipmaps()) glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  texture.mipmaps() ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  entry.revision = texture.revision();
  entry.width = texture.width();
  entry.height = texture.height();
  entry.format = texture.format();
  entry.seeThrough = hasSeeThroughPixels(texture);
}

void TextureCache::release() {
  for (auto& [texture, entry] : entries_)
    if (entry.id != 0) glDeleteTextures(1, &entry.id);
  entries_.clear();
  if (white_ != 0) glDeleteTextures(1, &white_);
  white_ = 0;
}

}  // namespace vondra::app
