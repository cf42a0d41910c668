#pragma once

#include <string>

#include "app/render/gl_api.h"

namespace vondra::app {

// The depth picture the main light sees, read back with hardware comparison and filtering.
class ShadowMap {
 public:
  bool create(int width, int height, std::string* error);
  void release();

  int width() const { return width_; }
  int height() const { return height_; }
  GLuint framebuffer() const { return framebuffer_; }
  GLuint texture() const { return texture_; }

 private:
  int width_ = 0;
  int height_ = 0;
  GLuint framebuffer_ = 0;
  GLuint texture_ = 0;
};

}  // namespace vondra::app
