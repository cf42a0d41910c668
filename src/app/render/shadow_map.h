#pragma once

#include <string>

#include "app/render/gl_api.h"

namespace vondra::app {

// The depth picture the main light sees, read back with hardware comparison and filtering.
class ShadowMap {
 public:
  bool create(int size, std::string* error);
  void release();

  int size() const { return size_; }
  GLuint framebuffer() const { return framebuffer_; }
  GLuint texture() const { return texture_; }

 private:
  int size_ = 0;
  GLuint framebuffer_ = 0;
  GLuint texture_ = 0;
};

}  // namespace vondra::app
