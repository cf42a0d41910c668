/*
 * Keeps one OpenGL texture per engine texture and uploads pixels again only when the revision
 * changes. Entries are keyed by address but hold only a weak reference, so the cache does not keep
 * pictures alive. releaseUnused() drops the entries whose picture is gone, and clear() drops them
 * all. Everything here needs the GL context to be current.
 */
#include "app/ui_draw/ui_texture_cache.h"

#include <GL/gl.h>
#include <SDL.h>

#include <vector>

namespace vondra::app {

void UiTextureCache::initialize() {
  // Looked up at run time; if it stays null, upload() falls back to plain linear filtering.
  generateMipmap_ =
      reinterpret_cast<void (*)(unsigned int)>(SDL_GL_GetProcAddress("glGenerateMipmap"));
}

unsigned int UiTextureCache::textureFor(const std::shared_ptr<platform::Texture>& texture) {
  if (texture == nullptr) return 0;
  Entry& entry = entries_[texture.get()];
  // A new texture at the address of a freed one must not reuse its pixels.
  if (entry.source.lock() != texture) {
    entry.source = texture;
    entry.revision = 0;
  }
  // 0 is never a real texture name in OpenGL, so it marks an entry without one. An entry taken
  // over by a new picture keeps its name and gets new contents.
  if (entry.name == 0) {
    GLuint name = 0;
    glGenTextures(1, &name);
    entry.name = name;
  }
  if (entry.revision != texture->revision()) {
    upload(*texture, entry.name);
    entry.revision = texture->revision();
  }
  return entry.name;
}

// Restores the previous binding and unpack alignment, so uploading does not disturb other GL code.
void UiTextureCache::upload(const platform::Texture& texture, unsigned int name) {
  GLint boundBefore = 0;
  GLint alignmentBefore = 4;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &boundBefore);
  glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignmentBefore);
  glBindTexture(GL_TEXTURE_2D, name);
  // An RGB row 3 pixels wide is 9 bytes; at an alignment of 4, GL would step 12 and skew the
  // picture.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);  // RGB rows are not padded
  const bool rgba = texture.format() == platform::Texture::Format::RGBA32;
  glTexImage2D(GL_TEXTURE_2D, 0, rgba ? GL_RGBA8 : GL_RGB8, texture.width(), texture.height(), 0,
               rgba ? GL_RGBA : GL_RGB, GL_UNSIGNED_BYTE, texture.pixels().data());
  const bool mipmapped = texture.mipmaps() && generateMipmap_ != nullptr;
  if (mipmapped) generateMipmap_(GL_TEXTURE_2D);
  // A mipmap filter on a texture without its mipmap levels would make it incomplete, so the filter
  // follows what was really generated.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  mipmapped ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glPixelStorei(GL_UNPACK_ALIGNMENT, alignmentBefore);
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(boundBefore));
}

void UiTextureCache::releaseUnused() {
  std::vector<GLuint> names;
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.source.expired()) {
      if (it->second.name != 0) names.push_back(it->second.name);
      // erase() returns the next entry, so the loop advances itself only when nothing is removed.
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
  if (!names.empty()) glDeleteTextures(static_cast<GLsizei>(names.size()), names.data());
}

void UiTextureCache::clear() {
  std::vector<GLuint> names;
  for (const auto& [texture, entry] : entries_)
    if (entry.name != 0) names.push_back(entry.name);
  if (!names.empty()) glDeleteTextures(static_cast<GLsizei>(names.size()), names.data());
  entries_.clear();
}

}  // namespace vondra::app
